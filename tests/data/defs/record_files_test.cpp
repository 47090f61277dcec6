#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "data/defs/def_store.h"
#include "data/defs/def_type_registry.h"
#include "foundation/localization/localization_tables.h"

namespace record_fixture {

using namespace qor;

struct LevelRow : QorInstancedRecord {
    QorString label = std::string("ok");
    std::int32_t level = 1;
    QorLocalizedString text;
    void Check() override { CheckableExtensions::CheckValueNoLessThan("level", level, 1); }
};

// A row type whose rule is not written yet.
struct UnfinishedRow : QorInstancedRecord {
    QorString label = std::string("ok");
    void Check() override { throw NotImplementedError(); }
};

struct NamedRow : QorInstancedRecord {
    QorLocalizedString displayName;
};

}  // namespace record_fixture

QOR_DEF_MARKED(record_fixture::LevelRow, "RecordFixture.LevelRow", qor::QorInstancedRecord,
               qor::QorTypeMarks().Record("Vexa", "Fixture", "Vexa/Fixture"), QOR_FIELD(label), QOR_FIELD(level),
               QOR_FIELD(text, qor::mark::optional));
QOR_DEF(record_fixture::NamedRow, "RecordFixture.NamedRow", qor::QorInstancedRecord,
        QOR_FIELD(displayName, qor::mark::required));
QOR_DEF(record_fixture::UnfinishedRow, "RecordFixture.UnfinishedRow", qor::QorInstancedRecord, QOR_FIELD(label));

