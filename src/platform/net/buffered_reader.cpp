/*
 * Serves reads of an exact size from a block received earlier. Read and Append drain the bytes
 * between begin_ and end_ and call Fill when the two meet; bytes left over stay for the next call.
 */
#include "platform/net/buffered_reader.h"

#include <algorithm>
#include <cstring>

namespace qor::net {

// The minimum of 16 keeps a capacity of 0 from leaving Fill no room to receive into.
BufferedReader::BufferedReader(TcpSocket& socket, std::size_t capacity)
    : socket_(socket), buffer_(std::max<std::size_t>(capacity, 16)) {}

bool BufferedReader::Fill(Status& status) {
    // Discards the old range, so it may be called only when the buffer is empty.
    begin_ = 0;
    end_ = 0;
    const std::ptrdiff_t n = socket_.Receive(buffer_.data(), buffer_.size(), error_);
    if (n > 0) {
        end_ = static_cast<std::size_t>(n);
        return true;
    }
    status = n == 0 ? Status::End : Status::Failed;
    return false;
}

BufferedReader::Status BufferedReader::Read(std::uint8_t* out, std::size_t size) {
    lastCount_ = 0;
    Status status = Status::Ok;
    while (lastCount_ < size) {
        // Asked for 10 bytes with 4 buffered, the loop copies 4, refills, then copies 6. On End or
        // Failed those first 4 are already in `out`, and lastCount_ is 4.
        if (begin_ == end_ && !Fill(status)) return status;
        const std::size_t take = std::min(size - lastCount_, end_ - begin_);
        std::memcpy(out + lastCount_, buffer_.data() + begin_, take);
        begin_ += take;
        lastCount_ += take;
    }
    return status;
}

BufferedReader::Status BufferedReader::Append(std::vector<std::uint8_t>& out, std::size_t size) {
    lastCount_ = 0;
    Status status = Status::Ok;
    while (lastCount_ < size) {
        if (begin_ == end_ && !Fill(status)) return status;
        const std::size_t take = std::min(size - lastCount_, end_ - begin_);
        const auto* from = buffer_.data() + begin_;
        out.insert(out.end(), from, from + take);
        begin_ += take;
        lastCount_ += take;
    }
    return status;
}

}  // namespace qor::net
