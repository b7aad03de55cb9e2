#include "framework/core/utility/Encryption.h"

#include "framework/core/Require.h"

namespace ZellFramework::Utility::Encryption {

void GetSelfXorBytes(std::span<std::uint8_t> bytes, std::size_t startIndex, std::size_t length, Base::ByteView code) {
    Require(!code.empty(), "Code length is invalid.");
    Require(Fits(bytes.size(), startIndex, length), "Start index or length is invalid.");
    std::size_t codeIndex = startIndex % code.size();
    for (std::uint8_t& byte : bytes.subspan(startIndex, length)) {
        byte ^= code[codeIndex];
        codeIndex = codeIndex + 1 == code.size() ? 0 : codeIndex + 1;
    }
}

void GetSelfXorBytes(std::span<std::uint8_t> bytes, Base::ByteView code) {
    GetSelfXorBytes(bytes, 0, bytes.size(), code);
}

void GetQuickSelfXorBytes(std::span<std::uint8_t> bytes, Base::ByteView code) {
    GetSelfXorBytes(bytes, 0, QuickEncryptLength, code);
}

Base::Bytes GetXorBytes(Base::ByteView bytes, std::size_t startIndex, std::size_t length, Base::ByteView code) {
    Base::Bytes copy(bytes.begin(), bytes.end());
    GetSelfXorBytes(copy, startIndex, length, code);
    return copy;
}

Base::Bytes GetXorBytes(Base::ByteView bytes, Base::ByteView code) {
    return GetXorBytes(bytes, 0, bytes.size(), code);
}

Base::Bytes GetQuickXorBytes(Base::ByteView bytes, Base::ByteView code) {
    return GetXorBytes(bytes, 0, QuickEncryptLength, code);
}

} // namespace ZellFramework::Utility::Encryption
