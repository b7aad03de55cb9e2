#pragma once

#include "base/Ref.h"
#include "base/Type.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Math.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Component;
class Scene;

/// What stays as it was when an object gets another parent.
enum class Keep { WorldPose, LocalPose };

/// Whether a search goes into objects that are switched off. The object that it starts from is always looked at, and
/// whether that one's ancestors are active plays no part.
enum class Search { ActiveOnly, IncludeInactive };

/// A node of a scene: a name, a pose, children and components. Its parent, or its scene, owns it; keep one in a
/// Base::Ref. Include Component.h to use the component templates. Main thread only.
class SceneObject final : public Base::Object {
    struct Key {};

public:
    /// An empty, active object: the last child of `parent`, on its layer, or else a root of the active scene.
    static SceneObject* Create(std::string name, SceneObject* parent = nullptr);

    SceneObject(Key, std::string name);
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject() override;

    [[nodiscard]] const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    [[nodiscard]] const std::string& Tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    [[nodiscard]] int Layer() const { return m_Layer; }
    void SetLayer(int layer);
    void SetLayerRecursively(int layer);
    /// Unique in the process.
    [[nodiscard]] int InstanceId() const { return m_InstanceId; }

    /// Its own switch.
    [[nodiscard]] bool IsActiveSelf() const { return m_ActiveSelf; }
    /// It and all its ancestors are switched on, in a scene.
    [[nodiscard]] bool IsActive() const { return m_Active; }
    void SetActive(bool active);

    // ---- Hierarchy ----

    /// Null inside a template, and once destroyed.
    [[nodiscard]] Scene* GetScene() const { return m_Scene; }
    /// Null for a root.
    [[nodiscard]] SceneObject* Parent() const;
    /// Makes it the last child, or with null a root of its scene. Throws when that would make a loop.
    /// A world pose cannot be kept under a parent of scale 0; the local position and scale then stay as they are.
    void SetParent(SceneObject* parent, Keep keep = Keep::WorldPose);
    /// True for the object itself too.
    [[nodiscard]] bool IsInside(const SceneObject& ancestor) const;

    [[nodiscard]] int ChildCount() const { return static_cast<int>(m_Children.size()); }
    /// Throws for a bad index.
    [[nodiscard]] SceneObject* Child(int index) const;
    /// A copy, which may be walked while the children change.
    [[nodiscard]] std::vector<SceneObject*> Children() const;
    [[nodiscard]] int SiblingIndex() const;
    /// An index past either end means that end.
    void SetSiblingIndex(int index);

    /// By "a/b" path, through inactive objects too; ".." is the parent. Null when there is none.
    [[nodiscard]] SceneObject* Find(std::string_view path) const;
    /// Like Find, but throws an Error that names this object and the path.
    [[nodiscard]] SceneObject& Require(std::string_view path) const;
    /// The names from its root down, joined by "/".
    [[nodiscard]] std::string Path() const;

    /// Calls `visit(SceneObject&)` on it and all below, parents first. The visitor must not move or destroy objects.
    template <class Visitor>
    void Walk(Search search, Visitor&& visit) {
        visit(*this);
        for (std::size_t i = 0; i < m_Children.size(); ++i) { // NOLINT(modernize-loop-convert): it may add children
            if (m_Children[i]->m_ActiveSelf || search == Search::IncludeInactive) {
                m_Children[i]->Walk(search, visit);
            }
        }
    }

    /// Changes whenever this object or one below it moves, is switched, gains or loses a child or a component, or is
    /// marked. What is derived from a subtree compares this to know whether to work again.
    [[nodiscard]] std::uint64_t Revision() const { return m_Revision; }
    void MarkChanged();

    // ---- Pose ----

