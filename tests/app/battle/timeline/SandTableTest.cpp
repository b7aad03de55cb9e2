#include "app/battle/Types.h"
#include "app/battle/scene/SignsClearOfCaptions.h"
#include "app/battle/timeline/SituationTLManager.h"
#include "app/ui/Types.h"
#include "base/File.h"
#include "base/Format.h"
#include "engine/Types.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Screen.h"
#include "engine/timeline/AudioTrack.h"
#include "engine/timeline/Director.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/support/EngineTest.h"
#include "tests/support/Folders.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>

namespace GM {
namespace {

/// A screen shape that visitors have, 720 lines high.
struct Shape {
    int width = 0;
    const char* name = "";
};

/// What lies over the table on one shape of screen, in screen pixels from the bottom left.
struct Covers {
    Shape shape;
    std::vector<Engine::Rect> bars; ///< Nothing shows through these.
    std::vector<std::pair<std::string, Engine::Rect>> all;
};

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

    /// One of the manager's MoveTo...Point methods.
    using Move = void (SituationTLManager::*)(int index, const Base::Action& callback, float lastTime);

    /// Selects the index-th point through `move`, at its start and with no callback.
    // The call through the member pointer is made here, where `manager` is this class's own member, and not in a test's
    // body: g++ 12.2.0 (Debian 12.2.0-14+deb12u1) with -fsanitize=vptr, as the asan preset builds, miscompiles
    // `(manager->*move)(...)` in a class derived from the one that holds `manager`, at any optimisation. It computes
    // the converted `this` only on the branch for a virtual method, and on the other, which these methods take, reads
    // it uninitialised.
    void MoveTo(Move move, int index) { (manager->*move)(index, {}, 0); }

