/*
 * Loads the campaign from JSON, checks it against the map, and fills in what the beats leave
 * implied: their times, where the units stand, which works are up and which names are spoken. Load
 * walks the chapters and beats in order and carries three things from one to the next: the start
 * time, the units in the field and the standing works. A beat therefore depends on those before
 * it, also across chapters. The file, chapter and beat are handed to Base::Within around the steps
 * that may throw.
 */
#include "tools/content/sandtable/Campaign.h"

#include "base/Text.h"
#include "engine/scene/Json.h"
#include "tools/content/frame/Job.h"

#include <algorithm>
#include <set>

namespace Content::SandTable {
namespace {

/// A beat's claim on its chapter's time, in characters; the rest is for the camera to travel.
double Weight(const Beat& beat) {
    // Even a beat with nothing to say weighs 12, so the total that Schedule divides by is above
    // zero.
    return static_cast<double>(Base::Text::CountCharacters(beat.say)) + 12;
}

// Shares the chapter's time among its beats by weight, each starting where the last one ended.
// From 0 until 60, beats of 8 and 28 characters weigh 20 and 40 and run from 0 to 20 and from 20
// to 60.
void Schedule(Chapter& chapter, double start) {
    if (chapter.beats.empty() || chapter.until <= start) {
        throw Base::Error("it needs a beat, and must end later than the chapter before");
    }
    double total = 0;
    for (const Beat& beat : chapter.beats) {
        total += Weight(beat);
    }
    double time = start;
    for (Beat& beat : chapter.beats) {
        beat.start = time;
        time += (chapter.until - start) * Weight(beat) / total;
        beat.end = time;
    }
}

// The order matters: units enter first, so they may march in the same beat and are part of before.
// They leave last, so a unit that exits is still part of after and is gone from the next beat on.
// Marching or leaving without being in the field is an error.
void FollowUnits(Beat& beat, const Campaign& campaign, const Map& map, std::map<std::string, glm::vec2>& field) {
    const auto require = [&](const std::string& name) {
        if (!field.contains(name)) {
            throw Base::Error("'" + name + "' is not in the field");
        }
    };
    for (const auto& [name, at] : beat.enter) {
        field[campaign.UnitNamed(name).name] = map.Locate(at);
    }
    beat.before = field;
    for (const auto& [name, way] : beat.march) {
        require(name);
        // An empty way leaves the unit where it is; otherwise its last point becomes the new
        // position.
        field[name] = way.empty() ? field[name] : map.Locate(way.back());
    }
    beat.after = field;
    for (const std::string& name : beat.exit) {
        require(name);
        field.erase(name);
    }
}

void RequireKnown(const Names& names, const Names& known) {
    for (const std::string& name : names) {
        if (std::ranges::find(known, name) == known.end()) {
            throw Base::Error("'" + name + "' is not one of " + Base::Text::Join(known, ", "));
        }
    }
}

/// The names of the units, the places and the works, as the narration may give them.
Glossary GlossaryOf(const Campaign& campaign, const Map& map) {
    // Other names lead to the unit's own name, which is also its key in the field, so Load can
    // look up whatever the narration calls it.
    Glossary glossary;
    for (const Unit& unit : campaign.units) {
        glossary.Add(unit.name, Glossary::Kind::Force, unit.name);
        for (const std::string& other : unit.called) {
            glossary.Add(other, Glossary::Kind::Force, unit.name);
        }
    }
    for (const Place& place : map.places) {
        glossary.Add(place.name, Glossary::Kind::Place, place.name);
    }
    glossary.Add(std::string(Campaign::kBridge), Glossary::Kind::Work, std::string(Campaign::kBridge));
    for (const Stroke& line : campaign.lines) {
        glossary.Add(line.name, Glossary::Kind::Work, line.name);
    }
    return glossary;
}

/// Which works stand while the beat is spoken, given those that stood before it, which it then changes.
void FollowWorks(Beat& beat, const Names& works, std::set<std::string>& standing) {
    // A work that this beat hides is still listed for it and drops out from the next one. Going
    // through works, and not through show, keeps the campaign's order, with the bridge first.
    for (const std::string& work : works) {
        if (standing.contains(work) || std::ranges::find(beat.show, work) != beat.show.end()) {
            beat.works.push_back(work);
        }
    }
    for (const std::string& work : beat.hide) {
        standing.erase(work);
    }
    // Done after the hiding, so a work named in both show and hide is left standing.
    standing.insert(beat.show.begin(), beat.show.end());
}

} // namespace

void Unit::DeclareFields(Base::Fields& fields) {
    fields("name", name);
    fields("side", side);
    fields("army", army);
    fields("called", called);
    // Tests the value just read, so it has to come after the side field.
    RequireKnown({side}, {"red", "blue"});
}

void Battlefield::DeclareFields(Base::Fields& fields) {
    fields("name", name);
    fields("view", view);
}

void Stroke::DeclareFields(Base::Fields& fields) {
    fields("name", name);
    fields("side", side);
    fields("width", width);
    fields("along", along);
    RequireKnown({side}, {"red", "blue"});
}

void Beat::DeclareFields(Base::Fields& fields) {
    fields("say", say);
    fields("view", view);
    fields("in", in);
    fields("night", night);
    fields("enter", enter);
    fields("march", march);
    fields("exit", exit);
    fields("thrusts", thrusts);
    fields("show", show);
    fields("hide", hide);
    fields("mark", mark);
    fields("clashes", clashes);
    fields("flights", flights);
}

bool Beat::IsIn(const std::string& point) const {
    return std::ranges::find(in, point) != in.end();
}

void Chapter::DeclareFields(Base::Fields& fields) {
    fields("point", point);
    fields("date", date);
    fields("title", title);
    fields("until", until);
    fields("beats", beats);
}

void Campaign::DeclareFields(Base::Fields& fields) {
    fields("units", units);
    fields("battlefields", battlefields);
    fields("lines", lines);
    fields("chapters", chapters);
    if (chapters.empty()) {
        throw Base::Error("there are no chapters");
    }
}

Campaign Campaign::Load(Job& job, const Map& map) {
    const std::string file = "Recipes/SandTable/Campaign.json";
    return Base::Within(file, [&] {
        auto campaign =
            Base::FromValue<Campaign>(Engine::Json::Parse(job.ReadText(file)), Base::FieldContext::Mode::Strict);
        // What a beat's in may name: an army or a battlefield.
        Names points = campaign.Armies();
        for (const Battlefield& battlefield : campaign.battlefields) {
            points.push_back(battlefield.name);
        }
        Names works{std::string(kBridge)};
        for (const Stroke& line : campaign.lines) {
            works.push_back(line.name);
        }

        const Glossary glossary = GlossaryOf(campaign, map);
        std::map<std::string, glm::vec2> field;
        std::set<std::string> standing;
        double start = 0;
        for (Chapter& chapter : campaign.chapters) {
            // The exchange hands Schedule the old start and leaves this chapter's end as the next
            // start: with chapters until 60 and 150, the second runs from 60 to 150.
            Base::Within(chapter.point, [&] { Schedule(chapter, std::exchange(start, chapter.until)); });
            for (Beat& beat : chapter.beats) {
                Base::Within(beat.say, [&] {
                    FollowUnits(beat, campaign, map, field);
                    beat.ringed = map.Locate(beat.mark);
                    RequireKnown(beat.in, points);
                    RequireKnown(beat.show, works);
                    RequireKnown(beat.hide, works);
                    FollowWorks(beat, works, standing);
                    // Has to come after FollowUnits and FollowWorks, whose results it consults: a
                    // work counts if it stands during this beat, a unit if it is in the field.
                    beat.named = glossary.Read(beat.say, [&](Glossary::Kind kind, const std::string& sign) {
                        return kind == Glossary::Kind::Work ? std::ranges::find(beat.works, sign) != beat.works.end()
                                                            : beat.before.contains(sign) || beat.after.contains(sign);
                    });
                });
            }
        }
        return campaign;
    });
}

// The pointers lead into this campaign's own chapters, so they hold only as long as it lives and
// its chapters and beats are not added to or removed.
std::vector<const Beat*> Campaign::Beats() const {
    std::vector<const Beat*> all;
    for (const Chapter& chapter : chapters) {
        for (const Beat& beat : chapter.beats) {
            all.push_back(&beat);
        }
    }
    return all;
}

// Lists the armies in the order in which units first mention them, without repeats; units with no
// army are passed over.
Names Campaign::Armies() const {
    Names armies;
    for (const Unit& unit : units) {
        if (!unit.army.empty() && std::ranges::find(armies, unit.army) == armies.end()) {
            armies.push_back(unit.army);
        }
    }
    return armies;
}

// Matches the unit's own name exactly, not the other names it is called by. The reference points
// into units.
const Unit& Campaign::UnitNamed(const std::string& name) const {
    const auto unit = std::ranges::find(units, name, &Unit::name);
    if (unit == units.end()) {
        throw Base::Error("'" + name + "' is not among the units");
    }
    return *unit;
}

} // namespace Content::SandTable
