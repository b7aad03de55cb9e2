/*
 * Declares one function that takes the book by reference, so a forward declaration is enough.
 */
#pragma once

namespace Content {

class RecipeBook;

void RegisterSandTableRecipes(RecipeBook& book);

} // namespace Content
