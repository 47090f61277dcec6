// A live run recorded, saved, read back and played through the same road.
#include <gtest/gtest.h>

#include <fstream>

#include "ecs/game_services.h"
#include "foundation/math/frandom.h"
#include "frame_test_support.h"
#include "platform/engine/base/clock.h"
#include "platform/engine/core/host_loop.h"
#include "run_services.h"
#include "runtime/loop/qor_data_folder.h"
#include "runtime/loop/qor_game.h"
#include "runtime/loop/qor_play_mode.h"
#include "runtime/loop/qor_settings.h"
#include "testsupport/temp_dir.h"

namespace qor {
namespace {

// The raw form has 32 fractional bits, so this is about 1/60 s: 71582792 / 2^32 = 0.01667.
constexpr std::int64_t kInterval = 71582792;

// Finishes one kind of load per live step; in playback finishes what the record lists.
class ScriptedLoads final : public QorLoadManagerBase {
public:
    // Static because the factory below builds a new instance for a play mode and the test never
    // holds it. Playback steps are counted too, so live steps that follow a replay get numbers
    // past 3 and finish nothing.
    static inline int updates = 0;
    static inline std::vector<std::vector<std::int32_t>> playbackFinished;

    void Update(QorReplay*, QorFrameInfo& frame) override {
        // Drops the handles of the step before; otherwise VisitLoadedHandles would report a
        // finished load again in later steps.
        loaded_.clear();
        const int step = updates++;
        if (isPlaybackMode()) {
            // A record files a finished load by its kind in one of three containers. Joining them
            // lets the test expect one plain list per step, such as {8} for the web request.
            std::vector<std::int32_t> ids(frame.loadedIds.begin(), frame.loadedIds.end());
            for (const auto& [id, response] : frame.loadedWebRequests) ids.push_back(id);
            for (const auto& [id, value] : frame.loadedLocalValues) ids.push_back(id);
            playbackFinished.push_back(ids);
            return;
        }
        if (step == 1) loaded_.push_back({7, QorLoadedHandleView::Kind::Other, nullptr, 0, {}});
        // The handle keeps a pointer to the response, so it must point at something that lives as
        // long as the list, here a member.
        if (step == 2) loaded_.push_back({8, QorLoadedHandleView::Kind::WebRequest, &response_, 0, {}});
        if (step == 3)
            loaded_.push_back(
                {9, QorLoadedHandleView::Kind::LocalValue, nullptr, QorLoadedHandleView::kLoad, "coins=12"});
    }
    void VisitLoadedHandles(const std::function<void(const QorLoadedHandleView&)>& visit) const override {
        for (const auto& h : loaded_) visit(h);
    }
    void UnloadAll() override {}

private:
    std::vector<QorLoadedHandleView> loaded_;
    QorWebResponse response_{"{\"rank\":3}", 1, 200, ""};
};

// Live input: a recorded input frame on every second step.
class SampleInput final : public QorPlayModeInput {
public:
    int collected = 0;
    void CollectInputFrame(QorFrameInputPart& part) override {
        // The old count is tested: calls 0, 2 and 4 leave the part alone, calls 1 and 3 fill it.
        // The cast is unchecked and relies on the frame's input part being a
        // QorRecordedInputBytes.
        if (collected++ % 2 == 1) static_cast<QorRecordedInputBytes&>(part).SetBytes(test::SampleInputFrameBytes());
    }
    void Update(QorFrameInputPart&) override {}
    void Clear() override {}
    void Dispose() override {}
};

class ServerMessages final : public QorNetworkCollector {
public:
    void CollectNetworkFrame(QorNetworkFrame& frame) override { frame.clients.push_back({1, {{2, 77, {9, 9}}}}); }
};

// Copies what it needs from a frame during the step, because the play mode gives frames back to
// the factory one step later. The four lists grow together, so one index means the same step in
// all of them.
class RecordingGame final : public QorGame {
public:
    RecordingGame() : QorGame("Vexa") {}
    std::vector<std::int64_t> deltas;
    std::vector<std::vector<std::uint8_t>> records;
    std::vector<std::int32_t> indexes;
    std::vector<std::uint32_t> draws;
    void Update(QorFrameInfo* current, QorFrameInfo* previous) override {
        deltas.push_back(current->deltaTime.RawValue());
        // Taken before QorGame::Update, so the bytes show the frame as the play mode delivered it,
        // in the live run and in playback alike.
        records.push_back(current->ToBytes());
        indexes.push_back(current->index);
        // Each draw advances the shared generator. Playback gets equal numbers only if the seed is
        // restored and the steps before used up just as many.
        draws.push_back(static_cast<std::uint32_t>(FRandom::instance()->Next()));
        QorGame::Update(current, previous);
    }
};

// Member order matters: a scope or service keeps a pointer or reference to the member declared
// before it, and members are destroyed in reverse order.
class RecordedRunTest : public ::testing::Test {
protected:
    test::RunServices services_;
    void SetUp() override {
        // Statics outlive the fixture, and the load script depends on counting from 0.
        ScriptedLoads::updates = 0;
        ScriptedLoads::playbackFinished.clear();
        loop_.device().batteryLevel = 0.8f;
        loop_.device().screenWidth = 1920;
        loop_.device().screenHeight = 1080;
    }

