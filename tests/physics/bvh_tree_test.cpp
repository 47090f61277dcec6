#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "foundation/errors/errors.h"
#include "physics/qor_bvh_tree.h"

namespace qor {
namespace {

const fix kMargin = fix::EN1;
const fix kStretch = fix::Two;

FBoundingBox UnitAt(int x, int y = 0, int z = 0) { return FBoundingBox({fix(x), fix(y), fix(z)}, FVector3::one); }

// Every leaf the query visits, in order.
struct Collect {
    std::vector<std::int32_t> ids;
    bool Process(QorEntity& e) {
        ids.push_back(e.id);
        return true;
    }
};

void Create(QorBVHTree& tree, int id, const FBoundingBox& box) {
    QorBVHTreeUtil::CreateProxy(tree, QorEntity{id, 0}, box, kMargin);
}

// Checks the invariants of the whole tree; returns the number of leaves.
int CheckInvariants(const QorBVHTree& tree) {
    if (tree.root == QorBVHNode::NullNode) {
        EXPECT_EQ(tree.nodeCount, 0);
        return 0;
    }
    EXPECT_EQ(tree.nodes[static_cast<std::size_t>(tree.root)].parent, QorBVHNode::NullNode);
    int leaves = 0, visited = 0;
    std::vector<std::int32_t> stack{tree.root};
    while (!stack.empty()) {
        const std::int32_t i = stack.back();
        stack.pop_back();
        ++visited;
        const QorBVHNode& n = tree.nodes[static_cast<std::size_t>(i)];
        if (n.isLeaf()) {
            ++leaves;
            EXPECT_EQ(n.height, 0);
            EXPECT_EQ(n.child2, QorBVHNode::NullNode);
            EXPECT_EQ(tree.entityIdToProxyId.At(n.entity.id), i);
            continue;
        }
        const QorBVHNode& c1 = tree.nodes[static_cast<std::size_t>(n.child1)];
        const QorBVHNode& c2 = tree.nodes[static_cast<std::size_t>(n.child2)];
        EXPECT_EQ(c1.parent, i);
        EXPECT_EQ(c2.parent, i);
        EXPECT_EQ(n.height, 1 + std::max(c1.height, c2.height));
        EXPECT_LE(std::abs(c1.height - c2.height), 1) << "node " << i;
        EXPECT_TRUE(n.aabb.Contains(c1.aabb) && n.aabb.Contains(c2.aabb)) << "node " << i;
        EXPECT_EQ(n.entity, QorEntity::Empty);
        stack.push_back(n.child1);
        stack.push_back(n.child2);
    }
    EXPECT_EQ(visited, tree.nodeCount);
    EXPECT_EQ(tree.nodeCount, 2 * leaves - 1);
    EXPECT_EQ(tree.entityIdToProxyId.count(), leaves);
    // The free list holds exactly the other nodes.
    int free = 0;
    for (std::int32_t f = tree.freeList; f != QorBVHNode::NullNode;
         f = tree.nodes[static_cast<std::size_t>(f)].parent) {
        EXPECT_EQ(tree.nodes[static_cast<std::size_t>(f)].height, -1);
        ++free;
    }
    EXPECT_EQ(free, tree.capacity - tree.nodeCount);
    return leaves;
}

// Every field of every node, the free list and the counts, folded into one value.
std::uint64_t TreeHash(const QorBVHTree& tree) {
    std::uint64_t h = 1469598103934665603ull;
    const auto mix = [&h](std::int64_t v) { h = (h ^ static_cast<std::uint64_t>(v)) * 1099511628211ull; };
    mix(tree.root), mix(tree.freeList), mix(tree.nodeCount), mix(tree.capacity), mix(tree.insertionCount);
    for (const QorBVHNode& n : tree.nodes) {
        mix(n.parent), mix(n.child1), mix(n.child2), mix(n.height), mix(n.moved), mix(n.entity.id);
        for (const FVector3& v : {n.aabb.center, n.aabb.extents})
            mix(v.x.RawValue()), mix(v.y.RawValue()), mix(v.z.RawValue());
    }
    return h;
}

// Catches a first leaf that gets a parent, a wrong margin or wrong child order.
TEST(BVHTreeTest, FirstAndSecondProxies) {
    QorBVHTree tree;
    QorBVHTreeUtil::Initialize(tree, 128);
    EXPECT_EQ(tree.freeList, 0);
    Create(tree, 1, UnitAt(0));
    EXPECT_EQ(tree.root, 0);
    EXPECT_TRUE(tree.nodes[0].isLeaf());
    FBoundingBox expected = UnitAt(0);
    expected.Expand(kMargin * fix::Two);
    EXPECT_EQ(tree.nodes[0].aabb, expected);
    EXPECT_EQ(tree.nodes[0].aabb.min().x, -fix::Half - kMargin);
    Create(tree, 2, UnitAt(5));
    const QorBVHNode& root = tree.nodes[static_cast<std::size_t>(tree.root)];
    EXPECT_EQ(root.height, 1);
    EXPECT_EQ(tree.nodes[static_cast<std::size_t>(root.child1)].entity.id, 1);
    EXPECT_EQ(tree.nodes[static_cast<std::size_t>(root.child2)].entity.id, 2);
    // Removing both leaves an empty tree with every node free.
    QorBVHTreeUtil::DestroyProxy(tree, QorEntity{1, 0});
    QorBVHTreeUtil::DestroyProxy(tree, QorEntity{2, 0});
    EXPECT_EQ(tree.root, QorBVHNode::NullNode);
    CheckInvariants(tree);
}

// Catches growth that renumbers nodes or grows by other than doubling.
TEST(BVHTreeTest, SixtyFifthProxyDoublesTheCapacityKeepingIndices) {
    QorBVHTree tree;
    QorBVHTreeUtil::Initialize(tree, 128);
    for (int i = 0; i < 64; ++i) Create(tree, i, UnitAt(i * 3));
    EXPECT_EQ(tree.nodeCount, 127);
    EXPECT_EQ(tree.capacity, 128);
    std::vector<std::int32_t> leaves;
    for (int i = 0; i < 64; ++i) leaves.push_back(tree.entityIdToProxyId.At(i));
    Create(tree, 64, UnitAt(64 * 3));
    EXPECT_EQ(tree.capacity, 256);
    EXPECT_EQ(tree.nodeCount, 129);
    for (int i = 0; i < 64; ++i) EXPECT_EQ(tree.entityIdToProxyId.At(i), leaves[static_cast<std::size_t>(i)]);
    CheckInvariants(tree);
}

// Catches a rotation that waits, or goes the wrong way.
TEST(BVHTreeTest, FourBoxesTenApartBalanceToHeightTwo) {
    QorBVHTree tree;
    QorBVHTreeUtil::Initialize(tree, 128);
    for (int i = 0; i < 4; ++i) Create(tree, i, UnitAt(i * 10));
    const QorBVHNode& root = tree.nodes[static_cast<std::size_t>(tree.root)];
    EXPECT_EQ(root.height, 2);
    const QorBVHNode& a = tree.nodes[static_cast<std::size_t>(root.child1)];
    const QorBVHNode& b = tree.nodes[static_cast<std::size_t>(root.child2)];
    EXPECT_EQ(a.height, 1);
    EXPECT_EQ(b.height, 1);
    const auto ids = [&](const QorBVHNode& n) {
        std::vector<int> v{tree.nodes[static_cast<std::size_t>(n.child1)].entity.id,
                           tree.nodes[static_cast<std::size_t>(n.child2)].entity.id};
        std::sort(v.begin(), v.end());
        return v;
    };
    std::vector<std::vector<int>> halves{ids(a), ids(b)};
    std::sort(halves.begin(), halves.end());
    EXPECT_EQ(halves, (std::vector<std::vector<int>>{{0, 1}, {2, 3}}));
    CheckInvariants(tree);
}

// Catches strict box tests in the walk, and child1 visited first.
TEST(BVHTreeTest, QueriesVisitTouchingLeavesChild2First) {
    QorBVHTree tree;
    QorBVHTreeUtil::Initialize(tree, 4);
    Create(tree, 1, UnitAt(0));
    Create(tree, 2, UnitAt(3));
    // The stored box of 1 ends at 0.6; a query box starting there touches it.
    Collect touching;
    QorBVHTreeUtil::Query(tree, FBoundingBox({fix(1) + fix::EN1, fix::Zero, fix::Zero}, FVector3::one), touching);
    EXPECT_EQ(touching.ids, (std::vector<std::int32_t>{1}));
    Collect all;
    QorBVHTreeUtil::Query(tree, FBoundingBox(FVector3::zero, {fix(100), fix(100), fix(100)}), all);
    EXPECT_EQ(all.ids, (std::vector<std::int32_t>{2, 1}));
    Collect none;
    QorBVHTreeUtil::Query(tree, UnitAt(20), none);
    EXPECT_TRUE(none.ids.empty());
}

// Catches a move test that re-inserts small moves or misses a leaving collider.
TEST(BVHTreeTest, MovesStayInTheirLeafUntilTheyLeaveIt) {
    QorBVHTree tree;
    QorBVHTreeUtil::Initialize(tree, 8);
    Create(tree, 1, UnitAt(0));
    Create(tree, 2, UnitAt(40));
    const FBoundingBox stored = tree.nodes[static_cast<std::size_t>(tree.entityIdToProxyId.At(1))].aabb;
    const fix step = fix::One / fix(20);
    FBoundingBox box = UnitAt(0);
    int moves = 0;
    for (; moves < 10; ++moves) {
        box.center.x += step;
        QorBVHTreeUtil::MoveProxy(tree, QorEntity{1, 0}, box, {step, fix::Zero, fix::Zero}, kMargin, kStretch);
        if (!(tree.nodes[static_cast<std::size_t>(tree.entityIdToProxyId.At(1))].aabb == stored)) break;
    }
    EXPECT_EQ(moves, 2);  // 0.05 and 0.10 stay inside the 0.1 margin; 0.15 leaves it
    // A far move stores a box stretched twice the displacement ahead.
    box = UnitAt(10);
    QorBVHTreeUtil::MoveProxy(tree, QorEntity{1, 0}, box, {fix(5), fix::Zero, fix::Zero}, kMargin, kStretch);
    const FBoundingBox moved = tree.nodes[static_cast<std::size_t>(tree.entityIdToProxyId.At(1))].aabb;
    EXPECT_EQ(moved.min().x, fix(10) - fix::Half - kMargin);
    EXPECT_EQ(moved.max().x, fix(10) + fix::Half + kMargin + fix(10));
    CheckInvariants(tree);
}

// Catches a second proxy per id and a missing one passing silently.
TEST(BVHTreeTest, MapErrors) {
    QorBVHTree tree;
    QorBVHTreeUtil::Initialize(tree, 2);
    Create(tree, 1, UnitAt(0));
    EXPECT_THROW(Create(tree, 1, UnitAt(0)), ArgumentError);
    EXPECT_THROW(QorBVHTreeUtil::DestroyProxy(tree, QorEntity{2, 0}), KeyNotFoundError);
    EXPECT_THROW(QorBVHTreeUtil::MoveProxy(tree, QorEntity{2, 0}, UnitAt(0), FVector3::zero, kMargin, kStretch),
                 KeyNotFoundError);
    EXPECT_THROW(QorBVHTreeUtil::Initialize(tree, 0), ArgumentError);
    EXPECT_EQ(CheckInvariants(tree), 1);
}

// Catches any broken link, height, box or free list after long random use, and any
// change to the trees the operations build: replays rely on every node being the same.
TEST(BVHTreeTest, InvariantsHoldThroughRandomCreatesMovesAndDestroys) {
    std::uint64_t trees = 0;
    QorBVHTree tree;
    QorBVHTreeUtil::Initialize(tree, 1);
    std::mt19937 random(31);
    std::vector<FBoundingBox> boxes(200);
    std::vector<bool> live(200, false);
    const auto coordinate = [&] { return fix::FromRaw(static_cast<std::int64_t>(random() % 25600) << 26) - fix(200); };
    for (int op = 0; op < 10000; ++op) {
        const int id = static_cast<int>(random() % 200);
        const QorEntity e{id, 0};
        if (!live[static_cast<std::size_t>(id)]) {
            boxes[static_cast<std::size_t>(id)] =
                FBoundingBox({coordinate(), coordinate(), coordinate()}, {fix(1 + id % 3), fix::One, fix::Two});
            Create(tree, id, boxes[static_cast<std::size_t>(id)]);
            live[static_cast<std::size_t>(id)] = true;
        } else if (random() % 3 == 0) {
            QorBVHTreeUtil::DestroyProxy(tree, e);
            live[static_cast<std::size_t>(id)] = false;
        } else {
            const FVector3 d{fix::FromRaw(static_cast<std::int64_t>(random() % 512) << 26) - fix(4), fix::Zero,
                             fix::FromRaw(static_cast<std::int64_t>(random() % 64) << 26)};
            boxes[static_cast<std::size_t>(id)].center += d;
            QorBVHTreeUtil::MoveProxy(tree, e, boxes[static_cast<std::size_t>(id)], d, kMargin, kStretch);
        }
        const int leaves = CheckInvariants(tree);
        ASSERT_EQ(leaves, static_cast<int>(std::count(live.begin(), live.end(), true))) << "after op " << op;
        // Every live box is reachable by a query of its own bounds.
        if (op % 97 == 0 && live[static_cast<std::size_t>(id)]) {
            Collect found;
            QorBVHTreeUtil::Query(tree, boxes[static_cast<std::size_t>(id)], found);
            EXPECT_NE(std::find(found.ids.begin(), found.ids.end(), id), found.ids.end());
        }
        if (::testing::Test::HasFailure()) FAIL() << "after op " << op;
        if (op % 500 == 499) trees = trees * 31 + TreeHash(tree);
    }
    EXPECT_EQ(trees, 11356315328647398861u);
}

struct Nested {
    QorBVHTree* tree;
    bool Process(QorEntity&) {
        Collect inner;
        QorBVHTreeUtil::Query(*tree, UnitAt(0), inner);
        return true;
    }
};

// Catches a query started inside Process, which would clobber the shared stack.
TEST(BVHTreeDeathTest, QueryInsideProcessStops) {
    QorBVHTree tree;
    QorBVHTreeUtil::Initialize(tree, 4);
    Create(tree, 1, UnitAt(0));
    Nested nested{&tree};
    EXPECT_DEATH(QorBVHTreeUtil::Query(tree, UnitAt(0), nested), "another query");
}

}  // namespace
}  // namespace qor
