#pragma once
// Whole-file reads, synchronous and asynchronous.
#include <cstdint>
#include <functional>
#include <future>
#include <string>
#include <vector>

namespace qor {

class QorIOUtility {
public:
    // The largest buffer the open-ended read grows to (2^31 - 57).
    static constexpr std::int64_t MaxByteArrayLength = 2147483591;

    // The whole file; IoError when it is missing or unreadable.
    static std::vector<std::uint8_t> ReadAllBytes(const std::string& path);

    // Opens the file now (IoError when it cannot be opened) and reads it on
    // another thread. The result fails with IoError "File bigger than 2GB" or the
    // error of a failed read. A file that shrinks during the read yields the
    // bytes actually read, never a zero-filled tail.
    static std::future<std::vector<std::uint8_t>> ReadAllBytesAsync(const std::string& path);

    // The two read loops over a source that may deliver fewer bytes than asked
    // (the count read, 0 at the end; it raises on failure).
    using ReadFn = std::function<std::size_t(std::uint8_t* into, std::size_t count)>;
    static std::vector<std::uint8_t> ReadKnownLength(const ReadFn& read, std::size_t length);
    // `finalBufferSize`, when given, receives the size the buffer had grown to.
    static std::vector<std::uint8_t> ReadOpenEnded(const ReadFn& read, std::size_t* finalBufferSize = nullptr);
};

}  // namespace qor
