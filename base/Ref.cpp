/*
 * Throws the empty-handle error, naming the type through its pointer, since typeid(T*) needs no
 * complete T.
 */
#include "base/Ref.h"

#include "base/Error.h"
#include "base/Type.h"

namespace Base {

void ThrowNoObject(const std::type_info& pointerType) {
    std::string name = Type::Of(pointerType).FullName();
    name.pop_back(); // the '*'
    throw Error("The " + name + " is not set or has been destroyed.");
}

} // namespace Base
