#pragma once
// The base of the input modules that read the engine's polling input for
// screens with their own event system: pointer data per pointer id, the
// raycast for it, and the shared press, release, move and drag processing.
#include <array>
#include <map>
#include <memory>

#include "gui/toolkit/events/base_input_module.h"

namespace qor {

class PointerInputModule : public BaseInputModule {
public:
    static constexpr int kMouseLeftId = -1;
    static constexpr int kMouseRightId = -2;
    static constexpr int kMouseMiddleId = -3;
    static constexpr int kFakeTouchesId = -4;

    // One button's data of this frame; `buttonData` lives as long as the module's pointer data.
    struct MouseButtonEventData {
        PointerEventData::FramePressState buttonState = PointerEventData::FramePressState::NotChanged;
        PointerEventData* buttonData = nullptr;
        bool PressedThisFrame() const;
        bool ReleasedThisFrame() const;
    };

    class MouseState {
    public:
        bool AnyPressesThisFrame() const;
        bool AnyReleasesThisFrame() const;
        MouseButtonEventData& GetButtonState(PointerEventData::InputButton button);
        void SetButtonState(PointerEventData::InputButton button, PointerEventData::FramePressState stateForMouseButton,
                            PointerEventData* data);

    private:
        std::array<MouseButtonEventData, 3> m_TrackedButtons{};
    };

    // The pointer has entered an object (the last data of that id).
    bool IsPointerOverGameObject(int pointerId) const override;

protected:
    PointerInputModule() = default;
    // A copy starts without pointer data.
    PointerInputModule(const PointerInputModule& other) : BaseInputModule(other) {}

    // The data of `id`, made when missing (then true). Valid until it is removed.
    bool GetPointerData(int id, PointerEventData*& data, bool create);
    void RemovePointerData(const PointerEventData& data);
    // The touch's data, reset, positioned and raycast; `pressed` and `released` as the phase says.
    PointerEventData& GetTouchPointerEventData(const engine::Touch& input, bool& pressed, bool& released);
    static void CopyFromTo(const PointerEventData& from, PointerEventData& to);
    PointerEventData::FramePressState StateForMouseButton(int buttonId);
    // The three mouse buttons' data of this frame, raycast once for the left one.
    MouseState& GetMousePointerEventData();
    // Null when the pointer has no data.
    PointerEventData* GetLastPointerEventData(int id) const;
    static bool ShouldStartDrag(engine::Vector2 pressPos, engine::Vector2 currentPos, float threshold,
                                bool useDragThreshold);
    virtual void ProcessMove(PointerEventData& pointerEvent);
    virtual void ProcessDrag(PointerEventData& pointerEvent);
    // Exits every pointer, forgets their data and clears the selection.
    void ClearSelection();
    void DeselectIfSelectionChanged(const GameObjectRef& currentOverGo, BaseEventData& pointerEvent);

    // The shared halves of a press and a release: the press bookkeeping, the
    // selection, (for touches, entering first) down or the click handler, click
    // counting, the potential drag; then up, click or drop, end of drag.
    void PressPointer(PointerEventData& pointerEvent, const GameObjectRef& currentOverGo, bool enterFirst);
    void ReleasePointer(PointerEventData& pointerEvent, const GameObjectRef& currentOverGo);
    // Touch presses and releases, which also enter and leave the pointer's object.
    void ProcessTouchPress(PointerEventData& pointerEvent, bool pressed, bool released);
    // Every direct touch of the frame; true when there was one.
    bool ProcessTouchEvents();
    // A mouse release: ReleasePointer, then the pointer enters what it is over now.
    void ReleaseMouse(PointerEventData& pointerEvent, const GameObjectRef& currentOverGo);
    // The per-frame update of both subclasses: without the focus a drag under
    // way is released where the pointer is; otherwise the mouse position is tracked.
    void TrackMouseOrReleaseDrag();

    // Seconds since start-up, not scaled; 0 without a host loop.
    static float unscaledTime();

    std::map<int, std::unique_ptr<PointerEventData>> m_PointerData;
    // The pointer data the last press or release went through; none once its data is removed.
    PointerEventData* m_InputPointerEvent = nullptr;
    engine::Vector2 m_LastMousePosition;
    engine::Vector2 m_MousePosition;

private:
    void Raycast(PointerEventData& data);
    MouseState m_MouseState;
};

}  // namespace qor
