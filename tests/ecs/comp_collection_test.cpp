#include <gtest/gtest.h>

#include <utility>

#include "ecs_test_support.h"

namespace qor::test {
namespace {

using Store = QorCompCollection<RenderFeaturesComp>;

class CompCollectionTest : public EcsTest {
protected:
    void SetUp() override {
        EcsTest::SetUp();
        StartBare();
    }
    static QorEntity E(int id) { return QorEntity{id, 0}; }
};

// Catches a wrong growth rule or a reuse order that is not last-freed-first.
TEST_F(CompCollectionTest, EntriesAreTakenAppendedAndReusedLastFreedFirst) {
    Store& store = Store::instance();
    EXPECT_EQ(store.capacity(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(store.Add(E(i)), i);
    EXPECT_EQ(store.capacity(), 4);
    EXPECT_EQ(store.Add(E(4)), 4);
    EXPECT_EQ(store.capacity(), 10);
    for (int i = 5; i < 11; ++i) store.Add(E(i));
    EXPECT_EQ(store.capacity(), 22);

    store.Remove(1);
    store.Remove(2);
    EXPECT_EQ(store.holeIndices(), (std::vector<int>{1, 2}));
    EXPECT_EQ(store.Add(E(20)), 2);
    EXPECT_EQ(store.Add(E(21)), 1);
    EXPECT_EQ(store.Add(E(22)), 11);
    EXPECT_EQ(store.validIndices(), (std::vector<int>{0, 3, 4, 5, 6, 7, 8, 9, 10, 2, 1, 11}));
}

// Plain entries grow by reallocation, others as a vector grows: catches, in either
// form, an entry lost or changed by a growth, or a fresh entry past maxIndex that
// does not read all-zero.
TEST_F(CompCollectionTest, GrowthKeepsEntriesAndFreshOnesReadZero) {
    Store& plain = Store::instance();
    auto& strings = QorCompCollection<QorBuildInfoComp>::instance();
    const auto text = [](int i) {
        return std::string(static_cast<std::size_t>(20 + i), static_cast<char>('a' + i % 26));
    };
    for (int i = 0; i < 100; ++i) {
        plain.Item(plain.Add(E(i))).comp.other = 3 * i;
        strings.Add(E(i), QorBuildInfoComp{text(i), "", "", ""});
        for (int j = 0; j <= i; ++j) {
            const auto p = plain.Item(j);
            ASSERT_EQ(p.entity, E(j));
            ASSERT_EQ(p.comp.value, 7);
            ASSERT_EQ(p.comp.other, 3 * j);
            ASSERT_EQ(strings.Item(j).comp.svn, text(j));
        }
        for (int j = i + 1; j < plain.capacity(); ++j) {
            ASSERT_EQ(plain.Item(j).entity, (QorEntity{0, 0}));
            ASSERT_EQ(plain.Item(j).comp.value, 0);
            ASSERT_EQ(plain.Item(j).comp.other, 0);
        }
        for (int j = i + 1; j < strings.capacity(); ++j) ASSERT_TRUE(strings.Item(j).comp.svn.empty());
    }
    EXPECT_EQ(plain.capacity(), 190);
    EXPECT_EQ(strings.capacity(), 190);
}

// Large stores take pages of their own and grow by remapping them: catches an entry
// lost or changed when the array first moves to its own pages or is remapped, a fresh
// entry that does not read all-zero, and a live-list place lost on the way.
TEST_F(CompCollectionTest, GrowthPastLargeSizesKeepsEntriesAndListPlaces) {
    Store& store = Store::instance();
    int checkedCapacity = store.capacity();
    for (int i = 0; i < 30000; ++i) {
        store.Item(store.Add(E(i))).comp.other = 3 * i;
        if (store.capacity() == checkedCapacity) continue;
        checkedCapacity = store.capacity();
        for (int j = 0; j <= i; ++j) {
            ASSERT_EQ(store.Item(j).entity, E(j));
            ASSERT_EQ(store.Item(j).comp.other, 3 * j);
        }
        for (int j = i + 1; j < checkedCapacity; ++j) {
            ASSERT_EQ(store.Item(j).entity, (QorEntity{0, 0}));
            ASSERT_EQ(store.Item(j).comp.value, 0);
            ASSERT_EQ(store.Item(j).comp.other, 0);
        }
    }
    EXPECT_EQ(checkedCapacity, 49150);
    // Removing from the front and back finds each entry's list place.
    store.Remove(0);
    store.Remove(29999);
    store.Remove(15000);
    ASSERT_EQ(store.liveCount(), 29997);
    const std::vector<int>& live = store.validIndices();
    EXPECT_EQ(live.front(), 1);
    EXPECT_EQ(live[14998], 14999);
    EXPECT_EQ(live[14999], 15001);
    EXPECT_EQ(live.back(), 29998);
}

// Catches removal that reorders the live list or frees the top entry onto the stack.
TEST_F(CompCollectionTest, RemoveKeepsLiveOrderAndLowersTopByOne) {
    Store& store = Store::instance();
    for (int i = 0; i < 4; ++i) store.Add(E(i));
    store.Remove(1);
    EXPECT_EQ(store.validIndices(), (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(store.holeIndices(), (std::vector<int>{1}));
    EXPECT_TRUE(store.Item(1).empty());
    EXPECT_EQ(store.Add(E(9)), 1);
    EXPECT_EQ(store.validIndices(), (std::vector<int>{0, 2, 3, 1}));

    store.Remove(3);
    EXPECT_EQ(store.maxIndex(), 3);
    EXPECT_EQ(store.holeIndices(), (std::vector<int>{}));
    store.Remove(2);  // the new top: lowered by one only
    EXPECT_EQ(store.maxIndex(), 2);
    EXPECT_EQ(store.Add(E(5)), 2);
}

// Catches an Add that resets a copied value or skips the reset of a fresh one.
TEST_F(CompCollectionTest, AddResetsAndAddCopyKeepsTheCopy) {
    Store& store = Store::instance();
    const int a = store.Add(E(0));
    EXPECT_EQ(store.Item(a).comp.value, 7);
    EXPECT_EQ(store.Item(a).comp.other, 0);
    const int b = store.Add(E(1), RenderFeaturesComp{42, 5});
    EXPECT_EQ(store.Item(b).comp.value, 42);
    EXPECT_EQ(store.Item(b).comp.other, 5);
    EXPECT_EQ(store.Item(b).entity, E(1));

    // A copy taken from the store itself survives the growth it causes.
    store.Add(E(2));
    store.Add(E(3));
    const int c = store.Add(E(4), store.Item(b).comp);
    EXPECT_EQ(store.capacity(), 10);
    EXPECT_EQ(store.Item(c).comp.value, 42);

    // Removal resets; fields Reset does not name keep their values.
    store.Remove(b);
    EXPECT_EQ(store.Item(b).comp.value, 7);
    EXPECT_EQ(store.Item(b).comp.other, 5);
    EXPECT_EQ(store.Item(b).entity.id, -1);
}

// Catches bounds that are not checked (overread) on Item and Remove.
TEST_F(CompCollectionTest, IndicesOutsideTheArrayAreOutOfRange) {
    Store& store = Store::instance();
    store.Add(E(0));
    for (int bad : {-1, 4, 1000}) {
        EXPECT_THROW(store.Item(bad), OutOfRangeError) << bad;
        EXPECT_THROW(store.Remove(bad), OutOfRangeError) << bad;
    }
    EXPECT_EQ(store.validIndices(), (std::vector<int>{0}));
}

// Catches a walk that follows entry order or caches the live list's length.
TEST_F(CompCollectionTest, WalkFollowsTheLiveListByPosition) {
    struct Case {
        const char* name;
        int removeWhenAt;  // entry removed when the walk reaches this entry (-1: none)
        int removeWhich;
        bool addAt0;  // add an entry when the walk is at entry 0
        std::vector<int> visited;
    };
    const std::vector<Case> cases = {
        {"plain", -1, -1, false, {0, 1, 2}},
        {"remove current skips next", 0, 0, false, {0, 2}},
        {"remove passed skips next", 1, 0, false, {0, 1}},
        {"remove ahead drops only it", 0, 1, false, {0, 2}},
        {"remove later ahead", 0, 2, false, {0, 1}},
        {"added entry is visited", -1, -1, true, {0, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        QorCompCollectionManager::Clear();
        Store& store = Store::instance();
        for (int i = 0; i < 3; ++i) store.Add(E(i));
        std::vector<int> visited;
        for (int index : store) {
            visited.push_back(index);
            if (index == c.removeWhenAt) store.Remove(c.removeWhich);
            if (c.addAt0 && index == 0) store.Add(E(3));
        }
        EXPECT_EQ(visited, c.visited) << c.name;

        // The enumerator form walks the same way.
        visited.clear();
        auto& walk = store.GetEnumerator();
        while (walk.MoveNext()) visited.push_back(walk.Current());
        EXPECT_EQ(visited, store.validIndices()) << c.name;
        walk.Reset();
        ASSERT_TRUE(walk.MoveNext());
        EXPECT_EQ(walk.Current(), store.validIndices().front());
        walk.Dispose();
    }
}

// The enumerator form with removals and additions during the walk, as above.
TEST_F(CompCollectionTest, PooledEnumeratorWalksLikeRangeFor) {
    Store& store = Store::instance();
    for (int i = 0; i < 4; ++i) store.Add(E(i));
    std::vector<int> visited;
    auto& walk = store.GetEnumerator();
    while (walk.MoveNext()) {
        visited.push_back(walk.Current());
        if (walk.Current() == 0) store.Remove(0);  // current: skips 1
        if (walk.Current() == 2) store.Add(E(9));  // appended: visited
    }
    walk.Dispose();
    EXPECT_EQ(visited, (std::vector<int>{0, 2, 3, 0}));
}

// Catches enumerators that are not lent from and returned to the store's pool.
TEST_F(CompCollectionTest, EnumeratorsArePooledAndReturnedOnce) {
    Store& store = Store::instance();
    for (int i = 0; i < 2; ++i) store.Add(E(i));

    Store::Enumerator& outer = store.GetEnumerator();
    Store::Enumerator& inner = store.GetEnumerator();  // nested walk: a second one
    EXPECT_NE(&outer, &inner);
    inner.Dispose();
    outer.Dispose();
    // Returned ones are reused oldest first; the reused one starts from the beginning.
    Store::Enumerator& again = store.GetEnumerator();
    EXPECT_EQ(&again, &inner);
    ASSERT_TRUE(again.MoveNext());
    EXPECT_EQ(again.Current(), 0);
    again.Dispose();

    const auto expectAlreadyDeleted = [](Store::Enumerator& e, const char* what) {
        try {
            e.Dispose();
            ADD_FAILURE() << what << ": no failure";
        } catch (const QorException& ex) {
            EXPECT_EQ(ex.tags, (std::vector<std::string>{"QOR"})) << what;
            const std::string message = ex.what();
            EXPECT_EQ(message.rfind("Object of type '", 0), 0u) << what << ": " << message;
            EXPECT_NE(message.find("Enumerator' has already been deleted."), std::string::npos)
                << what << ": " << message;
        }
    };
    expectAlreadyDeleted(again, "second Dispose");

    // Clearing the store forgets lent enumerators; returning one afterwards fails.
    Store::Enumerator& lent = store.GetEnumerator();
    QorCompCollectionManager::Clear();
    EXPECT_FALSE(lent.MoveNext());  // the cleared store has no live entries
    expectAlreadyDeleted(lent, "Dispose after Clear");
}

// Catches a lent enumerator that dies with its dropped store: once the cleared store
// is replaced (and freed), Dispose must fail with the pool's message and MoveNext find
// nothing, reading no freed memory (the sanitizer build reports any such read).
TEST_F(CompCollectionTest, EnumeratorLentAcrossClearOutlivesItsStore) {
    const std::string alreadyDeleted =
        "Object of type 'qor::QorCompCollection<qor::RenderFeaturesComp>::Enumerator' has already been deleted.";
    for (const bool nested : {false, true}) {
        Store& store = Store::instance();
        for (int i = 0; i < 3; ++i) store.Add(E(i));
        Store::Enumerator& lent = store.GetEnumerator();
        ASSERT_TRUE(lent.MoveNext());
        Store::Enumerator* inner = nested ? &store.GetEnumerator() : nullptr;
        QorCompCollectionManager::Clear();
        Store& next = Store::instance();  // takes the registry slot and frees the cleared store
        next.Add(E(7));

        for (Store::Enumerator* walk : {&lent, inner}) {
            if (walk == nullptr) continue;
            EXPECT_FALSE(walk->MoveNext()) << "nested " << nested;
            try {
                walk->Dispose();
                ADD_FAILURE() << "Dispose after the store was replaced: no failure";
            } catch (const QorException& ex) {
                EXPECT_EQ(std::string(ex.what()), alreadyDeleted);
            }
        }
        // The new store lends and takes back its own enumerators as usual.
        Store::Enumerator& fresh = next.GetEnumerator();
        ASSERT_TRUE(fresh.MoveNext());
        EXPECT_EQ(fresh.Current(), 0);
        fresh.Dispose();
        QorCompCollectionManager::Clear();
    }
}

// Catches a range-for walk that reads its store after its body cleared it and the
// next use freed it: the loop ends at the next step (the sanitizer build reports any
// read of the freed store), and later walks use the new store.
TEST_F(CompCollectionTest, RangeForEndsWhenItsBodyClearsTheStore) {
    Store& store = Store::instance();
    for (int i = 0; i < 3; ++i) store.Add(E(i));
    std::vector<int> visited;
    for (int index : store) {
        visited.push_back(index);
        QorCompCollectionManager::Clear();
        Store::instance().Add(E(9));  // takes the registry slot and frees the cleared store
    }
    EXPECT_EQ(visited, (std::vector<int>{0}));
    std::vector<int> owners;
    for (int index : Store::instance()) owners.push_back(Store::instance().Item(index).entity.id);
    EXPECT_EQ(owners, (std::vector<int>{9}));
}

// Walks read no list while it holds entries in entry order from its start: catches
// a walk that goes on taking places for entries once a removal, a reused hole or a
// squeeze of the marks has put other entries there (or misses the restored order).
TEST_F(CompCollectionTest, WalksFollowTheListWhereItLeavesEntryOrder) {
    const auto range = [](int first, int end) {
        std::vector<int> out;
        for (int i = first; i < end; ++i) out.push_back(i);
        return out;
    };
    const auto concat = [](std::vector<int> a, const std::vector<int>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    struct Case {
        const char* name;
        int added;                 // entries 0..added-1 first
        std::vector<int> removed;  // then these, in turn
        int addedAgain;            // then this many more
        std::vector<int> list;
    };
    const std::vector<Case> cases = {
        {"in order", 6, {}, 0, range(0, 6)},
        {"middle removed", 6, {2}, 0, {0, 1, 3, 4, 5}},
        {"hole reused at the end", 6, {2}, 1, {0, 1, 3, 4, 5, 2}},
        {"last removed and taken again", 6, {5}, 1, range(0, 6)},
        {"first removed", 6, {0}, 2, concat(range(1, 6), {0, 6})},
        // 32 marks from the end squeeze the list; the re-added entries then stand in
        // order again behind the kept ones.
        {"squeezed back into order", 40,
         [] {
             std::vector<int> v;
             for (int i = 39; i >= 8; --i) v.push_back(i);
             return v;
         }(),
         32, range(0, 40)},
        {"squeezed out of order", 40,
         concat({3},
                [] {
                    std::vector<int> v;
                    for (int i = 39; i >= 9; --i) v.push_back(i);
                    return v;
                }()),
         2, concat(concat({0, 1, 2}, range(4, 9)), {3, 9})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QorCompCollectionManager::Clear();
        Store& store = Store::instance();
        for (int i = 0; i < c.added; ++i) store.Add(E(i));
        for (const int index : c.removed) store.Remove(index);
        for (int i = 0; i < c.addedAgain; ++i) store.Add(E(100 + i));
        EXPECT_EQ(store.validIndices(), c.list);
        std::vector<int> walked;
        for (int index : store) walked.push_back(index);
        EXPECT_EQ(walked, c.list);
        walked.clear();
        auto& walk = store.GetEnumerator();
        while (walk.MoveNext()) walked.push_back(walk.Current());
        walk.Dispose();
        EXPECT_EQ(walked, c.list);
        // A removal of the first entry under a walk: the rest is still walked in list order.
        walked.clear();
        for (int index : store) {
            if (walked.empty()) store.Remove(c.list.front());
            walked.push_back(index);
        }
        std::vector<int> expected(c.list.begin(), c.list.end());
        expected.erase(expected.begin() + 1);  // the skip after a removal behind the walk
        EXPECT_EQ(walked, expected);
    }
}

// Catches a walk that keeps the old array or capacity after the store grew under it.
TEST_F(CompCollectionTest, WalkGoesOnAfterTheStoreGrows) {
    Store& store = Store::instance();
    for (int i = 0; i < 4; ++i) store.Item(store.Add(E(i))).comp.value = i;
    std::vector<int> values;
    for (int index : store) {
        if (index == 0) store.Item(store.Add(E(4))).comp.value = 4;  // grows to 10
        values.push_back(store.Item(index).comp.value);
    }
    EXPECT_EQ(store.capacity(), 10);
    EXPECT_EQ(values, (std::vector<int>{0, 1, 2, 3, 4}));
}

// Catches a range-for walk that goes on scanning the live list where it lay before
// its body's additions moved it (the sanitizer build reports the stale read), stops
// at the length it began with, or visits an entry removed ahead of it.
TEST_F(CompCollectionTest, RangeForFollowsTheListItsBodyMoves) {
    Store& store = Store::instance();
    for (int i = 0; i < 3; ++i) store.Add(E(i));
    std::vector<int> visited;
    for (int index : store) {
        visited.push_back(index);
        if (index == 1) {
            for (int i = 3; i < 300; ++i) store.Add(E(i));
        }
        if (index == 5) store.Remove(299);  // ahead: dropped without a skip
    }
    std::vector<int> expected(299);
    for (int i = 0; i < 299; ++i) expected[static_cast<std::size_t>(i)] = i;
    EXPECT_EQ(visited, expected);
}

// Catches a ForEach that walks otherwise than the range-for: the same bodies
// (removals at, behind and ahead of the walk, additions that grow the store, a
// removal and re-addition of the current entry, a clear) run under both walks, on
// stores whose list is in entry order, out of it at its end, and churned, and visit
// the same entries in the same order.
TEST_F(CompCollectionTest, ForEachWalksLikeRangeFor) {
    struct Shape {
        const char* name;
        int added;
        int removeEvery;  // before the walk: entries i with i % removeEvery == 0 (0: none)
        int addedAgain;
    };
    const Shape shapes[] = {
        {"in order", 40, 0, 0},
        {"holes reused at the end", 200, 3, 30},
        {"churned", 100, 2, 50},
    };
    using Body = void (*)(Store & store, int n, int index, const std::vector<int>& visited);
    struct Action {
        const char* name;
        Body body;
    };
    const Action actions[] = {
        {"none", [](Store&, int, int, const std::vector<int>&) {}},
        {"remove current",
         [](Store& s, int n, int index, const std::vector<int>&) {
             if (n == 2) s.Remove(index);
         }},
        {"remove behind",
         [](Store& s, int n, int, const std::vector<int>& v) {
             if (n == 3) s.Remove(v[0]);
         }},
        {"remove ahead",
         [](Store& s, int n, int, const std::vector<int>&) {
             if (n == 1) s.Remove(s.validIndices().back());
         }},
        {"remove every other",
         [](Store& s, int n, int index, const std::vector<int>&) {
             if (n % 2 == 0) s.Remove(index);
         }},
        {"add every third",
         [](Store& s, int n, int, const std::vector<int>&) {
             if (n % 3 == 0 && n < 60) s.Add(E(1000 + n));
         }},
        {"grow",
         [](Store& s, int n, int, const std::vector<int>&) {
             for (int i = 0; n == 0 && i < 300; ++i) s.Add(E(2000 + i));
         }},
        {"remove and add again",
         [](Store& s, int n, int index, const std::vector<int>&) {
             if (n % 5 == 1 && n < 40) {
                 s.Remove(index);
                 s.Add(E(3000 + n));
             }
         }},
        {"clear",
         [](Store&, int n, int, const std::vector<int>&) {
             if (n != 1) return;
             QorCompCollectionManager::Clear();
             Store::instance().Add(E(9));  // frees the cleared store
         }},
    };
    const auto walk = [](const Shape& shape, const Action& action, bool forEach) {
        QorCompCollectionManager::Clear();
        Store& store = Store::instance();
        for (int i = 0; i < shape.added; ++i) store.Add(E(i));
        for (int i = shape.added - 1; shape.removeEvery != 0 && i >= 0; --i) {
            if (i % shape.removeEvery == 0) store.Remove((i * 7) % shape.added);
        }
        for (int i = 0; i < shape.addedAgain; ++i) store.Add(E(500 + i));
        std::vector<int> visited;
        const auto step = [&](int index) {
            const int n = static_cast<int>(visited.size());
            visited.push_back(index);
            action.body(store, n, index, visited);
        };
        if (forEach) {
            store.ForEach([&](int index, RenderFeaturesComp& comp) {
                EXPECT_EQ(&comp, &Store::instance().Item(index).comp);
                step(index);
            });
        } else {
            for (int index : store) step(index);
        }
        return visited;
    };
    for (const Shape& shape : shapes) {
        for (const Action& action : actions) {
            SCOPED_TRACE(std::string(shape.name) + ", " + action.name);
            const std::vector<int> rangeFor = walk(shape, action, false);
            EXPECT_FALSE(rangeFor.empty());
            EXPECT_EQ(walk(shape, action, true), rangeFor);
        }
    }
    // Nested: a ForEach inside a range-for of the same store, and the reverse.
    QorCompCollectionManager::Clear();
    Store& store = Store::instance();
    for (int i = 0; i < 3; ++i) store.Add(E(i));
    int pairs = 0;
    for (int a : store) {
        std::as_const(store).ForEach([&](int b, const RenderFeaturesComp&) {
            for (int c : store) pairs += (a != b && b != c && a != c) ? 1 : 0;
        });
    }
    EXPECT_EQ(pairs, 6);
}

// Nested walks of one store are independent.
TEST_F(CompCollectionTest, NestedWalksOfOneStore) {
    Store& store = Store::instance();
    for (int i = 0; i < 3; ++i) store.Add(E(i));
    int pairs = 0;
    for (int a : store) {
        for (int b : store) pairs += (a != b) ? 1 : 0;
    }
    EXPECT_EQ(pairs, 6);
}

// Catches a Clear that keeps the store current or runs callbacks.
TEST_F(CompCollectionTest, ClearEmptiesAndDropsTheStore) {
    Store& first = Store::instance();
    for (int i = 0; i < 5; ++i) first.Add(E(i));
    QorCompCollectionManager::Clear();
    EXPECT_EQ(first.maxIndex(), 0);
    EXPECT_TRUE(first.validIndices().empty());
    EXPECT_TRUE(first.holeIndices().empty());
    for (const auto& entry : first.entries()) {
        EXPECT_FALSE(entry.empty());
        EXPECT_EQ(entry.entity, (QorEntity{0, 0}));
        EXPECT_EQ(entry.comp.value, 0);
    }
    EXPECT_EQ(Store::current(), nullptr);
    EXPECT_EQ(QorCompCollectionManager::GetCollection(0), &first);  // until replaced
    EXPECT_TRUE(Log().empty());

    Store& second = Store::instance();
    EXPECT_NE(&second, &first);
    EXPECT_EQ(second.capacity(), 4);
    EXPECT_EQ(QorCompCollectionManager::GetCollection(0), &second);
    EXPECT_EQ(QorCompCollectionManager::GetCollection<RenderFeaturesComp>(), &second);
    EXPECT_EQ(second.Add(E(0)), 0);
}

// Catches a store removal that runs without a system manager and loses the callback.
TEST_F(CompCollectionTest, RemoveNeedsACurrentSystemManager) {
    Store& store = Store::instance();
    store.Add(E(0));
    manager.reset();
    EXPECT_THROW(store.Remove(0), InvalidOperationError);
    EXPECT_EQ(store.validIndices(), (std::vector<int>{0}));
}

}  // namespace
}  // namespace qor::test
