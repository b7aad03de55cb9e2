/*
 * Builds a release in memory and writes it out in three forms: server files, a read-only area and
 * a pack. The constructor turns each resource into plain bytes, encrypts and perhaps compresses
 * them, and describes them in the list. Index i means the same resource in the list, the stored
 * bytes and the transferred bytes, so a test that changes the list must keep the order of its
 * resources. The lists are serialised anew on each call, so such a change shows in whatever is
 * written after it.
 */
#include "tests/framework/resource/support/TestRelease.h"

#include "base/File.h"
#include "base/Format.h"
#include "engine/assets/BundleFormat.h"
#include "engine/scene/Assets.h"
#include "framework/resource/filesystem/FileSystem.h"
#include "framework/resource/lists/BinaryExtension.h"
#include "framework/resource/lists/ListBody.h"
#include "framework/resource/manager/ListEntries.h"
#include "tools/packer/Gzip.h"

#include <random>

namespace Testing {
namespace {

using namespace ZellFramework;
using Packer::Crc32;

// Serves both the lists and the pack. Pack also writes it into the head, ahead of the strings that
// are encrypted with it.
constexpr ListBody::Mask kMask{1, 2, 3, 4};

Base::Bytes ListFile(std::string_view header, const ListContents& list, ListBody::Kind kind) {
    Base::MemoryStream file;
    file.Write(Base::AsBytes(header));
    file.WriteLittleEndian<std::uint8_t>(2);
    ListBody::Write(file, list, kind, 2, kMask);
    return file.Take();
}

Base::Bytes PlainBytes(const TestResource& resource) {
    // Relies on the order of the enum, in which the binary load types start at LoadFromBinary.
    // Such a resource is the bare contents of its first asset, so it must have one; the others
    // become a bundle.
    if (resource.loadType >= LoadType::LoadFromBinary) {
        return Base::ToBytes(resource.assets.begin()->second);
    }
    std::map<std::string, Base::Bytes> files;
    for (const auto& [name, contents] : resource.assets) {
        files.emplace(name, Base::ToBytes(contents));
    }
    return Engine::BundleFormat::Write(files);
}

/// Written out here, and not by the code under test.
void Encrypt(Base::Bytes& bytes, LoadType type, std::int32_t hashCode) {
    const bool isQuick =
        type == LoadType::LoadFromMemoryAndQuickDecrypt || type == LoadType::LoadFromBinaryAndQuickDecrypt;
    const bool isWhole = type == LoadType::LoadFromMemoryAndDecrypt || type == LoadType::LoadFromBinaryAndDecrypt;
    // The key is the four bytes of the hash, lowest first, over and over. With 0x11223344, bytes 0
    // to 4 are XORed with 44, 33, 22, 11 and 44 again. The quick types stop after 220 bytes, and a
    // type that is neither quick nor whole leaves the bytes as they are.
    for (std::size_t i = 0; i < bytes.size() && (isWhole || (isQuick && i < 220)); ++i) {
        bytes[i] ^= static_cast<std::uint8_t>(hashCode >> (i % 4 * 8));
    }
}

void AddToSet(std::vector<ListedResourceSet>& sets, const std::string& name, std::size_t resource) {
    // A resource without a name for its group or file system joins no set. A set is made when its
    // name first appears, so the sets stand in the order of first use.
    if (!name.empty()) {
        const auto found = std::ranges::find(sets, name, &ListedResourceSet::Name);
        (found != sets.end() ? *found : sets.emplace_back(ListedResourceSet{name}))
            .ResourceIndexes.push_back(static_cast<std::int32_t>(resource));
    }
}

} // namespace

TestResource Binary(const std::string& name, std::string contents, std::string group, std::string fileSystem) {
    return {name,
            {{"Assets/" + name, std::move(contents)}},
            LoadType::LoadFromBinary,
            std::move(group),
            std::move(fileSystem)};
}

std::string Noise(std::size_t length, unsigned seed) {
    // The standard fixes the sequence of this generator for a given seed, so the text is the same
    // on each platform.
    std::mt19937 random(seed);
    std::string text(length, '\0');
    std::ranges::generate(text, [&] { return static_cast<char>(random()); });
    return text;
}

TestRelease::TestRelease(int version, const std::vector<TestResource>& resources) : list{"1.0.0", version} {
    std::map<std::string, std::int32_t> assetIndexes;
    for (const TestResource& resource : resources) {
        Base::Bytes bytes = PlainBytes(resource);
        // Length and hash are taken from the plain bytes. This must come before the encryption,
        // which uses that hash as its key and changes the bytes in place.
        ListedResource listed{resource.name,
                              resource.variant,
                              "dat",
                              static_cast<std::uint8_t>(resource.loadType),
                              static_cast<std::int32_t>(bytes.size()),
                              Crc32(bytes)};
        Encrypt(bytes, resource.loadType, listed.HashCode);
        // Compression comes after encryption, so a receiver unpacks first and decrypts last. The
        // copy for an uncompressed resource has to be made before the next line moves the bytes
        // away.
        m_Transferred.push_back(resource.isCompressed ? Packer::Gzip(bytes) : bytes);
        m_Stored.push_back(std::move(bytes));
        listed.CompressedLength = static_cast<std::int32_t>(m_Transferred.back().size());
        // Without compression this is the hash of the plain bytes, even when the transferred bytes
        // are encrypted.
        listed.CompressedHashCode = resource.isCompressed ? Crc32(m_Transferred.back()) : listed.HashCode;
        for (const auto& [name, contents] : resource.assets) {
            // The size before the push is the index of the new asset. If the first resource has
            // two assets they get 0 and 1, and the next resource starts at 2. The map keeps the
            // indexes for the second pass.
            listed.AssetIndexes.push_back(assetIndexes[name] = static_cast<std::int32_t>(list.assets.size()));
            list.assets.push_back({name});
        }
        // The size of the list is the index of this resource only until it is pushed, so both sets
        // are filled first.
        AddToSet(list.resourceGroups, resource.group, list.resources.size());
        AddToSet(list.fileSystems, resource.fileSystem, list.resources.size());
        list.resources.push_back(std::move(listed));
    }
    // A second pass, because an asset may name one of a later resource, whose index is not known
    // in the first. A reference to an asset that no resource holds makes `at` throw.
    for (const TestResource& resource : resources) {
        for (const auto& [name, contents] : resource.assets) {
            if (resource.loadType < LoadType::LoadFromBinary && contents.starts_with('{')) {
                for (const std::string& dependency : Engine::Assets::ReferencesIn(Engine::Json::Parse(contents))) {
                    list.assets[assetIndexes.at(name)].DependencyAssetIndexes.push_back(assetIndexes.at(dependency));
                }
            }
        }
    }
}

ListedMeasures TestRelease::ListMeasures() const {
    const Base::Bytes plain = ListFile("GFU", list, ListBody::Kind::Updatable);
    const Base::Bytes gzip = Packer::Gzip(plain);
    return {static_cast<std::int32_t>(plain.size()), Crc32(plain), static_cast<std::int32_t>(gzip.size()), Crc32(gzip)};
}

std::map<std::string, Base::Bytes> TestRelease::ServerFiles() const {
    const Base::Bytes plain = ListFile("GFU", list, ListBody::Kind::Updatable);
    // The name carries the hash of the plain list, though the file holds the compressed one.
    std::map<std::string, Base::Bytes> files{
        {Base::Format("ZellFrameworkVersion.{0:x8}.dat", Crc32(plain)), Packer::Gzip(plain)}};
    for (std::size_t i = 0; i < list.resources.size(); ++i) {
        const ListedResource& resource = list.resources[i];
        const std::string variant = resource.Variant.empty() ? "" : "." + resource.Variant;
        // A resource "a" with variant "b" and hash 0x1f is named "a.b.0000001f.dat".
        files.emplace(Base::Format("{0}{1}.{2:x8}.dat", resource.Name, variant, resource.HashCode), m_Transferred[i]);
    }
    return files;
}

void TestRelease::WriteServerFolder(const std::string& folder) const {
    for (const auto& [name, bytes] : ServerFiles()) {
        Base::File::Write(folder + "/" + name, bytes);
    }
}

void TestRelease::WriteReadOnlyArea(const std::string& folder) const {
    Base::File::Write(folder + "/ZellFrameworkVersion.dat", ListFile("GFP", list, ListBody::Kind::Package));
    Base::File::Write(folder + "/ZellFrameworkList.dat", ListFile("GFR", list, ListBody::Kind::Local));
    std::map<std::string, std::unique_ptr<FileSystem>> containers;
    // The entries are matched with the stored bytes by index, so they have to come in the order of
    // the list.
    const std::vector<ResourceEntry> entries = CheckedEntries(list);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!entries[i].UseFileSystem()) {
            Base::File::Write(folder + "/" + entries[i].name.FullName(), m_Stored[i]);
            continue;
        }
        const std::string path = folder + "/" + entries[i].fileSystemName + ".dat";
        // The first look-up of a path adds an empty pointer, which is the sign to create the
        // container. Later resources of the same file system go into the open one, and all are
        // closed when the map goes.
        if (!containers[path]) {
            constexpr auto kAccess = FileSystemAccess::Write;
            containers[path] = FileSystem::Create(
                path, kAccess, std::make_unique<CommonFileSystemStream>(path, kAccess, true), 64, 64);
        }
        containers[path]->WriteFile(entries[i].name.FullName(), m_Stored[i]);
    }
}

