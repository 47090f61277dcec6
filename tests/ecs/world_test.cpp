/*
 * Drives a world through its life cycle with fakes that write to one shared log, so a test can
 * compare the order of events as a list of strings. The fixture installs a pool factory before a
 * test body runs; the world's constructor gets its pool manager through it, and the world's
 * Initialize starts that manager, which creates an entity of its own. Both tests build the system
 * manager first and the world second. The longer one also initializes and disposes the world
 * before the manager.
 */
#include <gtest/gtest.h>

#include "ecs_test_support.h"

namespace qor::test {
namespace {

// Stands in for the data layer's engine object pools: makes one entity on Initialize.
class FakePools : public IQorUnityPoolManager {
public:
    void Initialize() override {
        Log().push_back("pools init");
        // Takes slot 1, because the singleton already holds slot 0. The slot numbers expected in
        // both tests count on this entity.
        QorWorld::current().CreateEntity("Entity Object");
    }
    void Dispose() override { Log().push_back("pools dispose"); }
    void RecycleEntityObject(QorEntity) override {}
};

template <class T>
struct Destroyer : QorCompDestroySystem<T> {
    void Destroy(QorEntity e, T&) override { Log().push_back(Line<T>("destroy", e, 0)); }
};

struct MouseStart : QorStartSystem {
    void Start() override {
        // Start systems find the pools ready.
        Log().push_back("start, maxIndex " + std::to_string(QorWorld::current().entities().maxIndex()));
        // No test adds MouseStateComp by hand: this fetch puts it on the singleton, and the
        // destroy line for slot 0 at the end of the run depends on it.
        QorSystem::GetSingletonComp<MouseStateComp>();
    }
};
struct Walker : QorUpdateSystem {
    void Update(QorFrameInfo*) override {
        auto& store = QorSystem::GetComps<QorColliderComp>();
        int walked = 0;
        // The loop yields store indices that are in use, so a removed component is passed over:
        // six colliders minus one give "walked 5".
        for (int index : store) {
            ++store.Item(index).comp.layer;
            ++walked;
        }
        Log().push_back("walked " + std::to_string(walked));
    }
};

class FakePoolFactory final : public IQorUnityPoolManagerFactory {
public:
    std::unique_ptr<IQorUnityPoolManager> Create() override { return std::make_unique<FakePools>(); }
};

class WorldTest : public EcsTest {
protected:
    FakePoolFactory pools;
    // Declared after pools so that it is destroyed first and the installed pointer does not
    // outlive the factory.
    QorService<IQorUnityPoolManagerFactory>::Scope poolsInstalled{&pools};
};

// Catches a world that builds its singleton or pools in the wrong slot or order.
TEST_F(WorldTest, ConstructionAndInitialize) {
    manager = std::make_unique<QorSystemManager>();
    world = std::make_unique<QorWorld>();
    EXPECT_EQ(QorWorld::instance(), world.get());
    // The extra parentheses keep the macro from splitting the braces at their comma.
    EXPECT_EQ(world->singleton(), (QorEntity{0, 0}));
    EXPECT_EQ(world->singleton().name(), "Singleton");
    EXPECT_FALSE(world->singleton().isStatic());
    EXPECT_EQ(world->entities().capacity(), 4);
    // One past the highest slot in use: only slot 0 is taken so far.
    EXPECT_EQ(world->entities().maxIndex(), 1);
    ASSERT_NE(world->unityPoolManager(), nullptr);
    // The pool manager exists by now but has logged nothing, so its own Initialize has to wait for
    // the world's.
    EXPECT_TRUE(Log().empty());
    world->Initialize();
    EXPECT_EQ(world->CreateEntity("next"), (QorEntity{2, 0}));
    EXPECT_EQ(QorEntity({1, 0}).name(), "Entity Object");

    QorEntity renamed = world->CreateEntity("a");
    renamed.setName("b");
    renamed.setStatic(true);
    EXPECT_EQ(renamed.name(), "b");
    EXPECT_TRUE(renamed.isStatic());
    EXPECT_FALSE(renamed.destroyed());
    EXPECT_THROW(world->DestroyEntity(QorEntity::Empty), OutOfRangeError);
}

// A whole run in the game run's order: every destroy callback once, fresh stores after.
TEST_F(WorldTest, GameRunDisposesEverythingOnceAndLeavesFreshStores) {
    systems.Add<MouseStart>()
        .Add<Walker>()
        .Add<Destroyer<QorColliderComp>>()
        .Add<Destroyer<MouseStateComp>>()
        .Add<Destroyer<RenderFeaturesComp>>();
    manager = std::make_unique<QorSystemManager>();
    world = std::make_unique<QorWorld>();
    world->Initialize();
    manager->Initialize();
    EXPECT_EQ(Log(), (std::vector<std::string>{"pools init", "start, maxIndex 2"}));

    std::vector<QorEntity> entities;
    for (int i = 0; i < 6; ++i) {
        const QorEntity e = world->CreateEntity("e" + std::to_string(i));
        // The collider is added first, yet its destroy line comes after RenderFeaturesComp in the
        // expected list, which shows that the order of adding does not matter.
        e.AddComp<QorColliderComp>();
        if (i % 2 == 0) e.AddComp<RenderFeaturesComp>();
        entities.push_back(e);
    }
    world->DestroyEntity(entities[1]);
    QorFrameInfo frame;
    // Drops the destroy line that entities[1] has just logged, so the next comparison sees the
    // walks alone.
    Log().clear();
    for (int step = 0; step < 3; ++step) {
        manager->PostUpdate(&frame);
        manager->Update(&frame);
        manager->LateUpdate(&frame);
        manager->Render();
    }
    EXPECT_EQ(Log(), (std::vector<std::string>{"walked 5", "walked 5", "walked 5"}));
    // Three walks add 1 each, so a result of 6 means the layer started at 3.
    EXPECT_EQ(entities[0].GetComp<QorColliderComp>().layer, 6);

    Log().clear();
    world->Dispose();
    // Highest slot first, the singleton last; in each entity by type index. Slot 3
    // was freed; e0, e2 and e4 (slots 2, 4, 6) have a RenderFeaturesComp.
    const std::vector<std::string> expected = {"destroy QorColliderComp 7 0",    "destroy RenderFeaturesComp 6 0",
                                               "destroy QorColliderComp 6 0",    "destroy QorColliderComp 5 0",
                                               "destroy RenderFeaturesComp 4 0", "destroy QorColliderComp 4 0",
                                               "destroy RenderFeaturesComp 2 0", "destroy QorColliderComp 2 0",
                                               "destroy MouseStateComp 0 0",     "pools dispose"};
    EXPECT_EQ(Log(), expected);
    EXPECT_EQ(QorWorld::instance(), nullptr);
    EXPECT_EQ(world->singleton(), QorEntity::Empty);
    EXPECT_EQ(QorCompCollection<QorColliderComp>::current(), nullptr);
    EXPECT_EQ(QorCompCollection<MouseStateComp>::current(), nullptr);
    manager->Dispose();
    EXPECT_EQ(QorSystemManager::instance(), nullptr);

    // The next run starts with fresh stores.
    Log().clear();
    // Assigning to a unique_ptr builds the new object before the old one is destroyed. The reset
    // keeps two worlds from existing at once.
    world.reset();
    manager = std::make_unique<QorSystemManager>();
    world = std::make_unique<QorWorld>();
    world->Initialize();
    manager->Initialize();
    const QorEntity e = world->CreateEntity("again");
    e.AddComp<QorColliderComp>();
    auto& store = *QorCompCollection<QorColliderComp>::current();
    // A store kept from the last run would have needed room for six colliders, more than this
    // capacity.
    EXPECT_EQ(store.capacity(), 4);
    // Index 0 is a place in the store, not the entity's slot, which is 2 after the singleton and
    // the pool entity.
    EXPECT_EQ(store.validIndices(), (std::vector<int>{0}));
}

}  // namespace
}  // namespace qor::test
