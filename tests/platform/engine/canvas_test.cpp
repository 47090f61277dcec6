/*
 * Exercises rectangles, canvases, their renderers and routines on a scene that a hand-driven clock
 * and host loop step forward. Rectangle values are read straight after a write, while renderer
 * depths and size notices are brought up to date by loop.Tick(). Several tests guard cached
 * results by working out the same answer afresh from the plain fields and comparing after each of
 * a series of changes. The canvas event, the sorting layers and the routines are reached through
 * static calls, so tests that touch them remove or reset what they added.
 */
#include "platform/engine/canvas/canvas.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/base/clock.h"
#include "platform/engine/canvas/rect_transform.h"
#include "platform/engine/canvas/rect_transform_flip.h"
#include "platform/engine/core/routine.h"
#include "platform/engine/core/scene.h"
#include "platform/engine/render/camera_util.h"

namespace qor::engine {
namespace {

// The members are built in the order they depend on one another: the loop reads the clock and the
// scene joins the loop. The scene is therefore destroyed first, while its loop still exists.
class CanvasTest : public ::testing::Test {
protected:
    ManualClock clock;
    HostLoop loop{clock};
    Scene scene{"Canvases", &loop};

    // Makes an object with a RectTransform, under parent if one is given. An empty handle, or
    // nullptr, leaves it at the top of the scene.
    Handle<GameObject> Child(const Handle<GameObject>& parent, const std::string& name) {
        auto go = scene.CreateObject(name);
        go->AddComponent<RectTransform>();
        if (parent) go->transform().SetParent(&parent->transform(), false);
        return go;
    }
};

// Catches anchors ignored in the size, corners in the wrong order and offsets that drift.
TEST_F(CanvasTest, RectFollowsAnchorsPivotAndOffsets) {
    auto root = Child(nullptr, "root");
    auto rt = root->GetComponent<RectTransform>();
    rt->SetSizeDelta({200, 100});
    // Without a parent rectangle the size is just the size delta. The pivot is in the middle, so
    // the rectangle runs from minus half to plus half.
    EXPECT_EQ(rt->rect(), (Rect{-100, -50, 200, 100}));

    auto child = Child(root, "child");
    auto c = child->GetComponent<RectTransform>();
    c->SetAnchorMin({0, 0});
    c->SetAnchorMax({1, 1});
    c->SetSizeDelta({-20, -10});
    c->SetPivot({0, 0});
    // Stretched anchors add the parent's size to the delta: 200 - 20 = 180 and 100 - 10 = 90. With
    // the pivot at (0, 0) the rectangle starts at its own origin.
    EXPECT_EQ(c->rect(), (Rect{0, 0, 180, 90}));
    c->SetAnchoredPosition({5, 5});
    Vector3 corners[4];
    c->GetWorldCorners(corners);
    // Anchor reference: the parent's lower-left corner (-100, -50).
    EXPECT_EQ(corners[0], (Vector3{-95, -45, 0}));
    // The order is lower left, upper left, upper right, lower right. Top is -45 + 90 = 45 and
    // right is -95 + 180 = 85.
    EXPECT_EQ(corners[1], (Vector3{-95, 45, 0}));
    EXPECT_EQ(corners[2], (Vector3{85, 45, 0}));
    EXPECT_EQ(corners[3], (Vector3{85, -45, 0}));
    // Offsets measure from the anchor corners: the lower-left corner lies (5, 5) inside the
    // parent's, the upper-right (85, 45) lies (-15, -5) from the parent's (100, 50).
    EXPECT_EQ(c->offsetMin(), (Vector2{5, 5}));
    EXPECT_EQ(c->offsetMax(), (Vector2{-15, -5}));
    // Moves only the upper-right corner onto its anchor. The lower left stays 5 in, so the width
    // becomes 200 - 5 = 195.
    c->SetOffsetMax({0, 0});
    EXPECT_EQ(c->rect().width, 195.0f);
    EXPECT_EQ(c->offsetMin(), (Vector2{5, 5}));
    // Sets the final size, not the delta: on this stretched axis the delta has to become 40 - 100
    // = -60.
    c->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 40);
    EXPECT_EQ(c->rect().height, 40.0f);
}

// Catches a kept rectangle that misses a change above it: after each change a
// stretched grandchild's rectangle is the one the parents' fields give now.
TEST_F(CanvasTest, KeptRectanglesFollowTheParents) {
    auto top = Child(nullptr, "top");
    auto mid = Child(top, "mid");
    auto leaf = Child(mid, "leaf");
    auto other = Child(nullptr, "other");
    other->GetComponent<RectTransform>()->SetSizeDelta({30, 40});
    // Both are stretched over their parents, so the leaf's size depends on every rectangle above
    // it and a cached value goes stale with a change at either level.
    for (const auto& go : {mid, leaf}) {
        auto rt = go->GetComponent<RectTransform>();
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({1, 1});
        rt->SetSizeDelta({-10, -20});
    }
    // The rectangle written out from the fields up the chain.
    std::function<Rect(const Transform&)> expected = [&](const Transform& t) -> Rect {
        auto rt = t.gameObject().GetComponent<RectTransform>();
        Vector2 ps{};
        // A parent without a RectTransform counts as having no size, as does having no parent; the
        // size is then the delta alone.
        if (t.parent() != nullptr && t.parent()->gameObject().GetComponent<RectTransform>()) {
            const Rect p = expected(*t.parent());
            ps = {p.width, p.height};
        }
        // Size is the parent's size times the anchor span, plus the delta.
        const float w = ps.x * (rt->anchorMax().x - rt->anchorMin().x) + rt->sizeDelta().x;
        const float h = ps.y * (rt->anchorMax().y - rt->anchorMin().y) + rt->sizeDelta().y;
        // The rectangle is given relative to the pivot, so its lower-left corner lies pivot times
        // size below and left of zero.
        return {-rt->pivot().x * w, -rt->pivot().y * h, w, h};
    };
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    // Changes build on one another and are never undone, so their order is part of the test.
    const Case cases[] = {
        {"nothing", [] {}},
        {"top resized",
         [&] {
             // With top at 300 by 200, mid becomes 290 by 180 and leaf 280 by 160.
             top->GetComponent<RectTransform>()->SetSizeDelta({300, 200});
         }},
        {"mid pivot",
         [&] {
             // Alters where mid's rectangle starts, from its middle to (0, -180), but not its
             // size, so leaf keeps its own.
             mid->GetComponent<RectTransform>()->SetPivot({0, 1});
         }},
        {"mid anchors",
         [&] {
             // Halves the anchor span: mid's width is 300 * 0.5 - 10 = 140 and leaf's is 130.
             mid->GetComponent<RectTransform>()->SetAnchorMin({0.5f, 0});
         }},
        {"mid moved to other", [&] { mid->transform().SetParent(&other->transform(), false); }},
        {"other resized",
         [&] {
             // Mid hangs under other by now: 50 * 0.5 - 10 = 15 wide and 40 high, which leaves
             // leaf 5 by 20.
             other->GetComponent<RectTransform>()->SetSizeDelta({50, 60});
         }},
        {"other's rectangle removed", [&] { other->RemoveComponent<RectTransform>(); }},
        {"other's rectangle back",
         [&] {
             // Before this, mid had no parent size and came to -10 by -20. With 70 by 80 back
             // above it, it is 25 by 60 again.
             other->AddComponent<RectTransform>()->SetSizeDelta({70, 80});
         }},
        {"mid back under top", [&] { mid->transform().SetParent(&top->transform(), false); }},
    };
    for (const Case& c : cases) {
        c.change();
        // Leaf is read before mid, so reading leaf has to notice the change higher up by itself
        // and cannot profit from mid having been refreshed.
        EXPECT_EQ(leaf->GetComponent<RectTransform>()->rect(), expected(leaf->transform())) << c.what;
        EXPECT_EQ(mid->GetComponent<RectTransform>()->rect(), expected(mid->transform())) << c.what;
    }
}

// Catches a writer of a rectangle field or of the tree's shape that leaves its
// counter alone (a cache keyed on it would keep a stale value), and equal
// writes that count (caches would never be kept).
TEST_F(CanvasTest, ShapeAndHierarchyCountersSeeEveryChange) {
    auto parent = Child(nullptr, "parent");
    auto a = Child(parent, "a");
    auto b = Child(parent, "b");
    auto rt = a->GetComponent<RectTransform>();
    // One write, and whether it must move the shape counter and the hierarchy counter.
    struct Case {
        const char* what;
        std::function<void()> write;
        bool shape;
        bool hierarchy;
    };
    // Each case starts from the state the one before left, which is what makes the "equal" cases
    // equal: they repeat the write just made. Moving either counter without need would throw away
    // caches, so both flags are checked every time.
    const Case cases[] = {
        {"anchor min",
         [&] {
             rt->SetAnchorMin({0.1f, 0.5f});
         },
         true, false},
        {"anchor max",
         [&] {
             rt->SetAnchorMax({0.9f, 0.5f});
         },
         true, false},
        {"pivot",
         [&] {
             rt->SetPivot({0, 0});
         },
         true, false},
        {"size delta",
         [&] {
             rt->SetSizeDelta({3, 4});
         },
         true, false},
        {"equal size delta",
         [&] {
             rt->SetSizeDelta({3, 4});
         },
         false, false},
        {"offset min",
         [&] {
             rt->SetOffsetMin({-7, -7});
         },
         true, false},
        {"offset max",
         [&] {
             rt->SetOffsetMax({9, 9});
         },
         true, false},
        {"size with anchors", [&] { rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 12); }, true, false},
        {"flip", [&] { RectTransformUtility::FlipLayoutOnAxis(*rt, RectTransform::Axis::Horizontal, false, false); },
         true, false},
        {"sibling order", [&] { b->transform().SetAsFirstSibling(); }, false, true},
        {"parent", [&] { b->transform().SetParent(&a->transform()); }, false, true},
        {"deactivate", [&] { a->SetActive(false); }, false, true},
        {"equal activity", [&] { a->SetActive(false); }, false, false},
        {"activate", [&] { a->SetActive(true); }, false, true},
        {"new object", [&] { (void)scene.CreateObject("c"); }, false, true},
        {"destroy", [&] { DestroyImmediate(b); }, false, true},
    };
    for (const Case& c : cases) {
        // Counters are compared only for being different. A write may count more than once, as one
        // that sets several fields could.
        const std::uint64_t shape = RectTransform::shapeVersion();
        const std::uint64_t hierarchy = Transform::hierarchyVersion();
        c.write();
        EXPECT_EQ(RectTransform::shapeVersion() != shape, c.shape) << c.what;
        EXPECT_EQ(Transform::hierarchyVersion() != hierarchy, c.hierarchy) << c.what;
    }
}

