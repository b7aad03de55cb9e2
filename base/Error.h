#pragma once

#include <stdexcept>

namespace Base {

/// What our own code throws. The text says what is wrong and where, and is fit for the log as it stands.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A write that found no room left on its disk, or in its owner's quota. Trying again cannot help until room is made.
class DiskFullError : public Error {
public:
    using Error::Error;
};

} // namespace Base
