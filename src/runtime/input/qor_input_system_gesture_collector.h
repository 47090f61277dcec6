#pragma once
// The gesture backend that recognises taps, swipes, pointer actions and pinches
// itself from the point actions of the input system.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/input/input_action.h"
#include "runtime/input/qor_gesture_active.h"
#include "runtime/input/qor_gesture_frame.h"
#include "runtime/input/qor_gesture_pinch_state.h"
#include "runtime/input/qor_gesture_settings.h"

namespace qor {

class QorInputSystemGestureCollector final : public QorGestureCollector {
public:
    static constexpr const char* InputAcitonAssetName = "GestureInputAsset";
    static constexpr std::int32_t LeftMouseInputId = -1;
    static constexpr std::int32_t RightMouseInputId = -2;
    static constexpr std::int32_t MiddleMouseInputId = -3;
    static constexpr std::int32_t PenInputId = INT32_MIN;
    static constexpr int MaxActiveGestureCount = 100;

    // Throws engine::InputLookupError when the asset, its pointer map or a point
    // action is missing. Needs a current input system.
    explicit QorInputSystemGestureCollector(const QorGestureSettings& settings);
    ~QorInputSystemGestureCollector() override;

    void Collect(QorGestureFrame& frame) override;
    void Clear() override;
    void Dispose() override;

    void OnAction(const engine::InputCallbackContext& context);
    void OnPressed(std::int32_t key, engine::Vector2 position, double time);
    void OnDragged(std::int32_t key, engine::Vector2 position, double time);
    void OnReleased(std::int32_t key, engine::Vector2 position, double time);
    bool IsValidSwipe(const QorActiveGesture& gesture) const;
    bool IsValidTap(const QorActiveGesture& gesture) const;

    int activeGestureCount() const { return static_cast<int>(activeGestures_.size()); }
    const QorPinchState& pinchState() const { return pinchState_; }

private:
    struct Subscription {
        engine::InputAction* action;
        int performed;
        int canceled;
    };
    std::vector<engine::InputAction*> FindPointActions() const;

    QorGestureSettings settings_;
    std::shared_ptr<engine::InputActionAsset> asset_;
    std::vector<QorTapInfo> cachedTaps_;
    std::vector<QorSwipeInfo> cachedSwipes_;
    std::vector<QorPointerInfo> cachedPointerInfos_;
    // Ordered by key so that an overflow drops them in a fixed order.
    std::map<std::int32_t, std::shared_ptr<QorActiveGesture>> activeGestures_;
    QorPinchState pinchState_;
    std::vector<Subscription> subscriptions_;
    bool disposed_ = false;
};

}  // namespace qor
