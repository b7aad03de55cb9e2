#include "tools/service/RequestHead.h"

#include "base/Text.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <ranges>
#include <vector>

namespace Service {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kUploadPath = "/upload";
constexpr std::string_view kAllowed = "GET, HEAD, POST";
/// A length of more digits might not fit in 64 bits, and no body of the service comes near it.
constexpr std::size_t kMaxLengthDigits = 18;

/// Calls `visit(name, value, offsetOfName, lineLength)` for each header line of a head that ends at `end`, the start
/// of its blank line; `lineLength` counts the line end.
template <typename Visit>
void ForEachHeader(std::string_view head, std::size_t end, const Visit& visit) {
    for (std::size_t line = head.find(kLineEnd) + kLineEnd.size(); line < end + kLineEnd.size();) {
        const std::size_t lineEnd = head.find(kLineEnd, line);
        const std::string_view text = head.substr(line, lineEnd - line);
        const std::size_t colon = text.find(':');
        if (colon != std::string_view::npos) {
            visit(text.substr(0, colon), Base::Text::Trim(text.substr(colon + 1), " \t"), line,
                  lineEnd + kLineEnd.size() - line);
        }
        line = lineEnd + kLineEnd.size();
    }
}

/// The line, counted from 1, that the byte at `offset` is in.
std::size_t LineOf(std::string_view head, std::size_t offset) {
    return static_cast<std::size_t>(std::ranges::count(head.substr(0, offset), '\n')) + 1;
}

/// Whether the character may be part of a header's name, which HTTP calls a token.
bool IsNameCharacter(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
           std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

/// Refuses a header line, the `number`th of the head, that is folded onto the one before it, has no colon, or has
/// anything but a name before its colon: the HTTP library reads such a line otherwise, or not at all.
std::optional<Refused> CheckHeaderLine(std::string_view line, std::size_t number) {
    if (line.size() + kLineEnd.size() > kMaxHeadLine) {
        return Refused{400, fmt::format("line {} of the head is longer than {} KiB", number, kMaxHeadLine >> 10)};
    }
    if (line.starts_with(' ') || line.starts_with('\t')) {
        return Refused{400, fmt::format("line {} of the head is folded onto the line before it", number)};
    }
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) {
        return Refused{400, fmt::format("line {} of the head is no header: it has no colon", number)};
    }
    const std::string_view name = line.substr(0, colon);
    if (name.ends_with(' ') || name.ends_with('\t')) {
        return Refused{400, fmt::format("line {} of the head has white space before its colon", number)};
    }
    if (name.empty() || !std::ranges::all_of(name, IsNameCharacter)) {
        return Refused{400, fmt::format("line {} of the head has no header's name before its colon", number)};
    }
    return std::nullopt;
}

/// Refuses a request line that is not a method, a target and a version that the service speaks, with one space
/// between them, as the HTTP library reads them.
std::optional<Refused> CheckRequestLine(std::string_view line) {
    if (line.size() + kLineEnd.size() > kMaxHeadLine) {
        return Refused{414, fmt::format("the request line is longer than {} KiB", kMaxHeadLine >> 10)};
    }
    const std::size_t methodEnd = line.find(' ');
    const std::size_t targetEnd = methodEnd == std::string_view::npos ? methodEnd : line.find(' ', methodEnd + 1);
    if (methodEnd == 0 || targetEnd == std::string_view::npos || targetEnd == methodEnd + 1 ||
        line.find(' ', targetEnd + 1) != std::string_view::npos) {
        return Refused{400, "the request line is not a method, a target and a version, with one space between them"};
    }
    const std::string_view version = line.substr(targetEnd + 1);
    if (version != "HTTP/1.1" && version != "HTTP/1.0") {
        return Refused{400, "the request line names a version other than HTTP/1.0 and HTTP/1.1"};
    }
    return std::nullopt;
}

std::optional<std::size_t> PlainNumber(std::string_view text) {
    std::size_t number = 0;
    if (text.empty() || text.size() > kMaxLengthDigits ||
        !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

const char* Reason(int status) {
    switch (status) {
    case 405:
        return "Method Not Allowed";
    case 409:
        return "Conflict";
    case 411:
        return "Length Required";
    case 413:
        return "Payload Too Large";
    case 414:
        return "URI Too Long";
    case 503:
        return "Service Unavailable";
    default:
        return "Bad Request";
    }
}

} // namespace

std::variant<RequestHead, Refused> ReadRequestHead(std::string_view head) {
    if (std::optional<Refused> refused = CheckHeadBytes(head)) {
        return *refused;
    }
    if (!head.ends_with(kLineEnd)) {
        return Refused{400, "the head does not end its lines with CR LF"};
    }
    const std::size_t lineEnd = head.find(kLineEnd);
    const std::string_view requestLine = head.substr(0, lineEnd);
    if (std::optional<Refused> refused = CheckRequestLine(requestLine)) {
        return *refused;
    }
    std::size_t lineNumber = 2;
    for (std::size_t line = lineEnd + kLineEnd.size(); line < head.size(); ++lineNumber) {
        const std::size_t end = head.find(kLineEnd, line);
        if (std::optional<Refused> refused = CheckHeaderLine(head.substr(line, end - line), lineNumber)) {
            return *refused;
        }
        line = end + kLineEnd.size();
    }
    const std::size_t methodEnd = requestLine.find(' ');
    const std::size_t targetEnd = requestLine.rfind(' ');
    const std::string_view method = requestLine.substr(0, methodEnd);
    const std::string_view target = requestLine.substr(methodEnd + 1, targetEnd - methodEnd - 1);
    const std::string_view version = requestLine.substr(targetEnd + 1);
    if (method != "GET" && method != "HEAD" && method != "POST") {
        return Refused{405, fmt::format("the service serves only {}", kAllowed)};
    }

    RequestHead result;
    result.isUpload = method == "POST" && target.substr(0, target.find('?')) == kUploadPath;
    std::optional<Refused> refused;
    std::optional<std::size_t> length;
    bool host = false;
    const auto refuse = [&refused](int status, std::string why) {
        if (!refused) {
            refused = Refused{status, std::move(why)};
        }
    };
    ForEachHeader(head, head.size() - kLineEnd.size(),
                  [&](std::string_view name, std::string_view value, std::size_t offset, std::size_t size) {
                      using Base::Text::EqualsIgnoringCase;
                      if (EqualsIgnoringCase(name, "Transfer-Encoding")) {
                          refuse(411, "send the body with a Content-Length, not in chunks");
                      } else if (EqualsIgnoringCase(name, "Content-Length")) {
                          const std::optional<std::size_t> number = PlainNumber(value);
                          if (!number) {
                              refuse(400, "the Content-Length is not a plain number");
                          } else if (length && *length != *number) {
                              refuse(400, "the request has two Content-Lengths that differ");
                          }
                          length = number;
                      } else if (EqualsIgnoringCase(name, "Host")) {
                          host = true;
                      } else if (EqualsIgnoringCase(name, "Content-Type")) {
                          result.contentType = value;
                      } else if (EqualsIgnoringCase(name, "Expect") && EqualsIgnoringCase(value, "100-continue")) {
                          result.expectLine = {offset, size};
                      }
                  });
    if (refused) {
        return *refused;
    }
    if (version == "HTTP/1.1" && !host) {
        return Refused{400, "an HTTP/1.1 request must name its Host"};
    }
    result.bodyLength = length.value_or(0);
    const std::size_t limit = result.isUpload ? kMaxUploadBody : kMaxCallBody;
    if (result.bodyLength > limit) {
        return Refused{413, fmt::format("the body is larger than {} KiB", limit >> 10)};
    }
    return result;
}

std::optional<Refused> CheckHeadBytes(std::string_view received, std::size_t from) {
    for (std::size_t at = from; at < received.size(); ++at) {
        const char c = received[at];
        if (c == '\n' && (at == 0 || received[at - 1] != '\r')) {
            return Refused{400,
                           fmt::format("line {} of the head ends in an LF alone, not in CR LF", LineOf(received, at))};
        }
        if (c == '\r' && at + 1 < received.size() && received[at + 1] != '\n') {
            return Refused{400, fmt::format("line {} of the head holds a CR that no LF follows", LineOf(received, at))};
        }
        if ((static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\r' && c != '\n') || c == '\x7F') {
            return Refused{400, fmt::format("line {} of the head holds the control character 0x{:02X}",
                                            LineOf(received, at), static_cast<unsigned char>(c))};
        }
    }
    return std::nullopt;
}

std::string ReplyTo(const Refused& refused) {
    const std::string body =
        nlohmann::json{{"error", refused.why}}.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return fmt::format("HTTP/1.1 {} {}\r\nContent-Type: application/json;charset=utf-8\r\nContent-Length: {}\r\n"
                       "{}Connection: close\r\n\r\n{}",
                       refused.status, Reason(refused.status), body.size(),
                       refused.status == 405 ? fmt::format("Allow: {}\r\n", kAllowed) : "", body);
}

void RenameRanges(std::string& received, std::size_t end) {
    std::vector<std::size_t> offsets;
    ForEachHeader(received, end, [&](std::string_view name, std::string_view, std::size_t offset, std::size_t) {
        if (Base::Text::EqualsIgnoringCase(name, "Range")) {
            offsets.push_back(offset);
        }
    });
    for (const std::size_t offset : std::views::reverse(offsets)) { // The last first, as those after one move along.
        received.replace(offset, std::string_view("Range").size(), kSentRange);
    }
}

} // namespace Service
