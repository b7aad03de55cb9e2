#pragma once

#include "tools/content/kit/Model.h"

namespace Content {

/// What the visitor holds. Each has its origin where it touches the drum.
[[nodiscard]] std::vector<ModelNode> Hammer();
[[nodiscard]] std::vector<ModelNode> Polisher();
[[nodiscard]] std::vector<ModelNode> Stamp();

/// The lacquered stand that a drum is tuned on.
[[nodiscard]] std::vector<ModelNode> Stand();

/// Varies the vertex colours by up to `amount`, in patches; `fineness` is patches to a unit along each axis.
Mesh& Mottle(Mesh& mesh, float amount, glm::vec3 fineness);

} // namespace Content
