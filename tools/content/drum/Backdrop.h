#pragma once

namespace Content {

class Job;

/// The 50 frames that loop behind the workshop: a dark gallery wall with a drum face on it, and dust in the lamplight.
void MakeBackdrop(Job& job);

/// The crust on hot metal and coals, dark on bright, as a picture that tiles.
void MakeGlowPicture(Job& job);

} // namespace Content
