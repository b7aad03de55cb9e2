#pragma once

namespace Content {

class RecipeBook;

/// An Ogg for every .speech and .score file, and the synthesised drum strokes and effects. See docs/sound.md.
void RegisterSoundRecipes(RecipeBook& book);

} // namespace Content
