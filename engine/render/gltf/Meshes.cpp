/*
 * Reads a glTF mesh, with its skin and morph targets, into one MeshData. ReadMesh has
 * ReadPrimitive build each primitive as a part with its own vertex numbering, and AppendPart joins
 * the parts as submeshes. Vertex data, indices and bind poses all pass through ReadNumbers as
 * floats, which checks an accessor against its view, while ViewBytes checks the view against its
 * buffer. The engine's space is the mirror image of glTF's, so vectors, tangents, bind poses and
 * the winding of triangles are all converted here, and these conversions must stay in step.
 */
#include "engine/render/gltf/Gltf.h"

#include <glm/gtc/color_space.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <numeric>

namespace Engine::Gltf {

namespace {

/// Keeps an accessor with no data behind it from claiming all memory, and indices exact as floats.
constexpr std::size_t kMostElements = 1 << 24;

template <class Number>
float ReadNumber(const unsigned char* at, bool normalized) {
    Number number;
    // Copied rather than cast, since nothing ensures that the bytes are aligned for Number.
    std::memcpy(&number, at, sizeof number);
    const auto value = static_cast<float>(number);
    // Signed types reach one step further below zero than above: -128 / 127 is about -1.008 and is
    // raised to -1, while 127 gives exactly 1. Floats pass unchanged even if marked as normalized.
    return normalized && std::is_integral_v<Number> ? std::max(value / std::numeric_limits<Number>::max(), -1.0F)
                                                    : value;
}

struct Layout {
    int view;
    std::size_t offset;
    std::size_t count;
    int componentType;
    std::size_t components = 1;
    bool normalized = false;
};

// Returns count * components floats, element after element, with any gaps between elements left
// out.
std::vector<float> ReadNumbers(const tinygltf::Model& file, const Layout& layout) {
    using Reader = float (*)(const unsigned char*, bool);
    static const std::map<int, Reader> kReaders{{TINYGLTF_COMPONENT_TYPE_BYTE, ReadNumber<std::int8_t>},
                                                {TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, ReadNumber<std::uint8_t>},
                                                {TINYGLTF_COMPONENT_TYPE_SHORT, ReadNumber<std::int16_t>},
                                                {TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, ReadNumber<std::uint16_t>},
                                                {TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, ReadNumber<std::uint32_t>},
                                                {TINYGLTF_COMPONENT_TYPE_FLOAT, ReadNumber<float>}};
    const auto reader = kReaders.find(layout.componentType);
    // The length is checked before anything is allocated, because an accessor without a view has
    // no bytes that would bound its count.
    if (reader == kReaders.end() || layout.count > kMostElements) {
        throw Base::Error("an accessor is of an unknown type or too long");
    }
    // glTF defines an accessor without a view as all zeros, which is the usual base for sparse
    // values. Returning here also keeps a count of zero from wrapping around in `count - 1` below.
    if (layout.view < 0 || layout.count == 0) {
        return std::vector<float>(layout.count * layout.components);
    }
    const Base::ByteView bytes = ViewBytes(file, layout.view);
    const auto width = static_cast<std::size_t>(tinygltf::GetComponentSizeInBytes(layout.componentType));
    // A byteStride of 0 means tightly packed. Three floats then advance by 12 bytes, while an
    // interleaved view with a stride of 32 advances by 32.
    const std::size_t stride = std::max(file.bufferViews[layout.view].byteStride, width * layout.components);
    // The last element needs only its own width, not a full stride: three elements of 12 bytes at
    // a stride of 32 take 2 * 32 + 12 = 76 bytes. The offset is tested first so that the
    // subtraction cannot wrap.
    if (layout.offset > bytes.size() ||
        (layout.count - 1) * stride + width * layout.components > bytes.size() - layout.offset) {
        throw Base::Error("an accessor runs past the end of its data");
    }
    std::vector<float> numbers;
    numbers.reserve(layout.count * layout.components);
    for (std::size_t element = 0; element < layout.count; ++element) {
        for (std::size_t component = 0; component < layout.components; ++component) {
            numbers.push_back(
                reader->second(&bytes[layout.offset + element * stride + component * width], layout.normalized));
        }
    }
    if (!std::ranges::all_of(numbers, [](float number) { return std::isfinite(number); })) {
        throw Base::Error("an accessor holds something that is not a number");
    }
    return numbers;
}

// The limit itself is out of range, so a limit of 0 refuses every index. NaN would slip through
// both comparisons, but ReadNumbers has already refused it.
std::uint32_t ToIndex(float number, std::size_t limit) {
    if (number < 0 || number >= static_cast<float>(limit)) {
        throw Base::Error(Base::Format("the index {0} is out of range", number));
    }
    return static_cast<std::uint32_t>(number);
}

/// T is made of floats. Components that the accessor lacks are those of `blank`.
template <class T>
std::vector<T> ReadAccessor(const tinygltf::Model& file, int index, T blank = T(0)) {
    const tinygltf::Accessor& accessor = At(file.accessors, index, "accessor");
    const int size = tinygltf::GetNumComponentsInType(accessor.type);
    // An accessor may have fewer components than T but not more, or the copy below would write
    // past the element. Unknown types give a negative size, which must be caught before it is
    // multiplied as an unsigned number.
    if (size < 1 || size * sizeof(float) > sizeof(T)) {
        throw Base::Error(Base::Format("accessor {0} is of the wrong type", index));
    }
    const auto components = static_cast<std::size_t>(size);
    const auto read = [&](int view, std::size_t offset, std::size_t count) {
        const std::vector<float> numbers =
            ReadNumbers(file, {view, offset, count, accessor.componentType, components, accessor.normalized});
        // Filling with `blank` first is what completes short elements: a colour of three floats
        // read into Vec4(1) keeps an alpha of 1.
        std::vector<T> elements(count, blank);
        for (std::size_t element = 0; element < count; ++element) {
            std::memcpy(static_cast<void*>(&elements[element]), &numbers[element * components],
                        components * sizeof(float));
        }
        return elements;
    };
    std::vector<T> elements = read(accessor.bufferView, accessor.byteOffset, accessor.count);
    if (const auto& sparse = accessor.sparse; sparse.isSparse) {
        // A negative count turns into a huge one here and is then refused by the limit in
        // ReadNumbers.
        const auto count = static_cast<std::size_t>(sparse.count);
        const std::vector<T> values = read(sparse.values.bufferView, sparse.values.byteOffset, count);
        const std::vector<float> places =
            ReadNumbers(file, {sparse.indices.bufferView, static_cast<std::size_t>(sparse.indices.byteOffset), count,
                               sparse.indices.componentType});
        for (std::size_t entry = 0; entry < count; ++entry) {
            // Sparse entries replace whole elements of the base. With places {2, 5}, values[0]
            // goes to element 2 and values[1] to element 5. If a place occurs twice, the later
            // entry stays.
            elements[ToIndex(places[entry], elements.size())] = values[entry];
        }
    }
    return elements;
}

template <class T>
std::vector<T> ReadAttribute(const tinygltf::Model& file, const std::map<std::string, int>& attributes,
                             const char* name, T blank = T(0)) {
    const auto found = attributes.find(name);
    // An absent attribute gives an empty list, which is how ReadPrimitive and AppendPart tell it
    // from one that is present.
    return found == attributes.end() ? std::vector<T>() : ReadAccessor(file, found->second, blank);
}

std::vector<Vec3> ReadVectors(const tinygltf::Model& file, const std::map<std::string, int>& attributes,
                              const char* name) {
    std::vector<Vec3> vectors = ReadAttribute<Vec3>(file, attributes, name);
    for (Vec3& vector : vectors) {
        vector *= kMirror;
    }
    return vectors;
}

std::vector<std::uint32_t> ReadIndices(const tinygltf::Model& file, int accessor, std::size_t vertexCount) {
    std::vector<std::uint32_t> indices;
    if (accessor < 0) {
        // Without an index accessor the vertices are used in order, three to a triangle.
        indices.resize(vertexCount);
        std::iota(indices.begin(), indices.end(), 0);
    } else {
        for (const float index : ReadAccessor<float>(file, accessor)) {
            indices.push_back(ToIndex(index, vertexCount));
        }
    }
    for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
        // Mirroring turns triangles inside out, so (0, 1, 2) becomes (0, 2, 1) to face the right
        // way again.
        std::swap(indices[first + 1], indices[first + 2]);
    }
    return indices;
}

MeshData ReadPrimitive(const tinygltf::Model& file, const tinygltf::Primitive& primitive,
                       const std::vector<Mat4>& bindPoses) {
    // A mode of -1 was never set, and glTF's default is triangles.
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES && primitive.mode != -1) {
        throw Base::Error("only lists of triangles can be read");
    }
    const auto& attributes = primitive.attributes;
    MeshData part{.positions = ReadVectors(file, attributes, "POSITION"),
                  .normals = ReadVectors(file, attributes, "NORMAL"),
                  .bindPoses = bindPoses};
    part.indices = ReadIndices(file, primitive.indices, part.positions.size());
    for (const Vec4 tangent : ReadAttribute<Vec4>(file, attributes, "TANGENT")) {
        // The sign in w says which way the bitangent runs from the cross product of normal and
        // tangent. Mirroring reverses that product, so w is negated as well.
        part.tangents.push_back(tangent * Vec4(kMirror, -1));
    }
    for (const Vec2 uv : ReadAttribute<Vec2>(file, attributes, "TEXCOORD_0")) {
        // glTF measures v from the top of the image and the engine from the bottom, so 0.25
        // becomes 0.75.
        part.uvs.emplace_back(uv.x, 1 - uv.y);
    }
    for (const Vec4 color : ReadAttribute(file, attributes, "COLOR_0", Vec4(1))) {
        part.colors.push_back(ToPixel(glm::convertLinearToSRGB(color)));
    }
    // Without bind poses there is nothing for joint numbers to refer to, so they and their weights
    // are skipped.
    if (!bindPoses.empty()) {
        for (const Vec4 joints : ReadAttribute<Vec4>(file, attributes, "JOINTS_0")) {
            const auto joint = [&](int index) { return ToIndex(joints[index], bindPoses.size()); };
            part.joints.emplace_back(joint(0), joint(1), joint(2), joint(3));
        }
        part.jointWeights = ReadAttribute<Vec4>(file, attributes, "WEIGHTS_0");
    }
    for (const auto& target : primitive.targets) {
        MorphTarget morph{.positions = ReadVectors(file, target, "POSITION"),
                          .normals = ReadVectors(file, target, "NORMAL")};
        // A target that moves only normals still gets one zero offset per vertex, which leaves the
        // positions where they are.
        if (morph.positions.empty()) {
            morph.positions.assign(part.positions.size(), Vec3(0));
        }
        part.morphTargets.push_back(std::move(morph));
    }

