/*
 * Turns the host's list of current touches into tap, pan, scale and swipe gestures. A Process call
 * compares the new list with what the recogniser remembers, uses Track to refresh focus, delta and
 * distance, and reports through SetState, which runs the listeners before Process continues.
 * Values that a listener reads must therefore be in place before that call. After an end or a
 * failure state_ returns to Possible by plain assignment, so listeners hear the outcome but not
 * the reset.
 */
#include "platform/touch_gestures/gesture_recognizer.h"

#include <algorithm>
#include <cmath>

namespace qor::touch {

void GestureRecognizer::SetState(GestureState s) {
    state_ = s;
    stateUpdated.Invoke(*this);
}

namespace {

// The four-iterator std::equal also compares lengths, so lists of different sizes never match.
// Order counts too: ids 1, 2 differ from 2, 1.
bool SameIds(const std::vector<TouchPoint>& a, const std::vector<TouchPoint>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const TouchPoint& x, const TouchPoint& y) { return x.id == y.id; });
}

}  // namespace

// The focus is the mean position: touches at x 100 and 200 give 150. Deltas need the old focus, so
// they are computed before it is overwritten, and tracked_ is replaced last because the new list
// is compared with it. Clearing tracked_ beforehand forces a delta of 0.
void GestureRecognizer::Track(const std::vector<TouchPoint>& touches) {
    const bool continued = !tracked_.empty() && SameIds(tracked_, touches);
    float x = 0.0f, y = 0.0f;
    for (const TouchPoint& t : touches) {
        x += t.x;
        y += t.y;
    }
    const float n = touches.empty() ? 1.0f : static_cast<float>(touches.size());
    x /= n;
    y /= n;
    // A changed set of touches moves the focus without a movement of its own.
    deltaX_ = continued ? x - focusX_ : 0.0f;
    deltaY_ = continued ? y - focusY_ : 0.0f;
    focusX_ = x;
    focusY_ = y;
    distanceX_ = focusX_ - startFocusX_;
    distanceY_ = focusY_ - startFocusY_;
    tracked_ = touches;
}

// Call Track first: the focus it leaves becomes the origin of later distances.
void GestureRecognizer::StartFocus() {
    startFocusX_ = focusX_;
    startFocusY_ = focusY_;
    distanceX_ = distanceY_ = 0.0f;
}

void TapGestureRecognizer::Process(const std::vector<TouchPoint>& touches, double time) {
    if (!down_) {
        if (touches.size() != 1) return;
        down_ = true;
        spoiled_ = false;
        downTime_ = time;
        tracked_.clear();
        Track(touches);
        StartFocus();
        tapTouches_ = touches;
        return;
    }
    if (!touches.empty()) {
        // A second finger or another id spoils the tap until everything is lifted. down_ stays set
        // meanwhile, so a remaining finger cannot start a new tap.
        if (touches.size() > 1 || touches.front().id != tapTouches_.front().id) {
            spoiled_ = true;
            return;
        }
        Track(touches);
        // Tested while the finger is down, so being seen 12 pixels away and then returning still
        // spoils a tap under the default limit of 10.
        if (std::hypot(distanceX_, distanceY_) > maxDistance) spoiled_ = true;
        return;
    }
    down_ = false;
    const bool tap = !spoiled_ && time - downTime_ <= maxDuration;
    SetState(tap ? GestureState::Ended : GestureState::Failed);
    state_ = GestureState::Possible;
}

void PanGestureRecognizer::Process(const std::vector<TouchPoint>& touches, double) {
    const bool running = state_ == GestureState::Began || state_ == GestureState::Executing;
    if (touches.empty()) {
        if (running) {
            // Track is not run for the lift, so listeners read the last focus and distance.
            deltaX_ = deltaY_ = 0.0f;
            SetState(GestureState::Ended);
        }
        state_ = GestureState::Possible;
        tracked_.clear();
        return;
    }
    const bool fresh = tracked_.empty();
    Track(touches);
    if (fresh) StartFocus();
    if (!running) {
        if (std::hypot(distanceX_, distanceY_) >= threshold) SetState(GestureState::Began);
    } else if (deltaX_ != 0.0f || deltaY_ != 0.0f) {
        SetState(GestureState::Executing);
    }
}

void ScaleGestureRecognizer::Process(const std::vector<TouchPoint>& touches, double) {
    const bool running = state_ == GestureState::Began || state_ == GestureState::Executing;
    const std::vector<TouchPoint> pair =
        touches.size() >= 2 ? std::vector<TouchPoint>(touches.begin(), touches.begin() + 2) : std::vector<TouchPoint>{};
    if (running && (pair.empty() || !SameIds(pair, tracked_))) {
        // One of the two lifted: end at the last known positions.
        previousDistance_ = distance_;
        deltaX_ = deltaY_ = 0.0f;
        SetState(GestureState::Ended);
        // With state_ back at Possible, a different pair in this same update goes on below and
        // begins the next gesture at once.
        state_ = GestureState::Possible;
        tracked_.clear();
        if (pair.empty()) return;
    }
    if (pair.empty()) {
        tracked_.clear();
        return;
    }
    const float d = std::hypot(pair[0].x - pair[1].x, pair[0].y - pair[1].y);
    if (state_ == GestureState::Possible) {
        tracked_.clear();
        Track(pair);
        StartFocus();
        distance_ = previousDistance_ = d;
        SetState(GestureState::Began);
        return;
    }
    Track(pair);
    previousDistance_ = distance_;
    distance_ = d;
    // Two fingers moving in parallel report as well: their distance stays equal but the focus
    // delta does not stay 0.
    if (d != previousDistance_ || deltaX_ != 0.0f || deltaY_ != 0.0f) SetState(GestureState::Executing);
}

void SwipeGestureRecognizer::Process(const std::vector<TouchPoint>& touches, double time) {
    if (state_ == GestureState::Possible) {
        if (touches.size() != 1) return;
        tracked_.clear();
        Track(touches);
        StartFocus();
        beginTime_ = time;
        SetState(GestureState::Began);
        return;
    }
    // While state_ is Began, tracked_ holds exactly one touch, so front() exists.
    if (touches.size() > 1 || (touches.size() == 1 && touches.front().id != tracked_.front().id)) {
        SetState(GestureState::Failed);
        state_ = GestureState::Possible;
        tracked_.clear();
        return;
    }
    if (!touches.empty()) {
        Track(touches);
        return;
    }
    // The lifted finger is gone from the list, so the travel is that of the position tracked last,
    // while the time is that of the lift.
    const bool swipe = std::hypot(distanceX_, distanceY_) >= minDistance && time - beginTime_ <= maxDuration;
    // The delta of a swipe is its whole movement.
    deltaX_ = distanceX_;
    deltaY_ = distanceY_;
    SetState(swipe ? GestureState::Ended : GestureState::Failed);
    state_ = GestureState::Possible;
    tracked_.clear();
}

}  // namespace qor::touch
