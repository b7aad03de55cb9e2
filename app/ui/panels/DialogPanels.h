#pragma once

#include "app/ui/panels/BaseCanvasPanel.h"
#include "app/ui/panels/DialogView.h"
#include "engine/animation/Tween.h"

namespace GM {

/// A panel that is opened with a DialogParams. A button begins to close it and then runs its action at once.
class BaseDialogPanel : public BaseCanvasPanel {
public:
    [[nodiscard]] bool PauseGame() const { return m_View.Params().PauseGame; }
    [[nodiscard]] const Base::UserData& UserData() const { return m_View.Params().UserData; }

    void OnEnter(const Base::UserData& userData) override;
    void OnExit(bool isShutdown, const Base::UserData& userData) override;

protected:
    void OnCreate() override;

    /// Wires the buttons of "bg/btns1", "bg/btns2" or "bg/btns3", and returns that group.
    Engine::SceneObject& AddButtonGroup(int buttons);
    [[nodiscard]] const DialogParams& Params() const { return m_View.Params(); }
    [[nodiscard]] virtual std::string_view NoParamsWarning() const { return "DialogParams is invalid."; }

private:
    void OnButtonClick(DialogButton button);

    DialogView m_View;
};

/// No button: whoever opens it closes it.
class DialogPanel0 final : public BaseDialogPanel {};

/// Confirm.
class DialogPanel1 : public BaseDialogPanel {
protected:
    void OnCreate() override;
    [[nodiscard]] std::string_view NoParamsWarning() const override { return "DialogParams参数为null"; }
};

/// Confirm and cancel.
class DialogPanel2 final : public BaseDialogPanel {
protected:
    void OnCreate() override;
};

/// As many buttons as the record's mode says.
class DialogPanel final : public BaseDialogPanel {
public:
    /// 1 while it is closed.
    [[nodiscard]] int DialogMode() const { return m_DialogMode; }

    void OnEnter(const Base::UserData& userData) override;
    void OnExit(bool isShutdown, const Base::UserData& userData) override;

protected:
    void OnCreate() override;

private:
    std::array<Base::Ref<Engine::SceneObject>, 3> m_ModeObjects;
    int m_DialogMode = 1;
};

/// Confirm, with a caption that pulses.
class WebGLClickPanel final : public DialogPanel1 {
public:
    void OnEnter(const Base::UserData& userData) override;
    void OnExit(bool isShutdown, const Base::UserData& userData) override;

private:
    Engine::Tween m_Pulse;
};

} // namespace GM
