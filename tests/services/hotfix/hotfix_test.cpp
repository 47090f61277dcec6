#include "services/hotfix/qor_hotfix.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/base/clock.h"
#include "platform/engine/core/host_loop.h"
#include "script/lua_fixture.h"
#include "services/media/qor_media_comps.h"

namespace qor {
namespace {

using Lua = QorLuaLib;

class HotfixTest : public testing::LuaTest {};

// Catches a download command that fails on a path of any kind, or keeps its
// object out of the pool after running.
TEST_F(HotfixTest, DownloadCommandsAreAcceptedEveryStep) {
    const auto entries = QorHotfixCommands();
    ASSERT_EQ(entries.size(), 4u);
    for (int step = 0; step < 3; ++step) {
        for (const char* table : {R"({type = "hotfixDownload", path = "a/b.bundle"})", R"({type = "hotfixSize"})",
                                  R"({type = "hotfixDownload", path = 7})", R"({type = "hotfixPaths"})",
                                  R"({type = "hotfixClearDownload"})"}) {
            Push(table);
            Lua::lua_getfield(L, -1, "type");
            const std::string type = Lua::lua_tostring(L, -1).value_or("");
            Lua::lua_pop(L, 1);
            const auto entry = std::find_if(entries.begin(), entries.end(),
                                            [&](const QorScriptCommandCreatorEntry& e) { return e.luaName == type; });
            ASSERT_NE(entry, entries.end());
            QorScriptCommand<>* command = entry->create()->ThreadedCreateCommand(L, nullptr);
            Lua::lua_pop(L, 1);
            ASSERT_NE(command, nullptr);
            command->Run(L);
        }
    }
}

// Catches a Reset that clears the download flag, or defaults that differ.
TEST_F(HotfixTest, DownloadCompResetKeepsDownloading) {
    QorHotfixDownloadComp comp{};
    comp.downloading = false;
    QorReset(comp);
    EXPECT_EQ(comp.path, "");
    EXPECT_FALSE(comp.downloading);
    comp.path = "p";
    comp.guid = "g";
    comp.prograss = fix(1);
    comp.isCompleted = true;
    comp.downloading = true;
    QorReset(comp);
    EXPECT_EQ(comp.path, "");
    EXPECT_EQ(comp.guid, "");
    EXPECT_EQ(comp.prograss, fix(0));
    EXPECT_FALSE(comp.isCompleted);
    EXPECT_TRUE(comp.downloading);
}

// Catches the host stored under another key, or a missing loop raising.
TEST_F(HotfixTest, HostOverrideLivesInThePreferences) {
    EXPECT_EQ(QorHotfixHostUtility::GetOverrideHost(), "");
    engine::ManualClock clock;
    engine::HostLoop loop(clock);
    EXPECT_EQ(QorHotfixHostUtility::GetOverrideHost(), "");
    QorHotfixHostUtility::SaveHost("https://cdn.example/");
    EXPECT_EQ(loop.preferences().GetString("HostfixHost"), "https://cdn.example/");
    EXPECT_EQ(QorHotfixHostUtility::GetOverrideHost(), "https://cdn.example/");
}

// Catches the chunk missing from the definition tools' registry.
TEST_F(HotfixTest, ChunkIsRegisteredForTheTools) {
    QorDefTypeRegistry registry;
    QorRegisterHotfixDefTypes(registry);
    EXPECT_NE(registry.Find("QorHotfixChunk"), nullptr);
    QorHotfixChunk chunk;
    EXPECT_EQ(chunk.tip, std::string());
    EXPECT_TRUE(chunk.parameters.empty());
    EXPECT_NO_THROW(chunk.Check());
}

}  // namespace
}  // namespace qor
