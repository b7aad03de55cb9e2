#pragma once

#include "base/Bytes.h"

#include <functional>
#include <string>
#include <vector>

/// Makes and extracts zip archives, each job on a thread of its own. Call from the main thread. The action runs on the
/// job's thread, where it must not touch the engine's objects.
namespace GM::ZipManager {

/// Each file or folder goes in under its own name. The action is called only on success.
void ZipFile(std::vector<std::string> fileAsset, std::string outPutPath, std::function<void()> action);

/// The action learns whether it worked. An archive with an entry that would leave the folder is refused whole.
void UnzipFile(std::string filepath, std::string outPutPath, std::function<void(bool)> action);
void UnzipFile(Base::Bytes fileBytes, std::string outPutPath, std::function<void(bool)> action);

} // namespace GM::ZipManager
