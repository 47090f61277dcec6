// The physics tree against btDbvt on the same scenes, coordinates on a 1/64 grid
// (exact in float and fix): a static field of thin boxes (box and ray queries),
// move-all-then-query steps, and insert/remove. Both trees use margin 0.1 and a
// motion stretch of twice the displacement.
#include <benchmark/benchmark.h>

#include <btBulletCollisionCommon.h>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "bench_ratios.h"
#include "physics/qor_bvh_tree.h"

namespace {

using qor::FBoundingBox;
using qor::fix;
using qor::FVector3;

// Neither 0.1 here need be exact, so the fattened boxes can differ slightly between the two trees.
// Raw hit counts may therefore differ, and the pair check tests the boxes' real bounds again
// before it compares anything.
const fix kMargin = fix::EN1;
const fix kStretch = fix::Two;
constexpr float kMarginF = 0.1f;

// A value on the 1/64 grid.
double Grid(std::mt19937& rng, int range) {
    // The remainder is an integer from 0 to range * 64 - 1, so the result lies in [0, range):
    // range 1 gives 0 to 63/64. The range must be positive, since zero would divide by zero. The
    // raw generator output is used because the standard fixes its sequence, so a seed gives the
    // same scene on every platform.
    return static_cast<double>(rng() % static_cast<unsigned>(range * 64)) / 64.0;
}

// Centre and half extents in double, the one source that both trees' bounds are built from.
struct Box {
    double cx, cy, cz, ex, ey, ez;
    FBoundingBox Fixed() const {
        // The half extents are doubled because this constructor is given a centre and a full size,
        // while Volume works from the two corners.
        return FBoundingBox(FVector3(fix(cx), fix(cy), fix(cz)), FVector3(fix(ex * 2), fix(ey * 2), fix(ez * 2)));
    }
    btDbvtVolume Volume() const {
        return btDbvtVolume::FromMM(btVector3(btScalar(cx - ex), btScalar(cy - ey), btScalar(cz - ez)),
                                    btVector3(btScalar(cx + ex), btScalar(cy + ey), btScalar(cz + ez)));
    }
};

// ~25,000 thin boxes over 500 x 500.
const std::vector<Box>& Field() {
    // Built on the first call and shared after that. 158 x 158 gives 24,964 boxes; the spacing
    // 3.15625 is 202/64, so every centre is on the grid, and boxes 2 wide leave gaps of 1.15625.
    // The last centre is at 157 * 3.15625 = 495.53125.
    static const std::vector<Box> boxes = [] {
        std::vector<Box> v;
        for (int i = 0; i < 158; ++i) {
            for (int j = 0; j < 158; ++j) v.push_back({i * 3.15625, 0.0, j * 3.15625, 1.0, 0.125, 1.0});
        }
        return v;
    }();
    return boxes;
}

const std::vector<Box>& Probes() {
    static const std::vector<Box> probes = [] {
        std::mt19937 rng(5);
        std::vector<Box> v;
        // Braced initialisers are evaluated left to right, so x is always drawn before z and the
        // probes repeat. A probe is 10 x 2 x 10 and reaches a box whose centre is within 6 of its
        // own on x and z, which away from the field's edges means 3 or 4 boxes per axis.
        for (int i = 0; i < 256; ++i) v.push_back({Grid(rng, 490), 0.0, Grid(rng, 490), 5.0, 1.0, 5.0});
        return v;
    }();
    return probes;
}

// Counts what the tree reports with no exact test, so hits that come only from a box's margin are
// included.
struct Count {
    std::int64_t n = 0;
    bool Process(qor::QorEntity&) {
        ++n;
        return true;
    }
};

struct DbvtCount : btDbvt::ICollide {
    std::int64_t n = 0;
    void Process(const btDbvtNode*) override { ++n; }
};

struct QorField {
    qor::QorBVHTree tree;
    explicit QorField(const std::vector<Box>& boxes) {
        qor::QorBVHTreeUtil::Initialize(tree, 128);
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            // The entity id is the box's index. MoveProxy and DestroyProxy are later given the
            // same id and 0, and Pairs uses the id to find the box again, so the ids must stay
            // equal to the positions in `boxes`.
            qor::QorBVHTreeUtil::CreateProxy(tree, qor::QorEntity{static_cast<int>(i), 0}, boxes[i].Fixed(), kMargin);
        }
    }
};

