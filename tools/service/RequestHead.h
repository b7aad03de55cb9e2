#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Service {

/// The longest head, request line and headers, that the service reads.
inline constexpr std::size_t kMaxHead = std::size_t{16} << 10;
/// The longest line of a head, its CR LF included: the HTTP library reads no longer request line or header line.
inline constexpr std::size_t kMaxHeadLine = std::size_t{8} << 10;
/// The largest body of any request but an upload: a signed call's.
inline constexpr std::size_t kMaxCallBody = std::size_t{64} << 10;
/// The largest upload form.
inline constexpr std::size_t kMaxUploadBody = std::size_t{512} << 20;

/// The header that a request's "Range" is renamed to: the HTTP library would refuse one that cannot be parsed, which
/// HTTP says to ignore.
inline constexpr const char* kSentRange = "X-Sent-Range";

/// A request refused from its head alone, before any of its body is read.
struct Refused {
    int status = 400;
    std::string why; ///< Plain text, for the reply's {"error": why}.
};

/// What a head that the service serves says of its body.
struct RequestHead {
    std::size_t bodyLength = 0; ///< As its Content-Length declares; 0 without one.
    bool isUpload = false;      ///< A POST to the upload path, whose form the gate reads up to its file.
    std::string contentType;
    /// Where its "Expect: 100-continue" line begins in the head, and how long it is with its line end, if it has one.
    std::optional<std::pair<std::size_t, std::size_t>> expectLine;
};

/// Reads a request's head, from its request line to the line end before the blank line. Refuses what the service does
/// not serve or cannot frame safely: any head that the HTTP library might read otherwise than the service (400: see
/// CheckHeadBytes, and a header line that is folded, has no colon, or has anything but a name before its colon), a line
/// longer than kMaxHeadLine (414 for the request line, 400 for a header), a request line that is not a method, a target
/// and HTTP/1.0 or HTTP/1.1 with one space between them (400), a method other than GET, HEAD and POST (405), a body
/// sent in chunks (411), a Content-Length that is not a plain number or that differs from another (400), HTTP/1.1
/// without a Host (400), and a body larger than its path takes (413).
[[nodiscard]] std::variant<RequestHead, Refused> ReadRequestHead(std::string_view head);

/// Refuses a head, or as much of one as has come, that holds a byte which the HTTP library might read otherwise than
/// the service: a CR that no LF follows, an LF that no CR comes before, or any other control character but a tab. The
/// bytes before `from` are taken to have been looked at already; a CR at the very end waits for the byte after it.
[[nodiscard]] std::optional<Refused> CheckHeadBytes(std::string_view received, std::size_t from = 0);

/// The whole reply to a refused request, a JSON {error}, after which the connection closes.
[[nodiscard]] std::string ReplyTo(const Refused& refused);

/// Renames each "Range" header of a head that ends at `end` to kSentRange.
void RenameRanges(std::string& received, std::size_t end);

} // namespace Service
