/*
 * Compares the output of Format with literal texts, one table for the general forms and one for
 * sizes and percentages. Each table is filled while it is initialised, so its Format calls have
 * all run before the loop compares anything. Later tests cover a text given without arguments,
 * refused formats, and QorException, whose message follows the same placeholder rules.
 */
#include "foundation/util/format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "foundation/errors/errors.h"
#include "foundation/util/qor_exception.h"

namespace qor {
namespace {

struct Named {
    std::string ToString() const { return "named"; }
};
// The text after the colon is handed over as it stands, so "{0:f1}" arrives here as "f1".
struct Precise {
    std::string ToString(std::string_view fmt) const { return "p<" + std::string(fmt) + ">"; }
};
// With no ToString of its own the enum prints as its number, 2.
enum class Colour { Red = 2 };

// Placeholders, escapes, alignment and the numeric forms callers rely on.
TEST(FormatTest, CompositeFormTable) {
    struct Case {
        std::string got;
        std::string want;
    };
    const std::string name = "Run";
    // The F forms round the exact binary value, halves away from zero: 0.125 is exact and gives
    // 0.13, while 2.35f lies just below the half and gives 2.3. X follows the width of the
    // argument type, so -1 is eight F digits as an int and sixteen as a 64-bit value. A number
    // after D or X is a minimum digit count. A positive alignment pads on the left and a negative
    // one on the right, without cutting longer text.
    const Case cases[] = {
        {Format("Animation '{0}' cannot be found in '{1}'", "Idle", name), "Animation 'Idle' cannot be found in 'Run'"},
        {Format("{1}{0}{1}", 1, 2), "212"},
        {Format("{0:f1}", 2.25), "2.3"},
        {Format("{0:F2}", 0.125), "0.13"},
        {Format("{0:F2}", -0.125), "-0.13"},
        {Format("{0:F0}", 9.5), "10"},
        {Format("{0:F1}", 99.96), "100.0"},
        {Format("{0:F1}", 2.35f), "2.3"},  // the float is 2.3499999...
        {Format("{0:F3}", 7), "7.000"},
        {Format("{0:F}", 1.0), "1.00"},
        {Format("{0:d3}", 7), "007"},
        {Format("{0:D2}", -5), "-05"},
        {Format("{0:X}", 255), "FF"},
        {Format("{0:x4}", 255), "00ff"},
        {Format("{0:X}", -1), "FFFFFFFF"},
        {Format("{0:X}", std::int64_t{-1}), "FFFFFFFFFFFFFFFF"},
        {Format("{0:N0}", 1234567), "1,234,567"},
        {Format("{0:N2}", -1234.5), "-1,234.50"},
        {Format("{0:0.00}", 3.14159), "3.14"},
        {Format("{0:#.##}", 2.5), "2.5"},
        {Format("{0:00}", 7), "07"},
        {Format("{0}", 0.1), "0.1"},
        {Format("{0}", 0.1f), "0.1"},
        {Format("{0}", 1.5), "1.5"},
        {Format("{0}", 100.0), "100"},
        {Format("{0}", 1e15), "1E+15"},
        {Format("{0}", 1e-7), "1E-07"},
        {Format("{0}", 0.0001), "0.0001"},
        {Format("{0}", -2.5), "-2.5"},
        {Format("{0}", true), "True"},
        {Format("{0}", 'c'), "c"},
        {Format("{0}", std::uint64_t{18446744073709551615u}), "18446744073709551615"},
        {Format("{0}", std::int64_t{INT64_MIN}), "-9223372036854775808"},
        {Format("{0}", Named{}), "named"},
        {Format("{0:f1}", Precise{}), "p<f1>"},
        {Format("{0}", Colour::Red), "2"},
        {Format("{0}", static_cast<const char*>(nullptr)), ""},
        {Format("[{0,5}]", 42), "[   42]"},
        {Format("[{0,-5}]", 42), "[42   ]"},
        {Format("[{0,2}]", "long"), "[long]"},
        {Format("{{{0}}}", 1), "{1}"},
        {Format("{0} }} {{", 1), "1 } {"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

// Sizes and progress texts: "0.##" counts the digits a reader sees, so printed
// halves go away from zero; "P" is the value times 100, never the machine's
// culture.
TEST(FormatTest, SizeAndPercentForms) {
    struct Case {
        std::string got;
        std::string want;
    };
    // Places marked # vanish when zero, so 1.0 gives "1". A negative value that rounds to zero
    // loses its sign: -0.0001 as a percentage is -0.01, printed with one decimal as "0.0 %". P
    // uses two decimals unless told otherwise and groups thousands, so 12.345678 becomes 1234.5678
    // and then "1,234.57 %".
    const Case cases[] = {
        {Format("{0:0.##}", 1.5), "1.5"},
        {Format("{0:0.##}", 12.5), "12.5"},
        {Format("{0:0.##}", 1.0), "1"},
        {Format("{0:0.##}", 1.005), "1.01"},  // the double is 1.00499999...
        {Format("{0:0.##}", 2.675), "2.68"},
        {Format("{0:0.##}", -2.675), "-2.68"},
        {Format("{0:0.##}", 0.125), "0.13"},
        {Format("{0:0.##}", 0.004), "0"},
        {Format("{0:0.##}", -0.004), "0"},
        {Format("{0:0.##}", 0.995), "1"},
        {Format("{0:0.##}", 1234567.891), "1234567.89"},
        {Format("{0:0.##}", 1.005f), "1.01"},
        {Format("{0:0.##}", 512), "512"},
        {Format("{0:P}", 0.5), "50.00 %"},
        {Format("{0:P1}", 0.5), "50.0 %"},
        {Format("{0:P1}", 0.425f), "42.5 %"},
        {Format("{0:P}", 0.0), "0.00 %"},
        {Format("{0:P}", 1.0), "100.00 %"},
        {Format("{0:P0}", 0.125), "13 %"},
        {Format("{0:P}", -0.25), "-25.00 %"},
        {Format("{0:P1}", -0.0001), "0.0 %"},
        {Format("{0:P}", 12.345678), "1,234.57 %"},
        {Format("{0:P}", 3), "300.00 %"},
        {Format("{0:p1}", 1), "100.0 %"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

// Without arguments the text is the message itself: braces carry no meaning.
TEST(FormatTest, NoArgumentsKeepsTheTextVerbatim) {
    EXPECT_EQ(Format("{0}"), "{0}");
    EXPECT_EQ(Format("{ broken }}"), "{ broken }}");
    EXPECT_EQ(Format(""), "");
}

// Malformed formats and missing arguments are refused, never read out of bounds.
TEST(FormatTest, MalformedFormatsRaise) {
    // One argument is passed, so index 0 is valid and "{1}" is out of range; the others break the
    // placeholder syntax or ask for an unknown form.
    const char* bad[] = {"{1}", "{0", "}", "{x}", "{0:F1", "{-1}", "{0,}", "{0:Q}", "{0:F1x}"};
    for (const char* f : bad) {
        EXPECT_THROW(Format(f, 1), FormatError) << f;
    }
    try {
        // Two arguments make 0 and 1 the valid indexes, so 2 is the first one refused.
        Format("{2}", 1, 2);
        FAIL();
    } catch (const FormatError& e) {
        EXPECT_STREQ(e.what(),
                     "Index (zero based) must be greater than or equal to zero and less than the "
                     "size of the argument list.");
    }
}

// The exception formats only when it has arguments and keeps its tags.
TEST(QorExceptionTest, MessageAndTags) {
    const QorException withArg({"QOR"}, "Object of type '{0}' has already been deleted.", "Foo");
    EXPECT_STREQ(withArg.what(), "Object of type 'Foo' has already been deleted.");
    EXPECT_EQ(withArg.tags, std::vector<std::string>{"QOR"});
    const QorException verbatim({"QOR", "Lua"}, "Object of type '{0}' has already been deleted.");
    EXPECT_STREQ(verbatim.what(), "Object of type '{0}' has already been deleted.");
    EXPECT_EQ(verbatim.tags, (std::vector<std::string>{"QOR", "Lua"}));
    // Read through the base type, as a handler that catches Error would see it.
    const Error& asError = withArg;
    EXPECT_STREQ(asError.what(), withArg.what());
}

}  // namespace
}  // namespace qor
