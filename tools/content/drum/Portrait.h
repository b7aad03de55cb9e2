#pragma once

#include "tools/content/drum/Relief.h"
#include "tools/content/kit/Mesh.h"

namespace Content {

struct Sitter {
    Mesh mesh;
    const Relief* relief = nullptr;
    bool bronze = true;   ///< Otherwise it is matt, in its vertex colours.
    bool glowing = false; ///< Lit from within, as a flame: its vertex colours as they are, unshaded.
};

/// An icon for an option list: the meshes seen from `view` (degrees above, degrees round), filling a clear square.
/// The content tool links no engine, so this draws them itself.
[[nodiscard]] Picture Portrait(std::vector<Sitter> sitters, glm::vec2 view, int pixels = 256);

} // namespace Content
