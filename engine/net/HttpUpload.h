#pragma once

#include "base/Bytes.h"
#include "engine/net/HttpRequest.h"

#include <chrono>
#include <memory>
#include <string>

namespace Engine {

struct HttpReply {
    HttpResult result = HttpResult::InProgress;
    int status = 0;
    std::string error;
    std::string text;
};

/// A POST of known length whose body is written piece by piece while a thread of its own sends it. Any thread may
/// call any member. Destroying it aborts the upload; join whoever is inside Wait first.
class HttpUpload {
public:
    /// The time-out is for the whole exchange, in real time.
    HttpUpload(std::string url, std::string contentType, std::int64_t length, std::chrono::milliseconds timeout);
    ~HttpUpload();

    /// Queues a copy and returns at once. Once the exchange has ended the bytes are dropped, and Wait tells why.
    void Write(Base::ByteView bytes);

    /// Written but not yet sent. A writer keeps memory bounded by waiting for this to fall.
    [[nodiscard]] std::size_t PendingBytes() const;

    /// Blocks until the reply has come or the exchange has failed.
    [[nodiscard]] HttpReply Wait() const;

    /// Makes Wait return soon, with a connection error.
    void Abort();

private:
    struct State;
    std::unique_ptr<State> m_State;
};

} // namespace Engine
