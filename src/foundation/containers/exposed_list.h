/*
 * Live items occupy slots [0, Count) of a vector whose size is the capacity, so adding within the
 * capacity only writes slots and growing replaces the whole vector. Insert, InsertRange, RemoveAt
 * and RemoveRange all go through Shift, which moves the tail and updates Count but makes no room,
 * so GrowIfNeeded has to run before a gap is opened. The searches validate their arguments first
 * and then share the loops Find, FindBack, Scan and ScanBack. Enumerators keep a pointer to the
 * list and the version they started from, so the list must outlive them and a version bump ends
 * them with an error.
 */
#pragma once
// A growable list whose storage is open: hot code reads and writes `Items` in
// place, reserves room with GrowIfNeeded and may set `Count` itself (keeping
// 0 <= Count <= Items.size(); direct writes do not bump the version). The rest
// is an ordinary array list with a version-checked enumerator.
#include <algorithm>
#include <climits>
#include <functional>
#include <iterator>
#include <ranges>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/errors/errors.h"
#include "foundation/errors/helpers_errors.h"
#include "foundation/util/helpers.h"

namespace qor {

// T must be default-constructible, because free slots hold T{}. The item searches need ==. Sort
// and BinarySearch need < even when a comparer is passed, since their bodies also name
// DefaultCompare.
template <typename T>
class QorExposedList {
public:
    using value_type = T;
    using Predicate = std::function<bool(const T&)>;
    using Action = std::function<void(const T&)>;
    // Negative, zero or positive, as the first item orders before, with or after the second.
    using Comparison = std::function<int(const T&, const T&)>;

    // The storage; its size is the capacity. Slots at and beyond Count hold
    // default values, or old items after Clear(false).
    std::vector<T> Items;
    int Count = 0;

    // An empty list allocates nothing.
    QorExposedList() = default;
    // Creates the slots but no live items: a capacity of 10 gives Items.size() 10 and Count 0.
    explicit QorExposedList(int capacity) {
        if (capacity < 0) throw QorArgumentOutOfRangeError("capacity");
        Items.resize(static_cast<std::size_t>(capacity));
    }
    // A sized range gets exactly its count of slots; any other sequence is added item by item.
    template <std::ranges::input_range R>
    requires(!std::is_same_v<std::remove_cvref_t<R>, QorExposedList>) explicit QorExposedList(R&& collection) {
        if constexpr (std::ranges::sized_range<R>) {
            // reserve only sets memory aside; push_back raises Items.size(), so capacity and Count
            // end up equal and the next Add has to grow.
            Items.reserve(std::ranges::size(collection));
            for (auto&& v : collection) Items.push_back(v);
            Count = static_cast<int>(Items.size());
        } else {
            for (auto&& v : collection) Add(v);
        }
    }
    // Goes through a span, which knows its size, so the list gets exactly as many slots as there
    // are items.
    QorExposedList(std::initializer_list<T> items) : QorExposedList(std::span<const T>(items.begin(), items.size())) {}

    int Capacity() const { return static_cast<int>(Items.size()); }
    // The live count, so the list passes as a collection that knows its count.
    std::size_t size() const { return static_cast<std::size_t>(Count); }
    void Capacity(int value) {
        // Shrinking below Count would drop live items, so it is refused; a value equal to Count is
        // allowed.
        if (value < 0 || value < Count) throw QorArgumentOutOfRangeError();
        std::vector<T> fresh(static_cast<std::size_t>(value));
        // Only live items move across. Whatever Clear(false) left beyond Count goes away with the
        // old vector, and references or iterators into Items stop being valid. The version stays
        // the same: an enumerator reaches items by index through the list, so it can carry on.
        std::move(Items.begin(), Items.begin() + Count, fresh.begin());
        Items = std::move(fresh);
    }
    void TrimExcess() { Capacity(Count); }

