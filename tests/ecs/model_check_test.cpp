// Random sequences of entity and component operations, and walks (enumerator and
// range-for) with removals and additions in their middle, checked step by step
// against a plain model: a slot table and stores whose live list is one vector
// erased by search, walked by position.
// Catches any difference the store's O(1) removal, its in-order walk or the index
// blocks make to entry and slot reuse, walk order, the skip after a removal behind a
// walk, or maxIndex.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "ecs_test_support.h"

namespace qor::test {
namespace {

// Slots handed out below a high-water mark, the last freed reused first.
struct ModelSlots {
    int maxIndex = 0;
    std::vector<int> holes;

    int Take() {
        if (holes.empty()) return maxIndex++;
        const int index = holes.back();
        holes.pop_back();
        return index;
    }
    void Release(int index) {
        if (index == maxIndex - 1) {
            maxIndex = index;
        } else {
            holes.push_back(index);
        }
    }
};

// One store as the rules state it.
struct ModelStore : ModelSlots {
    std::vector<int> valid;
    std::vector<int> owner;  // entity id per entry, -1 when free

    int Add(int entity) {
        const int index = Take();
        if (owner.size() <= static_cast<std::size_t>(index)) owner.resize(static_cast<std::size_t>(index) + 1);
        valid.push_back(index);
        owner[static_cast<std::size_t>(index)] = entity;
        return index;
    }
    void Remove(int index) {
        valid.erase(std::find(valid.begin(), valid.end(), index));
        owner[static_cast<std::size_t>(index)] = -1;
        Release(index);
    }
};

constexpr int kTypes = 2;

// The entity table as the rules state it, with one store per modelled type.
struct Model : ModelSlots {
    std::vector<std::int32_t> generation;
    std::vector<std::array<int, kTypes>> comps;  // entry index per type, -1 when none
    std::vector<bool> live;
    std::vector<int> liveIds;  // for picking at random
    ModelStore stores[kTypes];

    QorEntity Create() {
        const int id = Take();
        if (generation.size() <= static_cast<std::size_t>(id)) {
            generation.push_back(0);
            comps.emplace_back();
            live.push_back(false);
        }
        comps[static_cast<std::size_t>(id)].fill(-1);
        live[static_cast<std::size_t>(id)] = true;
        liveIds.push_back(id);
        return QorEntity{id, generation[static_cast<std::size_t>(id)]};
    }
    void Destroy(int id) {
        for (int t = 0; t < kTypes; ++t) {
            if (comps[static_cast<std::size_t>(id)][static_cast<std::size_t>(t)] != -1) RemoveComp(id, t);
        }
        ++generation[static_cast<std::size_t>(id)];
        live[static_cast<std::size_t>(id)] = false;
        *std::find(liveIds.begin(), liveIds.end(), id) = liveIds.back();
        liveIds.pop_back();
        Release(id);
    }
    int AddComp(int id, int t) {
        const int index = stores[t].Add(id);
        comps[static_cast<std::size_t>(id)][static_cast<std::size_t>(t)] = index;
        return index;
    }
    void RemoveComp(int id, int t) {
        int& recorded = comps[static_cast<std::size_t>(id)][static_cast<std::size_t>(t)];
        stores[t].Remove(recorded);
        recorded = -1;
    }
    QorEntity Handle(int id) const { return QorEntity{id, generation[static_cast<std::size_t>(id)]}; }
};

using StoreA = QorCompCollection<RenderFeaturesComp>;
using StoreB = QorCompCollection<QorColliderComp>;

class ModelCheckTest : public EcsTest {
protected:
    void SetUp() override {
        EcsTest::SetUp();
        StartBare();
        // The world's singleton is slot 0 in both.
        model.Create();
    }

    QorEntityCollection& table() { return world->entities(); }

    template <class F>
    void ForType(int t, F&& f) {
        if (t == 0) {
            f(static_cast<RenderFeaturesComp*>(nullptr));
        } else {
            f(static_cast<QorColliderComp*>(nullptr));
        }
    }

