/*
 * Builds a small binary glTF in memory, imports it, and checks the picture, the deformed mesh and
 * the errors. Glb joins the JSON text, the numbers and a PNG into one file, and Load writes that
 * to the asset folder and loads it as a template to instantiate. The importer mirrors x, so the
 * node at x = 1 stands at x = -1 in the scene. The error tests damage either the JSON before
 * packing, which keeps the chunk lengths right, or the finished bytes.
 */
#include "engine/render/Model.h"

#include "base/Text.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "tests/engine/render/RenderTest.h"

namespace Testing {
namespace {

using namespace Engine;

// One triangle that faces +z, with a morph target that lifts its last corner and a skin of one joint.
constexpr std::string_view kDocument = R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}],
  "nodes": [{"name": "Stand", "translation": [1, 0, 0], "children": [1, 2]},
            {"name": "Sail", "mesh": 0, "skin": 0}, {"name": "Mast"}],
  "skins": [{"joints": [2]}],
  "meshes": [{"name": "Cloth", "extras": {"targetNames": ["hoist"]}, "primitives": [{"material": 0,
    "attributes": {"POSITION": 0, "TEXCOORD_0": 2, "JOINTS_0": 3, "WEIGHTS_0": 4}, "targets": [{"POSITION": 1}]}]}],
  "materials": [{"name": "Silk", "normalTexture": {"index": 0}, "extras": {"properties": {"_Color": "#808080"}},
                 "pbrMetallicRoughness": {"metallicFactor": 0}}],
  "textures": [{"source": 0}], "images": [{"bufferView": 1, "mimeType": "image/png"}],
  "accessors": [{"bufferView": 0, "byteOffset": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
                {"bufferView": 0, "byteOffset": 36, "componentType": 5126, "count": 3, "type": "VEC3"},
                {"bufferView": 0, "byteOffset": 72, "componentType": 5126, "count": 3, "type": "VEC2"},
                {"componentType": 5121, "count": 3, "type": "VEC4"},
                {"bufferView": 0, "byteOffset": 96, "componentType": 5126, "count": 3, "type": "VEC4"}],
  "bufferViews": [{"buffer": 0, "byteLength": 144}, {"buffer": 0, "byteOffset": 144, "byteLength": 112}],
  "buffers": [{"byteLength": 256}]})";

// clang-format off
constexpr std::array<float, 36> kNumbers{
    0, 0, 0,  3, 0, 0,  0, 3, 0,
    0, 0, 0,  0, 0, 0,  0, 1, 0,
    0, 1,  1, 1,  0, 0,
    1, 0, 0, 0,  1, 0, 0, 0,  1, 0, 0, 0};
// clang-format on

std::string Word(std::size_t value) {
    // glTF stores its lengths as four little-endian bytes; copying the integer's memory gives that
    // order on a little-endian machine.
    const auto word = static_cast<std::uint32_t>(value);
    return {reinterpret_cast<const char*>(&word), sizeof word};
}

/// Its normal map leans everything towards +u and the top of the picture.
std::string Glb(std::string_view document) {
    std::string json(document);
    // Chunks must be multiples of four bytes long, and JSON is padded with spaces: 1001 bytes
    // would become 1004.
    json.resize((json.size() + 3) / 4 * 4, ' ');
    // The 36 floats fill the first buffer view exactly: positions from byte 0, morph offsets from
    // 36, texture coordinates from 72, weights from 96, ending at 144.
    std::string data(reinterpret_cast<const char*>(kNumbers.data()), sizeof kNumbers);
    data += Base::AsText(Bitmap(1, 1, Pixel(201, 201, 201, 255)).EncodePng());
    // The PNG starts at byte 144 and has the 112 bytes of the second view; a longer one would be
    // cut off here.
    data.resize(256);
    // The length 4 is given because a plain literal would end at its NUL and lose a byte of the
    // chunk type.
    const std::string chunks = Word(json.size()) + "JSON" + json + Word(data.size()) + std::string("BIN\0", 4) + data;
    // The total counts the header too: magic, version and length, four bytes each.
    return "glTF" + Word(2) + Word(12 + chunks.size()) + chunks;
}

class ModelTest : public RenderTest {
protected:
    std::shared_ptr<Template> Load(std::string_view file) {
        return Assets::Load<Template>(WriteAsset("Assets/Boat.glb", file));
    }
};

