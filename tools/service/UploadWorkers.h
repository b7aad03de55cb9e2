#pragma once

#include "tools/service/Gate.h"
#include "tools/service/HeldBytes.h"
#include "tools/service/RequestHead.h"
#include "tools/service/Sender.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_set>
#include <vector>

namespace Service {

/// The workers that serve the uploads whose forms have shown a token good for their key, and the uploads that wait for
/// one of them. A key is uploaded once at a time: while an upload of it waits or is served, another is refused at once,
/// so that whoever holds a token takes one worker with it, however many uploads of its key it starts. What the uploads
/// that wait or are served hold of their forms counts against the service's HeldBytes, and is given back when they end.
/// Any thread.
class UploadWorkers {
public:
    /// Serves an upload, on a worker's thread, and returns its reply. With `mayWait`, which an upload that came whole
    /// lacks, it waits for its file within the client's patience.
    using Serve = std::function<Outgoing(Arrival arrival, bool mayWait)>;
    /// Has the reply written. Called once the upload is no longer in progress, so that a client that has heard that its
    /// file is stored is told so if it sends it again.
    using Send = std::function<void(Outgoing reply)>;

    /// Starts `count` workers. `held` must outlive this.
    UploadWorkers(std::size_t count, HeldBytes& held, Serve serve, Send send);
    /// Serves the uploads that wait, then ends the workers.
    ~UploadWorkers();
    UploadWorkers(const UploadWorkers&) = delete;
    UploadWorkers& operator=(const UploadWorkers&) = delete;

    /// Queues the upload of `key` for a worker, taking the arrival, or refuses it and leaves the arrival to the caller:
    /// 409 while another upload of the key waits or is served, 503 if the uploads that wait and are served would hold
    /// more than half the bound of `held` with it, so that the connections that the gate waits on always have the
    /// other half.
    [[nodiscard]] std::optional<Refused> Take(const std::string& key, Arrival& arrival, bool mayWait);

private:
    struct Job {
        std::string key;
        Arrival arrival;
        bool mayWait = false;
        std::size_t bytes = 0; ///< Counted in `HeldBytes` for it.
    };

    void Work();

    HeldBytes& m_Held;
    Serve m_Serve;
    Send m_Send;
    std::mutex m_Mutex;
    std::condition_variable m_Ready;
    std::deque<Job> m_Jobs;
    /// Of the uploads that wait or are served.
    std::unordered_set<std::string> m_Keys;
    std::size_t m_Bytes = 0;
    bool m_Stopping = false;
    std::vector<std::jthread> m_Workers;
};

} // namespace Service
