#pragma once

#include "app/shell/procedures/experience/PanelRequests.h"
#include "app/shell/services/update/UpdateLengthData.h"

#include <set>

namespace ZellFramework {
class IResourceGroup;
}

namespace GM {

class LoadingPanelH;

/// Updates one resource group behind the loading panel, storing each file as it arrives. The panel shows the bytes
/// of this update against the group's compressed length, and is repainted at most once a hundredth.
class GroupUpdateScreen final : public Base::Object {
public:
    /// Opens the panel and updates the first of these groups that is not whole. `ended` hears whether that went well,
    /// or true if there was nothing to do; it may call Close. An update that failed because the disk was full ends
    /// nothing: the panel says so and stays, since trying again would only fill the disk again.
    void Open(std::vector<std::string> groupNames, const Base::Delegate<void(bool)>& ended);
    /// Stops an update that is still running. Safe while the app shuts down.
    void Close(bool isShutdown);

    /// "512 Bytes", "1.50 KB", and so on.
    [[nodiscard]] static std::string GetByteLengthString(std::int64_t byteLength);

private:
    void OnPanelOpened();
    void StartUpdate(const ZellFramework::IResourceGroup& group);
    void Listen();
    void OnComplete(ZellFramework::IResourceGroup& group, bool result);
    void RefreshProgress();

    std::vector<std::string> m_GroupNames;
    Base::Delegate<void(bool)> m_Ended;
    PanelRequests m_Panels;
    Base::Ref<LoadingPanelH> m_Panel;

    // Of the update under way.
    std::set<std::string> list_ResNames; ///< The group's resources; events of others are not ours.
    UpdateLengths m_UpdateLengthData;    ///< Bytes so far, by resource.
    std::int64_t m_UpdateTotalCompressedLength = 0;
    float m_Range = 0; ///< The progress that the next repaint must pass.
    bool m_IsUpdating = false;
    bool m_IsDiskFull = false; ///< A file of the update could not be saved for lack of room.
};

} // namespace GM
