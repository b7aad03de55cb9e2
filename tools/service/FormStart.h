#pragma once

#include "tools/service/Multipart.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Service {

/// The most that the key or the token of an upload form may take.
inline constexpr std::size_t kMaxField = 4096;
/// The most of an upload form that may come before its file: fields and the heads of all parts, that of the file
/// included. Enough for a token, a key and a file name of kMaxField each, with room to spare.
inline constexpr std::size_t kMaxBeforeFile = std::size_t{32} << 10;

/// Reads an upload form as it arrives, up to the start of its file, to learn its key and token before any worker is
/// spent on it. It holds no more than MultipartReader does and the two fields. One thread at a time.
class FormStart {
public:
    explicit FormStart(std::string_view contentType);

    /// Takes the next bytes of the form, until it is done.
    void Feed(std::string_view bytes);
    /// Whether more of the form would tell no more: its file has begun, or it is malformed, has ended, or has passed
    /// kMaxBeforeFile with no file.
    [[nodiscard]] bool IsDone() const { return m_Done; }
    /// Whether its file has begun.
    [[nodiscard]] bool HasFile() const { return m_HasFile; }
    /// What came of these fields, each cut a byte past kMaxField.
    [[nodiscard]] const std::string& Key() const { return m_Key; }
    [[nodiscard]] const std::string& Token() const { return m_Token; }
    /// Bytes of memory that it holds.
    [[nodiscard]] std::size_t Held() const;

private:
    std::optional<MultipartReader> m_Reader;
    std::string* m_Field = nullptr; ///< The key or the token, while a part of that name is read.
    std::string m_Key;
    std::string m_Token;
    std::size_t m_Taken = 0;
    bool m_HasFile = false;
    bool m_Done = false;
};

} // namespace Service
