#pragma once

#include "base/Stream.h"
#include "tools/service/Nonces.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace Service {

/// Whether the text is a relative path that cannot leave a folder.
[[nodiscard]] bool IsSafeKey(std::string_view key);

/// The regular file of that relative path, unless the path or a link on its way leaves the folder.
[[nodiscard]] std::optional<std::filesystem::path> FindInside(const std::filesystem::path& folder,
                                                              std::string_view relative);

/// Everything that outlives a restart: files under files/, the nonces of the publisher's requests that were taken in
/// nonces.txt, the rest in state.json. What a member but `Import` stores is on the disk when it returns, with the name
/// of each folder on its way, so that a power cut loses nothing that a reply stood on. Any thread may use it.
class Store {
public:
    /// Throws if the folder cannot be made or its state is damaged.
    explicit Store(std::filesystem::path folder);

    [[nodiscard]] std::filesystem::path FilesFolder() const { return m_Folder / "files"; }

    /// The service's own files, such as what it seeds: in place of any file under the key.
    void Put(const std::string& key, std::string_view contents) const;

    /// Whether a file is stored under the key.
    [[nodiscard]] bool Holds(const std::string& key) const;
    /// The contents of the regular file stored under the key; none if there is none. Throws, naming the key and never
    /// the service's folder, for a file of more than `limit` bytes or one that cannot be read.
    [[nodiscard]] std::optional<std::string> Read(const std::string& key, std::size_t limit) const;

    /// A file that is written as it arrives, out of sight, and stored under its key only once it is whole. Dropped
    /// without `Keep`, it leaves nothing behind. Its failures name the key, never the service's folder. One thread at a
    /// time.
    class Incoming {
    public:
        Incoming(const Store& store, std::string key);
        ~Incoming();
        Incoming(const Incoming&) = delete;
        Incoming& operator=(const Incoming&) = delete;

        void Write(std::string_view bytes);
        /// Stores it under its key, unless a file is there already: false then, and that file stays as it was. Of
        /// uploads that race for one key, exactly one is stored, whole. Nothing may be written after.
        [[nodiscard]] bool Keep();

    private:
        /// Runs a step on the file, naming the key where a failure would name the file's path.
        void Attempt(const std::function<void()>& step) const;

        const Store& m_Store;
        std::string m_Key;
        std::filesystem::path m_Path;
        std::unique_ptr<Base::FileStream> m_File;
    };
    /// Throws if the key is not one of the storage.
    [[nodiscard]] std::unique_ptr<Incoming> Receive(const std::string& key) const;
    /// The service's own files: stores a file that never changes, sharing its disk space where the file system can.
    /// Its name reaches the disk with the next `Put` in its folder, so that a release of many files syncs its folders
    /// once.
    void Import(const std::string& key, const std::filesystem::path& file) const;

    /// The address of the current version file.
    [[nodiscard]] std::optional<std::string> Version(const std::string& program, const std::string& platform) const;
    /// On the disk when it returns. Throws, having changed nothing in memory or on the disk, if it cannot be saved; the
    /// error names no path of the service's folder.
    void SetVersion(const std::string& program, const std::string& platform, const std::string& address);

    /// From 1. It is on the disk before it is returned, so none is given out twice.
    [[nodiscard]] std::int32_t NextSerialNumber();

    /// True, once, for each nonce: see `Nonces::Take`.
    [[nodiscard]] bool TakeNonce(const std::string& nonce) { return m_Nonces->Take(nonce); }

private:
    /// The key's path, with the folders above it made.
    [[nodiscard]] std::filesystem::path Prepare(const std::string& key) const;
    /// Puts on the disk the name of the key's file and of each folder on its way, from the key's folder up to files/.
    /// Every one is synced, not only those that this call made: another upload may have made a folder and not yet
    /// synced the one above it. Throws, naming the key.
    void Settle(const std::string& key) const;
    /// Where files wait until they are whole; emptied at every start, as what a stop left there is of no use.
    [[nodiscard]] std::filesystem::path IncomingFolder() const { return m_Folder / "incoming"; }
    /// Throws with an error that names the file within the folder, never the folder itself.
    void Save() const;

    std::filesystem::path m_Folder;
    mutable std::mutex m_Mutex;
    std::map<std::string, std::map<std::string, std::string>> m_Versions;
    std::int32_t m_SerialNumber = 0;
    /// Made once the folder is there.
    std::optional<Nonces> m_Nonces;
};

} // namespace Service
