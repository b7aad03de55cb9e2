/*
 * Fills one recipe book by handing it to the register function of each subject in turn, the
 * standard recipes first and the battles last.
 */
#include "tools/content/AllRecipes.h"

#include "tools/content/battle/Recipes.h"
#include "tools/content/drum/Recipes.h"
#include "tools/content/sandtable/Recipes.h"
#include "tools/content/sound/Recipes.h"
#include "tools/content/standard/Recipes.h"

namespace Content {

void RegisterAllRecipes(RecipeBook& book) {
    RegisterStandardRecipes(book);
    RegisterDrumRecipes(book);
    RegisterSoundRecipes(book);
    RegisterSandTableRecipes(book);
    RegisterBattleRecipes(book);
}

} // namespace Content
