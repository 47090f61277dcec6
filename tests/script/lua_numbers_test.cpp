// Script numbers are fix: a script computes the host's bits, through the facade
// as a game run makes its state.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "foundation/math/fix.h"
#include "lua_fixture.h"

namespace qor::testing {
namespace {

using L_ = QorLuaLib;

// Builds a fix from its raw bits, which count steps of 2^-32: R(0x240000000) is 2.25 and R(-1) is
// the step just below zero. It lets an expected value be given exactly, with no fix arithmetic
// behind it.
fix R(std::int64_t raw) { return fix::FromRaw(raw); }

// The base class compares the stack height at tear-down, so whatever a helper or test here pushes
// must be popped again before the test ends.
class LuaNumbersTest : public LuaTest {
protected:
    // The float a script expression gives, read as the host reads numbers.
    fix Number(const std::string& expr) {
        // The type is checked first because lua_tonumber also converts integers, so a result that
        // had become an integer would otherwise pass unnoticed. The expression is therefore
        // evaluated twice, once here and once by Push.
        EXPECT_EQ(Eval("math.type(" + expr + ")"), "float") << expr;
        // Push asks for exactly one result, so math.modf(-3.75) yields just its whole part. A
        // failed assertion in Push returns from Push alone; the error message then sits where the
        // result would be, and the pop below still balances the stack.
        Push(expr);
        const fix v = L_::lua_tonumber(L, -1);
        L_::lua_pop(L, 1);
        return v;
    }
};

// Catches script arithmetic or maths that is not the host's fix operation.
TEST_F(LuaNumbersTest, ScriptsComputeTheHostsBits) {
    struct Case {
        const char* expr;
        fix host;
    };
    // Division rounds to the nearest step, so a tenth is raw 429496730. The fifth is written as
    // bits: 0.2 * 2^32 is 858993459.2, whose nearest step is 0x33333333.
    const fix tenth = fix::One / fix(10), fifth = R(0x33333333), third = fix::One / fix(3);
    // Inexact results are expected as they fall: a third is raw 0x55555555, so 1 / 3 * 3 is
    // 0xFFFFFFFF, one step short of 1. The two remainders differ in sign: fmod(-5.5, 2) follows
    // the dividend and gives -1.5, while -7.5 % 2 is -7.5 + 4 * 2 = 0.5. A logarithm to base 2
    // must match Log2, but one to base 10 is a quotient of two natural logarithms, with that
    // quotient's rounding.
    const std::vector<Case> cases = {
        {"0.1", tenth},
        {"0.1 + 0.2", tenth + fifth},
        {"1 / 3 * 3", third * fix(3)},
        {"7 / 2", fix(7) / fix(2)},
        {"1.5 * 1.5", R(0x240000000)},
        {"-2^-32 * 2^-32", R(-1)},  // rounded toward minus infinity
        {"2 / 3", R(0xAAAAAAAB)},
        {"math.sin(1)", fix::Sin(fix::One)},
        {"math.cos(2.5)", fix::Cos(fix(5) / fix(2))},
        {"math.tan(1)", fix::Tan(fix::One)},
        {"math.asin(0.5)", fix::Asin(fix::Half)},
        {"math.acos(0.5)", fix::Acos(fix::Half)},
        {"math.atan(1, -1)", fix::Atan2(fix::One, -fix::One)},
        {"math.atan(2)", fix::Atan2(fix(2), fix::One)},
        {"math.sqrt(2)", fix::Sqrt(fix(2))},
        {"math.sqrt(2^-32)", R(0x10000)},
        {"math.exp(1)", fix::Exp(fix::One)},
        {"math.log(10)", fix::Log(fix(10))},
        {"math.log(8, 2)", fix::Log2(fix(8))},
        {"math.log(100, 10)", fix::Log(fix(100)) / fix::Log(fix(10))},
        {"math.deg(math.pi)", fix::Pi * fix::Rad2Deg},
        {"math.rad(180)", fix(180) * fix::Deg2Rad},
        {"math.pi", fix::Pi},
        {"math.abs(-2.5)", fix(5) / fix(2)},
        {"math.fmod(-5.5, 2)", R(-3 * fix::HALF)},
        {"select(2, math.modf(-3.75))", R(-3 * fix::ONE / 4)},
        {"math.modf(-3.75)", fix(-3)},
        {"math.max(1.5, 2.5, -3)", R(5 * fix::HALF)},
        {"math.min(1.5, 2.5)", R(3 * fix::HALF)},
        {"2^10", fix(1024)},
        {"1.5^3", R(0x360000000)},
        {"2^-1", fix::Half},
        {"2^0.5", fix::Exp2(fix::Half * fix::Log2(fix(2)))},  // a fractional exponent
        {"7.5 // 2", fix(3)},
        {"-7.5 // 2", fix(-4)},
        {"-7.5 % 2", fix::Half},  // the sign of the divisor, as Lua's % has it
        {"7.5 % -2", -fix::Half},
        {"5 + 0.5", fix(5) + fix::Half},
    };
    // Raw values are compared with no tolerance, so a result one step off fails.
    for (const auto& c : cases) EXPECT_EQ(Number(c.expr).RawValue(), c.host.RawValue()) << c.expr;
    // In raw steps this is 429496730 + 858993459 = 1288490189, the step nearest 0.3. With binary
    // doubles the comparison is false.
    EXPECT_EQ(Eval("0.1 + 0.2 == 0.3"), "true");
    // The integer 1 has to be converted before the sine is taken, and must then give the same bits
    // as 1.0.
    EXPECT_EQ(Eval("math.sin(1) == math.sin(1.0)"), "true");
}

// Catches an edge that does not follow fix: division by zero, overflow, the
// largest values and the raw values fix treats as NaN and infinities.
TEST_F(LuaNumbersTest, EdgesFollowFix) {
    struct Case {
        const char* expr;
        std::int64_t raw;
        const char* why;
    };
    // The wrapped values follow from raw 64-bit arithmetic: 2^31 is raw 2^63, which is INT64_MIN,
    // and 65536.0 * 65536 is raw 2^64, which leaves 0. The lowest value is written as
    // -2147483647.0 - 1 because the numeral 2147483648.0 is itself past the range. Floor division
    // by zero uses 5.5 to stay with floats, since Lua raises an error for an integer divided that
    // way.
    const std::vector<Case> cases = {
        {"1 / 0", -fix::ONE, "x / 0 is -1 for every x"},
        {"0 / 0", -fix::ONE, "0 / 0 too"},
        {"-1 / 0.0", -fix::ONE, "and negative x"},
        {"5.5 // 0", -fix::ONE, "floor of x / 0"},
        {"5.5 % 0", 11 * fix::HALF, "x % 0 is x"},
        {"-5.5 % 0", -11 * fix::HALF, "also for negative x"},
        {"math.fmod(5.5, 0)", 11 * fix::HALF, "fmod by 0 is x"},
        {"math.huge", INT64_MAX, "PositiveInfinity"},
        {"-math.huge", INT64_MIN + 1, "NegativeInfinity"},
        {"math.huge + 2^-32", INT64_MIN, "addition wraps, to fix's NaN"},
        {"2147483647.5 + 1", static_cast<std::int64_t>(0x80000000ull << 32) + fix::HALF, "wraps"},
        {"-(-2147483647.0 - 1)", INT64_MAX - 1, "negating NaN gives MaxValue"},
        {"math.abs(-2147483647.0 - 1)", INT64_MAX - 1, "so does Abs"},
        {"2^31", INT64_MIN, "a power past the range wraps"},
        {"65536.0 * 65536", 0, "so does a product"},
        {"(1 << 32) + 0.5", fix::HALF, "an integer past 2^31 converts modulo 2^64"},
        {"0^-1", INT64_MAX, "zero to a negative power"},
        {"0^0", fix::ONE, "a zero exponent"},
        {"0^0.5", 0, "zero to a fractional power"},
        {"(-8)^(1/3)", INT64_MIN, "a negative base with a fractional exponent: fix's NaN"},
        {"1e300", INT64_MAX, "a numeral past the range is math.huge"},
        {"-1e300", INT64_MIN + 1, "or -math.huge"},
        {"1e-300", 0, "one below half a step is 0"},
        {"tonumber('0x1p-32')", 1, "the smallest step"},
    };
    for (const auto& c : cases) EXPECT_EQ(Number(c.expr).RawValue(), c.raw) << c.expr << ": " << c.why;
    // There is no NaN: every number equals itself and can be a table key.
    EXPECT_EQ(Eval("(0/0) == (0/0)"), "true");
    EXPECT_EQ(Eval("(function() local t = {} t[-2147483648.5] = 1 return t[-2147483648.5] end)()"), "1");
}

// Catches integer arithmetic that passed through fix, and mixed comparisons that
// compare a wrapped conversion instead of the values.
TEST_F(LuaNumbersTest, IntegersStay64Bit) {
    struct Case {
        const char* expr;
        const char* text;
    };
    // The comparisons with 1 << 40 are chosen because that integer, converted to fix, would wrap
    // to 0: it would then equal 0.0 and be less than 0.5. The text also shows the subtype, "3" for
    // an integer and "3.0" for a float. For the pcall cases tostring uses just the first result,
    // so the error message after "false" is dropped.
    const std::vector<Case> cases = {
        {"7 // 2", "3"},
        {"-7 // 2", "-4"},
        {"7 % -3", "-2"},
        {"math.type(7 // 2)", "integer"},
        {"math.type(7 / 2)", "float"},
        {"7 / 2", "3.5"},
        {"math.maxinteger + 1 == math.mininteger", "true"},
        {"(1 << 40) * 3", "3298534883328"},
        {"math.floor(-0.5)", "-1"},
        {"math.type(math.floor(2.5))", "integer"},
        {"math.ceil(0.25)", "1"},
        {"math.ceil(2147483647.5)", "2147483648"},  // no wrap: the result is an integer
        {"math.tointeger(3.0)", "3"},
        {"math.tointeger(3.5)", "nil"},
        {"math.ult(1, -1)", "true"},
        {"math.abs(math.mininteger)", "-9223372036854775808"},
        {"3.0 == 3", "true"},
        {"(1 << 40) > 0.5", "true"},
        {"-(1 << 40) < -2147483647.5", "true"},
        {"2147483647 < 2147483647.5", "true"},
        {"(1 << 40) == 0.0", "false"},
        {"string.format('%d', 3.0)", "3"},
        {"pcall(string.format, '%d', 3.5)", "false"},
        {"pcall(function() return 3.5 | 0 end)", "false"},
        {"math.type(3)", "integer"},
        {"math.type('3')", "nil"},
        // The language's own uses of numbers: loops, keys, coercions.
        {"(function() local s = 0 for i = 0, 1, 0.25 do s = s + i end return s end)()", "2.5"},
        {"(function() local n = 0 for i = 1, 0, -0.5 do n = n + 1 end return n end)()", "3"},
        {"(function() local t = {} t[1.0] = 'a' t[0.5] = 'b' return t[1] .. t[0.5] end)()", "ab"},
        {"'10' * '2'", "20"},
        {"'0.5' + 1", "1.5"},
        {"-0.0", "0.0"},
        {"#{1, 2, 3} / 2", "1.5"},
    };
    for (const auto& c : cases) EXPECT_EQ(Eval(c.expr), c.text) << c.expr;
}

// Catches texts that depend on anything but the bits: tostring and string.format.
TEST_F(LuaNumbersTest, TextsAreFixed) {
    struct Case {
        const char* expr;
        const char* text;
    };
    // Plain texts round to ten decimals and drop trailing zeros, but keep one digit after the
    // point. The smallest step, about 2.33e-10, thus prints as 0.0000000002. The %q forms must
    // read back to the same bits: they use hexadecimal, and 1e9999 for math.huge, because a
    // numeral past the range reads as math.huge. With %5.1f, 1.25 is an exact tie and goes to the
    // even digit, 1.2.
    const std::vector<Case> cases = {
        {"0.1", "0.1"},
        {"1 / 3", "0.3333333333"},
        {"-0.5", "-0.5"},
        {"3.0", "3.0"},
        {"2^-32", "0.0000000002"},
        {"math.pi", "3.1415926535"},
        {"math.huge", "2147483647.9999999998"},
        {"-2147483647.0 - 1", "-2147483648.0"},
        {"-2147483648.0", "-2147483647.9999999998"},  // the numeral 2147483648.0 is past the range
        {"1e9", "1000000000.0"},
        {"1e9 .. ''", "1000000000.0"},
        {"string.format('%.3f', 2 / 3)", "0.667"},
        {"string.format('%5.1f|%-6.2e|%g', 1.25, 1234.5, 0.0001)", "  1.2|1.23e+03|0.0001"},
        {"string.format('%a', 1.5)", "0x1.8p+0"},
        {"string.format('%q', 0.5)", "0x1p-1"},
        {"string.format('%q', math.huge)", "1e9999"},
        {"string.format('%q', -math.huge)", "-1e9999"},
        {"load('return ' .. string.format('%q', -math.huge))() == -math.huge", "true"},
        {"load('return ' .. string.format('%q', 1 / 3))() == 1 / 3", "true"},
        {"tonumber('  0.25  ')", "0.25"},
        {"tonumber('1e2')", "100.0"},
        {"tonumber('0x10')", "16"},
        {"tonumber('inf')", "nil"},
        {"tonumber('nan')", "nil"},
        {"tonumber('1.5x')", "nil"},
        {"'10' + 0.5", "10.5"},
        {"tostring(2147483647.99999999977) == tostring(math.huge)", "true"},
    };
    for (const auto& c : cases) EXPECT_EQ(Eval(c.expr), c.text) << c.expr;
}

// Catches math.random(m) drawing 0..m-1 (or past m) and a range that misses an end.
TEST_F(LuaNumbersTest, RandomDrawsItsWholeRange) {
    // Both bounds are inclusive.
    struct Case {
        const char* call;
        int lo, hi;
    };
    const std::vector<Case> cases = {
        {"math.random(1)", 1, 1}, {"math.random(6)", 1, 6}, {"math.random(-2, 3)", -2, 3}, {"math.random(5, 5)", 5, 5}};
    for (const auto& c : cases) {
        // All 2000 draws come from one chunk as one space-separated string. With at most six
        // possible values, the chance that a fair generator misses one is negligible.
        Push("(function() local t = {} for i = 1, 2000 do t[#t + 1] = " + std::string(c.call) +
             " end return table.concat(t, ' ') end)()");
        const std::string drawn = L_::lua_tostring(L, -1).value_or("");
        L_::lua_pop(L, 1);
        std::set<int> seen;
        std::size_t pos = 0;
        // stoi stops at the space and the extra 1 steps over it. For "-2 3" pos goes 0, 3, 5,
        // ending one past the size of 4, so the loop must test with less-than rather than
        // inequality.
        while (pos < drawn.size()) {
            std::size_t used = 0;
            seen.insert(std::stoi(drawn.substr(pos), &used));
            pos += used + 1;
        }
        std::set<int> all;
        for (int v = c.lo; v <= c.hi; ++v) all.insert(v);
        // Comparing whole sets catches a value outside the range as well as one never drawn.
        EXPECT_EQ(seen, all) << c.call;
    }
    EXPECT_EQ(Eval("math.type(math.random(6))"), "integer");
    // Both 0 and 1 are accepted as ends. The function returns the offending number itself, so a
    // failure shows which value was drawn.
    EXPECT_EQ(Eval("(function() for i = 1, 1000 do local x = math.random() "
                   "if x < 0 or x > 1 or math.type(x) ~= 'float' then return x end end return 'ok' end)()"),
              "ok");
    // An upper bound of 0 leaves the range 1..0 empty, which must be an error. Run would report
    // that error as a test failure, so the chunk is run directly and its message popped here.
    EXPECT_NE(L_::luaL_dostring(L, "math.random(0)"), L_::LUA_OK);
    L_::lua_pop(L, 1);
}

// Catches a math library error that escapes as a host exception.
TEST_F(LuaNumbersTest, NegativeSqrtIsAScriptError) {
    // This has to be a fatal check: the next line reads the top of the stack as an error message,
    // which is there only if the chunk failed.
    ASSERT_NE(L_::luaL_dostring(L, "return math.sqrt(-1)"), L_::LUA_OK);
    // The text is searched for rather than compared whole, so anything the error adds around it
    // does not matter.
    EXPECT_NE(L_::lua_tostring(L, -1).value_or("").find("Negative value passed to Sqrt"), std::string::npos);
    L_::lua_pop(L, 1);
    // The argument is the negative value closest to zero, raw -1, so even one step below zero must
    // be refused. pcall catching it shows that a script can handle the error itself.
    EXPECT_EQ(Eval("pcall(math.sqrt, -2^-32)"), "false");
}

}  // namespace
}  // namespace qor::testing
