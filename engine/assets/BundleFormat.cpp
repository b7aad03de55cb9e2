/*
 * Packs named files into one block of bytes and reads them back. Write puts the signature, the
 * index's length and its checksum before the index, then the contents in the same map order.
 * ReadIndex depends on that order, since a record holds a length but no offset. ReadEntry then
 * fetches one file by its entry and checks it alone.
 */
#include "engine/assets/BundleFormat.h"

#include "base/Error.h"
#include "base/Format.h"

#include <zlib.h>

#include <array>
#include <limits>

namespace Engine::BundleFormat {
namespace {

/// The magic and the version.
constexpr std::array<std::uint8_t, 4> kSignature{'L', 'V', 'B', 1};

std::uint32_t Checksum(Base::ByteView bytes) {
    return static_cast<std::uint32_t>(crc32_z(0, bytes.data(), bytes.size()));
}

} // namespace

Base::Bytes Write(const std::map<std::string, Base::Bytes>& files) {
    Base::MemoryStream index;
    for (const auto& [name, bytes] : files) {
        // A record keeps the name's length in 16 bits and the content's in 32. A larger value
        // would be cut by the casts below and shift every record after it.
        if (name.size() > std::numeric_limits<std::uint16_t>::max() ||
            bytes.size() > std::numeric_limits<std::uint32_t>::max()) {
            throw Base::Error(Base::Format("'{0}' is too large for a bundle.", name));
        }
        index.WriteLittleEndian<std::uint16_t>(static_cast<std::uint16_t>(name.size()));
        index.Write(Base::AsBytes(name));
        index.WriteLittleEndian<std::uint32_t>(static_cast<std::uint32_t>(bytes.size()));
        index.WriteLittleEndian<std::uint32_t>(Checksum(bytes));
    }

    Base::MemoryStream bundle;
    bundle.Write(kSignature);
    bundle.WriteLittleEndian<std::uint32_t>(static_cast<std::uint32_t>(index.Length()));
    bundle.WriteLittleEndian<std::uint32_t>(Checksum(index.View()));
    bundle.Write(index.View());
    for (const auto& [name, bytes] : files) {
        bundle.Write(bytes);
    }
    return bundle.Take();
}

Index ReadIndex(Base::Stream& stream) {
    std::array<std::uint8_t, 4> signature{};
    stream.Read(signature);
    if (signature != kSignature) {
        throw Base::Error("This is not an asset bundle.");
    }
    const auto indexLength = stream.ReadLittleEndian<std::uint32_t>();
    const auto indexChecksum = stream.ReadLittleEndian<std::uint32_t>();
    Base::MemoryStream records(stream.ReadBytes(indexLength));
    // Checked before any record is parsed, so a damaged length is never followed.
    if (Checksum(records.View()) != indexChecksum) {
        throw Base::Error("The bundle's index is damaged.");
    }

    Index index;
    // The stream now stands at the first file's content. If that is 100 and the lengths are 10 and
    // 5, the entries get offsets 100 and 110, and the sum ends at 115, which the stream must
    // reach.
    std::int64_t offset = stream.Position();
    while (records.Remaining() > 0) {
        const std::string name(Base::AsText(records.ReadBytes(records.ReadLittleEndian<std::uint16_t>())));
        // Braces evaluate from left to right, so the length is read before the checksum, as Write
        // put them.
        const Entry entry{offset, records.ReadLittleEndian<std::uint32_t>(), records.ReadLittleEndian<std::uint32_t>()};
        if (!index.emplace(name, entry).second) {
            throw Base::Error(Base::Format("The bundle holds '{0}' twice.", name));
        }
        offset += entry.length;
    }
    if (offset > stream.Length()) {
        throw Base::Error("The bundle is cut short.");
    }
    return index;
}

Base::Bytes ReadEntry(Base::Stream& stream, const Entry& entry) {
    stream.SetPosition(entry.offset);
    Base::Bytes bytes = stream.ReadBytes(entry.length);
    if (Checksum(bytes) != entry.checksum) {
        throw Base::Error("Its bytes in the bundle are damaged.");
    }
    return bytes;
}

} // namespace Engine::BundleFormat
