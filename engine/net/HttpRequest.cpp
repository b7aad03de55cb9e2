/*
 * Runs HTTP requests over libcurl's multi interface, moved on by whoever calls Poll or Wait.
 * HttpRequest is a thin handle on a shared Transfer: the setters fill it in, and the first Poll
 * reads those settings and starts it, so they belong before that call. Each round lets libcurl
 * work, during which Receive and Send move the bytes, then gives waiting data to the chunk
 * handler, and Conclude turns libcurl's verdict into a result. Every ending goes through End, and
 * the first one stands. Connections are shared among the requests of a thread.
 */
#include "engine/net/HttpRequest.h"

#include "base/Error.h"
#include "engine/net/HttpForm.h"

#include <curl/curl.h>
#include <fmt/core.h>
#include <strings.h>

#include <algorithm>
#include <array>
#include <atomic>

namespace Engine {
namespace {

/// How long one poll may go on taking data from a fast server.
constexpr std::chrono::milliseconds kPollBudget(5);
// These are long because curl_easy_setopt takes variadic arguments and reads them by exact type.
constexpr long kReceiveBuffer = 256L * 1024;
constexpr long kMaxRedirects = 8;

// Atomic because requests may run on several threads. Start adds one and End takes it off again,
// with m_Multi as the sign that the request is counted.
std::atomic<int> runningCount = 0;

// Makes a C cleanup function part of the deleter's type, so the unique_ptr need not store it.
template <auto Free>
struct Freer {
    void operator()(auto* handle) const { Free(handle); }
};

/// Open connections, host names and TLS sessions, shared by the requests of one thread.
std::shared_ptr<CURLSH> ThreadConnections() {
    // A function's static is initialised once even when threads race, so the global set-up is done
    // before any handle is made here.
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    // The share has no lock functions, without which libcurl forbids its use from several threads
    // at once; hence one for each thread. The shared_ptr lets a transfer keep it beyond the end of
    // the thread.
    thread_local const std::shared_ptr<CURLSH> connections = [] {
        std::shared_ptr<CURLSH> share(curl_share_init(), curl_share_cleanup);
        for (const curl_lock_data data : {CURL_LOCK_DATA_CONNECT, CURL_LOCK_DATA_DNS, CURL_LOCK_DATA_SSL_SESSION}) {
            curl_share_setopt(share.get(), CURLSHOPT_SHARE, data);
        }
        return share;
    }();
    return connections;
}

/// Such as "1 MiB (1048576 bytes)", or "1000 bytes" where no binary unit divides the count.
std::string ByteCount(std::size_t bytes) {
    // The first test keeps 0, which every unit divides, from becoming "0 MiB". 3072 gives "3 KiB
    // (3072 bytes)", while 1536 gives "1536 bytes".
    if (bytes >= 1024 && bytes % (std::size_t{1} << 20) == 0) {
        return fmt::format("{} MiB ({} bytes)", bytes >> 20, bytes);
    }
    if (bytes >= 1024 && bytes % 1024 == 0) {
        return fmt::format("{} KiB ({} bytes)", bytes >> 10, bytes);
    }
    return fmt::format("{} bytes", bytes);
}

bool StartsWithAnyCase(std::string_view text, std::string_view start) {
    // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): both hold the length that is compared.
    return text.size() >= start.size() && strncasecmp(text.data(), start.data(), start.size()) == 0;
}

} // namespace

/// The state of a request. Poll holds a second reference, so that a chunk handler may destroy the request.
class HttpRequest::Transfer {
public:
    std::string url;
    std::unique_ptr<curl_slist, Freer<curl_slist_free_all>> headers;
    std::optional<Base::Bytes> postData;
    BodySource source;
    std::int64_t sourceLength = 0;
    // Zero leaves the whole transfer without a time limit, as libcurl defines it.
    std::chrono::milliseconds timeout{0};
    std::int64_t lowSpeedLimit = 0;
    std::chrono::seconds lowSpeedWindow{0};
    std::size_t maxKept = kDefaultMaxKeptBytes;
    ChunkHandler onChunk;

    HttpResult result = HttpResult::InProgress;
    int status = 0;
    std::string error;
    Base::Bytes body;
    // Counts the bytes given to the chunk handler as well as those kept in the body.
    std::int64_t downloaded = 0;

