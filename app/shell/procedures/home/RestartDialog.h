#pragma once

#include "base/Ref.h"

#include <string_view>

namespace GM {

class LoadingPanelV;

/// What the visitor is told when the app cannot learn which release is current. The home page's check and the
/// start-up chain say the same for the same kind of failure.
namespace RestartTexts {
/// The service or the storage could not be reached, or answered with an error.
inline constexpr std::string_view kUnreachable = "请检查网络连接是否正常并重启，\n或者联系服务提供商并退出";
/// An answer came, but it cannot be used.
inline constexpr std::string_view kUnreadable = "版本信息获取失败";
} // namespace RestartTexts

/// Opens the launch panel's dialog "校验版本失败", whose buttons restart the app and quit it.
void OfferRestart(LoadingPanelV& panel, std::string_view message);

/// A launch panel of its own for a procedure that shows nothing until it fails: the dialog above, or any other that
/// the procedure opens on it. Main thread only; the owner dismisses it when it is left.
class RestartDialog {
public:
    /// Creates the panel the first time. Null when the first scene gives no template.
    [[nodiscard]] LoadingPanelV* Panel();

    /// OfferRestart on Panel(), when there is one.
    void Offer(std::string_view message);

    /// Destroys the panel, if it was created.
    void Dismiss();

private:
    Base::Ref<LoadingPanelV> m_Panel;
};

} // namespace GM
