#pragma once

#include "app/shell/services/web/ServiceRecords.h"
#include "engine/scene/Template.h"
#include "framework/host/BaseComp.h"
#include "framework/resource/lists/VersionListSerializers.h"

namespace GM {

/// The name under which the resource map holds the version list.
inline const std::string kVersionListName = "ZellFrameworkVersion";

/// What the service hands out now for one program and platform.
struct ABResMapInfo {
    std::string ProgramName;
    std::string Platform;
    std::vector<CloudResMapInfo> ResMap;
    /// The version list, compressed.
    Base::Bytes VersionData;
    /// A version tag.
    std::string ResVersion;
};

/// The release tool's view of what the packer wrote: `<output>/Full/<version tag>/<platform>/`. It belongs in the
/// release scene alone: without the packer's settings file it never gets ready, and no procedure starts.
class ABComp final : public ZellStage::Runtime::BaseComp {
public:
    using Names = std::vector<std::string>;

    /// "1.2.0" and 7 make "1_2_0_7".
    [[nodiscard]] static std::string VersionTag(std::string_view gameVersion, int internalVersion);

    [[nodiscard]] const Engine::Template* OperatePanelTemplate() const { return m_OperatePanelTemplate.get(); }
    [[nodiscard]] const std::string& OutputDirectory() const { return m_OutputDirectory; }
    [[nodiscard]] int InternalResourceVersion() const { return m_InternalResourceVersion; }
    /// The tag of what was packed last.
    [[nodiscard]] std::string ResourceVersion() const;

    [[nodiscard]] bool IsValidWorkingDirectory() const;
    /// These end in "/", or are empty when the output folder does not exist.
    [[nodiscard]] std::string SourcePath() const;
    [[nodiscard]] std::string OutputFullPath() const;
    [[nodiscard]] std::string UploadPrePath() const;
    [[nodiscard]] std::string PlatformFolder(const std::string& version, const std::string& platform) const;

    /// Empty without a configuration.
    [[nodiscard]] static std::string CurProgramName();
    [[nodiscard]] static std::string UploadVersionJsonUrl();
    [[nodiscard]] static std::string GetCloudTokenUrl();

    /// In order of their last number.
    [[nodiscard]] Names GetAllVersionNames() const;
    /// A platform's folder counts when it holds exactly one version list.
    [[nodiscard]] Names GetVersionNames(const std::string& platform) const;
    [[nodiscard]] Names GetPlatformsByTargetVersion(const std::string& targetVersion) const;

    /// The target's resources that are new or differ from the source's: with no source, all. A difference in the
    /// compressed form alone does not count. No value when either list cannot be read.
    [[nodiscard]] std::optional<Names> CompareResourcePack(const std::optional<std::string>& sourceVersion,
                                                           const std::string& targetVersion,
                                                           const std::string& platform) const;
    [[nodiscard]] std::optional<Names> CompareResourcePack(Base::ByteView sourceBytes, const std::string& targetVersion,
                                                           const std::string& platform) const;
    [[nodiscard]] std::optional<Names> GetTargetVersionResourceNames(const std::string& targetVersion,
                                                                     const std::string& platform) const;

    /// By name, the path that each resource of a version should have, and that of its list. Throws without a list.
    [[nodiscard]] std::map<std::string, std::string> GetResourceFiles(const std::string& version,
                                                                      const std::string& platform) const;

    /// Replaces the record of the same program and platform.
    void AddResMapInfo(ABResMapInfo newInfo);
    /// Null for none; good until the next AddResMapInfo.
    [[nodiscard]] const ABResMapInfo* GetResMapInfo(std::string_view programName, std::string_view platform) const;

    void DeclareFields(Base::Fields& fields) override;

protected:
    void OnStart() override;

private:
    using Resources = std::vector<ZellFramework::ListedResource>;

    void ReadBuilderSettings();
    [[nodiscard]] std::optional<std::string> FindList(const std::string& version, const std::string& platform) const;
    [[nodiscard]] std::optional<Resources> ReadList(const std::string& version, const std::string& platform) const;
    [[nodiscard]] std::optional<Resources> ReadList(Base::ByteView compressed) const;

    std::shared_ptr<Engine::Template> m_OperatePanelTemplate;
    std::vector<ABResMapInfo> list_MapInfo;
    ZellFramework::UpdatableVersionListSerializer m_UpdatableVersionListSerializer;
    std::string m_OutputDirectory;
    int m_InternalResourceVersion = 0;
};

} // namespace GM
