#pragma once

#include "engine/assets/AssetBundle.h"
#include "engine/scene/Scenes.h"
#include "framework/resource/host/BaseResourceHelpers.h"
#include "framework/resource/host/load/ByteRead.h"

namespace ZellStage::Runtime {

/// Stands for a loaded scene in the asset pool.
class SceneAsset final : public Base::Object {};

/// Opens resources as asset bundles and loads from them. Where the engine says why a step failed, that is logged.
class DefaultLoadResourceAgentHelper final : public BaseLoadResourceAgentHelper {
public:
    void ReadFile(const std::string& fullPath) override;
    void ReadFile(ZellFramework::IFileSystem& fileSystem, const std::string& name) override;
    void ReadBytes(const std::string& fullPath) override;
    void ReadBytes(ZellFramework::IFileSystem& fileSystem, const std::string& name) override;
    void ParseBytes(Base::Bytes bytes) override;
    void LoadAsset(const Base::UserData& resource, const std::string& assetName, Base::Type assetType,
                   bool isScene) override;
    void Reset() override;

    /// Before the managers' tick, so that an agent that finishes gets its next task in the same frame.
    [[nodiscard]] int FrameOrder() const override { return -1; }

protected:
    void OnFrame() override;

private:
    using OpenRequest = std::shared_ptr<const Engine::AssetBundle::OpenRequest>;

    /// Logs `complaint` if the step's own event, or the update or error event, has no handler.
    [[nodiscard]] bool IsHeard(bool hasCompleteHandler, std::string_view complaint) const;

    void PollBytes();
    void PollBundle(OpenRequest& request, bool isFromFile);
    void PollAsset();
    void PollScene();

    void ReportProgress(ZellFramework::LoadResourceProgress type, float progress);
    void ReportError(ZellFramework::LoadResourceStatus status, const std::string& message,
                     const std::string& reason = {});

    /// The path or the asset name, for messages.
    std::string m_Subject;
    float m_LastProgress = 0;

    /// At most one of these is under way.
    std::optional<ByteRead> m_ByteRead;
    OpenRequest m_FileBundleRequest;
    OpenRequest m_BytesBundleRequest;
    std::shared_ptr<const Engine::AssetBundle::LoadRequest> m_AssetRequest;
    std::shared_ptr<const Engine::SceneOperation> m_AsyncOperation;
};

} // namespace ZellStage::Runtime
