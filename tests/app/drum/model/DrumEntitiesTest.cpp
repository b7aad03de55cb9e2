/*
 * Shows drums, their ornaments and previews in the workshop scene of a launched app, then measures
 * their meshes in world space against the drum's surface or the edges of the screen. Pieces load
 * over several frames, so the fixture waits for each by its serial id before a test touches it.
 * The workshop controller works on one drum at a time: SetTarget comes first, then the sizes, then
 * the places for figures and ears, which depend on those sizes. Each round ends by hiding
 * everything, so that later rounds also meet pieces that have been used before.
 */
#include "app/drum/model/DrumEntities.h"

#include "app/drum/model/DrumDemo.h"
#include "app/drum/states/EditingPState.h"
#include "app/drum/workshop/EditDrumController.h"
#include "app/shell/services/GameFacade.h"
#include "app/ui/entity/DrumDemoData.h"
#include "app/ui/entity/EntityExtension.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "framework/presentation/host/entity/EntityComp.h"
#include "tests/journeys/player/AppUnderTest.h"

#include <gtest/gtest.h>

#include <functional>

namespace GM {
namespace {

using namespace Engine;
using EntityExtension::GenerateSerialId;

constexpr int kTypes = 8;

/// The real app's entities and tables, in the workshop scene, without the states.
class DrumEntities : public testing::Test {
protected:
    // The order matters: entities are shown from the loaded tables, and the controller can be
    // found only once its scene is there.
    void SetUp() override {
        m_App.LaunchToHomePage();
        m_App.LoadEntityTables();
        Scenes::LoadNow("Assets/GameMain/Scenes/DrumWorkshop.scene");
        m_Workshop = Scenes::FindComponent<EditDrumController>();
    }

    void TearDown() override { m_App.Quit(); }

    // Blocks until the piece has loaded, so the reference is ready for use. It should not be kept
    // past the hiding of the entity, except to look at what hiding left behind.
    template <class Logic>
    Logic& Show(const std::shared_ptr<BaseEntityData>& data) {
        EntityExtension::ShowEntity<Logic>(data);
        m_App.visitor.WaitUntil("the entity", [&] { return GameFacade::Entity()->HasEntity(data->Id()); });
        return *GameFacade::Entity()->GetEntity(data->Id())->template Logic<Logic>();
    }

    // The position goes into the data before the piece is shown, because the data is what the new
    // entity is built from. Attaching comes last, as it needs both entities loaded.
    template <class Logic>
    SceneObject& Attach(const std::shared_ptr<BaseEntityData>& data, Vec3 position, const BaseDrum& drum) {
        data->SetPosition(position);
        Logic& piece = Show<Logic>(data);
        GameFacade::Entity()->AttachEntity(piece.GetEntity(), drum.GetEntity());
        return piece.Owner();
    }

    // Both calls are needed: a preview hidden right after it was shown may still have parts on the
    // way, which would otherwise turn up in the next round.
    void HideAll() {
        GameFacade::Entity()->HideAllLoadingEntities();
        GameFacade::Entity()->HideAllLoadedEntities();
        m_App.visitor.StepFrame();
    }

