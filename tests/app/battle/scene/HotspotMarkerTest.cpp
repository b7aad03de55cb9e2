#include "app/battle/Types.h"
#include "app/battle/panels/BattlePanel.h"
#include "app/battle/scene/BaseBattleController.h"
#include "app/ui/Types.h"
#include "app/ui/scene/WorldLabelCover.h"
#include "base/Format.h"
#include "engine/Types.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/physics/Collider.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Screen.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/support/EngineTest.h"

#include <iostream>

namespace GM {
namespace {

using Engine::Bitmap;
using Engine::Rect;
using Engine::SceneObject;

constexpr int kBattles = 5;

int Percent(float share) {
    return static_cast<int>(std::lround(share * 100));
}

/// The two parts of a marker that a visitor sees. The ring is what is touched.
enum class Part { Ring, Title };

/// Where a part of a marker shows in one picture.
struct Seen {
    float share = 0;  ///< Of its pixels, those that nothing in the scene hides; 0 when it is out of the picture.
    int height = 0;   ///< Of all its pixels, hidden or not.
    Rect box;         ///< Round all its pixels, in screen pixels; empty when it is out of the picture.
    bool cut = false; ///< It runs into an edge of the picture, and so goes on beyond it.
};

/// A screen shape that visitors have, 720 lines high.
struct Shape {
    int width = 0;
    const char* name = "";
};
constexpr int kLines = 720;

void PrintTo(const Shape& shape, std::ostream* out) {
    *out << shape.width << "x" << kLines;
}

/// The parameters of a test run for each battle at 16:9, 20:9 and 4:3, and their names, such as "Battle1_4x3".
auto EveryBattleAtEachShape() {
    return testing::Combine(testing::Range(0, kBattles),
                            testing::Values(Shape{1280, "16x9"}, Shape{1600, "20x9"}, Shape{960, "4x3"}));
}

std::string BattleAndShapeName(const testing::TestParamInfo<std::tuple<int, Shape>>& shown) {
    return Base::Format("Battle{0}_{1}", std::get<int>(shown.param) + 1, std::get<Shape>(shown.param).name);
}

/// A battle's scene as it ships, its markers at their smallest or largest pulse, and pictures of one part of a marker
/// measured in real pixels: drawn alone on the sky to find all its pixels, and then in the scene to find those that
/// show.
class MarkerScene : public Testing::EngineTest {
protected:
    explicit MarkerScene(int width) {
        Engine::RegisterTypes();
        RegisterUITypes();
        RegisterBattleTypes();
        MountContent();
        Engine::Screen::SetSize(width, kLines);
    }

    void Open(int battle, float pulse) {
        Engine::Scenes::LoadNow(Base::Format("Assets/GameMain/Scenes/Battle100{0}.scene", battle + 1));
        controller = Engine::Scenes::FindComponent<BaseBattleController>();
        ASSERT_NE(controller, nullptr);
        controller->Init();
        SceneObject& root = controller->Owner().Parent()->Require("Hotspots");
        for (int i = 0; i < root.ChildCount(); ++i) {
            SceneObject* marker = root.Child(i);
            SceneObject& ring = marker->Require("Face/Ring");
            ring.Require<Engine::ClipPlayer>()->SetEnabled(false);
            ring.SetLocalScale(Engine::Vec3(pulse));
            markers.push_back(marker);
        }
        for (int i = 0; i < controller->Owner().Parent()->ChildCount(); ++i) {
            SceneObject* child = controller->Owner().Parent()->Child(i);
            if (!std::set<std::string>{"Camera", "Rig", "Touch", "Hotspots", "Views"}.contains(child->Name())) {
                scenery.push_back(child);
            }
        }
    }

    /// Both parts of one marker as the camera now sees them.
    std::array<Seen, 2> Measure(const SceneObject* marker) {
        ShowScenery(false);
        Show(nullptr, std::nullopt);
        const Bitmap bare = Capture();
        ShowScenery(true);
        const Bitmap sceneBare = Capture();
        std::array<Seen, 2> parts;
        for (const Part part : {Part::Ring, Part::Title}) {
            Show(marker, part);
            const Bitmap sceneWith = Capture();
            ShowScenery(false);
            const Bitmap alone = Capture();
            ShowScenery(true);
            parts[static_cast<int>(part)] = Compare(bare, alone, sceneBare, sceneWith);
        }
        Show(nullptr, std::nullopt);
        return parts;
    }

