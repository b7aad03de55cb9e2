/*
 * Turns the body of a list into ListContents and back. Reader and Writer each hold the stream, the
 * version and the mask; every body begins with its mask, which their constructors read or write
 * before any field. Read and Write then go through the fields in the same order, leaving out what
 * a kind or version lacks. Nothing in the stream marks where a field begins, so a change to one
 * side needs the same change on the other, or all later fields are misread.
 */
#include "framework/resource/lists/ListBody.h"

#include "base/Error.h"
#include "base/Format.h"
#include "framework/resource/lists/BinaryExtension.h"

#include <algorithm>
#include <limits>

namespace ZellFramework::ListBody {
namespace {

using namespace BinaryExtension;

/// Stored as no string at all, from version 1 on.
constexpr std::string_view kUsualExtension = "dat";

/// Reads the fields of one body. Version 0 has numbers of a fixed width; later ones have them in 7-bit groups.
class Reader {
public:
    Reader(Base::Stream& stream, int version) : m_Stream(stream), m_Version(version) { stream.ReadExactly(m_Mask); }

    // Hash codes have this form in every version. In 7-bit groups, one with high bits set would
    // take five bytes.
    std::int32_t Fixed() { return m_Stream.ReadLittleEndian<std::int32_t>(); }
    /// `field` and `owner` name the number in a failure, as in "the length of 'Tables'".
    std::int32_t Number(std::string_view field, std::string_view owner = {}) {
        if (m_Version == 0) {
            return Fixed();
        }
        // Taken before the read, so that the message points at the number's first byte and not at
        // where reading stopped.
        const std::int64_t position = m_Stream.Position();
        try {
            // A value with the top bit set fits 32 bits and comes back negative. Number lets it
            // through; Sequence checks its own counts.
            return Read7BitEncodedInt32(m_Stream);
        } catch (const InvalidNumberError&) {
            throw Base::Error(Base::Format("The list gives {0} at position {1} as more than 32 bits; it may be at most "
                                           "{2}.",
                                           Named(field, owner), position, std::numeric_limits<std::int32_t>::max()));
        }
    }
    std::string Text() { return ReadEncryptedString(m_Stream, m_Mask); }

    /// A count, then that many elements. `what` and `owner` name them, as in "indexes of 'Tables'".
    template <class ReadOne>
    auto Sequence(std::string_view what, std::string_view owner, ReadOne readOne) {
        const std::int64_t position = m_Stream.Position();
        const std::int32_t count = Number("the count of " + std::string(what), owner);
        // An element takes at least one byte, so a count of 1000 with 10 bytes left cannot be real
        // and is refused before the loop. A negative count is an error from version 1 on, while
        // version 0 takes it as an empty sequence.
        if (count > m_Stream.Remaining() || (count < 0 && m_Version > 0)) {
            throw Base::Error(Base::Format("The list counts {0} entries at position {1}, with {2} bytes left.", count,
                                           position, m_Stream.Remaining()));
        }
        // Counted before any is held: a list within its bytes can still count more entries than memory should take.
        m_Entries += std::max(count, 0);
        // The total runs over nested sequences too: 100 resources with 50 indexes each come to
        // 5100 entries.
        if (m_Entries > kMaxListEntries) {
            throw Base::Error(Base::Format("The list counts {0} {1} at position {2}, which makes it more than the {3} "
                                           "entries that a list may have.",
                                           count, Named(what, owner), position, kMaxListEntries));
        }
        std::vector<decltype(readOne())> elements;
        for (std::int32_t i = 0; i < count; ++i) {
            elements.push_back(readOne());
        }
        return elements;
    }

    std::vector<std::int32_t> Indexes(std::string_view owner) {
        return Sequence("indexes", owner, [&] {
            // Version 0 stores an index in 16 bits. The two branches have std::int32_t as their
            // common type, so the elements are 32 bits wide in either case.
            return m_Version == 0 ? m_Stream.ReadLittleEndian<std::uint16_t>() : Number("an index", owner);
        });
    }

    std::vector<ListedResourceSet> Sets(std::string_view what) {
        return Sequence(what, {}, [&] {
            // Read into locals to keep the stream's order, name first. The name also serves the
            // messages of Indexes, so it is moved only afterwards.
            std::string name = Text();
            std::vector<std::int32_t> indexes = Indexes(name);
            return ListedResourceSet{std::move(name), std::move(indexes)};
        });
    }

    /// A resource's name, variant, extension and load type.
    ListedResource Identity() {
        // Braced initializers are evaluated from left to right, so the name is read before the
        // variant.
        ListedResource resource{.Name = Text(), .Variant = Text()};
        if (m_Version > 0) {
            resource.Extension = Text();
            // The writer stores "dat" as an empty text, and this restores it. Version 0 has no
            // extension field to read.
            if (resource.Extension.empty()) {
                resource.Extension = kUsualExtension;
            }
        }
        resource.LoadType = m_Stream.ReadLittleEndian<std::uint8_t>();
        return resource;
    }

