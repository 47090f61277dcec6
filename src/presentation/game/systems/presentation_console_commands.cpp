#include "presentation/game/systems/presentation_console_commands.h"

#include <vector>

#include "presentation/game/systems/scene_console_commands.h"
#include "presentation/render/render_pipeline_debugger.h"

namespace qor {

std::span<const QorConsoleCommand> PresentationConsoleCommands() {
    // Built once on first use; the parts are constant tables of other files.
    static const std::vector<QorConsoleCommand> commands = [] {
        std::vector<QorConsoleCommand> all;
        for (const auto part : {RenderConsoleCommands(), SceneConsoleCommands()}) {
            all.insert(all.end(), part.begin(), part.end());
        }
        return all;
    }();
    return commands;
}

}  // namespace qor
