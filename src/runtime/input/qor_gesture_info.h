/*
 * Defines the records for taps, swipes, pointer actions, pinches and pans, and the flags that name
 * their kinds. A record is built from a QorActiveGesture or filled field by field, shown to the
 * blockers through IQorGestureInfo and carried in a QorGestureFrame. A field added to a struct
 * also needs an entry in the QOR_DEF line below, or it is neither stored nor seen by scripts.
 */
#pragma once
// The gesture records of one step. Positions are screen pixels, durations
// seconds. Each record's QOR_DEF line gives its fixed replay form (sizes pinned
// by tests) and its script form.
#include <cstdint>

#include "foundation/defs/def_record_bytes.h"
#include "foundation/math/fix.h"
#include "foundation/math/fvector2.h"
#include "foundation/stream/binary_stream.h"
#include "platform/engine/base/math_types.h"
#include "script/qor_lua_record.h"

namespace qor {

// One bit for each kind, so a set of kinds fits in one value. All is 1 + 2 + 4 + 8 + 16 + 32 + 64
// = 127 and has to grow with a new kind.
enum class QorGestureType : std::int32_t {
    None = 0,
    Tap = 1,
    Swipe = 2,
    Pinch = 4,
    PointerDown = 8,
    PointerDrag = 16,
    PointerUp = 32,
    Pan = 64,
    All = 127,
};

// An enum class has no bit operators of its own. Tap | Swipe gives 3, a valid value although no
// enumerator has it.
constexpr QorGestureType operator|(QorGestureType a, QorGestureType b) {
    return static_cast<QorGestureType>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
// Compare the result with None to test for a kind: with 3 for taps and swipes, 3 & Swipe is 2 and
// 3 & Pinch is 0.
constexpr QorGestureType operator&(QorGestureType a, QorGestureType b) {
    return static_cast<QorGestureType>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}

// Plain numbers, not flags; QorPointerInfo::gestureType maps them to the flags. They are stored
// with the record, so renumbering them changes the meaning of existing recordings.
enum class PointerActionType : std::int32_t { PointerDown = 0, PointerDrag = 1, PointerUp = 2 };

// What a blocker sees of a record.
class IQorGestureInfo {
public:
    virtual QorGestureType gestureType() const = 0;
    // One point stands for the whole record: where a tap was pressed, where a swipe started, the
    // pointer's latest position, the first pointer of a pinch, the focus of a pan.
    virtual engine::Vector2 screenPosition() const = 0;

protected:
    // Protected and not virtual, so a record cannot be deleted through this interface; its owner
    // has to hold the concrete type.
    ~IQorGestureInfo() = default;
};

class QorActiveGesture;

struct QorTapInfo final : IQorGestureInfo, QorRecordBytes<QorTapInfo>, QorRecordLua<QorTapInfo> {
    std::int32_t inputId = 0;
    FVector2 pressPosition;
    FVector2 releasePosition;

    // The frame reader needs an empty record to read into.
    QorTapInfo() = default;
    explicit QorTapInfo(const QorActiveGesture& gesture);
    QorGestureType gestureType() const override { return QorGestureType::Tap; }
    engine::Vector2 screenPosition() const override;
};

struct QorSwipeInfo final : IQorGestureInfo, QorRecordBytes<QorSwipeInfo>, QorRecordLua<QorSwipeInfo> {
    std::int32_t inputId = 0;
    FVector2 startPosition;
    FVector2 previousPosition;
    FVector2 endPosition;
    FVector2 swipeDirection;
    // Pixels per second. It is in neither the byte form nor the script form, so it does not come
    // back from a replay.
    fix swipeVelocity;
    // Length of the path along the accepted samples, not the straight distance: 30 pixels out and
    // 30 back count as 60.
    fix travelDistance;
    fix travelDistanceInCentimeter;
    fix swipeDuration;
    // 1 for a straight path, lower the more it bends.
    fix swipeSameness;

    QorSwipeInfo() = default;
    explicit QorSwipeInfo(const QorActiveGesture& gesture);
    QorGestureType gestureType() const override { return QorGestureType::Swipe; }
    engine::Vector2 screenPosition() const override;
};

struct QorPointerInfo final : IQorGestureInfo, QorRecordBytes<QorPointerInfo>, QorRecordLua<QorPointerInfo> {
    std::int32_t inputId = 0;
    FVector2 position;
    PointerActionType type = PointerActionType::PointerDown;
    // Movement between the last two accepted samples, in centimetres so that it does not depend on
    // the pixel density.
    FVector2 deltaPositionInCentimeter;

    QorPointerInfo() = default;
    QorPointerInfo(const QorActiveGesture& gesture, PointerActionType type);
    QorGestureType gestureType() const override;
    engine::Vector2 screenPosition() const override;
};

struct QorPinchInfo final : IQorGestureInfo, QorRecordBytes<QorPinchInfo>, QorRecordLua<QorPinchInfo> {
    enum class State : std::int32_t { None = 0, Begin = 1, Pinching = 2, End = 3 };
    // Whether the pointers moved apart (Away) or together (Near) since the previous positions or
    // scale.
    enum class MovementState : std::int32_t { None = 0, Away = 1, Near = 2 };

    std::int32_t inputId1 = 0;
    std::int32_t inputId2 = 0;
    FVector2 startPosition1;
    FVector2 startPosition2;
    FVector2 previousPosition1;
    FVector2 previousPosition2;
    FVector2 position1;
    FVector2 position2;
    State state = State::None;
    MovementState movementState = MovementState::None;
    // Distance between the pointers relative to that at the start of the pinch: 100 pixels grown
    // to 150 give 1.5. QorPinchState and QorSimulatePinchState fill this and previousScale on
    // Pinching records only.
    fix scale;
    fix previousScale;
    fix previousScaleDistance;
    fix scaleDistance;
    FVector2 focus;
    FVector2 delta;

    QorGestureType gestureType() const override { return QorGestureType::Pinch; }
    engine::Vector2 screenPosition() const override;
};

struct QorPanInfo final : IQorGestureInfo, QorRecordBytes<QorPanInfo>, QorRecordLua<QorPanInfo> {
    enum class State : std::int32_t { None = 0, Begin = 1, Executing = 2, End = 3 };

    State state = State::None;
    FVector2 focus;
    FVector2 delta;

    QorGestureType gestureType() const override { return QorGestureType::Pan; }
    engine::Vector2 screenPosition() const override;
};

}  // namespace qor

// The byte form takes every field not marked noBytes; the scripts get the luaPush ones.
QOR_DEF(qor::QorTapInfo, "QorTapInfo", void, QOR_FIELD(inputId, qor::mark::luaPush),
        QOR_FIELD(pressPosition, qor::mark::luaPush), QOR_FIELD(releasePosition, qor::mark::luaPush));
QOR_DEF(qor::QorSwipeInfo, "QorSwipeInfo", void, QOR_FIELD(inputId, qor::mark::luaPush),
        QOR_FIELD(startPosition, qor::mark::luaPush), QOR_FIELD(previousPosition, qor::mark::luaPush),
        QOR_FIELD(endPosition, qor::mark::luaPush), QOR_FIELD(swipeDirection, qor::mark::luaPush),
        QOR_FIELD(swipeVelocity, qor::mark::noBytes), QOR_FIELD(travelDistance, qor::mark::luaPush),
        QOR_FIELD(travelDistanceInCentimeter, qor::mark::luaPush, qor::mark::After{"swipeSameness"}),
        QOR_FIELD(swipeDuration, qor::mark::luaPush, qor::mark::Before{"travelDistance"}),
        QOR_FIELD(swipeSameness, qor::mark::luaPush));
QOR_DEF(qor::QorPointerInfo, "QorPointerInfo", void, QOR_FIELD(inputId, qor::mark::luaPush),
        QOR_FIELD(position, qor::mark::luaPush), QOR_FIELD(type, qor::mark::luaPush, qor::mark::Before{"position"}),
        QOR_FIELD(deltaPositionInCentimeter, qor::mark::luaPush));
// The last four fields have no luaPush: they are stored in a replay but do not reach the scripts.
QOR_DEF(qor::QorPinchInfo, "QorPinchInfo", void, QOR_FIELD(inputId1, qor::mark::luaPush),
        QOR_FIELD(inputId2, qor::mark::luaPush), QOR_FIELD(startPosition1, qor::mark::luaPush),
        QOR_FIELD(startPosition2, qor::mark::luaPush), QOR_FIELD(previousPosition1, qor::mark::luaPush),
        QOR_FIELD(previousPosition2, qor::mark::luaPush), QOR_FIELD(position1, qor::mark::luaPush),
        QOR_FIELD(position2, qor::mark::luaPush), QOR_FIELD(state, qor::mark::luaPush),
        QOR_FIELD(movementState, qor::mark::luaPush, qor::mark::After{"previousScale"}),
        QOR_FIELD(scale, qor::mark::luaPush), QOR_FIELD(previousScale, qor::mark::luaPush),
        QOR_FIELD(previousScaleDistance), QOR_FIELD(scaleDistance), QOR_FIELD(focus), QOR_FIELD(delta));
// The state has no bytes, so a replay does not bring it back, and its After mark can only concern
// the script form.
QOR_DEF(qor::QorPanInfo, "QorPanInfo", void,
        QOR_FIELD(state, qor::mark::luaPush, qor::mark::noBytes, qor::mark::After{"delta"}),
        QOR_FIELD(focus, qor::mark::luaPush), QOR_FIELD(delta, qor::mark::luaPush));
