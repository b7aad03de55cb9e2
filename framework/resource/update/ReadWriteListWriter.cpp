/*
 * Adds up the compressed bytes recorded since the last good write, and writes the store's records
 * out as the read-write list.
 */
#include "framework/resource/update/ReadWriteListWriter.h"

#include "base/File.h"
#include "framework/core/Require.h"

namespace ZellFramework {

void ReadWriteListWriter::Record(const ResourceEntry& resource) {
    m_Context.store.Record(resource);
    m_UnlistedLength += resource.compressedLength;
    m_IsBehind = true;
}

void ReadWriteListWriter::Write() {
    // Cleared before the attempt, so after a failure IsDue stays false until the next Record,
    // while the length already counted is kept.
    m_IsBehind = false;
    try {
        Base::MemoryStream list;
        Require(m_Context.readWriteSerializer->Serialize(list, m_Context.store.RecordedResources()),
                "序列化临时的读写区版本资源列表失败");
        Base::File::Replace(m_Context.store.PathOf(StorageArea::ReadWrite, LocalVersionListFileName), list.View());
    } catch (const Base::Error& error) {
        Fail("无法创建临时的读写区版本资源列表，错误信息： '{0}'", error);
    }
    m_UnlistedLength = 0;
}

} // namespace ZellFramework
