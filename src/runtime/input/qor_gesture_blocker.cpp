/*
 * Keeps one process-wide list of blockers and lets a gesture record through only if all of them
 * agree.
 */
#include "runtime/input/qor_gesture_blocker.h"

#include <algorithm>

namespace qor {

// Built on first use, so a blocker may register during static initialization.
std::vector<IQorGestureBlocker*>& QorGestureBlockerManager::Blockers() {
    static std::vector<IQorGestureBlocker*> blockers;
    return blockers;
}

void QorGestureBlockerManager::RegisterBlocker(IQorGestureBlocker* blocker) {
    auto& b = Blockers();
    // Null and repeated registrations are ignored, so one unregister call is enough.
    if (blocker != nullptr && std::find(b.begin(), b.end(), blocker) == b.end()) b.push_back(blocker);
}

void QorGestureBlockerManager::UnregisterBlocker(IQorGestureBlocker* blocker) { std::erase(Blockers(), blocker); }

bool QorGestureBlockerManager::Check(const IQorGestureInfo& info) {
    // A blocker may unregister itself while asked.
    const auto blockers = Blockers();
    // Runs over the copy: blockers added or removed meanwhile count from the next record on.
    return std::all_of(blockers.begin(), blockers.end(), [&](IQorGestureBlocker* b) { return b->Check(info); });
}

}  // namespace qor
