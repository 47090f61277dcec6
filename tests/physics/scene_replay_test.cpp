// A 200-body scene run live through the play mode, twice, and played back from a
// saved replay: every step's transforms, velocities, tree and events must agree.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "../runtime/loop/frame_test_support.h"
#include "../runtime/loop/run_services.h"
#include "foundation/math/frandom.h"
#include "physics_fixture.h"
#include "runtime/loop/qor_game.h"
#include "runtime/loop/qor_play_mode.h"
#include "runtime/loop/qor_settings.h"
#include "testsupport/temp_dir.h"

namespace qor {
namespace {

// Ten seconds of play where the build is optimised; unoptimised and sanitised builds
// run five, past the settling of the falling bodies, to keep the suite quick there.
#if defined(__OPTIMIZE__) && !defined(__SANITIZE_ADDRESS__)
constexpr int kSteps = 600;
#else
constexpr int kSteps = 300;
#endif

// Builds the scene from the run's random numbers on its first step and folds each
// step's state into one hash.
class SceneGame final : public QorGame {
public:
    SceneGame() : QorGame("Vexa") {}
    std::vector<std::uint64_t> hashes;

    void Update(QorFrameInfo* current, QorFrameInfo* previous) override {
        if (!built_) Build();
        events_.clear();
        QorGame::Update(current, previous);
    }
    void PostUpdate(QorFrameInfo* frame) override {
        QorGame::PostUpdate(frame);
        hashes.push_back(Hash());
    }

private:
    // A value on the 1/64 grid in [0, range).
    static fix Grid(std::uint32_t range) {
        return fix::FromRaw(static_cast<std::int64_t>(FRandom::instance()->NextUInt32() % (range * 64u)) << 26);
    }
    void Build() {
        built_ = true;
        QorWorld& w = *world();
        test::MakeBox(w, test::V(0, -1, 0), test::V(200, 2, 200));
        for (int i = 0; i < 200; ++i) {
            const QorEntity e = test::MakeBox(w, {Grid(100) - fix(50), Grid(20) + fix(1), Grid(100) - fix(50)},
                                              FVector3::one, i % 7 == 0);
            if (i % 5 == 0) continue;
            test::MakeBody(e, {Grid(8) - fix(4), fix::Zero, Grid(8) - fix(4)}, fix::One);
            if (i % 11 == 0) e.GetComp<QorColliderComp>().colliderType = QorColliderType::Point;
        }
    }
    std::uint64_t Hash() const {
        std::uint64_t h = 1469598103934665603ull;
        const auto mix = [&h](std::int64_t v) { h = (h ^ static_cast<std::uint64_t>(v)) * 1099511628211ull; };
        auto& transforms = QorCompCollection<QorTransformComp>::instance();
        for (const int i : transforms) {
            const FVector3& p = transforms.Item(i).comp.position;
            mix(p.x.RawValue()), mix(p.y.RawValue()), mix(p.z.RawValue());
        }
        auto& bodies = QorCompCollection<QorRigidbodyComp>::instance();
        for (const int i : bodies) {
            const FVector3& v = bodies.Item(i).comp.velocity;
            mix(v.x.RawValue()), mix(v.y.RawValue()), mix(v.z.RawValue());
        }
        const QorBVHTree& tree = QorPhysicsWorldUtil::GetWorld().tree;
        mix(tree.root);
        for (const QorBVHNode& node : tree.nodes) {
            mix(node.parent), mix(node.child1), mix(node.height), mix(node.aabb.center.x.RawValue());
        }
        for (const auto& e : events_) {
            for (const char c : e) mix(c);
        }
        return h;
    }

    bool built_ = false;
    std::vector<std::string> events_;
    test::RecordedContactEvents recorded_{events_};
};

class SceneReplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto settings = std::make_shared<QorPhysicsSettings>();
        test::CollideAll(*settings);
        resources_.Add(QorPhysicsSettings::assetName, engine::Handle<engine::Object>(settings));
        previousResources_ = engine::Resources::SetCurrent(&resources_);
        AddPhysicsSystems(services_.systems);
    }
    void TearDown() override { engine::Resources::SetCurrent(previousResources_); }

    // A live run fed uneven engine frames, so that steps of one and of two intervals
    // are recorded; returns the hashes and the saved replay's path.
    std::vector<std::uint64_t> Live(std::string* replayPath) {
        SceneGame game;
        game.Initialize();
        QorPlayMode mode("Vexa", &factory_, &collector_, &replays_);
        mode.Start();
        const fix interval = QorSettings::frameInterval;
        const fix frames[] = {interval, interval * fix::Two, interval * fix::Half, interval * fix::Half};
        for (int f = 0; game.hashes.size() < kSteps; ++f) mode.Update(&game, frames[f % 4]);
        if (replayPath) *replayPath = mode.SaveReplay("");
        mode.Stop();
        game.Dispose();
        return game.hashes;
    }

    std::vector<std::uint64_t> Playback(const std::string& path) {
        SceneGame game;
        game.Initialize();
        QorPlayMode mode("Vexa", &factory_, &collector_, &replays_, path);
        mode.Start();
        bool finished = false;
        mode.AddReplayFinishHandler([&] { finished = true; });
        while (!finished && game.hashes.size() < kSteps + 1) mode.Update(&game, QorSettings::frameInterval);
        mode.Stop();
        game.Dispose();
        return game.hashes;
    }

    test::RunServices services_;
    test::FixedLocalTime clock_{638000000012345678};
    QorService<IQorLocalTime>::Scope clockInstalled_{&clock_};
    test::TempDir dir_;
    test::ScopedRunSettings settings_{dir_.str()};
    QorFrameInfoFactory factory_;
    QorFrameInfoCollector collector_;
    QorReplayFactory replays_;
    engine::MemoryResources resources_;
    engine::Resources* previousResources_ = nullptr;
};

// Catches anything run-dependent (hash order, addresses, uninitialised state) in the step.
TEST_F(SceneReplayTest, TwoLiveRunsAgreeStepByStep) {
    const std::vector<std::uint64_t> first = Live(nullptr);
    ASSERT_EQ(first.size(), static_cast<std::size_t>(kSteps));
    EXPECT_EQ(Live(nullptr), first);
}

// Catches anything of the scene's run that its replay does not carry.
TEST_F(SceneReplayTest, TheReplayAgreesWithItsRunStepByStep) {
    std::string path;
    const std::vector<std::uint64_t> live = Live(&path);
    ASSERT_EQ(live.size(), static_cast<std::size_t>(kSteps));
    ASSERT_FALSE(path.empty());
    // Another clock: the playback takes the seed, like the steps, from the replay.
    test::FixedLocalTime otherClock{5};
    QorService<IQorLocalTime>::Scope otherClockInstalled{&otherClock};
    EXPECT_EQ(Playback(path), live);
}

}  // namespace
}  // namespace qor
