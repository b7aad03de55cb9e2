#pragma once

#include "base/Stream.h"
#include "framework/core/Require.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string_view>

namespace ZellFramework {

/// The part of `ZellSerializer` that does not depend on what is serialised: the four bytes before the body, and the
/// reading of a single value.
class SerializerEnvelope {
public:
    using Header = std::array<char, 3>;
    /// Reads one number from the head of a body; none for an unknown key.
    using TryGetValueCallback = std::function<std::optional<std::int32_t>(Base::Stream&, std::string_view key)>;

    virtual ~SerializerEnvelope() = default;

    void RegisterTryGetValueCallback(std::uint8_t version, TryGetValueCallback callback);

    /// None if the header is another's, or the version has no such reader, or the key is unknown.
    [[nodiscard]] std::optional<std::int32_t> TryGetValue(Base::Stream& stream, std::string_view key) const;

protected:
    [[nodiscard]] virtual Header GetHeader() const = 0;

    void WriteEnvelope(Base::Stream& stream, std::uint8_t version) const;
    /// Checks the header and returns the version.
    [[nodiscard]] std::uint8_t ReadEnvelope(Base::Stream& stream) const;

private:
    std::map<std::uint8_t, TryGetValueCallback> m_TryGetValueCallbacks;
};

/// A versioned file: three header bytes, a version byte, and a body read and written by the callbacks registered for
/// that version.
template <class T>
class ZellSerializer : public SerializerEnvelope {
public:
    using SerializeCallback = std::function<bool(Base::Stream&, const T&)>;
    using DeserializeCallback = std::function<T(Base::Stream&)>;

    void RegisterSerializeCallback(std::uint8_t version, SerializeCallback callback) {
        Require(callback != nullptr, "注册序列化回调函数为null");
        m_SerializeCallbacks[version] = std::move(callback);
    }

    void RegisterDeserializeCallback(std::uint8_t version, DeserializeCallback callback) {
        Require(callback != nullptr, "注册反序列化回调函数为null");
        m_DeserializeCallbacks[version] = std::move(callback);
    }

    /// Writes the highest version that has a writer.
    bool Serialize(Base::Stream& stream, const T& data) const {
        Require(!m_SerializeCallbacks.empty(), "未注册任何序列化回调函数");
        return Serialize(stream, data, m_SerializeCallbacks.rbegin()->first);
    }

    bool Serialize(Base::Stream& stream, const T& data, std::uint8_t version) const {
        Require(m_SerializeCallbacks.contains(version), "序列化回调函数的版本 '{0}' 不存在", version);
        WriteEnvelope(stream, version);
        return m_SerializeCallbacks.at(version)(stream, data);
    }

    [[nodiscard]] T Deserialize(Base::Stream& stream) const {
        const std::uint8_t version = ReadEnvelope(stream);
        Require(m_DeserializeCallbacks.contains(version), "反序列化回调函数的版本 '{0}' 不存在", version);
        return m_DeserializeCallbacks.at(version)(stream);
    }

private:
    std::map<std::uint8_t, SerializeCallback> m_SerializeCallbacks;
    std::map<std::uint8_t, DeserializeCallback> m_DeserializeCallbacks;
};

} // namespace ZellFramework
