/*
 * Registers the recipes of the drum workshop and holds the functions that carry them out. What is
 * registered reads and writes only once it is called with a Job. Models go out through WriteModel,
 * entity templates through WriteEntity, and icons through WriteIcon, which has Portrait draw them.
 * The order of the types, figures and ears matters, since an entry's index becomes the number in
 * its icon's file name.
 */
#include "tools/content/drum/Recipes.h"

#include "base/Format.h"
#include "base/Text.h"
#include "tools/content/drum/Backdrop.h"
#include "tools/content/drum/DrumShell.h"
#include "tools/content/drum/Figures.h"
#include "tools/content/drum/Foundry.h"
#include "tools/content/drum/Portrait.h"
#include "tools/content/drum/Tools.h"
#include "tools/content/frame/RecipeBook.h"
#include "tools/content/kit/Shapes.h"

namespace Content {
namespace {

// Each name also finds the drum's design in Ornaments.json and goes into its file names. A new
// order would renumber the icons: Wanjiaba is Type0 and Ximeng is Type7.
constexpr std::array kTypes{"Wanjiaba", "Shizhaishan", "Lengshuichong", "Zunyi",
                            "Majiang",  "Beiliu",      "Lingshan",      "Ximeng"};
// Must stay in step with kDetails in MakePatternIcon, which is read by the same index.
constexpr std::array kPatterns{"Pattern0", "Pattern1", "Pattern2", "Pattern3"};

const std::string kEntities = "Assets/GameMain/Entities/Drum/";

// The name goes into the recipe and its files; `make` builds the mesh when the recipe runs.
struct Piece {
    const char* name;
    Mesh (*make)();
};
constexpr std::array<Piece, 5> kFigures{
    {{"Frog", Frog}, {"StackedFrogs", StackedFrogs}, {"Rider", Rider}, {"WaterBird", WaterBird}, {"Turtle", Turtle}}};
constexpr std::array<Piece, 3> kEars{{{"RopeEar", RopeEar}, {"BraidedEar", BraidedEar}, {"PiercedEar", PiercedEar}}};

void WriteModel(Job& job, const std::string& name, const std::vector<ModelNode>& nodes) {
    job.Write("Assets/GameMain/Models/Drum/" + name + ".glb", EncodeGlb(nodes));
}

void WriteIcon(Job& job, const std::string& name, std::vector<Sitter> sitters, glm::vec2 view) {
    job.Write("Assets/GameMain/UI/Drum/Icons/" + name + ".png", EncodePng(Portrait(std::move(sitters), view)));
}

/// Fills in one of the templates in Recipes/Drum.
void WriteEntity(Job& job, const std::string& entity, const std::string& source, const std::string& name,
                 const Finish& finish) {
    // The alloy is in percent and the properties are fractions: the example pieces' {76, 7, 17}
    // becomes 0.76, 0.07 and 0.17.
    const auto& [copper, tin, lead] = finish.alloy;
    const std::string properties = Base::Format(R"("_tong": {0}, "_xi": {1}, "_qian": {2}, "_Patina": {3})",
                                                copper / 100, tin / 100, lead / 100, finish.patina);
    const std::string text = Base::Text::Replace(job.ReadText("Recipes/Drum/" + source + ".template"), "$Name", name);
    // The properties come without braces, so $Finish has to stand inside an object of the
    // template.
    job.WriteText(kEntities + entity + ".template", Base::Text::Replace(text, "$Finish", properties));
}

// Two entities share the one model: the plain one has the default finish, the example a fixed
// alloy and patina.
void WritePiece(Job& job, const std::string& name, const Mesh& mesh) {
    WriteModel(job, name, {{"Piece", {{mesh}}}});
    WriteEntity(job, name, "Piece", name, {});
    WriteEntity(job, name + "Example", "Piece", name, {{76, 7, 17}, 0.68f});
}

/// Figures go round the face anticlockwise, side on to its middle, which is where their object's +z points.
Mesh OnDrum(Mesh figure) {
    // Scaling comes first, so that the lift by the wall's thickness keeps its full size.
    return figure.Scale(0.15f).Rotate({0, 90, 0}).Move({0, kWallThickness, 0});
}

// Adds two recipes for each name. The lambdas copy what they use, because `name` may be gone by
// the time they run. A size of 1056 gives a body picture of 704. The body repeats at its edges, as
// it runs on round the drum, while the face ends at its rim.
void AddReliefs(RecipeBook& book, const std::string& name, int size) {
    const std::string stem = "Assets/GameMain/Textures/Drum/" + name;
    book.Add("drum/relief/" + name + "Face", [=](Job& job) {
        Relief::FromHeights(Ornament(job, name).FaceHeights(size), Edges::Clamp).Write(job, stem + "Face");
    });
    book.Add("drum/relief/" + name + "Body", [=](Job& job) {
        Relief::FromHeights(Ornament(job, name).BodyHeights(size * 2 / 3), Edges::Repeat).Write(job, stem + "Body");
    });
}

// Writes a drum's model, its holder, their two entities and the icon. The icon is put together
// from the holder's nodes, so this depends on their order: the children of node 1 place the ears,
// of which the first two are shown, and those of node 2 place the figures.
void MakeDrum(Job& job, std::size_t index) {
    const DrumType type = DrumType::Load(job, kTypes[index]);
    const std::vector<ModelNode> holder = PreviewHolder(type);
    WriteModel(job, type.name, DrumModel(type));
    WriteModel(job, type.name + "Holder", holder);
    WriteEntity(job, type.name, "Drum", type.name, type.finish);
    job.WriteText(kEntities + type.name + "Holder.template",
                  R"({"template": "Assets/GameMain/Models/Drum/)" + type.name + "Holder.glb\"}");