// Catches the overlay and camera conversions disagreeing about containment.
TEST_F(CanvasTest, ScreenPointsInRectangles) {
    auto go = Child(nullptr, "r");
    auto rt = go->GetComponent<RectTransform>();
    // The pivot is in the middle, so the 50 by 50 rectangle covers 75 to 125 on both axes.
    go->transform().SetLocalPosition({100, 100, 0});
    rt->SetSizeDelta({50, 50});
    // With no camera, as for an overlay, the screen point is taken as a world position directly.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*rt, {100, 100}, nullptr));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*rt, {70, 100}, nullptr));
    // A negative left inset enlarges the rectangle to the left only.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*rt, {70, 100}, nullptr, {-10, 0, 0, 0}));
    // The inset moves the left edge from 75 to 65 but leaves the right at 125, so 130 is still
    // outside.
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*rt, {130, 100}, nullptr, {-10, 0, 0, 0}));

    auto camGo = scene.CreateObject("cam");
    auto cam = camGo->AddComponent<Camera>();
    // The orthographic size is half the visible height, so 540 shows 1080 units over 1080 pixels:
    // one unit per pixel. Centred on (960, 540), the view's lower-left corner is the world origin
    // and screen points match the overlay case.
    cam->orthographic = true;
    cam->orthographicSize = 540;
    cam->pixelWidth = 1920;
    cam->pixelHeight = 1080;
    camGo->transform().SetLocalPosition({960, 540, -10});
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*rt, {110, 90}, cam.get()));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*rt, {200, 90}, cam.get()));
    const Vector3 s = WorldToScreenPoint(*cam, {100, 100, 0});
    EXPECT_NEAR(s.x, 100.0f, 1e-3f);
    EXPECT_NEAR(s.y, 100.0f, 1e-3f);
    // The camera looks at the middle of its view, and viewport coordinates run from 0 to 1, hence
    // 0.5.
    const Vector3 v = WorldToViewportPoint(*cam, {960, 540, 0});
    EXPECT_NEAR(v.x, 0.5f, 1e-6f);
}

