#pragma once
// A listening TCP socket on one local IPv4 address. Accept blocks until a peer
// connects or Close is called from another thread.
#include <atomic>
#include <memory>
#include <string>

#include "platform/net/tcp_socket.h"

namespace qor::net {

class TcpListener {
public:
    // Bound to `address` (an IPv4 text such as "127.0.0.1"; "0.0.0.0" for every
    // local address) at `port` (0: one the system chooses) and listening; null
    // with the reason in `error` otherwise.
    static std::unique_ptr<TcpListener> Listen(const std::string& address, int port, std::string& error);
    ~TcpListener();
    TcpListener(const TcpListener&) = delete;
    TcpListener& operator=(const TcpListener&) = delete;

    // The next connection; null once closed (error empty) or on a failure.
    std::unique_ptr<TcpSocket> Accept(std::string& error);
    // Stops listening; a blocked Accept returns. Safe from another thread and more than once.
    void Close() noexcept;
    // The port bound.
    int port() const { return port_; }

private:
    TcpListener(int fd, int port) : fd_(fd), port_(port) {}
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> closed_{false};
};

}  // namespace qor::net
