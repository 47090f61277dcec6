#include "foundation/defs/def_json_reader.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace qor {
namespace {

enum class Shade : std::int32_t { Dark = 0, Light = 3 };

struct Inner {
    std::int32_t count = 1;
    std::string label = "in";
};

struct Sample {
    bool on = false;
    std::string title = "t";
    std::int32_t level = 7;
    std::uint8_t small = 2;
    float scale = 1.0f;
    fix speed = fix::One;
    Shade shade = Shade::Dark;
    std::optional<std::string> alias = "a";
    std::vector<std::int32_t> steps;
    float pair[2] = {0.5f, 0.5f};
    std::array<std::string, 3> names{};
    Inner inner;
    std::vector<Inner> inners;
    std::string needed;
};

}  // namespace
}  // namespace qor

QOR_DEF_ENUM(qor::Shade, QOR_ENUM_VALUE(Dark), QOR_ENUM_VALUE(Light));
QOR_DEF(qor::Inner, "Inner", void, QOR_FIELD(count, qor::mark::Range{0, 9, "a digit"}), QOR_FIELD(label));
QOR_DEF(qor::Sample, "Sample", void, QOR_FIELD(on), QOR_FIELD(title), QOR_FIELD(level), QOR_FIELD(small),
        QOR_FIELD(scale), QOR_FIELD(speed), QOR_FIELD(shade), QOR_FIELD(alias), QOR_FIELD(steps), QOR_FIELD(pair),
        QOR_FIELD(names, qor::mark::upTo), QOR_FIELD(inner), QOR_FIELD(inners), QOR_FIELD(needed, qor::mark::required));

