/*
 * Checks how results from platform services travel through a frame record: queued by Add, moved
 * into a frame by Collect, written and read as the game's part, and raised as script events by
 * RaiseForStep. A live step raises what really arrived, while playback raises what the record
 * holds, in which the login token is masked. Damaged bytes must end in an error with no entries
 * kept. The queue, the known channel and the event buses are shared process state, so the fixture
 * sets the buses up and tears them down around every test.
 */
#include "presentation/game/systems/vexa_frame_info.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/errors/errors.h"
#include "platform/engine/base/process_state.h"
#include "presentation/game/systems/vexa_scripted_unity_manager.h"
#include "runtime/script/qor_event_bus.h"
#include "runtime/script/qor_script_event_bus.h"

namespace qor {
namespace {

// The script event buses are started after the event helper and shut down before it.
class VexaFrameInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        QorEventHelper::Initialize();
        QorScriptEventBusLibrary::Initialize();
    }
    void TearDown() override {
        QorScriptEventBusLibrary::Shutdown();
        QorEventHelper::Shutdown();
    }
    // One of every kind, as the services would leave them.
    static void AddEveryKind() {
        // The order matters, because the tests pick entries by index: 0 disk, 1 channel, 2 login,
        // 5 pay, 6 redeem code. The size, 5 x 2^33, needs more than 32 bits, so a field cut to 32
        // bits would lose it.
        QorServiceResults::Add(QorDiskUtlEvent{{}, 1, std::int64_t{5} << 33});
        QorServiceResults::Add(QorChannelIdResult{"1001"});
        QorServiceResults::Add(
            QorChannelSdkLoginSuccessEvent{{}, 42, "s-1", "ann", std::nullopt, "SECRET-TOKEN", "", "1700"});
        QorServiceResults::Add(QorChannelSdkLoginFailureEvent{{}, "denied"});
        QorServiceResults::Add(QorChannelSdkLogoutEvent{});
        QorServiceResults::Add(QorPayEvent{{}, QorPayResult::Status::Cancel});
        QorServiceResults::Add(QorRedeemCodeEvent{{}, 0, std::nullopt});
    }
    // Writes only the framework's layout. PartBytes writes the game's part, so a test can tell in
    // which of the two a change lies.
    static std::vector<std::uint8_t> Bytes(const QorFrameInfo& frame) {
        BinaryWriter writer;
        frame.Write(writer);
        return writer.Take();
    }
    static std::vector<std::uint8_t> PartBytes(const QorFrameInfo& frame) {
        BinaryWriter writer;
        frame.WriteGamePart(writer);
        return writer.Take();
    }
    template <class E>
    static const std::vector<E>& Raised() {
        // Looks up the bus instance on every call, so it also works after the buses have been
        // initialised again.
        return QorScriptEventBus<E>::instance->eventsOnMainThread();
    }
};

// Catches the framework's layout changed by the game's part, a kind or field lost
// or reordered on the way through the part, and a token stored in it.
TEST_F(VexaFrameInfoTest, RecordKeepsEveryResultAfterTheFrameworkLayout) {
    VexaScriptedUnityManager driver;
    auto factory = driver.CreateFrameInfoFactory();
    auto collector = driver.CreateFrameInfoCollector();
    QorFrameInfoPtr live = factory->CreateFrameInfo();
    AddEveryKind();
    collector->Collect(nullptr, *live, fix::FromInt(1));
    // Collect empties the queue, so a result can't land in a second frame.
    EXPECT_EQ(QorServiceResults::pendingCount(), 0u);

    // A plain frame with the same delta time is the yardstick: the seven results must not alter a
    // single byte of the framework's layout.
    QorFrameInfo base;
    base.deltaTime = fix::FromInt(1);
    EXPECT_EQ(Bytes(*live), Bytes(base)) << "the framework's layout changed";
    ASSERT_TRUE(live->HasGamePart());
    const std::vector<std::uint8_t> bytes = PartBytes(*live);
    const std::string text(bytes.begin(), bytes.end());
    EXPECT_EQ(text.find("SECRET"), std::string::npos);

    QorFrameInfoPtr read = factory->CreateFrameInfo();
    EXPECT_FALSE(read->HasGamePart());
    BinaryReader reader(bytes);
    read->ReadGamePart(reader);
    // Reading must use up exactly what was written, as leftover bytes would mean that the two
    // sides disagree about a field.
    EXPECT_TRUE(reader.AtEnd());
    const auto& entries = dynamic_cast<VexaFrameInfo&>(*read).results.entries;
    ASSERT_EQ(entries.size(), 7u);
    EXPECT_EQ(std::get<QorDiskUtlEvent>(entries[0]).size, std::int64_t{5} << 33);
    EXPECT_EQ(std::get<QorChannelIdResult>(entries[1]).channel, "1001");
    const auto& login = std::get<QorChannelSdkLoginSuccessEvent>(entries[2]);
    EXPECT_EQ(login.userId, 42);
    // The 12 characters of the token come back as 12 asterisks.
    EXPECT_EQ(login.token, std::string(12, '*'));
    // An absent name must stay absent and not turn into an empty text.
    EXPECT_EQ(login.sdkUsername, std::nullopt);
    EXPECT_EQ(std::get<QorPayEvent>(entries[5]).status, QorPayResult::Status::Cancel);
    EXPECT_EQ(std::get<QorRedeemCodeEvent>(entries[6]).message, std::nullopt);
    // Writing the decoded frame again gives the same bytes, which also covers the fields not
    // compared one by one.
    EXPECT_EQ(PartBytes(*read), bytes);
}