// leaves[i] is the handle for box i, needed later to update or remove it. The leaf's data pointer
// carries the index itself, not an address, and must not be dereferenced.
struct DbvtField {
    btDbvt tree;
    std::vector<btDbvtNode*> leaves;
    DbvtField(const std::vector<Box>& boxes, bool optimize) {
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            btDbvtVolume v = boxes[i].Volume();
            // insert stores the volume as given, so the margin has to be added here; CreateProxy
            // takes it as an argument instead.
            v.Expand(btVector3(kMarginF, kMarginF, kMarginF));
            leaves.push_back(tree.insert(v, reinterpret_cast<void*>(i)));
        }
        // Rebuilds the inner nodes over the same leaf nodes, so the pointers in `leaves` stay
        // valid.
        if (optimize) tree.optimizeTopDown();
    }
};

void StaticQueryQor(benchmark::State& state) {
    // The library may call this function several times while it settles on an iteration count; the
    // static keeps the tree across those calls. The btDbvt version builds its tree on each call,
    // but ahead of the timed loop, so neither build is measured.
    static QorField field(Field());
    std::int64_t found = 0;
    for (auto _ : state) {
        for (const Box& p : Probes()) {
            Count c;
            qor::QorBVHTreeUtil::Query(field.tree, p.Fixed(), c);
            found += c.n;
        }
    }
    benchmark::DoNotOptimize(found);
}

void StaticQueryDbvt(benchmark::State& state, bool optimize) {
    DbvtField field(Field(), optimize);
    std::int64_t found = 0;
    for (auto _ : state) {
        for (const Box& p : Probes()) {
            DbvtCount c;
            field.tree.collideTV(field.tree.m_root, p.Volume(), c);
            found += c.n;
        }
    }
    benchmark::DoNotOptimize(found);
}

void StaticRayQor(benchmark::State& state) {
    static QorField field(Field());
    std::int64_t found = 0;
    for (auto _ : state) {
        for (const Box& p : Probes()) {
            // The ray is queried as a box: a point at the start, stretched to the end 5 units
            // along x, with no size in y or z. That box is exactly the segment only because the
            // ray runs along an axis; a slanted one would cover far more space than the ray.
            FBoundingBox ray(FVector3(fix(p.cx), fix(0), fix(p.cz)), FVector3::zero);
            ray.Encapsulate(FVector3(fix(p.cx + 5), fix(0), fix(p.cz)));
            Count c;
            qor::QorBVHTreeUtil::Query(field.tree, ray, c);
            found += c.n;
        }
    }
    benchmark::DoNotOptimize(found);
}

void StaticRayDbvt(benchmark::State& state, bool optimize) {
    DbvtField field(Field(), optimize);
    std::int64_t found = 0;
    for (auto _ : state) {
        for (const Box& p : Probes()) {
            DbvtCount c;
            // Same segment as in StaticRayQor. At y = 0 it runs through the middle of the boxes,
            // which span -0.125 to 0.125.
            btDbvt::rayTest(field.tree.m_root, btVector3(btScalar(p.cx), 0, btScalar(p.cz)),
                            btVector3(btScalar(p.cx + 5), 0, btScalar(p.cz)), c);
            found += c.n;
        }
    }
    benchmark::DoNotOptimize(found);
}

// N boxes in a cube; each step moves every box by up to a quarter unit, then queries each.
std::vector<Box> Movers(int n) {
    std::mt19937 rng(11);
    // The cube grows with n to keep the density close to level: 1000 / 40^3 is about 0.0156, 10000
    // / 90^3 about 0.0137 and 40000 / 140^3 about 0.0146. Hits per query then stay similar, and
    // the sizes differ mainly in the depth of the tree.
    const int side = n <= 1000 ? 40 : n <= 10000 ? 90 : 140;
    std::vector<Box> v;
    for (int i = 0; i < n; ++i) v.push_back({Grid(rng, side), Grid(rng, side), Grid(rng, side), 0.5, 0.5, 0.5});
    return v;
}

