#include "framework/resource/host/EditorResourceComp.h"

#include "base/File.h"
#include "base/Text.h"
#include "engine/scene/Application.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "framework/core/utility/Random.h"
#include "framework/host/FacadeComp.h"
#include "framework/host/ZellDebug.h"
#include "framework/resource/host/load/DefaultResourceHelper.h"

namespace ZellStage::Runtime {
namespace {

using namespace ZellFramework;
using Status = LoadResourceStatus;

std::string ProjectPath(const std::string& assetName) {
    return Engine::Application::Settings().projectFolder + "/" + assetName;
}

bool IsAssetName(const std::string& name) {
    return name.starts_with("Assets/");
}

bool IsSceneName(const std::string& name) {
    return IsAssetName(name) && name.ends_with(".scene");
}

float SecondsSince(double start) {
    return static_cast<float>(Engine::Time::RealNow() - start);
}

/// The name as the disk spells it; none if there is no such file in any case.
std::optional<std::string> FindIgnoringCase(const std::string& assetName) {
    const std::vector<std::string_view> steps = Base::Text::Split(assetName, '/');
    std::string found;
    for (const std::string_view& step : steps) {
        const bool isFile = &step == &steps.back();
        const std::vector<std::string> names =
            isFile ? Base::File::ListFiles(ProjectPath(found)) : Base::File::ListFolders(ProjectPath(found));
        auto match = std::ranges::find(names, step);
        if (match == names.end()) {
            match = std::ranges::find_if(names,
                                         [&](const auto& name) { return Base::Text::EqualsIgnoringCase(name, step); });
        }
        if (match == names.end()) {
            return std::nullopt;
        }
        found += isFile ? *match : *match + "/";
    }
    return found;
}

Engine::Routine LoadSceneRoutine(std::string name, LoadSceneCallbacks callbacks, Base::UserData userData) {
    const double start = Engine::Time::RealNow();
    const std::shared_ptr<const Engine::SceneOperation> operation = Engine::Scenes::LoadAdditive(name);
    co_await Engine::NextFrame();
    while (!operation->isDone) {
        callbacks.onUpdate(name, operation->progress, userData);
        co_await Engine::NextFrame();
    }
    if (operation->error.empty()) {
        callbacks.onSuccess(name, SecondsSince(start), userData);
    } else {
        Engine::Log::Error(operation->error);
        callbacks.onFailure(name, Status::AssetError, "项目中无法加载此场景", userData);
    }
}

} // namespace

void EditorResourceComp::DeclareFields(Base::Fields& fields) {
    fields("enableCachedAssets", m_EnableCachedAssets);
    fields("loadAssetCountPerFrame", m_LoadAssetCountPerFrame);
    fields("minLoadAssetRandomDelaySeconds", m_MinLoadAssetRandomDelaySeconds);
    fields("maxLoadAssetRandomDelaySeconds", m_MaxLoadAssetRandomDelaySeconds);
}

void EditorResourceComp::OnCreate() {
    auto* facade = Owner().Get<FacadeComp>();
    if (facade == nullptr) {
        ZellDebug::LogError("Can not find base component.");
        return;
    }
    SetEnabled(facade->EditorResourceMode());
    if (facade->EditorResourceMode()) {
        facade->SetEditorResourceHelper(this);
    }
}

void EditorResourceComp::SetReadOnlyPath(const std::string& path) {
    if (path.empty()) {
        ZellDebug::LogError("Readonly path is invalid.");
    } else {
        m_ReadOnlyPath = path;
    }
}

void EditorResourceComp::SetReadWritePath(const std::string& path) {
    if (path.empty()) {
        ZellDebug::LogError("Read-write path is invalid.");
    } else {
        m_ReadWritePath = path;
    }
}

bool EditorResourceComp::HasFile(const std::string& assetName) const {
    if (HasCachedAsset(assetName)) {
        return true;
    }
    const std::optional<std::string> found = FindIgnoringCase(assetName);
    if (found && *found != assetName) {
        Engine::Log::Warning(Base::Format("资源 '{0}' 的真实路径是 '{1}',检查一下大小写", assetName, *found));
    }
    return found == assetName;
}

std::shared_ptr<Engine::Asset> EditorResourceComp::GetCachedAsset(const std::string& assetName) const {
    const auto cached = m_CachedAssets.find(assetName);
    return cached != m_CachedAssets.end() ? cached->second : nullptr;
}

HasAssetResult EditorResourceComp::HasAsset(const std::string& assetName) const {
    return HasFile(assetName) ? HasAssetResult::AssetOnDisk : HasAssetResult::NotExist;
}

void EditorResourceComp::RequestAsset(const std::string& assetName, Base::Type assetType, int /*priority*/,
                                      const LoadAssetCallbacks& callbacks, const Base::UserData& userData) {
    const auto refuse = [&](std::string_view text) {
        callbacks.onFailure(assetName, Status::NotExist, Base::Format(text, assetName), userData);
    };
    if (!callbacks) {
        ZellDebug::LogError("参数:加载资源回调函数集为null");
    } else if (assetName.empty()) {
        refuse("资源名字为空");
    } else if (!IsAssetName(assetName)) {
        refuse("资源路径 '{0}' 无效,不在项目Assets文件夹之内");
    } else if (!HasFile(assetName)) {
        refuse("资源 '{0}' 不存在");
    } else {
        const float delay = std::lerp(m_MinLoadAssetRandomDelaySeconds, m_MaxLoadAssetRandomDelaySeconds,
                                      static_cast<float>(Utility::Random::GetRandomDouble()));
        m_LoadAssetInfos.push_back({assetName, assetType, Engine::Time::RealNow(), delay, callbacks, userData});
    }
}

void EditorResourceComp::OnFrame() {
    // Callbacks may add loads, which go to the end of the list; only this takes any out.
    int completed = 0;
    for (auto next = m_LoadAssetInfos.begin();
         next != m_LoadAssetInfos.end() && completed < m_LoadAssetCountPerFrame;) {
        const LoadAssetInfo load = *next;
        if (const float elapsed = SecondsSince(load.startTime); elapsed < load.delaySeconds) {
            ++next;
            load.callbacks.onUpdate(load.assetName, elapsed / load.delaySeconds, load.userData);
        } else {
            next = m_LoadAssetInfos.erase(next);
            ++completed;
            CompleteLoad(load, elapsed);
        }
    }
}

void EditorResourceComp::CompleteLoad(const LoadAssetInfo& load, float elapsed) {
    std::shared_ptr<Engine::Asset> asset;
    try {
        // An asset that the cache keeps alive is not imported again.
        asset = Engine::Assets::Load(load.assetName, load.assetType ? load.assetType : Base::Type::Of<Engine::Asset>());
    } catch (const std::exception& error) {
        Engine::Log::Error(error.what());
        load.callbacks.onFailure(load.assetName, Status::AssetError, "项目中无法获取到此资源", load.userData);
        return;
    }
    if (m_EnableCachedAssets) {
        m_CachedAssets.emplace(load.assetName, asset);
    }
    load.callbacks.onSuccess(load.assetName, asset, elapsed, load.userData);
}

void EditorResourceComp::LoadScene(const std::string& sceneAssetName, int /*priority*/,
                                   const LoadSceneCallbacks& callbacks, const Base::UserData& userData) {
    const auto refuse = [&](std::string_view text) {
        callbacks.onFailure(sceneAssetName, Status::NotExist, Base::Format(text, sceneAssetName), userData);
    };
    if (!callbacks) {
        ZellDebug::LogError("参数:加载场景回调函数集为null");
    } else if (sceneAssetName.empty()) {
        refuse("要加载场景资源的名称无效");
    } else if (!IsSceneName(sceneAssetName)) {
        refuse("要加载场景资源的名称 '{0}' 无效");
    } else if (!HasFile(sceneAssetName)) {
        refuse("场景资源 '{0}' 不存在");
    } else {
        StartRoutine(LoadSceneRoutine(sceneAssetName, callbacks, userData));
    }
}

void EditorResourceComp::UnloadScene(const std::string& sceneAssetName, const UnloadSceneCallbacks& callbacks,
                                     const Base::UserData& userData) {
    if (sceneAssetName.empty()) {
        ZellDebug::LogError("要加载场景资源的名称无效");
    } else if (!IsSceneName(sceneAssetName)) {
        Engine::Log::Error(Base::Format("要加载场景资源 '{0}' 的名称无效", sceneAssetName));
    } else if (!callbacks) {
        ZellDebug::LogError("参数:卸载场景回调函数集为null");
    } else if (!HasFile(sceneAssetName)) {
        Engine::Log::Error(Base::Format("场景资源 '{0}'不存在", sceneAssetName));
    } else {
        StartRoutine(UnloadSceneRoutine(sceneAssetName, callbacks, userData));
    }
}

std::optional<std::string> EditorResourceComp::GetBinaryPath(const std::string& name) const {
    return HasFile(name) ? std::optional(ProjectPath(name)) : std::nullopt;
}

int EditorResourceComp::GetBinaryLength(const std::string& name) const {
    return HasFile(name) ? static_cast<int>(Base::File::Length(ProjectPath(name))) : -1;
}

void EditorResourceComp::RequestBinary(const std::string& name, const LoadBinaryCallbacks& callbacks,
                                       const Base::UserData& userData) {
    const auto refuse = [&](std::string_view text) {
        callbacks.onFailure(name, Status::NotExist, Base::Format(text, name), userData);
    };
    if (!callbacks) {
        ZellDebug::LogError("Load binary callbacks is invalid.");
    } else if (name.empty()) {
        refuse("Binary asset name is invalid.");
    } else if (!IsAssetName(name)) {
        refuse("Binary asset name '{0}' is invalid.");
    } else if (!HasFile(name)) {
        refuse("Binary asset '{0}' is not exist.");
    } else {
        Base::Bytes bytes;
        try {
            bytes = Base::File::ReadAll(ProjectPath(name));
        } catch (const Base::Error& error) {
            callbacks.onFailure(name, Status::AssetError, error.what(), userData);
            return;
        }
        callbacks.onSuccess(name, bytes, 0, userData);
    }
}

} // namespace ZellStage::Runtime
