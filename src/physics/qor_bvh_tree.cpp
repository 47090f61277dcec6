/*
 * Keeps a binary tree of bounding boxes over entities, stored as indices into one node array, with
 * a map from entity id to leaf. Creating, moving and destroying proxies goes through InsertLeaf
 * and RemoveLeaf, which relink the tree and let Refit walk upwards to rebalance it and renew
 * heights and boxes. An inner node also has a record in childBoxes that copies its children's
 * boxes for the insertion descent, so a change to its children must be followed by SyncChildBoxes.
 * Free nodes are chained through `parent`, which is a tree link only while a node is in use.
 */
#include "physics/qor_bvh_tree.h"

#include <algorithm>
#include <string>

#include "foundation/errors/errors.h"
#include "physics/qor_physics_world_util.h"

namespace qor {

std::int32_t QorProxyMap::At(std::int32_t id) const {
    if (!Contains(id))
        throw KeyNotFoundError("The given key '" + std::to_string(id) + "' was not present in the dictionary.");
    return leaves_[Index(id)];
}

void QorProxyMap::Add(std::int32_t id, std::int32_t leaf) {
    if (id < 0) throw ArgumentError("A proxy needs an entity with a slot id, not " + std::to_string(id) + ".");
    if (Contains(id)) {
        throw ArgumentError("An item with the same key has already been added. Key: " + std::to_string(id));
    }
    // Grows to at least double, so adding ids in rising order stays cheap: with 4 slots, index 4
    // gives 8 slots and index 9 gives 10. New slots hold NullNode, the same mark Remove leaves.
    if (Index(id) >= leaves_.size()) leaves_.resize(std::max(Index(id) + 1, leaves_.size() * 2), QorBVHNode::NullNode);
    leaves_[Index(id)] = leaf;
    ++count_;
}

// At is called for its throw, so an unknown id cannot lower count_.
void QorProxyMap::Remove(std::int32_t id) {
    (void)At(id);
    leaves_[Index(id)] = QorBVHNode::NullNode;
    --count_;
}

namespace {

// Links nodes [from, to) into a free list ending at the last one.
void ThreadFreeList(std::vector<QorBVHNode>& nodes, std::int32_t from, std::int32_t to) {
    // The range must not be empty, because the last slot is written unconditionally. For 4 to 8
    // the chain is 4, 5, 6, 7, end; height -1 marks a free node.
    for (std::int32_t i = from; i < to - 1; ++i) {
        nodes[static_cast<std::size_t>(i)].parent = i + 1;
        nodes[static_cast<std::size_t>(i)].height = -1;
    }
    nodes[static_cast<std::size_t>(to - 1)].parent = QorBVHNode::NullNode;
    nodes[static_cast<std::size_t>(to - 1)].height = -1;
}

// An odd raw span loses its lowest bit, as SetMinMax loses it.
fix EvenSpan(fix lo, fix hi) { return detail::TimesHalf(hi - lo) << 1; }

// Bare corners, so the insertion descent can weigh boxes without building an FBoundingBox for
// each.
struct Corners {
    FVector3 lo, hi;
};

// FBoundingBox::Combine(a, b) on corners, step for step: b's min is encapsulated,
// then b's max, and each SetMinMax keeps the minimum and may drop max's lowest bit.
fix CombineAxis(fix alo, fix ahi, fix blo, fix bhi, fix& lo) {
    // In raw units, a = 0..4 with b = 1..7: b's min leaves 0..4, then b's max makes the span 7,
    // which loses its lowest bit, so the result is 0..6.
    const fix lo1 = alo < blo ? alo : blo;
    const fix hi1 = ahi > blo ? ahi : blo;
    const fix max1 = lo1 + EvenSpan(lo1, hi1);
    lo = lo1 < bhi ? lo1 : bhi;
    return lo + EvenSpan(lo, max1 > bhi ? max1 : bhi);
}

Corners Combine(const FVector3& alo, const FVector3& ahi, const FVector3& blo, const FVector3& bhi) {
    Corners r;
    r.hi.x = CombineAxis(alo.x, ahi.x, blo.x, bhi.x, r.lo.x);
    r.hi.y = CombineAxis(alo.y, ahi.y, blo.y, bhi.y, r.lo.y);
    r.hi.z = CombineAxis(alo.z, ahi.z, blo.z, bhi.z, r.lo.z);
    return r;
}

// GetPerimeter on corners: max minus min is twice the extents, bit for bit.
fix Perimeter(const FVector3& lo, const FVector3& hi) { return ((hi.x - lo.x) + (hi.y - lo.y) + (hi.z - lo.z)) << 2; }
fix Perimeter(const Corners& c) { return Perimeter(c.lo, c.hi); }

}  // namespace

void QorBVHTreeUtil::Initialize(QorBVHTree& tree) {
    Initialize(tree, QorPhysicsWorldUtil::GetSettings().treeDefaultCapacity);
}

void QorBVHTreeUtil::Initialize(QorBVHTree& tree, std::int32_t defaultCapacity) {
    // Zero would break both ThreadFreeList, which writes the last slot, and the doubling in
    // AllocateNode, which would stay at 0.
    if (defaultCapacity < 1) throw ArgumentError("The tree's capacity must be at least 1.");
    tree.entityIdToProxyId.Clear();
    tree.root = QorBVHNode::NullNode;
    tree.nodeCount = 0;
    tree.capacity = defaultCapacity;
    tree.nodeStack.clear();
    tree.nodeStack.reserve(static_cast<std::size_t>(defaultCapacity));
    tree.nodes.assign(static_cast<std::size_t>(defaultCapacity), QorBVHNode{});
    tree.childBoxes.assign(static_cast<std::size_t>(defaultCapacity), QorBVHChildBoxes{});
    ThreadFreeList(tree.nodes, 0, defaultCapacity);
    tree.freeList = 0;
    tree.insertionCount = 0;
}

// Root, free list, counters and id map keep their old values, so Initialize must run before the
// tree is used again.
void QorBVHTreeUtil::Destroy(QorBVHTree& tree) {
    tree.nodes.clear();
    tree.nodes.shrink_to_fit();
    tree.childBoxes.clear();
    tree.childBoxes.shrink_to_fit();
}

bool QorBVHTreeUtil::TryGetStoredBox(const QorBVHTree& tree, QorEntity entity, FBoundingBox& box) {
    if (!HasProxy(tree, entity)) return false;
    // This is the enlarged box the tree works with, not the bounds last passed in.
    box = tree.nodes[static_cast<std::size_t>(tree.entityIdToProxyId.At(entity.id))].aabb;
    return true;
}

void QorBVHTreeUtil::CreateProxy(QorBVHTree& tree, QorEntity entity, const FBoundingBox& bounds) {
    CreateProxy(tree, entity, bounds, QorPhysicsWorldUtil::GetSettings().aabbExtents);
}

void QorBVHTreeUtil::CreateProxy(QorBVHTree& tree, QorEntity entity, const FBoundingBox& bounds, fix margin) {
    const std::int32_t leaf = AllocateNode(tree);
    try {
        // A negative or duplicate id throws here, before the leaf is linked; handing the node back
        // keeps it from being lost to the free list.
        tree.entityIdToProxyId.Add(entity.id, leaf);
    } catch (...) {
        FreeNode(tree, leaf);
        throw;
    }
    QorBVHNode& node = Node(tree, leaf);
    node.aabb = bounds;
    // The enlarged box lets MoveProxy leave the tree alone for small moves.
    node.aabb.Expand(margin << 1);
    node.height = 0;
    node.moved = true;
    node.entity = entity;
    InsertLeaf(tree, leaf);
}

void QorBVHTreeUtil::DestroyProxy(QorBVHTree& tree, QorEntity entity) {
    // An unknown entity throws here, before anything changes. RemoveLeaf must then precede
    // FreeNode, which overwrites the parent link RemoveLeaf reads.
    const std::int32_t leaf = tree.entityIdToProxyId.At(entity.id);
    RemoveLeaf(tree, leaf);
    FreeNode(tree, leaf);
    tree.entityIdToProxyId.Remove(entity.id);
}

void QorBVHTreeUtil::MoveProxy(QorBVHTree& tree, QorEntity entity, const FBoundingBox& bounds,
                               const FVector3& displacement) {
    const QorPhysicsSettings& settings = QorPhysicsWorldUtil::GetSettings();
    MoveProxy(tree, entity, bounds, displacement, settings.aabbExtents, settings.aabbMultiplier);
}

void QorBVHTreeUtil::MoveProxy(QorBVHTree& tree, QorEntity entity, const FBoundingBox& bounds,
                               const FVector3& displacement, fix margin, fix multiplier) {
    const std::int32_t leaf = tree.entityIdToProxyId.At(entity.id);
    FBoundingBox fat = bounds;
    fat.Expand(margin << 1);
    // The box is stretched only towards the movement: a displacement of 2 in x with a multiplier
    // of 4 moves the upper x by 8 and leaves the lower x alone.
    const FVector3 d = displacement * multiplier;
    FVector3 lo = fat.min(), hi = fat.max();
    (d.x < fix::Zero ? lo.x : hi.x) += d.x;
    (d.y < fix::Zero ? lo.y : hi.y) += d.y;
    (d.z < fix::Zero ? lo.z : hi.z) += d.z;
    fat.SetMinMax(lo, hi);

    const FBoundingBox& stored = Node(tree, leaf).aabb;
    if (stored.Contains(bounds)) {
        const fix r4 = margin << 2;
        // The upper limit for a box worth keeping: with a margin of 0.1 it reaches about 0.4 past
        // `fat` on each side. A box left long by an earlier fast move fails the test and is
        // replaced by the smaller one.
        FBoundingBox huge;
        huge.SetMinMax(fat.min() - FVector3(r4, r4, r4), fat.max() + FVector3(r4, r4, r4));
        // The stored box still holds the collider and has not grown far past it.
        if (huge.Contains(stored)) return;
    }
    RemoveLeaf(tree, leaf);
    // Written between removal and insertion, since InsertLeaf picks the place from this box. The
    // leaf keeps its index, so the id map stays valid.
    Node(tree, leaf).aabb = fat;
    InsertLeaf(tree, leaf);
    Node(tree, leaf).moved = true;
}

std::int32_t QorBVHTreeUtil::AllocateNode(QorBVHTree& tree) {
    if (tree.freeList == QorBVHNode::NullNode) {
        QOR_ASSERT(tree.nodeCount == tree.capacity, "an empty free list means every node is in use");
        // Growth moves the array: no node reference may be held across an allocation.
        tree.capacity *= 2;
        tree.nodes.resize(static_cast<std::size_t>(tree.capacity));
        tree.childBoxes.resize(static_cast<std::size_t>(tree.capacity));
        // All old slots are in use, so the new ones start at nodeCount: growing from 4 to 8 chains
        // 4 to 7.
        ThreadFreeList(tree.nodes, tree.nodeCount, tree.capacity);
        tree.freeList = tree.nodeCount;
    }
    const std::int32_t index = tree.freeList;
    QorBVHNode& node = Node(tree, index);
    // Until this line `parent` holds the next free slot, so it is read before being reset.
    tree.freeList = node.parent;
    node.parent = QorBVHNode::NullNode;
    node.child1 = QorBVHNode::NullNode;
    node.child2 = QorBVHNode::NullNode;
    node.height = 0;
    node.moved = false;
    node.entity = QorEntity::Empty;
    ++tree.nodeCount;
    return index;
}

// The node must already be unlinked from the tree. It goes to the head of the list and is the next
// one handed out; its other fields stay stale until AllocateNode resets them.
void QorBVHTreeUtil::FreeNode(QorBVHTree& tree, std::int32_t index) {
    QorBVHNode& node = Node(tree, index);
    node.parent = tree.freeList;
    node.height = -1;
    tree.freeList = index;
    --tree.nodeCount;
}

// The node must have two children, whose boxes are already final: the record is a copy and does
// not follow later changes.
void QorBVHTreeUtil::SyncChildBoxes(QorBVHTree& tree, std::int32_t index) {
    const QorBVHNode& n = Node(tree, index);
    const QorBVHNode& c1 = Node(tree, n.child1);
    const QorBVHNode& c2 = Node(tree, n.child2);
    QorBVHChildBoxes& r = tree.childBoxes[static_cast<std::size_t>(index)];
    r.min1 = c1.aabb.min();
    r.max1 = c1.aabb.max();
    r.min2 = c2.aabb.min();
    r.max2 = c2.aabb.max();
    r.child1 = n.child1;
    r.child2 = n.child2;
    r.leaf1 = c1.isLeaf();
    r.leaf2 = c2.isLeaf();
}

// Changes the downward link alone; the caller sets newChild's parent. A null parent means oldChild
// was the root.
void QorBVHTreeUtil::ReplaceChild(QorBVHTree& tree, std::int32_t parent, std::int32_t oldChild, std::int32_t newChild) {
    if (parent == QorBVHNode::NullNode) {
        tree.root = newChild;
        return;
    }
    QorBVHNode& p = Node(tree, parent);
    if (p.child1 == oldChild) {
        p.child1 = newChild;
    } else {
        p.child2 = newChild;
    }
}

// From `index` to the root: balance, then height and box from the children. The
// walk always reaches the root: a rotation leaves its subtree unbalanced at times,
// and an ancestor that keeps its own height and box may still need a rotation.
// Every node whose children or their boxes change lies on this walk (or is the
// lower node of a rotation), so the walk also keeps the child records.
void QorBVHTreeUtil::Refit(QorBVHTree& tree, std::int32_t index) {
    while (index != QorBVHNode::NullNode) {
        // After a rotation `top` is the child that rose, and the walk goes on from its parent.
        const std::int32_t top = Balance(tree, index);
        QorBVHNode& n = Node(tree, top);
        const QorBVHNode& c1 = Node(tree, n.child1);
        const QorBVHNode& c2 = Node(tree, n.child2);
        n.height = 1 + std::max(c1.height, c2.height);
        n.aabb = FBoundingBox::Combine(c1.aabb, c2.aabb);
        SyncChildBoxes(tree, top);
        index = n.parent;
    }
}

// The leaf must be unlinked and have its box set. Reinsertions from MoveProxy raise insertionCount
// as well.
void QorBVHTreeUtil::InsertLeaf(QorBVHTree& tree, std::int32_t leaf) {
    ++tree.insertionCount;
    if (tree.root == QorBVHNode::NullNode) {
        tree.root = leaf;
        Node(tree, leaf).parent = QorBVHNode::NullNode;
        return;
    }
    // Copied, because AllocateNode below may move the node array.
    const FBoundingBox box = Node(tree, leaf).aabb;
    const FVector3 lo = box.min(), hi = box.max();
    std::int32_t index = tree.root;
    // The descent reads each node's box from its parent's record, and the root's
    // from the root itself.
    if (!Node(tree, index).isLeaf()) {
        FVector3 nlo = Node(tree, index).aabb.min(), nhi = Node(tree, index).aabb.max();
        for (;;) {
            const QorBVHChildBoxes& c = tree.childBoxes[static_cast<std::size_t>(index)];
            const fix area = Perimeter(nlo, nhi);
            const fix combined = Perimeter(Combine(nlo, nhi, lo, hi));
            // Times four, wrapping like the fix product by 4.
            const fix cost = combined << 2;
            // What going deeper costs in any case: this node must grow to hold the leaf. If its
            // perimeter goes from 40 to 44, pairing here costs 176 and the inherited part is 16. A
            // leaf child with a joined perimeter of 30 then costs 46, an inner child growing from
            // 28 to 36 costs 8 + 16 = 24, and the descent enters the inner child.
            const fix inheritance = (combined - area) << 2;
            const auto childCost = [&](const FVector3& clo, const FVector3& chi, bool childLeaf) {
                const fix joined = Perimeter(Combine(lo, hi, clo, chi));
                return childLeaf ? joined + inheritance : joined - Perimeter(clo, chi) + inheritance;
            };
            const fix cost1 = childCost(c.min1, c.max1, c.leaf1);
            const fix cost2 = childCost(c.min2, c.max2, c.leaf2);
            if (cost < cost1 && cost < cost2) break;
            // Equal costs go to the second child; changing the comparison changes the shape of the
            // tree.
            const bool first = cost1 < cost2;
            index = first ? c.child1 : c.child2;
            // A leaf has no child record to read, so it ends the descent as the sibling. `c` is
            // still the record of the node just left.
            if (first ? c.leaf1 : c.leaf2) break;
            nlo = first ? c.min1 : c.min2;
            nhi = first ? c.max1 : c.max2;
        }
    }

    const std::int32_t sibling = index;
    const std::int32_t oldParent = Node(tree, sibling).parent;
    // Allocated before the references below are taken, since growth would leave them dangling.
    const std::int32_t parent = AllocateNode(tree);
    QorBVHNode& p = Node(tree, parent);
    QorBVHNode& s = Node(tree, sibling);
    p.parent = oldParent;
    p.aabb = FBoundingBox::Combine(box, s.aabb);
    p.height = s.height + 1;
    // The new parent takes the sibling's old place: with a single leaf S as root, inserting L
    // makes the parent the root, S its child1 and L its child2.
    p.child1 = sibling;
    p.child2 = leaf;
    s.parent = parent;
    Node(tree, leaf).parent = parent;
    ReplaceChild(tree, oldParent, sibling, parent);
    // Starts at the new parent itself, whose child record has not been filled yet.
    Refit(tree, parent);
}

// Takes out the leaf and its parent, and the sibling moves up into the parent's place. The leaf's
// own node is not freed: MoveProxy reuses it and DestroyProxy frees it.
void QorBVHTreeUtil::RemoveLeaf(QorBVHTree& tree, std::int32_t leaf) {
    if (leaf == tree.root) {
        tree.root = QorBVHNode::NullNode;
        return;
    }
    const std::int32_t parent = Node(tree, leaf).parent;
    const QorBVHNode& p = Node(tree, parent);
    // Both links are copied out now, because FreeNode reuses the parent's `parent` field.
    const std::int32_t grandParent = p.parent;
    const std::int32_t sibling = p.child1 == leaf ? p.child2 : p.child1;
    if (grandParent != QorBVHNode::NullNode) {
        ReplaceChild(tree, grandParent, parent, sibling);
        Node(tree, sibling).parent = grandParent;
        FreeNode(tree, parent);
        // The ancestors' boxes still cover the removed leaf until this walk. With no grandparent
        // the sibling becomes the root and its own box is unaffected.
        Refit(tree, grandParent);
    } else {
        tree.root = sibling;
        Node(tree, sibling).parent = QorBVHNode::NullNode;
        FreeNode(tree, parent);
    }
}

// Rotates once if the children's heights differ by more than one, and returns the node now on top.
// With C at 3, B at 1 and C's children at 2 and 1, C rises, A takes the child of height 1 and ends
// at 2, C at 3, where A stood at 4.
std::int32_t QorBVHTreeUtil::Balance(QorBVHTree& tree, std::int32_t a) {
    QorBVHNode& A = Node(tree, a);
    if (A.isLeaf() || A.height < 2) return a;
    const std::int32_t b = A.child1, c = A.child2;
    QorBVHNode& B = Node(tree, b);
    QorBVHNode& C = Node(tree, c);
    const std::int32_t balance = C.height - B.height;

    // The taller child r rises to A's place; A keeps its other child o and takes the
    // shorter of r's children into the slot r held, r keeps the taller.
    const auto rise = [&](std::int32_t r, std::int32_t o, std::int32_t QorBVHNode::*slot) {
        QorBVHNode& R = Node(tree, r);
        QorBVHNode& O = Node(tree, o);
        // The rising node has a height of at least 2, being more than one taller than its sibling,
        // so both children exist.
        const std::int32_t x = R.child1, y = R.child2;
        const bool keepX = Node(tree, x).height > Node(tree, y).height;
        const std::int32_t kept = keepX ? x : y, moved = keepX ? y : x;
        QorBVHNode& K = Node(tree, kept);
        QorBVHNode& M = Node(tree, moved);
        R.child1 = a;
        // R must take over A's parent before A is hung under R, and ReplaceChild then relinks that
        // parent, or the root, to R.
        R.parent = A.parent;
        A.parent = r;
        ReplaceChild(tree, R.parent, a, r);
        R.child2 = kept;
        A.*slot = moved;
        M.parent = a;
        // A comes first in boxes, heights and records, because R now has A as a child and builds
        // on its new values.
        A.aabb = FBoundingBox::Combine(O.aabb, M.aabb);
        R.aabb = FBoundingBox::Combine(A.aabb, K.aabb);
        A.height = 1 + std::max(O.height, M.height);
        R.height = 1 + std::max(A.height, K.height);
        SyncChildBoxes(tree, a);
        SyncChildBoxes(tree, r);
        return r;
    };
    // The slot passed is the one the rising child held in A, which its shorter child fills.
    if (balance > 1) return rise(c, b, &QorBVHNode::child2);
    if (balance < -1) return rise(b, c, &QorBVHNode::child1);
    return a;
}

}  // namespace qor
