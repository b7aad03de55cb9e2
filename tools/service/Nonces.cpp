#include "tools/service/Nonces.h"

#include "base/Error.h"
#include "base/File.h"
#include "base/Text.h"
#include "tools/service/NonceFile.h"
#include "tools/service/Quoted.h"

#include <fmt/core.h>

#include <cstdio>

namespace Service {

namespace fs = std::filesystem;

Nonces::Nonces(fs::path file) : m_Path(std::move(file)) {
    const std::string path = m_Path.string();
    const std::string heading = std::string(NonceFile::kHeading) + "\n";
    if (!fs::exists(m_Path)) {
        Base::File::Replace(path, heading); // Which syncs the folder too, so that the file's name outlives a crash.
    }
    const NonceFile::Reading reading =
        NonceFile::Read(path, [this](std::string_view nonce) { m_Taken.emplace(nonce); });
    if (!reading.isChecked) {
        // Written before each line had its check: the same nonces again, in the same order, each with its check.
        std::string checked = heading;
        static_cast<void>(NonceFile::Read(path, [&](std::string_view nonce) { checked += NonceFile::Line(nonce); }));
        Base::File::Replace(path, checked);
    }
    m_File = std::make_unique<Base::FileStream>(path, Base::FileMode::Append);
    if (reading.cut) {
        m_File->SetLength(reading.keptLength);
        m_File->Sync();
        fmt::print(stderr,
                   "lanternvale-service: dropped the last line of {}, {}, the start of a nonce's line that a stop cut "
                   "short as it was added; its request was never answered\n",
                   path, Quoted(*reading.cut));
    } else if (reading.isChecked && reading.lacksLineBreak) {
        m_File->Write(Base::AsBytes("\n")); // So that the next addition starts a line of its own.
        m_File->Sync();
    }
}

bool Nonces::Take(const std::string& nonce) {
    if (const std::optional<std::string> flaw = NonceFile::Flaw(nonce, "'nonceStr'")) {
        throw Base::Error(*flaw);
    }
    const std::scoped_lock lock(m_Mutex);
    if (m_Taken.contains(nonce)) {
        return false;
    }
    if (m_File == nullptr) {
        throw Base::Error("The service can take no more nonces until it is started again.");
    }
    const std::int64_t end = m_File->Position();
    try {
        m_File->Write(Base::AsBytes(NonceFile::Line(nonce)));
        m_File->Sync();
    } catch (const Base::Error& error) {
        // Taken back, so that the next addition starts a line of its own and a restart does not see this nonce.
        try {
            m_File->SetLength(end);
        } catch (const Base::Error&) {
            m_File.reset();
        }
        throw Base::Error(Base::Text::Replace(error.what(), "'" + m_Path.string() + "'", "the file of nonces") +
                          " The request is not taken.");
    }
    m_Taken.insert(nonce);
    return true;
}

} // namespace Service
