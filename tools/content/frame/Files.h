#pragma once

#include "base/Bytes.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Content {

/// From a file's name to the SHA-256 of what it holds.
using FileHashes = std::map<std::string, std::string>;

/// SHA-256, in hexadecimal.
[[nodiscard]] std::string HashOf(Base::ByteView bytes);

/// None if there is no such file or it cannot be read.
[[nodiscard]] std::optional<Base::Bytes> TryLoad(const std::filesystem::path& file);

/// Makes the folders and replaces the file in one step, so that no other process reads half of it.
void Store(const std::filesystem::path& file, Base::ByteView bytes);

/// Every file in and below `root / folder`, relative to `root` and sorted. Names that begin with a dot are left out.
[[nodiscard]] std::vector<std::string> FilesBelow(const std::filesystem::path& root, const std::string& folder);

} // namespace Content
