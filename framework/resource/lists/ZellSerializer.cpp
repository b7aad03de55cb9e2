#include "framework/resource/lists/ZellSerializer.h"

#include "base/Error.h"
#include "base/Format.h"

namespace ZellFramework {
namespace {

SerializerEnvelope::Header ReadHeader(Base::Stream& stream) {
    SerializerEnvelope::Header header{'?', '?', '?'};
    stream.Read({reinterpret_cast<std::uint8_t*>(header.data()), header.size()});
    return header;
}

/// A damaged header must not put broken UTF-8 or control characters in the log.
char Printable(char character) {
    return character >= ' ' && character <= '~' ? character : '?';
}

} // namespace

void SerializerEnvelope::RegisterTryGetValueCallback(std::uint8_t version, TryGetValueCallback callback) {
    Require(callback != nullptr, "注册尝试从指定流获取指定键的值回调函数为null");
    m_TryGetValueCallbacks[version] = std::move(callback);
}

std::optional<std::int32_t> SerializerEnvelope::TryGetValue(Base::Stream& stream, std::string_view key) const {
    if (ReadHeader(stream) != GetHeader() || stream.Remaining() == 0) {
        return std::nullopt;
    }
    const auto reader = m_TryGetValueCallbacks.find(stream.ReadLittleEndian<std::uint8_t>());
    return reader == m_TryGetValueCallbacks.end() ? std::nullopt : reader->second(stream, key);
}

void SerializerEnvelope::WriteEnvelope(Base::Stream& stream, std::uint8_t version) const {
    const Header header = GetHeader();
    stream.Write(Base::AsBytes({header.data(), header.size()}));
    stream.WriteLittleEndian<std::uint8_t>(version);
}

std::uint8_t SerializerEnvelope::ReadEnvelope(Base::Stream& stream) const {
    const Header wanted = GetHeader();
    const Header found = ReadHeader(stream);
    if (found != wanted) {
        throw Base::Error(Base::Format("数据头标识无效, 所需头标识 '{0}{1}{2}', 当前指定流的头标识 '{3}{4}{5}'.",
                                       Printable(wanted[0]), Printable(wanted[1]), Printable(wanted[2]),
                                       Printable(found[0]), Printable(found[1]), Printable(found[2])));
    }
    return stream.ReadLittleEndian<std::uint8_t>();
}

} // namespace ZellFramework