    void Poll() {
        // m_Easy outlives the end of the transfer, so a finished request is not started again.
        // When Start refuses the address, the result is set and the loop below does not run.
        if (!m_Easy && result == HttpResult::InProgress) {
            Start();
        }
        const auto deadline = std::chrono::steady_clock::now() + kPollBudget;
        while (result == HttpResult::InProgress) {
            // The source had nothing at the last attempt, so the upload is paused and has to be
            // resumed for Send to ask again. The flag is cleared first so that Send can set it
            // anew during this round.
            if (std::exchange(m_SourceIsDry, false)) {
                curl_easy_pause(m_Easy.get(), CURLPAUSE_CONT);
            }
            int running = 0;
            curl_multi_perform(m_Multi.get(), &running);
            // Read before the chunks are delivered, so that a handler already sees the status.
            long code = 0;
            curl_easy_getinfo(m_Easy.get(), CURLINFO_RESPONSE_CODE, &code);
            status = static_cast<int>(code);
            DeliverChunks();
            // The chunks went out first, so the handler has had the last of the body before the
            // result says Success. Otherwise another round follows only if data is ready now and
            // the budget is not spent.
            if (running == 0) {
                Conclude();
            } else if (std::chrono::steady_clock::now() >= deadline || !WaitForActivity({})) {
                break;
            }
        }
    }

    bool WaitForActivity(std::chrono::milliseconds limit) {
        int ready = 0;
        // Before the start and after the end there is nothing to wait on, so this returns false at
        // once. A limit of zero only asks.
        if (m_Multi) {
            curl_multi_poll(m_Multi.get(), nullptr, 0, static_cast<int>(limit.count()), &ready);
        }
        return ready > 0;
    }

    void End(HttpResult how, std::string why) {
        if (result != HttpResult::InProgress) {
            return;
        }
        // The result is set before the handles are touched, and a later call changes nothing: an
        // abort after Success leaves Success.
        result = how;
        error = std::move(why);
        // The easy handle is taken out before the multi handle is freed, and is itself kept, since
        // ReplyHeader and Progress still read from it.
        if (m_Multi) {
            curl_multi_remove_handle(m_Multi.get(), m_Easy.get());
            m_Multi.reset();
            --runningCount;
        }
    }

