#include "runtime/input/qor_gesture_info.h"

#include "foundation/engine_math/fconvert.h"
#include "foundation/stream/fix_stream.h"
#include "platform/engine/input_screen.h"
#include "runtime/input/qor_gesture_active.h"

namespace qor {

using FixedMathExtension::ReadFix;
using FixedMathExtension::ReadFVector2;
using FixedMathExtension::ToFVector2;
using FixedMathExtension::ToVector2;

QorTapInfo::QorTapInfo(const QorActiveGesture& g)
    : inputId(g.inputId), pressPosition(ToFVector2(g.startPosition)), releasePosition(ToFVector2(g.endPosition)) {}

engine::Vector2 QorTapInfo::screenPosition() const { return ToVector2(pressPosition); }

void QorTapInfo::Write(BinaryWriter& w) const {
    w.WriteInt32(inputId);
    FixedMathExtension::Write(w, pressPosition);
    FixedMathExtension::Write(w, releasePosition);
}

void QorTapInfo::Read(BinaryReader& r) {
    inputId = r.ReadInt32();
    pressPosition = ReadFVector2(r);
    releasePosition = ReadFVector2(r);
}

QorSwipeInfo::QorSwipeInfo(const QorActiveGesture& g)
    : inputId(g.inputId),
      startPosition(ToFVector2(g.startPosition)),
      previousPosition(ToFVector2(g.previousPosition)),
      endPosition(ToFVector2(g.endPosition)),
      travelDistance(fix(g.travelDistance)),
      swipeDuration(fix(g.endTime - g.startTime)),
      swipeSameness(fix(g.swipeDirectionSameness)) {
    swipeDirection = (endPosition - startPosition).normalized();
    travelDistanceInCentimeter = travelDistance / fix(engine::GetEffectiveScreenDpi()) * fix(2.54f);
    swipeVelocity = swipeDuration > fix::Zero ? fix((travelDistance / swipeDuration).AsFloat()) : fix::Zero;
}

engine::Vector2 QorSwipeInfo::screenPosition() const { return ToVector2(startPosition); }

void QorSwipeInfo::Write(BinaryWriter& w) const {
    w.WriteInt32(inputId);
    FixedMathExtension::Write(w, startPosition);
    FixedMathExtension::Write(w, previousPosition);
    FixedMathExtension::Write(w, endPosition);
    FixedMathExtension::Write(w, swipeDirection);
    FixedMathExtension::Write(w, swipeDuration);
    FixedMathExtension::Write(w, travelDistance);
    FixedMathExtension::Write(w, swipeSameness);
    FixedMathExtension::Write(w, travelDistanceInCentimeter);
}

void QorSwipeInfo::Read(BinaryReader& r) {
    inputId = r.ReadInt32();
    startPosition = ReadFVector2(r);
    previousPosition = ReadFVector2(r);
    endPosition = ReadFVector2(r);
    swipeDirection = ReadFVector2(r);
    swipeDuration = ReadFix(r);
    travelDistance = ReadFix(r);
    swipeSameness = ReadFix(r);
    travelDistanceInCentimeter = ReadFix(r);
}

QorPointerInfo::QorPointerInfo(const QorActiveGesture& g, PointerActionType t)
    : inputId(g.inputId), position(ToFVector2(g.endPosition)), type(t) {
    const float dpi = engine::GetEffectiveScreenDpi();
    deltaPositionInCentimeter = ToFVector2(engine::Vector2{(g.endPosition.x - g.previousPosition.x) / dpi * 2.54f,
                                                           (g.endPosition.y - g.previousPosition.y) / dpi * 2.54f});
}

QorGestureType QorPointerInfo::gestureType() const {
    switch (type) {
        case PointerActionType::PointerDown: return QorGestureType::PointerDown;
        case PointerActionType::PointerDrag: return QorGestureType::PointerDrag;
        case PointerActionType::PointerUp: return QorGestureType::PointerUp;
    }
    return QorGestureType::None;
}

engine::Vector2 QorPointerInfo::screenPosition() const { return ToVector2(position); }

void QorPointerInfo::Write(BinaryWriter& w) const {
    w.WriteInt32(inputId);
    w.WriteInt32(static_cast<std::int32_t>(type));
    FixedMathExtension::Write(w, position);
    FixedMathExtension::Write(w, deltaPositionInCentimeter);
}

void QorPointerInfo::Read(BinaryReader& r) {
    inputId = r.ReadInt32();
    type = static_cast<PointerActionType>(r.ReadInt32());
    position = ReadFVector2(r);
    deltaPositionInCentimeter = ReadFVector2(r);
}

engine::Vector2 QorPinchInfo::screenPosition() const { return ToVector2(position1); }

void QorPinchInfo::Write(BinaryWriter& w) const {
    w.WriteInt32(inputId1);
    w.WriteInt32(inputId2);
    for (const FVector2* v :
         {&startPosition1, &startPosition2, &previousPosition1, &previousPosition2, &position1, &position2}) {
        FixedMathExtension::Write(w, *v);
    }
    w.WriteInt32(static_cast<std::int32_t>(state));
    FixedMathExtension::Write(w, scale);
    FixedMathExtension::Write(w, previousScale);
    w.WriteInt32(static_cast<std::int32_t>(movementState));
    FixedMathExtension::Write(w, previousScaleDistance);
    FixedMathExtension::Write(w, scaleDistance);
    FixedMathExtension::Write(w, focus);
    FixedMathExtension::Write(w, delta);
}

void QorPinchInfo::Read(BinaryReader& r) {
    inputId1 = r.ReadInt32();
    inputId2 = r.ReadInt32();
    for (FVector2* v :
         {&startPosition1, &startPosition2, &previousPosition1, &previousPosition2, &position1, &position2}) {
        *v = ReadFVector2(r);
    }
    state = static_cast<State>(r.ReadInt32());
    scale = ReadFix(r);
    previousScale = ReadFix(r);
    movementState = static_cast<MovementState>(r.ReadInt32());
    previousScaleDistance = ReadFix(r);
    scaleDistance = ReadFix(r);
    focus = ReadFVector2(r);
    delta = ReadFVector2(r);
}

engine::Vector2 QorPanInfo::screenPosition() const { return ToVector2(focus); }

void QorPanInfo::Write(BinaryWriter& w) const {
    FixedMathExtension::Write(w, focus);
    FixedMathExtension::Write(w, delta);
}

void QorPanInfo::Read(BinaryReader& r) {
    focus = ReadFVector2(r);
    delta = ReadFVector2(r);
}

}  // namespace qor
