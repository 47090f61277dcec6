#include "platform/engine/base/callback_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qor::engine {
namespace {

// "a1x" for callback a called with 1 and "x". Built by appending: the optimiser's
// overlap warning misfires on a literal added in front of a temporary string.
std::string Call(const char* name, int n, const std::string& s = {}) {
    std::string out = name;
    out += std::to_string(n);
    out += s;
    return out;
}

// Called in the order added with every argument; a token removes only its own
// callback, an unknown token nothing; tokens are never reused.
TEST(CallbackListTest, OrderArgumentsAndTokens) {
    CallbackList<int, const std::string&> list;
    std::vector<std::string> calls;
    const int a = list.Add([&](int n, const std::string& s) { calls.push_back(Call("a", n, s)); });
    const int b = list.Add([&](int n, const std::string& s) { calls.push_back(Call("b", n, s)); });
    EXPECT_NE(a, b);
    list.Invoke(1, "x");
    EXPECT_EQ(calls, (std::vector<std::string>{"a1x", "b1x"}));

    list.Remove(a);
    list.Remove(999);
    EXPECT_EQ(list.size(), 1u);
    const int c = list.Add([&](int n, const std::string&) { calls.push_back(Call("c", n)); });
    EXPECT_NE(c, a);
    calls.clear();
    list.Invoke(2, "y");
    EXPECT_EQ(calls, (std::vector<std::string>{"b2y", "c2"}));

    list.Clear();
    EXPECT_EQ(list.size(), 0u);
    calls.clear();
    list.Invoke(3, "z");
    EXPECT_TRUE(calls.empty());
}

// A callback that removes itself or another, or adds one, changes the next
// call only: the running call goes over the callbacks present when it began.
TEST(CallbackListTest, ChangesDuringACallApplyToTheNextCall) {
    CallbackList<> list;
    std::vector<std::string> calls;
    int self = 0;
    int other = 0;
    self = list.Add([&] {
        calls.push_back("self");
        list.Remove(self);
        list.Remove(other);
        list.Add([&] { calls.push_back("added"); });
    });
    other = list.Add([&] { calls.push_back("other"); });
    list.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "other"}));
    calls.clear();
    list.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"added"}));
}

// A callback that calls the list again (a camera rendered from the begin-camera
// event) gets a whole round at that depth; the outer round then goes on over its
// own callbacks, and one added inside runs from the next call.
TEST(CallbackListTest, NestedCallsEachGoOverTheirOwnRound) {
    CallbackList<int> list;
    std::vector<std::string> calls;
    list.Add([&](int depth) {
        calls.push_back(Call("a", depth));
        if (depth < 2) list.Invoke(depth + 1);
    });
    list.Add([&](int depth) {
        calls.push_back(Call("b", depth));
        if (depth == 2) list.Add([&](int d) { calls.push_back(Call("c", d)); });
    });
    list.Invoke(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"a0", "a1", "a2", "b2", "b1", "b0"}));
    calls.clear();
    list.Invoke(5);
    EXPECT_EQ(calls, (std::vector<std::string>{"a5", "b5", "c5"}));
}

// Reference arguments reach the callbacks as the same object.
TEST(CallbackListTest, ReferenceArgumentsAreNotCopied) {
    CallbackList<int&> list;
    list.Add([](int& n) { n += 1; });
    list.Add([](int& n) { n *= 10; });
    int value = 1;
    list.Invoke(value);
    EXPECT_EQ(value, 20);
}

}  // namespace
}  // namespace qor::engine
