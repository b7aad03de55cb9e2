#pragma once

#include "app/shell/procedures/experience/PanelRequests.h"

namespace GM {

class LoadingPanelH;

/// Clears the stage of sounds, entities and scenes, and loads one scene behind the loading panel.
/// After a failed load the panel stays and says so.
class SceneChangeScreen final : public Base::Object {
public:
    /// By the scene's short name; with an empty one it is complete at once. The load begins `delay` seconds after the
    /// panel has opened.
    void Open(std::string sceneName, float delay);
    /// Once a tick. True when the scene is there.
    [[nodiscard]] bool Update(float elapseSeconds);
    void Close(bool isShutdown);

private:
    template <class Args, class Handler>
    void ListenTo(auto id, Handler handle);
    void ListenToScene();

    std::string m_SceneName;
    PanelRequests m_Panels;
    Base::Ref<LoadingPanelH> m_Panel;
    std::optional<float> m_SecondsToLoad;
    bool m_IsComplete = false;
};

} // namespace GM
