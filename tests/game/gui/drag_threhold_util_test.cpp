#include "game/gui/drag_threhold_util.h"

#include <gtest/gtest.h>

#include "gui/toolkit/events/event_system.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/core/scene.h"
#include "platform/engine/input/input_screen.h"

namespace qor {
namespace {

// Catches rounding that takes halves up, a negative or huge factor turned into
// a wild int, and a threshold that ignores the dpi.
TEST(DragThreholdUtilTest, PixelsAreInchesTimesDpiHalvesToEven) {
    const struct {
        float inches, dpi;
        int pixels;
    } cases[] = {{0.1f, 160, 16}, {0.5f, 5, 2}, {0.5f, 7, 4}, {-1, 160, 0}, {1e30f, 160, 2147483647}};
    for (const auto& c : cases) EXPECT_EQ(DragThreholdUtil::PixelsFor(c.inches, c.dpi), c.pixels) << c.inches;
}

// Catches the two commands using one factor, the event system left unchanged
// and the line not logged.
TEST(DragThreholdUtilTest, SetsTheEventSystemAndLogs) {
    engine::LogCapture log;
    engine::Scene scene{"Gui"};
    auto object = scene.CreateObject("events");
    auto system = object->AddComponent<EventSystem>();
    const float dpi = engine::GetScreenDpi();
    engine::SetScreenDpi(200);
    DragThreholdUtil util;
    util.SetOutsideThreshold();
    EXPECT_EQ(system->pixelDragThreshold(), 20);
    util.SetInGameThreshold();
    EXPECT_EQ(system->pixelDragThreshold(), 10);
    std::size_t lines = 0;
    for (const auto& e : log.Entries())
        lines += e.message.find("Auto set drag threshold to 10, screen dpi(200), factor(0.05).") != std::string::npos;
    EXPECT_EQ(lines, 1u);
    engine::SetScreenDpi(dpi);
}

}  // namespace
}  // namespace qor
