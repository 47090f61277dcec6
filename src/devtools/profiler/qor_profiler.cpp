/*
 * Turns each step's unscaled time into a whole frame rate and keeps one QorThreadProfiler per
 * thread in a list guarded by a mutex. SubmitFrame feeds the overlay and then stores the new rate,
 * while the overlay reads back through fps() and ForEachProfiler.
 */
#include "devtools/profiler/qor_profiler.h"

#include <pthread.h>

#include <cmath>
#include <limits>

#include "devtools/profiler/qor_profiler_gui.h"
#include "platform/engine/core/host_loop.h"

namespace qor {
namespace {

std::string CurrentThreadName() {
    char name[64] = {};
    if (pthread_getname_np(pthread_self(), name, sizeof name) != 0) return {};
    return name;
}

}  // namespace

QorProfiler::~QorProfiler() = default;

int QorProfiler::FramesPerSecond(float unscaledDeltaTime) {
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // times.
    if (!(unscaledDeltaTime > 0.0f)) return 0;
    return RoundFrameRate(1.0f / unscaledDeltaTime);
}

int QorProfiler::RoundFrameRate(float rate) {
    // Guards the cast, which is undefined for values outside int. NaN and infinity also fail the
    // comparison and give the largest int. In range, 62.5 becomes 62 and 63.5 becomes 64 under the
    // default rounding mode.
    if (!(rate < 2147483648.0f)) return std::numeric_limits<int>::max();
    return static_cast<int>(std::nearbyint(rate));
}

void QorProfiler::Initialize() {
    const std::lock_guard lock(profilersLock_);
    profilers_.clear();
}

void QorProfiler::SubmitFrame() {
    if (QorProfilerGUI* overlay = QorProfilerGUI::instance()) overlay->BuildText(*this);
    const engine::HostLoop* loop = engine::HostLoop::instance();
    fps_ = FramesPerSecond(loop != nullptr ? loop->time().unscaledDeltaTime() : 0.0f);
}

QorThreadProfiler& QorProfiler::GetProfiler() {
    const std::thread::id self = std::this_thread::get_id();
    const std::lock_guard lock(profilersLock_);
    for (const auto& [id, profiler] : profilers_) {
        if (id == self) return *profiler;
    }
    // The list may move its entries as it grows, but the profiler sits behind a unique_ptr, so
    // references handed out earlier stay valid.
    return *profilers_.emplace_back(self, std::make_unique<QorThreadProfiler>(CurrentThreadName())).second;
}

void QorProfiler::ForEachProfiler(const std::function<void(const QorThreadProfiler&)>& visit) const {
    // Held through every visit, and the mutex is not recursive: a visitor that calls GetProfiler
    // or Initialize would deadlock.
    const std::lock_guard lock(profilersLock_);
    for (const auto& entry : profilers_) visit(*entry.second);
}

bool QorProfiler::overlayExists() const { return QorProfilerGUI::instance() != nullptr; }

std::string QorProfiler::overlayText() const {
    const QorProfilerGUI* overlay = QorProfilerGUI::instance();
    return overlay != nullptr ? overlay->text() : std::string();
}

void QorProfiler::ShowOverlay() { QorProfilerGUI::Show(); }

void QorProfiler::HideOverlay() { QorProfilerGUI::Hide(); }

}  // namespace qor
