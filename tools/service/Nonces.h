#pragma once

#include "base/Stream.h"

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_set>

namespace Service {

/// The nonces of the requests that were taken, so that none is taken twice, across restarts too. They are kept in a
/// file of one nonce a line, oldest first, to which each new one is added and synced before `Take` returns; all are
/// held in memory as well. Any thread may use it.
class Nonces {
public:
    /// The most that a nonce may take, in bytes.
    static constexpr std::size_t kMaxLength = 128;

    /// Reads the file, making it if missing. A last line that a crash cut short is dropped, as its request was never
    /// answered. Throws if the file cannot be used or holds a line that is no nonce.
    explicit Nonces(std::filesystem::path file);

    /// True if the nonce is new: it is then on the disk, and every later call with it gives false. Throws for a nonce
    /// that is empty, longer than kMaxLength or holds a control character, and when the disk fails, in which case the
    /// nonce is not kept. The errors name no path.
    [[nodiscard]] bool Take(const std::string& nonce);

private:
    std::filesystem::path m_Path;
    std::mutex m_Mutex;
    std::unordered_set<std::string> m_Taken;
    /// Open for appending. None once a failed addition could not be taken back: nothing more is taken until a restart
    /// reads the file again.
    std::unique_ptr<Base::FileStream> m_File;
};

} // namespace Service