    [[nodiscard]] const Vec3& LocalPosition() const { return m_Position; }
    [[nodiscard]] const Quat& LocalRotation() const { return m_Rotation; }
    [[nodiscard]] const Vec3& LocalScale() const { return m_Scale; }
    [[nodiscard]] Vec3 LocalEuler() const { return ToEuler(m_Rotation); }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }

    /// In world space.
    [[nodiscard]] Vec3 Position() const { return LocalToWorld()[3]; }
    [[nodiscard]] Quat Rotation() const;
    [[nodiscard]] Vec3 Euler() const { return ToEuler(Rotation()); }
    /// The product of the scales from the root down; exact unless a stretched parent has a turned child.
    [[nodiscard]] Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

    [[nodiscard]] Vec3 Right() const { return Rotation() * kRight; }
    [[nodiscard]] Vec3 Up() const { return Rotation() * kUp; }
    [[nodiscard]] Vec3 Forward() const { return Rotation() * kForward; }

    /// Points z at the target; changes nothing when it is already there.
    void LookAt(Vec3 target, Vec3 up = kUp);
    void RotateAround(Vec3 point, Vec3 axis, float degrees);

    [[nodiscard]] Mat4 LocalToParent() const;
    [[nodiscard]] const Mat4& LocalToWorld() const;
    /// An axis of scale 0 maps to 0.
    [[nodiscard]] Mat4 WorldToLocal() const;
    [[nodiscard]] Vec3 ToWorld(Vec3 localPoint) const { return LocalToWorld() * Vec4(localPoint, 1); }
    [[nodiscard]] Vec3 ToLocal(Vec3 worldPoint) const { return WorldToLocal() * Vec4(worldPoint, 1); }

    // ---- Components: T may be a base class or an interface ----

    /// The component has had its OnCreate and OnEnable when this returns.
    template <class T>
    T* Add() {
        [[maybe_unused]] static const bool kCanBeCloned = (Base::TypeRegistry::Register<T>(), true);
        return static_cast<T*>(Add(Base::Type::Of<T>()));
    }
    /// Throws unless the type is a registered component.
    Component* Add(Base::Type type);

    /// The first of that type; null when there is none.
    template <class T>
    [[nodiscard]] T* Get() const {
        for (const auto& component : m_Components) {
            if (T* match = dynamic_cast<T*>(component.get())) {
                return match;
            }
        }
        return nullptr;
    }
    [[nodiscard]] Component* Get(Base::Type type) const;

    template <class T>
    T* GetOrAdd() {
        T* component = Get<T>();
        return component != nullptr ? component : Add<T>();
    }

    /// The component on this object or on the one at `path`; throws an Error that says what is missing and where.
    template <class T>
    [[nodiscard]] T* Require(std::string_view path = {}) const {
        return dynamic_cast<T*>(Require(path).RequireComponent(Base::Type::Of<T>()));
    }

    [[nodiscard]] int ComponentCount() const { return static_cast<int>(m_Components.size()); }
    [[nodiscard]] Component* ComponentAt(int index) const { return m_Components.at(index).get(); }

    template <class T>
    [[nodiscard]] std::vector<T*> GetAll() const {
        std::vector<T*> found;
        Collect(found);
        return found;
    }

    /// Depth first, this object first.
    template <class T>
    [[nodiscard]] T* FindInChildren(Search search = Search::ActiveOnly) {
        T* found = nullptr;
        Walk(search, [&](SceneObject& object) { found = found != nullptr ? found : object.Get<T>(); });
        return found;
    }
    template <class T>
    [[nodiscard]] std::vector<T*> FindAllInChildren(Search search = Search::ActiveOnly) {
        std::vector<T*> found;
        Walk(search, [&](SceneObject& object) { object.Collect(found); });
        return found;
    }
    /// This object first, active or not.
    template <class T>
    [[nodiscard]] T* FindInParents() const {
        T* found = Get<T>();
        return found != nullptr || m_Parent == nullptr ? found : m_Parent->FindInParents<T>();
    }

private:
    friend class Lifecycle;
    friend class ObjectBuilder;
    friend class Scene;
    friend class Prototype;

    /// The hidden parent of a scene's roots, of a template's, or of what waits to be freed. No hook runs below one
    /// that has no scene.
    static std::unique_ptr<SceneObject> MakeHolder(Scene* scene);

    template <class T>
    void Collect(std::vector<T*>& found) const {
        for (const auto& component : m_Components) {
            if (T* match = dynamic_cast<T*>(component.get())) {
                found.push_back(match);
            }
        }
    }
    [[nodiscard]] Component* RequireComponent(Base::Type type) const;
    /// These three run no hook.
    Component* Attach(Base::Type type);
    void MoveUnder(SceneObject& parent);
    void Inherit();
    void PoseChanged();
    void InvalidateWorld();

    std::string m_Name;
    std::string m_Tag = "Untagged";
    int m_Layer = Layers::kDefault;
    int m_InstanceId;
    bool m_ActiveSelf = true;
    bool m_Active = false;
    bool m_Dying = false; ///< Its destruction has begun.
    mutable bool m_WorldIsStale = true;
    std::uint64_t m_Revision = 0;

    Scene* m_Scene = nullptr;
    SceneObject* m_Parent = nullptr; ///< Null only for a holder.
    std::vector<std::unique_ptr<Component>> m_Components;
    std::vector<std::unique_ptr<SceneObject>> m_Children;

    Vec3 m_Position{0};
    Quat m_Rotation{1, 0, 0, 0};
    Vec3 m_Scale{1};
    mutable Mat4 m_World{1};
};

/// A deep copy named "<name>(Clone)", with the same local pose: the last child of `parent`, or a root of the active
/// scene. References into the original lead into the copy. Its creation hooks have run when this returns.
SceneObject* Instantiate(const SceneObject& original, SceneObject* parent = nullptr);

/// Destroys the object and all below it at the end of the frame; until then nothing changes. Null is harmless.
void Destroy(SceneObject* object);
/// Runs the hooks now; handles then read as none and searches no longer find it. The memory stays until the end of
/// the frame, so this is safe from inside the object's own code.
void DestroyImmediate(SceneObject* object);

} // namespace Engine
