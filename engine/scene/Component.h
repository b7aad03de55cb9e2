#pragma once

#include "base/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// A behaviour or a piece of data on a scene object, which owns it. Keep one in a Base::Ref. Main thread only.
///
/// The constructor only sets defaults: components are also made inside templates, where no hook ever runs.
/// An exception that leaves a hook is logged and ends only that call.
class Component : public Base::Object {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// The object that it is on.
    [[nodiscard]] SceneObject& Owner() const { return *m_Owner; }

    [[nodiscard]] bool IsEnabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an active object, and not destroyed.
    [[nodiscard]] bool IsActiveAndEnabled() const { return m_Enabled && !m_Ended && m_Owner->IsActive(); }

    /// Lists what a file may set and a copy takes over. Call the base class's, unless that is this one.
    /// Beyond what Base::Fields takes: the types of Math.h, LayerMask, Base::Ref to objects and components, and
    /// std::shared_ptr to assets.
    virtual void DeclareFields(Base::Fields&) {}

    /// Sets some of the fields from a map, as a file would, and calls OnFieldsChanged.
    void SetFields(const Base::Value& values);
    /// Every field, as a map.
    [[nodiscard]] Base::Value GetFields();

    /// Runs the routine to its first wait before returning. It ends when the object is deactivated or the component
    /// destroyed, but not when the component is disabled. On an inactive object this logs an error and starts nothing.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Calls back after that much game time, active or not, unless the component is destroyed first.
    RoutineHandle CallLater(float seconds, const Base::Action& action);
    void CancelDelayedCalls();

    /// Components with a lower order get their frame hooks first; equal ones go in the order in which they started.
    [[nodiscard]] virtual int FrameOrder() const { return 0; }

protected:
    /// Once, inside the call that adds, instantiates or loads it, whether or not it is active. By then all that came
    /// with it exists and has its fields. These hooks run in scene order, before any OnEnable.
    virtual void OnCreate() {}
    /// Whenever it becomes, or stops being, active and enabled. OnDisable also comes before OnDestroy.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Once, before its first frame hook and after the call that made it.
    virtual void OnStart() {}
    virtual void OnFixedStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnApplicationQuit() {}
    /// Once. Everything that is destroyed with it can still be used, though some of it has had this hook already.
    virtual void OnDestroy() {}

    /// After SetFields, and so whenever a clip animates a field.
    virtual void OnFieldsChanged() { m_Owner->MarkChanged(); }

private:
    friend class Lifecycle;
    friend class ObjectBuilder;
    friend class SceneObject;

    SceneObject* m_Owner = nullptr;
    bool m_Enabled = true;
    bool m_Created = false;
    bool m_Awake = false; ///< Between OnEnable and OnDisable.
    bool m_Started = false;
    bool m_Listed = false; ///< In the list of those that get frame hooks.
    bool m_Ended = false;
};

/// Destroys at the end of the frame; until then nothing changes. Null is harmless, and so is a second call.
void Destroy(Component* component);
/// Runs the hooks now; handles then read as none and searches no longer find it. The memory stays until the end of
/// the frame, so this is safe from inside the component's own code.
void DestroyImmediate(Component* component);

} // namespace Engine
