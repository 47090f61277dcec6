#pragma once
// The gesture backend over the touch-gesture recognisers: recogniser state
// changes become records as they happen, pointer records are derived from the
// host's current touches in every step. The only backend that produces pans.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/touch_gestures/touch_host.h"
#include "runtime/input/qor_gesture_frame.h"
#include "runtime/input/qor_gesture_settings.h"

namespace qor {

class QorTouchGestureCollector final : public QorGestureCollector {
public:
    // Throws std::invalid_argument when the settings carry no host template.
    explicit QorTouchGestureCollector(const QorGestureSettings& settings);
    ~QorTouchGestureCollector() override;

    void Collect(QorGestureFrame& frame) override;
    void Clear() override;
    void Dispose() override;

    void TapCallback(touch::GestureRecognizer& recognizer);
    void SwipeCallback(touch::GestureRecognizer& recognizer);
    void ScaleCallback(touch::GestureRecognizer& recognizer);
    void PanCallback(touch::GestureRecognizer& recognizer);

    // The host instance; nullptr after Dispose.
    touch::TouchHost* host() const { return touch_.get(); }

private:
    void CreateFingerScript(const touch::TouchHostTemplate* from);
    void InitializeTap();
    void InitializePan();
    void InitializeScale();
    void InitializeSwipe();
    void UninitializeTap();
    void UninitializeScale();
    void UninitializeSwipe();
    void UninitializePan();
    void GeneratePointerActions();
    void CollectPointers(QorGestureFrame& frame);
    void CollectTaps(QorGestureFrame& frame);
    void CollectSwipes(QorGestureFrame& frame);
    void CollectPinches(QorGestureFrame& frame);
    void CollectPans(QorGestureFrame& frame);

    template <class R>
    void Subscribe(int& token, void (QorTouchGestureCollector::*callback)(touch::GestureRecognizer&));
    template <class R>
    void Unsubscribe(int& token);

    std::vector<QorTapInfo> cachedTapInfos_;
    std::vector<QorSwipeInfo> cachedSwipeInfos_;
    std::vector<QorPointerInfo> cachedPointerInfos_;
    std::vector<QorPinchInfo> cachedPinchInfos_;
    std::vector<QorPanInfo> cachePanInfos_;
    // Ordered by touch id, so that ended touches are reported in a fixed order.
    std::map<std::int32_t, QorPointerInfo> existedPointerInfos_;
    std::vector<std::int32_t> existedPointerInfoKeys_;
    std::map<std::int32_t, QorPinchInfo> existedPinchInfos_;
    std::map<std::int32_t, float> swipeTimers_;
    std::map<std::int32_t, QorPanInfo> existedPanInfos_;
    std::unique_ptr<touch::TouchHost> touch_;
    int tapToken_ = 0, panToken_ = 0, scaleToken_ = 0, swipeToken_ = 0;
};

}  // namespace qor
