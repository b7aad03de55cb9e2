#pragma once

#include "base/Bytes.h"
#include "base/Delegate.h"
#include "base/UserData.h"
#include "framework/resource/manager/ResourceTypes.h"

#include <span>
#include <string>

// What the resource manager calls back, always on the main thread. Durations are real seconds.
//
// A set of callbacks is a value, copied by the request that it is given to. Only its success callback is required;
// a set made without arguments stands for none, and requests refuse it.
//
//     resources.LoadAsset(name, LoadAssetCallbacks({this, &Panel::OnLoaded}, {this, &Panel::OnFailed}));

namespace ZellFramework {

class IResourceGroup;

/// `asset` shares the engine's asset: `asset.As<Engine::TextAsset>()`, or `Share` to keep it. Give it back with
/// `UnloadAsset` when it is no longer needed.
using LoadAssetSuccessCallback = Base::Delegate<void(const std::string& assetName, const Base::UserData& asset,
                                                     float duration, const Base::UserData& userData)>;
using LoadSceneSuccessCallback =
    Base::Delegate<void(const std::string& sceneAssetName, float duration, const Base::UserData& userData)>;
using LoadBytesSuccessCallback = Base::Delegate<void(const std::string& nameOrUri, const Base::Bytes& bytes,
                                                     float duration, const Base::UserData& userData)>;

using LoadFailureCallback = Base::Delegate<void(const std::string& assetName, LoadResourceStatus status,
                                                const std::string& errorMessage, const Base::UserData& userData)>;
using LoadBytesFailureCallback =
    Base::Delegate<void(const std::string& fileUri, const std::string& errorMessage, const Base::UserData& userData)>;

using LoadUpdateCallback =
    Base::Delegate<void(const std::string& assetName, float progress, const Base::UserData& userData)>;
using LoadDependencyCallback = Base::Delegate<void(const std::string& assetName, const std::string& dependencyAssetName,
                                                   int loadedCount, int totalCount, const Base::UserData& userData)>;

using UnloadSceneCallback = Base::Delegate<void(const std::string& sceneAssetName, const Base::UserData& userData)>;

using UpdateVersionListSuccessCallback =
    Base::Delegate<void(const std::string& downloadPath, const std::string& downloadUri)>;
using UpdateVersionListFailureCallback =
    Base::Delegate<void(const std::string& downloadUri, const std::string& errorMessage)>;

/// What every set has: whether it was given a success callback.
class CallbackSet {
public:
    explicit operator bool() const { return m_IsGiven; }

protected:
    CallbackSet() = default;
    CallbackSet(bool hasSuccessCallback, const char* refusal);

private:
    bool m_IsGiven = false;
};

struct LoadAssetCallbacks : CallbackSet {
    LoadAssetCallbacks() = default;
    explicit LoadAssetCallbacks(const LoadAssetSuccessCallback& success, const LoadFailureCallback& failure = {},
                                const LoadUpdateCallback& update = {}, const LoadDependencyCallback& dependency = {});

    LoadAssetSuccessCallback onSuccess;
    /// Without it, a request that is refused at once throws.
    LoadFailureCallback onFailure;
    LoadUpdateCallback onUpdate;
    LoadDependencyCallback onDependency;
};

struct LoadSceneCallbacks : CallbackSet {
    LoadSceneCallbacks() = default;
    explicit LoadSceneCallbacks(const LoadSceneSuccessCallback& success, const LoadFailureCallback& failure = {},
                                const LoadUpdateCallback& update = {}, const LoadDependencyCallback& dependency = {});

    LoadSceneSuccessCallback onSuccess;
    LoadFailureCallback onFailure;
    LoadUpdateCallback onUpdate;
    LoadDependencyCallback onDependency;
};

struct UnloadSceneCallbacks : CallbackSet {
    UnloadSceneCallbacks() = default;
    explicit UnloadSceneCallbacks(const UnloadSceneCallback& success, const UnloadSceneCallback& failure = {});

    UnloadSceneCallback onSuccess;
    UnloadSceneCallback onFailure;
};

struct LoadBinaryCallbacks : CallbackSet {
    LoadBinaryCallbacks() = default;
    explicit LoadBinaryCallbacks(const LoadBytesSuccessCallback& success, const LoadFailureCallback& failure = {});

    LoadBytesSuccessCallback onSuccess;
    LoadFailureCallback onFailure;
};

struct LoadBytesCallbacks : CallbackSet {
    LoadBytesCallbacks() = default;
    explicit LoadBytesCallbacks(const LoadBytesSuccessCallback& success, const LoadBytesFailureCallback& failure = {});

    LoadBytesSuccessCallback onSuccess;
    LoadBytesFailureCallback onFailure;
};

struct UpdateVersionListCallbacks : CallbackSet {
    UpdateVersionListCallbacks() = default;
    explicit UpdateVersionListCallbacks(const UpdateVersionListSuccessCallback& success,
                                        const UpdateVersionListFailureCallback& failure = {});

    UpdateVersionListSuccessCallback onSuccess;
    UpdateVersionListFailureCallback onFailure;
};

using InitResourcesCompleteCallback = Base::Action;
using CheckResourcesCompleteCallback =
    Base::Delegate<void(int movedCount, int removedCount, int updateCount, std::int64_t updateTotalLength,
                        std::int64_t updateTotalCompressedLength)>;
using ApplyResourcesCompleteCallback = Base::Delegate<void(const std::string& resourcePackPath, bool result)>;
using UpdateResourcesCompleteCallback = Base::Delegate<void(IResourceGroup& resourceGroup, bool result)>;

struct ResourceInfo;

/// Decrypts in place some bytes of a resource, which begin `fileOffset` bytes into it.
using DecryptResourceCallback =
    Base::Delegate<void(std::span<std::uint8_t> bytes, std::int64_t fileOffset, const ResourceInfo& resource)>;

} // namespace ZellFramework
