/*
 * Exercises two kinds of container: a set whose values can be read by position and looked up by
 * value, and pools that hand released objects out again. The set tests compare both the order and
 * the indexes after a change, because a removal moves an element. The pool tests rely on counts
 * and on pointer identity, since a reused object must be the very one released. The list pool is
 * reached through static calls and so outlives a test, which is why lists taken from it are given
 * back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "gui/toolkit/events/object_pool.h"
#include "gui/toolkit/graphics/indexed_set.h"
#include "platform/engine/base/engine_log.h"

namespace qor {
namespace {

std::vector<char> Items(const IndexedSet<char>& s) {
    std::vector<char> out;
    for (int i = 0; i < s.Count(); ++i) out.push_back(s[i]);
    return out;
}

IndexedSet<char> Abcd() {
    IndexedSet<char> s;
    for (char c : std::string("abcd")) s.Add(c);
    return s;
}

// Catches a removal that keeps the order (or loses the moved element's index).
TEST(IndexedSetTest, RemovalMovesTheLastElementIntoTheHole) {
    IndexedSet<char> s = Abcd();
    // b leaves index 1, and d moves there from index 3, giving a, d, c. Its stored index has to
    // change from 3 to 1 with it.
    EXPECT_TRUE(s.Remove('b'));
    EXPECT_EQ(Items(s), (std::vector<char>{'a', 'd', 'c'}));
    EXPECT_EQ(s.IndexOf('d'), 1);
    EXPECT_EQ(s.IndexOf('b'), -1);
    EXPECT_FALSE(s.Remove('b'));

    IndexedSet<char> t = Abcd();
    // Index 3 is the last element, so nothing moves and the others keep their order.
    t.RemoveAt(3);
    EXPECT_EQ(Items(t), (std::vector<char>{'a', 'b', 'c'}));

    IndexedSet<char> all = Abcd();
    all.RemoveAll([](char) { return true; });
    EXPECT_EQ(all.Count(), 0);
    IndexedSet<char> some = Abcd();
    // Removing a from abcd brings d to index 0, so a forward walk must test index 0 again.
    // Dropping d then brings c there and leaves c, b.
    some.RemoveAll([](char c) { return c == 'a' || c == 'd'; });
    EXPECT_EQ(Items(some), (std::vector<char>{'c', 'b'}));
    EXPECT_EQ(some.IndexOf('b'), 1);
}

// Catches duplicates slipping in and indexes left stale by Sort.
TEST(IndexedSetTest, UniqueAddsSortAndRefusedInsert) {
    IndexedSet<char> s;
    EXPECT_TRUE(s.AddUnique('c'));
    EXPECT_FALSE(s.AddUnique('c'));
    EXPECT_THROW(s.Add('c'), ArgumentError);
    s.Add('a');
    s.Add('b');
    // The order before sorting is c, a, b, so c goes from index 0 to 2 and a from 1 to 0. Indexes
    // kept from before the sort would fail both lookups below.
    s.Sort([](char x, char y) { return x < y; });
    EXPECT_EQ(Items(s), (std::vector<char>{'a', 'b', 'c'}));
    EXPECT_EQ(s.IndexOf('c'), 2);
    EXPECT_EQ(s.IndexOf('a'), 0);
    try {
        s.Insert(0, 'z');
        FAIL();
    } catch (const NotSupportedError& e) {
        EXPECT_STREQ(e.what(),
                     "Random Insertion is semantically invalid, since this structure does not guarantee ordering.");
    }
}

// Catches a probe run broken by removals: membership and indexes must match a
// plain list through thousands of adds and removes of aligned pointers.
TEST(IndexedSetTest, MatchesAPlainListUnderChurn) {
    std::vector<long long> storage(512);
    IndexedSet<long long*> set;
    std::vector<long long*> model;
    std::uint32_t seed = 12345;
    const auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        // The low bits of such a generator repeat after short periods, and a remainder by 512 uses
        // just the low bits. The shift drops the weakest eight.
        return seed >> 8;
    };
    for (int step = 0; step < 20000; ++step) {
        long long* p = &storage[next() % storage.size()];
        if (next() % 3 == 0) {
            const auto it = std::find(model.begin(), model.end(), p);
            const bool present = it != model.end();
            if (present) {
                const auto i = static_cast<std::size_t>(it - model.begin());
                // The model removes by the same swap with the last element as the set, so the two
                // can be compared index by index at the end.
                model[i] = model.back();
                model.pop_back();
            }
            ASSERT_EQ(set.Remove(p), present);
        } else {
            const bool absent = std::find(model.begin(), model.end(), p) == model.end();
            if (absent) model.push_back(p);
            ASSERT_EQ(set.AddUnique(p), absent);
        }
    }
    ASSERT_EQ(set.Count(), static_cast<int>(model.size()));
    for (std::size_t i = 0; i < model.size(); ++i) {
        EXPECT_EQ(set[static_cast<int>(i)], model[i]);
        EXPECT_EQ(set.IndexOf(model[i]), static_cast<int>(i));
    }
    // Goes through all 512 addresses, so that pointers which are absent are checked too, not just
    // those in the model.
    for (long long& v : storage) {
        const bool inModel = std::find(model.begin(), model.end(), &v) != model.end();
        EXPECT_EQ(set.Contains(&v), inModel);
    }
}

// Catches counts that drift and a double release handing one object out twice.
TEST(ObjectPoolTest, CountsReuseAndDoubleReleaseRefused) {
    engine::LogCapture log;
    int gets = 0;
    int releases = 0;
    ObjectPool<int> pool([&](int&) { ++gets; }, [&](int&) { ++releases; });
    int* first = pool.Get();
    int* second = pool.Get();
    pool.Release(first);
    EXPECT_EQ(pool.countAll(), 2);
    EXPECT_EQ(pool.countActive(), 1);
    EXPECT_EQ(pool.countInactive(), 1);
    // The first object is the only idle one, so it has to come back and the total stays at 2.
    EXPECT_EQ(pool.Get(), first);
    EXPECT_EQ(pool.countAll(), 2);

    pool.Release(first);
    pool.Release(second);
    pool.Release(first);   // idle, not on top
    pool.Release(second);  // idle, on top
    EXPECT_EQ(log.Count(engine::LogSeverity::Error,
                        "Internal error. Trying to destroy object that is already released to pool."),
              2u);
    // One release above and the first two of this block count. The two refused ones must not run
    // the callback.
    EXPECT_EQ(releases, 3);
    int* a = pool.Get();
    int* b = pool.Get();
    EXPECT_NE(a, b);
    EXPECT_EQ(pool.countInactive(), 0);
    // Two new objects, one reuse and the two just taken make five, so the callback runs for new
    // and reused objects alike.
    EXPECT_EQ(gets, 5);
}

// Catches a pooled list that comes back with the previous user's elements.
TEST(ListPoolTest, ReleasedListComesBackEmpty) {
    std::vector<long long>* list = ListPool<long long>::Get();
    list->assign({1, 2, 3});
    ListPool<long long>::Release(list);
    std::vector<long long>* again = ListPool<long long>::Get();
    EXPECT_EQ(again, list);
    EXPECT_TRUE(again->empty());
    ListPool<long long>::Release(again);
    {
        // The list goes back to the pool when the block ends, without a Release call. The active
        // count of 0 below depends on that.
        PooledList<long long> scoped;
        scoped->push_back(4);
        EXPECT_EQ(&*scoped, list);
    }
    EXPECT_EQ(ListPool<long long>::pool().countActive(), 0);
}

}  // namespace
}  // namespace qor
