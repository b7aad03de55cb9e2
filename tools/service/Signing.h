#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace Service {

using Parameters = std::map<std::string, std::string>;

/// Whether "sign" is the upper-case SHA-256 of "name=value&" for each other parameter, then "SecretKey=" and the key.
[[nodiscard]] bool IsSigned(const Parameters& parameters, std::string_view secret);

/// Lets its holder write that one object until `expiry`, in Unix seconds.
[[nodiscard]] std::string MakeUploadToken(std::string_view objectKey, std::int64_t expiry, std::string_view secret);
[[nodiscard]] bool IsValidUploadToken(std::string_view token, std::string_view objectKey, std::int64_t now,
                                      std::string_view secret);

/// 32 hexadecimal digits that nobody can guess.
[[nodiscard]] std::string RandomName();

} // namespace Service
