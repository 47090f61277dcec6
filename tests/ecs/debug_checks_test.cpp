#include <gtest/gtest.h>

#include <thread>

#include "ecs_test_support.h"

namespace qor::test {
namespace {

// Adds further colliders from inside an initialize callback, which grows the store
// while the callback holds a reference into it.
struct GrowingInit : QorCompInitializeSystem<QorColliderComp> {
    void Initialize(QorEntity, QorColliderComp& comp) override {
        if (comp.layer != 3) return;
        for (int i = 0; i < 8; ++i) {
            QorWorld::current().CreateEntity("more").AddComp<QorColliderComp>(QorColliderComp{99});
        }
        comp.layer = 4;  // a write through a reference the growth has moved
    }
};
// Adds to its own store while a removal runs.
struct AddingDestroy : QorCompDestroySystem<MouseStateComp> {
    void Destroy(QorEntity, MouseStateComp&) override {
        QorWorld::current().CreateEntity("late").AddComp<MouseStateComp>();
    }
};

class DebugChecksTest : public EcsTest {
protected:
    void SetUp() override {
        EcsTest::SetUp();
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        systems.Add<GrowingInit>().Add<AddingDestroy>();
        StartRun();
    }
};

#if defined(QOR_ENABLE_ASSERTS) && QOR_ENABLE_ASSERTS
// Catches a store that moves under a held component reference without a word.
TEST_F(DebugChecksTest, GrowthWhileAReferenceIsHeldIsCaught) {
    EXPECT_DEATH(world->CreateEntity("e").AddComp<QorColliderComp>(),
                 "a component store grew while a reference into it was held");
}

// Catches a destroy callback that would take the entry being removed.
TEST_F(DebugChecksTest, AddFromADestroyCallbackOfTheSameStoreIsCaught) {
    const QorEntity e = world->CreateEntity("e");
    e.AddComp<MouseStateComp>();
    EXPECT_DEATH(e.RemoveComp<MouseStateComp>(), "a destroy callback added to the store it was called from");
    QorSystem::SetSystemEnabled<AddingDestroy>(false);  // the disposal after the test
}
#endif

// Worker tasks may look components up while the main thread waits: the lookups give
// the right answers and create no store.
TEST_F(DebugChecksTest, ReadOnlyLookupsFromWorkerThreads) {
    QorSystem::SetSystemEnabled<GrowingInit>(false);
    std::vector<QorEntity> entities;
    for (int i = 0; i < 200; ++i) {
        const QorEntity e = world->CreateEntity("e");
        e.AddComp<QorColliderComp>(QorColliderComp{i});
        entities.push_back(e);
    }
    std::vector<std::thread> workers;
    std::vector<int> sums(4, 0);
    std::vector<int> misses(4, 0);
    for (std::size_t w = 0; w < 4; ++w) {
        workers.emplace_back([&, w] {
            for (const QorEntity e : entities) {
                if (QorWorld::instance() != world.get() || e.destroyed()) continue;
                if (e.HasComp<QorColliderComp>()) sums[w] += e.GetComp<QorColliderComp>().layer;
                bool valid = true;
                e.FetchComp<RenderFeaturesComp>(valid);
                if (!valid && !e.HasComp<RenderFeaturesComp>()) ++misses[w];
            }
        });
    }
    for (auto& t : workers) t.join();
    for (std::size_t w = 0; w < 4; ++w) {
        EXPECT_EQ(sums[w], 199 * 200 / 2);
        EXPECT_EQ(misses[w], 200);
    }
    EXPECT_EQ(QorCompCollection<RenderFeaturesComp>::current(), nullptr);
}

}  // namespace
}  // namespace qor::test

namespace qor::test {
namespace {

class StoreMisuseTest : public EcsTest {
protected:
    void SetUp() override {
        EcsTest::SetUp();
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        StartBare();
    }
};

#if defined(QOR_ENABLE_ASSERTS) && QOR_ENABLE_ASSERTS
// Catches a second free of one entry, which would hand it out twice.
TEST_F(StoreMisuseTest, RemovingAFreeEntryIsCaught) {
    auto& store = QorCompCollection<MouseStateComp>::instance();
    store.Add(QorEntity{1, 0});
    store.Add(QorEntity{2, 0});
    store.Remove(0);
    EXPECT_DEATH(store.Remove(0), "Remove of a component entry that is not live");
    EXPECT_EQ(store.holeIndices(), (std::vector<int>{0}));
}
#endif

}  // namespace
}  // namespace qor::test
