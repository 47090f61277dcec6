/*
 * Tests the dynamic tree of bounding boxes in three ways: small trees with known shapes, a check
 * of structural rules after random use, and a node for node comparison with RefTree, a second
 * implementation of the same rules. The random tests keep a box and a live flag per id, apply an
 * operation to the tree (and to RefTree where there is one) and then check the result. Node
 * indices, child order and free list order count as part of the result, not just the answers to
 * queries. RefTree must therefore get the same capacity, margin and stretch factor as the tree,
 * and the same operations in the same order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/errors/errors.h"
#include "physics/qor_bvh_tree.h"

namespace qor {
namespace {

const fix kMargin = fix::EN1;
const fix kStretch = fix::Two;

// The second constructor argument is the full size, not half of it: UnitAt(0) spans -0.5 to 0.5 on
// each axis.
FBoundingBox UnitAt(int x, int y = 0, int z = 0) { return FBoundingBox({fix(x), fix(y), fix(z)}, FVector3::one); }

// Every leaf the query visits, in order.
struct Collect {
    std::vector<std::int32_t> ids;
    // Returning true lets the query go on to further leaves, so ids ends up with all hits in
    // visiting order.
    bool Process(QorEntity& e) {
        ids.push_back(e.id);
        return true;
    }
};

// Stores the box with kMargin added on each side, so a RefTree compared with this tree has to be
// built with kMargin too.
void Create(QorBVHTree& tree, int id, const FBoundingBox& box) {
    QorBVHTreeUtil::CreateProxy(tree, QorEntity{id, 0}, box, kMargin);
}

// Checks the invariants of the whole tree; returns the number of leaves.
int CheckInvariants(const QorBVHTree& tree) {
    // The empty tree is handled apart: NullNode cannot index nodes, and the count rule further
    // down would give 2 * 0 - 1 = -1.
    if (tree.root == QorBVHNode::NullNode) {
        EXPECT_EQ(tree.nodeCount, 0);
        return 0;
    }
    EXPECT_EQ(tree.nodes[static_cast<std::size_t>(tree.root)].parent, QorBVHNode::NullNode);
    int leaves = 0, visited = 0;
    // Walks down from the root with its own stack. The checks are EXPECTs, so a broken rule is
    // recorded and the walk still goes on to return its count.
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
            // The map from entity id to node has to lead back to this very leaf; a stale entry
            // would make a later move or destroy work on the wrong node.
            EXPECT_EQ(tree.entityIdToProxyId.At(n.entity.id), i);
            continue;
        }
        const QorBVHNode& c1 = tree.nodes[static_cast<std::size_t>(n.child1)];
        const QorBVHNode& c2 = tree.nodes[static_cast<std::size_t>(n.child2)];
        EXPECT_EQ(c1.parent, i);
        EXPECT_EQ(c2.parent, i);
        // Heights are compared with the children's stored heights. As leaves are checked to be 0,
        // this proves the height of the whole path above them.
        EXPECT_EQ(n.height, 1 + std::max(c1.height, c2.height));
        EXPECT_TRUE(n.aabb.Contains(c1.aabb) && n.aabb.Contains(c2.aabb)) << "node " << i;
        EXPECT_EQ(n.entity, QorEntity::Empty);
        stack.push_back(n.child1);
        stack.push_back(n.child2);
    }
    // Nodes reached from the root must equal the nodes counted as in use, so a node that was
    // allocated but lost from the tree shows up here.
    EXPECT_EQ(visited, tree.nodeCount);
    // Inner nodes have two children each, so n leaves need n - 1 of them: 64 leaves make 127
    // nodes.
    EXPECT_EQ(tree.nodeCount, 2 * leaves - 1);
    EXPECT_EQ(tree.entityIdToProxyId.count(), leaves);
    // The free list holds exactly the other nodes.
    int free = 0;
    // Free nodes are chained through their parent field and marked by height -1, so parent means
    // something else for a node outside the tree.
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
    // The xor comes before the multiplication, so the same values in another order give another
    // hash. The arithmetic is unsigned and wraps by definition.
    const auto mix = [&h](std::int64_t v) { h = (h ^ static_cast<std::uint64_t>(v)) * 1099511628211ull; };
    mix(tree.root), mix(tree.freeList), mix(tree.nodeCount), mix(tree.capacity), mix(tree.insertionCount);
    for (const QorBVHNode& n : tree.nodes) {
        mix(n.parent), mix(n.child1), mix(n.child2), mix(n.height), mix(n.moved), mix(n.entity.id);
        // Raw fixed-point values go in, so a difference of one lowest bit in a corner changes the
        // hash.
        for (const FVector3& v : {n.aabb.center, n.aabb.extents})
            mix(v.x.RawValue()), mix(v.y.RawValue()), mix(v.z.RawValue());
    }
    return h;
}

// The tree's rules written out step by step, one operation per function, kept
// apart from the code under test so that both must build the same nodes.
struct RefTree {
    // Links are indices into nodes, with -1 for none. The default height of -1 marks a node that
    // is not in use.
    struct Node {
        QorEntity entity = QorEntity::Empty;
        FBoundingBox aabb;
        std::int32_t parent = -1, child1 = -1, child2 = -1, height = -1;
        bool moved = false;
    };
    std::int32_t root = -1, nodeCount = 0, capacity = 0, freeList = -1, insertionCount = 0;
    std::vector<Node> nodes;
    std::map<std::int32_t, std::int32_t> map;
    fix r, m;

    // Goes through at(), so following a link of -1 throws instead of reading outside the vector.
    // The returned reference dies when Allocate grows nodes.
    Node& N(std::int32_t i) { return nodes.at(static_cast<std::size_t>(i)); }
    // One child is enough to tell, as both are cleared together in Allocate and set together when
    // an inner node is built.
    bool IsLeaf(std::int32_t i) { return N(i).child1 == -1; }

    // Chains all nodes in index order: a capacity of 4 gives 0, 1, 2, 3 and then -1. The capacity
    // must be at least 1, since the list starts at node 0 and growth works by doubling.
    RefTree(std::int32_t cap, fix margin, fix multiplier) : capacity(cap), r(margin), m(multiplier) {
        nodes.resize(static_cast<std::size_t>(cap));
        for (std::int32_t i = 0; i < cap; ++i) N(i).parent = i + 1 < cap ? i + 1 : -1;
        freeList = 0;
    }
    // An empty free list means that nodeCount equals the capacity, so the new nodes begin at index
    // nodeCount. With 16 nodes in use the capacity becomes 32, nodes 16 to 31 are chained and 16
    // is handed out. Existing indices keep their meaning. The box is not reset here; the callers,
    // Create and Insert, write it.
    std::int32_t Allocate() {
        if (freeList == -1) {
            capacity *= 2;
            nodes.resize(static_cast<std::size_t>(capacity));
            for (std::int32_t i = nodeCount; i < capacity; ++i) {
                N(i).parent = i + 1 < capacity ? i + 1 : -1;
                N(i).height = -1;
            }
            freeList = nodeCount;
        }
        const std::int32_t i = freeList;
        freeList = N(i).parent;
        N(i).parent = N(i).child1 = N(i).child2 = -1;
        N(i).height = 0;
        N(i).moved = false;
        N(i).entity = QorEntity::Empty;
        ++nodeCount;
        return i;
    }
    // Puts the node at the front of the list, so the one freed last is reused first. Children,
    // box, entity and the moved flag keep their old values until the node is reused. CompareNodes
    // looks at free nodes as well, so clearing more here would count as a difference.
    void Free(std::int32_t i) {
        N(i).parent = freeList;
        N(i).height = -1;
        freeList = i;
        --nodeCount;
    }
    // Replaces the link from a parent to one of its children; a parent of -1 means that the root
    // itself is replaced. The last branch takes for granted that from is child2 when it is not
    // child1.
    void SetChild(std::int32_t parent, std::int32_t from, std::int32_t to) {
        if (parent == -1)
            root = to;
        else if (N(parent).child1 == from)
            N(parent).child1 = to;
        else
            N(parent).child2 = to;
    }
    // Restores the balance at a with at most one rotation and returns the index that now heads
    // this subtree, which is a itself if nothing turned. Below height 2 both children are leaves,
    // so there is nothing to turn.
    std::int32_t Balance(std::int32_t a) {
        if (IsLeaf(a) || N(a).height < 2) return a;
        const std::int32_t b = N(a).child1, c = N(a).child2;
        // Positive when child2 is the taller side. A difference of 1 is accepted; a rotation
        // starts at 2.
        const std::int32_t balance = N(c).height - N(b).height;
        if (balance > 1) {
            const std::int32_t f = N(c).child1, g = N(c).child2;
            // c rises into the place of a, and a becomes its child1. c has to take over a's parent
            // before a's parent is set to c, or the link upward would be lost.
            N(c).child1 = a;
            N(c).parent = N(a).parent;
            N(a).parent = c;
            SetChild(N(c).parent, a, c);
            // The taller grandchild stays under c and the shorter one goes to a, in the slot c
            // left. With heights b = 0, f = 1 and g = 0, a ends at height 1 and c at 2, where a
            // had been 3. On a tie g stays and f moves, and that choice shows in the node
            // comparison.
            if (N(f).height > N(g).height) {
                N(c).child2 = f, N(a).child2 = g, N(g).parent = a;
                // a is recomputed before c, because c's box and height are built from a's new
                // ones.
                N(a).aabb = FBoundingBox::Combine(N(b).aabb, N(g).aabb);
                N(c).aabb = FBoundingBox::Combine(N(a).aabb, N(f).aabb);
                N(a).height = 1 + std::max(N(b).height, N(g).height);
                N(c).height = 1 + std::max(N(a).height, N(f).height);
            } else {
                N(c).child2 = g, N(a).child2 = f, N(f).parent = a;
                N(a).aabb = FBoundingBox::Combine(N(b).aabb, N(f).aabb);
                N(c).aabb = FBoundingBox::Combine(N(a).aabb, N(g).aabb);
                N(a).height = 1 + std::max(N(b).height, N(f).height);
                N(c).height = 1 + std::max(N(a).height, N(g).height);
            }
            return c;
        }
        if (balance < -1) {
            // The same turn for a taller child1. It is not a mirror image: a again becomes child1
            // of the risen node, while the shorter grandchild goes to a's child1 slot, and on a
            // tie e stays under b.
            const std::int32_t d = N(b).child1, e = N(b).child2;
            N(b).child1 = a;
            N(b).parent = N(a).parent;
            N(a).parent = b;
            SetChild(N(b).parent, a, b);
            if (N(d).height > N(e).height) {
                N(b).child2 = d, N(a).child1 = e, N(e).parent = a;
                N(a).aabb = FBoundingBox::Combine(N(c).aabb, N(e).aabb);
                N(b).aabb = FBoundingBox::Combine(N(a).aabb, N(d).aabb);
                N(a).height = 1 + std::max(N(c).height, N(e).height);
                N(b).height = 1 + std::max(N(a).height, N(d).height);
            } else {
                N(b).child2 = e, N(a).child1 = d, N(d).parent = a;
                N(a).aabb = FBoundingBox::Combine(N(c).aabb, N(d).aabb);
                N(b).aabb = FBoundingBox::Combine(N(a).aabb, N(e).aabb);
                N(a).height = 1 + std::max(N(c).height, N(d).height);
                N(b).height = 1 + std::max(N(a).height, N(e).height);
            }
            return b;
        }
        return a;
    }
    // Goes all the way to the root, without stopping early when nothing changes. Going upward
    // means that the child heights Balance compares are already up to date. After a rotation the
    // walk goes on from the node that rose. The start must be an inner node, since both children
    // are read.
    void WalkUp(std::int32_t i) {
        while (i != -1) {
            i = Balance(i);
            N(i).height = 1 + std::max(N(N(i).child1).height, N(N(i).child2).height);
            N(i).aabb = FBoundingBox::Combine(N(N(i).child1).aabb, N(N(i).child2).aabb);
            i = N(i).parent;
        }
    }
    void Insert(std::int32_t leaf) {
        // Counts insertions and not leaves: a Move that puts its leaf back in raises it again, and
        // nothing lowers it.
        ++insertionCount;
        if (root == -1) {
            root = leaf;
            N(leaf).parent = -1;
            return;
        }
        // A copy and not a reference, because the Allocate further down may resize nodes, which
        // would leave a reference dangling.
        const FBoundingBox l = N(leaf).aabb;
        std::int32_t n = root;
        // Looks for the node that becomes the sibling of the new leaf. At each inner node the cost
        // of pairing with it is weighed against the cost of going into either child.
        while (!IsLeaf(n)) {
            const std::int32_t c1 = N(n).child1, c2 = N(n).child2;
            const fix area = N(n).aabb.GetPerimeter();
            const fix combined = FBoundingBox::Combine(N(n).aabb, l).GetPerimeter();
            const fix cost = fix(4) * combined;
            // What the ancestors pay for growing around the new box, whichever child is taken.
            // With a perimeter of 10 that grows to 12, pairing here costs 48 and the inherited
            // part is 8. A leaf child whose joined perimeter is 9 then costs 9 + 8 = 17; an inner
            // child of perimeter 7 joined to 9 costs 2 + 8 = 10.
            const fix inheritance = fix(4) * (combined - area);
            const auto childCost = [&](std::int32_t c) {
                const fix joined = FBoundingBox::Combine(l, N(c).aabb).GetPerimeter();
                return IsLeaf(c) ? joined + inheritance : joined - N(c).aabb.GetPerimeter() + inheritance;
            };
            const fix cost1 = childCost(c1), cost2 = childCost(c2);
            // Stops only when pairing here is strictly cheaper than both children, so a tie goes
            // further down. Between two equal children the next line takes child2.
            if (cost < cost1 && cost < cost2) break;
            n = cost1 < cost2 ? c1 : c2;
        }
        // The new inner node p goes between the sibling and its old parent, with the sibling as
        // child1 and the new leaf as child2. If the sibling was the root, o is -1 and SetChild
        // makes p the root.
        const std::int32_t s = n, o = N(s).parent;
        const std::int32_t p = Allocate();
        N(p).parent = o;
        N(p).aabb = FBoundingBox::Combine(l, N(s).aabb);
        N(p).height = N(s).height + 1;
        N(p).child1 = s;
        N(p).child2 = leaf;
        N(s).parent = p;
        N(leaf).parent = p;
        SetChild(o, s, p);
        WalkUp(p);
    }
    // Takes the leaf out of the tree without freeing it: Destroy frees it afterwards, while Move
    // puts the same index back in. The sibling moves up into the place of the parent, and the
    // parent is freed.
    void Remove(std::int32_t leaf) {
        if (leaf == root) {
            root = -1;
            return;
        }
        const std::int32_t p = N(leaf).parent, g = N(p).parent;
        const std::int32_t s = N(p).child1 == leaf ? N(p).child2 : N(p).child1;
        if (g != -1) {
            SetChild(g, p, s);
            N(s).parent = g;
            Free(p);
            // The side that lost a leaf may now be too low, so the ancestors are rebalanced and
            // their boxes shrunk. In the other branch the sibling is the new root and has no
            // ancestors to update.
            WalkUp(g);
        } else {
            root = s;
            N(s).parent = -1;
            Free(p);
        }
    }
    // Expand takes the total growth, so 2 * r adds r on each side. The box is passed by value,
    // which leaves the caller's box as it was. The id must be new, since emplace would keep an
    // older entry.
    void Create(QorEntity e, FBoundingBox bounds) {
        const std::int32_t leaf = Allocate();
        map.emplace(e.id, leaf);
        bounds.Expand(fix::Two * r);
        N(leaf).aabb = bounds;
        N(leaf).height = 0;
        N(leaf).moved = true;
        N(leaf).entity = e;
        Insert(leaf);
    }
    // The parent is freed inside Remove and the leaf after it, so the leaf heads the free list.
    // With leaves 0 and 1 under node 2, destroying leaf 0 leaves the list as 0, 2 and onward; the
    // next Create takes 0 for its leaf and 2 for its parent.
    void Destroy(QorEntity e) {
        const std::int32_t leaf = map.at(e.id);
        Remove(leaf);
        Free(leaf);
        map.erase(e.id);
    }
    // Expects the bounds after the move. Re-inserting cannot grow the array: Remove frees the old
    // parent and Insert takes that node again, or the leaf was the root and no inner node is
    // needed.
    void Move(QorEntity e, const FBoundingBox& bounds, const FVector3& displacement) {
        const std::int32_t leaf = map.at(e.id);
        FBoundingBox fat = bounds;
        fat.Expand(fix::Two * r);
        const FVector3 d = displacement * m;
        // Stretches only the side the box is heading for: a displacement of 5 times a factor of 2
        // adds 10 to the maximum, and -5 lowers the minimum by 10.
        FVector3 lo = fat.min(), hi = fat.max();
        (d.x < fix::Zero ? lo.x : hi.x) += d.x;
        (d.y < fix::Zero ? lo.y : hi.y) += d.y;
        (d.z < fix::Zero ? lo.z : hi.z) += d.z;
        fat.SetMinMax(lo, hi);
        // A stored box that still holds the bounds is kept unless it has become much too large. A
        // resting unit box has a fat width of 1.2, so up to 2.0 is tolerated with r = 0.1; a box
        // left 11.2 wide by an earlier fast move is replaced. The early return also leaves the
        // moved flag alone.
        if (N(leaf).aabb.Contains(bounds)) {
            const fix r4 = fix(4) * r;
            FBoundingBox huge;
            huge.SetMinMax(fat.min() - FVector3(r4, r4, r4), fat.max() + FVector3(r4, r4, r4));
            if (huge.Contains(N(leaf).aabb)) return;
        }
        Remove(leaf);
        N(leaf).aabb = fat;
        Insert(leaf);
        N(leaf).moved = true;
    }
    std::vector<std::int32_t> Query(const FBoundingBox& bounds) {
        std::vector<std::int32_t> ids, stack{root};
        while (!stack.empty()) {
            const std::int32_t i = stack.back();
            stack.pop_back();
            // The test for -1 has to come first: an empty tree puts its root of -1 on the stack,
            // and N would throw on it.
            if (i == -1 || !FBoundingBox::Intersects(bounds, N(i).aabb)) continue;
            if (IsLeaf(i)) {
                ids.push_back(N(i).entity.id);
            } else {
                // child2 is pushed last and so popped first, which fixes the order of the ids.
                stack.push_back(N(i).child1);
                stack.push_back(N(i).child2);
            }
        }
        return ids;
    }
};

// Differences between the tree and the written-out rules, as text; empty when equal.
std::string CompareNodes(const QorBVHTree& tree, RefTree& ref) {
    std::ostringstream out;
    if (tree.root != ref.root || tree.freeList != ref.freeList || tree.nodeCount != ref.nodeCount ||
        tree.capacity != ref.capacity || tree.insertionCount != ref.insertionCount)
        out << "root " << tree.root << "/" << ref.root << " free " << tree.freeList << "/" << ref.freeList;
    // Runs over the whole arrays, free nodes included, up to the shorter length. Unequal
    // capacities are already reported by the check above.
    for (std::size_t i = 0; i < tree.nodes.size() && i < ref.nodes.size(); ++i) {
        const QorBVHNode& a = tree.nodes[i];
        const RefTree::Node& b = ref.nodes[i];
        if (a.parent != b.parent || a.child1 != b.child1 || a.child2 != b.child2 || a.height != b.height ||
            a.moved != b.moved || a.entity != b.entity || !(a.aabb == b.aabb))
            out << " node " << i;
    }
    return out.str();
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
    // Expand(0.2) adds 0.1 on either side, so the minimum lies at -0.6.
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
    // 64 leaves use 127 of the 128 nodes. The 65th proxy takes the last one for its leaf and still
    // needs an inner node, so by the rules in RefTree the growth falls in the middle of an
    // insertion, which ends at 129 nodes.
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
        // Sorted here and again for the two halves, because the test is about which boxes share a
        // parent and not about which child is which.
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
    // Centre 1.1 and size 1 make the probe span 0.6 to 1.6. The stored box of 2 begins at 3 - 0.5
    // - 0.1 = 2.4, so it is not touched.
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
        // The stretch does not force a new box here: the fat box plus its tolerance of 0.4 on each
        // side still contains the stored one, so the leaf is replaced once the collider leaves it.
        QorBVHTreeUtil::MoveProxy(tree, QorEntity{1, 0}, box, {step, fix::Zero, fix::Zero}, kMargin, kStretch);
        // The break skips the increment, so moves counts the calls that kept the stored box: the
        // third call ends the loop with moves at 2.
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
    // One leaf is left and all rules hold, so the refused calls above, the Initialize with 0
    // included, must not have changed the tree.
    EXPECT_EQ(CheckInvariants(tree), 1);
}

// Catches any broken link, height, box or free list after long random use, and any
// change to the trees the operations build: replays rely on every node being the same.
TEST(BVHTreeTest, InvariantsHoldThroughRandomCreatesMovesAndDestroys) {
    std::uint64_t trees = 0;
    QorBVHTree tree;
    // Starting from a single node makes the array grow again and again during the run.
    QorBVHTreeUtil::Initialize(tree, 1);
    // The standard fixes the output of this generator for a given seed, which is what allows the
    // test to end on a constant.
    std::mt19937 random(31);
    std::vector<FBoundingBox> boxes(200);
    std::vector<bool> live(200, false);
    // The cast comes before the shift because 25599 << 26 does not fit in 32 bits. The three draws
    // for a centre stand in a braced list, which is evaluated from left to right, so their order
    // is fixed too.
    const auto coordinate = [&] { return fix::FromRaw(static_cast<std::int64_t>(random() % 25600) << 26) - fix(200); };
    for (int op = 0; op < 10000; ++op) {
        const int id = static_cast<int>(random() % 200);
        const QorEntity e{id, 0};
        // An id that is not live is created; a live one is destroyed in about one case of three
        // and moved otherwise. The draw for that choice is made only for live ids, so changing
        // this order changes the whole random sequence.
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
            // The stored box contains the collider's bounds, so a query with these bounds has to
            // reach the leaf through all of its ancestors.
            Collect found;
            QorBVHTreeUtil::Query(tree, boxes[static_cast<std::size_t>(id)], found);
            EXPECT_NE(std::find(found.ids.begin(), found.ids.end(), id), found.ids.end());
        }
        // CheckInvariants records failures without ending the test. Stopping here names the first
        // operation that broke a rule.
        if (::testing::Test::HasFailure()) FAIL() << "after op " << op;
        // Folds in a hash after every 500 operations, 20 in all; the multiplication makes their
        // order count.
        if (op % 500 == 499) trees = trees * 31 + TreeHash(tree);
    }
    // Any change to node numbering, child order, tie rules or rounding changes this value, as does
    // any change to the random draws above. A difference here therefore does not prove by itself
    // that the tree is broken.
    EXPECT_EQ(trees, 11356315328647398861u);
}

// Catches a walk up the tree that stops early, a rotation that differs from the
// rules, and a query that visits leaves in another order: 40 seeds of random
// creates, moves (one in ten of about 50,000) and destroys, compared node for node.
TEST(BVHTreeTest, RandomUseBuildsTheTreeOfTheRulesNodeForNode) {
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        QorBVHTree tree;
        QorBVHTreeUtil::Initialize(tree, 16);
        // The capacity must match the one given to Initialize, or free lists and growth would
        // differ from the start. With 64 ids at most 127 nodes are in use, so 16 doubles three
        // times at most.
        RefTree ref(16, kMargin, kStretch);
        std::mt19937 random(seed);
        std::vector<FBoundingBox> boxes(64);
        std::vector<bool> live(64, false);
        // Draws from a span of range units around zero in 64 steps per unit: small(8) picks one of
        // 512 steps and lies from -4 to just under 4.
        const auto small = [&](std::uint32_t range) {
            return fix::FromRaw(static_cast<std::int64_t>(random() % (range << 6)) << 26) -
                   fix(static_cast<int>(range / 2));
        };
        for (int op = 0; op < 600; ++op) {
            const int id = static_cast<int>(random() % 64);
            const std::size_t at = static_cast<std::size_t>(id);
            const QorEntity e{id, 0};
            if (!live[at]) {
                boxes[at] = FBoundingBox({small(400), small(400), small(400)}, {fix(1 + id % 3), fix::One, fix::Two});
                Create(tree, id, boxes[at]);
                ref.Create(e, boxes[at]);
                live[at] = true;
            } else if (random() % 4 == 0) {
                QorBVHTreeUtil::DestroyProxy(tree, e);
                ref.Destroy(e);
                live[at] = false;
            } else {
                const std::uint32_t range = random() % 10 == 0 ? 100000 : 8;
                const FVector3 d{small(range), small(range) / fix(4), small(range)};
                boxes[at].center += d;
                QorBVHTreeUtil::MoveProxy(tree, e, boxes[at], d, kMargin, kStretch);
                ref.Move(e, boxes[at], d);
            }
            // Compared after each operation, so the message names the step at which the two trees
            // part and not a later result of it.
            const std::string diff = CompareNodes(tree, ref);
            ASSERT_EQ(diff, "") << "seed " << seed << " after op " << op;
            if (op % 50 == 0) {
                const FBoundingBox probe({small(400), small(400), small(400)}, {fix(200), fix(200), fix(200)});
                Collect found;
                QorBVHTreeUtil::Query(tree, probe, found);
                // The ids must agree in order as well as in content, which ties the query to
                // visiting child2 first.
                ASSERT_EQ(found.ids, ref.Query(probe)) << "seed " << seed << " after op " << op;
            }
        }
        CheckInvariants(tree);
    }
}

// Catches walks that read corners other than centre minus and plus extents: raw
// centres and sizes with odd low bits, so unions drop a bit from their maximum
// (a few raw steps apart, where that bit decides ties of cost), and corners near
// the ends of the range, where sums wrap.
TEST(BVHTreeTest, OddAndWrappingCornersBuildTheTreeOfTheRulesNodeForNode) {
    struct Range {
        std::int64_t centre, size;
    };
    // Three scales of raw values: a few steps apart, a middle range, and centres and sizes large
    // enough for sums of corners to wrap. The sizes are drawn around zero, so they may be
    // negative. The test relies on equality with RefTree alone, since a box with wrapped corners
    // need not contain its children.
    for (const Range range : {Range{16, 8}, Range{std::int64_t{1} << 40, std::int64_t{1} << 36},
                              Range{std::int64_t{1} << 62, std::int64_t{1} << 61}}) {
        QorBVHTree tree;
        QorBVHTreeUtil::Initialize(tree, 4);
        RefTree ref(4, kMargin, kStretch);
        // The 64-bit generator is needed because a 32-bit draw could not cover spans of 2^40 and
        // more.
        std::mt19937_64 random(7);
        std::vector<FBoundingBox> boxes(48);
        std::vector<bool> live(48, false);
        // Gives raw values from -span / 2 to span / 2 - 1, so a span of 16 yields -8 to 7, odd
        // values included.
        const auto raw = [&](std::int64_t span) {
            return fix::FromRaw(static_cast<std::int64_t>(random() % static_cast<std::uint64_t>(span)) - span / 2);
        };
        // The order of these three draws is left to the compiler. That does not matter here, as
        // both trees receive the same vector and no constant depends on it.
        const auto vec = [&](std::int64_t span) { return FVector3(raw(span), raw(span), raw(span)); };
        for (int op = 0; op < 800; ++op) {
            const auto at = static_cast<std::size_t>(random() % 48);
            const QorEntity e{static_cast<std::int32_t>(at), 0};
            if (!live[at]) {
                boxes[at] = FBoundingBox(vec(range.centre), vec(range.size));
                Create(tree, e.id, boxes[at]);
                ref.Create(e, boxes[at]);
                live[at] = true;
            } else if (random() % 4 == 0) {
                QorBVHTreeUtil::DestroyProxy(tree, e);
                ref.Destroy(e);
                live[at] = false;
            } else {
                const FVector3 d = vec(range.size);
                boxes[at].center += d;
                QorBVHTreeUtil::MoveProxy(tree, e, boxes[at], d, kMargin, kStretch);
                ref.Move(e, boxes[at], d);
            }
            ASSERT_EQ(CompareNodes(tree, ref), "") << "range " << range.centre << " after op " << op;
            const FBoundingBox probe(vec(range.centre), vec(range.centre));
            Collect found;
            QorBVHTreeUtil::Query(tree, probe, found);
            ASSERT_EQ(found.ids, ref.Query(probe)) << "range " << range.centre << " after op " << op;
        }
    }
}

// A visitor that starts a second query on the same tree while the first is still running. It only
// borrows the tree, which has to outlive it.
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
    // The probe covers the one leaf, so Process is sure to run and start the inner query.
    // EXPECT_DEATH runs the statement in a child process and looks for the text in its error
    // output, so the test program itself lives on.
    EXPECT_DEATH(QorBVHTreeUtil::Query(tree, UnitAt(0), nested), "another query");
}

}  // namespace
}  // namespace qor