    BaseBattleController* controller = nullptr;
    std::vector<SceneObject*> markers;

private:
    void Show(const SceneObject* marker, std::optional<Part> part) {
        for (SceneObject* each : markers) {
            each->Require("Face/Ring").SetActive(each == marker && part == Part::Ring);
            each->Require("Face/Title").SetActive(each == marker && part == Part::Title);
        }
    }
    void ShowScenery(bool shown) {
        for (SceneObject* each : scenery) {
            each->SetActive(shown);
        }
    }

    static Bitmap Capture() { return Engine::Use<Engine::Graphics>().CaptureScreen(); }

    /// Compares pictures that differ only by one part of a marker.
    static Seen Compare(const Bitmap& bare, const Bitmap& alone, const Bitmap& sceneBare, const Bitmap& sceneWith) {
        const auto differs = [](Engine::Pixel a, Engine::Pixel b) {
            return glm::any(glm::greaterThan(glm::abs(glm::ivec3(a) - glm::ivec3(b)), glm::ivec3(6)));
        };
        int all = 0;
        int shown = 0;
        glm::ivec2 low(bare.Width(), bare.Height());
        glm::ivec2 high(-1);
        for (int y = 0; y < bare.Height(); ++y) {
            for (int x = 0; x < bare.Width(); ++x) {
                if (differs(bare.At(x, y), alone.At(x, y))) {
                    ++all;
                    shown += differs(sceneBare.At(x, y), sceneWith.At(x, y)) ? 1 : 0;
                    low = glm::min(low, glm::ivec2(x, y));
                    high = glm::max(high, glm::ivec2(x, y));
                }
            }
        }
        Seen seen;
        if (all == 0) {
            return seen;
        }
        seen.share = static_cast<float>(shown) / static_cast<float>(all);
        seen.height = high.y - low.y + 1;
        seen.box = Rect::FromMinMax(low, high + 1);
        seen.cut = low.x == 0 || low.y == 0 || high.x == bare.Width() - 1 || high.y == bare.Height() - 1;
        return seen;
    }

    std::vector<SceneObject*> scenery;
};

/// Every view point, turned towards each marker in turn, at 1280x720.
class HotspotMarkerTest : public MarkerScene, public testing::WithParamInterface<int> {
protected:
    HotspotMarkerTest() : MarkerScene(1280) {}

    /// As a visitor who has turned towards the marker.
    void LookAt(int view, const SceneObject& marker) {
        controller->ChangeCameraPosition(view);
        controller->Owner().Require("Eye").LookAt(marker.Require("Face").Position());
        Step(3, Engine::Drawing::Skipped);
    }
};

TEST_P(HotspotMarkerTest, FromEveryViewPointEachMarkerIsReadableAndShowsWithItsTitle) {
    Open(GetParam(), 0.9F); // At the smallest of its pulse, which is the least that the visitor gets.
    for (int view = 0; view < controller->ViewPointCount(); ++view) {
        for (SceneObject* marker : markers) {
            LookAt(view, *marker);
            const auto [ring, title] = Measure(marker);
            const std::string where =
                Base::Format("view point {0}, {1}: ring {2} px, {3}% seen; title {4} px, {5}% seen", view + 1,
                             marker->Name(), ring.height, Percent(ring.share), title.height, Percent(title.share));
            std::cout << where << "\n";
            SCOPED_TRACE(where);
            EXPECT_EQ(ring.share >= 0.5F, title.share >= 0.5F) << "one is hidden, the other not";
            EXPECT_TRUE(ring.share < 0.1F || ring.share > 0.9F) << "the ring is partly hidden";
            EXPECT_TRUE(title.share < 0.1F || title.share > 0.9F) << "the title is partly hidden";
            if (ring.share >= 0.5F) {
                EXPECT_GE(ring.height, 48) << "too small to touch";
                EXPECT_GE(title.height, 14) << "too small to read";
            }
        }
    }
}

/// What the eye sees at a pixel, from bottom left, of everything in the scene but the markers; none for the sky.
std::optional<Engine::Vec3> SeenAt(const std::vector<Engine::MeshCollider*>& scenery, Engine::Vec2 pixel) {
    const Engine::Ray ray = Engine::Camera::Main()->ScreenToRay(pixel);
    std::optional<Engine::RayHit> nearest;
    for (Engine::MeshCollider* each : scenery) {
        if (auto hit = each->Raycast(ray, 1000); hit && (!nearest || hit->distance < nearest->distance)) {
            nearest = hit;
        }
    }
    return nearest ? std::optional(nearest->point) : std::nullopt;
}

TEST_P(HotspotMarkerTest, FromItsOwnViewPointAMarkersFootStandsOnWhatItNames) {
    Open(GetParam(), 1.05F); // At the largest of its pulse, when the ring comes lowest.
    std::vector<Engine::MeshCollider*> scenery;
    for (Engine::MeshRenderer* mesh : controller->Owner().Parent()->FindAllInChildren<Engine::MeshRenderer>()) {
        if (mesh->Owner().FindInParents<HiddenWhenCovered>() == nullptr) {
            scenery.push_back(mesh->Owner().Add<Engine::MeshCollider>());
        }
    }
    ASSERT_EQ(std::ssize(markers), controller->ViewPointCount()); // Each view point looks at a marker of its own.
    constexpr float kNear = 1;    // Metres from the marker's origin: what is that near is what it stands on.
    constexpr int kFewPixels = 6; // At 1280x720, below the ring.
    for (int view = 0; view < controller->ViewPointCount(); ++view) {
        SceneObject* marker = markers[view];
        LookAt(view, *marker);
        // The foot is where the visitor sees it: the bottom of the ring.
        const Rect ring = Measure(marker)[static_cast<int>(Part::Ring)].box;
        ASSERT_FALSE(ring.IsEmpty()) << marker->Name();
        const Engine::Vec3 foot = marker->Position();
        const Engine::Vec2 onScreen(ring.Center().x, ring.y);
        int below = 1;
        std::optional<Engine::Vec3> seen;
        for (; below <= 200; ++below) {
            seen = SeenAt(scenery, onScreen - Engine::Vec2(0, static_cast<float>(below) - 0.5F));
            if (seen && glm::distance(*seen, foot) <= kNear) {
                break;
            }
        }
        const std::string where = Base::Format("view point {0}, {1}: what it names is {2} px below its ring", view + 1,
                                               marker->Name(), below);
        std::cout << where << "\n";
        EXPECT_LE(below, kFewPixels) << where;
    }
}

INSTANTIATE_TEST_SUITE_P(Battles, HotspotMarkerTest, testing::Range(0, kBattles));

/// Every view point as it first faces, at each shape of screen, with the battle's panel over the scene.
class HotspotFramingTest : public MarkerScene, public testing::WithParamInterface<std::tuple<int, Shape>> {
protected:
    HotspotFramingTest() : MarkerScene(std::get<Shape>(GetParam()).width) {}

