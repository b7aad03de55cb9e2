/*
 * Carries queued uploads to the cloud storage one at a time. Upload puts a record in QueenList;
 * OnFrame makes the front one current, fetches a grant if one is to be asked for, and SendContent
 * then posts the bytes as one form or streams the file in chunks. Both ways hand their reply to
 * OnStorageReply. CompleteUpload ends the current upload alone, while FailAll also fails those
 * that wait. Errors thrown during a frame's steps reach FailAll through the catch in OnFrame.
 */
#include "tools/upload/CloudUploader.h"

#include "base/Format.h"
#include "base/Stream.h"
#include "base/Text.h"
#include "engine/net/HttpForm.h"
#include "engine/net/HttpUpload.h"
#include "engine/scene/Dispatcher.h"
#include "engine/scene/Log.h"
#include "engine/scene/Time.h"
#include "tools/upload/Nonce.h"

namespace GM {
namespace {

using namespace Engine;

constexpr std::chrono::milliseconds kUploadTimeout{300'000};
constexpr double kSecondsBetweenChunks = 0.1;
constexpr const char* kBadTokenReply = "解析Token错误:";
/// A grant is a small JSON record: a longer reply to the signed token call fails rather than take the app's memory.
constexpr std::size_t kMaxTokenReplyBytes = std::size_t{1} << 20;
constexpr const char* kBadTransfer = "上传文件数据流错误:";

CloudUploader* s_Instance = nullptr;
// Shared by all uploaders and never reset, so serials rise by one with each Upload call: 1, 2, 3.
int s_Serial = 0;

void LogStep(const std::string& step) {
    Log::Info("    Cloud >> " + step);
}

} // namespace

/// Shared with the worker, which uses only `request` and `reply`, and so may outlive the uploader.
struct CloudUploader::FileTransfer {
    FileTransfer(const std::string& url, const std::string& path, FileEnvelope form)
        : file(path, Base::FileMode::Read),
          unread(file.Length()),
          envelope(std::move(form)),
          request(url, envelope.contentType, std::ssize(envelope.head) + unread + std::ssize(envelope.tail),
                  kUploadTimeout) {}

