#include "devtools/profiler/qor_profiler.h"

#include <gtest/gtest.h>
#include <pthread.h>

#include <set>
#include <thread>

#include "devtools/profiler/qor_profiler_gui.h"
#include "foundation/util/qor_exception.h"
#include "platform/engine/base/clock.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/core/game_object.h"
#include "platform/engine/core/host_loop.h"
#include "platform/engine/core/scene.h"
#include "runtime/loop/qor_driver_services.h"
#include "testsupport/thrown_message.h"

namespace qor {
namespace {

std::string ThreadName() {
    char name[64] = {};
    pthread_getname_np(pthread_self(), name, sizeof name);
    return name;
}

// Catches a wrong rounding mode (truncation, halves away from zero) and a zero
// frame time dividing into infinity.
TEST(ProfilerFrameRate, ReciprocalRoundsHalfToEven) {
    const struct {
        float frameTime;
        int fps;
    } cases[] = {
        {1.0f / 60.0f, 60}, {0x1.020408p-6f, 64}, {0.1f, 10}, {0.0f, 0}, {-0.5f, 0}, {1e-12f, 2147483647},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QorProfiler::FramesPerSecond(c.frameTime), c.fps) << c.frameTime;
    }
    EXPECT_EQ(1.0f / 0x1.020408p-6f, 63.5f);  // the case above really is a half
    // No frame time's reciprocal is exactly 62.5 in single precision: the rounding alone.
    EXPECT_EQ(QorProfiler::RoundFrameRate(62.5f), 62);
    EXPECT_EQ(QorProfiler::RoundFrameRate(61.5f), 62);
    EXPECT_EQ(QorProfiler::RoundFrameRate(62.4999f), 62);
}

// An unmatched EndSample must not walk above the root, and a frame's tree must go
// back to the pool whole, so steps stop allocating.
TEST(ThreadProfiler, MismatchKeepsRootAndResetReturnsTree) {
    QorThreadProfiler profiler("worker");
    {
        engine::LogCapture log;
        profiler.EndSample();
        EXPECT_EQ(log.Count(engine::LogSeverity::Error, "BeginSample/EndSample mismatch"), 1u);
        EXPECT_EQ(&profiler.currentNode(), &profiler.rootNode());
        EXPECT_EQ(profiler.rootNode().name, "Root");
    }
    profiler.BeginSample("a");
    profiler.BeginSample("b");
    profiler.EndSample();
    profiler.BeginSample("c");
    EXPECT_EQ(profiler.currentNode().name, "c");
    EXPECT_EQ(profiler.currentNode().parent->name, "a");
    ASSERT_EQ(profiler.rootNode().children.size(), 1u);
    EXPECT_EQ(profiler.rootNode().children[0]->children.size(), 2u);
    EXPECT_EQ(profiler.nodePool().usedCount(), 4u);

    const std::size_t held = profiler.nodePool().usedCount() + profiler.nodePool().idleCount();
    for (int frame = 0; frame < 3; ++frame) {
        profiler.ResetFrame();
        EXPECT_EQ(profiler.nodePool().usedCount(), 1u);
        EXPECT_TRUE(profiler.rootNode().children.empty());
        EXPECT_EQ(profiler.rootNode().parent, nullptr);
        profiler.BeginSample("a");
        profiler.BeginSample("b");
        profiler.EndSample();
        profiler.BeginSample("c");
        EXPECT_EQ(profiler.nodePool().usedCount() + profiler.nodePool().idleCount(), held);
    }
}

// A node returned twice would sit twice in the free queue and be handed out twice.
TEST(ThreadProfiler, DeletingANodeTwiceFails) {
    QorObjectPool<QorThreadProfilerNode> pool(1);
    QorThreadProfilerNode* node = pool.New();
    pool.Delete(node);
    EXPECT_EQ(test::ThrownMessage<QorException>([&] { pool.Delete(node); }),
              "Object of type 'qor::QorThreadProfilerNode' has already been deleted.");
    EXPECT_EQ(pool.idleCount(), 1u);
}

struct LabelRecorder final : IQorImmediateGui {
    std::vector<std::pair<engine::Rect, std::string>> labels;
    void Label(const engine::Rect& rect, const std::string& text) override { labels.emplace_back(rect, text); }
};

class ProfilerOverlay : public ::testing::Test {
protected:
    // One engine frame of `frameTime` seconds, then the play mode's step hooks.
    void Frame(double frameTime) {
        clock.Advance(frameTime);
        loop.Tick();
        profiler.SubmitFrame();
        profiler.ResetFrame();
    }

