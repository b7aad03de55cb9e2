#include "tools/service/UploadWorkers.h"

#include "tools/service/Quoted.h"

#include <fmt/core.h>

namespace Service {

UploadWorkers::UploadWorkers(std::size_t count, HeldBytes& held, Serve serve, Send send)
    : m_Held(held), m_Serve(std::move(serve)), m_Send(std::move(send)) {
    m_Workers.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        m_Workers.emplace_back([this] { Work(); });
    }
}

UploadWorkers::~UploadWorkers() {
    {
        const std::scoped_lock lock(m_Mutex);
        m_Stopping = true;
    }
    m_Ready.notify_all();
    m_Workers.clear(); // Joins them.
}

std::optional<Refused> UploadWorkers::Take(const std::string& key, Arrival& arrival, bool mayWait) {
    // What the gate read grew piece by piece, to up to twice its length.
    arrival.received.shrink_to_fit();
    const std::size_t bytes = sizeof(Job) + key.capacity() + arrival.received.capacity();
    {
        const std::scoped_lock lock(m_Mutex);
        if (m_Keys.contains(key)) {
            return Refused{409, fmt::format("{} is being uploaded already", Quoted(key))};
        }
        if (m_Bytes + bytes > m_Held.Bound() / 2) {
            return Refused{503, "the service holds as many uploads as it can: send this one again later"};
        }
        m_Keys.insert(key);
        m_Bytes += bytes;
        m_Held.Change(0, bytes); // Before a worker can take it and count it out.
        m_Jobs.push_back({.key = key, .arrival = std::move(arrival), .mayWait = mayWait, .bytes = bytes});
    }
    m_Ready.notify_one();
    return std::nullopt;
}

void UploadWorkers::Work() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(m_Mutex);
            m_Ready.wait(lock, [this] { return !m_Jobs.empty() || m_Stopping; });
            if (m_Jobs.empty()) {
                return;
            }
            job = std::move(m_Jobs.front());
            m_Jobs.pop_front();
        }
        Outgoing reply = m_Serve(std::move(job.arrival), job.mayWait);
        {
            const std::scoped_lock lock(m_Mutex);
            m_Keys.erase(job.key);
            m_Bytes -= job.bytes;
            m_Held.Change(job.bytes, 0);
        }
        m_Send(std::move(reply));
        m_Held.Trim();
    }
}

} // namespace Service