    // The argument is the number of extra items, not the wanted total. Capacity at least doubles
    // when it grows, which keeps repeated adding cheap. An empty list asked for 1 gets 4 slots; 4
    // of 4 used and 1 more gives max(8, 4, 5) = 8; 4 of 4 used and 10 more gives 14.
    void GrowIfNeeded(int newCount) {
        const long long minimum = static_cast<long long>(Count) + newCount;
        if (minimum <= Capacity()) return;
        if (minimum > INT_MAX) throw QorArgumentOutOfRangeError("newCount");
        // Worked out in long long and capped at INT_MAX, so doubling a very large capacity cannot
        // overflow int.
        const long long doubled = std::min<long long>(2LL * Capacity(), INT_MAX);
        Capacity(static_cast<int>(std::max({doubled, static_cast<long long>(DefaultCapacity), minimum})));
    }

    // ---- changing operations ----

    void Add(const T& item) {
        if (Count == Capacity()) GrowIfNeeded(1);
        Items[static_cast<std::size_t>(Count++)] = item;
        ++version_;
    }

    template <std::ranges::input_range R>
    void AddRange(R&& collection) {
        if constexpr (std::ranges::sized_range<R>) {
            const int n = static_cast<int>(std::ranges::size(collection));
            // Appending the list to itself needs a copy of the items first, because growing
            // replaces the storage being read. [a, b] becomes [a, b, a, b].
            if (IsSelf(collection)) {
                const std::vector<T> copy(Items.begin(), Items.begin() + Count);
                GrowIfNeeded(n);
                std::copy(copy.begin(), copy.end(), Items.begin() + Count);
                Count += n;
            } else if (n > 0) {
                GrowIfNeeded(n);
                std::ranges::copy(collection, Items.begin() + Count);
                Count += n;
            }
        } else {
            for (auto&& v : collection) Add(v);
        }
        // Reached for an empty range too, so even adding nothing ends running enumerations.
        ++version_;
    }

    void Insert(int index, const T& item) {
        // An index equal to Count is accepted and appends: Shift then has no tail to move and just
        // raises Count.
        CheckIndex(index);
        if (Count == Capacity()) GrowIfNeeded(1);
        Shift(index, 1);
        Items[static_cast<std::size_t>(index)] = item;
        ++version_;
    }

    template <std::ranges::input_range R>
    void InsertRange(int index, R&& collection) {
        CheckIndex(index);
        if (IsSelf(collection)) {
            // The copy is taken before Shift pulls the items apart. Inserting [a, b, c] into
            // itself at 1 moves b and c to slots 4 and 5, then writes a, b, c to slots 1 to 3,
            // giving [a, a, b, c, b, c].
            const std::vector<T> copy(Items.begin(), Items.begin() + Count);
            GrowIfNeeded(Count);
            Shift(index, static_cast<int>(copy.size()));
            std::copy(copy.begin(), copy.end(), Items.begin() + index);
        } else if constexpr (std::ranges::sized_range<R>) {
            const int n = static_cast<int>(std::ranges::size(collection));
            GrowIfNeeded(n);
            Shift(index, n);
            std::ranges::copy(collection, Items.begin() + index);
        } else {
            // The size is not known up front, so each item is inserted on its own; advancing index
            // keeps their order. The tail moves once per item, which is slower than the sized
            // path.
            for (auto&& v : collection) Insert(index++, v);
        }
        ++version_;
    }

    // Every slot of the capacity is reset when clearArray is true.
    void Clear(bool clearArray = true) {
        // The work grows with the capacity, not with Count. Passing false skips it, but old items
        // then keep whatever they own alive until their slots are overwritten or the storage is
        // replaced.
        if (clearArray) std::fill(Items.begin(), Items.end(), T{});
        Count = 0;
        ++version_;
    }

    void RemoveAt(int index) {
        // One unsigned comparison covers both ends: a negative index such as -1 turns into a huge
        // value and fails the same test as an index at or past Count.
        if (static_cast<unsigned>(index) >= static_cast<unsigned>(Count)) throw QorArgumentOutOfRangeError("index");
        Shift(index, -1);
        ++version_;
    }

