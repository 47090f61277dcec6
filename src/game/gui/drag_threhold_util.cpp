/*
 * Turns a drag threshold given in inches into pixels for the screen's dpi and hands it to the
 * event system, which holds the value. Start does this once with the configured inches; console
 * commands can later set a new factor or a plain pixel count, and show the current one. The
 * command handlers are free functions, so they reach the component through the single instance
 * pointer that its constructor and destructor maintain.
 */
#include "game/gui/drag_threhold_util.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/log/qor_logger.h"
#include "game/gui/gyro/gyro_manager.h"
#include "gui/toolkit/events/event_system.h"
#include "platform/engine/input/input_screen.h"

namespace qor {

namespace {

// The instance constructed last. Null before the first one and after that one is destroyed.
DragThreholdUtil* g_instance = nullptr;

// Rounds a float to the nearest int, halves to even, kept inside int.
int RoundPixels(float value) {
    const float rounded = std::nearbyint(value);
    // Negative values and NaN end here as 0, since neither compares greater than zero.
    if (!(rounded > 0)) return 0;
    // The int maximum becomes 2147483648 as a float, one past the range, so the comparison must be
    // strict: casting that value would be undefined.
    return rounded < static_cast<float>(std::numeric_limits<int>::max()) ? static_cast<int>(rounded)
                                                                         : std::numeric_limits<int>::max();
}

}  // namespace

DragThreholdUtil::DragThreholdUtil() { g_instance = this; }

DragThreholdUtil::~DragThreholdUtil() {
    // An older instance destroyed after a newer one was made must not clear the newer one's
    // pointer.
    if (g_instance == this) g_instance = nullptr;
}

DragThreholdUtil* DragThreholdUtil::instance() {
    if (g_instance == nullptr) QorLogger::Error({"QOR", "DragThreholdUtil"}, "DragThreholdUtil instance not found");
    return g_instance;
}

EventSystem* DragThreholdUtil::System() const { return eventSystem != nullptr ? eventSystem : EventSystem::current(); }

// The product in single precision: 0.05 × 450 is 22.5 there and rounds to 22.
int DragThreholdUtil::PixelsFor(float inches, float dpi) { return RoundPixels(inches * dpi); }

void DragThreholdUtil::Start() {
    const float dpi = engine::GetEffectiveScreenDpi();
    EventSystem* system = System();
    float pixels = inchesDragThreshold * dpi;
    // The threshold already set acts as a floor. With 0.05 inches and 10 pixels set, 96 dpi gives
    // 4.8 and stays at 10, while 450 dpi gives 22.5 and becomes 22.
    if (system != nullptr) pixels = std::max(pixels, static_cast<float>(system->pixelDragThreshold()));
    if (system != nullptr) system->SetPixelDragThreshold(RoundPixels(pixels));
    QorLogger::Info({"QOR", "DragThreholdUtil"}, "Auto set drag threshold to {0}, screen dpi({1}), factor({2}).",
                    pixels, dpi, inchesDragThreshold);
}

void DragThreholdUtil::SetDragThresholdFactor(float factor) {
    const float dpi = engine::GetEffectiveScreenDpi();
    // No floor applies here, unlike in Start, so a factor can also lower the threshold: 0.05 at 96
    // dpi sets 5. The factor is not stored in inchesDragThreshold.
    const int pixels = PixelsFor(factor, dpi);
    if (EventSystem* system = System()) system->SetPixelDragThreshold(pixels);
    QorLogger::Info({"QOR", "DragThreholdUtil"}, "Auto set drag threshold to {0}, screen dpi({1}), factor({2}).",
                    pixels, dpi, factor);
}

void DragThreholdUtil::SetCurrentDragThreshold(int pixels) {
    // Goes to the current event system even when the eventSystem member names another;
    // ShowCurrentDragThreshold reads from the same place.
    if (EventSystem* system = EventSystem::current()) system->SetPixelDragThreshold(pixels);
    QorLogger::Info({"QOR", "DragThreholdUtil"}, "Set drag threshold to {0}, screen dpi({1}).", pixels,
                    engine::GetEffectiveScreenDpi());
}

std::string DragThreholdUtil::ShowCurrentDragThreshold() const {
    const EventSystem* system = EventSystem::current();
    return Format("Current drag threshold: {0}, screen dpi({1})", system ? system->pixelDragThreshold() : 0,
                  engine::GetEffectiveScreenDpi());
}

namespace {

void SetFactorCommand(float factor) {
    if (DragThreholdUtil* util = DragThreholdUtil::instance()) util->SetDragThresholdFactor(factor);
}

std::string ShowCommand() {
    const DragThreholdUtil* util = DragThreholdUtil::instance();
    // Without an instance the command answers with an empty text, and instance() has already
    // logged the error.
    return util ? util->ShowCurrentDragThreshold() : std::string();
}

void SetCurrentCommand(int threshold) {
    if (DragThreholdUtil* util = DragThreholdUtil::instance()) util->SetCurrentDragThreshold(threshold);
}

// The strings after the description name the handler's parameters in order, so they must match its
// signature. The gyro entries bind GyroManager's functions directly and need no DragThreholdUtil.
const QorConsoleCommand kCommands[] = {
    QorConsoleCommand::Of<&SetFactorCommand>("SetDragThresholdFactor", "Show Current Drag Threshold Factor", "factor"),
    QorConsoleCommand::Of<&ShowCommand>("ShowCurrentDragThreshold", "Show Current Drag Threshold"),
    QorConsoleCommand::Of<&SetCurrentCommand>("SetCurrentDragThreshold", "Set Current Drag Threshold", "threshold"),
    QorConsoleCommand::Of<&GyroManager::SetGyroSpeedFactorXY>("SetGyroSpeedFactorXY", "", "x", "y"),
    QorConsoleCommand::Of<&GyroManager::SetGyroStartThresholdXY>("SetGyroStartThresholdXY", "", "x", "y"),
    QorConsoleCommand::Of<&GyroManager::SetGyroInverseX>("SetGyroInverseX", "", "inverse"),
    QorConsoleCommand::Of<&GyroManager::SetGyroInverseY>("SetGyroInverseY", "", "inverse"),
    QorConsoleCommand::Of<&GyroManager::SetGyroLerpSpeedXY>("SetGyroLerpSpeedXY", "", "x", "y"),
};

}  // namespace

// The span does not own the entries; it stays valid because the array has static storage.
std::span<const QorConsoleCommand> GameGuiConsoleCommands() { return kCommands; }

}  // namespace qor
