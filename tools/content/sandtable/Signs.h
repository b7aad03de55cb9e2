#pragma once

#include "tools/content/sandtable/Campaign.h"
#include "tools/content/sandtable/Documents.h"
#include "tools/content/sandtable/Relief.h"

namespace Content::SandTable {

/// How steeply every camera looks down, in degrees.
inline constexpr float kPitch = 52;

/// Names and flags. They lie flat on the screen and stay nearly one size there, as each camera tells the board's
/// animator its distance ("zoom") and its "yaw".
class Signs {
public:
    Signs(Job& job, const Relief& relief) : m_Job(job), m_Relief(relief) {}

    /// The object "Names".
    [[nodiscard]] Value NamesOn(const Map& map);

    /// The object "Units", with a hidden flag for each at "Units/<name>/Face".
    [[nodiscard]] Value FlagsOf(const std::vector<Unit>& units);

    /// The animator's parameters, once the signs are made, with more curves that follow the view's distance.
    [[nodiscard]] std::vector<Value> Parameters(const CurveSet& byZoom) const;

    /// SVG, in pixels of a screen 1080 high, with the spot on the map at (0, 0).
    struct Drawing {
        glm::vec2 topLeft;
        glm::vec2 size;
        std::string shapes;
    };

    [[nodiscard]] static Drawing DrawPlace(const Place& place);
    [[nodiscard]] static Drawing DrawFlag(const Unit& unit);

    /// A minor sign shrinks away in distant views.
    enum class Rank { Major, Minor };
    [[nodiscard]] static Rank RankOf(const Place& place);

    /// How large a sign is drawn from a view's distance: 1 at 100 km, where a screen 1080 high shows 50 km.
    [[nodiscard]] static float Scale(Rank rank, float distance);

    /// Kilometres on the table, at scale 1, for a pixel of a drawing.
    static constexpr float kPixelsPerKilometre = 1080 / 50.0f;

private:
    [[nodiscard]] static Drawing DrawName(const std::string& name, float size, std::string_view ink,
                                          std::string_view halo);

    /// An object with a child "Face" that shows the drawing.
    [[nodiscard]] Value Sign(const std::string& parent, const std::string& name, const Drawing& drawing, Rank rank,
                             int sortingOrder);

    Job& m_Job;
    const Relief& m_Relief;
    CurveSet m_Zoom;
    CurveSet m_Yaw;
    int m_Count = 0;
};

} // namespace Content::SandTable
