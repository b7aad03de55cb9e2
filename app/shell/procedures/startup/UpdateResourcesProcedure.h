#pragma once

#include "app/shell/procedures/ProcedureBasics.h"
#include "app/shell/services/update/UpdateLengthData.h"

namespace ZellFramework {
class IResourceGroup;
}

namespace GM {

class UpdateResourcePanel;

/// Asks once a run whether the content may be downloaded, then brings the start-up's groups up to date, entering itself
/// again after each. Declining goes home; a group that fails restarts the app, unless the disk had no room for it:
/// then the visitor is told so, and may try again once there is room.
class UpdateResourcesProcedure final : public ListeningProcedure {
public:
    void OnEnter() override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(bool isShutdown) override;

private:
    /// Null when the first scene gives no template.
    UpdateResourcePanel* Panel();
    /// The size question, or where the disk has too little room for what it offers, word of that.
    void AskOrUpdate();
    void Ask(const std::string& sizeText);
    /// Offers to look again, or to go home.
    void TellOfLackOfRoom(const std::string& message);
    /// The panel's dialog: its confirm button closes it and runs `confirmed`; "退出" goes home.
    void OpenDialog(const std::string& message, std::string confirmText, std::function<void()> confirmed);
    void UpdateNextGroup();
    void OnGroupComplete(ZellFramework::IResourceGroup& group, bool result);

    void OnStart(Base::Object* sender, const ZellFramework::ResourceUpdateStartEventArgs& e);
    void OnChanged(Base::Object* sender, const ZellFramework::ResourceUpdateChangedEventArgs& e);
    void OnSuccess(Base::Object* sender, const ZellFramework::ResourceUpdateSuccessEventArgs& e);
    void OnFailure(Base::Object* sender, const ZellFramework::ResourceUpdateFailureEventArgs& e);
    void RefreshProgress();

    bool m_UpdateResourcesComplete = false;
    /// A resource of the group found no room on the disk.
    bool m_IsDiskFull = false;
    /// Hundreds of blocks may arrive in one frame, and the panel is told once.
    bool m_ProgressHasChanged = false;
    std::int64_t m_UpdateTotalCompressedLength = 0;
    UpdateLengths m_UpdateLengthData;
    Base::Ref<UpdateResourcePanel> m_UpdateResourcePanel;
};

} // namespace GM
