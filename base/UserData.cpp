/*
 * Finds the type of a held value and words failed casts.
 */
#include "base/UserData.h"

#include "base/Error.h"
#include "base/Type.h"

namespace Base {

Type UserData::HeldType() const {
    // For an Object, m_Type says only Object, so the object is asked.
    if (const Object* object = As<Object>()) {
        return object->GetType();
    }
    return *this ? Type::Of(*m_Type) : Type();
}

void UserData::ThrowBadCast(const std::type_info& wanted) const {
    throw Error("Expected a " + Type::Of(wanted).FullName() + " but got " + (*this ? HeldType().FullName() : "none") +
                ".");
}

} // namespace Base
