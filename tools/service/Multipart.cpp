#include "tools/service/Multipart.h"

#include "base/Error.h"

#include <string>

namespace Service {
namespace {

/// Cuts the text up to and including `mark` off the front, and returns what stood before the mark.
std::string_view TakeUntil(std::string_view& text, std::string_view mark) {
    const std::size_t at = text.find(mark);
    if (at == std::string_view::npos) {
        throw Base::Error("not a whole multipart form");
    }
    const std::string_view taken = text.substr(0, at);
    text.remove_prefix(at + mark.size());
    return taken;
}

} // namespace

std::map<std::string_view, std::string_view> ParseMultipart(std::string_view contentType, std::string_view body) {
    TakeUntil(contentType, "boundary=");
    std::string_view boundary = contentType.substr(0, contentType.find(';'));
    if (boundary.size() >= 2 && boundary.starts_with('"')) {
        boundary = boundary.substr(1, boundary.size() - 2);
    }
    const std::string delimiter = "\r\n--" + std::string(boundary);

    std::map<std::string_view, std::string_view> parts;
    TakeUntil(body, std::string_view(delimiter).substr(2));
    while (!body.starts_with("--")) {
        std::string_view head = TakeUntil(body, "\r\n\r\n");
        TakeUntil(head, "; name=\"");
        const std::string_view name = TakeUntil(head, "\"");
        parts[name] = TakeUntil(body, delimiter);
    }
    return parts;
}

} // namespace Service