    void Create() {
        const QorEntity expected = model.Create();
        ASSERT_EQ(table().CreateEntity("e"), expected);
    }
    void Destroy(int id) {
        const QorEntity e = model.Handle(id);
        model.Destroy(id);
        table().DestroyEntity(e);
    }
    void AddComp(int id, int t) {
        const QorEntity e = model.Handle(id);
        const int expected = model.AddComp(id, t);
        ForType(t, [&]<class T>(T*) {
            table().AddComp<T>(e);
            ASSERT_EQ(table().Data(e).compIndices[QorCompTypeIndex<T>], expected);
        });
    }
    void RemoveComp(int id, int t) {
        const QorEntity e = model.Handle(id);
        model.RemoveComp(id, t);
        ForType(t, [&]<class T>(T*) { table().RemoveComp<T>(e); });
    }
    bool Has(int id, int t) const {
        return model.comps[static_cast<std::size_t>(id)][static_cast<std::size_t>(t)] != -1;
    }

    // One random change: create, destroy, add or remove a component.
    void RandomChange(std::mt19937& rng, int targetLive) {
        const int roll = static_cast<int>(rng() % 100);
        const int liveCount = static_cast<int>(model.liveIds.size());
        if (liveCount <= 1 || (roll < 30 && liveCount < targetLive)) return Create();
        const int id = model.liveIds[1 + rng() % static_cast<unsigned>(liveCount - 1)];  // never the singleton
        const int t = static_cast<int>(rng() % kTypes);
        if (roll < 45) return Destroy(id);
        if (Has(id, t)) return RemoveComp(id, t);
        AddComp(id, t);
    }

    // The range-for iterator driven like the enumerator.
    template <class T>
    struct RangeForWalk {
        typename QorCompCollection<T>::Iterator it;
        bool started = false;

        bool MoveNext() {
            if (started) ++it;
            started = true;
            return it != typename QorCompCollection<T>::Sentinel{};
        }
        int Current() const { return *it; }
    };

    // A walk over one store, in either form, compared with the model's walk by
    // position, with random removals (of the current entry, one passed or one ahead),
    // additions and destructions between its steps, and a walk of the same store
    // nested in it (to `depth` 2), with its own changes.
    template <class T>
    void WalkWithChanges(std::mt19937& rng, int t, int changesPerStep, unsigned changeEvery, bool rangeFor,
                         int depth = 0) {
        auto& store = QorCompCollection<T>::instance();
        if (rangeFor) {
            RangeForWalk<T> walk{store.begin()};
            FollowWalk<T>(walk, rng, t, changesPerStep, changeEvery, depth);
        } else {
            auto& walk = store.GetEnumerator();
            FollowWalk<T>(walk, rng, t, changesPerStep, changeEvery, depth);
            walk.Dispose();
        }
    }
    template <class T, class W>
    void FollowWalk(W& walk, std::mt19937& rng, int t, int changesPerStep, unsigned changeEvery, int depth) {
        ModelStore& ms = model.stores[t];
        std::size_t position = 0;
        bool nested = false;
        for (;;) {
            const bool expected = position < ms.valid.size();
            ASSERT_EQ(walk.MoveNext(), expected);
            if (!expected) break;
            const int index = ms.valid[position++];
            ASSERT_EQ(walk.Current(), index);
            if (rng() % changeEvery != 0) continue;
            if (depth < 2 && !nested && rng() % 8 == 0) {
                nested = true;
                WalkWithChanges<T>(rng, t, changesPerStep, changeEvery, rng() % 2 == 0, depth + 1);
                if (HasFatalFailure()) return;
            }
            // The snapshot's read in the middle of walks sees the live list as it stands.
            if (ms.valid.size() <= 2000) {
                ASSERT_EQ(QorCompCollection<T>::instance().validIndices(), ms.valid);
            }
            for (int c = 0; c < changesPerStep; ++c) {
                if (rng() % 4 != 0 || ms.valid.empty()) {
                    RandomChange(rng, static_cast<int>(model.liveIds.size()) + 1);
                } else {
                    // Remove an entry of the walked store near the walk's place.
                    const std::size_t near = position == 0 ? 0 : position - 1;
                    const std::size_t at = std::min(ms.valid.size() - 1, near + rng() % 3);
                    const int owner =
                        ms.owner[static_cast<std::size_t>(ms.valid[rng() % 2 ? at : rng() % ms.valid.size()])];
                    RemoveComp(owner, t);
                }
            }
        }
    }

