/*
 * Matches the child count against a list of spacings every frame, looking up the grid until one is
 * found.
 */
#include "game/gui/utilities/auto_grid_settings.h"

#include "gui/toolkit/layout/layout_group.h"
#include "platform/engine/core/game_object.h"
#include "platform/engine/core/transform.h"

namespace qor {

void AutoGridSettings::OnUpdate() {
    if (!grid_) grid_ = gameObject().GetComponent<GridLayoutGroup>();
    GridLayoutGroup* grid = grid_.get();
    if (grid == nullptr) return;
    // Integer division: 6, 7 and 8 children all give size 2.
    const int size = static_cast<int>(transform().childCount()) / 3;
    for (const Spacing& entry : spacings) {
        if (entry.size != size) continue;
        grid->SetSpacing(entry.spacing);
        return;
    }
}

}  // namespace qor
