/*
 * Keeps the list of touches that are down, works out what changed since the previous update and
 * passes the result to the recognisers. FrameUpdate takes the loop's time, ReadEngineTouches
 * collects the pressed touches, and the two-argument Update matches them by id with the stored
 * ones. Recognisers receive only touches that are still down and notice a lift by its absence; the
 * lifted ones are kept apart in ended_ for one update. Hosts also register themselves in a shared
 * list from which instance() picks the newest.
 */
#include "platform/touch_gestures/touch_host.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/input/input_system.h"

namespace qor::touch {

namespace {
int g_live = 0;
// Live hosts in the order made; the last is the instance.
std::vector<TouchHost*>& Hosts() {
    static std::vector<TouchHost*> hosts;
    return hosts;
}
}  // namespace

std::unique_ptr<TouchHost> TouchHost::Instantiate(const TouchHostTemplate* from) {
    if (from == nullptr) throw std::invalid_argument("Cannot instantiate a missing template.");
    std::unique_ptr<TouchHost> host(new TouchHost(from->name));
    ++g_live;
    Hosts().push_back(host.get());
    host->loop_ = engine::HostLoop::instance();
    // The loop gets a plain pointer, so the destructor has to take it back. Without a loop the
    // host is still usable, but the caller must run Update.
    if (host->loop_ != nullptr) host->loop_->AddListener(host.get());
    return host;
}

TouchHost::~TouchHost() {
    --g_live;
    std::erase(Hosts(), this);
    // The stored loop is used only if it is still the current instance; otherwise the pointer is
    // compared but not followed.
    if (loop_ != nullptr && engine::HostLoop::instance() == loop_) loop_->RemoveListener(this);
}

void TouchHost::Update(double time, const std::vector<TouchInput>& down) {
    time_ = time;
    std::vector<TouchPoint> next;
    next.reserve(down.size());
    ended_.clear();
    // Touches that stay keep their place; new ones follow in device order.
    for (const TouchPoint& old : touches_) {
        const auto it = std::find_if(down.begin(), down.end(), [&](const TouchInput& t) { return t.id == old.id; });
        if (it == down.end()) {
            // A lifted touch keeps its last known position and gets no movement, since the device
            // reports nothing more for it.
            ended_.push_back({old.id, old.x, old.y, 0.0f, 0.0f, TouchPhase::Ended});
            continue;
        }
        const float dx = it->x - old.x, dy = it->y - old.y;
        next.push_back({it->id, it->x, it->y, dx, dy, dx != 0 || dy != 0 ? TouchPhase::Moved : TouchPhase::Stationary});
    }
    for (const TouchInput& t : down) {
        // The search covers touches added by this loop too, so an id that appears twice in the
        // input is stored once, with its first position.
        const bool known = std::any_of(next.begin(), next.end(), [&](const TouchPoint& p) { return p.id == t.id; });
        if (!known) next.push_back({t.id, t.x, t.y, 0.0f, 0.0f, TouchPhase::Began});
    }
    // Stored before the recognisers run, so a listener that asks the host sees the same touches as
    // the recogniser.
    touches_ = std::move(next);
    for (const auto& r : recognizers_) r->Process(touches_, time);
}

void TouchHost::Update(double time) { Update(time, ReadEngineTouches()); }

void TouchHost::FrameUpdate() {
    if (loop_ != nullptr) Update(loop_->time().timeSinceStart());
}

int TouchHost::liveCount() { return g_live; }

TouchHost* TouchHost::instance() { return Hosts().empty() ? nullptr : Hosts().back(); }

void TouchHost::AddPassThrough(const void* object) {
    if (std::find(passThrough_.begin(), passThrough_.end(), object) == passThrough_.end())
        passThrough_.push_back(object);
}

// Removing an address that was not added changes nothing.
void TouchHost::RemovePassThrough(const void* object) { std::erase(passThrough_, object); }

std::vector<TouchInput> ReadEngineTouches() {
    std::vector<TouchInput> r;
    const engine::InputSystem* system = engine::InputSystem::current();
    if (system == nullptr) return r;
    for (const auto& device : system->devices()) {
        if (device->kind() != engine::InputDeviceKind::Touchscreen) continue;
        for (const auto& c : device->controls()) {
            // touch0..touchN; the primary touch repeats one of them.
            if (c->kind() != engine::InputControlKind::Touch || c->name() == "primaryTouch") continue;
            const engine::InputControl* press = c->Child("press");
            if (press == nullptr || !press->IsPressed()) continue;
            const engine::Vector2 p = c->Child("position")->ReadValue().vector2Value;
            r.push_back({c->Child("touchId")->ReadValue().intValue, p.x, p.y});
        }
    }
    return r;
}

}  // namespace qor::touch
