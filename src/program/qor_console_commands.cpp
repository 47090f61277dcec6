/*
 * Joins the console command tables of the separate layers into one vector and sorts it by a fixed
 * list of names. The list serves both as the published order and as the source of each command's
 * sort rank. The joined table is built inside a function-local static, so the work happens on the
 * first request and later callers share the same vector.
 */
#include "program/qor_console_commands.h"

#include <algorithm>

#include "data/load/qor_load_console_commands.h"
#include "devtools/console/qor_console_tracker.h"
#include "foundation/log/utilities_profiling.h"
#include "game/gui/drag_threhold_util.h"
#include "gui/controls/input/qor_on_screen_controls.h"
#include "gui/core/qor_gui_console_commands.h"
#include "physics/qor_physics_systems.h"
#include "presentation/game/systems/presentation_console_commands.h"
#include "runtime/console/runtime_console_commands.h"
#include "services/network/qor_network_manager.h"

namespace qor {

namespace {

// A name's position here is its rank in the table, so moving an entry moves its command. Names are
// compared exactly, including case.
constexpr std::string_view kOrder[] = {
    "SetGyroSpeedFactorXY",
    "SetGyroStartThresholdXY",
    "SetGyroInverseX",
    "SetGyroInverseY",
    "SetGyroLerpSpeedXY",
    "SetTargetFrameRate",
    "SetSceneObjectActive",
    "SetPostProcessingActive",
    "SetDragThresholdFactor",
    "ShowCurrentDragThreshold",
    "SetCurrentDragThreshold",
    "ShowRenderPipelineDebugger",
    "HideRenderPipelineDebugger",
    "DumpProfilerToConsole",
    "ShowProfiler",
    "HideProfiler",
    "DrawColliders",
    "DrawBVHTree",
    "SetAdditionalNetworkDelay",
    "ShowInputManagerStatus",
    "SwitchGestureBackend",
    "ShowHostLuaRefs",
    "GCCommand",
    "SetLoadingCapacity",
    "ReplaceUpdateServerUrl",
    "SetLuaDebugMode",
    "Test_C",
    "Test_D",
    "ShowQorGuiManagerDebugStatus",
    "SetDeadzone",
};

}  // namespace

std::span<const std::string_view> ConsoleCommandOrder() { return kOrder; }

const std::vector<QorConsoleCommand>& ConsoleCommandTable() {
    static const std::vector<QorConsoleCommand> table = [] {
        // Every layer's table, from the bottom layer up.
        std::vector<QorConsoleCommand> all;
        // The braced list compiles only while these functions share one return type. Their order
        // decides the order of commands whose ranks are equal.
        for (const auto part :
             {QorProfilingUtility::ConsoleCommands(), RuntimeConsoleCommands(), LoadConsoleCommands(),
              PhysicsConsoleCommands(), NetworkConsoleCommands(), PresentationConsoleCommands(), GuiConsoleCommands(),
              OnScreenStickConsoleCommands(), GameGuiConsoleCommands(), ConsoleTestCommands()}) {
            all.insert(all.end(), part.begin(), part.end());
        }
        // SetGyroSpeedFactorXY ranks 0 and SetDeadzone 29; for a name not in the list, find
        // returns the end, which gives 30 and puts the command last.
        const auto rank = [](const QorConsoleCommand& command) {
            return static_cast<std::size_t>(std::find(std::begin(kOrder), std::end(kOrder), command.name) -
                                            std::begin(kOrder));
        };
        // The sort must be stable: unlisted commands all share one rank, and only stability keeps
        // them in the order they were joined.
        std::stable_sort(all.begin(), all.end(),
                         [&](const QorConsoleCommand& a, const QorConsoleCommand& b) { return rank(a) < rank(b); });
        return all;
    }();
    return table;
}

}  // namespace qor
