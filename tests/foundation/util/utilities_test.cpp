/*
 * Runs the fuzzy search, file reading, path, scene, range and profiler helpers against known
 * results. The file tests use real files, a sparse file and a pipe in a temporary folder, while
 * the read loops are driven by a made-up source that controls how many bytes each read gives. The
 * profiler test installs a fake overlay as a service and follows its text through the log queue.
 * The current folder and the installed service are put back by the tests that change them.
 */
#include "foundation/util/utilities.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <thread>

#include "foundation/errors/errors.h"
#include "foundation/log/log_manager.h"
#include "foundation/log/qor_profiler.h"
#include "foundation/log/utilities_profiling.h"
#include "foundation/util/format.h"
#include "foundation/util/utilities_fuzzy.h"
#include "foundation/util/utilities_io.h"
#include "foundation/util/utilities_layers.h"
#include "foundation/util/utilities_path.h"
#include "foundation/util/utilities_ranges.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/core/scene.h"
#include "platform/engine/render/render_objects.h"
#include "testsupport/temp_dir.h"

namespace qor {
namespace {

// ---- fuzzy search ----

TEST(FuzzySearchTest, Table) {
    struct Case {
        const char* term;
        const char* text;
        bool want;
    };
    // A capital in the term needs a word start or a capital in the text: "B" misses the b in "ab"
    // but finds it after a space, a dash or a digit, and finds the B in "aB". Letters must be
    // found in order, not side by side: "fb" takes the f and the B of "fooBar". An empty term or
    // text matches nothing, yet a term of spaces matches "x".
    const Case cases[] = {
        {"B", "ab", false},
        {"B", "a b", true},
        {"B", "aB", true},
        {"b", "aB", true},
        {"fB", "foobar", false},
        {"FB", "fooBar", true},
        {"fb", "fooBar", true},
        {"F B", "fooBar", true},
        {" ", "x", true},
        {"   ", "any text", true},
        {"", "x", false},
        {"x", "", false},
        {"", "", false},
        {"abc", "ab", false},
        {"aa", "a", false},  // one text character matches one term character
        {"aa", "aa", true},
        {"a ", "xa", true},                       // only spaces follow the last match
        {"\xC3\xA9", "\xC3\x89", false},          // lower é does not match É
        {"\xC3\x89", "\xC3\xA9t\xC3\xA9", true},  // É matches é at the start
        {"\xC3\x89", "t\xC3\xA9", false},         // ... but not inside a word
        {"B", "a-b", true},                       // a non-letter starts a word
        {"B", "1b", true},
        {"Z", "\xD0\x96z", false},  // a Cyrillic letter before z is a letter
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QorFuzzySearch::Contains(c.term, c.text), c.want) << "'" << c.term << "' in '" << c.text << "'";
    }
}

// ---- file reads ----

void WriteFile(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
}

TEST(IOUtilityTest, WholeFileReads) {
    test::TempDir dir;
    const auto empty = dir.path() / "empty.bin";
    const auto data = dir.path() / "data.bin";
    WriteFile(empty, "");
    std::string big(5000, '\0');
    // Since 7 is odd, the low byte of i * 7 runs through all 256 values, so zeros, line ends and
    // bytes above 127 are covered.
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7);
    WriteFile(data, big);

    EXPECT_TRUE(QorIOUtility::ReadAllBytesAsync(empty.string()).get().empty());
    const auto got = QorIOUtility::ReadAllBytesAsync(data.string()).get();
    EXPECT_EQ(std::string(got.begin(), got.end()), big);
    const auto sync = QorIOUtility::ReadAllBytes(data.string());
    EXPECT_EQ(std::string(sync.begin(), sync.end()), big);
    // No get() here: a missing file fails in the call itself, before there is a result to wait on.
    EXPECT_THROW(QorIOUtility::ReadAllBytesAsync((dir.path() / "missing").string()), IoError);
    EXPECT_THROW(QorIOUtility::ReadAllBytes((dir.path() / "missing").string()), IoError);
    EXPECT_THROW(QorIOUtility::ReadAllBytesAsync(dir.str()).get(), IoError);  // a folder fails on read
}

