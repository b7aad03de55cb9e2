#pragma once

#include "base/Type.h"
#include "framework/resource/manager/ResourceCallbacks.h"

#include <optional>

namespace ZellFramework {

/// Where a binary resource is stored.
struct BinaryLocation {
    bool storageInReadOnly = false;
    bool storageInFileSystem = false;
    /// Within its area: its own file, or its container.
    std::string relativePath;
    /// Within its container; empty when it has none.
    std::string fileName;
};

/// Getting at assets by name, which begins "Assets/": what the resource manager and its host component both offer.
/// Each family of overloads ends in a virtual function.
class IResourceAccess {
public:
    static constexpr int LoadAssetDefaultPriority = 0;

    virtual ~IResourceAccess() = default;

    [[nodiscard]] virtual HasAssetResult HasAsset(const std::string& assetName) const = 0;

    /// Loads the asset's dependencies and then the asset; a higher priority goes first. Success comes in a later frame,
    /// but a refusal comes before the call returns.
    void LoadAsset(const std::string& assetName, Base::Type assetType, int priority,
                   const LoadAssetCallbacks& callbacks, const Base::UserData& userData = {}) {
        RequestAsset(assetName, assetType, priority, callbacks, userData);
    }
    void LoadAsset(const std::string& assetName, const LoadAssetCallbacks& callbacks,
                   const Base::UserData& userData = {}) {
        RequestAsset(assetName, {}, LoadAssetDefaultPriority, callbacks, userData);
    }
    void LoadAsset(const std::string& assetName, Base::Type assetType, const LoadAssetCallbacks& callbacks,
                   const Base::UserData& userData = {}) {
        RequestAsset(assetName, assetType, LoadAssetDefaultPriority, callbacks, userData);
    }
    void LoadAsset(const std::string& assetName, int priority, const LoadAssetCallbacks& callbacks,
                   const Base::UserData& userData = {}) {
        RequestAsset(assetName, {}, priority, callbacks, userData);
    }

    /// Once for each successful load. The asset stays pooled for a while, in case it is wanted again.
    virtual void UnloadAsset(const Base::UserData& asset) = 0;

    /// None unless it is a binary resource that is ready and a plain file.
    [[nodiscard]] virtual std::optional<std::string> GetBinaryPath(const std::string& binaryAssetName) const = 0;
    /// None unless it is a binary resource that is ready.
    [[nodiscard]] virtual std::optional<BinaryLocation> GetBinaryLocation(const std::string& binaryAssetName) const = 0;
    /// -1 for an unknown name.
    [[nodiscard]] virtual int GetBinaryLength(const std::string& binaryAssetName) const = 0;

    void LoadBinary(const std::string& binaryAssetName, const LoadBinaryCallbacks& callbacks,
                    const Base::UserData& userData = {}) {
        RequestBinary(binaryAssetName, callbacks, userData);
    }

    /// These read a binary resource out of its container at once. The forms with a buffer return how much they read.
    [[nodiscard]] virtual std::optional<Base::Bytes> LoadBinaryFromFileSystem(const std::string& binaryAssetName) {
        return LoadBinarySegmentFromFileSystem(binaryAssetName, 0, INT32_MAX);
    }
    virtual int LoadBinaryFromFileSystem(const std::string& binaryAssetName, std::span<std::uint8_t> buffer) {
        return LoadBinarySegmentFromFileSystem(binaryAssetName, 0, buffer);
    }
    [[nodiscard]] virtual std::optional<Base::Bytes> LoadBinarySegmentFromFileSystem(const std::string& binaryAssetName,
                                                                                     int offset, int length) = 0;
    virtual int LoadBinarySegmentFromFileSystem(const std::string& binaryAssetName, int offset,
                                                std::span<std::uint8_t> buffer) = 0;

private:
    virtual void RequestAsset(const std::string& assetName, Base::Type assetType, int priority,
                              const LoadAssetCallbacks& callbacks, const Base::UserData& userData) = 0;
    virtual void RequestBinary(const std::string& binaryAssetName, const LoadBinaryCallbacks& callbacks,
                               const Base::UserData& userData) = 0;
};

} // namespace ZellFramework
