#pragma once
// The input module for touch screens; where the input reports no touch support
// (a forced module on a desktop) the left mouse button acts as one touch.
#include <memory>

#include "gui/toolkit/events/pointer_input_module.h"

namespace qor {

class TouchInputModule : public PointerInputModule {
public:
    TouchInputModule() = default;
    TouchInputModule(const TouchInputModule& other)
        : PointerInputModule(other), forceModuleActive(other.forceModuleActive) {}
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<TouchInputModule>(*this); }

    bool forceModuleActive = false;

    void UpdateModule() override;
    bool IsModuleSupported() const override;
    bool ShouldActivateModule() const override;
    void Process() override;
    void DeactivateModule() override;

private:
    bool UseFakeInput() const { return !input().touchSupported(); }
    void FakeTouches();
};

}  // namespace qor
