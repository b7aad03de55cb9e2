#pragma once

#include "engine/net/HttpRequest.h"
#include "engine/scene/Routine.h"
#include "framework/resource/manager/ResourceCallbacks.h"

namespace ZellStage::Runtime {

/// The reading of one whole file, given as a path, a "file:///" address or a web address. Nothing happens between
/// polls.
class ByteRead {
public:
    explicit ByteRead(std::string uri);

    /// Returns whether it is done.
    bool Poll();
    [[nodiscard]] float Progress() const { return m_Request ? m_Request->Progress() : 0; }
    /// Empty unless it failed.
    [[nodiscard]] const std::string& Error() const { return m_Error; }
    [[nodiscard]] Base::Bytes TakeBytes() { return std::move(m_Bytes); }

private:
    std::string m_Uri;
    std::optional<Engine::HttpRequest> m_Request;
    Base::Bytes m_Bytes;
    std::string m_Error;
};

/// Reads, from the next frame on, and calls back.
Engine::Routine LoadBytesRoutine(std::string fileUri, ZellFramework::LoadBytesCallbacks callbacks,
                                 Base::UserData userData);

} // namespace ZellStage::Runtime
