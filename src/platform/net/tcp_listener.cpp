/*
 * Opens a listening IPv4 socket and hands out accepted connections. Listen returns a ready
 * listener or null with a reason; Accept then blocks for one connection at a time. Close wakes a
 * blocked Accept, while the descriptor itself is released by the destructor.
 */
#include "platform/net/tcp_listener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/net/net_address.h"

namespace qor::net {

std::unique_ptr<TcpListener> TcpListener::Listen(const std::string& address, int port, std::string& error) {
    sockaddr_in where{};
    if (!ToSocketAddress(address, port, where, error)) return nullptr;
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        error = std::string("socket: ") + std::strerror(errno);
        return nullptr;
    }
    // Set before bind, where it takes effect: it lets a restarted listener reuse a port whose old
    // connections are still in TIME_WAIT.
    const int one = 1;
    (void)::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&where), sizeof where) != 0 || ::listen(fd, 8) != 0) {
        // Read before the descriptor is closed, since closing may overwrite errno.
        error = std::strerror(errno);
        ::close(fd);
        return nullptr;
    }
    // With port 0 the system picks a free one, so the real port is read back from the socket.
    sockaddr_in bound{};
    socklen_t length = sizeof bound;
    (void)::getsockname(fd, reinterpret_cast<sockaddr*>(&bound), &length);
    return std::unique_ptr<TcpListener>(new TcpListener(fd, ntohs(bound.sin_port)));
}

TcpListener::~TcpListener() {
    // No thread may still be inside Accept when the destructor runs, as it uses fd_ and closed_.
    Close();
    ::close(fd_);
}

std::unique_ptr<TcpSocket> TcpListener::Accept(std::string& error) {
    for (;;) {
        const int fd = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd >= 0) {
            const int one = 1;
            (void)::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
            return std::unique_ptr<TcpSocket>(new TcpSocket(fd));
        }
        // A signal, or a client that left before being accepted, does not end the wait.
        if (errno == EINTR || errno == ECONNABORTED) continue;
        // After Close the null result leaves `error` untouched, which lets the caller tell a
        // shutdown from a failure.
        if (!closed_.load()) error = std::string("accept: ") + std::strerror(errno);
        return nullptr;
    }
}

// shutdown() on a listening socket wakes a blocked accept on Linux.
void TcpListener::Close() noexcept {
    // The exchange lets one caller through, so repeated calls, including the destructor's, do
    // nothing more.
    if (closed_.exchange(true)) return;
    (void)::shutdown(fd_, SHUT_RDWR);
}

}  // namespace qor::net
