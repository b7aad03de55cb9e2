#include "app/battle/Types.h"
#include "app/battle/timeline/SituationTLManager.h"
#include "app/ui/Types.h"
#include "engine/Types.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/timeline/AudioTrack.h"
#include "engine/timeline/Director.h"
#include "engine/ui/Text.h"
#include "tests/engine/support/EngineTest.h"

namespace GM {
namespace {

/// The scene that ships.
class SandTableTest : public Testing::EngineTest {
protected:
    SandTableTest() {
        Engine::RegisterTypes();
        RegisterUITypes();
        RegisterBattleTypes();
        MountContent();
        scene = &Engine::Scenes::LoadNow("Assets/GameMain/Scenes/SandTable.scene")->Holder();
        manager = scene->Require<SituationTLManager>("Main/Timeline");
        director = manager->SituationDirector();
    }

    /// Plays the selected point until the director stops, and returns its subtitles.
    std::vector<std::string> PlayToTheEnd() {
        std::vector<std::string> lines;
        manager->PlayTimeline();
        Engine::Vec3 eye(0);
        for (int step = 0; step < 2600; ++step) {
            runtime->Step(0.25F, Engine::Drawing::Skipped);
            if (director->State() != Engine::PlayState::Playing) {
                return lines;
            }
            const Engine::Vec3 before = std::exchange(eye, scene->Require("Main/MainCamera").Position());
            EXPECT_NE(eye, before) << "the picture stands still at " << director->Time();
            const std::string& line = scene->Require<Engine::UI::Text>("Captions/Subtitle/Line")->GetText();
            if (lines.empty() || lines.back() != line) {
                lines.push_back(line);
            }
        }
        ADD_FAILURE() << "it does not end";
        return lines;
    }

    Engine::SceneObject* scene;
    SituationTLManager* manager;
    Engine::Director* director;
};

TEST_F(SandTableTest, EveryPointTellsItsOwnPartOfTheStoryInOrderAndEnds) {
    manager->MoveToTimePoint(0, {}, 0);
    const std::vector<std::string> whole = PlayToTheEnd();
    std::set<std::vector<std::string>> stories;
    for (const auto& [points, move] : {std::pair(&manager->ScenePoints(), &SituationTLManager::MoveToScenePoint),
                                       {&manager->TimePoints(), &SituationTLManager::MoveToTimePoint},
                                       {&manager->ArmyPoints(), &SituationTLManager::MoveToArmyPoint}}) {
        ASSERT_FALSE(points->empty());
        for (int i = 0; i < std::ssize(*points); ++i) {
            SCOPED_TRACE((*points)[i]->Name());
            (manager->*move)(i, {}, 0);
            const std::vector<std::string> story = PlayToTheEnd();
            ASSERT_GT(story.size(), 2U);
            EXPECT_TRUE(stories.insert(story).second) << "another point tells the same";
            auto place = whole.begin();
            for (const std::string& line : story) {
                place = std::find(place, whole.end(), line);
            }
            EXPECT_EQ(whole.end() - place, 1) << "it strays from the campaign's order, or misses its close";
        }
    }
}

TEST_F(SandTableTest, EachLineOutlastsItsSpanAndIsSpokenOverAPictureWithinTheBudget) {
    const auto& main = dynamic_cast<const Engine::GroupTrack&>(*director->GetTimeline()->RootTracks().back());
    const Engine::Track& narration = *main.Children().back();
    ASSERT_GT(narration.End(), 508.65) << "the music would never change";
    for (const Engine::TimelineClip& clip : narration.Clips()) {
        EXPECT_GT(Engine::AudioTrack::SoundOf(clip)->Length(), clip.duration + 0.1) << "it would be said twice";
    }
    for (const float time : {45.0F, 100.0F, 350.0F, 466.0F, 520.0F}) {
        manager->MoveToTimePoint(0, {manager, &SituationTLManager::PlayTimeline}, time);
        Step();
        std::ignore = Engine::Use<Engine::Graphics>().CaptureScreen();
        const Engine::DrawCounts counts = Engine::Use<Engine::Graphics>().LastCounts();
        EXPECT_THAT(counts.triangles, testing::AllOf(testing::Gt(10'000), testing::Le(150'000))) << time;
        EXPECT_LE(counts.drawCalls, 150) << time;
    }
}

// An arrow's shaft fades in from its tail, so while it has barely begun to grow its head must be as faint: a head
// drawn whole at the start stood alone on the table, a sign that the legend does not have.
TEST_F(SandTableTest, NoArrowHeadShowsBeforeItsShaft) {
    std::vector<std::pair<Engine::MeshRenderer*, Engine::MeshRenderer*>> arrows;
    for (auto* head : scene->FindAllInChildren<Engine::MeshRenderer>(Engine::Search::IncludeInactive)) {
        const Engine::SceneObject* arrow = head->Owner().Parent();
        if (head->Owner().Name() == "Head" && arrow != nullptr && arrow->Name().starts_with("Arrow")) {
            arrows.emplace_back(arrow->Require<Engine::MeshRenderer>(), head);
        }
    }
    ASSERT_GT(arrows.size(), 20U);
    std::size_t seenGrowing = 0;
    manager->MoveToTimePoint(0, {}, 0);
    manager->PlayTimeline();
    for (int step = 0; step < 2600 && director->State() == Engine::PlayState::Playing; ++step) {
        runtime->Step(0.25F, Engine::Drawing::Skipped);
        for (const auto& [shaft, head] : arrows) {
            const float reveal = shaft->SharedMaterials().front()->GetFloat("_Reveal");
            if (!head->Owner().IsActive() || reveal >= 0.1F) {
                continue;
            }
            ++seenGrowing;
            EXPECT_LE(head->SharedMaterials().front()->GetColor("_Color").a, 0.35F)
                << head->Owner().Path() << " at " << director->Time() << " s, its shaft drawn to " << reveal;
        }
    }
    EXPECT_GT(seenGrowing, 0U) << "no arrow was caught beginning";
}

} // namespace
} // namespace GM
