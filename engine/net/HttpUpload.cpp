#include "engine/net/HttpUpload.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace Engine {

struct HttpUpload::State {
    std::mutex mutex;
    std::condition_variable ended;
    Base::Bytes queue;
    std::size_t sent = 0; ///< How much of the queue's front has gone.
    HttpReply reply;
    std::jthread sender;

    std::size_t Take(std::span<std::uint8_t> buffer) {
        const std::scoped_lock lock(mutex);
        const std::size_t count = std::min(buffer.size(), queue.size() - sent);
        std::ranges::copy(Base::ByteView(queue).subspan(sent, count), buffer.begin());
        sent += count;
        return count;
    }

    void Send(HttpRequest request, const std::stop_token& stop) {
        while (!stop.stop_requested() && !request.Poll()) {
            request.WaitForActivity(std::chrono::milliseconds(10));
        }
        request.Abort();
        const std::scoped_lock lock(mutex);
        reply = {request.Result(), request.Status(), request.Error(), std::string(request.Text())};
        queue.clear();
        sent = 0;
        ended.notify_all();
    }
};

HttpUpload::HttpUpload(std::string url, std::string contentType, std::int64_t length, std::chrono::milliseconds timeout)
    : m_State(std::make_unique<State>()) {
    State* state = m_State.get();
    HttpRequest request = HttpRequest::Post(
        std::move(url), length, [state](std::span<std::uint8_t> buffer) { return state->Take(buffer); }, contentType);
    request.SetTimeout(timeout);
    state->sender = std::jthread([state, request = std::move(request)](const std::stop_token& stop) mutable {
        state->Send(std::move(request), stop);
    });
}

HttpUpload::~HttpUpload() = default;

void HttpUpload::Write(Base::ByteView bytes) {
    const std::scoped_lock lock(m_State->mutex);
    if (m_State->reply.result == HttpResult::InProgress) {
        Base::Bytes& queue = m_State->queue;
        queue.erase(queue.begin(), queue.begin() + static_cast<std::ptrdiff_t>(std::exchange(m_State->sent, 0)));
        queue.insert(queue.end(), bytes.begin(), bytes.end());
    }
}

std::size_t HttpUpload::PendingBytes() const {
    const std::scoped_lock lock(m_State->mutex);
    return m_State->queue.size() - m_State->sent;
}

HttpReply HttpUpload::Wait() const {
    std::unique_lock lock(m_State->mutex);
    m_State->ended.wait(lock, [this] { return m_State->reply.result != HttpResult::InProgress; });
    return m_State->reply;
}

void HttpUpload::Abort() {
    m_State->sender.request_stop();
}

} // namespace Engine
