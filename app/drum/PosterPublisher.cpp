/*
 * Carries a poster through a chain of callbacks: the constructor encodes it and starts the upload,
 * a finished upload leads to a signed request for a QR code, and the reply is checked, decoded and
 * handed to m_Done as a texture. A failed upload, request or reply ends the chain with null
 * instead. The object has to live until m_Done is called, because destroying it drops the
 * subscriptions that wait for the reply.
 */
#include "app/drum/PosterPublisher.h"

#include "app/shell/services/CustomDataComp.h"
#include "app/shell/services/GameFacade.h"
#include "app/shell/services/web/WebRequestExtension.h"
#include "engine/render/Texture.h"
#include "framework/host/EventComp.h"
#include "framework/host/tools/DateTool.h"
#include "framework/resource/host/WebRequestComp.h"
#include "tools/upload/CloudUploader.h"

namespace GM {
namespace {

using namespace ZellStage::Runtime;

const CustomInfo& Config() {
    return *GameFacade::CustomData()->Config();
}

Base::Bytes Signed(WebRequestExtension::Parameters members) {
    return WebRequestExtension::SignedBody(std::move(members), Config().ProgramKey);
}

// Gathers six bits per character and emits a byte once eight are there. "TQ==" gives the digits 19
// and 16, together 1232 in 12 bits; shifted right by 4 that is the byte 77, and the 4 bits left
// over are dropped.
Base::Bytes DecodeBase64(std::string_view text) {
    constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    constexpr std::string_view kSkipped = "= \t\r\n";
    Base::Bytes bytes;
    std::size_t bits = 0;
    int count = 0;
    for (const char character : text) {
        if (kSkipped.find(character) != std::string_view::npos) {
            continue;
        }
        const std::size_t digit = kDigits.find(character);
        // A foreign character throws; OnReply logs the error and reports null.
        ZellFramework::Require(digit != std::string_view::npos, "the QR code is not Base64 text");
        // At most 12 bits are still unread here, so the 16 that are kept suffice, and the bits of
        // earlier bytes fall away instead of piling up.
        bits = (bits << 6 | digit) & 0xFFFF;
        count += 6;
        if (count >= 8) {
            count -= 8;
            bytes.push_back(static_cast<std::uint8_t>(bits >> count));
        }
    }
    return bytes;
}

} // namespace

PosterPublisher::PosterPublisher(const std::string& drumName, Engine::Texture& poster, const Done& done)
    : m_Done(done) {
    CloudUploader& uploader = CloudUploader::Instance();
    // The uploader is a shared instance, so its addresses and account are set again before each
    // upload.
    uploader.SetUploadURL(Config().CloudUploadUrl);
    uploader.SetDefaultTokenURL(Config().ServiceUrl(Config().GetCloudTokenUrl));
    uploader.SetAccount({Config().ProgramName, &Signed});
    uploader.Upload(
        {.filePath = Base::Format("{0}{1}.png", drumName, ZellTools::DateTool::NowTimeStamp()),
         .data = poster.ReadPixels().EncodePng()},
        CloudUploader::TokenRequest{.prePath = "Lumenvale/Poster/"},
        CloudUploadCallbacks({this, &PosterPublisher::OnUploadSuccess}, {this, &PosterPublisher::OnUploadFailure}));
}

PosterPublisher::~PosterPublisher() {
    // The event handlers hold a bare this, so they must be gone before the object is.
    if (const auto events = GameFacade::Event()) {
        events->UnRegisterAll(this);
    }
}

void PosterPublisher::OnUploadSuccess(const std::string& /*uploadID*/, const std::string& /*filePath*/,
                                      const std::string& downloadPath) {
    if (Config().GetQrCodeTex.empty()) {
        ZellDebug::LogError("The configuration has no GetQrCodeTex address to ask for the poster's QR code.");
        m_Done(nullptr);
        return;
    }
    const int request = GameFacade::WebRequest()->AddWebRequest(
        Config().GetQrCodeTex,
        Signed({{"nonceStr", "brv4"}, {"program_name", "ulmo"}, {"url", Config().PosterPreUrl + downloadPath}}),
        WebRequestExtension::kMaxRecordBytes, this);
    // The event reports on other web requests as well, so the handlers compare serial ids, and the
    // id is known only once AddWebRequest has returned.
    GameFacade::Event()->Register(MsgEvent::WebRequest::WebRequestSuccess, this,
                                  [this, request](Base::Object*, const WebRequestSuccessEventArgs& e) {
                                      if (e.SerialId == request) {
                                          OnReply(e.GetWebResponseBytes());
                                      }
                                  });
    GameFacade::Event()->Register(MsgEvent::WebRequest::WebRequestFailure, this,
                                  [this, request](Base::Object*, const WebRequestFailureEventArgs& e) {
                                      if (e.SerialId == request) {
                                          m_Done(nullptr);
                                      }
                                  });
}

void PosterPublisher::OnUploadFailure(const std::string& uploadID, const std::string& filePath,
                                      const std::string& error) {
    ZellDebug::LogError("[{0}] '{1}'资源上传云存储失败 '{1}',错误原因 : {2}.", uploadID, filePath, error);
    m_Done(nullptr);
}

void PosterPublisher::OnReply(Base::ByteView reply) const {
    std::shared_ptr<Engine::Texture> code;
    try {
        code = ReadQRCode(reply);
    } catch (const Base::Error& error) {
        ZellDebug::LogError("{0}", error);
    }
    // Outside the try, so that an error thrown by the receiver isn't logged as a bad reply.
    m_Done(code);
}

std::shared_ptr<Engine::Texture> PosterPublisher::ReadQRCode(Base::ByteView reply) {
    using enum Base::FieldContext::Mode;
    const auto record = WebRequestExtension::ReadJson<Base::Value>(reply);
    // Checked before the data is read, so a refusal throws here and not while a picture is being
    // decoded.
    ZellFramework::Require(Base::FromValue<std::string>(record["code"], Lenient) == "200",
                           "Error========>m_RequestQRcodeTexture");
    const auto text = Base::FromValue<std::string>(record["data"]["qrcode"], Lenient);
    return std::make_shared<Engine::Texture>(Engine::Bitmap::Decode(DecodeBase64(text), "the poster's QR code"));
}

} // namespace GM