    part.Validate();
    if (part.normals.empty()) {
        part.ComputeNormals();
    }
    if (part.tangents.empty() && !part.uvs.empty()) {
        part.ComputeTangents();
    }
    return part;
}

/// Where only one of the two has an attribute, the other's vertices get a blank one.
void AppendPart(MeshData& whole, const MeshData& part) {
    // Taken before the positions are appended, since every later list is padded to this count and
    // the indices are shifted by it.
    const std::size_t before = whole.positions.size();
    const auto append = [&](auto& list, const auto& more, const auto& blank) {
        if (!list.empty() || !more.empty()) {
            // If four vertices without uvs are joined by three with them, the list is first filled
            // up to four blanks and then gets the three. In the opposite case the last resize adds
            // three blanks. A list that neither side has stays empty.
            list.resize(before, blank);
            list.insert(list.end(), more.begin(), more.end());
            list.resize(before + part.positions.size(), blank);
        }
    };
    append(whole.positions, part.positions, Vec3(0));
    append(whole.normals, part.normals, kUp);
    append(whole.tangents, part.tangents, Vec4(kRight, 1));
    append(whole.uvs, part.uvs, Vec2(0));
    append(whole.colors, part.colors, Pixel(255));
    append(whole.joints, part.joints, glm::u16vec4(0));
    // With joint 0 as the blank joint, an unskinned part beside a skinned one follows joint 0 in
    // full.
    append(whole.jointWeights, part.jointWeights, Vec4(1, 0, 0, 0));
    // The first part sets the number of targets and the others must match it. An empty subMeshes
    // marks the first part, so the new submesh is pushed only after this check.
    if (!whole.subMeshes.empty() && whole.morphTargets.size() != part.morphTargets.size()) {
        throw Base::Error("its primitives differ in their number of morph targets");
    }
    whole.morphTargets.resize(part.morphTargets.size());
    for (std::size_t index = 0; index < part.morphTargets.size(); ++index) {
        append(whole.morphTargets[index].positions, part.morphTargets[index].positions, Vec3(0));
        append(whole.morphTargets[index].normals, part.morphTargets[index].normals, Vec3(0));
    }
    // Records where this part's indices will begin, so it must come before they are added.
    whole.subMeshes.push_back(
        {static_cast<std::uint32_t>(whole.indices.size()), static_cast<std::uint32_t>(part.indices.size())});
    for (const std::uint32_t index : part.indices) {
        // A part counts its vertices from 0. After four earlier vertices, 0, 2, 1 becomes 4, 6, 5.
        whole.indices.push_back(static_cast<std::uint32_t>(before + index));
    }
}

