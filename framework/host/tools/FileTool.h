#pragma once

#include "base/Bytes.h"
#include "base/Delegate.h"

#include <optional>
#include <string>

namespace Engine {
class Texture;
}

/// Small jobs on files. Main thread only, except for CalculateSize.
namespace ZellStage::Runtime::ZellTools::FileTool {

/// The bytes in a file, or in all the files below a folder; 0 when there is neither.
[[nodiscard]] std::int64_t CalculateSize(const std::string& path);

/// Copies everything below one folder into another, replacing files of the same name.
void CopyFolder(const std::string& sourcePath, const std::string& destPath);

/// Writes a file, making its folder. An existing one is replaced only if `overlap`, and then in one step.
void SaveFileToDst(Base::ByteView data, const std::string& dst, bool overlap);
/// The same for a copy of a file. Returns `dst`, or logs the failure and returns an empty text.
std::string SaveFileToDst(const std::string& src, const std::string& dst, bool overlap);

/// Ends in "/".
[[nodiscard]] std::string GetCachesDirectoryPath();

/// Reads inside the call. `updateCallback` gets each piece and the percentage so far; `callback` gets the whole file,
/// or none when it is missing.
void LoadFile(const std::string& fileName, const Base::Delegate<void(const std::optional<Base::Bytes>&)>& callback,
              const Base::Delegate<void(Base::ByteView, int)>& updateCallback = {});

/// A folder for trial pictures: "Test" in the gallery folder, made on first use, unless another is set.
[[nodiscard]] std::string TextureUrl();
void SetTextureUrl(std::string folder);

/// Saves a picture as PNG in the gallery folder, replacing one of that name. Never throws: inside the call, the
/// callback gets none, or what went wrong.
void SaveImages(const std::string& fileName, Engine::Texture* texture,
                const Base::Delegate<void(const std::optional<std::string>& error)>& callback);

/// Tells the system of a new picture. A desktop's viewers watch the folder themselves, so there is nothing to do.
inline void OnSaveImagesPlatform(const std::string& /*filePath*/) {}

} // namespace ZellStage::Runtime::ZellTools::FileTool
