#pragma once
// QorBVHTree: the dynamic bounding-volume tree of the box colliders. Every leaf
// holds a collider's box fattened by a margin and stretched ahead of its motion,
// so that small moves leave the tree alone; internal nodes hold the union of their
// two children. Nodes live in one array that grows by doubling, with a free list
// threaded through `parent`; node indices never change while a node is in use.
// Insertion picks a sibling by perimeter cost and every change is followed by at
// most one rotation per ancestor, up to the root; one rotation does not always
// bring sibling heights within one of each other.
//
// Queries walk depth first with `child2` visited first; the query record's
// Process decides what a leaf means. A query allocates nothing (the work stack is
// kept) and must not start another query from inside Process.
//
// Beside each internal node the tree keeps its children's boxes as corners
// (QorBVHChildBoxes), so that the walks test a child without loading it and without
// computing its corners from centre and extents.
#include <concepts>
#include <cstdint>
#include <vector>

#include "ecs/entity.h"
#include "foundation/errors/assert.h"
#include "foundation/math/fbounds.h"
#include "foundation/math/fix.h"
#include "foundation/math/fvector3.h"

namespace qor {

struct QorBVHNode {
    static constexpr std::int32_t NullNode = -1;

    QorEntity entity = QorEntity::Empty;
    FBoundingBox aabb;
    // In a free node: the next free node.
    std::int32_t parent = NullNode;
    std::int32_t child1 = NullNode;
    std::int32_t child2 = NullNode;
    // 0 for a leaf, -1 for a free node.
    std::int32_t height = -1;
    bool moved = false;

    bool isLeaf() const { return child1 == NullNode; }
};

// An internal node's two children as the walks read them: each child's index,
// whether it is a leaf, and its aabb's min and max (the same bits as centre minus
// and plus extents). One record is two adjacent cache lines.
struct alignas(64) QorBVHChildBoxes {
    FVector3 min1, max1, min2, max2;
    std::int32_t child1 = QorBVHNode::NullNode;
    std::int32_t child2 = QorBVHNode::NullNode;
    bool leaf1 = false;
    bool leaf2 = false;
};

// Entity slot id -> leaf index, a flat table over the dense slot ids.
class QorProxyMap {
public:
    bool Contains(std::int32_t id) const {
        return id >= 0 && static_cast<std::size_t>(id) < leaves_.size() && leaves_[Index(id)] != QorBVHNode::NullNode;
    }
    // Throws KeyNotFoundError for an id without an entry.
    std::int32_t At(std::int32_t id) const;
    // Throws ArgumentError for an id that has one, or a negative id.
    void Add(std::int32_t id, std::int32_t leaf);
    // Throws KeyNotFoundError for an id without an entry.
    void Remove(std::int32_t id);
    std::int32_t count() const { return count_; }
    void Clear() {
        leaves_.clear();
        count_ = 0;
    }

private:
    static std::size_t Index(std::int32_t id) { return static_cast<std::size_t>(id); }
    std::vector<std::int32_t> leaves_;
    std::int32_t count_ = 0;
};

struct QorBVHTree {
    std::int32_t root = QorBVHNode::NullNode;
    std::int32_t nodeCount = 0;
    std::int32_t capacity = 0;
    std::int32_t freeList = QorBVHNode::NullNode;
    std::int32_t insertionCount = 0;
    std::vector<QorBVHNode> nodes;
    // Indexed like `nodes`; current for every internal node in use, stale elsewhere.
    std::vector<QorBVHChildBoxes> childBoxes;
    // Entries >= 0 are internal nodes, ~leaf stands for a leaf.
    std::vector<std::int32_t> nodeStack;
    QorProxyMap entityIdToProxyId;
    // Set while a query walks; a query begun inside Process is a programming error.
    bool querying = false;
};

// A query record: Process examines one leaf's entity; false ends the walk.
template <class T>
concept IQorCollisionQuery = requires(T& q, QorEntity& e) {
    { q.Process(e) } -> std::same_as<bool>;
};

class QorBVHTreeUtil {
public:
    // Reads the capacity and margins from QorPhysicsWorldUtil::GetSettings().
    static void Initialize(QorBVHTree& tree);
    // The same with explicit settings; capacity must be at least 1.
    static void Initialize(QorBVHTree& tree, std::int32_t defaultCapacity);
    static void Destroy(QorBVHTree& tree);

