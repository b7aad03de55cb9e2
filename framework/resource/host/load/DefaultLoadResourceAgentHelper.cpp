/*
 * Carries out the steps of loading a resource for its agent: reading a bundle or raw bytes,
 * turning bytes into a bundle, and loading an asset or scene from it. Most steps only store a
 * pending request, which OnFrame polls until it is done, reporting progress on the way. Each
 * ending, good or bad, clears the state through Reset before its signal is raised, so a handler
 * can start the next step from inside it. Steps share m_Subject, the name used in error messages,
 * and m_LastProgress.
 */
#include "framework/resource/host/load/DefaultLoadResourceAgentHelper.h"

#include "base/Format.h"
#include "engine/scene/Log.h"
#include "framework/core/utility/Path.h"
#include "framework/resource/host/load/MountedBundle.h"

namespace ZellStage::Runtime {
namespace {

using Progress = ZellFramework::LoadResourceProgress;
using Status = ZellFramework::LoadResourceStatus;

constexpr std::string_view kNoHandlers = "加载资源的代理辅助器的委托事件为null";
constexpr std::string_view kCannotRead = "无法从 '{0}' 加载到资源， 错误信息： '{1}'.";
constexpr std::string_view kCannotOpen = "无法从 '{0}' 打开有效的AB包";

// Accepts "Scenes/Main.unity". Refuses "Main.unity" for want of a slash, "/Main.unity" because
// nothing stands before the slash, and "a.b/Main" because the dot must come after the last slash.
bool HasFolderAndExtension(const std::string& name) {
    const std::size_t slash = name.rfind('/');
    return slash != std::string::npos && slash > 0 && name.find('.', slash) != std::string::npos;
}

} // namespace

void DefaultLoadResourceAgentHelper::ReadFile(const std::string& fullPath) {
    if (IsHeard(!LoadResourceAgentHelperReadFileComplete.IsEmpty(),
                "未注册相关事件：加载文件返回AB包事件、加载更新事件、加载错误事件")) {
        m_Subject = fullPath;
        m_FileBundleRequest = Engine::AssetBundle::OpenFileAsync(fullPath);
    }
}

void DefaultLoadResourceAgentHelper::ReadFile(ZellFramework::IFileSystem& fileSystem, const std::string& name) {
    if (!IsHeard(!LoadResourceAgentHelperReadFileComplete.IsEmpty(), kNoHandlers)) {
        return;
    }
    // Names both the containing file and the entry, since either alone would not tell which bundle
    // failed.
    m_Subject = Base::Format("{0} | {1}", fileSystem.FullPath(), name);
    if (const ZellFramework::ZellFileInfo file = fileSystem.GetFileInfo(name); file.IsValid()) {
        // The bundle is opened in place, at the entry's offset inside the containing file, without
        // copying it out first.
        m_FileBundleRequest = Engine::AssetBundle::OpenFileAsync(fileSystem.FullPath(), file.Offset);
    } else {
        ReportError(Status::NotExist, Base::Format(kCannotOpen, m_Subject));
    }
}

void DefaultLoadResourceAgentHelper::ReadBytes(const std::string& fullPath) {
    if (IsHeard(!LoadResourceAgentHelperReadBytesComplete.IsEmpty(),
                "未注册相关事件：加载文件返回byte[]完成事件、加载更新事件、加载错误事件")) {
        m_Subject = fullPath;
        // Messages keep the path as it was given, while the reader gets the address made from it.
        m_ByteRead.emplace(ZellFramework::Utility::Path::GetRemotePath(fullPath));
    }
}

// Unlike the overload for a path, this one reads at once and raises its result before returning,
// so it leaves nothing for OnFrame to poll.
void DefaultLoadResourceAgentHelper::ReadBytes(ZellFramework::IFileSystem& fileSystem, const std::string& name) {
    if (!IsHeard(!LoadResourceAgentHelperReadBytesComplete.IsEmpty(), kNoHandlers)) {
        return;
    }
    std::optional<Base::Bytes> bytes;
    // Used when ReadFile returns nothing; an exception replaces it with its own text.
    std::string reason = "The file system does not hold " + name;
    try {
        bytes = fileSystem.ReadFile(name);
    } catch (const Base::Error& error) {
        reason = error.what();
    }
    if (bytes) {
        LoadResourceAgentHelperReadBytesComplete.Raise(*bytes);
    } else {
        ReportError(Status::NotExist, Base::Format(kCannotRead, fileSystem.FullPath(), reason));
    }
}

void DefaultLoadResourceAgentHelper::ParseBytes(Base::Bytes bytes) {
    if (IsHeard(!LoadResourceAgentHelperParseBytesComplete.IsEmpty(),
                "未注册相关事件：将byte[]转为AB包完成事件、加载更新事件、加载错误事件")) {
        // No subject is set, because PollBundle has a fixed message for bundles from memory.
        m_BytesBundleRequest = Engine::AssetBundle::OpenMemoryAsync(std::move(bytes));
    }
}

void DefaultLoadResourceAgentHelper::LoadAsset(const Base::UserData& resource, const std::string& assetName,
                                               Base::Type assetType, bool isScene) {
    if (!IsHeard(!LoadResourceAgentHelperLoadComplete.IsEmpty(),
                 "未注册相关事件：加载资源完成事件、加载更新事件、加载错误事件")) {
        return;
    }
    m_Subject = assetName;
    // The resource has to be the MountedBundle that PollBundle handed out earlier.
    const auto* bundle = resource.As<MountedBundle>();
    if (bundle == nullptr) {
        ReportError(Status::TypeError, "资源对象不是AB包，无法从中加载资源");
    } else if (assetName.empty()) {
        ReportError(Status::AssetError, "想从AB包中获取资源的资源名称为空");
    } else if (!isScene) {
        // Only this branch uses assetType; a scene is loaded by name alone.
        m_AssetRequest = bundle->Bundle().LoadAssetAsync(assetName, assetType);
    } else if (HasFolderAndExtension(assetName)) {
        m_AsyncOperation = Engine::Scenes::LoadAdditive(assetName);
    } else {
        ReportError(Status::AssetError,
                    Base::Format("场景资源名称 '{0}' 格式不对，没有上一级路径或者没有拓展名", assetName));
    }
}

void DefaultLoadResourceAgentHelper::Reset() {
    m_Subject.clear();
    // Otherwise a new step whose first progress equals the last one reported would stay silent.
    m_LastProgress = 0;
    m_ByteRead.reset();
    m_FileBundleRequest.reset();
    m_BytesBundleRequest.reset();
    m_AssetRequest.reset();
    m_AsyncOperation.reset();
}

// A finished step is reset before it is reported, because the handler starts the next.
void DefaultLoadResourceAgentHelper::OnFrame() {
    // At most one step is polled in a frame. The order matters little as long as the agent waits
    // for one step to end before it starts another.
    if (m_ByteRead) {
        PollBytes();
    } else if (m_FileBundleRequest) {
        PollBundle(m_FileBundleRequest, true);
    } else if (m_BytesBundleRequest) {
        PollBundle(m_BytesBundleRequest, false);
    } else if (m_AssetRequest) {
        PollAsset();
    } else if (m_AsyncOperation) {
        PollScene();
    }
}

void DefaultLoadResourceAgentHelper::PollBytes() {
    if (!m_ByteRead->Poll()) {
        ReportProgress(Progress::ReadResource, m_ByteRead->Progress());
    } else if (!m_ByteRead->Error().empty()) {
        ReportError(Status::NotExist, Base::Format(kCannotRead, m_Subject, m_ByteRead->Error()));
    } else {
        // Taken out first, because Reset destroys the reader that owns the bytes.
        Base::Bytes bytes = m_ByteRead->TakeBytes();
        Reset();
        LoadResourceAgentHelperReadBytesComplete.Raise(bytes);
    }
}

// The request is a reference to one of this object's own fields, so Reset empties it too. Whatever
// is needed from it must be read before that.
void DefaultLoadResourceAgentHelper::PollBundle(OpenRequest& request, bool isFromFile) {
    if (!request->isDone) {
        ReportProgress(Progress::LoadResource, request->Progress());
    } else if (!request->result) {
        ReportError(Status::NotExist, isFromFile ? Base::Format(kCannotOpen, m_Subject) : "无法解析内存中的AB包",
                    request->error);
    } else {
        // The wrapper holds the opened bundle past the Reset below, and LoadAsset later looks for
        // this very type.
        const Base::UserData resource = std::make_shared<MountedBundle>(request->result);
        Reset();
        (isFromFile ? LoadResourceAgentHelperReadFileComplete : LoadResourceAgentHelperParseBytesComplete)
            .Raise(resource);
    }
}

void DefaultLoadResourceAgentHelper::PollAsset() {
    if (!m_AssetRequest->isDone) {
        ReportProgress(Progress::LoadAsset, m_AssetRequest->Progress());
    } else if (!m_AssetRequest->result) {
        ReportError(Status::AssetError, Base::Format("AB包中不存在资源 '{0}' ，无法加载", m_Subject),
                    m_AssetRequest->error);
    } else {
        // Keeps the asset in hand while Reset drops the request that delivered it.
        const Base::UserData asset = m_AssetRequest->result;
        Reset();
        LoadResourceAgentHelperLoadComplete.Raise(asset);
    }
}

void DefaultLoadResourceAgentHelper::PollScene() {
    if (!m_AsyncOperation->isDone) {
        ReportProgress(Progress::LoadScene, m_AsyncOperation->progress);
    } else if (!m_AsyncOperation->error.empty()) {
        ReportError(Status::AssetError, Base::Format("无法从AB包中加载场景资源 '{0}'", m_Subject),
                    m_AsyncOperation->error);
    } else {
        Reset();
        // A scene load yields no asset object, so a fresh SceneAsset stands for it in the same
        // signal.
        LoadResourceAgentHelperLoadComplete.Raise(std::make_shared<SceneAsset>());
    }
}

// A step needs its own completion handler as well as those for progress and errors. The complaint
// goes to the log because the error signal may be the one without a handler; on false the caller
// starts nothing.
bool DefaultLoadResourceAgentHelper::IsHeard(bool hasCompleteHandler, std::string_view complaint) const {
    const bool isHeard =
        hasCompleteHandler && !LoadResourceAgentHelperUpdate.IsEmpty() && !LoadResourceAgentHelperError.IsEmpty();
    if (!isHeard) {
        Engine::Log::Error(complaint);
    }
    return isHeard;
}

void DefaultLoadResourceAgentHelper::ReportProgress(Progress type, float progress) {
    // Raises only on a change. After a Reset, polls of 0, 0.4, 0.4 and 0.7 raise two updates, for
    // 0.4 and 0.7.
    if (std::exchange(m_LastProgress, progress) != progress) {
        LoadResourceAgentHelperUpdate.Raise(type, progress);
    }
}

void DefaultLoadResourceAgentHelper::ReportError(Status status, const std::string& message, const std::string& reason) {
    // The reason may refer to text inside the request that Reset destroys, so it is logged first.
    // The message must not refer to m_Subject itself, which Reset clears; callers pass a newly
    // formatted string.
    if (!reason.empty()) {
        Engine::Log::Error(reason);
    }
    Reset();
    LoadResourceAgentHelperError.Raise(status, message);
}

} // namespace ZellStage::Runtime
