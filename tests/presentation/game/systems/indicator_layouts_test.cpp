/*
 * Checks how three indicator behaviours size and place themselves from the parent transform they
 * are given. Each test takes a scaled parent with an inactive child, adds the behaviour, fills in
 * its handles and then activates the child, so the first layout runs on complete data. Results are
 * read straight after activation; the arrow test also rescales the parent and runs a frame to
 * check the later update.
 */
#include "presentation/game/systems/indicator_layouts.h"

#include <gtest/gtest.h>

#include "platform/engine/base/clock.h"
#include "platform/engine/core/host_loop.h"
#include "platform/engine/core/scene.h"

namespace qor {
namespace {

class IndicatorTest : public ::testing::Test {
protected:
    // A parent scaled to `scale` at `position`, with an inactive child to carry the
    // behaviour (activated once it is set up).
    engine::Handle<engine::GameObject> Child(engine::Vector3 scale, engine::Vector3 position = {}) {
        auto parent = scene.CreateObject("parent");
        parent->transform().SetLocalScale(scale);
        parent->transform().SetPosition(position);
        auto child = scene.CreateObject("indicator");
        child->SetActive(false);
        child->transform().SetParent(&parent->transform(), false);
        return child;
    }
    TransformRef Part(const char* name) {
        auto go = scene.CreateObject(name);
        return engine::Handle<engine::Transform>::Of(go->transform());
    }
    void Frame() {
        clock.Advance(1.0 / 60.0);
        loop.Tick();
    }

    // The loop is built from the clock and the scene from the loop, so this order must stay.
    engine::ManualClock clock;
    engine::HostLoop loop{clock};
    engine::Scene scene{"Indicators", &loop};
};

// Catches a mirrored parent giving a negative or zero size, and the two rules mixed up.
TEST_F(IndicatorTest, MirroredParentSizes) {
    auto areaObject = Child({-4.0f, 1.0f, 2.0f});
    auto& area = *areaObject->AddComponent<AreaShootIndicatorObject>();
    area.parantTransform =
        engine::Handle<engine::Transform>::Of(areaObject->transform().parent()->gameObject().transform());
    area.areaTransform = Part("area");
    areaObject->SetActive(true);
    // This rule drops the sign: x = |-4| = 4 and z = 2. The object's own scale is the inverse, 1/4
    // and 1/2, which cancels the parent's size, while the area part takes the size itself.
    EXPECT_EQ(area.areaSize, (engine::Vector2{4.0f, 2.0f}));
    EXPECT_EQ(areaObject->transform().localScale(), (engine::Vector3{0.25f, 1.0f, 0.5f}));
    EXPECT_EQ(area.areaTransform->localScale(), (engine::Vector3{4.0f, 1.0f, 2.0f}));

    auto pushObject = Child({-4.0f, 1.0f, 2.0f});
    auto& push = *pushObject->AddComponent<MotherShipPushAreaObject>();
    push.parantTransform =
        engine::Handle<engine::Transform>::Of(pushObject->transform().parent()->gameObject().transform());
    pushObject->SetActive(true);
    // The same parent under the other rule: the negative x becomes 1, not 4, and the positive z
    // stays 2.
    EXPECT_EQ(push.areaSize, (engine::Vector2{1.0f, 2.0f}));
}

// Catches edges stretched by the full side, or the shadow placed at the corner.
TEST_F(IndicatorTest, PushAreaEdgesAndShadow) {
    auto object = Child({10.0f, 1.0f, 6.0f}, {2.0f, 0.5f, 3.0f});
    auto& push = *object->AddComponent<MotherShipPushAreaObject>();
    push.parantTransform =
        engine::Handle<engine::Transform>::Of(object->transform().parent()->gameObject().transform());
    push.areaEdge = {Part("up"), Part("down"), Part("left"), Part("right"), 1.0f};
    push.areaCorner.rightUp = Part("corner");
    push.areaShadow = Part("shadow");
    object->SetActive(true);
    // The 1.0 in areaEdge comes off both ends of a side: 10 - 2 * 1 = 8 for up and down, 6 - 2 * 1
    // = 4 for left and right.
    EXPECT_FLOAT_EQ(push.areaEdge.down->localScale().x, 8.0f);
    EXPECT_FLOAT_EQ(push.areaEdge.up->localScale().x, 8.0f);
    EXPECT_FLOAT_EQ(push.areaEdge.left->localScale().x, 4.0f);
    EXPECT_FLOAT_EQ(push.areaEdge.right->localScale().x, 4.0f);
    // The parent's position is the low corner of the area, so the centre is (2 + 10 / 2, 3 + 6 /
    // 2) = (7, 6) and the far corner (2 + 10, 3 + 6) = (12, 9). The down edge starts 1 in from the
    // low corner, at x = 3.
    EXPECT_EQ(push.areaShadow->position(), (engine::Vector3{7.0f, 0.5f, 6.0f}));
    EXPECT_EQ(push.areaShadow->localScale(), (engine::Vector3{8.0f, 1.0f, 4.0f}));
    EXPECT_EQ(push.areaCorner.rightUp->position(), (engine::Vector3{12.0f, 0.5f, 9.0f}));
    EXPECT_EQ(push.areaEdge.down->position(), (engine::Vector3{3.0f, 0.5f, 3.0f}));
}

// Catches an arrow made or updated under a scale x <= 0 dividing by it.
TEST_F(IndicatorTest, ArrowUnderNonPositiveScaleTakesOne) {
    for (const float made : {0.0f, -2.0f}) {
        auto object = Child({made, 1.0f, 1.0f});
        auto& arrow = *object->AddComponent<ArrowShootIndicatorObject>();
        arrow.parantTransform =
            engine::Handle<engine::Transform>::Of(object->transform().parent()->gameObject().transform());
        object->SetActive(true);
        EXPECT_EQ(arrow.arrowLength, 1.0f) << made;
    }
    auto object = Child({3.0f, 1.0f, 1.0f});
    auto& arrow = *object->AddComponent<ArrowShootIndicatorObject>();
    engine::Transform& parent = *object->transform().parent();
    arrow.parantTransform = engine::Handle<engine::Transform>::Of(parent);
    arrow.arrowOffset = 0.5f;
    arrow.tailTransform = Part("tail");
    arrow.arrowTransform = Part("head");
    object->SetActive(true);
    // The tail stops arrowOffset short of the full length, 3 - 0.5 = 2.5, while the head sits at
    // 3.
    EXPECT_EQ(arrow.tailTransform->localScale(), (engine::Vector3{2.5f, 1.0f, 1.0f}));
    EXPECT_EQ(arrow.arrowTransform->localPosition(), (engine::Vector3{3.0f, 0.0f, 0.0f}));
    // The arrow is already laid out for 3, so the frame has to bring the new scale in. Zero counts
    // as length 1, which keeps the object's own scale at 1.
    parent.SetLocalScale({0.0f, 1.0f, 1.0f});
    Frame();
    EXPECT_EQ(arrow.arrowLength, 1.0f);
    EXPECT_EQ(object->transform().localScale(), (engine::Vector3{1.0f, 1.0f, 1.0f}));
}

}  // namespace
}  // namespace qor
