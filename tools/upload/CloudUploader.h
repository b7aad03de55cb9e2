#pragma once

#include "engine/net/HttpRequest.h"
#include "engine/scene/Component.h"
#include "tools/upload/CloudUploadCallbacks.h"
#include "tools/upload/StorageProtocol.h"

#include <deque>
#include <map>

namespace GM {

/// The client of the cloud storage. It takes uploads in turn: asks the service for a token, posts the content, and
/// calls back. Main thread only.
///
///     uploader.Upload({.filePath = path}, CloudUploader::TokenRequest{.prePath = "[AB]/"}, callbacks);
///
/// When the storage itself refuses an object, the queue goes on. After any other failure the uploads that wait would
/// fare no better, so they fail too. Destroying the uploader ends everything, and calls nobody.
class CloudUploader final : public Engine::Component {
public:
    /// The most of a file that is read at once.
    static constexpr std::size_t bufferLenght = 10'485'760;

    /// Who asks for tokens. `signedBody` turns a request's members into its JSON, "sign" included. Each token request
    /// has a fresh nonce, as the service takes a request that the publisher's key signs once only.
    struct Account {
        std::string programName;
        std::function<Base::Bytes(std::map<std::string, std::string>)> signedBody;
    };

    struct Content {
        /// The file to stream; with `data`, only a label for the callbacks.
        std::string filePath;
        std::optional<Base::Bytes> data{};
        /// For a file; "application/octet-stream" when empty. The type of `data` is told from its first bytes.
        std::string mimeType{};
    };

    struct TokenRequest {
        /// Empty for the default one. With neither, no token is asked for, and the upload fails for want of one.
        std::string tokenUrl{};
        /// What the object's key is to begin with.
        std::string prePath{};
    };

    /// The live one, or a new one in the active scene.
    static CloudUploader& Instance();

    void SetAccount(Account account) { m_Account = std::move(account); }
    /// Each sets the address that its name says, not the other's, which callers of these names expect.
    void SetUploadURL(std::string url) { UP_HOST = std::move(url); }
    void SetDefaultTokenURL(std::string url) { defaultGetTokenUrl = std::move(url); }
    /// In seconds of game time.
    void SetTokenOutTime(float maxTime) { GetTokenOutTime = maxTime; }

    /// Each returns the id that the callbacks will be given, in a later frame.
    std::string Upload(Content content, TokenRequest request, const CloudUploadCallbacks& callbacks);
    std::string Upload(Content content, UploadGrant grant, const CloudUploadCallbacks& callbacks);
    /// With the text of a token reply. If that does not parse, the failure callback is called at once and there is no
    /// id.
    std::optional<std::string> Upload(Content content, std::string_view tokenJS, const CloudUploadCallbacks& callbacks);

    /// Fails the upload in progress and all that wait.
    void CancelAllUpload() { FailAll("上传已取消"); }

    /// Judged by the extension.
    [[nodiscard]] static bool IsPicture(std::string_view fileName);

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    struct CloudComm {
        int ID = 0;
        Content content;
        std::optional<TokenRequest> tokenRequest;
        UploadGrant grant;
        CloudUploadCallbacks uploadCallbacks;
    };
    struct FileTransfer;

    [[nodiscard]] std::string UploadId(int serial) const;
    std::string Enqueue(CloudComm upload);

    void StartNext();
    void RequestToken();
    void PollToken();
    void SendContent();
    void SendBytes();
    void PollBytes();
    void SendFile();
    Engine::Routine HttpUploadToCloud(std::shared_ptr<FileTransfer> transfer);
    void OnFileReply(const FileTransfer& transfer);
    /// Bytes and files alike: a reply that is not a JSON object fails, even with a 2xx status, as a page from something
    /// other than the storage does not mean that the object was stored.
    void OnStorageReply(const std::string& transportError, std::string_view reply);

    void StopTransfers();
    /// An empty text is a success.
    void CompleteUpload(const std::string& errorMsg);
    void FailAll(const std::string& errorMsg);
    void Report(const CloudComm& upload, const std::string& errorMsg) const;

    Account m_Account;
    std::string UP_HOST;
    std::string defaultGetTokenUrl;
    float GetTokenOutTime = 30;

    std::deque<CloudComm> QueenList;
    std::optional<CloudComm> currentCloudComm;
    float m_GetTokenTimer = 0;
    std::optional<Engine::HttpRequest> req_GetToken;
    std::optional<Engine::HttpRequest> req_UploadBytes;
    std::shared_ptr<FileTransfer> m_FileTransfer;
};

} // namespace GM
