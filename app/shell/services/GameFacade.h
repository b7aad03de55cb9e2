#pragma once

#include "framework/host/RunTimeFacade.h"
#include "framework/host/ZellDebug.h"

namespace ZellStage::Runtime {
class DatabaseComp;
class DataTableComp;
class DownloadComp;
class EntityComp;
class EventComp;
class FacadeComp;
class FileSystemComp;
class FsmComp;
class NetworkComp;
class ObjectPoolComp;
class ProcedureComp;
class ResourceComp;
class SceneComp;
class SoundComp;
class UIComp;
class WebRequestComp;
} // namespace ZellStage::Runtime

namespace GM {

class ABComp;
class CacheAssetComp;
class CustomDataComp;
class OptimizeComp;
class VideoComp;

// The framework's names that all app code uses.
namespace MsgEvent = ZellFramework::MsgEvent;
namespace ZellDebug = ZellStage::Runtime::ZellDebug;
using ZellStage::Runtime::TypeShutdown;

/// The app's way to every component of the first scene, from this one's start hook on. Include the header of each
/// component that you call:
///
///     GameFacade::Event()->Register(MsgEvent::UI::OpenUISuccess, this, &Lobby::OnOpened);
///
/// A component that the scene lacks, or that has been destroyed, reads as null, and `->` on it throws. Code that may
/// run while the app shuts down tests first.
class GameFacade final : public Engine::Component {
public:
    /// A second one destroys its own object.
    [[nodiscard]] static GameFacade* Instance();

    [[nodiscard]] static Base::Ref<ZellStage::Runtime::FacadeComp> Facade();
    [[nodiscard]] static Base::Ref<ZellStage::Runtime::DownloadComp> Download();
    [[nodiscard]] static Base::Ref<ZellStage::Runtime::ProcedureComp> Procedure();
    [[nodiscard]] static Base::Ref<ZellStage::Runtime::EventComp> Event();
    [[nodiscard]] static Base::Ref<ZellStage::Runtime::FsmComp> Fsm();
    [[nodiscard]] static Base::Ref<ZellStage::Runtime::UIComp> UI();
    [[nodiscard]] static Base::Ref<ZellStage::Runtime::SoundComp> Sound();
    [[nodiscard]] static Base::Ref<ZellStage::Runtime::NetworkComp> Network();
    [[nodiscard]] static Base::Ref<ZellStage::Runtime::ResourceComp> Resource();
    [[nodiscard]] static Base::Ref<ZellStage::Runtime::DatabaseComp> Database();
    [[nodiscard]] static Base::Ref<ZellStage::Runtime::ObjectPoolComp> ObjectPool();
    [[nodiscard]] static Base::Ref<ZellStage::Runtime::FileSystemComp> FileSystem();
    [[nodiscard]] static Base::Ref<ZellStage::Runtime::WebRequestComp> WebRequest();
    [[nodiscard]] static Base::Ref<ZellStage::Runtime::SceneComp> Scene();
    [[nodiscard]] static Base::Ref<ZellStage::Runtime::DataTableComp> DataTable();
    [[nodiscard]] static Base::Ref<ZellStage::Runtime::EntityComp> Entity();
    [[nodiscard]] static Base::Ref<CustomDataComp> CustomData();
    [[nodiscard]] static Base::Ref<CacheAssetComp> CacheAsset();

    // These belong to later layers, and are templates only so that this one need not see them.

    template <class T = ABComp>
    [[nodiscard]] static Base::Ref<T> AB() {
        return Get<T>();
    }
    template <class T = VideoComp>
    [[nodiscard]] static Base::Ref<T> Video() {
        return Get<T>();
    }
    template <class T = OptimizeComp>
    [[nodiscard]] static Base::Ref<T> Optimize() {
        return Get<T>();
    }

    /// Takes effect at the end of the frame; the components stay usable until then.
    static void Shutdown(TypeShutdown shutdownType);
    static void Restart() { Shutdown(TypeShutdown::Restart); }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    template <class T>
    static Base::Ref<T> Get() {
        return static_cast<T*>(Find(Base::Type::Of<T>()));
    }
    static ZellStage::Runtime::BaseComp* Find(Base::Type type);
};

} // namespace GM
