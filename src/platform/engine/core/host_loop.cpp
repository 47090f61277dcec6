#include "platform/engine/core/host_loop.h"

#include <algorithm>
#include <filesystem>

#include "platform/engine/base/gui_events.h"

namespace qor::engine {

namespace {
// Loops in creation order; the last one is the instance. Main thread only.
std::vector<HostLoop*>& Loops() {
    static std::vector<HostLoop*> loops;
    return loops;
}
}  // namespace

HostLoop::HostLoop(const Clock& clock) : clock_(clock), time_(clock) { Loops().push_back(this); }

HostLoop::~HostLoop() {
    // Like the engine at quit, the preferences reach their file; a data folder that
    // is gone by now is not made again.
    std::error_code ec;
    if (!dataPath_.empty() && std::filesystem::is_directory(dataPath_, ec)) preferences_.Save();
    std::erase(Loops(), this);
}

HostLoop* HostLoop::instance() { return Loops().empty() ? nullptr : Loops().back(); }

void HostLoop::AddListener(FrameListener* listener) {
    if (listener == nullptr) return;
    if (std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end()) return;
    listeners_.push_back(listener);
}

void HostLoop::RemoveListener(FrameListener* listener) {
    // Only blank the slot: a phase may be walking the list right now.
    auto it = std::find(listeners_.begin(), listeners_.end(), listener);
    if (it == listeners_.end()) return;
    *it = nullptr;
    compact_ = true;
}

template <typename Phase>
void HostLoop::RunPhase(Phase phase) {
    // Index loop: listeners added during the phase take part in it (vector may grow).
    for (std::size_t i = 0; i < listeners_.size(); ++i) {
        if (FrameListener* l = listeners_[i]) phase(*l);
    }
}

void HostLoop::Tick() {
    time_.BeginFrame();
    RunPhase([](FrameListener& l) { l.FrameUpdate(); });
    RunPhase([](FrameListener& l) { l.FrameLateUpdate(); });
    RunPhase([](FrameListener& l) { l.FrameEnd(); });
    keyboard_.EndFrame();
    legacyInput_.EndFrame();
    // Interface events nobody took this frame are gone, as the engine's are.
    GuiEventQueue::instance().Clear();
    if (compact_) {
        std::erase(listeners_, nullptr);
        compact_ = false;
    }
}

void HostLoop::SetFocus(bool focused) {
    focused_ = focused;
    RunPhase([focused](FrameListener& l) { l.ApplicationFocus(focused); });
}

bool HostLoop::SetPersistentDataPath(const std::filesystem::path& folder) {
    dataPath_ = folder;
    return preferences_.Load(folder);
}

}  // namespace qor::engine
