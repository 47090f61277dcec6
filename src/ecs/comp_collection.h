#pragma once
// Component stores and their registry.
//
// QorCompCollection<T> keeps every component of one native type by value in one
// array and their owners in another (entry i is the pair at i), with a free-entry
// stack (last freed, first reused) and the list of live entries in insertion order,
// which walks follow. Stores are process-wide, one per type, and belong to no world;
// a world's disposal clears them all (QorCompCollectionManager::Clear), after which
// the next use of a type makes a fresh store. QorCompCollection<> is the untyped base
// through which the registry and an entity's destruction reach a store by type index.
//
// References into a store (Item, and the component references handed out by the
// entity operations) stay valid until the store next grows. In debug builds a store
// that grows while such a reference is pinned (QorCompCollection<T>::Pin, taken
// around every component callback) stops with an assertion, and so does an Add from
// inside a destroy callback of the same store.
#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "ecs/comp_kinds.h"
#include "ecs/comp_types.h"
#include "ecs/detail/entry_array.h"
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
    // Remove(index) when `owner` still owns that entry; answers whether it did. One
    // call where an entity's destruction would otherwise make two.
    virtual bool RemoveOwned(int index, QorEntity owner) = 0;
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
    static QorCompCollection<>* GetCollection(int typeIndex) {
        if (static_cast<unsigned>(typeIndex) < static_cast<unsigned>(typeCount)) {
            return collections_[static_cast<std::size_t>(typeIndex)].get();
        }
        if (typeIndex < -1) ThrowNegativeTypeIndex(typeIndex);
        return nullptr;
    }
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
    [[noreturn, gnu::noinline, gnu::cold]] static void ThrowNegativeTypeIndex(int typeIndex);
    static inline std::array<std::unique_ptr<QorCompCollection<>>, typeCount> collections_{};
};

// One entry as a value: its owner and its component (the converters' snapshot).
template <class T>
struct QorCompEntry {
    QorEntity entity;  // owner; id -1 marks a free entry
    T comp;

    bool empty() const { return entity.id == -1; }
};

// One entry of a store as Item hands it out: references to its owner and its
// component, which the store keeps in arrays of their own, so that a walk reading
// components loads no owners. Const for a T that is.
template <class T>
struct QorCompEntryRef {
    std::conditional_t<std::is_const_v<T>, const QorEntity, QorEntity>& entity;  // id -1: a free entry
    T& comp;

    bool empty() const { return entity.id == -1; }
};

// A store's whole entry array, read only, as entries() hands it out: valid until
// the store next grows.
template <class T>
class QorCompEntries {
public:
    QorCompEntries(const QorEntity* owners, const T* comps, std::size_t size)
        : owners_(owners), comps_(comps), size_(size) {}
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    QorCompEntryRef<const T> operator[](std::size_t i) const { return {owners_[i], comps_[i]}; }

    class Iterator {
    public:
        Iterator(const QorEntity* owner, const T* comp) : owner_(owner), comp_(comp) {}
        QorCompEntryRef<const T> operator*() const { return {*owner_, *comp_}; }
        Iterator& operator++() {
            ++owner_;
            ++comp_;
            return *this;
        }
        bool operator==(const Iterator& other) const { return comp_ == other.comp_; }

