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

/// 64 upper-case hexadecimal digits.
[[nodiscard]] std::string GetSign(const Parameters& keyValues, std::string_view secretKey);

/// The parameters and their "sign" as one JSON object, in key order.
[[nodiscard]] Base::Bytes SignedBody(Parameters keyValues, std::string_view secretKey);

/// What to call a reply's failure code.
[[nodiscard]] std::string_view ErrorCode(int code);

/// A reply's JSON as T. Throws if it is empty or does not parse.
template <class T>
[[nodiscard]] T ReadJson(Base::ByteView bytes) {
    ZellFramework::Require(!bytes.empty(), "服务器反馈数据为空");
    return ZellFramework::Utility::Json::ToObject<T>(Base::AsText(bytes));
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
