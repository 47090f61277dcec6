/*
 * Opens outgoing TCP connections and moves bytes over them, with deadlines on the steady clock so
 * that changes to the wall clock do not matter. Connect resolves the name and hands the addresses
 * in turn to ConnectOne, until one yields a descriptor for the new TcpSocket to own. The
 * descriptor stays in blocking mode: Receive simply blocks, while SendAll asks for non-blocking
 * behaviour call by call and waits in poll. The atomic shutDown_ links the threads, telling both
 * of them that an ended stream was ended on this side.
 */
#include "platform/net/tcp_socket.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace qor::net {

namespace {

using Clock = std::chrono::steady_clock;

std::string ErrorText(const char* what, int code) { return std::string(what) + ": " + std::strerror(code); }

// Rounds down, so less than a millisecond left counts as 0, which SendAll takes as the end of its
// time. The cap keeps the cast within int.
int RemainingMs(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return 0;
    return left > 1000000 ? 1000000 : static_cast<int>(left);
}

// Reads the flags first and changes one bit, so the descriptor's other status flags survive.
bool SetNonBlocking(int fd, bool on) {
    const int flags = ::fcntl(fd, F_GETFL, 0);
    if (flags < 0) return false;
    return ::fcntl(fd, F_SETFL, on ? (flags | O_NONBLOCK) : (flags & ~O_NONBLOCK)) == 0;
}

// One address: a non-blocking connect waited for until the deadline. The socket
// is blocking again when it is handed out.
int ConnectOne(const addrinfo& a, Clock::time_point deadline, std::string& error) {
    const int fd = ::socket(a.ai_family, a.ai_socktype | SOCK_CLOEXEC, a.ai_protocol);
    if (fd < 0) {
        error = ErrorText("socket", errno);
        return -1;
    }
    // The text is built from errno before this runs, so the close cannot overwrite the reason.
    const auto fail = [&](std::string why) {
        error = std::move(why);
        ::close(fd);
        return -1;
    };
    if (!SetNonBlocking(fd, true)) return fail(ErrorText("fcntl", errno));
    if (::connect(fd, a.ai_addr, a.ai_addrlen) != 0) {
        if (errno != EINPROGRESS) return fail(ErrorText("connect", errno));
        for (;;) {
            pollfd p{fd, POLLOUT, 0};
            const int ready = ::poll(&p, 1, RemainingMs(deadline));
            // A signal only interrupts the wait; the next pass computes the time left afresh, so
            // repeated signals do not extend the deadline.
            if (ready < 0 && errno == EINTR) continue;
            if (ready < 0) return fail(ErrorText("poll", errno));
            if (ready == 0) return fail("connect timed out");
            break;
        }
        // Poll also reports a refused connection as ready, so readiness alone proves nothing.
        // SO_ERROR holds the outcome of the connect, 0 for success.
        int code = 0;
        socklen_t length = sizeof code;
        if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &code, &length) != 0) return fail(ErrorText("getsockopt", errno));
        if (code != 0) return fail(ErrorText("connect", code));
    }
    if (!SetNonBlocking(fd, false)) return fail(ErrorText("fcntl", errno));
    // Without TCP_NODELAY small writes could be held back until earlier data is acknowledged. The
    // connection works either way, so a failure is ignored.
    const int one = 1;
    (void)::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    return fd;
}

}  // namespace

std::unique_ptr<TcpSocket> TcpSocket::Connect(const std::string& host, int port, std::chrono::milliseconds timeout,
                                              std::string& error) {
    if (port < 1 || port > 65535) {
        error = "port " + std::to_string(port) + " is out of range";
        return nullptr;
    }
    // Taken before the name is resolved, so resolving uses up part of the timeout and the
    // addresses share what remains.
    const Clock::time_point deadline = Clock::now() + timeout;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const int code = ::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found);
    if (code != 0) {
        error = std::string("cannot resolve '") + host + "': " + ::gai_strerror(code);
        return nullptr;
    }
    // Stands if the list is empty; otherwise the last address that fails replaces it. The text is
    // left behind on success too, so callers must go by the returned pointer.
    error = "no address for '" + host + "'";
    int fd = -1;
    for (const addrinfo* a = found; a != nullptr && fd < 0; a = a->ai_next) {
        if (Clock::now() >= deadline) {
            error = "connect timed out";
            break;
        }
        fd = ConnectOne(*a, deadline, error);
    }
    ::freeaddrinfo(found);
    if (fd < 0) return nullptr;
    return std::unique_ptr<TcpSocket>(new TcpSocket(fd));
}

