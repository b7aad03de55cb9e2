#include "framework/resource/lists/VersionLists.h"

#include "base/Error.h"

#include <algorithm>

namespace ZellFramework {
namespace {

constexpr const char* kInvalidPack = "Data is invalid.";

void RequireNames(const auto& elements, const char* message) {
    if (std::ranges::any_of(elements, [](const auto& element) { return element.Name.empty(); })) {
        throw Base::Error(message);
    }
}

} // namespace

VersionList::VersionList(std::optional<ListContents> contents, const Refusals& refusals)
    : m_Contents(std::move(contents)), m_InvalidMessage(refusals.invalid) {
    if (m_Contents) {
        RequireNames(m_Contents->assets, refusals.asset);
        RequireNames(m_Contents->resources, refusals.resource);
        RequireNames(m_Contents->fileSystems, refusals.fileSystem);
        RequireNames(m_Contents->resourceGroups, refusals.resourceGroup);
    }
}

const ListContents& VersionList::Contents() const {
    if (!m_Contents) {
        throw Base::Error(m_InvalidMessage);
    }
    return *m_Contents;
}

PackageVersionList::PackageVersionList(std::optional<ListContents> contents)
    : ReleaseVersionList(std::move(contents), {"单机模式版本资源列表无效", "要实例的资源的资源名称为空",
                                               "资源包名称为空", "文件系统名称为null", "资源组名称为null"}) {}

UpdatableVersionList::UpdatableVersionList(std::optional<ListContents> contents)
    : ReleaseVersionList(std::move(contents), {"可更新模式版本资源列表无效"}) {}

LocalVersionList::LocalVersionList(std::optional<ListContents> contents)
    : VersionList(std::move(contents), {"可更新模式本地版本资源列表无效"}) {}

ResourcePackVersionList::ResourcePackVersionList() : VersionList(std::nullopt, {kInvalidPack}) {}

ResourcePackVersionList::ResourcePackVersionList(std::int32_t offset, std::int64_t length, std::int32_t hashCode,
                                                 std::vector<ListedResource> resources)
    : VersionList(ListContents{.resources = std::move(resources)}, {kInvalidPack}),
      m_Offset(offset),
      m_Length(length),
      m_HashCode(hashCode) {}

} // namespace ZellFramework
