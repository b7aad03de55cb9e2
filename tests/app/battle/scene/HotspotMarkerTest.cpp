#include "app/battle/Types.h"
#include "app/battle/scene/BaseBattleController.h"
#include "app/ui/Types.h"
#include "base/Format.h"
#include "engine/Types.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Screen.h"
#include "tests/engine/support/EngineTest.h"

#include <iostream>

namespace GM {
namespace {

using Engine::Bitmap;
using Engine::SceneObject;

constexpr int kBattles = 5;

int Percent(float share) {
    return static_cast<int>(std::lround(share * 100));
}

/// The two parts of a marker that a visitor sees. The ring is what is touched.
enum class Part { Ring, Title };

/// Where a part of a marker shows in one picture.
struct Seen {
    float share = 0; ///< Of its pixels, those that nothing in the scene hides; 0 when it is out of the picture.
    int height = 0;  ///< Of all its pixels, hidden or not.
};

/// Every view point of every battle as it ships, at 1280x720, turned towards each marker in turn. Each part of a marker
/// is measured in real pixels: drawn alone on the sky to find all its pixels, and then in the scene to find those that
/// show.
class HotspotMarkerTest : public Testing::EngineTest, public testing::WithParamInterface<int> {
protected:
    HotspotMarkerTest() {
        Engine::RegisterTypes();
        RegisterUITypes();
        RegisterBattleTypes();
        MountContent();
        Engine::Screen::SetSize(1280, 720);
    }

    void Open(int battle) {
        Engine::Scenes::LoadNow(Base::Format("Assets/GameMain/Scenes/Battle100{0}.scene", battle + 1));
        controller = Engine::Scenes::FindComponent<BaseBattleController>();
        ASSERT_NE(controller, nullptr);
        controller->Init();
        SceneObject& root = controller->Owner().Parent()->Require("Hotspots");
        markers.clear();
        for (int i = 0; i < root.ChildCount(); ++i) {
            SceneObject* marker = root.Child(i);
            // At the smallest of its pulse, which is the least that the visitor gets.
            SceneObject& ring = marker->Require("Face/Ring");
            ring.Require<Engine::ClipPlayer>()->SetEnabled(false);
            ring.SetLocalScale(Engine::Vec3(0.9F));
            markers.push_back(marker);
        }
        for (int i = 0; i < controller->Owner().Parent()->ChildCount(); ++i) {
            SceneObject* child = controller->Owner().Parent()->Child(i);
            if (!std::set<std::string>{"Camera", "Rig", "Touch", "Hotspots", "Views"}.contains(child->Name())) {
                scenery.push_back(child);
            }
        }
    }

    /// As a visitor who has turned towards the marker.
    void LookAt(int view, const SceneObject& marker) {
        controller->ChangeCameraPosition(view);
        controller->Owner().Require("Eye").LookAt(marker.Require("Face").Position());
        Step(3, Engine::Drawing::Skipped);
    }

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
    static Seen Measure(const Bitmap& bare, const Bitmap& alone, const Bitmap& sceneBare, const Bitmap& sceneWith) {
        const auto differs = [](Engine::Pixel a, Engine::Pixel b) {
            return glm::any(glm::greaterThan(glm::abs(glm::ivec3(a) - glm::ivec3(b)), glm::ivec3(6)));
        };
        int all = 0;
        int shown = 0;
        int low = bare.Height();
        int high = -1;
        Seen seen;
        for (int y = 0; y < bare.Height(); ++y) {
            for (int x = 0; x < bare.Width(); ++x) {
                if (differs(bare.At(x, y), alone.At(x, y))) {
                    ++all;
                    shown += differs(sceneBare.At(x, y), sceneWith.At(x, y)) ? 1 : 0;
                    low = std::min(low, y);
                    high = std::max(high, y);
                }
            }
        }
        seen.share = all > 0 ? static_cast<float>(shown) / static_cast<float>(all) : 0;
        seen.height = high - low + 1;
        return seen;
    }

    BaseBattleController* controller = nullptr;
    std::vector<SceneObject*> markers;
    std::vector<SceneObject*> scenery;
};

TEST_P(HotspotMarkerTest, FromEveryViewPointEachMarkerIsReadableAndShowsWithItsTitle) {
    Open(GetParam());
    for (int view = 0; view < controller->ViewPointCount(); ++view) {
        for (SceneObject* marker : markers) {
            LookAt(view, *marker);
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
                parts[static_cast<int>(part)] = Measure(bare, alone, sceneBare, sceneWith);
            }
            Show(nullptr, std::nullopt);
            const auto [ring, title] = parts;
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

INSTANTIATE_TEST_SUITE_P(Battles, HotspotMarkerTest, testing::Range(0, kBattles));

} // namespace
} // namespace GM
