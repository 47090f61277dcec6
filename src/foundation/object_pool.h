#pragma once
// Reusable objects of one class, handed out and taken back exactly once each.
// The pool owns every object it made: idle ones, handed-out ones (until they
// come back) and ones forgotten by Clear (until the pool goes), so a pointer
// from New stays valid for the pool's lifetime.
#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

#include "foundation/errors.h"
#include "foundation/helpers.h"
#include "foundation/qor_exception.h"

namespace qor {

template <typename T = void>
class QorObjectPool;

// QorObjectPool<>: the type-independent base, so pools of different classes can
// be cleared together.
template <>
class QorObjectPool<void> {
public:
    virtual ~QorObjectPool() = default;
    virtual void Clear() = 0;

protected:
    QorObjectPool() = default;
};

template <typename T>
class QorObjectPool : public QorObjectPool<void> {
public:
    explicit QorObjectPool(int capacity = 1) {
        if (capacity < 0) throw OutOfRangeError("capacity");
        EnlargeCandidates(capacity);
    }

    // The oldest idle object, or a new one. Not reset: the caller sets it up.
    T* New() {
        EnsureCandidates();
        std::unique_ptr<T> obj = std::move(_candidates.front());
        _candidates.pop_front();
        T* raw = obj.get();
        _used.emplace(raw, std::move(obj));
        return raw;
    }

    // Takes back an object handed out by New. A second return, or an object
    // this pool did not hand out, raises and leaves the pool unchanged.
    void Delete(T* obj) {
        auto it = obj == nullptr ? _used.end() : _used.find(obj);
        if (it == _used.end()) {
            throw QorException({"QOR"}, "Object of type '{0}' has already been deleted.",
                               obj == nullptr ? QorTypeName<T>() : QorTypeNameOf(*obj));
        }
        _candidates.push_back(std::move(it->second));
        _used.erase(it);
    }

    void Clear() override {
        _candidates.clear();
        for (auto& [raw, obj] : _used) _forgotten.push_back(std::move(obj));
        _used.clear();
    }

    std::size_t idleCount() const { return _candidates.size(); }
    std::size_t usedCount() const { return _used.size(); }

private:
    void EnsureCandidates() {
        if (_candidates.empty()) EnlargeCandidates(1);
    }
    void EnlargeCandidates(int count) {
        for (int i = 0; i < count; ++i) _candidates.push_back(std::make_unique<T>());
    }

    std::deque<std::unique_ptr<T>> _candidates;
    // Membership only; never iterated in an order that matters.
    std::unordered_map<T*, std::unique_ptr<T>> _used;
    std::vector<std::unique_ptr<T>> _forgotten;
};

}  // namespace qor
