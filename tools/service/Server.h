#pragma once

#include "tools/service/Fault.h"
#include "tools/service/Options.h"

#include <limits>
#include <memory>
#include <vector>

namespace Service {

struct LoggedRequest {
    std::string method;
    std::string path;
    std::string range; ///< The "Range" header, if any.
    std::string contentType;
    std::string body; ///< Not kept for uploads.
};

/// The web service and the object storage that the app talks to, served on threads of its own from construction to
/// destruction. docs/service.md lists the requests. Any thread may call any member.
///
///     Service::Server server(Service::Options::ForApp(configText, folder));
///     server.Seed("build/packed/Latest");
///     configText = server.Redirect(configText);
class Server {
public:
    static constexpr int kAlways = std::numeric_limits<int>::max();

    /// Throws if the key is empty, the folder unusable or the port taken.
    explicit Server(Options options);
    ~Server();

    /// Such as "http://127.0.0.1:8620", with no "/" at the end.
    [[nodiscard]] const std::string& Address() const;

    /// The text with every kDefaultAddress in it replaced by this server's.
    [[nodiscard]] std::string Redirect(std::string_view text) const;

    /// Publishes what the packer wrote: for each platform, the newest release in or below the folder, unless the
    /// release registered for it is as new. Returns a line for each platform that kept its registered release.
    std::vector<std::string> Seed(const std::filesystem::path& releases);

    /// Stores a file and returns its address.
    std::string Put(const std::string& key, std::string_view contents);

    void SetHomePage(HomePage page);

    /// Spoils the next `times` requests whose path holds `pathPart`. The earliest rule that matches applies.
    void Fail(std::string pathPart, Fault fault, int times = kAlways);
    void ClearFaults();

    /// The requests since the last call, oldest first; only the latest 10,000 are kept.
    [[nodiscard]] std::vector<LoggedRequest> TakeRequests();

private:
    class Impl;
    std::unique_ptr<Impl> m_Impl;
};

} // namespace Service
