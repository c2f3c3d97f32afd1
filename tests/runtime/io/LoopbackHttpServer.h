/*
 * Answers HTTP requests on a background thread, so that client code in the same process can be
 * tested over a real socket. The test thread fills the routes and reads the log of requests, while
 * the server thread takes a connection, reads one request, logs it, copies the matching response
 * and sends it. Those two tables are shared under one mutex. The waiting loops also watch a stop
 * flag and a deadline, which is how the destructor can join the thread soon after asking it to
 * stop.
 */
#pragma once
// A tiny HTTP server for tests: one thread, a socket on 127.0.0.1 at a port the system picks, answers
// from a table of routes. It serves one connection at a time, closes each after its answer, and stops by
// itself when the test drops it or its lifetime runs out.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

class LoopbackHttpServer {
public:
    // A plain value that is copied for each answer. The modifiers return changed copies, so they
    // can be chained, as in page("x").stalled(500).cut(), and the original stays usable.
    struct Response {
        int status = 200;
        std::string body;
        std::vector<std::string> headers; // "Name: value"
        // Waits this long before answering, for time-outs and closing mid-way.
        int stallMs = 0;
        // Announces twice the body's length, sends the body and hangs up.
        bool cutShort = false;
        // Answers with the request's method and body instead.
        bool echo = false;

        static Response page(std::string body, int status = 200)
        {
            Response response;
            response.status = status;
            response.body = std::move(body);
            return response;
        }
        static Response redirect(const std::string& location)
        {
            Response response;
            response.status = 302;
            response.headers.push_back("Location: " + location);
            return response;
        }
        static Response echoing()
        {
            Response response;
            response.echo = true;
            return response;
        }
        Response stalled(int ms) const
        {
            Response copy = *this;
            copy.stallMs = ms;
            return copy;
        }
        Response cut() const
        {
            Response copy = *this;
            copy.cutShort = true;
            return copy;
        }
    };
    // The path is kept as the client sent it, with any query, although the lookup ignores the
    // query.
    struct Request {
        std::string method;
        std::string path;
        std::string body;
    };

    explicit LoopbackHttpServer(std::chrono::milliseconds lifetime = std::chrono::seconds(60))
        : deadline_(std::chrono::steady_clock::now() + lifetime)
    {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (listener_ < 0) {
            throw std::runtime_error("test server: no socket");
        }
        int yes = 1;
        ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        // Port 0 lets the system choose a free port, so several servers can run at once.
        // getsockname below tells which port it was.
        sockaddr_in address = loopback(0);
        // The destructor does not run for an object whose constructor throws, so a failure here
        // has to close the socket itself.
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(listener_, kBacklog) != 0) {
            ::close(listener_);
            throw std::runtime_error("test server: cannot listen on loopback");
        }
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        // Started last, because the thread at once uses the listener, the deadline and the tables.
        thread_ = std::thread([this] { serve(); });
    }

    // The join has to come before the close: until the thread ends it may still poll the listener,
    // and a closed descriptor number can be reused by another file.
    ~LoopbackHttpServer()
    {
        stop_ = true;
        thread_.join();
        ::close(listener_);
    }

    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    // May be called while the server runs. A second call for a path replaces its response from the
    // next request on. The path must have no query, since the lookup cuts the request at '?':
    // "/a?b=1" finds "/a".
    void route(const std::string& path, Response response)
    {
        std::lock_guard lock(mutex_);
        routes_[path] = std::move(response);
    }

    int port() const { return port_; }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

    // Returns a copy, as the server thread may append at any moment. A request is logged before
    // its answer goes out, so a client that has its answer will find its request here, even when
    // that answer was a 404.
    std::vector<Request> requests() const
    {
        std::lock_guard lock(mutex_);
        return requests_;
    }

    // A loopback port that nothing listens on, for refused connections.
    static int unusedPort()
    {
        // Binding to port 0 makes the system pick a number. As listen is never called and the
        // socket is closed again, connecting there is refused for as long as nobody else takes the
        // port.
        int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address = loopback(0);
        ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
        ::close(fd);
        return ntohs(address.sin_port);
    }

