#include "foundation/log/qor_log.h"

#include <gtest/gtest.h>

#include "foundation/errors/errors.h"
#include "log_record_maker.h"

namespace qor {
namespace {

constexpr auto Make = logtest::MakeLog;

std::vector<std::uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }

using Tags = std::vector<std::string>;

// The text line and the binary body follow the same tag rule, byte for byte.
TEST(QorLogTest, TextLineAndBinaryForms) {
    struct Case {
        QorLog log;
        std::string line;
        std::string body;  // binary form after the 4 header bytes
    };
    const Case cases[] = {
        {Make(QorLogType::Info, 9, 5, 7, "Localization Manager initialized.", Tags{"Qor", "Localization"}),
         "I [09:05:07] <Qor,Localization>Localization Manager initialized.",
         "<Qor,Localization>Localization Manager initialized."},
        {Make(QorLogType::Debug, 0, 0, 0, "x", std::nullopt), "D [00:00:00] x", "x"},
        {Make(QorLogType::Warning, 23, 59, 59, "x", Tags{}), "W [23:59:59] x", "x"},
        {Make(QorLogType::Error, 12, 1, 2, "x", Tags{"A", ""}), "E [12:01:02] <A,>x", "<A,>x"},
        {Make(QorLogType::Error, 12, 1, 2, "x", Tags{"", "B"}), "E [12:01:02] <B>x", "<B>x"},
        {Make(QorLogType::Info, 1, 2, 3, "x", Tags{"", ""}), "I [01:02:03] <>x", "<>x"},
        {Make(QorLogType::Info, 1, 2, 3, "a\nb\r\nc", Tags{"A", "B"}), "I [01:02:03] <A,B>a\nb\r\nc", "<A,B>a\nb\r\nc"},
        {Make(static_cast<QorLogType>(3), 10, 20, 30, "odd", std::nullopt), "[10:20:30] odd", "odd"},
        {Make(QorLogType::Info, 1, 2, 3, "", std::nullopt), "I [01:02:03] ", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.log.ToText(), c.line);
        const auto bin = c.log.WriteTo();
        ASSERT_GE(bin.size(), 4u);
        EXPECT_EQ(bin[0], static_cast<std::uint8_t>(c.log.logType));
        EXPECT_EQ(bin[1], c.log.hour);
        EXPECT_EQ(bin[2], c.log.minute);
        EXPECT_EQ(bin[3], c.log.second);
        EXPECT_EQ(std::string(bin.begin() + 4, bin.end()), c.body) << c.line;
    }
}

TEST(QorLogTest, DerivedTexts) {
    const QorLog log = Make(QorLogType::Info, 3, 4, 5, "first\r\nsecond", std::nullopt);
    EXPECT_EQ(log.timeString(), "[03:04:05]");
    EXPECT_EQ(log.logString(), "[03:04:05] first");
    EXPECT_EQ(Make(QorLogType::Info, 3, 4, 5, "only\nline", {}).logString(), "[03:04:05] only");
    EXPECT_EQ(Make(QorLogType::Info, 3, 4, 5, "", {}).logString(), "[03:04:05] ");
    std::tm t{};
    t.tm_hour = 7;
    t.tm_min = 8;
    t.tm_sec = 9;
    QorLog set;
    set.SetTime(t);
    EXPECT_EQ(set.timeString(), "[07:08:09]");
}

// Both forms read back what was written, for tags without separators.
TEST(QorLogTest, RoundTripsBothForms) {
    const QorLog cases[] = {
        Make(QorLogType::Info, 9, 5, 7, "hello", Tags{"QOR", "Lua"}),
        Make(QorLogType::Debug, 0, 0, 0, "no tags", std::nullopt),
        Make(QorLogType::Warning, 1, 2, 3, "multi\nline\rtext", Tags{"Gui"}),
        Make(QorLogType::Error, 23, 59, 59, "", Tags{"A"}),
        Make(QorLogType::Info, 4, 5, 6, "\xC3\xA9t\xC3\xA9 \xE2\x82\xAC", Tags{"\xE4\xB8\xAD"}),
    };
    for (const auto& want : cases) {
        QorLog fromText;
        fromText.FromText(want.ToText());
        QorLog fromBytes;
        fromBytes.ReadFrom(want.WriteTo());
        for (const QorLog* got : {&fromText, &fromBytes}) {
            EXPECT_EQ(got->logType, want.logType);
            EXPECT_EQ(got->hour, want.hour);
            EXPECT_EQ(got->minute, want.minute);
            EXPECT_EQ(got->second, want.second);
            EXPECT_EQ(got->text, want.text);
            EXPECT_EQ(got->tags, want.tags) << want.ToText();
        }
    }
}

// Empty tags vanish on reading; a record whose tags come out empty keeps its old ones.
TEST(QorLogTest, EmptyTagsReadBack) {
    QorLog a;
    a.FromText(Make(QorLogType::Info, 1, 2, 3, "x", Tags{"A", ""}).ToText());
    EXPECT_EQ(a.tags, Tags{"A"});
    EXPECT_EQ(a.text, "x");

    QorLog b;
    b.tags = Tags{"keep"};
    b.ReadFrom(Make(QorLogType::Info, 1, 2, 3, "x", Tags{"", ""}).WriteTo());
    EXPECT_EQ(b.tags, Tags{"keep"});
    EXPECT_EQ(b.text, "x");

    // An untagged text holding "<" then ">" reads back with tags taken from it.
    QorLog c;
    c.FromText("I [01:02:03] a <b> c");
    EXPECT_EQ(c.tags, Tags{"b"});
    EXPECT_EQ(c.text, " c");
}

// Malformed or partial lines: the parts that do not parse leave their fields alone.
TEST(QorLogTest, FromTextPartialLines) {
    struct Case {
        std::string line;
        QorLogType type;
        int h, m, s;
        std::string text;
    };
    const Case cases[] = {
        {"X [01:02:03] t", QorLogType::Error, 1, 2, 3, "t"},         // unknown prefix keeps type
        {"I [1:2] t", QorLogType::Info, 11, 12, 13, "t"},            // two pieces: time unchanged
        {"I [1:2:3:4] t", QorLogType::Info, 11, 12, 13, "t"},        // four pieces
        {"W [ +4 :x: -5 ] t", QorLogType::Warning, 4, 12, -5, "t"},  // blanks, signs, a bad piece
        {"I [::] t", QorLogType::Info, 11, 12, 13, "t"},             // empty pieces count
        {"05:06:07] tail", QorLogType::Error, 5, 6, 7, "tail"},      // no "[": time from the start
        {"I [99999999999:1:2] t", QorLogType::Info, 11, 1, 2, "t"},  // beyond 32 bits
        {"D [01:02:03]", QorLogType::Debug, 1, 2, 3, ""},
    };
    for (const auto& c : cases) {
        QorLog log = Make(QorLogType::Error, 11, 12, 13, "old", std::nullopt);
        log.FromText(c.line);
        EXPECT_EQ(log.logType, c.type) << c.line;
        EXPECT_EQ(log.hour, c.h) << c.line;
        EXPECT_EQ(log.minute, c.m) << c.line;
        EXPECT_EQ(log.second, c.s) << c.line;
        EXPECT_EQ(log.text, c.text) << c.line;
    }
    for (const char* bad : {"I no time", "I ]01:02:03[ t", ""}) {
        QorLog log;
        EXPECT_THROW(log.FromText(bad), ArgumentError) << bad;
    }
}

// Short payloads are refused; a header alone is an empty message.
TEST(QorLogTest, ReadFromBounds) {
    for (std::size_t n = 0; n < 4; ++n) {
        QorLog log;
        const std::vector<std::uint8_t> bytes(n, 2);
        EXPECT_THROW(log.ReadFrom(bytes), ArgumentError) << n;
    }
    QorLog log;
    log.text = "old";
    log.ReadFrom(std::vector<std::uint8_t>{8, 200, 61, 255});
    EXPECT_EQ(log.logType, QorLogType::Error);
    EXPECT_EQ(log.hour, 200);
    EXPECT_EQ(log.minute, 61);
    EXPECT_EQ(log.second, 255);
    EXPECT_EQ(log.text, "");
}

// Invalid UTF-8 becomes U+FFFD per maximal subpart and never reads past the payload.
TEST(QorLogTest, InvalidUtf8BecomesReplacement) {
    const std::string R = "\xEF\xBF\xBD";
    struct Case {
        std::string in;
        std::string out;
    };
    const Case cases[] = {
        {"ok", "ok"},
        {"a\x80"
         "b",
         "a" + R + "b"},
        {"\xC0\xAF", R + R},                  // overlong lead
        {"\xE2\x82", R},                      // truncated at the end
        {"\xE2\x82x", R + "x"},               // truncated before an ASCII byte
        {"\xED\xA0\x80", R + R + R},          // surrogate
        {"\xF4\x90\x80\x80", R + R + R + R},  // beyond U+10FFFF
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
        {"\xFF", R},
        {"<A\xFF>m", "m"},
    };
    for (const auto& c : cases) {
        std::vector<std::uint8_t> bytes{2, 1, 2, 3};
        bytes.insert(bytes.end(), c.in.begin(), c.in.end());
        QorLog log;
        log.ReadFrom(bytes);
        EXPECT_EQ(log.text, c.out);
    }
    QorLog tagged;
    auto bytes = Bytes(std::string("\x02\x01\x02\x03<A\xFF>m", 9));
    tagged.ReadFrom(bytes);
    EXPECT_EQ(tagged.tags, Tags{"A" + R});
}

}  // namespace
}  // namespace qor
