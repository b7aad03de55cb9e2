#include "app/shell/procedures/home/HomePageArchive.h"

#include "app/shell/procedures/home/LoadingPanelV.h"
#include "app/shell/services/GameFacade.h"
#include "app/shell/services/update/DownloadProgress.h"
#include "app/shell/services/zip/ZipManager.h"
#include "base/File.h"
#include "engine/scene/Application.h"
#include "engine/scene/Dispatcher.h"
#include "engine/scene/Preferences.h"
#include "framework/host/EventComp.h"
#include "framework/host/ZellTools.h"
#include "framework/resource/host/DownloadComp.h"
#include "framework/resource/host/ResourceComp.h"

namespace GM {
namespace {

using namespace ZellStage::Runtime;

std::string PageFolder() {
    return Engine::Application::Settings().persistentFolder + "/lanternvale";
}

std::string ArchivePath() {
    return PageFolder() + ".zip";
}

void LogFailure(std::string_view reason) {
    ZellDebug::LogError(">>>>下载主界面压缩包失败 '{0}'", reason);
}

} // namespace

HomePageArchive::HomePageArchive(WebVersionInfo info, LoadingPanelV* panel, const Base::Action& installed)
    : m_Info(std::move(info)), m_Panel(panel), m_Installed(installed) {
    using Id = MsgEvent::Download;
    const auto events = GameFacade::Event();
    events->Register(Id::DownloadUpdate, this, [this](Base::Object*, const DownloadUpdateEventArgs& e) {
        if (e.UserData == this && m_Panel && m_Info.size > 0) {
            m_Panel->SetProgress(ProgressOf(e.CurrentLength, m_Info.size));
        }
    });
    events->Register(Id::DownloadFailure, this, [this](Base::Object*, const DownloadFailureEventArgs& e) {
        if (e.UserData == this) {
            LogFailure(e.ErrorMessage);
        }
    });
    events->Register(Id::DownloadSuccess, this, [this](Base::Object*, const DownloadSuccessEventArgs& e) {
        if (e.UserData == this) {
            ZellDebug::Log("下载主界面压缩包成功: {0}", e.DownloadUri);
            Unzip(nullptr);
        }
    });
}

void HomePageArchive::Offer() {
    const auto decline = [this](const Base::UserData&) {
        m_Panel->CloseDialog2();
        m_Panel->ShowUpdateBtn({this, &HomePageArchive::Offer});
    };
    m_Panel->OpenDialog2({
        .Mode = 2,
        .Title = "更新资源文件",
        .Message = Base::Format("主界面资源包大小约{0}\n\n确定更新后继续使用", ZellTools::GetFileSize(m_Info.size)),
        .ConfirmText = "确定",
        .OnClickConfirm = {this, [this](const Base::UserData&) { Download(); }},
        .CancelText = "取消",
        .OnClickCancel = {this, decline},
    });
}

void HomePageArchive::Download() {
    m_Panel->CloseDialog2();
    GameFacade::Download()->AddDownload(ArchivePath(), m_Info.download_url, this);
}

void HomePageArchive::InstallFrom(const std::string& localPath) {
    const auto onSuccess = [this](const std::string& path, const Base::Bytes& bytes, float, const Base::UserData&) {
        ZellDebug::Log("本地原始版本文件'{0}'加载成功", path);
        Unzip(&bytes);
    };
    const auto onFailure = [](const std::string& path, const std::string& message, const Base::UserData&) {
        ZellDebug::LogError("本地原始版本文件'{0}'加载失败:{1}", path, message);
    };
    GameFacade::Resource()->LoadBytes(localPath, ZellFramework::LoadBytesCallbacks({this, onSuccess}, onFailure));
}

void HomePageArchive::Unzip(const Base::Bytes* contents) {
    try {
        if (contents != nullptr) {
            Base::File::Write(ArchivePath(), *contents);
        }
        Base::File::RemoveFolder(PageFolder());
    } catch (const std::exception& error) {
        LogFailure(error.what());
        return;
    }
    const Base::Action finish(this, &HomePageArchive::Finish);
    ZipManager::UnzipFile(ArchivePath(), PageFolder(), [archive = ArchivePath(), finish](bool worked) {
        Base::File::Delete(archive);
        if (worked) {
            Engine::Dispatcher::Post(finish);
        }
    });
}

void HomePageArchive::Finish() {
    ZellDebug::Log("保存主界面资源版本号: {0}", m_Info.web_res);
    Engine::Preferences::SetString("WebVersion", m_Info.web_res);
    m_Installed();
}

} // namespace GM
