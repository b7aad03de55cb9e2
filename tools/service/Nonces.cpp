#include "tools/service/Nonces.h"

#include "base/Error.h"
#include "base/File.h"
#include "base/Text.h"
#include "tools/service/Quoted.h"

#include <fmt/core.h>

#include <algorithm>

namespace Service {
namespace {

namespace fs = std::filesystem;

/// Why the text cannot be a nonce, if it cannot. A line of the file holds one, so it has no line break.
std::optional<std::string> Flaw(std::string_view nonce) {
    if (nonce.empty()) {
        return "'nonceStr' is empty";
    }
    if (nonce.size() > Nonces::kMaxLength) {
        return fmt::format("'nonceStr' is longer than {} bytes", Nonces::kMaxLength);
    }
    if (std::ranges::any_of(nonce, [](unsigned char c) { return c < ' ' || c == 0x7F; })) {
        return fmt::format("'nonceStr' {} holds a control character", Quoted(nonce));
    }
    return std::nullopt;
}

} // namespace

Nonces::Nonces(fs::path file) : m_Path(std::move(file)) {
    const bool isNew = !fs::exists(m_Path);
    m_File = std::make_unique<Base::FileStream>(m_Path.string(), Base::FileMode::Append);
    if (isNew) {
        Base::File::Sync(m_Path.parent_path().string()); // So that the file's name outlives a crash as well.
    }
    m_File->SetPosition(0);
    const Base::Bytes bytes = m_File->ReadToEnd();
    const std::string_view text = Base::AsText(bytes);
    // Past the last line break is what an addition left when the machine stopped before it was synced.
    const std::size_t whole = text.rfind('\n') + 1;
    if (whole < text.size()) {
        m_File->SetLength(static_cast<std::int64_t>(whole));
        m_File->Sync();
    }
    std::size_t line = 1;
    for (std::size_t start = 0; start < whole; ++line) {
        const std::size_t end = text.find('\n', start);
        const std::string_view nonce = text.substr(start, end - start);
        if (const std::optional<std::string> flaw = Flaw(nonce)) {
            throw Base::Error(fmt::format("{} is damaged at line {}: {}", m_Path.string(), line, *flaw));
        }
        m_Taken.emplace(nonce);
        start = end + 1;
    }
}

bool Nonces::Take(const std::string& nonce) {
    if (const std::optional<std::string> flaw = Flaw(nonce)) {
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
        m_File->Write(Base::AsBytes(nonce + "\n"));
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
