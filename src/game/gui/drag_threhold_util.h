#pragma once
// The event system's drag threshold in inches: one factor for menus, one for
// play, each times the screen's dots per inch, to the nearest pixel (halves to
// even). The display commands reach the single instance through the program.
#include "commands/qor_drag_threshold.h"

namespace qor {

class DragThreholdUtil final : public IQorDragThreshold {
public:
    float outsideThresholdInches = 0.1f;
    float inGameThresholdInches = 0.05f;

    void SetOutsideThreshold() override { Apply(outsideThresholdInches); }
    void SetInGameThreshold() override { Apply(inGameThresholdInches); }
    // The threshold in pixels for the factor at the dpi.
    static int PixelsFor(float inches, float dpi);

private:
    static void Apply(float inches);
};

}  // namespace qor
