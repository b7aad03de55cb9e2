#pragma once

#include <string_view>

namespace GM {

class LoadingPanelV;

/// What happens to an app that is too old for the service.
namespace ForcedUpdate {

/// Compares dotted versions. Two with different numbers of parts do not compare, and the app is then not too old.
/// Throws for a part that decides and is no number.
[[nodiscard]] bool IsTooOld(std::string_view appVersion, std::string_view latestVersion);

/// Logs it, and opens the dialog whose one button goes to the store; with no store link, that button quits.
void Offer(LoadingPanelV* panel);

} // namespace ForcedUpdate
} // namespace GM
