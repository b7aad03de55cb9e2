#pragma once

namespace Content {

class Job;

/// The 50 frames that loop behind the workshop: a dark gallery wall with a drum face on it, and dust in the lamplight.
void MakeBackdrop(Job& job);

/// Molten metal and live coals, as pictures that tile.
void MakeGlowPictures(Job& job);

} // namespace Content
