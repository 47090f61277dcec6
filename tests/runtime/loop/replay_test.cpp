#include "runtime/loop/qor_replay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>

#include "frame_test_support.h"
#include "platform/engine/base/engine_log.h"
#include "run_services.h"
#include "runtime/loop/qor_data_folder.h"
#include "runtime/loop/qor_unity_manager.h"
#include "testsupport/temp_dir.h"
#include "testsupport/thrown_message.h"

namespace qor {
namespace {

class FakeDefines final : public QorReplayDefineTarget {
public:
    std::vector<std::string> current = {"QOR_DEBUG", "VEXA_CN"};
    std::vector<std::string> received;
    bool replayDefines = false;
    std::vector<std::string> CurrentDefines() const override { return current; }
    void UseReplayDefines(const std::vector<std::string>& defines) override {
        received = defines;
        replayDefines = true;
    }
};

std::vector<std::uint8_t> ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::filesystem::path& p, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class QorReplayTest : public ::testing::Test {
protected:
    test::RunServices services_;
    void SetUp() override {
        QorDataFolder::SetPersistentDataPath(dir_.str());
        QorReplay::defineTarget = &defines_;
        // The golden bytes hold recorded input in the default input part.
    }
    void TearDown() override { QorReplay::defineTarget = nullptr; }

    std::vector<std::uint8_t> SampleReplayBytes(int frames) {
        QorReplay replay(&factory_);
        replay.randomSeed = -123456;
        for (int i = 0; i < frames; ++i) {
            auto frame = factory_.CreateFrameInfo();
            test::FillSampleFrame(*frame, i);
            replay.frames.push_back(frame);
        }
        BinaryWriter w;
        replay.Write(w);
        return w.Take();
    }

    engine::LogCapture log_;
    test::TempDir dir_;
    FakeDefines defines_;
    QorFrameInfoFactory factory_;
};

// A replay with only a seed and a zero count is valid; its missing defines are logged.
TEST_F(QorReplayTest, EightByteFileHasNoFramesAndNoDefines) {
    const std::vector<std::uint8_t> bytes = {0x2A, 0, 0, 0, 0, 0, 0, 0};
    QorReplay replay(&factory_);
    replay.Load(bytes);
    EXPECT_EQ(replay.randomSeed, 42);
    EXPECT_TRUE(replay.frames.empty());
    EXPECT_TRUE(replay.defines.empty());
    EXPECT_FALSE(defines_.replayDefines);
    EXPECT_EQ(log_.Count(engine::LogSeverity::Error), 1u);
}

// Written and read back, a replay keeps seed, records (numbered from 0), defines and bytes.
TEST_F(QorReplayTest, WriteReadRoundTrip) {
    const auto bytes = SampleReplayBytes(3);
    QorReplay replay(&factory_);
    replay.Load(bytes);
    EXPECT_EQ(replay.randomSeed, -123456);
    ASSERT_EQ(replay.frames.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(replay.frames[static_cast<std::size_t>(i)]->index, i);
        EXPECT_EQ(replay.frames[static_cast<std::size_t>(i)]->deltaTime.RawValue(), 71582792 + i);
    }
    EXPECT_EQ(replay.defines, defines_.current);
    EXPECT_EQ(defines_.received, defines_.current);
    EXPECT_TRUE(defines_.replayDefines);
    BinaryWriter again;
    replay.Write(again);
    EXPECT_EQ(again.Buffer(), bytes);
    EXPECT_EQ(log_.Count(engine::LogSeverity::Info, "2 defines have been found"), 1u);
}

// Every truncation inside the records fails and names the file; cuts inside the
// define section only lose the defines.
TEST_F(QorReplayTest, TruncatedFilesFailWithTheFileName) {
    const auto bytes = SampleReplayBytes(2);
    const auto recordsEnd = bytes.size() - (4 + 1 + 9 + 1 + 7);
    const auto file = dir_.path() / "cut.dgr";
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        WriteFile(file, std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut)));
        QorReplay replay(&factory_);
        defines_.replayDefines = false;
        if (cut < recordsEnd) {
            try {
                replay.Load(file.string());
                ADD_FAILURE() << "cut at " << cut << " was accepted";
            } catch (const Error& e) {
                EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
            }
        } else {
            EXPECT_NO_THROW(replay.Load(file.string())) << cut;
            EXPECT_EQ(replay.frames.size(), 2u);
            EXPECT_FALSE(defines_.replayDefines);
        }
    }
}

