#pragma once
// The gesture records of one step. Positions are screen pixels, durations
// seconds; each record has a fixed replay form (sizes pinned by tests).
#include <cstdint>

#include "foundation/math/fix.h"
#include "foundation/math/fvector2.h"
#include "foundation/stream/binary_stream.h"
#include "platform/engine/math_types.h"

struct lua_State;

namespace qor {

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

constexpr QorGestureType operator|(QorGestureType a, QorGestureType b) {
    return static_cast<QorGestureType>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr QorGestureType operator&(QorGestureType a, QorGestureType b) {
    return static_cast<QorGestureType>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}

enum class PointerActionType : std::int32_t { PointerDown = 0, PointerDrag = 1, PointerUp = 2 };

// What a blocker sees of a record.
class IQorGestureInfo {
public:
    virtual QorGestureType gestureType() const = 0;
    virtual engine::Vector2 screenPosition() const = 0;

protected:
    ~IQorGestureInfo() = default;
};

class QorActiveGesture;

struct QorTapInfo final : IQorGestureInfo {
    static constexpr int kBytes = 36;
    std::int32_t inputId = 0;
    FVector2 pressPosition;
    FVector2 releasePosition;

    QorTapInfo() = default;
    explicit QorTapInfo(const QorActiveGesture& gesture);
    QorGestureType gestureType() const override { return QorGestureType::Tap; }
    engine::Vector2 screenPosition() const override;
    // Sets the record's script fields on the table at the top of the stack.
    void PushToStack(lua_State* L) const;
    void Write(BinaryWriter& w) const;
    void Read(BinaryReader& r);
};

struct QorSwipeInfo final : IQorGestureInfo {
    static constexpr int kBytes = 100;
    std::int32_t inputId = 0;
    FVector2 startPosition;
    FVector2 previousPosition;
    FVector2 endPosition;
    FVector2 swipeDirection;
    fix swipeVelocity;  // in memory only: not recorded, not given to the scripts
    fix travelDistance;
    fix travelDistanceInCentimeter;
    fix swipeDuration;
    fix swipeSameness;

    QorSwipeInfo() = default;
    explicit QorSwipeInfo(const QorActiveGesture& gesture);
    QorGestureType gestureType() const override { return QorGestureType::Swipe; }
    engine::Vector2 screenPosition() const override;
    // Sets the record's script fields on the table at the top of the stack.
    void PushToStack(lua_State* L) const;
    void Write(BinaryWriter& w) const;
    void Read(BinaryReader& r);
};

struct QorPointerInfo final : IQorGestureInfo {
    static constexpr int kBytes = 40;
    std::int32_t inputId = 0;
    FVector2 position;
    PointerActionType type = PointerActionType::PointerDown;
    FVector2 deltaPositionInCentimeter;

    QorPointerInfo() = default;
    QorPointerInfo(const QorActiveGesture& gesture, PointerActionType type);
    QorGestureType gestureType() const override;
    engine::Vector2 screenPosition() const override;
    // Sets the record's script fields on the table at the top of the stack.
    void PushToStack(lua_State* L) const;
    void Write(BinaryWriter& w) const;
    void Read(BinaryReader& r);
};

struct QorPinchInfo final : IQorGestureInfo {
    enum class State : std::int32_t { None = 0, Begin = 1, Pinching = 2, End = 3 };
    enum class MovementState : std::int32_t { None = 0, Away = 1, Near = 2 };
    static constexpr int kBytes = 176;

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
    fix scale;
    fix previousScale;
    fix previousScaleDistance;
    fix scaleDistance;
    FVector2 focus;
    FVector2 delta;

    QorGestureType gestureType() const override { return QorGestureType::Pinch; }
    engine::Vector2 screenPosition() const override;
    // Sets the record's script fields on the table at the top of the stack.
    void PushToStack(lua_State* L) const;
    void Write(BinaryWriter& w) const;
    void Read(BinaryReader& r);
};

struct QorPanInfo final : IQorGestureInfo {
    enum class State : std::int32_t { None = 0, Begin = 1, Executing = 2, End = 3 };
    static constexpr int kBytes = 32;

    State state = State::None;  // in memory only: not recorded
    FVector2 focus;
    FVector2 delta;

    QorGestureType gestureType() const override { return QorGestureType::Pan; }
    engine::Vector2 screenPosition() const override;
    // Sets the record's script fields on the table at the top of the stack.
    void PushToStack(lua_State* L) const;
    void Write(BinaryWriter& w) const;
    void Read(BinaryReader& r);
};

}  // namespace qor
