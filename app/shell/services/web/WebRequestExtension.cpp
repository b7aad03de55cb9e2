/*
 * Builds the signed JSON bodies of requests and gives the error texts and address check used on
 * the replies.
 */
#include "app/shell/services/web/WebRequestExtension.h"

#include "engine/net/HttpRequest.h"
#include "framework/host/ZellTools.h"

namespace GM::WebRequestExtension {

std::string GetSign(const Parameters& keyValues, std::string_view secretKey) {
    return ZellStage::Runtime::ZellTools::GetWebRequestSign(keyValues, secretKey);
}

Base::Bytes SignedBody(Parameters keyValues, std::string_view secretKey) {
    // The signature is worked out before "sign" enters the map, so it covers the other parameters
    // only. A "sign" that the caller already put there stays, since emplace replaces nothing.
    keyValues.emplace("sign", GetSign(keyValues, secretKey));
    return Base::ToBytes(ZellFramework::Utility::Json::ToJson(keyValues));
}

std::string_view ErrorCode(int code) {
    switch (code) {
    case 400:
        return "400:错误";
    case 401:
        return "401:用户token错误";
    case 995:
        return "995:签名错误";
    default:
        return "未知错误代码";
    }
}

std::string RequireWebAddress(std::string address) {
    ZellFramework::Require(Engine::IsWebAddress(address), "'{0}' 不是http或https地址", address);
    return address;
}

} // namespace GM::WebRequestExtension
