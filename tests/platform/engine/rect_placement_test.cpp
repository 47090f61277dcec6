/*
 * Builds pairs of identical parent and child rectangles, writes one child through the separate
 * setters and the other through SetAxisPlacement, and requires the same stored bits and the same
 * counter steps from both. The shape and change counters are static, so the test compares how far
 * each write moves them, not their absolute values. A second test records rectangles in a
 * DrivenRectTransformTracker, destroys them, and uses weak pointers to see whether the tracker
 * still holds their memory. The fixture gives both tests a scene on a hand-driven clock.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/base/clock.h"
#include "platform/engine/canvas/driven_properties.h"
#include "platform/engine/canvas/rect_transform.h"
#include "platform/engine/core/scene.h"

namespace qor::engine {
namespace {

// Compares bytes instead of using ==, because == calls 0 and -0 equal and calls NaN unequal to
// itself. Padding bytes would be compared too, so T should be a plain value without padding, such
// as a vector of floats.
template <typename T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// A parent rectangle (or none, or an object without one) with one child, in a known state.
struct Pair {
    Handle<GameObject> parent;
    // A rectangle that is not the child's parent, used to hand in a frame that does not belong to
    // the child.
    Handle<GameObject> other;
    RectTransform* child = nullptr;
};

// The cases fill these fields by position, so a changed field order would change their meaning.
// The default anchors differ from the (0, 1) the test writes, which makes the anchor writes real
// changes unless a case starts there.
struct Start {
    bool parentRect = true;
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100.0f, 100.0f};
    Vector2 anchored{3.0f, -4.0f};
};

class RectPlacementTest : public ::testing::Test {
protected:
    // The loop refers to the clock and the scene to the loop, so they are declared in this order
    // and end in reverse.
    ManualClock clock;
    HostLoop loop{clock};
    Scene scene{"Placement", &loop};

    // Two calls with the same Start must give pairs that differ in nothing the test compares,
    // since one is the reference for the other.
    Pair Make(const Start& s) {
        Pair p;
        p.parent = scene.CreateObject("parent");
        if (s.parentRect) {
            auto rt = p.parent->AddComponent<RectTransform>();
            rt->SetSizeDelta({300.0f, 160.0f});
            rt->SetPivot({0.25f, 0.75f});
        }
        p.other = scene.CreateObject("other");
        p.other->AddComponent<RectTransform>()->SetSizeDelta({7.0f, 9.0f});
        auto go = scene.CreateObject("child");
        go->transform().SetParent(&p.parent->transform(), false);
        auto rt = go->AddComponent<RectTransform>();
        rt->SetAnchorMin(s.anchorMin);
        rt->SetAnchorMax(s.anchorMax);
        rt->SetPivot(s.pivot);
        rt->SetSizeDelta(s.sizeDelta);
        rt->SetAnchoredPosition(s.anchored);
        // Set last, after the anchored position. The local position is compared as a whole, so a
        // write that disturbs the z of 5 in only one of the pairs shows up.
        go->transform().SetLocalPosition({1.0f, 2.0f, 5.0f});
        p.child = rt.get();
        return p;
    }
};

// Catches the one-call placement drifting from the setters it stands for: a
// field, the moved transform, or a change counted that did not happen (or the
// reverse), including a frame for another rectangle and values NaN or -0.
TEST_F(RectPlacementTest, OneCallWritesWhatTheSettersWrite) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        std::string what;
        Start start;
        int axis;
        bool withSize;
        float size;
        float anchored;
        enum { Own, Other, None } frame;
    };
    const Vector2 top{0.0f, 1.0f};
    // "already placed" starts with exactly the anchors, width and x position that are then
    // written. "negative zero" writes -0 over 0, which only a bit comparison can tell apart. "NaN
    // size kept" writes the width while the untouched height is NaN, a value that is unequal even
    // to itself.
    const std::vector<Case> cases = {
        {"x with size", {}, 0, true, 40.0f, 12.5f, Case::Own},
        {"y with size", {}, 1, true, 18.0f, -7.0f, Case::Own},
        {"x position only", {}, 0, false, 0.0f, 9.0f, Case::Own},
        {"y position only", {}, 1, false, 0.0f, -9.0f, Case::Own},
        {"already placed",
         {true, top, top, {0.5f, 0.5f}, {40.0f, 100.0f}, {12.5f, -4.0f}},
         0,
         true,
         40.0f,
         12.5f,
         Case::Own},
        {"frame of another rectangle", {}, 1, true, 18.0f, -7.0f, Case::Other},
        {"no frame", {}, 0, true, 40.0f, 12.5f, Case::None},
        {"parent without rectangle", {false}, 0, true, 40.0f, 12.5f, Case::None},
        {"negative zero", {true, top, top, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f}}, 0, true, -0.0f, -0.0f, Case::Own},
        {"NaN size kept", {true, top, top, {0.5f, 0.5f}, {40.0f, nan}, {0.0f, 0.0f}}, 0, true, 40.0f, 1.0f, Case::Own},
        {"NaN pivot", {true, top, top, {nan, 0.5f}, {40.0f, 10.0f}, {0.0f, 0.0f}}, 1, true, 10.0f, 2.0f, Case::Own},
    };
    for (const Case& c : cases) {
        Pair a = Make(c.start);
        Pair b = Make(c.start);
        // Each pair's parent rectangle is current before either is written.
        (void)a.child->rect();
        (void)b.child->rect();

        // Read after the rect() calls, so work those calls do is not counted as part of the write.
        const std::uint64_t shapeA = RectTransform::shapeVersion();
        const std::uint64_t moveA = Transform::changeVersion();
        a.child->SetAnchorMin(top);
        a.child->SetAnchorMax(top);
        Vector2 size = a.child->sizeDelta();
        // Only the chosen axis changes: for "y with size" a size of (100, 100) becomes (100, 18),
        // and the anchored position goes from (3, -4) to (3, -7).
        if (c.withSize) (c.axis == 0 ? size.x : size.y) = c.size;
        if (c.withSize) a.child->SetSizeDelta(size);
        Vector2 anchored = a.child->anchoredPosition;
        (c.axis == 0 ? anchored.x : anchored.y) = c.anchored;
        a.child->SetAnchoredPosition(anchored);
        // Taken before the second child is written, because both children move the same counters.
        const std::uint64_t shapeDeltaA = RectTransform::shapeVersion() - shapeA;
        const std::uint64_t moveDeltaA = Transform::changeVersion() - moveA;

        // Stays default-made for the cases without a frame.
        RectTransform::ParentFrame frame;
        if (c.frame == Case::Own) frame = RectTransform::ParentFrame::Of(b.child->parentRect());
        if (c.frame == Case::Other)
            frame = RectTransform::ParentFrame::Of(b.other->GetComponent<RectTransform>().get());
        const std::uint64_t shapeB = RectTransform::shapeVersion();
        const std::uint64_t moveB = Transform::changeVersion();
        // A null size means position only, so the 0 in those cases is not written as a size.
        b.child->SetAxisPlacement(frame, c.axis, top, top, c.withSize ? &c.size : nullptr, c.anchored);

        EXPECT_EQ(RectTransform::shapeVersion() - shapeB, shapeDeltaA) << c.what;
        EXPECT_EQ(Transform::changeVersion() - moveB, moveDeltaA) << c.what;
        EXPECT_TRUE(SameBits(a.child->anchorMin(), b.child->anchorMin())) << c.what;
        EXPECT_TRUE(SameBits(a.child->anchorMax(), b.child->anchorMax())) << c.what;
        EXPECT_TRUE(SameBits(a.child->sizeDelta(), b.child->sizeDelta())) << c.what;
        EXPECT_TRUE(SameBits(a.child->anchoredPosition, b.child->anchoredPosition)) << c.what;
        EXPECT_TRUE(SameBits(a.child->transform().localPosition(), b.child->transform().localPosition())) << c.what;
    }
}

// Catches the tracker keeping a destroyed rectangle's memory in its spare
// entries: one that ends after it was recorded, and one recorded dead.
TEST_F(RectPlacementTest, TrackerSparesHoldNoDeadRectangle) {
    DrivenRectTransformTracker tracker;
    auto a = scene.CreateObject("a");
    auto b = scene.CreateObject("b");
    // Weak pointers watch the memory without keeping it alive.
    std::weak_ptr<RectTransform> ra = a->AddComponent<RectTransform>().shared();
    std::weak_ptr<RectTransform> rb = b->AddComponent<RectTransform>().shared();
    // The second round clears entries that were in use, so the tracker has been through reuse
    // before anything is destroyed.
    for (int round = 0; round < 2; ++round) {
        tracker.Clear();
        tracker.Add(nullptr, *ra.lock(), DrivenTransformProperties::Anchors);
        tracker.Add(nullptr, *rb.lock(), DrivenTransformProperties::SizeDelta);
    }
    EXPECT_EQ(tracker.entries().size(), 2u);
    DestroyImmediate(a);
    // The handle would keep the memory alive as well, so it is dropped before the tracker is
    // tested.
    a = nullptr;
    tracker.Clear();
    EXPECT_TRUE(ra.expired());
    EXPECT_FALSE(rb.expired());

    // Recorded after its end: the next clear lets it go as well.
    const std::shared_ptr<RectTransform> held = rb.lock();
    // The held pointer keeps the memory valid, so the ended rectangle can still be passed by
    // reference below.
    DestroyImmediate(b);
    b = nullptr;
    tracker.Clear();
    tracker.Add(nullptr, *held, DrivenTransformProperties::Anchors);
    tracker.Clear();
    // The one owner left is the local pointer, so the tracker holds none.
    EXPECT_EQ(rb.use_count(), 1);
}

}  // namespace
}  // namespace qor::engine