// Catches a live step raising the placeholder, playback raising the live arrivals
// (or not the record's), and the channel id taken from outside the record.
TEST_F(VexaFrameInfoTest, LiveStepsRaiseWhatArrivedPlaybackRaisesTheRecord) {
    VexaFrameInfo live;
    AddEveryKind();
    QorServiceResults::Collect(live.results);
    QorServiceResults::RaiseForStep(&live);
    ASSERT_EQ(Raised<QorChannelSdkLoginSuccessEvent>().size(), 1u);
    // The live step still raises the real token, although the record passed to it holds the masked
    // one.
    EXPECT_EQ(Raised<QorChannelSdkLoginSuccessEvent>()[0].token, "SECRET-TOKEN");
    EXPECT_EQ(QorServiceResults::channel(), "1001");

    // Playback in a new process: nothing pending, no channel known.
    engine::ProcessState::ResetAll();
    // The reset also clears the buses, so they are needed again before anything can be raised.
    QorScriptEventBusLibrary::Initialize();
    // These two arrive during playback and must be dropped: the queue ends empty, the one pay
    // event is the recorded Cancel instead of Success, and the channel is 1001 instead of "live".
    QorServiceResults::Add(QorPayEvent{{}, QorPayResult::Status::Success});
    QorServiceResults::Add(QorChannelIdResult{"live"});
    QorServiceResults::RaiseForStep(&live);
    EXPECT_EQ(QorServiceResults::pendingCount(), 0u);
    ASSERT_EQ(Raised<QorPayEvent>().size(), 1u);
    EXPECT_EQ(Raised<QorPayEvent>()[0].status, QorPayResult::Status::Cancel);
    EXPECT_EQ(Raised<QorChannelSdkLoginSuccessEvent>()[0].token, std::string(12, '*'));
    EXPECT_EQ(QorServiceResults::channel(), "1001");
}

// Catches a damaged record crashing, reading past its end, allocating by a count
// it does not hold, or being taken in part.
TEST_F(VexaFrameInfoTest, DamagedResultsAreOneClearErrorEach) {
    VexaFrameInfo live;
    AddEveryKind();
    QorServiceResults::Collect(live.results);
    const std::vector<std::uint8_t> bytes = PartBytes(live);
    // Every cut of the part.
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        // A fresh frame for each cut, so the check for no entries can't be affected by an earlier
        // round. The cuts run from 0 bytes to one short of the whole part.
        VexaFrameInfo read;
        BinaryReader reader(std::span(bytes.data(), cut));
        EXPECT_THROW(read.ReadGamePart(reader), Error) << "cut at " << cut;
        EXPECT_TRUE(read.results.entries.empty());
    }
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* message;
    } cases[] = {
        {"unknown kind", {1, 0, 0, 0, 23}, "unknown kind 23"},
        {"count past the end", {9, 0, 0, 0, 27}, "count 9"},
        {"count past the limit", {65, 0, 0, 0}, "count 65"},
        {"negative count", {0xff, 0xff, 0xff, 0xff}, "count -1"},
        {"status out of range", {1, 0, 0, 0, 28, 7, 0, 0, 0}, "status 7"},
        {"text over the limit", {1, 0, 0, 0, 200, 0x81, 0x80, 0x04}, "over the limit"},
    };
    // The part opens with a four-byte signed count, low byte first, so 65, 0, 0, 0 is refused as
    // count 65 and four 0xff bytes as count -1. The message has to name the offending value, not
    // just fail.
    for (const auto& c : cases) {
        VexaFrameInfo read;
        BinaryReader reader(c.bytes);
        try {
            read.ReadGamePart(reader);
            ADD_FAILURE() << c.name << " was read";
        } catch (const Error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.name << ": " << e.what();
        }
        EXPECT_TRUE(read.results.entries.empty()) << c.name;
    }
}

}  // namespace
}  // namespace qor
