/*
 * Checks that JSON templates and scenes become the right objects, and that bad ones are refused
 * with a useful message. Each test writes its assets into the temporary project folder, loads or
 * spawns them, and follows Probe references to see where they lead. The shared Probe trace shows
 * which hooks ran, and in the scene test its listeners add load and unload marks to the same
 * string, so the order of both can be compared.
 */
#include "engine/scene/Assets.h"
#include "tests/engine/scene/Probe.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::HasSubstr;
using TemplateTest = SceneTest;

TEST_F(TemplateTest, NestsOverridesAndResolvesReferences) {
    // A reference path starts at the object that holds it, and a leading "/" means the root of the
    // template it is written in. So Right's "/" leads to Pair and not to the Root that Pair is
    // nested under.
    WriteAsset("Assets/Pair.template", R"({"components": {"Probe": {"partner": "Right", "size": 2}},
        "children": [{"name": "Right", "components": {"Probe": {"partner": "/"}}}]})");
    // "Probe" changes the component the template already has, so size 2 stays and order becomes 1,
    // while "Probe#2" adds a second one. From Second/Right, "../../Pair" climbs to Second, then to
    // Root, and goes down to the first Pair.
    SceneObject* root = Spawn(R"({"name": "Root", "layer": "UI", "children": [
        {"template": "Assets/Pair.template", "components": {"Probe": {"order": 1}, "Probe#2": {"enabled": false}}},
        {"template": "Assets/Pair.template", "name": "Second", "position": [1, 2, 3],
         "overrides": {"Right": {"scale": 3, "components": {"Probe": {"partner": "../../Pair"}}}}}]})");

    Probe* first = root->Require<Probe>("Pair");
    EXPECT_EQ(first->size, 2);
    EXPECT_EQ(first->order, 1);
    EXPECT_EQ(first->partner, root->Require<Probe>("Pair/Right"));
    EXPECT_EQ(first->partner->partner, first);
    EXPECT_FALSE(first->Owner().GetAll<Probe>().at(1)->IsEnabled());
    EXPECT_EQ(root->Require<Probe>("Second/Right")->partner, first);
    // Right's scale of 3 takes (1, 0, 0) to (3, 0, 0), and Second's position of (1, 2, 3) moves
    // that to (4, 2, 3).
    EXPECT_EQ(root->Require("Second/Right").ToWorld({1, 0, 0}), Vec3(4, 2, 3));
    EXPECT_EQ(root->Require("Second/Right").Layer(), Layers::kUI);
}

TEST_F(TemplateTest, ACloneLeadsInnerReferencesIntoItselfAndKeepsOuterOnes) {
    Probe* outside = AddProbe("outside");
    Probe* top = AddProbe("top");
    Probe* inner = AddProbe("inner", &top->Owner());
    top->partner = inner;
    inner->partner = outside;

    // The copy becomes a child of its own original. It must still have one child, inner, and not a
    // copy of itself.
    SceneObject* copy = Instantiate(top->Owner(), &top->Owner());
    EXPECT_EQ(copy->Path(), "top/top(Clone)");
    EXPECT_EQ(copy->ChildCount(), 1);
    EXPECT_EQ(copy->Get<Probe>()->partner, copy->Require<Probe>("inner"));
    EXPECT_EQ(copy->Require<Probe>("inner")->partner, outside);
}

