#pragma once
// Exact reads over a TCP socket through a buffer of its own, so that small
// headers cost no system call each. Used by one thread at a time.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/net/tcp_socket.h"

namespace qor::net {

class BufferedReader {
public:
    enum class Status { Ok, End, Failed };

    static constexpr std::size_t kDefaultCapacity = std::size_t{64} << 10;

    // The socket must outlive the reader.
    explicit BufferedReader(TcpSocket& socket, std::size_t capacity = kDefaultCapacity);

    // Exactly `size` bytes into `out`. End when the stream ends first, Failed when
    // the connection breaks (error() says why); lastCount() tells how many of the
    // bytes had arrived.
    Status Read(std::uint8_t* out, std::size_t size);
    // The same, appended to `out`, which grows only as the bytes arrive: a length
    // announced by the peer reserves nothing ahead.
    Status Append(std::vector<std::uint8_t>& out, std::size_t size);

    std::size_t lastCount() const { return lastCount_; }
    const std::string& error() const { return error_; }

private:
    // Refills the empty buffer; false at the end of the stream or on a failure.
    bool Fill(Status& status);

    TcpSocket& socket_;
    std::vector<std::uint8_t> buffer_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    std::size_t lastCount_ = 0;
    std::string error_;
};

}  // namespace qor::net
