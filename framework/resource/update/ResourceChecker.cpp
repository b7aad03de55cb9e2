/*
 * Decides for each offered resource whether the shipped copy serves, a downloaded one serves, or
 * it must be downloaded, and clears the read-write folder of the rest. CheckResources asks for
 * three lists, which may arrive in any order. Each fills its own optional, and
 * RefreshCheckInfoStatus does nothing until all three are filled. Place then takes the downloaded
 * entries it keeps out of m_ReadWriteEntries, so what is left there is what to delete. The
 * optionals are not cleared and a list that arrives twice is refused, so a checker serves one
 * check.
 */
#include "framework/resource/update/ResourceChecker.h"

#include "base/File.h"
#include "framework/core/Require.h"
#include "framework/core/ZellLog.h"
#include "framework/resource/download/IDownloadManager.h"
#include "framework/resource/manager/ListEntries.h"

#include <iterator>

namespace ZellFramework {

void ResourceChecker::CheckResources(const Complete& complete) {
    Require(m_Context.helper, "资源辅助器ResourceHelper未设置");
    Require(!m_Context.store.Folder(StorageArea::ReadOnly).empty(), "未设置资源只读区路径");
    Require(!m_Context.store.Folder(StorageArea::ReadWrite).empty(), "未设置资源读写区路径");
    m_Complete = complete;

    if (const std::optional<Base::Bytes> downloaded = std::exchange(m_Context.versionData, std::nullopt)) {
        OnUpdatableListLoaded(*downloaded);
    } else {
        const auto onLoaded = [this](const std::string&, const Base::Bytes& bytes, float, const Base::UserData&) {
            OnUpdatableListLoaded(bytes);
        };
        const auto onFailed = [](const std::string& uri, const std::string& error, const Base::UserData&) {
            Fail("远端最新版本资源列表加载失败 '{0}' ，错误信息： '{1}'.", uri, OrEmptyMark(error));
        };
        m_Context.LoadFile(StorageArea::ReadWrite, RemoteVersionListFileName,
                           LoadBytesCallbacks({this, onLoaded}, {this, onFailed}));
    }
    LoadLocalList(StorageArea::ReadOnly);
    LoadLocalList(StorageArea::ReadWrite);
}

void ResourceChecker::LoadLocalList(StorageArea area) {
    const auto onLoaded = [this, area](const std::string&, const Base::Bytes& bytes, float, const Base::UserData&) {
        OnLocalListLoaded(area, bytes);
    };
    // A list that cannot be loaded counts as an empty one, as on a first start when nothing has
    // been downloaded yet.
    const auto onFailed = [this, area](const std::string&, const std::string&, const Base::UserData&) {
        OnLocalListLoaded(area, std::nullopt);
    };
    m_Context.LoadFile(area, LocalVersionListFileName, LoadBytesCallbacks({this, onLoaded}, {this, onFailed}));
}

void ResourceChecker::OnUpdatableListLoaded(Base::ByteView bytes) {
    Require(!m_Offered, "远端最新的资源列表信息已经解析完毕,不能重复解析");
    try {
        Base::MemoryStream stream(bytes);
        const UpdatableVersionList list = m_Context.updatableSerializer->Deserialize(stream);
        Require(list.IsValid(), "反序列化可更新模式版本资源列表失败");
        m_Offered =
            m_Context.catalogue.Fill(list.Contents(), CheckedEntries(list.Contents()), m_Context.currentVariant);
    } catch (const Base::Error& error) {
        const std::string path = m_Context.store.PathOf(StorageArea::ReadWrite, RemoteVersionListFileName);
        // Deleted so that the next start does not read the same damaged list again.
        Base::File::Delete(path);
        Fail("{0}: {1}", path, error);
    }
    RefreshCheckInfoStatus();
}

void ResourceChecker::OnLocalListLoaded(StorageArea area, std::optional<Base::ByteView> bytes) {
    const bool isReadOnly = area == StorageArea::ReadOnly;
    std::optional<LocalEntries>& entries = isReadOnly ? m_ReadOnlyEntries : m_ReadWriteEntries;
    Require(!entries, bytes ? "重复解析本地{0}的资源列表" : "本地{0}的资源列表重复解析",
            isReadOnly ? "只读区" : "读写区");
    try {
        entries = bytes ? ParseLocalList(area, *bytes) : LocalEntries();
    } catch (const Base::Error& error) {
        // A damaged shipped list cannot be made up for by a download, so it ends the check. A
        // damaged read-write list becomes an empty map, not a missing one, or the check would wait
        // for ever.
        if (isReadOnly) {
            Fail("{0}: {1}", m_Context.store.PathOf(area, LocalVersionListFileName), error);
        }
        ZellLog::Warning("The list of downloaded resources is damaged, so they will be downloaded again: {0}", error);
        entries.emplace();
    }
    RefreshCheckInfoStatus();
}

ResourceChecker::LocalEntries ResourceChecker::ParseLocalList(StorageArea area, Base::ByteView bytes) const {
    const bool isReadOnly = area == StorageArea::ReadOnly;
    const char* const areaName = isReadOnly ? "只读区" : "读写区";
    Base::MemoryStream stream(bytes);
    const LocalVersionList list = isReadOnly ? m_Context.readOnlySerializer->Deserialize(stream)
                                             : m_Context.readWriteSerializer->Deserialize(stream);
    Require(list.IsValid(), "反序列化{0}版本资源列表失败", areaName);

    LocalEntries entries;
    for (const ResourceEntry& entry : CheckedEntries(list.Contents())) {
        Require(entries.emplace(entry.name, entry).second, "你必须保证 '{0}'在{1}中的信息是唯一的",
                entry.name.FullName(), areaName);
    }
    return entries;
}

ResourceChecker::LocalEntries::iterator ResourceChecker::AscendingLookup::Find(const ResourceName& name) {
    // Out of order, the walk would miss it: search from the start instead.
    if (m_Next != m_Entries.begin() && name < std::prev(m_Next)->first) {
        return m_Entries.find(name);
    }
    // The position is kept between calls, so ascending names step over each entry once. With the
    // entries a, c and e, asking for b stops at c and finds nothing, and asking for c then finds
    // it without a step.
    while (m_Next != m_Entries.end() && m_Next->first < name) {
        ++m_Next;
    }
    return m_Next != m_Entries.end() && m_Next->first == name ? m_Next : m_Entries.end();
}

// The erased iterator may be m_Next itself, which would then be dead, so the walk goes on from the
// entry after it.
void ResourceChecker::AscendingLookup::Erase(LocalEntries::iterator found) {
    m_Next = m_Entries.erase(found);
}

void ResourceChecker::RefreshCheckInfoStatus() {
    if (!m_Offered || !m_ReadOnlyEntries || !m_ReadWriteEntries) {
        return;
    }
    CheckResult result;
    AscendingLookup shipped(*m_ReadOnlyEntries);
    AscendingLookup stored(*m_ReadWriteEntries);
    for (ResourceInfo* resource : *m_Offered) {
        Place(*resource, shipped, stored, result);
    }
    // Say A, B and C were downloaded, and the new list has the same A, a changed B and no C. Place
    // has taken out only A, so the old B and C are deleted here and removedCount is 2.
    for (const auto& [name, unwanted] : *m_ReadWriteEntries) {
        m_Context.store.Remove(unwanted);
        ++result.removedCount;
    }
    if (result.movedCount > 0 || result.removedCount > 0) {
        m_Context.store.RemoveEmptyFileSystems();
    }
    // What no list names, such as the partial file of a resource that the server has dropped, would stay for good.
    if (const int strays = m_Context.store.RemoveFilesBut(NamedFiles()); strays > 0) {
        ZellLog::Info("{0} files that the list of resources does not name were deleted", strays);
    }
    m_Context.store.RemoveEmptyFolders();
    // Has to stay last: the manager drops a worker whose job is done, so no member may be used
    // after this.
    m_Complete(result);
}

std::set<std::string> ResourceChecker::NamedFiles() const {
    // The two lists lie in the same folder and would be deleted as strays if they were not named.
    std::set<std::string> names{RemoteVersionListFileName, LocalVersionListFileName};
    for (const ResourceInfo* resource : *m_Offered) {
        // Each is downloaded as a plain file, and only then put in its container, if it has one.
        names.insert(PartialDownloadPath(resource->name.FullName()));
        names.insert(resource->UseFileSystem() ? ResourceStore::ContainerFileName(resource->fileSystemName)
                                               : resource->name.FullName());
    }
    return names;
}

void ResourceChecker::Place(ResourceInfo& resource, AscendingLookup& shipped, AscendingLookup& stored,
                            CheckResult& result) {
    const auto inShipped = shipped.Find(resource.name);
    // The container has to match too, because a shipped resource cannot be moved. A downloaded
    // entry of the same name is then not needed, and stays in the map to be deleted.
    if (inShipped != m_ReadOnlyEntries->end() && inShipped->second.HasSameContents(resource) &&
        inShipped->second.fileSystemName == resource.fileSystemName) {
        resource.area = StorageArea::ReadOnly;
        resource.ready = true;
        return;
    }

    const auto inStored = stored.Find(resource.name);
    // Holds reads the whole resource, so it comes after the cheap tests.
    if (inStored == m_ReadWriteEntries->end() || !inStored->second.HasSameContents(resource) ||
        !m_Context.store.Holds(inStored->second)) {
        result.toUpdate.push_back(&resource);
        return;
    }
    if (inStored->second.fileSystemName != resource.fileSystemName) {
        m_Context.store.Move(inStored->second, resource);
        ++result.movedCount;
    }
    // Without this the loop in RefreshCheckInfoStatus would delete the file just kept. What is
    // recorded next is the offered entry, as it names the container where the file now lies.
    stored.Erase(inStored);
    m_Context.store.Record(resource);
    resource.ready = true;
}

} // namespace ZellFramework
