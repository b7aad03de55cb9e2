#pragma once

#include "base/Stream.h"
#include "framework/resource/download/IDownloadAgentHelper.h"
#include "framework/resource/download/IDownloadManager.h"

namespace ZellFramework {

class DownloadCounter;

class DownloadTask final : public BaseTask {
public:
    struct Order {
        std::string downloadPath;
        std::string downloadUri;
        int flushSize = 0;
        float timeout = 0;
    };

    /// Serial ids count from 1 for as long as the program runs.
    [[nodiscard]] static Pooled<DownloadTask> Create(Order order, std::string_view tag, int priority,
                                                     const Base::UserData& userData);

    [[nodiscard]] const Order& GetOrder() const { return m_Order; }
    [[nodiscard]] std::string Description() const override { return m_Order.downloadPath; }
    void Clear() override { *this = {}; }

private:
    Order m_Order;
};

/// The local side of one download: the partial file, the time-out, and the move into place.
class DownloadAgent final : public Base::Object, public ITaskAgent<DownloadTask> {
public:
    /// The manager owns the events, the counter and the agent.
    DownloadAgent(IDownloadAgentHelper* helper, DownloadEvents& events, DownloadCounter& counter);

    [[nodiscard]] DownloadTask* Task() const override { return m_Task; }
    void Initialize() override;
    StartTaskStatus Start(DownloadTask& task) override;
    void Update(float elapseSeconds, float realElapseSeconds) override;
    void Reset() override;
    void Shutdown() override;

private:
    void OnUpdateBytes(const DownloadAgentHelperUpdateBytesEventArgs& e);
    void OnUpdateLength(const DownloadAgentHelperUpdateLengthEventArgs& e);
    void OnRestart();
    void OnComplete(const DownloadAgentHelperCompleteEventArgs& e);
    void OnError(const DownloadAgentHelperErrorEventArgs& e);
    enum class Cause : std::uint8_t { Other, DiskFull };
    void Fail(const DownloadAgentHelperErrorEventArgs& e, Cause cause);

    /// Reports that come for a task that has ended or was removed are ignored.
    [[nodiscard]] bool IsWorking() const { return m_Task != nullptr && !m_Task->Done(); }
    /// Runs a step of a working task. If it throws, the task fails and the result is false.
    template <class Step>
    bool Attempt(Step step);
    void Flush();
    void StopTransfer();

    Base::Ref<IDownloadAgentHelper> m_Helper;
    DownloadEvents& m_Events;
    DownloadCounter& m_Counter;
    DownloadTask* m_Task = nullptr;
    /// What the events carry, made once a task: a block is too small to be worth copying two paths for.
    std::shared_ptr<DownloadProgressEventArgs> m_Progress;
    std::optional<Base::FileStream> m_FileStream;
    Base::Bytes m_Unwritten;
    /// The bytes of the last block, valid only until its length is reported, which follows at once.
    Base::ByteView m_LastBlock;
    float m_WaitTime = 0;
    std::int64_t m_StartLength = 0;
};

} // namespace ZellFramework
