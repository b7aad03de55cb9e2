#pragma once

#include "base/OrderedMap.h"
#include "framework/core/BaseManager.h"
#include "framework/resource/manager/IResourceAccess.h"

#include <algorithm>

namespace ZellFramework {

/// The part of the UI, entity and sound managers that waits for assets.
///
/// An `Info` is one request, with an `id`, an `assetName` and whatever else its manager needs. A load cannot be
/// stopped, so a request that is cancelled is only forgotten: its progress is still reported, its failure is not, and
/// its asset is discarded on arrival. Its id is free again at once.
template <class Info>
class LoadingManager : public BaseManager {
protected:
    /// The callbacks of a load may come inside this call. If it throws, no request is left behind.
    void BeginLoad(Info request, int priority) {
        const auto info = std::make_shared<Info>(std::move(request));
        m_Loading.Add(info->id, info);
        try {
            m_ResourceManager->LoadAsset(info->assetName, priority, m_LoadAssetCallbacks, info);
        } catch (...) {
            EndLoad(*info);
            throw;
        }
    }

    /// False when no request has that id.
    bool CancelLoad(int id) { return m_Loading.Remove(id); }
    void CancelAllLoads() { m_Loading.Clear(); }

    [[nodiscard]] bool IsLoading(int id) const { return m_Loading.Contains(id); }
    [[nodiscard]] std::vector<int> LoadingIds() const { return m_Loading.Keys(); }
    [[nodiscard]] bool IsLoadingAsset(std::string_view assetName) const {
        return std::ranges::any_of(m_Loading,
                                   [&](const auto& loading) { return loading.second->assetName == assetName; });
    }

    /// From here on, whatever a load reports is dropped.
    void BeginShutdown() {
        m_IsShutdown = true;
        CancelAllLoads();
    }
    [[nodiscard]] bool IsShutdown() const { return m_IsShutdown; }

    virtual void OnLoaded(const Info& info, const Base::UserData& asset, float duration) = 0;
    virtual void OnDiscarded(const Base::UserData& asset) = 0;
    virtual void OnLoadFailed(const Info& info, LoadResourceStatus status, const std::string& errorMessage) = 0;
    virtual void OnLoadProgress(const Info& info, float progress) = 0;
    virtual void OnDependencyLoaded(const Info& info, const std::string& dependency, int loadedCount,
                                    int totalCount) = 0;

    Base::Ref<IResourceAccess> m_ResourceManager;

private:
    /// False when the request had been cancelled.
    bool EndLoad(const Info& info) {
        const std::shared_ptr<Info>* current = m_Loading.Find(info.id);
        return current != nullptr && current->get() == &info && m_Loading.Remove(info.id);
    }

    void Succeeded(const std::string&, const Base::UserData& asset, float duration, const Base::UserData& userData) {
        if (m_IsShutdown) {
            return;
        }
        if (const auto info = userData.Share<Info>(); EndLoad(*info)) {
            OnLoaded(*info, asset, duration);
        } else {
            OnDiscarded(asset);
        }
    }

    void Failed(const std::string&, LoadResourceStatus status, const std::string& errorMessage,
                const Base::UserData& userData) {
        if (const auto info = userData.Share<Info>(); EndLoad(*info) && !m_IsShutdown) {
            OnLoadFailed(*info, status, errorMessage);
        }
    }

    void Advanced(const std::string&, float progress, const Base::UserData& userData) {
        if (!m_IsShutdown) {
            OnLoadProgress(userData.Cast<Info>(), progress);
        }
    }

    void GotDependency(const std::string&, const std::string& dependency, int loadedCount, int totalCount,
                       const Base::UserData& userData) {
        if (!m_IsShutdown) {
            OnDependencyLoaded(userData.Cast<Info>(), dependency, loadedCount, totalCount);
        }
    }

    Base::OrderedMap<int, std::shared_ptr<Info>> m_Loading;
    const LoadAssetCallbacks m_LoadAssetCallbacks{{this, &LoadingManager::Succeeded},
                                                  {this, &LoadingManager::Failed},
                                                  {this, &LoadingManager::Advanced},
                                                  {this, &LoadingManager::GotDependency}};
    bool m_IsShutdown = false;
};

} // namespace ZellFramework