// Halving the grid value gives multiples of 1/128 from -0.25 (draw 0) to 0.2421875 (draw 63/64),
// still exact in float and double.
std::vector<std::array<double, 3>> Steps(int n) {
    std::mt19937 rng(13);
    std::vector<std::array<double, 3>> d;
    for (int i = 0; i < n; ++i)
        d.push_back({Grid(rng, 1) / 2 - 0.25, Grid(rng, 1) / 2 - 0.25, Grid(rng, 1) / 2 - 0.25});
    return d;
}

void MoveQueryQor(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<Box> boxes = Movers(n);
    const auto steps = Steps(n);
    QorField field(boxes);
    // Flipped after each iteration, so every second iteration puts the boxes back where they
    // began. The sums are exact in double, so the scene neither drifts nor spreads however many
    // iterations run.
    double sign = 1;
    std::int64_t found = 0;
    for (auto _ : state) {
        for (int i = 0; i < n; ++i) {
            Box& b = boxes[static_cast<std::size_t>(i)];
            const auto& d = steps[static_cast<std::size_t>(i)];
            b.cx += sign * d[0], b.cy += sign * d[1], b.cz += sign * d[2];
            const FVector3 disp(fix(sign * d[0]), fix(sign * d[1]), fix(sign * d[2]));
            // Gets the plain displacement and the stretch factor apart; the btDbvt side multiplies
            // the two itself.
            qor::QorBVHTreeUtil::MoveProxy(field.tree, qor::QorEntity{i, 0}, b.Fixed(), disp, kMargin, kStretch);
        }
        // Starts only after all boxes have moved, so each query sees the finished step. The query
        // box is the one without margin, and every box also finds itself.
        for (const Box& b : boxes) {
            Count c;
            qor::QorBVHTreeUtil::Query(field.tree, b.Fixed(), c);
            found += c.n;
        }
        sign = -sign;
    }
    benchmark::DoNotOptimize(found);
}

void MoveQueryDbvt(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<Box> boxes = Movers(n);
    const auto steps = Steps(n);
    DbvtField field(boxes, false);
    double sign = 1;
    std::int64_t found = 0;
    for (auto _ : state) {
        for (int i = 0; i < n; ++i) {
            Box& b = boxes[static_cast<std::size_t>(i)];
            const auto& d = steps[static_cast<std::size_t>(i)];
            b.cx += sign * d[0], b.cy += sign * d[1], b.cz += sign * d[2];
            // Passed without margin: update first checks whether the stored, fattened leaf still
            // contains this volume and, if so, leaves the tree alone. Otherwise it expands this
            // very object by margin and velocity, so a fresh one is needed for each box.
            btDbvtVolume v = b.Volume();
            // The 2 is the counterpart of kStretch, folded into the velocity because update takes
            // no factor. Change both together or the trees fatten their boxes differently.
            const btVector3 velocity(btScalar(2 * sign * d[0]), btScalar(2 * sign * d[1]), btScalar(2 * sign * d[2]));
            field.tree.update(field.leaves[static_cast<std::size_t>(i)], v, velocity, kMarginF);
        }
        for (const Box& b : boxes) {
            DbvtCount c;
            field.tree.collideTV(field.tree.m_root, b.Volume(), c);
            found += c.n;
        }
        sign = -sign;
    }
    benchmark::DoNotOptimize(found);
}

// The move scene's boxes queried where they were inserted, nothing moving.
void QueryQor(benchmark::State& state) {
    const std::vector<Box> boxes = Movers(static_cast<int>(state.range(0)));
    QorField field(boxes);
    std::int64_t found = 0;
    for (auto _ : state) {
        for (const Box& b : boxes) {
            Count c;
            qor::QorBVHTreeUtil::Query(field.tree, b.Fixed(), c);
            found += c.n;
        }
    }
    benchmark::DoNotOptimize(found);
}

void QueryDbvt(benchmark::State& state) {
    const std::vector<Box> boxes = Movers(static_cast<int>(state.range(0)));
    DbvtField field(boxes, false);
    std::int64_t found = 0;
    for (auto _ : state) {
        for (const Box& b : boxes) {
            DbvtCount c;
            field.tree.collideTV(field.tree.m_root, b.Volume(), c);
            found += c.n;
        }
    }
    benchmark::DoNotOptimize(found);
}

