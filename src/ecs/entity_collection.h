#pragma once
// QorEntityCollection: a world's entity table. An entity is a slot; its handle is
// {slot, generation} and goes stale when the slot's generation moves on. Each slot
// records, per component type index, the entry index of the entity's component in
// that type's store (-1 when it has none). Free slots are reused last freed first.
//
// The slots live in blocks of kBlockSlots that never move: growth of the table only
// raises its capacity, so a slot's record and index array stay where they are. A
// slot's recorded indices are a bit per type (which ones are set) and, per type, a
// column of the block; creation clears the bits, so it writes no index.
//
// Main thread only, except the read-only lookups (IsDestroyed, HasComp, GetComp,
// FetchComp and the handle check), which worker tasks may call while the main thread
// waits: they create nothing and write nothing.
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ecs/comp_collection.h"
#include "ecs/comp_types.h"
#include "ecs/detail/slot_name.h"
#include "ecs/detail/slot_stack.h"
#include "ecs/entity.h"
#include "ecs/system_manager.h"
#include "foundation/errors/errors.h"

namespace qor {

// A copy of one slot's record, as Data() reads it.
struct QorEntityData {
    std::optional<std::string> name;
    bool isStatic = false;
    // Handed out and not yet destroyed.
    bool live = false;
    std::int32_t generation = 0;
    // One entry per component type index: the entry in that type's store, or -1.
    std::array<std::int32_t, QorNativeCompTypeCount> compIndices{};
};

class QorEntityCollection {
public:
    static constexpr int DefaultCapacity = 4;

    explicit QorEntityCollection(int capacity);
    virtual ~QorEntityCollection();
    QorEntityCollection(const QorEntityCollection&) = delete;
    QorEntityCollection& operator=(const QorEntityCollection&) = delete;

    QorEntity CreateEntity(std::optional<std::string_view> name);
    void DestroyEntity(QorEntity entity);
    bool IsDestroyed(QorEntity entity) const;
    std::optional<std::string> GetName(QorEntity entity) const;
    void SetName(QorEntity entity, std::optional<std::string> name);
    bool IsStatic(QorEntity entity) const;
    void SetStatic(QorEntity entity, bool isStatic);
    // Destroys every live entity, highest slot first.
    virtual void Dispose();

    int maxIndex() const { return slots_.maxIndex; }
    int capacity() const { return capacity_; }
    const std::vector<int>& holeIndices() const { return slots_.holeIndices; }
    // A copy of the slot's record; the handle must be valid.
    QorEntityData Data(QorEntity entity) const;

    // Component operations. References point into T's store and stay valid until that
    // store next grows.
    template <class T>
    bool HasComp(QorEntity entity) const {
        return (Find(entity).comps() & Bit<T>()) != 0;
    }

    template <class T>
    T& GetComp(QorEntity entity) const {
        const Found found = Find(entity);
        QorCompCollection<T>* store = QorCompCollection<T>::current();
        if ((found.comps() & Bit<T>()) == 0 || store == nullptr) [[unlikely]]
            ThrowMissingComp(QorCompTypeName<T>, entity);
        return store->Item(found.index(QorCompTypeIndex<T>)).comp;
    }

    // `valid` false: the reference is T's all-zero placeholder, which must not be
    // written; no store is created.
    template <class T>
    T& FetchComp(QorEntity entity, bool& valid) const {
        const Found found = Find(entity);
        QorCompCollection<T>* store = QorCompCollection<T>::current();
        valid = (found.comps() & Bit<T>()) != 0 && store != nullptr;
        if (!valid) return QorCompCollection<T>::nullValue();
        return store->Item(found.index(QorCompTypeIndex<T>)).comp;
    }

    // Fails with an invalid-operation error when the entity already has a T.
    template <class T>
    T& AddComp(QorEntity entity) {
        const Found found = PrepareAdd<T>(entity);
        QorCompCollection<T>& store = QorCompCollection<T>::instance();
        const int index = store.Add(entity);
        Record<T>(found, index);
        return Initialized<T>(store, entity, index);
    }

    template <class T>
    T& AddComp(QorEntity entity, const T& copy) {
        const Found found = PrepareAdd<T>(entity);
        QorCompCollection<T>& store = QorCompCollection<T>::instance();
        const int index = store.Add(entity, copy);
        Record<T>(found, index);
        return Initialized<T>(store, entity, index);
    }

