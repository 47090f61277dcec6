#pragma once
// A TCP server on 127.0.0.1 for the network tests: each accepted connection runs
// the session given on a thread of its own. Stop (or the destructor) closes the
// listener, shuts every connection down and joins the threads, so a session
// blocked on its socket always ends.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/engine/base/clock.h"

namespace qor::test {

// The bytes of one packet: totalLength, meta 4, messageId (big-endian), payload.
inline std::vector<std::uint8_t> Frame(std::uint32_t messageId, const std::vector<std::uint8_t>& payload,
                                       std::int64_t totalLength = -1) {
    const auto total = static_cast<std::uint32_t>(totalLength >= 0 ? totalLength : std::int64_t(payload.size()) + 12);
    std::vector<std::uint8_t> b;
    for (std::uint32_t v : {total, 4u, messageId}) {
        for (int s = 24; s >= 0; s -= 8) b.push_back(static_cast<std::uint8_t>(v >> s));
    }
    b.insert(b.end(), payload.begin(), payload.end());
    return b;
}

inline bool SendBytes(int fd, const std::vector<std::uint8_t>& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return false;
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

inline bool ReadBytes(int fd, std::uint8_t* out, std::size_t size) {
    std::size_t got = 0;
    while (got < size) {
        const ssize_t n = ::recv(fd, out + got, size - got, 0);
        if (n <= 0) return false;
        got += static_cast<std::size_t>(n);
    }
    return true;
}

// One packet read from the peer: its id and payload; none at the end of the stream.
inline std::optional<std::pair<std::uint32_t, std::vector<std::uint8_t>>> ReadFrame(int fd) {
    std::uint8_t h[12];
    if (!ReadBytes(fd, h, sizeof h)) return std::nullopt;
    const auto be = [&](int at) {
        return std::uint32_t{h[at]} << 24 | std::uint32_t{h[at + 1]} << 16 | std::uint32_t{h[at + 2]} << 8 |
               std::uint32_t{h[at + 3]};
    };
    std::vector<std::uint8_t> payload(be(0) - 12);
    if (!ReadBytes(fd, payload.data(), payload.size())) return std::nullopt;
    return std::make_pair(be(8), std::move(payload));
}

// Closes with a reset instead of an orderly end.
inline void Reset(int fd) {
    linger l{1, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &l, sizeof l);
    ::close(fd);
}

class TcpTestServer {
public:
    // The session owns nothing: the server closes the descriptor after it unless
    // the session returns true (it closed or reset it itself).
    using Session = std::function<bool(int fd)>;

    explicit TcpTestServer(Session session, int backlog = 16) : session_(std::move(session)) {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const int one = 1;
        ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        inet_pton(AF_INET, "127.0.0.1", &a.sin_addr);
        ::bind(listener_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(listener_, backlog);
        socklen_t length = sizeof a;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&a), &length);
        port_ = ntohs(a.sin_port);
        if (session_) acceptor_ = std::thread([this] { AcceptLoop(); });
    }
    ~TcpTestServer() { Stop(); }
    TcpTestServer(const TcpTestServer&) = delete;
    TcpTestServer& operator=(const TcpTestServer&) = delete;

    int port() const { return port_; }
    int accepted() const { return accepted_.load(); }

    void Stop() {
        if (stopped_.exchange(true)) return;
        ::shutdown(listener_, SHUT_RDWR);
        if (acceptor_.joinable()) acceptor_.join();
        ::close(listener_);
        {
            const std::lock_guard lock(mutex_);
            for (int fd : open_) ::shutdown(fd, SHUT_RDWR);
        }
        for (std::thread& t : sessions_) t.join();
    }

private:
    void AcceptLoop() {
        while (!stopped_.load()) {
            pollfd p{listener_, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0) continue;
            ++accepted_;
            {
                const std::lock_guard lock(mutex_);
                open_.push_back(fd);
            }
            sessions_.emplace_back([this, fd] {
                const bool closed = session_(fd);
                {
                    const std::lock_guard lock(mutex_);
                    std::erase(open_, fd);
                }
                if (!closed) ::close(fd);
            });
        }
    }

    Session session_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopped_{false};
    std::atomic<int> accepted_{0};
    std::thread acceptor_;
    std::vector<std::thread> sessions_;
    std::mutex mutex_;
    std::vector<int> open_;
};

// A steady clock the test moves; safe to read from the receive threads.
class TestClock final : public engine::Clock {
public:
    double Seconds() const override { return now_.load(); }
    void Advance(double seconds) { now_.store(now_.load() + seconds); }

private:
    std::atomic<double> now_{100.0};
};

}  // namespace qor::test
