#pragma once

#include <cstdint>

namespace ZellFramework {

enum class ResourceMode : std::uint8_t {
    Unspecified = 0,
    /// Everything ships with the app.
    Package = 1,
    /// A group is downloaded before any of its assets can be loaded.
    Updatable = 2,
    /// A resource is downloaded when one of its assets is first asked for.
    UpdatableWhilePlaying = 3,
};

/// How a resource is opened. The first four are asset bundles; a binary resource is handed over as bytes.
enum class LoadType : std::uint8_t {
    LoadFromFile = 0,
    LoadFromMemory = 1,
    LoadFromMemoryAndQuickDecrypt = 2,
    LoadFromMemoryAndDecrypt = 3,
    LoadFromBinary = 4,
    LoadFromBinaryAndQuickDecrypt = 5,
    LoadFromBinaryAndDecrypt = 6,
};

enum class HasAssetResult : std::uint8_t {
    NotExist = 0,
    NotReady = 1,
    AssetOnDisk = 2,
    AssetOnFileSystem = 3,
    BinaryOnDisk = 4,
    BinaryOnFileSystem = 5,
};

enum class LoadResourceStatus : std::uint8_t {
    Success = 0,
    NotExist = 1,
    NotReady = 2,
    DependencyError = 3,
    TypeError = 4,
    AssetError = 5,
};

enum class LoadResourceProgress : std::uint8_t {
    Unknown = 0,
    ReadResource = 1,
    LoadResource = 2,
    LoadAsset = 3,
    LoadScene = 4,
};

enum class CheckVersionListResult : std::uint8_t { Updated = 0, NeedUpdate = 1 };

} // namespace ZellFramework
