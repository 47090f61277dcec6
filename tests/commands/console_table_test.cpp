/*
 * Compares the names in the console's command table with the fixed order list, then drives a
 * receiver built from that table with text lines, checking its help list, its completion and its
 * usage texts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "devtools/console/qor_console_tracker.h"
#include "program/qor_console_commands.h"

namespace qor {
namespace {

// Catches a layer's commands missing from the console's table, listed twice, out
// of the console's order, or with an untyped parameter the usage cannot name.
TEST(ConsoleTableTest, EveryLayersCommandsInTheFixedOrder) {
    const std::vector<QorConsoleCommand>& table = ConsoleCommandTable();
    std::vector<std::string_view> names;
    for (const QorConsoleCommand& c : table) names.push_back(c.name);
    std::vector<std::string_view> expected;
    // Builds the expected list from the full order, leaving out just those names that start with
    // SetGyro and are absent from the table.
    for (const std::string_view name : ConsoleCommandOrder()) {
        // The gyro's setters join when its layer offers them.
        if (name.rfind("SetGyro", 0) == 0 && std::find(names.begin(), names.end(), name) == names.end()) continue;
        expected.push_back(name);
    }
    EXPECT_EQ(names, expected);
    // Sets a floor, since two lists that shrank together would still compare equal.
    EXPECT_GE(names.size(), 25u);

    const QorConsoleCommandReceiver receiver(table);
    std::string help = "Methods List: ";
    for (const std::string_view name : names) help += std::string(name) + " \r\n";
    EXPECT_EQ(receiver.ExecuteCommand("help"), help);
    // Completion ignores case: "SHOW" finds the Show commands.
    EXPECT_EQ(receiver.Complete("SHOW"),
              (std::vector<std::string>{"ShowCurrentDragThreshold", "ShowRenderPipelineDebugger", "ShowProfiler",
                                        "ShowInputManagerStatus", "ShowHostLuaRefs", "ShowQorGuiManagerDebugStatus"}));
    struct Usage {
        const char* line;
        const char* usage;
    };
    // Too few arguments give the same usage text as -help: the last row passes one of two. Without
    // a description, the text ends in two spaces.
    const Usage usages[] = {
        {"SetSceneObjectActive -help", "SetSceneObjectActive( string objectName bool active )  "},
        {"SetAdditionalNetworkDelay -help", "SetAdditionalNetworkDelay( double delaySec )  "},
        {"setdeadzone -help", "SetDeadzone( float deadzone )  Set Stick Deadzone"},
        {"SetCurrentDragThreshold", "SetCurrentDragThreshold( int threshold )  Set Current Drag Threshold"},
        {"ReplaceUpdateServerUrl a", "ReplaceUpdateServerUrl( string from string to )  "},
    };
    for (const Usage& u : usages) EXPECT_EQ(receiver.ExecuteCommand(u.line), u.usage) << u.line;
}

}  // namespace
}  // namespace qor
