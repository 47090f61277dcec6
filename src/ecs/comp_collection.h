#pragma once
// Component stores and their registry.
//
// QorCompCollection<T> keeps every component of one native type by value in one
// entry array, with a free-entry stack (last freed, first reused) and the list of
// live entries in insertion order, which walks follow. Stores are process-wide, one
// per type, and belong to no world; a world's disposal clears them all
// (QorCompCollectionManager::Clear), after which the next use of a type makes a fresh
// store. QorCompCollection<> is the untyped base through which the registry and an
// entity's destruction reach a store by type index.
//
// References into a store (Item, and the component references handed out by the
// entity operations) stay valid until the store next grows. In debug builds a store
// that grows while such a reference is pinned (QorCompCollection<T>::Pin, taken
// around every component callback) stops with an assertion, and so does an Add from
// inside a destroy callback of the same store.
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ecs/comp_kinds.h"
#include "ecs/comp_types.h"
#include "ecs/detail/slot_stack.h"
#include "ecs/entity.h"
#include "ecs/system_manager.h"
#include "foundation/containers/object_pool.h"
#include "foundation/errors/assert.h"
#include "foundation/errors/errors.h"

namespace qor {

template <class T = void>
class QorCompCollection;

// The untyped base of every store.
template <>
class QorCompCollection<void> {
public:
    virtual ~QorCompCollection() = default;
    // Empties the store and drops it as its type's current store; no callbacks run.
    virtual void Clear() = 0;
    // Frees a live entry, runs the destroy callback, then resets the component.
    virtual void Remove(int index) = 0;
    // The owner recorded in an entry ({-1, g} once freed); out-of-range error outside
    // the entry array.
    virtual QorEntity OwnerAt(int index) const = 0;
    virtual int storeTypeIndex() const = 0;
};

// QorCompCollectionManager: the component type registry. The type indices are fixed
// at compile time by QorNativeCompTypes (ecs/comp_types.h); the registry keeps the
// store registered under each index and owns it.
class QorCompCollectionManager {
public:
    static constexpr int typeCount = QorNativeCompTypeCount;

    // Null for -1 and for an index at or past typeCount; out-of-range error below -1.
    // Read only: safe from worker threads while the main thread waits.
    static QorCompCollection<>* GetCollection(int typeIndex);
    // The store registered under T's index if it is a store of T; never creates one.
    template <QorRegisteredComp T>
    static QorCompCollection<T>* GetCollection() {
        QorCompCollection<>* store = collections_[QorCompTypeIndex<T>].get();
        // AddCollection takes any store; only a store of T may be handed out as one.
        if (store == nullptr || store->storeTypeIndex() != QorCompTypeIndex<T>) return nullptr;
        return static_cast<QorCompCollection<T>*>(store);
    }
    // Registers (and takes) a store under its index, replacing and freeing any earlier
    // one; the index must be below typeCount.
    static void AddCollection(std::unique_ptr<QorCompCollection<>> collection, int typeIndex);
    // Clear() on every registered store in ascending type index order.
    static void Clear();

private:
    static inline std::array<std::unique_ptr<QorCompCollection<>>, typeCount> collections_{};
};

template <class T>
struct QorCompEntry {
    QorEntity entity;  // owner; id -1 marks a free entry
    T comp;

    bool empty() const { return entity.id == -1; }
};

template <class T>
class QorCompCollection final : public QorCompCollection<> {
    struct PrivateTag {};

public:
    static_assert(QorRegisteredComp<T>, "T must be listed in QorNativeCompTypes");
    static_assert(IQorNativeComp<T>, "T must be a native component (copyable, with Reset)");

    static constexpr int DefaultCapacity = 4;
    static constexpr int typeIndex = QorCompTypeIndex<T>;

    // T's current store, made (capacity 4) on first use. Main thread only.
    static QorCompCollection& instance() {
        if (current_ == nullptr) {
            auto store = std::make_unique<QorCompCollection>(PrivateTag{}, DefaultCapacity);
            QorCompCollection* raw = store.get();
            QorCompCollectionManager::AddCollection(std::move(store), typeIndex);
            current_ = raw;
        }
        return *current_;
    }
    // T's current store or null; never creates one (safe from worker threads).
    static QorCompCollection* current() { return current_; }

    // The all-zero value of T, the placeholder of FetchComp; never reset or written.
    static T& nullValue() { return nullValue_; }

    QorCompCollection(PrivateTag, int capacity) : capacity_(capacity), entries_(static_cast<std::size_t>(capacity)) {}
    QorCompCollection(const QorCompCollection&) = delete;
    QorCompCollection& operator=(const QorCompCollection&) = delete;
    ~QorCompCollection() override {
        enumeratorPool_.Clear();
        DetachLentEnumerators();
    }