    struct Loads final : IQorLoadManagerFactory {
        std::unique_ptr<QorLoadManagerBase> Create() override { return std::make_unique<ScriptedLoads>(); }
    } loads_;
    test::InputFactoryOf<std::unique_ptr<QorPlayModeInput> (*)(const std::string&)> input_{
        [](const std::string&) -> std::unique_ptr<QorPlayModeInput> { return std::make_unique<SampleInput>(); }};
    struct Network final : IQorNetwork {
        explicit Network(QorNetworkCollector& c) : collector_(c) {}
        QorNetworkCollector* collector() override { return &collector_; }
        QorNetworkCollector& collector_;
    };
    test::FixedLocalTime clockTicks_{638000000012345678};
    QorService<IQorLoadManagerFactory>::Scope loadsInstalled_{&loads_};
    QorService<IQorInputManagerFactory>::Scope inputInstalled_{&input_};
    QorService<IQorLocalTime>::Scope clockInstalled_{&clockTicks_};
    test::TempDir dir_;
    test::ScopedRunSettings settings_{dir_.str()};
    engine::ManualClock clock_;
    engine::HostLoop loop_{clock_};
    ServerMessages network_;
    Network networkService_{network_};
    QorService<IQorNetwork>::Scope networkInstalled_{&networkService_};
    QorFrameInfoFactory factory_;
    QorFrameInfoCollector collector_;
    QorReplayFactory replays_;
};

TEST_F(RecordedRunTest, SavedRunReadsBackAndPlaysTheSameSteps) {
    RecordingGame live;
    QorPlayMode liveMode("Vexa", &factory_, &collector_, &replays_);
    liveMode.Start();
    // Traced with the carried remainder: 20000000 gives no step, 110000000 one, 110000000 one,
    // 338417208 one step of four intervals, 123668832 one, 57086040 none, 128668832 one. That
    // makes five steps and eight intervals.
    const std::int64_t frames[] = {20000000, 90000000, 71582792, 300000000, 71582792, 5000000, 71582792};
    for (auto raw : frames) {
        clock_.Advance(fix::FromRaw(raw).AsDouble());
        loop_.Tick();
        liveMode.Update(&live, fix::FromRaw(raw));
    }
    ASSERT_EQ(live.records.size(), 5u);
    const std::string path = liveMode.SaveReplay("");
    liveMode.Stop();
    live.Dispose();

    // Read back: byte-identical records, numbered in file order.
    QorReplay read(&factory_);
    read.Load(path);
    // The seed is the low half of the clock's ticks: 2809094478, which as a signed value is
    // -1485872818.
    EXPECT_EQ(read.randomSeed, static_cast<std::int32_t>(638000000012345678 & 0xFFFFFFFF));
    ASSERT_EQ(read.frames.size(), live.records.size());
    for (std::size_t i = 0; i < read.frames.size(); ++i) {
        EXPECT_EQ(read.frames[i]->ToBytes(), live.records[i]) << i;
        EXPECT_EQ(read.frames[i]->index, static_cast<std::int32_t>(i));
    }
    EXPECT_TRUE(read.frames[1]->loadedIds.Contains(7));
    EXPECT_NE(read.frames[2]->loadedWebRequests.Find(8), nullptr);
    EXPECT_EQ(*read.frames[3]->loadedLocalValues.Find(9), "coins=12");
    EXPECT_EQ(read.frames[0]->deviceFrame.screen.width, fix(1920));
    EXPECT_EQ(read.frames[0]->deviceFrame.batteryLevel, fix::FromFloat(0.8f));
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> fileBytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    BinaryWriter rewritten;
    read.Write(rewritten);
    // Comparing the whole file also covers what lies outside the records, such as the seed and the
    // frame count.
    EXPECT_EQ(rewritten.Buffer(), fileBytes);

    // Played back: same times, same records, same random draws, the end raised once.
    for (bool continueAfter : {false, true}) {
        settings_->continueAfterReplayEnds = continueAfter;
        // Starts the list afresh so that indexes 1 to 3 below mean records of this pass. The step
        // counter is left running on purpose of the script: a reset would make its loads finish
        // again.
        ScriptedLoads::playbackFinished.clear();
        RecordingGame replayed;
        QorPlayMode playback("Vexa", &factory_, &collector_, &replays_, path);
        playback.Start();
        int finished = 0;
        playback.AddReplayFinishHandler([&] { ++finished; });
        // The five records span eight intervals, so the replay is over after eight frames and the
        // other 32 show what happens past its end.
        for (int f = 0; f < 40; ++f) playback.Update(&replayed, fix::FromRaw(kInterval));
        EXPECT_EQ(finished, 1);
        // At least as many, not equal: a run that goes on live adds its own steps behind the
        // replayed ones.
        ASSERT_GE(replayed.records.size(), live.records.size());
        for (std::size_t i = 0; i < live.records.size(); ++i) {
            EXPECT_EQ(replayed.deltas[i], live.deltas[i]) << i;
            EXPECT_EQ(replayed.records[i], live.records[i]) << i;
            EXPECT_EQ(replayed.draws[i], live.draws[i]) << i;
        }
        EXPECT_EQ(ScriptedLoads::playbackFinished[1], std::vector<std::int32_t>{7});
        EXPECT_EQ(ScriptedLoads::playbackFinished[2], std::vector<std::int32_t>{8});
        EXPECT_EQ(ScriptedLoads::playbackFinished[3], std::vector<std::int32_t>{9});
        if (!continueAfter) {
            EXPECT_EQ(replayed.records.size(), live.records.size());
        } else {
            // Stops the test before the two reads below could go past the end of the list. Indexes
            // 5 and 6 are the first live steps, numbered from 0 again.
            ASSERT_GT(replayed.records.size(), live.records.size() + 2);
            EXPECT_EQ(replayed.indexes[live.records.size()], 0);
            EXPECT_EQ(replayed.indexes[live.records.size() + 1], 1);
        }
        playback.Stop();
        replayed.Dispose();
    }
}

}  // namespace
}  // namespace qor
