/*
 * Reads a whole file by polling, from the web through an HTTP request or from disk in one go.
 * LoadBytesRoutine drives a ByteRead frame by frame and ends with exactly one of its two
 * callbacks.
 */
#include "framework/resource/host/load/ByteRead.h"

#include "base/Error.h"
#include "base/File.h"
#include "engine/scene/Time.h"

namespace ZellStage::Runtime {

ByteRead::ByteRead(std::string uri) : m_Uri(std::move(uri)) {
    if (Engine::IsWebAddress(m_Uri)) {
        m_Request = Engine::HttpRequest::Get(m_Uri);
    }
}

bool ByteRead::Poll() {
    if (m_Request) {
        if (!m_Request->Poll()) {
            return false;
        }
        m_Error = m_Request->Error();
        m_Bytes = m_Request->Body();
        return true;
    }
    constexpr std::string_view kFileScheme = "file://";
    try {
        m_Bytes = Base::File::ReadAll(m_Uri.substr(m_Uri.starts_with(kFileScheme) ? kFileScheme.size() : 0));
    } catch (const Base::Error& error) {
        // A failed read still counts as done; the text in m_Error is what tells it from success.
        m_Error = error.what();
    }
    return true;
}

Engine::Routine LoadBytesRoutine(std::string fileUri, ZellFramework::LoadBytesCallbacks callbacks,
                                 Base::UserData userData) {
    const double start = Engine::Time::RealNow();
    ByteRead read(fileUri);
    // Waiting comes before polling, so even a local file calls back a frame later at the earliest.
    do {
        co_await Engine::NextFrame();
    } while (!read.Poll());

    if (read.Error().empty()) {
        callbacks.onSuccess(fileUri, read.TakeBytes(), static_cast<float>(Engine::Time::RealNow() - start), userData);
    } else {
        callbacks.onFailure(fileUri, read.Error(), userData);
    }
}

} // namespace ZellStage::Runtime