    engine::ManualClock clock;
    engine::HostLoop loop{clock};
    engine::Scene scene{"Scene", &loop};
    QorProfiler profiler;
    LabelRecorder gui;
    QorService<IQorImmediateGui>::Scope guiInstalled{&gui};
};

// The text must lag one build interval behind and show every thread that profiled.
TEST_F(ProfilerOverlay, TextListsRateAndEveryThread) {
    profiler.Initialize();
    EXPECT_FALSE(profiler.overlayExists());
    EXPECT_EQ(profiler.overlayText(), "");
    profiler.ShowOverlay();
    ASSERT_TRUE(profiler.overlayExists());
    EXPECT_TRUE(scene.Find("QorProfilerGUI"));

    std::thread worker([&] {
        pthread_setname_np(pthread_self(), "sampler");
        profiler.ResetFrame();
    });
    worker.join();
    for (int i = 0; i < 29; ++i) Frame(1.0 / 60.0);
    EXPECT_EQ(profiler.overlayText(), "");  // under 0.5 s of engine time so far
    for (int i = 0; i < 2; ++i) Frame(1.0 / 60.0);
    // Threads in the order they first profiled.
    EXPECT_EQ(profiler.overlayText(), "FPS: 60\n\nsampler\n\n" + ThreadName() + "\n\n");

    ASSERT_FALSE(gui.labels.empty());
    EXPECT_EQ(gui.labels.back().first, (engine::Rect{10.0f, 100.0f, 300.0f, 800.0f}));
    EXPECT_EQ(gui.labels.back().second, profiler.overlayText());
}

// Rebuilding every step would make the overlay unreadable and cost every frame.
TEST_F(ProfilerOverlay, TextChangesAtMostEveryHalfSecond) {
    profiler.ShowOverlay();
    std::set<std::string> texts;
    int changes = 0;
    std::string last;
    // Two seconds of frames, each of a different length, so every build differs.
    double elapsed = 0.0;
    for (int i = 0; elapsed < 2.0; ++i) {
        const double frameTime = 1.0 / (40.0 + i % 40);
        elapsed += frameTime;
        Frame(frameTime);
        if (profiler.overlayText() != last) {
            ++changes;
            last = profiler.overlayText();
        }
    }
    EXPECT_GE(changes, 3);
    EXPECT_LE(changes, 4);
}

// Hidden, the overlay neither draws nor gathers time; shown again, it is the same one.
TEST_F(ProfilerOverlay, HideStopsDrawingAndShowReusesIt) {
    profiler.HideOverlay();  // nothing to hide yet
    EXPECT_FALSE(profiler.overlayExists());
    profiler.ShowOverlay();
    QorProfilerGUI* overlay = QorProfilerGUI::instance();
    Frame(0.25);
    profiler.HideOverlay();
    const std::size_t drawn = gui.labels.size();
    for (int i = 0; i < 10; ++i) Frame(0.25);
    EXPECT_EQ(gui.labels.size(), drawn);
    EXPECT_EQ(profiler.overlayText(), "");
    profiler.ShowOverlay();
    EXPECT_EQ(QorProfilerGUI::instance(), overlay);
    EXPECT_EQ(scene.rootObjects().size(), 1u);
    Frame(0.25);
    Frame(0.25);
    EXPECT_EQ(profiler.overlayText().substr(0, 7), "FPS: 4\n");
    EXPECT_GT(gui.labels.size(), drawn);
}

}  // namespace
}  // namespace qor
