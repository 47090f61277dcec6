#include <gtest/gtest.h>

#include <string>

#include "foundation/errors/errors.h"
#include "presentation/game/comps/game_script_comps.h"
#include "presentation/game/comps/script_comp_definitions.h"
#include "script/qor_lib.h"
#include "script/qor_lua_lib.h"

namespace qor {
namespace {

std::vector<std::string> errors;

template <class... Ts>
std::string NamesOf(QorTypeList<Ts...>*) {
    std::string s;
    ((s += (s.empty() ? "'" : ",'") + std::string(QorReflect<Ts>::schemaName) + "'"), ...);
    return s;
}

class ScriptCompDefinitionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        errors.clear();
        QorLib::qor_initialize();
        L = QorLuaLib::luaL_newstate();
        QorLuaLib::luaL_openlibs(L);
        QorLib::qor_set_error_callback([](lua_State*, const char* m) { errors.emplace_back(m ? m : ""); });
        QorLib::qor_register_lua_types(L);
    }
    void TearDown() override {
        QorLib::qor_destroy(L);
        QorLuaLib::lua_close(L);
    }
    // The expression's value as text: numbers by their raw fix value, native
    // vectors (or colours) by their raw parts, anything else as its text.
    std::string Eval(const std::string& expr, bool colour = false) {
        if (QorLuaLib::luaL_dostring(L, ("return " + expr).c_str()) != QorLuaLib::LUA_OK) {
            std::string e = QorLuaLib::lua_tostring(L, -1).value_or("?");
            QorLuaLib::lua_pop(L, 1);
            return "error: " + e;
        }
        std::string r;
        const auto raw = [](fix f) { return std::to_string(f.RawValue()); };
        if (QorLuaLib::lua_type(L, -1) == QorLuaLib::LUA_TNUMBER) {
            r = raw(QorLuaLib::lua_tonumber(L, -1));
        } else if (QorLuaLib::lua_type(L, -1) == QorLuaLib::LUA_TUSERDATA && colour) {
            const FColor c = QorLuaLib::qor_lua_tocolor(L, -1);
            r = "c(" + raw(c.r) + "," + raw(c.g) + "," + raw(c.b) + "," + raw(c.a) + ")";
        } else if (QorLuaLib::lua_type(L, -1) == QorLuaLib::LUA_TUSERDATA) {
            const FVector3 v = QorLuaLib::qor_lua_tovector3(L, -1);
            r = "v(" + raw(v.x) + "," + raw(v.y) + "," + raw(v.z) + ")";
        } else {
            r = QorLuaLib::lua_tostring(L, -1).value_or("(no text)");
        }
        QorLuaLib::lua_settop(L, 0);
        return r;
    }
    lua_State* L = nullptr;
};

