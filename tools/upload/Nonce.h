#pragma once

#include <string>

namespace GM {

/// A `nonceStr` for a request that the publisher's key signs: 32 hexadecimal digits from the system's random source.
/// The service takes such a request once only, so each needs one of its own. Any thread.
[[nodiscard]] std::string FreshNonce();

} // namespace GM