// Catches depths numbered out of hierarchy order, stale depths of inactive
// elements, and a notification that is not sent once per frame.
TEST_F(CanvasTest, FrameNotifiesThenNumbersRenderersInHierarchyOrder) {
    auto root = Child(nullptr, "canvas");
    auto canvas = root->AddComponent<Canvas>();
    auto a = Child(root, "a");
    auto a1 = Child(a, "a1");
    auto b = Child(root, "b");
    auto ra = a->AddComponent<CanvasRenderer>();
    auto ra1 = a1->AddComponent<CanvasRenderer>();
    auto rb = b->AddComponent<CanvasRenderer>();
    // A renderer that no frame has numbered yet has depth -1.
    EXPECT_EQ(ra->absoluteDepth, -1);
    int notified = 0;
    int depthAtNotify = 0;
    // The callback captures locals by reference and the event outlives this test, so the token is
    // needed to take it off again below.
    const int token = Canvas::willRenderCanvases().Add([&] {
        ++notified;
        depthAtNotify = rb->absoluteDepth;
    });
    clock.Advance(0.016);
    loop.Tick();
    EXPECT_EQ(notified, 1);
    // The notification comes before numbering, so the listener still sees -1. Listeners can thus
    // change the tree and have it counted in the same frame.
    EXPECT_EQ(depthAtNotify, -1);
    // Parents come before their children and a whole branch before the next sibling: a, a1, then
    // b.
    EXPECT_EQ(ra->absoluteDepth, 0);
    EXPECT_EQ(ra1->absoluteDepth, 1);
    EXPECT_EQ(rb->absoluteDepth, 2);
    a->SetActive(false);
    loop.Tick();
    EXPECT_EQ(notified, 2);
    // With a inactive, a and a1 are skipped and take no number, so b moves up from 2 to 0.
    EXPECT_EQ(rb->absoluteDepth, 0);
    Canvas::willRenderCanvases().Remove(token);
    EXPECT_TRUE(canvas->isRootCanvas());
    auto nested = b->AddComponent<Canvas>();
    // A canvas below another one is not a root; its rootCanvas() leads up to the outermost.
    EXPECT_FALSE(nested->isRootCanvas());
    EXPECT_EQ(&nested->rootCanvas(), canvas.get());
}