    /// What lies over the table at 16:9, 20:9 and 4:3. For each, the table's panel is laid out at that shape, and
    /// `measure` notes what of it covers the table, before the panel goes again.
    std::vector<Covers> CoversAtEachShape(const std::function<void(Engine::SceneObject& screen, Covers&)>& measure) {
        std::vector<Covers> covers;
        for (const Shape shape : {Shape{1280, "16:9"}, Shape{1600, "20:9"}, Shape{960, "4:3"}}) {
            Engine::Screen::SetSize(shape.width, 720);
            Engine::SceneObject* screen =
                Spawn(R"({"template": "Assets/GameMain/UI/Common/Screen.template", "children": [
                {"name": "Panel", "template": "Assets/GameMain/UI/SituationPanel.template"}]})");
            Step(2);
            Covers over{shape};
            measure(*screen, over);
            covers.push_back(std::move(over));
            Engine::DestroyImmediate(screen);
        }
        return covers;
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
            MoveTo(move, i);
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

/// The runs of columns of a picture that hold something, from its left, in pixels: its separate lines of lettering.
std::vector<std::pair<int, int>> LinesOf(const Engine::Bitmap& picture) {
    std::vector<std::pair<int, int>> lines;
    int gap = 0;
    for (int x = 0; x < picture.Width(); ++x) {
        bool inked = false;
        for (int y = 0; y < picture.Height() && !inked; ++y) {
            inked = picture.At(x, y).a > 40;
        }
        if (!inked) {
            ++gap;
        } else if (lines.empty() || gap > 60) { // wider than any space between two letters
            lines.emplace_back(x, x + 1);
            gap = 0;
        } else {
            lines.back().second = x + 1;
            gap = 0;
        }
    }
    return lines;
}

// The carved title and the date and scale lines on the table's front rim: from every view of every point, at each
// shape, each is either wholly in sight and clear of the bars, the captions and the buttons, or wholly out of sight.
// A line half under a bar, or cut by the screen's edge, reads as a mistake.
TEST_F(SandTableTest, TheRimsLinesAreWhollyInSightOrOutOfItFromEveryView) {
    const std::vector<Covers> covers = CoversAtEachShape([&](Engine::SceneObject& screen, Covers& over) {
        const auto rect = [](Engine::SceneObject& object) {
            return object.Require<Engine::UI::RectTransform>()->ScreenRect();
        };
        for (const char* bar : {"TopBar", "BottomBar"}) {
            EXPECT_EQ(screen.Require<Engine::UI::Graphic>(std::string("Panel/") + bar)->GetColor().a, 1.0F)
                << bar << " lets what lies under it show through";
            over.bars.push_back(rect(screen.Require("Panel").Require(bar)));
            over.all.emplace_back(bar, over.bars.back());
        }
        Engine::SceneObject& safe = screen.Require("Panel/SafeArea");
        for (const char* button :
             {"Button_Return", "Title", "points/Button_ScenePoints", "points/Button_TimePoints",
              "points/Button_ArmyPoints", "points/Button_PlayOrPause", "Button_Tuli", "Button_RestoreScene"}) {
            over.all.emplace_back(button, rect(safe.Require(button)));
        }
        for (const char* caption : {"Captions/Subtitle", "Captions/Date"}) {
            over.all.emplace_back(caption, rect(scene->Require(caption)));
        }
    });

    const Engine::SceneObject& plate = scene->Require("Main/mod_shapan/Nameplate");
    const auto* sprite = plate.Require<Engine::SpriteRenderer>();
    const Engine::Bitmap picture = Engine::Bitmap::Decode(Base::File::ReadAll(
        (Testing::SourceFolder() / "build/content/Assets/GameMain/Textures/Battle/SandTable/Nameplate.png").string()));
    const std::vector<std::pair<int, int>> lines = LinesOf(picture);
    ASSERT_EQ(lines.size(), 3U) << "the date, the title and the scale";
    const std::array<const char*, 3> names{"the date line", "the title", "the scale line"};
    const Engine::Vec2 size(picture.Width(), picture.Height());
    const auto* camera = scene->Require<Engine::Camera>("Main/MainCamera");

    // A beat's view is held from when the camera has flown there (it takes three seconds) to the beat's end; on the
    // way between two views the lettering may pass the captions, as anything on the table does.
    const auto& main = dynamic_cast<const Engine::GroupTrack&>(*director->GetTimeline()->RootTracks().back());
    std::vector<std::pair<double, double>> views;
    for (const Engine::TimelineClip& beat : main.Children().back()->Clips()) {
        views.emplace_back(beat.start + 3, beat.start + beat.duration);
    }
    const auto held = [&](double time) {
        return std::ranges::any_of(views, [&](const auto& view) { return view.first <= time && time <= view.second; });
    };

    std::size_t seen = 0;
    std::size_t failures = 0;
    const auto look = [&](const std::string& point) {
        for (const Covers& over : covers) {
            Engine::Screen::SetSize(over.shape.width, 720);
            const Engine::Rect whole = Engine::Rect::FromMinMax({}, {over.shape.width, 720});
            for (std::size_t i = 0; i < lines.size(); ++i) {
                Engine::Vec2 low(1e9F);
                Engine::Vec2 high(-1e9F);
                bool underTheCamera = false;
                for (const int x : {lines[i].first, lines[i].second}) {
                    for (const float y : {0.0F, size.y}) {
                        const Engine::Vec2 local =
                            (Engine::Vec2(x, y) / size - sprite->GetSprite()->pivot) * sprite->LocalSize();
                        const Engine::Vec3 at = camera->WorldToScreen(plate.ToWorld(Engine::Vec3(local, 0)));
                        underTheCamera = underTheCamera || at.z < camera->Near();
                        low = glm::min(low, Engine::Vec2(at));
                        high = glm::max(high, Engine::Vec2(at));
                    }
                }
                if (underTheCamera) {
                    continue; // The camera looks down and ahead, so what is level with it lies far below its picture.
                }
                const Engine::Rect line = Engine::Rect::FromMinMax(low, high);
                const Engine::Rect onScreen = line.Intersection(whole);
                const bool inSight =
                    !onScreen.IsEmpty() && std::ranges::none_of(over.bars, [&](const Engine::Rect& bar) {
                        const Engine::Rect hidden = onScreen.Intersection(bar);
                        return hidden.width >= onScreen.width && hidden.height >= onScreen.height;
                    });
                if (!inSight) {
                    continue;
                }
                ++seen;
                std::string fault;
                if (onScreen.width < line.width || onScreen.height < line.height) {
                    fault = "cut by the screen's edge";
                }
                for (const auto& [name, cover] : over.all) {
                    if (!line.Intersection(cover).IsEmpty()) {
                        fault = "under " + name;
                    }
                }
                if (!fault.empty() && ++failures <= 40) {
                    ADD_FAILURE() << point << " at " << director->Time() << " s, " << over.shape.name << ": "
                                  << names.at(i) << " from (" << line.x << ", " << line.y << ") to (" << line.Max().x
                                  << ", " << line.Max().y << ") is " << fault;
                }
            }
        }
    };
    for (const auto& [points, move] : {std::pair(&manager->ScenePoints(), &SituationTLManager::MoveToScenePoint),
                                       {&manager->TimePoints(), &SituationTLManager::MoveToTimePoint},
                                       {&manager->ArmyPoints(), &SituationTLManager::MoveToArmyPoint}}) {
        for (int i = 0; i < std::ssize(*points); ++i) {
            MoveTo(move, i);
            manager->PlayTimeline();
            for (int step = 0; step < 2600 && director->State() == Engine::PlayState::Playing; ++step) {
                runtime->Step(0.25F, Engine::Drawing::Skipped);
                if (held(director->Time())) {
                    look((*points)[i]->Name());
                }
            }
        }
    }
    EXPECT_GT(seen, 0U) << "the title is never in sight";
    EXPECT_EQ(failures, 0U);
}

/// The box round the inked pixels of a picture that `keep` lets through, in its pixels from the bottom left; empty for
/// none.
Engine::Rect InkBox(const Engine::Bitmap& picture, const std::function<bool(Engine::Vec2)>& keep) {
    Engine::Vec2 low(1e9F);
    Engine::Vec2 high(-1e9F);
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            if (picture.At(x, y).a > 40 && keep(Engine::Vec2(x, y))) {
                low = glm::min(low, Engine::Vec2(x, y));
                high = glm::max(high, Engine::Vec2(x + 1, y + 1));
            }
        }
    }
    return low.x > high.x ? Engine::Rect() : Engine::Rect::FromMinMax(low, high);
}

