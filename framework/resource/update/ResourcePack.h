#pragma once

#include "base/Stream.h"
#include "framework/resource/lists/VersionListSerializers.h"
#include "framework/resource/manager/ResourceInfo.h"

namespace ZellFramework {

/// An open resource pack: a list, followed by the resources as a server would send them.
class ResourcePack {
public:
    struct Entry {
        ResourceEntry resource;
        /// Within the data area.
        std::int64_t offset = 0;
    };

    /// Throws unless the list is sound and accounts for the file's length.
    ResourcePack(const std::string& path, const ResourcePackVersionListSerializer& serializer);

    [[nodiscard]] const std::string& Path() const { return m_File.Path(); }
    [[nodiscard]] std::vector<Entry> Entries() const;

    /// Checks the whole data area against its checksum.
    [[nodiscard]] bool IsIntact();
    /// Checks one resource and returns it as it is stored.
    [[nodiscard]] Base::Bytes Extract(const Entry& entry, const std::string& subject);

private:
    Base::FileStream m_File;
    ResourcePackVersionList m_List;
};

} // namespace ZellFramework
