/*
 * Fixes the framework's own version as a constant and leaves the game's version to an
 * IVersionHelper, of which SetVersionHelper takes a share for the two free functions to query.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace ZellFramework::Version {

inline constexpr std::string_view ZellFrameworkVersion = "2022.04.06";

class IVersionHelper {
public:
    virtual ~IVersionHelper() = default;
    [[nodiscard]] virtual std::string GameVersion() const = 0;
    [[nodiscard]] virtual int InternalGameVersion() const = 0;
};

void SetVersionHelper(std::shared_ptr<IVersionHelper> helper);

/// Empty, and 0, while no helper is installed.
[[nodiscard]] std::string GameVersion();
[[nodiscard]] int InternalGameVersion();

} // namespace ZellFramework::Version