// A file of 2^31 bytes (sparse) fails the result, not the call.
TEST(IOUtilityTest, TooBigFileFailsTheResult) {
    test::TempDir dir;
    const auto huge = (dir.path() / "huge.bin").string();
    const int fd = ::open(huge.c_str(), O_CREAT | O_WRONLY, 0600);
    ASSERT_GE(fd, 0);
    // 2^31 is 2147483648, one more than a signed 32-bit length can hold.
    ASSERT_EQ(::ftruncate(fd, std::int64_t{1} << 31), 0);
    ::close(fd);
    // Kept outside the try block, so an exception from the call itself would not pass for the
    // expected one.
    auto result = QorIOUtility::ReadAllBytesAsync(huge);
    try {
        result.get();
        FAIL();
    } catch (const IoError& e) {
        EXPECT_STREQ(e.what(), "File bigger than 2GB");
    }
}

// A pipe delivers its bytes in several partial reads and reports no length.
TEST(IOUtilityTest, PartialReadsFromAPipe) {
    test::TempDir dir;
    const auto fifo = (dir.path() / "pipe").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::string want;
    for (int i = 0; i < 3000; ++i) want += static_cast<char>('a' + i % 26);
    // Opening one end of a pipe waits for the other end to be opened, so the two ends need
    // separate threads.
    std::thread writer([&] {
        const int fd = ::open(fifo.c_str(), O_WRONLY);
        for (std::size_t off = 0; off < want.size(); off += 700) {
            const auto n = std::min<std::size_t>(700, want.size() - off);
            ASSERT_EQ(::write(fd, want.data() + off, n), static_cast<ssize_t>(n));
            // The pause gives the reader time to empty the pipe and wait for more instead of
            // getting everything in one read.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ::close(fd);
    });
    auto result = QorIOUtility::ReadAllBytesAsync(fifo);  // opening waits for the writer
    const auto got = result.get();
    writer.join();
    EXPECT_EQ(std::string(got.begin(), got.end()), want);
}

// A source that hands out at most `chunk` bytes per read from `data`.
QorIOUtility::ReadFn Source(const std::string& data, std::size_t chunk, std::size_t* calls = nullptr) {
    // The position is held through a shared pointer so that copies of the returned function go on
    // from one place.
    auto pos = std::make_shared<std::size_t>(0);
    return [=](std::uint8_t* into, std::size_t count) {
        if (calls) ++*calls;
        // At the end of the data this is 0, which tells the read loop to stop.
        const std::size_t n = std::min({count, chunk, data.size() - *pos});
        std::copy(data.begin() + static_cast<std::ptrdiff_t>(*pos),
                  data.begin() + static_cast<std::ptrdiff_t>(*pos + n), into);
        *pos += n;
        return n;
    };
}

TEST(IOUtilityTest, ReadLoops) {
    std::size_t calls = 0;
    // Reads of 3, 3, 3 and 1 bytes reach the known length, so no fifth call is made to look for
    // the end.
    auto known = QorIOUtility::ReadKnownLength(Source("abcdefghij", 3, &calls), 10);
    EXPECT_EQ(std::string(known.begin(), known.end()), "abcdefghij");
    EXPECT_EQ(calls, 4u);
    // The file shrank to 6 bytes: the result holds those 6, never a zero tail.
    auto shrunk = QorIOUtility::ReadKnownLength(Source("abcdef", 4), 10);
    EXPECT_EQ(std::string(shrunk.begin(), shrunk.end()), "abcdef");

    std::size_t finalSize = 0;
    const std::string exact512(512, 'x');
    auto open = QorIOUtility::ReadOpenEnded(Source(exact512, 10000), &finalSize);
    EXPECT_EQ(open.size(), 512u);
    // 512 bytes just fill the first buffer; finding out that nothing follows takes room for
    // another read, so it has doubled to 1024.
    EXPECT_EQ(finalSize, 1024u);
    auto small = QorIOUtility::ReadOpenEnded(Source("hi", 1), &finalSize);
    EXPECT_EQ(std::string(small.begin(), small.end()), "hi");
    EXPECT_EQ(finalSize, 512u);
    const std::string longer(3000, 'y');
    auto grown = QorIOUtility::ReadOpenEnded(Source(longer, 100), &finalSize);
    EXPECT_EQ(grown.size(), 3000u);
    // Doubling from 512 passes 1024 and 2048 before 3000 bytes fit.
    EXPECT_EQ(finalSize, 4096u);
    EXPECT_TRUE(QorIOUtility::ReadOpenEnded(Source("", 1)).empty());
}

// ---- exact path names ----

TEST(PathUtilityTest, ExactNames) {
    test::TempDir dir;
    // The expected strings are built from the resolved folder, as the temporary path may itself go
    // through a link.
    const auto root = std::filesystem::canonical(dir.path());
    std::filesystem::create_directories(root / "Sub" / "Deeper");
    WriteFile(root / "Sub" / "File.txt", "x");
    // Read as a pattern, "a?c" would also match "abc", and "x*" would match "xa".
    WriteFile(root / "Sub" / "a?c", "x");
    WriteFile(root / "Sub" / "abc", "x");
    WriteFile(root / "Sub" / "x*", "x");
    WriteFile(root / "Sub" / "xa", "x");

    const auto missing = (root / "nothing" / "here").string();
    EXPECT_EQ(QorPathUtility::GetExactPathName(missing), missing);
    EXPECT_EQ(QorPathUtility::GetExactPathName("relative/missing"), "relative/missing");
    EXPECT_EQ(QorPathUtility::GetExactPathName("/"), "/");
    const auto file = (root / "Sub" / "File.txt").string();
    EXPECT_EQ(QorPathUtility::GetExactPathName(file), file);
    EXPECT_EQ(QorPathUtility::GetExactPathName((root / "Sub" / "Deeper" / ".." / "File.txt").string()), file);
    EXPECT_EQ(QorPathUtility::GetExactPathName((root / "Sub" / "Deeper").string() + "/"),
              (root / "Sub" / "Deeper").string());
    // Names holding pattern characters resolve to themselves only.
    EXPECT_EQ(QorPathUtility::GetExactPathName((root / "Sub" / "a?c").string()), (root / "Sub" / "a?c").string());
    EXPECT_EQ(QorPathUtility::GetExactPathName((root / "Sub" / "x*").string()), (root / "Sub" / "x*").string());

    // A relative path comes back as a full path.
    const auto cwd = std::filesystem::current_path();
    // The current folder belongs to the whole process, so it is put back before the result is
    // checked.
    std::filesystem::current_path(root);
    const auto rel = QorPathUtility::GetExactPathName("Sub/File.txt");
    std::filesystem::current_path(cwd);
    EXPECT_EQ(rel, file);
}

TEST(UtilityTest, ResetTransformAndLayers) {
    engine::Scene scene("test");
    auto object = scene.CreateObject("thing");
    auto& t = object->transform();
    // Position, rotation and scale all differ from the values expected after the reset, so a part
    // left out would show. The rotation has length one, as 4 * 0.5 * 0.5 = 1.
    t.SetLocalPosition({1, 2, 3});
    t.SetLocalRotation({0.5f, 0.5f, 0.5f, 0.5f});
    t.SetLocalScale({2, 2, 2});
    QorUtility::ResetTransform(t);
    EXPECT_EQ(t.localPosition(), (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(t.localRotation(), (engine::Quaternion{0, 0, 0, 1}));
    EXPECT_EQ(t.localScale(), (engine::Vector3{1, 1, 1}));
    // The first call adds the component; the next two must find that same one, the last by way of
    // the transform.
    auto* added = QorUtility::GetOrAddComponent<engine::MeshFilter>(*object).get();
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(QorUtility::GetOrAddComponent<engine::MeshFilter>(*object).get(), added);
    EXPECT_EQ(QorUtility::GetOrAddComponent<engine::MeshFilter>(t).get(), added);
    QorRenderLayer layer(5);
    layer.Reset();
    EXPECT_EQ(layer.layer, 0);
    EXPECT_EQ(QorSortingLayer(3).id, 3);
}

TEST(UtilityTest, Ranges) {
    const FixRange r(fix(1), fix(2.5));
    EXPECT_EQ(r.ToString(), Format("[{0}-{1}]", fix(1).ToString(), fix(2.5).ToString()));
    EXPECT_EQ(r, FixRange(fix::FromRaw(fix::ONE), fix::FromRaw(fix::ONE * 5 / 2)));
    EXPECT_FALSE(r.Equals(FixRange(fix(1), fix(2))));
    EXPECT_EQ(r.GetHashCode(), fix(1).GetHashCode() ^ fix(2.5).GetHashCode());
    const IntRange i(3, 7);
    EXPECT_EQ(i.ToString(), "[3-7]");
    // The two ends are combined by XOR: 3 ^ 7 is binary 011 ^ 111 = 100, which is 4.
    EXPECT_EQ(i.GetHashCode(), 4);
    EXPECT_EQ(i, IntRange(3, 7));
    // Order matters to equality, though XOR gives both ranges the same hash.
    EXPECT_NE(i, IntRange(7, 3));
}

// HideOverlay counts calls and leaves shown as it is, so the overlay still exists after the hide
// command.
struct FakeOverlay : IQorProfiler {
    bool shown = false;
    int hides = 0;
    bool overlayExists() const override { return shown; }
    std::string overlayText() const override { return "frame 16ms {0}"; }
    void ShowOverlay() override { shown = true; }
    void HideOverlay() override { ++hides; }
};

TEST(ProfilingUtilityTest, CommandsDriveTheOverlay) {
    engine::LogCapture capture;
    FakeOverlay overlay;
    // The optional lets the test end the scope early with reset(). It is declared after the
    // overlay, so it is also destroyed first if the test stops before that.
    std::optional<QorService<IQorProfiler>::Scope> installed(&overlay);
    QorProfilingUtility::DumpProfilerToConsole();  // not shown yet
    EXPECT_EQ(capture.Count(engine::LogSeverity::Warning), 1u);
    const auto commands = QorProfilingUtility::ConsoleCommands();
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[0].name, "DumpProfilerToConsole");
    EXPECT_EQ(commands[0].help, "");
    EXPECT_EQ(commands[1].name, "ShowProfiler");
    EXPECT_EQ(commands[1].help, "Show Profiler");
    EXPECT_EQ(commands[2].name, "HideProfiler");
    EXPECT_EQ(commands[2].help, "Hide Profiler");
    commands[1].Invoke({});
    EXPECT_TRUE(overlay.shown);
    // Entries left in the queue are dropped, so the next one read is the dump itself.
    QorLog drained;
    while (QorLogRecorder::GetLog(drained)) {
    }
    QorProfilingUtility::DumpProfilerToConsole();
    QorLog log;
    ASSERT_TRUE(QorLogRecorder::GetLog(log));
    EXPECT_EQ(log.logType, QorLogType::Info);
    // The braces must come through unformatted although they look like a placeholder.
    EXPECT_EQ(log.text, "frame 16ms {0}");
    EXPECT_EQ(log.tags, (std::vector<std::string>{"QOR", "Profiler"}));
    commands[2].Invoke({});
    EXPECT_EQ(overlay.hides, 1);
    installed.reset();
    QorProfilingUtility::HideProfiler();  // no profiler: nothing happens
    QorProfilingUtility::DumpProfilerToConsole();
    // The count goes from 1 to 2 through the dump; the hide before it logs no warning.
    EXPECT_EQ(capture.Count(engine::LogSeverity::Warning), 2u) << "no profiler: nothing was shown";
}

}  // namespace
}  // namespace qor
