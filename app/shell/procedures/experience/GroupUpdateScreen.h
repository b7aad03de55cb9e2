#pragma once

#include "app/shell/procedures/experience/PanelRequests.h"
#include "app/shell/services/update/UpdateResHelper.h"

namespace GM {

class LoadingPanelH;

/// Updates one resource group behind the loading panel, storing each file as it arrives.
class GroupUpdateScreen final : public Base::Object {
public:
    /// Opens the panel and updates the first of these groups that is not whole. `ended` hears whether that went well,
    /// or true if there was nothing to do; it may call Close.
    void Open(std::vector<std::string> groupNames, const Base::Delegate<void(bool)>& ended);
    void Close(bool isShutdown);

    /// "512 Bytes", "1.50 KB", and so on.
    [[nodiscard]] static std::string GetByteLengthString(std::int64_t byteLength);

private:
    void OnPanelOpened();

    std::vector<std::string> m_GroupNames;
    Base::Delegate<void(bool)> m_Ended;
    PanelRequests m_Panels;
    Base::Ref<LoadingPanelH> m_Panel;
    std::unique_ptr<UpdateResHelper> m_Updater;
};

} // namespace GM
