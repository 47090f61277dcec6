/*
 * Copies the key times of an animation's timelines into one flat array where equal lists are
 * stored once, and caches the result per animation. Builder turns each timeline's frames into a
 * time list and records that list's index. A lookup that finds no table ends in BuildOnce, which
 * builds under a lock shared by all caches and publishes the table through an atomic pointer.
 * Assignment and destruction delete the table, so neither may run while another thread still reads
 * it.
 */
#include "animation/model/qor_animation_key_times.h"

#include <map>
#include <mutex>

#include "animation/model/qor_timeline_data.h"

namespace qor {

namespace {

// Builds are rare (once per animation), so one lock serves every cache.
std::mutex& BuildLock() {
    static std::mutex m;
    return m;
}

class Builder {
public:
    explicit Builder(QorAnimationKeyTimes& out) : out_(out) {}

    template <typename T>
    void Add(const std::vector<T>& timelines, std::vector<std::uint32_t>& indices) {
        indices.reserve(timelines.size());
        for (const T& timeline : timelines) indices.push_back(ListOf(timeline.frames));
    }

private:
    template <typename K>
    std::uint32_t ListOf(const std::vector<K>& frames) {
        // The whole time list is the map key. Timelines with times {0, 5}, {0, 5} and {0, 9} get
        // the indices 0, 0 and 1, and four times are stored.
        std::vector<fix> key;
        key.reserve(frames.size());
        for (const K& f : frames) key.push_back(f.time);
        const auto [at, added] = known_.try_emplace(std::move(key), static_cast<std::uint32_t>(out_.lists.size()));
        if (added) {
            out_.lists.push_back(
                {static_cast<std::uint32_t>(out_.times.size()), static_cast<std::uint32_t>(frames.size())});
            // key has been moved into the map by now, so the times are read from the map entry.
            out_.times.insert(out_.times.end(), at->first.begin(), at->first.end());
        }
        return at->second;
    }

    QorAnimationKeyTimes& out_;
    std::map<std::vector<fix>, std::uint32_t> known_;
};

}  // namespace

QorAnimationKeyTimes QorAnimationKeyTimes::Build(const QorAnimationData& a) {
    QorAnimationKeyTimes k;
    Builder b(k);
    b.Add(a.translateTimelines, k.translate);
    b.Add(a.rotateTimelines, k.rotate);
    b.Add(a.scaleTimelines, k.scale);
    b.Add(a.shearTimelines, k.shear);
    b.Add(a.colorTimelines, k.color);
    b.Add(a.ikConstraintTimelines, k.ik);
    b.Add(a.transformConstraintTimelines, k.transform);
    b.Add(a.pathConstraintSpacingTimelines, k.spacing);
    b.Add(a.pathConstraintPositionTimelines, k.position);
    b.Add(a.pathConstraintMixTimelines, k.mix);
    b.Add(a.deformTimelines, k.deform);
    return k;
}

QorKeyTimesCache& QorKeyTimesCache::operator=(const QorKeyTimesCache&) noexcept {
    delete times_.exchange(nullptr);
    return *this;
}

QorKeyTimesCache& QorKeyTimesCache::operator=(QorKeyTimesCache&&) noexcept {
    delete times_.exchange(nullptr);
    return *this;
}

QorKeyTimesCache::~QorKeyTimesCache() { delete times_.load(); }

const QorAnimationKeyTimes& QorKeyTimesCache::BuildOnce(const QorAnimationData& owner) const {
    const std::lock_guard<std::mutex> lock(BuildLock());
    // Another thread may have built the table while this one waited for the lock; a second build
    // would leak the first.
    if (const QorAnimationKeyTimes* t = times_.load(std::memory_order_acquire)) return *t;
    const auto* built = new QorAnimationKeyTimes(QorAnimationKeyTimes::Build(owner));
    // The release store pairs with the acquire load in Get, so a thread that sees the pointer also
    // sees the filled vectors.
    times_.store(built, std::memory_order_release);
    return *built;
}

}  // namespace qor
