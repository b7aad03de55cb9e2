#pragma once

#include "base/Signal.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {

/// A tick box.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    /// Raised inside the call that changes it, by the visitor or by code.
    Base::Signal<bool> ValueChanged;

    [[nodiscard]] bool IsOn() const { return m_IsOn; }
    void SetOn(bool on);
    void SetOnWithoutNotify(bool on);

    void OnPointerClick(const PointerEvent& event) override;
    void DeclareFields(Base::Fields& fields) override;

protected:
    void OnCreate() override;

private:
    bool m_IsOn = false;
    Base::Ref<SceneObject> m_Mark; ///< Active while it is on.
};

} // namespace Engine::UI