    const Ornament ornament(job, type.name);
    // These reliefs are for the icon alone and stay in memory, smaller than the textures that
    // AddReliefs writes. The sitters point to them, so they must live until WriteIcon is done.
    const Relief face = Relief::FromHeights(ornament.FaceHeights(600), Edges::Clamp);
    const Relief body = Relief::FromHeights(ornament.BodyHeights(400), Edges::Repeat);
    const DrumSurfaces drum = WholeDrum(type);
    std::vector<Sitter> sitters{{drum.body, &body}, {drum.face, &face}};
    for (const ModelNode& place : {holder[1].children[0], holder[1].children[1]}) {
        sitters.push_back({BraidedEar().Transform(Placement(place.position, place.rotation))});
    }
    const Mesh frog = type.figures > 0 ? OnDrum(Frog()) : Mesh();
    for (const ModelNode& place : holder[2].children) {
        // Turns the figure's +z to the middle of the face. A place at x = 0.3, z = 0 gives -90
        // degrees, which swings +z round to -x.
        const float yaw = glm::degrees(std::atan2(-place.position.x, -place.position.z));
        // Transform changes the mesh it is called on, so each place gets a copy of the frog.
        sitters.push_back({Mesh(frog).Transform(Placement(place.position, {0, yaw, 0}))});
    }
    WriteIcon(job, "Type" + std::to_string(index), sitters, {18, 0});
}

/// A medallion of the pattern's chief motif: a whole face is too fine to tell apart in a list.
void MakePatternIcon(Job& job, std::size_t index) {
    // The middle and the width of that motif in the body's picture.
    constexpr std::array<glm::vec3, 4> kDetails{
        {{0.5f, 0.25f, 0.3f}, {0.25f, 0.263f, 0.5f}, {0.5f, 0.6f, 0.33f}, {0.44f, 0.195f, 0.2f}}};
    const glm::vec3 detail = kDetails[index];
    // Drawn large because only a small part is shown: a width of 0.2 still covers 240 of the 1200
    // pixels.
    const Relief body = Relief::FromHeights(Ornament(job, kPatterns[index]).BodyHeights(1200), Edges::Repeat);
    const Mesh medallion = Lathe({{0, 0}, {0.5f, 0}}, 64).Edit([&](Vertex& vertex) {
        // The disc is 1 across, so detail.z is the width that it shows: for Pattern0, u runs from
        // 0.35 to 0.65. Seen from straight above, +z is at the top of the icon while v grows
        // downwards, hence the minus.
        vertex.uv = glm::vec2(detail) + glm::vec2(vertex.position.x, -vertex.position.z) * detail.z;
        vertex.colour = glm::vec4(0.88f);
    });
    WriteIcon(job, kPatterns[index], {{medallion, &body}, {Torus(0.5f, 0.022f, 64)}}, {90, 0});
}

/// One drum with its face, its waist or its foot lit, and its cut-away half.
void MakeShapeIcons(Job& job) {
    const DrumType type = DrumType::Load(job, "Shizhaishan");
    for (int part = 0; part < 3; ++part) {
        // Built anew for each icon, as Add and Edit below change the body in place.
        DrumSurfaces drum = WholeDrum(type);
        const auto light = [&](Vertex& vertex) {
            // The heights fall as the argument grows, so the tests go from the top down: 0 is the
            // face, 1 the waist and 2 the foot.
            const int own = vertex.position.y > type.HeightAt(0.1f)    ? 0
                            : vertex.position.y > type.HeightAt(0.76f) ? 1
                                                                       : 2;
            vertex.colour = own == part ? Rgb(0xE0B566) : Rgb(0x54483A);
        };
        WriteIcon(job, "Size" + std::to_string(part), {{drum.body.Add(drum.face).Edit(light), nullptr, false}},
                  {20, 0});
    }
    DrumSurfaces half = HalfDrum(type);
    // Paint colours all that has been added so far. The section has to come after it to keep its
    // own bright colour. The turn of 180 degrees below brings the +z side to the eye.
    half.body.Add(half.inside).Add(half.face).Paint(Rgb(0x54483A)).Add(DrumSection(type).Paint(Rgb(0xFFD580)));
    WriteIcon(job, "Thickness0", {{half.body, nullptr, false}}, {14, 180});
}

void MakeTools(Job& job) {
    const std::vector<ModelNode> hammer = Hammer();
    const std::vector<ModelNode> polisher = Polisher();
    WriteModel(job, "Hammer", hammer);
    WriteModel(job, "Polisher", polisher);
    WriteModel(job, "Stamp", Stamp());
    WriteModel(job, "Stand", Stand());
    // The indices here and below pick single parts out of the tools' nodes, so a change to the
    // order in Hammer or Polisher changes these icons too.
    WriteIcon(job, "Educate0", {{hammer[0].children[0].parts[0].mesh, nullptr, false}}, {80, 0});
    WriteIcon(job, "Educate1",
              {{Mesh(polisher[0].parts[0].mesh).Add(polisher[0].parts[1].mesh).Rotate({0, 0, 180}), nullptr, false}},
              {25, 55});
}

void MakeFoundry(Job& job) {
    WriteModel(job, "SmeltingFurnace", SmeltingFurnace());
    WriteModel(job, "PouringFloor", PouringFloor());
    WriteModel(job, "Ladle", Ladle());
    // The spoilt cast has this one shape, whichever drum the visitor makes.
    WriteModel(job, "CastResult", CastResult(DrumType::Load(job, "Shizhaishan")));
}

} // namespace