// Counts the two notices separately so tests can tell which objects were told and how often.
class NoticeRecorder : public Behaviour {
public:
    int resized = 0;
    int hierarchy = 0;
    void OnRectTransformDimensionsChange() override { ++resized; }
    void OnCanvasHierarchyChanged() override { ++hierarchy; }
};

// Catches a size change written into the fields that nobody hears of, a child
// told although its size did not change, and a canvas change that does not
// reach the behaviours under it (or reaches those beside it).
TEST_F(CanvasTest, SizeAndCanvasChangesReachTheBehaviours) {
    auto root = Child(nullptr, "canvas");
    root->AddComponent<Canvas>();
    auto stretch = Child(root, "stretch");
    auto fixed = Child(root, "fixed");
    auto inner = Child(fixed, "inner");
    // Only stretch takes its size from the parent. The object named fixed keeps anchors without a
    // span, so a resized canvas moves nothing in its size.
    stretch->GetComponent<RectTransform>()->SetAnchorMin({0, 0});
    stretch->GetComponent<RectTransform>()->SetAnchorMax({1, 1});
    auto s = stretch->AddComponent<NoticeRecorder>();
    auto f = fixed->AddComponent<NoticeRecorder>();
    auto in = inner->AddComponent<NoticeRecorder>();
    auto rootNotices = root->AddComponent<NoticeRecorder>();
    loop.Tick();
    // The first frame only learns the sizes; meeting a rectangle for the first time is no change.
    EXPECT_EQ(s->resized + f->resized + in->resized + rootNotices->resized, 0);
    root->GetComponent<RectTransform>()->SetSizeDelta({300, 200});
    loop.Tick();
    EXPECT_EQ(rootNotices->resized, 1);
    EXPECT_EQ(s->resized, 1);
    EXPECT_EQ(f->resized, 0);
    fixed->GetComponent<RectTransform>()->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 10);
    loop.Tick();
    // A second frame without any write, to show that one change is told once and not repeated.
    loop.Tick();
    EXPECT_EQ(f->resized, 1);
    EXPECT_EQ(s->resized, 1);

    auto nested = fixed->AddComponent<Canvas>();
    // Canvas changes are told inside the call, without waiting for a tick. They reach the object
    // itself and those below it, but not the sibling.
    EXPECT_EQ(f->hierarchy, 1);
    EXPECT_EQ(in->hierarchy, 1);
    EXPECT_EQ(s->hierarchy, 0);
    // Disabling a canvas changes which one its children belong to, just as adding it did, so they
    // are told again.
    nested->SetEnabled(false);
    EXPECT_EQ(in->hierarchy, 2);
    EXPECT_EQ(s->hierarchy, 0);
}

