#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace GM {

/// The right to store one object, and where it can then be fetched.
struct UploadGrant {
    std::string token;
    std::string key;
    std::string downloadUrl;

    /// From a token reply, {"data": {"token", "key", "download_url"}}. What it lacks stays empty, but a text that is no
    /// such reply throws. The error never quotes the text, which may hold a token.
    [[nodiscard]] static UploadGrant Parse(std::string_view reply);
};

/// The multipart form around a file's bytes.
struct FileEnvelope {
    FileEnvelope(const UploadGrant& grant, std::string_view fileType);

    std::string contentType;
    std::string head;
    std::string tail;
};

/// The "error" text of the storage's reply; empty when it has none. No value when the reply is not a JSON object.
[[nodiscard]] std::optional<std::string> ReadStorageError(std::string_view reply);

} // namespace GM
