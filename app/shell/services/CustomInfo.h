#pragma once

#include <string>
#include <vector>

namespace Base {
class Fields;
class Value;
} // namespace Base

namespace GM {

/// The app's configuration: content/Assets/GameMain/Configs/CustomInfo.txt, or the file given with --config.
/// Members that a text has beyond these are ignored.
struct CustomInfo {
    std::string ProgramName;
    /// Signs the requests of installed apps: versions, the home page, serial numbers.
    std::string ProgramKey;
    /// Signs what publishes, upload tokens and version registrations. Only the release tool's configuration has it;
    /// the app's own never does, as every installed app carries that.
    std::string PublisherKey;

    /// The service's base address, and endpoints below it; see ServiceUrl.
    std::string ProgramPrePath;
    std::string GetVersionUrl;
    std::string GetWebVersionUrl;
    std::string SetVersionUrl;
    std::string GetCloudTokenUrl;

    /// Full addresses.
    std::string GetDrumIndex;
    std::string GetQrCodeTex;
    std::string CloudUploadUrl;
    /// The app's page in the store; empty for none.
    std::string AndroidAppUrl;
    /// What a poster's public address begins with.
    std::string PosterPreUrl;

    /// The fixed signature of the drum's serial-number request. When empty, that request is signed like any other.
    std::string DrumIndexSign;

    /// The shipped home page, within the streaming folder.
    std::string HomeWebUrl_Local;
    /// Resource groups by content: the base, the battle, the drum.
    std::vector<std::vector<std::string>> ResGroup;

    /// ProgramPrePath and an endpoint, joined as file paths are: one that begins with "/" stands alone.
    [[nodiscard]] std::string ServiceUrl(const std::string& endpoint) const;

    void DeclareFields(Base::Fields& fields);

    /// Throws one line naming the first member of a configuration that is of the wrong kind, or that is missing and
    /// cannot be done without, and what it should be. Members beyond these are left alone. The visit, which begins
    /// with the scene "Launcher", needs more than another first scene, such as the release tool, which needs only
    /// what signs and addresses a request.
    static void Check(const Base::Value& config, std::string_view firstScene);
};

/// "Config.txt" in the streaming folder: what differs from one installation to the next.
struct StreamingConfig {
    std::string Platform_ID;

    void DeclareFields(Base::Fields& fields);
};

} // namespace GM
