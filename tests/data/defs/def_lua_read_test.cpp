#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/defs/def_type_registry.h"
#include "script/lua_fixture.h"

namespace lua_fixture_defs {

using namespace qor;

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

}  // namespace lua_fixture_defs

QOR_DEF(lua_fixture_defs::Turret, "Fixture.Turret", qor::QorChunk, QOR_FIELD(tag, qor::mark::tag), QOR_FIELD(range),
        QOR_FIELD(ammo), QOR_FIELD(armed), QOR_FIELD(label), QOR_FIELD(levels), QOR_FIELD(muzzle), QOR_FIELD(upgrade));

namespace qor::testing {
namespace {

using lua_fixture_defs::Turret;

// Catches a packed entry the native library cannot read, or a field arriving changed.
TEST_F(LuaTest, ScriptsReadAPackedEntryFieldByField) {
    auto def = QorConstruct<Turret>();
    def->id = "turret-1";
    def->levels = {3, 5};
    def->muzzle = FVector3(fix(1), fix(2), fix::FromRaw(-1));
    def->upgrade.assetGUID = "guid-next";
    const auto content = QorPackDefinition(*def);

    Run("def = qlua.loadConf('Vexa/Turret')");
    const int ref = QorLib::qor_get_conf_load_item(0)->futureRef;
    QorLib::qor_generate_conf_ref(L, "Vexa/Turret");
    QorLib::qor_generate_conf_table(L, "Vexa/Turret", content);
    QorLib::qor_complete_conf_load(L, "Vexa/Turret", ref, ConfLoadType::Default);
    QorLib::qor_release_conf_ref(L, "Vexa/Turret");
    ASSERT_TRUE(LuaCallbacks::errors.empty()) << LuaCallbacks::errors[0];
    struct Case {
        const char* expr;
        const char* want;
    };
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

}  // namespace
}  // namespace qor::testing
