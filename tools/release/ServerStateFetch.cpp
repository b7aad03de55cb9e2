/*
 * Makes four requests in turn, in which a reply holds or leads to the address of the next: the
 * version file's address, the version file, the resource map and the version list. The handlers
 * simply throw on bad data, as ServiceJob turns that into a failed job. What they learn waits in
 * m_Version and m_ResMap until the list has been checked, so ABComp is given a complete state or
 * nothing.
 */
#include "tools/release/ServerStateFetch.h"

#include "app/shell/services/CustomDataComp.h"
#include "app/shell/services/GameFacade.h"
#include "framework/core/utility/Verifier.h"
#include "framework/resource/update/Verification.h"
#include "tools/release/ABComp.h"

namespace GM {

using namespace WebRequestExtension;
using ZellFramework::Require;

void ServerStateFetch::Start() {
    constexpr std::string_view kError = "平台'{1}'的版本信息地址 下载失败:{0}";
    const CustomInfo& config = *GameFacade::CustomData()->Config();
    const std::string address = config.ServiceUrl(config.GetVersionUrl);
    // No reply handler is running yet, so an exception from sending has to be turned into a
    // failure here.
    try {
        const std::string sent =
            PostSigned(address, Signer::App, {}, kError, std::bind_front(&ServerStateFetch::OnVersionAddress, this));
        ZellDebug::Log("网络请求 '{0}',发送：{1} ", address, sent);
    } catch (const std::exception& error) {
        Fail(Base::Format(kError, error, Platform()));
    }
}

void ServerStateFetch::OnVersionAddress(Base::ByteView reply) {
    ZellDebug::Log("版本信息表地址1:{0}", Base::AsText(reply));
    const std::string address = ReadReply(reply);
    ZellDebug::Log("版本信息表地址:{0}", address);
    Get(address, kMaxRecordBytes, ">>>>最新版本信息表获取失败 '{0}'",
        std::bind_front(&ServerStateFetch::OnVersionFile, this));
}

void ServerStateFetch::OnVersionFile(Base::ByteView reply) {
    ZellDebug::Log("版本文件:{0}", Base::AsText(reply));
    // A reply that holds no version becomes an empty VersionInfo, so the check below covers it
    // together with a version that names no map.
    m_Version = ReadJson<std::optional<VersionInfo>>(reply).value_or(VersionInfo());
    Require(!m_Version.CloudResMapUri.empty(), "未解析出云存储映射表地址");
    Get(m_Version.CloudResMapUri, kMaxResourceMapBytes, ">>>>下载映射表失败 '{0}'",
        std::bind_front(&ServerStateFetch::OnResMap, this));
}

void ServerStateFetch::OnResMap(Base::ByteView reply) {
    ZellDebug::Log("云存储映射表:{0}", Base::AsText(reply));
    m_ResMap = ReadJson<std::vector<CloudResMapInfo>>(reply, kMaxResourceMapValues);
    const auto list = std::ranges::find(m_ResMap, kVersionListName, &CloudResMapInfo::resourceName);
    Require(list != m_ResMap.end(), "映射表中没有 {0}", kVersionListName);
    ZellDebug::Log("下载最新版本资源列表:{0}", list->cloudDownloadUri);
    Get(list->cloudDownloadUri, static_cast<std::size_t>(ZellFramework::kMaxVersionListBytes),
        ">>>>下载资源列表失败 '{0}'", std::bind_front(&ServerStateFetch::OnVersionList, this));
}

void ServerStateFetch::OnVersionList(Base::ByteView reply) {
    // Compared with a stale list, a changed bundle could pass for unchanged.
    Require(std::ssize(reply) == m_Version.VersionListCompressedLength &&
                ZellFramework::Utility::Verifier::GetCrc32(reply) == m_Version.VersionListCompressedHashCode,
            "资源列表的长度或校验码与版本文件不符");
    // The reply is a view, so its bytes are copied, while m_ResMap is moved out as no later step
    // reads it. This comes before Succeed, so that whoever is told of the end finds the data in
    // place.
    GameFacade::AB()->AddResMapInfo(
        {ABComp::CurProgramName(), Platform(), std::move(m_ResMap), Base::Bytes(reply.begin(), reply.end()),
         ABComp::VersionTag(m_Version.LatestGameVersion, m_Version.InternalResourceVersion)});
    Succeed();
}

} // namespace GM
