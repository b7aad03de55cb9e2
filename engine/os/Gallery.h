#pragma once

#include "base/Bytes.h"

#include <string>

/// Where the visitor's pictures go. On a desktop it is a plain folder, the settings' galleryFolder, and nothing has to
/// be told about a new file.
namespace Engine::Gallery {

/// Writes a picture file whole or not at all, replacing one of that name, and returns its path. Throws Base::Error when
/// it cannot, and for a name that is more than a file's name.
std::string Save(const std::string& fileName, Base::ByteView contents);

} // namespace Engine::Gallery
