#pragma once
// Whole-file replacement that never leaves a half-written target: the bytes go to a
// temporary file in the target's folder, which is synced and then renamed over the
// target, and the folder is synced so the rename survives a power cut. A write that
// fails or is abandoned leaves the old file whole.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <system_error>

namespace qor::engine {

class AtomicFileWriter {
public:
    // Opens a temporary file beside `target`; the folder must exist. Throws
    // EngineStateError naming the file when it cannot be created.
    explicit AtomicFileWriter(std::filesystem::path target);
    // Without Commit the temporary file is removed and the target is untouched.
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    void Write(std::span<const std::uint8_t> bytes);
    // Syncs, renames over the target and syncs the folder. Throws on failure.
    void Commit();

    const std::filesystem::path& target() const { return target_; }

private:
    void Discard() noexcept;

    std::filesystem::path target_;
    std::string temp_;
    int fd_ = -1;
};

// Deletes the file; false when there was none or on failure (then `ec` says why).
// Counted by the fault switch (file_faults.h) like the writer's steps.
bool RemoveFile(const std::filesystem::path& path, std::error_code& ec);

// The whole write in one call.
void WriteFileAtomically(const std::filesystem::path& target, std::span<const std::uint8_t> bytes);

}  // namespace qor::engine
