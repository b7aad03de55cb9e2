#include "tools/service/Store.h"

#include "base/Error.h"
#include "base/File.h"
#include "base/Text.h"
#include "tools/service/Quoted.h"
#include "tools/service/Signing.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>
#include <vector>

namespace Service {
namespace {

namespace fs = std::filesystem;

/// A client is told the key alone: where the service keeps its files is none of its business.
[[noreturn]] void FailToStore(const std::string& key, const std::error_code& reason) {
    throw Base::Error(fmt::format("Can not store {}: {}.", Quoted(key), reason.message()));
}

void RequireKey(const std::string& key) {
    if (!IsSafeKey(key)) {
        throw Base::Error(fmt::format("{} is not a key of the storage", Quoted(key)));
    }
}

/// The same folder with no separator at its end, so that the paths below it begin with its text and a "/".
fs::path Normal(const fs::path& folder) {
    const fs::path normal = folder.lexically_normal();
    return normal.has_filename() || !normal.has_relative_path() ? normal : normal.parent_path();
}

/// Makes the folder and any missing above it, and puts the name of each that it made on the disk, so that what is
/// stored in them later is not lost with a folder that a power cut took.
void MakeFolders(const fs::path& folder) {
    std::vector<fs::path> made;
    for (fs::path step = folder; !step.empty() && !fs::exists(step); step = step.parent_path()) {
        made.push_back(step);
    }
    fs::create_directories(folder);
    for (const fs::path& step : made) {
        Base::File::Sync(step.has_parent_path() ? step.parent_path().string() : ".");
    }
}

} // namespace

bool IsSafeKey(std::string_view key) {
    const fs::path path(key);
    return path.is_relative() && path.has_filename() &&
           std::ranges::none_of(key, [](unsigned char c) { return c < ' ' || c == '\\'; }) &&
           std::none_of(path.begin(), path.end(), [](const fs::path& step) { return step == ".." || step == "."; });
}

std::optional<fs::path> FindInside(const fs::path& folder, std::string_view relative) {
    if (!IsSafeKey(relative)) {
        return std::nullopt;
    }
    std::error_code error;
    const fs::path root = fs::canonical(folder, error);
    const fs::path file = error ? fs::path() : fs::canonical(root / relative, error);
    if (error || !IsSafeKey(file.lexically_relative(root).native()) || !fs::is_regular_file(file, error)) {
        return std::nullopt;
    }
    return file;
}

Store::Store(fs::path folder) : m_Folder(Normal(folder)) {
    MakeFolders(FilesFolder());
    fs::remove_all(IncomingFolder());
    fs::create_directories(IncomingFolder());
    m_Nonces.emplace(m_Folder / "nonces.txt");
    const fs::path file = m_Folder / "state.json";
    if (!fs::exists(file)) {
        return;
    }
    try {
        const auto state = nlohmann::json::parse(Base::File::ReadText(file));
        state.at("versions").get_to(m_Versions);
        state.at("serialNumber").get_to(m_SerialNumber);
    } catch (const nlohmann::json::exception& error) {
        throw Base::Error(file.string() + " is damaged: " + error.what());
    }
}

fs::path Store::Prepare(const std::string& key) const {
    RequireKey(key);
    fs::path file = FilesFolder() / key;
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    if (error) {
        FailToStore(key, error);
    }
    return file;
}

void Store::Settle(const std::string& key) const {
    try {
        // A safe key has no "..", so the walk up meets files/.
        for (fs::path folder = (FilesFolder() / key).parent_path();; folder = folder.parent_path()) {
            Base::File::Sync(folder.string());
            if (folder == FilesFolder() || !folder.has_relative_path()) {
                break;
            }
        }
    } catch (const Base::Error&) {
        throw Base::Error(fmt::format("Can not store {}: the disk did not keep it.", Quoted(key)));
    }
}

void Store::Put(const std::string& key, std::string_view contents) const {
    const std::scoped_lock lock(m_Mutex);
    Base::File::Replace(Prepare(key), contents);
    Settle(key);
}

bool Store::Holds(const std::string& key) const {
    std::error_code error;
    return IsSafeKey(key) && fs::exists(FilesFolder() / key, error);
}

std::optional<std::string> Store::Read(const std::string& key, std::size_t limit) const {
    const std::optional<fs::path> file = FindInside(FilesFolder(), key);
    if (!file) {
        return std::nullopt;
    }
    std::optional<Base::FileStream> stream;
    std::int64_t length = 0;
    Base::Bytes bytes;
    try {
        stream.emplace(file->string(), Base::FileMode::Read);
        length = stream->Length();
        if (std::cmp_less_equal(length, limit)) {
            bytes = stream->ReadToEnd();
        }
    } catch (const Base::Error&) {
        throw Base::Error(fmt::format("Can not read {}.", Quoted(key)));
    }
    if (std::cmp_greater(length, limit)) {
        throw Base::Error(fmt::format("{} has more than {} KiB", Quoted(key), limit >> 10));
    }
    return std::string(Base::AsText(bytes));
}

Store::Incoming::Incoming(const Store& store, std::string key)
    : m_Store(store), m_Key(std::move(key)), m_Path(store.IncomingFolder() / RandomName()) {
    Attempt([this] { m_File = std::make_unique<Base::FileStream>(m_Path, Base::FileMode::Create); });
}

Store::Incoming::~Incoming() {
    m_File.reset();
    std::error_code ignored; // Nothing else can be done about a file that will not go.
    fs::remove(m_Path, ignored);
}

void Store::Incoming::Write(std::string_view bytes) {
    Attempt([this, bytes] { m_File->Write(Base::AsBytes(bytes)); });
}

bool Store::Incoming::Keep() {
    Attempt([this] { m_File->Sync(); });
    m_File.reset();
    // A link, which fails where a file is, unlike a rename, which would put this one in its place. The incoming name
    // goes with the destructor.
    std::error_code error;
    fs::create_hard_link(m_Path, m_Store.Prepare(m_Key), error);
    if (error == std::errc::file_exists) {
        return false;
    }
    if (error) {
        FailToStore(m_Key, error);
    }
    try {
        m_Store.Settle(m_Key);
    } catch (const Base::Error&) {
        // Refused, so the key holds nothing that a crash could take away unseen.
        fs::remove(m_Store.FilesFolder() / m_Key, error);
        throw;
    }
    return true;
}

void Store::Incoming::Attempt(const std::function<void()>& step) const {
    try {
        step();
    } catch (const Base::Error& error) {
        throw Base::Error(Base::Text::Replace(error.what(), "'" + m_Path.string() + "'", Quoted(m_Key)));
    }
}

std::unique_ptr<Store::Incoming> Store::Receive(const std::string& key) const {
    RequireKey(key);
    return std::make_unique<Incoming>(*this, key);
}

void Store::Import(const std::string& key, const fs::path& file) const {
    const fs::path target = Prepare(key);
    std::error_code error;
    if (fs::equivalent(file, target, error)) {
        return;
    }
    fs::remove(target);
    fs::create_hard_link(file, target, error);
    if (error) {
        fs::copy_file(file, target);
        Base::File::Sync(target.string());
    }
}

std::optional<std::string> Store::Version(const std::string& program, const std::string& platform) const {
    const std::scoped_lock lock(m_Mutex);
    const auto platforms = m_Versions.find(program);
    if (platforms == m_Versions.end() || !platforms->second.contains(platform)) {
        return std::nullopt;
    }
    return platforms->second.at(platform);
}

void Store::SetVersion(const std::string& program, const std::string& platform, const std::string& address) {
    const std::scoped_lock lock(m_Mutex);
    auto before = m_Versions;
    m_Versions[program][platform] = address;
    try {
        Save();
    } catch (const Base::Error&) {
        m_Versions = std::move(before);
        throw;
    }
}

std::int32_t Store::NextSerialNumber() {
    const std::scoped_lock lock(m_Mutex);
    ++m_SerialNumber;
    Save();
    return m_SerialNumber;
}

void Store::Save() const {
    const nlohmann::json state = {{"versions", m_Versions}, {"serialNumber", m_SerialNumber}};
    try {
        Base::File::Replace(m_Folder / "state.json", state.dump(2) + "\n");
    } catch (const Base::Error& error) {
        // The client is told which file, and not where the service keeps it.
        throw Base::Error(Base::Text::Replace(error.what(), m_Folder.string() + "/", ""));
    }
}

} // namespace Service