TcpSocket::~TcpSocket() {
    Shutdown();
    ::close(fd_);
}

bool TcpSocket::SendAll(std::span<const std::uint8_t> bytes, std::chrono::milliseconds timeout, std::string& error) {
    const std::span<const std::uint8_t> one[] = {bytes};
    return SendAll(one, timeout, error);
}

bool TcpSocket::SendAll(std::span<const std::span<const std::uint8_t>> pieces, std::chrono::milliseconds timeout,
                        std::string& error) {
    const Clock::time_point deadline = Clock::now() + timeout;
    constexpr std::size_t kMaxPieces = 16;
    std::size_t piece = 0;   // the first piece not wholly sent
    std::size_t offset = 0;  // bytes of it already sent
    std::size_t total = 0;
    for (const auto& p : pieces) total += p.size();
    std::size_t sent = 0;
    while (sent < total) {
        if (shutDown_.load()) {
            error = "the connection is shut down";
            return false;
        }
        // At most 16 pieces go into one call; later ones are picked up on following passes as
        // `piece` moves on. Pieces with nothing left are skipped, so count is at least 1 while
        // sent < total.
        iovec vectors[kMaxPieces];
        std::size_t count = 0;
        for (std::size_t i = piece; i < pieces.size() && count < kMaxPieces; ++i) {
            const std::size_t skip = i == piece ? offset : 0;
            if (pieces[i].size() == skip) continue;
            vectors[count].iov_base = const_cast<std::uint8_t*>(pieces[i].data() + skip);
            vectors[count].iov_len = pieces[i].size() - skip;
            ++count;
        }
        msghdr message{};
        message.msg_iov = vectors;
        message.msg_iovlen = count;
        // MSG_DONTWAIT makes this one call non-blocking without touching the descriptor's mode,
        // which Receive relies on to block.
        const ssize_t n = ::sendmsg(fd_, &message, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            sent += static_cast<std::size_t>(n);
            std::size_t advance = static_cast<std::size_t>(n);
            // Carries a short write over piece borders. With pieces of 10 and 100 bytes and n =
            // 30, the first takes 10, then piece is 1 and offset 20.
            while (advance > 0) {
                const std::size_t left = pieces[piece].size() - offset;
                if (advance < left) {
                    offset += advance;
                    advance = 0;
                } else {
                    advance -= left;
                    ++piece;
                    offset = 0;
                }
            }
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
            error = ErrorText("send", errno);
            return false;
        }
        // The peer's window is full: wait for room until the deadline.
        const int wait = RemainingMs(deadline);
        if (wait == 0) {
            error = "send timed out after " + std::to_string(timeout.count()) + " ms with " +
                    std::to_string(total - sent) + " bytes unsent";
            return false;
        }
        // Room, time-out and signal all lead back to the top, where shutDown_ is checked again and
        // one more send is tried before the deadline is declared missed.
        pollfd p{fd_, POLLOUT, 0};
        if (::poll(&p, 1, wait) < 0 && errno != EINTR) {
            error = ErrorText("poll", errno);
            return false;
        }
    }
    return true;
}

std::ptrdiff_t TcpSocket::Receive(std::uint8_t* buffer, std::size_t size, std::string& error) {
    for (;;) {
        const ssize_t n = ::recv(fd_, buffer, size, 0);
        if (n >= 0) return n;
        if (errno == EINTR) continue;
        // An error after our own Shutdown is the expected end, so it reads as end of stream and
        // leaves `error` alone.
        if (shutDown_.load()) return 0;
        error = ErrorText("recv", errno);
        return -1;
    }
}

void TcpSocket::Shutdown() noexcept {
    // The exchange lets one caller through to the system call. The flag is set before that call,
    // so a Receive woken by it already sees true.
    if (shutDown_.exchange(true)) return;
    (void)::shutdown(fd_, SHUT_RDWR);
}

bool TcpSocket::isShutDown() const noexcept { return shutDown_.load(); }

}  // namespace qor::net