namespace qor {
namespace {

using namespace record_fixture;

struct RecordFilesTest : ::testing::Test {
    QorDefTypeRegistry registry;
    QorDefStore store;
    void SetUp() override {
        registry.Register<LevelRow>();
        registry.Register<UnfinishedRow>();
        registry.Register<NamedRow>();
        store.registry = &registry;
    }
    void TearDown() override { QorDefChecker::Clear(); }
    template <class Row>
    std::shared_ptr<Row> MakeRow(std::int32_t lineId, bool labelled) {
        auto r = QorConstruct<Row>();
        r->lineId = lineId;
        if (!labelled) r->label.reset();
        return r;
    }
    std::vector<std::string> Check(std::vector<QorRecordPage> pages) {
        auto file = std::make_shared<QorInstancedRecordFile>();
        file->pages = std::move(pages);
        store.files["Assets/Vexa/Records/Fixture/[Row]Table.asset"] = file;
        const auto d = QorDefChecker::GetRecordDetail(store, "Assets/Vexa/Records/Fixture/[Row]Table.asset");
        return d ? d->errorTexts : std::vector<std::string>{};
    }
};

// Catches rows of a later page skipped, entries without their page and line, or
// a row's own rule run before its walk.
TEST_F(RecordFilesTest, EveryRowOfEveryPageIsWalkedThenChecked) {
    auto low = MakeRow<LevelRow>(3, false);
    low->level = 0;
    auto later = MakeRow<LevelRow>(9, true);
    later->level = -2;
    EXPECT_EQ(Check({{std::string("First"), {low, MakeRow<LevelRow>(4, true)}},
                     {std::string("Second"), {later, MakeRow<LevelRow>(10, false)}}}),
              (std::vector<std::string>{
                  "First: 3: label: Target should be assigned",
                  "First: 3: level: The value should no less than 1",
                  "Second: 9: level: The value should no less than 1",
                  "Second: 10: label: Target should be assigned",
              }));
}

// Catches a not-implemented rule reported, skipped row by row, or ending the
// check before the walk of its row.
TEST_F(RecordFilesTest, ANotImplementedRuleEndsTheFileAfterItsRowsWalk) {
    EXPECT_EQ(Check({{std::string("Main"), {MakeRow<UnfinishedRow>(5, false), MakeRow<UnfinishedRow>(6, false)}},
                     {std::string("Later"), {MakeRow<UnfinishedRow>(7, false)}}}),
              std::vector<std::string>{"Main: 5: label: Target should be assigned"});
}

// Catches a localized string that loses its entries, its absence or its order
// between the file form and back, or that packs as something other than its entries.
TEST_F(RecordFilesTest, LocalizedStringIsItsLanguageEntries) {
    const auto* type = registry.Find("RecordFixture.LevelRow");
    ASSERT_NE(type, nullptr);
    using D = std::vector<QorLocalizedString::Data>;
    for (const std::optional<D>& data :
         {std::optional<D>(), std::optional<D>(D{}), std::optional<D>(D{{"fr", "un"}, {"en", "one"}, {"fr", ""}})}) {
        LevelRow row;
        row.text.data = data;
        const nlohmann::json j = type->toJson(row);
        EXPECT_EQ(j["text"].is_null(), !data.has_value());
        LevelRow back;
        back.text.SetLocalizedString("de", "stale");
        type->fromJson(nlohmann::json::parse(j.dump()), back, "row");
        EXPECT_EQ(back.text, row.text) << j.dump();
        EXPECT_EQ(type->pack(back), type->pack(row));
    }
    LevelRow row;
    row.text.SetLocalizedString("en", "one");
    EXPECT_EQ(type->toJson(row)["text"],
              nlohmann::json::parse(R"([{"languageCode": "en", "localizedString": "one"}])"));
    for (const char* bad : {R"({"text": "one"})", R"({"text": ["one"]})", R"({"text": [{"languageCode": 1}]})"}) {
        LevelRow r;
        EXPECT_THROW(type->fromJson(nlohmann::json::parse(bad), r, "row"), FormatError) << bad;
    }
}

// Catches a required localized string that can never pass, or one of only
// empty texts that passes.
TEST_F(RecordFilesTest, ARequiredLocalizedStringPassesWithText) {
    std::vector<std::shared_ptr<QorRecord>> rows;
    for (const char* text : std::initializer_list<const char*>{"Shield", "", nullptr}) {
        auto r = QorConstruct<NamedRow>();
        r->lineId = static_cast<std::int32_t>(rows.size() + 1);
        if (text) r->displayName.SetLocalizedString("en", text);
        rows.push_back(r);
    }
    EXPECT_EQ(Check({{std::string("Main"), rows}}), (std::vector<std::string>{
                                                        "Main: 2: displayName: Target should be assigned",
                                                        "Main: 3: displayName: Target should be assigned",
                                                    }));
}

// Catches one bad record file stopping the load of the rest, or its listing
// without the file and the row that broke.
TEST_F(RecordFilesTest, ABadRecordFileIsUnreadableAndTheRestLoads) {
    const auto dir = std::filesystem::temp_directory_path() / ("qor_record_files_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "Vexa/Records");
    const auto write = [&](const char* name, const char* text) { std::ofstream(dir / "Vexa/Records" / name) << text; };
    write("Good.json", R"({"guid": "g1", "type": "RecordFixture.LevelRow",
        "pages": [{"name": "Main", "records": [{"lineId": 3, "level": 2}]}]})");
    write("WrongKind.json", R"({"guid": "g2", "type": "RecordFixture.LevelRow",
        "pages": [{"name": "Main", "records": [{"lineId": 3}, {"lineId": 4, "level": "two"}]}]})");
    write("PagesObject.json", R"({"guid": "g3", "type": "RecordFixture.LevelRow", "pages": {"Main": []}})");
    const QorDefStore loaded = QorLoadDefStore(dir, registry);
    std::filesystem::remove_all(dir);
    ASSERT_EQ(loaded.files.size(), 1u);
    EXPECT_EQ(loaded.files.begin()->first, "Vexa/Records/Good.json");
    ASSERT_EQ(loaded.unreadable.size(), 2u);
    EXPECT_EQ(loaded.unreadable[0].path, "Vexa/Records/PagesObject.json");
    EXPECT_EQ(loaded.unreadable[0].message, "Vexa/Records/PagesObject.json: \"pages\" is not an array.");
    EXPECT_EQ(loaded.unreadable[1].path, "Vexa/Records/WrongKind.json");
    EXPECT_EQ(loaded.unreadable[1].message,
              "Vexa/Records/WrongKind.json: pages[0].records[1].level: expected an integer.");
    for (const auto& u : loaded.unreadable) EXPECT_EQ(u.Kind(), QorConfType::Record) << u.path;
}

}  // namespace
}  // namespace qor