namespace qor {
namespace {

struct Collected {
    std::vector<QorJsonRefusal> refusals;
    int notObject = 0;
};

QorJsonRules Logging(Collected& c) {
    QorJsonRules rules;
    rules.refuse = [&c](const QorJsonRefusal& r) { c.refusals.push_back(r); };
    rules.notJson = [] { throw std::runtime_error("not JSON"); };
    rules.notObject = [&c] { ++c.notObject; };
    return rules;
}

Sample Read(const std::string& text, const QorJsonRules& rules) {
    Sample s;
    QorReadJson(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), s, rules);
    return s;
}

// Catches a value taken without its kind or range checked, a refusal that does not
// name the field's path and expectation, and a refused value that is not dropped
// whole up to its top-level field.
TEST(QorJsonReaderTest, EachKindIsCheckedAndNamed) {
    const struct {
        const char* member;  // one member of the document beside "needed"
        std::string path;    // the refused path, or "" when the value is taken
        std::string words;
        QorJsonFault fault;
    } cases[] = {
        {R"("on": 1)", "on", "a boolean", QorJsonFault::WrongKind},
        {R"("title": null)", "title", "a string", QorJsonFault::WrongKind},
        {R"("level": 2147483648)", "level", "a 32-bit integer", QorJsonFault::OutOfRange},
        {R"("level": 18446744073709551615)", "level", "a 32-bit integer", QorJsonFault::OutOfRange},
        {R"("level": 1.5)", "level", "a 32-bit integer", QorJsonFault::WrongKind},
        {R"("level": -2147483648)", "", "", {}},
        {R"("small": 256)", "small", "an integer from 0 to 255", QorJsonFault::OutOfRange},
        {R"("small": -1)", "small", "an integer from 0 to 255", QorJsonFault::OutOfRange},
        {R"("scale": 1e39)", "scale", "a single-precision number", QorJsonFault::WrongKind},
        {R"("scale": "1")", "scale", "a single-precision number", QorJsonFault::WrongKind},
        {R"("speed": 2147483648)", "speed", "a number of the fix range", QorJsonFault::WrongKind},
        {R"("speed": 3e9)", "speed", "a number of the fix range", QorJsonFault::WrongKind},
        {R"("speed": -2147483648)", "", "", {}},
        {R"("shade": 1)", "shade", "one of Dark (0), Light (3)", QorJsonFault::WrongKind},
        {R"("shade": "light")", "shade", "one of Dark (0), Light (3)", QorJsonFault::WrongKind},
        {R"("shade": "Light")", "", "", {}},
        {R"("alias": 3)", "alias", "a string", QorJsonFault::WrongKind},
        {R"("steps": [1, "2"])", "steps[1]", "a 32-bit integer", QorJsonFault::WrongKind},
        {R"("steps": 1)", "steps", "a list of integers", QorJsonFault::WrongKind},
        {R"("pair": [1])", "pair", "a list of two numbers", QorJsonFault::WrongKind},
        {R"("names": ["a", "b", "c", "d"])", "names", "a list of at most three strings", QorJsonFault::WrongKind},
        {R"("inner": {"count": 10})", "inner.count", "a digit", QorJsonFault::OutOfRange},
        {R"("inner": [])", "inner", "an object", QorJsonFault::WrongKind},
        {R"("inners": [{"count": 1}, {"label": 2}])", "inners[1].label", "a string", QorJsonFault::WrongKind},
        {R"("odd": 1)", "odd", "a known field", QorJsonFault::UnknownField},
        {R"("inner": {"odd": 1, "count": 3})", "inner.odd", "a known field", QorJsonFault::UnknownField},
    };
    for (const auto& c : cases) {
        Collected got;
        const Sample s = Read(std::string(R"({"needed": "n", )") + c.member + "}", Logging(got));
        EXPECT_EQ(s.needed, "n") << c.member;
        if (c.path.empty()) {
            EXPECT_TRUE(got.refusals.empty()) << c.member;
            continue;
        }
        ASSERT_EQ(got.refusals.size(), 1u) << c.member;
        EXPECT_EQ(got.refusals[0].path, c.path) << c.member;
        EXPECT_EQ(got.refusals[0].words, c.words) << c.member;
        EXPECT_EQ(got.refusals[0].fault, c.fault) << c.member;
    }
    // A refused value keeps the default of its whole top-level field; an unknown one refuses nothing.
    Collected got;
    Sample s = Read(R"({"needed": "n", "inners": [{"count": 2}, {"count": "x"}], "inner": {"count": 3, "label": 4}})",
                    Logging(got));
    EXPECT_TRUE(s.inners.empty());
    EXPECT_EQ(s.inner.count, 1);
    s = Read(R"({"needed": "n", "inner": {"odd": 1, "count": 3}})", Logging(got));
    EXPECT_EQ(s.inner.count, 3);
}

// Catches a fix field read through float or double on the way (0.1 gave raw
// 429496736) and a range bound moved by one raw step.
TEST(QorJsonReaderTest, FixReadsExactly) {
    const struct {
        const char* text;
        std::int64_t raw;
    } cases[] = {
        {"0.1", 429496730},
        {"1e-1", 429496730},
        {"-0.5", -2147483648},
        {"2147483647.9999999997", fix::MAX_VALUE},
        {"-2147483648.0", fix::MIN_VALUE},
        {"7", 7LL << 32},
    };
    for (const auto& c : cases) {
        Collected got;
        const Sample s = Read(std::string(R"({"needed": "", "speed": )") + c.text + "}", Logging(got));
        EXPECT_TRUE(got.refusals.empty()) << c.text;
        EXPECT_EQ(s.speed.RawValue(), c.raw) << c.text;
    }
}

// Catches the rule switches doing nothing: a refused element or sibling that takes
// its list or object with it, a null text not read as absent, unknown keys
// reported when they are to be passed over, missing fields not reported.
TEST(QorJsonReaderTest, RuleSwitches) {
    Collected got;
    QorJsonRules rules = Logging(got);
    rules.dropRefusedElements = true;
    rules.keepSiblings = true;
    rules.unknownRefused = false;
    Sample s = Read(R"({"steps": [1, "x", 3], "inner": {"count": 3, "label": 4}, "odd": 1})", rules);
    EXPECT_EQ(s.steps, (std::vector<std::int32_t>{1, 3}));
    EXPECT_EQ(s.inner.count, 3);
    EXPECT_EQ(s.inner.label, "in");
    ASSERT_EQ(got.refusals.size(), 3u);  // steps[1], inner.label, the missing "needed"
    EXPECT_EQ(got.refusals[2].fault, QorJsonFault::Missing);
    EXPECT_EQ(got.refusals[2].path, "needed");

    got.refusals.clear();
    rules = Logging(got);
    rules.nullIsAbsent = true;
    rules.allRequired = true;
    s = Read(R"({"title": null, "needed": null, "names": [null, "b"], "alias": null})", rules);
    EXPECT_EQ(s.title, "t");
    EXPECT_EQ(s.names[0], "");
    EXPECT_EQ(s.names[1], "b");
    EXPECT_FALSE(s.alias.has_value());
    ASSERT_FALSE(got.refusals.empty());
    EXPECT_EQ(got.refusals[0].fault, QorJsonFault::Missing);
    EXPECT_EQ(got.refusals[0].path, "on");
}

// Catches a throwing rule that leaves the fields read before the refusal applied,
// and a document that is not an object or not JSON taken as one.
TEST(QorJsonReaderTest, ThrowingRuleAppliesNothingAndDocumentsAreObjects) {
    QorJsonRules rules;
    rules.refuse = [](const QorJsonRefusal& r) { throw std::runtime_error(r.path); };
    rules.notJson = [] { throw std::runtime_error("not JSON"); };
    rules.notObject = [] { throw std::runtime_error("not an object"); };
    Sample s;
    const std::string text = R"({"title": "new", "needed": "n", "zz": 1})";
    EXPECT_THROW(QorReadJson(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), s, rules),
                 std::runtime_error);
    EXPECT_EQ(s.title, "t");
    EXPECT_EQ(s.needed, "");
    const struct {
        const char* doc;
        const char* refusal;
    } documents[] = {{"[1]", "not an object"},     {"3", "not an object"},  {"\"x\"", "not an object"},
                     {"null", "not an object"},    {"{", "not JSON"},       {"", "not JSON"},
                     {"{\"a\": 1} x", "not JSON"}, {"{'a': 1}", "not JSON"}};
    for (const auto& d : documents) {
        try {
            Read(d.doc, rules);
            ADD_FAILURE() << d.doc;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), d.refusal) << d.doc;
        }
    }
}

}  // namespace
}  // namespace qor
