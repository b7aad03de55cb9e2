#include "framework/host/tools/FileTool.h"

#include "base/File.h"
#include "base/Immortal.h"
#include "base/Stream.h"
#include "engine/render/Texture.h"
#include "engine/scene/Application.h"
#include "engine/scene/Log.h"
#include "framework/core/Require.h"

namespace ZellStage::Runtime::ZellTools::FileTool {
namespace {

namespace File = Base::File;

constexpr std::size_t kPieceLength = 1024 * 1024;

struct TextureFolder {
    std::optional<std::string> path;
};

} // namespace

std::int64_t CalculateSize(const std::string& path) {
    std::int64_t size = File::Exists(path) ? File::Length(path) : 0;
    if (File::FolderExists(path)) {
        for (const std::string& file : File::ListFiles(path, File::Depth::Recursive)) {
            size += File::Length(path + "/" + file);
        }
    }
    return size;
}

void CopyFolder(const std::string& sourcePath, const std::string& destPath) {
    ZellFramework::Require(File::FolderExists(sourcePath), "源目录不存在: {0}", sourcePath);
    // Listed first, in case the destination lies inside the source.
    const auto folders = File::ListFolders(sourcePath, File::Depth::Recursive);
    const auto files = File::ListFiles(sourcePath, File::Depth::Recursive);
    try {
        File::MakeFolder(destPath);
        for (const std::string& folder : folders) {
            File::MakeFolder(destPath + "/" + folder);
        }
    } catch (const Base::Error& error) {
        ZellFramework::Fail("创建目标目录失败:{0}", error);
    }
    for (const std::string& file : files) {
        File::Replace(destPath + "/" + file, File::ReadAll(sourcePath + "/" + file));
    }
}

void SaveFileToDst(Base::ByteView data, const std::string& dst, bool overlap) {
    if (const std::string folder = File::FolderOf(dst); !File::FolderExists(folder)) {
        Engine::Log::Info(folder + ":不存在存档文件夹,新建一个");
    }
    if (!overlap && File::Exists(dst)) {
        return;
    }
    try {
        File::Replace(dst, data);
    } catch (const Base::Error&) {
        Engine::Log::Info("<color=#ff0000>本地保存失败:</color>" + dst);
        throw;
    }
}

std::string SaveFileToDst(const std::string& src, const std::string& dst, bool overlap) {
    try {
        Base::FileStream source(src, Base::FileMode::Read);
        if (overlap || !File::Exists(dst)) {
            File::Replace(dst, source.ReadToEnd());
        }
        return dst;
    } catch (const Base::Error& error) {
        Engine::Log::Info(Base::Format("<color=#FF0000>存储到共享文件过程中出错</color>{0}", error));
        return {};
    }
}

std::string GetCachesDirectoryPath() {
    return Engine::Application::Settings().persistentFolder + "/CacheFiles/";
}

void LoadFile(const std::string& fileName, const Base::Delegate<void(const std::optional<Base::Bytes>&)>& callback,
              const Base::Delegate<void(Base::ByteView, int)>& updateCallback) {
    if (!File::Exists(fileName)) {
        Engine::Log::Error("加载文件失败，路径不存在：" + fileName);
        callback(std::nullopt);
        return;
    }
    Base::FileStream file(fileName, Base::FileMode::Read);
    Base::Bytes bytes(static_cast<std::size_t>(file.Length()));
    for (std::size_t done = 0; done < bytes.size();) {
        const auto piece = std::span(bytes).subspan(done, std::min(kPieceLength, bytes.size() - done));
        file.ReadExactly(piece);
        done += piece.size();
        updateCallback(piece, static_cast<int>(done * 100 / bytes.size()));
    }
    callback(std::move(bytes));
}

std::string TextureUrl() {
    std::optional<std::string>& path = Base::Immortal<TextureFolder>().path;
    if (!path) {
        path = Engine::Application::Settings().galleryFolder + "/Test";
        File::MakeFolder(*path);
    }
    return *path;
}

void SetTextureUrl(std::string folder) {
    Base::Immortal<TextureFolder>().path = std::move(folder);
}

void SaveImages(const std::string& fileName, Engine::Texture* texture,
                const Base::Delegate<void(const std::optional<std::string>& error)>& callback) {
    std::optional<std::string> failure;
    try {
        // The name may come from what a visitor typed or the service sent.
        ZellFramework::Require(!fileName.empty() &&
                                   fileName.find_first_of(std::string_view("/\0", 2)) == std::string::npos,
                               "'{0}' is not a file name", fileName);
        ZellFramework::Require(texture, "there is no picture to save");
        const std::string path = Engine::Application::Settings().galleryFolder + "/" + fileName;
        File::Replace(path, texture->ReadPixels().EncodePng());
        OnSaveImagesPlatform(path);
    } catch (const std::exception& error) {
        failure = error.what();
    }
    callback(failure);
}

} // namespace ZellStage::Runtime::ZellTools::FileTool