// A web answer's text with a damaged length must fail naming the file, never
// read on past the record.
TEST_F(QorReplayTest, DamagedWebAnswerLengthsNameTheFile) {
    QorReplay source(&factory_);
    auto frame = factory_.CreateFrameInfo();
    frame->loadedWebRequests.Add(5, QorWebResponse{"MARK", 1, 200, ""});
    source.frames.push_back(frame);
    BinaryWriter w;
    source.Write(w);
    const auto bytes = w.Take();
    const std::string marker = "MARK";
    const auto at = std::search(bytes.begin(), bytes.end(), marker.begin(), marker.end());
    ASSERT_NE(at, bytes.end());
    const auto lengthAt = at - bytes.begin() - 1;
    ASSERT_EQ(bytes[static_cast<std::size_t>(lengthAt)], 4);
    const std::vector<std::vector<std::uint8_t>> lengths = {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}, {0x7F}};
    const auto file = dir_.path() / "web.dgr";
    for (const auto& length : lengths) {
        std::vector<std::uint8_t> damaged(bytes.begin(), bytes.begin() + lengthAt);
        damaged.insert(damaged.end(), length.begin(), length.end());
        damaged.insert(damaged.end(), at, bytes.end());
        WriteFile(file, damaged);
        QorReplay replay(&factory_);
        try {
            replay.Load(file.string());
            ADD_FAILURE() << "damaged length " << int(length[0]) << " was accepted";
        } catch (const Error& e) {
            EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
        }
    }
}

// A typed interface event whose command name runs past the end, or whose
// character is not UTF-8, must fail the load naming the file: none of its
// frame is executed.
TEST_F(QorReplayTest, DamagedInterfaceEventsNameTheFile) {
    const auto bytes = SampleReplayBytes(1);
    const std::string marker = "Copy";
    const auto at = std::search(bytes.begin(), bytes.end(), marker.begin(), marker.end());
    ASSERT_NE(at, bytes.end());
    const auto lengthAt = static_cast<std::size_t>(at - bytes.begin() - 1);
    ASSERT_EQ(bytes[lengthAt], 4);
    // The character follows the name, the modifiers and the key code.
    const std::size_t characterAt = lengthAt + 1 + 4 + 4 + 4;
    ASSERT_EQ(bytes[characterAt], 'c');
    struct Case {
        const char* what;
        std::size_t at;
        std::uint8_t value;
    };
    const Case cases[] = {{"name length past the end", lengthAt, 0x7F}, {"bad UTF-8 character", characterAt, 0xFF}};
    const auto file = dir_.path() / "typed.dgr";
    for (const Case& c : cases) {
        std::vector<std::uint8_t> damaged = bytes;
        damaged[c.at] = c.value;
        WriteFile(file, damaged);
        QorReplay replay(&factory_);
        try {
            replay.Load(file.string());
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const Error& e) {
            EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << c.what << ": " << e.what();
            EXPECT_TRUE(replay.frames.empty()) << c.what;
        }
    }
}