    void Measures(ListedResource& resource, bool compressedToo) {
        resource.Length = Number("the length", resource.Name);
        resource.HashCode = Fixed();
        if (compressedToo) {
            resource.CompressedLength = Number("the compressed length", resource.Name);
            resource.CompressedHashCode = Fixed();
        }
    }

    ListedResource Resource(Kind kind) {
        ListedResource resource = Identity();
        Measures(resource, kind == Kind::Updatable);
        return resource;
    }

private:
    static std::string Named(std::string_view what, std::string_view owner) {
        return owner.empty() ? std::string(what) : Base::Format("{0} of '{1}'", what, owner);
    }

    Base::Stream& m_Stream;
    int m_Version;
    Mask m_Mask{};
    /// Of every sequence so far.
    std::int64_t m_Entries = 0;
};

/// Version 0 names a resource's assets and their dependencies in place; an asset's index is its rank by name.
void ReadNamedAssets(Base::Stream& stream, Reader& reader, Kind kind, ListContents& contents) {
    struct NamedAsset {
        std::string name;
        std::vector<std::string> dependencies;
    };
    // The value is dropped, but its four bytes have to be passed to reach the resources.
    reader.Fixed(); // The asset count, which the resources give again.
    std::vector<std::vector<NamedAsset>> assetsByResource;
    contents.resources = reader.Sequence("resources", {}, [&] {
        ListedResource resource = reader.Resource(kind);
        // Asset names are masked with the hash code of their resource, not with the list's mask,
        // so the resource must be read in full before them.
        const auto name = [&] { return ReadEncryptedString(stream, MaskOf(resource.HashCode)); };
        // Pushed once for each resource, so that entry i holds the assets of
        // contents.resources[i]; the last loop relies on this.
        assetsByResource.push_back(reader.Sequence("assets", resource.Name, [&] {
            std::string asset = name();
            std::vector<std::string> dependencies = reader.Sequence("dependencies", asset, name);
            return NamedAsset{std::move(asset), std::move(dependencies)};
        }));
        return resource;
    });

    // Points into assetsByResource, which must not change from here on.
    std::vector<const NamedAsset*> sorted;
    for (const auto& assets : assetsByResource) {
        for (const NamedAsset& asset : assets) {
            sorted.push_back(&asset);
        }
    }
    // The order gives the indexes and is what lower_bound needs. Suppose resource 0 has "b", which
    // depends on "a" and "z", and resource 1 has "a". Then "a" gets index 0 and "b" index 1, the
    // dependencies of "b" become 0 and -1, and the resources list 1 and 0. Of assets with equal
    // names, each is listed but the lookup finds the first.
    std::ranges::stable_sort(sorted, {}, &NamedAsset::name);
    const auto indexOf = [&](const std::string& name) {
        const auto found = std::ranges::lower_bound(sorted, name, {}, &NamedAsset::name);
        return found != sorted.end() && (*found)->name == name ? static_cast<std::int32_t>(found - sorted.begin()) : -1;
    };

    for (const NamedAsset* asset : sorted) {
        ListedAsset& listed = contents.assets.emplace_back(ListedAsset{asset->name});
        std::ranges::transform(asset->dependencies, std::back_inserter(listed.DependencyAssetIndexes), indexOf);
    }
    // These names were all sorted in above, so none of them gives -1.
    for (std::size_t i = 0; i < contents.resources.size(); ++i) {
        std::ranges::transform(assetsByResource[i], std::back_inserter(contents.resources[i].AssetIndexes), indexOf,
                               &NamedAsset::name);
    }
}

/// The mirror of `Reader`.
class Writer {
public:
    Writer(Base::Stream& stream, int version, const Mask& mask) : m_Stream(stream), m_Version(version), m_Mask(mask) {
        stream.Write(mask);
    }

    void Fixed(std::int32_t value) { m_Stream.WriteLittleEndian<std::int32_t>(value); }
    void Number(std::int32_t value) { m_Version == 0 ? Fixed(value) : Write7BitEncodedInt32(m_Stream, value); }
    void Text(std::string_view text) { WriteEncryptedString(m_Stream, text, m_Mask); }

    void Sequence(const auto& elements, auto writeOne) {
        // The count takes the form that Reader::Sequence expects: fixed width in version 0, groups
        // later.
        Number(static_cast<std::int32_t>(elements.size()));
        std::ranges::for_each(elements, writeOne);
    }

    void Indexes(const std::vector<std::int32_t>& indexes) {
        // The 16-bit indexes of version 0 need no case here: Write accepts only local lists in
        // that version, and those have no indexes.
        Sequence(indexes, [&](std::int32_t index) { Number(index); });
    }

    void Sets(const std::vector<ListedResourceSet>& sets) {
        Sequence(sets, [&](const ListedResourceSet& set) {
            Text(set.Name);
            Indexes(set.ResourceIndexes);
        });
    }

