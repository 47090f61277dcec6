/*
 * Turns the path of a line comp into spheres and segments on the given drawer, keeping no state
 * between calls.
 */
#include "presentation/game/systems/line_renderer_debug_draw.h"

#include "ecs/archetype.h"
#include "presentation/game/comps/game_comps.h"

namespace qor {

void QorDrawLineRendererComp(const QorDef* context, IQorDebugDrawer& drawer) {
    const auto* archetype = dynamic_cast<const QorArchetype*>(context);
    LineRendererComp comp{};
    if (archetype == nullptr || !archetype->TryGetComp(comp) || !comp.path) return;
    const std::vector<FVector3>& path = *comp.path;
    for (std::size_t i = 0; i < path.size(); ++i) {
        drawer.DrawSphere(path[i], fix::One, comp.pointColor);
        // The last point has no successor: 3 points give 3 spheres and 2 lines.
        if (i + 1 < path.size()) drawer.DrawLine(path[i], path[i + 1], comp.lineColor);
    }
}

}  // namespace qor
