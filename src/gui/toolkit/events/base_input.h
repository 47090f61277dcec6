/*
 * Puts the engine's polling input behind virtual methods, so an input module can be fed by a
 * subclass instead. Each method fetches the host loop's input afresh through legacy() and forwards
 * to it; no state is held here, so a changed host loop is picked up on the next call. Getters fall
 * back to a neutral value and setters do nothing when there is no loop.
 */
#pragma once
// What an input module reads of the engine's polling input. Modules read it
// through `input`, so a test or a screen can put an override in its place.
#include <memory>
#include <string>

#include "gui/toolkit/events/ui_behaviour.h"
#include "platform/engine/input/legacy_input.h"

namespace qor {

// Clone builds a plain BaseInput, so a subclass that adds behaviour or state needs its own Clone,
// or its copy loses both.
class BaseInput : public UIBehaviour {
public:
    BaseInput() = default;
    BaseInput(const BaseInput&) = default;
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<BaseInput>(*this); }

    virtual std::string compositionString() const { return legacy() ? legacy()->compositionString : std::string(); }
    virtual engine::IMECompositionMode imeCompositionMode() const {
        return legacy() ? legacy()->imeCompositionMode : engine::IMECompositionMode::Auto;
    }
    virtual void SetImeCompositionMode(engine::IMECompositionMode mode) {
        // Without a loop the mode is dropped, not remembered for a loop that starts later.
        if (auto* in = legacy()) in->imeCompositionMode = mode;
    }
    virtual engine::Vector2 compositionCursorPos() const {
        return legacy() ? legacy()->compositionCursorPos : engine::Vector2{};
    }
    virtual void SetCompositionCursorPos(engine::Vector2 pos) {
        if (auto* in = legacy()) in->compositionCursorPos = pos;
    }
    // The null test comes first and short-circuits, so without a loop this is false and nothing is
    // dereferenced. The button queries below follow the same pattern.
    virtual bool mousePresent() const { return legacy() && legacy()->mousePresent; }
    virtual bool GetMouseButtonDown(int button) const { return legacy() && legacy()->GetMouseButtonDown(button); }
    virtual bool GetMouseButtonUp(int button) const { return legacy() && legacy()->GetMouseButtonUp(button); }
    virtual bool GetMouseButton(int button) const { return legacy() && legacy()->GetMouseButton(button); }
    virtual engine::Vector2 mousePosition() const { return legacy() ? legacy()->mousePosition : engine::Vector2{}; }
    virtual engine::Vector2 mouseScrollDelta() const {
        return legacy() ? legacy()->mouseScrollDelta : engine::Vector2{};
    }
    virtual bool touchSupported() const { return legacy() && legacy()->touchSupported; }
    virtual int touchCount() const { return legacy() ? legacy()->touchCount() : 0; }
    // Without a loop touchCount() is 0 and any index gives a default Touch.
    virtual engine::Touch GetTouch(int index) const { return legacy() ? legacy()->GetTouch(index) : engine::Touch{}; }
    virtual float GetAxisRaw(const std::string& axisName) const {
        return legacy() ? legacy()->GetAxisRaw(axisName) : 0;
    }
    virtual bool GetButtonDown(const std::string& buttonName) const {
        return legacy() && legacy()->GetButtonDown(buttonName);
    }

private:
    // The current host loop's input; none without a loop (everything reads as idle).
    static engine::LegacyInput* legacy();
};

}  // namespace qor
