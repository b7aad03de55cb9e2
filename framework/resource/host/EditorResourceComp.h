/*
 * Declares a component that is itself a resource manager: in editor-resource mode ResourceComp
 * gets it from FacadeComp and calls it through the same interface as the manager for packed
 * content. An asset request is described by a LoadAssetInfo record in a waiting list, and
 * CompleteLoad takes one such record with the time it has waited. Assets are also kept in a cache
 * under their names. Callers ask for assets through the public loading interface, which is why the
 * two request overrides are private.
 */
#pragma once

#include "engine/scene/Component.h"
#include "framework/resource/manager/LoadOnlyResourceManager.h"

#include <list>
#include <map>

namespace ZellStage::Runtime {

/// Stands in for the resource manager in editor-resource mode, so that the app runs on unpacked content: the files of
/// the project folder, which the program mounts. It belongs on FacadeComp's object, and disables itself in other modes.
class EditorResourceComp final : public Engine::Component, public ZellFramework::LoadOnlyResourceManager {
public:
    void DeclareFields(Base::Fields& fields) override;

    // Both paths are members of this object and are handed out by reference, so a caller that
    // keeps the reference sees later changes and must not outlive the component.
    [[nodiscard]] const std::string& ReadOnlyPath() const override { return m_ReadOnlyPath; }
    void SetReadOnlyPath(const std::string& path) override;
    [[nodiscard]] const std::string& ReadWritePath() const override { return m_ReadWritePath; }
    void SetReadWritePath(const std::string& path) override;
    // Code that branches on the mode has to cope with Unspecified here, since this class never
    // reports one of the packed modes.
    [[nodiscard]] ZellFramework::ResourceMode ResourceMode() const override {
        return ZellFramework::ResourceMode::Unspecified;
    }
    [[nodiscard]] std::string CurrentVariant() const override { return {}; }

    [[nodiscard]] int LoadWaitingAssetCount() const { return static_cast<int>(m_LoadAssetInfos.size()); }
    /// Warns when only the letters' case is wrong, which some disks would let pass.
    [[nodiscard]] bool HasFile(const std::string& assetName) const;
    // The test is on the pointer, so a name stored with a null asset counts as not cached.
    [[nodiscard]] bool HasCachedAsset(const std::string& assetName) const {
        return GetCachedAsset(assetName) != nullptr;
    }
    [[nodiscard]] std::shared_ptr<Engine::Asset> GetCachedAsset(const std::string& assetName) const;

    [[nodiscard]] ZellFramework::HasAssetResult HasAsset(const std::string& assetName) const override;
    // Giving an asset back does nothing: an entry in m_CachedAssets stays where it is.
    void UnloadAsset(const Base::UserData& /*asset*/) override {}
    void LoadScene(const std::string& sceneAssetName, int priority, const ZellFramework::LoadSceneCallbacks& callbacks,
                   const Base::UserData& userData) override;
    void UnloadScene(const std::string& sceneAssetName, const ZellFramework::UnloadSceneCallbacks& callbacks,
                     const Base::UserData& userData) override;
    [[nodiscard]] std::optional<std::string> GetBinaryPath(const std::string& name) const override;
    [[nodiscard]] int GetBinaryLength(const std::string& name) const override;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    // One request that is still waiting. It has no field for the priority that RequestAsset
    // receives, so waiting entries cannot be ranked by it later.
    struct LoadAssetInfo {
        std::string assetName;
        Base::Type assetType;
        double startTime = 0;
        float delaySeconds = 0;
        ZellFramework::LoadAssetCallbacks callbacks;
        Base::UserData userData;
    };

    void RequestAsset(const std::string& assetName, Base::Type assetType, int priority,
                      const ZellFramework::LoadAssetCallbacks& callbacks, const Base::UserData& userData) override;
    void RequestBinary(const std::string& name, const ZellFramework::LoadBinaryCallbacks& callbacks,
                       const Base::UserData& userData) override;
    void CompleteLoad(const LoadAssetInfo& load, float elapsed);

    bool m_EnableCachedAssets = true;
    int m_LoadAssetCountPerFrame = 1;
    /// To imitate slow loading.
    float m_MinLoadAssetRandomDelaySeconds = 0;
    // Upper end of the delay range. With both ends at 0 the range leaves no room for an added
    // delay.
    float m_MaxLoadAssetRandomDelaySeconds = 0;

    std::string m_ReadOnlyPath;
    std::string m_ReadWritePath;
    // The pointers are shared, so an entry here keeps its asset alive even when nothing else uses
    // it.
    std::map<std::string, std::shared_ptr<Engine::Asset>> m_CachedAssets;
    // A list lets an entry be removed from the middle, or a new one be added, without moving the
    // others or breaking references to them.
    std::list<LoadAssetInfo> m_LoadAssetInfos;
};

} // namespace ZellStage::Runtime
