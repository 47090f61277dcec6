#pragma once
// Recognisers read the host's current touches once per host update and report
// every change of their state through stateUpdated. Positions, deltas and
// distances are screen pixels; times are seconds of the host's clock.
#include <vector>

#include "platform/engine/base/callback_list.h"

namespace qor::touch {

enum class GestureState { Possible, Began, Executing, Ended, Failed };

// Where a touch is in its life at the host's update: new, moved, held still,
// or lifted since the previous update.
enum class TouchPhase : int { Began = 0, Moved = 1, Stationary = 2, Ended = 3 };

struct TouchPoint {
    int id = 0;
    float x = 0.0f;
    float y = 0.0f;
    // Movement since the host's previous update.
    float deltaX = 0.0f;
    float deltaY = 0.0f;
    TouchPhase phase = TouchPhase::Began;
};

class GestureRecognizer;
using GestureEvent = engine::CallbackList<GestureRecognizer&>;

class GestureRecognizer {
public:
    virtual ~GestureRecognizer() = default;

    GestureState state() const { return state_; }
    float focusX() const { return focusX_; }
    float focusY() const { return focusY_; }
    float startFocusX() const { return startFocusX_; }
    float startFocusY() const { return startFocusY_; }
    // Focus movement since the previous update (a swipe: over the whole swipe).
    float deltaX() const { return deltaX_; }
    float deltaY() const { return deltaY_; }
    // Focus movement since the gesture began.
    float distanceX() const { return distanceX_; }
    float distanceY() const { return distanceY_; }
    // The touches the gesture follows, in the order they went down.
    const std::vector<TouchPoint>& trackedTouches() const { return tracked_; }

    GestureEvent stateUpdated;

    // Called by the host with its touches after each update.
    virtual void Process(const std::vector<TouchPoint>& touches, double time) = 0;

protected:
    void SetState(GestureState s);
    // Tracks the given touches and recomputes focus and delta from them.
    void Track(const std::vector<TouchPoint>& touches);
    void StartFocus();

    GestureState state_ = GestureState::Possible;
    float focusX_ = 0.0f, focusY_ = 0.0f;
    float startFocusX_ = 0.0f, startFocusY_ = 0.0f;
    float deltaX_ = 0.0f, deltaY_ = 0.0f;
    float distanceX_ = 0.0f, distanceY_ = 0.0f;
    std::vector<TouchPoint> tracked_;
};

// One touch that goes down and up again quickly without wandering.
class TapGestureRecognizer : public GestureRecognizer {
public:
    float maxDuration = 0.5f;
    float maxDistance = 10.0f;
    const std::vector<TouchPoint>& tapTouches() const { return tapTouches_; }
    void Process(const std::vector<TouchPoint>& touches, double time) override;

private:
    std::vector<TouchPoint> tapTouches_;
    bool down_ = false;
    bool spoiled_ = false;
    double downTime_ = 0.0;
};

// Touches whose focus moves past a threshold, until all of them are up.
class PanGestureRecognizer : public GestureRecognizer {
public:
    float threshold = 10.0f;
    void Process(const std::vector<TouchPoint>& touches, double time) override;
};

// Two touches; reports the distance between them.
class ScaleGestureRecognizer : public GestureRecognizer {
public:
    float distance() const { return distance_; }
    float previousDistance() const { return previousDistance_; }
    void Process(const std::vector<TouchPoint>& touches, double time) override;

private:
    float distance_ = 0.0f;
    float previousDistance_ = 0.0f;
};

// One touch that travels far enough within a time limit before it lifts.
class SwipeGestureRecognizer : public GestureRecognizer {
public:
    float minDistance = 20.0f;
    float maxDuration = 1.0f;
    void Process(const std::vector<TouchPoint>& touches, double time) override;

private:
    double beginTime_ = 0.0;
};

}  // namespace qor::touch
