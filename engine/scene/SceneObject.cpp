/*
 * Keeps the tree of objects, with parents owning children through unique pointers and children
 * pointing back. A hidden holder sits above the roots, so a root is stored and moved like any
 * other child. Scene and effective activity are copies derived from the parent, which Inherit
 * renews after a change to the tree or a switch. Public changes bring the tree up to date first
 * and let Lifecycle run hooks last, so hooks see the finished state.
 */
#include "engine/scene/SceneObject.h"

#include "base/Format.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scenes.h"

namespace Engine {
namespace {

// Raised before use, so the first id is 1.
int g_LastInstanceId = 0;

/// Objects in templates have no scene, get no hooks and need no Runtime.
template <class Target>
void RunOwedHooks(const SceneObject& object, Target& target) {
    if (object.GetScene() != nullptr) {
        Use<Lifecycle>().Refresh(target);
    }
}

} // namespace

SceneObject::SceneObject(Key, std::string name) : m_Name(std::move(name)), m_InstanceId(++g_LastInstanceId) {}

SceneObject::~SceneObject() = default;

// A holder without a scene is inactive, and through Inherit so is everything below it, whatever
// its own switch says.
std::unique_ptr<SceneObject> SceneObject::MakeHolder(Scene* scene) {
    auto holder = std::make_unique<SceneObject>(Key(), "");
    holder->m_Scene = scene;
    holder->m_Active = scene != nullptr;
    return holder;
}

SceneObject* SceneObject::Create(std::string name, SceneObject* parent) {
    SceneObject& home = parent != nullptr ? *parent : Scenes::Active()->Holder();
    SceneObject& object = *home.m_Children.emplace_back(std::make_unique<SceneObject>(Key(), std::move(name)));
    // Must be set before Inherit and MarkChanged, which both work through the parent.
    object.m_Parent = &home;
    object.m_Layer = home.m_Layer;
    object.Inherit();
    object.MarkChanged();
    return &object;
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer >= Layers::kCount) {
        throw Base::Error(Base::Format("There is no layer {0} for '{1}'.", layer, Path()));
    }
    m_Layer = layer;
    MarkChanged();
}

// The walk visits this object first, so a bad layer throws before anything has changed.
void SceneObject::SetLayerRecursively(int layer) {
    Walk(Search::IncludeInactive, [&](SceneObject& object) { object.SetLayer(layer); });
}

// Hooks run after Inherit, so they see the new state across the whole subtree. Under an inactive
// parent the effective state stays off, but the revision still rises.
void SceneObject::SetActive(bool active) {
    if (std::exchange(m_ActiveSelf, active) != active) {
        Inherit();
        MarkChanged();
        RunOwedHooks(*this, *this);
    }
}

// Relies on Walk going parents first: when A with child B is switched off, A becomes inactive and
// B then reads that. B keeps its own switch, so it comes back with A.
void SceneObject::Inherit() {
    Walk(Search::IncludeInactive, [](SceneObject& object) {
        if (object.m_Parent != nullptr) {
            object.m_Scene = object.m_Parent->m_Scene;
            object.m_Active = object.m_ActiveSelf && object.m_Parent->m_Active;
        }
    });
}

// Climbs as far as the holder, whose revision therefore covers the whole scene or template.
void SceneObject::MarkChanged() {
    for (SceneObject* object = this; object != nullptr; object = object->m_Parent) {
        ++object->m_Revision;
    }
}

// A root's stored parent is the holder, recognised by having no parent itself; it is kept from
// callers.
SceneObject* SceneObject::Parent() const {
    return m_Parent != nullptr && m_Parent->m_Parent != nullptr ? m_Parent : nullptr;
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    if (!GetLifetime().IsAlive()) {
        return;
    }
    if (parent == nullptr) {
        // Climbs to the holder, so the object stays in its own scene or template. From c in
        // "a/b/c" it passes b and a.
        for (parent = m_Parent; parent->m_Parent != nullptr;) {
            parent = parent->m_Parent;
        }
    }
    if (parent->IsInside(*this) || !parent->GetLifetime().IsAlive()) {
        throw Base::Error(Base::Format("'{0}' cannot become a child of '{1}'.", Path(), parent->Path()));
    }
    // Leaves the place among the siblings as it is; MoveUnder also depends on the two parents
    // being different.
    if (parent == m_Parent) {
        return;
    }

    // Read before the move, since these values are worked out through the current parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    const bool wasActive = m_Active;
    const bool wasFlat = glm::determinant(m_Parent->LocalToWorld()) == 0;
    MoveUnder(*parent);
    if (keep == Keep::WorldPose) {
        SetRotation(rotation);
        SetPosition(position);
        // Under a flat old parent the world scale has lost an axis, and under a flat new one the
        // division would be by zero. Otherwise a world scale of 2 under a parent of 4 becomes a
        // local 0.5.
        if (!wasFlat && glm::determinant(parent->LocalToWorld()) != 0) {
            SetLocalScale(scale / parent->WorldScale());
        }
    }
    // Comes last, so hooks see the final pose. Moving between two active parents runs none from
    // here, even across scenes.
    if (m_Active != wasActive) {
        RunOwedHooks(*this, *this);
    }
}

