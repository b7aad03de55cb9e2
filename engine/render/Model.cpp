/*
 * Builds a template from the bytes of a binary glTF file. Import parses them, reads the materials,
 * then the meshes, whose default materials come from that list, and then makes one object for each
 * node under the chosen scene. Renderers are added in a last pass, once all the objects exist,
 * because a skin may name joints anywhere in the tree. Meshes and materials are also kept by name
 * for FindPart.
 */
#include "engine/render/Model.h"

#include "base/Text.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/gltf/Gltf.h"

#include <glm/gtc/type_ptr.hpp>

namespace Engine {

namespace {

// Bounds the recursion of AddNode. A root has depth 0, so 201 levels pass and the next one throws.
constexpr int kDeepestNode = 200;

tinygltf::Model Parse(Base::ByteView bytes) {
    tinygltf::TinyGLTF loader;
    // Pictures are decoded later, by our own checked decoder, and nothing outside the file is ever opened.
    loader.SetImageLoader([](tinygltf::Image*, int, std::string*, std::string*, int, int, const unsigned char*, int,
                             void*) { return true; },
                          nullptr);
    loader.SetFsCallbacks({});
    tinygltf::Model file;
    std::string error;
    std::string warning;
    try {
        if (loader.LoadBinaryFromMemory(&file, &error, &warning, bytes.data(), static_cast<unsigned>(bytes.size()))) {
            return file;
        }
    } catch (const std::exception& thrown) {
        error = thrown.what();
    }
    // Reached both when the loader returns false and when it throws, so callers see one kind of
    // error.
    throw Base::Error(Base::Format("not a sound binary glTF file: {0}", Base::Text::Trim(error)));
}

// Properties that the node leaves out have size 0 here and leave the object's own values alone.
void Pose(SceneObject& object, const tinygltf::Node& node) {
    if (node.matrix.size() == 16) {
        const Mat4 matrix = Gltf::Mirrored(Mat4(glm::make_mat4(node.matrix.data())));
        // A rotation cannot hold a reflection, so a negative determinant goes into the sign of the
        // x scale. Columns of lengths 2, 1 and 1 with a negative determinant give the scale (-2,
        // 1, 1).
        const float handedness = glm::determinant(glm::mat3(matrix)) < 0 ? -1 : 1;
        object.SetLocalPosition(matrix[3]);
        object.SetLocalRotation(LookRotation(matrix[2], matrix[1]));
        object.SetLocalScale({glm::length(matrix[0]) * handedness, glm::length(matrix[1]), glm::length(matrix[2])});
    }
    if (node.translation.size() == 3) {
        object.SetLocalPosition(Vec3(glm::make_vec3(node.translation.data())) * Gltf::kMirror);
    }
    if (node.rotation.size() == 4) {
        const Vec4 turn = glm::make_vec4(node.rotation.data());
        // glTF stores x, y, z, w, while Quat takes w first. Mirroring along x keeps the x part of
        // a rotation and flips y and z; a scale is the same after it, so it is copied as it stands
        // below.
        object.SetLocalRotation(Quat(turn.w, turn.x, -turn.y, -turn.z));
    }
    if (node.scale.size() == 3) {
        object.SetLocalScale(glm::make_vec3(node.scale.data()));
    }
}

/// Makes the object of a node and of all below it, and notes each in `objects`.
void AddNode(const tinygltf::Model& file, int index, SceneObject& parent, int depth,
             std::vector<SceneObject*>& objects) {
    const tinygltf::Node& node = Gltf::At(file.nodes, index, "node");
    if (objects[index] != nullptr || depth > kDeepestNode) {
        throw Base::Error(Base::Format("node {0} is its own ancestor, has two parents or lies too deep", index));
    }
    // The slot is filled before the children are visited, so that a loop is caught: if node 3
    // lists 5 and 5 lists 3, the second arrival at 3 finds its slot taken and throws.
    objects[index] = SceneObject::Create(node.name.empty() ? Base::Format("Node{0}", index) : node.name, &parent);
    Pose(*objects[index], node);
    for (const int child : node.children) {
        AddNode(file, child, *objects[index], depth + 1, objects);
    }
}

// The first node that shows this mesh with a skin decides which skin the mesh is read with; with
// no such node, the skin is null.
std::shared_ptr<Mesh> MakeMesh(const tinygltf::Model& file, int index, const Renderer::Materials& materials) {
    const auto skinned =
        std::ranges::find_if(file.nodes, [&](const auto& node) { return node.mesh == index && node.skin >= 0; });
    const tinygltf::Skin* skin = skinned != file.nodes.end() ? &Gltf::At(file.skins, skinned->skin, "skin") : nullptr;
    auto mesh = std::make_shared<Mesh>(Gltf::ReadMesh(file, file.meshes[index], skin));
    Renderer::Materials slots;
    // One slot for each primitive, in file order. A primitive without a material still takes a
    // null slot, or the later ones would move up.
    for (const tinygltf::Primitive& primitive : file.meshes[index].primitives) {
        slots.push_back(primitive.material < 0 ? nullptr : Gltf::At(materials, primitive.material, "material"));
    }
    mesh->SetDefaultMaterials(std::move(slots));
    return mesh;
}

// Keeps the order of the skin's joints, as bones are matched to bind poses by position. A joint
// that the imported scene does not reach passes on a null pointer.
std::vector<Base::Ref<SceneObject>> BonesOf(const tinygltf::Skin& skin, const std::vector<SceneObject*>& objects) {
    std::vector<Base::Ref<SceneObject>> bones;
    for (const int joint : skin.joints) {
        bones.emplace_back(Gltf::At(objects, joint, "node"));
    }
    return bones;
}

} // namespace

std::shared_ptr<Model> Model::Import(ImportSource& source) {
    const tinygltf::Model file = Parse(source.bytes);
    auto model = std::make_shared<Model>(std::filesystem::path(source.name).stem().string());

    SceneFieldContext context(source.store);
    const Renderer::Materials materials = Gltf::ReadMaterials(file, context);
    for (std::size_t index = 0; index < materials.size(); ++index) {
        // The prefix keeps a material apart from a mesh of the same name.
        model->m_Parts.emplace("materials/" + file.materials[index].name, materials[index]);
    }
    std::vector<std::shared_ptr<Mesh>> meshes;
    for (int index = 0; index < std::ssize(file.meshes); ++index) {
        const std::string& name = file.meshes[index].name;
        meshes.push_back(Base::Within("mesh " + name, [&] { return MakeMesh(file, index, materials); }));
        model->m_Parts.emplace(name, meshes.back());
    }

    // All null at first. An entry that is still null after the loop belongs to a node outside the
    // chosen scene, and gets no renderer.
    std::vector<SceneObject*> objects(file.nodes.size());
    // A file that names no default scene has -1 here, which becomes scene 0.
    for (const int root : Gltf::At(file.scenes, std::max(file.defaultScene, 0), "scene").nodes) {
        AddNode(file, root, model->Root(), 0, objects);
    }
    for (std::size_t index = 0; index < objects.size(); ++index) {
        const tinygltf::Node& node = file.nodes[index];
        if (objects[index] != nullptr && node.mesh >= 0) {
            auto* renderer = objects[index]->Add<MeshRenderer>();
            renderer->SetMesh(Gltf::At(meshes, node.mesh, "mesh"));
            if (node.skin >= 0) {
                renderer->SetBones(BonesOf(Gltf::At(file.skins, node.skin, "skin"), objects));
            }
            model->m_Parts.emplace(node.name, renderer->SharedMesh());
        }
    }
    return model;
}

// Entries with equal names keep the order in which Import added them, so a mesh's own name is
// tried before a node's. The type decides between them, and the base class is asked last.
Asset* Model::FindPart(std::string_view name, Base::Type type) {
    for (auto [part, end] = m_Parts.equal_range(name); part != end; ++part) {
        if (part->second->GetType().DerivesFrom(type)) {
            return part->second.get();
        }
    }
    return Template::FindPart(name, type);
}

} // namespace Engine
