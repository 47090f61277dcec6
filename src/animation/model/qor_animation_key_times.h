#pragma once
// The key times of one animation's curved timelines as flat arrays, for the key
// search of a pass. A keyframe is some 48 bytes, so a search over the frames reads
// a cache line per key it looks at; and the timelines of one animation mostly share
// one list of times, which a pass then searches once (equal lists are stored once).
#include <atomic>
#include <cstdint>
#include <vector>

#include "foundation/math/fix.h"

namespace qor {

struct QorAnimationData;

struct QorAnimationKeyTimes {
    struct List {
        std::uint32_t begin = 0;  // into `times`
        std::uint32_t count = 0;
    };
    std::vector<fix> times;
    std::vector<List> lists;
    // Per timeline, in the animation's order, the index of its list in `lists`.
    std::vector<std::uint32_t> translate, rotate, scale, shear, color, ik, transform, spacing, position, mix, deform;

    static QorAnimationKeyTimes Build(const QorAnimationData& animation);
};

// The key times of the animation that holds this, built on first use by whichever
// thread asks first. They describe the object they were built from: a copy or a
// move of the animation starts without them, and an animation's key times must not
// change once a pass has read them (the data is read-only once loaded).
class QorKeyTimesCache {
public:
    QorKeyTimesCache() = default;
    QorKeyTimesCache(const QorKeyTimesCache&) noexcept {}
    QorKeyTimesCache(QorKeyTimesCache&&) noexcept {}
    QorKeyTimesCache& operator=(const QorKeyTimesCache&) noexcept;
    QorKeyTimesCache& operator=(QorKeyTimesCache&&) noexcept;
    ~QorKeyTimesCache();

    // Valid as long as `owner`, the animation holding this cache, is not changed,
    // copied onto or destroyed.
    const QorAnimationKeyTimes& Get(const QorAnimationData& owner) const {
        if (const QorAnimationKeyTimes* t = times_.load(std::memory_order_acquire)) return *t;
        return BuildOnce(owner);
    }

private:
    const QorAnimationKeyTimes& BuildOnce(const QorAnimationData& owner) const;
    mutable std::atomic<const QorAnimationKeyTimes*> times_{nullptr};
};

}  // namespace qor