// Marks the old ancestors before leaving them; PoseChanged at the end marks the new ones. The new
// parent must not be the current one, or push_back could invalidate `place`.
void SceneObject::MoveUnder(SceneObject& parent) {
    MarkChanged();
    auto& siblings = m_Parent->m_Children;
    const auto place = siblings.begin() + SiblingIndex();
    parent.m_Children.push_back(std::move(*place));
    siblings.erase(place);
    m_Parent = &parent;
    Inherit();
    PoseChanged();
}

bool SceneObject::IsInside(const SceneObject& ancestor) const {
    return this == &ancestor || (m_Parent != nullptr && m_Parent->IsInside(ancestor));
}

SceneObject* SceneObject::Child(int index) const {
    if (index < 0 || index >= ChildCount()) {
        throw Base::Error(Base::Format("'{0}' has no child {1}.", Path(), index));
    }
    return m_Children[index].get();
}

std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> children(m_Children.size());
    std::ranges::transform(m_Children, children.begin(), &std::unique_ptr<SceneObject>::get);
    return children;
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = m_Parent->m_Children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

// The other children keep their order. In a b c d, moving b to 2 gives a c b d, and moving d to 1
// gives a d b c.
void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = m_Parent->m_Children;
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + std::clamp(index, 0, m_Parent->ChildCount() - 1);
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
    MarkChanged();
}

SceneObject* SceneObject::Find(std::string_view path) const {
    if (path.empty()) {
        return const_cast<SceneObject*>(this);
    }
    const std::string_view step = path.substr(0, path.find('/'));
    // The last step has no '/' after it, so min stops substr from starting past the end, which
    // would throw. "a/b" leaves "b", and "b" leaves nothing.
    const std::string_view rest = path.substr(std::min(step.size() + 1, path.size()));
    if (step == ".") {
        return Find(rest);
    }
    if (step == "..") {
        // A holder may be passed through, on the way to another root, but is never the answer.
        return m_Parent == nullptr ? nullptr : rest.empty() ? Parent() : m_Parent->Find(rest);
    }
    // Names may repeat: if the first "a" has no "b", "a/b" goes on to the next "a".
    for (const auto& child : m_Children) {
        if (SceneObject* found = child->m_Name == step ? child->Find(rest) : nullptr) {
            return found;
        }
    }
    return nullptr;
}

SceneObject& SceneObject::Require(std::string_view path) const {
    SceneObject* found = Find(path);
    if (found == nullptr) {
        throw Base::Error(Base::Format("'{0}' has no child '{1}'.", Path(), path));
    }
    return *found;
}

std::string SceneObject::Path() const {
    return Parent() != nullptr ? m_Parent->Path() + "/" + m_Name : m_Name;
}

// Create runs before the list grows, so a type that it rejects leaves the object unchanged.
Component* SceneObject::Attach(Base::Type type) {
    Component& component = *m_Components.emplace_back(type.Create<Component>());
    component.m_Owner = this;
    MarkChanged();
    return &component;
}

Component* SceneObject::Add(Base::Type type) {
    Component* component = Attach(type);
    RunOwedHooks(*this, *component);
    return component;
}

// Goes in the order of adding, so a base type gives whichever derived component was attached
// first.
Component* SceneObject::Get(Base::Type type) const {
    for (const auto& component : m_Components) {
        if (component->GetType().DerivesFrom(type)) {
            return component.get();
        }
    }
    return nullptr;
}

Component* SceneObject::RequireComponent(Base::Type type) const {
    Component* component = Get(type);
    if (component == nullptr) {
        throw Base::Error(Base::Format("'{0}' has no {1}.", Path(), type.Name()));
    }
    return component;
}

} // namespace Engine
