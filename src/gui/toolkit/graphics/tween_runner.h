/*
 * Steps a value from start to target over time and reports each step to listeners. A tween struct
 * holds the end points, duration and callbacks; the runner moves it into a routine that measures
 * elapsed time and calls TweenValue with a fraction. Init must come before StartTween, and a
 * runner keeps one tween at a time, so starting another stops the previous one.
 */
#pragma once
// Per-frame value tweens of a colour or a float, run as a routine on a host
// behaviour. The first step runs inside StartTween, so a tween of duration 0
// (or a host that is inactive) reaches its target before StartTween returns.
#include <algorithm>
#include <functional>
#include <optional>

#include "platform/engine/base/engine_log.h"
#include "platform/engine/base/math_types.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/game_object.h"
#include "platform/engine/core/host_loop.h"
#include "platform/engine/core/routine.h"

namespace qor {

template <typename V>
class TweenCallback {
public:
    void AddListener(std::function<void(V)> f) { listeners_.push_back(std::move(f)); }
    // Listeners run in the order they were added. One must not add to this same list while it is
    // being walked, since growth would invalidate the loop.
    void Invoke(V value) const {
        for (const auto& f : listeners_) f(value);
    }

private:
    std::vector<std::function<void(V)>> listeners_;
};

struct ColorTween {
    enum class ColorTweenMode { All = 0, RGB = 1, Alpha = 2 };

    // Empty until the first callback is added, which is what ValidTarget tests; a tween without
    // callbacks ends at once.
    std::optional<TweenCallback<engine::Color>> m_Target;
    engine::Color startColor;
    engine::Color targetColor;
    ColorTweenMode tweenMode = ColorTweenMode::All;
    float duration = 0.0f;
    bool ignoreTimeScale = false;

    float GetDuration() const { return duration; }
    bool GetIgnoreTimescale() const { return ignoreTimeScale; }
    void AddOnChangedCallback(std::function<void(engine::Color)> callback) {
        if (!m_Target) m_Target.emplace();
        m_Target->AddListener(std::move(callback));
    }
    bool ValidTarget() const { return m_Target.has_value(); }
    void TweenValue(float fraction) const;
};

struct FloatTween {
    std::optional<TweenCallback<float>> m_Target;
    float startValue = 0.0f;
    float targetValue = 0.0f;
    float duration = 0.0f;
    bool ignoreTimeScale = false;

    float GetDuration() const { return duration; }
    bool GetIgnoreTimescale() const { return ignoreTimeScale; }
    void AddOnChangedCallback(std::function<void(float)> callback) {
        if (!m_Target) m_Target.emplace();
        m_Target->AddListener(std::move(callback));
    }
    bool ValidTarget() const { return m_Target.has_value(); }
    void TweenValue(float fraction) const {
        if (!ValidTarget()) return;
        // Clamped, so a late frame cannot overshoot: from 2 to 6, a fraction of 0.25 gives 3 and
        // 1.5 gives 6.
        m_Target->Invoke(startValue + (targetValue - startValue) * std::clamp(fraction, 0.0f, 1.0f));
    }
};

template <typename T>
class TweenRunner {
public:
    // The host must outlive the runner's use; its routines end with its object.
    void Init(const engine::Behaviour* host) { host_ = host; }

    void StartTween(T info) {
        if (host_ == nullptr) {
            engine::LogWarning("Coroutine container not configured... did you forget to call Init?");
            return;
        }
        // Stopped before the host's activity is checked, so an old tween cannot overwrite the
        // final value set below.
        StopTween();
        if (!host_->gameObject().activeInHierarchy()) {
            info.TweenValue(1.0f);
            return;
        }
        m_Tween = engine::Routines::instance().Start(*host_, MakeRoutine(std::move(info)));
    }

    void StopTween() {
        if (m_Tween != 0) {
            engine::Routines::instance().Stop(m_Tween);
            m_Tween = 0;
        }
    }
    // The id stays set after a tween ends by itself, so the routine service is asked instead of
    // testing for 0.
    bool running() const { return engine::Routines::instance().IsRunning(m_Tween); }

private:
    static engine::Routines::Step MakeRoutine(T info) {
        // The routine owns its tween and its clock, so it does not depend on the caller's struct.
        return [info = std::move(info), elapsed = 0.0f, done = false]() mutable {
            if (done || !info.ValidTarget()) return engine::RoutineWait::Done();
            // Time is added before the value is reported, so the first step already moves. With
            // duration 0.5 and frames of 0.25, listeners get 0.5, then 1, and on the third step 1
            // again before the routine ends. Duration 0 skips this branch, which also avoids
            // dividing by zero.
            if (elapsed < info.duration) {
                const engine::HostLoop* loop = engine::HostLoop::instance();
                if (loop != nullptr) {
                    elapsed += info.ignoreTimeScale ? loop->time().unscaledDeltaTime() : loop->time().deltaTime();
                }
                info.TweenValue(std::clamp(elapsed / info.duration, 0.0f, 1.0f));
                // A frame of time 0 must not spin: the check waits for the next frame.
                return engine::RoutineWait::NextFrame();
            }
            info.TweenValue(1.0f);
            done = true;
            return engine::RoutineWait::Done();
        };
    }

    const engine::Behaviour* host_ = nullptr;
    engine::Routines::Id m_Tween = 0;
};

// Assign-if-changed: true when the value was stored.
namespace SetPropertyUtility {
// Compares channels exactly, without a tolerance.
inline bool SetColor(engine::Color& current, const engine::Color& value) {
    if (current.r == value.r && current.g == value.g && current.b == value.b && current.a == value.a) return false;
    current = value;
    return true;
}
template <typename T>
bool SetStruct(T& current, const T& value) {
    if (current == value) return false;
    current = value;
    return true;
}
// Engine handles compare by identity; two nones are equal.
template <typename H>
bool SetClass(H& current, const H& value) {
    // Two nones count as unchanged; going between none and an object counts as a change.
    if (current == nullptr && value == nullptr) return false;
    if (current != nullptr && current == value) return false;
    current = value;
    return true;
}
}  // namespace SetPropertyUtility

}  // namespace qor
