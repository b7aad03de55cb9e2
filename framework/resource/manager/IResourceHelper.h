#pragma once

#include "base/Signal.h"
#include "base/Type.h"
#include "framework/resource/manager/ResourceCallbacks.h"

// What the resource manager needs of the engine.

namespace ZellFramework {

class IFileSystem;

class IResourceHelper {
public:
    virtual ~IResourceHelper() = default;

    /// Reads a whole file, given as a path, a "file:///" address or a web address, and calls back in a later frame.
    virtual void LoadBytes(const std::string& fileUri, const LoadBytesCallbacks& callbacks,
                           const Base::UserData& userData) = 0;
    virtual void UnloadScene(const std::string& sceneAssetName, const UnloadSceneCallbacks& callbacks,
                             const Base::UserData& userData) = 0;
    /// An asset or an opened resource has left its pool.
    virtual void Release(const Base::UserData& objectToRelease) = 0;
};

/// Takes one load agent through its steps, one at a time. Each ends in its own event or in the error event, perhaps
/// before the call returns. A handler may reset the helper or start the next step.
class ILoadResourceAgentHelper {
public:
    virtual ~ILoadResourceAgentHelper() = default;

    Base::Signal<LoadResourceProgress, float> LoadResourceAgentHelperUpdate;
    /// With the opened resource.
    Base::Signal<const Base::UserData&> LoadResourceAgentHelperReadFileComplete;
    /// The handler may take the bytes.
    Base::Signal<Base::Bytes&> LoadResourceAgentHelperReadBytesComplete;
    /// With the opened resource.
    Base::Signal<const Base::UserData&> LoadResourceAgentHelperParseBytesComplete;
    /// With the asset.
    Base::Signal<const Base::UserData&> LoadResourceAgentHelperLoadComplete;
    Base::Signal<LoadResourceStatus, const std::string&> LoadResourceAgentHelperError;

    virtual void ReadFile(const std::string& fullPath) = 0;
    virtual void ReadFile(IFileSystem& fileSystem, const std::string& name) = 0;
    virtual void ReadBytes(const std::string& fullPath) = 0;
    virtual void ReadBytes(IFileSystem& fileSystem, const std::string& name) = 0;
    virtual void ParseBytes(Base::Bytes bytes) = 0;
    virtual void LoadAsset(const Base::UserData& resource, const std::string& assetName, Base::Type assetType,
                           bool isScene) = 0;
    /// Drops the step under way, which then reports nothing.
    virtual void Reset() = 0;
};

} // namespace ZellFramework
