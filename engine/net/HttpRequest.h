#pragma once

#include "base/Bytes.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

class HttpForm;

enum class HttpResult {
    InProgress,
    Success,
    /// No whole reply came: a bad address, no route, a reset, a short body, a time-out or an abort.
    ConnectionError,
    /// A whole reply came with a status other than 2xx.
    ProtocolError,
};

/// One HTTP or HTTPS exchange; any other scheme is a connection error. Certificates are verified and redirects
/// followed. Bodies arrive as they were sent, never decompressed. A POST goes out at most once, on a connection of its
/// own: if that breaks after the request went out, the request fails and is not sent again.
///
///     m_Request = HttpRequest::Get(address);   // a std::optional<HttpRequest>
///     ...each frame...
///     if (m_Request->Poll()) { use Result(), Status(), Body() or Error() }
///
/// Nothing happens between polls, and nothing but Wait blocks. Destroying a request cancels it; a finished one stays
/// readable. It belongs to the thread that first polls it.
class HttpRequest {
public:
    static constexpr std::size_t kMaxChunk = 4096;
    /// The most bytes of a reply that are kept in memory unless SetMaxKeptBytes says otherwise: 256 MiB.
    static constexpr std::size_t kDefaultMaxKeptBytes = std::size_t{256} << 20;
    /// Longer addresses are refused before anything is sent, as libcurl takes no longer text.
    static constexpr std::size_t kMaxAddressLength = 8'000'000;
    /// A reply whose head has a longer line fails, as libcurl keeps no longer one; a redirect's address is such a line.
    static constexpr std::size_t kMaxHeaderLine = 100 * 1024;

    /// May abort or destroy the request. The chunk is valid during the call only.
    using ChunkHandler = std::function<void(Base::ByteView chunk)>;
    /// Fills the front of the buffer and returns how much; 0 means that it has nothing yet.
    using BodySource = std::function<std::size_t(std::span<std::uint8_t> buffer)>;

    [[nodiscard]] static HttpRequest Get(std::string url);
    [[nodiscard]] static HttpRequest Post(std::string url, Base::Bytes body, std::string_view contentType);
    [[nodiscard]] static HttpRequest Post(std::string url, const HttpForm& form);
    /// Posts `length` bytes that are asked of `source` as they can be sent.
    [[nodiscard]] static HttpRequest Post(std::string url, std::int64_t length, BodySource source,
                                          std::string_view contentType);

    HttpRequest(HttpRequest&& other) noexcept;
    HttpRequest& operator=(HttpRequest&& other) noexcept;
    ~HttpRequest();

    // Settings, for before the first poll.

    /// Throws if the name or the value holds a line end.
    void SetHeader(std::string_view name, std::string_view value);
    /// For the whole exchange, in real time. There is none by default.
    void SetTimeout(std::chrono::milliseconds timeout);
    /// Fails the exchange as a time-out once it has brought fewer than `bytesPerSecond` a second for `window` on end,
    /// in real time, so that a reply that trickles ends as one that falls silent would. There is none by default.
    void SetLowSpeedLimit(std::int64_t bytesPerSecond, std::chrono::seconds window);
    /// Bounds the body that is kept, an error page too. A reply that declares a longer body fails before any of it is
    /// read, and one that brings more fails when the bound is passed; the buffer never grows beyond it. The error
    /// names the bound.
    void SetMaxKeptBytes(std::size_t bytes);
    /// Streams a 2xx body to the handler in place of keeping it: 1 to kMaxChunk bytes at a time, from inside Poll, all
    /// before the request is done. Status and reply headers are known by the first chunk.
    void SetChunkHandler(ChunkHandler handler);

    /// Sends and receives what can be without waiting, and returns whether the request is done. False if the chunk
    /// handler destroyed the request.
    bool Poll();
    /// Blocks until the request is done.
    void Wait();
    /// Blocks until there may be something to poll, at most for `limit`.
    void WaitForActivity(std::chrono::milliseconds limit);
    /// Ends a running request with a connection error.
    void Abort();

    [[nodiscard]] const std::string& Url() const;
    [[nodiscard]] bool IsDone() const { return Result() != HttpResult::InProgress; }
    [[nodiscard]] bool Failed() const { return IsDone() && Result() != HttpResult::Success; }
    [[nodiscard]] HttpResult Result() const;
    /// 0 until the reply's head has come.
    [[nodiscard]] int Status() const;
    [[nodiscard]] std::optional<std::string> ReplyHeader(const std::string& name) const;
    /// Why it failed, such as "HTTP 404"; otherwise empty.
    [[nodiscard]] const std::string& Error() const;
    /// The reply's body, an error page too. Empty when it was streamed.
    [[nodiscard]] const Base::Bytes& Body() const;
    [[nodiscard]] std::string_view Text() const { return Base::AsText(Body()); }
    [[nodiscard]] std::int64_t DownloadedBytes() const;
    /// 0 to 1; 0 while the body's length is unknown.
    [[nodiscard]] float Progress() const;

    /// How many requests of the whole program are under way. Whoever steps time by hand slows to real time while
    /// there are any, or time-outs would run out before a reply could come.
    [[nodiscard]] static int RunningCount();

private:
    class Transfer;
    explicit HttpRequest(std::string url);

    std::shared_ptr<Transfer> m_Transfer;
};

/// Whether the text begins with "http://" or "https://", in any case.
[[nodiscard]] bool IsWebAddress(std::string_view address);

} // namespace Engine
