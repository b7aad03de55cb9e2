#pragma once

namespace Content {

class RecipeBook;

/// The drum workshop: drums, their ornament, figures and ears, the tools and the foundry, icons and the backdrop.
void RegisterDrumRecipes(RecipeBook& book);

} // namespace Content
