/*
 * Carries a release through a chain in which a finished step starts the next from its callback:
 * bundles, address map, version file, registration. m_Addresses ties the steps together: it starts
 * from the source version's map, is blanked for the names being uploaded, and fills again as their
 * addresses arrive. The map is sent when no blank is left. An exception in a step becomes the
 * job's failure, through Attempt, the load callback or the request handling in ServiceJob. Nothing
 * resets the addresses, so an object serves for one Start.
 */
#include "tools/release/Publication.h"

#include "app/shell/services/GameFacade.h"
#include "base/File.h"
#include "framework/resource/host/ResourceComp.h"

namespace GM {
namespace {

using namespace WebRequestExtension;
using ZellFramework::Require;
using ZellFramework::Utility::Json::ToJson;

// The test channel has a map file of its own, so that a test release does not replace the local
// map from which a later ordinary release inherits.
std::string MapFileName() {
    return ServiceJob::UsesTestPath() ? "TestCloudResMap.txt" : "CloudResMap.txt";
}

} // namespace

Publication::Publication(std::string platform, std::string targetVersion, const Ended& ended)
    : ServiceJob(std::move(platform), ended), m_Target(std::move(targetVersion)) {}

void Publication::Start(const std::string& sourceVersion, const std::optional<ABComp::Names>& changed) {
    Attempt([&] {
        const bool isFull = sourceVersion == m_Target;
        // A full upload needs no comparison. Otherwise one must exist, though it may be empty,
        // which means that no bundle has changed.
        Require(isFull || changed, "'{0}' 平台从 [{1}] -> [{2}] 没有可更新的AB包信息", Platform(), sourceVersion,
                m_Target);
        ABComp::Names names = isFull ? AllNames() : *changed;
        // The version list goes up even when no bundle has changed. With two changed bundles,
        // three names reach UploadBundles.
        names.push_back(kVersionListName);
        if (isFull) {
            ZellDebug::Info("全量上传的AB包数是{0}", names.size());
        } else {
            // Must come before UploadBundles, which blanks the entries it replaces and then
            // expects an entry for each file of the target.
            InheritMap(sourceVersion);
            if (changed->empty()) {
                ZellDebug::LogError("'{0}' 平台从 [{1}] -> [{2}] 只更新了资源表", Platform(), sourceVersion, m_Target);
            }
        }
        UploadBundles(names);
    });
}

ABComp::Names Publication::AllNames() const {
    const auto names = GameFacade::AB()->GetTargetVersionResourceNames(m_Target, Platform());
    Require(names, "'{0}' 平台 [{1}] 版本无法获取到全量AB包名列表失败!", Platform(), m_Target);
    return *names;
}

// Takes over the addresses of bundles that stay as they are: from the map that ABComp holds for
// the service when the source is ServerStr, else from the file that UploadResMap wrote in the
// source version's folder. If neither is found the job fails, whereas a map with no entries
// passes.
void Publication::InheritMap(const std::string& sourceVersion) {
    std::optional<std::vector<CloudResMapInfo>> map;
    if (sourceVersion == ServerStr) {
        if (const ABResMapInfo* server = GameFacade::AB()->GetResMapInfo(ABComp::CurProgramName(), Platform())) {
            map = server->ResMap;
        }
    } else if (const std::string path = Folder(sourceVersion) + MapFileName(); Base::File::Exists(path)) {
        map = Base::Within(path,
                           [&] { return ReadJson<decltype(map)>(Base::File::ReadAll(path), kMaxResourceMapValues); });
    }
    Require(map, "'{0}' 平台 [{1}] 版本找不到AB包映射表", Platform(), sourceVersion);
    ZellDebug::Info("旧的映射表个数:{0}", map->size());
    for (const auto& [name, address] : *map) {
        // In m_Addresses an empty address means an upload under way. One inherited would never be
        // filled, and the new map would never be sent.
        Require(!address.empty(), "[{0}] 版本的映射表中 {1} 没有下载地址", sourceVersion, name);
        m_Addresses.emplace(name, address); // Of two with one name, the app takes the first.
    }
}

void Publication::UploadBundles(const ABComp::Names& names) {
    // All is checked before anything is queued: a release with one file missing is of no use to anybody.
    auto files = GameFacade::AB()->GetResourceFiles(m_Target, Platform());
    for (const std::string& name : names) {
        Require(Base::File::Exists(files[name]), "要更新的AB包 {0} 找不到", name);
        // Marks the name as pending. All names are blanked before the first upload starts: done in
        // the upload loop, the first address to arrive could find no blank and send the map too
        // early.
        m_Addresses[name].clear();
    }
    // By now a file of the target is either inherited or pending. With files a, b and c, an old
    // map of a and b, and an upload of b alone, c stops the release here.
    for (const auto& [name, file] : files) {
        Require(m_Addresses.contains(name), "旧的映射表中没有 {0},请全量上传", name);
    }

    for (const std::string& name : names) {
        // The callback keeps its own copy of the name, since `names` is gone by the time a later
        // upload finishes.
        const auto onStored = [this, name](const std::string& address) {
            m_Addresses[name] = address;
            // Uploads may finish in any order. Of three, the first two still find a blank, and the
            // one that fills the last sends the map.
            if (std::ranges::none_of(m_Addresses, [](const auto& entry) { return entry.second.empty(); })) {
                UploadResMap();
            }
        };
        const std::string id = Upload({files[name]}, BundlePrePath(), {"AB包上传成功", "AB包上传失败"}, onStored);
        ZellDebug::Info("{0}操作:上传 '{1}'", id, files[name]);
    }
}

void Publication::UploadResMap() {
    ZellDebug::Info("'{0}' 平台AB包资源上传云存储成功", Platform());
    ZellDebug::Info("最新AB包总数:{0}", m_Addresses.size());
    std::vector<CloudResMapInfo> map;
    for (const auto& [name, address] : m_Addresses) {
        map.push_back({name, address});
    }
    const std::string json = ToJson(map);
    // Written before the upload and the registration, so that this version can later be a source.
    // The file's presence therefore does not prove that the release was registered.
    Base::File::Replace(Folder(m_Target) + MapFileName(), json);
    Upload({Platform() + "/" + MapFileName(), Base::ToBytes(json)}, BundlePrePath(),
           {"AB包映射表上传云存储成功", "AB包映射表上传云存储失败"},
           std::bind_front(&Publication::LoadVersionFile, this));
}

void Publication::LoadVersionFile(const std::string& resMapAddress) {
    const auto onFailure = [this](const std::string& path, const std::string& error, const Base::UserData&) {
        Fail(Base::Format("本地原始版本文件'{0}'加载失败:{1}", path, error));
    };
    // Runs from the loader, outside Attempt, so it catches for itself what the next step throws.
    // The address is captured by value because the parameter is gone when the file arrives.
    const auto onLoaded = [=, this](const std::string& path, const Base::Bytes& bytes, float, const Base::UserData&) {
        ZellDebug::Info("本地原始版本文件'{0}'加载成功,开始上传云存储 {1}", path, Platform());
        try {
            UploadVersionFile(bytes, resMapAddress);
        } catch (const std::exception& error) {
            onFailure(path, error.what(), {});
        }
    };
    GameFacade::Resource()->LoadBytes(Folder(m_Target) + Platform() + "Version.txt",
                                      ZellFramework::LoadBytesCallbacks({this, onLoaded}, {this, onFailure}), this);
}

void Publication::UploadVersionFile(Base::ByteView original, const std::string& resMapAddress) {
    auto version = ZellFramework::Utility::Json::ToObject<std::optional<VersionInfo>>(Base::AsText(original));
    Require(version, "内容为空");
    // The map's address goes into the uploaded copy alone; the local version file stays as it was.
    version->CloudResMapUri = resMapAddress;
    Upload({Platform() + "/CloudVersion.txt", Base::ToBytes(ToJson(*version))}, "[Version]/" + Platform() + "/",
           {"版本信息上传云存储成功", "版本信息上传云存储失败"},
           std::bind_front(&Publication::UploadVersionPath, this));
}

void Publication::UploadVersionPath(const std::string& cloudDownloadPath) {
    ZellDebug::Info("服务器更新版本信息 {0}", Platform());
    const auto onReply = [this](Base::ByteView reply) {
        // The reply is read before Succeed, so that an exception from ReadReply reaches
        // OnWebRequestSuccess and fails the job instead.
        ZellDebug::Info("平台'{0}' 的版本信息地址上传服务器 成功:{1}", Platform(), ReadReply(reply));
        Succeed();
    };
    const std::string sent = PostSigned(ABComp::UploadVersionJsonUrl(), Signer::Publisher,
                                        {{"config_json", cloudDownloadPath}}, "上传版本信息表的地址失败:{0}", onReply);
    ZellDebug::Info("上传版本信息------{0}", sent);
}

std::string Publication::Upload(CloudUploader::Content content, const std::string& prePath, UploadTexts texts,
                                const std::function<void(const std::string&)>& next) {
    const auto onSuccess = [=, this](const std::string& id, const std::string& path, const std::string& address) {
        ZellDebug::Info("[{0}]{1} '{2}',下载地址是 : '{3}'.", id, texts.success, path, address);
        // After one upload has failed, others may still finish. Their addresses are logged but
        // must not carry the chain on to a registration.
        if (!HasEnded()) {
            Attempt([&] { next(address); });
        }
    };
    const auto onFailure = [=, this](const std::string& id, const std::string& path, const std::string& error) {
        Fail(Base::Format("[{0}]{1} '{2}',错误原因 : {3}.", id, texts.failure, path, error));
    };
    return CloudUploader::Instance().Upload(std::move(content),
                                            CloudUploader::TokenRequest{ABComp::GetCloudTokenUrl(), prePath},
                                            CloudUploadCallbacks({this, onSuccess}, {this, onFailure}));
}

// Turns an exception into the job's one failure. Upload callbacks need this because they run long
// after Start has returned.
void Publication::Attempt(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& error) {
        Fail(error.what());
    }
}

std::string Publication::Folder(const std::string& version) const {
    return GameFacade::AB()->PlatformFolder(version, Platform());
}

std::string Publication::BundlePrePath() const {
    return Base::Format("[AB]/{0}/{1}/", m_Target, Platform());
}

} // namespace GM
