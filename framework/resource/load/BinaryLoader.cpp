#include "framework/resource/load/BinaryLoader.h"

#include "framework/core/Require.h"
#include "framework/resource/filesystem/IFileSystem.h"
#include "framework/resource/load/ResourceLoader.h"

namespace ZellFramework {

std::optional<std::string> BinaryLoader::GetBinaryPath(const std::string& name) const {
    const std::optional<BinaryLocation> location = GetBinaryLocation(name);
    if (!location || location->storageInFileSystem) {
        return std::nullopt;
    }
    return m_Context.store.PathOf(Find(name)->area, location->relativePath);
}

std::optional<BinaryLocation> BinaryLoader::GetBinaryLocation(const std::string& name) const {
    const ResourceInfo* resource = Find(name);
    if (resource == nullptr || !resource->ready || !resource->IsLoadFromBinary()) {
        return std::nullopt;
    }
    const bool isReadOnly = resource->area == StorageArea::ReadOnly;
    if (resource->UseFileSystem()) {
        return BinaryLocation{isReadOnly, true, ResourceStore::ContainerFileName(resource->fileSystemName),
                              resource->name.FullName()};
    }
    return BinaryLocation{isReadOnly, false, resource->name.FullName()};
}

int BinaryLoader::GetBinaryLength(const std::string& name) const {
    const ResourceInfo* resource = Find(name);
    return resource != nullptr ? resource->length : -1;
}

void BinaryLoader::LoadBinary(const std::string& name, const LoadBinaryCallbacks& callbacks,
                              const Base::UserData& userData) {
    const ResourceInfo* resource = Find(name);
    Require(callbacks, "Load binary callbacks is invalid.");
    const auto refuse = [&](LoadResourceStatus status, const char* why) {
        RefuseLoad(callbacks.onFailure, name, status, Base::Format("Can not load binary '{0}' which {1}.", name, why),
                   userData);
    };
    if (resource == nullptr) {
        refuse(LoadResourceStatus::NotExist, "is not exist");
    } else if (!resource->ready) {
        refuse(LoadResourceStatus::NotReady, "is not ready");
    } else if (!resource->IsLoadFromBinary()) {
        refuse(LoadResourceStatus::TypeError, "is not a binary asset");
    } else if (resource->UseFileSystem()) {
        LoadFromFileSystem(name, callbacks, userData);
    } else {
        const auto onLoaded = [=, this](const std::string&, Base::Bytes bytes, float duration, const Base::UserData&) {
            m_Context.Decrypt(bytes, 0, *resource);
            callbacks.onSuccess(name, bytes, duration, userData);
        };
        const auto onFailed = [=](const std::string&, const std::string& error, const Base::UserData&) {
            callbacks.onFailure(name, LoadResourceStatus::AssetError, error, userData);
        };
        m_Context.LoadFile(resource->area, resource->name.FullName(),
                           LoadBytesCallbacks({this, onLoaded}, {this, onFailed}));
    }
}

void BinaryLoader::LoadFromFileSystem(const std::string& name, const LoadBinaryCallbacks& callbacks,
                                      const Base::UserData& userData) {
    std::optional<Base::Bytes> bytes;
    try {
        bytes = LoadSegment(name, 0, INT32_MAX);
        Require(bytes, "Can not load binary '{0}' which its file system does not hold.", name);
    } catch (const Base::Error& error) {
        RefuseLoad(callbacks.onFailure, name, LoadResourceStatus::AssetError, error.what(), userData);
        return;
    }
    callbacks.onSuccess(name, *bytes, 0, userData);
}

std::optional<Base::Bytes> BinaryLoader::LoadSegment(const std::string& name, int offset, int length) {
    const ResourceInfo& resource = RequireInFileSystem(name);
    std::optional<Base::Bytes> bytes = FileSystemOf(resource).ReadFileSegment(resource.name.FullName(), offset, length);
    if (bytes) {
        m_Context.Decrypt(*bytes, offset, resource);
    }
    return bytes;
}

int BinaryLoader::LoadSegment(const std::string& name, int offset, std::span<std::uint8_t> buffer) {
    const ResourceInfo& resource = RequireInFileSystem(name);
    const int count = FileSystemOf(resource).ReadFileSegment(resource.name.FullName(), offset, buffer);
    m_Context.Decrypt(buffer.first(static_cast<std::size_t>(count)), offset, resource);
    return count;
}

const ResourceInfo* BinaryLoader::Find(const std::string& name) const {
    Require(!name.empty(), "Binary asset name is invalid.");
    return m_Context.catalogue.FindResourceOf(name);
}

const ResourceInfo& BinaryLoader::RequireInFileSystem(const std::string& name) const {
    constexpr std::string_view kRefusal = "Can not load binary '{0}' from file system which {1}.";
    const ResourceInfo* resource = Find(name);
    Require(resource, kRefusal, name, "is not exist");
    Require(resource->ready, kRefusal, name, "is not ready");
    Require(resource->IsLoadFromBinary(), kRefusal, name, "is not a binary asset");
    Require(resource->UseFileSystem(), kRefusal, name, "is not use file system");
    return *resource;
}

IFileSystem& BinaryLoader::FileSystemOf(const ResourceInfo& resource) {
    return m_Context.store.GetFileSystem(resource.fileSystemName, resource.area);
}

} // namespace ZellFramework
