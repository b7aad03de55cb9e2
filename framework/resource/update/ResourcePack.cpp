#include "framework/resource/update/ResourcePack.h"

#include "framework/core/Require.h"
#include "framework/core/utility/Verifier.h"
#include "framework/resource/manager/ListEntries.h"
#include "framework/resource/update/Verification.h"

namespace ZellFramework {
namespace {

constexpr VerificationTexts kTexts{
    .compressedHashCode = "Resource compressed hash code error, need '{0}', applied '{1}'.",
    .decompression = "Unable to decompress resource '{0}'.",
    .length = "Resource length error, need '{0}', applied '{1}'.",
    .hashCode = "Resource hash code error, need '{0}', applied '{1}'.",
};

} // namespace

ResourcePack::ResourcePack(const std::string& path, const ResourcePackVersionListSerializer& serializer)
    : m_File(path, Base::FileMode::Read), m_List(serializer.Deserialize(m_File)) {
    Require(m_List.IsValid(), "Deserialize resource pack version list failure.");
    Require(m_List.Offset() >= 0 && m_List.Length() >= 0 && m_List.Length() == m_File.Length() - m_List.Offset(),
            "Resource pack length is invalid.");
}

std::vector<ResourcePack::Entry> ResourcePack::Entries() const {
    std::vector<Entry> entries;
    for (ResourceEntry& resource : CheckedEntries(m_List.Contents())) {
        entries.push_back({std::move(resource), m_List.Resources()[entries.size()].Offset});
    }
    return entries;
}

bool ResourcePack::IsIntact() {
    m_File.SetPosition(m_List.Offset());
    return Utility::Verifier::GetCrc32(m_File) == m_List.HashCode();
}

Base::Bytes ResourcePack::Extract(const Entry& entry, const std::string& subject) {
    Require(entry.offset >= 0 && entry.offset <= m_List.Length(), "Resource '{0}' lies outside the pack.", subject);
    m_File.SetPosition(m_List.Offset() + entry.offset);
    return Unpack(m_File.ReadBytes(entry.resource.compressedLength), entry.resource, kTexts, subject);
}

} // namespace ZellFramework