// Catches a kept walk that misses a change made between two updates: after
// each change every renderer under an enabled root has the depth a fresh walk
// gives and its moved flag cleared, and exactly the resized objects are told.
TEST_F(CanvasTest, KeptWalksSeeEveryChangeBetweenUpdates) {
    auto root = Child(nullptr, "canvas");
    root->AddComponent<Canvas>();
    auto other = Child(nullptr, "other");
    auto otherCanvas = other->AddComponent<Canvas>();
    // Starts disabled so that enabling it later brings in a whole root the earlier updates had not
    // walked.
    otherCanvas->SetEnabled(false);
    std::vector<Handle<GameObject>> objects;
    // Makes an element with a renderer and a recorder and lists it in objects. A case may call it
    // too, so the list can grow during the run.
    const auto element = [&](const Handle<GameObject>& parent, const std::string& name) {
        auto go = Child(parent, name);
        go->AddComponent<CanvasRenderer>();
        go->AddComponent<NoticeRecorder>();
        objects.push_back(go);
        return go;
    };
    auto a = element(root, "a");
    auto a1 = element(a, "a1");
    auto b = element(root, "b");
    auto c = element(root, "c");
    auto o = element(other, "o");
    // The depths a walk written here gives, per root.
    const auto expectDepths = [&](const char* when) {
        std::vector<std::pair<const CanvasRenderer*, int>> expected;
        std::function<void(Transform&, int&)> walk = [&](Transform& t, int& depth) {
            // An inactive object hides its entire branch, so the walk does not go on to the
            // children.
            if (!t.gameObject().activeInHierarchy()) return;
            // Only objects with a renderer use up a number; others are passed through to their
            // children.
            if (auto r = t.gameObject().GetComponent<CanvasRenderer>()) expected.emplace_back(r.get(), depth++);
            for (Transform* child : t.children()) walk(*child, depth);
        };
        // Numbering starts at 0 for every root. Nested canvases are skipped here because their
        // root's walk already covers them.
        for (const Canvas* canvas : Canvas::enabledCanvases()) {
            int depth = 0;
            if (canvas->isRootCanvas()) walk(canvas->transform(), depth);
        }
        for (const auto& [renderer, depth] : expected) {
            EXPECT_EQ(renderer->absoluteDepth, depth) << when << ": " << renderer->gameObject().name();
            EXPECT_FALSE(renderer->hasMoved) << when << ": " << renderer->gameObject().name();
        }
    };
    // Gives the names told of a new size since the last call, in the order the objects were made,
    // and sets the counts back to zero.
    const auto resized = [&] {
        std::vector<std::string> names;
        for (const auto& go : objects) {
            // The handle of a destroyed object is empty but stays in the list.
            if (!go) continue;
            auto notices = go->GetComponent<NoticeRecorder>();
            if (notices && notices->resized > 0) names.push_back(go->name());
            if (notices) notices->resized = 0;
        }
        return names;
    };
    // One change, and exactly which objects must hear of a new size in the next tick.
    struct Case {
        const char* what;
        std::function<void()> change;
        std::vector<std::string> told;
    };
    // The cases run in sequence on the same tree, so each relies on those before it, down to who
    // is whose parent.
    const Case cases[] = {
        {"nothing", [] {}, {}},
        {"depth and flag written",
         [&] {
             // Nothing in the tree changes here, yet the next update has to write the right depth
             // back and clear the flag.
             b->GetComponent<CanvasRenderer>()->absoluteDepth = 42;
             b->GetComponent<CanvasRenderer>()->hasMoved = true;
         },
         {}},
        {"renderer added", [&] { element(c, "c1"); }, {}},
        {"renderer removed", [&] { a1->RemoveComponent<CanvasRenderer>(); }, {}},
        {"renderer back", [&] { a1->AddComponent<CanvasRenderer>(); }, {}},
        {"reparented", [&] { c->transform().SetParent(&a->transform(), false); }, {}},
        {"sibling order", [&] { b->transform().SetAsFirstSibling(); }, {}},
        {"deactivated", [&] { a->SetActive(false); }, {}},
        {"resized while inactive",
         [&] {
             // An inactive object is not told at once. The notice is due when it becomes active
             // again, which is why "activated" expects a1.
             a1->GetComponent<RectTransform>()->SetSizeDelta({5, 5});
         },
         {}},
        {"activated", [&] { a->SetActive(true); }, {"a1"}},
        {"resized",
         [&] {
             b->GetComponent<RectTransform>()->SetSizeDelta({7, 8});
         },
         {"b"}},
        {"resized through the parent",
         [&] {
             // Once stretched, a1 gets its parent's size plus its delta of (5, 5), so its size
             // changes although the delta does not.
             a1->GetComponent<RectTransform>()->SetAnchorMax({1, 1});
             a1->GetComponent<RectTransform>()->SetAnchorMin({0, 0});
         },
         {"a1"}},
        {"parent resized",
         [&] {
             // a becomes 60 by 60 and the stretched a1 follows to 65 by 65. c also lies under a by
             // now but has no anchor span, so it is not told.
             a->GetComponent<RectTransform>()->SetSizeDelta({60, 60});
         },
         {"a", "a1"}},
        {"second root enabled", [&] { otherCanvas->SetEnabled(true); }, {}},
        {"second root resized",
         [&] {
             // The previous update already met o and took its size as the starting point, so this
             // is a real change for it.
             o->GetComponent<RectTransform>()->SetSizeDelta({1, 2});
         },
         {"o"}},
        {"object destroyed", [&] { DestroyImmediate(b); }, {}},
        {"second root disabled", [&] { otherCanvas->SetEnabled(false); }, {}},
        {"nothing again", [] {}, {}},
    };
    // Lets the first update learn all sizes; the counts are then cleared so that the cases start
    // from zero.
    loop.Tick();
    (void)resized();
    for (const Case& k : cases) {
        k.change();
        loop.Tick();
        expectDepths(k.what);
        EXPECT_EQ(resized(), k.told) << k.what;
    }
}

