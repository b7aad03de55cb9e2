#pragma once

#include "tools/content/kit/Model.h"

namespace Content {

struct DrumType;

/// The sets of the casting steps, each on its own patch of ground and made to be seen from +z. Whatever glows is a node
/// of its own, which the template gives its material.
[[nodiscard]] std::vector<ModelNode> SmeltingFurnace();
[[nodiscard]] std::vector<ModelNode> PouringFloor();

/// Its origin is the lip that it pours from, towards +x.
[[nodiscard]] std::vector<ModelNode> Ladle();

/// The opened mould: round a plinth for the visitor's drum, or round a `spoilt` cast.
[[nodiscard]] std::vector<ModelNode> CastResult(const DrumType& spoilt);

} // namespace Content
