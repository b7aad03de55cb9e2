#pragma once

#include <string_view>

namespace Service {

/// The ways in which a test can make the server misbehave.
enum class Fault {
    None,      ///< Served as usual: a rule of it lets that many requests through before the rules after it apply.
    ErrorPage, ///< Status 500 with a page of HTML.
    RangeNotSatisfiable, ///< Status 416.
    Malformed,           ///< Status 200 with a body that is not JSON.
    Empty,               ///< Status 200 with no body.
    Reset,               ///< The connection closes after the head of the reply.
    Silence,             ///< Nothing comes until the faults are cleared or the server stops.
    // The rest spoil a file, and leave any other reply alone.
    RangeIgnored, ///< The whole file with status 200.
    ShortBody,    ///< The connection closes half way.
    LongBody,     ///< The file and then more.
    CorruptBody,  ///< The byte in the middle is wrong.
    Stall,        ///< Half comes, and the rest once the faults are cleared.
};

/// By its name in lower case with hyphens, such as "error-page". Throws, listing the names, for any other text.
[[nodiscard]] Fault FaultNamed(std::string_view name);

} // namespace Service