    // Overwrites the entity's T (no callback), or adds a copy (initialize callback).
    template <class T>
    void AssignComp(QorEntity entity, const T& comp) {
        const Found found = Find(entity);
        QorCompCollection<T>& store = QorCompCollection<T>::instance();
        if ((found.comps() & Bit<T>()) != 0) {
            store.Item(found.index(QorCompTypeIndex<T>)).comp = comp;
            return;
        }
        RequireSystemManager();
        const int index = store.Add(entity, comp);
        Record<T>(found, index);
        Initialized<T>(store, entity, index);
    }

    // Removes the entity's T: destroy callback with the old values, then reset. When
    // the recorded entry was already freed (during the entity's destruction, or after
    // a failed destroy callback), only the record is cleared.
    template <class T>
    void RemoveComp(QorEntity entity) {
        // Blocks never move, so the record stays valid whatever the callback creates.
        const Found found = Find(entity);
        std::uint64_t& comps = CompsAt(found);
        if ((comps & Bit<T>()) == 0) [[unlikely]]
            ThrowHasNone(QorCompTypeName<T>, entity);
        const int recorded = found.index(QorCompTypeIndex<T>);
        QorCompCollection<T>& store = QorCompCollection<T>::instance();
        if (store.OwnerAt(recorded) == entity) store.RemoveEntry(recorded);
        comps &= ~Bit<T>();
    }

private:
    static_assert(QorNativeCompTypeCount <= 64, "a slot keeps one bit per component type");
    static constexpr int kBlockSlots = 1024;

    // The part of a slot that handle checks read, one word, so that a lookup reaches it
    // and the slot's recorded types (Block::comps) by the same scaled index.
    struct Slot {
        // The handle this slot answers to, as one word plus one, so that the handle
        // check is one comparison; 0 (no handle's word plus one: ids stay below 2^31)
        // for a slot never handed out.
        std::uint64_t check = 0;

        static std::uint64_t Word(QorEntity entity) {
            return std::uint64_t{static_cast<std::uint32_t>(entity.generation)} << 32 |
                   static_cast<std::uint32_t>(entity.id);
        }
        bool created() const { return check != 0; }
        std::int32_t generation() const {
            return created() ? static_cast<std::int32_t>(static_cast<std::uint32_t>((check - 1) >> 32)) : 0;
        }
        void Answer(QorEntity entity) { check = Word(entity) + 1; }
    };
    static constexpr std::uint8_t kLive = 1;  // handed out, not destroyed
    static constexpr std::uint8_t kStatic = 2;
    struct Block {
        std::array<Slot, kBlockSlots> slots{};
        // Per slot, bit ti set: the slot records an entry for type ti.
        std::array<std::uint64_t, kBlockSlots> comps{};
        // Column per type, entry per slot, made when a slot of the block first records
        // that type: a table that uses few of the types keeps few columns. Written
        // before its bit is set and read only while the bit is set, so never
        // initialised.
        std::array<std::unique_ptr<std::int32_t[]>, QorNativeCompTypeCount> indices{};
        std::array<std::uint8_t, kBlockSlots> flags{};
        std::array<detail::SlotName, kBlockSlots> names{};
    };

    template <class T>
    static constexpr std::uint64_t Bit() {
        return std::uint64_t{1} << QorCompTypeIndex<T>;
    }
    // Stands for every block not yet used: all slots fresh (generation 0, never handed
    // out), so lookups need no test for a missing block. Never written.
    static Block& FreshBlock();
    static std::size_t BlocksFor(int capacity) {
        return (static_cast<std::size_t>(capacity) + kBlockSlots - 1) / kBlockSlots;
    }

    const Slot& SlotAt(int id) const {
        const auto at = static_cast<std::size_t>(id);
        return blocks_[at / kBlockSlots]->slots[at % kBlockSlots];
    }
    // Only for a type the slot records: its column exists.
    std::int32_t& IndexAt(int id, int typeIndex) const {
        const auto at = static_cast<std::size_t>(id);
        return blocks_[at / kBlockSlots]->indices[static_cast<std::size_t>(typeIndex)][at % kBlockSlots];
    }
    std::uint8_t& FlagsAt(int id) const {
        const auto at = static_cast<std::size_t>(id);
        return blocks_[at / kBlockSlots]->flags[at % kBlockSlots];
    }
    detail::SlotName& NameAt(int id) const {
        const auto at = static_cast<std::size_t>(id);
        return blocks_[at / kBlockSlots]->names[at % kBlockSlots];
    }

    // A live slot as a lookup finds it: its block and its place there.
    struct Found {
        const Block* block;
        std::size_t at;

