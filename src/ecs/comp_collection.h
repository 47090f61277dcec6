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
#include "foundation/errors/assert.h"
#include "foundation/errors/errors.h"
#include "foundation/containers/object_pool.h"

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
        QorCompCollection<>* store = s_collections[QorCompTypeIndex<T>].get();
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
    static inline std::array<std::unique_ptr<QorCompCollection<>>, typeCount> s_collections{};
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
        if (s_current == nullptr) {
            auto store = std::make_unique<QorCompCollection>(PrivateTag{}, DefaultCapacity);
            QorCompCollection* raw = store.get();
            QorCompCollectionManager::AddCollection(std::move(store), typeIndex);
            s_current = raw;
        }
        return *s_current;
    }
    // T's current store or null; never creates one (safe from worker threads).
    static QorCompCollection* current() { return s_current; }

    // The all-zero value of T, the placeholder of FetchComp; never reset or written.
    static T& nullValue() { return s_nullValue; }

    QorCompCollection(PrivateTag, int capacity) : _capacity(capacity), _entries(static_cast<std::size_t>(capacity)) {}
    QorCompCollection(const QorCompCollection&) = delete;
    QorCompCollection& operator=(const QorCompCollection&) = delete;
    ~QorCompCollection() override {
        _enumeratorPool.Clear();
        DetachLentEnumerators();
    }

    int maxIndex() const { return _slots.maxIndex; }
    int capacity() const { return _capacity; }
    // Changes at every growth and clearing: references taken before are stale.
    std::uint32_t version() const { return _version; }
    const std::vector<QorCompEntry<T>>& entries() const { return _entries; }
    const std::vector<int>& validIndices() const { return _validIndices; }
    const std::vector<int>& holeIndices() const { return _slots.holeIndices; }
    int storeTypeIndex() const override { return typeIndex; }

    // Valid until the store next grows.
    QorCompEntry<T>& Item(int index) {
        CheckIndex(index);
        return _entries[static_cast<std::size_t>(index)];
    }
    const QorCompEntry<T>& Item(int index) const {
        CheckIndex(index);
        return _entries[static_cast<std::size_t>(index)];
    }
    QorEntity OwnerAt(int index) const override { return Item(index).entity; }

    // Takes an entry for `entity` and resets its component; returns the entry index.
    int Add(QorEntity entity) {
        const int index = TakeEntry(entity);
        _entries[static_cast<std::size_t>(index)].comp.Reset();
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
        _entries[static_cast<std::size_t>(index)].comp = copy;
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
        const auto live = std::find(_validIndices.rbegin(), _validIndices.rend(), index);
        QOR_ASSERT(live != _validIndices.rend(), "Remove of a component entry that is not live");
        // Freeing a free entry again would list it twice and hand it out twice.
        if (live == _validIndices.rend()) return;
        _validIndices.erase(std::next(live).base());
        QorCompEntry<T>& entry = _entries[static_cast<std::size_t>(index)];
        const QorEntity owner = entry.entity;
        entry.entity.id = -1;
        _slots.Release(index);
        {
            Pin pin(*this, true);
            manager->OnCompDestroyed<T>(owner, entry.comp);
        }
        _entries[static_cast<std::size_t>(index)].comp.Reset();
    }

    void Clear() override {
        _slots.Clear();
        std::fill(_entries.begin(), _entries.end(), QorCompEntry<T>{});
        _validIndices.clear();
        _enumeratorPool.Clear();
        DetachLentEnumerators();
        ++_version;
        if (s_current == this) s_current = nullptr;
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
            _collection = &collection;
            _nextIndexIndex = 0;
        }
        bool MoveNext() {
            if (_collection == nullptr) return false;
            if (_nextIndexIndex < _collection->_validIndices.size()) {
                _current = _collection->_validIndices[_nextIndexIndex++];
                return true;
            }
            return false;
        }
        int Current() const { return _current; }
        void Reset() { _nextIndexIndex = 0; }
        void Dispose() {
            if (_collection == nullptr) QorObjectPool<Enumerator>::ThrowAlreadyDeleted(this);
            _collection->_enumeratorPool.Delete(this);
        }

    private:
        friend class QorCompCollection;
        QorCompCollection* _collection = nullptr;
        std::size_t _nextIndexIndex = 0;
        int _current = 0;
    };
    // Lends an enumerator from the store's pool (made when none is free, so nested
    // walks work), set to the start of the live list. Give it back with Dispose.
    Enumerator& GetEnumerator() {
        Enumerator* walk = _enumeratorPool.New();
        walk->Initialize(*this);
        return *walk;
    }

    // Range-for over live entry indices with the same semantics as Enumerator.
    struct Sentinel {};
    class Iterator {
    public:
        explicit Iterator(const QorCompCollection& store) : _store(&store) {}
        int operator*() const {
            const int index = _store->_validIndices[_position];
            // Live indices lie below maxIndex, inside the entry array. Telling the
            // compiler so lets the range check of Item fold away inside walks.
            QOR_ASSERT(static_cast<unsigned>(index) < static_cast<unsigned>(_store->_capacity),
                       "a live component entry lies outside the entry array");
            if (static_cast<unsigned>(index) >= static_cast<unsigned>(_store->_capacity)) {
                __builtin_unreachable();
            }
            return index;
        }
        Iterator& operator++() {
            ++_position;
            return *this;
        }
        bool operator!=(Sentinel) const { return _position < _store->_validIndices.size(); }
        bool operator==(Sentinel s) const { return !(*this != s); }

    private:
        const QorCompCollection* _store;
        std::size_t _position = 0;
    };
    Iterator begin() const { return Iterator(*this); }
    Sentinel end() const { return {}; }

    // Marks a reference into the store as held: in debug builds the store must not
    // grow (nor, with noAdd, take any entry) until the pin ends.
    class Pin {
    public:
        explicit Pin(QorCompCollection& store, bool noAdd = false) : _store(store), _noAdd(noAdd) {
#if defined(QOR_ENABLE_ASSERTS) && QOR_ENABLE_ASSERTS
            ++_store._pins;
            if (_noAdd) ++_store._addLocks;
#endif
        }
        ~Pin() {
#if defined(QOR_ENABLE_ASSERTS) && QOR_ENABLE_ASSERTS
            --_store._pins;
            if (_noAdd) --_store._addLocks;
#endif
        }
        Pin(const Pin&) = delete;
        Pin& operator=(const Pin&) = delete;

    private:
        QorCompCollection& _store;
        [[maybe_unused]] bool _noAdd;
    };

