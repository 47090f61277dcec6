/*
 * Feeds pointer presses and drags into on-screen controls, as 0 or 1 for a button and as a
 * direction for a stick. The stick takes the pointer's local position less m_StartPos, shortens it
 * to the movement range, moves the knob there and divides by the range. SetDirection applies the
 * dead zone before sending. The rest position is recorded the first time the stick is enabled, and
 * a following drag moves the stick on from the m_CurrentPos that a following press stored.
 */
#include "gui/controls/input/qor_on_screen_controls.h"

#include <cmath>

#include "foundation/errors/errors.h"
#include "foundation/log/qor_logger.h"
#include "gui/toolkit/graphics/image.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/canvas/rect_transform.h"
#include "platform/engine/core/game_object.h"
#include "platform/engine/core/scene.h"

namespace qor {

void QorOnScreenButton::OnPointerDown(PointerEventData&) { SendValueToControl(engine::InputValue::Float(1.0f)); }

void QorOnScreenButton::OnPointerUp(PointerEventData&) { SendValueToControl(engine::InputValue::Float(0.0f)); }

// Copies the settings only. Positions, direction and m_Activated keep their defaults, so a clone
// reads its own knob's rest position when first enabled.
QorOnScreenStick::QorOnScreenStick(const QorOnScreenStick& other)
    : OnScreenControl(other),
      deadzoneMin(other.deadzoneMin),
      handle(other.handle),
      m_ControlPath(other.m_ControlPath),
      m_MovementRange(other.m_MovementRange) {}

void QorOnScreenStick::RemapReferences(const engine::ObjectRemap& remap) { remap(handle); }

QorOnScreenStick* QorOnScreenStick::instance() {
    if (instance_ == nullptr) QorLogger::Error({"Qor"}, "QorOnScreenStick instance not found");
    return instance_;
}

void QorOnScreenStick::SetDeadzone(float deadzone) {
    if (QorOnScreenStick* stick = instance()) stick->deadzoneMin = deadzone;
}

void QorOnScreenStick::OnCreated() {
    // The first stick keeps the registration. A later one destroys its whole game object and
    // returns before it can overwrite instance_.
    if (instance_ != nullptr && instance_ != this) {
        QorLogger::Error({"Qor"}, "Multiple QorOnScreenStick scripts found, there should only be one.");
        engine::DestroyImmediate(gameObject().handle());
        return;
    }
    instance_ = this;
}

void QorOnScreenStick::OnDestroyed() {
    // A duplicate turned away in OnCreated is not instance_, so its destruction leaves the
    // registered stick in place.
    if (instance_ == this) instance_ = nullptr;
}

void QorOnScreenStick::OnEnabled() {
    OnScreenControl::OnEnabled();
    // The rest position is read once: on a later enable the knob could be off centre, and that
    // would be taken for its rest. The flag is set before the knob check, so a missing handle is
    // logged once.
    if (m_Activated) return;
    m_Activated = true;
    if (knob() == nullptr) {
        engine::LogError("On Screen Stick(" + gameObject().name() + ") has no handle attached.");
        return;
    }
    m_StartPos = knob()->anchoredPosition;
    m_CurrentPos = rect().anchoredPosition;
}

engine::RectTransform& QorOnScreenStick::rect() const { return *gameObject().GetComponent<engine::RectTransform>(); }

// Null without a handle or a RectTransform on its object. SetKnob then does nothing, while the
// direction is still worked out and sent.
engine::RectTransform* QorOnScreenStick::knob() const {
    return handle ? handle->gameObject().GetComponent<engine::RectTransform>().get() : nullptr;
}

void QorOnScreenStick::SetKnob(engine::Vector2 anchored) {
    if (engine::RectTransform* k = knob()) k->SetAnchoredPosition(anchored);
}

engine::Vector2 QorShortenToRange(engine::Vector2 v, float range) {
    const float sq = v.x * v.x + v.y * v.y;
    // Past this test and the next, len is above 0 and can be divided by. For range 50, (60, 80)
    // has length 100 and becomes (30, 40).
    if (sq <= range * range) return v;
    if (range <= 0) return {0, 0};
    const float len = std::sqrt(sq);
    return {v.x / len * range, v.y / len * range};
}

engine::Vector2 QorOnScreenStick::Clamp(engine::Vector2 v) const { return QorShortenToRange(v, m_MovementRange); }

engine::Vector2 QorOnScreenStick::PointerIn(const engine::RectTransform& rect, const PointerEventData& eventData) {
    engine::Vector2 local;
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, eventData.position,
                                                                     eventData.pressEventCamera(), local);
    return local;
}