    int maxIndex() const { return slots_.maxIndex; }
    int capacity() const { return capacity_; }
    // Changes at every growth and clearing: references taken before are stale.
    std::uint32_t version() const { return version_; }
    const std::vector<QorCompEntry<T>>& entries() const { return entries_; }
    const std::vector<int>& validIndices() const { return validIndices_; }
    const std::vector<int>& holeIndices() const { return slots_.holeIndices; }
    int storeTypeIndex() const override { return typeIndex; }

    // Valid until the store next grows.
    QorCompEntry<T>& Item(int index) {
        CheckIndex(index);
        return entries_[static_cast<std::size_t>(index)];
    }
    const QorCompEntry<T>& Item(int index) const {
        CheckIndex(index);
        return entries_[static_cast<std::size_t>(index)];
    }
    QorEntity OwnerAt(int index) const override { return Item(index).entity; }

    // Takes an entry for `entity` and resets its component; returns the entry index.
    int Add(QorEntity entity) {
        const int index = TakeEntry(entity);
        entries_[static_cast<std::size_t>(index)].comp.Reset();
        return index;
    }
    // Takes an entry for `entity` holding a copy of `copy` (no reset).
    int Add(QorEntity entity, const T& copy) {
        if (IsInside(copy)) {
            // The copy lives in this store and could move when the store grows.
            const T value = copy;
            return Add(entity, value);
        }
        const int index = TakeEntry(entity);
        entries_[static_cast<std::size_t>(index)].comp = copy;
        return index;
    }

    // The entry must be live (the caller guarantees it; a free one is left alone, and
    // debug builds stop with an assertion). Needs a current system
    // manager for the destroy callback. A failing callback leaves the entry free and
    // out of the live list, its component not reset.
    void Remove(int index) override {
        CheckIndex(index);
        QorSystemManager* manager = QorSystemManager::instance();
        if (manager == nullptr) throw InvalidOperationError("No system manager is current.");
        // Each live index is listed once; searching from the end finds recent entries fast.
        const auto live = std::find(validIndices_.rbegin(), validIndices_.rend(), index);
        QOR_ASSERT(live != validIndices_.rend(), "Remove of a component entry that is not live");
        // Freeing a free entry again would list it twice and hand it out twice.
        if (live == validIndices_.rend()) return;
        validIndices_.erase(std::next(live).base());
        QorCompEntry<T>& entry = entries_[static_cast<std::size_t>(index)];
        const QorEntity owner = entry.entity;
        entry.entity.id = -1;
        slots_.Release(index);
        {
            Pin pin(*this, true);
            manager->OnCompDestroyed<T>(owner, entry.comp);
        }
        entries_[static_cast<std::size_t>(index)].comp.Reset();
    }

    void Clear() override {
        slots_.Clear();
        std::fill(entries_.begin(), entries_.end(), QorCompEntry<T>{});
        validIndices_.clear();
        enumeratorPool_.Clear();
        DetachLentEnumerators();
        ++version_;
        if (current_ == this) current_ = nullptr;
    }

    // Walks the live entry indices by position in insertion order; the live list's
    // length is read at every step, so an entry added during the walk is visited, and
    // removing an entry the walk has passed makes it skip the one after the current.
    // Enumerators are pooled per store: GetEnumerator lends one, Dispose returns it.
    // Returning one twice, or after the store was cleared, fails with a QorException.
    // Clearing the store detaches the enumerators it had lent: they stay valid for
    // the process (even once the store is freed), find no more entries and touch no
    // store again.
    class Enumerator {
    public:
        Enumerator() = default;
        Enumerator(const Enumerator&) = delete;
        Enumerator& operator=(const Enumerator&) = delete;

        void Initialize(QorCompCollection& collection) {
            collection_ = &collection;
            nextIndexIndex_ = 0;
        }
        bool MoveNext() {
            if (collection_ == nullptr) return false;
            if (nextIndexIndex_ < collection_->validIndices_.size()) {
                current_ = collection_->validIndices_[nextIndexIndex_++];
                return true;
            }
            return false;
        }
        int Current() const { return current_; }
        void Reset() { nextIndexIndex_ = 0; }
        void Dispose() {
            if (collection_ == nullptr) QorObjectPool<Enumerator>::ThrowAlreadyDeleted(this);
            collection_->enumeratorPool_.Delete(this);
        }

    private:
        friend class QorCompCollection;
        QorCompCollection* collection_ = nullptr;
        std::size_t nextIndexIndex_ = 0;
        int current_ = 0;
    };
    // Lends an enumerator from the store's pool (made when none is free, so nested
    // walks work), set to the start of the live list. Give it back with Dispose.
    Enumerator& GetEnumerator() {
        Enumerator* walk = enumeratorPool_.New();
        walk->Initialize(*this);
        return *walk;
    }

