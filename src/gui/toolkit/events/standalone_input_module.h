#pragma once
// The input module for screens with mouse, touch and navigation input: touches,
// or the mouse when there are none, then move, submit and cancel to the
// selected object. A held direction repeats after a delay.
#include <memory>
#include <string>

#include "gui/toolkit/events/pointer_input_module.h"

namespace qor {

class StandaloneInputModule : public PointerInputModule {
public:
    enum class InputMode { Mouse = 0, Buttons = 1 };

    StandaloneInputModule() = default;
    StandaloneInputModule(const StandaloneInputModule& other);
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<StandaloneInputModule>(*this); }

    InputMode inputMode() const { return InputMode::Mouse; }
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    std::string submitButton = "Submit";
    std::string cancelButton = "Cancel";
    // Repeats per second of a held direction, after repeatDelay seconds.
    float inputActionsPerSecond = 10.0f;
    float repeatDelay = 0.5f;
    bool forceModuleActive = false;

    void UpdateModule() override;
    bool IsModuleSupported() const override;
    bool ShouldActivateModule() const override;
    void ActivateModule() override;
    void DeactivateModule() override;
    void Process() override;

protected:
    bool SendSubmitEventToSelectedObject();
    bool SendMoveEventToSelectedObject();
    bool SendUpdateEventToSelectedObject();
    void ProcessMouseEvent();
    void ProcessMousePress(MouseButtonEventData& data);

private:
    engine::Vector2 GetRawMoveVector() const;

    float m_PrevActionTime = 0.0f;
    engine::Vector2 m_LastMoveVector;
    int m_ConsecutiveMoveCount = 0;
    GameObjectRef m_CurrentFocusedGameObject;
};

}  // namespace qor