void InsertRemoveQor(benchmark::State& state) {
    const std::vector<Box> boxes = Movers(10000);
    for (auto _ : state) {
        // Building the tree, removing every proxy and destroying the field all fall inside the
        // timed loop; only the box list is made outside it.
        QorField field(boxes);
        for (int i = 0; i < 10000; ++i) qor::QorBVHTreeUtil::DestroyProxy(field.tree, qor::QorEntity{i, 0});
        benchmark::DoNotOptimize(field.tree.root);
    }
}

void InsertRemoveDbvt(benchmark::State& state) {
    const std::vector<Box> boxes = Movers(10000);
    for (auto _ : state) {
        DbvtField field(boxes, false);
        // Removes in insertion order, as the loop over ids in InsertRemoveQor does.
        for (btDbvtNode* leaf : field.leaves) field.tree.remove(leaf);
        benchmark::DoNotOptimize(field.tree.m_root);
    }
}

// Same exact test on both sides: the boxes' real bounds meet (touching counts).
bool Meet(const Box& a, const Box& b) {
    // For unit boxes, centres 1 apart on x give 0.5 <= 0.5 and meet, while 1 + 1/64 apart do not.
    // The doubles are exact here, so no rounding can tip a touching pair either way.
    return a.cx - a.ex <= b.cx + b.ex && b.cx - b.ex <= a.cx + a.ex && a.cy - a.ey <= b.cy + b.ey &&
           b.cy - b.ey <= a.cy + a.ey && a.cz - a.ez <= b.cz + b.ez && b.cz - b.ez <= a.cz + a.ez;
}

// Collects the exact overlaps of box `self`. As every box is queried in turn, a meeting pair
// appears twice, as (a, b) and (b, a). `boxes` and `out` are borrowed and must outlive the query.
struct Pairs {
    const std::vector<Box>* boxes;
    int self = 0;
    std::vector<std::pair<int, int>>* out;
    bool Process(qor::QorEntity& e) {
        // The id test drops the box's own hit; Meet drops neighbours found only through their
        // margin, which would make the lists depend on how each tree fattens its boxes.
        if (e.id != self && Meet((*boxes)[static_cast<std::size_t>(self)], (*boxes)[static_cast<std::size_t>(e.id)])) {
            out->emplace_back(self, e.id);
        }
        return true;
    }
};

// The btDbvt counterpart of Pairs. Its virtual base rules out aggregate initialisation, so the
// caller sets the fields one by one; both pointers start unset and must be filled in before the
// query.
struct DbvtPairs : btDbvt::ICollide {
    const std::vector<Box>* boxes;
    int self = 0;
    std::vector<std::pair<int, int>>* out;
    void Process(const btDbvtNode* leaf) override {
        const int other = static_cast<int>(reinterpret_cast<std::uintptr_t>(leaf->data));
        if (other != self &&
            Meet((*boxes)[static_cast<std::size_t>(self)], (*boxes)[static_cast<std::size_t>(other)])) {
            out->emplace_back(self, other);
        }
    }
};

// Each value is mixed in by xor and then a multiply, so the result depends on order as well as
// content. That lets it reveal a changed visit order, which a sorted list would hide.
std::uint64_t Hash(const std::vector<std::pair<int, int>>& pairs) {
    std::uint64_t h = 1469598103934665603ull;
    for (const auto& [a, b] : pairs) {
        h = (h ^ static_cast<std::uint64_t>(a)) * 1099511628211ull;
        h = (h ^ static_cast<std::uint64_t>(b)) * 1099511628211ull;
    }
    return h;
}

// The box tests a query of `bounds` makes: a measure of the tree's shape, apart
// from the cost of each test.
std::int64_t BoxTests(const qor::QorBVHTree& tree, const FBoundingBox& bounds) {
    // Walks the tree with its own stack and counts every node taken off it. A root with two leaves
    // costs 3 tests when the bounds meet the root and 1 when they miss it. The tree must not be
    // empty, because the root is read without a check.
    std::int64_t n = 0;
    std::vector<std::int32_t> stack{tree.root};
    while (!stack.empty()) {
        const qor::QorBVHNode& node = tree.nodes[static_cast<std::size_t>(stack.back())];
        stack.pop_back();
        ++n;
        if (FBoundingBox::Intersects(bounds, node.aabb) && !node.isLeaf()) {
            stack.push_back(node.child1);
            stack.push_back(node.child2);
        }
    }
    return n;
}

