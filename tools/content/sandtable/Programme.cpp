#include "tools/content/sandtable/Programme.h"

#include "base/Format.h"
#include "engine/scene/Json.h"
#include "tools/content/frame/Job.h"
#include "tools/content/sandtable/Documents.h"
#include "tools/content/sandtable/Manoeuvres.h"
#include "tools/content/sandtable/RimFraming.h"
#include "tools/content/sandtable/Signs.h"

#include <algorithm>
#include <functional>

namespace Content::SandTable {
namespace {

using Beats = std::vector<const Beat*>;

/// Given a beat and where the units stand at one of its ends.
using Framing = std::function<View(const Beat&, const std::map<std::string, glm::vec2>& units)>;

/// What the beats' views must show.
struct SightsOfBeats {
    const Campaign& campaign;
    const Map& map;
    const Relief& relief;
    std::map<const Beat*, std::pair<Sights, Sights>> ends; ///< At each beat's arrival, and at its end.

    [[nodiscard]] Sights Of(const Beat& beat, const std::map<std::string, glm::vec2>& units) const {
        return SightsOf(beat, units, campaign, map, relief);
    }
};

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
Value Camera(const Beats& beats, const Framing& frame, const SightsOfBeats& sights) {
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
        // And the places that it rings, and all that it names, are in sight, clear of the bars, the captions and the
        // date.
        const View from = frame(*beat, beat->before);
        const View to = frame(*beat, beat->after) * View(1, 1, 0.94f);
        const auto& [first, last] = sights.ends.at(beat);
        Base::Within(beat->say, [&] {
            // The framing that the first view reaches most easily, unless the last cannot have it. The camera passes
            // from the one to the other while the flags march, and all that the beat names stays in sight on the way.
            struct Between {
                float share;
                double time;
                Sights shown;
            };
            std::vector<Between> between;
            for (const float share : {0.1f, 0.25f, 0.5f, 0.75f, 0.9f}) {
                const double time = arrival + share * (beat->end - arrival);
                const double spoken = (time - beat->start) / (beat->end - beat->start);
                between.push_back({share, time, sights.Of(*beat, Manoeuvres::UnitsAt(*beat, sights.map, spoken))});
            }
            const auto views = [&](RimFraming rim) {
                const View start = KeepRimLettering(from, yaw(arrival), rim, first);
                const View end = KeepRimLettering(to, yaw(beat->end), rim, last, [&](View candidate) {
                    return std::ranges::all_of(between, [&](const Between& on) {
                        return Frames(glm::mix(start, candidate, on.share), yaw(on.time), rim, on.shown);
                    });
                });
                return std::pair(start, end);
            };
            const RimFraming rim = FrameRim(from, yaw(arrival), first);
            std::pair<View, View> framed;
            try {
                framed = views(rim);
            } catch (const Base::Error&) {
                framed = views(rim == RimFraming::Whole ? RimFraming::Hidden : RimFraming::Whole);
            }
            key(arrival, framed.first, yaw(arrival));
            key(beat->end, framed.second, yaw(beat->end));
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
Value Story(const std::string& name, Beats beats, const Framing& frame, const SightsOfBeats& sights) {
    const Beat* last = beats.back();
    std::erase_if(beats, [&](const Beat* beat) { return beat != last && !beat->IsIn(name); });
    const Framing closing = [&](const Beat& beat, const auto& units) {
        return &beat == last || !beat.ringed.empty() ? beat.view : frame(beat, units);
    };
    return Group(name, {Jumps(beats), Camera(beats, closing, sights)});
}

Value Battlefields(const Campaign& campaign, const SightsOfBeats& sights) {
    std::vector<Value> points;
    for (const Battlefield& field : campaign.battlefields) {
        points.push_back(Story(
            field.name, campaign.Beats(),
            [&](const Beat& beat, const auto&) { return glm::mix(beat.view, field.view, 0.3f); }, sights));
    }
    return Group("战场划分", points);
}

Value Armies(const Campaign& campaign, const SightsOfBeats& sights) {
    std::vector<Value> points;
    for (const std::string& army : campaign.Armies()) {
        points.push_back(Story(
            army, campaign.Beats(),
            [&](const Beat& beat, const auto& units) {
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
            },
            sights));
    }
    return Group("军属划分", points);
}

/// Each date plays on to the end of the campaign.
Value Dates(const Campaign& campaign, const SightsOfBeats& sights) {
    std::vector<Value> tracks;
    for (const Chapter& chapter : campaign.chapters) {
        tracks.push_back(Group(chapter.point, {Jumps({&chapter.beats.front()})}));
    }
    tracks.push_back(Camera(campaign.Beats(), [](const Beat& beat, const auto&) { return beat.view; }, sights));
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
    // The date box stays while the dates in it give way to each other, so that the table never shows through it.
    show("Date", campaign.chapters.front().beats.front().start, campaign.chapters.back().until);
    for (const Chapter& chapter : campaign.chapters) {
        const double start = chapter.beats.front().start;
        curves.Key("Date/Lines/Day", "Text.text", start, chapter.date);
        curves.Key("Date/Lines/Title", "Text.text", start, chapter.title);
        show("Date/Lines", start, chapter.until);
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

/// For the tests and the curator: what each line names, as its views show it.
void WriteNamed(Job& job, const Campaign& campaign) {
    Value lines = Value::List();
    for (const Beat* beat : campaign.Beats()) {
        Value forces = Value::List();
        for (const Names& flags : beat->named.forces) {
            forces.Append(Value::List(std::vector<Value>(flags.begin(), flags.end())));
        }
        lines.Append(Value::Map(
            {{"say", beat->say},
             {"forces", forces},
             {"places", Value::List(std::vector<Value>(beat->named.places.begin(), beat->named.places.end()))},
             {"works", Value::List(std::vector<Value>(beat->named.works.begin(), beat->named.works.end()))}}));
    }
    job.WriteText(std::string(kNamedProof), Engine::Json::Print(lines));
}

} // namespace

std::string NarrationOf(std::size_t beat) {
    return AssetName("Sounds/Sound", Base::Format("Line{0:D2}.ogg", beat + 1));
}

void WriteProgramme(Job& job, const Map& map, const Campaign& campaign) {
    const Relief relief(map);
    SightsOfBeats sights{campaign, map, relief, {}};
    for (const Beat* beat : campaign.Beats()) {
        sights.ends.emplace(beat, std::pair(sights.Of(*beat, beat->before), sights.Of(*beat, beat->after)));
    }
    WriteNamed(job, campaign);
    const Value board = Animation("Manoeuvres", "/Main/mod_shapan/Board", AssetName("Animations", "Manoeuvres.clip"));
    const Value main = Group("main", {board, Captions(campaign), Narration(campaign.Beats())});
    const Value tracks =
        Value::List({Battlefields(campaign, sights), Dates(campaign, sights), Armies(campaign, sights), main});
    WriteDocument(job, AssetName("Animations", "Campaign.timeline"), Value::Map({{"tracks", tracks}}));
}

} // namespace Content::SandTable
