// The console's ShowHostLuaRefs logs the host's Lua references grouped by trace.
#include <gtest/gtest.h>

#include "platform/engine/base/engine_log.h"
#include "runtime/console/runtime_console_commands.h"
#include "script/qor_lua_lib.h"

namespace qor {
namespace {

TEST(LuaRefsConsoleTest, ShowHostLuaRefsIsOffered) {
    const QorConsoleCommand* command = nullptr;
    for (const QorConsoleCommand& c : RuntimeConsoleCommands())
        if (c.name == "ShowHostLuaRefs") command = &c;
    ASSERT_TRUE(command != nullptr && command->Parameters().empty());
    QorLuaLib::ClearRefStats();
    // The key 3 does not show in the output: one entry forms one group, logged as its count, 1,
    // and then its trace. The table is static, so it is cleared before and after use.
    QorLuaLib::refStats()[3] = "trace-a";
    engine::LogCapture log;
    command->Invoke({});
    QorLuaLib::ClearRefStats();
    EXPECT_EQ(log.Count(engine::LogSeverity::Info, "1\ntrace-a\n\n"), 1u);
}

}  // namespace
}  // namespace qor
