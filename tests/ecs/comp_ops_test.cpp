#include <gtest/gtest.h>

#include "ecs_test_support.h"
#include "testsupport/thrown_message.h"

namespace qor::test {
namespace {

// Records what the callbacks see, including the lookups they make.
struct FeaturesInit : QorCompInitializeSystem<RenderFeaturesComp> {
    void Initialize(QorEntity e, RenderFeaturesComp& c) override {
        Log().push_back(Line<RenderFeaturesComp>("init", e, c.value));
        EXPECT_TRUE(e.HasComp<RenderFeaturesComp>());
        EXPECT_EQ(&e.GetComp<RenderFeaturesComp>(), &c);
    }
};
struct FeaturesDestroy : QorCompDestroySystem<RenderFeaturesComp> {
    void Destroy(QorEntity e, RenderFeaturesComp& c) override {
        Log().push_back(Line<RenderFeaturesComp>("destroy", e, c.value));
        EXPECT_TRUE(e.HasComp<RenderFeaturesComp>());
        EXPECT_EQ(&e.GetComp<RenderFeaturesComp>(), &c);
    }
};

class CompOpsTest : public EcsTest {
protected:
    void SetUp() override {
        EcsTest::SetUp();
        systems.Add<FeaturesInit>().Add<FeaturesDestroy>();
        StartRun();
        e = world->CreateEntity("hero");
    }
    QorEntity e;
};

// Catches callbacks that run at the wrong point or see the wrong value.
TEST_F(CompOpsTest, AddGetRemoveWithCallbacks) {
    RenderFeaturesComp& added = e.AddComp<RenderFeaturesComp>();
    EXPECT_EQ(added.value, 7);
    EXPECT_TRUE(e.HasComp<RenderFeaturesComp>());
    EXPECT_EQ(&e.GetComp<RenderFeaturesComp>(), &added);
    added.value = 9;
    e.RemoveComp<RenderFeaturesComp>();
    EXPECT_FALSE(e.HasComp<RenderFeaturesComp>());
    EXPECT_EQ(Log(), (std::vector<std::string>{"init RenderFeaturesComp 1 7", "destroy RenderFeaturesComp 1 9"}));

    const QorEntity other = world->CreateEntity("other");
    other.AddComp<RenderFeaturesComp>(RenderFeaturesComp{42, 1});
    EXPECT_EQ(Log().back(), "init RenderFeaturesComp 2 42");
    EXPECT_EQ(other.GetComp<RenderFeaturesComp>().value, 42);
}

// Catches errors with the wrong kind or message, and failures that change state.
TEST_F(CompOpsTest, FailuresNameTheTypeAndEntity) {
    try {
        e.GetComp<RenderFeaturesComp>();
        FAIL();
    } catch (const ArgumentError& error) {
        EXPECT_STREQ(error.what(), "Cannot find comp 'RenderFeaturesComp' on entity 'hero'");
    }
    EXPECT_THROW(e.RemoveComp<RenderFeaturesComp>(), OutOfRangeError);
    // A failed removal makes no store.
    EXPECT_EQ(QorCompCollection<RenderFeaturesComp>::current(), nullptr);

    e.AddComp<RenderFeaturesComp>().value = 3;
    try {
        e.AddComp<RenderFeaturesComp>();
        FAIL();
    } catch (const InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "Entity 'hero' already has comp 'RenderFeaturesComp'.");
    }
    EXPECT_EQ(ThrownMessage<InvalidOperationError>([&] {
                  e.AddComp<RenderFeaturesComp>(RenderFeaturesComp{1, 1});
              }),
              "Entity 'hero' already has comp 'RenderFeaturesComp'.");
    // No orphaned entry: one live entry, the original value, one init callback.
    EXPECT_EQ(QorCompCollection<RenderFeaturesComp>::instance().validIndices().size(), 1u);
    EXPECT_EQ(e.GetComp<RenderFeaturesComp>().value, 3);
    EXPECT_EQ(Log().size(), 1u);

