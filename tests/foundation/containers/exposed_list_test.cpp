/*
 * Pins down the exact behaviour of a growable list whose Items and Count can be written directly.
 * Most tests compare three things: the live range up to Count, the spare slots behind it, and a
 * version number that changing calls raise and enumerators compare. Direct writes bypass the
 * version, so they do not stop a running enumeration. The error checks are exact as well, down to
 * the exception type and its parameter name or message.
 */
#include "foundation/containers/exposed_list.h"
#include "testsupport/thrown_message.h"

#include <gtest/gtest.h>

#include <climits>
#include <forward_list>
#include <functional>
#include <string>
#include <vector>

namespace qor {
namespace {

using List = QorExposedList<int>;
constexpr const char* kModified = "Collection was modified; enumeration operation may not execute.";

// Copies the first Count items, so spare slots do not take part in a comparison.
std::vector<int> Live(const List& l) { return l.ToArray(); }

// A sequence that does not know its count.
std::forward_list<int> Seq(std::initializer_list<int> v) { return std::forward_list<int>(v); }

// FAIL returns from the function, so the helper must return void. An exception of an unrelated
// type is not caught here and fails the test by itself.
template <typename E, typename F>
void ExpectParam(F&& f, const std::string& param) {
    try {
        f();
        FAIL() << "no exception, expected " << param;
    } catch (const E& e) {
        EXPECT_EQ(e.paramName, param);
    }
}

// Counterpart of ExpectParam for checks that are told apart by the message and not by a parameter
// name.
template <typename F>
void ExpectArgumentMessage(F&& f, const std::string& message) {
    try {
        f();
        FAIL() << "no exception, expected " << message;
    } catch (const QorArgumentError& e) {
        EXPECT_EQ(std::string(e.what()), message);
    }
}

// Growth steps: 0, 4, 8 from empty; doubling from a given capacity; a known-count
// collection gets its exact size.
TEST(ExposedListTest, GrowthAndCapacity) {
    List l;
    EXPECT_EQ(l.Capacity(), 0);
    EXPECT_TRUE(l.Items.empty());
    // The first Add goes from 0 to 4, the fifth doubles to 8 and the ninth to 16.
    const int wantCap[] = {4, 4, 4, 4, 8, 8, 8, 8, 16};
    for (int i = 0; i < 9; ++i) {
        l.Add(i);
        EXPECT_EQ(l.Capacity(), wantCap[i]) << i;
    }
    List three(3);
    for (int i = 0; i < 4; ++i) three.Add(i);
    // Doubling starts from the given capacity: the fourth item takes 3 to 6, with no rounding to
    // the 4, 8, 16 steps.
    EXPECT_EQ(three.Capacity(), 6);
    List zero(0);
    // Ten items exceed the first step of 4, so the capacity becomes exactly 10. The single item of
    // unknown count that follows then doubles it to 20.
    zero.AddRange(std::vector<int>(10, 1));
    EXPECT_EQ(zero.Capacity(), 10);
    zero.AddRange(Seq({1}));
    EXPECT_EQ(zero.Capacity(), 20);
    EXPECT_EQ(List(std::vector<int>{}).Capacity(), 0);
    EXPECT_EQ(List(std::vector<int>{1, 2, 3}).Capacity(), 3);
    EXPECT_EQ(Live(List(Seq({1, 2, 3}))), (std::vector<int>{1, 2, 3}));
    // Without a count the items go in one by one, so three of them end at the growth step 4, where
    // the vector gave exactly 3.
    EXPECT_EQ(List(Seq({1, 2, 3})).Capacity(), 4);

    List t{1, 2, 3, 4, 5};
    // The argument is the number of items to make room for, not a total: 5 + 1 = 6 exceeds 5, and
    // doubling gives 10.
    t.GrowIfNeeded(1);
    EXPECT_EQ(t.Capacity(), 10);
    // 5 + 5 = 10 fits exactly, so nothing grows.
    t.GrowIfNeeded(5);
    EXPECT_EQ(t.Capacity(), 10);
    // 5 + 30 = 35 is more than the doubled 20, so the need itself becomes the capacity.
    t.GrowIfNeeded(30);
    EXPECT_EQ(t.Capacity(), 35);
    t.TrimExcess();
    EXPECT_EQ(t.Capacity(), 5);
    // Count is 5, so a capacity of 4 would cut off a live item and is refused.
    ExpectParam<QorArgumentOutOfRangeError>([&] { t.Capacity(4); }, "");  // no parameter name
    ExpectParam<QorArgumentOutOfRangeError>([&] { t.Capacity(-1); }, "");
    List empty(8);
    empty.TrimExcess();
    EXPECT_EQ(empty.Capacity(), 0);
    ExpectParam<QorArgumentOutOfRangeError>([] { List bad(-1); }, "capacity");
}

// Which operations bump the version, and how Clear treats the slots.
TEST(ExposedListTest, VersionAndClear) {
    // One operation on {1, 2, 3, 4}, with the rise in version it must cause and the live items it
    // must leave.
    struct Case {
        const char* name;
        std::function<void(List&)> op;
        int delta;
        std::vector<int> after;
    };
    const auto isEven = [](const int& v) { return v % 2 == 0; };
    const Case cases[] = {
        {"Add", [](List& l) { l.Add(9); }, 1, {1, 2, 3, 4, 9}},
        {"AddRange sized",
         [](List& l) {
             // A collection that knows its size goes in as one block and costs one version step,
             // whatever the number of items.
             l.AddRange(std::vector<int>{7, 8});
         },
         1,
         {1, 2, 3, 4, 7, 8}},
        {"AddRange empty", [](List& l) { l.AddRange(std::vector<int>{}); }, 1, {1, 2, 3, 4}},
        {"AddRange sequence",
         [](List& l) {
             // Two items of unknown count cost three steps: one for each item and one for the
             // call.
             l.AddRange(Seq({7, 8}));
         },
         3,
         {1, 2, 3, 4, 7, 8}},
        {"Insert", [](List& l) { l.Insert(1, 9); }, 1, {1, 9, 2, 3, 4}},
        {"Insert at end", [](List& l) { l.Insert(4, 9); }, 1, {1, 2, 3, 4, 9}},
        {"InsertRange sized",
         [](List& l) {
             l.InsertRange(2, std::vector<int>{7, 8});
         },
         1,
         {1, 2, 7, 8, 3, 4}},
        {"InsertRange sequence",
         [](List& l) {
             // Each item is inserted separately, so the position has to advance with it; a fixed
             // position 0 would give 8, 7.
             l.InsertRange(0, Seq({7, 8}));
         },
         3,
         {7, 8, 1, 2, 3, 4}},
        {"InsertRange self", [](List& l) { l.InsertRange(0, l); }, 1, {1, 2, 3, 4, 1, 2, 3, 4}},
        {"InsertRange self middle", [](List& l) { l.InsertRange(2, l); }, 1, {1, 2, 1, 2, 3, 4, 3, 4}},
        {"AddRange self", [](List& l) { l.AddRange(l); }, 1, {1, 2, 3, 4, 1, 2, 3, 4}},
        {"RemoveAt", [](List& l) { l.RemoveAt(1); }, 1, {1, 3, 4}},
        {"Remove found", [](List& l) { EXPECT_TRUE(l.Remove(3)); }, 1, {1, 2, 4}},
        {"Remove missing", [](List& l) { EXPECT_FALSE(l.Remove(9)); }, 0, {1, 2, 3, 4}},
        {"RemoveRange", [](List& l) { l.RemoveRange(1, 2); }, 1, {1, 4}},
        {"RemoveRange none", [](List& l) { l.RemoveRange(1, 0); }, 0, {1, 2, 3, 4}},
        {"RemoveAll", [&](List& l) { EXPECT_EQ(l.RemoveAll(isEven), 2); }, 1, {1, 3}},
        {"RemoveAll none",
         [](List& l) { EXPECT_EQ(l.RemoveAll([](const int& v) { return v > 9; }), 0); },
         0,
         {1, 2, 3, 4}},
        {"Reverse", [](List& l) { l.Reverse(); }, 1, {4, 3, 2, 1}},
        {"Reverse range", [](List& l) { l.Reverse(1, 2); }, 1, {1, 3, 2, 4}},
        {"Sort", [](List& l) { l.Sort([](const int& a, const int& b) { return b - a; }); }, 1, {4, 3, 2, 1}},
        {"Clear", [](List& l) { l.Clear(); }, 1, {}},
        {"Clear(false)", [](List& l) { l.Clear(false); }, 1, {}},
        {"direct write",
         [](List& l) {
             // Assigning the public fields does not go through the list, so the version stays and
             // the 4 in slot 3 is left behind.
             l.Items[0] = 5;
             l.Count = 3;
         },
         0,
         {5, 2, 3}},
    };
    for (const auto& c : cases) {
        List l{1, 2, 3, 4};
        // Only the difference is compared, so a case does not depend on the version a new list
        // starts with.
        const int v0 = l.Version();
        c.op(l);
        EXPECT_EQ(l.Version() - v0, c.delta) << c.name;
        EXPECT_EQ(Live(l), c.after) << c.name;
        // Removals reset what they vacate.
        for (int i = l.Count;
             i < l.Capacity() && std::string(c.name) != "Clear(false)" && std::string(c.name) != "direct write"; ++i) {
            // Slots gained by growth must hold zero too, not only those vacated by a removal.
            // Clear(false) and the direct write are excluded because they leave old values there.
            EXPECT_EQ(l.Items[static_cast<std::size_t>(i)], 0) << c.name << " slot " << i;
        }
    }

    List l{1, 2, 3, 4, 5};
    l.Clear(false);
    EXPECT_EQ(l.Capacity(), 5);
    EXPECT_EQ(l.Items[4], 5);  // old items stay beyond Count
    // Count is already 0 here, yet the old items must go, so the reset cannot stop at Count.
    l.Clear(true);
    EXPECT_EQ(l.Capacity(), 5);
    EXPECT_EQ(l.Items, std::vector<int>(5, 0));
}

// Any changing operation during an enumeration stops the next advance; direct writes do not.
TEST(ExposedListTest, EnumeratorChecks) {
    List l{1, 2, 3};
    auto e = l.GetEnumerator();
    // CurrentChecked throws when there is no current item, with an empty message.
    EXPECT_EQ(test::ThrownMessage<InvalidOperationError>([&] { e.CurrentChecked(); }), "");  // before the first item
    ASSERT_TRUE(e.MoveNext());
    EXPECT_EQ(e.Current(), 1);
    EXPECT_EQ(e.CurrentChecked(), 1);
    // The enumerator must go on after this and see the new value 20, because the version has not
    // changed.
    l.Items[1] = 20;
    l.Count = 3;
    ASSERT_TRUE(e.MoveNext());
    EXPECT_EQ(e.Current(), 20);
    ASSERT_TRUE(e.MoveNext());
    EXPECT_FALSE(e.MoveNext());
    // Advancing again after the end keeps returning false and does not wrap or throw.
    EXPECT_FALSE(e.MoveNext());
    EXPECT_EQ(test::ThrownMessage<InvalidOperationError>([&] { e.CurrentChecked(); }), "");  // after the end
    e.Reset();
    ASSERT_TRUE(e.MoveNext());
    EXPECT_EQ(e.Current(), 1);

    l.Add(4);
    try {
        e.MoveNext();
        FAIL();
    } catch (const InvalidOperationError& ex) {
        EXPECT_STREQ(ex.what(), kModified);
    }
    // Reset compares versions as well, so a stale enumerator cannot be revived; a new one is
    // needed.
    EXPECT_EQ(test::ThrownMessage<InvalidOperationError>([&] { e.Reset(); }), kModified);

    auto d = l.GetEnumerator();
    d.Dispose();
    EXPECT_EQ(test::ThrownMessage<DisposedError>([&] { d.MoveNext(); }), QorTypeName<List::Enumerator>());

    int sum = 0;
    for (int v : l) sum += v;
    EXPECT_EQ(sum, 1 + 20 + 3 + 4);
    // Removing at 20 lets the loop body finish; the exception comes when the loop advances to the
    // next item.
    EXPECT_EQ(test::ThrownMessage<InvalidOperationError>([&] {
                  for (int v : l) {
                      if (v == 20) l.RemoveAt(0);
                  }
              }),
              kModified);
}

// Every argument check with its kind, parameter name or message.
TEST(ExposedListTest, ArgumentChecks) {
    List l{1, 2, 3};
    // An empty function object stands for a null argument in the checks further down.
    const List::Predicate none;
    const auto any = [](const int&) { return true; };
    const std::string range = "index and count exceed length of list";

    ExpectParam<QorArgumentOutOfRangeError>([&] { l.Insert(-1, 0); }, "index");
    // With three items, 3 is still a valid place to insert, meaning the end, so 4 is the first
    // index refused. RemoveAt already refuses 3.
    ExpectParam<QorArgumentOutOfRangeError>([&] { l.Insert(4, 0); }, "index");
    ExpectParam<QorArgumentOutOfRangeError>([&] { l.RemoveAt(3); }, "index");
    ExpectParam<QorArgumentOutOfRangeError>([&] { l.RemoveAt(-1); }, "index");
    ExpectParam<QorArgumentOutOfRangeError>([&] { l.RemoveRange(-1, 1); }, "index");
    ExpectParam<QorArgumentOutOfRangeError>([&] { l.RemoveRange(0, -1); }, "count");
    // Both values are valid alone, but 2 + 2 = 4 passes the count of 3, so the error concerns the
    // pair and names no single parameter.
    ExpectArgumentMessage([&] { l.RemoveRange(2, 2); }, range);
    ExpectArgumentMessage([&] { l.FindIndex(0, 4, any); }, range);
    ExpectArgumentMessage([&] { l.Reverse(1, 3); }, range);
    ExpectArgumentMessage([&] { l.Sort(0, 4, {}); }, range);
    ExpectArgumentMessage([&] { l.GetRange(3, 1); }, range);
    // IndexOf reports the same condition with another exception type and carries the range text in
    // paramName.
    ExpectParam<QorArgumentOutOfRangeError>([&] { l.IndexOf(1, 0, 4); }, range);
    ExpectParam<QorArgumentOutOfRangeError>([&] { l.IndexOf(1, -1, 1); }, "index");
    ExpectParam<QorArgumentOutOfRangeError>([&] { l.IndexOf(1, INT_MAX, 1); }, range);  // no overflow
    // The index has to be checked before the count is subtracted from it, as that subtraction
    // would overflow.
    ExpectParam<QorArgumentOutOfRangeError>([&] { l.FindLastIndex(INT_MIN, 1, any); }, "index");
    // Adding INT_MAX to the three present items would overflow int, so the call must throw instead
    // of computing a negative size.
    ExpectParam<QorArgumentOutOfRangeError>([&] { l.GrowIfNeeded(INT_MAX); }, "newCount");
    ExpectParam<QorArgumentOutOfRangeError>([&] { l.IndexOf(1, 0, -1); }, "count");
    ExpectParam<QorArgumentOutOfRangeError>([&] { l.IndexOf(1, 4); }, "index");
    ExpectParam<QorArgumentOutOfRangeError>([&] { l.FindIndex(4, any); }, "index");
    ExpectParam<QorArgumentOutOfRangeError>([&] { l.FindLastIndex(-1, any); }, "index");
    // The search runs backwards, so index 2 offers only the three items 2, 1 and 0, and a count of
    // 4 would pass the front.
    ExpectParam<QorArgumentOutOfRangeError>([&] { l.FindLastIndex(2, 4, any); }, "index");
    // Index 3 lies behind the last live item, and here the range message is expected instead of a
    // parameter name.
    ExpectArgumentMessage([&] { l.FindLastIndex(3, 2, any); }, range);
    ExpectParam<QorArgumentNullError>([&] { l.FindIndex(none); }, "match");
    ExpectParam<QorArgumentNullError>([&] { l.FindIndex(0, none); }, "match");
    ExpectParam<QorArgumentNullError>([&] { l.FindIndex(9, 9, none); }, "match");  // null before range
    ExpectParam<QorArgumentNullError>([&] { l.RemoveAll(none); }, "match");
    ExpectParam<QorArgumentNullError>([&] { l.ForEach({}); }, "action");
    ExpectParam<QorArgumentNullError>([&] { l.ConvertAll<long>({}); }, "converter");
    ExpectParam<QorArgumentNullError>([&] { l.TrueForAll(none); }, "match");

    struct LastCase {
        int index, count;
        std::string param, message;
    };
    // Index 1 leaves two items to search backwards, so a count of 3 is too large although the list
    // has three items.
    const LastCase last[] = {{-1, 1, "index", "index is negative"},
                             {1, -1, "count", "count is negative"},
                             {1, 3, "count", "count is too large"}};
    for (const auto& c : last) {
        try {
            l.LastIndexOf(1, c.index, c.count);
            FAIL() << c.message;
        } catch (const QorArgumentOutOfRangeError& e) {
            EXPECT_EQ(e.paramName, c.param);
            EXPECT_EQ(std::string(e.what()), c.message);
            EXPECT_TRUE(e.hasValue);
            // The exception also carries the rejected value, taken from whichever argument it
            // names.
            EXPECT_EQ(e.actualValue, c.param == "index" ? c.index : c.count);
        }
    }
    int dest[2];
    // Two places cannot take three items, and the copy has to be refused.
    EXPECT_THROW(l.CopyTo(std::span<int>(dest)), QorArgumentError);
    EXPECT_EQ(l.Version(), 0);  // no failed call changed anything
}

// Searches over the live range only, forwards and backwards.
TEST(ExposedListTest, Searches) {
    List l{5, 1, 5, 2, 5};
    l.Items.resize(8);  // spare capacity holds zeros
    const auto is5 = [](const int& v) { return v == 5; };
    // Results are int so that indices and the bool answers of Exists, Contains and TrueForAll
    // share one table.
    struct Case {
        const char* name;
        int got, want;
    };
    // Backward ranges end at the given index: LastIndexOf(5, 3, 2) looks at slots 3 and 2 and
    // finds 2, while a count of 1 sees only the 2 in slot 3. A start equal to Count is allowed and
    // finds nothing, even where the spare slot holds the value sought. Find without a match
    // returns a default item, 0, which looks the same as a found 0.
    const Case cases[] = {
        {"IndexOf", l.IndexOf(5), 0},
        {"IndexOf from", l.IndexOf(5, 1), 2},
        {"IndexOf at count", l.IndexOf(5, 5), -1},
        {"IndexOf range", l.IndexOf(5, 1, 1), -1},
        {"IndexOf zero", l.IndexOf(0), -1},
        {"LastIndexOf", l.LastIndexOf(5), 4},
        {"LastIndexOf to", l.LastIndexOf(5, 3), 2},
        {"LastIndexOf at count", l.LastIndexOf(0, 5), -1},
        {"LastIndexOf range", l.LastIndexOf(5, 3, 2), 2},
        {"LastIndexOf range none", l.LastIndexOf(5, 3, 1), -1},
        {"FindIndex", l.FindIndex(is5), 0},
        {"FindIndex from", l.FindIndex(1, is5), 2},
        {"FindIndex range", l.FindIndex(1, 1, is5), -1},
        {"FindIndex range hit", l.FindIndex(1, 4, is5), 2},
        {"FindLastIndex", l.FindLastIndex(is5), 4},
        {"FindLastIndex from", l.FindLastIndex(3, is5), 2},
        {"FindLastIndex range", l.FindLastIndex(3, 1, is5), -1},
        {"FindLastIndex range hit", l.FindLastIndex(3, 2, is5), 2},
        {"Find", l.Find([](const int& v) { return v < 3; }), 1},
        {"Find none", l.Find([](const int& v) { return v > 9; }), 0},
        {"FindLast", l.FindLast([](const int& v) { return v < 3; }), 2},
        {"Exists", l.Exists(is5), 1},
        {"Contains 0", l.Contains(0), 0},
        {"TrueForAll", l.TrueForAll([](const int& v) { return v > 0; }), 1},
        {"TrueForAll no", l.TrueForAll(is5), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.name;

    List empty(4);
    // An empty list must give -1 without an index error, though its start index would be -1.
    EXPECT_EQ(empty.LastIndexOf(0), -1);
    EXPECT_TRUE(empty.TrueForAll([](const int&) { return false; }));
    EXPECT_EQ(empty.FindLastIndex([](const int&) { return true; }), -1);

    EXPECT_EQ(Live(l.FindAll(is5)), (std::vector<int>{5, 5, 5}));
    // Matches are added one by one, so three of them end at capacity 4, while GetRange knows its
    // count and allocates exactly 3.
    EXPECT_EQ(l.FindAll(is5).Capacity(), 4);
    EXPECT_EQ(Live(l.GetRange(1, 3)), (std::vector<int>{1, 5, 2}));
    EXPECT_EQ(l.GetRange(1, 3).Capacity(), 3);
    const auto conv = l.ConvertAll<std::string>([](const int& v) { return std::to_string(v * 2); });
    EXPECT_EQ(conv.Count, 5);
    EXPECT_EQ(conv.Items[4], "10");
    int dest[7] = {};
    // The offset applies to the destination: five items land in slots 1 to 5.
    l.CopyTo(std::span<int>(dest), 1);
    EXPECT_EQ(dest[1], 5);
    EXPECT_EQ(dest[5], 5);
    // The arguments are source index, destination, destination index and count, so items 3 and 4,
    // the values 2 and 5, go to the front.
    l.CopyTo(3, std::span<int>(dest), 0, 2);
    EXPECT_EQ(dest[0], 2);
    EXPECT_EQ(dest[1], 5);
}

TEST(ExposedListTest, SortAndBinarySearch) {
    List l{3, 1, 2};
    l.Items.resize(6, 99);  // beyond Count: must stay untouched
    l.Sort();
    EXPECT_EQ(Live(l), (std::vector<int>{1, 2, 3}));
    // A negative result puts the first argument first, so b - a sorts downwards.
    l.Sort([](const int& a, const int& b) { return b - a; });
    EXPECT_EQ(Live(l), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(l.Items[3], 99);
    EXPECT_EQ(l.Items[5], 99);
    // Orders only the first two items, and the empty comparison means natural order: {3, 2, 1}
    // becomes {2, 3, 1}.
    l.Sort(0, 2, {});
    EXPECT_EQ(Live(l), (std::vector<int>{2, 3, 1}));

    List s{10, 20, 30, 40};
    struct Case {
        int item, want;
    };
    // A miss returns the complement of the insertion index, which is negative even for index 0.
    // For 25 that index is 2, so the result is ~2, or -3; applying ~ again gives the index back.
    for (const Case c : {Case{10, 0}, Case{40, 3}, Case{25, ~2}, Case{5, ~0}, Case{50, ~4}}) {
        EXPECT_EQ(s.BinarySearch(c.item), c.want) << c.item;
    }
    // The search covers only 30 and 40, so the insertion index for 10 is the start of that range,
    // 2, and not 0.
    EXPECT_EQ(s.BinarySearch(2, 2, 10, {}), ~2);
    const auto desc = [](const int& a, const int& b) { return b - a; };
    List d{40, 30, 20};
    // The comparison has to match the order the list is sorted in.
    EXPECT_EQ(d.BinarySearch(20, desc), 2);
}

// ForEach sees the count as it changes and survives an action that grows the list.
TEST(ExposedListTest, ForEachRereadsCount) {
    List l{1, 2};
    std::vector<int> seen;
    l.ForEach([&](const int& v) {
        seen.push_back(v);
        // 1, 2 and 3 append 3, 4 and 5, while 4 and 5 append nothing, so the loop ends. Starting
        // from capacity 2 the list grows twice on the way, and v is not read again after an Add.
        // Unlike the range loop, ForEach does not throw when the version changes.
        if (v < 4) l.Add(v + 2);
    });
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5}));
}

}  // namespace
}  // namespace qor