    private:
        const QorEntity* owner_;
        const T* comp_;
    };
    Iterator begin() const { return {owners_, comps_}; }
    Iterator end() const { return {owners_ + size_, comps_ + size_}; }

private:
    const QorEntity* owners_;
    const T* comps_;
    std::size_t size_;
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
        if (current_ == nullptr) [[unlikely]]
            return MakeInstance();
        return *current_;
    }
    // T's current store or null; never creates one (safe from worker threads).
    static QorCompCollection* current() { return current_; }

    // The all-zero value of T, the placeholder of FetchComp; never reset or written.
    static T& nullValue() { return nullValue_; }

    QorCompCollection(PrivateTag, int capacity)
        : capacity_(capacity),
          comps_(static_cast<std::size_t>(capacity)),
          owners_(static_cast<std::size_t>(capacity)),
          orderPos_(static_cast<std::size_t>(capacity)) {}
    QorCompCollection(const QorCompCollection&) = delete;
    QorCompCollection& operator=(const QorCompCollection&) = delete;
    ~QorCompCollection() override {
        enumeratorPool_.Clear();
        DetachLentEnumerators();
        DetachWalks();
    }

    int maxIndex() const { return slots_.maxIndex; }
    int capacity() const { return capacity_; }
    // Changes at every growth and clearing: references taken before are stale.
    std::uint32_t version() const { return version_; }
    QorCompEntries<T> entries() const { return {owners_.data(), comps_.data(), comps_.size()}; }
    // The live entry indices in insertion order. Squeezes out the marks that removals
    // left, so it costs a pass over the list after removals; walks use an enumerator.
    // During a range-for walk the list keeps its marks (the walk does not tell the
    // store where it stands), so a copy without them is handed out, valid until the
    // store next changes.
    const std::vector<int>& validIndices() const {
        if (dead_ == 0) return order_;
        if (lazyWalks_ == 0) {
            Compact();
            return order_;
        }
        liveCopy_.clear();
        std::copy_if(order_.begin(), order_.end(), std::back_inserter(liveCopy_), [](int index) { return index >= 0; });
        return liveCopy_;
    }
    // Number of live entries.
    int liveCount() const { return static_cast<int>(order_.size() - dead_); }
    const std::vector<int>& holeIndices() const { return slots_.holeIndices; }
    int storeTypeIndex() const override { return typeIndex; }

    // Its references are valid until the store next grows.
    QorCompEntryRef<T> Item(int index) {
        CheckIndex(index);
        const auto at = static_cast<std::size_t>(index);
        return {owners_[at], comps_[at]};
    }
    QorCompEntryRef<const T> Item(int index) const {
        CheckIndex(index);
        const auto at = static_cast<std::size_t>(index);
        return {owners_[at], comps_[at]};
    }
    QorEntity OwnerAt(int index) const override {
        CheckIndex(index);
        return owners_[static_cast<std::size_t>(index)];
    }
    // Flattened: an entity's destruction reaches each store through this one call.
    [[gnu::flatten]] bool RemoveOwned(int index, QorEntity owner) override {
        if (OwnerAt(index) != owner) return false;
        RemoveEntry(index);
        return true;
    }

    // Takes an entry for `entity` and resets its component; returns the entry index.
    int Add(QorEntity entity) {
        const int index = TakeEntry(entity);
        QorReset(comps_[static_cast<std::size_t>(index)]);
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
        comps_[static_cast<std::size_t>(index)] = copy;
        return index;
    }

    // The entry must be live (the caller guarantees it; a free one is left alone, and
    // debug builds stop with an assertion). Needs a current system
    // manager for the destroy callback. A failing callback leaves the entry free and
    // out of the live list, its component not reset.
    void Remove(int index) override { RemoveEntry(index); }
    // Remove without the virtual call. The common case (no destroy callback, no walk
    // in progress, room on the free-entry stack) makes no call, so it stays short
    // and saves no registers; the rest goes through RemoveInFull.
    [[gnu::always_inline]] void RemoveEntry(int index) {
        CheckIndex(index);
        QorSystemManager* manager = QorSystemManager::instance();
        if (manager == nullptr) [[unlikely]]
            ThrowNoSystemManager();
        const auto at = static_cast<std::size_t>(index);
        const int position = orderPos_[at] - 1;
        QOR_ASSERT(position >= 0, "Remove of a component entry that is not live");
        // Freeing a free entry again would list it twice and hand it out twice.
        if (position < 0) return;
        QorCompDestroySystem<T>* listener = manager->ActiveDestroySystem<T>();
        if (listener != nullptr || !walks_.empty() || !slots_.CanReleaseInPlace(index)) [[unlikely]] {
            RemoveInFull(index, position, listener);
            return;
        }
        Mark(index, position);
        owners_[at].id = -1;
        slots_.ReleaseInPlace(index);
        QorReset(comps_[at]);
        // Nothing ran in between, so squeezing here rather than before the reset
        // changes nothing anyone sees.
        if (CompactionDue() && lazyWalks_ == 0) [[unlikely]]
            Compact();
    }

    // A cleared store is dropped and only ever cleared again, so it gives its memory
    // back now, keeping DefaultCapacity all-zero entries.
    void Clear() override {
        slots_.Clear();
        capacity_ = DefaultCapacity;
        if constexpr (kPlainComps) {
            comps_.Reset(static_cast<std::size_t>(capacity_));
        } else {
            std::vector<T>(static_cast<std::size_t>(capacity_)).swap(comps_);
        }
        owners_.Reset(static_cast<std::size_t>(capacity_));
        std::vector<int>().swap(order_);
        orderPos_.Reset(static_cast<std::size_t>(capacity_));
        dead_ = 0;
        inOrder_ = 0;
        enumeratorPool_.Clear();
        DetachLentEnumerators();
        DetachWalks();
        ++version_;
        if (current_ == this) current_ = nullptr;
    }

    // Where a walk stands in the live list. Removal leaves a mark (-1) in place of the
    // entry, so a walk scans forward over marks; a removal behind the walk (the current
    // entry included) moves the later entries one place down, which the walk follows by
    // passing over one more live entry (`skip`). The store adjusts every enumerator on
    // removal and when it squeezes the marks out. A range-for walk (`lazy`) keeps its
    // position to itself, so that its loop stores nothing per step: the store logs the
    // places removed while such walks run, the walk compares them with its position at
    // its next step, and the marks stay until the last such walk ends.
    struct Walk {
        const QorCompCollection* store = nullptr;  // null once the store was cleared
        std::size_t position = 0;                  // where the scan goes on in the list
        std::size_t skip = 0;                      // live entries still to pass over
        std::size_t seen = 0;                      // lazy: removals of the log taken in
        bool lazy = false;
        // Lazy: the list length up to which the walk may scan on its own; 0 whenever
        // the store adds or removes (or is cleared), so that the walk takes the change in.
        std::size_t limit = 0;
        // Lazy: the end of the list's in-order start (see inOrder_) within the limit,
        // where the place is the entry; 0 whenever the store removes (or is cleared).
        std::size_t inOrderLimit = 0;
    };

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
            walk_ = Walk{&collection};
            collection.Attach(walk_);
        }
        bool MoveNext() { return walk_.store != nullptr && walk_.store->Advance(walk_, current_); }
        int Current() const { return current_; }
        void Reset() {
            walk_.position = 0;
            walk_.skip = 0;
        }
        void Dispose() {
            if (collection_ == nullptr) QorObjectPool<Enumerator>::ThrowAlreadyDeleted(this);
            collection_->Detach(walk_);
            collection_->enumeratorPool_.Delete(this);
        }

    private:
        friend class QorCompCollection;
        QorCompCollection* collection_ = nullptr;
        Walk walk_;
        int current_ = 0;
    };
    // Lends an enumerator from the store's pool (made when none is free, so nested
    // walks work), set to the start of the live list. Give it back with Dispose.
    Enumerator& GetEnumerator() {
        Enumerator* walk = enumeratorPool_.New();
        walk->Initialize(*this);
        return *walk;
    }

    // Range-for over live entry indices with the same semantics as Enumerator. The
    // iterator is a walk in progress registered with the store: it is neither copied
    // nor moved, and lives for the loop. Its registered record is kept apart from it
    // (taken from a free list of records), so the iterator itself never escapes and
    // its position stays in registers through the loop.
    struct Sentinel {};
    class Iterator {
    public:
        // Inline with its steps, so that the iterator's fields stay in registers.
        [[gnu::always_inline]] explicit Iterator(const QorCompCollection& store)
            : store_(&store), walk_(OpenWalk(store)), order_(store.order_.data()) {
            found_ = Next();
        }
        // The record is handed over by value: the iterator's address never leaves the
        // loop, so the compiler keeps its position in registers.
        ~Iterator() { CloseWalk(walk_); }
        Iterator(const Iterator&) = delete;
        Iterator& operator=(const Iterator&) = delete;

        int operator*() const {
            // Live indices lie below maxIndex, inside the entry array. Telling the
            // compiler so lets the range check of Item fold away inside walks.
            QOR_ASSERT(static_cast<unsigned>(current_) < static_cast<unsigned>(store_->capacity_),
                       "a live component entry lies outside the entry array");
            if (static_cast<unsigned>(current_) >= static_cast<unsigned>(store_->capacity_)) {
                __builtin_unreachable();
            }
            return current_;
        }
        // The list's length is read here, after the loop's body: the same moment as
        // the enumerator's MoveNext.
        [[gnu::always_inline]] Iterator& operator++() {
            found_ = Next();
            return *this;
        }
        bool operator!=(Sentinel) const { return found_; }
        bool operator==(Sentinel s) const { return !(*this != s); }

    private:
        // Scans on the iterator's own position, which only it knows, over its own copy
        // of the list's start, up to the record's limit: one comparison per step. At
        // the limit (the list's end, or 0 after the store added, removed or was
        // cleared) the full step reads the list afresh and takes in the removals.
        // Inside the in-order start of the list the place is the entry: no list read.
        [[gnu::always_inline]] bool Next() {
            if (position_ < walk_->inOrderLimit) [[likely]] {
                current_ = static_cast<int>(position_++);
                return true;
            }
            while (position_ < walk_->limit) {
                store_->PrefetchAhead(order_, position_, walk_->limit);
                const int index = order_[position_++];
                if (index < 0) [[unlikely]] {
                    continue;
                }
                current_ = index;
                return true;
            }
            return NextMoved();
        }
        [[gnu::always_inline]] bool NextMoved() {
            const Step step = Step::Take(*walk_, position_);
            position_ = step.position;
            current_ = step.current;
            order_ = step.order;
            return step.found;
        }
        struct Step {
            bool found;
            int current;
            std::size_t position;
            const int* order;

            [[gnu::noinline]] static Step Take(Walk& walk, std::size_t position) {
                if (walk.store == nullptr) return {false, 0, position, nullptr};
                walk.position = position;
                walk.store->TakeLoggedRemovals(walk);
                int current = 0;
                const bool found = walk.store->Advance(walk, current);
                const std::vector<int>& list = walk.store->order_;
                // Entries still to pass over: the next step must take the full path too.
                walk.limit = walk.skip != 0 ? 0 : list.size();
                walk.inOrderLimit = std::min(walk.limit, walk.store->inOrder_);
                return {found, current, walk.position, list.data()};
            }
        };

        friend class QorCompCollection;

        // Records outlive any store (a loop's body may clear and free its store), so
        // they are kept for the process; as many exist as walks were ever nested.
        static std::vector<Walk*>& FreeWalkRecords() {
            static auto* const records = new std::vector<Walk*>();  // never freed
            return *records;
        }
        static void CloseWalk(Walk* record) {
            if (record->store != nullptr) record->store->Detach(*record);
            FreeWalkRecords().push_back(record);
        }
        [[gnu::noinline]] static Walk* OpenWalk(const QorCompCollection& store) {
            std::vector<Walk*>& records = FreeWalkRecords();
            Walk* walk = nullptr;
            if (records.empty()) {
                walk = new Walk{};  // kept for the process, on the free list
            } else {
                walk = records.back();
                records.pop_back();
            }
            *walk = Walk{&store};
            walk->lazy = true;
            store.Attach(*walk);
            return walk;
        }

        const QorCompCollection* store_;
        Walk* walk_;
        const int* order_;
        std::size_t position_ = 0;
        int current_ = 0;
        bool found_ = false;
    };
    Iterator begin() const { return Iterator(*this); }
    Sentinel end() const { return {}; }

    // Calls fn(index, comp) for every live entry, with its entry index and its
    // component, in the order and with the rules of the range-for walk (an entry
    // added by fn is visited; a removal at or behind the current place makes the
    // walk pass over the entry after it). While fn changes nothing in the store, the
    // in-order start of the list is a plain loop over the entry array, which the
    // compiler unrolls and vectorises. `comp` is valid until the store next grows.
    template <class Fn>
    void ForEach(Fn&& fn) {
        WalkEach(*this, fn);
    }
    template <class Fn>
    void ForEach(Fn&& fn) const {
        WalkEach(*this, fn);
    }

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
    // A live entry index. Live indices lie inside the entry array: telling the
    // compiler so lets the range check of Item fold away inside walks.
    int LiveIndex(int index) const {
        QOR_ASSERT(static_cast<unsigned>(index) < static_cast<unsigned>(capacity_),
                   "a live component entry lies outside the entry array");
        if (static_cast<unsigned>(index) >= static_cast<unsigned>(capacity_)) __builtin_unreachable();
        return index;
    }
    // ForEach's walk, for a store and a const one.
    template <class Self, class Fn>
    static void WalkEach(Self& store, Fn& fn) {
        Walk* const walk = Iterator::OpenWalk(store);
        struct Closer {
            Walk* walk;
            ~Closer() { Iterator::CloseWalk(walk); }
        } closer{walk};
        const int* order = store.order_.data();
        std::size_t position = 0;
        for (;;) {
            if (position < walk->inOrderLimit) {
                position = WalkInOrder(store, fn, *walk, position);
                continue;
            }
            if (position < walk->limit) {
                position = WalkListed(store, fn, *walk, order, position);
                continue;
            }
            const typename Iterator::Step step = Iterator::Step::Take(*walk, position);
            if (!step.found) return;
            position = step.position;
            order = step.order;
            fn(step.current, store.comps_[static_cast<std::size_t>(store.LiveIndex(step.current))]);
        }
    }
    // The in-order start of the list, where the place is the entry, up to the limit
    // the walk had when it began: a counted loop over the entry array. The store
    // zeroes the limit when it removes (it leaves it when it appends: the start
    // stays in order), which ends the loop after that call.
    template <class Self, class Fn>
    [[gnu::always_inline]] static std::size_t WalkInOrder(Self& store, Fn& fn, const Walk& walk, std::size_t from) {
        const std::size_t limit = walk.inOrderLimit;
        const int end = static_cast<int>(limit);
        int index = static_cast<int>(from);
        while (index < end) {
            fn(index, store.comps_[static_cast<std::size_t>(index)]);
            ++index;
            if (walk.inOrderLimit != limit) [[unlikely]]
                break;
        }
        return static_cast<std::size_t>(index);
    }
    // The rest of the list up to the walk's limit, which the store zeroes when it
    // adds or removes: each step asks for the component of the entry a fixed
    // distance ahead, so that the misses of a list out of entry order overlap.
    template <class Self, class Fn>
    [[gnu::always_inline]] static std::size_t WalkListed(Self& store, Fn& fn, const Walk& walk, const int* order,
                                                         std::size_t position) {
        const std::size_t limit = walk.limit;
        const std::size_t ahead = limit > kPrefetchDistance ? limit - kPrefetchDistance : 0;
        while (position < limit) {
            if (position < ahead) store.Prefetch(order[position + kPrefetchDistance]);
            const int index = order[position++];
            if (index >= 0) fn(index, store.comps_[static_cast<std::size_t>(store.LiveIndex(index))]);
            if (walk.limit != limit) [[unlikely]]
                break;
        }
        return position;
    }
    // Out of entry order (after removals and re-additions) each step of a walk would
    // wait for its component's cache line; asking for the line of the entry some
    // places ahead lets those waits overlap (256 places: far enough for a miss to
    // main memory at the pace of a walk that reads little). A hint only: a stale
    // address is harmless.
    static constexpr std::size_t kPrefetchDistance = 256;
    void PrefetchAhead(const int* order, std::size_t position, std::size_t limit) const {
        if (position + kPrefetchDistance < limit) Prefetch(order[position + kPrefetchDistance]);
    }
    // The component of a listed entry (a mark, -1, asks for the first).
    void Prefetch(int index) const {
        __builtin_prefetch(comps_.data() + static_cast<std::size_t>(index < 0 ? 0 : index));
    }

    [[gnu::noinline]] static QorCompCollection& MakeInstance() {
        auto store = std::make_unique<QorCompCollection>(PrivateTag{}, DefaultCapacity);
        QorCompCollection* raw = store.get();
        QorCompCollectionManager::AddCollection(std::move(store), typeIndex);
        current_ = raw;
        return *raw;
    }
    [[noreturn, gnu::noinline, gnu::cold]] static void ThrowNoSystemManager() {
        throw InvalidOperationError("No system manager is current.");
    }
    [[gnu::noinline]] void RemoveInFull(int index, int position, QorCompDestroySystem<T>* listener) {
        Unlist(index, position);
        const auto at = static_cast<std::size_t>(index);
        const QorEntity owner = owners_[at];
        owners_[at].id = -1;
        slots_.Release(index);
        if (listener != nullptr) {
            Pin pin(*this, true);
            listener->Destroy(owner, comps_[at]);
        }
        QorReset(comps_[at]);
    }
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
        if (comps_.empty()) return false;
        const auto* p = reinterpret_cast<const char*>(&value);
        const auto* first = reinterpret_cast<const char*>(comps_.data());
        return std::less_equal<const char*>()(first, p) &&
               std::less<const char*>()(p, first + sizeof(T) * comps_.size());
    }

    // The next live entry of a walk, if any. Reads the list's current length.
    bool Advance(Walk& walk, int& current) const {
        if (walk.position < inOrder_ && walk.skip == 0) {
            current = static_cast<int>(walk.position++);
            return true;
        }
        const std::size_t n = order_.size();
        const int* order = order_.data();
        while (walk.position < n) {
            const int index = order[walk.position++];
            if (index < 0) continue;
            if (walk.skip != 0) [[unlikely]] {
                --walk.skip;
                continue;
            }
            current = index;
            return true;
        }
        return false;
    }
    void Attach(Walk& walk) const {
        if (std::find(walks_.begin(), walks_.end(), &walk) != walks_.end()) return;
        walks_.push_back(&walk);
        if (walk.lazy) {
            ++lazyWalks_;
            walk.seen = removedLog_.size();
            walk.limit = order_.size();
            walk.inOrderLimit = inOrder_;
        }
    }
    void Detach(Walk& walk) const {
        const auto it = std::find(walks_.begin(), walks_.end(), &walk);
        if (it == walks_.end()) return;
        *it = walks_.back();
        walks_.pop_back();
        if (walk.lazy && --lazyWalks_ == 0) {
            removedLog_.clear();
            // The squeeze the removals asked for while the marks had to stay.
            if (CompactionDue()) Compact();
        }
    }
    void DetachWalks() {
        for (Walk* walk : walks_) {
            walk->store = nullptr;
            walk->limit = 0;
            walk->inOrderLimit = 0;
        }
        walks_.clear();
        lazyWalks_ = 0;
        removedLog_.clear();
    }
    // A lazy walk's share of the removals logged since its last look: each one behind
    // its position makes it pass over one more live entry.
    void TakeLoggedRemovals(Walk& walk) const {
        for (std::size_t i = walk.seen; i < removedLog_.size(); ++i) {
            if (removedLog_[i] < walk.position) ++walk.skip;
        }
        walk.seen = removedLog_.size();
    }

    // Takes a live entry out of the list in O(1): its place is marked, and the walks
    // that have passed it will pass over one more entry. The marks are squeezed out once
    // they are as many as the live entries, so a walk scans at most twice the live list.
    void Unlist(int index, int position) {
        Mark(index, position);
        if (!walks_.empty()) [[unlikely]]
            TellWalks(static_cast<std::size_t>(position));
        if (CompactionDue() && lazyWalks_ == 0) [[unlikely]]
            Compact();
    }
    // Takes the entry out of the list, leaving a mark at its place.
    [[gnu::always_inline]] void Mark(int index, int position) {
        order_[static_cast<std::size_t>(position)] = -1;
        orderPos_[static_cast<std::size_t>(index)] = 0;
        inOrder_ = std::min(inOrder_, static_cast<std::size_t>(position));
        ++dead_;
    }
    [[gnu::noinline]] void TellWalks(std::size_t position) {
        if (lazyWalks_ != 0) removedLog_.push_back(position);
        for (Walk* walk : walks_) {
            if (walk->lazy) {
                walk->limit = 0;
                walk->inOrderLimit = 0;
            } else if (position < walk->position) {
                ++walk->skip;
            }
        }
    }
    bool CompactionDue() const { return dead_ >= kMinMarksToCompact && dead_ * 2 >= order_.size(); }

    // Removes the marks in order; every walk then stands before the same live entry.
    // Never while a lazy walk runs: it does not say where it stands.
    [[gnu::noinline]] void Compact() const {
        QOR_ASSERT(lazyWalks_ == 0, "the live list was squeezed under a range-for walk");
        for (Walk* walk : walks_) {
            const std::size_t end = std::min(walk->position, order_.size());
            walk->position = static_cast<std::size_t>(std::count_if(order_.begin(),
                                                                    order_.begin() + static_cast<std::ptrdiff_t>(end),
                                                                    [](int index) { return index >= 0; }));
        }
        // Without branches: after random removals whether a place is live is a coin
        // toss, which a branch would mispredict half the time. Every place is copied
        // down (a mark is overwritten by the next live one or cut off at the end), and
        // at a mark the last live entry's place number is written again, unchanged.
        int* const list = order_.data();
        int* const places = orderPos_.data();
        const std::size_t n = order_.size();
        std::size_t i = 0;
        while (i < n && list[i] < 0) ++i;
        std::size_t kept = 0;
        int last = i < n ? list[i] : 0;
        for (; i < n; ++i) {
            const int index = list[i];
            // All ones at a mark, else zero; masks rather than conditions, which
            // the compiler would turn back into a branch.
            const int mark = index >> 31;
            list[kept] = index;
            kept += static_cast<std::size_t>(mark + 1);
            last = (index & ~mark) | (last & mark);
            places[static_cast<std::size_t>(last)] = static_cast<int>(kept);
        }
        order_.resize(kept);
        dead_ = 0;
        while (inOrder_ < kept && order_[inOrder_] == static_cast<int>(inOrder_)) ++inOrder_;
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
        const int index = slots_.Take([this](int needed) {
            if (needed > capacity_) [[unlikely]]
                EnsureCapacity(needed);
        });
        if (static_cast<std::size_t>(index) == inOrder_ && inOrder_ == order_.size()) ++inOrder_;
        orderPos_[static_cast<std::size_t>(index)] = static_cast<int>(order_.size()) + 1;
        detail::Append(order_, index);
        owners_[static_cast<std::size_t>(index)] = entity;
        // A range-for walk keeps the list's start: the push may have moved it.
        if (lazyWalks_ != 0) [[unlikely]]
            FlagLazyWalks();
        return index;
    }
    [[gnu::noinline]] void FlagLazyWalks() const {
        for (Walk* walk : walks_) {
            if (walk->lazy) walk->limit = 0;
        }
    }

    // Out of line: growth is rare, and inlined it would crowd an addition's registers.
    [[gnu::noinline]] void EnsureCapacity(int expectedCapacity) {
        const int grown = detail::SlotStack::GrownCapacity(capacity_, expectedCapacity);
        if (grown == capacity_) return;
#if defined(QOR_ENABLE_ASSERTS) && QOR_ENABLE_ASSERTS
        QOR_ASSERT(pins_ == 0, "a component store grew while a reference into it was held");
#endif
        // The old entries move (plain ones by the allocator's remapping), only the new
        // tail is initialised.
        comps_.resize(static_cast<std::size_t>(grown));
        owners_.resize(static_cast<std::size_t>(grown));
        orderPos_.resize(static_cast<std::size_t>(grown));
        capacity_ = grown;
        ++version_;
    }

    static inline QorCompCollection* current_ = nullptr;
    static inline T nullValue_{};

    detail::SlotStack slots_;
    int capacity_;
    std::uint32_t version_ = 0;
    // Components that are plain bytes grow in place where the allocator can remap them.
    static constexpr bool kPlainComps = std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>;
    // Entry i is {owners_[i], comps_[i]}: walks that read components load no owners.
    std::conditional_t<kPlainComps, detail::EntryArray<T>, std::vector<T>> comps_;
    detail::EntryArray<QorEntity> owners_;
    // The live list in insertion order, with -1 where an entry was removed. Mutable:
    // reading the list whole squeezes the marks out first, which changes no content.
    mutable std::vector<int> order_;
    // Each entry's place in order_ plus one; 0 for an entry that is not live, so that
    // fresh entries need no filling.
    mutable detail::EntryArray<int> orderPos_;
    mutable std::size_t dead_ = 0;
    // Places [0, inOrder_) of order_ hold their own entry index (entries added in
    // order, none removed there), so walks there need not read the list.
    mutable std::size_t inOrder_ = 0;
    // The walks in progress over this store (enumerators lent, range-for loops).
    mutable std::vector<Walk*> walks_;
    // Range-for walks among them, the list places removed while any runs, and the
    // mark-free copy of the list that validIndices hands out meanwhile.
    mutable int lazyWalks_ = 0;
    mutable std::vector<std::size_t> removedLog_;
    mutable std::vector<int> liveCopy_;
    static constexpr std::size_t kMinMarksToCompact = 32;
    QorObjectPool<Enumerator> enumeratorPool_{1};
#if defined(QOR_ENABLE_ASSERTS) && QOR_ENABLE_ASSERTS
    int pins_ = 0;
    int addLocks_ = 0;
#endif
};

}  // namespace qor