std::int64_t BoxTests(const btDbvtNode* root, const btDbvtVolume& bounds) {
    std::int64_t n = 0;
    std::vector<const btDbvtNode*> stack{root};
    while (!stack.empty()) {
        const btDbvtNode* node = stack.back();
        stack.pop_back();
        ++n;
        // isinternal must be asked before the children are read: in a leaf the same storage holds
        // the data pointer, here a box index. The root must not be null.
        if (Intersect(node->volume, bounds) && node->isinternal()) {
            stack.push_back(node->childs[0]);
            stack.push_back(node->childs[1]);
        }
    }
    return n;
}

// Each step's pair list of the 1k move scene, in the tree's visit order; adds
// the box tests of every query to `boxTests`.
std::vector<std::uint64_t> QorStepHashes(std::vector<std::vector<std::pair<int, int>>>& sorted,
                                         std::int64_t& boxTests) {
    // Scene, steps and tree are made afresh from fixed seeds on each call, so two calls are
    // independent runs that should match exactly.
    std::vector<Box> boxes = Movers(1000);
    const auto steps = Steps(1000);
    QorField field(boxes);
    std::vector<std::uint64_t> hashes;
    double sign = 1;
    for (int step = 0; step < 20; ++step, sign = -sign) {
        for (int i = 0; i < 1000; ++i) {
            Box& b = boxes[static_cast<std::size_t>(i)];
            const auto& d = steps[static_cast<std::size_t>(i)];
            b.cx += sign * d[0], b.cy += sign * d[1], b.cz += sign * d[2];
            const FVector3 disp(fix(sign * d[0]), fix(sign * d[1]), fix(sign * d[2]));
            qor::QorBVHTreeUtil::MoveProxy(field.tree, qor::QorEntity{i, 0}, b.Fixed(), disp, kMargin, kStretch);
        }
        std::vector<std::pair<int, int>> pairs;
        for (int i = 0; i < 1000; ++i) {
            Pairs q{&boxes, i, &pairs};
            qor::QorBVHTreeUtil::Query(field.tree, boxes[static_cast<std::size_t>(i)].Fixed(), q);
            // A separate walk after the real query, so it has no effect on the pairs.
            boxTests += BoxTests(field.tree, boxes[static_cast<std::size_t>(i)].Fixed());
        }
        // Hashed before sorting, since the hash is there to capture visit order. The sorted copy
        // is for comparison with btDbvt, whose visit order may differ. `sorted` is only appended
        // to, so the caller passes it in empty.
        hashes.push_back(Hash(pairs));
        std::sort(pairs.begin(), pairs.end());
        sorted.push_back(std::move(pairs));
    }
    return hashes;
}

// Uses the same seeds, step count and sign flips as QorStepHashes, so entry k of both results
// describes the same positions. Any change to one loop has to be made in the other.
std::vector<std::vector<std::pair<int, int>>> DbvtStepPairs(std::int64_t& boxTests) {
    std::vector<Box> boxes = Movers(1000);
    const auto steps = Steps(1000);
    DbvtField field(boxes, false);
    std::vector<std::vector<std::pair<int, int>>> all;
    double sign = 1;
    for (int step = 0; step < 20; ++step, sign = -sign) {
        for (int i = 0; i < 1000; ++i) {
            Box& b = boxes[static_cast<std::size_t>(i)];
            const auto& d = steps[static_cast<std::size_t>(i)];
            b.cx += sign * d[0], b.cy += sign * d[1], b.cz += sign * d[2];
            btDbvtVolume v = b.Volume();
            const btVector3 velocity(btScalar(2 * sign * d[0]), btScalar(2 * sign * d[1]), btScalar(2 * sign * d[2]));
            field.tree.update(field.leaves[static_cast<std::size_t>(i)], v, velocity, kMarginF);
        }
        std::vector<std::pair<int, int>> pairs;
        for (int i = 0; i < 1000; ++i) {
            DbvtPairs q;
            q.boxes = &boxes;
            q.self = i;
            q.out = &pairs;
            field.tree.collideTV(field.tree.m_root, boxes[static_cast<std::size_t>(i)].Volume(), q);
            boxTests += BoxTests(field.tree.m_root, boxes[static_cast<std::size_t>(i)].Volume());
        }
        std::sort(pairs.begin(), pairs.end());
        all.push_back(std::move(pairs));
    }
    return all;
}