    // Members are initialised in this order, and it matters: `unread` needs the open file, and the
    // request's length needs `unread` and the envelope. With a head of 400 bytes, a file of 1,000
    // and a tail of 50, the request announces 1,450.
    Base::FileStream file;
    std::int64_t unread;
    FileEnvelope envelope;
    HttpUpload request;
    HttpReply reply;
};

CloudUploader& CloudUploader::Instance() {
    return s_Instance != nullptr ? *s_Instance : *SceneObject::Create("_CloudUploader")->Add<CloudUploader>();
}

void CloudUploader::OnCreate() {
    s_Instance = this;
}

void CloudUploader::OnDestroy() {
    StopTransfers();
    // A later uploader may have taken the slot in its own OnCreate, and that one must stay.
    if (s_Instance == this) {
        s_Instance = nullptr;
    }
}

bool CloudUploader::IsPicture(std::string_view fileName) {
    constexpr std::string_view kExtensions = ".jpeg|.gif|.jpg|.png|.bmp|.pic|.tiff|.ico|.iff|.lbm|.mag|.mac|.mpt|.opt";
    // The last dot counts: "a.tar.PNG" gives ".png" and matches, while a name without a dot is no
    // picture.
    const std::size_t dot = fileName.rfind('.');
    return dot != std::string_view::npos &&
           std::ranges::count(Base::Text::Split(kExtensions, '|'), Base::Text::ToLower(fileName.substr(dot))) > 0;
}

std::string CloudUploader::Upload(Content content, TokenRequest request, const CloudUploadCallbacks& callbacks) {
    if (request.tokenUrl.empty()) {
        // Filled in now, so a later SetDefaultTokenURL does not touch an upload that is already
        // queued.
        request.tokenUrl = defaultGetTokenUrl;
    }
    return Enqueue({++s_Serial, std::move(content), std::move(request), {}, callbacks});
}

std::string CloudUploader::Upload(Content content, UploadGrant grant, const CloudUploadCallbacks& callbacks) {
    return Enqueue({++s_Serial, std::move(content), std::nullopt, std::move(grant), callbacks});
}

std::optional<std::string> CloudUploader::Upload(Content content, std::string_view tokenJS,
                                                 const CloudUploadCallbacks& callbacks) {
    // The serial is taken before the text is parsed, so that the failure callback has an id to be
    // given although the caller gets none back.
    CloudComm upload{++s_Serial, std::move(content), std::nullopt, {}, callbacks};
    try {
        upload.grant = UploadGrant::Parse(tokenJS);
    } catch (const Base::Error& error) {
        Report(upload, kBadTokenReply + std::string(error.what()));
        return std::nullopt;
    }
    return Enqueue(std::move(upload));
}

std::string CloudUploader::UploadId(int serial) const {
    return Base::Format("{0}_{1}", Owner().InstanceId(), serial);
}

std::string CloudUploader::Enqueue(CloudComm upload) {
    if (upload.content.mimeType.empty()) {
        upload.content.mimeType = "application/octet-stream";
    }
    LogStep(upload.content.data ? "创建上传任务：Byte[]" : "创建上传任务：filePath");
    return UploadId(QueenList.emplace_back(std::move(upload)).ID);
}

void CloudUploader::OnFrame() {
    try {
        // Each step sees what the one before it left, so a request made by StartNext is first
        // polled in the same frame.
        if (!currentCloudComm && !QueenList.empty()) {
            StartNext();
        }
        if (req_GetToken) {
            PollToken();
        }
        if (req_UploadBytes) {
            PollBytes();
        }
    } catch (const std::exception& error) {
        FailAll(error.what());
    }
}

void CloudUploader::StartNext() {
    // Made current before the work begins, so that an error thrown further down is reported for
    // this upload too and not only for those in the queue.
    currentCloudComm = std::move(QueenList.front());
    QueenList.pop_front();
    LogStep(Base::Format("开始上传--------------ID:{0}", currentCloudComm->ID));
    // Without any token address there is no token to ask for, and the content upload says so.
    const bool asksForToken = currentCloudComm->tokenRequest && !currentCloudComm->tokenRequest->tokenUrl.empty();
    asksForToken ? RequestToken() : SendContent();
}

void CloudUploader::RequestToken() {
    LogStep("创建获取Token的请求");
    if (!m_Account.signedBody) {
        throw Base::Error("获取Token失败:未设置项目名和密钥");
    }
    const TokenRequest& request = *currentCloudComm->tokenRequest;
    Base::Bytes body = m_Account.signedBody(
        {{"nonceStr", FreshNonce()}, {"path", request.prePath}, {"program_name", m_Account.programName}});
    m_GetTokenTimer = 0;
    req_GetToken = HttpRequest::Post(request.tokenUrl, std::move(body), "application/json;charset=utf-8");
    req_GetToken->SetMaxKeptBytes(kMaxTokenReplyBytes);
}

void CloudUploader::PollToken() {
    if (!req_GetToken->Poll()) {
        m_GetTokenTimer += Time::Delta();
        if (m_GetTokenTimer >= GetTokenOutTime) {
            throw Base::Error("获取Token超时");
        }
        return;
    }
    const HttpRequest request = *std::exchange(req_GetToken, std::nullopt);
    if (request.Failed()) {
        throw Base::Error("获取Token失败:" + request.Error());
    }
    try {
        currentCloudComm->grant = UploadGrant::Parse(request.Text());
    } catch (const Base::Error& error) {
        throw Base::Error(kBadTokenReply + std::string(error.what()));
    }
    SendContent();
}

void CloudUploader::SendContent() {
    LogStep("创建上传数据的请求");
    const UploadGrant& grant = currentCloudComm->grant;
    // Grants that the caller passed in come this way too, so the check covers them as well as
    // fetched ones.
    if (grant.token.empty() || grant.key.empty() || grant.downloadUrl.empty()) {
        throw Base::Error("校验Token错误: 获取的Token、key、下载地址为null");
    }
    // The key goes into a header of the form, between quotes.
    if (grant.key.find_first_of("\r\n\"") != std::string::npos) {
        throw Base::Error("校验Token错误: key含有换行符或引号");
    }
    currentCloudComm->content.data ? SendBytes() : SendFile();
}

void CloudUploader::SendBytes() {
    auto& [id, content, tokenRequest, grant, callbacks] = *currentCloudComm;
    HttpForm form;
    form.AddField("token", grant.token);
    form.AddField("key", grant.key);
    // The bytes are moved out of the record, so it cannot be sent a second time, though `data`
    // still counts as set.
    form.AddFile("file", std::move(*content.data), grant.key);
    req_UploadBytes = HttpRequest::Post(UP_HOST, form);
    req_UploadBytes->SetTimeout(kUploadTimeout);
}

void CloudUploader::PollBytes() {
    if (req_UploadBytes->Poll()) {
        const HttpRequest request = *std::exchange(req_UploadBytes, std::nullopt);
        OnStorageReply(request.Error(), request.Text());
    }
}

void CloudUploader::SendFile() {
    const Content& content = currentCloudComm->content;
    const auto transfer = std::make_shared<FileTransfer>(UP_HOST, content.filePath,
                                                         FileEnvelope(currentCloudComm->grant, content.mimeType));
    m_FileTransfer = transfer;
    // The worker waits from the start, so that a connection lost half way through the file is noticed at once.
    const Base::Action report(this, [this, transfer] { OnFileReply(*transfer); });
    Dispatcher::RunInBackground([transfer, report] {
        transfer->reply = transfer->request.Wait();
        Dispatcher::Post(report);
    });
    StartRoutine(HttpUploadToCloud(transfer));
}

Routine CloudUploader::HttpUploadToCloud(std::shared_ptr<FileTransfer> transfer) {
    HttpUpload& request = transfer->request;
    try {
        // A file smaller than a chunk gets a buffer of its own size. An empty one skips the loop,
        // so that just the head and the tail go out.
        Base::Bytes buffer(std::min<std::size_t>(bufferLenght, transfer->unread));
        request.Write(Base::AsBytes(transfer->envelope.head));
        while (transfer->unread > 0) {
            // Never reads past the length announced at the start, even if the file has grown
            // since. A file of 26,214,400 bytes goes as 10,485,760 twice and then 5,242,880, if
            // each read fills its span.
            const std::size_t length =
                transfer->file.Read(std::span(buffer).first(std::min<std::size_t>(buffer.size(), transfer->unread)));
            if (length == 0) {
                throw Base::Error("'" + transfer->file.Path() + "' 在上传途中变短了");
            }
            transfer->unread -= static_cast<std::int64_t>(length);
            request.Write({buffer.data(), length});
            co_await Seconds(kSecondsBetweenChunks);
            // On a slow line the file would otherwise pile up in memory.
            co_await Until([&request] { return request.PendingBytes() == 0; });
        }
        request.Write(Base::AsBytes(transfer->envelope.tail));
    } catch (const std::exception& error) {
        // After a wait the routine is resumed outside the SendFile call that started it, so it
        // reports its own errors.
        FailAll(kBadTransfer + std::string(error.what()));
    }
}

void CloudUploader::OnFileReply(const FileTransfer& transfer) {
    // The posted action holds the transfer, so a newer one cannot have the same address while the
    // two are compared.
    if (&transfer == m_FileTransfer.get()) { // Otherwise it was cancelled.
        OnStorageReply(transfer.reply.error, transfer.reply.text);
    }
}

void CloudUploader::OnStorageReply(const std::string& transportError, std::string_view reply) {
    // There are three outcomes: no value for a reply that is no JSON object, an empty text for
    // success, and any other text for a refusal.
    const std::optional<std::string> refusal = ReadStorageError(reply);
    // A transport error outweighs the reply: error "E" with {"error":"R"} is reported as "E R"
    // after the prefix and fails the queue, whereas the same reply without a transport error ends
    // this upload alone.
    if (!transportError.empty()) {
        FailAll(kBadTransfer + transportError + (refusal ? " " + *refusal : ""));
    } else if (!refusal) {
        FailAll(kBadTransfer + std::string("回复不是JSON对象"));
    } else {
        CompleteUpload(*refusal);
    }
}

void CloudUploader::StopTransfers() {
    // The routine is stopped before the request is aborted, so that it writes nothing more to it.
    StopAllRoutines();
    req_GetToken.reset();
    req_UploadBytes.reset();
    if (const auto transfer = std::exchange(m_FileTransfer, nullptr)) {
        transfer->request.Abort();
    }
}

void CloudUploader::CompleteUpload(const std::string& errorMsg) {
    StopTransfers();
    // Taken out first: the callback may queue or cancel uploads.
    if (const std::optional<CloudComm> upload = std::exchange(currentCloudComm, std::nullopt)) {
        LogStep("结束上传--------------");
        Report(*upload, errorMsg);
    }
}

void CloudUploader::FailAll(const std::string& errorMsg) {
    // The queue is emptied before any callback runs, so uploads that a callback adds wait for a
    // later frame and do not fail with these.
    const std::deque<CloudComm> dropped = std::exchange(QueenList, {});
    CompleteUpload(errorMsg);
    for (const CloudComm& upload : dropped) {
        Report(upload, errorMsg);
    }
}

void CloudUploader::Report(const CloudComm& upload, const std::string& errorMsg) const {
    const std::string id = UploadId(upload.ID);
    Log::Guard([&] {
        if (errorMsg.empty()) {
            upload.uploadCallbacks.UploadSuccessCallback()(id, upload.content.filePath, upload.grant.downloadUrl);
        } else {
            upload.uploadCallbacks.UploadFailureCallback()(id, upload.content.filePath, errorMsg);
        }
    });
}

} // namespace GM
