/*
 * Reads the packer's settings once at start, and from them derives version tags and folder paths,
 * finds the version lists on disk and compares them by content. A list is located by FindList,
 * decompressed and parsed by ReadList, and handed to ChangedNames, which yields the names to
 * upload. A list that cannot be found or read travels along this path as an empty optional;
 * GetResourceFiles is where that becomes an exception. Apart from the disk, it keeps the service's
 * state in list_MapInfo, with at most one record for each pair of program and platform.
 */
#include "tools/release/ABComp.h"

#include "app/shell/services/CustomDataComp.h"
#include "app/shell/services/GameFacade.h"
#include "base/File.h"
#include "base/Stream.h"
#include "base/Text.h"
#include "engine/scene/Application.h"
#include "framework/core/Require.h"
#include "framework/core/utility/Compression.h"
#include "framework/host/Platform.h"
#include "framework/resource/lists/BuiltinVersionListSerializer.h"
#include "framework/resource/manager/ResourceInfo.h"

#include <pugixml.hpp>

#include <filesystem>

namespace GM {
namespace {

using ZellFramework::ListedResource;
using ZellFramework::Require;

/// The last number of a version tag; none for any other name.
std::optional<int> InternalVersionOf(std::string_view name) {
    // Every part must be a number and there must be at least two: "1_2_0_7" gives 7, while
    // "backup_3" and a bare "7" give none.
    const std::vector<std::string_view> parts = Base::Text::Split(name, '_');
    const auto isNumber = [](std::string_view part) { return Base::Text::Parse<int>(part).has_value(); };
    return parts.size() >= 2 && std::ranges::all_of(parts, isNumber) ? Base::Text::Parse<int>(parts.back())
                                                                     : std::nullopt;
}

// Walks the target alone, so a resource that only the source holds is not reported. An unreadable
// list gives no value, which callers must tell apart from an empty result, meaning that nothing
// changed.
std::optional<ABComp::Names> ChangedNames(const std::optional<std::vector<ListedResource>>& source,
                                          const std::optional<std::vector<ListedResource>>& target) {
    if (!source || !target) {
        return std::nullopt;
    }
    // Two entries are the same resource only when name, variant and extension all agree; a changed
    // extension therefore makes a new resource.
    const auto identity = [](const ListedResource& r) { return std::tie(r.Name, r.Variant, r.Extension); };
    const auto content = [](const ListedResource& r) { return std::tie(r.LoadType, r.Length, r.HashCode); };
    ABComp::Names changed;
    for (const ListedResource& resource : *target) {
        const auto old = std::ranges::find(*source, identity(resource), identity);
        // The end test comes first because old may be dereferenced only when a match was found.
        if (old == source->end() || content(*old) != content(resource)) {
            changed.push_back(resource.Name);
        }
    }
    return changed;
}

// Null when the component is absent or has no configuration yet. It is asked anew on each call, so
// a configuration that arrives later is picked up.
const CustomInfo* Config() {
    return GameFacade::CustomData() ? GameFacade::CustomData()->Config() : nullptr;
}

} // namespace

void ABComp::DeclareFields(Base::Fields& fields) {
    fields("operatePanelTemplate", m_OperatePanelTemplate);
}

// The base class's start comes last, so the component is reported as started only once the
// settings are read and the serializer has its callbacks.
void ABComp::OnStart() {
    try {
        ReadBuilderSettings();
    } catch (const std::exception& error) {
        ZellFramework::Fail("解析ResourceBuilder.xml失败,原因: {0}", error);
    }
    ZellStage::Runtime::BuiltinVersionListSerializer::Register(m_UpdatableVersionListSerializer);
    BaseComp::OnStart();
}

// Both values are checked before either member is assigned, so a missing or malformed setting
// leaves the members as they were.
void ABComp::ReadBuilderSettings() {
    const std::string text =
        Base::File::ReadText(Engine::Application::Settings().dataFolder + "/GameMain/Configs/ResourceBuilder.xml");
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_string(text.c_str());
    Require(parsed, parsed.description());
    // In pugixml a lookup below a missing node gives another empty node, so a missing parent
    // element is also reported here, under the name of the setting. An element that is present but
    // empty passes and gives "": for the directory, IsValidWorkingDirectory catches that later.
    const auto setting = [&](const char* name) -> std::string {
        const pugi::xml_node node = document.first_element_by_path("ZellStage/ResourceBuilder/Settings").child(name);
        Require(!node.empty(), "缺少 {0}", name);
        return node.text().get();
    };
    const auto version = Base::Text::Parse<int>(Base::Text::Trim(setting("InternalResourceVersion")));
    Require(version, "InternalResourceVersion 不是整数");
    m_OutputDirectory = setting("OutputDirectory");
    m_InternalResourceVersion = *version;
}

std::string ABComp::VersionTag(std::string_view gameVersion, int internalVersion) {
    return Base::Format("{0}_{1}", Base::Text::Replace(gameVersion, ".", "_"), internalVersion);
}

// Joins the running program's version with the packer's number. The result need not name an
// existing folder, so callers that choose from a list must look it up.
std::string ABComp::ResourceVersion() const {
    return VersionTag(Engine::Application::Settings().version, m_InternalResourceVersion);
}

// Asks the disk on every call, so the path methods below can turn empty while the program runs if
// the folder goes away.
bool ABComp::IsValidWorkingDirectory() const {
    return !m_OutputDirectory.empty() && Base::File::FolderExists(m_OutputDirectory);
}

// A relative output directory is resolved against the process's current directory.
std::string ABComp::SourcePath() const {
    // A settings file written on Windows may hold backslashes.
    return IsValidWorkingDirectory()
               ? Base::Text::Replace((std::filesystem::absolute(m_OutputDirectory) / "Full/").string(), "\\", "/")
               : "";
}

// With the output directory "/out" and the tag "1_2_0_7" this is "/out/Full/1_2_0_7/".
std::string ABComp::OutputFullPath() const {
    return IsValidWorkingDirectory() ? SourcePath() + ResourceVersion() + "/" : "";
}

// A prefix made from the tag, such as "[AB]/1_2_0_7/", not a path on this disk; the folder check
// only decides whether there is one at all.
std::string ABComp::UploadPrePath() const {
    return IsValidWorkingDirectory() ? "[AB]/" + ResourceVersion() + "/" : "";
}

// Without the check an empty SourcePath would leave "/1_2_0_7/<platform>/", a path from the root
// of the disk. The version and platform folders themselves are not checked here.
std::string ABComp::PlatformFolder(const std::string& version, const std::string& platform) const {
    return IsValidWorkingDirectory() ? SourcePath() + version + "/" + platform + "/" : "";
}

std::string ABComp::CurProgramName() {
    return Config() != nullptr ? Config()->ProgramName : "";
}

std::string ABComp::UploadVersionJsonUrl() {
    return Config() != nullptr ? Config()->ServiceUrl(Config()->SetVersionUrl) : "";
}

std::string ABComp::GetCloudTokenUrl() {
    return Config() != nullptr ? Config()->ServiceUrl(Config()->GetCloudTokenUrl) : "";
}

// Other folders are removed before the sort, so the projection always has a number to compare. The
// order is numeric and looks at the last part alone: "1_2_0_9" comes before "1_2_0_10", and
// "1_3_0_2" before both. Equal numbers keep the order of the folder listing.
ABComp::Names ABComp::GetAllVersionNames() const {
    Names versions = IsValidWorkingDirectory() ? Base::File::ListFolders(SourcePath()) : Names();
    std::erase_if(versions, [](const std::string& name) { return !InternalVersionOf(name); });
    std::ranges::stable_sort(versions, {}, InternalVersionOf);
    return versions;
}

ABComp::Names ABComp::GetVersionNames(const std::string& platform) const {
    Names versions = GetAllVersionNames();
    std::erase_if(versions, [&](const std::string& version) { return !FindList(version, platform); });
    return versions;
}

// An empty version is refused because the path would then be SourcePath itself, and the version
// folders would be taken for platforms.
ABComp::Names ABComp::GetPlatformsByTargetVersion(const std::string& targetVersion) const {
    if (targetVersion.empty() || !IsValidWorkingDirectory()) {
        return {};
    }
    Names platforms = Base::File::ListFolders(SourcePath() + targetVersion);
    std::erase_if(platforms, [&](const std::string& platform) { return !FindList(targetVersion, platform); });
    return platforms;
}

// Gives the full path of the one version list in a platform's folder. A folder name that is no
// known platform is turned down before its files are listed, and two matching files count as none,
// since nothing here tells which of them is current.
std::optional<std::string> ABComp::FindList(const std::string& version, const std::string& platform) const {
    using namespace ZellStage::Runtime;
    const std::string folder = PlatformFolder(version, platform);
    if (folder.empty() || ParsePlatform(platform).value_or(Platform::Undefined) == Platform::Undefined) {
        return std::nullopt;
    }
    Names files = Base::File::ListFiles(folder);
    // Something must stand between the name and the extension: "ZellFrameworkVersion.ab12.dat"
    // stays, "ZellFrameworkVersion.dat" goes. The prefix test has to come first, as it guarantees
    // that the name is long enough for substr.
    std::erase_if(files, [](const std::string& file) {
        return !file.starts_with(kVersionListName + ".") || !file.substr(kVersionListName.size() + 1).ends_with(".dat");
    });
    return files.size() == 1 ? std::optional(folder + files.front()) : std::nullopt;
}

// Handles errors of finding and reading the file; the overload below handles errors in its
// content.
std::optional<ABComp::Resources> ABComp::ReadList(const std::string& version, const std::string& platform) const {
    try {
        const std::optional<std::string> path = FindList(version, platform);
        return path ? ReadList(Base::File::ReadAll(*path)) : std::nullopt;
    } catch (const Base::Error&) {
        return std::nullopt;
    }
}

// A failed decompression makes value() throw, so it ends in the same catch as a malformed list,
// and callers see no value for both.
std::optional<ABComp::Resources> ABComp::ReadList(Base::ByteView compressed) const {
    try {
        Base::MemoryStream stream(ZellFramework::Utility::Compression::Decompress(compressed).value());
        return m_UpdatableVersionListSerializer.Deserialize(stream).Resources();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// No source version stands for an empty list, against which everything in the target is new. A
// source that was named but cannot be read gives no value instead, so a broken list is not
// mistaken for a first upload.
std::optional<ABComp::Names> ABComp::CompareResourcePack(const std::optional<std::string>& sourceVersion,
                                                         const std::string& targetVersion,
                                                         const std::string& platform) const {
    return ChangedNames(sourceVersion ? ReadList(*sourceVersion, platform) : Resources(),
                        ReadList(targetVersion, platform));
}

// Takes the source as compressed bytes, as an ABResMapInfo holds them. Empty bytes count as an
// empty list, so the whole target is reported.
std::optional<ABComp::Names> ABComp::CompareResourcePack(Base::ByteView sourceBytes, const std::string& targetVersion,
                                                         const std::string& platform) const {
    return ChangedNames(sourceBytes.empty() ? Resources() : ReadList(sourceBytes), ReadList(targetVersion, platform));
}

std::optional<ABComp::Names> ABComp::GetTargetVersionResourceNames(const std::string& targetVersion,
                                                                   const std::string& platform) const {
    return CompareResourcePack(std::nullopt, targetVersion, platform);
}

// The paths are computed from the list and not looked up on disk, so a caller must still expect a
// file to be absent.
std::map<std::string, std::string> ABComp::GetResourceFiles(const std::string& version,
                                                            const std::string& platform) const {
    const std::optional<Resources> resources = ReadList(version, platform);
    Require(resources, "'{0}' 平台 [{1}] 版本无法获取到全量AB包名列表失败!", platform, version);
    std::map<std::string, std::string> files = {{kVersionListName, FindList(version, platform).value_or("")}};
    for (const ListedResource& resource : *resources) {
        // Named as the app asks for it, variant included.
        const ZellFramework::ResourceName name(resource.Name, resource.Variant,
                                               resource.Extension.empty() ? "dat" : resource.Extension);
        // The list's own entry is already in the map, and emplace leaves an existing key alone, so
        // no resource can take its place.
        files.emplace(resource.Name, PlatformFolder(version, platform) + name.ServerName(resource.HashCode));
    }
    return files;
}

// The pointer is turned into an index for erase: for the third record old - data() is 2. A
// replaced record moves to the end, and both steps can shift or reallocate the elements, which is
// why earlier pointers from GetResMapInfo stop being good.
void ABComp::AddResMapInfo(ABResMapInfo newInfo) {
    const ABResMapInfo* old = GetResMapInfo(newInfo.ProgramName, newInfo.Platform);
    if (old != nullptr) {
        list_MapInfo.erase(list_MapInfo.begin() + (old - list_MapInfo.data()));
    }
    list_MapInfo.push_back(std::move(newInfo));
}

const ABResMapInfo* ABComp::GetResMapInfo(std::string_view programName, std::string_view platform) const {
    const auto found = std::ranges::find_if(list_MapInfo, [&](const ABResMapInfo& info) {
        return info.ProgramName == programName && info.Platform == platform;
    });
    return found != list_MapInfo.end() ? &*found : nullptr;
}

} // namespace GM