    /// The buttons over the scene, and the return button's caption, where the panel puts them on this screen.
    std::vector<std::pair<std::string, Rect>> Buttons() {
        SceneObject* screen = Spawn(R"({"template": "Assets/GameMain/UI/Common/Screen.template", "children": [
            {"name": "Panel", "template": "Assets/GameMain/UI/BattlePanel.template"}]})");
        auto* panel = screen->Require<BattlePanel>("Panel");
        panel->InitCameraPoints(controller->ViewPointCount());
        Step(2);
        SceneObject& main = screen->Require("Panel/SafeArea/MainPanel");
        std::vector<std::pair<std::string, Rect>> buttons;
        const auto add = [&](SceneObject& button, const std::string& name) {
            buttons.emplace_back(name, button.Require<Engine::UI::RectTransform>()->ScreenRect());
        };
        for (const char* name :
             {"Button_Return", "Button_Return/Text", "Button_OpenTip", "Button_OpenIntroduce", "Button_PlayOrPause"}) {
            add(main.Require(name), name);
        }
        SceneObject& points = main.Require("points");
        for (int i = 0; i < points.ChildCount(); ++i) {
            if (points.Child(i)->IsActive()) {
                add(*points.Child(i), Base::Format("view point button {0}", buttons.size() - 4));
            }
        }
        Engine::DestroyImmediate(screen);
        Step();
        return buttons;
    }
};

