/*
 * Drives small GUI helpers through live scene objects and a clock that moves only when told to,
 * then compares the state they leave with written-out values. Most tests build a World, add
 * objects to its scene and call Frame to advance time and tick the loop. Where a component starts
 * work on activation, its object is switched off first, its public fields are filled in, and only
 * then is it switched on. The cache and scene tests build the clock, loop and scenes themselves,
 * because they also need an asset system or more than one scene. Screen size, the playing flag and
 * the video files are set through static calls, so they are not confined to one World.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "foundation/util/qor_service.h"
#include "game/gui/utilities/aspect_ratio_limiter.h"
#include "game/gui/utilities/auto_grid_settings.h"
#include "game/gui/utilities/cache_clear.h"
#include "game/gui/utilities/click_event_penetration.h"
#include "game/gui/utilities/editor_aids.h"
#include "game/gui/utilities/gray_scale_image_group.h"
#include "game/gui/utilities/image_collection.h"
#include "game/gui/utilities/image_localizer.h"
#include "game/gui/utilities/interface_helpers.h"
#include "game/gui/utilities/test_cube_archetype.h"
#include "game/gui/utilities/ui_text_effect.h"
#include "game/gui/utilities/view_panel_controller.h"
#include "gui/core/qor_gui_button.h"
#include "gui/toolkit/events/base_raycaster.h"
#include "gui/toolkit/events/event_system.h"
#include "gui/toolkit/graphics/image.h"
#include "gui/toolkit/graphics/vertex_helper.h"
#include "gui/toolkit/layout/layout_group.h"
#include "platform/engine/assets/asset_system.h"
#include "platform/engine/assets/caching.h"
#include "platform/engine/base/application.h"
#include "platform/engine/base/clock.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/canvas/rect_transform.h"
#include "platform/engine/core/animator.h"
#include "platform/engine/core/host_loop.h"
#include "platform/engine/core/scene.h"
#include "platform/engine/core/screen.h"
#include "platform/engine/core/transform.h"
#include "platform/engine/render/render_objects.h"
#include "platform/media/video_player.h"
#include "runtime/loop/qor_driver_services.h"

namespace qor {
namespace {

using engine::GameObject;
using engine::Handle;
using engine::Vector2;

// The member order matters: the loop is built on the clock and the scene on the loop, so each must
// exist before the next and is destroyed after it.
struct World {
    engine::ManualClock clock;
    engine::HostLoop loop{clock};
    engine::Scene scene{"UI", &loop};
    // Time moves before the tick, so components updated in this frame already see the new time. A
    // tick without the advance would run a frame of zero length.
    void Frame(float seconds = 0.1f) {
        clock.Advance(seconds);
        loop.Tick();
    }
    // A null parent leaves the object at the root of the scene. Parenting comes before the
    // RectTransform is added, so the size is set on an object already in its final place in the
    // tree.
    Handle<GameObject> Rect(const std::string& name, Vector2 size, engine::Transform* parent = nullptr) {
        auto object = scene.CreateObject(name);
        if (parent != nullptr) object->transform().SetParent(parent);
        object->AddComponent<engine::RectTransform>()->SetSizeDelta(size);
        return object;
    }
};

// Catches a 16:9 screen letterboxed (the test is strict), bars of the wrong
// height or on the wrong edges, children not put in the band, and a new child
// left unlaid until the screen changes.
TEST(AspectRatioLimiterTest, LetterboxesScreensNarrowerThanSixteenByNine) {
    const struct {
        int width, height;
        bool letterboxed;
    } cases[] = {{2048, 1536, true}, {1920, 1080, false}, {2400, 1080, false}};
    // The ratios are 2048 / 1536 = 1.33, below 16 / 9 = 1.78; 1920 / 1080, exactly 16 / 9; and
    // 2400 / 1080 = 2.22, above it. Only the first may get visible bars.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        World w;
        // The resolution is static, so every pass sets its own before the limiter gets its first
        // frame.
        engine::Screen::SetResolution(c.width, c.height);
        auto bar = w.Rect("Bar", {10.0f, 10.0f});
        // The bar template is scaled by 2 so that the later check for a scale of 1 can tell a bar
        // whose scale was reset from one that kept the template's.
        bar->transform().SetLocalScale({2.0f, 2.0f, 2.0f});
        auto root = w.Rect("Root", {2048.0f, 1536.0f});
        auto content = w.Rect("Content", {400.0f, 100.0f}, &root->transform());
        // Adding the limiter to an inactive object leaves time to assign blackBar before
        // activation; on an active object it could start without a template.
        root->SetActive(false);
        auto limiter = root->AddComponent<QorGuiAspectRatioLimiter>();
        limiter->blackBar = bar;
        root->SetActive(true);
        w.Frame();
        ASSERT_NE(limiter->blackBarTop(), nullptr);
        GameObject& top = *limiter->blackBarTop();
        GameObject& bottom = *limiter->blackBarBottom();
        auto shape = content->GetComponent<engine::RectTransform>();
        EXPECT_EQ(top.activeSelf(), c.letterboxed);
        EXPECT_EQ(bottom.activeSelf(), c.letterboxed);
        if (c.letterboxed) {
            EXPECT_EQ(shape->anchorMin(), (Vector2{0.0f, 0.5f}));
            EXPECT_EQ(shape->anchorMax(), (Vector2{1.0f, 0.5f}));
            // The child is 400 wide, so its height becomes 400 * 9 / 16 = 225 in place of the 100
            // it was created with.
            EXPECT_FLOAT_EQ(shape->sizeDelta().y, 400.0f * 9.0f / 16.0f);
            auto topRect = top.GetComponent<engine::RectTransform>();
            // The bar is as tall as the whole surplus, not half of it: 2048 * 9 / 16 = 1152, and
            // 1536 - 1152 = 384.
            EXPECT_NEAR(topRect->sizeDelta().y, 1536.0f - 2048.0f * 9.0f / 16.0f, 1e-3f);
            EXPECT_EQ(topRect->anchorMax(), (Vector2{1.0f, 0.0f})) << "the top bar sits on the bottom edge";
            EXPECT_EQ(bottom.GetComponent<engine::RectTransform>()->anchorMin(), (Vector2{0.0f, 1.0f}));
            EXPECT_EQ(top.transform().localScale().x, 1.0f);
            EXPECT_EQ(top.transform().GetSiblingIndex(), 1) << "the bars go last, top first";
            EXPECT_EQ(bottom.transform().GetSiblingIndex(), 2);
        } else {
            // Without letterboxing the child is stretched: a zero size delta with its upper anchor
            // at the far corner means it has no size of its own beyond the anchors.
            EXPECT_EQ(shape->anchorMax(), (Vector2{1.0f, 1.0f}));
            EXPECT_EQ(shape->sizeDelta(), (Vector2{0.0f, 0.0f}));
        }
        EXPECT_EQ(limiter->lastScreenSize().x, static_cast<float>(c.width));

        auto late = w.Rect("Late", {400.0f, 50.0f}, &root->transform());
        w.Frame();
        auto lateShape = late->GetComponent<engine::RectTransform>();
        EXPECT_EQ(lateShape->anchorMax().y, c.letterboxed ? 0.5f : 1.0f) << "a new child is laid out that frame";
        // The four are Content, the two bars and Late. The count is the same in the wide cases,
        // because the bars exist there too and are only inactive.
        EXPECT_EQ(limiter->lastChildCount(), 4);
    }
}

// A carousel with a given number of image children and three buttons, ready to run its first
// frame. The World comes first, so it outlives the handles into its scene.
struct Carousel {
    World w;
    Handle<GameObject> object;
    Handle<QorImageCollection> carousel;
    Handle<engine::Animator> animator;
    Handle<QorGuiButton> left, right, change;

    explicit Carousel(int images) {
        object = w.scene.CreateObject("Carousel");
        for (int i = 0; i < images; ++i)
            w.scene.CreateObject("Image" + std::to_string(i))->transform().SetParent(&object->transform());
        // The buttons are created at the scene root, not under the carousel, so the children of
        // the carousel object are exactly its images.
        left = w.scene.CreateObject("Left")->AddComponent<QorGuiButton>();
        right = w.scene.CreateObject("Right")->AddComponent<QorGuiButton>();
        change = w.scene.CreateObject("Change")->AddComponent<QorGuiButton>();
        object->SetActive(false);
        animator = object->AddComponent<engine::Animator>();
        carousel = object->AddComponent<QorImageCollection>();
        // The three times add up to 0.25 + 1.0 + 0.25 = 1.5 seconds, which is 15 frames of the
        // default 0.1 seconds.
        carousel->fadeInStep = 0.25f;
        carousel->step = 1.0f;
        carousel->fadeOutStep = 0.25f;
        carousel->leftButton = left;
        carousel->rightButton = right;
        carousel->changeButton = change;
        object->SetActive(true);
    }
    // Keeps only the state names, in the order the animator was asked to play them, so a test can
    // compare the sequence without its other data.
    std::vector<std::string> Played() const {
        std::vector<std::string> states;
        for (const auto& p : animator->playedStates()) states.push_back(p.stateName);
        return states;
    }
    // The index is not checked, so the caller must stay below the number of images the carousel
    // was built with.
    bool Shown(int i) const { return carousel->images()[static_cast<std::size_t>(i)]->activeSelf(); }
};

// Catches a single image that leaves the arrows up or stops fading, an empty
// carousel that rotates (a division by zero), and buttons that move the wrong way.
TEST(ImageCollectionTest, RotatesItsImagesAndTheButtonsMoveIt) {
    {
        Carousel one{1};
        one.w.Frame();
        EXPECT_FALSE(one.left->gameObject().activeSelf());
        EXPECT_FALSE(one.right->gameObject().activeSelf());
        EXPECT_TRUE(one.Shown(0));
        // Twenty frames are 2 seconds, past the 1.5 that the three steps add up to, so the second
        // fade-in has been played by then.
        for (int i = 0; i < 20; ++i) one.w.Frame();
        const std::vector<std::string> played = one.Played();
        ASSERT_GE(played.size(), 3u);
        EXPECT_EQ(played[0], "FadeIn");
        EXPECT_EQ(played[1], "FadeOut");
        EXPECT_EQ(played[2], "FadeIn") << "one image keeps fading in and out";
    }
    {
        Carousel none{0};
        none.w.Frame();
        EXPECT_FALSE(none.carousel->rotating());
        // Both directions are called with no images, where wrapping an index by the image count
        // would divide by zero. Nothing may be played either.
        none.carousel->ChangeImage();
        none.carousel->ChangeImageR();
        EXPECT_TRUE(none.Played().empty());
    }
    Carousel three{3};
    three.w.Frame();
    EXPECT_TRUE(three.left->gameObject().activeSelf());
    EXPECT_TRUE(three.Shown(0));
    EXPECT_FALSE(three.Shown(1));
    // Calls the first listener on the button directly, without a pointer event. This needs the
    // carousel to have registered it, which is why a frame has run before. The index then goes 0
    // to 2 by wrapping, 2 back to 0, and 0 to 1.
    three.left->onClick()[0]();
    EXPECT_EQ(three.carousel->currentIndex(), 2) << "back from the first is the last";
    EXPECT_FALSE(three.Shown(0));
    EXPECT_TRUE(three.Shown(2));
    three.right->onClick()[0]();
    EXPECT_EQ(three.carousel->currentIndex(), 0);
    three.change->onClick()[0]();
    EXPECT_EQ(three.carousel->currentIndex(), 1);
    three.carousel->Stop();
    EXPECT_FALSE(three.carousel->rotating()) << "Stop ends a rotation the buttons restarted";
}

// Catches the grid spacing keyed on the child count itself rather than a third
// of it, and a spacing changed when no entry matches.
TEST(AutoGridSettingsTest, SpacingFollowsAThirdOfTheChildCount) {
    World w;
    auto object = w.scene.CreateObject("Grid");
    auto grid = object->AddComponent<GridLayoutGroup>();
    grid->SetSpacing({1.0f, 1.0f});
    auto settings = object->AddComponent<AutoGridSettings>();
    // Seven children give 7 / 3 = 2 in whole numbers. The entry for 7 would win if the raw count
    // were the key, and the second entry for 2 shows that the first match is the one used.
    settings->spacings = {{7, {70.0f, 70.0f}}, {2, {20.0f, 10.0f}}, {2, {99.0f, 99.0f}}};
    for (int i = 0; i < 7; ++i) w.scene.CreateObject("Cell")->transform().SetParent(&object->transform());
    w.Frame();
    EXPECT_EQ(grid->spacing(), (Vector2{20.0f, 10.0f}));
    for (int i = 0; i < 3; ++i) w.scene.CreateObject("Cell")->transform().SetParent(&object->transform());
    // The spacing is put back to 1 before the second frame; otherwise the {20, 10} from the first
    // match could not be told from a value newly written. Ten children give 10 / 3 = 3, which has
    // no entry.
    grid->SetSpacing({1.0f, 1.0f});
    w.Frame();
    EXPECT_EQ(grid->spacing(), (Vector2{1.0f, 1.0f})) << "no entry for 10 / 3";
}

// A raycaster that reports a fixed list whatever the pointer position. The order of hits is the
// order from front to back, and the index rises with it. The pointers are not owned, so the
// objects must live as long as the raycasts.
class Listed final : public BaseRaycaster {
public:
    std::vector<GameObject*> hits;
    void Raycast(PointerEventData&, std::vector<RaycastResult>& out) override {
        for (std::size_t i = 0; i < hits.size(); ++i) {
            RaycastResult r;
            r.gameObject = hits[i]->handle();
            r.index = static_cast<float>(i);
            out.push_back(r);
        }
    }
    const engine::Camera* eventCamera() const override { return nullptr; }
};

// Counts the clicks that reach its object, so a test can tell no delivery, one delivery and
// several apart.
class Counter final : public engine::Behaviour, public IPointerClickHandler {
public:
    int clicks = 0;
    void OnPointerClick(PointerEventData&) override { ++clicks; }
};

// Catches a pass-through that reaches an object in front of it, every handler
// behind it instead of the first, or itself again.
TEST(ClickEventPenetrationTest, ReachesTheFirstHandlerBehind) {
    World w;
    auto system = w.scene.CreateObject("Events")->AddComponent<EventSystem>();
    auto raycaster = w.scene.CreateObject("Rays")->AddComponent<Listed>();
    auto front = w.scene.CreateObject("Front");
    auto frontCounter = front->AddComponent<Counter>();
    auto self = w.scene.CreateObject("Glass");
    auto glass = self->AddComponent<ClickEventPenetration>();
    auto plain = w.scene.CreateObject("Plain");
    auto first = w.scene.CreateObject("First");
    auto firstCounter = first->AddComponent<Counter>();
    auto second = w.scene.CreateObject("Second");
    auto secondCounter = second->AddComponent<Counter>();
    // The list covers each case in turn: a handler in front of the glass, the glass itself, an
    // object without a handler that must be skipped, the handler that should get the click, and
    // one more that should not.
    raycaster->hits = {front.get(), self.get(), plain.get(), first.get(), second.get()};
    w.Frame();
    PointerEventData click{system.get()};
    // The click is handed straight to the glass, so whatever the counters show was passed on by it
    // and not by the event system.
    glass->OnPointerClick(click);
    EXPECT_EQ(frontCounter->clicks, 0);
    EXPECT_EQ(firstCounter->clicks, 1);
    EXPECT_EQ(secondCounter->clicks, 0);
}

// Catches a group that copies materials again on every switch (leaking them),
// switches the shared material, or misses its children.
TEST(GrayScaleImageGroupTest, ReusesTheMaterialsOfTheFirstSwitch) {
    World w;
    auto shared = Handle<engine::Material>::Make();
    auto group = w.scene.CreateObject("Group");
    group->SetActive(false);
    auto image = w.scene.CreateObject("Icon")->AddComponent<Image>();
    image->gameObject().transform().SetParent(&group->transform());
    auto hidden = w.scene.CreateObject("Hidden");
    hidden->transform().SetParent(&group->transform());
    hidden->SetActive(false);
    // Hidden is switched off itself, not just through its parent, so it stays inactive when the
    // group is activated.
    hidden->AddComponent<Image>()->SetMaterial(shared);
    image->SetMaterial(shared);
    auto listed = w.scene.CreateObject("Listed")->AddComponent<Image>();
    listed->SetMaterial(shared);
    auto grey = group->AddComponent<GrayScaleImageGroup>();
    // Both covers the images under the group as well as those in the list; Listed sits outside the
    // group and can only be found through the list.
    grey->mode = GrayScaleImageGroup::Mode::Both;
    grey->list = {listed};
    group->SetActive(true);
    // Three images start on the shared material, yet two copies are expected. Icon and Listed are
    // read below, and Hidden is the one that is inactive.
    ASSERT_EQ(grey->materials().size(), 2u);
    // This is a copy of the list of handles, so it can still be asked about after the group is
    // gone. It also fixes which materials the first switch made, for comparison after the second.
    const auto made = grey->materials();
    EXPECT_NE(image->material().get(), shared.get());
    EXPECT_EQ(image->material()->GetFloat("_GrayScale"), 1.0f);
    EXPECT_EQ(listed->material()->GetFloat("_GrayScale"), 1.0f);
    EXPECT_EQ(shared->GetFloat("_GrayScale"), 0.0f);
    // Switching off sets the value on the copy back to 0 and leaves the copy on the image; the
    // next activation can then use it again without making another.
    group->SetActive(false);
    EXPECT_EQ(image->material()->GetFloat("_GrayScale"), 0.0f);
    group->SetActive(true);
    EXPECT_EQ(grey->materials().size(), 2u);
    EXPECT_EQ(image->material().get(), made[0].get());
    EXPECT_EQ(image->material()->GetFloat("_GrayScale"), 1.0f);
    w.scene.DestroyImmediate(group);
    EXPECT_FALSE(made[0]) << "the copies go with the group";
}

// Catches a ring with the wrong vertex order, winding or texture coordinates,
// and a mesh not uploaded or not given to the filter.
TEST(StarMeshCreaterTest, BuildsARingOfQuads) {
    World w;
    auto object = w.scene.CreateObject("Star");
    auto filter = object->AddComponent<engine::MeshFilter>();
    object->AddComponent<StarMeshCreater>();
    w.Frame();
    ASSERT_TRUE(filter->sharedMesh);
    const engine::Mesh& mesh = *filter->sharedMesh;
    // Eight quads of 4 vertices make 32, and 8 quads of 6 indices make 48. The quads share no
    // vertices, so quad q starts at vertex 4 * q.
    ASSERT_EQ(mesh.vertices.size(), 32u);
    ASSERT_EQ(mesh.triangles.size(), 48u);
    EXPECT_EQ((std::vector<int>(mesh.triangles.begin(), mesh.triangles.begin() + 6)),
              (std::vector<int>{0, 2, 1, 1, 2, 3}));
    // The last quad starts at vertex 28, so its second triangle, 1, 2, 3 in the first quad,
    // becomes 29, 30, 31.
    EXPECT_EQ((std::vector<int>(mesh.triangles.end() - 3, mesh.triangles.end())), (std::vector<int>{29, 30, 31}));
    // Even vertices lie on the inner radius 1 and odd ones on the outer radius 2, with the angle
    // measured from the y axis. Vertex 3 is the outer one after a step of 45 degrees, an eighth of
    // a turn: x = 2 * sin(45 degrees), about 1.414.
    EXPECT_NEAR(mesh.vertices[0].y, 1.0f, 1e-6f);
    EXPECT_NEAR(mesh.vertices[1].y, 2.0f, 1e-6f);
    EXPECT_NEAR(mesh.vertices[3].x, 2.0f * std::sin(0.25f * 3.14159265f), 1e-5f);
    EXPECT_EQ(mesh.uv[3].x, mesh.vertices[3].x);
    EXPECT_EQ(mesh.uploadCount(), 1);
    EXPECT_FALSE(mesh.isReadable()) << "uploaded as no longer readable";
}

// Catches a glitch that does not fall from 1 to 0 over its time, keeps the
// glitch material at the end, or shares the asset it copies.
TEST(UIGlitchTransitionTest, FallsOverItsTimeThenGivesTheMaterialBack) {
    World w;
    auto own = Handle<engine::Material>::Make();
    auto glitch = Handle<engine::Material>::Make();
    auto object = w.scene.CreateObject("Title");
    auto image = object->AddComponent<Image>();
    image->SetMaterial(own);
    // The image already holds its own material before the transition is added, since that is the
    // one to be given back. The object is off so the glitch material and the time are in place
    // when activation starts the run.
    object->SetActive(false);
    auto transition = object->AddComponent<UIGlitchTransition>();
    transition->glitchMat = glitch;
    transition->durTime = 0.4f;
    object->SetActive(true);
    ASSERT_TRUE(transition->playing());
    EXPECT_NE(image->material().get(), glitch.get());
    // The copy is in place with a full step at once on activation, before any frame has passed.
    EXPECT_EQ(image->material()->GetFloat("_Step"), 1.0f);
    w.Frame(0.1f);
    // After 0.1 of 0.4 seconds the step is 1 - 0.25 = 0.75, and after 0.3 it is 1 - 0.75 = 0.25.
    // The third frame reaches 0.5, past the end, so the run must stop there instead of going below
    // 0.
    EXPECT_NEAR(image->material()->GetFloat("_Step"), 0.75f, 1e-5f);
    w.Frame(0.2f);
    EXPECT_NEAR(image->material()->GetFloat("_Step"), 0.25f, 1e-5f);
    w.Frame(0.2f);
    EXPECT_FALSE(transition->playing());
    EXPECT_EQ(image->material().get(), own.get());
    EXPECT_EQ(glitch->GetFloat("_Step"), 0.0f) << "the asset itself is never touched";
}

// Catches a localised image that runs outside play, or says nothing when the
// localisation is not up, and a curve logger that drops a key's field.
TEST(InterfaceAidsTest, LocalisedImageAndCurveLogSayWhatTheyDo) {
    // The capture is declared before the World, so it is listening before any object exists and
    // until the last one is gone.
    engine::LogCapture log;
    World w;
    engine::Application::SetPlaying(false);
    w.scene.CreateObject("Quiet")->AddComponent<QorImageLocalizer>();
    EXPECT_EQ(log.Count(engine::LogSeverity::Error), 0u) << "not playing: nothing";
    // The playing flag is static and has to be back on before the second localizer is created;
    // that one is expected to report its error without a frame having run.
    engine::Application::SetPlaying(true);
    w.scene.CreateObject("Flag")->AddComponent<QorImageLocalizer>();
    std::size_t errors = 0;
    for (const auto& e : log.Entries()) {
        // The comparison adds 0 or 1 for each entry, so this counts matching entries and not just
        // whether there was one.
        errors += e.message.find("QorImageLocalizer need localize but QorLocalizeManager not initialized") !=
                  std::string::npos;
    }
    EXPECT_EQ(errors, 1u);

    auto demo = w.scene.CreateObject("Demo");
    demo->SetActive(false);
    // The key's four numbers are all different, so a field that is left out or printed in
    // another's place changes the expected line.
    demo->AddComponent<TestDemo05>()->curve = engine::AnimationCurve({{0.5f, 2.0f, 0.25f, -1.0f}});
    demo->SetActive(true);
    w.Frame();
    std::size_t lines = 0;
    for (const auto& e : log.Entries())
        lines += e.message.find("Time: 0.5 Values: 2 in: 0.25 out: -1") != std::string::npos;
    EXPECT_EQ(lines, 1u);
}

// What the clear-cache steps did, each with the engine frame it happened in.
struct Steps {
    engine::HostLoop* loop = nullptr;
    std::vector<std::string> done;
    // The entry reads like "2 collect": frame number, a space, then the step. The loop pointer is
    // null by default and must be set before the first call.
    void Add(const std::string& what) { done.push_back(std::to_string(loop->time().frameCount()) + " " + what); }
};

// Records the memory calls in place of carrying them out. It holds a reference, so the Steps must
// outlive it.
class FakeMemory final : public IQorHostMemory {
public:
    explicit FakeMemory(Steps& steps) : steps_(steps) {}
    void UnloadUnusedAssets() override { steps_.Add("unload"); }
    void CollectGarbage() override { steps_.Add("collect"); }

private:
    Steps& steps_;
};

// Takes over the log for its lifetime and puts the previous sink back when destroyed. Entries are
// not passed on to that sink, and recorders must be destroyed in the reverse order of their
// creation for the right one to return.
class Recorder final : public engine::LogSink {
public:
    explicit Recorder(Steps& steps) : steps_(steps), previous_(engine::SetLogSink(this)) {}
    ~Recorder() override { engine::SetLogSink(previous_); }
    void Write(const engine::LogEntry& entry) override {
        // Matches both "Clear Cache" and "Clear Cache Error", so the success and the failure land
        // in the same record as the other steps.
        if (entry.message.find("Clear Cache") != std::string::npos) steps_.Add(entry.message);
    }

private:
    Steps& steps_;
    engine::LogSink* previous_;
};

// Catches the clear's steps out of order or run in one frame, a key of the
// preferences kept, and a failed cache clear that stops the sequence.
TEST(CacheClearTest, TheHotfixClearForgetsEverythingThenOpensStart) {
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails);
        engine::ManualClock clock;
        engine::HostLoop loop{clock};
        engine::AssetSystem assets{loop};
        Steps steps{&loop, {}};
        FakeMemory memory{steps};
        // The scope is declared after the memory it installs, so it ends first and the service
        // does not point at a destroyed object.
        QorService<IQorHostMemory>::Scope installed{&memory};
        Recorder log{steps};
        engine::Caching::SetClearFails(fails);
        // Loading the scene only notes the step, which makes its frame visible in the same list as
        // the memory and log entries.
        assets.AddBuildScene("Start", [&](engine::Scene&) { steps.Add("Start"); });
        loop.preferences().SetString("UserPreferences", "{}");
        loop.preferences().SetInt("luaDebugMode", 1);
        engine::Scene scene{"Cache", &loop};
        scene.CreateObject("Clear")->AddComponent<QorHotfixCacheClear>();
        loop.Tick();
        // The preferences must be gone after a single tick, ahead of the recorded steps that the
        // later ticks complete.
        EXPECT_FALSE(loop.preferences().HasKey("UserPreferences"));
        EXPECT_FALSE(loop.preferences().HasKey("luaDebugMode"));
        for (int i = 0; i < 4; ++i) loop.Tick();
        // The two collections with the unload between them share frame 2, the clear follows in
        // frame 3 and the scene in frame 4. A failed clear changes only the text in frame 3; the
        // scene still opens in frame 4.
        const std::vector<std::string> expected{"2 collect", "2 unload", "2 collect",
                                                fails ? "3 Clear Cache Error" : "3 Clear Cache", "4 Start"};
        EXPECT_EQ(steps.done, expected);
    }
}

// Catches a login clear that stops the run at once, opens the cache scene in the
// same frame, or lives on the objects that the run's end takes away.
TEST(CacheClearTest, TheLoginClearStopsTheRunThenOpensCache) {
    engine::ManualClock clock;
    engine::HostLoop loop{clock};
    engine::AssetSystem assets{loop};
    Steps steps{&loop, {}};
    assets.AddBuildScene("Cache", [&](engine::Scene&) { steps.Add("Cache"); });
    engine::Scene scene{"Login", &loop};
    loop.Tick();
    LoginClearControl::ClearControl();
    // The object that carries the sequence is in the persistent scene, not in Login, and is there
    // as soon as the call returns.
    EXPECT_EQ(assets.persistentScene().objects().size(), 1u);
    for (int i = 0; i < 5; ++i) loop.Tick();
    ASSERT_EQ(steps.done.size(), 1u);
    // Only the text after the frame number is compared, including the space: "N Cache" leaves "
    // Cache". The exact frame is left open.
    EXPECT_EQ(steps.done[0].substr(steps.done[0].find(' ')), " Cache");
    EXPECT_TRUE(assets.persistentScene().objects().empty()) << "the runner goes when done";
}

// Catches a scene that does not become active when its object starts, a
// template store made active, and an active scene left dangling when it ends.
TEST(QorAutoSetSceneActiveTest, MakesItsObjectsSceneActive) {
    engine::ManualClock clock;
    engine::HostLoop loop{clock};
    engine::Scene older{"Older", &loop};
    // Held by pointer so the scene can be ended in the middle of the test, while the older one
    // lives on.
    auto newer = std::make_unique<engine::Scene>("Newer", &loop);
    EXPECT_EQ(engine::Scene::active(), newer.get()) << "the newest is active";
    older.CreateObject("Root")->AddComponent<QorAutoSetSceneActive>();
    loop.Tick();
    EXPECT_EQ(engine::Scene::active(), &older);
    // The Storage tag makes a store for templates. It is built after both scenes, yet neither its
    // creation nor the refused call may change which scene is active.
    engine::Scene store{engine::Scene::Storage{}, "Templates"};
    EXPECT_FALSE(engine::Scene::SetActiveScene(store));
    EXPECT_EQ(engine::Scene::active(), &older);
    EXPECT_TRUE(engine::Scene::SetActiveScene(*newer));
    newer.reset();
    EXPECT_EQ(engine::Scene::active(), &older) << "the newest left when the active one ends";
}

// Catches a media logger that misses an event or its player's name, listens
// while disabled, or leaves listeners of the player when disabled.
TEST(ViewPanelControllerTest, LogsThePlayersEventsWhileEnabled) {
    engine::LogCapture log;
    World w;
    // Gives the file a length of 0.1 seconds, so the later advance of 0.2 runs past its end. The
    // other path gets no length and is expected to fail as not found.
    media::VideoPlayer::SetFileLength("Videos/intro.mp4", 0.1);
    auto panel = w.scene.CreateObject("Panel");
    panel->SetActive(false);
    auto player = panel->AddComponent<media::VideoPlayer>();
    panel->AddComponent<ViewPanelController>();
    panel->SetActive(true);
    // A second listener that does nothing. It is there for the count after disabling, which could
    // not show that all listeners go if the panel's were the only one.
    player->AddListener([](media::VideoPlayerEventKind, media::VideoPlayerError) {});
    player->Open("Videos/intro.mp4");
    // Advancing by zero delivers the pending event of the open without playing any of the video,
    // so Prepared comes apart from FinishedPlaying.
    player->Advance(0.0);
    player->Advance(0.2);
    player->Open("Videos/missing.mp4");
    player->Advance(0.0);
    std::vector<std::string> lines;
    for (const auto& e : log.Entries())
        if (e.message.rfind("Media Event: ", 0) == 0) lines.push_back(e.message);
    EXPECT_EQ(lines, (std::vector<std::string>{"Media Event: Panel - Prepared - None",
                                               "Media Event: Panel - FinishedPlaying - None",
                                               "Media Event: Panel - Error - FileNotFound"}));
    panel->SetActive(false);
    EXPECT_EQ(player->listenerCount(), 0u) << "every listener goes, not only its own";
    media::VideoPlayer::ResetHost();
}

// Catches letters revealed off the half-step rounding (halves to even), blanks
// counted, the wrong letter shaken or shaken too far, and letters after the
// newest one kept.
TEST(UITextEffectTest, RevealsCountedLettersOneByOne) {
    UITextEffect timing;
    // At 0.5 seconds a letter, 0.25 seconds is 0.5 letters and rounds to the even 0, 0.375 is 0.75
    // and rounds to 1, and 0.875 is 1.75 and rounds to 2. A negative time gives 0, not a negative
    // count.
    timing.speed = 0.5f;
    const struct {
        float elapsed;
        int letters;
    } reveal[] = {{0.0f, 0}, {0.125f, 0}, {0.25f, 0}, {0.375f, 1}, {0.5f, 1}, {0.625f, 1}, {0.875f, 2}, {-1.0f, 0}};
    for (const auto& c : reveal) EXPECT_EQ(timing.RevealedLetters(c.elapsed), c.letters) << c.elapsed;
    timing.speed = 0.0f;
    EXPECT_GT(timing.RevealedLetters(0.0f), 1000) << "no speed shows everything";

    World w;
    auto label = w.scene.CreateObject("Label");
    label->SetActive(false);
    auto effect = label->AddComponent<UITextEffect>();
    effect->speed = 0.5f;
    label->SetActive(true);
    ASSERT_TRUE(effect->playing()) << "plays on awake";
    // "ab c": the blank's first two corners coincide.
    const auto fill = [](VertexHelper& vh) {
        vh.Clear();
        for (int q = 0; q < 4; ++q) {
            UIVertex corners[4];
            for (int c = 0; c < 4; ++c) {
                const bool blank = q == 2;
                corners[c].position = {static_cast<float>(10 * q + (blank ? 0 : c)), 0.0f, 0.0f};
            }
            vh.AddUIVertexQuad(corners);
        }
    };
    // At 1.0 seconds two letters are out, a and b, and the blank after them comes along, so 3
    // quads remain and b shakes. At 1.5 the third letter is c, which is quad 3. By 3.0 there are
    // more steps than letters, so nothing shakes.
    const struct {
        float seconds;
        int quads;
        int shaken;
    } shown[] = {{0.25f, 0, -1}, {0.5f, 1, 0}, {1.0f, 3, 1}, {1.5f, 4, 3}, {3.0f, 4, -1}};
    float now = 0.0f;
    for (const auto& c : shown) {
        SCOPED_TRACE(c.seconds);
        // The table holds times from the start, so each frame advances only by the difference from
        // the last one.
        w.Frame(c.seconds - now);
        now = c.seconds;
        VertexHelper vh;
        // ModifyMesh changes the vertices in place, so each pass starts from a full, unshaken
        // mesh.
        fill(vh);
        effect->ModifyMesh(vh);
        ASSERT_EQ(vh.currentVertCount(), 4 * c.quads);
        for (int q = 0; q < c.quads; ++q) {
            UIVertex v;
            vh.PopulateUIVertex(v, 4 * q + 1);
            // Reads corner 1 of each quad, whose place is 10 * q + 1, or 20 for the collapsed
            // blank.
            const float home = static_cast<float>(10 * q + (q == 2 ? 0 : 1));
            const float dx = v.position.x - home;
            const float dy = v.position.y;
            // The shake may move a corner by at most 4 units: dx * dx + dy * dy up to 16, with a
            // small allowance for rounding.
            if (q == c.shaken)
                EXPECT_LE(dx * dx + dy * dy, 16.0f + 1e-4f) << "inside the shake circle";
            else
                EXPECT_EQ(v.position, (engine::Vector3{home, 0.0f, 0.0f})) << q;
        }
    }
    effect->SetText("again");
    VertexHelper vh;
    fill(vh);
    effect->ModifyMesh(vh);
    EXPECT_EQ(vh.currentVertCount(), 0) << "setting the text starts over";
}

// Catches the test cube template without its two components.
TEST(TestCubeArchetypeTest, IsATransformAndARenderMesh) {
    std::vector<std::string> names;
    for (const QorArchetypeField& f : TestCubeArchetype::FieldTable()) names.emplace_back(f.name);
    // The order is checked as well as the names, since the vectors are compared element by
    // element.
    EXPECT_EQ(names, (std::vector<std::string>{"transform", "renderMesh"}));
}

}  // namespace
}  // namespace qor