// Prints whether two runs agree and whether the pairs equal btDbvt's, and each
// tree's box tests per query; false on a mismatch.
bool CheckPairs() {
    std::vector<std::vector<std::pair<int, int>>> first, second;
    std::int64_t qorTests = 0, dbvtTests = 0, unused = 0;
    // This also fills `first`, so it must run before the comparison below. The operands may be
    // evaluated in either order, which is harmless as each call writes to its own outputs. The
    // second run's test count goes to `unused` so that the average covers one run.
    const bool repeatable = QorStepHashes(first, qorTests) == QorStepHashes(second, unused);
    const bool sameAsDbvt = first == DbvtStepPairs(dbvtTests);
    std::printf("pair lists: two runs %s; sorted pairs %s btDbvt's\n", repeatable ? "agree" : "DIFFER",
                sameAsDbvt ? "equal" : "DIFFER FROM");
    // 20,000 is 20 steps times 1,000 queries and has to follow those loop bounds.
    std::printf("box tests per query in the 1k move scene: qor %.1f, btDbvt %.1f\n",
                static_cast<double>(qorTests) / 20000.0, static_cast<double>(dbvtTests) / 20000.0);
    return repeatable && sameAsDbvt;
}

}  // namespace

// These names, with "/1000" and the like appended by Arg, are what the ratio table in main looks
// for, so a rename must be made in both places.
BENCHMARK(StaticQueryQor)->Name("static_query/qor");
BENCHMARK_CAPTURE(StaticQueryDbvt, built, false)->Name("static_query/dbvt");
BENCHMARK_CAPTURE(StaticQueryDbvt, optimized, true)->Name("static_query/dbvt_opt");
BENCHMARK(StaticRayQor)->Name("static_ray/qor");
BENCHMARK_CAPTURE(StaticRayDbvt, built, false)->Name("static_ray/dbvt");
BENCHMARK_CAPTURE(StaticRayDbvt, optimized, true)->Name("static_ray/dbvt_opt");
BENCHMARK(MoveQueryQor)->Name("move_query/qor")->Arg(1000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK(MoveQueryDbvt)->Name("move_query/dbvt")->Arg(1000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK(QueryQor)->Name("query/qor")->Arg(1000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK(QueryDbvt)->Name("query/dbvt")->Arg(1000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK(InsertRemoveQor)->Name("insert_remove/qor")->Unit(benchmark::kMillisecond);
BENCHMARK(InsertRemoveDbvt)->Name("insert_remove/dbvt")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // Runs ahead of the timings, whatever the command line asks for: if the trees disagree about
    // the pairs, their speeds are not worth comparing and the program exits with 1.
    if (!CheckPairs()) return 1;
    // The static rows compare against the optimised btDbvt tree; the one built by insertion alone
    // is timed but has no row. The last number in a row is the highest ratio allowed, and three
    // rows give none.
    return qor::bench::RunWithRatios(argc, argv,
                                     {
                                         {"static box query", "static_query/qor", "static_query/dbvt_opt", 1.5},
                                         {"static ray", "static_ray/qor", "static_ray/dbvt_opt", 1.5},
                                         {"move+query 1k", "move_query/qor/1000", "move_query/dbvt/1000", 1.5},
                                         {"move+query 10k", "move_query/qor/10000", "move_query/dbvt/10000", 1.5},
                                         {"move+query 40k", "move_query/qor/40000", "move_query/dbvt/40000"},
                                         {"query 1k", "query/qor/1000", "query/dbvt/1000"},
                                         {"query 10k", "query/qor/10000", "query/dbvt/10000"},
                                         {"query 40k", "query/qor/40000", "query/dbvt/40000", 2.0},
                                         {"insert/remove 10k", "insert_remove/qor", "insert_remove/dbvt", 1.5},
                                     });
}
