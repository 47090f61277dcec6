#pragma once
// The records that interface events carry: the base records, axis and pointer
// data, and one raycast hit. Pointer data of the framework's input module also
// carries the recorded engine interface events of its step.
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/base/math_types.h"
#include "platform/engine/core/game_object.h"
#include "platform/engine/core/object.h"
#include "platform/engine/render/render_objects.h"
#include "runtime/input/qor_input_event_info.h"

namespace qor {

class EventSystem;
class BaseInputModule;
class BaseRaycaster;

using GameObjectRef = engine::Handle<engine::GameObject>;

enum class MoveDirection { Left = 0, Up = 1, Right = 2, Down = 3, None = 4 };

class AbstractEventData {
public:
    virtual ~AbstractEventData() = default;
    virtual void Reset() { m_Used = false; }
    virtual void Use() { m_Used = true; }
    virtual bool used() const { return m_Used; }

protected:
    bool m_Used = false;
};

class BaseEventData : public AbstractEventData {
public:
    // The event system must outlive the record.
    explicit BaseEventData(EventSystem* eventSystem) : m_EventSystem(eventSystem) {}
    BaseInputModule* currentInputModule() const;
    GameObjectRef selectedObject() const;
    void SetSelectedObject(const GameObjectRef& value);
    EventSystem* eventSystem() const { return m_EventSystem; }

private:
    EventSystem* m_EventSystem;
};

class AxisEventData : public BaseEventData {
public:
    using BaseEventData::BaseEventData;
    engine::Vector2 moveVector;
    MoveDirection moveDir = MoveDirection::None;
};

struct RaycastResult {
    GameObjectRef gameObject;
    engine::Handle<BaseRaycaster> module;
    float distance = 0.0f;
    float index = 0.0f;
    int depth = 0;
    int sortingLayer = 0;
    int sortingOrder = 0;
    engine::Vector3 worldPosition;
    engine::Vector3 worldNormal;
    engine::Vector2 screenPosition;
    int displayIndex = 0;

    bool isValid() const;
    void Clear();
    // For debugging: empty when not valid.
    std::string ToString() const;
};

class PointerEventData : public BaseEventData {
public:
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };
    enum class FramePressState { Pressed = 0, Released = 1, PressedAndReleased = 2, NotChanged = 3 };

    explicit PointerEventData(EventSystem* eventSystem);

    GameObjectRef pointerEnter;
    GameObjectRef lastPress;
    GameObjectRef rawPointerPress;
    GameObjectRef pointerDrag;
    GameObjectRef pointerClick;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    std::vector<GameObjectRef> hovered;
    bool eligibleForClick = false;
    int pointerId = -1;
    engine::Vector2 position;
    engine::Vector2 delta;
    engine::Vector2 pressPosition;
    engine::Vector3 worldPosition;
    engine::Vector3 worldNormal;
    float clickTime = 0.0f;
    int clickCount = 0;
    engine::Vector2 scrollDelta;
    bool useDragThreshold = true;
    bool dragging = false;
    InputButton button = InputButton::Left;

    const GameObjectRef& pointerPress() const { return m_PointerPress; }
    // A different object moves the old one into lastPress.
    void SetPointerPress(const GameObjectRef& value);
    bool IsPointerMoving() const { return delta.x != 0.0f || delta.y != 0.0f; }
    bool IsScrolling() const { return scrollDelta.x != 0.0f || scrollDelta.y != 0.0f; }
    // The event camera of the raycast's module; the GUI's camera without one.
    const engine::Camera* enterEventCamera() const;
    const engine::Camera* pressEventCamera() const;
    // The current run's GUI camera (see IQorGuiCameraSource); none without a run.
    static const engine::Camera* defaultUICamera();

private:
    GameObjectRef m_PointerPress;
};

class QorPointerEventData : public PointerEventData {
public:
    using PointerEventData::PointerEventData;
    // None until the input module assigns a recorded list.
    std::optional<std::vector<QorEventInfo>> events;
    engine::Vector2 relativePosition;
};

// How the toolkit reaches the current run's GUI camera, a service
// (foundation/util/qor_service.h) installed by the GUI layer above.
class IQorGuiCameraSource {
public:
    static constexpr const char* kServiceName = "IQorGuiCameraSource";
    virtual ~IQorGuiCameraSource() = default;
    // False when there is no run with a GUI manager; `camera` may then stay none.
    virtual bool GetGuiCamera(engine::Handle<engine::Camera>& camera) {
        camera = nullptr;
        return false;
    }
};

}  // namespace qor
