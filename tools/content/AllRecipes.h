/*
 * Declares the one call that registers the recipes in a RecipeBook.
 */
#pragma once

namespace Content {

class RecipeBook;

void RegisterAllRecipes(RecipeBook& book);

} // namespace Content
