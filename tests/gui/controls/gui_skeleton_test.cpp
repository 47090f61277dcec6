/*
 * Tests the skeleton graphic by itself and the two asynchronous controls that load skeletons for
 * it. The fixture installs an in-memory loader as the loader service and holds its requests, so a
 * test decides when and in what order loads end. Controls are driven either by direct calls or
 * through a Lua table and PopAndApply, and the loader's lists of loads and unloads show whether
 * every asset was requested and released as often as it should be.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "control_lua_fixture.h"
#include "foundation/asset_interfaces/asset_loader.h"
#include "foundation/util/qor_service.h"
#include "gui/controls/skeleton/qor_gui_skeleton.h"
#include "gui/controls/skeleton/qor_gui_skeleton_controls.h"
#include "gui_skeleton_fixture.h"
#include "platform/engine/canvas/rect_transform.h"

namespace qor {
namespace {

struct Source final : IQorAssetLoaderSource {
    QorAssetLoader* current = nullptr;
    QorAssetLoader* currentLoader() override { return current; }
};

class GuiSkeletonTest : public test::ControlLuaTest {
protected:
    GuiSkeletonTest() {
        // Held requests stay open until Finish or CompleteRequests, which lets a test act while a
        // load is still in progress.
        loader.holdRequests = true;
        source.current = &loader;
        for (const char* guid : {"g-a", "g-b", "g-c"}) {
            // The skeleton is named after its GUID, so Shown and Unloaded can be compared with
            // GUID strings.
            auto data = test::GuiTestSkeleton(3, guid);
            assets.push_back(data);
            loader.Add(guid, engine::Handle<engine::Object>(data));
        }
    }
    QorGuiSkeleton& Graphic(const char* name, bool loop, bool alignToCenter) {
        auto object = scene.CreateObject(name);
        object->AddComponent<engine::RectTransform>();
        auto g = object->AddComponent<QorGuiSkeleton>();
        g->loop = loop;
        g->alignToCenter = alignToCenter;
        g->animationName = "wave";
        g->skeletonData = engine::Handle<QorSkeletonData>(assets[0]);
        // The rebuild comes last because it uses the fields above, and a looping graphic fits its
        // rectangle only at this point.
        g->RebuildSkeleton();
        return *g;
    }
    QorGuiDynamicAsyncSkeleton& Async() {
        auto& control = Make<QorGuiDynamicAsyncSkeleton>(
            "hero", [](engine::GameObject& object) { object.AddComponent<QorGuiSkeleton>(); });
        Register(control, "s");
        return control;
    }
    // Asks for the same key again to reach the request the control is waiting for, then completes
    // it. The third character of the GUID picks the asset: "g-b" gives 'b' - 'a' = 1, so
    // assets[1]. Other GUID forms would index out of range.
    void Finish(const std::string& guid) {
        loader.LoadAsync({guid, 0, QorUnityAssetType::SkeletonData})
            ->Complete(engine::Handle<engine::Object>(assets[static_cast<std::size_t>(guid[2] - 'a')]));
    }
    std::vector<std::string> Unloaded() const {
        std::vector<std::string> names;
        for (const auto& o : loader.unloads()) names.push_back(o ? o->name() : "none");
        return names;
    }
    // An empty result means that the control has no graphic or that the graphic has no skeleton
    // data.
    static std::string Shown(QorGuiDynamicAsyncSkeleton& c) {
        return c.skeleton && c.skeleton->skeletonData ? c.skeleton->skeletonData->name() : "";
    }

    QorMemoryAssetLoader loader;
    Source source;
    // Holds the address of source, so it is declared after it and is destroyed before it.
    QorService<IQorAssetLoaderSource>::Scope installSource{&source};
    std::vector<std::shared_ptr<QorSkeletonData>> assets;
};

using Strings = std::vector<std::string>;

// Catches a mesh without its name, a rectangle that does not cover the pose,
// the pivot formula of the graph graphic used here, and a looping animation
// refitted every frame (or a one-shot one not refitted).
TEST_F(GuiSkeletonTest, RectanglesFollowThePoseAsTheirAnimationLoops) {
    QorGuiSkeleton& looping = Graphic("loop", true, true);
    ASSERT_NE(looping.skeletonMesh(), nullptr);
    EXPECT_EQ(looping.skeletonMesh()->name(), "QorGuiSkeleton: loop");
    // Setup pose without a canvas: three 2 x 2 quads 2 apart, scale 1.
    const engine::RectTransform& rect = looping.rectTransform();
    EXPECT_FLOAT_EQ(rect.sizeDelta().x, 6);
    EXPECT_FLOAT_EQ(rect.sizeDelta().y, 2);
    // Centre (2, 0), size (6, 2): pivot ((3 - 2) / 6, (1 - 0) / 2).
    EXPECT_FLOAT_EQ(rect.pivot().x, 1.0f / 6);
    EXPECT_FLOAT_EQ(rect.pivot().y, 0.5f);
    // Half of "wave" moves bone 1 by 10, and bone 2 follows as its child. The bones are then at 0,
    // 12 and 14, so the pose spans -1 to 15, which is 16 wide.
    looping.Tick(0.5f);
    EXPECT_FLOAT_EQ(looping.rectTransform().sizeDelta().x, 6) << "a looping skeleton fits at rebuild only";
    EXPECT_FLOAT_EQ(looping.preferredWidth(), 16) << "the layout still sees the pose";

    QorGuiSkeleton& once = Graphic("once", false, false);
    once.Tick(0.5f);
    EXPECT_FLOAT_EQ(once.rectTransform().sizeDelta().x, 16) << "bone 1 moved 10 right: 2 + 10 + 2 + 2";
    EXPECT_FLOAT_EQ(once.rectTransform().pivot().x, 0.5f) << "no alignToCenter: the pivot stays";

    once.ClearSkeleton();
    EXPECT_EQ(once.skeletonMesh(), nullptr);
    EXPECT_FLOAT_EQ(once.preferredWidth(), 0);
}

// Catches an old skeleton cleared before the newest arrives, an older load shown
// over a newer one, an asset unloaded twice or never, and a control destroyed
// mid-load that keeps listening or keeps its load.
TEST_F(GuiSkeletonTest, NewestGuidWinsAndEveryLoadIsReleasedOnce) {
    auto& control = Async();
    control.SetSkeletonData("g-a", "wave", true, fix::One, FColor::white);
    Finish("g-a");
    EXPECT_EQ(Shown(control), "g-a");
    ASSERT_NE(control.skeleton->skeletonMesh(), nullptr);
    control.SetSkeletonData("g-b", "wave", true, fix::One, FColor::white);
    // Replaces the request for g-b before it has ended, so two loads are now open and only the
    // later one may be shown.
    control.SetSkeletonData("g-c", "jump", false, fix::One, FColor::white);
    EXPECT_EQ(Shown(control), "g-a") << "the old skeleton stays while loading";
    Finish("g-b");
    EXPECT_EQ(Shown(control), "g-a") << "a given-up load is never shown";
    // The given-up asset is released as soon as its load ends, without ever reaching the graphic.
    EXPECT_EQ(Unloaded(), Strings{"g-b"});
    Finish("g-c");
    EXPECT_EQ(Shown(control), "g-c");
    EXPECT_EQ(control.skeleton->animationName, "jump");
    // g-a is released only now, because it stayed on screen until g-c could take its place.
    EXPECT_EQ(Unloaded(), (Strings{"g-b", "g-a"}));

    // Leaves g-c shown and a new load of g-a open, so destroying the control has to deal with
    // both. The second g-a in the final list belongs to this second load.
    control.SetSkeletonData("g-a", "wave", true, fix::One, FColor::white);
    engine::DestroyImmediate(engine::Handle<engine::Object>::Of(control.gameObject()));
    EXPECT_EQ(Unloaded(), (Strings{"g-b", "g-a", "g-c"})) << "the shown one goes with the control";
    Finish("g-a");
    EXPECT_EQ(Unloaded(), (Strings{"g-b", "g-a", "g-c", "g-a"})) << "the load in progress goes when it ends";
}

// Catches a template GUID that is loaded again, a flag acting twice or left
// true in the table, and a nil GUID that clears the skeleton.
TEST_F(GuiSkeletonTest, ScriptsLoadOnlyNewGuidsAndResetOnce) {
    auto& control = Async();
    Run("s.skeletonData = {guid = 'g-a'}; s.animationName = 'wave'");
    PopAndApply(control, "s");
    EXPECT_EQ(loader.asyncLoads().size(), 1u);
    Finish("g-a");
    // Moves the time away from zero first; otherwise the reset below would have nothing to change.
    control.skeleton->Tick(0.5f);
    Run("s.resetCurrentTime = true");
    PopAndApply(control, "s");
    EXPECT_EQ(Eval("s.resetCurrentTime"), "false");
    EXPECT_EQ(control.skeleton->playerRuntime().track.currentTime, fix::Zero);
    // Time moves on again before the same table is applied a second time. A flag still true in the
    // table would put it back to zero.
    control.skeleton->Tick(0.25f);
    PopAndApply(control, "s");
    EXPECT_NE(control.skeleton->playerRuntime().track.currentTime, fix::Zero) << "the flag acts once";
    EXPECT_EQ(loader.asyncLoads().size(), 1u) << "the same GUID loads nothing";
    Run("s.skeletonData = nil");
    PopAndApply(control, "s");
    EXPECT_EQ(Shown(control), "") << "the asynchronous skeleton reads nil as no GUID";
    EXPECT_EQ(Unloaded(), Strings{"g-a"});
}

// Catches a graph skeleton that loads a skeleton it can never draw, and a nil
// table that clears what the scripts set.
TEST_F(GuiSkeletonTest, GraphSkeletonsNeedBothGuidsAndIgnoreNil) {
    auto& control = Make<QorGuiDynamicAsyncGraphSkeleton>(
        "boss", [](engine::GameObject& object) { object.AddComponent<QorGuiGraphSkeleton>(); });
    Register(control, "g");
    EXPECT_EQ(Eval("type(g.graphCommands)"), "table");
    // The commands reach the graph runtime although no skeleton is loaded, and the script's list
    // is emptied once they are taken.
    Run("g.skeletonData = {guid = 'g-a'}; g.graphCommands = {'jump', 'land'}");
    PopAndApply(control, "g");
    EXPECT_TRUE(loader.asyncLoads().empty()) << "no graph GUID: nothing is loaded";
    EXPECT_EQ(log.Count(engine::LogSeverity::Warning), 1u);
    EXPECT_EQ(Eval("#g.graphCommands"), "0");
    EXPECT_EQ(control.skeleton->graphRuntime().commands, (Strings{"jump", "land"}));
    // The kept g-a and the new g-b now form a full pair, so both are requested together: two loads
    // in all.
    Run("g.skeletonData = nil; g.graphData = {guid = 'g-b'}");
    PopAndApply(control, "g");
    EXPECT_EQ(control.skeletonDataGUID, "g-a") << "nil leaves the last GUID";
    EXPECT_EQ(loader.asyncLoads().size(), 2u);
    // Terminating before the requests complete leaves both results without a user, so each has to
    // be unloaded when it arrives.
    control.OnTerminated();
    loader.CompleteRequests();
    EXPECT_EQ(loader.unloads().size(), 2u) << "both loads go when they end";
}

}  // namespace
}  // namespace qor
