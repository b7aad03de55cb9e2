#include "tools/service/Signing.h"

#include "base/Bytes.h"
#include "base/Error.h"

#include <fmt/core.h>
#include <openssl/crypto.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <charconv>

namespace Service {
namespace {

using Digest = std::array<std::uint8_t, SHA256_DIGEST_LENGTH>;

std::string Hex(Base::ByteView bytes) {
    std::string text;
    for (const std::uint8_t byte : bytes) {
        text += fmt::format("{:02X}", byte);
    }
    return text;
}

/// Takes the same time wherever the texts differ.
bool AreEqual(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

} // namespace

bool IsSigned(const Parameters& parameters, std::string_view secret) {
    std::string text;
    for (const auto& [name, value] : parameters) {
        if (name != "sign") {
            text += fmt::format("{}={}&", name, value);
        }
    }
    text += fmt::format("SecretKey={}", secret);
    Digest digest{};
    SHA256(Base::AsBytes(text).data(), text.size(), digest.data());
    const auto sign = parameters.find("sign");
    return sign != parameters.end() && AreEqual(sign->second, Hex(digest));
}

std::string MakeUploadToken(std::string_view objectKey, std::int64_t expiry, std::string_view secret) {
    const std::string text = fmt::format("{}:{}", expiry, objectKey);
    Digest digest{};
    HMAC(EVP_sha256(), secret.data(), static_cast<int>(secret.size()), Base::AsBytes(text).data(), text.size(),
         digest.data(), nullptr);
    return fmt::format("{}:{}", expiry, Hex(digest));
}

bool IsValidUploadToken(std::string_view token, std::string_view objectKey, std::int64_t now, std::string_view secret) {
    std::int64_t expiry = 0;
    std::from_chars(token.data(), token.data() + token.size(), expiry);
    return now <= expiry && AreEqual(token, MakeUploadToken(objectKey, expiry, secret));
}

std::string RandomName() {
    std::array<std::uint8_t, 16> bytes{};
    if (RAND_bytes(bytes.data(), bytes.size()) != 1) {
        throw Base::Error("The system gave no random bytes");
    }
    return Hex(bytes);
}

} // namespace Service
