#pragma once

#include "app/ui/panels/BaseCanvasPanel.h"
#include "app/ui/panels/ProgressView.h"

namespace Engine::UI {
class Slider;
class Text;
} // namespace Engine::UI

namespace GM {

/// The landscape loading screen of the experiences. It starts at 0% whenever it is opened.
class LoadingPanelH final : public BaseCanvasPanel {
public:
    /// `progress` is 0 to 1.
    void SetProgress(float progress, std::string_view description) { m_Progress.SetProgress(progress, description); }

    void OnEnter(const Base::UserData& userData) override;

protected:
    void OnCreate() override { m_Progress.Bind(Owner().Require("bg")); }
    void OnFrame() override;

private:
    ProgressView m_Progress;
};

/// A loading screen with a bar.
class SceneLoadingPanel final : public BaseCanvasPanel {
public:
    void SetProgress(float progress, std::string_view description);

    void OnEnter(const Base::UserData& userData) override;

protected:
    void OnCreate() override;

private:
    Base::Ref<Engine::UI::Text> m_Description;
    Base::Ref<Engine::UI::Slider> m_Progress;
};

} // namespace GM
