/*
 * Checks how a reply is turned into a QR picture, and how far a whole publish gets against the
 * test server. The second test reads the last request to learn which step failed, while the
 * callback must come each time, with no picture. The configuration is edited only while the app is
 * not running, since a launch reads it.
 */
#include "app/drum/PosterPublisher.h"

#include "engine/render/Texture.h"
#include "tests/journeys/player/AppUnderTest.h"

#include <gmock/gmock.h>

namespace GM {
namespace {

using testing::HasSubstr;

TEST(PosterPublisher, ReadsTheRepliedPictureAndRefusesAnythingElse) {
    Testing::AppUnderTest app;
    app.Launch(); // It installs the JSON reader.
    const auto code = PosterPublisher::ReadQRCode(Base::AsBytes(R"({"code": 200, "data": {"qrcode":
        "iVBORw0KGgoAAAANSUhEUgAAAAIAAAABCAAAAADRSSBWAAAAC0lEQVR4nGNg+A8AAQIBAEK+vGgAAAAASUVORK5CYII="}})"));
    EXPECT_EQ(code->Size(), glm::ivec2(2, 1));
    // The replies fail at successive steps: no JSON at all, a refusing code, no data, and two
    // texts that yield no picture.
    for (const char* reply : {"", R"({"code": 403})", R"({"code": 200})", R"({"code": 200, "data": {"qrcode": "?"}})",
                              R"({"code": 200, "data": {"qrcode": "AAAA"}})"}) {
        EXPECT_THROW((void)PosterPublisher::ReadQRCode(Base::AsBytes(reply)), Base::Error) << reply;
    }
}

TEST(PosterPublisher, AsksForTheUploadedAddressAndEndsWhicheverStepFails) {
    Testing::AppUnderTest app;
    std::string& config = *app.options.configText;
    constexpr std::string_view kNoAddress = R"("GetQrCodeTex": "")";
    // Were the entry missing, find would give npos and replace would throw, so the test cannot run
    // on unchanged settings.
    config.replace(config.find(kNoAddress), kNoAddress.size(),
                   R"("GetQrCodeTex": ")" + app.server.Address() + "/api/qr\"");
    // The poster and publisher are locals, so the wait keeps them alive until the callback has
    // run.
    const auto publish = [&] {
        app.visitor.AllowError("/api/qr");
        app.visitor.AllowError("/upload");
        app.visitor.AllowError("资源上传云存储失败");
        Engine::Texture poster;
        bool ended = false;
        const PosterPublisher publisher("山", poster, [&](const std::shared_ptr<Engine::Texture>& code) {
            EXPECT_EQ(code, nullptr);
            ended = true;
        });
        app.visitor.WaitUntil("the end", [&] { return ended; });
        return app.server.TakeRequests().back();
    };

    app.LaunchToHomePage();
    EXPECT_THAT(publish().path, HasSubstr("getCloudUploadInfo")) << "the app's key gets no upload token";
    app.Quit();

    // Only a publisher's key, which no installed app holds, gets a token. The release tool signs nothing by itself.
    constexpr std::string_view kAppsKey = "lanternvale-development-key";
    config.replace(config.find(kAppsKey), kAppsKey.size(), Testing::AppUnderTest::kPublisherKey);
    app.options.scene = "Release";
    app.Launch();
    app.visitor.WaitText("更新项目");
    const Service::LoggedRequest last = publish(); // The service makes no QR codes.
    EXPECT_EQ(last.path, "/api/qr");
    EXPECT_THAT(last.body, testing::AllOf(HasSubstr("Poster"), HasSubstr("ulmo"), HasSubstr("sign")));

    // With the upload broken off, the QR address must not be asked.
    app.server.Fail("/upload", Service::Fault::Reset);
    EXPECT_EQ(publish().path, "/upload");
    app.Quit();
}

} // namespace
} // namespace GM