        const Slot& slot() const { return block->slots[at]; }
        std::uint64_t comps() const { return block->comps[at]; }
        // Only for a type the slot records: its column exists.
        std::int32_t index(int typeIndex) const { return block->indices[static_cast<std::size_t>(typeIndex)][at]; }
    };
    // Fails on a stale handle or one outside the table; read only. Inline, since
    // every lookup begins with it; the failures are out of line. The handle is read
    // as one word, and the block once.
    [[gnu::always_inline]] Found Find(const QorEntity& entity) const {
        const std::uint64_t word = Slot::Word(entity);
        const auto id = static_cast<std::uint32_t>(word);
        if (id >= static_cast<unsigned>(capacity_)) [[unlikely]] {
            ThrowOutsideTable(static_cast<int>(id));
        }
        const Found found{blocks_[id / kBlockSlots], id % kBlockSlots};
        if (found.slot().check != word + 1) [[unlikely]] {
            ThrowUnusable(entity);
        }
        return found;
    }
    [[gnu::always_inline]] const Slot& CheckDestroyed(const QorEntity& entity) const { return Find(entity).slot(); }
    [[noreturn, gnu::noinline, gnu::cold]] static void ThrowOutsideTable(int id);
    // A stale handle, or one for a slot never handed out.
    [[noreturn, gnu::noinline, gnu::cold]] void ThrowUnusable(QorEntity entity) const;
    Slot& CheckedSlot(QorEntity entity) { return const_cast<Slot&>(CheckDestroyed(entity)); }
    void EnsureCapacity(int expectedCapacity);
    void DestroyEntity(int index, Slot& slot);
    std::string NameForMessage(QorEntity entity) const;
    [[noreturn, gnu::noinline, gnu::cold]] void ThrowMissingComp(std::string_view typeName, QorEntity entity) const;
    [[noreturn, gnu::noinline, gnu::cold]] void ThrowHasNone(std::string_view typeName, QorEntity entity) const;
    [[noreturn, gnu::noinline, gnu::cold]] void ThrowAlreadyHas(std::string_view typeName, QorEntity entity) const;
    static void RequireSystemManager() {
        if (QorSystemManager::instance() == nullptr) [[unlikely]]
            ThrowNoSystemManager();
    }
    [[noreturn, gnu::noinline, gnu::cold]] static void ThrowNoSystemManager();

    // The block of a slot found for a change; never the fresh block, whose slots no
    // handle passes. Blocks never move: references into it stay valid whatever
    // callbacks create.
    Block& Mutable(const Found& found) { return const_cast<Block&>(*found.block); }
    std::uint64_t& CompsAt(const Found& found) { return Mutable(found).comps[found.at]; }

    template <class T>
    void Record(const Found& found, int index) {
        Block& block = Mutable(found);
        std::unique_ptr<std::int32_t[]>& column = block.indices[QorCompTypeIndex<T>];
        if (column == nullptr) [[unlikely]]
            MakeColumn(column);
        column[found.at] = index;
        block.comps[found.at] |= Bit<T>();
    }
    static void MakeColumn(std::unique_ptr<std::int32_t[]>& column);

    template <class T>
    Found PrepareAdd(QorEntity entity) const {
        const Found found = Find(entity);
        if ((found.comps() & Bit<T>()) != 0) [[unlikely]]
            ThrowAlreadyHas(QorCompTypeName<T>, entity);
        RequireSystemManager();
        return found;
    }

    template <class T>
    T& Initialized(QorCompCollection<T>& store, QorEntity entity, int index) {
        // The callback's path ends the call, so that nothing is kept across it here.
        if (auto* system = QorSystemManager::instance()->ActiveInitializeSystem<T>()) [[unlikely]]
            return RunInitialize(*system, store, entity, index);
        return store.Item(index).comp;
    }
    template <class T>
    [[gnu::noinline]] static T& RunInitialize(QorCompInitializeSystem<T>& system, QorCompCollection<T>& store,
                                              QorEntity entity, int index) {
        {
            typename QorCompCollection<T>::Pin pin(store);
            system.Initialize(entity, store.Item(index).comp);
        }
        return store.Item(index).comp;
    }

    detail::SlotStack slots_;
    int capacity_;
    // Covers the capacity; blocks not yet used point at FreshBlock().
    std::vector<Block*> blocks_;
    Block* const fresh_ = &FreshBlock();
    std::vector<std::unique_ptr<Block>> ownedBlocks_;
};

}  // namespace qor