    bool Remove(const T& item) {
        const int i = IndexOf(item);
        if (i != -1) RemoveAt(i);
        return i != -1;
    }

    void RemoveRange(int index, int count) {
        CheckRange(index, count);
        if (count > 0) {
            Shift(index, -count);
            ++version_;
        }
    }

    // Compacts in one pass and keeps the order of the survivors. With [1, 2, 3, 4] and a match on
    // even numbers, i stops at 1, 3 moves into slot 1, slots 2 and 3 are reset, Count becomes 2
    // and the result is 2.
    int RemoveAll(const Predicate& match) {
        CheckMatch(match, "match");
        int i = 0;
        while (i < Count && !match(Items[static_cast<std::size_t>(i)])) ++i;
        // Nothing matched, so the list is untouched and running enumerators remain usable.
        if (i == Count) return 0;
        ++version_;
        // From here i is the next slot to write and j the next item to test. i stays below j, so
        // an item is never moved onto itself or over one still untested.
        int j = i + 1;
        for (; j < Count; ++j) {
            if (!match(Items[static_cast<std::size_t>(j)]))
                Items[static_cast<std::size_t>(i++)] = std::move(Items[static_cast<std::size_t>(j)]);
        }
        // j equals Count here, so this resets the moved-from and rejected slots at the end,
        // keeping free slots at their default value.
        std::fill(Items.begin() + i, Items.begin() + j, T{});
        Count = i;
        return j - i;
    }

    void Reverse() { Reverse(0, Count); }
    void Reverse(int index, int count) {
        CheckRange(index, count);
        std::reverse(Items.begin() + index, Items.begin() + index + count);
        ++version_;
    }

    void Sort() { Sort(0, Count, Comparison{}); }
    void Sort(const Comparison& comparison) { Sort(0, Count, comparison); }
    // A missing comparer means the element type's ordering. Stable.
    void Sort(int index, int count, const Comparison& comparer) {
        // Runs before any item moves, so a bad range leaves the list as it was.
        CheckRange(index, count);
        const Comparison cmp = comparer ? comparer : Comparison(&DefaultCompare);
        // The comparer must give a consistent ordering, with 0 for equal items; stable_sort relies
        // on that, and equal items keep their relative order.
        std::stable_sort(Items.begin() + index, Items.begin() + index + count,
                         [&](const T& a, const T& b) { return cmp(a, b) < 0; });
        ++version_;
    }

    // ---- reading operations ----

    bool Contains(const T& item) const { return IndexOf(item) != -1; }
    int IndexOf(const T& item) const { return Find(0, Count, item); }
    int IndexOf(const T& item, int index) const {
        CheckIndex(index);
        return Find(index, Count, item);
    }
    int IndexOf(const T& item, int index, int count) const {
        if (index < 0) throw QorArgumentOutOfRangeError("index");
        if (count < 0) throw QorArgumentOutOfRangeError("count");
        // Both values are known to be non-negative here, so their unsigned sum cannot wrap, while
        // a signed sum could overflow.
        if (static_cast<unsigned>(index) + static_cast<unsigned>(count) > static_cast<unsigned>(Count)) {
            throw QorArgumentOutOfRangeError("index and count exceed length of list");
        }
        return Find(index, index + count, item);
    }

    // An empty list returns early with -1.
    int LastIndexOf(const T& item) const { return Count == 0 ? -1 : FindBack(0, Count - 1, item); }
    // An index equal to Count passes the check; only live items are searched.
    int LastIndexOf(const T& item, int index) const {
        CheckIndex(index);
        return FindBack(0, index, item);
    }
    int LastIndexOf(const T& item, int index, int count) const {
        if (index < 0) throw QorArgumentOutOfRangeError("index", index, "index is negative");
        if (count < 0) throw QorArgumentOutOfRangeError("count", count, "count is negative");
        if (index - count + 1 < 0) throw QorArgumentOutOfRangeError("count", count, "count is too large");
        // The range ends at index and runs backward: index 5 with count 3 searches slots 5, 4, 3.
        // An index past the last item is not refused; FindBack starts at the last live item
        // instead.
        return FindBack(index - count + 1, index, item);
    }

