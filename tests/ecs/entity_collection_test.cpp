#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "ecs_test_support.h"
#include "testsupport/thrown_message.h"

namespace qor::test {
namespace {

class EntityTableTest : public EcsTest {
protected:
    void SetUp() override {
        EcsTest::SetUp();
        StartBare();
    }
    // Ends the bare run and starts one whose manager has the listed systems.
    template <class... Systems>
    void RestartWith() {
        world->Dispose();
        world.reset();
        (systems.Add<Systems>(), ...);
        manager = std::make_unique<QorSystemManager>();
        manager->Initialize(systems, "Vexa");
        world = std::make_unique<QorWorld>();
    }
};

TEST(EntityHandleTest, EqualityHashAndEmpty) {
    EXPECT_EQ(QorEntity::Empty, (QorEntity{-1, 0}));
    EXPECT_EQ((QorEntity{5, 3}).GetHashCode(), 6);
    EXPECT_EQ((QorEntity{3, 5}).GetHashCode(), 6);
    EXPECT_NE((QorEntity{5, 3}), (QorEntity{3, 5}));
    EXPECT_TRUE((QorEntity{5, 3}).Equals(QorEntity{5, 3}));
    EXPECT_EQ(std::hash<QorEntity>()(QorEntity{5, 3}), 6u);
    QorEntityCollection table(4);
    for (int i = 0; i < 6; ++i) EXPECT_NE(table.CreateEntity("e"), QorEntity::Empty);
}

// Catches a wrong growth sequence or a free list that is not last-in-first-out.
TEST_F(EntityTableTest, SlotsAreHandedOutGrownAndReusedLastFreedFirst) {
    QorEntityCollection table(QorEntityCollection::DefaultCapacity);
    std::vector<QorEntity> e;
    for (int i = 0; i < 4; ++i) e.push_back(table.CreateEntity("e" + std::to_string(i)));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(e[static_cast<std::size_t>(i)], (QorEntity{i, 0}));
    EXPECT_EQ(table.capacity(), 4);
    e.push_back(table.CreateEntity("e4"));
    EXPECT_EQ(e[4], (QorEntity{4, 0}));
    EXPECT_EQ(table.capacity(), 10);

    std::vector<int> capacities;
    QorEntityCollection growing(4);
    for (int i = 0; i < 50; ++i) {
        growing.CreateEntity("g");
        if (capacities.empty() || capacities.back() != growing.capacity()) {
            capacities.push_back(growing.capacity());
        }
    }
    EXPECT_EQ(capacities, (std::vector<int>{4, 10, 22, 46, 94}));

    table.DestroyEntity(e[1]);
    table.DestroyEntity(e[2]);
    EXPECT_EQ(table.holeIndices(), (std::vector<int>{1, 2}));
    EXPECT_EQ(table.CreateEntity("a"), (QorEntity{2, 1}));
    EXPECT_EQ(table.CreateEntity("b"), (QorEntity{1, 1}));
    EXPECT_EQ(table.CreateEntity("c"), (QorEntity{5, 0}));
}

// Catches a top-slot release that trims more than one slot or lands on the free list.
TEST_F(EntityTableTest, DestroyingTheTopSlotLowersMaxIndexByOne) {
    QorEntityCollection table(4);
    std::vector<QorEntity> e;
    for (int i = 0; i < 4; ++i) e.push_back(table.CreateEntity("e"));
    table.DestroyEntity(e[2]);
    table.DestroyEntity(e[3]);
    EXPECT_EQ(table.maxIndex(), 3);
    EXPECT_EQ(table.holeIndices(), (std::vector<int>{2}));
    EXPECT_EQ(table.CreateEntity("x"), (QorEntity{2, 1}));
    EXPECT_EQ(table.CreateEntity("y"), (QorEntity{3, 1}));
}

// Catches handle checks that let stale or foreign handles through.
TEST_F(EntityTableTest, StaleAndOutsideHandlesFail) {
    QorEntityCollection table(4);
    const QorEntity a = table.CreateEntity("a");
    table.DestroyEntity(a);
    const QorEntity b = table.CreateEntity("b");
    EXPECT_EQ(b, (QorEntity{0, 1}));
    EXPECT_TRUE(table.IsDestroyed(a));
    EXPECT_FALSE(table.IsDestroyed(b));
    try {
        table.GetName(a);
        FAIL() << "stale handle accepted";
    } catch (const Error& error) {
        EXPECT_STREQ(error.what(), "Entity has been destroyed.");
    }
    EXPECT_EQ(ThrownMessage<Error>([&] { table.SetName(a, "x"); }), "Entity has been destroyed.");
    EXPECT_EQ(ThrownMessage<Error>([&] { table.SetStatic(a, true); }), "Entity has been destroyed.");
    EXPECT_EQ(ThrownMessage<Error>([&] { table.DestroyEntity(a); }), "Entity has been destroyed.");
    EXPECT_EQ(table.GetName(b), "b");
    // The component lookups read the handle their own way: the same checks apply.
    bool valid = true;
    EXPECT_EQ(ThrownMessage<Error>([&] { table.FetchComp<MouseStateComp>(a, valid); }), "Entity has been destroyed.");
    EXPECT_EQ(ThrownMessage<Error>([&] { table.GetComp<MouseStateComp>(a); }), "Entity has been destroyed.");
    // The generation is part of the check word: one off either way, or with its top bit set, is stale.
    for (std::int32_t generation : {0, 2, -1, std::numeric_limits<std::int32_t>::min()}) {
        EXPECT_THROW(table.FetchComp<MouseStateComp>(QorEntity{0, generation}, valid), Error) << generation;
    }

    for (QorEntity bad : {QorEntity::Empty, QorEntity{4, 0}, QorEntity{-7, 0}}) {
        EXPECT_THROW(table.IsDestroyed(bad), OutOfRangeError);
        EXPECT_THROW(table.GetName(bad), OutOfRangeError);
        EXPECT_THROW(table.HasComp<MouseStateComp>(bad), OutOfRangeError);
        EXPECT_THROW(table.FetchComp<MouseStateComp>(bad, valid), OutOfRangeError);
        EXPECT_THROW(table.GetComp<MouseStateComp>(bad), OutOfRangeError);
    }
    // A handle for a slot the table never handed out is refused, not dereferenced.
    EXPECT_THROW(table.HasComp<MouseStateComp>(QorEntity{2, 0}), OutOfRangeError);
    EXPECT_THROW(table.FetchComp<MouseStateComp>(QorEntity{2, 0}, valid), OutOfRangeError);
    EXPECT_TRUE(valid);  // untouched by the failed lookups
}

// Names are kept in place when short and on the heap when long: catches a length
// lost at the boundary, an absent name read as empty, or a change between the forms
// that keeps the old text (ASan also sees a long name leaked or freed twice). Short
// names are copied in pieces by length (under 4, under 8, up to 15): names of
// distinct characters at each edge catch a piece copied to the wrong place.
TEST_F(EntityTableTest, NamesOfEveryLengthReadBackAsGiven) {
    const std::optional<std::string> names[] = {
        std::nullopt,
        "",
        "e",
        std::string(14, 'a'),
        std::string(15, 'b'),
        std::string(16, 'c'),
        std::string(200, 'd'),
        "xyz",
        "wxyz",
        "1234567",
        "12345678",
        "123456789",
        "0123456789abcde",
    };
    QorEntityCollection table(4);
    for (const auto& first : names) {
        const QorEntity e = table.CreateEntity(first);
        EXPECT_EQ(table.GetName(e), first);
        EXPECT_EQ(table.Data(e).name, first);
        for (const auto& next : names) {
            table.SetName(e, next);
            EXPECT_EQ(table.GetName(e), next);
        }
        table.SetName(e, first);
        table.DestroyEntity(e);
        // The reused slot takes the next name whatever form the last one had.
        const QorEntity reused = table.CreateEntity("new");
        EXPECT_EQ(reused.id, e.id);
        EXPECT_EQ(table.GetName(reused), "new");
        table.SetName(reused, std::string(40, 'x'));
    }
    const QorEntity longName = table.CreateEntity(std::string(30, 'n'));
    EXPECT_EQ(ThrownMessage<ArgumentError>([&] { table.GetComp<MouseStateComp>(longName); }),
              "Cannot find comp 'MouseStateComp' on entity '" + std::string(30, 'n') + "'");
}

// Catches a reused slot that keeps its previous entity's name, flag or components.
TEST_F(EntityTableTest, ReusedSlotStartsClean) {
    QorEntityCollection table(4);
    const QorEntity a = table.CreateEntity("old");
    table.SetStatic(a, true);
    table.AddComp<MouseStateComp>(a);
    table.CreateEntity("keep");
    table.DestroyEntity(a);
    const QorEntity b = table.CreateEntity(std::nullopt);
    EXPECT_EQ(b.id, a.id);
    EXPECT_EQ(table.GetName(b), std::nullopt);
    EXPECT_FALSE(table.IsStatic(b));
    EXPECT_FALSE(table.HasComp<MouseStateComp>(b));
    const QorEntityData& data = table.Data(b);
    for (int ti = 0; ti < QorCompCollectionManager::typeCount; ++ti) {
        EXPECT_EQ(data.compIndices[static_cast<std::size_t>(ti)], -1);
    }
}

struct PersonaDestroy : QorCompDestroySystem<QorPersonaRuntimeComp> {
    void Destroy(QorEntity e, QorPersonaRuntimeComp& c) override {
        Log().push_back(Line<QorPersonaRuntimeComp>("destroy", e, c.events));
    }
};
// Removes a component of a lower type index that the destruction has passed already.
struct SkeletonDestroy : QorCompDestroySystem<QorSkeletonComp> {
    void Destroy(QorEntity e, QorSkeletonComp& c) override {
        Log().push_back(Line<QorSkeletonComp>("destroy", e, c.bones));
        if (e.HasComp<QorPersonaRuntimeComp>()) e.RemoveComp<QorPersonaRuntimeComp>();
        if (e.HasComp<MouseStateComp>()) e.RemoveComp<MouseStateComp>();  // not reached yet
    }
};
struct MouseDestroy : QorCompDestroySystem<MouseStateComp> {
    void Destroy(QorEntity e, MouseStateComp& c) override {
        Log().push_back(Line<MouseStateComp>("destroy", e, c.down));
    }
};
struct ColliderDestroy : QorCompDestroySystem<QorColliderComp> {
    void Destroy(QorEntity e, QorColliderComp& c) override {
        Log().push_back(Line<QorColliderComp>("destroy", e, c.layer));
    }
};

// Catches destruction out of type index order, double callbacks or double frees.
TEST_F(EntityTableTest, DestructionRemovesInTypeIndexOrderWithOneCallbackEach) {
    RestartWith<PersonaDestroy, SkeletonDestroy, MouseDestroy, ColliderDestroy>();

    const QorEntity e = world->CreateEntity("hero");
    e.AddComp<MouseStateComp>().down = true;
    e.AddComp<QorSkeletonComp>();
    e.AddComp<QorPersonaRuntimeComp>().events = 5;
    e.AddComp<QorColliderComp>();
    world->DestroyEntity(e);
    EXPECT_EQ(Log(), (std::vector<std::string>{
                         "destroy QorColliderComp 1 3",
                         "destroy QorPersonaRuntimeComp 1 5",
                         "destroy QorSkeletonComp 1 16",
                         "destroy MouseStateComp 1 1",
                     }));
    EXPECT_TRUE(e.destroyed());

    // The persona entry was freed once: two later additions get two different entries.
    const QorEntity a = world->CreateEntity("a");
    const QorEntity b = world->CreateEntity("b");
    a.AddComp<QorPersonaRuntimeComp>();
    b.AddComp<QorPersonaRuntimeComp>();
    auto* store = QorCompCollection<QorPersonaRuntimeComp>::current();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->validIndices().size(), 2u);
    EXPECT_NE(store->validIndices()[0], store->validIndices()[1]);
    EXPECT_TRUE(store->holeIndices().empty());
}

struct Failing : QorCompDestroySystem<QorColliderComp> {
    void Destroy(QorEntity, QorColliderComp&) override {
        if (fail) throw Error("collider refused");
    }
    static inline bool fail = true;
};

// Catches a failed destroy callback that frees the slot or frees an entry twice later.
TEST_F(EntityTableTest, FailingDestroyCallbackLeavesTheEntityAlive) {
    RestartWith<Failing, MouseDestroy>();

    const QorEntity e = world->CreateEntity("e");
    e.AddComp<QorColliderComp>();
    e.AddComp<MouseStateComp>();
    EXPECT_THROW(world->DestroyEntity(e), Error);
    EXPECT_FALSE(e.destroyed());
    EXPECT_TRUE(e.HasComp<MouseStateComp>());
    EXPECT_TRUE(Log().empty());
    auto& colliders = *QorCompCollection<QorColliderComp>::current();
    EXPECT_TRUE(colliders.validIndices().empty());

    Failing::fail = false;
    world->DestroyEntity(e);  // skips the freed collider entry
    EXPECT_TRUE(e.destroyed());
    EXPECT_EQ(Log(), (std::vector<std::string>{"destroy MouseStateComp 1 0"}));
    EXPECT_EQ(colliders.maxIndex(), 0);  // freed once, as the top entry
    EXPECT_TRUE(colliders.holeIndices().empty());
}

// Destroys the collider's own entity from inside its destroy callback.
struct SelfDestroying : QorCompDestroySystem<QorColliderComp> {
    void Destroy(QorEntity e, QorColliderComp&) override {
        Log().push_back("collider gone");
        QorSystem::DestroyEntity(e);
    }
};

// Catches a destruction from inside a destroy callback that frees the slot twice.
TEST_F(EntityTableTest, DestroyingTheEntityFromItsOwnDestroyCallbackFreesTheSlotOnce) {
    RestartWith<SelfDestroying, MouseDestroy>();
    QorEntityCollection& table = world->entities();

    for (const bool top : {false, true}) {
        Log().clear();
        const QorEntity victim = world->CreateEntity("victim");
        if (!top) world->CreateEntity("keep");
        victim.AddComp<QorColliderComp>();
        victim.AddComp<MouseStateComp>();
        const int maxIndex = table.maxIndex();
        world->DestroyEntity(victim);
        EXPECT_EQ(Log(), (std::vector<std::string>{"collider gone",
                                                   "destroy MouseStateComp " + std::to_string(victim.id) + " 0"}))
            << top;
        EXPECT_TRUE(table.IsDestroyed(victim));
        EXPECT_EQ(table.maxIndex(), top ? maxIndex - 1 : maxIndex) << top;
        // The slot comes back once, its generation moved by one; then a different slot.
        EXPECT_EQ(world->CreateEntity("again"), (QorEntity{victim.id, victim.generation + 1})) << top;
        EXPECT_NE(world->CreateEntity("next").id, victim.id) << top;
    }
}

// Catches a Dispose that destroys free slots or runs callbacks more than once.
TEST_F(EntityTableTest, DisposeDestroysLiveSlotsHighestFirst) {
    RestartWith<MouseDestroy>();
    std::vector<QorEntity> e;
    for (int i = 0; i < 5; ++i) {
        e.push_back(world->CreateEntity("e"));
        e.back().AddComp<MouseStateComp>();
    }
    world->singleton().AddComp<MouseStateComp>();
    world->DestroyEntity(e[1]);
    Log().clear();
    world->entities().Dispose();
    EXPECT_EQ(Log(), (std::vector<std::string>{
                         "destroy MouseStateComp 5 0",
                         "destroy MouseStateComp 4 0",
                         "destroy MouseStateComp 3 0",
                         "destroy MouseStateComp 1 0",
                         "destroy MouseStateComp 0 0",
                     }));
}

// During the end of the table, a destroy callback destroys a lower entity and creates
// one in the slot it freed.
struct DisposeRewiring : QorCompDestroySystem<QorColliderComp> {
    void Destroy(QorEntity e, QorColliderComp&) override {
        Log().push_back("rewire " + std::to_string(e.id));
        QorSystem::DestroyEntity(victim);
        const QorEntity late = QorSystem::CreateEntity("late");
        late.AddComp<MouseStateComp>().down = true;
        Log().push_back("late " + std::to_string(late.id));
    }
    static inline QorEntity victim;
};

// Catches a Dispose that destroys a slot freed by a callback a second time, or skips a
// slot a callback filled again.
TEST_F(EntityTableTest, DisposeFollowsSlotsFreedAndFilledByCallbacks) {
    RestartWith<MouseDestroy, DisposeRewiring>();
    std::vector<QorEntity> e;
    for (int i = 0; i < 4; ++i) {
        e.push_back(world->CreateEntity("e"));
        e.back().AddComp<MouseStateComp>();
    }
    e[3].AddComp<QorColliderComp>();
    DisposeRewiring::victim = e[1];
    Log().clear();
    world->entities().Dispose();
    EXPECT_EQ(Log(), (std::vector<std::string>{
                         "rewire 4",
                         "destroy MouseStateComp 2 0",
                         "late 2",
                         "destroy MouseStateComp 4 0",
                         "destroy MouseStateComp 3 0",
                         "destroy MouseStateComp 2 1",
                         "destroy MouseStateComp 1 0",
                     }));
    EXPECT_EQ(world->entities().maxIndex(), 0);
    EXPECT_TRUE(world->entities().holeIndices().empty());
}

}  // namespace
}  // namespace qor::test