std::vector<Mat4> ReadBindPoses(const tinygltf::Model& file, const tinygltf::Skin& skin) {
    std::vector<Mat4> poses;
    if (skin.inverseBindMatrices >= 0) {
        poses = ReadAccessor<Mat4>(file, skin.inverseBindMatrices);
    }
    // Leaves exactly one pose per joint: surplus matrices are dropped and absent ones become the
    // identity, which is also glTF's meaning for a skin without matrices.
    poses.resize(skin.joints.size(), Mat4(1));
    std::ranges::transform(poses, poses.begin(), Mirrored);
    return poses;
}

} // namespace

// Carries a transform over to the mirrored space. The mirror is its own inverse, so mirroring a
// product equals multiplying the mirrored factors, and parent and child transforms can be
// converted separately. A translation of (1, 2, 3) becomes (-1, 2, 3).
Mat4 Mirrored(const Mat4& matrix) {
    Mat4 mirror(1);
    mirror[0][0] = -1;
    return mirror * matrix * mirror;
}

Base::ByteView ViewBytes(const tinygltf::Model& file, int index) {
    const tinygltf::BufferView& view = At(file.bufferViews, index, "buffer view");
    const Base::ByteView buffer = At(file.buffers, view.buffer, "buffer").data;
    // Comparing the length with what remains after the offset avoids a sum that could wrap. The
    // bytes returned still belong to `file`, which must outlive them.
    if (view.byteOffset > buffer.size() || view.byteLength > buffer.size() - view.byteOffset) {
        throw Base::Error(Base::Format("buffer view {0} runs past the end of its buffer", index));
    }
    return buffer.subspan(view.byteOffset, view.byteLength);
}

