/*
 * Checks swept boxes and rays against axis-aligned boxes, first as a bare box-against-box function
 * and then through a world of entities. The fixture fills the world, and small helpers run a cast
 * and hand back the hit record, from which the tests read the entity and the distance. Unit boxes
 * have half-width 0.5, so expected distances are centre gaps less those halves. Boxes must exist
 * before a cast, and the tie test also depends on the order in which they were added.
 */
#include <gtest/gtest.h>

#include "physics_fixture.h"

namespace qor {
namespace {

using test::V;

// All 32 bits set, so the mask itself filters out no layer.
const QorPhysicsLayerMask kAll{-1};

// Catches a sweep whose axis rules or contact time are wrong.
TEST(BoxCastTest, SweepOfTwoBoxes) {
    const FBoundingBox host(FVector3::zero, FVector3::one);
    // A hit distance is the gap between facing sides: centres 5 apart less 0.5 for each box gives
    // 4. At y = 2 the boxes pass with a gap of 1, and at x = 12 the gap of 11 exceeds the sweep
    // length of 10.
    const struct {
        FVector3 direction;
        FVector3 target;
        bool hit;
        int distance;
    } cases[] = {
        {V(1, 0, 0), V(5, 0, 0), true, 4},   {V(-1, 0, 0), V(-5, 0, 0), true, 4}, {V(1, 0, 0), V(5, 2, 0), false, 0},
        {V(1, 0, 0), V(12, 0, 0), false, 0}, {V(1, 0, 0), V(1, 0, 0), true, 0},  // touching
        {V(1, 0, 0), V(0, 0, 0), true, 0},                                       // overlapping
        {V(-1, 0, 0), V(5, 0, 0), false, 0},                                     // behind the motion
    };
    for (const auto& c : cases) {
        fix distance;
        const bool hit = QorCollisionDetectionUtil::BoxCast(host, c.direction, fix(10),
                                                            FBoundingBox(c.target, FVector3::one), distance);
        EXPECT_EQ(hit, c.hit) << c.target.x.AsFloat() << "," << c.target.y.AsFloat();
        // The distance is compared on a hit alone; a miss promises no value for it.
        if (hit) {
            EXPECT_LT(fix::Abs(distance - fix(c.distance)), fix::EN6) << distance.AsFloat();
        }
    }
}

class CastTest : public test::PhysicsWorldTest {
protected:
    void SetUp() override {
        test::PhysicsWorldTest::SetUp();
        StartCollidingAll();
    }
    static QorRaycastHit Ray(const FVector3& origin, const FVector3& dir, fix max,
                             QorQueryTriggerInteraction rule = QorQueryTriggerInteraction::Ignore) {
        // The bool result is dropped, so tests recognise a miss by hitEntity being Empty.
        QorRaycastHit hit;
        QorCollisionDetectionUtil::RayCast(FRay(origin, dir), max, kAll, rule, hit);
        return hit;
    }
    // The swept box starts at the origin wherever the host stands; the host is passed as the
    // entity to skip.
    static QorRaycastHit Sweep(QorEntity host, const FVector3& dir, fix max,
                               QorQueryTriggerInteraction rule = QorQueryTriggerInteraction::Ignore) {
        QorRaycastHit hit;
        QorCollisionDetectionUtil::BoxCast(host, FBoundingBox(FVector3::zero, FVector3::one), dir, max, kAll, rule,
                                           hit);
        return hit;
    }
};

// Catches rays that count the end point, report the box they start in, or skip the nearest.
TEST_F(CastTest, RaysReportTheFirstBoxEnteredBeforeTheirEnd) {
    const QorEntity near = Box(V(5, 0, 0));
    const QorEntity far = Box(V(9, 0, 0));
    QorRaycastHit hit = Ray(FVector3::zero, V(1, 0, 0), fix(10));
    EXPECT_EQ(hit.hitEntity, near);
    EXPECT_EQ(hit.distance, fix(9) / fix(2));
    // The near face is at 5 - 0.5 = 4.5, exactly the ray's length here, and an entry at the very
    // end does not count.
    EXPECT_EQ(Ray(FVector3::zero, V(1, 0, 0), fix(9) / fix(2)).hitEntity, QorEntity::Empty);
    // From inside the near box: the far one is the next entered.
    hit = Ray(V(5, 0, 0), V(1, 0, 0), fix(10));
    EXPECT_EQ(hit.hitEntity, far);
    // The far box begins at 8.5, which is 3.5 from the origin at x = 5.
    EXPECT_EQ(hit.distance, fix(7) / fix(2));
}

// Catches casts that report their own entity, ignore the trigger rule or mask.
TEST_F(CastTest, SweepsSkipTheCasterAndTriggersUnlessAsked) {
    const QorEntity self = Box(V(0, 0, 0));
    const QorEntity trigger = Box(V(3, 0, 0), FVector3::one, true);
    const QorEntity wall = Box(V(6, 0, 0));
    QorRaycastHit hit = Sweep(self, V(1, 0, 0), fix(10));
    EXPECT_EQ(hit.hitEntity, wall);
    hit = Sweep(self, V(1, 0, 0), fix(10), QorQueryTriggerInteraction::Collide);
    EXPECT_EQ(hit.hitEntity, trigger);
    // A ray has no caster to skip, so the box at the origin is hit first, ahead of the trigger.
    EXPECT_EQ(Ray(V(-3, 0, 0), V(1, 0, 0), fix(10), QorQueryTriggerInteraction::Collide).hitEntity, self);
    QorRaycastHit masked;
    EXPECT_FALSE(QorCollisionDetectionUtil::RayCast(FRay(V(-3, 0, 0), V(1, 0, 0)), fix(20), QorPhysicsLayerMask{2},
                                                    QorQueryTriggerInteraction::Collide, masked));
}

// Catches a tie settled by anything but the tree's visit order (child2 first).
TEST_F(CastTest, TiesGoToTheFirstVisited) {
    const QorEntity first = Box(V(5, 2, 0));
    const QorEntity second = Box(V(5, -2, 0));
    const QorBVHNode& root = World().tree.nodes[static_cast<std::size_t>(World().tree.root)];
    // Pins the tree shape the tie depends on: with the first box as child1, the second is child2
    // and is visited earlier.
    ASSERT_EQ(World().tree.nodes[static_cast<std::size_t>(root.child1)].entity, first);
    QorRaycastHit hit;
    // The swept box is 6 high and reaches y = 3 and y = -3, so it meets both boxes at distance 4.
    // The later visit must not replace an equal hit.
    ASSERT_TRUE(QorCollisionDetectionUtil::BoxCast(QorEntity::Empty, FBoundingBox(FVector3::zero, V(1, 6, 1)),
                                                   V(1, 0, 0), fix(10), kAll, QorQueryTriggerInteraction::Ignore, hit));
    EXPECT_EQ(hit.hitEntity, second);
}

}  // namespace
}  // namespace qor