void QorOnScreenStick::SetDirection(engine::Vector2 direction) {
    const float sq = direction.x * direction.x + direction.y * direction.y;
    // Small values are cut off, not rescaled: with a dead zone of 0.2, (0.1, 0.1) has a squared
    // length of 0.02 against 0.04 and sends (0, 0), while (0.3, 0) goes out as it is. m_Direction
    // is not changed here, so direction() still reports the small movement.
    SendValueToControl(engine::InputValue::Vec2(sq > deadzoneMin * deadzoneMin ? direction : engine::Vector2{0, 0}));
}

namespace {

void Require(const PointerEventData* eventData) {
    if (eventData == nullptr) throw ArgumentError("eventData");
}

// d / R, or (0, 0) for a range of 0 or less.
engine::Vector2 PerRange(engine::Vector2 d, float range) {
    if (range <= 0) return {0, 0};
    return {d.x / range, d.y / range};
}

}  // namespace

void QorOnScreenStick::OnPointerDown(PointerEventData* eventData, bool follow) {
    Require(eventData);
    if (follow) {
        // A following press leaves the knob alone and sends rest. The position read here is the
        // base for OnDrag, and m_StartPos becomes (0, 0), where the release then puts the knob.
        m_CurrentPos = rect().anchoredPosition;
        m_Direction = {0, 0};
        m_StartPos = {0, 0};
        SetDirection({0, 0});
        return;
    }
    const engine::Vector2 p = PointerIn(rect(), *eventData);
    m_PointerDownPos = p;
    const engine::Vector2 d = Clamp({p.x - m_StartPos.x, p.y - m_StartPos.y});
    SetKnob({m_StartPos.x + d.x, m_StartPos.y + d.y});
    m_Direction = PerRange(d, m_MovementRange);
    m_CurrentPos = p;
    SetDirection(m_Direction);
}

void QorOnScreenStick::OnDrag(PointerEventData* eventData, bool follow) {
    Require(eventData);
    const engine::Vector2 p = PointerIn(rect(), *eventData);
    engine::Vector2 d{p.x - m_StartPos.x, p.y - m_StartPos.y};
    const float r = m_MovementRange;
    // Taken by a fixed stick at any distance and by a following one in range. With range 50 and
    // the start at (0, 0), a pointer at (80, 0) on a fixed stick puts the knob at (50, 0) and
    // gives the direction (1, 0).
    if (!follow || d.x * d.x + d.y * d.y <= r * r) {
        d = Clamp(d);
        SetKnob({m_StartPos.x + d.x, m_StartPos.y + d.y});
        m_Direction = PerRange(d, r);
        SetDirection(m_Direction);
        return;
    }
    // The finger left the knob's range: the whole stick is dragged after it.
    const engine::Vector2 c = Clamp(d);
    const engine::Transform* parent = transform().parent();
    const auto parentRect = parent ? parent->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    // m_CurrentPos is an anchored position, so it is compared with the finger in the parent's
    // space, not in the stick's own.
    const engine::Vector2 q = parentRect ? PointerIn(*parentRect, *eventData) : p;
    const engine::Vector2 v{q.x - m_CurrentPos.x, q.y - m_CurrentPos.y};
    const engine::Vector2 kept = Clamp(v);
    // Moves the stick by the excess only: position 100, finger 180 and range 50 give v 80, kept 50
    // and a new position of 130.
    m_CurrentPos = {m_CurrentPos.x + v.x - kept.x, m_CurrentPos.y + v.y - kept.y};
    rect().SetAnchoredPosition(m_CurrentPos);
    // Read again because the stick's local space has just moved with it; the old p would still
    // contain the excess.
    const engine::Vector2 p2 = PointerIn(rect(), *eventData);
    SetKnob({m_StartPos.x + c.x, m_StartPos.y + c.y});
    m_Direction = PerRange({p2.x - m_StartPos.x, p2.y - m_StartPos.y}, r);
    SetDirection(m_Direction);
}

void QorOnScreenStick::OnPointerUp(PointerEventData* eventData) {
    Require(eventData);
    SetKnob(m_StartPos);
    // At rest whatever the dead zone.
    SendValueToControl(engine::InputValue::Vec2({0, 0}));
    m_Direction = {0, 0};
}

namespace {

// The command binds the static setter, so the table holds no stick and the instance is looked up
// when the command runs.
const QorConsoleCommand kCommands[] = {
    QorConsoleCommand::Of<&QorOnScreenStick::SetDeadzone>("SetDeadzone", "Set Stick Deadzone", "deadzone"),
};

}  // namespace

std::span<const QorConsoleCommand> OnScreenStickConsoleCommands() { return kCommands; }

}  // namespace qor
