/*
 * Bundles the assets of a plan into resources and writes them twice: plain under Streaming, and
 * gzipped into a release folder beside a version list and a JSON file that describes the list.
 * Pack checks the game version and runs one Job, whose constructor reads and plans and whose Run
 * writes. Worker threads first fill in the lengths and checksums in the shared m_List. The release
 * number is then set, given or derived from that list, and only after that can the list be
 * serialized for good. Old releases go last, once Latest points to the new one.
 */
#include "tools/packer/Pack.h"

#include "base/File.h"
#include "base/Text.h"
#include "engine/assets/BundleFormat.h"
#include "engine/scene/Json.h"
#include "framework/core/Require.h"
#include "framework/resource/lists/ListBody.h"
#include "framework/resource/lists/VersionListSerializers.h"
#include "framework/resource/manager/ResourceInfo.h"
#include "tools/packer/Gzip.h"
#include "tools/packer/Plan.h"

#include <atomic>
#include <filesystem>
#include <future>
#include <limits>
#include <thread>

namespace Packer {
namespace {

namespace File = Base::File;
namespace fs = std::filesystem;
using namespace ZellFramework;

constexpr std::uint8_t kListVersion = 2;

/// By way of a rename, so that an app that is running on the old file can go on reading it.
void WriteIfChanged(const std::string& path, Base::ByteView bytes) {
    if (!File::Exists(path) || !std::ranges::equal(File::ReadAll(path), bytes)) {
        // The temporary file lies beside its target, so that the rename stays within one file
        // system and can replace the old file in one step.
        File::Write(path + ".tmp", bytes);
        File::Rename(path + ".tmp", path);
    }
}

// Calls `job` once for each index below `count`, in no fixed order and from several threads, so a
// job may write only what belongs to its own index. Workers draw indexes from a shared counter,
// which evens out jobs of unequal length.
void InParallel(std::size_t count, const std::function<void(std::size_t)>& job) {
    std::atomic<std::size_t> next = 0;
    // hardware_concurrency may return 0 where the number is not known; one worker is started even
    // then.
    std::vector<std::future<void>> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (std::future<void>& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (std::size_t i = next++; i < count; i = next++) {
                job(i);
            }
        });
    }
    // Waits, and rethrows what a job threw. If that ends the loop early, the remaining futures
    // still wait in their destructors, and since `workers` is destroyed before `next`, no thread
    // outlives the locals it refers to.
    std::ranges::for_each(workers, &std::future<void>::get);
}

// Builds a List from the contents and lets the serializer frame what ListBody writes. The mask
// comes from the list's internal resource version, so the same contents under another version give
// other bytes, and the version has to be set before the final lists are written.
template <class List, class Serializer>
Base::Bytes Serialize(const ListContents& contents, ListBody::Kind kind) {
    Serializer serializer;
    serializer.RegisterSerializeCallback(kListVersion, [kind](Base::Stream& stream, const List& list) {
        ListBody::Write(stream, list.Contents(), kind, kListVersion, ListBody::MaskOf(list.InternalResourceVersion()));
        return true;
    });
    Base::MemoryStream stream;
    serializer.Serialize(stream, List(contents));
    return stream.Take();
}

Base::Bytes SerializeUpdatable(const ListContents& contents) {
    return Serialize<UpdatableVersionList, UpdatableVersionListSerializer>(contents, ListBody::Kind::Updatable);
}

std::string ServerName(const std::string& name, std::int32_t hashCode) {
    return ResourceName(name, "", DefaultExtension).ServerName(hashCode);
}

class Job {
public:
    // Members are initialized in the order of their declaration: m_List copies the list of the
    // finished m_Plan, and m_Compressed gets a slot for each resource before any worker starts.
    // Reading and planning happen here, so an error in either is thrown before Run writes a file.
    explicit Job(const Options& options)
        : m_Options(options),
          m_Output(fs::absolute(options.outputFolder).lexically_normal()),
          m_Plan(MakePlan(Manifest::Read(options.manifestPath), ScanAssets(options.contentFolder), options.budget)),
          m_List(m_Plan.list),
          m_Compressed(m_List.resources.size()) {}

