#pragma once

#include <string_view>

/// What a phone asks its user before an app may do it. A desktop asks nothing, so each is granted unless Set says
/// otherwise. Main thread only.
namespace Engine::Permission {

inline constexpr std::string_view kWriteStorage = "android.permission.WRITE_EXTERNAL_STORAGE";

enum class State {
    Granted,
    /// Not granted until it is requested.
    Unasked,
    Refused,
};

[[nodiscard]] bool Has(std::string_view permission);
/// Returns whether it is granted now.
bool Request(std::string_view permission);

/// For this run: lets a test be the user of a phone.
void Set(std::string_view permission, State state);

} // namespace Engine::Permission