private:
    static constexpr int kBacklog = 16;
    // Sets how soon a waiting loop notices that it should stop.
    static constexpr int kPollMs = 20;
    // Limits the reading of a whole request, not each single recv.
    static constexpr int kReadTimeoutMs = 2000;
    // Covers head and body together. It is tested before each recv, so the data can pass it by
    // less than one buffer.
    static constexpr std::size_t kMaxRequest = 1 << 20;

    static sockaddr_in loopback(int port)
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return address;
    }

    bool running() const { return !stop_ && std::chrono::steady_clock::now() < deadline_; }

    void serve()
    {
        while (running()) {
            pollfd waiting{listener_, POLLIN, 0};
            // A time-out is the normal case here and leads back to the check of running().
            if (::poll(&waiting, 1, kPollMs) <= 0) {
                continue;
            }
            int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (client >= 0) {
                answer(client);
                ::close(client);
            }
        }
    }

    // Reads until the head is in and then as much body as Content-Length says.
    bool readRequest(int client, Request& request)
    {
        std::string data;
        std::size_t headEnd = std::string::npos;
        std::size_t wanted = 0;
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kReadTimeoutMs);
        while (running() && std::chrono::steady_clock::now() < until && data.size() < kMaxRequest) {
            // The 4 is the blank line's "\r\n\r\n". With headEnd at 50 and a Content-Length of 5,
            // the request is complete at 59 bytes.
            if (headEnd != std::string::npos && data.size() >= headEnd + 4 + wanted) {
                break;
            }
            pollfd readable{client, POLLIN, 0};
            if (::poll(&readable, 1, kPollMs) <= 0) {
                continue;
            }
            char buffer[4096];
            ssize_t count = ::recv(client, buffer, sizeof buffer, 0);
            if (count <= 0) {
                return false;
            }
            data.append(buffer, static_cast<std::size_t>(count));
            // Searches all the data so far, because the blank line may be split between two reads.
            if (headEnd == std::string::npos && (headEnd = data.find("\r\n\r\n")) != std::string::npos) {
                std::string head = data.substr(0, headEnd);
                // The leading line break ties the match to the start of a header line. Without
                // either spelling the body counts as empty.
                for (const char* name : {"\r\nContent-Length:", "\r\ncontent-length:"}) {
                    if (auto at = head.find(name); at != std::string::npos) {
                        wanted = std::stoul(head.substr(at + std::strlen(name)));
                    }
                }
            }
        }
        if (headEnd == std::string::npos) {
            return false;
        }
        std::size_t firstSpace = data.find(' ');
        std::size_t secondSpace = data.find(' ', firstSpace + 1);
        request.method = data.substr(0, firstSpace);
        // For "GET /a?b HTTP/1.1" the spaces are at 3 and 8, so the path starts at 4 and is 8 - 3
        // - 1 = 4 characters long.
        request.path = data.substr(firstSpace + 1, secondSpace - firstSpace - 1);
        request.body = data.substr(headEnd + 4, wanted);
        return true;
    }

    void answer(int client)
    {
        Request request;
        if (!readRequest(client, request)) {
            return;
        }
        Response response;
        {
            // The lock covers just the log entry and the copy. The stall and the sending happen
            // without it, so a slow answer does not block route() or requests().
            std::lock_guard lock(mutex_);
            requests_.push_back(request);
            auto it = routes_.find(request.path.substr(0, request.path.find('?')));
            if (it == routes_.end()) {
                response.status = 404;
                response.body = "no such page";
            } else {
                response = it->second;
            }
        }
        if (response.echo) {
            response.body = request.method + " " + request.body;
        }
        // Sleeps in steps of 5 ms, so a long stall still ends early when the server is stopped.
        auto wakeAt = std::chrono::steady_clock::now() + std::chrono::milliseconds(response.stallMs);
        while (running() && std::chrono::steady_clock::now() < wakeAt) {
            std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs / 4));
        }
        if (!running()) {
            return;
        }
        // A body of 10 bytes is announced as 20, and the client sees the connection close with 10
        // missing. An empty body stays at 0 and so cannot be cut.
        std::size_t announced = response.cutShort ? response.body.size() * 2 : response.body.size();
        std::string text = "HTTP/1.1 " + std::to_string(response.status) +
            " Status\r\nContent-Length: " + std::to_string(announced) + "\r\nConnection: close\r\n";
        for (const std::string& header : response.headers) {
            text += header + "\r\n";
        }
        text += "\r\n" + response.body;
        std::string_view rest = text;
        while (!rest.empty()) {
            // send may take only part of the text, hence the loop. MSG_NOSIGNAL turns a closed
            // connection into an error result instead of a SIGPIPE, which would end the whole test
            // process.
            ssize_t sent = ::send(client, rest.data(), rest.size(), MSG_NOSIGNAL);
            if (sent <= 0) {
                return; // the client hung up
            }
            rest.remove_prefix(static_cast<std::size_t>(sent));
        }
    }

    std::chrono::steady_clock::time_point deadline_;
    int listener_ = -1;
    int port_ = 0;
    // Atomic because the destructor sets it on the test's thread while the server thread reads it.
    std::atomic<bool> stop_{false};
    std::thread thread_;
    // Guards routes_ and requests_. Mutable so that the const requests() can lock it.
    mutable std::mutex mutex_;
    std::map<std::string, Response> routes_;
    std::vector<Request> requests_;
};

} // namespace testing_support
