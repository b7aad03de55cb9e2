#pragma once

#include "base/Delegate.h"
#include "base/UserData.h"

#include <string>

namespace GM {

/// What a dialog shows and does. A panel is opened with a std::shared_ptr to one as its user data.
struct DialogParams {
    using Action = Base::Delegate<void(const Base::UserData&)>;

    int Mode = 0; ///< How many buttons DialogPanel shows, up to 3. The other dialogs ignore it.
    std::string Title;
    std::string Message;
    bool PauseGame = false;

    // An empty caption means "确定", "取消" or "其他". An action may be empty.
    std::string ConfirmText;
    Action OnClickConfirm;
    std::string CancelText;
    Action OnClickCancel;
    std::string OtherText;
    Action OnClickOther;

    Base::UserData UserData; ///< Handed to whichever action runs.
};

} // namespace GM