    [[nodiscard]] CURL* Easy() const { return m_Easy.get(); }

private:
    void Start() {
        // libcurl takes the address as a C string and would silently cut it at an embedded zero
        // byte.
        if (!IsWebAddress(url) || url.find('\0') != std::string::npos) {
            End(HttpResult::ConnectionError, fmt::format("'{}' is not an http or https address", url));
            return;
        }
        if (url.size() > kMaxAddressLength) {
            End(HttpResult::ConnectionError, fmt::format("The address is {} bytes long, more than the {} that are sent",
                                                         url.size(), kMaxAddressLength));
            return;
        }
        m_Connections = ThreadConnections();
        m_Easy.reset(curl_easy_init());
        m_Multi.reset(curl_multi_init());
        ++runningCount;
        // libcurl copies the address but keeps bare pointers to the header list, the error buffer,
        // the post data and this object. They must stay in place until the end, which holds
        // because a Transfer lives behind a shared_ptr and is not moved.
        const auto set = [this](CURLoption option, auto value) { curl_easy_setopt(m_Easy.get(), option, value); };
        set(CURLOPT_URL, url.c_str());
        set(CURLOPT_SHARE, m_Connections.get());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, kMaxRedirects);
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_BUFFERSIZE, kReceiveBuffer);
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
        set(CURLOPT_LOW_SPEED_LIMIT, static_cast<long>(lowSpeedLimit));
        set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(lowSpeedWindow.count()));
        set(CURLOPT_ERRORBUFFER, m_ErrorText.data());
        set(CURLOPT_HTTPHEADER, headers.get());
        set(CURLOPT_WRITEFUNCTION, &Receive);
        set(CURLOPT_WRITEDATA, this);
        // With a chunk handler a successful body is not kept, so its length has no such limit. A
        // reply that declares no length is measured in Receive.
        if (!onChunk) {
            // Refuses a declared length over the bound before any of the body is read.
            set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxKept));
        }
        // The colon keeps out longer host names that merely begin with localhost, so only
        // addresses with an explicit port match.
        if (url.starts_with("http://127.0.0.1:") || url.starts_with("http://localhost:")) {
            set(CURLOPT_NOPROXY, "127.0.0.1,localhost"); // A proxy of the environment cannot reach our loopback.
        }
        if (postData || source) {
            // A POST is not idempotent. On a connection kept alive from an earlier exchange, libcurl sends the request
            // again on a new one when the old breaks before the reply, and the peer acts on it twice. On a connection
            // of its own, such a break is this request's failure.
            set(CURLOPT_FRESH_CONNECT, 1L);
        }
        // An empty body is still a body, so the optional is tested and not its size. It is passed
        // as "" because with a null pointer libcurl would turn to the read callback instead.
        if (postData) {
            set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(postData->size()));
            set(CURLOPT_POSTFIELDS, postData->empty() ? "" : Base::AsText(*postData).data());
        } else if (source) {
            set(CURLOPT_POST, 1L);
            set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(sourceLength));
            set(CURLOPT_READFUNCTION, &Send);
            set(CURLOPT_READDATA, this);
        }
        curl_multi_add_handle(m_Multi.get(), m_Easy.get());
    }

    // Takes the body's bytes from libcurl, which treats a return value other than the given size
    // as a failure of the transfer.
    static std::size_t Receive(char* data, std::size_t /*one*/, std::size_t size, void* transfer) {
        auto& self = *static_cast<Transfer*>(transfer);
        long code = 0;
        curl_easy_getinfo(self.m_Easy.get(), CURLINFO_RESPONSE_CODE, &code);
        // The body of a reply such as a 404 is kept even when there is a chunk handler, so that
        // the handler sees only successful content and the caller can still read the error page.
        const bool isKept = !self.onChunk || code / 100 != 2;
        Base::Bytes& target = isKept ? self.body : self.m_Undelivered;
        // What waits for the chunk handler is one poll's worth, bounded only against a runaway.
        const std::size_t bound = isKept ? self.maxKept : kDefaultMaxKeptBytes;
        self.m_BodyBegun = true;
        // Written as a subtraction so that it cannot overflow; the target never exceeds the bound
        // because each insertion passes this test. With a bound of 100 and 90 bytes held, 10 more
        // fit and 11 are refused. Conclude finds m_BoundPassed and explains the failure.
        if (size > bound - target.size()) {
            self.m_BoundPassed = bound;
            return 0;
        }
        // With a bound of 1000, a full capacity of 300 grows to 600 when 100 bytes come, and a
        // full 600 grows to 1000 instead of 1200.
        if (target.capacity() - target.size() < size) {
            // Doubling, but never past the bound.
            target.reserve(std::min(bound, std::max(target.size() + size, 2 * target.capacity())));
        }
        const Base::ByteView bytes = Base::AsBytes({data, size});
        target.insert(target.end(), bytes.begin(), bytes.end());
        self.downloaded += static_cast<std::int64_t>(size);
        return size;
    }

    static std::size_t Send(char* data, std::size_t /*one*/, std::size_t size, void* transfer) {
        auto& self = *static_cast<Transfer*>(transfer);
        const std::size_t count = self.source({reinterpret_cast<std::uint8_t*>(data), size});
        // Zero bytes mean "nothing yet" and pause the upload, whereas a 0 returned to libcurl
        // would mean the end of the data. The end is known from sourceLength.
        self.m_SourceIsDry = count == 0;
        return count == 0 ? CURL_READFUNC_PAUSE : count;
    }

    /// Handlers run here and not inside libcurl, which may be neither re-entered nor thrown through.
    void DeliverChunks() {
        Base::Bytes bytes = std::exchange(m_Undelivered, {});
        // The result is tested before each piece because the handler may abort the request, after
        // which it gets nothing more. If kMaxChunk were 4, ten bytes would arrive as 4, 4 and 2.
        for (std::size_t at = 0; at < bytes.size() && result == HttpResult::InProgress; at += kMaxChunk) {
            try {
                onChunk(Base::ByteView(bytes).subspan(at, std::min(kMaxChunk, bytes.size() - at)));
            } catch (const std::exception& failure) {
                End(HttpResult::ConnectionError, failure.what()); // The rest would leave a gap in the body.
                // The request has already ended when the exception reaches the caller of Poll.
                throw;
            }
        }
        if (result == HttpResult::InProgress) {
            // Clearing keeps the capacity, so the next round fills the same buffer without
            // allocating.
            bytes.clear();
            m_Undelivered = std::move(bytes);
        }
    }

    void Conclude() {
        int left = 0;
        // The multi handle is gone if a chunk handler aborted the request in this round; End then
        // ignores whatever is worked out below.
        const CURLMsg* message = m_Multi ? curl_multi_info_read(m_Multi.get(), &left) : nullptr;
        const CURLcode code = message != nullptr ? message->data.result : CURLE_FAILED_INIT;
        // libcurl refused the declared length before Receive saw a byte, so the bound is noted
        // here and both cases share one message.
        if (code == CURLE_FILESIZE_EXCEEDED) {
            m_BoundPassed = maxKept;
        }
        if (m_BoundPassed != 0) {
            End(HttpResult::ConnectionError,
                fmt::format("The reply is longer than the {} that are kept of it", ByteCount(m_BoundPassed)));
        } else if (code == CURLE_OUT_OF_MEMORY && !m_BodyBegun) {
            // libcurl refuses a longer head line as if memory had run out.
            End(HttpResult::ConnectionError,
                fmt::format("A line of the reply's head{} is longer than {}",
                            status != 0 ? fmt::format(" (HTTP {})", status) : "", ByteCount(kMaxHeaderLine)));
        } else if (code != CURLE_OK) {
            // The error buffer holds the more precise text but may be empty for some failures.
            End(HttpResult::ConnectionError, m_ErrorText[0] != '\0' ? m_ErrorText.data() : curl_easy_strerror(code));
        } else if (status / 100 != 2) {
            // The exchange itself worked, so this is told apart from a ConnectionError, and the
            // body stays readable.
            End(HttpResult::ProtocolError, fmt::format("HTTP {}", status));
        } else {
            End(HttpResult::Success, {});
        }
        // Assigning a new object releases the memory, which clear would keep.
        m_Undelivered = Base::Bytes();
    }

    // Members are destroyed in reverse order, so the handles below go before the error buffer and
    // the share that they use. Keep this order.
    std::shared_ptr<CURLSH> m_Connections;
    std::array<char, CURL_ERROR_SIZE> m_ErrorText{};
    std::unique_ptr<CURL, Freer<curl_easy_cleanup>> m_Easy;
    std::unique_ptr<CURLM, Freer<curl_multi_cleanup>> m_Multi;
    Base::Bytes m_Undelivered;
    bool m_SourceIsDry = false;
    /// Whether any of a body has come, so that a failure before it is one of the head.
    bool m_BodyBegun = false;
    /// The bound that the body would have passed, or 0.
    std::size_t m_BoundPassed = 0;
};

