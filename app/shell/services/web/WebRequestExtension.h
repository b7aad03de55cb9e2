#pragma once

#include "app/shell/services/web/ServiceRecords.h"
#include "base/Bytes.h"
#include "framework/core/Require.h"
#include "framework/core/utility/Json.h"

/// The protocol of the maker's service; docs/service.md has its requests.
///
///     const CustomInfo& config = *GameFacade::CustomData()->Config();
///     id = GameFacade::WebRequest()->AddWebRequest(config.ServiceUrl(config.GetVersionUrl),
///                                                  SignedBody({{"nonceStr", "xxxx"}, ...}, config.ProgramKey),
///                                                  kMaxRecordBytes, this);
///     ...in the handler of the success event...
///     const std::string address = ReadReply(e.GetWebResponseBytes());
namespace GM::WebRequestExtension {

using Parameters = std::map<std::string, std::string>;

inline constexpr std::string_view kJsonContentType = "application/json;charset=utf-8";

/// The most bytes kept of a reply to a signed call, or of the version file: small JSON records. A longer reply fails,
/// whoever sent it, before it can take the app's memory.
inline constexpr std::size_t kMaxRecordBytes = std::size_t{1} << 20;
/// The most bytes kept of the cloud resource map, which has a few hundred bytes for each resource.
inline constexpr std::size_t kMaxResourceMapBytes = std::size_t{16} << 20;

/// The most values that a signed call's reply or the version file may hold, counting every member, item and the
/// record itself. Those records have about a dozen. Held, a value takes a hundred times its bytes and more, so a
/// reply within its bytes is also refused as it is read once it has more values than this.
inline constexpr std::size_t kMaxRecordValues = 10'000;
/// The most resources that the cloud resource map may name. A release has some tens.
inline constexpr std::size_t kMaxResourceMapEntries = 100'000;
/// The values of such a map: each entry is a record and its two members, and the list holds them all.
inline constexpr std::size_t kMaxResourceMapValues = 1 + 3 * kMaxResourceMapEntries;

/// 64 upper-case hexadecimal digits.
[[nodiscard]] std::string GetSign(const Parameters& keyValues, std::string_view secretKey);

/// The parameters and their "sign" as one JSON object, in key order.
[[nodiscard]] Base::Bytes SignedBody(Parameters keyValues, std::string_view secretKey);

/// What to call a reply's failure code.
[[nodiscard]] std::string_view ErrorCode(int code);

/// A reply's JSON as T. Throws if it is empty, does not parse, or holds more than `mostValues` values.
template <class T>
[[nodiscard]] T ReadJson(Base::ByteView bytes, std::size_t mostValues = kMaxRecordValues) {
    ZellFramework::Require(!bytes.empty(), "服务器反馈数据为空");
    return ZellFramework::Utility::Json::ToObject<T>(Base::AsText(bytes), mostValues);
}

/// The `data` of a reply {code, data, msg}. Also throws for any code but 200, with the code's text and the message.
template <class T = std::string>
[[nodiscard]] T ReadReply(Base::ByteView bytes) {
    const auto reply = ReadJson<WebResponseInfo<Base::Value>>(bytes);
    ZellFramework::Require(reply.code == reply.kSuccess, "{0},错误描述 '{1}'", ErrorCode(reply.code),
                           reply.msg.value_or("null"));
    return reply.data.IsNull() ? T{} : Base::FromValue<T>(reply.data, Base::FieldContext::Mode::Lenient);
}

/// Returns the address, to be passed on; throws unless an address that the service gave is an http or https one.
[[nodiscard]] std::string RequireWebAddress(std::string address);

} // namespace GM::WebRequestExtension
