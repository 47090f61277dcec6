#pragma once
// Reusable objects of one class, handed out and taken back exactly once each.
// The pool owns every object it made: idle ones, handed-out ones (until they
// come back) and ones forgotten by Clear (until the pool goes), so a pointer
// from New stays valid for the pool's lifetime.
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "foundation/errors/errors.h"
#include "foundation/util/helpers.h"
#include "foundation/util/qor_exception.h"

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
    // Reuse allocates nothing: the idle queue is linked through the slots.
    T* New() {
        EnsureCandidates();
        Slot& slot = candidates_.pop_front();
        slot.used = true;
        ++usedCount_;
        return slot.obj.get();
    }

    // Takes back an object handed out by New. A second return, or an object
    // this pool did not hand out, raises and leaves the pool unchanged.
    void Delete(T* obj) {
        auto it = obj == nullptr ? slots_.end() : slots_.find(obj);
        if (it == slots_.end() || !it->second.used) ThrowAlreadyDeleted(obj);
        it->second.used = false;
        --usedCount_;
        candidates_.push_back(it->second);
    }

    void Clear() override {
        for (auto& [raw, slot] : slots_) {
            if (slot.used) forgotten_.push_back(std::move(slot.obj));
        }
        slots_.clear();
        candidates_ = {};
        usedCount_ = 0;
    }

    // Hands over the objects that Clear forgot while they were handed out; the pool
    // no longer owns them, so they may outlive it.
    std::vector<std::unique_ptr<T>> TakeForgotten() { return std::exchange(forgotten_, {}); }

    // The failure of a second return, for holders that know an object is no longer
    // this pool's without asking it.
    [[noreturn]] static void ThrowAlreadyDeleted(const T* obj) {
        throw QorException({"QOR"}, "Object of type '{0}' has already been deleted.",
                           obj == nullptr ? QorTypeName<T>() : QorTypeNameOf(*obj));
    }

    std::size_t idleCount() const { return candidates_.size; }
    std::size_t usedCount() const { return usedCount_; }

private:
    // One object the pool holds; `used` marks it handed out and not yet returned.
    struct Slot {
        std::unique_ptr<T> obj;
        Slot* next = nullptr;  // the next idle slot while queued
        bool used = false;
    };
    // First-in first-out queue of idle slots, linked through the slots.
    struct Queue {
        Slot* head = nullptr;
        Slot* tail = nullptr;
        std::size_t size = 0;
        void push_back(Slot& slot) {
            slot.next = nullptr;
            (tail == nullptr ? head : tail->next) = &slot;
            tail = &slot;
            ++size;
        }
        Slot& pop_front() {
            Slot& slot = *head;
            head = slot.next;
            if (head == nullptr) tail = nullptr;
            --size;
            return slot;
        }
    };

    void EnsureCandidates() {
        if (candidates_.size == 0) EnlargeCandidates(1);
    }
    void EnlargeCandidates(int count) {
        for (int i = 0; i < count; ++i) {
            auto obj = std::make_unique<T>();
            T* raw = obj.get();
            candidates_.push_back(slots_.emplace(raw, Slot{std::move(obj)}).first->second);
        }
    }

    // Every object held, idle or handed out; map nodes keep their address, so
    // the queue can link them. Membership only; never iterated in an order that
    // matters.
    std::unordered_map<T*, Slot> slots_;
    Queue candidates_;
    std::size_t usedCount_ = 0;
    std::vector<std::unique_ptr<T>> forgotten_;
};

}  // namespace qor
