#include "runtime/loop/qor_play_mode.h"

#include <gtest/gtest.h>

#include "ecs/game_services.h"
#include "foundation/math/frandom.h"
#include "frame_test_support.h"
#include "platform/engine/base/clock.h"
#include "platform/engine/core/host_loop.h"
#include "run_services.h"
#include "runtime/loop/qor_data_folder.h"
#include "runtime/loop/qor_game.h"
#include "runtime/loop/qor_settings.h"
#include "testsupport/temp_dir.h"

namespace qor {
namespace {

constexpr std::int64_t kInterval = 71582792;

// A run that remembers what each step handed it.
class StepLog final : public QorGame {
public:
    StepLog() : QorGame("Vexa") {}
    struct Step {
        std::int32_t index;
        std::int64_t deltaRaw;
        QorFrameInfo* current;
        QorFrameInfo* previous;
    };
    std::vector<Step> steps;
    int postUpdates = 0;
    void Update(QorFrameInfo* current, QorFrameInfo* previous) override {
        steps.push_back({current->index, current->deltaTime.RawValue(), current, previous});
        QorGame::Update(current, previous);
    }
    void PostUpdate(QorFrameInfo* frame) override {
        ++postUpdates;
        QorGame::PostUpdate(frame);
    }
};

class QorPlayModeTest : public ::testing::Test {
protected:
    test::RunServices services_;
    test::FixedLocalTime clock_{0x1122334455667788};
    QorService<IQorLocalTime>::Scope clockInstalled_{&clock_};
    void TearDown() override { game_.Dispose(); }

    std::unique_ptr<QorPlayMode> Live() {
        auto mode = std::make_unique<QorPlayMode>("Vexa", &factory_, &collector_, &replays_);
        mode->Start();
        return mode;
    }
    std::unique_ptr<QorPlayMode> Playback(const std::vector<std::int64_t>& deltas) {
        auto mode = std::make_unique<QorPlayMode>("Vexa", &factory_, &collector_, &replays_,
                                                  test::ReplayWithDeltas(deltas, 99));
        mode->Start();
        return mode;
    }

