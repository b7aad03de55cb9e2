#pragma once

#include <string>
#include <string_view>

/// Small values kept between runs, in the persistent folder. Each change is written at once; a failure to read or
/// write is logged, and the values go on in memory.
namespace Engine::Preferences {

[[nodiscard]] bool Has(std::string_view key);

/// The fallback also stands for a value of the other kind.
[[nodiscard]] int GetInt(std::string_view key, int fallback = 0);
[[nodiscard]] std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetString(std::string_view key, std::string_view value);
void Delete(std::string_view key);
void DeleteAll();

} // namespace Engine::Preferences