Base::Bytes TestRelease::Pack() const {
    // Entries and data grow side by side because the head, which comes first in the pack, needs
    // the length of both.
    Base::MemoryStream entries;
    Base::MemoryStream data;
    entries.Write7BitEncodedInt32(static_cast<std::int32_t>(list.resources.size()));
    for (std::size_t i = 0; i < list.resources.size(); ++i) {
        const ListedResource& resource = list.resources[i];
        for (const std::string& text : {resource.Name, resource.Variant, std::string()}) {
            BinaryExtension::WriteEncryptedString(entries, text, kMask);
        }
        entries.WriteLittleEndian<std::uint8_t>(resource.LoadType);
        // The offset counts from the start of the data and is read before the bytes are added.
        // Resources of 100 and 50 transferred bytes get the offsets 0 and 100.
        BinaryExtension::Write7BitEncodedInt64(entries, data.Length());
        entries.Write7BitEncodedInt32(resource.Length);
        entries.WriteLittleEndian<std::int32_t>(resource.HashCode);
        entries.Write7BitEncodedInt32(resource.CompressedLength);
        entries.WriteLittleEndian<std::int32_t>(resource.CompressedHashCode);
        data.Write(m_Transferred[i]);
    }
    // Four bytes of signature, four of mask, four for the start of the data, eight for its length
    // and four for its hash. With 30 bytes of entries, the data starts at 54.
    constexpr std::int32_t kHeadLength = 24;
    Base::MemoryStream pack;
    pack.Write(Base::Bytes{'G', 'F', 'K', 0});
    pack.Write(kMask);
    pack.WriteLittleEndian<std::int32_t>(kHeadLength + static_cast<std::int32_t>(entries.Length()));
    pack.WriteLittleEndian<std::int64_t>(data.Length());
    // Covers the data alone; a change in the entries does not alter it.
    pack.WriteLittleEndian<std::int32_t>(Crc32(data.View()));
    pack.Write(entries.View());
    pack.Write(data.View());
    return pack.Take();
}

} // namespace Testing
