/*
 * Follows the start of a form to gather its key and token, and stops at the file, at an error or
 * past a size limit.
 */
#include "tools/service/FormStart.h"

namespace Service {

FormStart::FormStart(std::string_view contentType) {
    // The handlers hold this object's address, so it must stay in place while the reader lives.
    const auto begin = [this](std::string_view name) {
        m_HasFile = name == "file";
        m_Field = name == "key" ? &m_Key : name == "token" ? &m_Token : nullptr;
        return !m_HasFile;
    };
    const auto data = [this](std::string_view bytes) {
        if (m_Field != nullptr) {
            // Keeps one byte over the limit, so an overlong field still shows: with a limit of 100
            // and 90 held, 11 more fit.
            m_Field->append(bytes.substr(0, kMaxField + 1 - std::min(m_Field->size(), kMaxField + 1)));
        }
        return true;
    };
    try {
        m_Reader.emplace(contentType, MultipartReader::Handlers{.begin = begin, .data = data});
    } catch (const std::exception&) {
        m_Done = true; // The worker refuses it, and names why.
    }
}

void FormStart::Feed(std::string_view bytes) {
    if (m_Done) {
        return;
    }
    m_Taken += bytes.size();
    try {
        m_Done = !m_Reader->Feed(bytes) || m_Reader->IsComplete() || m_Taken > kMaxBeforeFile;
    } catch (const std::exception&) {
        m_Done = true;
    }
    if (m_Done) {
        m_Reader.reset();
    }
}

std::size_t FormStart::Held() const {
    return sizeof *this + m_Key.capacity() + m_Token.capacity() + (m_Reader ? m_Reader->Held() : 0);
}

} // namespace Service