    Testing::AppUnderTest m_App{{"--resources", "editor"}, Testing::AppUnderTest::Releases::None};
    Base::Ref<EditDrumController> m_Workshop;
};

// Reads the first renderer's shared mesh, so the result has the same order and count as that
// mesh's own positions. SeenVertices bakes the pose instead.
std::vector<Vec3> WorldVertices(SceneObject& piece) {
    MeshRenderer& renderer = *piece.FindInChildren<MeshRenderer>();
    std::vector<Vec3> vertices;
    for (const Vec3 vertex : renderer.SharedMesh()->Positions()) {
        vertices.push_back(renderer.Owner().ToWorld(vertex));
    }
    return vertices;
}

/// Whatever of it is as low as the face has the flat of the face under it.
void ExpectStanding(SceneObject& figure, const DrumController& drum) {
    // The probe starts above the origin and goes straight down, so the drum has to stand on the
    // world's vertical axis. A miss makes value() throw, which fails the test.
    const float face = drum.Probe(2.0F * kUp, -kUp, 3).value().y;
    int soles = 0;
    for (const Vec3 vertex : WorldVertices(figure)) {
        if (vertex.y < face + 0.002F) {
            ++soles;
            // A sole hanging over the rim hits nothing and gets a height of -1, far from the face,
            // so it fails here instead of throwing. The assertion leaves this function only; the
            // caller goes on to its next figure.
            ASSERT_NEAR(drum.Probe(vertex + kUp, -kUp, 2).value_or(-kUp).y, face, 0.012);
            ASSERT_GT(vertex.y, face - 0.01F);
        }
    }
    // A figure floating above the face would pass the loop without one check.
    EXPECT_GT(soles, 0);
}

/// Both its ends are in the wall, and its bow stands clear. Seen from the front the bow is one band across, with no
/// gap from side to side: strands apart read as separate marks rather than as one handle.
void ExpectJoined(SceneObject& ear, const DrumController& drum) {
    float upperGap = 1;
    float lowerGap = 1;
    float bow = 0;
    std::vector<std::pair<float, float>> across;
    const std::vector<Vec3> vertices = WorldVertices(ear);
    const Mesh& mesh = *ear.FindInChildren<MeshRenderer>()->SharedMesh();
    // Each vertex taken here costs a probe of the drum, so one in seven is measured. The triangles
    // further down cost none and are all looked at.
    for (std::size_t i = 0; i < vertices.size(); i += 7) {
        // Dropping the height leaves the horizontal direction away from the axis, which again
        // takes the axis to pass through the world's origin.
        const Vec3 outwards = Normalized(vertices[i] * Vec3(1, 0, 1));
        // The gap is signed: with the wall 0.30 from the axis, a vertex at 0.28 gives -0.02 and is
        // buried, while one at 0.34 gives 0.04 and stands clear.
        const float gap = glm::dot(vertices[i] - drum.Probe(vertices[i] + outwards, -outwards, 2).value(), outwards);
        // The ear's own height parts its upper end from its lower one, and the reference picks
        // which minimum to update. Both start at 1, so an end without any vertex fails as well.
        float& end = vertices[i].y > ear.Position().y ? upperGap : lowerGap;
        end = std::min(end, gap);
        bow = std::max(bow, gap);
    }
    // What each triangle well out from the wall covers from side to side. The ear's own +z points at the axis, from the
    // inside of the wall.
    const std::span<const Vec3> own = mesh.Positions();
    const std::span<const std::uint32_t> corners = mesh.Indices();
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
        const Vec3 a = own[corners[i]];
        const Vec3 b = own[corners[i + 1]];
        const Vec3 c = own[corners[i + 2]];
        if (std::max({a.z, b.z, c.z}) < -0.07F) {
            across.emplace_back(std::min({a.x, b.x, c.x}), std::max({a.x, b.x, c.x}));
        }
    }
    EXPECT_LT(upperGap, 0);
    EXPECT_LT(lowerGap, 0);
    EXPECT_GT(bow, 0.03F);
    // This has to stop the function, since front() of an empty vector is undefined.
    ASSERT_FALSE(across.empty());
    // Pairs sort by their left edge first, so one sweep from left to right finds the gaps.
    std::ranges::sort(across);
    float reached = across.front().second;
    float widest = 0;
    for (const auto& [from, to] : across) {
        // With the spans 0 to 2, 1 to 5 and 6 to 7, the reach goes from 2 to 5, and the last span
        // starts 1 beyond it: the widest gap is 1. The reach must never shrink, or a small
        // triangle within a larger one would open a gap that is not there.
        widest = std::max(widest, from - reached);
        reached = std::max(reached, to);
    }
    EXPECT_LT(widest, 0.002F) << "the widest gap across the bow";
}

TEST_F(DrumEntities, ADrumsOwnMachineLastsUntilItIsHidden) {
    BaseDrum& drum = Show<BaseDrum>(std::make_shared<DrumData>(GenerateSerialId(), 10001, 0));
    // Without InitUnitStateFsm there is no machine to change.
    EXPECT_ANY_THROW(drum.ChangeUnitState<TopScaleDrumState>());
    drum.InitUnitStateFsm();
    drum.ChangeUnitState<TopScaleDrumState>();
    EXPECT_TRUE(drum.JudgeCurrentState<TopScaleDrumState>());

    // A state the machine does not know sends the drum to its default state, out of the one it was
    // in, and does not throw.
    class Unlisted : public BaseDrumState {};
    EXPECT_FALSE(drum.HasUnitState<Unlisted>());
    drum.ChangeUnitState<Unlisted>();
    EXPECT_TRUE(drum.JudgeCurrentState<DefaultDrumState>());

    // Taken before hiding, because the drum lets go of its machine then. The reference may turn
    // null or point to a machine marked as destroyed; either counts as ended.
    const Base::Ref machine = drum.Fsm();
    GameFacade::Entity()->HideAllLoadedEntities();
    EXPECT_EQ(drum.Fsm(), nullptr);
    EXPECT_TRUE(!machine || machine->IsDestroyed());
}

TEST_F(DrumEntities, EveryTypeTakesEveryPieceOnItsSurfaceAtTheExtremeSizes) {
    for (int type = 0; type < kTypes; ++type) {
        // Face, body and foot in turn: all smallest, all largest, and two where the body goes
        // against both its neighbours.
        for (const Vec3 size : {Vec3(-1), Vec3(1), Vec3(1, -1, 1), Vec3(-1, 1, -1)}) {
            SCOPED_TRACE(testing::Message() << "type " << type << ", face " << size.x << ", body " << size.y);
            const BaseDrum& entity = Show<BaseDrum>(std::make_shared<DrumData>(GenerateSerialId(), 10001 + type, type));
            const DrumController& drum = *entity.GetDrumController();
            // No round leaves the face at 0, so a drum reused without a reset shows here.
            EXPECT_EQ(drum.TopSize(), 0) << "it comes back from the pool as new";
            m_Workshop->SetTarget(&entity.Owner());
            m_Workshop->SetDrumTopSize(size.x);
            m_Workshop->SetDrumBodySize(size.y);
            m_Workshop->SetDrumBottomSize(size.z);

            for (const SceneObject* point :
                 {drum.bodyPoint_Left, drum.bodyPoint_Right, drum.bottomPoint_Left, drum.bottomPoint_Right}) {
                // Multiplying by the up vector keeps the height alone: (0.2, 0.5, 0.1) becomes (0,
                // 0.5, 0). The probe then runs from the axis through the point and must meet the
                // wall close to it.
                const Vec3 axis = point->Position() * kUp;
                EXPECT_LT(glm::distance(drum.Probe(axis, point->Position() - axis, 1).value(), point->Position()),
                          0.02F);
            }
            int figure = 20001;
            for (const Vec3 place : m_Workshop->GetTopCirclePointsPos(5)) {
                SCOPED_TRACE(figure);
                ExpectStanding(
                    Attach<BaseDecorate>(std::make_shared<DecorateData>(GenerateSerialId(), figure++), place, entity),
                    drum);
            }
            // Five places use up 20001 to 20005. Had fewer come back, the loop would have passed
            // with less checked.
            EXPECT_EQ(figure, 20006);
            const auto anchors = m_Workshop->GetEarPointsPos(4);
            // Four sides share three kinds of ear: 30001, 30002, 30003 and 30001 again.
            for (int side = 0; side < 4; ++side) {
                SCOPED_TRACE(30001 + side % 3);
                const auto data = std::make_shared<EarData>(GenerateSerialId(), 30001 + side % 3, side);
                SceneObject& ear = Attach<BaseEar>(data, anchors.at(side)->Position(), entity);
                // The ear was attached to the drum's entity, yet it must hang from the anchor of
                // the side named in its data.
                EXPECT_EQ(ear.Parent(), anchors[side]);
                ExpectJoined(ear, drum);
            }
            HideAll();
        }
    }
}

/// What the camera sees of a drum: every vertex of its body, figures and ears, but not its shadow on the ground.
std::vector<Vec3> SeenVertices(SceneObject& drum) {
    std::vector<Vec3> vertices;
    for (MeshRenderer* renderer : drum.FindAllInChildren<MeshRenderer>()) {
        if (renderer->Owner().Name() == "Shadow") {
            continue;
        }
        const std::shared_ptr<Mesh> posed = renderer->BakeMesh();
        for (const Vec3 vertex : posed->Positions()) {
            vertices.push_back(renderer->Owner().ToWorld(vertex));
        }
    }
    return vertices;
}

/// Each view of the drum, on every shape of screen, keeps the largest drums with their tallest figures and their ears
/// below the title, right of the list of choices, and left of the text beside the drum or above the words under it,
/// where the step has them.
TEST_F(DrumEntities, EveryDrumStaysClearOfTheTitleAndPanelsAtEveryView) {
    // The flag is captured by reference, so the wait must end before this call returns.
    const auto glide = [this](const DrumView& view) {
        bool arrived = false;
        m_Workshop->AddCameraMovementTask(
            view.angleH, view.angleV, view.distance, view.pivot, [&arrived] { arrived = true; }, view.fieldOfView);
        m_App.visitor.WaitUntil("the camera", [&] { return arrived; });
    };
    const auto at = [this](const DrumView& view) {
        m_Workshop->SetCameraView(view.angleH, view.angleV, view.distance, view.pivot, view.fieldOfView);
    };
    enum Below { Text, Words };
    struct View {
        std::string name;
        std::function<void()> show;
        Below below;
    };
    // The views run in this order, and a glide sets out from wherever the view before it left the
    // camera.
    const std::vector<View> views = {
        {"type and pattern", [&] { at(kWholeDrumView); }, Text},
        {"size", [&] { m_Workshop->OpenSizeSetting(0); }, Words},
        {"thickness", [&] { m_Workshop->OpenThicknessSetting(); }, Words},
        {"figures", [&] { glide(kFiguresView); }, Text},
        {"ears", [&] { glide(kEarsView); }, Text},
        {"pattern after the ears", [&] { glide(kWholeDrumView); }, Text},
        {"hammer", [&] { m_Workshop->OpenHitExperience(0); }, Words},
        {"polish", [&] { m_Workshop->OpenHitExperience(1); }, Words},
    };
    // The widest face, the tallest drum, and the widest foot, which the views from below and level see largest.
    const std::tuple<int, Vec3> drums[] = {{5, {1, -1, -1}}, {2, {1, -1, -1}}, {0, {-1, -1, 1}}};
    for (const auto& [type, size] : drums) {
        for (const int figure : {1, 2}) { // Stacked frogs and the rider, the tallest.
            const BaseDrum& entity = Show<BaseDrum>(std::make_shared<DrumData>(GenerateSerialId(), 10001 + type, type));
            m_Workshop->SetTarget(&entity.Owner());
            m_Workshop->SetDrumTopSize(size.x);
            m_Workshop->SetDrumBodySize(size.y);
            m_Workshop->SetDrumBottomSize(size.z);
            for (const Vec3 place : m_Workshop->GetTopCirclePointsPos(6)) {
                Attach<BaseDecorate>(std::make_shared<DecorateData>(GenerateSerialId(), 20001 + figure), place, entity);
            }
            const auto anchors = m_Workshop->GetEarPointsPos(4);
            for (int side = 0; side < 4; ++side) {
                Attach<BaseEar>(std::make_shared<EarData>(GenerateSerialId(), 30001, side),
                                anchors.at(side)->Position(), entity);
            }
            m_App.visitor.StepFrame();
            // Gathered once for all 24 pairs of screen and view, since only their projection is
            // taken anew for each.
            const std::vector<Vec3> vertices = SeenVertices(entity.Owner());
            for (const auto& [width, height] : {std::pair{1280, 720}, {1600, 720}, {960, 720}}) {
                Screen::SetSize(width, height);
                for (const auto& [name, show, below] : views) {
                    SCOPED_TRACE(testing::Message() << name << ", type " << type << ", figure " << figure << ", "
                                                    << width << "x" << height);
                    show();
                    m_App.visitor.StepFrame();
                    // The panels are laid out at 1280x720 and scaled to fit; these are their edges there, with a
                    // margin.
                    const float scale = std::min(static_cast<float>(width) / 1280, static_cast<float>(height) / 720);
                    float left = 1e9F;
                    float right = -1e9F;
                    // Screen heights grow upwards, so the top is the largest y.
                    float top = -1e9F;
                    float bottom = 1e9F;
                    for (const Vec3 vertex : vertices) {
                        const Vec2 pixel = Camera::Main()->WorldToScreen(vertex);
                        left = std::min(left, pixel.x);
                        right = std::max(right, pixel.x);
                        top = std::max(top, pixel.y);
                        bottom = std::min(bottom, pixel.y);
                    }
                    EXPECT_LT(top, static_cast<float>(height) - 100 * scale) << "under the title";
                    EXPECT_GT(left, 265 * scale) << "behind the list";
                    if (below == Text) {
                        EXPECT_LT(right, static_cast<float>(width) - 330 * scale) << "behind the text";
                    } else {
                        EXPECT_GT(bottom, 90 * scale) << "under the words";
                    }
                    // Whichever setting the view opened is closed before the next one; the views
                    // that opened none pass through here too.
                    m_Workshop->CloseSizeSetting();
                    m_Workshop->CloseThicknessSetting();
                    m_Workshop->CloseHitExperience();
                }
            }
            HideAll();
        }
    }
    Screen::SetSize(1280, 720);
}

TEST_F(DrumEntities, APreviewIsWholeAndBronzeWhateverWasShownBefore) {
    for (int type = 0; type < kTypes; ++type) {
        SCOPED_TRACE(type);
        m_Workshop->SetTarget(
            &Show<BaseDrum>(std::make_shared<DrumData>(GenerateSerialId(), 10001 + type, type)).Owner());
        // Spoils the alloy of a drum that then goes back to the pool, so the check for bronze
        // below has something to catch.
        m_Workshop->SetMaterialValue(0, 0, 0);
        HideAll();
        const auto preview = [&] {
            return std::make_shared<DrumDemoData>(GenerateSerialId(), 40001 + type, 10001 + type);
        };
        // Its parts may still be asked for when it goes. The second preview has its own serial id
        // and must end up with its own parts alone.
        Show<DrumDemo>(preview()); // Hidden before it has heard of its body.
        HideAll();

        const auto data = preview();
        const DrumDemo& demo = Show<DrumDemo>(data);
        // One body, plus the ears and figures listed in the data.
        const auto parts =
            1 + std::ssize(data->GetAllDrumDemoEarDatas()) + std::ssize(data->GetAllDrumDemoDecorateDatas());
        m_App.visitor.WaitUntil("its parts",
                                [&] { return GameFacade::Entity()->GetChildEntityCount(demo.Id()) == parts; });
        // The parts and the preview itself; anything left over from the first preview would raise
        // the count.
        EXPECT_EQ(GameFacade::Entity()->EntityCount(), parts + 1);
        DrumController& drum = *demo.Owner().FindInChildren<DrumController>();
        EXPECT_GT(drum.wholeBody->Get<MeshRenderer>()->SharedMaterials()[0]->GetFloat("_tong"), 0.5F);
        for (const DrumDemoDecorate* figure : demo.Owner().FindAllInChildren<DrumDemoDecorate>()) {
            ExpectStanding(figure->Owner(), drum);
        }
        for (const DrumDemoEar* ear : demo.Owner().FindAllInChildren<DrumDemoEar>()) {
            ExpectJoined(ear->Owner(), drum);
        }
        HideAll();
    }
}

} // namespace
} // namespace GM
