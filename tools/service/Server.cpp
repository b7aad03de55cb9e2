#include "tools/service/Server.h"

#include "base/Error.h"
#include "base/Text.h"
#include "tools/service/Api.h"
#include "tools/service/ClientStream.h"
#include "tools/service/FaultPlan.h"
#include "tools/service/Gate.h"
#include "tools/service/Ranges.h"
#include "tools/service/Sender.h"
#include "tools/service/Signing.h"
#include "tools/service/UploadWorkers.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <httplib.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <deque>
#include <fstream>

namespace Service {
namespace {

using httplib::Request;
using httplib::Response;

/// Workers for requests that have come whole: they wait for no client, so a few suffice, but a test may hold some.
constexpr std::size_t kRequestWorkers = 64;
/// Workers for uploads that have shown a good token, whose files are still to come, so that those never hold up the
/// rest.
constexpr std::size_t kUploadWorkers = 64;
constexpr std::size_t kBlock = std::size_t{256} << 10;
constexpr std::size_t kLogLength = 10'000;
constexpr std::size_t kSurplus = 1000;
constexpr const char* kJson = "application/json;charset=utf-8";
constexpr const char* kSentContentType = "X-Sent-Content-Type";

/// The library hands out its own request as constant, and reads it again to shape the reply.
Request& Editable(const Request& request) {
    return const_cast<Request&>(request);
}

std::string ContentTypeOf(const std::filesystem::path& file) {
    static const std::map<std::string, std::string> kTypes = {
        {".html", "text/html;charset=utf-8"},
        {".txt", "text/plain;charset=utf-8"},
        {".css", "text/css"},
        {".js", "text/javascript"},
        {".json", kJson},
        {".svg", "image/svg+xml"},
        {".png", "image/png"},
        {".jpg", "image/jpeg"},
    };
    const auto type = kTypes.find(file.extension());
    return type != kTypes.end() ? type->second : "application/octet-stream";
}

/// The worker's connection, for the handlers that run on its thread.
thread_local ClientStream* t_Serving = nullptr;

ClientStream& Serving() {
    return *t_Serving;
}

/// The HTTP library's server, on connections that we accept and read, so that a slow client's time is bounded.
class Http final : public httplib::Server {
public:
    [[nodiscard]] socket_t Listening() const { return svr_sock_; }

    /// Takes one request from the connection, and returns the reply, for the sender, which closes the connection.
    /// Unless `mayWait`, what arrived is all that is read.
    Outgoing Serve(Arrival arrival, bool mayWait, const Patience& patience, int stopping) {
        ClientStream stream(arrival.socket, std::move(arrival.received), mayWait, patience, stopping);
        t_Serving = &stream;
        bool closed = false;
        process_request(stream, true, closed, nullptr);
        t_Serving = nullptr;
        return stream.TakeReply();
    }

    /// Makes accept fail.
    void StopListening() {
        const socket_t listening = svr_sock_.exchange(INVALID_SOCKET);
        ::shutdown(listening, SHUT_RDWR);
        ::close(listening);
    }
};

/// Replies with a text, whatever range was asked for.
void Answer(const Request& request, Response& response, int status, const std::string& text, const char* type) {
    Editable(request).ranges.clear();
    response.status = status;
    response.set_content(text, type);
}

/// Whether the fault puts something else in place of the whole reply.
bool ReplacesReply(Fault fault) {
    switch (fault) {
    case Fault::ErrorPage:
    case Fault::RangeNotSatisfiable:
    case Fault::Malformed:
    case Fault::Empty:
    case Fault::Silence:
    case Fault::Reset:
        return true;
    default:
        return false;
    }
}

/// Fits the requested range to the file, which the library does not do. False if it lies beyond the end.
bool ClampRange(httplib::Ranges& ranges, ssize_t size) {
    if (ranges.size() != 1) {
        ranges.clear();
        return true;
    }
    auto& [first, last] = ranges.front();
    if (first < 0) {
        first = std::max<ssize_t>(0, size - last);
        last = size - 1;
    } else if (last < 0 || last >= size) {
        last = size - 1;
    }
    return first <= last;
}

} // namespace

class Server::Impl {
public:
    std::string address;
    std::optional<Api> api;
    FaultPlan faults;

