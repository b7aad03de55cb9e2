/*
 * Parses replies of the web service into records, with the app launched first, and checks what is
 * tolerated and how refusals are worded. Missing and extra members are accepted, while a failing
 * code throws its message.
 */
#include "app/shell/services/web/BoothRecords.h"
#include "app/shell/services/web/UserRecords.h"
#include "app/shell/services/web/WebRequestExtension.h"
#include "tests/app/shell/ShellTest.h"

namespace GM {
namespace {

using RecordsTest = ShellTest;
using testing::StrEq;
using testing::ThrowsMessage;

template <class T>
T Read(std::string_view reply) {
    return WebRequestExtension::ReadReply<T>(Base::AsBytes(reply));
}

TEST_F(RecordsTest, AReplyMayLackMembersAndHaveOthers) {
    app.Launch();
    const auto info = Read<TemplateAndBoothInfo>(
        R"({"code": "200", "extra": 1, "data": {"template": [{"id": 4, "staticInfo": [{"number": 7}]}]}})");
    // The reply holds the number 7 and the record a text, so it is converted; likewise the code
    // may be "200" or 200.
    EXPECT_EQ(info.templates.at(0).staticInfo.at(0).number, "7");
    EXPECT_TRUE(info.booth.empty());
    EXPECT_EQ(Read<UserLoginInfo>(R"({"code": 200})").token, "");

    // A refusal's data may be of any kind, and must not hide why it was refused.
    EXPECT_THAT([] { Read<UserLoginInfo>(R"({"code": 401, "data": []})"); },
                ThrowsMessage<Base::Error>(StrEq("401:用户token错误,错误描述 'null'")));
    // The braces must come out as they went in, which shows that the service's message is not
    // itself taken as a format pattern.
    EXPECT_THAT([] { Read<UserLoginInfo>(R"({"code": 7, "msg": "{0}"})"); },
                ThrowsMessage<Base::Error>(StrEq("未知错误代码,错误描述 '{0}'")));
}

} // namespace
} // namespace GM
