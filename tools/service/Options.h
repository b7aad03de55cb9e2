#pragma once

#include "tools/service/Patience.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace Service {

/// Where the app's built-in configuration expects the service.
inline constexpr int kDefaultPort = 8620;
inline constexpr std::string_view kDefaultAddress = "http://127.0.0.1:8620";

/// What the home page's version request is told.
struct HomePage {
    /// Older apps are sent to the store. Empty: whichever version asks is the latest.
    std::string latestAppVersion;
    /// The page to show, as a path in the web folder or a full address. Empty: the page shipped with the app.
    std::string address;
};

struct Options {
    /// Holds the stored files, the registered versions, the last drum serial number and the nonces of the publisher's
    /// requests that were taken. Made if missing.
    std::filesystem::path folder;
    /// Signs what installed apps ask: versions, the home page, drum serial numbers. Every app carries it.
    std::string key;
    /// Signs what only a publisher may ask, upload tokens and version registrations, and the tokens themselves. Empty:
    /// nobody can publish. Never the same as `key`.
    std::string publisherKey;
    std::string host = "127.0.0.1";
    /// 0 takes any free one.
    int port = 0;
    /// What addresses handed to clients begin with. Empty: "http://host:port".
    std::string publicAddress;
    /// Served under /web/, if set.
    std::filesystem::path webFolder;
    /// The program under whose name seeded releases are registered.
    std::string programName = "lanternvale";
    HomePage homePage;
    Patience patience;

    /// Options with the key and the program name of the app's configuration text, and no publisher's key.
    [[nodiscard]] static Options ForApp(std::string_view configText, std::filesystem::path folder);
};

} // namespace Service
