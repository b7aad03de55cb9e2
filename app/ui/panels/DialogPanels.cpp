/*
 * Opens dialogs from a parameter record and turns button clicks into its actions. OnCreate binds
 * the view and wires the button groups, OnEnter fills the view, and OnExit clears it, which also
 * ends a pause the dialog began. DialogPanel keeps its three groups as child pages, so the base
 * class hides them all before the one for the mode is shown.
 */
#include "app/ui/panels/DialogPanels.h"

#include "base/Format.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/host/ZellDebug.h"

namespace GM {

namespace ZellDebug = ZellStage::Runtime::ZellDebug;

void BaseDialogPanel::OnEnter(const Base::UserData& userData) {
    BaseCanvasPanel::OnEnter(userData);
    HideChildPanels();
    if (userData) {
        m_View.Show(userData.Cast<DialogParams>());
    } else {
        ZellDebug::LogWarning("{0}", NoParamsWarning());
    }
}

void BaseDialogPanel::OnExit(bool isShutdown, const Base::UserData& userData) {
    m_View.Clear();
    BaseCanvasPanel::OnExit(isShutdown, userData);
    HideChildPanels();
}

void BaseDialogPanel::OnCreate() {
    m_FadeOutTime = 0.3F;
    m_View.Bind(Owner(), "bg/Text_Title", "bg/Text_Message");
}

Engine::SceneObject& BaseDialogPanel::AddButtonGroup(int buttons) {
    // In the order of DialogButton, since the index is cast to the role. Two buttons wire the
    // confirm and cancel buttons of "bg/btns2".
    static constexpr std::array kNames{"Button_Comfirm", "Button_Cancel", "Button_Other"};
    const std::string group = Base::Format("bg/btns{0}", buttons);
    for (int i = 0; i < buttons; ++i) {
        const auto role = static_cast<DialogButton>(i);
        m_View.AddButton(role, Owner(), group + "/" + kNames.at(i), {this, [this, role] { OnButtonClick(role); }});
    }
    return Owner().Require(group);
}

void BaseDialogPanel::OnButtonClick(DialogButton button) {
    // Taken before Close, which without a fade may exit the panel at once and so clear the record.
    const Base::Action action = m_View.ActionOf(button);
    Close();
    action();
}

void DialogPanel1::OnCreate() {
    BaseDialogPanel::OnCreate();
    AddButtonGroup(1);
}

void DialogPanel2::OnCreate() {
    BaseDialogPanel::OnCreate();
    AddButtonGroup(2);
}

void DialogPanel::OnEnter(const Base::UserData& userData) {
    BaseDialogPanel::OnEnter(userData);
    if (!userData) {
        return;
    }
    m_DialogMode = Params().Mode;
    // Mode 2 shows the group at index 1; mode 0 shows none.
    if (m_DialogMode > std::ssize(m_ModeObjects)) {
        ZellDebug::LogError("DialogPanel has no group of {0} buttons.", m_DialogMode);
    } else if (m_DialogMode > 0) {
        EnableUI(m_ModeObjects.at(m_DialogMode - 1));
    }
}

void DialogPanel::OnExit(bool isShutdown, const Base::UserData& userData) {
    m_DialogMode = 1;
    BaseDialogPanel::OnExit(isShutdown, userData);
}

void DialogPanel::OnCreate() {
    BaseDialogPanel::OnCreate();
    // Must follow the base call, which sets 0.3.
    m_FadeOutTime = 0.2F;
    int buttons = 0;
    for (auto& group : m_ModeObjects) {
        group = &AddButtonGroup(++buttons);
        AddChildPanel(group);
    }
}

void WebGLClickPanel::OnEnter(const Base::UserData& userData) {
    DialogPanel1::OnEnter(userData);
    auto* caption = Owner().Require("bg/btns1/Button_Comfirm").FindInChildren<Engine::UI::Text>();
    if (caption != nullptr) {
        auto* group = caption->Owner().GetOrAdd<Engine::UI::CanvasGroup>();
        // The last pulse may have been killed halfway, leaving the caption faint. The group is the
        // caption's own, so the pulse does not disturb the panel's fade.
        group->SetAlpha(1);
        m_Pulse = Engine::Tween::Start({.from = 1, .to = 0, .seconds = 1, .wrap = Engine::Tween::kYoyo},
                                       {group, &Engine::UI::CanvasGroup::SetAlpha});
    }
}

void WebGLClickPanel::OnExit(bool isShutdown, const Base::UserData& userData) {
    DialogPanel1::OnExit(isShutdown, userData);
    m_Pulse.Kill();
}

} // namespace GM