// Counts beyond the file's size must be refused before any allocation.
TEST_F(QorReplayTest, AbsurdCountsAreRejected) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        std::string message;
    };
    const Case cases[] = {
        {"huge frame count",
         {1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F},
         "Cannot read replay 'crafted.dgr': Count 2147483647 of frame records exceeds the 0 bytes that remain."},
        {"negative frame count",
         {1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF},
         "Cannot read replay 'crafted.dgr': Negative count -1 of frame records."},
        {"count of one with no record",
         {1, 0, 0, 0, 1, 0, 0, 0},
         "Cannot read replay 'crafted.dgr': Count 1 of frame records exceeds the 0 bytes that remain."},
    };
    for (const auto& c : cases) {
        QorReplay replay(&factory_);
        EXPECT_EQ(test::ThrownMessage<Error>([&] { replay.Load(c.bytes, "crafted.dgr"); }), c.message) << c.what;
        EXPECT_TRUE(replay.frames.empty()) << c.what;
    }
    // A huge define count loses only the defines.
    auto bytes = SampleReplayBytes(1);
    const std::size_t defineCount = bytes.size() - (4 + 1 + 9 + 1 + 7);
    bytes[defineCount + 3] = 0x7F;
    QorReplay replay(&factory_);
    EXPECT_NO_THROW(replay.Load(bytes));
    EXPECT_EQ(replay.frames.size(), 1u);
    EXPECT_TRUE(replay.defines.empty());
}

// A missing file is an error naming it, and an empty name is refused.
TEST_F(QorReplayTest, MissingFileNamesTheFile) {
    QorReplay replay(&factory_);
    const auto missing = (dir_.path() / "none.dgr").string();
    try {
        replay.Load(missing);
        FAIL();
    } catch (const IoError& e) {
        EXPECT_NE(std::string(e.what()).find(missing), std::string::npos);
    }
    EXPECT_EQ(test::ThrownMessage<IoError>([&] { replay.Load(std::string()); }),
              "Cannot read replay: no file name given.");
}

// Saving over a longer file must not leave the old tail behind.
TEST_F(QorReplayTest, SaveTruncatesAndLogs) {
    const auto file = (dir_.path() / "over.dgr").string();
    WriteFile(file, std::vector<std::uint8_t>(5000, 0xEE));
    QorReplay replay(&factory_);
    replay.randomSeed = 7;
    replay.Save(file);
    BinaryWriter expected;
    replay.Write(expected);
    EXPECT_EQ(ReadFile(file), expected.Buffer());
    EXPECT_EQ(replay.path, file);
    EXPECT_EQ(log_.Count(engine::LogSeverity::Info, "Replay saved to: " + file), 1u);
}

// Without a path a replay is saved under a new name of the driver's game.
TEST_F(QorReplayTest, SaveWithoutPathNamesAFile) {
    test::VexaDriver driver;
    QorUnityManager::instance = &driver;
    QorReplay replay(&factory_);
    replay.Save();
    QorUnityManager::instance = nullptr;
    ASSERT_FALSE(replay.path.empty());
    EXPECT_EQ(replay.path.rfind(QorReplay::folder() + "Vexa_", 0), 0u) << replay.path;
    EXPECT_TRUE(std::filesystem::exists(replay.path));
    const std::string kept = replay.path;
    replay.Save();
    EXPECT_EQ(replay.path, kept);
}

// A new replay never replaces one saved before it: a taken name gets _2, _3 ...
TEST_F(QorReplayTest, SaveAsNewNeverOverwrites) {
    const auto first = (dir_.path() / "Vexa_Run_20240305_140709.dgr").string();
    const std::vector<std::uint8_t> older(3, 0xEE);
    WriteFile(first, older);
    QorReplay replay(&factory_);
    replay.randomSeed = 9;
    BinaryWriter expected;
    replay.Write(expected);
    const std::string second = replay.SaveAsNew(first);
    EXPECT_EQ(second, (dir_.path() / "Vexa_Run_20240305_140709_2.dgr").string());
    EXPECT_EQ(replay.SaveAsNew(first), (dir_.path() / "Vexa_Run_20240305_140709_3.dgr").string());
    EXPECT_EQ(ReadFile(first), older);
    EXPECT_EQ(ReadFile(second), expected.Buffer());
    EXPECT_EQ(log_.Count(engine::LogSeverity::Info, "Replay saved to: " + second), 1u);
    // A folder that cannot be written fails naming the file, without trying on.
    const auto blocked = (dir_.path() / "missing" / "Vexa.dgr").string();
    EXPECT_EQ(test::ThrownMessage<IoError>([&] { replay.SaveAsNew(blocked); }),
              "Cannot write replay '" + blocked + "': No such file or directory.");
}

