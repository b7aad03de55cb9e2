/*
 * Packs files and folders into a zip and unpacks one from disk or from memory, with libzip doing
 * the work. The public functions move their arguments into a background job, so the caller's
 * copies may go at once. Compress and Extract report trouble by throwing; Succeeds turns that into
 * a log entry and a bool, which decides what the action hears. Both ways of unzipping meet in
 * Extract, which works on bytes in memory.
 */
#include "app/shell/services/zip/ZipManager.h"

#include "base/File.h"
#include "base/Stream.h"
#include "base/Text.h"
#include "engine/scene/Dispatcher.h"
#include "framework/core/Require.h"
#include "framework/host/ZellDebug.h"
#include "framework/host/tools/FileTool.h"

#include <zip.h>

#include <algorithm>
#include <filesystem>

namespace GM::ZipManager {
namespace {

namespace fs = std::filesystem;
using namespace ZellStage::Runtime;
using ZellFramework::Require;

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

// 65,536 bytes: an entry is unpacked through a buffer of this size, so its full length is never
// held in memory.
constexpr std::size_t kBlock = std::size_t{64} << 10;

/// Logs what a job throws, and says whether it ran through.
bool Succeeds(const std::function<void()>& job) {
    try {
        job();
        return true;
    } catch (const std::exception& error) {
        ZellDebug::LogWarning(error);
        return false;
    }
}

void Compress(const std::vector<std::string>& sources, const std::string& path) {
    const std::int64_t total = sources.empty() ? 0 : ZellTools::FileTool::CalculateSize(sources.front());
    std::int64_t added = 0;
    // The deleter is zip_discard, so a throw on the way drops the archive without writing it.
    // ZIP_TRUNCATE ignores what an existing file at that path holds.
    Archive archive(zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr), zip_discard);
    Require(archive, "无法创建压缩包 '{0}'", path);
    const auto add = [&](const fs::path& file, const fs::path& name) {
        const std::int64_t size = Base::File::Length(file);
        zip_source_t* source = zip_source_file(archive.get(), file.c_str(), 0, 0);
        // Adding a file hands the source over to the archive. If that fails it is still ours and
        // has to be freed here.
        if (source == nullptr || zip_file_add(archive.get(), name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
            zip_source_free(source);
            ZellFramework::Fail("'{0}': {1}", file.string(), zip_strerror(archive.get()));
        }
        added += size;
        // Empty files add up to a total of 0, which must not become a divisor.
        const float progress = total > 0 ? static_cast<float>(added) / static_cast<float>(total) : 0;
        ZellDebug::Log("{0}   {1}   压缩进度：{2}", size, total, progress);
    };
    for (const std::string& source : sources) {
        // Made canonical first, because the file name of an existing folder written "/data/pics/"
        // would otherwise be empty rather than "pics".
        const fs::path name = fs::weakly_canonical(source).filename();
        if (!Base::File::FolderExists(source)) {
            add(source, name);
        }
        for (const std::string& inner : Base::File::ListFiles(source, Base::File::Depth::Recursive)) {
            // Entries keep the folder's own name in front: "a/1.png" inside "/data/pics" is stored
            // as "pics/a/1.png".
            add(fs::path(source) / inner, name / inner);
        }
    }
    // libzip reads and compresses the added files only here, so they must exist until now. After a
    // failure the archive is still open, which lets its error be read before the deleter discards
    // it.
    if (zip_close(archive.get()) != 0) {
        ZellFramework::Fail("'{0}': {1}", path, zip_strerror(archive.get()));
    }
    std::ignore = archive.release(); // Closing has freed it.
}

void ExtractEntry(zip_t* archive, zip_uint64_t index, const std::string& path) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen_index(archive, index, 0), zip_fclose);
    Require(entry, "'{0}': {1}", path, zip_strerror(archive));
    Base::FileStream file(path, Base::FileMode::Create);
    Base::Bytes block(kBlock);
    // zip_fread gives 0 at the end, which ends the loop, and a negative number on an error, which
    // enters it and throws.
    while (const zip_int64_t count = zip_fread(entry.get(), block.data(), block.size())) {
        Require(count > 0, "'{0}': {1}", path, zip_file_strerror(entry.get()));
        file.Write(Base::ByteView(block).first(count));
    }
}

void Extract(const Base::Bytes& bytes, const std::string& folder) {
    // The 0 tells libzip not to free the buffer. It does not copy it either, so the bytes must
    // outlive the archive.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    const Archive archive(bytes.empty() ? nullptr : zip_open_from_source(source, ZIP_RDONLY, nullptr), zip_discard);
    if (!archive) {
        zip_source_free(source);
        ZellFramework::Fail("不是有效的压缩包");
    }
    // Every name is checked before the first file is written, so a refused archive leaves nothing
    // behind.
    std::vector<fs::path> names;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive.get(), 0); ++i) {
        const char* stored = zip_get_name(archive.get(), i, 0);
        // With backslashes turned round, "..\x" splits into ".." and "x" and is caught below. The
        // check goes by whole components: "a..b" passes, "a/../b" does not.
        const fs::path name = Base::Text::Replace(stored != nullptr ? stored : "", "\\", "/");
        Require(name.is_relative() && std::find(name.begin(), name.end(), "..") == name.end(),
                "压缩包条目 '{0}' 位于目标文件夹之外", name.string());
        names.push_back(name);
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        const fs::path path = folder / names[i];
        Base::File::MakeFolder(path.parent_path());
        // A folder's entry ends in a slash, as "pics/" does. Its path has no file name, and
        // MakeFolder has already done all it needs.
        if (path.has_filename()) {
            ExtractEntry(archive.get(), i, path);
        }
    }
}

void StartUnzipping(std::function<void()> job, std::function<void(bool)> action) {
    Engine::Dispatcher::RunInBackground([job = std::move(job), action = std::move(action)] {
        const bool worked = Succeeds(job);
        ZellDebug::Log(worked ? "解压成功！" : "解压失败！");
        if (action) {
            action(worked);
        }
    });
}

} // namespace

void ZipFile(std::vector<std::string> fileAsset, std::string outPutPath, std::function<void()> action) {
    Engine::Dispatcher::RunInBackground(
        [sources = std::move(fileAsset), path = std::move(outPutPath), action = std::move(action)] {
            const bool worked = Succeeds([&] { Compress(sources, path); });
            ZellDebug::Log(worked ? "压缩成功！" : "压缩失败！");
            if (worked && action) {
                action();
            }
        });
}

void UnzipFile(std::string filepath, std::string outPutPath, std::function<void(bool)> action) {
    // The file is read inside the job, so one that cannot be read also reaches the action as
    // false.
    StartUnzipping(
        [path = std::move(filepath), folder = std::move(outPutPath)] { Extract(Base::File::ReadAll(path), folder); },
        std::move(action));
}

void UnzipFile(Base::Bytes fileBytes, std::string outPutPath, std::function<void(bool)> action) {
    StartUnzipping([bytes = std::move(fileBytes), folder = std::move(outPutPath)] { Extract(bytes, folder); },
                   std::move(action));
}

} // namespace GM::ZipManager
