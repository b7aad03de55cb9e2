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
/// file, oldest first, to which each new one is added and synced before `Take` returns; all are held in memory as
/// well. Any thread may use it.
///
/// The file's first line is the heading "nonce", a tab and "crc32". Each line after it is a nonce, a tab and the
/// CRC-32 of the nonce in 8 lower-case hexadecimal digits, so that a whole line can be told from a damaged one.
class Nonces {
public:
    /// The most that a nonce may take, in bytes.
    static constexpr std::size_t kMaxLength = 128;

    /// Reads the file, making it if missing, a line at a time: no more than a line is held beyond the nonces.
    ///
    /// Only what an addition that a crash cut short can leave is dropped: a last line with no line break that is the
    /// start of a line, which says so on standard error, as its request was never answered. A last line with no line
    /// break that is whole is kept, and given its line break. Throws, naming the file and the line, for anything else
    /// that is not as written: a control character, a line longer than a nonce's, two lines run together, a check that
    /// does not match, and for a file that cannot be used. A file of bare nonces, one a line, as the service kept them
    /// before, is read as it stands and then written again with the checks.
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