// Catches a component missing from the content, a field of the wrong kind or
// without its Reset default, and content the library cannot read.
TEST_F(ScriptCompDefinitionsTest, TheLibraryHoldsEverySchemaWithItsDefaults) {
    QorLib::qor_register_script_comps(L, QorScriptCompDefinitionContent());
    ASSERT_TRUE(errors.empty()) << errors[0];
    EXPECT_EQ(Eval("tostring((function() local n = 0 for _, name in ipairs({" +
                   NamesOf(static_cast<GameScriptCompTypes*>(nullptr)) +
                   "}) do if qlua.getCompType(name) then n = n + 1 end end return n end)())"),
              "137");
    struct Case {
        const char* expr;
        const char* value;
    };
    const Case cases[] = {
        // fix defaults, raw: -1 and 0.5; a single-precision 0.1.
        {"qlua.newComp('ExplosiveBulletComp').lifetime", "-4294967296"},
        {"qlua.newComp('ExplosiveBulletComp').explosiveLifetime", "2147483648"},
        {"qlua.newComp('ExcavatorBulletAreaComp').interval", "429496736"},
        {"tostring(qlua.newComp('ExplosiveBulletComp').explosiveEffectFollowRotation)", "true"},
        {"math.type(qlua.newComp('BulletPointComp').bulletCount) .. qlua.newComp('BulletPointComp').bulletCount",
         "integer1"},
        // An enumerator by value, not the zero of a fresh record.
        {"'' .. qlua.newComp('InteractiveZavuvTriggerComp').zavuvType", "1"},
        {"'' .. qlua.newComp('RoundHammerIISupplyBoxComp').ammoType", "2"},
        {"qlua.newComp('BreakableObjectComp').destroyAnimation", "Die"},
        {"qlua.newComp('BulletPointComp').bulletSpawnOffset", "v(42949672960,214748364800,0)"},
        {"type(qlua.newComp('BulletComp').tags)", "table"},
        // Nested blocks are tables of their own defaults, one per component.
        {"tostring(qlua.newComp('TraceMissileComp').drop.isDrop)", "false"},
        {"tostring(qlua.newComp('NeutralExplosiveComp').aoeDamageSettings.affectEnemy)", "true"},
        {"'' .. qlua.newComp('NeutralExplosiveComp').aoeDamageSettings.control.hitTimesLimit", "1"},
        {"tostring(qlua.newComp('TraceMissileComp').drop ~= qlua.newComp('TraceMissileComp').drop)", "true"},
        {"qlua.newComp('TornadoAreaComp').spawnAreaSize", "v(4294967296,4294967296,4294967296)"},
        {"type(qlua.newComp('ElectricArcComp').motionStateSettings.motions)", "table"},
        {"'[' .. qlua.newComp('TraceMissileComp').fireEffect .. ']'", "[]"},
        // A derived component carries its base's fields first.
        {"qlua.newComp('DelayPenetratingExplosiveBulletComp').explosiveLifetime", "2147483648"},
        {"tostring(qlua.newComp('DelayPenetratingExplosiveBulletComp').canPenetrate)", "false"},
    };
    for (const auto& c : cases) EXPECT_EQ(Eval(c.expr), c.value) << c.expr;
    EXPECT_EQ(Eval("qlua.newComp('MobSpawnRangeComp').main", true), "c(4294967296,0,0,4294967296)");
}

// Catches a definition file whose values are not the ones shipped (packed from the
// defaults whatever the file holds), entries out of list order, and an entry that
// holds no script component passing as an empty one.
TEST_F(ScriptCompDefinitionsTest, TheFileIsWhatTheLibraryReads) {
    const auto file = QorMakeScriptCompDefinitionFile();
    ASSERT_EQ(file->compInfos.size(), static_cast<std::size_t>(GameScriptCompTypes::size));
    EXPECT_EQ(QorScriptCompDefinitionContent(*file), QorScriptCompDefinitionContent());

    QorScriptCompDefinitionFile two("two");
    BreakableObjectComp breakable{};
    QorReset(breakable);
    breakable.destroyAnimation = "Crumble";
    BulletPointComp bullets{};
    QorReset(bullets);
    bullets.bulletCount = 7;
    two.compInfos.emplace_back(breakable);
    two.compInfos.emplace_back(bullets);
    QorLib::qor_register_script_comps(L, QorScriptCompDefinitionContent(two));
    ASSERT_TRUE(errors.empty()) << errors[0];
    EXPECT_EQ(Eval("qlua.newComp('BreakableObjectComp').destroyAnimation"), "Crumble");
    EXPECT_EQ(Eval("'' .. qlua.newComp('BulletPointComp').bulletCount"), "7");
    EXPECT_EQ(Eval("tostring(qlua.getCompType('TraceMissileComp'))"), "nil");

    two.compInfos.emplace_back();
    try {
        (void)QorScriptCompDefinitionContent(two);
        ADD_FAILURE() << "an empty entry was packed";
    } catch (const InvalidOperationError& e) {
        EXPECT_STREQ(e.what(), "Script component definition entry 3 holds no script component");
    }
}

}  // namespace
}  // namespace qor
