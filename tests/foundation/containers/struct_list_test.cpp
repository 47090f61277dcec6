/*
 * Drives a growable struct list through its count, capacity and raw item array, then a keyed list
 * group in the last test. Most cases build a char list from text with one helper and read back its
 * live part with another, while direct reads of the array show what stays in slots past the count.
 * Refused calls are checked for both message and parameter name. Each test builds its own lists.
 */
#include "foundation/containers/struct_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/containers/list_group.h"

namespace qor {
namespace {

struct Info {
    std::string name;
    int value = 0;
    friend bool operator==(const Info&, const Info&) = default;
};

using List = QorStructList<char>;

// Clear must come before the first Add, because a default-built list has no slots and refuses to
// grow.
List Of(std::string_view s) {
    List l;
    l.Clear();
    for (char c : s) l.Add(c);
    return l;
}

// Reads only below count, so leftovers in later slots never show up in the result.
std::string Live(const List& l) {
    std::string s;
    for (int i = 0; i < l.count(); ++i) s += l[i];
    return s;
}

// A call that throws nothing fails with the expected message; an exception of an unrelated type is
// not caught here and fails the calling test.
template <typename F>
void ExpectArgument(F&& f, const std::string& message, const std::string& param) {
    try {
        f();
        FAIL() << message;
    } catch (const QorArgumentError& e) {
        EXPECT_EQ(std::string(e.what()), message);
        EXPECT_EQ(e.paramName, param);
    }
}

// Removal with and without order, at the end and in the middle.
TEST(StructListTest, RemoveAtCases) {
    struct Case {
        const char* start;
        int index;
        bool ensureOrder;
        const char* live;
    };
    // Without order, the last item fills the gap: "abcd" at 1 gives "adc". With order, the tail
    // shifts down and gives "acd". At the last index both ways agree.
    const Case cases[] = {
        {"abc", 0, false, "cb"},   {"abc", 0, true, "bc"},   {"abc", 2, false, "ab"}, {"abc", 2, true, "ab"},
        {"abcd", 1, false, "adc"}, {"abcd", 1, true, "acd"}, {"a", 0, false, ""},
    };
    for (const auto& c : cases) {
        List l = Of(c.start);
        l.RemoveAt(c.index, c.ensureOrder);
        EXPECT_EQ(Live(l), c.live) << c.start << " " << c.index << " " << c.ensureOrder;
    }
    // Old copies beyond count are never found.
    List l = Of("abc");
    l.RemoveAt(2);
    EXPECT_EQ(l.items[2], 'c');
    EXPECT_EQ(l.IndexOf('c'), -1);
    EXPECT_FALSE(l.Remove('c'));
    EXPECT_TRUE(l.Remove('a', true));
    EXPECT_EQ(Live(l), "b");
    // Only "b" is left, so index 1 equals count and is the first one refused.
    ExpectArgument([&] { l.RemoveAt(1); }, "index < 0 || index >= count", "index");
    ExpectArgument([&] { l.RemoveAt(-1); }, "index < 0 || index >= count", "index");
}

// A zeroed list cannot grow until Clear gives it 4 slots; then it doubles.
TEST(StructListTest, GrowthAndCount) {
    List zero;
    EXPECT_EQ(zero.capacity(), 0);
    EXPECT_EQ(zero.items, nullptr);
    ExpectArgument([&] { zero.Add('x'); }, "size <= capacity", "size");
    ExpectArgument([&] { List(0).Add('x'); }, "size <= capacity", "size");
    zero.Clear();
    EXPECT_EQ(zero.capacity(), 4);
    // The fifth add outgrows 4 slots and the ninth outgrows 8.
    const int want[] = {4, 4, 4, 4, 8, 8, 8, 8, 16};
    for (int i = 0; i < 9; ++i) {
        zero.Add('a');
        EXPECT_EQ(zero.capacity(), want[i]);
    }

    List l = Of("ab");
    // Raising the count past 4 slots sizes the array to exactly 10, not to a doubled 8 or 16.
    l.count(10);
    EXPECT_EQ(l.capacity(), 10);
    EXPECT_EQ(l[9], 0);
    EXPECT_EQ(Live(l).substr(0, 2), "ab");
    l.count(2);
    EXPECT_EQ(l.capacity(), 10);
    l.Clear();
    EXPECT_EQ(l.capacity(), 10);
    EXPECT_EQ(l.count(), 0);
    // Read through items because count is now 0; the old 'a' and 'b' must be wiped too.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(l.items[static_cast<std::size_t>(i)], 0);
    EXPECT_THROW(l.count(-1), QorArgumentOutOfRangeError);
    EXPECT_THROW(List(-1), QorArgumentOutOfRangeError);

    QorStructList<Info> infos(2);
    infos.Add({"speed", 3});
    infos.Reset();
    EXPECT_EQ(infos.count(), 0);
    EXPECT_EQ(infos.items[0], Info{});
}

TEST(StructListTest, FindIndexBounds) {
    List empty;
    empty.Clear();
    const auto any = [](const char&) { return true; };
    ExpectArgument([&] { empty.FindIndex(0, any); }, "startIndex < 0 || startIndex >= count", "startIndex");
    EXPECT_EQ(empty.FindIndex(any), -1);

    List l = Of("abcde");
    // The second number is an exclusive end, not a length, and must stay below count, so 5 is
    // refused for five items.
    ExpectArgument([&] { l.FindIndex(0, 5, any); }, "count < startIndex || count >= count", "count");
    ExpectArgument([&] { l.FindIndex(3, 2, any); }, "count < startIndex || count >= count", "count");
    // Both arguments are bad here; the start is the one reported.
    ExpectArgument([&] { l.FindIndex(5, 4, any); }, "startIndex < 0 || startIndex >= count", "startIndex");
    int calls = 0;
    EXPECT_EQ(l.FindIndex(2, 2, [&](const char&) { return ++calls > 0; }), -1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(l.FindIndex(1, 4, [](const char& c) { return c == 'c'; }), 2);
    EXPECT_EQ(l.FindIndex(1, 4, [](const char& c) { return c == 'e'; }), -1);  // last never examined
    // With only a start given, the search does reach the last item.
    EXPECT_EQ(l.FindIndex(3, [](const char& c) { return c == 'e'; }), 4);
    EXPECT_EQ(l.FindIndex([](const char& c) { return c == 'b'; }), 1);
}

// Copies share the array but not the count; Overwrite copies into the stored list.
TEST(StructListTest, CopiesAndOverwrite) {
    List a = Of("abc");
    List copy = a;
    // The fourth item fits the existing 4 slots, so no new array is made and the original sees the
    // write.
    copy.Add('d');
    EXPECT_EQ(a.count(), 3);
    EXPECT_EQ(a.items[3], 'd');  // shared storage

    List dest = Of("vwxyz");
    // Going up to 8 and back to 5 leaves spare room, so the copy of three needs no new array and
    // the old 'y' stays at index 3.
    dest.count(8);
    dest.count(5);
    a.Overwrite(dest);
    EXPECT_EQ(dest.count(), 3);
    EXPECT_EQ(dest.capacity(), 8);
    EXPECT_EQ(Live(dest), "abc");
    EXPECT_EQ(dest[3], 'y');

    List small(1);
    a.Overwrite(small);
    // Grown to the source's count of 3, not to its capacity of 4.
    EXPECT_EQ(small.capacity(), 3);
    EXPECT_EQ(Live(small), "abc");
    List none;
    List(0).Overwrite(none);
    EXPECT_EQ(none.count(), 0);
}

TEST(ListGroupTest, KeysInOrder) {
    QorListGroup<std::string, std::vector<std::uint8_t>> g;
    g.Add("a", {1});
    // Add accepts a repeated key: lookup by key gives the first entry, while At(1) still reaches
    // the second. TryAdd refuses the repeat, so "b" lands at position 2.
    g.Add("a", {2});
    EXPECT_EQ(g.length(), 2);
    EXPECT_EQ(g["a"], std::vector<std::uint8_t>{1});
    EXPECT_FALSE(g.TryAdd("a", {3}));
    EXPECT_TRUE(g.TryAdd("b", {4}));
    EXPECT_TRUE(g.ContainsKey("b"));
    EXPECT_FALSE(g.ContainsKey("c"));
    EXPECT_EQ(g.At(1).second, std::vector<std::uint8_t>{2});
    EXPECT_EQ(g.At(2).first, "b");
    EXPECT_THROW(g["c"], OutOfRangeError);
    EXPECT_THROW(g.At(3), QorArgumentOutOfRangeError);
    EXPECT_THROW(g.At(-1), QorArgumentOutOfRangeError);
}

}  // namespace
}  // namespace qor