HttpRequest::HttpRequest(std::string url) : m_Transfer(std::make_shared<Transfer>()) {
    m_Transfer->url = std::move(url);
}

HttpRequest::HttpRequest(HttpRequest&& other) noexcept = default;

// The request held so far is ended before it is replaced. The other one is left without a
// transfer, and then may only be destroyed, aborted or assigned to.
HttpRequest& HttpRequest::operator=(HttpRequest&& other) noexcept {
    Abort();
    m_Transfer = std::move(other.m_Transfer);
    return *this;
}

HttpRequest::~HttpRequest() {
    Abort();
}

HttpRequest HttpRequest::Get(std::string url) {
    return HttpRequest(std::move(url));
}

HttpRequest HttpRequest::Post(std::string url, Base::Bytes body, std::string_view contentType) {
    // Passes no source; the bytes are set afterwards, and Start looks at postData first.
    HttpRequest request = Post(std::move(url), 0, nullptr, contentType);
    request.m_Transfer->postData = std::move(body);
    return request;
}

HttpRequest HttpRequest::Post(std::string url, const HttpForm& form) {
    return Post(std::move(url), form.Encode(), form.ContentType());
}

HttpRequest HttpRequest::Post(std::string url, std::int64_t length, BodySource source, std::string_view contentType) {
    HttpRequest request(std::move(url));
    request.SetHeader("Content-Type", contentType);
    request.SetHeader("Expect", ""); // Or a large body waits a second for a "100 Continue" that may never come.
    request.m_Transfer->source = std::move(source);
    request.m_Transfer->sourceLength = length;
    return request;
}

