#pragma once
// The profiler's overlay: an engine object "QorProfilerGUI" whose text (the frame
// rate, then each thread's name and sample tree) is rebuilt at most every
// UpdateInterval seconds of engine time and drawn as one label while active.
#include <string>

#include "platform/engine/core/component.h"

namespace qor {

class QorProfiler;

class QorProfilerGUI final : public engine::Behaviour {
public:
    static constexpr float UpdateInterval = 0.5f;

    ~QorProfilerGUI() override;

    // The overlay, or null before the first Show or once its object is gone.
    static QorProfilerGUI* instance();
    // Creates the overlay in the active scene the first time, then activates it.
    static void Show();
    static void Hide();

    // Empty before the first build.
    const std::string& text() const { return profilerText_; }
    // Rebuilds the text once UpdateInterval has gathered since the last build.
    void BuildText(const QorProfiler& profiler);

protected:
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDestroyed() override;

private:
    static QorProfilerGUI* instance_;
    std::string profilerText_;
    float currentTime_ = 0.0f;
};

}  // namespace qor