    static bool HasProxy(const QorBVHTree& tree, QorEntity entity) {
        return tree.entityIdToProxyId.Contains(entity.id);
    }
    // The leaf's stored box; false when the entity has no proxy.
    static bool TryGetStoredBox(const QorBVHTree& tree, QorEntity entity, FBoundingBox& box);

    // Margin r and stretch m come from the current settings; the explicit forms take them.
    static void CreateProxy(QorBVHTree& tree, QorEntity entity, const FBoundingBox& bounds);
    static void CreateProxy(QorBVHTree& tree, QorEntity entity, const FBoundingBox& bounds, fix margin);
    static void DestroyProxy(QorBVHTree& tree, QorEntity entity);
    static void MoveProxy(QorBVHTree& tree, QorEntity entity, const FBoundingBox& bounds, const FVector3& displacement);
    static void MoveProxy(QorBVHTree& tree, QorEntity entity, const FBoundingBox& bounds, const FVector3& displacement,
                          fix margin, fix multiplier);

    static std::int32_t AllocateNode(QorBVHTree& tree);
    static void FreeNode(QorBVHTree& tree, std::int32_t index);
    static void InsertLeaf(QorBVHTree& tree, std::int32_t leaf);
    static void RemoveLeaf(QorBVHTree& tree, std::int32_t leaf);
    static std::int32_t Balance(QorBVHTree& tree, std::int32_t index);
    static void AssertIndex(const QorBVHTree&, std::int32_t) {}

    // Every leaf whose stored box meets `bounds` (touching counts), child2 subtree first.
    template <IQorCollisionQuery T>
    static void Query(QorBVHTree& tree, const FBoundingBox& bounds, T& query) {
        QOR_ASSERT(!tree.querying, "a tree query was started from inside another query's Process");
        if (tree.root == QorBVHNode::NullNode) return;
        tree.querying = true;
        struct Done {
            bool& flag;
            ~Done() { flag = false; }
        } done{tree.querying};
        // The same comparisons as FBoundingBox::Intersects, with the query's corners
        // computed once: the walk's pushes may reallocate, so the compiler cannot hoist them.
        const FVector3 lo = bounds.min(), hi = bounds.max();
        const auto meets = [&lo, &hi](const FVector3& nlo, const FVector3& nhi) {
            return !((lo.x > nhi.x) | (hi.x < nlo.x) | (lo.y > nhi.y) | (hi.y < nlo.y) | (lo.z > nhi.z) |
                     (hi.z < nlo.z));
        };
        const QorBVHNode& top = tree.nodes[static_cast<std::size_t>(tree.root)];
        if (!meets(top.aabb.min(), top.aabb.max())) return;
        std::vector<std::int32_t>& stack = tree.nodeStack;
        stack.clear();
        stack.push_back(top.isLeaf() ? ~tree.root : tree.root);
        // A child is tested where its parent's record holds its box and pushed only
        // when it meets the query: the leaves reached, and their order, are those of
        // testing each node as it is popped.
        while (!stack.empty()) {
            const std::int32_t index = stack.back();
            stack.pop_back();
            if (index < 0) {
                QorEntity entity = tree.nodes[static_cast<std::size_t>(~index)].entity;
                if (!query.Process(entity)) return;
                continue;
            }
            const QorBVHChildBoxes& c = tree.childBoxes[static_cast<std::size_t>(index)];
            if (meets(c.min1, c.max1)) Push(tree, stack, c.child1, c.leaf1);
            if (meets(c.min2, c.max2)) Push(tree, stack, c.child2, c.leaf2);
        }
    }

private:
    static QorBVHNode& Node(QorBVHTree& tree, std::int32_t index) {
        return tree.nodes[static_cast<std::size_t>(index)];
    }
    // Pushes a child and starts loading what its pop will read.
    static void Push(const QorBVHTree& tree, std::vector<std::int32_t>& stack, std::int32_t child, bool leaf) {
        if (leaf) {
            __builtin_prefetch(&tree.nodes[static_cast<std::size_t>(child)]);
            stack.push_back(~child);
        } else {
            __builtin_prefetch(&tree.childBoxes[static_cast<std::size_t>(child)]);
            stack.push_back(child);
        }
    }
    // Rewrites the record of internal node `index` from its children.
    static void SyncChildBoxes(QorBVHTree& tree, std::int32_t index);
    static void ReplaceChild(QorBVHTree& tree, std::int32_t parent, std::int32_t oldChild, std::int32_t newChild);
    static void Refit(QorBVHTree& tree, std::int32_t index);
};

}  // namespace qor
