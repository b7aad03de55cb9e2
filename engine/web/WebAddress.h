#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine::WebAddress {

/// A page talks to the app by going to an address that begins like this: `<a href="lanternvale://privacy">`.
inline constexpr std::string_view kMessagePrefix = "lanternvale://";

/// The file: address of a file on this machine.
[[nodiscard]] std::string OfFile(const std::filesystem::path& file);

/// "scheme://host:port" in lower case with the port always written, "file://" for every local file, and empty for
/// anything that is not an http, https or file address.
[[nodiscard]] std::string Origin(const std::string& address);

} // namespace Engine::WebAddress
