#include "platform/engine/atomic_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/engine/engine_error.h"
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

}  // namespace
}  // namespace qor::engine
