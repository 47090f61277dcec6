#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "catalogue_lua.h"
#include "catalogue_support.h"
#include "data/defs/def_checker.h"
#include "data/defs/def_store.h"
#include "data/defs/def_type_registry.h"
#include "game/content/data/records/combat_character_records.h"

namespace records_fixture {

// A block of the catalogue whose own rule runs where a block field holds it.
struct BuffInfoHolder : qor::QorChunk {
    qor::AbilityBuffInfo info;
    void Check() override { qor::CheckableExtensions::CheckField("info", info); }
};

}  // namespace records_fixture

QOR_DEF(records_fixture::BuffInfoHolder, "RecordsFixture.BuffInfoHolder", qor::QorChunk,
        QOR_FIELD(info, qor::mark::optional));

namespace qor::testing {
namespace {

const QorDefTypeRegistry& Records() {
    static const QorDefTypeRegistry registry = [] {
        QorDefTypeRegistry r;
        QorRegisterCombatCharacterRecordDefTypes(r);
        return r;
    }();
    return registry;
}

template <class T>
nlohmann::json Made() {
    return QorValueToJson(*QorConstruct<T>());
}

std::vector<std::string> Entries(const QorDefTypeRegistry& registry, std::vector<QorRecordPage> pages) {
    return test::RecordCheckerEntries(registry, std::move(pages), "Assets/Vexa/Records/Case.asset");
}

template <class T>
std::shared_ptr<T> Row(std::int32_t lineId) {
    auto r = QorConstruct<T>();
    r->lineId = lineId;
    return r;
}

// Every record type as `qor defs new` makes its row, with its folder, menu and
// family, and the blocks the rows hold.
TEST(CombatCharacterRecords, NewRowsMatchTheGoldenFile) {
    nlohmann::json all = nlohmann::json::object();
    for (const auto* e : Records().All()) {
        all[std::string(e->schemaName)] = {
            {"folder", e->marks.folder},   {"menu", e->marks.category},       {"preloaded", e->marks.preload},
            {"singleton", e->isSingleton}, {"jsonOptIn", e->marks.jsonOptIn}, {"row", e->toJson(*e->construct())},
        };
    }
    all["AbilityBuffInfo"] = Made<AbilityBuffInfo>();
    all["DisplayDataParameter"] = Made<DisplayDataParameter>();
    all["NeoChipSetEffect"] = Made<NeoChipSetEffect>();
    test::ExpectCatalogueGolden("combat_character_records.json", all);
}

// Catches a table that misses or repeats a type and a type whose walks
// disagree: its file form read back and packed must give what it gave.
TEST(CombatCharacterRecords, EveryTypeCountedAndRoundTrips) {
    EXPECT_EQ(Records().All().size(), 78u);
    for (const auto* type : Records().All()) {
        EXPECT_TRUE(type->isRecord) << type->schemaName;
        EXPECT_EQ(type->marks.gameName, "Vexa") << type->schemaName;
        test::ExpectRoundTrip(*type, type->construct());
    }
}

// Catches a created list of the wrong length, order or values.
TEST(CombatCharacterRecords, NewRowsHoldTheirCreatedEntries) {
    const auto energy = QorConstruct<ZavuvEnergySystemLevelupItemRecord>();
    ASSERT_EQ(energy->specialItems.size(), 5u);
    const ZavuvBattleType order[] = {ZavuvBattleType::Assault, ZavuvBattleType::Cqc, ZavuvBattleType::Heavy,
                                     ZavuvBattleType::Sniper, ZavuvBattleType::Special};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(energy->specialItems[i].zavuvBattleType, order[i]) << i;
        EXPECT_FALSE(energy->specialItems[i].item.isValid()) << i;
    }
    EXPECT_EQ(QorConstruct<NeoChipsPositionRecord>()->chipPositions, std::vector<FVector3>(6, FVector3()));
    const auto potential = QorConstruct<PilotPotentialLevelCostItemRecord>();
    EXPECT_EQ(potential->tokenCostNums, (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(potential->voucherCostNums, (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(QorConstruct<PilotYokeLevelCostItemRecord>()->itemCostNums, (std::vector<std::int32_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(QorConstruct<ZavuvTraitRingCostRecord>()->rarityCosts, (std::vector<std::int32_t>{1, 1, 1, 1}));
    // The reset adds one entry of two empty references, and only one however often it runs.
    auto adaptability = QorConstruct<PilotAdaptabilityRecord>();
    QorReset(*adaptability);
    ASSERT_EQ(adaptability->adaptabilities.size(), 1u);
    EXPECT_FALSE(adaptability->adaptabilities.begin()->first.isValid());
    EXPECT_FALSE(adaptability->adaptabilities.begin()->second.isValid());
}

// Catches the list rule missing from either list, on another field, or refusing 1.
TEST(CombatCharacterRecords, ListIdsStartAtOne) {
    for (std::int32_t id : {0, 1}) {
        auto mecha = Row<ZavuvListRecord>(4);
        mecha->id = id;
        mecha->zavuvChunk.assetGUID = "zavuv";
        auto pilot = Row<PilotListRecord>(5);
        pilot->id = id;
        pilot->pilotChunk.assetGUID = "pilot";
        for (const std::shared_ptr<QorRecord>& row :
             {std::shared_ptr<QorRecord>(mecha), std::shared_ptr<QorRecord>(pilot)}) {
            std::vector<std::string> want;
            if (id == 0)
                want.push_back("Main: " + std::to_string(row->lineId) + ": id: The value should no less than 1");
            EXPECT_EQ(Entries(Records(), {{std::string("Main"), {row}}}), want) << id << " " << row->lineId;
        }
    }
}

// Catches the buff of a named entry required, or an unnamed entry without a buff passing.
TEST(CombatCharacterRecords, AbilityBuffInfoNeedsANameOrABuff) {
    QorDefTypeRegistry registry;
    registry.Register<records_fixture::BuffInfoHolder>();
    const struct {
        const char* name;
        const char* buff;
        std::vector<std::string> entries;
    } cases[] = {
        {"Burn", "", {}},
        {"", "", {"info.buff: Target should be assigned"}},
        {"", "buff-guid", {}},
    };
    for (const auto& c : cases) {
        auto holder = QorConstruct<records_fixture::BuffInfoHolder>();
        holder->info.name = std::string(c.name);
        holder->info.buff.assetGUID = std::string(c.buff);
        EXPECT_EQ(test::CheckerEntries(registry, holder, "Assets/Vexa/Chunks/Holder.asset"), c.entries)
            << c.name << "/" << c.buff;
    }
}

// Catches a required localized string that never passes, a row of a later
// page skipped, or entries without their page and line.
TEST(CombatCharacterRecords, TwoPagesOfAbilityInfo) {
    const auto info = [](std::int32_t line, const char* text) {
        auto r = Row<AbilityInfoRecord>(line);
        r->icon.asset.guid = "icon";
        r->description.SetLocalizedString("en", "Fires twice.");
        r->tips.SetLocalizedString("en", "Tip");
        if (text) r->displayName.SetLocalizedString("en", text);
        return r;
    };
    EXPECT_EQ(Entries(Records(), {{std::string("Level1"), {info(3, "Twin Shot"), info(4, nullptr)}},
                                  {std::string("Level2"), {info(3, "")}}}),
              (std::vector<std::string>{"Level1: 4: displayName: Target should be assigned",
                                        "Level2: 3: displayName: Target should be assigned"}));
}

using RecordLuaTest = CatalogueLuaTest;

// Catches a packed record file the scripts cannot walk page by page, or a row's
// nested list, enumeration or localized text arriving changed.
TEST_F(RecordLuaTest, RealLuaReadsAPackedRecordEntryPageByPage) {
    auto file = std::make_shared<QorInstancedRecordFile>();
    file->typeName = std::string("ZavuvAbilityUpRecord");
    for (const char* name : {"Assault", "Heavy"}) {
        QorRecordPage page{std::string(name), {}};
        for (std::int32_t line = 3; line <= 4; ++line) {
            auto r = Row<ZavuvAbilityUpRecord>(line);
            r->zavuv = name[0] == 'A' ? ZavuvBattleType::Assault : ZavuvBattleType::Heavy;
            r->level = line;
            r->cash = line * 100;
            r->costItems = {{QorChunkSoftRef<ItemChunk>{}, line}};
            page.records.push_back(r);
        }
        file->pages.push_back(page);
    }
    auto info = std::make_shared<QorInstancedRecordFile>();
    info->typeName = std::string("BuffInfoRecord");
    auto buff = Row<BuffInfoRecord>(3);
    buff->name.SetLocalizedString("en", "Burn");
    buff->name.SetLocalizedString("fr", "Brûlure");
    info->pages.push_back({std::string("Main"), {buff}});
    QorDefStore store;
    store.registry = &Records();
    file->guid = "up";
    info->guid = "info";
    store.files["Vexa/Records/Ability/[ZavuvAbilityUpRecord]Costs.json"] = file;
    store.files["Vexa/Records/Buff/[BuffInfoRecord]Burn.json"] = info;
    const QorDefExport out = QorExportDefStore(store);
    ASSERT_TRUE(out.errors.empty()) << out.errors[0];
    ASSERT_EQ(out.preload.entries.size(), 2u);

    const auto* costs =
        out.collection.GetContentEntryByPath(std::string("Vexa/Records/Ability/[ZavuvAbilityUpRecord]Costs"));
    ASSERT_NE(costs, nullptr);
    Load("Vexa/Records/Ability/[ZavuvAbilityUpRecord]Costs", costs->content);
    ASSERT_TRUE(LuaCallbacks::errors.empty()) << LuaCallbacks::errors[0];
    EXPECT_EQ(Eval("def.value.typeName"), "ZavuvAbilityUpRecord");
    EXPECT_EQ(Eval("tostring(def.value.singleton)"), "false");
    // Pages are keyed by name; each page is its rows in order.
    Run("seen = {} for name, rows in pairs(def.value.pages) do for i, row in ipairs(rows) do "
        "seen[#seen + 1] = name .. i .. ':' .. row.lineId .. ':' .. row.zavuv .. ':' .. row.cash .. ':' .. "
        "row.costItems[1].number end end table.sort(seen)");
    EXPECT_EQ(Eval("table.concat(seen, ' ')"),
              "Assault1:3:0:300:3 Assault2:4:0:400:4 Heavy1:3:2:300:3 Heavy2:4:2:400:4");
    Run("def = nil");

    const auto* burn = out.collection.GetContentEntryByPath(std::string("Vexa/Records/Buff/[BuffInfoRecord]Burn"));
    ASSERT_NE(burn, nullptr);
    Load("Vexa/Records/Buff/[BuffInfoRecord]Burn", burn->content);
    ASSERT_TRUE(LuaCallbacks::errors.empty()) << LuaCallbacks::errors[0];
    EXPECT_EQ(Eval("def.value.pages.Main[1].name[2].languageCode"), "fr");
    EXPECT_EQ(Eval("def.value.pages.Main[1].name[2].localizedString"), "Brûlure");
    EXPECT_EQ(Eval("string.format('%g', def.value.pages.Main[1].duration)"), "-1");
    Run("def = nil");
}

}  // namespace
}  // namespace qor::testing
