#pragma once
// Gesture blockers let interface elements veto gesture records before they
// enter a frame. The set lives for the whole process; blockers register and
// unregister themselves and must unregister before they are destroyed.
#include <vector>

#include "runtime/input/qor_gesture_info.h"

namespace qor {

class IQorGestureBlocker {
public:
    // True lets the record through.
    virtual bool Check(const IQorGestureInfo& info) = 0;

protected:
    ~IQorGestureBlocker() = default;
};

class QorGestureBlockerManager {
public:
    static void RegisterBlocker(IQorGestureBlocker* blocker);
    static void UnregisterBlocker(IQorGestureBlocker* blocker);
    // False as soon as one blocker says false; true without blockers.
    static bool Check(const IQorGestureInfo& info);

private:
    // Registration order, so that the blockers are asked in a fixed order.
    static std::vector<IQorGestureBlocker*>& Blockers();
};

// Appends the records that pass the blockers, in order.
template <class T>
void AppendUnblocked(const std::vector<T>& from, std::vector<T>& to) {
    for (const T& info : from) {
        if (QorGestureBlockerManager::Check(info)) to.push_back(info);
    }
}

}  // namespace qor