    Report Run() {
        // Comes first, since the lists, the derived version and the report all use the lengths and
        // checksums that it fills in.
        InParallel(m_List.resources.size(), [this](std::size_t i) { PackResource(i); });
        m_List.applicableGameVersion = m_Options.gameVersion;
        // The argument of value_or is evaluated before the assignment, so the checksum is taken
        // while the list still has its initial version but already has its game version. With a
        // given number the derived one is computed too and dropped.
        m_List.internalResourceVersion = m_Options.resourceVersion.value_or(DerivedVersion());

        WriteIfChanged(m_Output / "BuiltIn.dat", Bundle(m_Plan.builtIn));
        WriteStreamingFolder();
        // Game version 1.0.0, resource version 12 and platform Android give
        // "Release/Full/1_0_0_12/Android".
        const fs::path release = fs::path("Release/Full") /
                                 Base::Format("{0}_{1}", Base::Text::Replace(m_Options.gameVersion, ".", "_"),
                                              m_List.internalResourceVersion) /
                                 m_Options.platform;
        WriteRelease(m_Output / release);
        WriteBuilderSettings();
        // Removes the link itself, not the folder behind it; creating the new link would fail if
        // the old one were there. PackResource reads the last release through this link, so it
        // must stay until packing is done.
        fs::remove(m_Output / "Latest");
        // The target is relative to the folder that holds the link, so the output folder can be
        // moved as a whole.
        fs::create_directory_symlink(release, m_Output / "Latest");
        RemoveOtherDerivedReleases(m_Output / release);
        return MakeReport(m_Output / release);
    }

private:
    // Both the set and the map are sorted by name, so the order of the files given to the writer
    // depends on nothing but the names. It changes no member, which lets the workers call it at
    // the same time.
    [[nodiscard]] Base::Bytes Bundle(const std::set<std::string>& assets) const {
        std::map<std::string, Base::Bytes> files;
        for (const std::string& name : assets) {
            files.emplace(name, File::ReadAll(m_Options.contentFolder + "/" + name));
        }
        return Engine::BundleFormat::Write(files);
    }

    /// Compressing is the only slow step, so that alone is spared where the last release has the result.
    void PackResource(std::size_t index) {
        ListedResource& resource = m_List.resources[index];
        std::set<std::string> assets;
        for (const std::int32_t asset : resource.AssetIndexes) {
            assets.insert(m_List.assets[asset].Name);
        }
        const Base::Bytes bundle = Bundle(assets);
        // Lengths are stored as 32-bit signed numbers. Half of that range, 1,073,741,823 bytes, is
        // the limit, so even a gzip that comes out slightly larger than its bundle still fits.
        Require(bundle.size() <= std::numeric_limits<std::int32_t>::max() / 2, "{0}: too large", resource.Name);
        resource.Length = static_cast<std::int32_t>(bundle.size());
        resource.HashCode = Crc32(bundle);
        WriteIfChanged(m_Output / "Streaming" / PackageFile(resource), bundle);

        Base::Bytes& gzip = m_Compressed[index];
        // The name is built with the checksum of the bundle before compression, so the lookup asks
        // for a file made from the same contents.
        if (const fs::path last = m_Output / "Latest" / ServerName(resource.Name, resource.HashCode);
            File::Exists(last)) {
            gzip = File::ReadAll(last);
        }
        // Also decides for the empty buffer that is left when there is no earlier file, and keeps
        // a damaged one from being carried into the new release.
        if (!IsGzipOf(gzip, resource.HashCode, resource.Length)) {
            gzip = Gzip(bundle);
        }
        resource.CompressedLength = static_cast<std::int32_t>(gzip.size());
        resource.CompressedHashCode = Crc32(gzip);
    }

    static std::string PackageFile(const ListedResource& resource) {
        return "Package/" + resource.Name + "." + resource.Extension;
    }

    // Gives a number from 100,000,000 to 999,999,999, which fits in 32 signed bits. A checksum of
    // 4,000,000,000 leaves 400,000,000 after the division by 900,000,000, and so becomes
    // 500,000,000. The checksum is made unsigned first, as a negative remainder would fall below
    // the first derived version.
    [[nodiscard]] std::int32_t DerivedVersion() const {
        const auto checksum = static_cast<std::uint32_t>(Crc32(SerializeUpdatable(m_List)));
        return kFirstDerivedVersion + static_cast<std::int32_t>(checksum % (9U * kFirstDerivedVersion));
    }

    // Collects in `wanted` the name of everything that belongs in the folder, then deletes the
    // rest, at any depth. Whatever else is to live here must be added to `wanted` as well.
    void WriteStreamingFolder() const {
        const fs::path folder = m_Output / "Streaming";
        const std::string listFile = std::string("Package/") + RemoteVersionListFileName;
        WriteIfChanged(folder / listFile,
                       Serialize<PackageVersionList, PackageVersionListSerializer>(m_List, ListBody::Kind::Package));
        std::set<std::string> wanted{listFile};
        // The bundles themselves were written by PackResource; here they only need to be kept.
        std::ranges::transform(m_List.resources, std::inserter(wanted, wanted.end()), PackageFile);

        const fs::path source = m_Options.contentFolder + "/Streaming";
        for (const std::string& file : File::ListFiles(source, File::Depth::Recursive)) {
            WriteIfChanged(folder / file, File::ReadAll(source / file));
            wanted.insert(file);
        }
        for (const std::string& file : File::ListFiles(folder, File::Depth::Recursive)) {
            if (!wanted.contains(file)) {
                File::Delete(folder / file);
            }
        }
    }

