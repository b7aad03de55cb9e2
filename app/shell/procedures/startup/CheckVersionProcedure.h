#pragma once

#include "app/shell/procedures/ProcedureBasics.h"
#include "app/shell/procedures/home/RestartDialog.h"
#include "app/shell/services/web/ServiceRecords.h"
#include "framework/resource/webrequest/IWebRequestManager.h"

namespace GM {

/// Learns which release is current, in three requests: the service gives the version file's address, that file gives
/// the resource map's, and the map says where every resource is. A failure is logged, and the app waits here with a
/// dialog that restarts it or quits.
class CheckVersionProcedure final : public ListeningProcedure {
public:
    void OnEnter() override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(bool isShutdown) override;

private:
    enum class Step { VersionAddress, VersionFile, ResourceMap, Complete };

    void OnWebRequestSuccess(Base::Object* sender, const ZellFramework::WebRequestSuccessEventArgs& e);
    void OnWebRequestFailure(Base::Object* sender, const ZellFramework::WebRequestFailureEventArgs& e);
    void Fetch(Step step, const std::string& address, std::size_t maxReplyBytes);
    void ReadVersionFile(Base::ByteView bytes);
    void ReadResourceMap(Base::ByteView bytes);

    Step m_Step = Step::VersionAddress;
    int m_RequestId = -1;
    VersionInfo m_VersionInfo;
    bool m_NeedUpdateVersion = false;
    RestartDialog m_Dialog;
};

} // namespace GM