Engine::Rect AllInk(const Engine::Bitmap& picture) {
    return InkBox(picture, [](Engine::Vec2) { return true; });
}

/// Where the corners of a box in the object's own space show on the screen, in pixels from the bottom left: the box
/// round them, or empty if any lies nearer than the camera's near plane.
Engine::Rect OnScreen(const Engine::Camera& camera, const Engine::SceneObject& object, Engine::Vec3 low,
                      Engine::Vec3 high) {
    Engine::Vec2 least(1e9F);
    Engine::Vec2 most(-1e9F);
    for (int corner = 0; corner < 8; ++corner) {
        const Engine::Vec3 local((corner & 1) != 0 ? high.x : low.x, (corner & 2) != 0 ? high.y : low.y,
                                 (corner & 4) != 0 ? high.z : low.z);
        const Engine::Vec3 at = camera.WorldToScreen(object.ToWorld(local));
        if (at.z < camera.Near()) {
            return {};
        }
        least = glm::min(least, Engine::Vec2(at));
        most = glm::max(most, Engine::Vec2(at));
    }
    return Engine::Rect::FromMinMax(least, most);
}

/// How much of a sign's face shows: its colour, which the timeline fades, times the fade that gives way to the
/// captions.
float Shown(Engine::SpriteRenderer& face) {
    return face.GetColor().a * face.SharedMaterials().front()->GetColor(SignsClearOfCaptions::kFade).a;
}

/// A sign on the table, a name or a flag, and the parts of its picture that must stand clear, in its pixels.
struct Sign {
    std::string name;
    const Engine::SceneObject* holder = nullptr; ///< Stands on the sign's spot on the map.
    Engine::SpriteRenderer* face = nullptr;
    std::vector<Engine::Rect> parts;
    Engine::Rect whole;         ///< All its ink.
    Engine::Vec3 lastSeenAt{0}; ///< Where it stood at the step before, to tell whether it moves.

    /// The sign's spot, in pixels of its picture.
    [[nodiscard]] Engine::Vec2 Spot() const {
        const Engine::Vec2 size(face->GetSprite()->texture->Size());
        return (-Engine::Vec2(face->Owner().LocalPosition()) / face->LocalSize() + face->GetSprite()->pivot) * size;
    }

    [[nodiscard]] Engine::Rect Seen(const Engine::Camera& camera, const Engine::Rect& part) const {
        const Engine::Vec2 size(face->GetSprite()->texture->Size());
        const auto local = [&](Engine::Vec2 pixel) {
            return Engine::Vec3((pixel / size - face->GetSprite()->pivot) * face->LocalSize(), 0);
        };
        return OnScreen(camera, face->Owner(), local(part.Min()), local(part.Max()));
    }
};

/// Each sign below `folder` ("Names" or "Units") of the board, whatever is active now.
std::vector<Sign> SignsIn(Engine::SceneObject& board, std::string_view folder) {
    std::vector<Sign> signs;
    for (const Engine::SceneObject* holder : board.Require(folder).Children()) {
        auto* face = holder->Require<Engine::SpriteRenderer>("Face");
        signs.push_back({holder->Name(), holder, face, {}, AllInk(face->GetSprite()->texture->Pixels())});
    }
    return signs;
}

