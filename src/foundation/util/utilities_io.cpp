/*
 * Reads a whole file into memory through one descriptor. Both entry points open the file on the
 * calling thread, so a failed open is raised there, and then share ReadOpenFile, which picks a
 * loop by the length the file reports. The loops know only a read callback; ReadSome supplies it
 * and turns system errors into IoError.
 */
#include "foundation/util/utilities_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

#include "foundation/errors/errors.h"

namespace qor {
namespace {

[[noreturn]] void FailOpen(const std::string& path, int err) {
    if (err == ENOENT) throw IoError("Could not find file '" + path + "'.");
    throw IoError("Cannot open file '" + path + "': " + std::strerror(err));
}

// Closes the descriptor when its owner goes away, also by an exception; a negative one was never
// opened.
struct Fd {
    int fd = -1;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

std::size_t ReadSome(int fd, const std::string& path, std::uint8_t* into, std::size_t count) {
    for (;;) {
        const ssize_t n = ::read(fd, into, count);
        if (n >= 0) return static_cast<std::size_t>(n);
        // A signal cut the call short before any data came, so it is tried again.
        if (errno == EINTR) continue;
        throw IoError("Cannot read file '" + path + "': " + std::strerror(errno));
    }
}

// The length a regular file reports; 0 for special files.
std::int64_t ReportedLength(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return 0;
    return static_cast<std::int64_t>(st.st_size);
}

std::vector<std::uint8_t> ReadOpenFile(int fd, const std::string& path) {
    const auto read = [&](std::uint8_t* into, std::size_t count) { return ReadSome(fd, path, into, count); };
    const std::int64_t length = ReportedLength(fd);
    if (length >= (std::int64_t{1} << 31)) throw IoError("File bigger than 2GB");
    // A length of 0 proves nothing, as special files and some virtual ones report it while holding
    // data, so those are read until the end.
    if (length > 0) return QorIOUtility::ReadKnownLength(read, static_cast<std::size_t>(length));
    return QorIOUtility::ReadOpenEnded(read);
}

}  // namespace

std::vector<std::uint8_t> QorIOUtility::ReadKnownLength(const ReadFn& read, std::size_t length) {
    std::vector<std::uint8_t> buffer(length);
    std::size_t index = 0;
    while (index < length) {
        const std::size_t n = read(buffer.data() + index, length - index);
        if (n == 0) break;
        index += n;
    }
    // The file shrank meanwhile: hand back what was read, not a zero tail.
    buffer.resize(index);
    return buffer;
}

std::vector<std::uint8_t> QorIOUtility::ReadOpenEnded(const ReadFn& read, std::size_t* finalBufferSize) {
    std::vector<std::uint8_t> buffer(512);
    std::size_t got = 0;
    for (;;) {
        // A full buffer must grow before the next read: asking for 0 bytes would return 0 and pass
        // for the end.
        if (got == buffer.size()) {
            std::size_t size = buffer.size() * 2;
            if (size > static_cast<std::size_t>(MaxByteArrayLength)) {
                // Doubling from 512 would reach 2^31 and is capped at the maximum; once there, the
                // buffer grows by one byte a round so that reading can go on.
                size = std::max(static_cast<std::size_t>(MaxByteArrayLength), buffer.size() + 1);
            }
            buffer.resize(size);
        }
        const std::size_t n = read(buffer.data() + got, buffer.size() - got);
        if (n == 0) break;
        got += n;
    }
    if (finalBufferSize != nullptr) *finalBufferSize = buffer.size();
    return std::vector<std::uint8_t>(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(got));
}

std::vector<std::uint8_t> QorIOUtility::ReadAllBytes(const std::string& path) {
    Fd f{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    if (f.fd < 0) FailOpen(path, errno);
    return ReadOpenFile(f.fd, path);
}

std::future<std::vector<std::uint8_t>> QorIOUtility::ReadAllBytesAsync(const std::string& path) {
    // Shared because the task holds its own copy: a plain Fd copied into it would close the
    // descriptor twice.
    auto f = std::make_shared<Fd>();
    f->fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (f->fd < 0) FailOpen(path, errno);
    ::posix_fadvise(f->fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    // The file is closed when the read ends, with success or failure.
    return std::async(std::launch::async, [f, path] { return ReadOpenFile(f->fd, path); });
}

}  // namespace qor
