/*
 * Hashes, loads, stores and lists files for the rest of the tool. Store writes a hidden draft and
 * renames it, and FilesBelow passes over hidden names, so a draft never shows up in a listing.
 */
#include "tools/content/frame/Files.h"

#include "base/Error.h"

#include <openssl/sha.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <fstream>

namespace Content {

namespace fs = std::filesystem;

std::string HashOf(Base::ByteView bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(bytes.data(), bytes.size(), digest.data());
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    for (const unsigned char byte : digest) {
        // The high half comes first: 0xA7 gives 'a' (10), then '7'.
        text += kDigits[byte >> 4];
        text += kDigits[byte & 15];
    }
    return text;
}

std::optional<Base::Bytes> TryLoad(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error) {
        return std::nullopt;
    }
    Base::Bytes bytes(size);
    std::ifstream stream(file, std::ios::binary);
    // A file that could not be opened or has shrunk since it was measured fails here. An empty
    // file succeeds and gives empty bytes, not nullopt.
    if (!stream.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
        return std::nullopt;
    }
    return bytes;
}

void Store(const fs::path& file, Base::ByteView bytes) {
    static std::atomic<unsigned> serial;
    fs::create_directories(file.parent_path());
    // The process id and the counter keep drafts of different processes and threads apart. The
    // draft lies in the target's folder because a rename cannot cross file systems.
    const fs::path draft = file.parent_path() / (".draft-" + std::to_string(getpid()) + "-" + std::to_string(serial++));
    std::ofstream stream(draft, std::ios::binary);
    stream.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a full disk may show only now; the check has to follow it.
    stream.close();
    if (!stream) {
        std::error_code ignored;
        fs::remove(draft, ignored);
        throw Base::Error("Cannot write " + file.string());
    }
    fs::rename(draft, file);
}

std::vector<std::string> FilesBelow(const fs::path& root, const std::string& folder) {
    std::vector<std::string> names;
    if (fs::is_directory(root / folder)) {
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.')) {
                names.push_back(fs::path(folder) / entry.path().lexically_relative(root / folder));
            }
        }
    }
    // Directory iteration has no fixed order, and Job::InputHash hashes this list.
    std::ranges::sort(names);
    return names;
}

} // namespace Content