    // Every operation on a stale handle fails and leaves components alone.
    world->DestroyEntity(e);
    Log().clear();
    const std::vector<std::function<void()>> ops = {
        [&] { e.HasComp<RenderFeaturesComp>(); },
        [&] { e.GetComp<RenderFeaturesComp>(); },
        [&] {
            bool v;
            e.FetchComp<RenderFeaturesComp>(v);
        },
        [&] { e.AddComp<RenderFeaturesComp>(); },
        [&] { e.AddComp<RenderFeaturesComp>(RenderFeaturesComp{}); },
        [&] { e.AssignComp<RenderFeaturesComp>(RenderFeaturesComp{}); },
        [&] { e.RemoveComp<RenderFeaturesComp>(); },
        [&] { e.ResetComp<RenderFeaturesComp>(); },
        [&] { (void)e.name(); },
        [&] { e.setStatic(true); },
    };
    for (std::size_t i = 0; i < ops.size(); ++i) {
        try {
            ops[i]();
            ADD_FAILURE() << "operation " << i << " accepted a stale handle";
        } catch (const Error& error) {
            EXPECT_STREQ(error.what(), "Entity has been destroyed.") << i;
        }
    }
    EXPECT_TRUE(Log().empty());
    EXPECT_TRUE(QorCompCollection<RenderFeaturesComp>::instance().validIndices().empty());
}

// Catches a FetchComp that creates a store or a missing-comp read that crashes.
TEST_F(CompOpsTest, FetchCompGivesThePlaceholderWithoutAStore) {
    // A cleared store of an earlier run may still be registered; none may be added.
    const QorCompCollection<>* registered = QorCompCollectionManager::GetCollection(57);
    bool valid = true;
    const MouseStateComp& missing = e.FetchComp<MouseStateComp>(valid);
    EXPECT_FALSE(valid);
    EXPECT_FALSE(missing.down);
    EXPECT_EQ(QorCompCollection<MouseStateComp>::current(), nullptr);
    EXPECT_EQ(QorCompCollectionManager::GetCollection(57), registered);
    EXPECT_FALSE(e.HasComp<MouseStateComp>());
    EXPECT_EQ(ThrownMessage<ArgumentError>([&] { e.GetComp<MouseStateComp>(); }),
              "Cannot find comp 'MouseStateComp' on entity 'hero'");
    EXPECT_EQ(QorCompCollection<MouseStateComp>::current(), nullptr);

    e.AddComp<MouseStateComp>().down = true;
    MouseStateComp& present = e.FetchComp<MouseStateComp>(valid);
    EXPECT_TRUE(valid);
    EXPECT_TRUE(present.down);
}

// Catches AssignComp running callbacks on overwrite or skipping them on add.
TEST_F(CompOpsTest, AssignOverwritesOrAdds) {
    e.AssignComp(RenderFeaturesComp{11, 2});
    EXPECT_EQ(Log(), (std::vector<std::string>{"init RenderFeaturesComp 1 11"}));
    e.AssignComp(RenderFeaturesComp{12, 3});
    EXPECT_EQ(Log().size(), 1u);
    EXPECT_EQ(e.GetComp<RenderFeaturesComp>().value, 12);
    EXPECT_EQ(e.GetComp<RenderFeaturesComp>().other, 3);
}

// Catches a ResetComp that skips a callback or keeps the old walk position.
TEST_F(CompOpsTest, ResetCompRunsBothCallbacksAndMovesToTheEnd) {
    const QorEntity other = world->CreateEntity("other");
    e.AddComp<RenderFeaturesComp>().value = 5;
    other.AddComp<RenderFeaturesComp>();
    const auto& store = QorCompCollection<RenderFeaturesComp>::instance();
    EXPECT_EQ(store.validIndices(), (std::vector<int>{0, 1}));
    Log().clear();
    e.ResetComp<RenderFeaturesComp>();
    EXPECT_EQ(Log(), (std::vector<std::string>{"destroy RenderFeaturesComp 1 5", "init RenderFeaturesComp 1 7"}));
    EXPECT_EQ(store.validIndices(), (std::vector<int>{1, 0}));
    EXPECT_EQ(e.GetComp<RenderFeaturesComp>().value, 7);
}

// Catches entity and table operations that work without a current world or manager.
TEST_F(CompOpsTest, OperationsNeedAWorldAndAManager) {
    QorSystemManager* saved = QorSystemManager::instance();
    manager->Dispose();
    EXPECT_EQ(ThrownMessage<InvalidOperationError>([&] { e.AddComp<MouseStateComp>(); }),
              "No system manager is current.");
    EXPECT_FALSE(e.HasComp<MouseStateComp>());
    EXPECT_EQ(saved, manager.get());

    QorWorld* current = QorWorld::instance();
    {
        QorWorld other;
        EXPECT_EQ(QorWorld::instance(), &other);
    }
    EXPECT_EQ(QorWorld::instance(), nullptr);
    EXPECT_EQ(ThrownMessage<InvalidOperationError>([&] { e.HasComp<MouseStateComp>(); }), "No world is current.");
    EXPECT_EQ(ThrownMessage<InvalidOperationError>([&] { (void)e.name(); }), "No world is current.");
    EXPECT_NE(current, nullptr);
    world.reset();
}

}  // namespace
}  // namespace qor::test
