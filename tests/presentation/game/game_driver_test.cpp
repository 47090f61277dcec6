/*
 * Checks that the game driver gives its name and non-null parts, and that the two asset script
 * commands can be built from Lua tables. The second test takes each registered entry, hands its
 * creator a table on the Lua stack, and compares the resulting command's path and the stack height
 * before and after the run.
 */
#include <gtest/gtest.h>

#include <string>

#include "presentation/game/qor_asset_instantiate_commands.h"
#include "presentation/game/vexa_scripted_unity_manager.h"
#include "script/lua_fixture.h"

namespace qor {
namespace {

// Catches a driver that reports another game name or leaves a factory unmade.
TEST(VexaScriptedUnityManagerTest, NamesTheGameAndMakesTheStandardParts) {
    VexaScriptedUnityManager driver;
    EXPECT_EQ(driver.gameName(), "Vexa");
    EXPECT_NE(driver.CreateFrameInfoFactory(), nullptr);
    EXPECT_NE(driver.CreateFrameInfoCollector(), nullptr);
    EXPECT_NE(driver.CreateReplayFactory(), nullptr);
    EXPECT_NE(driver.CreateLuaFrameInfoConverter(), nullptr);
    auto launcher = driver.CreateGameLauncher();
    ASSERT_NE(launcher, nullptr);
}

using QorAssetInstantiateCommandsTest = testing::LuaTest;

// Catches a creator that leaves the stack changed, loses the path, or a run that
// touches anything; a missing or non-text path reads as "".
TEST_F(QorAssetInstantiateCommandsTest, CreatorsReadThePathAndRunsDoNothing) {
    const auto entries = QorAssetInstantiateCommands();
    // Stops on a wrong size, because the next lines index both entries.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].luaName, "aaInstantiate");
    EXPECT_EQ(entries[1].luaName, "aaDestroy");
    struct Case {
        const char* table;
        const char* path;
    };
    // Plain Lua turns the number 42 into text when it is read as a string. The third case expects
    // an empty path, so a creator must not accept that conversion.
    const Case cases[] = {
        {"{type = 'aaInstantiate', path = 'Assets/Prefabs/Ship.prefab'}", "Assets/Prefabs/Ship.prefab"},
        {"{type = 'aaInstantiate'}", ""},
        {"{path = 42}", ""},
    };
    for (const auto& entry : entries) {
        auto creator = entry.create();
        for (const Case& c : cases) {
            SCOPED_TRACE(entry.luaName + " " + c.table);
            Push(c.table);
            // Taken after the push, so the height includes the argument table, which must still be
            // there for the pop that ends each pass.
            const int before = QorLuaLib::lua_gettop(L);
            QorScriptCommand<>* command = creator->ThreadedCreateCommand(L, nullptr);
            EXPECT_EQ(QorLuaLib::lua_gettop(L), before);
            ASSERT_NE(command, nullptr);
            if (auto* i = dynamic_cast<QorScriptCommand_AaInstantiate*>(command)) {
                EXPECT_EQ(i->path, c.path);
            } else {
                auto* d = dynamic_cast<QorScriptCommand_AaDestroy*>(command);
                ASSERT_NE(d, nullptr);
                EXPECT_EQ(d->path, c.path);
            }
            command->Run(L);
            EXPECT_EQ(QorLuaLib::lua_gettop(L), before);
            QorLuaLib::lua_pop(L, 1);
        }
    }
}

}  // namespace
}  // namespace qor
