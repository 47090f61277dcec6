#pragma once
// QorCollisionInfo: an unordered pair of entities, and the pair set of the physics
// world, which iterates in the order its members were first added and is only
// ever cleared whole. Event order rests on that order, never on hashing.
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "ecs/entity.h"

namespace qor {

struct QorCollisionInfo {
    QorEntity entity;
    QorEntity otherEntity;

    // (a, b) equals (b, a).
    friend constexpr bool operator==(const QorCollisionInfo& l, const QorCollisionInfo& r) {
        return (l.entity == r.entity && l.otherEntity == r.otherEntity) ||
               (l.entity == r.otherEntity && l.otherEntity == r.entity);
    }
    constexpr std::int32_t GetHashCode() const { return entity.GetHashCode() ^ otherEntity.GetHashCode(); }
};

class QorCollisionInfoSet {
public:
    // False when the pair (in either order) is already a member; the first order stays.
    bool Add(const QorCollisionInfo& info) {
        if (!keys_.insert(Key(info)).second) return false;
        order_.push_back(info);
        return true;
    }
    bool Contains(const QorCollisionInfo& info) const { return keys_.count(Key(info)) != 0; }
    void Clear() {
        keys_.clear();
        order_.clear();
    }
    std::size_t size() const { return order_.size(); }
    // In first-added order; valid until the set next changes.
    std::vector<QorCollisionInfo>::const_iterator begin() const { return order_.begin(); }
    std::vector<QorCollisionInfo>::const_iterator end() const { return order_.end(); }

private:
    // Both orders of a pair give one key: the two handles, smaller first.
    struct PairKey {
        std::uint64_t lo, hi;
        friend bool operator==(const PairKey&, const PairKey&) = default;
    };
    struct PairHash {
        std::size_t operator()(const PairKey& k) const noexcept {
            return static_cast<std::size_t>(k.lo * 0x9E3779B97F4A7C15ull ^ (k.hi + 0x632BE59BD9B4E019ull));
        }
    };
    static std::uint64_t Pack(QorEntity e) {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(e.id)) << 32) |
               static_cast<std::uint32_t>(e.generation);
    }
    static PairKey Key(const QorCollisionInfo& info) {
        const std::uint64_t a = Pack(info.entity), b = Pack(info.otherEntity);
        return a < b ? PairKey{a, b} : PairKey{b, a};
    }

    std::unordered_set<PairKey, PairHash> keys_;
    std::vector<QorCollisionInfo> order_;
};

}  // namespace qor
