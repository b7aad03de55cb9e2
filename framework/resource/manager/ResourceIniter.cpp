/*
 * Reads the list in the read-only area and fills the catalogue from it, with each resource marked
 * as ready there. The load answers through callbacks, so the catalogue may still be empty when
 * InitResources returns.
 */
#include "framework/resource/manager/ResourceIniter.h"

#include "base/Fields.h"
#include "framework/core/Require.h"
#include "framework/resource/manager/ListEntries.h"

namespace ZellFramework {

void ResourceIniter::InitResources(const Base::Action& complete) {
    Require(m_Context.helper, "资源管理器ResourceManager的资源辅助器ResourceHelper为空");
    Require(!m_Context.store.Folder(StorageArea::ReadOnly).empty(), "ResourceManager的资源只读区路径为空");

    const auto onLoaded = [this, complete](const std::string& uri, const Base::Bytes& bytes, float,
                                           const Base::UserData&) {
        // Filling comes first, so that `complete` finds the catalogue usable; if it throws,
        // `complete` is not called.
        Base::Within(uri, [&] { Fill(bytes); });
        complete();
    };
    const auto onFailed = [](const std::string& uri, const std::string& error, const Base::UserData&) {
        Fail("远端资源版本列表 '{0}' 读取失败, 错误信息：'{1}'", uri, OrEmptyMark(error));
    };
    m_Context.LoadFile(StorageArea::ReadOnly, RemoteVersionListFileName,
                       LoadBytesCallbacks({this, onLoaded}, {this, onFailed}));
}

void ResourceIniter::Fill(const Base::Bytes& bytes) {
    Base::MemoryStream stream(bytes);
    const PackageVersionList list = m_Context.packageSerializer->Deserialize(stream);
    Require(list.IsValid(), "反序列化单机模式资源版本列表失败");

    std::vector<ResourceEntry> entries = CheckedEntries(list.Contents());
    for (ResourceEntry& entry : entries) {
        // Must precede the catalogue's Fill, which adds these lengths to the groups' totals.
        entry.compressedLength = entry.length;
    }
    for (ResourceInfo* info : m_Context.catalogue.Fill(list.Contents(), entries, m_Context.currentVariant)) {
        // Until this is set, a resource has the defaults of ResourceInfo: not ready, and in the
        // read-write area.
        info->area = StorageArea::ReadOnly;
        info->ready = true;
    }
}

} // namespace ZellFramework