    // The index of `item` in the sorted range, or the complement of where it would go.
    int BinarySearch(const T& item) const { return BinarySearch(0, Count, item, Comparison{}); }
    int BinarySearch(const T& item, const Comparison& comparer) const { return BinarySearch(0, Count, item, comparer); }
    // The range must already be sorted by the same comparer, or the result means nothing. When
    // several items compare equal, the one returned need not be the first.
    int BinarySearch(int index, int count, const T& item, const Comparison& comparer) const {
        CheckRange(index, count);
        const Comparison cmp = comparer ? comparer : Comparison(&DefaultCompare);
        int lo = index;
        int hi = index + count - 1;
        while (lo <= hi) {
            // Adding half the distance to lo avoids the overflow that lo + hi could cause.
            const int mid = lo + ((hi - lo) >> 1);
            const int c = cmp(Items[static_cast<std::size_t>(mid)], item);
            if (c == 0) return mid;
            if (c < 0) {
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
        // lo is the first position whose item orders after the one sought, and its complement is
        // negative, so it cannot be mistaken for a hit. Searching [1, 3, 5] for 4 ends with lo = 2
        // and returns -3; ~(-3) gives back 2, the place to insert.
        return ~lo;
    }

    bool Exists(const Predicate& match) const { return FindIndex(match) != -1; }
    // A miss returns T{}, which looks the same as finding a default item; use FindIndex where the
    // difference matters.
    T Find(const Predicate& match) const {
        const int i = FindIndex(match);
        return i == -1 ? T{} : Items[static_cast<std::size_t>(i)];
    }
    int FindIndex(const Predicate& match) const {
        CheckMatch(match, "match");
        return Scan(0, Count, match);
    }
    int FindIndex(int startIndex, const Predicate& match) const {
        CheckMatch(match, "match");
        CheckIndex(startIndex);
        return Scan(startIndex, Count, match);
    }
    int FindIndex(int startIndex, int count, const Predicate& match) const {
        CheckMatch(match, "match");
        CheckRange(startIndex, count);
        return Scan(startIndex, startIndex + count, match);
    }
    T FindLast(const Predicate& match) const {
        const int i = FindLastIndex(match);
        return i == -1 ? T{} : Items[static_cast<std::size_t>(i)];
    }
    int FindLastIndex(const Predicate& match) const {
        CheckMatch(match, "match");
        return ScanBack(0, Count - 1, match);
    }
    // A start equal to Count passes the check; only live items are searched.
    int FindLastIndex(int startIndex, const Predicate& match) const {
        CheckMatch(match, "match");
        CheckIndex(startIndex);
        return ScanBack(0, startIndex, match);
    }
    int FindLastIndex(int startIndex, int count, const Predicate& match) const {
        CheckMatch(match, "match");
        // Turns a backward range into its first slot: start 4 with count 3 gives 2, so slots 4, 3,
        // 2 are tested. long long keeps the subtraction from overflowing before the check.
        const long long first = static_cast<long long>(startIndex) - count + 1;
        if (first < 0) throw QorArgumentOutOfRangeError("index");
        CheckRange(static_cast<int>(first), count);
        return ScanBack(static_cast<int>(first), startIndex, match);
    }

    QorExposedList FindAll(const Predicate& match) const {
        CheckMatch(match, "match");
        QorExposedList out;
        for (int i = 0; i < Count; ++i) {
            if (match(Items[static_cast<std::size_t>(i)])) out.Add(Items[static_cast<std::size_t>(i)]);
        }
        return out;
    }

    bool TrueForAll(const Predicate& match) const {
        CheckMatch(match, "match");
        for (int i = 0; i < Count; ++i) {
            if (!match(Items[static_cast<std::size_t>(i)])) return false;
        }
        return true;
    }

    // Count is read again before each call; the action gets a copy, so it may change the list.
    void ForEach(const Action& action) const {
        CheckMatch(action, "action");
        // The version is not compared here, so changes made by the action raise no error, unlike
        // in an enumeration.
        for (int i = 0; i < Count; ++i) {
            const T item = Items[static_cast<std::size_t>(i)];
            action(item);
        }
    }

    template <typename TOutput>
    QorExposedList<TOutput> ConvertAll(const std::function<TOutput(const T&)>& converter) const {
        CheckMatch(converter, "converter");
        // The slots exist before the loop, so results are written by index without growing; Count
        // is set once they are all filled.
        QorExposedList<TOutput> out(Count);
        for (int i = 0; i < Count; ++i)
            out.Items[static_cast<std::size_t>(i)] = converter(Items[static_cast<std::size_t>(i)]);
        out.Count = Count;
        return out;
    }

    QorExposedList GetRange(int index, int count) const {
        CheckRange(index, count);
        // The temporary vector becomes the new list's storage, so the items are copied once and
        // the capacity is exactly count.
        return QorExposedList(std::vector<T>(Items.begin() + index, Items.begin() + index + count), count);
    }

    std::vector<T> ToArray() const { return std::vector<T>(Items.begin(), Items.begin() + Count); }

    void CopyTo(std::span<T> array, int arrayIndex = 0) const { CopyTo(0, array, arrayIndex, Count); }
    void CopyTo(int index, std::span<T> array, int arrayIndex, int count) const {
        CheckRange(index, count);
        if (arrayIndex < 0) throw QorArgumentOutOfRangeError("arrayIndex");
        // Adding as size_t keeps two large int values from overflowing. The check comes before the
        // copy, so a short destination is left unwritten.
        if (static_cast<std::size_t>(arrayIndex) + static_cast<std::size_t>(count) > array.size()) {
            throw QorArgumentError("Destination array was not long enough.", "destinationArray");
        }
        std::copy(Items.begin() + index, Items.begin() + index + count, array.begin() + arrayIndex);
    }

    // ---- enumeration ----

    struct Enumerator {
        // Not owned: null after Dispose or in a default enumerator, and VerifyState then raises
        // the disposed error.
        const QorExposedList* l = nullptr;
        // The index of the item to read next: 0 before the first item, -1 once the end was
        // reached.
        int next = 0;
        int ver = 0;
        T current{};

        bool MoveNext() {
            // Comes before the end test, so a list changed after its last item was read still
            // raises instead of ending quietly.
            VerifyState();
            if (next < 0) return false;
            if (next < l->Count) {
                // The item is copied, so Current stays readable until the next MoveNext even if
                // the list's storage is replaced.
                current = l->Items[static_cast<std::size_t>(next++)];
                return true;
            }
            next = -1;
            return false;
        }
        // The typed current item, unchecked.
        const T& Current() const { return current; }
        // The untyped current item: checked, and refused before the first item and after the end.
        const T& CurrentChecked() const {
            VerifyState();
            if (next <= 0) throw InvalidOperationError("");
            return current;
        }
        // Goes back to the start but keeps the old version, so it cannot revive an enumerator
        // whose list has changed.
        void Reset() {
            VerifyState();
            next = 0;
        }
        void Dispose() { l = nullptr; }

    private:
        void VerifyState() const {
            if (l == nullptr) throw DisposedError(QorTypeName<Enumerator>());
            if (ver != l->version_) {
                throw InvalidOperationError("Collection was modified; enumeration operation may not execute.");
            }
        }
    };

    Enumerator GetEnumerator() const { return Enumerator{this, 0, version_, T{}}; }

    // Range-for walks through the checked enumerator.
    class iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        iterator() = default;
        // Steps to the first item at once, because range-for compares with the end before it
        // reads; an empty list is done right here.
        explicit iterator(Enumerator e) : e_(std::move(e)) { done_ = !e_.MoveNext(); }
        const T& operator*() const { return e_.Current(); }
        iterator& operator++() {
            // A loop body that changes the list through a method that bumps the version gets the
            // error at this step, even when it was on the last item.
            done_ = !e_.MoveNext();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return done_; }

    private:
        Enumerator e_{};
        bool done_ = true;
    };
    iterator begin() const { return iterator(GetEnumerator()); }
    std::default_sentinel_t end() const { return {}; }

    int Version() const { return version_; }

private:
    template <typename U>
    friend class QorExposedList;

    static constexpr int DefaultCapacity = 4;

    // Adopts `data` as the storage without copying.
    QorExposedList(std::vector<T>&& data, int size) : Items(std::move(data)), Count(size) {}

    static int DefaultCompare(const T& a, const T& b) { return a < b ? -1 : (b < a ? 1 : 0); }

    template <typename R>
    bool IsSelf(const R& r) const {
        // Decided by type at compile time; only a list of the same element type can be this one,
        // and then the addresses are compared.
        if constexpr (std::is_same_v<std::remove_cvref_t<R>, QorExposedList>) {
            return &r == this;
        } else {
            return false;
        }
    }

    template <typename F>
    static void CheckMatch(const F& f, const char* name) {
        if (!f) throw QorArgumentNullError(name);
    }
    // Accepts Count itself, since that is a valid place to insert and a valid, empty start for a
    // forward search.
    void CheckIndex(int index) const {
        if (index < 0 || index > Count) throw QorArgumentOutOfRangeError("index");
    }
    // A range that runs past the end raises a different error type from a negative index or count.
    // An empty range at Count passes.
    void CheckRange(int index, int count) const {
        if (index < 0) throw QorArgumentOutOfRangeError("index");
        if (count < 0) throw QorArgumentOutOfRangeError("count");
        if (static_cast<unsigned>(index) + static_cast<unsigned>(count) > static_cast<unsigned>(Count)) {
            throw QorArgumentError("index and count exceed length of list");
        }
    }

    // Moves the items from `start` by `delta` places and resets the slots a
    // removal vacates.
    void Shift(int start, int delta) {
        // For a removal, start becomes the first item after the hole. Removing slot 1 of [a, b, c,
        // d] makes start 2, moves c and d one place down, sets Count to 3 and resets slot 3.
        if (delta < 0) start -= delta;
        if (start < Count) {
            if (delta > 0) {
                // Source and target overlap, so the move runs from the back; going forward would
                // overwrite items not yet moved. The opened slots hold moved-from values until the
                // caller fills them.
                std::move_backward(Items.begin() + start, Items.begin() + Count, Items.begin() + Count + delta);
            } else {
                std::move(Items.begin() + start, Items.begin() + Count, Items.begin() + start + delta);
            }
        }
        Count += delta;
        if (delta < 0) std::fill(Items.begin() + Count, Items.begin() + Count - delta, T{});
    }

    int Find(int from, int to, const T& item) const {
        for (int i = from; i < to; ++i) {
            if (Items[static_cast<std::size_t>(i)] == item) return i;
        }
        return -1;
    }
    // Backward over [from, to], limited to the live items.
    int FindBack(int from, int to, const T& item) const {
        // Count - 1 is -1 for an empty list, so the loop does not run and the result is -1.
        for (int i = std::min(to, Count - 1); i >= std::max(from, 0); --i) {
            if (Items[static_cast<std::size_t>(i)] == item) return i;
        }
        return -1;
    }
    int Scan(int from, int to, const Predicate& match) const {
        for (int i = from; i < to; ++i) {
            if (match(Items[static_cast<std::size_t>(i)])) return i;
        }
        return -1;
    }
    int ScanBack(int from, int to, const Predicate& match) const {
        for (int i = std::min(to, Count - 1); i >= std::max(from, 0); --i) {
            if (match(Items[static_cast<std::size_t>(i)])) return i;
        }
        return -1;
    }

    // Compared only for equality with the value an enumerator took at its start. Calls that change
    // nothing, such as RemoveRange with count 0 or Remove of an absent item, leave it alone.
    int version_ = 0;
};

}  // namespace qor
