#include "game/gui/drag_threhold_util.h"

#include <cmath>
#include <limits>

#include "foundation/log/qor_logger.h"
#include "gui/toolkit/events/event_system.h"
#include "platform/engine/input/input_screen.h"

namespace qor {

int DragThreholdUtil::PixelsFor(float inches, float dpi) {
    const double pixels = std::nearbyint(static_cast<double>(inches) * dpi);
    // A factor from the settings may be anything; the threshold stays a sane int.
    if (!(pixels > 0)) return 0;
    return pixels < std::numeric_limits<int>::max() ? static_cast<int>(pixels) : std::numeric_limits<int>::max();
}

void DragThreholdUtil::Apply(float inches) {
    // A device that does not know its dpi reports 0; the default stands in.
    const float dpi = engine::GetEffectiveScreenDpi();
    const int pixels = PixelsFor(inches, dpi);
    if (EventSystem* system = EventSystem::current()) system->SetPixelDragThreshold(pixels);
    QorLogger::Info({"Qor", "Gui"}, "Auto set drag threshold to {0}, screen dpi({1}), factor({2}).", pixels, dpi,
                    inches);
}

}  // namespace qor