    test::TempDir dir_;
    test::ScopedRunSettings settings_{dir_.str()};
    static std::int32_t Seed() { return static_cast<std::int32_t>(FRandom::instance()->seed()); }
    QorFrameInfoFactory factory_;
    QorFrameInfoCollector collector_;
    QorReplayFactory replays_;
    StepLog game_;
};

// 10 ms frames: nothing on the first, one interval on the second, the rest carried.
TEST_F(QorPlayModeTest, TenMillisecondFrames) {
    auto mode = Live();
    EXPECT_TRUE(mode->stepsLive());
    const fix ten = fix::FromFloat(0.01f);
    mode->Update(&game_, ten);
    EXPECT_TRUE(game_.steps.empty());
    mode->Update(&game_, ten);
    ASSERT_EQ(game_.steps.size(), 1u);
    EXPECT_EQ(game_.steps[0].deltaRaw, kInterval);
    EXPECT_EQ(mode->currentDeltaTime(), ten + ten - fix::FromRaw(kInterval));
    EXPECT_NEAR(mode->currentDeltaTime().AsDouble(), 0.00333, 0.0001);
    mode->Stop();
}

// One long frame is one step of whole intervals; the fraction carries over.
TEST_F(QorPlayModeTest, FiftyMillisecondFrameIsOneStep) {
    auto mode = Live();
    const fix fifty = fix::FromFloat(0.05f);
    ASSERT_EQ(fifty.RawValue(), 214748368);
    mode->Update(&game_, fifty);
    ASSERT_EQ(game_.steps.size(), 1u);
    EXPECT_EQ(game_.steps[0].deltaRaw, 143165584);
    EXPECT_EQ(mode->currentDeltaTime().RawValue(), 71582784);
    mode->Update(&game_, fix::FromRaw(8));
    ASSERT_EQ(game_.steps.size(), 2u);
    EXPECT_EQ(game_.steps[1].deltaRaw, kInterval);
    EXPECT_EQ(game_.steps[1].index, 1);
    mode->Stop();
}

// With vertical sync every engine frame is a step of the engine's frame time.
TEST_F(QorPlayModeTest, VSyncMakesEveryFrameAStep) {
    engine::ManualClock clock;
    engine::HostLoop loop(clock);
    loop.time().SetVSyncCount(1);
    auto mode = Live();
    for (std::int64_t raw : {1000, 50, 999999999}) mode->Update(&game_, fix::FromRaw(raw));
    ASSERT_EQ(game_.steps.size(), 3u);
    EXPECT_EQ(game_.steps[0].deltaRaw, 1000);
    EXPECT_EQ(game_.steps[1].deltaRaw, 50);
    EXPECT_EQ(game_.steps[2].deltaRaw, 999999999);
    EXPECT_EQ(mode->currentDeltaTime(), fix::Zero);
    mode->Stop();
}

// A live step hands its own record as both current and previous frame.
TEST_F(QorPlayModeTest, LiveStepPreviousIsCurrent) {
    auto mode = Live();
    mode->Update(&game_, fix::FromRaw(kInterval));
    ASSERT_EQ(game_.steps.size(), 1u);
    EXPECT_EQ(game_.steps[0].current, game_.steps[0].previous);
    EXPECT_EQ(game_.postUpdates, 1);
    EXPECT_EQ(Seed(), 0x55667788);
    EXPECT_EQ(mode->replay()->randomSeed, 0x55667788);
    mode->Stop();
}

struct SpeedCase {
    float speed;
    bool playback;
    std::vector<int> stepsPerFrame;  // for nine engine frames
};

// Steps per engine frame follow the speed: ceil in playback, one live, delays below 1.
TEST_F(QorPlayModeTest, SpeedsDecideStepsPerFrame) {
    const SpeedCase cases[] = {
        {3.0f, true, {3, 3, 3, 3, 3, 3, 3, 3, 3}},          {1.5f, true, {2, 2, 2, 2, 2, 2, 2, 2, 2}},
        {3.0f, false, {1, 1, 1, 1, 1, 1, 1, 1, 1}},         {0.5f, true, {0, 0, 1, 0, 0, 1, 0, 0, 1}},
        {0.5f, false, {0, 0, 1, 0, 0, 1, 0, 0, 1}},         {0.25f, true, {0, 0, 0, 0, 1, 0, 0, 0, 0}},
        {0.0f, true, {0, 0, 0, 0, 0, 0, 0, 0, 0}},          {-1.0f, false, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {std::nanf(""), true, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        auto mode = c.playback ? Playback(std::vector<std::int64_t>(100, kInterval)) : Live();
        mode->replaySpeed = c.speed;
        StepLog game;
        std::vector<int> got;
        for (int f = 0; f < 9; ++f) {
            const auto before = game.steps.size();
            mode->Update(&game, fix::FromRaw(kInterval));
            got.push_back(static_cast<int>(game.steps.size() - before));
        }
        EXPECT_EQ(got, c.stepsPerFrame) << "speed " << c.speed << (c.playback ? " playback" : " live");
        if (!(c.speed > 0)) {
            EXPECT_EQ(mode->currentDeltaTime(), fix::Zero);
        }
        mode->Stop();
        game.Dispose();
    }
}

// Pausing keeps the position; resuming goes on from there.
TEST_F(QorPlayModeTest, PauseAndResume) {
    auto mode = Playback({kInterval, kInterval, kInterval});
    mode->Update(&game_, fix::FromRaw(kInterval));
    mode->replaySpeed = 0;
    for (int i = 0; i < 5; ++i) mode->Update(&game_, fix::FromRaw(kInterval));
    mode->replaySpeed = 1;
    mode->Update(&game_, fix::FromRaw(kInterval));
    ASSERT_EQ(game_.steps.size(), 2u);
    EXPECT_EQ(game_.steps[1].index, 1);
    mode->Stop();
}

// Playback keeps the recorded timing, ends once, then stops or goes on live,
// and only then takes the device's input (a live run that refused it let no tap
// reach the interface).
TEST_F(QorPlayModeTest, PlaybackTimingAndEnd) {
    for (bool continueAfter : {false, true}) {
        settings_->continueAfterReplayEnds = continueAfter;
        auto mode = Playback({kInterval, 3 * kInterval, kInterval});
        int finished = 0;
        mode->AddReplayFinishHandler([&] { ++finished; });
        StepLog game;
        EXPECT_EQ(Seed(), 99);
        EXPECT_FALSE(mode->stepsLive()) << "playing back";
        for (int f = 0; f < 4; ++f) mode->Update(&game, fix::FromRaw(kInterval));
        // Frame 1 plays record 0; record 1 waits for three intervals (frames 2-4).
        ASSERT_EQ(game.steps.size(), 2u);
        EXPECT_EQ(game.steps[1].deltaRaw, 3 * kInterval);
        EXPECT_EQ(game.steps[0].previous, factory_.emptyFrame().get());
        EXPECT_FLOAT_EQ(mode->replayProgress(), 2.0f / 3.0f);
        mode->Update(&game, fix::FromRaw(kInterval));
        EXPECT_EQ(finished, 1);
        EXPECT_FLOAT_EQ(mode->replayProgress(), 1.0f);
        ASSERT_EQ(game.steps.size(), 3u);
        for (int f = 0; f < 3; ++f) mode->Update(&game, fix::FromRaw(kInterval));
        EXPECT_EQ(finished, 1);
        // Past the end the device is heard again only when the run goes on live.
        EXPECT_EQ(mode->stepsLive(), continueAfter);
        if (!continueAfter) {
            EXPECT_EQ(game.steps.size(), 3u);
        } else {
            ASSERT_EQ(game.steps.size(), 6u);
            // Live records after the end are numbered from 0 again.
            EXPECT_EQ(game.steps[3].index, 0);
            EXPECT_EQ(game.steps[4].index, 1);
            EXPECT_EQ(game.steps[5].index, 2);
            EXPECT_EQ(game.steps[5].deltaRaw, kInterval);
        }
        mode->Stop();
        game.Dispose();
    }
}

// A replay without records finishes at once instead of reading past its end.
TEST_F(QorPlayModeTest, EmptyReplayFinishesAtOnce) {
    auto mode = Playback({});
    int finished = 0;
    mode->AddReplayFinishHandler([&] { ++finished; });
    for (int f = 0; f < 3; ++f) mode->Update(&game_, fix::FromRaw(kInterval));
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(game_.steps.empty());
    EXPECT_FLOAT_EQ(mode->replayProgress(), 1.0f);
    mode->Stop();
}

// A replay that cannot be read fails Start with its name and leaves nothing running.
TEST_F(QorPlayModeTest, UnreadableReplayFailsStart) {
    const std::string missing = (dir_.path() / "gone.dgr").string();
    QorPlayMode mode("Vexa", &factory_, &collector_, &replays_, missing);
    try {
        mode.Start();
        FAIL();
    } catch (const IoError& e) {
        EXPECT_NE(std::string(e.what()).find(missing), std::string::npos);
    }
    EXPECT_EQ(mode.inputManager(), nullptr);
    EXPECT_EQ(mode.replay(), nullptr);
    EXPECT_EQ(QorFrameSources::current, nullptr);
    mode.Update(&game_, fix::FromRaw(kInterval));
    EXPECT_TRUE(game_.steps.empty());
}

// Records go back to the factory one step after they were made.
class CountingFactory final : public QorFrameInfoFactory {
public:
    std::vector<QorFrameInfo*> made, released;
    QorFrameInfoPtr CreateFrameInfo() override {
        auto f = QorFrameInfoFactory::CreateFrameInfo();
        made.push_back(f.get());
        return f;
    }
    void ReleaseFrameInfo(const QorFrameInfoPtr& frame) override { released.push_back(frame.get()); }
};

TEST_F(QorPlayModeTest, RecordsAreReleasedOneStepLater) {
    CountingFactory factory;
    QorPlayMode mode("Vexa", &factory, &collector_, &replays_);
    mode.Start();
    for (int f = 0; f < 3; ++f) mode.Update(&game_, fix::FromRaw(kInterval));
    ASSERT_EQ(factory.made.size(), 3u);
    EXPECT_EQ(factory.released, (std::vector<QorFrameInfo*>{factory.made[0], factory.made[1]}));
    mode.Stop();
}

// Live steps collect input and execute it; playback drops live input and executes
// the recorded input instead.
class InputLog final : public QorPlayModeInput {
public:
    std::vector<std::string>* log;
    explicit InputLog(std::vector<std::string>* l) : log(l) {}
    void CollectInputFrame(QorFrameInputPart&) override { log->push_back("collect"); }
    void Update(QorFrameInputPart&) override { log->push_back("execute"); }
    void Clear() override { log->push_back("clear"); }
    void Dispose() override { log->push_back("dispose"); }
};

TEST_F(QorPlayModeTest, InputRoadLiveAndPlayback) {
    std::vector<std::string> log;
    test::InputFactoryOf logs(
        [&](const std::string&) -> std::unique_ptr<QorPlayModeInput> { return std::make_unique<InputLog>(&log); });
    QorService<IQorInputManagerFactory>::Scope installed(&logs);
    auto live = Live();
    live->Update(&game_, fix::FromRaw(kInterval / 2));
    live->Update(&game_, fix::FromRaw(kInterval));
    live->Stop();
    EXPECT_EQ(log, (std::vector<std::string>{"collect", "execute", "dispose"}));
    log.clear();
    auto playback = Playback({kInterval});
    playback->Update(&game_, fix::FromRaw(kInterval / 2));
    playback->Update(&game_, fix::FromRaw(kInterval));
    playback->Update(&game_, fix::FromRaw(kInterval));
    playback->Stop();
    EXPECT_EQ(log, (std::vector<std::string>{"clear", "clear", "execute", "dispose"}));
}

// A null game makes Update do nothing, not even accumulate.
TEST_F(QorPlayModeTest, NullGameDoesNothing) {
    auto mode = Live();
    mode->Update(nullptr, fix::FromRaw(kInterval * 5));
    EXPECT_EQ(mode->currentDeltaTime(), fix::Zero);
    mode->Stop();
}

// A live run keeps its records; the saved file plays back the same steps.
TEST_F(QorPlayModeTest, SavedLiveRunPlaysBack) {
    auto live = Live();
    for (std::int64_t raw : {40000000, 80000000, 214748368, 71582792}) live->Update(&game_, fix::FromRaw(raw));
    const auto recorded = game_.steps;
    ASSERT_EQ(recorded.size(), 3u);
    const std::string path = live->SaveReplay("Crash");
    ASSERT_FALSE(path.empty());
    EXPECT_NE(path.find("Vexa_Crash_"), std::string::npos);
    live->Stop();

    QorPlayMode playback("Vexa", &factory_, &collector_, &replays_, path);
    playback.Start();
    EXPECT_EQ(Seed(), 0x55667788);
    StepLog replayed;
    for (int f = 0; f < 10; ++f) playback.Update(&replayed, fix::FromRaw(kInterval));
    ASSERT_EQ(replayed.steps.size(), recorded.size());
    for (std::size_t i = 0; i < recorded.size(); ++i) {
        EXPECT_EQ(replayed.steps[i].deltaRaw, recorded[i].deltaRaw) << i;
        EXPECT_EQ(replayed.steps[i].index, recorded[i].index) << i;
    }
    // Playing a replay writes no file.
    const auto files = std::distance(std::filesystem::directory_iterator(QorReplay::folder()), {});
    EXPECT_EQ(playback.SaveReplay("Crash"), "");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(QorReplay::folder()), {}), files);
    playback.Stop();
    replayed.Dispose();
}

}  // namespace
}  // namespace qor
