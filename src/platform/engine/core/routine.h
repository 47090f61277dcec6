#pragma once
// Per-frame routines hosted by a behaviour, as the host runs them: a routine is
// a step function that runs once at its start and is then resumed after the
// wait it returns, until it returns Done. Routines end with their host: when
// its object is destroyed or no longer active in the hierarchy. The host loop
// resumes them in its update phase once a routine exists. A wait begun by a
// routine's first step counts from the next frame's update, wherever in the
// frame the routine was started (before or after this walk); an end-of-frame
// wait ends in the same frame.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/core/component.h"
#include "platform/engine/core/host_loop.h"
#include "platform/engine/core/object.h"

namespace qor::engine {

struct RoutineWait {
    enum class Kind { Done, NextFrame, Seconds, UnscaledSeconds, EndOfFrame };
    Kind kind = Kind::Done;
    float seconds = 0.0f;
    static RoutineWait Done() { return {}; }
    static RoutineWait NextFrame() { return {Kind::NextFrame, 0.0f}; }
    static RoutineWait WaitForSeconds(float s) { return {Kind::Seconds, s}; }
    static RoutineWait WaitForSecondsRealtime(float s) { return {Kind::UnscaledSeconds, s}; }
    // Resumed in the frame's end phase, after everything of the frame was drawn.
    static RoutineWait WaitForEndOfFrame() { return {Kind::EndOfFrame, 0.0f}; }
};

class Routines final : public FrameListener {
public:
    using Step = std::function<RoutineWait()>;
    // 0 when the routine ended in its first step.
    using Id = std::uint64_t;

    static Routines& instance();

    // Runs the first step now; false-y id when it finished at once or the host's
    // object is inactive (then nothing runs).
    Id Start(const Behaviour& host, Step step);
    void Stop(Id id);
    bool IsRunning(Id id) const;
    std::size_t count() const { return routines_.size(); }

    // Resumes every routine whose wait is over; ends those whose host is gone.
    void FrameUpdate() override;
    // Resumes the routines waiting for the end of the frame.
    void FrameEnd() override;

private:
    struct Entry {
        Id id;
        Handle<Object> host;
        Step step;
        RoutineWait wait;
        // The frame the routine was started in, or -1 without a loop.
        std::int64_t startFrame;
    };
    bool HostLive(const Entry& e) const;
    void Hook();
    // One walk over the routines; `endOfFrame` picks which waits it serves.
    void Resume(bool endOfFrame);

    std::vector<Entry> routines_;
    std::vector<Entry> running_;  // reused by each frame
    Id next_ = 1;
};

}  // namespace qor::engine
