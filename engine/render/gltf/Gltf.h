#pragma once

#include "base/Format.h"
#include "engine/render/Material.h"
#include "engine/render/MeshData.h"

#include <tiny_gltf.h>

/// Reading the parts of a parsed glTF file, which may say anything: every index and range is checked. The results are
/// in the engine's space.
namespace Engine::Gltf {

/// Between glTF's right-handed space and ours, either way.
inline const Vec3 kMirror{-1, 1, 1};
[[nodiscard]] Mat4 Mirrored(const Mat4& matrix);

template <class T>
[[nodiscard]] const T& At(const std::vector<T>& list, int index, std::string_view what) {
    if (index < 0 || index >= std::ssize(list)) {
        throw Base::Error(Base::Format("there is no {0} {1}", what, index));
    }
    return list[index];
}

[[nodiscard]] Base::ByteView ViewBytes(const tinygltf::Model& file, int index);

/// One sub-mesh for each primitive. `skin` may be null.
[[nodiscard]] MeshData ReadMesh(const tinygltf::Model& file, const tinygltf::Mesh& mesh, const tinygltf::Skin* skin);

/// In the file's order.
[[nodiscard]] std::vector<std::shared_ptr<Material>> ReadMaterials(const tinygltf::Model& file,
                                                                   Base::FieldContext& context);

} // namespace Engine::Gltf