    explicit Impl(Options options) {
        if (options.key.empty()) {
            throw Base::Error("The service needs a key");
        }
        if (options.key == options.publisherKey) {
            throw Base::Error("The publisher's key must differ from the app's, which every installed app carries");
        }
        Configure();
        const int port = options.port == 0                                 ? m_Http.bind_to_any_port(options.host)
                         : m_Http.bind_to_port(options.host, options.port) ? options.port
                                                                           : -1;
        if (port < 0) {
            throw Base::Error(fmt::format("Cannot listen on {}:{}", options.host, options.port));
        }
        if (options.publicAddress.empty()) {
            options.publicAddress = fmt::format("http://{}:{}", options.host, port);
        }
        address = options.publicAddress;
        api.emplace(options);
        // The library listens with a queue of five, and a sixth client at once would wait a second to try again.
        listen(m_Http.Listening(), SOMAXCONN);
        fcntl(m_Http.Listening(), F_SETFL, fcntl(m_Http.Listening(), F_GETFL) | O_NONBLOCK);
        m_Patience = options.patience;
        m_Held.emplace(m_Patience.held);
        m_PublisherKey = options.publisherKey;
        m_Stopping = eventfd(0, EFD_CLOEXEC);
        if (m_Stopping < 0) {
            throw Base::Error("The service cannot start: out of descriptors");
        }
        try {
            m_Sender.emplace(m_Patience);
            // Last, as the pools' threads must be stopped by hand, which a throwing constructor would not do.
            m_RequestWorkers.emplace(kRequestWorkers);
            m_Uploads.emplace(
                kUploadWorkers, *m_Held,
                [this](Arrival arrival, bool mayWait) {
                    return m_Http.Serve(std::move(arrival), mayWait, m_Patience, m_Stopping);
                },
                [this](Outgoing reply) { m_Sender->Send(std::move(reply)); });
            m_Gate.emplace(m_Http.Listening(), m_Patience, *m_Held, *m_Sender,
                           [this](Arrival arrival) { Dispatch(std::move(arrival)); });
        } catch (...) {
            if (m_RequestWorkers) {
                m_RequestWorkers->shutdown();
            }
            m_Uploads.reset();
            ::close(m_Stopping);
            throw;
        }
    }

    ~Impl() {
        m_Gate.reset();
        const std::uint64_t one = 1; // Ends every wait of the workers for a client.
        [[maybe_unused]] const ssize_t written = ::write(m_Stopping, &one, sizeof one);
        faults.Clear();
        m_RequestWorkers->shutdown();
        m_Uploads.reset();
        m_Sender.reset();
        ::close(m_Stopping);
        m_Http.StopListening();
    }

    std::vector<LoggedRequest> TakeRequests() {
        const std::scoped_lock lock(m_LogMutex);
        const std::deque<LoggedRequest> log = std::exchange(m_Log, {});
        return {log.begin(), log.end()};
    }

private:
    /// On the gate's thread: waits for nothing.
    void Dispatch(Arrival arrival) {
        if (arrival.refused) {
            m_Sender->Send({.socket = arrival.socket, .bytes = ReplyTo(*arrival.refused)});
            return;
        }
        // A form that has shown a token good for its key goes to the upload workers, one upload of a key at a time, and
        // one that is not whole may wait for its file there, within limits. Any other request is served by a worker
        // that waits for no client: any other form is refused from what came.
        if (arrival.upload && !m_PublisherKey.empty() &&
            IsValidUploadToken(arrival.upload->token, arrival.upload->key, std::time(nullptr), m_PublisherKey)) {
            const std::string key = arrival.upload->key;
            if (const std::optional<Refused> refused = m_Uploads->Take(key, arrival, !arrival.whole)) {
                m_Sender->Send({.socket = arrival.socket, .bytes = ReplyTo(*refused)});
            }
            return;
        }
        m_RequestWorkers->enqueue([this, arrival = std::move(arrival)]() mutable {
            m_Sender->Send(m_Http.Serve(std::move(arrival), false, m_Patience, m_Stopping));
        });
    }