TEST_P(HotspotFramingTest, AMarkerInViewIsWhollyOnTheScreenAndClearOfItsButtons) {
    Open(std::get<int>(GetParam()), 1.05F); // At the largest of its pulse.
    const std::vector<std::pair<std::string, Rect>> buttons = Buttons();
    for (int view = 0; view < controller->ViewPointCount(); ++view) {
        controller->ChangeCameraPosition(view);
        Step(3, Engine::Drawing::Skipped);
        for (SceneObject* marker : markers) {
            const auto [ring, title] = Measure(marker);
            if (ring.share < 0.5F && title.share < 0.5F) {
                continue; // Out of the picture, or hidden by the scene.
            }
            const Rect whole = ring.box.IsEmpty() || title.box.IsEmpty()
                                   ? (ring.box.IsEmpty() ? title.box : ring.box)
                                   : Rect::FromMinMax(glm::min(ring.box.Min(), title.box.Min()),
                                                      glm::max(ring.box.Max(), title.box.Max()));
            const std::string where = Base::Format("view point {0}, {1}: from ({2}, {3}) to ({4}, {5})", view + 1,
                                                   marker->Name(), whole.x, whole.y, whole.Max().x, whole.Max().y);
            SCOPED_TRACE(where);
            EXPECT_FALSE(ring.box.IsEmpty() || title.box.IsEmpty() || ring.cut || title.cut) << "partly off the screen";
            for (const auto& [name, button] : buttons) {
                EXPECT_TRUE(whole.Intersection(button).IsEmpty()) << "under " << name;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Battles, HotspotFramingTest, EveryBattleAtEachShape(), BattleAndShapeName);

/// Every view point as it first faces, at each shape of screen, under each card of the battle's panel: the
/// introduction and the two tips.
class HotspotCoverTest : public MarkerScene, public testing::WithParamInterface<std::tuple<int, Shape>> {
protected:
    HotspotCoverTest() : MarkerScene(std::get<Shape>(GetParam()).width) {}
};

TEST_P(HotspotCoverTest, ACardHidesWholeEveryMarkerThatItCoversInPart) {
    Open(std::get<int>(GetParam()), 1.05F); // At the largest of its pulse.
    SceneObject* screen = Spawn(R"({"template": "Assets/GameMain/UI/Common/Screen.template", "children": [
        {"name": "Panel", "template": "Assets/GameMain/UI/BattlePanel.template"}]})");
    auto* panel = screen->Require<BattlePanel>("Panel");
    const std::pair<const char*, const char*> cards[] = {
        {"IntroducePanel", "IntroducePanel/main"}, {"TipPanel1", "TipPanel1/Card"}, {"TipPanel2", "TipPanel2/Card"}};
    int covered = 0;
    for (int view = 0; view < controller->ViewPointCount(); ++view) {
        controller->ChangeCameraPosition(view);
        screen->SetActive(false);
        Step(3, Engine::Drawing::Skipped);
        std::vector<Rect> wholes; // Where each marker shows with no panel over it; empty where the scene hides it.
        for (SceneObject* marker : markers) {
            const auto [ring, title] = Measure(marker);
            if (ring.share < 0.5F && title.share < 0.5F) {
                wholes.emplace_back();
                continue;
            }
            wholes.push_back(ring.box.IsEmpty() || title.box.IsEmpty()
                                 ? (ring.box.IsEmpty() ? title.box : ring.box)
                                 : Rect::FromMinMax(glm::min(ring.box.Min(), title.box.Min()),
                                                    glm::max(ring.box.Max(), title.box.Max())));
        }
        for (SceneObject* marker : markers) { // Measuring left each part hidden.
            marker->Require("Face/Ring").SetActive(true);
            marker->Require("Face/Title").SetActive(true);
        }
        screen->SetActive(true);
        for (const auto& [page, card] : cards) {
            panel->OpenChildPanel(&panel->Owner().Require(page), true);
            Step(2, Engine::Drawing::Skipped);
            const Rect cardRect = panel->Owner().Require<Engine::UI::RectTransform>(card)->ScreenRect();
            for (std::size_t i = 0; i < markers.size(); ++i) {
                if (wholes[i].IsEmpty()) {
                    continue;
                }
                SceneObject& face = markers[i]->Require("Face");
                const Bitmap with = Engine::Use<Engine::Graphics>().CaptureScreen();
                face.SetActive(false);
                const Bitmap without = Engine::Use<Engine::Graphics>().CaptureScreen();
                face.SetActive(true);
                int shown = 0;
                for (int y = 0; y < with.Height(); ++y) {
                    for (int x = 0; x < with.Width(); ++x) {
                        shown += with.At(x, y) != without.At(x, y) ? 1 : 0;
                    }
                }
                const bool under = !wholes[i].Intersection(cardRect).IsEmpty();
                covered += under ? 1 : 0;
                SCOPED_TRACE(Base::Format("view point {0}, {1} under {2}: {3} pixels show", view + 1,
                                          markers[i]->Name(), card, shown));
                if (under) {
                    EXPECT_EQ(shown, 0) << "a scrap of it shows beside the card";
                } else {
                    EXPECT_GT(shown, 0) << "hidden though nothing covers it";
                }
            }
        }
    }
    std::cout << covered << " markers under a card\n";
}

INSTANTIATE_TEST_SUITE_P(Battles, HotspotCoverTest, EveryBattleAtEachShape(), BattleAndShapeName);

} // namespace
} // namespace GM
