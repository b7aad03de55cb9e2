#pragma once

#include "tools/service/Options.h"
#include "tools/service/Signing.h"
#include "tools/service/Store.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <vector>

namespace Service {

struct Reply {
    int status = 200;
    std::string json;
};

/// What the service answers, apart from how requests reach it. Any thread may use it.
class Api {
public:
    static constexpr std::string_view kFilesPath = "/files/";
    static constexpr std::string_view kWebPath = "/web/";
    static constexpr std::string_view kUploadPath = "/upload";

    /// `options.publicAddress` must be set.
    explicit Api(const Options& options);

    /// Answers a signed JSON request with {code, data, msg}.
    [[nodiscard]] Reply Call(std::string_view path, std::string_view body);
    /// Hands the body to `take` piece by piece as it arrives, until its end or until `take` returns false. False if
    /// the body was cut short, or longer than allowed.
    using BodyReader = std::function<bool(const std::function<bool(std::string_view piece)>& take)>;

    /// Stores the file of a multipart form {key, token, file}, writing it to the disk as it arrives. The token and the
    /// key, which come before the file, are checked first: a refused form is read no further. So is one with more than
    /// 32 KiB before its file, and one whose key holds a file already, which is never replaced. A refusal is {error}.
    [[nodiscard]] Reply Upload(std::string_view contentType, const BodyReader& read) const;

    /// The file that a GET of this path gives.
    [[nodiscard]] std::optional<std::filesystem::path> FindFile(std::string_view path) const;

    std::string Put(const std::string& key, std::string_view contents) const;
    /// Publishes, for each platform, the newest release in or below the folder, unless a release registered for that
    /// platform is as new by its version numbers: that one stays current. Returns a line for each platform that kept
    /// its registered release.
    std::vector<std::string> Seed(const std::filesystem::path& releases);
    void SetHomePage(HomePage page);

private:
    using Json = nlohmann::ordered_json;
    using Endpoint = Json (Api::*)(const Parameters&);

    /// Keeps the request's nonce, or throws if it has none or was taken before. So that whoever saw a publisher's
    /// request cannot send it again (a registration replayed after a newer one would hand out the older release), and
    /// so that only the publisher adds to the kept nonces, it is called once the signature is known to be right.
    void TakeOnce(const Parameters& parameters);
    Json WebVersion(const Parameters& parameters);
    Json Version(const Parameters& parameters);
    /// Makes a version current only once the version file, its map and each file of the map are stored here.
    Json RegisterVersion(const Parameters& parameters);
    Json UploadToken(const Parameters& parameters);
    Json SerialNumber(const Parameters& parameters);

    /// Returns the lines of `Seed` for the platform.
    std::vector<std::string> Publish(const std::filesystem::path& folder, const std::string& platform, Json version);
    /// Why the release registered for the platform stays current over the one seeded under the key, if it does: it
    /// is not older by its numbers, or cannot be read to be compared. What an earlier start seeded never stays.
    [[nodiscard]] std::optional<std::string> WhyRegisteredStays(const std::string& platform,
                                                                const std::string& seededKey,
                                                                std::pair<int, int> seeded,
                                                                const std::string& release) const;
    /// Whether the address is of a version file that a start seeded in the key's folder, whatever the service's
    /// address was then. The release tool's keys end in a random name, never in ".txt", so none of its files is one.
    [[nodiscard]] bool WasSeeded(std::string_view address, const std::string& seededKey) const;
    /// Throws `Incomplete` naming the first file of the release that is not stored here: the version file at the
    /// address, its map, or a file of the map. Throws `Base::Error` if one is not what it should be.
    void RequireWhole(const std::string& versionAddress) const;
    /// The version file at the address, if it is stored here and is a JSON object.
    [[nodiscard]] std::optional<Json> StoredVersion(const std::string& address) const;
    [[nodiscard]] std::string AddressOf(std::string_view key) const;
    /// The key of a file of this storage from its address; none for any other address.
    [[nodiscard]] std::optional<std::string> KeyAt(std::string_view address) const;

    const Options m_Options;
    Store m_Store;
    std::mutex m_HomePageMutex;
    HomePage m_HomePage;
};

} // namespace Service
