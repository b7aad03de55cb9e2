/*
 * Builds a nonce from four draws of std::random_device, eight hexadecimal digits each.
 */
#include "tools/upload/Nonce.h"

#include "base/Format.h"

#include <random>

namespace GM {

std::string FreshNonce() {
    std::random_device random;
    return Base::Format("{0:x8}{1:x8}{2:x8}{3:x8}", random(), random(), random(), random());
}

} // namespace GM
