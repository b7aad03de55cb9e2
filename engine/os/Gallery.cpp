#include "engine/os/Gallery.h"

#include "base/Error.h"
#include "base/File.h"
#include "engine/scene/Application.h"

namespace Engine::Gallery {

std::string Save(const std::string& fileName, Base::ByteView contents) {
    const std::string& folder = Application::Settings().galleryFolder;
    if (folder.empty()) {
        throw Base::Error("No gallery folder is set");
    }
    if (fileName.empty() || fileName.find('/') != std::string::npos) {
        throw Base::Error("'" + fileName + "' is not the name of a file");
    }
    std::string path = folder + "/" + fileName;
    Base::File::Replace(path, contents);
    return path;
}

} // namespace Engine::Gallery
