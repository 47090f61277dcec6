#pragma once
// What the display commands need of the game's drag threshold helper, which
// lives in the game's interface layer; the program installs it. Without it the
// threshold stays as the event system has it.
namespace qor {

class IQorDragThreshold {
public:
    static constexpr const char* kServiceName = "IQorDragThreshold";
    virtual ~IQorDragThreshold() = default;
    // The event system's threshold for menus, and for play.
    virtual void SetOutsideThreshold() {}
    virtual void SetInGameThreshold() {}
};

}  // namespace qor
