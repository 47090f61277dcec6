/*
 * Packs definitions built in C++ into entry bytes, feeds them through the script-side
 * configuration loader and reads the fields back with Lua expressions. The QOR_DEF lines tell the
 * packer which fields the fixture types have. Each test passes packed bytes to Load, which leaves
 * the result in the Lua global def, then asserts that no script error was recorded before it
 * evaluates expressions on def.value.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/defs/def_store.h"
#include "data/defs/def_type_registry.h"
#include "script/lua_fixture.h"

namespace lua_fixture_defs {

using namespace qor;

// One field for each kind of value the first test reads back. The defaults matter: that test
// leaves range, ammo, armed and label untouched and expects 12.0, 30, true and nil.
struct Turret : QorChunk {
    QorString tag;
    fix range = fix(12);
    std::int32_t ammo = 30;
    bool armed = true;
    QorString label;
    std::vector<std::int32_t> levels;
    FVector3 muzzle;
    QorChunkRef<Turret> upgrade;
};

// Its tag hides the base's tag without replacing it, so one object holds two strings that must
// both reach the scripts.
struct HeavyTurret : Turret {
    QorString tag;
};

struct Rank : QorSingletonRecord {
    QorString title;
};

struct Beacon : QorArchetype {
    std::int32_t range = 5;
    const QorArchetypeFieldTable& fields() const override {
        // Static because the caller receives a reference that must outlive the call.
        static const QorArchetypeFieldTable none;
        return none;
    }
};

}  // namespace lua_fixture_defs

QOR_DEF(lua_fixture_defs::Turret, "Fixture.Turret", qor::QorChunk, QOR_FIELD(tag, qor::mark::tag), QOR_FIELD(range),
        QOR_FIELD(ammo), QOR_FIELD(armed), QOR_FIELD(label), QOR_FIELD(levels), QOR_FIELD(muzzle), QOR_FIELD(upgrade));

QOR_DEF(lua_fixture_defs::HeavyTurret, "Fixture.HeavyTurret", lua_fixture_defs::Turret, QOR_FIELD(tag, qor::mark::tag));
QOR_DEF(lua_fixture_defs::Rank, "Fixture.Rank", qor::QorSingletonRecord, QOR_FIELD(title));
QOR_DEF(lua_fixture_defs::Beacon, "Fixture.Beacon", qor::QorArchetype, QOR_FIELD(range));

namespace qor::testing {
namespace {

using lua_fixture_defs::Turret;

// The scripts ask for `path` into the global `def`, and the loader answers with `content`.
class DefLuaTest : public LuaTest {
protected:
    // Plays the loader's part for one path. The script's request has to run first, since the
    // future to complete is read from load item 0. The reference and the table for the path are
    // then created, the load is completed under that future's ref, and the path's reference is
    // released last.
    void Load(const char* path, const std::vector<std::uint8_t>& content) {
        Run(std::string("def = qlua.loadConf('") + path + "')");
        const int ref = QorLib::qor_get_conf_load_item(0)->futureRef;
        QorLib::qor_generate_conf_ref(L, path);
        QorLib::qor_generate_conf_table(L, path, content);
        QorLib::qor_complete_conf_load(L, path, ref, ConfLoadType::Default);
        QorLib::qor_release_conf_ref(L, path);
    }
};

// Catches a packed entry the native library cannot read, or a field arriving changed.
TEST_F(DefLuaTest, ScriptsReadAPackedEntryFieldByField) {
    auto def = QorConstruct<Turret>();
    def->id = "turret-1";
    def->levels = {3, 5};
    // A raw -1 is the smallest negative step, -2^-32. The script compares it exactly, so any
    // rounding on the way would show.
    def->muzzle = FVector3(fix(1), fix(2), fix::FromRaw(-1));
    def->upgrade.assetGUID = "guid-next";
    const auto content = QorPackDefinition(*def);

    Load("Vexa/Turret", content);
    ASSERT_TRUE(LuaCallbacks::errors.empty()) << LuaCallbacks::errors[0];
    struct Case {
        const char* expr;
        const char* want;
    };
    // Results are compared as text, so the Lua number kind shows: range prints as the float 12.0
    // and ammo as the integer 30. Booleans and nil are turned into text inside the expression.
    const Case cases[] = {
        {"def.value.id", "turret-1"},
        {"def.value.tag", "Turret"},
        {"def.value.range", "12.0"},
        {"def.value.ammo", "30"},
        {"tostring(def.value.armed)", "true"},
        {"tostring(def.value.label)", "nil"},
        {"def.value.levels[1] + def.value.levels[2]", "8"},
        {"#def.value.levels", "2"},
        {"def.value.muzzle.z == -2^-32", "true"},
        {"def.value.upgrade", "guid-next"},
    };
    for (const auto& c : cases) EXPECT_EQ(Eval(c.expr), c.want) << c.expr;
}

// Catches a level's tag packed under the key of a derived level's, so the scripts see one of them.
TEST_F(DefLuaTest, ScriptsReadTheTagOfEveryLevel) {
    const auto content = QorPackDefinition(*QorConstruct<lua_fixture_defs::HeavyTurret>());
    Load("Vexa/Heavy", content);
    ASSERT_TRUE(LuaCallbacks::errors.empty()) << LuaCallbacks::errors[0];
    EXPECT_EQ(Eval("def.value.tag"), "HeavyTurret");
    // The most derived level has the plain key; a hidden base field is keyed by its name, an @ and
    // the schema name of its level.
    EXPECT_EQ(Eval("def.value['tag@Fixture.Turret']"), "Turret");
}

// Catches a record file or an archetype left out of the collection, or packed in
// a shape the scripts cannot walk.
TEST_F(DefLuaTest, ScriptsReadRecordAndArchetypeEntries) {
    QorDefTypeRegistry registry;
    registry.Register<lua_fixture_defs::Rank>();
    registry.Register<lua_fixture_defs::Beacon>();
    QorDefStore store;
    // The store keeps only a pointer, so the registry is declared first and outlives it.
    store.registry = &registry;
    auto table = std::make_shared<QorSingletonRecordFile>();
    table->typeName = std::string("Fixture.Rank");
    QorRecordPage page{std::string("Main"), {}};
    for (const char* title : {"Private", "Captain"}) {
        auto row = std::make_shared<lua_fixture_defs::Rank>();
        // The size is read before the push, so the two rows get ids 10 and 11.
        row->id = static_cast<std::int32_t>(page.records.size()) + 10;
        row->title = std::string(title);
        page.records.push_back(row);
    }
    // The page is copied here, so its rows have to be in it already.
    table->pages.push_back(page);
    table->guid = "rank-guid";
    store.files["Vexa/Records/Rank.json"] = table;
    auto beacon = std::make_shared<QorArchetypeFile>();
    beacon->archetype = std::make_shared<lua_fixture_defs::Beacon>();
    beacon->guid = "beacon-guid";
    store.files["Vexa/Beacon.json"] = beacon;

    const QorDefExport out = QorExportDefStore(store);
    ASSERT_TRUE(out.errors.empty()) << out.errors[0];
    ASSERT_EQ(out.collection.entries.size(), 2u);
    // An entry's path is the store key without .json. The archetype is fetched by guid instead, so
    // both lookups are used.
    const auto* rank = out.collection.GetContentEntryByPath(std::string("Vexa/Records/Rank"));
    const auto* arch = out.collection.GetContentEntryByGUID(std::string("beacon-guid"));
    ASSERT_NE(rank, nullptr);
    ASSERT_NE(arch, nullptr);
    Load("Vexa/Records/Rank", rank->content);
    ASSERT_TRUE(LuaCallbacks::errors.empty()) << LuaCallbacks::errors[0];
    EXPECT_EQ(Eval("def.value.typeName"), "Fixture.Rank");
    EXPECT_EQ(Eval("tostring(def.value.singleton)"), "true");
    EXPECT_EQ(Eval("#def.value.pages.Main"), "2");
    // Pages are keyed by name and their rows count from 1, so Main[2] is the second row.
    EXPECT_EQ(Eval("def.value.pages.Main[2].title"), "Captain");
    EXPECT_EQ(Eval("def.value.pages.Main[1].id"), "10");
    // Clears the rank table from the global, so a failed second load cannot be hidden by the first
    // result.
    Run("def = nil");
    Load("Vexa/Beacon", arch->content);
    ASSERT_TRUE(LuaCallbacks::errors.empty()) << LuaCallbacks::errors[0];
    EXPECT_EQ(Eval("def.value.range"), "5");
}

}  // namespace
}  // namespace qor::testing