void HttpRequest::SetHeader(std::string_view name, std::string_view value) {
    // An empty value gives "Expect:", which libcurl takes as an order to leave that header out;
    // "Accept" with "text/html" gives "Accept: text/html". Lines add up, so a second value does
    // not replace the first.
    const std::string line = fmt::format("{}:{}{}", name, value.empty() ? "" : " ", value);
    // A line end would let the value begin a further header of its own.
    if (line.find_first_of("\r\n") != std::string::npos) {
        throw Base::Error(fmt::format("The HTTP header '{}' holds a line end", name));
    }
    // Appending returns the head of the list, usually the same pointer. It is released first, or
    // reset would free the list that was just extended.
    m_Transfer->headers.reset(curl_slist_append(m_Transfer->headers.release(), line.c_str()));
}

void HttpRequest::SetTimeout(std::chrono::milliseconds timeout) {
    m_Transfer->timeout = timeout;
}

void HttpRequest::SetLowSpeedLimit(std::int64_t bytesPerSecond, std::chrono::seconds window) {
    // The transfer fails once it has stayed below this rate for the whole window; zero turns the
    // check off.
    m_Transfer->lowSpeedLimit = bytesPerSecond;
    m_Transfer->lowSpeedWindow = window;
}

void HttpRequest::SetMaxKeptBytes(std::size_t bytes) {
    m_Transfer->maxKept = bytes;
}

void HttpRequest::SetChunkHandler(ChunkHandler handler) {
    m_Transfer->onChunk = std::move(handler);
}

bool HttpRequest::Poll() {
    // This second reference keeps the transfer alive while a chunk handler runs, even if that
    // destroys the request. The count then falls to 1 and Poll returns false; m_Transfer must not
    // be touched after the call.
    const std::shared_ptr<Transfer> transfer = m_Transfer;
    transfer->Poll();
    return transfer.use_count() > 1 && transfer->result != HttpResult::InProgress;
}

void HttpRequest::Wait() {
    const std::shared_ptr<Transfer> transfer = m_Transfer;
    while (transfer->result == HttpResult::InProgress) {
        // Returns at once before the first Poll, so the start is not delayed. The cap of 100 ms
        // matters for a paused upload: no socket reports that the source has data again, so it has
        // to be asked regularly.
        transfer->WaitForActivity(std::chrono::milliseconds(100));
        transfer->Poll();
    }
}

void HttpRequest::WaitForActivity(std::chrono::milliseconds limit) {
    m_Transfer->WaitForActivity(limit);
}

void HttpRequest::Abort() {
    // Null after a move, which the destructor and the assignment must cope with.
    if (m_Transfer) {
        m_Transfer->End(HttpResult::ConnectionError, "Request aborted");
    }
}

const std::string& HttpRequest::Url() const {
    return m_Transfer->url;
}

HttpResult HttpRequest::Result() const {
    return m_Transfer->result;
}

int HttpRequest::Status() const {
    return m_Transfer->status;
}

std::optional<std::string> HttpRequest::ReplyHeader(const std::string& name) const {
    curl_header* header = nullptr;
    if (m_Transfer->Easy() == nullptr ||
        curl_easy_header(m_Transfer->Easy(), name.c_str(), 0, CURLH_HEADER, -1, &header) != CURLHE_OK) {
        return std::nullopt;
    }
    return header->value;
}

const std::string& HttpRequest::Error() const {
    return m_Transfer->error;
}

const Base::Bytes& HttpRequest::Body() const {
    return m_Transfer->body;
}

std::int64_t HttpRequest::DownloadedBytes() const {
    return m_Transfer->downloaded;
}

float HttpRequest::Progress() const {
    // Success is 1 even if the reply never declared its length. Until then an unknown length,
    // which libcurl gives as -1, counts as 0, and 250 of 1000 bytes give 0.25.
    if (Result() == HttpResult::Success) {
        return 1;
    }
    curl_off_t length = 0;
    if (m_Transfer->Easy() != nullptr) {
        curl_easy_getinfo(m_Transfer->Easy(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    }
    return length > 0 ? static_cast<float>(DownloadedBytes()) / static_cast<float>(length) : 0;
}

int HttpRequest::RunningCount() {
    return runningCount;
}

bool IsWebAddress(std::string_view address) {
    return StartsWithAnyCase(address, "http://") || StartsWithAnyCase(address, "https://");
}

} // namespace Engine
