#include "platform/engine/io/atomic_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <string>
#include <vector>

#include "platform/engine/base/engine_error.h"
#include "platform/engine/io/file_faults.h"
#include "testsupport/temp_dir.h"

namespace qor::engine {
namespace {

std::string Read(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

std::size_t FilesIn(const std::filesystem::path& dir) {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir)) ++n;
    return n;
}

// Catches a write that truncates the target before the new bytes are safe.
TEST(AtomicFile, AbandonedWriteLeavesOldFileWhole) {
    test::TempDir dir;
    const auto target = dir.path() / "list.zub";
    WriteFileAtomically(target, Bytes("old contents"));
    {
        AtomicFileWriter writer(target);
        writer.Write(Bytes("half of the ne"));
        EXPECT_EQ(Read(target), "old contents");
    }  // abandoned, as when the process dies before Commit
    EXPECT_EQ(Read(target), "old contents");
    EXPECT_EQ(FilesIn(dir.path()), 1u);

    WriteFileAtomically(target, Bytes("new"));
    EXPECT_EQ(Read(target), "new");
    EXPECT_EQ(FilesIn(dir.path()), 1u);
}

// Catches failures reported as success and temporary files left behind.
TEST(AtomicFile, FailuresThrowAndLeaveNothing) {
    test::TempDir dir;
    EXPECT_THROW(WriteFileAtomically(dir.path() / "missing" / "f", Bytes("x")), EngineStateError);
    std::filesystem::create_directory(dir.path() / "taken");
    std::filesystem::create_directory(dir.path() / "taken" / "inner");
    EXPECT_THROW(WriteFileAtomically(dir.path() / "taken", Bytes("x")), EngineStateError);
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "taken" / "inner"));
    EXPECT_EQ(FilesIn(dir.path()), 1u);
}

// Catches a step of the write (create, write, sync, rename) whose failure leaves
// the target damaged, a temporary file behind, or is not reported with its
// reason; and a delete that fails silently. The folder sync after the rename is
// the fifth step: its failure cannot undo the write and is not reported.
TEST(AtomicFile, FailureAtEachStepLeavesTheOldFile) {
    test::TempDir dir;
    const auto target = dir.path() / "list.zub";
    WriteFileAtomically(target, Bytes("old contents"));
    FileFaults::Count();
    WriteFileAtomically(target, Bytes("old contents"));
    ASSERT_EQ(FileFaults::operations(), 5);
    for (std::int64_t step = 1; step <= 4; ++step) {
        FileFaults::FailFrom(step, ENOSPC);
        try {
            WriteFileAtomically(target, Bytes("new"));
            ADD_FAILURE() << "step " << step << ": no exception";
        } catch (const EngineStateError& e) {
            EXPECT_NE(std::string(e.what()).find("No space left on device"), std::string::npos) << e.what();
        }
        FileFaults::Disarm();
        EXPECT_EQ(Read(target), "old contents") << step;
        EXPECT_EQ(FilesIn(dir.path()), 1u) << step;
    }
    FileFaults::FailFrom(5, EIO);
    WriteFileAtomically(target, Bytes("new"));
    EXPECT_EQ(Read(target), "new");

    FileFaults::FailFrom(1, EROFS);
    std::error_code ec;
    EXPECT_FALSE(RemoveFile(target, ec));
    EXPECT_EQ(ec, std::errc::read_only_file_system);
    FileFaults::Disarm();
    EXPECT_TRUE(std::filesystem::exists(target));
    EXPECT_TRUE(RemoveFile(target, ec));
    EXPECT_FALSE(ec);
    EXPECT_FALSE(RemoveFile(target, ec));
    EXPECT_FALSE(ec);
}

}  // namespace
}  // namespace qor::engine
