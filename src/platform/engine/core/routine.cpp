/*
 * Keeps step functions in one process-wide list and resumes them from the host loop's update and
 * end-of-frame phases. Starting a routine runs its first step at once and stores it only if that
 * step asks to wait. Each phase swaps the list into a second vector, walks that one and moves the
 * entries that go on back into the first, so a step may start or stop routines while the walk is
 * under way.
 */
#include "platform/engine/core/routine.h"

#include <algorithm>

#include "platform/engine/core/game_object.h"

namespace qor::engine {

Routines& Routines::instance() {
    static Routines routines;
    return routines;
}

bool Routines::HostLive(const Entry& e) const {
    if (!e.host) return false;
    const auto* host = dynamic_cast<const Component*>(e.host.get());
    return host != nullptr && host->gameObject().activeInHierarchy();
}

void Routines::Hook() {
    // Adding is idempotent; a loop made after the last routine ended joins here.
    if (HostLoop* loop = HostLoop::instance()) loop->AddListener(this);
}

Routines::Id Routines::Start(const Behaviour& host, Step step) {
    if (!host.gameObject().activeInHierarchy()) return 0;
    RoutineWait wait = step();
    if (wait.kind == RoutineWait::Kind::Done) return 0;
    const Id id = next_++;
    const HostLoop* loop = HostLoop::instance();
    routines_.push_back({id, Handle<Object>::Of(const_cast<Object&>(static_cast<const Object&>(host))), std::move(step),
                         wait, loop != nullptr ? loop->time().frameCount() : -1});
    Hook();
    return id;
}

void Routines::Stop(Id id) {
    std::erase_if(routines_, [id](const Entry& e) { return e.id == id; });
    // An entry of the current walk only loses its host: erasing it would shift the entries under
    // the index and could destroy the step that is running. HostLive then fails and the walk drops
    // it.
    for (Entry& e : running_) {
        if (e.id == id) e.host = nullptr;
    }
}

bool Routines::IsRunning(Id id) const {
    return id != 0 && std::any_of(routines_.begin(), routines_.end(), [id](const Entry& e) { return e.id == id; });
}

void Routines::FrameUpdate() { Resume(false); }

void Routines::FrameEnd() { Resume(true); }

void Routines::Resume(bool endOfFrame) {
    const HostLoop* loop = HostLoop::instance();
    const float dt = loop != nullptr ? loop->time().deltaTime() : 0.0f;
    const float udt = loop != nullptr ? loop->time().unscaledDeltaTime() : 0.0f;
    const std::int64_t frame = loop != nullptr ? loop->time().frameCount() : -1;
    // Routines started during this walk wait for the next frame.
    running_.swap(routines_);
    routines_.clear();
    for (std::size_t i = 0; i < running_.size(); ++i) {
        Entry& e = running_[i];
        if (!HostLive(e)) continue;
        // The update phase serves every wait except EndOfFrame; the end phase serves that one
        // alone.
        bool resume = (e.wait.kind == RoutineWait::Kind::EndOfFrame) == endOfFrame;
        // Started earlier in this frame's update: its wait has not begun yet.
        if (resume && !endOfFrame && e.startFrame == frame && frame >= 0) resume = false;
        if (resume &&
            (e.wait.kind == RoutineWait::Kind::Seconds || e.wait.kind == RoutineWait::Kind::UnscaledSeconds)) {
            // With 0.05 seconds left and a delta of 0.02, the rest goes 0.03, 0.01, -0.01, so the
            // step runs in the third update.
            e.wait.seconds -= e.wait.kind == RoutineWait::Kind::Seconds ? dt : udt;
            resume = e.wait.seconds <= 0.0f;
        }
        if (resume) {
            e.wait = e.step();
            if (!HostLive(e)) continue;  // stopped by its own step
        }
        if (e.wait.kind != RoutineWait::Kind::Done) routines_.push_back(std::move(e));
    }
    running_.clear();
    // With nothing left to resume, leave the loop; the next Start hooks on again.
    if (routines_.empty()) {
        if (HostLoop* l = HostLoop::instance()) l->RemoveListener(this);
    }
}

}  // namespace qor::engine
