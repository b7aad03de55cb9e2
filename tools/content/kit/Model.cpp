/*
 * Turns a tree of nodes into the bytes of one binary glTF file. AddNode walks the tree depth
 * first, and the vertex data, indices and pictures it meets are appended to a single buffer. The
 * helpers all fill the shared m_Model and link its entries by the indices that Append returns.
 * Vectors, rotations and triangle winding are converted together for the change of handedness;
 * changing one alone would turn shapes or faces the wrong way.
 */
#include "tools/content/kit/Model.h"

#include "base/Error.h"

#include <glm/gtc/color_space.hpp>
#include <glm/gtc/quaternion.hpp>
#include <tiny_gltf.h>

#include <algorithm>
#include <sstream>

namespace Content {
namespace {

/// glTF is right-handed; the importer mirrors x back.
glm::vec3 Mirrored(glm::vec3 vector) {
    return {-vector.x, vector.y, vector.z};
}

std::vector<double> Numbers(glm::vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

// The call to front() stands inside decltype and is never run, so an empty list is fine and gives
// an empty result.
template <typename Items, typename Convert>
auto Each(const Items& items, Convert convert) {
    std::vector<decltype(convert(items.front()))> result(items.size());
    std::ranges::transform(items, result.begin(), convert);
    return result;
}

/// Appends to one of the model's lists and returns the new index.
template <typename T>
int Append(std::vector<T>& list, T item) {
    list.push_back(std::move(item));
    return static_cast<int>(list.size()) - 1;
}

// Collects the contents of one file. A second Write on the same object would add to the lists of
// the first, so EncodeGlb makes a new writer for each call.
class GlbWriter {
public:
    Base::Bytes Write(const std::vector<ModelNode>& nodes) {
        m_Model.asset.generator = "lanternvale-content";
        // The buffer must exist before any node is added, because AddView writes to the first one.
        m_Model.buffers.emplace_back();
        tinygltf::Scene scene;
        scene.nodes = Each(nodes, [this](const ModelNode& node) { return AddNode(node); });
        m_Model.defaultScene = Append(m_Model.scenes, scene);
        // Without meshes the buffer holds nothing, and glTF does not allow a buffer of length
        // zero.
        if (m_Model.bufferViews.empty()) {
            m_Model.buffers.clear();
        }
        std::ostringstream file;
        // The last two arguments turn pretty printing off and the binary form on.
        tinygltf::TinyGLTF().WriteGltfSceneToStream(&m_Model, file, false, true);
        return Base::ToBytes(file.view());
    }

private:
    int AddNode(const ModelNode& source) {
        if (source.name.empty()) {
            throw Base::Error("A model's node needs a name");
        }
        // Goes through Placement so that a node turns in the same axis order as Mesh::Rotate.
        const glm::quat turn = glm::quat_cast(Placement({}, source.rotation));
        tinygltf::Node node;
        node.name = source.name;
        node.translation = Numbers(Mirrored(source.position));
        // Mirroring x keeps turns about x and reverses those about y and z. A quarter turn about
        // y, (0, 0.707, 0, 0.707), becomes (0, -0.707, 0, 0.707). The order is x, y, z, w.
        node.rotation = {turn.x, -turn.y, -turn.z, turn.w};
        node.scale = Numbers(source.scale);
        // An index of -1 means that the node has no mesh.
        node.mesh = source.parts.empty() ? -1 : AddMesh(source);
        // Children are appended before their parent, whose index is therefore higher. The node
        // stays a local until then, since the recursion grows m_Model.nodes and could invalidate a
        // reference into it.
        node.children = Each(source.children, [this](const ModelNode& child) { return AddNode(child); });
        return Append(m_Model.nodes, node);
    }

    int AddMesh(const ModelNode& node) {
        const auto morphNames = [](const ModelPart& part) {
            return Each(part.mesh.morphs, [](const Morph& morph) { return tinygltf::Value(morph.name); });
        };
        const auto names = morphNames(node.parts.front());
        tinygltf::Mesh mesh;
        mesh.name = node.name;
        for (const ModelPart& part : node.parts) {
            // One number tests six components: a NaN or an infinity in either vector carries
            // through the products and the sum, and infinity times zero is NaN as well.
            const auto isFinite = [](const Vertex& v) { return std::isfinite(glm::dot(v.position, v.normal)); };
            if (part.mesh.indices.empty() || !std::ranges::all_of(part.mesh.vertices, isFinite)) {
                throw Base::Error("A part of '" + node.name + "' is empty or has a vertex that is not a number");
            }
            // glTF keeps morph weights per mesh, not per primitive, so each part must offer the
            // same targets in the same order.
            if (morphNames(part) != names) {
                throw Base::Error("The parts of '" + node.name + "' differ in their morphs");
            }
            mesh.primitives.push_back(MakePrimitive(part));
        }
        if (!names.empty()) {
            // The new weights are zero, so the model starts in its base shape. The names go into
            // the extras, as glTF has no field of its own for them.
            mesh.weights.resize(names.size());
            mesh.extras = tinygltf::Value(tinygltf::Value::Object{{"targetNames", tinygltf::Value(names)}});
        }
        return Append(m_Model.meshes, mesh);
    }

    tinygltf::Primitive MakePrimitive(const ModelPart& part) {
        const std::vector<Vertex>& vertices = part.mesh.vertices;
        tinygltf::Primitive primitive;
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        primitive.material = AddMaterial(part.material);
        primitive.attributes["POSITION"] = AddVectors(Each(vertices, [](const Vertex& v) { return v.position; }));
        primitive.attributes["NORMAL"] = AddVectors(Each(vertices, [](const Vertex& v) { return v.normal; }));
        primitive.attributes["TEXCOORD_0"] =
            AddAccessor(Each(vertices, [](const Vertex& v) { return v.uv; }), TINYGLTF_TYPE_VEC2);
        // A reader takes a missing COLOR_0 as white, so leaving it out changes nothing. Otherwise
        // the colours of the whole part are written as linear values, with negative components
        // raised to zero and alpha not converted.
        if (std::ranges::any_of(vertices, [](const Vertex& v) { return v.colour != glm::vec4(1); })) {
            const auto linear = [](const Vertex& v) { return glm::convertSRGBToLinear(glm::max(v.colour, 0.0f)); };
            primitive.attributes["COLOR_0"] = AddAccessor(Each(vertices, linear), TINYGLTF_TYPE_VEC4);
        }
        // glTF targets hold differences from the base, as Morph does. Mirroring is linear, so it
        // applies to offsets just as to positions.
        for (const Morph& morph : part.mesh.morphs) {
            primitive.targets.push_back(
                {{"POSITION", AddVectors(morph.positions)}, {"NORMAL", AddVectors(morph.normals)}});
        }
        // Mirroring turns every triangle inside out, and swapping two corners turns it back. The
        // part is const, so this is done on a copy.
        std::vector<std::uint32_t> indices = part.mesh.indices;
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            std::swap(indices[i + 1], indices[i + 2]);
        }
        primitive.indices = AddAccessor(indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT);
        return primitive;
    }

    int AddMaterial(const Material& source) {
        // Searched by name alone: a later material with a known name adds nothing, whatever its
        // other values. Pictures are therefore stored once per material name.
        const auto known = std::ranges::find(m_Model.materials, source.name, &tinygltf::Material::name);
        if (known != m_Model.materials.end()) {
            return static_cast<int>(known - m_Model.materials.begin());
        }
        const glm::vec4 colour = glm::convertSRGBToLinear(source.colour);
        tinygltf::Material material;
        material.name = source.name;
        material.pbrMetallicRoughness.baseColorFactor = {colour.r, colour.g, colour.b, colour.a};
        material.pbrMetallicRoughness.baseColorTexture.index = AddTexture(source.colourPicture);
        material.pbrMetallicRoughness.metallicFactor = source.metallic;
        material.pbrMetallicRoughness.roughnessFactor = source.roughness;
        material.normalTexture.index = AddTexture(source.normalPicture);
        material.emissiveFactor = Numbers(glm::convertSRGBToLinear(source.emission));
        material.alphaMode = colour.a < 1 ? "BLEND" : "OPAQUE";
        material.doubleSided = source.doubleSided;
        return Append(m_Model.materials, material);
    }

    int AddTexture(const Base::Bytes& file) {
        if (file.empty()) {
            return -1;
        }
        tinygltf::Image image;
        // A JPEG file starts with the byte 0xFF and a PNG with 0x89. Anything that does not start
        // with 0xFF is labelled PNG.
        image.mimeType = file.front() == 0xFF ? "image/jpeg" : "image/png";
        image.bufferView = AddView(file);
        tinygltf::Texture texture;
        texture.source = Append(m_Model.images, image);
        return Append(m_Model.textures, texture);
    }

    // The list must not be empty, as the bounds start from its first vector. They are taken after
    // mirroring, which swaps the ends of x: a range from 1 to 3 becomes -3 to -1. glTF requires
    // these bounds for positions.
    int AddVectors(const std::vector<glm::vec3>& source) {
        const std::vector<glm::vec3> vectors = Each(source, Mirrored);
        glm::vec3 low = vectors.front();
        glm::vec3 high = low;
        for (const glm::vec3& vector : vectors) {
            low = glm::min(low, vector);
            high = glm::max(high, vector);
        }
        const int index = AddAccessor(vectors, TINYGLTF_TYPE_VEC3);
        m_Model.accessors[index].minValues = Numbers(low);
        m_Model.accessors[index].maxValues = Numbers(high);
        return index;
    }

    template <typename T>
    int AddAccessor(const std::vector<T>& items, int type, int componentType = TINYGLTF_COMPONENT_TYPE_FLOAT) {
        tinygltf::Accessor accessor;
        // Copies the items as raw memory, so T must be tightly packed components of
        // `componentType`: ten vec3 make 120 bytes.
        accessor.bufferView = AddView({reinterpret_cast<const std::uint8_t*>(items.data()), items.size() * sizeof(T)});
        accessor.count = items.size();
        accessor.type = type;
        accessor.componentType = componentType;
        return Append(m_Model.accessors, accessor);
    }

    int AddView(Base::ByteView bytes) {
        Base::Bytes& data = m_Model.buffers.front().data;
        tinygltf::BufferView view;
        view.buffer = 0;
        view.byteOffset = data.size();
        view.byteLength = bytes.size();
        data.insert(data.end(), bytes.begin(), bytes.end());
        // Pads to a multiple of four, so 5 bytes become 8 and 8 stay 8. Pictures can have any
        // length, and the floats or indices after them must start at a multiple of their size. The
        // view's length was set before and leaves the padding out.
        data.resize((data.size() + 3) / 4 * 4);
        return Append(m_Model.bufferViews, view);
    }

    tinygltf::Model m_Model;
};

} // namespace

Base::Bytes EncodeGlb(const std::vector<ModelNode>& nodes) {
    return GlbWriter().Write(nodes);
}

} // namespace Content
