/*
 * Drives the framework from one scene component. OnCreate pushes the loaded settings into the
 * engine through the same setters that the app can call later, so each field mirrors what the
 * engine was last told through this class. Pausing is nothing but a game speed of 0, with the
 * earlier speed kept aside. A low-memory signal is passed on to the pools and the resources
 * through RunTimeFacade.
 */
#include "framework/host/FacadeComp.h"

#include "engine/scene/Application.h"
#include "engine/scene/Log.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"
#include "framework/core/Utility.h"
#include "framework/core/Version.h"
#include "framework/core/ZellFacade.h"
#include "framework/host/ObjectPoolComp.h"
#include "framework/host/RunTimeFacade.h"
#include "framework/host/ZellDebug.h"

namespace ZellStage::Runtime {

using namespace ZellFramework;

namespace {

/// Creates the helper that a setting names and hands it to `install`. An empty setting installs nothing.
template <class Interface>
void Install(void (*install)(std::shared_ptr<Interface>), const std::string& typeName, std::string_view kind) {
    if (typeName.empty()) {
        return;
    }
    const Base::Type type = Utility::Assembly::GetType(typeName);
    // Tested apart from the next line, so that the message tells an unknown name from a type that
    // cannot serve as this kind of helper.
    Require(type, "无法找到{0}辅助器 '{1}'", kind, typeName);
    Require(type.CanCreate() && type.DerivesFrom<Interface>(), "创建{0}辅助器 '{1}' 失败", kind, typeName);
    install(type.Create<Interface>());
}

} // namespace

void FacadeComp::DeclareFields(Base::Fields& fields) {
    fields("editorResourceMode", m_EditorResourceMode);
    fields("offLineMode", m_OffLineMode);
    fields("versionHelperTypeName", m_VersionHelperTypeName);
    fields("logHelperTypeName", m_LogHelperTypeName);
    fields("compressionHelperTypeName", m_CompressionHelperTypeName);
    fields("jsonHelperTypeName", m_JsonHelperTypeName);
    fields("frameRate", m_FrameRate);
    fields("gameSpeed", m_GameSpeed);
    fields("runInBackground", m_RunInBackground);
    fields("neverSleep", m_NeverSleep);
}

void FacadeComp::OnCreate() {
    BaseComp::OnCreate();
    // Comes before the rest because the lines below already log.
    InstallHelpers();
    // A reported density of 0 or less is replaced by DefaultDpi, so the converter is never given
    // one that is not positive.
    Utility::Converter::SetScreenDpi(Engine::Screen::Dpi() > 0 ? Engine::Screen::Dpi() : DefaultDpi);

    const bool isEditor = Engine::Application::Settings().isEditor;
    // The field defaults to true, so without the editor flag this line is what turns the mode off
    // at start-up. The public setter can still turn it on later.
    m_EditorResourceMode = m_EditorResourceMode && isEditor;
    if (m_EditorResourceMode) {
        ZellDebug::Info("正在使用<color=#ffff00>编辑器资源模式</color>，ZellFramework框架将直接加载项目本地资源文件");
    }
    m_OffLineMode = m_OffLineMode && isEditor;
    if (m_OffLineMode) {
        ZellDebug::Info("正在使用<color=#ffff00>离线模式</color>...");
    }

    // The fields are passed to their own setters because loading them does not reach the engine; a
    // negative game speed is also raised to 0 on this way.
    SetFrameRate(m_FrameRate);
    SetGameSpeed(m_GameSpeed);
    SetRunInBackground(m_RunInBackground);
    SetNeverSleep(m_NeverSleep);
    Engine::Application::LowMemory().Add(this, &FacadeComp::OnLowMemory);
}

void FacadeComp::InstallHelpers() {
    // The version and log helpers go first, since the message after them reads the versions and is
    // logged. The compression and JSON helpers are each wrapped in a Guard of their own.
    Install(Version::SetVersionHelper, m_VersionHelperTypeName, "版本");
    Install(ZellLog::SetLogHelper, m_LogHelperTypeName, "框架日志");
    ZellDebug::Info("项目版本:<color=#ffff00> {0} ({1})</color>", Version::GameVersion(),
                    Version::InternalGameVersion());
    Engine::Log::Guard(
        [&] { Install(Utility::Compression::SetCompressionHelper, m_CompressionHelperTypeName, "压缩解压缩"); });
    Engine::Log::Guard([&] { Install(Utility::Json::SetJsonHelper, m_JsonHelperTypeName, "Json"); });
}

void FacadeComp::OnFrame() {
    ZellFacade::Update(Engine::Time::Delta(), Engine::Time::RealDelta());
}

void FacadeComp::OnApplicationQuit() {
    Engine::Application::LowMemory().RemoveAll(this);
    StopAllRoutines();
}

void FacadeComp::OnDestroy() {
    // Repeated from OnApplicationQuit, because the object can also be destroyed while the app goes
    // on, as in a restart. The signal must not keep a handler for an object that is gone.
    Engine::Application::LowMemory().RemoveAll(this);
    ZellFacade::Shutdown();
}

void FacadeComp::SetFrameRate(int framesPerSecond) {
    m_FrameRate = framesPerSecond;
    Engine::Application::SetTargetFrameRate(framesPerSecond);
}

void FacadeComp::SetRunInBackground(bool runs) {
    m_RunInBackground = runs;
    Engine::Application::SetRunsInBackground(runs);
}

void FacadeComp::SetNeverSleep(bool never) {
    m_NeverSleep = never;
    Engine::Screen::SetSleepTimeout(never ? Engine::Screen::kNeverSleep : Engine::Screen::kSystemSleep);
}

void FacadeComp::SetGameSpeed(float speed) {
    // Negative speeds become 0, and so does NaN, for which the comparison is false.
    m_GameSpeed = speed > 0 ? speed : 0;
    Engine::Time::SetScale(m_GameSpeed);
}

void FacadeComp::PauseGame() {
    // At speed 2 the first pause stores 2 and sets 0. A second pause must not store again, or it
    // would save 0 and ResumeGame would leave the game paused.
    if (!IsGamePaused()) {
        m_GameSpeedBeforePause = m_GameSpeed;
        SetGameSpeed(0);
    }
}

void FacadeComp::ResumeGame() {
    // A speed set to 0 by SetGameSpeed counts as a pause too. Resuming then restores the speed
    // stored by the last PauseGame, or 1 if there was none.
    if (IsGamePaused()) {
        SetGameSpeed(m_GameSpeedBeforePause);
    }
}

void FacadeComp::Shutdown() {
    // Takes the whole scene object, with any other components on it. The managers are shut down
    // later, from OnDestroy.
    Engine::Destroy(&Owner());
}

void FacadeComp::OnLowMemory() {
    Engine::Log::Info("内存不足反馈...");
    // Either component may be missing, for example once the registry has been emptied; its part is
    // then skipped.
    if (auto* pools = RunTimeFacade::GetComp<ObjectPoolComp>()) {
        pools->ReleaseAllUnused();
    }
    // Found by name because its type cannot be named in this layer. The cast goes sideways from
    // BaseComp to the interface and gives null if the component does not implement it.
    if (auto* resources = dynamic_cast<IUnusedAssetUnloader*>(RunTimeFacade::GetComp("ResourceComp"))) {
        resources->ForceUnloadUnusedAssets(true);
    }
}

void FacadeComp::GetBase64(std::string_view text) {
    Engine::Log::Info(Base::Format("分辨率变化:{0}", text));
}

} // namespace ZellStage::Runtime
