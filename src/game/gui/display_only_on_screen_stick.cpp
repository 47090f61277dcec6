/*
 * Moves a handle picture under the pointer and, in follow mode, drags the whole stick along when
 * the pointer goes beyond movementRange. OnStart records the resting places, then a press, drags
 * and a release are expected in that order. startPos_ is the handle's rest and the origin for
 * offsets, while currentPos_ tracks the stick itself for following.
 */
#include "game/gui/display_only_on_screen_stick.h"

#include "foundation/errors/errors.h"
#include "gui/controls/input/qor_on_screen_controls.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/canvas/rect_transform.h"
#include "platform/engine/core/game_object.h"

namespace qor {

namespace {

engine::RectTransform* RectOf(const engine::GameObject& object) {
    // Null when the object has no RectTransform, which callers test for. The pointer is borrowed,
    // so they use it within one call and don't store it.
    return object.GetComponent<engine::RectTransform>().get();
}

engine::Vector2 PointerIn(const engine::RectTransform& rect, const PointerEventData& eventData) {
    engine::Vector2 local;
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, eventData.position,
                                                                     eventData.pressEventCamera(), local);
    return local;
}

void Require(const PointerEventData* eventData) {
    if (eventData == nullptr) throw ArgumentError("eventData");
}

}  // namespace

void DisplayOnlyOnScreenStick::RemapReferences(const engine::ObjectRemap& remap) { remap(handle); }

void DisplayOnlyOnScreenStick::OnStart() {
    if (!handle) {
        engine::LogError("On Screen Stick(" + gameObject().name() + ") has no handle attached.");
        return;
    }
    if (engine::RectTransform* knob = RectOf(handle->gameObject())) startPos_ = knob->anchoredPosition;
    if (engine::RectTransform* rect = RectOf(gameObject())) currentPos_ = rect->anchoredPosition;
}

engine::Vector2 DisplayOnlyOnScreenStick::Shorten(engine::Vector2 v) const {
    return QorShortenToRange(v, movementRange);
}

void DisplayOnlyOnScreenStick::SetHandle(engine::Vector2 anchored) {
    if (!handle) return;
    if (engine::RectTransform* knob = RectOf(handle->gameObject())) knob->SetAnchoredPosition(anchored);
}

void DisplayOnlyOnScreenStick::OnPointerDown(PointerEventData* eventData, bool follow) {
    Require(eventData);
    engine::RectTransform* rect = RectOf(gameObject());
    if (rect == nullptr) return;
    // Following starts without moving the handle. The rest place becomes the origin, so later
    // drags measure from there and OnPointerUp returns the handle there.
    if (follow) {
        currentPos_ = rect->anchoredPosition;
        direction_ = {0, 0};
        startPos_ = {0, 0};
        return;
    }
    pointerDownPos_ = PointerIn(*rect, *eventData);
    const engine::Vector2 d = Shorten({pointerDownPos_.x - startPos_.x, pointerDownPos_.y - startPos_.y});
    SetHandle({startPos_.x + d.x, startPos_.y + d.y});
    currentPos_ = pointerDownPos_;
    // A range of zero would divide by zero, so it gives no direction. With a shortened offset of
    // (30, 40) and a range of 50 the result is (0.6, 0.8).
    direction_ = movementRange > 0 ? engine::Vector2{d.x / movementRange, d.y / movementRange} : engine::Vector2{};
}

void DisplayOnlyOnScreenStick::OnDrag(PointerEventData* eventData, bool follow) {
    Require(eventData);
    engine::RectTransform* rect = RectOf(gameObject());
    if (rect == nullptr) return;
    engine::Vector2 p = PointerIn(*rect, *eventData);
    engine::Vector2 d{p.x - startPos_.x, p.y - startPos_.y};
    const engine::Transform* parent = transform().parent();
    engine::RectTransform* parentRect = parent ? RectOf(parent->gameObject()) : nullptr;
    if (follow && d.x * d.x + d.y * d.y > movementRange * movementRange && parentRect != nullptr) {
        // The finger left the handle's range: the whole stick follows it.
        const engine::Vector2 q = PointerIn(*parentRect, *eventData);
        // Measured in the parent, as the stick's own space moves with it. With the stick at (0,
        // 0), the finger at (80, 0) and an offset shortened to (50, 0), the stick moves by the
        // excess to (30, 0).
        const engine::Vector2 g{q.x - currentPos_.x, q.y - currentPos_.y};
        const engine::Vector2 kept = Shorten(g);
        currentPos_ = {currentPos_.x + g.x - kept.x, currentPos_.y + g.y - kept.y};
        rect->SetAnchoredPosition(currentPos_);
        // The stick has just moved, so the same screen point now has other local coordinates and
        // has to be read again.
        p = PointerIn(*rect, *eventData);
        d = {p.x - startPos_.x, p.y - startPos_.y};
    }
    d = Shorten(d);
    SetHandle({startPos_.x + d.x, startPos_.y + d.y});
}

void DisplayOnlyOnScreenStick::OnPointerUp(PointerEventData* eventData) {
    Require(eventData);
    // Only the handle goes back. A stick that followed the finger stays where it was left.
    SetHandle(startPos_);
    direction_ = {0, 0};
}

}  // namespace qor
