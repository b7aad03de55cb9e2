/*
 * Decides whether the stored list of versions is current, and otherwise downloads, checks,
 * inflates and stores a new one. UpdateVersionList notes what is expected and queues the download;
 * from then on the download manager's events drive the work, with each block hashed as it comes
 * and the totals compared at the end. One set of members describes the download in hand, so a
 * second update must not begin before the first has reported. SetDownloadManager has to come
 * before UpdateVersionList, and the two checks of the stored list need no manager.
 */
#include "framework/resource/update/VersionListProcessor.h"

#include "base/File.h"
#include "framework/core/Require.h"
#include "framework/core/ZellLog.h"
#include "framework/core/utility/Verifier.h"

namespace ZellFramework {
namespace {

// The hashCode text is left null, which holds because only Unpack reads it and the list never goes
// that way.
constexpr VerificationTexts kTexts{
    .compressedLength = "下载的最新版本资源列表文件压缩大小不匹配, 要求大小 '{0}', 下载的大小 '{1}'.",
    .compressedHashCode = "载的最新版本资源列表文件压缩后的哈希值不匹配, 要求 '{0}', 下载的 '{1}'.",
    .decompression = "解压缩失败： '{0}'.",
    .length = "解压缩后的列表文件大小不一致, 需要大小 '{0}', 下载解压缩后大小 '{1}'.",
};

} // namespace

// The handlers get the events of every download that this manager runs, so each of them first
// compares the user data with this object. The subscriptions last until Shutdown.
void VersionListProcessor::SetDownloadManager(IDownloadManager& manager) {
    m_DownloadManager = &manager;
    manager.DownloadUpdate.Add(this, &VersionListProcessor::OnDownloadUpdate);
    manager.DownloadSuccess.Add(this, &VersionListProcessor::OnDownloadSuccess);
    manager.DownloadFailure.Add(this, &VersionListProcessor::OnDownloadFailure);
}

CheckVersionListResult VersionListProcessor::CheckVersionList(int latestInternalResourceVersion) const {
    Require(!m_Context.store.Folder(StorageArea::ReadWrite).empty(), "资源读写路径ReadWritePath未设置");
    std::optional<int> stored;
    try {
        // A Base::Error from opening or reading the file counts as having no list, so a first run
        // leads to an update and not to an error.
        Base::FileStream file(ListPath(), Base::FileMode::Read);
        stored = m_Context.updatableSerializer->TryGetValue(file, "InternalResourceVersion");
    } catch (const Base::Error&) {
        return CheckVersionListResult::NeedUpdate;
    }
    if (stored) {
        ZellLog::Info("最新资源版本:{0}  当前版本:{1}", latestInternalResourceVersion, *stored);
    }
    // An empty optional equals no number, so a list without the entry needs an update. So does any
    // other version, even a higher one: with 12 stored and 11 asked for, the answer is NeedUpdate.
    return stored == latestInternalResourceVersion ? CheckVersionListResult::Updated
                                                   : CheckVersionListResult::NeedUpdate;
}

bool VersionListProcessor::IsStoredListWhole(int length, int hashCode) const {
    try {
        Base::FileStream file(ListPath(), Base::FileMode::Read);
        // Both numbers must be those of the inflated list, since that is the form
        // OnDownloadSuccess stores. The length is compared first, which spares hashing a file of
        // the wrong size.
        if (file.Length() == length && Utility::Verifier::GetCrc32(file) == hashCode) {
            return true;
        }
        ZellLog::Warning("The stored list of resources is damaged, so it will be downloaded again.");
    } catch (const Base::Error& error) {
        ZellLog::Warning("The stored list of resources cannot be read, so it will be downloaded again: {0}", error);
    }
    return false;
}

void VersionListProcessor::UpdateVersionList(const ListedMeasures& measures,
                                             const UpdateVersionListCallbacks& callbacks) {
    Require(m_DownloadManager, "版本资源列表处理器未设置下载器");
    m_Measures = measures;
    m_Callbacks = callbacks;
    // The count and hash of an earlier download would otherwise run on into this one.
    m_Received = 0;
    m_CompressedHash = {};
    const std::string_view fileName = RemoteVersionListFileName;
    // The checksum goes between stem and extension, in hexadecimal padded to eight digits:
    // "List.dat" with 0x1A2B becomes "List.00001a2b.dat". Each content thus has its own address.
    // The file name has to contain a dot.
    const std::size_t dot = fileName.rfind('.');
    const std::string serverName =
        Base::Format("{0}.{2:x8}.{1}", fileName.substr(0, dot), fileName.substr(dot + 1), measures.hashCode);
    const std::string address = m_Context.ServerAddress(serverName);
    // The address is built before this check because the failure report names it. Here onFailure
    // runs before UpdateVersionList returns, so callers must be ready for it by then.
    try {
        RequireVersionListFits(measures);
    } catch (const VerificationError& error) {
        m_Callbacks.onFailure(address, error.what()); // What is stored stays: nothing was fetched.
        return;
    }
    // What an earlier run left may be of another version, and unlike a resource the list gets no second attempt.
    ZellLog::Guarded([&] { Base::File::Delete(PartialDownloadPath(ListPath())); });
    // The user data is this object, by which the handlers know their own download.
    m_DownloadManager->AddDownload(ListPath(), address, this);
}

std::string VersionListProcessor::ListPath() const {
    return m_Context.store.PathOf(StorageArea::ReadWrite, RemoteVersionListFileName);
}

void VersionListProcessor::OnDownloadUpdate(const DownloadUpdateEventArgs& e) {
    if (e.UserData.As<VersionListProcessor>() != this) {
        return;
    }
    // Stops an overlong download as soon as it shows, without waiting for its end. It is removed
    // before ReportFailure deletes the files and calls onFailure, so neither happens while it is
    // still under way.
    if (e.CurrentLength > m_Measures.compressedLength) {
        m_DownloadManager->RemoveDownload(e.SerialId);
        ReportFailure(e.DownloadUri,
                      Base::Format(kTexts.compressedLength, m_Measures.compressedLength, e.CurrentLength));
        return;
    }
    if (e.CurrentLength == std::ssize(e.Block)) {
        m_Received = 0; // The first block, or the first again after the server ignored a range.
        m_CompressedHash = {};
    }
    // Only a block that continues what was hashed is taken. With 400 bytes seen, a block of 600
    // that brings the total to 1000 fits; a block of 100 at a total of 700 does not, and
    // m_Received then stays behind, which OnDownloadSuccess refuses.
    if (m_Received + std::ssize(e.Block) == e.CurrentLength) {
        m_CompressedHash.Update(e.Block);
        m_Received = e.CurrentLength;
    }
}

void VersionListProcessor::OnDownloadSuccess(const DownloadSuccessEventArgs& e) {
    if (e.UserData.As<VersionListProcessor>() != this) {
        return;
    }
    try {
        // Checked by what was seen as it streamed to disk, so that nothing unlisted is ever read back.
        Require(m_Received == e.CurrentLength, "The list's bytes were not all seen as they came");
        if (m_Measures.compressedLength != e.CurrentLength) {
            throw VerificationError(
                Base::Format(kTexts.compressedLength, m_Measures.compressedLength, e.CurrentLength));
        }
        if (m_Measures.compressedHashCode != m_CompressedHash.Value()) {
            throw VerificationError(
                Base::Format(kTexts.compressedHashCode, m_Measures.compressedHashCode, m_CompressedHash.Value()));
        }
        // The lambda ends the stream's life before Replace writes to the same path.
        Base::Bytes list = [&] {
            Base::FileStream compressed(e.DownloadPath, Base::FileMode::Read);
            return Inflate(compressed, m_Measures, kTexts, e.DownloadPath);
        }();
        // Stored before it is handed to the context, so that if writing throws, versionData keeps
        // its former content.
        Base::File::Replace(e.DownloadPath, list);
        m_Context.versionData = std::move(list);
    } catch (const VerificationError& error) {
        ReportFailure(e.DownloadUri, error.what());
        return;
    } catch (const std::exception& error) {
        ReportFailure(e.DownloadUri,
                      Base::Format("下载更新版本资源列表 '{0}' 失败，错误信息： '{1}'.", e.DownloadPath, error));
        return;
    }
    // Called outside the try block, so that an exception from the callback is not taken for a
    // failed download, which would delete the list just stored.
    m_Callbacks.onSuccess(e.DownloadPath, e.DownloadUri);
}

void VersionListProcessor::OnDownloadFailure(const DownloadFailureEventArgs& e) {
    if (e.UserData.As<VersionListProcessor>() == this) {
        ReportFailure(e.DownloadUri, e.ErrorMessage);
    }
}

// The files go before onFailure is called, because a handler may start another update at once, and
// deleting afterwards would hit the files of that new download.
void VersionListProcessor::ReportFailure(const std::string& downloadUri, const std::string& message) {
    ZellLog::Guarded([&] { Base::File::Delete(ListPath()); });
    ZellLog::Guarded([&] { Base::File::Delete(PartialDownloadPath(ListPath())); });
    m_Callbacks.onFailure(downloadUri, message);
}

} // namespace ZellFramework
