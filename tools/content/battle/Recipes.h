#pragma once

namespace Content {

class RecipeBook;

/// The five battles' dioramas. Their light, sky and sound are in the scenes that nest them.
void RegisterBattleRecipes(RecipeBook& book);

} // namespace Content
