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
    util.inchesDragThreshold = 0.1f;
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

// Catches the product taken in double (0.05 x 450 is then past 22.5 and goes
// up), a start that lowers a larger threshold, and the console commands not
// reaching the instance.
TEST(DragThreholdUtilTest, FiguresInSinglePrecisionAndTheConsole) {
    engine::LogCapture log;
    engine::Scene scene{"Gui"};
    auto system = scene.CreateObject("events")->AddComponent<EventSystem>();
    const float dpi = engine::GetScreenDpi();
    DragThreholdUtil util;
    ASSERT_EQ(DragThreholdUtil::instance(), &util);
    const struct {
        float dpi;
        int factorPixels, startPixels;
    } cases[] = {{160, 8, 10}, {450, 22, 22}, {30, 2, 10}};
    for (const auto& c : cases) {
        engine::SetScreenDpi(c.dpi);
        util.SetDragThresholdFactor(0.05f);
        EXPECT_EQ(system->pixelDragThreshold(), c.factorPixels) << c.dpi;
        system->SetPixelDragThreshold(10);
        util.Start();
        EXPECT_EQ(system->pixelDragThreshold(), c.startPixels) << c.dpi;
    }
    const auto command = [](std::string_view name, std::initializer_list<std::string> words) {
        for (const QorConsoleCommand& c : GameGuiConsoleCommands())
            if (c.name == name) return c.Invoke(words);
        return std::optional<std::string>("no command");
    };
    EXPECT_EQ(command("SetCurrentDragThreshold", {"12"}), std::nullopt);
    EXPECT_EQ(system->pixelDragThreshold(), 12);
    EXPECT_EQ(command("ShowCurrentDragThreshold", {}), "Current drag threshold: 12, screen dpi(30)");
    EXPECT_THROW(command("SetCurrentDragThreshold", {"12px"}), std::invalid_argument);
    EXPECT_EQ(system->pixelDragThreshold(), 12);
    EXPECT_EQ(command("SetDragThresholdFactor", {"0.1"}), std::nullopt);
    EXPECT_EQ(system->pixelDragThreshold(), 3);
    engine::SetScreenDpi(dpi);
}

}  // namespace
}  // namespace qor