    // Writes the compressed resources, then the list, then the version file that gives the list's
    // checksum. In this order a version file never appears ahead of the list and resources it
    // leads to.
    void WriteRelease(const fs::path& folder) const {
        std::set<std::string> wanted;
        const auto write = [&](const std::string& file, Base::ByteView bytes) {
            WriteIfChanged(folder / file, bytes);
            wanted.insert(file);
        };
        for (std::size_t i = 0; i < m_List.resources.size(); ++i) {
            write(ServerName(m_List.resources[i].Name, m_List.resources[i].HashCode), m_Compressed[i]);
        }
        const Base::Bytes list = SerializeUpdatable(m_List);
        const Base::Bytes gzip = Gzip(list);
        // Named by the checksum of the list before compression, as the resources are; the version
        // file holds the lengths and checksums of both forms.
        write(ServerName(fs::path(RemoteVersionListFileName).stem(), Crc32(list)), gzip);

        const Base::Value version = Base::Value::Map({
            {"ForceUpdateGame", false},
            {"LatestGameVersion", m_Options.gameVersion},
            {"InternalGameVersion", 0},
            {"InternalResourceVersion", m_List.internalResourceVersion},
            {"CloudResMapUri", ""},
            {"VersionListLength", list.size()},
            {"VersionListHashCode", Crc32(list)},
            {"VersionListCompressedLength", gzip.size()},
            {"VersionListCompressedHashCode", Crc32(gzip)},
            {"END_OF_JSON", ""},
        });
        write(m_Options.platform + "Version.txt",
              Base::AsBytes(Engine::Json::Print(version, Engine::Json::Style::Indented)));

        // The release tool keeps its resource maps here too.
        for (const std::string& file : File::ListFiles(folder)) {
            if (file.ends_with(".dat") && !wanted.contains(file)) {
                File::Delete(folder / file);
            }
        }
    }

    void WriteBuilderSettings() const {
        constexpr std::string_view kSettings = R"(<?xml version="1.0" encoding="UTF-8"?>
<ZellStage>
  <ResourceBuilder>
    <Settings>
      <InternalResourceVersion>{0}</InternalResourceVersion>
      <OutputDirectory>{1}</OutputDirectory>
    </Settings>
  </ResourceBuilder>
</ZellStage>
)";
        // The ampersands are escaped first: the other way round, "<" would become "&lt;" and then
        // "&amp;lt;".
        const std::string folder =
            Base::Text::Replace(Base::Text::Replace((m_Output / "Release").string(), "&", "&amp;"), "<", "&lt;");
        WriteIfChanged(m_Output / "Assets/GameMain/Configs/ResourceBuilder.xml",
                       Base::AsBytes(Base::Format(kSettings, m_List.internalResourceVersion, folder)));
    }

    // Goes by the number after the last underscore: "1_0_0_12" is below the first derived version
    // and stays, while "1_0_0_500000000" goes, whatever its game version.
    void RemoveOtherDerivedReleases(const fs::path& current) const {
        const fs::path releases = m_Output / "Release/Full";
        for (const std::string& version : File::ListFolders(releases)) {
            const auto number = Base::Text::Parse<std::int32_t>(Base::Text::Split(version, '_').back());
            // An empty optional compares less than any number, so a folder whose name does not end
            // in one is kept. `current` is a platform's folder, hence the parent: other platforms
            // under the same version stay.
            if (number >= kFirstDerivedVersion && releases / version != current.parent_path()) {
                File::RemoveFolder(releases / version);
            }
        }
    }

    [[nodiscard]] Report MakeReport(const std::string& releaseFolder) const {
        Report report{.releaseFolder = releaseFolder,
                      .resourceVersion = m_List.internalResourceVersion,
                      .assetCount = static_cast<int>(m_List.assets.size()),
                      .resourceCount = static_cast<int>(m_List.resources.size()),
                      .warnings = m_Plan.warnings};
        for (const ListedResource& resource : m_List.resources) {
            report.compressedLength += resource.CompressedLength;
        }
        // Groups that do not build on one another can list the same resource, and it counts in
        // each, so these lengths may add up to more than the total above.
        for (const ListedResourceSet& group : m_List.resourceGroups) {
            std::int64_t length = 0;
            for (const std::int32_t index : group.ResourceIndexes) {
                length += m_List.resources[index].CompressedLength;
            }
            report.groupLengths.emplace_back(group.Name, length);
        }
        return report;
    }

    // Borrowed from the caller, and so has to outlive the job.
    const Options& m_Options;
    fs::path m_Output;
    Plan m_Plan;
    // A copy of the plan's list, and the one that gets the versions, lengths and checksums; the
    // list inside m_Plan stays without them.
    ListContents m_List;
    /// In the order of the list's resources.
    std::vector<Base::Bytes> m_Compressed;
};

} // namespace

Report Pack(const Options& options) {
    // The version becomes part of a folder name, with underscores for its dots. "1.0.0" passes;
    // "1.x" throws here, before anything is read or written.
    for (const std::string_view number : Base::Text::Split(options.gameVersion, '.')) {
        Require(Base::Text::Parse<int>(number).has_value(), "The game version '{0}' is not numbers joined by dots.",
                options.gameVersion);
    }
    return Job(options).Run();
}

} // namespace Packer
