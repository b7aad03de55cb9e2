#pragma once

#include "app/ui/panels/DialogView.h"
#include "app/ui/panels/ProgressView.h"
#include "engine/scene/Component.h"

namespace GM {

/// The progress screen of a resource update, with a two-button dialog of its own. It is shown before any table or font
/// has been loaded, so it is no panel of the UI component: whoever needs it instantiates its template and destroys it.
class UpdateResourcePanel final : public Engine::Component {
public:
    /// `progress` is 0 to 1.
    void SetProgress(float progress, std::string_view description) { m_Progress.SetProgress(progress, description); }

    /// Its buttons run their actions and leave it open. Null is logged and changes nothing. The dialog fades in over
    /// the template's `dialogFadeInTime` seconds and takes no click until then: it opens under the finger that asked
    /// for it, and a quick second tap must not answer it.
    void OpenDialog2(const DialogParams* dialogParams);
    void OpenDialog2(const DialogParams& dialogParams) { OpenDialog2(&dialogParams); }
    void CloseDialog2();

protected:
    void OnCreate() override;
    void OnFrame() override { m_Progress.Step(); }
    void DeclareFields(Base::Fields& fields) override;

private:
    ProgressView m_Progress;
    DialogView m_Dialog;
    Base::Ref<Engine::SceneObject> m_Dialog2;
    float m_DialogFadeInTime = 0;
    Engine::RoutineHandle m_DialogFade;
};

} // namespace GM
