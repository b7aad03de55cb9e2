#include "tools/content/sandtable/Programme.h"

#include "base/Format.h"
#include "tools/content/sandtable/Documents.h"
#include "tools/content/sandtable/RimFraming.h"
#include "tools/content/sandtable/Signs.h"

#include <algorithm>
#include <functional>

namespace Content::SandTable {
namespace {

using Beats = std::vector<const Beat*>;

/// Given a beat and where the units stand at one of its ends.
using Framing = std::function<View(const Beat&, const std::map<std::string, glm::vec2>& units)>;

constexpr double kCameraTravel = 3;

/// More than times lose to rounding.
constexpr double kSlack = 0.01;

Value Group(std::string_view name, std::vector<Value> tracks) {
    return Value::Map({{"type", "group"}, {"name", name}, {"tracks", Value::List(std::move(tracks))}});
}

Value Animation(std::string_view name, std::string_view target, Value clip) {
    const Value span = Value::Map({{"start", 0}, {"clip", std::move(clip)}});
    return Value::Map({{"type", "animation"}, {"name", name}, {"target", target}, {"clips", Value::List({span})}});
}

/// It flies to each beat's view, and then drifts closer and round, so that the picture never stands still.
Value Camera(const Beats& beats, const Framing& frame) {
    CurveSet curves;
    const auto key = [&](double time, View view, float yaw) {
        // The captions cover more of the screen's foot than of its head.
        curves.Key("Rig", "position", time, Vector({view.x, 0, view.y - 0.03f * view.z}), "smooth");
        curves.Key("Rig", "rotation", time, Vector({kPitch, yaw, 0}), "smooth");
        curves.Key("Rig/Lens", "position.z", time, Number(-view.z), "smooth");
        curves.Key("Board", "parameter.zoom", time, Number(view.z), "smooth");
        curves.Key("Board", "parameter.yaw", time, Number(yaw), "smooth");
    };
    for (const Beat* const& beat : beats) {
        const auto yaw = [](double time) {
            return static_cast<float>(5 * std::sin(time * glm::two_pi<double>() / 74));
        };
        const bool followsOn = &beat != beats.data() && (&beat)[-1]->end > beat->start - kSlack;
        const double arrival = beat->start + (followsOn ? kCameraTravel : 0);
        // While the camera stays with a beat, the lettering on the table's rim is whole all along or out of sight.
        // And the places that it rings are in sight with their names, clear of the captions and the date.
        const View from = frame(*beat, beat->before);
        const View to = frame(*beat, beat->after) * View(1, 1, 0.94f);
        Base::Within(beat->say, [&] {
            const RimFraming rim = FrameRim(from, yaw(arrival), beat->ringed);
            key(arrival, KeepRimLettering(from, yaw(arrival), rim, beat->ringed), yaw(arrival));
            key(beat->end, KeepRimLettering(to, yaw(beat->end), rim, beat->ringed), yaw(beat->end));
        });
    }
    return Animation("Camera", "/Main/mod_shapan", curves.Clip());
}

/// Jumps over whatever lies before and between the beats.
Value Jumps(const Beats& beats) {
    Value clips = Value::List();
    double reached = 0;
    for (const Beat* beat : beats) {
        if (beat->start > reached + kSlack) {
            clips.Append(Value::Map({{"start", Number(reached)},
                                     {"duration", 2},
                                     {"action", "JumpToTime"},
                                     {"timeToJumpTo", Number(beat->start + kSlack)}}));
        }
        reached = beat->end;
    }
    return Value::Map({{"type", "TimeMachineTrack"}, {"name", "Jumps"}, {"clips", clips}});
}

/// One battlefield's or army's own beats, and then the campaign's last. The last, and a beat that rings places, keep
/// their own views, which are made to show what they are about.
Value Story(const std::string& name, Beats beats, const Framing& frame) {
    const Beat* last = beats.back();
    std::erase_if(beats, [&](const Beat* beat) { return beat != last && !beat->IsIn(name); });
    const Framing closing = [&](const Beat& beat, const auto& units) {
        return &beat == last || !beat.ringed.empty() ? beat.view : frame(beat, units);
    };
    return Group(name, {Jumps(beats), Camera(beats, closing)});
}

Value Battlefields(const Campaign& campaign) {
    std::vector<Value> points;
    for (const Battlefield& field : campaign.battlefields) {
        points.push_back(Story(field.name, campaign.Beats(),
                               [&](const Beat& beat, const auto&) { return glm::mix(beat.view, field.view, 0.3f); }));
    }
    return Group("战场划分", points);
}

Value Armies(const Campaign& campaign) {
    std::vector<Value> points;
    for (const std::string& army : campaign.Armies()) {
        points.push_back(Story(army, campaign.Beats(), [&](const Beat& beat, const auto& units) {
            // Lean towards the army's unit that is nearest to the action.
            glm::vec2 nearest = beat.view;
            float least = 0.4f * beat.view.z;
            for (const auto& [name, at] : units) {
                if (campaign.UnitNamed(name).army == army && glm::distance(at, glm::vec2(beat.view)) < least) {
                    least = glm::distance(at, glm::vec2(beat.view));
                    nearest = at;
                }
            }
            return glm::mix(beat.view, View(nearest, 0.9f * beat.view.z), 0.5f);
        }));
    }
    return Group("军属划分", points);
}

/// Each date plays on to the end of the campaign.
Value Dates(const Campaign& campaign) {
    std::vector<Value> tracks;
    for (const Chapter& chapter : campaign.chapters) {
        tracks.push_back(Group(chapter.point, {Jumps({&chapter.beats.front()})}));
    }
    tracks.push_back(Camera(campaign.Beats(), [](const Beat& beat, const auto&) { return beat.view; }));
    return Group("日期划分", tracks);
}

Value Captions(const Campaign& campaign) {
    CurveSet curves;
    const auto show = [&](const std::string& path, double from, double to) {
        curves.Key(path, "CanvasGroup.alpha", from, 0);
        curves.Key(path, "CanvasGroup.alpha", from + 0.4, 1);
        curves.Key(path, "CanvasGroup.alpha", to - 0.3, 1);
        curves.Key(path, "CanvasGroup.alpha", to, 0);
    };
    for (const Chapter& chapter : campaign.chapters) {
        const double start = chapter.beats.front().start;
        curves.Key("Date/Day", "Text.text", start, chapter.date);
        curves.Key("Date/Title", "Text.text", start, chapter.title);
        show("Date", start, chapter.until);
        for (const Beat& beat : chapter.beats) {
            curves.Key("Subtitle/Line", "Text.text", beat.start, beat.say);
            show("Subtitle/Line", beat.start, beat.end);
        }
    }
    show("Subtitle", 0, campaign.chapters.back().until);
    return Animation("Captions", "/Captions", curves.Clip());
}

/// A clip for each beat: whatever the sound has drifted by, the next line starts afresh.
Value Narration(const Beats& beats) {
    Value clips = Value::List();
    for (std::size_t i = 0; i < beats.size(); ++i) {
        const double start = beats[i]->start + kLeadIn;
        clips.Append(Value::Map({{"start", Number(start)},
                                 {"duration", Number(beats[i]->end - kLeadOut - start)},
                                 {"clip", NarrationOf(i)}}));
    }
    return Value::Map({{"type", "audio"}, {"name", "Narration"}, {"clips", clips}});
}

} // namespace

std::string NarrationOf(std::size_t beat) {
    return AssetName("Sounds/Sound", Base::Format("Line{0:D2}.ogg", beat + 1));
}

void WriteProgramme(Job& job, const Campaign& campaign) {
    const Value board = Animation("Manoeuvres", "/Main/mod_shapan/Board", AssetName("Animations", "Manoeuvres.clip"));
    const Value main = Group("main", {board, Captions(campaign), Narration(campaign.Beats())});
    const Value tracks = Value::List({Battlefields(campaign), Dates(campaign), Armies(campaign), main});
    WriteDocument(job, AssetName("Animations", "Campaign.timeline"), Value::Map({{"tracks", tracks}}));
}

} // namespace Content::SandTable
