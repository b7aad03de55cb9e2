#pragma once

#include "tools/content/kit/Model.h"

#include <array>

namespace Content {

class Job;

/// Every drum stands on this height, so that one stand and one plinth suit them all.
constexpr float kFootHeight = -0.48f;

/// The wall at the middle setting. The app finds places by rays from inside the drum, so an ear or a figure has its
/// origin this far below the surface that it stands on.
constexpr float kWallThickness = 0.028f;

/// How a preview's metal looks.
struct Finish {
    std::array<float, 3> alloy{}; ///< Copper, tin and lead in percent; with none it is clay.
    float patina = 0.2f;
};

/// One entry of Recipes/Drum/Types.json.
struct DrumType {
    std::string name;
    float height = 0;
    float face = 0;  ///< Radius. A face wider than the top of the wall overhangs it.
    float ears = 0;  ///< How far down they sit, as a fraction of the height.
    int figures = 0; ///< Places for them on the preview.
    Finish finish;
    /// Smooth runs of (radius, fraction of the way down), which meet at corners.
    std::vector<std::vector<glm::vec2>> wall;

    [[nodiscard]] static DrumType Load(Job& job, const std::string& name);

    [[nodiscard]] float HeightAt(float fraction) const { return kFootHeight + height * (1 - fraction); }
};

/// The three material slots of a drum, in their order.
struct DrumSurfaces {
    Mesh body;
    Mesh inside;
    Mesh face;
};

/// With the morphs gumian, gushen, guzu (face, body and foot size) and houdu (thickness), each from -1 to 1.
[[nodiscard]] DrumSurfaces WholeDrum(const DrumType& type);

/// The half behind z = 0, and the cut through its wall; with the same morphs.
[[nodiscard]] DrumSurfaces HalfDrum(const DrumType& type);
[[nodiscard]] Mesh DrumSection(const DrumType& type);
/// The cut through the clay core inside that half, which the wall's cut surrounds.
[[nodiscard]] Mesh DrumCore(const DrumType& type);
/// The outer mould round that half, cut through as well: its inside is the drum's outside, so that the wall's cut lies
/// between it and the core as the gap that the bronze fills.
[[nodiscard]] Mesh DrumMould(const DrumType& type);

/// Both bodies, the three parts that carry the size handles, and the four ear anchors.
[[nodiscard]] std::vector<ModelNode> DrumModel(const DrumType& type);

/// The places where a preview's body, ears and figures are attached.
[[nodiscard]] std::vector<ModelNode> PreviewHolder(const DrumType& type);

} // namespace Content