TEST_F(TemplateTest, AMalformedFileIsAnErrorThatNamesFileAndObject) {
    // Each first string is spliced in as a member of the object Leg. The root has no name of its
    // own and takes the file's, which gives the path 'Bad/Leg'.
    const std::pair<std::string, std::string> cases[] = {
        {R"("name": )", "JSON parse error at line 1"},
        {R"("components": {"Nothing": {}})", "object 'Bad/Leg': components: Nothing: unknown component"},
        {R"("components": {"Probe": {"sise": 1}})", "object 'Bad/Leg': Probe: unknown field 'sise'"},
        {R"("components": {"Probe": {"size": "big"}})", "object 'Bad/Leg': Probe: size: expected a number"},
        {R"("components": {"Probe": {"partner": "Gone"}})",
         "object 'Bad/Leg': Probe: partner: there is no object at 'Gone'"},
        {R"("components": {"Probe": {"partner": ".."}})", "partner: the object at '..' has no Probe"},
        {R"("components": {"Probe": {"spawns": "Assets/Note.txt"}})",
         "Assets/Note.txt: it is a TextAsset, not a Template"},
        {R"("template": "Assets/Bad.template")", "object 'Bad/Leg': Assets/Bad.template: it refers to itself"},
        {R"("template": "Assets/None.template")", "object 'Bad/Leg': Assets/None.template: there is no such asset"},
        {R"("overrides": {"Foot": {}})", "'Bad/Leg' has no child 'Foot'"},
        {R"("position": [1, 2])", "object 'Bad/Leg': position: expected a list of 3 but got 2"},
        {R"("layer": "Attic")", "object 'Bad/Leg': layer: unknown layer 'Attic'"},
        {R"("colour": 1)", "object 'Bad/Leg': colour: an object has no such member"},
        {R"("children": )" + std::string(100'000, '['), "nested too deeply"},
    };
    WriteAsset("Assets/Note.txt", "a note");
    for (const auto& [member, message] : cases) {
        WriteAsset("Assets/Bad.template", R"({"children": [{"name": "Leg", )" + member + "}]}");
        EXPECT_THAT([] { (void)Assets::Load("Assets/Bad.template"); },
                    testing::ThrowsMessage<Base::Error>(
                        AllOf(testing::StartsWith("Assets/Bad.template: "), HasSubstr(message))));
    }
    // Refusing a file must not run any hook of the components it names.
    EXPECT_EQ(Probe::TakeTrace(), "");
}

TEST_F(TemplateTest, ScenesLoadAndUnloadAtTheEndsOfFrames) {
    WriteAsset("Assets/First.scene", R"({"objects": []})");
    WriteAsset("Assets/Rooms/Hall.scene", R"({"objects": [{"name": "a", "components": {"Probe": {}}}]})");
    WriteAsset("Assets/Broken.scene", R"({"objects": [{"name": "b", "template": "Assets/None.template"}]})");
    Scenes::LoadNow("First");
    // The listeners are added after First has loaded, so the trace holds no mark for it.
    Scenes::Loaded().Add([](Scene& scene) { Probe::trace += "+" + scene.Name() + " "; });
    Scenes::Unloaded().Add([](Scene& scene) { Probe::trace += "-" + scene.Name() + " "; });

    const auto broken = Scenes::LoadAdditive("Broken");
    const auto load = Scenes::LoadAdditive("Hall");
    // The broken load was asked for first, and its failure must not keep Hall from loading.
    ASSERT_TRUE(StepUntil([&] { return load->isDone; }));
    EXPECT_THAT(broken->error, HasSubstr("Assets/Broken.scene: object 'b'"));
    // Objects are created and enabled before the loaded event. There is no "a.start" yet, as the
    // scene came in at the end of the frame.
    EXPECT_EQ(Probe::TakeTrace(), "a.create a.enable +Hall ");

    Scenes::SetActive(Scenes::Find("Hall"));
    // New objects go into the active scene, so the guest belongs to Hall and dies with it. The Ref
    // then reads as null.
    const Base::Ref<SceneObject> guest = SceneObject::Create("guest");
    const auto unload = Scenes::Unload("Hall");
    Step();
    EXPECT_TRUE(unload->isDone);
    EXPECT_THAT(Probe::TakeTrace(), testing::EndsWith("a.destroy -Hall "));
    EXPECT_FALSE(guest);
    EXPECT_EQ(Scenes::Active()->Name(), "First");
    // A scene that is not loaded gives null instead of an operation to wait for.
    EXPECT_EQ(Scenes::Unload("Hall"), nullptr);
}

} // namespace
} // namespace Testing
