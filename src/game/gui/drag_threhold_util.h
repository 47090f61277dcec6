#pragma once
// The event system's drag threshold in inches: one factor for menus, one for
// play, each times the screen's dots per inch, to the nearest pixel (halves to
// even), in single precision. The program makes the one utility, the display
// commands' service; it is the instance while it lives.
#include <span>
#include <string>

#include "commands/qor_drag_threshold.h"
#include "foundation/util/console_services.h"

namespace qor {

class EventSystem;

class DragThreholdUtil final : public IQorDragThreshold {
public:
    DragThreholdUtil();
    ~DragThreholdUtil() override;
    DragThreholdUtil(const DragThreholdUtil&) = delete;
    DragThreholdUtil& operator=(const DragThreholdUtil&) = delete;

    // The utility made last that still lives; none logs "DragThreholdUtil instance not found".
    static DragThreholdUtil* instance();

    float inchesDragThreshold = 0.05f;
    float inGameInchesDragThreshold = 0.05f;
    // The event system set; none means the current one.
    EventSystem* eventSystem = nullptr;

    // At start: the factor's pixels, unless the event system already asks for more.
    void Start();
    void SetOutsideThreshold() override { SetDragThresholdFactor(inchesDragThreshold); }
    void SetInGameThreshold() override { SetDragThresholdFactor(inGameInchesDragThreshold); }
    void SetDragThresholdFactor(float factor);
    void SetCurrentDragThreshold(int pixels);
    std::string ShowCurrentDragThreshold() const;

    // The threshold in pixels for the factor at the dpi.
    static int PixelsFor(float inches, float dpi);

private:
    EventSystem* System() const;
};

// The game interface's console commands: "SetDragThresholdFactor",
// "ShowCurrentDragThreshold" and "SetCurrentDragThreshold", on the instance,
// then the gyro manager's five setters (gyro/gyro_manager.h).
std::span<const QorConsoleCommand> GameGuiConsoleCommands();

}  // namespace qor
