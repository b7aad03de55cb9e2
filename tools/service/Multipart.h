#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Service {

/// Reads a multipart form as it arrives, piece by piece, and holds no more of it than a part's head and a boundary's
/// length. Anything before the first boundary is skipped, which the HTTP library's own parser refuses to do.
/// One thread at a time.
class MultipartReader {
public:
    struct Handlers {
        /// A part of that name begins. False stops the reading.
        std::function<bool(std::string_view name)> begin;
        /// The next bytes of the part that began last. False stops the reading.
        std::function<bool(std::string_view bytes)> data;
    };

    /// Throws if the type names no boundary.
    MultipartReader(std::string_view contentType, Handlers handlers);

    /// Takes the next bytes of the body. False once a handler has stopped the reading. Throws if the form is
    /// malformed.
    bool Feed(std::string_view bytes);
    /// Whether the closing boundary has come.
    [[nodiscard]] bool IsComplete() const { return m_State == State::Done; }
    /// Bytes of memory that it holds beyond itself.
    [[nodiscard]] std::size_t Held() const { return m_Delimiter.capacity() + m_Pending.capacity(); }

private:
    enum class State { Preamble, AfterBoundary, Head, Body, Done };

    /// Each works on m_Pending and says whether it can go on without more bytes.
    bool SkipPreamble();
    bool ReadAfterBoundary();
    bool ReadHead();
    bool ReadBody();

    Handlers m_Handlers;
    std::string m_Delimiter; ///< CR LF, "--" and the boundary.
    std::string m_Pending;
    State m_State = State::Preamble;
    bool m_Stopped = false;
};

} // namespace Service