    void Configure() {
        m_Http.set_tcp_nodelay(true);
        m_Http.set_socket_options([](socket_t socket) {
            const int on = 1; // Not the library's SO_REUSEPORT, which lets two services share a port unawares.
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
        m_Http.set_pre_routing_handler([](const Request& request, Response&) {
            // With the type out of sight, the library leaves the body as it came.
            Editable(request).set_header(kSentContentType, request.get_header_value("Content-Type"));
            Editable(request).headers.erase("Content-Type");
            return httplib::Server::HandlerResponse::Unhandled;
        });
        m_Http.Get(".*", [this](const Request& request, Response& response) { Get(request, response); });
        m_Http.Post(".*", [this](const Request& request, Response& response, const httplib::ContentReader& read) {
            Post(request, response, read);
        });
    }

    void Post(const Request& request, Response& response, const httplib::ContentReader& read) {
        const bool isUpload = request.path == Api::kUploadPath;
        // A larger declared body was refused by the gate.
        const std::size_t limit = isUpload ? kMaxUploadBody : kMaxCallBody;
        std::size_t length = 0;
        const Api::BodyReader reader = [&read, &length, limit](const std::function<bool(std::string_view)>& take) {
            return read([&](const char* data, std::size_t size) {
                length += size;
                return length <= limit && take({data, size});
            });
        };
        if (isUpload) {
            const Fault fault = Note(request, "");
            if (ReplacesReply(fault)) {
                reader([](std::string_view) { return true; }); // A spoilt upload is not stored.
                Spoil(request, response, fault);
                return;
            }
            const Reply reply = api->Upload(request.get_header_value(kSentContentType), reader);
            Answer(request, response, reply.status, reply.json, kJson);
            return;
        }
        std::string body;
        const bool whole = reader([&body](std::string_view piece) { return body.append(piece), true; });
        if (Spoil(request, response, Note(request, body))) {
            return;
        }
        const Reply reply =
            whole ? api->Call(request.path, body) : Reply{400, R"({"error":"the body is cut short or too large"})"};
        Answer(request, response, reply.status, reply.json, kJson);
    }

    void Get(const Request& request, Response& response) {
        const Fault fault = Note(request, "");
        if (Spoil(request, response, fault)) {
            return;
        }
        const std::optional<std::filesystem::path> path = api->FindFile(request.path);
        if (!path) {
            Answer(request, response, 404, R"({"error":"no such file"})", kJson);
            return;
        }
        const int file = open(path->c_str(), O_RDONLY | O_CLOEXEC);
        struct stat facts{};
        if (file < 0 || fstat(file, &facts) != 0) {
            if (file >= 0) {
                ::close(file);
            }
            Answer(request, response, 503, R"({"error":"the file cannot be opened now"})", kJson);
            return;
        }
        const std::size_t size = static_cast<std::size_t>(facts.st_size) + (fault == Fault::LongBody ? kSurplus : 0);
        // A range that cannot be parsed is ignored, as HTTP says, and the whole file sent.
        httplib::Ranges ranges = fault == Fault::RangeIgnored
                                     ? httplib::Ranges{}
                                     : ParseRanges(request.get_header_value(kSentRange)).value_or(httplib::Ranges{});
        response.set_header("Accept-Ranges", "bytes");
        if (!ClampRange(ranges, static_cast<ssize_t>(size))) {
            ::close(file);
            response.set_header("Content-Range", fmt::format("bytes */{}", size));
            Answer(request, response, 416, R"({"error":"the range lies beyond the end of the file"})", kJson);
            return;
        }
        if (fault != Fault::None) {
            // Written by the worker as it goes, so that the client has the first half of a stalled file.
            ::close(file);
            Editable(request).ranges = ranges;
            Serving().WriteDirectly();
            if (size == 0) {
                response.set_content("", ContentTypeOf(*path));
            } else {
                response.set_content_provider(size, ContentTypeOf(*path), Stream(*path, size / 2, fault));
            }
            return;
        }
        const auto first = static_cast<std::size_t>(ranges.empty() ? 0 : ranges.front().first);
        const std::size_t length = ranges.empty() ? size : static_cast<std::size_t>(ranges.front().second) + 1 - first;
        response.status = ranges.empty() ? 200 : 206;
        response.set_header("Content-Type", ContentTypeOf(*path));
        response.set_header("Content-Length", std::to_string(length));
        if (!ranges.empty()) {
            response.set_header("Content-Range", fmt::format("bytes {}-{}/{}", first, first + length - 1, size));
        }
        if (request.method == "HEAD" || length == 0) {
            ::close(file);
        } else {
            Serving().SendFile(file, static_cast<off_t>(first),
                               length); // The sender writes it, however slow the client.
        }
    }

    /// Sends a file block by block. A block begins at the middle, where faults strike.
    httplib::ContentProvider Stream(const std::filesystem::path& path, std::size_t middle, Fault fault) {
        const auto file = std::make_shared<std::ifstream>(path, std::ios::binary);
        return [this, file, middle, fault](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
            std::string block(std::min({length, kBlock, offset < middle ? middle - offset : kBlock}), '\0');
            file->seekg(static_cast<std::streamoff>(offset));
            if (!file->read(block.data(), std::ssize(block)) && fault != Fault::LongBody) {
                return false;
            }
            if (offset == middle && fault == Fault::ShortBody) {
                return false;
            }
            if (offset == middle && fault == Fault::CorruptBody) {
                block[0] = static_cast<char>(~block[0]);
            }
            if (offset == middle && fault == Fault::Stall) {
                faults.Hold();
            }
            return sink.write(block.data(), block.size());
        };
    }

    /// Applies a fault that replaces the whole reply, and says whether it did.
    bool Spoil(const Request& request, Response& response, Fault fault) {
        switch (fault) {
        case Fault::ErrorPage:
        case Fault::RangeNotSatisfiable:
        case Fault::Malformed: {
            const int status = fault == Fault::ErrorPage ? 500 : fault == Fault::Malformed ? 200 : 416;
            Answer(request, response, status, "<html><body>Something went wrong.</body></html>", "text/html");
            return true;
        }
        case Fault::Empty:
            Answer(request, response, 200, "", kJson);
            return true;
        case Fault::Silence:
            faults.Hold();
            [[fallthrough]];
        case Fault::Reset:
            Editable(request).ranges.clear();
            response.set_content_provider(1, kJson, [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
            return true;
        default:
            return false;
        }
    }

    /// Logs a request and returns the fault that it is to meet.
    Fault Note(const Request& request, const std::string& body) {
        const std::scoped_lock lock(m_LogMutex);
        if (m_Log.size() == kLogLength) {
            m_Log.pop_front();
        }
        m_Log.push_back({request.method, request.path, request.get_header_value(kSentRange),
                         request.get_header_value(kSentContentType), body});
        return faults.Take(request.path);
    }

    std::mutex m_LogMutex;
    std::deque<LoggedRequest> m_Log;
    Http m_Http;
    Patience m_Patience;
    std::string m_PublisherKey;
    /// Readable once the service stops.
    int m_Stopping = -1;
    std::optional<Sender> m_Sender;
    /// What requests hold before they are served, in all: made before, and kept until after, all that counts there.
    std::optional<HeldBytes> m_Held;
    std::optional<httplib::ThreadPool> m_RequestWorkers;
    std::optional<UploadWorkers> m_Uploads;
    std::optional<Gate> m_Gate;
};

Server::Server(Options options) : m_Impl(std::make_unique<Impl>(std::move(options))) {}

Server::~Server() = default;

const std::string& Server::Address() const {
    return m_Impl->address;
}

std::string Server::Redirect(std::string_view text) const {
    return Base::Text::Replace(text, kDefaultAddress, Address());
}

std::vector<std::string> Server::Seed(const std::filesystem::path& releases) {
    return m_Impl->api->Seed(releases);
}

std::string Server::Put(const std::string& key, std::string_view contents) {
    return m_Impl->api->Put(key, contents);
}

void Server::SetHomePage(HomePage page) {
    m_Impl->api->SetHomePage(std::move(page));
}

void Server::Fail(std::string pathPart, Fault fault, int times) {
    m_Impl->faults.Add(std::move(pathPart), fault, times);
}

void Server::ClearFaults() {
    m_Impl->faults.Clear();
}

std::vector<LoggedRequest> Server::TakeRequests() {
    return m_Impl->TakeRequests();
}

} // namespace Service