// Catches a renderer that keeps the caller's mesh by reference or forgets a slot.
TEST_F(CanvasTest, RendererRecordsACopyOfTheMesh) {
    auto go = Child(nullptr, "e");
    auto r = go->AddComponent<CanvasRenderer>();
    Mesh m;
    m.vertices = {{0, 0, 0}, {1, 1, 0}};
    m.triangles = {0, 1, 0};
    r->SetMesh(m);
    // Emptying the caller's mesh must leave the renderer's two vertices alone.
    m.vertices.clear();
    EXPECT_EQ(r->mesh().vertices.size(), 2u);
    r->SetMaterial(Canvas::GetDefaultCanvasMaterial(), 0);
    r->SetTexture(Canvas::whiteTexture());
    EXPECT_EQ(r->materialCount(), 1);
    EXPECT_EQ(r->GetMaterial(0), Canvas::GetDefaultCanvasMaterial());
    // A slot beyond the count gives nullptr, not an error.
    EXPECT_EQ(r->GetMaterial(3), nullptr);
    r->Clear();
    EXPECT_TRUE(r->mesh().vertices.empty());
    EXPECT_EQ(r->materialCount(), 0);
    SortingLayers::Set({{0, "Default"}, {7, "Top"}});
    // The value is the layer's place in the list, not its id: id 7 is second, so 1. An unknown id
    // gives 0, the same as the first layer.
    EXPECT_EQ(SortingLayers::GetLayerValueFromID(7), 1);
    EXPECT_EQ(SortingLayers::GetLayerValueFromID(99), 0);
    // The list is static, so it is emptied again for the tests that follow.
    SortingLayers::Set({});
}

