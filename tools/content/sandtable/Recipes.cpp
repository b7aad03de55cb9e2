/*
 * Registers the recipes that make the sand table's tiles, furniture, board, programme and
 * narration. The board, programme and narration recipes each load the map and campaign for
 * themselves and share no state. Their outputs fit together through common names and beat numbers:
 * NarrationOf names a sound both where it is spoken here and where the timeline plays it.
 */
#include "tools/content/sandtable/Recipes.h"

#include "base/Format.h"
#include "tools/content/frame/RecipeBook.h"
#include "tools/content/sandtable/Furniture.h"
#include "tools/content/sandtable/Land.h"
#include "tools/content/sandtable/Manoeuvres.h"
#include "tools/content/sandtable/Programme.h"
#include "tools/content/sandtable/Signs.h"
#include "tools/content/sound/Recipes.h"
#include "tools/content/sound/speech/Script.h"

namespace Content {
namespace SandTable {
namespace {

/// The land with all that stands on it, and the clip that moves those.
void WriteBoard(Job& job) {
    const Map map = Map::Load(job);
    const Campaign campaign = Campaign::Load(job, map);
    const Relief relief(map);
    // It keeps references to all three arguments, so they must outlive it.
    const Manoeuvres manoeuvres(map, relief, campaign);
    manoeuvres.Write(job);

    Value land = Value::List();
    CurveSet night;
    for (int tile = 0; tile < kTileCount; ++tile) {
        // The tile joins the list and its name is read back from there, so that the curve's path
        // matches the child "Land" built below.
        const std::string path = "Land/" + land.Append(TileObject(tile))["name"].AsText();
        night.Key(path, "material._Color", 0, "#FFFFFF");
        night.Key(path, "material._Color", 1, "#8397D6");
    }

    Signs signs(job, relief);
    const Value children = Value::List({Value::Map({{"name", "Land"}, {"children", land}}), manoeuvres.Marks(),
                                        signs.NamesOn(map), signs.FlagsOf(campaign.units)});
    Value parameters = Value::List(signs.Parameters(manoeuvres.ByZoom()));
    // The curves' time is the parameter's value: at 0 the tiles keep their own colour, as white
    // tints nothing, and at 1 they are tinted fully.
    parameters.Append(Value::Map({{"name", "night"}, {"curves", night.Curves()}}));
    const Value components = Value::Map({{"Animator", Value::Map({{"parameters", parameters}})}});
    WriteDocument(job, AssetName("Templates", "Board.template"),
                  Value::Map({{"components", components}, {"children", children}}));
}

/// The narration is spoken in this many recipes, side by side.
constexpr std::size_t kNarrators = 4;

// Narrators take turns by beat number: of ten beats, narrator 1 speaks 1, 5 and 9, counted from 0.
// Each beat thus has exactly one narrator, and a narrator beyond the last beat writes nothing.
void WriteNarration(Job& job, std::size_t narrator) {
    const Campaign campaign = Campaign::Load(job, Map::Load(job));
    const std::vector<const Beat*> beats = campaign.Beats();
    for (std::size_t i = narrator; i < beats.size(); i += kNarrators) {
        // The sound outlasts its span on the timeline; one that ended inside it would be started again.
        WriteSpeech(job, NarrationOf(i), {{{0, beats[i]->say}}, beats[i]->end - beats[i]->start - kLeadIn});
    }
}

} // namespace
} // namespace SandTable

void RegisterSandTableRecipes(RecipeBook& book) {
    using namespace SandTable;

    // The tiles need no campaign, so their list leaves it out. A source that WriteTile comes to
    // use belongs here too.
    book.MadeBy({"kit/", "sandtable/Documents", "sandtable/Land", "sandtable/Map", "sandtable/Relief"});
    for (int tile = 0; tile < kTileCount; ++tile) {
        // The number is captured by value, so that each recipe keeps its own after the loop has
        // moved on.
        book.Add(Base::Format("sandtable/tile{0}", tile), [tile](Job& job) { WriteTile(job, tile); });
    }

    book.MadeBy({"kit/", "sandtable/"});
    book.Add("sandtable/furniture", WriteFurniture);
    book.Add("sandtable/board", WriteBoard);
    book.Add("sandtable/programme", [](Job& job) {
        const Map map = Map::Load(job);
        WriteProgramme(job, map, Campaign::Load(job, map));
    });

    book.MadeBy({"sandtable/Campaign", "sandtable/Naming", "sandtable/Programme", "sandtable/Recipes", "sound/"});
    for (std::size_t i = 0; i < kNarrators; ++i) {
        book.Add(Base::Format("sandtable/narration{0}", i), [i](Job& job) { WriteNarration(job, i); });
    }
}

} // namespace Content
