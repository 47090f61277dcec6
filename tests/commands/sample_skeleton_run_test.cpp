#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "animation/model/qor_render_data.h"
#include "gui/controls/skeleton/qor_gui_skeleton.h"
#include "platform/engine/core/scene.h"
#include "program_run_fixture.h"

namespace qor {
namespace {

// The highest and the rightmost vertex of the sample window's skeleton, frame
// by frame, as its canvas renderer holds them.
struct Shapes {
    std::vector<int> frames;
    std::vector<std::pair<float, float>> extents;
    // The extents from the first frame at or after `frame` on.
    std::vector<std::pair<float, float>> from(int frame) const {
        const auto at = std::lower_bound(frames.begin(), frames.end(), frame) - frames.begin();
        return {extents.begin() + at, extents.end()};
    }
    std::set<std::pair<float, float>> distinct() const { return {extents.begin(), extents.end()}; }
    float top(std::size_t from, std::size_t to) const {
        float y = -1e30f;
        for (std::size_t i = from; i < std::min(to, extents.size()); ++i) y = std::max(y, extents[i].second);
        return y;
    }
};

class SampleSkeletonRunTest : public test::ProgramRunTest {
protected:
    Hooks Watch(Shapes& shapes) {
        Hooks hooks;
        hooks.afterFrame = [&shapes](const Frame& f) {
            engine::Handle<engine::GameObject> mascot = f.scene.Find("Mascot");
            QorGuiSkeleton* g = mascot ? mascot->GetComponent<QorGuiSkeleton>().get() : nullptr;
            if (g == nullptr || g->skeletonMesh() == nullptr) return true;
            const engine::Mesh& mesh = g->canvasRenderer().mesh();
            float right = -1e30f, top = -1e30f;
            for (int i = 0; i < mesh.vertexBufferCount(); ++i) {
                const auto v = mesh.GetVertex<QorVertex>(i);
                right = std::max(right, v.position.x);
                top = std::max(top, v.position.y);
            }
            if (mesh.vertexBufferCount() == 0) return true;
            shapes.frames.push_back(f.index);
            shapes.extents.emplace_back(right, top);
            return true;
        };
        return hooks;
    }
};

// Catches an interface skeleton of the sample whose canvas mesh stands still,
// does not follow the animation the scripts switch to, or differs in a replay.
TEST_F(SampleSkeletonRunTest, TheWindowsSkeletonMeshFollowsTheScriptsLiveAndInReplay) {
    Shapes live;
    const Outcome run = Run("", 60, "skeleton ", Watch(live));
    ASSERT_EQ(run.lines.size(), 2u);
    EXPECT_TRUE(run.lines[0].starts_with("skeleton 118 plays wave in step ")) << run.lines[0];
    EXPECT_EQ(run.lines[1], "skeleton 118 plays jump in step 30");
    ASSERT_GT(live.extents.size(), 20u) << "the skeleton loads and draws";
    EXPECT_GT(live.distinct().size(), 10u) << "the mesh moves with the animation";
    // The first frames play "wave" alone; the last ones are well into "jump".
    const std::size_t n = live.extents.size();
    EXPECT_GT(live.top(n - 10, n), live.top(0, 15) + 20) << "the jump lifts the root";

    // The skeleton's asset load is the interface's own, not the record's: it may
    // arrive a frame apart. The pose then runs on alike, and from the step that
    // switches to "jump" the mesh is the live one frame by frame.
    Shapes played;
    const Outcome replay = Run(run.replay, 100, "skeleton ", Watch(played));
    EXPECT_EQ(replay.lines, run.lines);
    ASSERT_GT(played.extents.size(), 20u);
    EXPECT_LE(std::abs(played.frames[0] - live.frames[0]), 1);
    const std::size_t wave =
        static_cast<std::size_t>(std::min(std::ranges::count_if(played.frames, [](int i) { return i < 30; }),
                                          std::ranges::count_if(live.frames, [](int i) { return i < 30; })));
    EXPECT_TRUE(
        std::equal(played.extents.begin(), played.extents.begin() + static_cast<long>(wave), live.extents.begin()))
        << "the wave plays from the load on";
    const auto jump = live.from(30);
    const auto playedJump = played.from(30);
    // The playback ends with its last record, a frame before the live run did.
    const std::size_t common = std::min(jump.size(), playedJump.size());
    ASSERT_GT(common, 20u);
    EXPECT_TRUE(std::equal(jump.begin(), jump.begin() + static_cast<long>(common), playedJump.begin()))
        << "the jump is the live one";
}

}  // namespace
}  // namespace qor