// Names the sources of each group of recipes before adding it. The tools and the foundry come
// last, with the whole of drum/ as their source.
void RegisterDrumRecipes(RecipeBook& book) {
    book.MadeBy({"drum/Relief", "drum/Recipes", "kit/"});
    for (const char* name : kTypes) {
        AddReliefs(book, name, 1056);
    }
    for (const char* name : kPatterns) {
        AddReliefs(book, name, 1440);
    }
    book.Add("drum/relief/Inside", [](Job& job) {
        Relief::FromHeights(InsideHeights(1024), Edges::Clamp).Write(job, "Assets/GameMain/Textures/Drum/Inside");
    });

    book.MadeBy({"drum/Relief", "drum/Recipes", "drum/DrumShell", "drum/Figures", "drum/Portrait", "kit/"});
    for (std::size_t i = 0; i < kTypes.size(); ++i) {
        // The index is captured by value, since the loop is over when the recipe runs.
        book.Add(std::string("drum/") + kTypes[i], [i](Job& job) { MakeDrum(job, i); });
    }
    for (std::size_t i = 0; i < kFigures.size(); ++i) {
        book.Add(std::string("drum/") + kFigures[i].name, [i](Job& job) {
            const Mesh figure = kFigures[i].make();
            // Only the model is shrunk and turned for the drum. The icon takes the figure as it
            // was made, because Portrait scales it to fit anyway.
            WritePiece(job, kFigures[i].name, OnDrum(figure));
            WriteIcon(job, "Decorate" + std::to_string(i), {{figure}}, {18, -115});
        });
    }
    for (std::size_t i = 0; i < kEars.size(); ++i) {
        book.Add(std::string("drum/") + kEars[i].name, [i](Job& job) {
            WritePiece(job, kEars[i].name, kEars[i].make());
            WriteIcon(job, "Ear" + std::to_string(i), {{kEars[i].make()}}, {8, 38});
        });
    }
    for (std::size_t i = 0; i < kPatterns.size(); ++i) {
        book.Add(std::string("drum/") + kPatterns[i], [i](Job& job) { MakePatternIcon(job, i); });
    }
    book.Add("drum/ShapeIcons", MakeShapeIcons);

    book.MadeBy({"drum/Relief", "drum/Backdrop", "kit/"});
    book.Add("drum/Backdrop", MakeBackdrop);
    book.Add("drum/Glow", MakeGlowPictures);

    book.MadeBy({"drum/", "kit/"});
    book.Add("drum/Tools", MakeTools);
    book.Add("drum/Foundry", MakeFoundry);
}

} // namespace Content