private:
    void CheckIndex(int index) const {
        if (static_cast<unsigned>(index) >= static_cast<unsigned>(_capacity)) [[unlikely]] {
            ThrowOutOfRange(index);
        }
    }
    // Out of line, so the checked access stays small enough for walks to vectorise.
    [[noreturn, gnu::noinline, gnu::cold]] void ThrowOutOfRange(int index) const {
        throw OutOfRangeError("Entry index " + std::to_string(index) + " is outside the store of '" +
                              std::string(QorCompTypeName<T>) + "' (capacity " + std::to_string(_capacity) +
                              ").");
    }

    bool IsInside(const T& value) const {
        if (_entries.empty()) return false;
        const auto* p = reinterpret_cast<const char*>(&value);
        const auto* first = reinterpret_cast<const char*>(_entries.data());
        return std::less_equal<const char*>()(first, p) &&
               std::less<const char*>()(p, first + sizeof(QorCompEntry<T>) * _entries.size());
    }

    // The enumerators lent when the store was cleared no longer belong to its pool;
    // they are kept, detached, for the process, since their holders may still
    // Dispose them after this store is freed. Only walks left open hold any.
    void DetachLentEnumerators() {
        static auto* const detached = new std::vector<std::unique_ptr<Enumerator>>();  // never freed
        for (auto& walk : _enumeratorPool.TakeForgotten()) {
            walk->_collection = nullptr;
            detached->push_back(std::move(walk));
        }
    }

    int TakeEntry(QorEntity entity) {
#if defined(QOR_ENABLE_ASSERTS) && QOR_ENABLE_ASSERTS
        QOR_ASSERT(_addLocks == 0, "a destroy callback added to the store it was called from");
#endif
        const int index = _slots.Take([this](int needed) { EnsureCapacity(needed); });
        _validIndices.push_back(index);
        _entries[static_cast<std::size_t>(index)].entity = entity;
        return index;
    }

    void EnsureCapacity(int expectedCapacity) {
        const int grown = detail::SlotStack::GrownCapacity(_capacity, expectedCapacity);
        if (grown == _capacity) return;
#if defined(QOR_ENABLE_ASSERTS) && QOR_ENABLE_ASSERTS
        QOR_ASSERT(_pins == 0, "a component store grew while a reference into it was held");
#endif
        std::vector<QorCompEntry<T>> entries(static_cast<std::size_t>(grown));
        std::move(_entries.begin(), _entries.end(), entries.begin());
        _entries.swap(entries);
        _capacity = grown;
        ++_version;
    }

    static inline QorCompCollection* s_current = nullptr;
    static inline T s_nullValue{};

    detail::SlotStack _slots;
    int _capacity;
    std::uint32_t _version = 0;
    std::vector<QorCompEntry<T>> _entries;
    std::vector<int> _validIndices;
    QorObjectPool<Enumerator> _enumeratorPool{1};
#if defined(QOR_ENABLE_ASSERTS) && QOR_ENABLE_ASSERTS
    int _pins = 0;
    int _addLocks = 0;
#endif
};

}  // namespace qor
