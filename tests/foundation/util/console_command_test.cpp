/*
 * Checks console commands made from plain functions: their declared parameters, their usage line,
 * and the path from text words to a typed call and back to a text reply. The three commands at the
 * top serve both tests and cover a returned int, a returned string with four parameter types, and
 * no result at all. A refused word or a missing one must surface as std::invalid_argument.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "foundation/util/console_services.h"

namespace qor {
namespace {

int Add(int a, int b) { return a + b; }
std::string Describe(float x, double y, bool flag, const std::string& name) {
    return std::to_string(x) + "|" + std::to_string(y) + "|" + (flag ? "on" : "off") + "|" + name;
}
// Shared by the whole program, so a test that counts calls sets it to zero first.
int g_calls = 0;
void Touch() { ++g_calls; }

// Being constexpr, the command is built at compile time; the names after the help text pair with
// the parameters in order.
constexpr QorConsoleCommand kAdd = QorConsoleCommand::Of<&Add>("Test_C", "sum", "a", "b");
const QorConsoleCommand kDescribe = QorConsoleCommand::Of<&Describe>("Describe", "", "x", "y", "flag", "name");
constexpr QorConsoleCommand kTouch = QorConsoleCommand::Of<&Touch>("Touch", "Touch it");

// Catches parameter types or names taken from the wrong place, and a usage line
// out of its fixed form.
TEST(ConsoleCommandTest, DeclaresTypedNamedParameters) {
    ASSERT_EQ(kDescribe.Parameters().size(), 4u);
    EXPECT_EQ(kDescribe.Parameters()[0].type, QorConsoleType::Float);
    EXPECT_EQ(kDescribe.Parameters()[1].type, QorConsoleType::Double);
    EXPECT_EQ(kDescribe.Parameters()[2].type, QorConsoleType::Bool);
    EXPECT_EQ(kDescribe.Parameters()[3].type, QorConsoleType::String);
    EXPECT_EQ(kDescribe.Parameters()[3].name, "name");
    EXPECT_EQ(kAdd.Usage(), "Test_C( int a int b )  sum");
    EXPECT_EQ(kTouch.Usage(), "Touch( )  Touch it");
    // With no help text the two separating spaces still end the line.
    EXPECT_EQ(kDescribe.Usage(), "Describe( float x double y bool flag string name )  ");
}

// Catches words converted by the locale or loosely (trailing text, a bare sign,
// an infinity), wrong replies for values and for nothing, and a wrong count.
TEST(ConsoleCommandTest, ConvertsWordsAndReplies) {
    EXPECT_EQ(kAdd.Invoke({"2", "3"}), "5");
    EXPECT_EQ(kAdd.Invoke({"-2", "3"}), "1");
    g_calls = 0;
    // A void function replies with nullopt, which is distinct from an empty string.
    EXPECT_EQ(kTouch.Invoke({}), std::nullopt);
    EXPECT_EQ(g_calls, 1);
    EXPECT_EQ(kDescribe.Invoke({"1.5", "-0.25", "TRUE", "a,b"}), "1.500000|-0.250000|on|a,b");
    EXPECT_EQ(kDescribe.Invoke({"2", "1e3", "False", ""}), "2.000000|1000.000000|off|");

    struct Case {
        QorConsoleType type;
        const char* word;
    };
    // 99999999999 is past the largest 32-bit int, so overflow is refused rather than wrapped.
    const Case refused[] = {
        {QorConsoleType::Int, "x"},     {QorConsoleType::Int, "3x"},          {QorConsoleType::Int, ""},
        {QorConsoleType::Int, "1.5"},   {QorConsoleType::Int, "99999999999"}, {QorConsoleType::Float, "1,5"},
        {QorConsoleType::Float, "inf"}, {QorConsoleType::Double, "nan"},      {QorConsoleType::Double, "-"},
        {QorConsoleType::Bool, "yes"},  {QorConsoleType::Bool, "1"},
    };
    for (const Case& c : refused) EXPECT_THROW(QorConsoleConvert(c.type, c.word), std::invalid_argument) << c.word;
    try {
        kAdd.Invoke({"x", "3"});
        ADD_FAILURE() << "no failure";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "'x' is not a valid int.");
    }
    EXPECT_THROW(kAdd.Invoke({"2"}), std::invalid_argument);
}

}  // namespace
}  // namespace qor