    void CheckWhole() {
        ASSERT_EQ(table().maxIndex(), model.maxIndex);
        ASSERT_EQ(table().holeIndices(), model.holes);
        for (int t = 0; t < kTypes; ++t) {
            ForType(t, [&]<class T>(T*) {
                const auto& store = QorCompCollection<T>::instance();
                const ModelStore& ms = model.stores[t];
                ASSERT_EQ(store.maxIndex(), ms.maxIndex);
                ASSERT_EQ(store.holeIndices(), ms.holes);
                ASSERT_EQ(store.liveCount(), static_cast<int>(ms.valid.size()));
                // Owners are kept apart from the components: each entry's owner, through
                // Item and the whole-array view, is the model's (id -1 once freed).
                const QorCompEntries<T> entries = store.entries();
                for (int i = 0; i < ms.maxIndex; ++i) {
                    const int owner = ms.owner[static_cast<std::size_t>(i)];
                    ASSERT_EQ(store.Item(i).entity.id, owner) << "entry " << i;
                    ASSERT_EQ(entries[static_cast<std::size_t>(i)].entity.id, owner) << "entry " << i;
                    if (owner >= 0) {
                        ASSERT_EQ(store.Item(i).entity, model.Handle(owner)) << "entry " << i;
                    }
                }
                // The range-for walk sees the same list as the snapshot's read.
                std::vector<int> walked;
                for (int index : store) walked.push_back(index);
                ASSERT_EQ(walked, ms.valid);
                ASSERT_EQ(store.validIndices(), ms.valid);
            });
        }
    }

    Model model;
};

TEST_F(ModelCheckTest, RandomOperationsAndWalksMatchTheModel) {
    struct Case {
        const char* name;
        int targetLive;  // live entities the changes drift towards
        int rounds;      // each: some changes, then one walk with changes in it
        int changesPerRound;
        int checkEvery;        // rounds between whole comparisons
        unsigned changeEvery;  // a walk changes things at one step in this many
    };
    const Case cases[] = {
        {"tiny, every step checked", 8, 400, 6, 1, 1},
        {"small", 200, 200, 60, 5, 2},
        {"100,000 entries", 100000, 2, 3000, 1, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::mt19937 rng(20);
        // Fill to the target with components, so big stores are walked and churned.
        for (int i = 1; i < c.targetLive; ++i) {
            Create();
            const int id = model.liveIds.back();
            AddComp(id, 0);
            if (i % 3 != 0) AddComp(id, 1);
        }
        for (int round = 0; round < c.rounds; ++round) {
            for (int i = 0; i < c.changesPerRound; ++i) {
                RandomChange(rng, c.targetLive);
                if (HasFatalFailure()) return;
            }
            const int t = static_cast<int>(rng() % kTypes);
            const int perStep = 1 + static_cast<int>(rng() % 3);
            const bool rangeFor = rng() % 2 == 0;
            ForType(t, [&]<class T>(T*) { WalkWithChanges<T>(rng, t, perStep, c.changeEvery, rangeFor); });
            if (HasFatalFailure()) return;
            if (round % c.checkEvery == 0) CheckWhole();
            if (HasFatalFailure()) return;
        }
        CheckWhole();
        // Next case starts from an empty world, as a new run would.
        world->Dispose();
        world = std::make_unique<QorWorld>();
        model = Model{};
        model.Create();
    }
}

}  // namespace
}  // namespace qor::test