TEST_F(ModelTest, LooksAsItWouldInARightHandedViewer) {
    Instantiate(*Load(Glb(kDocument)));
    Spawn(R"({"components": {"Environment": {"intensity": 0}}})");
    SceneObject* sun = Spawn(R"({"components": {"Light": {}}})");
    camera->Owner().SetPosition({0, 0, 10});
    camera->Owner().LookAt({0, 0, 0});

    // Turns the sun so that light comes from that side of the camera's view, and returns the red
    // of a pixel inside the triangle. The mapped normal leans equally right, up and towards the
    // camera, so light from the upper right meets it with a cosine of 1, and light from the other
    // two corners with 1/3.
    const auto litFrom = [&](float right, float up) {
        sun->LookAt(camera->Owner().Rotation() * Vec3(-right, -up, 1));
        return Shot().At(67, 57).r;
    };
    EXPECT_GT(litFrom(1, 1), 120);
    EXPECT_LT(litFrom(-1, 1), 90);
    EXPECT_LT(litFrom(1, -1), 90);
    // The mirror image of the lit pixel, where the triangle would be if x were not flipped on
    // import.
    EXPECT_THAT(Shot().At(33, 57), IsColor(0));
}

TEST_F(ModelTest, MorphsAndBonesMoveTheBoundsAndTheBakedMeshOfThatCopyAlone) {
    const auto model = Load(Glb(kDocument));
    SceneObject* boat = Instantiate(*model);
    auto* other = Instantiate(*model)->Require<MeshRenderer>("Stand/Sail");
    auto* sail = boat->Require<MeshRenderer>("Stand/Sail");

    // The target lifts the last corner by 1, so a weight of -0.5 lowers it from 3 to 2.5.
    sail->SetMorphWeight(sail->FindMorph("hoist").value(), -0.5F);
    EXPECT_EQ(sail->BakeMesh()->Positions()[2], Vec3(0, 2.5F, 0));
    // All weights lie on this one joint, so the whole triangle follows it by 2 along z.
    boat->Require("Stand/Mast").SetLocalPosition({0, 0, 2});
    EXPECT_EQ(sail->BakeMesh()->Positions()[2], Vec3(0, 2.5F, 2));
    // The node's -1 and the triangle's mirrored width of 3 add up to -4.
    EXPECT_EQ(sail->WorldBounds().min, Vec3(-4, 0, 2));
    EXPECT_EQ(other->WorldBounds().max, Vec3(-1, 3, 0));

    // Parts of the file have addresses of their own and must resolve to the very objects that the
    // instance shares, not to equal copies.
    EXPECT_EQ(Assets::Load<Mesh>("Assets/Boat.glb#Cloth"), sail->SharedMesh());
    EXPECT_EQ(Assets::Load<Material>("Assets/Boat.glb#materials/Silk"), sail->SharedMaterials()[0]);
}

TEST_F(ModelTest, WhatIsWrongWithAFileIsNamed) {
    // Text to find, its replacement, and what the error must say. For example, 48 bytes of weights
    // moved to offset 100 end at 148, beyond the view's 144.
    const std::array<std::string, 3> faults[] = {
        {R"("byteOffset": 96)", R"("byteOffset": 100)", "runs past the end of its data"},
        {R"("byteLength": 144})", R"("byteLength": 999})", "runs past the end of its buffer"},
        {R"("POSITION": 0)", R"("POSITION": 9)", "no accessor 9"},
        {R"("POSITION": 0)", R"("POSITION": 4)", "wrong type"},
        {R"(3, "type": "VEC2")", R"(2, "type": "VEC2")", "differ in length"},
        {R"("JOINTS_0": 3)", R"("JOINTS_0": 4)", "out of range"},
        {R"("children": [1, 2])", R"("children": [1, 0])", "its own ancestor"},
        {R"("material": 0)", R"("material": 1)", "no material 1"},
        {R"("joints": [2])", R"("joints": [7])", "no node 7"},
        {R"("bufferView": 1, "mimeType": "image/png")", R"("uri": "../Secret.png")", "not inside the file"},
        {R"({"byteLength": 256})", R"({"byteLength": 256, "uri": "../Secret.bin"})", "not a sound binary glTF"},
    };
    for (const auto& [from, to, message] : faults) {
        const std::string file = Glb(Base::Text::Replace(kDocument, from, to));
        EXPECT_THAT([&] { Load(file); }, testing::AllOf(FailsWith("Boat.glb"), FailsWith(message))) << to;
    }
}

TEST_F(ModelTest, TruncationIsAnErrorAndNoChangedByteCrashes) {
    const std::string whole = Glb(kDocument);
    const auto import = [](std::string_view file) {
        // Imports straight from memory, so the thousands of variants below need no asset file.
        ImportSource source{"Boat.glb", Base::ToBytes(file), nullptr};
        return Model::Import(source);
    };
    for (std::size_t at = 0; at < whole.size(); ++at) {
        ASSERT_THROW(import(whole.substr(0, at)), Base::Error) << at;
        // A digit often leaves the JSON readable but changes a number or an index, while 0xFF is
        // not valid in UTF-8 at all.
        for (const char byte : {'9', '\xFF'}) {
            std::string changed = whole;
            changed[at] = byte;
            // An exception of another type is not caught here and fails the test.
            try {
                import(changed);
            } catch (const Base::Error&) { // NOLINT(bugprone-empty-catch): either outcome is sound
            }
        }
    }
}

} // namespace
} // namespace Testing
