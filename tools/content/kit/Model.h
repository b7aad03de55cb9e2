#pragma once

#include "base/Bytes.h"
#include "tools/content/kit/Mesh.h"

namespace Content {

/// The material that a model brings with it. Parts whose materials have the same name share the first of them.
struct Material {
    std::string name = "Default";
    glm::vec4 colour{1}; ///< As written in a style sheet; multiplies the vertex colours. Alpha below 1 blends.
    float metallic = 0;
    float roughness = 0.8f;
    glm::vec3 emission{0};
    bool doubleSided = false;
    Base::Bytes colourPicture; ///< A PNG or JPEG file, or empty.
    Base::Bytes normalPicture;
};

/// One material slot of a node, and one draw call.
struct ModelPart {
    Mesh mesh;
    Material material;
};

/// A named object in a model. Its parts, if it has several, must have the same morphs in the same order.
struct ModelNode {
    std::string name;
    std::vector<ModelPart> parts;
    glm::vec3 position{0};
    glm::vec3 rotation{0}; ///< Euler degrees, as in a scene.
    glm::vec3 scale{1};
    std::vector<ModelNode> children;
};

/// A binary glTF file of these nodes. Everything is given in the engine's space, and comes back the same from the
/// engine's importer. Vertex colours are left out where they are all white.
[[nodiscard]] Base::Bytes EncodeGlb(const std::vector<ModelNode>& nodes);

} // namespace Content