// Records appended during a live run are written as if they were in the list.
TEST_F(QorReplayTest, RecordedFramesWriteLikeListedOnes) {
    QorReplay listed(&factory_);
    QorReplay recorded(&factory_);
    for (int i = 0; i < 4; ++i) {
        auto frame = factory_.CreateFrameInfo();
        test::FillSampleFrame(*frame, i);
        listed.frames.push_back(frame);
        recorded.Record(*frame);
    }
    BinaryWriter a, b;
    listed.Write(a);
    recorded.Write(b);
    EXPECT_EQ(a.Buffer(), b.Buffer());
    EXPECT_EQ(recorded.recordedCount(), 4);
}

// File names follow the game name, optional descriptor and local time stamp.
TEST_F(QorReplayTest, GenerateReplayPath) {
    const std::string folder = QorReplay::folder();
    EXPECT_EQ(folder, dir_.str() + "/Replays/");
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    const auto crash = QorReplay::GenerateReplayPath("Vexa", "Crash");
    const auto plain = QorReplay::GenerateReplayPath("Vexa", "");
    ASSERT_EQ(crash.rfind(folder, 0), 0u);
    ASSERT_EQ(plain.rfind(folder, 0), 0u);
    EXPECT_TRUE(std::regex_match(crash.substr(folder.size()), std::regex(R"(Vexa_Crash_\d{8}_\d{6}\.dgr)"))) << crash;
    EXPECT_TRUE(std::regex_match(plain.substr(folder.size()), std::regex(R"(Vexa_\d{8}_\d{6}\.dgr)"))) << plain;
}

}  // namespace
}  // namespace qor

namespace qor {
namespace {

// The stored form of a two-frame replay must not drift: old replays must stay
// playable. Set QOR_UPDATE_GOLDEN=1 to rewrite the file after a deliberate change.
TEST_F(QorReplayTest, MatchesGoldenFile) {
    const std::filesystem::path golden =
        std::filesystem::path(QOR_SOURCE_DIR) / "tests/runtime/loop/golden/replay_v1.dgr";
    const auto bytes = SampleReplayBytes(2);
    if (std::getenv("QOR_UPDATE_GOLDEN") != nullptr) WriteFile(golden, bytes);
    ASSERT_TRUE(std::filesystem::exists(golden));
    EXPECT_EQ(ReadFile(golden), bytes);
    QorReplay replay(&factory_);
    replay.Load(golden.string());
    EXPECT_EQ(replay.frames.size(), 2u);
    EXPECT_EQ(replay.defines, defines_.current);
}

}  // namespace
}  // namespace qor

#include "ecs/qor_build_define_collection.h"

namespace qor {
namespace {

// Without another target, a replay writes the loaded collection's defines and
// hands the ones it reads back to it, marked as replay defines.
TEST_F(QorReplayTest, DefinesGoThroughTheLoadedCollection) {
    QorReplay::defineTarget = nullptr;
    auto collection = engine::Handle<QorBuildDefineCollection>::Make("QorBuildDefineCollection");
    collection->defines = {"QOR_DEBUG"};
    QorBuildDefineCollection::instance() = collection;
    QorBuildDefineCollection::isReplayDefines = false;
    QorReplay written(&factory_);
    BinaryWriter w;
    written.Write(w);
    collection->defines = {"OTHER"};
    QorReplay read(&factory_);
    read.Load(w.Buffer());
    EXPECT_EQ(read.defines, std::vector<std::string>{"QOR_DEBUG"});
    EXPECT_EQ(collection->defines, std::vector<std::string>{"QOR_DEBUG"});
    EXPECT_TRUE(QorBuildDefineCollection::isReplayDefines);
    // With no collection loaded nothing is written and nothing handed over.
    QorBuildDefineCollection::instance() = nullptr;
    QorBuildDefineCollection::isReplayDefines = false;
    BinaryWriter none;
    QorReplay(&factory_).Write(none);
    EXPECT_EQ(none.Size(), 12u);
    QorReplay back(&factory_);
    back.Load(w.Buffer());
    EXPECT_FALSE(QorBuildDefineCollection::isReplayDefines);
}

}  // namespace
}  // namespace qor
