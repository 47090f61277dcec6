#include "foundation/containers/object_pool.h"
#include "testsupport/thrown_message.h"

#include <gtest/gtest.h>

#include <vector>

namespace qor {
namespace {

struct Item {
    static inline int made = 0;
    Item() { ++made; }
    int value = 0;
};

struct Base {
    virtual ~Base() = default;
};
struct Derived : Base {};

template <typename T>
void ExpectDeleted(QorObjectPool<T>& pool, T* obj, const std::string& typeName) {
    try {
        pool.Delete(obj);
        FAIL() << "no exception";
    } catch (const QorException& e) {
        EXPECT_EQ(std::string(e.what()), "Object of type '" + typeName + "' has already been deleted.");
        EXPECT_EQ(e.tags, std::vector<std::string>{"QOR"});
    }
}

// The pre-made object comes first; a new one is made whenever none is idle;
// returned objects come back oldest first and are not reset.
TEST(ObjectPoolTest, HandsOutAndReusesInReturnOrder) {
    Item::made = 0;
    QorObjectPool<Item> pool;
    EXPECT_EQ(Item::made, 1);
    Item* a = pool.New();
    EXPECT_EQ(Item::made, 1);
    Item* b = pool.New();
    Item* c = pool.New();
    EXPECT_EQ(Item::made, 3);
    a->value = 7;
    pool.Delete(b);
    pool.Delete(a);
    EXPECT_EQ(pool.New(), b);
    Item* again = pool.New();
    EXPECT_EQ(again, a);
    EXPECT_EQ(again->value, 7);
    EXPECT_EQ(Item::made, 3);
    pool.Delete(c);
    QorObjectPool<Item> five(5);
    EXPECT_EQ(Item::made, 8);
    EXPECT_EQ(five.idleCount(), 5u);
    EXPECT_THROW(QorObjectPool<Item>(-1), OutOfRangeError);
}

// Over many hand-out/return rounds the pool keeps its objects, keeps the
// oldest-first order and its counts; after Clear it makes fresh objects again.
TEST(ObjectPoolTest, ReuseKeepsOrderAndCountsOverManyRounds) {
    Item::made = 0;
    QorObjectPool<Item> pool(3);
    std::vector<Item*> order{pool.New(), pool.New(), pool.New()};
    for (Item* it : order) pool.Delete(it);
    for (int round = 0; round < 200; ++round) {
        Item* got = pool.New();
        ASSERT_EQ(got, order[static_cast<std::size_t>(round % 3)]) << round;
        EXPECT_EQ(pool.usedCount(), 1u);
        EXPECT_EQ(pool.idleCount(), 2u);
        pool.Delete(got);
    }
    EXPECT_EQ(Item::made, 3);
    Item* held = pool.New();
    pool.Delete(held);
    EXPECT_EQ(test::ThrownMessage<QorException>([&] { pool.Delete(held); }),
              "Object of type '" + QorTypeName<Item>() + "' has already been deleted.");
    EXPECT_EQ(pool.idleCount(), 3u);
    EXPECT_EQ(pool.usedCount(), 0u);

    pool.Clear();
    Item* fresh = pool.New();
    EXPECT_EQ(Item::made, 4);
    EXPECT_EQ(pool.usedCount(), 1u);
    EXPECT_EQ(pool.idleCount(), 0u);
    pool.Delete(fresh);
    EXPECT_EQ(pool.New(), fresh);
}

// A double return, a foreign object and an object forgotten by Clear all raise the
// tagged error and leave the pool as it was.
TEST(ObjectPoolTest, WrongReturnsRaise) {
    QorObjectPool<Item> pool;
    Item* a = pool.New();
    pool.Delete(a);
    const std::string name = "qor::(anonymous namespace)::Item";
    ExpectDeleted(pool, a, name);
    EXPECT_EQ(pool.idleCount(), 1u);

    Item stranger;
    ExpectDeleted(pool, &stranger, name);
    ExpectDeleted<Item>(pool, nullptr, name);

    Item* out = pool.New();
    out->value = 3;
    pool.Clear();
    EXPECT_EQ(pool.idleCount(), 0u);
    EXPECT_EQ(pool.usedCount(), 0u);
    ExpectDeleted(pool, out, name);
    EXPECT_EQ(out->value, 3);  // still alive: the pool keeps what it forgot

    // The message names the object's own class.
    QorObjectPool<Base> bases;
    Derived d;
    ExpectDeleted<Base>(bases, &d, "qor::(anonymous namespace)::Derived");

    // Pools of different classes clear through the common base.
    std::vector<QorObjectPool<>*> all{&pool, &bases};
    for (auto* p : all) p->Clear();
    EXPECT_EQ(bases.idleCount(), 0u);
}

}  // namespace
}  // namespace qor
