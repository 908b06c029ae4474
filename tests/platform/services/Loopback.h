#pragma once
// Loopback servers for the service tests: one that answers as told (or holds a request until released), one that
// answers garbage, and an address where nothing listens.

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace loopback {

/// An HTTP server on 127.0.0.1. Every path answers `status` with `body`; while held, requests wait for Release
/// (at most `kHoldLimit`), which lets a test prove that nothing waited for them.
class Server {
public:
    static constexpr auto kHoldLimit = std::chrono::seconds(30);

    explicit Server(int port = 0) {
        auto answer = [this](const httplib::Request&, httplib::Response& res) {
            ++requests;
            {
                std::unique_lock lock(mutex_);
                if (hold_) {
                    ++holding;
                    released_.wait_for(lock, kHoldLimit, [this] { return !hold_; });
                    --holding;
                }
                res.status = status;
                res.set_content(body, "application/json");
            }
        };
        server_.Get(".*", answer);  // HEAD requests reach the GET handler
        port_ = port ? (server_.bind_to_port("127.0.0.1", port) ? port : -1) : server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (port_ > 0 && !server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~Server() {
        Release();
        server_.stop();
        thread_.join();
    }
    std::string Url(const std::string& path = "/") const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    int Port() const { return port_; }

    void Hold() {
        const std::lock_guard lock(mutex_);
        hold_ = true;
    }
    void Release() {
        {
            const std::lock_guard lock(mutex_);
            hold_ = false;
        }
        released_.notify_all();
    }

    std::atomic<int> requests{0};
    std::atomic<int> holding{0};
    int status = 200;
    std::string body = "{}";

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = -1;
    std::mutex mutex_;
    std::condition_variable released_;
    bool hold_ = false;
};

/// Accepts connections and writes a line that is not HTTP, then closes.
class GarbageServer {
public:
    GarbageServer() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(fd_, 8);
        socklen_t length = sizeof address;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] {
            while (!stop_) {
                pollfd p{fd_, POLLIN, 0};
                if (::poll(&p, 1, 50) <= 0) continue;
                const int client = ::accept(fd_, nullptr, nullptr);
                if (client < 0) continue;
                char buffer[1024];
                (void)::recv(client, buffer, sizeof buffer, 0);
                const char junk[] = "\x01\x02 this is no answer at all \xff\r\n\r\n";
                (void)::send(client, junk, sizeof junk - 1, MSG_NOSIGNAL);
                ::close(client);
            }
        });
    }
    ~GarbageServer() {
        stop_ = true;
        thread_.join();
        ::close(fd_);
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

private:
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

/// A loopback port with nothing listening (it was free a moment ago).
inline int FreePort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

}  // namespace loopback