    // Range-for over live entry indices with the same semantics as Enumerator.
    struct Sentinel {};
    class Iterator {
    public:
        explicit Iterator(const QorCompCollection& store) : store_(&store) {}
        int operator*() const {
            const int index = store_->validIndices_[position_];
            // Live indices lie below maxIndex, inside the entry array. Telling the
            // compiler so lets the range check of Item fold away inside walks.
            QOR_ASSERT(static_cast<unsigned>(index) < static_cast<unsigned>(store_->capacity_),
                       "a live component entry lies outside the entry array");
            if (static_cast<unsigned>(index) >= static_cast<unsigned>(store_->capacity_)) {
                __builtin_unreachable();
            }
            return index;
        }
        Iterator& operator++() {
            ++position_;
            return *this;
        }
        bool operator!=(Sentinel) const { return position_ < store_->validIndices_.size(); }
        bool operator==(Sentinel s) const { return !(*this != s); }

    private:
        const QorCompCollection* store_;
        std::size_t position_ = 0;
    };
    Iterator begin() const { return Iterator(*this); }
    Sentinel end() const { return {}; }

    // Marks a reference into the store as held: in debug builds the store must not
    // grow (nor, with noAdd, take any entry) until the pin ends.
    class Pin {
    public:
        explicit Pin(QorCompCollection& store, bool noAdd = false) : store_(store), noAdd_(noAdd) {
#if defined(QOR_ENABLE_ASSERTS) && QOR_ENABLE_ASSERTS
            ++store_.pins_;
            if (noAdd_) ++store_.addLocks_;
#endif
        }
        ~Pin() {
#if defined(QOR_ENABLE_ASSERTS) && QOR_ENABLE_ASSERTS
            --store_.pins_;
            if (noAdd_) --store_.addLocks_;
#endif
        }
        Pin(const Pin&) = delete;
        Pin& operator=(const Pin&) = delete;

    private:
        QorCompCollection& store_;
        [[maybe_unused]] bool noAdd_;
    };

private:
    void CheckIndex(int index) const {
        if (static_cast<unsigned>(index) >= static_cast<unsigned>(capacity_)) [[unlikely]] {
            ThrowOutOfRange(index);
        }
    }
    // Out of line, so the checked access stays small enough for walks to vectorise.
    [[noreturn, gnu::noinline, gnu::cold]] void ThrowOutOfRange(int index) const {
        throw OutOfRangeError("Entry index " + std::to_string(index) + " is outside the store of '" +
                              std::string(QorCompTypeName<T>) + "' (capacity " + std::to_string(capacity_) + ").");
    }

    bool IsInside(const T& value) const {
        if (entries_.empty()) return false;
        const auto* p = reinterpret_cast<const char*>(&value);
        const auto* first = reinterpret_cast<const char*>(entries_.data());
        return std::less_equal<const char*>()(first, p) &&
               std::less<const char*>()(p, first + sizeof(QorCompEntry<T>) * entries_.size());
    }

    // The enumerators lent when the store was cleared no longer belong to its pool;
    // they are kept, detached, for the process, since their holders may still
    // Dispose them after this store is freed. Only walks left open hold any.
    void DetachLentEnumerators() {
        static auto* const detached = new std::vector<std::unique_ptr<Enumerator>>();  // never freed
        for (auto& walk : enumeratorPool_.TakeForgotten()) {
            walk->collection_ = nullptr;
            detached->push_back(std::move(walk));
        }
    }

    int TakeEntry(QorEntity entity) {
#if defined(QOR_ENABLE_ASSERTS) && QOR_ENABLE_ASSERTS
        QOR_ASSERT(addLocks_ == 0, "a destroy callback added to the store it was called from");
#endif
        const int index = slots_.Take([this](int needed) { EnsureCapacity(needed); });
        validIndices_.push_back(index);
        entries_[static_cast<std::size_t>(index)].entity = entity;
        return index;
    }

    void EnsureCapacity(int expectedCapacity) {
        const int grown = detail::SlotStack::GrownCapacity(capacity_, expectedCapacity);
        if (grown == capacity_) return;
#if defined(QOR_ENABLE_ASSERTS) && QOR_ENABLE_ASSERTS
        QOR_ASSERT(pins_ == 0, "a component store grew while a reference into it was held");
#endif
        std::vector<QorCompEntry<T>> entries(static_cast<std::size_t>(grown));
        std::move(entries_.begin(), entries_.end(), entries.begin());
        entries_.swap(entries);
        capacity_ = grown;
        ++version_;
    }

    static inline QorCompCollection* current_ = nullptr;
    static inline T nullValue_{};

    detail::SlotStack slots_;
    int capacity_;
    std::uint32_t version_ = 0;
    std::vector<QorCompEntry<T>> entries_;
    std::vector<int> validIndices_;
    QorObjectPool<Enumerator> enumeratorPool_{1};
#if defined(QOR_ENABLE_ASSERTS) && QOR_ENABLE_ASSERTS
    int pins_ = 0;
    int addLocks_ = 0;
#endif
};

}  // namespace qor
