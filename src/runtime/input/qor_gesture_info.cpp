/*
 * Builds tap, swipe and pointer records from a tracked gesture and tells the blockers where each
 * record lies. The tracker works in single precision; the constructors convert its values to fixed
 * point, and the lengths in centimetres come from the screen's effective DPI at that moment. Such
 * a record is a snapshot: later samples of the gesture do not change it.
 */
#include "runtime/input/qor_gesture_info.h"

#include "foundation/engine_math/fconvert.h"
#include "platform/engine/input/input_screen.h"
#include "runtime/input/qor_gesture_active.h"

namespace qor {

// Fixed sizes: a replay reads them in place, checked against what remains first.
static_assert(QorByteForm<QorTapInfo>::fixedSize && QorByteForm<QorSwipeInfo>::fixedSize &&
              QorByteForm<QorPointerInfo>::fixedSize && QorByteForm<QorPinchInfo>::fixedSize &&
              QorByteForm<QorPanInfo>::fixedSize);

using FixedMathExtension::ToFVector2;
using FixedMathExtension::ToVector2;

QorTapInfo::QorTapInfo(const QorActiveGesture& g)
    : inputId(g.inputId), pressPosition(ToFVector2(g.startPosition)), releasePosition(ToFVector2(g.endPosition)) {}

engine::Vector2 QorTapInfo::screenPosition() const { return ToVector2(pressPosition); }

QorSwipeInfo::QorSwipeInfo(const QorActiveGesture& g)
    : inputId(g.inputId),
      startPosition(ToFVector2(g.startPosition)),
      previousPosition(ToFVector2(g.previousPosition)),
      endPosition(ToFVector2(g.endPosition)),
      travelDistance(fix(g.travelDistance)),
      swipeDuration(fix(g.endTime - g.startTime)),
      swipeSameness(fix(g.swipeDirectionSameness)) {
    // These three are derived from the fields set in the initializer list, so they must come after
    // it.
    swipeDirection = (endPosition - startPosition).normalized();
    // Pixels to inches to centimetres: 320 pixels at 160 DPI are 2 inches, or 5.08 cm.
    travelDistanceInCentimeter = travelDistance / fix(engine::GetEffectiveScreenDpi()) * fix(2.54f);
    // A gesture with no time between start and end gets velocity zero instead of a division by
    // zero; 300 pixels in 0.5 s give 600.
    swipeVelocity = swipeDuration > fix::Zero ? fix((travelDistance / swipeDuration).AsFloat()) : fix::Zero;
}

engine::Vector2 QorSwipeInfo::screenPosition() const { return ToVector2(startPosition); }

QorPointerInfo::QorPointerInfo(const QorActiveGesture& g, PointerActionType t)
    : inputId(g.inputId), position(ToFVector2(g.endPosition)), type(t) {
    const float dpi = engine::GetEffectiveScreenDpi();
    // The difference is taken and scaled in single precision and converted once, at the end.
    deltaPositionInCentimeter = ToFVector2(engine::Vector2{(g.endPosition.x - g.previousPosition.x) / dpi * 2.54f,
                                                           (g.endPosition.y - g.previousPosition.y) / dpi * 2.54f});
}

QorGestureType QorPointerInfo::gestureType() const {
    switch (type) {
        case PointerActionType::PointerDown: return QorGestureType::PointerDown;
        case PointerActionType::PointerDrag: return QorGestureType::PointerDrag;
        case PointerActionType::PointerUp: return QorGestureType::PointerUp;
    }
    // Reached only when type holds a number outside the enum, which a cast or stored bytes could
    // produce.
    return QorGestureType::None;
}

engine::Vector2 QorPointerInfo::screenPosition() const { return ToVector2(position); }

engine::Vector2 QorPinchInfo::screenPosition() const { return ToVector2(position1); }

engine::Vector2 QorPanInfo::screenPosition() const { return ToVector2(focus); }

}  // namespace qor
