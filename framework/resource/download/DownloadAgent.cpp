#include "framework/resource/download/DownloadAgent.h"

#include "base/Error.h"
#include "base/File.h"
#include "framework/core/Require.h"
#include "framework/core/ZellLog.h"
#include "framework/resource/download/DownloadCounter.h"

namespace ZellFramework {

Pooled<DownloadTask> DownloadTask::Create(Order order, std::string_view tag, int priority,
                                          const Base::UserData& userData) {
    static int serial = 0;
    Pooled<DownloadTask> task = ReferencePool::Acquire<DownloadTask>();
    task->Initialize(++serial, tag, priority, userData);
    task->m_Order = std::move(order);
    return task;
}

DownloadAgent::DownloadAgent(IDownloadAgentHelper* helper, DownloadEvents& events, DownloadCounter& counter)
    : m_Helper(helper), m_Events(events), m_Counter(counter) {
    Require(helper, "下载代理辅助器Helper为null");
}

void DownloadAgent::Initialize() {
    m_Helper->DownloadAgentHelperUpdateBytes.Add(this, &DownloadAgent::OnUpdateBytes);
    m_Helper->DownloadAgentHelperUpdateLength.Add(this, &DownloadAgent::OnUpdateLength);
    m_Helper->DownloadAgentHelperRestart.Add(this, &DownloadAgent::OnRestart);
    m_Helper->DownloadAgentHelperComplete.Add(this, &DownloadAgent::OnComplete);
    m_Helper->DownloadAgentHelperError.Add(this, &DownloadAgent::OnError);
}

template <class Step>
bool DownloadAgent::Attempt(Step step) {
    if (!IsWorking()) {
        return false;
    }
    m_WaitTime = 0;
    try {
        step();
        return true;
    } catch (const Base::DiskFullError& error) {
        Fail({true, error.what()}, Cause::DiskFull);
        return false;
    } catch (const std::exception& error) {
        OnError({false, error.what()});
        return false;
    }
}

StartTaskStatus DownloadAgent::Start(DownloadTask& task) {
    m_Task = &task;
    const DownloadTask::Order& order = task.GetOrder();
    const auto progress = std::make_shared<DownloadProgressEventArgs>(
        DownloadProgressEventArgs{task.SerialId(), order.downloadPath, order.downloadUri, 0, task.UserData()});
    m_Progress = progress;
    const bool started = Attempt([&] {
        Base::File::MakeFolder(Base::File::FolderOf(order.downloadPath));
        m_FileStream.emplace(PartialDownloadPath(order.downloadPath), Base::FileMode::Append);
        m_StartLength = progress->CurrentLength = m_FileStream->Length();
        m_Events.DownloadStart.Raise(*progress);
        if (IsWorking()) {
            const auto range = m_StartLength > 0 ? std::optional(ByteRange{m_StartLength}) : std::nullopt;
            m_Helper->Download(order.downloadUri, range, task.UserData());
        }
    });
    return started ? StartTaskStatus::CanResume : StartTaskStatus::UnknownError;
}

void DownloadAgent::Update(float /*elapseSeconds*/, float realElapseSeconds) {
    m_WaitTime += realElapseSeconds;
    if (IsWorking() && m_WaitTime >= m_Task->GetOrder().timeout) {
        OnError({false, "Timeout"});
    }
}

void DownloadAgent::Reset() {
    m_Task = nullptr;
    m_Progress.reset();
    StopTransfer();
}

void DownloadAgent::Shutdown() {
    Reset();
    Expire(); // Which ends every subscription to the helper.
}

void DownloadAgent::OnUpdateBytes(const DownloadAgentHelperUpdateBytesEventArgs& e) {
    Attempt([&] {
        m_LastBlock = e.Bytes; // For the DownloadUpdate that the length of these bytes raises next.
        m_Unwritten.insert(m_Unwritten.end(), e.Bytes.begin(), e.Bytes.end());
        if (std::ssize(m_Unwritten) >= m_Task->GetOrder().flushSize) {
            Flush();
        }
    });
}

void DownloadAgent::OnUpdateLength(const DownloadAgentHelperUpdateLengthEventArgs& e) {
    if (Attempt([&] { Require(e.DeltaLength > 0, "参数无效：增量数据大小deltaLength小于等于0"); })) {
        m_Counter.RecordDeltaLength(e.DeltaLength);
        const auto progress = m_Progress;
        progress->CurrentLength += e.DeltaLength;
        const Base::ByteView block = std::exchange(m_LastBlock, {});
        progress->Block = std::ssize(block) == e.DeltaLength ? block : Base::ByteView();
        m_Events.DownloadUpdate.Raise(*progress);
        progress->Block = {};
    }
}

void DownloadAgent::OnRestart() {
    Attempt([&] {
        m_Unwritten.clear();
        m_FileStream->SetLength(0);
        m_StartLength = m_Progress->CurrentLength = 0;
    });
}

void DownloadAgent::OnComplete(const DownloadAgentHelperCompleteEventArgs& e) {
    const bool isWritten = Attempt([&] {
        Require(e.Length >= 0, "参数无效：下载的数据大小length小于0");
        Flush();
    });
    if (!isWritten) {
        return;
    }
    const auto progress = m_Progress;
    progress->CurrentLength = m_StartLength + e.Length;
    if (m_FileStream->Position() != progress->CurrentLength) {
        OnError({true, "下载数据与写入磁盘数据大小不一致！！！"});
        return;
    }
    if (Attempt([&] { Base::File::Rename(m_FileStream->Path(), progress->DownloadPath); })) {
        m_Task->SetDone(true);
        StopTransfer();
        m_Events.DownloadSuccess.Raise(*progress);
    }
}

void DownloadAgent::OnError(const DownloadAgentHelperErrorEventArgs& e) {
    Fail(e, Cause::Other);
}

void DownloadAgent::Fail(const DownloadAgentHelperErrorEventArgs& e, Cause cause) {
    if (!IsWorking()) {
        return;
    }
    const DownloadFailureEventArgs failure{m_Progress->SerialId, m_Progress->DownloadPath, m_Progress->DownloadUri,
                                           e.ErrorMessage,       m_Progress->UserData,     cause == Cause::DiskFull};
    m_Task->SetDone(true);
    StopTransfer();
    if (e.DeleteDownloading) {
        ZellLog::Guarded([&] { Base::File::Delete(PartialDownloadPath(failure.DownloadPath)); });
    }
    m_Events.DownloadFailure.Raise(failure);
}

void DownloadAgent::Flush() {
    // Taken first: after a write that failed half way, these bytes must not be written a second time.
    Base::Bytes bytes = std::exchange(m_Unwritten, {});
    if (!bytes.empty()) {
        m_FileStream->Write(bytes);
    }
    bytes.clear();
    m_Unwritten = std::move(bytes);
}

void DownloadAgent::StopTransfer() {
    if (m_Helper) {
        m_Helper->Reset();
    }
    ZellLog::Guarded([&] { Flush(); });
    m_FileStream.reset();
    m_Unwritten = Base::Bytes();
    m_LastBlock = {};
}

} // namespace ZellFramework
