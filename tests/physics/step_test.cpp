#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "physics_fixture.h"

namespace qor {
namespace {

using test::V;

const fix kDt = fix::One / fix(60);
// A step whose products with whole velocities are exact.
const fix kExactDt = fix::One / fix(64);

class StepTest : public test::PhysicsWorldTest {
protected:
    void SetUp() override {
        test::PhysicsWorldTest::SetUp();
        StartCollidingAll();
    }
    static fix Near(fix a, fix b) { return fix::Abs(a - b); }
};

// Catches gravity applied after the move, or scaled twice.
TEST_F(StepTest, FirstStepAppliesGravityThenMoves) {
    const QorEntity e = Box(V(0, 10, 0));
    Body(e, FVector3::zero, fix::One);
    Step(kDt);
    const QorRigidbodyComp& rb = e.GetComp<QorRigidbodyComp>();
    EXPECT_EQ(rb.velocity, (FVector3{fix::Zero, fix(-20) * kDt, fix::Zero}));
    EXPECT_EQ(Pos(e), (FVector3{fix::Zero, fix(10) + rb.velocity.y * kDt, fix::Zero}));
    EXPECT_EQ(rb.frameMovement, rb.velocity * kDt);
}

// Catches a landing that sinks, bounces, keeps its speed or repeats its hit event.
TEST_F(StepTest, AFallingBoxRestsTouchingWithOneHitPair) {
    const QorEntity floor = Box(V(0, 0, 0), V(10, 1, 10));
    const QorEntity box = Box(V(0, 2, 0));
    Body(box, V(0, -30, 0), fix::One);
    int landedStep = -1;
    for (int step = 0; step < 20; ++step) {
        events.clear();
        Step(kDt);
        const QorRigidbodyComp& rb = box.GetComp<QorRigidbodyComp>();
        if (landedStep < 0 && !events.empty()) {
            landedStep = step;
            EXPECT_EQ(events,
                      (std::vector<std::string>{"hit " + std::to_string(box.id) + " " + std::to_string(floor.id),
                                                "hit " + std::to_string(floor.id) + " " + std::to_string(box.id)}));
            EXPECT_EQ(rb.velocity.y, fix::Zero);
            EXPECT_GT(rb.frameMovement.y, fix(-30) * kDt);  // shortened
        } else if (landedStep >= 0) {
            EXPECT_TRUE(events.empty()) << "step " << step;
        }
    }
    ASSERT_GE(landedStep, 0);
    EXPECT_LT(Near(Pos(box).y, fix::One), fix::EN3);
}

// Catches the axes swept in another order than x, z, y: one step hits a wall
// ahead on x, one on z and the floor, and the hit events follow that order.
TEST_F(StepTest, HitsOfOneStepComeInTheOrderXThenZThenY) {
    const fix gap = fix(4) / fix(5);
    const QorEntity floor = Box({fix::Zero, -fix::One - gap, fix::Zero});
    const QorEntity side = Box({fix::Zero, fix::Zero, fix::One + gap});
    const QorEntity wall = Box({fix::One + gap, fix::Zero, fix::Zero});
    const QorEntity box = Box(V(0, 0, 0));
    Body(box, V(64, -64, 64));
    Step(kExactDt);
    const auto pair = [&](QorEntity other) {
        const std::string a = std::to_string(box.id), b = std::to_string(other.id);
        return std::vector<std::string>{"hit " + a + " " + b, "hit " + b + " " + a};
    };
    std::vector<std::string> expected;
    for (const QorEntity other : {wall, side, floor}) {
        const auto both = pair(other);
        expected.insert(expected.end(), both.begin(), both.end());
    }
    EXPECT_EQ(events, expected);
    EXPECT_EQ(box.GetComp<QorRigidbodyComp>().velocity, FVector3::zero);
}

// Catches a pause that ends a step early or late.
TEST_F(StepTest, APauseOfTwoStepsHoldsThree) {
    const QorEntity e = Box(V(0, 0, 0));
    QorRigidbodyComp& rb = Body(e, V(60, 0, 0));
    rb.pausing = true;
    rb.pauseTimer = kDt * fix::Two;
    for (int step = 1; step <= 3; ++step) {
        Step(kDt);
        EXPECT_EQ(Pos(e), FVector3::zero) << "step " << step;
    }
    EXPECT_FALSE(e.GetComp<QorRigidbodyComp>().pausing);
    Step(kDt);
    EXPECT_EQ(Pos(e).x, fix(60) * kDt);
}

// Catches a point that stops at a box or loses its speed, and a trigger that is blocked.
TEST_F(StepTest, PointsAndTriggersCrossSolidBoxes) {
    const QorEntity wall = Box(V(0, 0, 0));
    const QorEntity point = Point(V(-2, 0, 0));
    Body(point, V(256, 0, 0));
    Step(kExactDt);
    EXPECT_EQ(Pos(point).x, fix(2));
    EXPECT_EQ(point.GetComp<QorRigidbodyComp>().velocity, V(256, 0, 0));
    EXPECT_EQ(events, (std::vector<std::string>{"hit " + std::to_string(point.id) + " " + std::to_string(wall.id),
                                                "hit " + std::to_string(wall.id) + " " + std::to_string(point.id)}));

    events.clear();
    const QorEntity trigger = Box(V(0, 3, -3), FVector3::one, true);
    const QorEntity pillar = Box(V(0, 3, 0));
    Body(trigger, V(0, 0, 128));
    std::vector<std::string> seen;
    for (int step = 0; step < 4; ++step) {
        Step(kExactDt);
        for (const auto& e : events) seen.push_back(e.substr(0, e.find(' ')));
        events.clear();
    }
    EXPECT_EQ(Pos(trigger).z, fix(5));
    const auto count = [&](const std::string& kind) { return std::count(seen.begin(), seen.end(), kind); };
    EXPECT_EQ(count("hit"), 2);
    EXPECT_EQ(count("begin"), 2);
    EXPECT_EQ(count("end"), 2);
    (void)pillar;
}

// Catches begin or end raised in the wrong step, once instead of from both sides.
TEST_F(StepTest, OverlapInStepsOneToThreeBeginsInOneAndEndsInFour) {
    const QorEntity zone = Box(V(0, 0, 0), V(4, 4, 4));
    const QorEntity sensor = Box(V(0, 0, 0), FVector3::one, true);
    Body(sensor);
    const std::string a = std::to_string(sensor.id), b = std::to_string(zone.id);
    std::vector<std::vector<std::string>> perStep;
    for (int step = 1; step <= 4; ++step) {
        if (step == 4) sensor.GetComp<QorTransformComp>().position = V(50, 0, 0);
        events.clear();
        Step(kDt);
        perStep.push_back(events);
    }
    std::vector<std::string> hitsStep1;
    for (const auto& e : perStep[0]) {
        if (e.rfind("begin", 0) == 0) hitsStep1.push_back(e);
    }
    EXPECT_EQ(hitsStep1, (std::vector<std::string>{"begin " + a + " " + b, "begin " + b + " " + a}));
    EXPECT_TRUE(perStep[1].empty());
    EXPECT_TRUE(perStep[2].empty());
    EXPECT_EQ(perStep[3], (std::vector<std::string>{"end " + a + " " + b, "end " + b + " " + a}));
}

// Catches a push whose axis tie goes to y, or that moves velocity.
TEST_F(StepTest, PushTieBetweenXAndYGoesAlongX) {
    Box(V(0, 0, 0));
    const QorEntity body = Box(FVector3{fix::Half, fix::Half, fix::Zero});
    Body(body);
    Step(kDt);
    EXPECT_EQ(Pos(body), (FVector3{fix::One, fix::Half, fix::Zero}));
    EXPECT_EQ(body.GetComp<QorRigidbodyComp>().velocity, FVector3::zero);
}

// Catches an incomplete body failing the step for every other body.
TEST_F(StepTest, IncompleteBodiesAreSkipped) {
    const QorEntity lone = world->CreateEntity("no collider");
    lone.AddComp<QorTransformComp>();
    Body(lone, V(64, 0, 0));
    const QorEntity noTransform = world->CreateEntity("no transform");
    Body(noTransform, V(64, 0, 0));
    const QorEntity mover = Box(V(0, 0, 0));
    Body(mover, V(64, 0, 0));
    EXPECT_NO_THROW(Step(kExactDt));
    EXPECT_EQ(Pos(mover).x, fix::One);
    EXPECT_EQ(Pos(lone), FVector3::zero);
}

// Catches a leaf left behind by a box turned point, which a reused slot would inherit.
TEST_F(StepTest, ABoxTurnedPointLeavesTheTree) {
    const QorEntity e = Box(V(5, 0, 0));
    Body(e);
    e.GetComp<QorColliderComp>().colliderType = QorColliderType::Point;
    Step(kDt);
    EXPECT_FALSE(QorBVHTreeUtil::HasProxy(World().tree, e));
    e.GetComp<QorColliderComp>().colliderType = QorColliderType::Box;
    Step(kDt);
    EXPECT_TRUE(QorBVHTreeUtil::HasProxy(World().tree, e));
    e.GetComp<QorColliderComp>().colliderType = QorColliderType::Point;
    world->DestroyEntity(e);
    EXPECT_EQ(World().tree.root, QorBVHNode::NullNode);
    const QorEntity reused = Point(V(50, 0, 0));
    EXPECT_EQ(reused.id, e.id);
    QorRaycastHit hit;
    EXPECT_FALSE(QorCollisionDetectionUtil::RayCast(FRay(V(0, 0, 0), V(1, 0, 0)), fix(10), QorPhysicsLayerMask{-1},
                                                    QorQueryTriggerInteraction::Collide, hit));
}

// Catches a paused body moved by a script staying invisible to casts.
TEST_F(StepTest, APausedBodyPlacedByAScriptIsFoundThere) {
    const QorEntity e = Box(V(0, 0, 0));
    QorRigidbodyComp& rb = Body(e);
    rb.pausing = true;
    rb.pauseTimer = fix(10);
    Step(kDt);
    e.GetComp<QorTransformComp>().position = V(20, 0, 0);
    Step(kDt);
    QorRaycastHit hit;
    EXPECT_TRUE(QorCollisionDetectionUtil::RayCast(FRay(V(15, 0, 0), V(1, 0, 0)), fix(10), QorPhysicsLayerMask{-1},
                                                   QorQueryTriggerInteraction::Ignore, hit));
    EXPECT_EQ(hit.hitEntity, e);
}

}  // namespace
}  // namespace qor
