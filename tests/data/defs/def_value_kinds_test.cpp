/*
 * Tests how many kinds of described values pass through the file form, the JSON export, the pack
 * and the not-null check, among them dates, durations, curves, optional containers, maps keyed by
 * reference and an enumeration with two names for one value. The fixture types come first, with
 * the QOR_DEF lines that describe them. Filled builds a chunk of values that are easy to lose, and
 * the round trip test writes it, reads it into a fresh chunk and compares the two. The other tests
 * cover malformed input, fields marked for one form only, and a block that decides for itself
 * whether it is null.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/defs/def_binary_collection.h"
#include "data/defs/def_type_registry.h"
#include "data/defs/detail/def_walk.h"
#include "foundation/defs/def_time.h"
#include "foundation/defs/qor_audio_event.h"

namespace kinds_fixture {

using namespace qor;

// Left and Opposite share the value 4, so a stored value cannot tell which name was used to set
// it.
enum class Side : std::int32_t { Right = 0, Left = 4, Opposite = 4 };

struct Target : QorChunk {};

// A block that says for itself when it is unassigned.
struct Slot {
    QorString name;
    // An absent name and an empty one both count as unassigned.
    bool isNull() const { return !name || name->empty(); }
};

struct KindsChunk : QorChunk {
    QorDateTime openTime;
    QorTimeSpan duration;
    float scale = 0.1f;
    std::shared_ptr<engine::AnimationCurve> curve = std::make_shared<engine::AnimationCurve>();
    // Same type, different defaults: maybeMap starts absent and emptyMap present without entries.
    // The file form has to write null for the first and an empty array for the second.
    std::optional<std::map<std::int32_t, std::int32_t>> maybeMap;
    std::optional<std::map<std::int32_t, std::int32_t>> emptyMap = std::map<std::int32_t, std::int32_t>();
    std::map<QorChunkRef<Target>, fix> byTarget;
    std::map<std::string, std::vector<std::int32_t>> lists;
    std::map<std::string, std::map<std::int32_t, QorString>> nested;
    // Each inner list can be absent on its own, so a null entry and an empty one must stay
    // different.
    std::vector<std::optional<std::vector<std::int32_t>>> grid;
    Side side = Side::Right;
    QorAudioParameter parameter;
    QorAudioBank bank;
    Slot slot;
};

// The three fields differ in their marks: weight is export-only, level has none and note is marked
// for JSON.
struct Row {
    std::int32_t weight = 1;
    std::int32_t level = 2;
    QorString note;
};
struct OptInRow : Row {
    std::int32_t extra = 3;
};

}  // namespace kinds_fixture

QOR_DEF(kinds_fixture::Target, "Kinds.Target", qor::QorChunk);
// The third argument is the described base type; void means there is none.
QOR_DEF(kinds_fixture::Slot, "Kinds.Slot", void, QOR_FIELD(name));
// The order matters: Left is listed before Opposite, so the value 4 is written as Left.
QOR_DEF_ENUM(kinds_fixture::Side, QOR_ENUM_VALUE(Right), QOR_ENUM_VALUE(Left), QOR_ENUM_VALUE(Opposite));
QOR_DEF(kinds_fixture::KindsChunk, "Kinds.KindsChunk", qor::QorChunk, QOR_FIELD(openTime), QOR_FIELD(duration),
        QOR_FIELD(scale), QOR_FIELD(curve), QOR_FIELD(maybeMap), QOR_FIELD(emptyMap), QOR_FIELD(byTarget),
        QOR_FIELD(lists), QOR_FIELD(nested), QOR_FIELD(grid), QOR_FIELD(side), QOR_FIELD(parameter), QOR_FIELD(bank),
        QOR_FIELD(slot));
QOR_DEF(kinds_fixture::Row, "Kinds.Row", void, QOR_FIELD(weight, qor::mark::exportOnly), QOR_FIELD(level),
        QOR_FIELD(note, qor::mark::json));
// The opt-in also covers inherited fields. Row's own export includes level, but here level has no
// json mark and drops out, while note stays.
QOR_DEF_MARKED(kinds_fixture::OptInRow, "Kinds.OptInRow", kinds_fixture::Row, qor::QorTypeMarks().JsonOptIn(),
               QOR_FIELD(extra, qor::mark::json));

namespace qor {
namespace {

using namespace kinds_fixture;

// Catches a date that does not survive its text, or a calendar day taken wrongly.
TEST(DefValueKinds, DateTextRoundTrips) {
    struct Case {
        const char* text;
        bool valid;
    };
    // 2023 is no leap year, and neither is 1900, a century not divisible by 400. The other
    // rejected texts have month 13, a space instead of the T, hour 24, year 0, no seconds, and a
    // letter in the month.
    const Case cases[] = {
        {"0001-01-01T00:00:00", true},  {"2022-12-07T05:00:00", true},  {"2024-02-29T23:59:59", true},
        {"9999-12-31T23:59:59", true},  {"2023-02-29T00:00:00", false}, {"1900-02-29T00:00:00", false},
        {"2022-13-01T00:00:00", false}, {"2022-12-07 05:00:00", false}, {"2022-12-07T24:00:00", false},
        {"0000-01-01T00:00:00", false}, {"2022-12-07T05:00", false},    {"2022-1a-07T05:00:00", false},
    };
    for (const auto& c : cases) {
        const auto d = QorDateTime::Parse(c.text);
        ASSERT_EQ(d.has_value(), c.valid) << c.text;
        if (d) {
            EXPECT_EQ(d->ToText(), c.text);
        }
    }
    EXPECT_EQ(QorDateTime{}.ToText(), "0001-01-01T00:00:00");
    // Ticks count from the first day of year 1, so one day and one second later is 86,401 seconds'
    // worth of ticks.
    EXPECT_EQ(QorDateTime::Parse("0001-01-02T00:00:01")->ticks, (86'400 + 1) * QorDateTime::TicksPerSecond);
}

// Gives the chunk values that a careless conversion would change, and leaves maybeMap absent to
// cover null.
KindsChunk Filled() {
    KindsChunk d;
    d.openTime = *QorDateTime::Parse("2022-12-07T05:00:00");
    // Negative and too large for 32 bits, so the number needs a signed 64-bit path both ways.
    d.duration.ticks = -12'345'678'901;
    d.scale = 0.3f;
    d.curve = std::make_shared<engine::AnimationCurve>(
        std::vector<engine::Keyframe>{{0.0f, 1.0f, 0.0f, 0.5f}, {2.0f, 0.25f, -1.0f, 0.0f}});
    // The variable a holds the later guid, so b's entry comes first in the map although it is
    // inserted second.
    QorChunkRef<Target> a, b;
    a.assetGUID = "guid-b";
    b.assetGUID = "guid-a";
    d.byTarget = {{a, fix(2)}, {b, fix(1)}};
    d.lists = {{"x", {1, 2}}, {"y", {}}};
    // Key 1 has no string and key 2 an empty one; the two must not merge.
    d.nested = {{"outer", {{1, std::nullopt}, {2, std::string()}}}};
    d.grid = {std::vector<std::int32_t>{1}, std::nullopt, std::vector<std::int32_t>{}};
    d.side = Side::Opposite;
    d.parameter = {"Speed", 77, "param-guid"};
    d.bank = {"Main", 5, "bank-guid"};
    d.slot.name = std::string("slot");
    return d;
}

// Catches a lossy file form for the newer kinds: null versus empty containers, a
// null inner list, map keys by reference, an enumerator's second name.
TEST(DefValueKinds, FileFormRoundTrips) {
    const KindsChunk d = Filled();
    const nlohmann::json j = QorValueToJson(d);
    EXPECT_EQ(j["openTime"], "2022-12-07T05:00:00");
    EXPECT_EQ(j["duration"], -12'345'678'901);
    EXPECT_TRUE(j["maybeMap"].is_null());
    // Maps are written as arrays of key and value pairs, so an empty one is an empty array, not an
    // empty object.
    EXPECT_EQ(j["emptyMap"], nlohmann::json::array());
    EXPECT_EQ(j["side"], "Left");
    EXPECT_EQ(j["parameter"]["assetReference"], "param-guid");
    // The first index picks the pair and the second its key.
    EXPECT_EQ(j["byTarget"][0][0], "guid-a");
    KindsChunk back;
    // Goes through text, so numbers are parsed from their digits instead of being handed over in
    // memory.
    QorValueFromJson(nlohmann::json::parse(j.dump()), back, "k");
    EXPECT_EQ(QorValueToJson(back), j);
    EXPECT_EQ(back.openTime, d.openTime);
    EXPECT_EQ(back.duration, d.duration);
    EXPECT_EQ(back.scale, 0.3f);
    ASSERT_NE(back.curve, nullptr);
    ASSERT_EQ(back.curve->keys().size(), 2u);
    EXPECT_EQ(back.curve->keys()[1].value, 0.25f);
    EXPECT_FALSE(back.maybeMap.has_value());
    ASSERT_TRUE(back.emptyMap.has_value());
    EXPECT_TRUE(back.emptyMap->empty());
    EXPECT_EQ(back.byTarget, d.byTarget);
    EXPECT_EQ(back.lists, d.lists);
    EXPECT_EQ(back.nested, d.nested);
    ASSERT_EQ(back.grid.size(), 3u);
    EXPECT_FALSE(back.grid[1].has_value());
    ASSERT_TRUE(back.grid[2].has_value());
    EXPECT_TRUE(back.grid[2]->empty());
    EXPECT_EQ(back.parameter.parameterId, 77u);
    EXPECT_EQ(back.bank, d.bank);
    // Both names of one enumerator read; the first is written.
    for (const char* name : {"Left", "Opposite"}) {
        KindsChunk s;
        QorValueFromJson(nlohmann::json{{"side", name}}, s, "k");
        EXPECT_EQ(static_cast<std::int32_t>(s.side), 4) << name;
    }
    // A new definition holds an empty curve, not an absent one.
    const auto made = QorConstruct<KindsChunk>();
    ASSERT_NE(made->curve, nullptr);
    EXPECT_EQ(QorValueToJson(*made)["curve"], nlohmann::json::array());
}

// Catches a malformed value of a newer kind taken silently or blamed on no field.
TEST(DefValueKinds, BadValuesNameTheField) {
    struct Case {
        const char* json;
        const char* where;
    };
    // The k in each expected path is the root name passed to the reader. February 30 has the right
    // shape but is no real day, a curve key needs four numbers, and a map given as a JSON object
    // is refused because the file form is an array of pairs.
    const Case cases[] = {
        {R"({"openTime": "2022-02-30T00:00:00"})", "k.openTime"},
        {R"({"openTime": 5})", "k.openTime"},
        {R"({"duration": "1s"})", "k.duration"},
        {R"({"scale": "big"})", "k.scale"},
        {R"({"curve": [[0, 1, 2]]})", "k.curve[0]"},
        {R"({"maybeMap": {"1": 2}})", "k.maybeMap"},
        {R"({"grid": [[1], "x"]})", "k.grid[1]"},
        {R"({"side": "Up"})", "k.side"},
    };
    for (const auto& c : cases) {
        KindsChunk d;
        // Only FormatError is accepted; a read that succeeds reaches ADD_FAILURE, and any other
        // exception fails the test.
        try {
            QorValueFromJson(nlohmann::json::parse(c.json), d, "k");
            ADD_FAILURE() << c.json;
        } catch (const FormatError& e) {
            EXPECT_EQ(std::string(e.what()).rfind(c.where, 0), 0u) << e.what();
        }
    }
}

// Catches the export taking a field its type's opt-in leaves out, or an
// export-only value leaking into the stored and packed forms.
TEST(DefValueKinds, ExportMarks) {
    const Row row;
    EXPECT_EQ(QorJsonExport(row), (nlohmann::json{{"weight", 1}, {"level", 2}, {"note", nullptr}}));
    const nlohmann::json stored = QorValueToJson(row);
    EXPECT_FALSE(stored.contains("weight"));
    const auto packed = QorPackDefinition(row);
    // The pack holds field names as plain text, so searching the bytes shows whether the field was
    // written.
    EXPECT_EQ(std::string(packed.begin(), packed.end()).find("weight"), std::string::npos);
    // Opt-in: the type's own [json] fields and those its base marks.
    EXPECT_EQ(QorJsonExport(OptInRow()), (nlohmann::json{{"note", nullptr}, {"extra", 3}}));
    Row read;
    // An export-only field in the input is ignored without an error, and the default of 1 stays.
    QorValueFromJson(nlohmann::json{{"weight", 9}}, read, "r");
    EXPECT_EQ(read.weight, 1);
}

// Catches a block that says it is unassigned passing the not-null check.
TEST(DefValueKinds, BlockWithItsOwnIsNull) {
    QorDefTypeRegistry registry;
    registry.Register<KindsChunk>();
    QorDefStore store;
    store.registry = &registry;
    auto file = std::make_shared<QorChunkFile>();
    auto chunk = QorConstruct<KindsChunk>();
    // Parameter and bank are assigned so that slot is the only thing left to complain about.
    chunk->parameter = {"Speed", 1, "p"};
    chunk->bank = {"Main", 2, "b"};
    file->chunk = chunk;
    store.files["Vexa/Kinds.json"] = file;
    const auto detail = QorDefChecker::GetChunkDetail(store, "Vexa/Kinds.json");
    // The checker's results are static, so they are dropped here before later tests run. The
    // detail is held by value and stays usable.
    QorDefChecker::Clear();
    ASSERT_TRUE(detail.has_value());
    // The slot is reported twice: once as a block that calls itself null, and once for the absent
    // name inside it.
    EXPECT_EQ(detail->errorTexts,
              (std::vector<std::string>{"slot: Target should be assigned", "slot.name: Target should be assigned"}));
}

}  // namespace
}  // namespace qor
