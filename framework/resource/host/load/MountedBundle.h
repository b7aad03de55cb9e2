#pragma once

#include "engine/assets/AssetBundle.h"
#include "engine/scene/Assets.h"

namespace ZellStage::Runtime {

/// What the default helpers open a resource as: a bundle whose assets and scenes the engine can find by name. Those
/// that have been loaded outlive it for as long as they are in use.
class MountedBundle {
public:
    explicit MountedBundle(std::shared_ptr<Engine::AssetBundle> bundle) : m_Bundle(std::move(bundle)) {
        Engine::Assets::Mount(m_Bundle);
    }
    MountedBundle(const MountedBundle&) = delete;
    MountedBundle& operator=(const MountedBundle&) = delete;
    ~MountedBundle() { Unmount(); }

    [[nodiscard]] Engine::AssetBundle& Bundle() const { return *m_Bundle; }
    void Unmount() const { Engine::Assets::Unmount(m_Bundle.get()); }

private:
    std::shared_ptr<Engine::AssetBundle> m_Bundle;
};

} // namespace ZellStage::Runtime