// Catches waits counted in the wrong time and routines outliving their object.
TEST_F(CanvasTest, RoutinesWaitAndEndWithTheirObject) {
    class Host : public Behaviour {};
    auto go = scene.CreateObject("h");
    auto host = go->AddComponent<Host>();
    // At half speed a 0.125 s tick adds only 0.0625 s of scaled time, which sets the two kinds of
    // wait apart.
    loop.time().SetTimeScale(0.5f);
    int scaled = 0;
    int unscaled = 0;
    int first = 0;
    // The closure carries its own step counter n. The first step runs inside Start before any
    // wait, so only later steps are counted as waits that ended.
    Routines::instance().Start(*host, [&, n = 0]() mutable {
        if (n++ > 0) ++scaled;
        return RoutineWait::WaitForSeconds(0.125f);
    });
    Routines::instance().Start(*host, [&, n = 0]() mutable {
        if (n++ > 0) ++unscaled;
        return RoutineWait::WaitForSecondsRealtime(0.125f);
    });
    const auto next = Routines::instance().Start(*host, [&] {
        ++first;
        return RoutineWait::NextFrame();
    });
    // Start has already run the first step when it returns, without a tick.
    EXPECT_EQ(first, 1);
    // Half a second of real time in steps that binary floating point holds exactly, so no wait
    // misses its end by rounding.
    for (int i = 0; i < 4; ++i) {
        clock.Advance(0.125);
        loop.Tick();
    }
    // Four ticks end four real-time waits of 0.125 s. Scaled time reaches 0.25 s, enough for two.
    // The per-frame routine has its first step plus four, so 5.
    EXPECT_EQ(unscaled, 4);
    EXPECT_EQ(scaled, 2);
    EXPECT_EQ(first, 5);
    Routines::instance().Stop(next);
    clock.Advance(0.1);
    loop.Tick();
    EXPECT_EQ(first, 5);
    // The two timed routines were never stopped. Destroying their object has to end them, leaving
    // none after the next tick.
    scene.DestroyImmediate(go);
    clock.Advance(0.1);
    loop.Tick();
    EXPECT_EQ(Routines::instance().count(), 0u);
}

// Catches a routine started by a behaviour's update resumed later in that same
// update (the routines walk after the scene), so that a one-frame wait takes no
// frame and a timed wait ends a frame early; an end-of-frame wait ends the same frame.
TEST_F(CanvasTest, RoutinesStartedInAnUpdateWaitFromTheNextFrame) {
    // Starts three routines in its first update, each of which waits once, logs the frame it
    // resumed in and ends.
    class Starter : public Behaviour {
    public:
        std::vector<std::string>* log = nullptr;
        int frame = 0;

    protected:
        void OnUpdate() override {
            if (++frame != 1) return;
            const auto wait = [this](const char* name, RoutineWait w) {
                Routines::instance().Start(*this, [this, name, w, n = 0]() mutable {
                    // The first call happens inside Start and returns the wait; the second comes
                    // when that wait is over.
                    if (n++ == 0) return w;
                    // The scene updates before the routines are walked, so frame already holds the
                    // number of the current frame.
                    log->push_back(std::string(name) + " " + std::to_string(frame));
                    return RoutineWait::Done();
                });
            };
            wait("next", RoutineWait::NextFrame());
            wait("seconds", RoutineWait::WaitForSeconds(0.25f));
            wait("end", RoutineWait::WaitForEndOfFrame());
        }
    };
    ASSERT_EQ(Routines::instance().count(), 0u) << "the walk joins the loop after the scene";
    std::vector<std::string> log;
    auto starter = scene.CreateObject("s")->AddComponent<Starter>();
    // Set before the first tick, since the routines write through this pointer as early as frame
    // 1.
    starter->log = &log;
    for (int i = 0; i < 4; ++i) {
        clock.Advance(0.125);
        loop.Tick();
    }
    // The end-of-frame wait resumes in frame 1 itself and the one-frame wait in frame 2. The 0.25
    // s wait needs two further ticks of 0.125 s, so it ends in frame 3; counting frame 1's own
    // time would end it in frame 2.
    EXPECT_EQ(log, (std::vector<std::string>{"end 1", "next 2", "seconds 3"}));
}

}  // namespace
}  // namespace qor::engine
