#pragma once

#include "tools/content/kit/Model.h"
#include "tools/content/sandtable/Campaign.h"
#include "tools/content/sandtable/Documents.h"
#include "tools/content/sandtable/Relief.h"

namespace Content::SandTable {

/// Acts the campaign out on the board: makes its arrows, lines and clashes, and the clip that moves them and the flags.
class Manoeuvres {
public:
    Manoeuvres(const Map& map, const Relief& relief, const Campaign& campaign);

    /// The object "Marks". All in it are hidden until the clip shows them.
    [[nodiscard]] Value Marks() const { return Value::Map({{"name", "Marks"}, {"children", m_Marks}}); }

    /// The model and the clip.
    void Write(Job& job) const;

    /// Where the units stand when `share` of the beat's time has passed, those that march on their way.
    [[nodiscard]] static std::map<std::string, glm::vec2> UnitsAt(const Beat& beat, const Map& map, double share);

    /// Curves for the board's animator that follow the view's distance.
    [[nodiscard]] const CurveSet& ByZoom() const { return m_ByZoom; }

private:
    /// Seconds on the timeline.
    struct Span {
        double from;
        double to;
        [[nodiscard]] double At(double share) const { return from + share * (to - from); }
    };

    void AddWorks();
    void Act(const Beat& beat);
    void MoveUnits(const Beat& beat);
    void SwitchWork(const std::string& name, double time, bool shown);
    void AddArrow(const Beat& beat, const Route& route, const std::string& side, float weight, Span growing);
    void AddFlight(const Beat& beat, const Route& route);

    /// Shows a copy of a hand-made template for most of the beat, and returns its path.
    std::string AddEffect(const Beat& beat, std::string_view kind, glm::vec2 at, Span shown);

    /// A hidden mark, to be filled in.
    Value& AddMark(const std::string& name);
    /// A band along the first `share` of a route, as a mesh renderer's fields.
    [[nodiscard]] Value Ribbon(const Route& route, float share, float width, float fadeIn, const std::string& material);

    const Map& m_Map;
    const Relief& m_Relief;
    const Campaign& m_Campaign;
    std::vector<ModelNode> m_Ribbons;
    Value m_Marks = Value::List();
    CurveSet m_Curves;
    CurveSet m_ByZoom;
};

} // namespace Content::SandTable
