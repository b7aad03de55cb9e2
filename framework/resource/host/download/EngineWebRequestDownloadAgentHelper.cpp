/*
 * Runs one HTTP download at a time for a download agent and reports it through signals. Download
 * sets up the request, OnFrame polls it, and chunks reach the agent through OnChunk as they come.
 * When a range was asked for, AlignWithReply checks the reply once, before any byte is passed on.
 * Handlers may reset the helper during a signal, so m_Request is tested again after raising one.
 */
#include "framework/resource/host/download/EngineWebRequestDownloadAgentHelper.h"

#include "framework/host/ZellDebug.h"

namespace ZellStage::Runtime {
namespace {

// The HTTP status by which a server says that it honoured the Range header.
constexpr int kPartialContent = 206;

} // namespace

void EngineWebRequestDownloadAgentHelper::Download(const std::string& uri,
                                                   std::optional<ZellFramework::ByteRange> range,
                                                   const Base::UserData& /*userData*/) {
    if (!HasAllHandlers()) {
        ZellDebug::LogError("本辅助器对应代理器Agent缺少某个方法的注册");
        return;
    }
    m_Request = Engine::HttpRequest::Get(uri);
    m_Request->SetChunkHandler([this](Base::ByteView chunk) { OnChunk(chunk); });
    m_Request->SetLowSpeedLimit(GetLowSpeedLimit().bytesPerSecond, std::chrono::seconds(GetLowSpeedLimit().seconds));
    // Reset leaves this field alone, so a start left over from an earlier download is dropped
    // here.
    m_UncheckedStart.reset();
    if (range) {
        // HTTP counts both ends in, so 100 to 199 asks for 100 bytes.
        m_Request->SetHeader("Range", Base::Format("bytes={0}-{1}", range->fromPosition, range->toPosition));
        m_UncheckedStart = range->fromPosition;
    }
}

bool EngineWebRequestDownloadAgentHelper::HasAllHandlers() const {
    return !DownloadAgentHelperUpdateBytes.IsEmpty() && !DownloadAgentHelperUpdateLength.IsEmpty() &&
           !DownloadAgentHelperComplete.IsEmpty() && !DownloadAgentHelperError.IsEmpty();
}

void EngineWebRequestDownloadAgentHelper::Reset() {
    m_Request.reset();
}

void EngineWebRequestDownloadAgentHelper::OnFrame() {
    if (!m_Request || !m_Request->Poll()) {
        return;
    }
    if (m_Request->Failed()) {
        // The flag is true for status 416, as it is for the mismatch found in AlignWithReply.
        DownloadAgentHelperError.Raise({m_Request->Status() == RangeNotSatisfiableErrorCode, m_Request->Error()});
    } else if (AlignWithReply()) {
        OnTransferred();
    }
}

void EngineWebRequestDownloadAgentHelper::RaiseComplete() {
    DownloadAgentHelperComplete.Raise({m_Request->DownloadedBytes()});
}

void EngineWebRequestDownloadAgentHelper::OnChunk(Base::ByteView chunk) {
    if (AlignWithReply()) {
        DownloadAgentHelperUpdateBytes.Raise({chunk});
    }
    if (m_Request && !chunk.empty()) {
        DownloadAgentHelperUpdateLength.Raise({static_cast<int>(chunk.size())});
    }
}

bool EngineWebRequestDownloadAgentHelper::AlignWithReply() {
    // Emptying the field makes the check run once; later chunks pass straight through. A reply
    // without a body has no chunk, so OnFrame makes the check at the end.
    const std::optional<std::int64_t> start = std::exchange(m_UncheckedStart, std::nullopt);
    if (!start) {
        return true;
    }
    const std::string sent = m_Request->ReplyHeader("Content-Range").value_or("");
    if (m_Request->Status() != kPartialContent) {
        // Another status, such as 200, means the body starts at the file's first byte, so what was
        // kept earlier must not be added to.
        DownloadAgentHelperRestart.Raise();
    } else if (!sent.starts_with(Base::Format("bytes {0}-", *start))) {
        // With a start of 100, "bytes 100-199/500" passes. The dash in the pattern keeps "bytes
        // 1000-1999/5000" from passing too.
        DownloadAgentHelperError.Raise({true, Base::Format("Asked for bytes from {0} but got '{1}'", *start, sent)});
    }
    return m_Request.has_value();
}

} // namespace ZellStage::Runtime
