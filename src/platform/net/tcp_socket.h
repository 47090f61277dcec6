#pragma once
// One TCP client connection on a POSIX socket. Connecting and sending are bounded
// by the time-outs given; a read blocks until bytes arrive, the peer ends the
// stream, the connection breaks or Shutdown is called from another thread.
// Writes never raise SIGPIPE. The descriptor is shut down before it is closed,
// so a thread blocked in Receive always wakes before the descriptor goes.
//
// Threads: one thread may Receive while another sends and shuts down; Close and
// the destructor only after the receiving thread has ended.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace qor::net {

class TcpSocket {
public:
    // A connection to host:port established within `timeout`, trying each address
    // the name resolves to; null with the reason in `error` otherwise. A port
    // outside 1..65535 fails at once.
    static std::unique_ptr<TcpSocket> Connect(const std::string& host, int port, std::chrono::milliseconds timeout,
                                              std::string& error);
    // Shuts the connection down and closes it.
    ~TcpSocket();
    TcpSocket(const TcpSocket&) = delete;
    TcpSocket& operator=(const TcpSocket&) = delete;

    // Writes every byte, continuing after short writes, or fails once `timeout`
    // has passed since the call (a peer that does not read) or the connection
    // breaks; false with the reason in `error`.
    bool SendAll(std::span<const std::uint8_t> bytes, std::chrono::milliseconds timeout, std::string& error);
    // The same for several pieces sent as one stream, gathered into as few system
    // calls as the kernel allows (a head and its payload, without copying them).
    bool SendAll(std::span<const std::span<const std::uint8_t>> pieces, std::chrono::milliseconds timeout,
                 std::string& error);
    // Up to `size` bytes into `buffer`: the count read, 0 when the peer ended the
    // stream or Shutdown was called, -1 on a failure (the reason in `error`).
    std::ptrdiff_t Receive(std::uint8_t* buffer, std::size_t size, std::string& error);
    // Ends both directions; a blocked Receive returns. Safe to call more than once
    // and from another thread than the receiving one.
    void Shutdown() noexcept;
    bool isShutDown() const noexcept;

private:
    friend class TcpListener;
    explicit TcpSocket(int fd) : fd_(fd) {}
    int fd_ = -1;
    std::atomic<bool> shutDown_{false};
};

}  // namespace qor::net
