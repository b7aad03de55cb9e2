#pragma once

namespace Content {

class RecipeBook;

/// The two fonts, and a PNG for every SVG drawing.
void RegisterStandardRecipes(RecipeBook& book);

} // namespace Content
