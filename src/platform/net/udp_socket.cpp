/*
 * Sends and receives single IPv4 datagrams, one system call for each. Open makes the descriptor,
 * and Bind builds on it by adding a local address; from then on the object owns the descriptor and
 * closes it when destroyed. Failures come back as null, false or an empty optional with the reason
 * in `error`.
 */
#include "platform/net/udp_socket.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/net/net_address.h"

namespace qor::net {

std::unique_ptr<UdpSocket> UdpSocket::Open(bool broadcast, std::string& error) {
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        error = std::string("socket: ") + std::strerror(errno);
        return nullptr;
    }
    const int on = broadcast ? 1 : 0;
    if (::setsockopt(fd, SOL_SOCKET, SO_BROADCAST, &on, sizeof on) != 0) {
        error = std::string("broadcast: ") + std::strerror(errno);
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<UdpSocket>(new UdpSocket(fd));
}

std::unique_ptr<UdpSocket> UdpSocket::Bind(const std::string& address, int port, std::string& error) {
    sockaddr_in where{};
    // Converted before a socket exists, so a bad address or port costs no descriptor.
    if (!ToSocketAddress(address, port, where, error)) return nullptr;
    std::unique_ptr<UdpSocket> socket = Open(false, error);
    if (!socket) return nullptr;
    // Has to be set before bind to have an effect on it. It is an aid only, so a failure is left
    // for bind to show.
    const int one = 1;
    (void)::setsockopt(socket->fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    if (::bind(socket->fd_, reinterpret_cast<const sockaddr*>(&where), sizeof where) != 0) {
        error = std::strerror(errno);
        // Leaving here destroys `socket`, which closes the descriptor.
        return nullptr;
    }
    return socket;
}

UdpSocket::~UdpSocket() { ::close(fd_); }

bool UdpSocket::SendTo(const std::string& address, int port, std::span<const std::uint8_t> bytes, std::string& error) {
    sockaddr_in where{};
    if (!ToSocketAddress(address, port, where, error)) return false;
    const ssize_t n = ::sendto(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL, reinterpret_cast<const sockaddr*>(&where),
                               sizeof where);
    if (n < 0) {
        error = std::string("sendto: ") + std::strerror(errno);
        return false;
    }
    // A datagram goes out whole or not at all, so n needs no check for a short write. Success does
    // not mean that it arrived.
    return true;
}

std::optional<std::vector<std::uint8_t>> UdpSocket::Receive(std::chrono::milliseconds timeout, std::string& error) {
    pollfd p{fd_, POLLIN, 0};
    // Poll takes a negative timeout as no limit and 0 as a check without waiting.
    const int ready = ::poll(&p, 1, static_cast<int>(timeout.count()));
    if (ready <= 0) {
        // A time-out leaves `error` untouched, so a caller who clears it beforehand can tell a
        // time-out from a failure.
        if (ready < 0) error = std::string("poll: ") + std::strerror(errno);
        return std::nullopt;
    }
    // Larger than any IPv4 UDP payload (65507 bytes), so recv does not cut a datagram short. An
    // empty datagram gives an empty vector, not nullopt.
    std::vector<std::uint8_t> datagram(65536);
    const ssize_t n = ::recv(fd_, datagram.data(), datagram.size(), 0);
    if (n < 0) {
        error = std::string("recv: ") + std::strerror(errno);
        return std::nullopt;
    }
    datagram.resize(static_cast<std::size_t>(n));
    return datagram;
}

// Asks the system, so the port it chose for a Bind to 0 shows up here; 0 means that the query
// failed or no port is bound yet.
int UdpSocket::port() const {
    sockaddr_in bound{};
    socklen_t length = sizeof bound;
    if (::getsockname(fd_, reinterpret_cast<sockaddr*>(&bound), &length) != 0) return 0;
    return ntohs(bound.sin_port);
}

}  // namespace qor::net
