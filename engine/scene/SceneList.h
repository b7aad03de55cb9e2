#pragma once

#include "engine/scene/Runtime.h"
#include "engine/scene/Scenes.h"

#include <deque>

namespace Engine {

/// Behind Scenes: owns the loaded scenes and works through loads and unloads. Private to this module.
class SceneList final : public Service {
public:
    Scene& Load(const std::string& assetName);
    Scene& Active();
    [[nodiscard]] Scene* Find(std::string_view name) const;

    std::shared_ptr<const SceneOperation> QueueLoad(std::string_view name);
    std::shared_ptr<const SceneOperation> QueueUnload(Scene& scene);
    /// Does this frame's share of the queue.
    void Advance();

    [[nodiscard]] bool IsReplacing() const { return replacement.has_value(); }
    /// In one batch with whatever else is doomed, which goes first.
    void DestroyAll();
    void LoadReplacement();

    std::vector<std::unique_ptr<Scene>> scenes;
    Base::Ref<Scene> active;
    std::optional<std::string> replacement;
    Base::Signal<Scene&> loaded;
    Base::Signal<Scene&> unloaded;

private:
    struct Job {
        std::shared_ptr<SceneOperation> operation = std::make_shared<SceneOperation>();
        Base::Ref<Scene> toUnload;
        std::optional<std::string> toLoad;
        std::optional<std::vector<std::string>> references;
        std::vector<std::shared_ptr<Asset>> imported; ///< The first so many of the references, kept until the load.
    };

    /// True once the scene is there.
    bool ContinueLoad(Job& job);
    void Destroy(const std::vector<Scene*>& doomed);

    std::deque<Job> m_Jobs;
};

} // namespace Engine