// Every place name on the table, the map's own names of ranges, rivers and provinces too, from every view of every
// point at each shape: none lies under the captions or the bar below them, the date, a flag or an arrow's head. Flags
// and heads are held to it where they stand; on their way they pass over the map as anything on the table does. No
// flag, standing or on its way, shows under the captions, the bar or the date either. A name or flag wholly out of
// sight under a bar or past the screen's edge is no matter. And each place that a beat rings is in sight while the beat
// holds its view: its rings clear of the bars, the captions and the date, and its name shown whole beside them.
TEST_F(SandTableTest, NamesAndFlagsStandClearOfTheCaptionsAndEachRingedPlaceIsInSightFromAnyView) {
    const std::vector<Covers> covers = CoversAtEachShape([&](Engine::SceneObject& screen, Covers& over) {
        for (const char* bar : {"Panel/TopBar", "Panel/BottomBar"}) {
            over.bars.push_back(screen.Require(bar).Require<Engine::UI::RectTransform>()->ScreenRect());
        }
        over.all.emplace_back("the bottom bar", over.bars.back());
        for (const auto& [caption, name] :
             {std::pair("Captions/Subtitle", "the captions"), {"Captions/Date", "the date"}}) {
            over.all.emplace_back(name, scene->Require(caption).Require<Engine::UI::RectTransform>()->ScreenRect());
        }
        // The caption bar stands on the bottom bar: no sliver of the table shows between them.
        EXPECT_LE(over.all[1].second.y, over.bars.back().Max().y + 0.5F)
            << over.shape.name << ": the table shows below the captions";
    });

    Engine::SceneObject& board = scene->Require("Main/mod_shapan/Board");
    // A place's symbol lies on its spot, within 13 of the drawing's pixels for a screen 1080 high, which its picture
    // draws twice as fine; its name stands beside it. A flag's cloth lies above its foot and pole.
    constexpr float kSymbol = 26;
    constexpr float kClothFoot = 48;
    std::vector<Sign> names = SignsIn(board, "Names");
    for (Sign& name : names) {
        const Engine::Vec2 spot = name.Spot();
        name.parts.push_back(InkBox(name.face->GetSprite()->texture->Pixels(), [&](Engine::Vec2 pixel) {
            return glm::any(glm::greaterThan(glm::abs(pixel - spot), Engine::Vec2(kSymbol)));
        }));
    }
    std::vector<Sign> flags = SignsIn(board, "Units");
    for (Sign& flag : flags) {
        const float foot = flag.Spot().y + kClothFoot;
        const Engine::Bitmap& picture = flag.face->GetSprite()->texture->Pixels();
        flag.parts.push_back(InkBox(picture, [&](Engine::Vec2 pixel) { return pixel.y >= foot; }));
        flag.parts.push_back(InkBox(picture, [&](Engine::Vec2 pixel) { return pixel.y < foot; }));
    }
    // A head is a square, a plane in its own x and z from -0.5 to 0.5, that shows its picture.
    struct Head {
        Engine::MeshRenderer* blade;
        Engine::Vec3 low;
        Engine::Vec3 high;
        Engine::Vec3 lastSeenAt{0};
    };
    std::vector<Head> heads;
    for (auto* blade : board.FindAllInChildren<Engine::MeshRenderer>(Engine::Search::IncludeInactive)) {
        if (blade->Owner().Name() == "Head") {
            const Engine::Bitmap& picture = blade->SharedMaterials().front()->GetTexture("_MainTex")->Pixels();
            const Engine::Rect ink = AllInk(picture);
            const Engine::Vec2 size(picture.Width(), picture.Height());
            const Engine::Vec2 low = ink.Min() / size - 0.5F;
            const Engine::Vec2 high = ink.Max() / size - 0.5F;
            heads.push_back({blade, {low.x, 0, low.y}, {high.x, 0, high.y}});
        }
    }
    // A beat rings a place with a copy of the ring template among the marks; the place's name stands on the same spot.
    struct Ringed {
        const Engine::SceneObject* mark;
        std::vector<Sign> rings;
        const Sign* name = nullptr;
    };
    std::vector<Ringed> ringed;
    for (const Engine::SceneObject* mark : board.Require("Marks").Children()) {
        if (!mark->Name().starts_with("Ring")) {
            continue;
        }
        Ringed place{mark};
        for (const char* ring : {"Ring", "Steady"}) {
            auto* face = mark->Require<Engine::SpriteRenderer>(ring);
            place.rings.push_back({ring, mark, face, {}, AllInk(face->GetSprite()->texture->Pixels())});
        }
        for (Sign& name : names) {
            const Engine::Vec3 offset = name.holder->LocalPosition() - mark->LocalPosition();
            if (glm::length(Engine::Vec2(offset.x, offset.z)) < 0.05F) {
                place.name = &name;
            }
        }
        ringed.push_back(place);
    }
    // What each line of the narration names, as the content tool read it: the flags that may stand for each force
    // that it names, of which one will do, the places, and the lines of defence and the bridge.
    struct Named {
        std::vector<std::vector<const Sign*>> forces;
        std::vector<const Sign*> places;
        std::vector<const Engine::SceneObject*> works;
    };
    std::vector<Named> named;
    const auto signNamed = [](std::vector<Sign>& signs, const std::string& name) {
        const auto sign = std::ranges::find(signs, name, &Sign::name);
        EXPECT_NE(sign, signs.end()) << name;
        return sign != signs.end() ? &*sign : nullptr;
    };
    for (const auto& line : nlohmann::json::parse(
             Base::File::ReadAll((Testing::SourceFolder() / "build/content/Proofs/SandTable/Named.json").string()))) {
        Named& what = named.emplace_back();
        for (const auto& force : line["forces"]) {
            auto& choices = what.forces.emplace_back();
            for (const auto& flag : force) {
                choices.push_back(signNamed(flags, flag.get<std::string>()));
            }
        }
        for (const auto& place : line["places"]) {
            what.places.push_back(signNamed(names, place.get<std::string>()));
        }
        for (const auto& work : line["works"]) {
            what.works.push_back(&board.Require("Marks/" + work.get<std::string>()));
        }
    }
    // A line of defence is a ribbon of two rows of points, drawn broad for distant views and narrow for close ones.
    std::vector<Engine::MeshRenderer*> ribbons;
    for (const Engine::SceneObject* mark : board.Require("Marks").Children()) {
        if (const Engine::SceneObject* close = mark->Find("Close")) {
            ribbons.push_back(mark->Require<Engine::MeshRenderer>());
            ribbons.push_back(close->Require<Engine::MeshRenderer>());
        }
    }
    ASSERT_GT(names.size(), 20U);
    ASSERT_GT(flags.size(), 10U);
    ASSERT_GT(heads.size(), 20U);
    ASSERT_GT(ringed.size(), 5U);
    ASSERT_GT(ribbons.size(), 8U);
    const auto* camera = scene->Require<Engine::Camera>("Main/MainCamera");

    const auto& main = dynamic_cast<const Engine::GroupTrack&>(*director->GetTimeline()->RootTracks().back());
    std::vector<std::pair<double, double>> views;
    for (const Engine::TimelineClip& beat : main.Children().back()->Clips()) {
        views.emplace_back(beat.start + 3, beat.start + beat.duration);
    }

    std::size_t namesSeen = 0;
    std::size_t flagsStanding = 0;
    std::size_t flagsSeen = 0;
    std::size_t ringsSeen = 0;
    std::size_t namedSeen = 0;
    std::size_t ribbonsSeen = 0;
    std::map<std::string, std::string> faults; // each with the point and time where it was first seen
    // Called at every step, held or not, so that what stands still can be told from what moves.
    const auto look = [&](const Covers& over, const std::string& point, double time) {
        std::vector<const Sign*> standingFlags;
        for (Sign& flag : flags) {
            const Engine::Vec3 at = flag.holder->Position();
            if (flag.holder->IsActive() && flag.face->GetColor().a > 0 && at == flag.lastSeenAt) {
                standingFlags.push_back(&flag);
            }
            flag.lastSeenAt = at;
        }
        std::vector<const Head*> standingHeads;
        for (Head& head : heads) {
            const Engine::Vec3 at = head.blade->Owner().Position();
            if (head.blade->Owner().IsActive() && head.blade->SharedMaterials().front()->GetColor("_Color").a > 0.1F &&
                at == head.lastSeenAt) {
                standingHeads.push_back(&head);
            }
            head.lastSeenAt = at;
        }
        const auto view =
            std::ranges::find_if(views, [&](const auto& held) { return held.first <= time && time <= held.second; });
        if (view == views.end()) {
            return;
        }
        const auto beat = view - views.begin() + 1;
        ASSERT_LE(beat, std::ssize(named)) << "the proof names what fewer lines name";
        flagsStanding += standingFlags.size();
        std::vector<std::pair<std::string, Engine::Rect>> above = over.all;
        for (const Sign* flag : standingFlags) {
            for (const Engine::Rect& part : flag->parts) {
                above.emplace_back("the flag " + flag->name, flag->Seen(*camera, part));
            }
        }
        for (const Head* head : standingHeads) {
            const Engine::SceneObject& blade = head->blade->Owner();
            above.emplace_back("the head of " + blade.Parent()->Name(),
                               OnScreen(*camera, blade, head->low, head->high));
        }
        const Engine::Rect whole = Engine::Rect::FromMinMax({}, {over.shape.width, 720});
        const auto fault = [&](const std::string& what) {
            faults.try_emplace(Base::Format("line {0}, {1}: {2}", beat, over.shape.name, what),
                               Base::Format("{0} at {1} s", point, time));
        };
        // Shown, and not wholly out of sight.
        const auto inSight = [&](Sign& sign, const Engine::Rect& seen) {
            const Engine::Rect onScreen = seen.Intersection(whole);
            return sign.holder->IsActive() && Shown(*sign.face) >= 0.5F && !onScreen.IsEmpty() &&
                   std::ranges::none_of(over.bars, [&](const Engine::Rect& bar) {
                       const Engine::Rect hidden = onScreen.Intersection(bar);
                       return hidden.width >= onScreen.width && hidden.height >= onScreen.height;
                   });
        };
        // The bars, the captions, the date and the screen's edges.
        std::vector<std::pair<std::string, Engine::Rect>> frame = over.all;
        frame.emplace_back("the top bar", over.bars.front());
        const auto clear = [&](const Engine::Rect& seen) -> std::string {
            if (seen.IsEmpty() || seen.Intersection(whole) != seen) {
                return "the screen's edge";
            }
            for (const auto& [what, cover] : frame) {
                if (!seen.Intersection(cover).IsEmpty()) {
                    return what;
                }
            }
            return {};
        };
        for (Sign& flag : flags) {
            const Engine::Rect seen = flag.Seen(*camera, flag.whole);
            if (!inSight(flag, seen)) {
                continue;
            }
            ++flagsSeen;
            if (const std::string cut = clear(seen); !cut.empty()) {
                fault(Base::Format("the flag {0} shows under {1}", flag.name, cut));
            }
        }
        for (const Ringed& place : ringed) {
            if (!place.mark->IsActive()) {
                continue;
            }
            ++ringsSeen;
            const std::string called = place.name != nullptr ? place.name->name : "a spot";
            for (const Sign& ring : place.rings) {
                if (const std::string cut = clear(ring.Seen(*camera, ring.whole)); !cut.empty()) {
                    fault(Base::Format("the rings of {0} lie under {1}", called, cut));
                }
            }
            if (place.name == nullptr) {
                continue;
            }
            if (!place.name->holder->IsActive() || place.name->holder->LocalScale().x < 0.1F) {
                fault(Base::Format("{0} is ringed but its name is not shown", called));
            } else if (const std::string cut = clear(place.name->Seen(*camera, place.name->parts.front()));
                       !cut.empty()) {
                fault(Base::Format("{0} is ringed but its name lies under {1}", called, cut));
            }
        }
        for (Sign& name : names) {
            const Engine::Rect seen = name.Seen(*camera, name.parts.front());
            if (!inSight(name, seen)) {
                continue;
            }
            ++namesSeen;
            if (const std::string cut = clear(seen); !cut.empty()) {
                fault(Base::Format("{0} lies under {1}", name.name, cut));
            }
            for (const auto& [what, cover] : above) {
                if (!seen.Intersection(cover).IsEmpty()) {
                    fault(Base::Format("{0} lies under {1}", name.name, what));
                }
            }
        }

        // All that the beat's narration names stands in sight, whole and clear: a force by any one of its flags, once
        // the flag has come in and until it goes; a place with its name; a line or the bridge while it stands.
        const Named& said = named.at(beat - 1);
        for (const auto& choices : said.forces) {
            std::vector<const Sign*> standing;
            std::ranges::copy_if(choices, std::back_inserter(standing), [](const Sign* flag) {
                return flag != nullptr && flag->holder->IsActive() && flag->face->GetColor().a > 0.99F;
            });
            if (standing.empty()) {
                continue;
            }
            ++namedSeen;
            std::string cut;
            const bool seen = std::ranges::any_of(standing, [&](const Sign* flag) {
                cut = clear(flag->Seen(*camera, flag->whole));
                if (cut.empty() && Shown(*flag->face) < 0.5F) {
                    cut = "what it fades out for";
                }
                return cut.empty();
            });
            if (!seen) {
                fault(Base::Format("it names {0}, whose flag lies under {1}", standing.front()->name, cut));
            }
        }
        for (const Sign* place : said.places) {
            ++namedSeen;
            if (place == nullptr) {
                continue;
            }
            if (!place->holder->IsActive() || place->holder->LocalScale().x < 0.1F || Shown(*place->face) < 0.5F) {
                fault(Base::Format("it names {0}, whose name is not shown", place->name));
            } else if (const std::string cut = clear(place->Seen(*camera, place->whole)); !cut.empty()) {
                fault(Base::Format("it names {0}, whose name lies under {1}", place->name, cut));
            }
        }
        for (const Engine::SceneObject* work : said.works) {
            if (!work->IsActive()) {
                continue;
            }
            ++namedSeen;
            // A line along its points, the bridge by the box round it.
            const Engine::Mesh& mesh = *work->Require<Engine::MeshRenderer>()->SharedMesh();
            std::vector<Engine::Rect> parts;
            if (work->Find("Close") != nullptr) {
                for (const Engine::Vec3 vertex : mesh.Positions()) {
                    parts.push_back(OnScreen(*camera, *work, vertex, vertex + Engine::Vec3(0.01F)));
                }
            } else {
                parts.push_back(OnScreen(*camera, *work, mesh.LocalBounds().min, mesh.LocalBounds().max));
            }
            for (const Engine::Rect& part : parts) {
                if (const std::string cut = clear(part); !cut.empty()) {
                    fault(Base::Format("it names {0}, which lies under {1}", work->Name(), cut));
                    break;
                }
            }
        }

        // A line of defence seen close is still a line: where it shows, no broader than a sixteenth of the screen.
        for (Engine::MeshRenderer* ribbon : ribbons) {
            if (!ribbon->Owner().IsActive() || ribbon->SharedMaterials().front()->GetColor("_Color").a < 0.5F) {
                continue;
            }
            const std::span<const Engine::Vec3> points = ribbon->SharedMesh()->Positions();
            const std::size_t across = points.size() / 2;
            float broadest = 0;
            for (std::size_t i = 0; i < across; ++i) {
                const Engine::Vec3 a = camera->WorldToScreen(ribbon->Owner().ToWorld(points[i]));
                const Engine::Vec3 b = camera->WorldToScreen(ribbon->Owner().ToWorld(points[i + across]));
                if (a.z > camera->Near() && b.z > camera->Near() && whole.Contains(Engine::Vec2(a))) {
                    broadest = std::max(broadest, glm::distance(Engine::Vec2(a), Engine::Vec2(b)));
                }
            }
            ++ribbonsSeen;
            if (broadest > 720.0F / 16) {
                fault(Base::Format("the line {0} is drawn {1} pixels broad",
                                   ribbon->Owner().Name() == "Close" ? ribbon->Owner().Parent()->Name()
                                                                     : ribbon->Owner().Name(),
                                   std::lround(broadest)));
            }
        }
    };
    // The names give way to the captions on the screen that they are shown on, so each shape has its own play.
    for (const Covers& over : covers) {
        Engine::Screen::SetSize(over.shape.width, 720);
        for (const auto& [points, move] : {std::pair(&manager->ScenePoints(), &SituationTLManager::MoveToScenePoint),
                                           {&manager->TimePoints(), &SituationTLManager::MoveToTimePoint},
                                           {&manager->ArmyPoints(), &SituationTLManager::MoveToArmyPoint}}) {
            for (int i = 0; i < std::ssize(*points); ++i) {
                MoveTo(move, i);
                manager->PlayTimeline();
                for (int step = 0; step < 2600 && director->State() == Engine::PlayState::Playing; ++step) {
                    runtime->Step(0.25F, Engine::Drawing::Skipped);
                    look(over, (*points)[i]->Name(), director->Time());
                }
            }
        }
    }
    EXPECT_GT(namesSeen, 0U);
    EXPECT_GT(flagsStanding, 0U) << "no flag was seen standing";
    EXPECT_GT(flagsSeen, 0U);
    EXPECT_GT(ringsSeen, 0U) << "no ring was seen";
    EXPECT_GT(namedSeen, 0U) << "nothing that the narration names was seen";
    EXPECT_GT(ribbonsSeen, 0U) << "no line of defence was seen";
    int shown = 0;
    for (const auto& [fault, where] : faults) {
        if (++shown <= 60) {
            ADD_FAILURE() << fault << ", in " << where;
        }
    }
    EXPECT_EQ(faults.size(), 0U);
}

