/*
 * Builds the new contents in a uniquely named temporary file and swaps it in with a rename. The
 * constructor creates that file, Write appends to it and Commit ends it; an open descriptor in fd_
 * means the write is still running. Each step that changes files first asks the fault switch
 * through Allowed, so an injected failure takes the same path as a real one.
 */
#include "platform/engine/io/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/engine/base/engine_error.h"
#include "platform/engine/io/file_faults.h"

namespace qor::engine {

namespace {

// Must be called before any cleanup: the close and unlink in Discard can overwrite errno, so
// callers store this text first.
std::string Reason() { return std::strerror(errno); }

// False, with errno set, when the fault switch fails this operation.
bool Allowed() {
    const int error = FileFaults::Before();
    if (error == 0) return true;
    errno = error;
    return false;
}

void SyncFolder(const std::filesystem::path& folder) {
    if (!Allowed()) return;
    // A bare file name has an empty parent path, which stands for the current folder.
    const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return;  // the rename has happened; a folder we cannot open cannot be synced
    ::fsync(dir);
    ::close(dir);
}

}  // namespace

AtomicFileWriter::AtomicFileWriter(std::filesystem::path target) : target_(std::move(target)) {
    temp_ = target_.string() + ".tmp-XXXXXX";
    // mkostemp replaces the X characters in place, so it needs a writable, null-terminated copy;
    // the name it chose is then stored back in temp_ for the rename or unlink.
    std::vector<char> name(temp_.begin(), temp_.end());
    name.push_back('\0');
    fd_ = Allowed() ? ::mkostemp(name.data(), O_CLOEXEC) : -1;
    if (fd_ < 0) throw EngineStateError("Cannot create a file beside '" + target_.string() + "': " + Reason());
    temp_.assign(name.data());
}

AtomicFileWriter::~AtomicFileWriter() { Discard(); }

void AtomicFileWriter::Discard() noexcept {
    // After a Commit or an earlier Discard there is nothing left to undo, so the destructor can
    // call this every time.
    if (fd_ < 0) return;
    ::close(fd_);
    ::unlink(temp_.c_str());
    fd_ = -1;
}

void AtomicFileWriter::Write(std::span<const std::uint8_t> bytes) {
    if (fd_ < 0) throw EngineStateError("The write of '" + target_.string() + "' has ended.");
    const std::uint8_t* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = Allowed() ? ::write(fd_, p, left) : -1;
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const std::string reason = Reason();
            Discard();
            throw EngineStateError("Cannot write '" + target_.string() + "': " + reason);
        }
        // A write may take fewer bytes than asked: if 4 of 10 are taken, the next turn starts 4
        // further on with 6 left.
        p += n;
        left -= static_cast<std::size_t>(n);
    }
}

void AtomicFileWriter::Commit() {
    if (fd_ < 0) throw EngineStateError("The write of '" + target_.string() + "' has ended.");
    // The data must reach the disk before the rename, or a power cut could leave the target's name
    // on incomplete contents.
    if (!Allowed() || ::fsync(fd_) != 0) {
        const std::string reason = Reason();
        Discard();
        throw EngineStateError("Cannot write '" + target_.string() + "': " + reason);
    }
    ::close(fd_);
    // From here Discard does nothing, which is why the failed rename below unlinks the temporary
    // file itself.
    fd_ = -1;
    if (!Allowed() || ::rename(temp_.c_str(), target_.c_str()) != 0) {
        const std::string reason = Reason();
        ::unlink(temp_.c_str());
        throw EngineStateError("Cannot replace '" + target_.string() + "': " + reason);
    }
    SyncFolder(target_.parent_path());
}

bool RemoveFile(const std::filesystem::path& path, std::error_code& ec) {
    ec.clear();
    if (!Allowed()) {
        ec.assign(errno, std::generic_category());
        return false;
    }
    return std::filesystem::remove(path, ec);
}

void WriteFileAtomically(const std::filesystem::path& target, std::span<const std::uint8_t> bytes) {
    AtomicFileWriter writer(target);
    writer.Write(bytes);
    writer.Commit();
}

}  // namespace qor::engine
