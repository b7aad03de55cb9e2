#pragma once

#include "base/Fields.h"

// What the service and the cloud storage send, as JSON. Members are named as they are on the wire.

namespace GM {

template <class T = std::string>
struct WebResponseInfo {
    static constexpr int kSuccess = 200;

    int code = 0;
    T data{};
    std::optional<std::string> msg;

    void DeclareFields(Base::Fields& fields) {
        fields("code", code);
        fields("data", data);
        fields("msg", msg);
    }
};

/// The version file: which release is current. The hash codes are CRC-32 values, as signed numbers.
struct VersionInfo {
    bool ForceUpdateGame = false;
    std::string LatestGameVersion;
    int InternalGameVersion = 0;
    int InternalResourceVersion = 0;
    std::string CloudResMapUri;
    int VersionListLength = 0;
    int VersionListHashCode = 0;
    int VersionListCompressedLength = 0;
    int VersionListCompressedHashCode = 0;
    std::string END_OF_JSON;

    void DeclareFields(Base::Fields& fields) {
        fields("ForceUpdateGame", ForceUpdateGame);
        fields("LatestGameVersion", LatestGameVersion);
        fields("InternalGameVersion", InternalGameVersion);
        fields("InternalResourceVersion", InternalResourceVersion);
        fields("CloudResMapUri", CloudResMapUri);
        fields("VersionListLength", VersionListLength);
        fields("VersionListHashCode", VersionListHashCode);
        fields("VersionListCompressedLength", VersionListCompressedLength);
        fields("VersionListCompressedHashCode", VersionListCompressedHashCode);
        fields("END_OF_JSON", END_OF_JSON);
    }
};

/// An entry of the cloud resource map, which is a list of these. The name has no variant, hash or extension.
struct CloudResMapInfo {
    std::string resourceName;
    std::string cloudDownloadUri;

    void DeclareFields(Base::Fields& fields) {
        fields("resourceName", resourceName);
        fields("cloudDownloadUri", cloudDownloadUri);
    }
};

/// The latest version of the app, and which home page to show: the one at `download_url` when `verified` is 1, and
/// otherwise the shipped one. `web_res` and `size` are the version and the bytes of a page that comes as an archive.
struct WebVersionInfo {
    std::string web_version;
    std::string web_res;
    int verified = 0;
    std::string download_url;
    int size = 0;

    void DeclareFields(Base::Fields& fields) {
        fields("web_version", web_version);
        fields("web_res", web_res);
        fields("verified", verified);
        fields("download_url", download_url);
        fields("size", size);
    }
};

} // namespace GM