MeshData ReadMesh(const tinygltf::Model& file, const tinygltf::Mesh& mesh, const tinygltf::Skin* skin) {
    MeshData whole;
    if (skin != nullptr) {
        // Must come before the primitives are read, because ReadPrimitive reads joints only if it
        // is given bind poses.
        whole.bindPoses = ReadBindPoses(file, *skin);
    }
    for (const tinygltf::Primitive& primitive : mesh.primitives) {
        AppendPart(whole, ReadPrimitive(file, primitive, whole.bindPoses));
    }
    // glTF has no field of its own for the names of morph targets, and by convention they are kept
    // in the mesh's extras. A target beyond the end of that list, or without one, is named by its
    // number.
    const tinygltf::Value names = mesh.extras.Has("targetNames") ? mesh.extras.Get("targetNames") : tinygltf::Value();
    for (std::size_t index = 0; index < whole.morphTargets.size(); ++index) {
        MorphTarget& target = whole.morphTargets[index];
        target.name =
            index < names.ArrayLen() ? names.Get(static_cast<int>(index)).Get<std::string>() : std::to_string(index);
        target.defaultWeight = index < mesh.weights.size() ? static_cast<float>(mesh.weights[index]) : 0;
    }
    return whole;
}

} // namespace Engine::Gltf
