/*
 * Splits a multipart form into parts while its bytes arrive in pieces of any size. Feed appends
 * them to m_Pending and runs the step of the current state until one needs more bytes or a handler
 * stops the reading. After the preamble, a boundary leads either to a part's head and body, which
 * lead to the next boundary, or to the end of the form.
 */
#include "tools/service/Multipart.h"

#include "base/Error.h"

namespace Service {
namespace {

/// The most that a part's head may take, which holds only its name and type.
constexpr std::size_t kMaxHead = std::size_t{16} << 10;

std::string_view Boundary(std::string_view contentType) {
    const std::size_t at = contentType.find("boundary=");
    if (at == std::string_view::npos) {
        throw Base::Error("the form names no boundary");
    }
    std::string_view boundary = contentType.substr(at + 9);
    boundary = boundary.substr(0, boundary.find(';'));
    // The parameters after the semicolon are gone by now, so boundary="ab"; x=y has become "ab" in
    // its quotes, and this leaves ab.
    if (boundary.size() >= 2 && boundary.starts_with('"')) {
        boundary = boundary.substr(1, boundary.size() - 2);
    }
    if (boundary.empty()) {
        throw Base::Error("the form names no boundary");
    }
    return boundary;
}

} // namespace

MultipartReader::MultipartReader(std::string_view contentType, Handlers handlers)
    : m_Handlers(std::move(handlers)), m_Delimiter("\r\n--" + std::string(Boundary(contentType))) {}

bool MultipartReader::Feed(std::string_view bytes) {
    if (m_Stopped) {
        return false;
    }
    m_Pending.append(bytes);
    for (bool goesOn = true; goesOn && !m_Stopped;) {
        switch (m_State) {
        case State::Preamble:
            goesOn = SkipPreamble();
            break;
        case State::AfterBoundary:
            goesOn = ReadAfterBoundary();
            break;
        case State::Head:
            goesOn = ReadHead();
            break;
        case State::Body:
            goesOn = ReadBody();
            break;
        case State::Done:
            m_Pending.clear();
            return true; // An epilogue, which means nothing.
        }
    }
    return !m_Stopped;
}

bool MultipartReader::SkipPreamble() {
    // The first boundary may open the form with no line break before it, so CR LF is left out of
    // the search.
    const std::string_view first = std::string_view(m_Delimiter).substr(2);
    const std::size_t at = m_Pending.find(first);
    if (at == std::string::npos) {
        m_Pending.erase(0, m_Pending.size() - std::min(m_Pending.size(), first.size() - 1));
        return false;
    }
    m_Pending.erase(0, at + first.size());
    m_State = State::AfterBoundary;
    return true;
}

bool MultipartReader::ReadAfterBoundary() {
    if (m_Pending.size() < 2) {
        return false;
    }
    // Both bytes stay pending: a line break here joins the front of the head, so a part without
    // header lines still shows its blank line.
    m_State = m_Pending.starts_with("--") ? State::Done : State::Head;
    return true;
}

bool MultipartReader::ReadHead() {
    const std::size_t end = m_Pending.find("\r\n\r\n");
    if (end == std::string::npos) {
        if (m_Pending.size() > kMaxHead) {
            throw Base::Error("a part of the form has too long a head");
        }
        return false;
    }
    const std::string_view head = std::string_view(m_Pending).substr(0, end);
    // The semicolon and space keep filename=" from matching.
    const std::size_t name = head.find("; name=\"");
    const std::size_t nameEnd = name == std::string_view::npos ? name : head.find('"', name + 8);
    if (nameEnd == std::string_view::npos) {
        throw Base::Error("a part of the form has no name");
    }
    // The name is a view into m_Pending, which the next line erases from, so a handler that needs
    // it later must copy it.
    m_Stopped = !m_Handlers.begin(head.substr(name + 8, nameEnd - name - 8));
    m_Pending.erase(0, end + 4);
    m_State = State::Body;
    return true;
}

bool MultipartReader::ReadBody() {
    const std::size_t at = m_Pending.find(m_Delimiter);
    // Short of a delimiter, the end may yet be the start of one.
    const std::size_t taken =
        at != std::string::npos ? at : m_Pending.size() - std::min(m_Pending.size(), m_Delimiter.size() - 1);
    // A body may reach the handler in several calls, and an empty one in none.
    if (taken > 0) {
        m_Stopped = !m_Handlers.data(std::string_view(m_Pending).substr(0, taken));
    }
    if (at == std::string::npos) {
        m_Pending.erase(0, taken);
        return false;
    }
    m_Pending.erase(0, at + m_Delimiter.size());
    m_State = State::AfterBoundary;
    return true;
}

} // namespace Service