// The date box and the caption bar are read over the table, so nothing on it may show through them: in the middle of
// every beat's view, and half way through each change of the date, at each shape, the pixels inside the date box and
// the solid body of the caption bar are the same with the table as without it. Where the bar's ink thins out at its
// ends the table is meant to show.
TEST_F(SandTableTest, NothingOnTheTableShowsThroughTheDateOrTheCaptionBar) {
    Engine::SceneObject& table = scene->Require("Main/mod_shapan");
    const auto& main = dynamic_cast<const Engine::GroupTrack&>(*director->GetTimeline()->RootTracks().back());
    std::vector<double> middles;
    for (const Engine::TimelineClip& beat : main.Children().back()->Clips()) {
        middles.push_back(beat.start + (3 + beat.duration) / 2);
    }
    ASSERT_GT(middles.size(), 40U);
    // The columns of the bar's picture where its ink is at its fullest, as shares of its width.
    const Engine::Bitmap& veil = scene->Require<Engine::UI::Image>("Captions/Subtitle")->Sprite()->Pixels();
    int densest = 0;
    for (int x = 0; x < veil.Width(); ++x) {
        densest = std::max<int>(densest, veil.At(x, veil.Height() / 2).a);
    }
    float from = 1;
    float to = 0;
    for (int x = 0; x < veil.Width(); ++x) {
        if (veil.At(x, veil.Height() / 2).a == densest) {
            from = std::min(from, static_cast<float>(x) / static_cast<float>(veil.Width()));
            to = std::max(to, static_cast<float>(x + 1) / static_cast<float>(veil.Width()));
        }
    }
    ASSERT_LT(from, to);

    std::size_t compared = 0;
    for (const int width : {1280, 1600, 960}) {
        Engine::Screen::SetSize(width, 720);
        manager->MoveToTimePoint(0, {}, 0);
        manager->PlayTimeline();
        // Each date but the first comes in where the one before goes, fading out in 0.3 s and in in 0.4 s: it is
        // looked at too in the step after its day changes.
        std::vector<Engine::UI::Text*> day = scene->Require("Captions/Date").FindAllInChildren<Engine::UI::Text>();
        ASSERT_FALSE(day.empty());
        std::string shown;
        std::size_t changes = 0;
        for (std::size_t next = 0; next < middles.size();) {
            const double middle = middles[next];
            bool changed = false;
            while (director->State() == Engine::PlayState::Playing && director->Time() < middle && !changed) {
                runtime->Step(0.25F, Engine::Drawing::Skipped);
                changed = !shown.empty() && day.front()->GetText() != shown;
                shown = day.front()->GetText();
            }
            ASSERT_EQ(director->State(), Engine::PlayState::Playing) << "it ends before " << middle << " s";
            changes += changed ? 1 : 0;
            next += changed ? 0 : 1;
            const auto rect = [&](const char* path) {
                return scene->Require(path).Require<Engine::UI::RectTransform>()->ScreenRect();
            };
            // The date's frame is rounded and eased at its edge: what lies a few pixels inside it.
            const Engine::Rect date = rect("Captions/Date");
            const Engine::Rect caption = rect("Captions/Subtitle");
            const std::array<std::pair<const char*, Engine::Rect>, 2> covers{
                {{"the date box", {date.x + 3, date.y + 3, date.width - 6, date.height - 6}},
                 {"the caption bar",
                  {caption.x + from * caption.width + 1, caption.y + 1, (to - from) * caption.width - 2,
                   caption.height - 2}}}};
            const Engine::Bitmap with = Engine::Use<Engine::Graphics>().CaptureScreen();
            table.SetActive(false);
            const Engine::Bitmap without = Engine::Use<Engine::Graphics>().CaptureScreen();
            table.SetActive(true);
            for (const auto& [name, cover] : covers) {
                int differ = 0;
                Engine::Vec2 first(0);
                for (int y = static_cast<int>(std::ceil(cover.y)); y < static_cast<int>(cover.Max().y); ++y) {
                    for (int x = static_cast<int>(std::ceil(cover.x)); x < static_cast<int>(cover.Max().x); ++x) {
                        const Engine::Pixel a = with.At(x, y);
                        const Engine::Pixel b = without.At(x, y);
                        ++compared;
                        if (std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 2 &&
                            differ++ == 0) {
                            first = {x, y};
                        }
                    }
                }
                EXPECT_EQ(differ, 0) << "at " << width << "x720, " << director->Time() << " s: the table shows through "
                                     << name << " at " << differ << " pixels, first at (" << first.x << ", " << first.y
                                     << ") from the bottom left";
            }
        }
        EXPECT_GT(changes, 5U) << "the date was seen changing too seldom";
    }
    EXPECT_GT(compared, 0U);
}

} // namespace
} // namespace GM
