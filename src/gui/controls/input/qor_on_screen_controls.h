#pragma once
// Touch controls that feed the input actions as a gamepad stick and button
// would: each is an on-screen control bound in its template to a control path,
// and what it sends reaches the actions (and so the frame record) through the
// virtual device at that path. The stick is driven by the game's stick holder,
// which passes it the pointer events around it and says whether it follows the
// finger; only one stick exists at a time.
#include <memory>
#include <span>
#include <string>

#include "foundation/util/console_services.h"
#include "gui/toolkit/events/event_data.h"
#include "gui/toolkit/events/event_handlers.h"
#include "platform/engine/base/math_types.h"
#include "platform/engine/canvas/rect_transform.h"
#include "platform/engine/core/on_screen_control.h"

namespace qor {

template <typename T>
struct QorReflect;

class Image;

// v shortened to the length `range` when longer; (0, 0) for a range of 0 or less.
engine::Vector2 QorShortenToRange(engine::Vector2 v, float range);

// Sends 1.0 on press and 0.0 on release, nothing in between.
class QorOnScreenButton final : public engine::OnScreenControl, public IPointerDownHandler, public IPointerUpHandler {
    friend struct QorReflect<QorOnScreenButton>;

public:
    QorOnScreenButton() = default;
    QorOnScreenButton(const QorOnScreenButton& other) : OnScreenControl(other), m_ControlPath(other.m_ControlPath) {}
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<QorOnScreenButton>(*this); }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

    std::string m_ControlPath;

protected:
    std::string controlPathInternal() const override { return m_ControlPath; }
    engine::InputControlKind controlKind() const override { return engine::InputControlKind::Button; }
};

class QorOnScreenStick final : public engine::OnScreenControl {
    friend struct QorReflect<QorOnScreenStick>;

public:
    QorOnScreenStick() = default;
    QorOnScreenStick(const QorOnScreenStick& other);
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<QorOnScreenStick>(*this); }
    void RemapReferences(const engine::ObjectRemap& remap) override;

    // The registered stick; none logs "QorOnScreenStick instance not found".
    // Valid until that stick is destroyed.
    static QorOnScreenStick* instance();
    // The instance's dead zone, in units of the movement range; nothing without one.
    static void SetDeadzone(float deadzone);

    float movementRange() const { return m_MovementRange; }
    void SetMovementRange(float range) { m_MovementRange = range; }
    // Sends the direction when it is longer than the dead zone, else (0, 0).
    void SetDirection(engine::Vector2 direction);
    // Called by the stick holder; a null event raises an argument error.
    void OnPointerDown(PointerEventData* eventData, bool follow);
    void OnDrag(PointerEventData* eventData, bool follow);
    void OnPointerUp(PointerEventData* eventData);
    engine::Vector2 direction() const { return m_Direction; }

    float deadzoneMin = 0.0f;
    engine::Handle<Image> handle;
    std::string m_ControlPath;

protected:
    std::string controlPathInternal() const override { return m_ControlPath; }
    engine::InputControlKind controlKind() const override { return engine::InputControlKind::Vector2; }
    void OnCreated() override;
    void OnEnabled() override;
    void OnDestroyed() override;

private:
    static inline QorOnScreenStick* instance_ = nullptr;

    engine::Vector2 Clamp(engine::Vector2 v) const;
    // The event's position in the rectangle's local space, seen by its press camera.
    static engine::Vector2 PointerIn(const engine::RectTransform& rect, const PointerEventData& eventData);
    engine::RectTransform& rect() const;
    engine::RectTransform* knob() const;
    void SetKnob(engine::Vector2 anchored);

    float m_MovementRange = 50.0f;
    engine::Vector2 m_StartPos;
    engine::Vector2 m_PointerDownPos;
    engine::Vector2 m_Direction;
    engine::Vector2 m_CurrentPos;
    bool m_Activated = false;
};

// "SetDeadzone" (help "Set Stick Deadzone"): the stick's dead zone from a number.
// Valid for the whole program.
std::span<const QorConsoleCommand> OnScreenStickConsoleCommands();

}  // namespace qor
