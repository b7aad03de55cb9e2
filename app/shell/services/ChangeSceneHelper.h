#pragma once

#include "base/Signal.h"

#include <string>

namespace GM {

/// One switch into an experience's scene. A handler may shut it down and destroy it.
class ChangeSceneHelper final : public Base::Object {
public:
    ChangeSceneHelper();

    /// 0 to 1, of the scene itself and of what it depends on.
    Base::Signal<float> LoadSceneChanged;
    Base::Signal<float> LoadSceneDependencyAsset;
    /// Whether it worked. The default camera and event system are then off; after a failure both are on.
    Base::Signal<bool> LoadSceneComplete;

    /// Unloads every loaded scene and loads this one, by its full asset name.
    void LoadScene(const std::string& sceneAssetName, int priority = 0);
    [[nodiscard]] bool IsLoading() const { return !m_IsChangeSceneComplete; }

    /// Ends the signals. Safe while the app shuts down.
    void Shutdown();

    /// What every switch begins with: it starts to unload the loaded scenes, frees what is then unused, puts the game
    /// speed back to normal and shows the default camera.
    static void ClearStage();
    /// What goes before that when the old scene was in use.
    static void StopSoundsAndEntities();

private:
    void Complete(bool success);

    bool m_IsChangeSceneComplete = false;
};

} // namespace GM