    void Resource(const ListedResource& resource, Kind kind) {
        Text(resource.Name);
        Text(resource.Variant);
        if (m_Version > 0) {
            // The counterpart of Identity, which turns the empty text back into "dat".
            Text(resource.Extension == kUsualExtension ? "" : resource.Extension);
        }
        m_Stream.WriteLittleEndian<std::uint8_t>(resource.LoadType);
        Number(resource.Length);
        Fixed(resource.HashCode);
        if (kind == Kind::Updatable) {
            Number(resource.CompressedLength);
            Fixed(resource.CompressedHashCode);
        }
        // Reader::Resource does not read these; Read does so itself, right after each resource.
        if (kind != Kind::Local) {
            Indexes(resource.AssetIndexes);
        }
    }

private:
    Base::Stream& m_Stream;
    int m_Version;
    Mask m_Mask;
};

} // namespace

// Lowest byte first: 0x12345678 gives 78 56 34 12.
Mask MaskOf(std::int32_t hashCode) {
    const auto byte = [&](unsigned n) {
        return static_cast<std::uint8_t>(static_cast<std::uint32_t>(hashCode) >> 8 * n);
    };
    return {byte(0), byte(1), byte(2), byte(3)};
}

ListContents Read(Base::Stream& stream, Kind kind, int version) {
    Reader reader(stream, version);
    ListContents contents;
    if (kind == Kind::Local) {
        contents.resources = reader.Sequence("resources", {}, [&] { return reader.Resource(kind); });
    } else {
        contents.applicableGameVersion = reader.Text();
        contents.internalResourceVersion = reader.Number("the resource version");
        // In version 0 the assets stand inside the resources and their indexes have to be worked
        // out. Later versions store an asset table first, and both dependencies and resources
        // refer to it by index.
        if (version == 0) {
            ReadNamedAssets(stream, reader, kind, contents);
        } else {
            contents.assets = reader.Sequence("assets", {}, [&] {
                std::string name = reader.Text();
                std::vector<std::int32_t> dependencies = reader.Indexes(name);
                return ListedAsset{std::move(name), std::move(dependencies)};
            });
            contents.resources = reader.Sequence("resources", {}, [&] {
                ListedResource resource = reader.Resource(kind);
                resource.AssetIndexes = reader.Indexes(resource.Name);
                return resource;
            });
        }
    }
    if (version >= 2) {
        contents.fileSystems = reader.Sets("file systems");
    }
    // Groups come last in every version, after the file systems where there are any.
    if (kind != Kind::Local) {
        contents.resourceGroups = reader.Sets("groups");
    }
    return contents;
}

void Write(Base::Stream& stream, const ListContents& contents, Kind kind, int version, const Mask& mask) {
    // Checked before the Writer is made, because its constructor already writes the mask; a
    // refused list leaves the stream untouched.
    if (version == 0 && kind != Kind::Local) {
        throw Base::Error("Only a local list can be written as version 0.");
    }
    Writer writer(stream, version, mask);
    if (kind != Kind::Local) {
        writer.Text(contents.applicableGameVersion);
        writer.Number(contents.internalResourceVersion);
        writer.Sequence(contents.assets, [&](const ListedAsset& asset) {
            writer.Text(asset.Name);
            writer.Indexes(asset.DependencyAssetIndexes);
        });
    }
    writer.Sequence(contents.resources, [&](const ListedResource& resource) { writer.Resource(resource, kind); });
    if (version >= 2) {
        writer.Sets(contents.fileSystems);
    }
    if (kind != Kind::Local) {
        writer.Sets(contents.resourceGroups);
    }
}

std::int32_t ReadInternalResourceVersion(Base::Stream& stream, int version) {
    Reader reader(stream, version);
    // The game version is read only to get past it. A local list has neither field, so this suits
    // the other kinds alone.
    reader.Text();
    return reader.Number("the resource version");
}

ResourcePackVersionList ReadPack(Base::Stream& stream) {
    Reader reader(stream, 1); // A pack's only version has the fields of the other lists' version 1.
    // The header's numbers have fixed widths, unlike the lengths of the resources below. They are
    // read into locals first, so that they leave the stream before the sequence does.
    const std::int32_t offset = reader.Fixed();
    const auto length = stream.ReadLittleEndian<std::int64_t>();
    const std::int32_t hashCode = reader.Fixed();
    return {offset, length, hashCode, reader.Sequence("resources", {}, [&] {
                ListedResource resource = reader.Identity();
                // The offset lies between the load type and the lengths, which is why Identity and
                // Measures are called apart here. It has 64 bits, more than Reader::Number can
                // return, so it is taken from the stream directly.
                resource.Offset = Read7BitEncodedInt64(stream);
                // A pack gives the compressed length and hash code for each resource, as an
                // updatable list does.
                reader.Measures(resource, true);
                return resource;
            })};
}

} // namespace ZellFramework::ListBody
