#pragma once

#include <map>
#include <string_view>

namespace Service {

/// The parts of a multipart form by name, pointing into `body`. Anything before the first boundary is skipped, which
/// the HTTP library's own parser refuses to do. Throws if the form is malformed.
[[nodiscard]] std::map<std::string_view, std::string_view> ParseMultipart(std::string_view contentType,
                                                                          std::string_view body);

} // namespace Service
