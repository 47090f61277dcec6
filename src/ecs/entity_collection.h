#pragma once
// QorEntityCollection: a world's entity table. An entity is a slot; its handle is
// {slot, generation} and goes stale when the slot's generation moves on. Each slot
// records, per component type index, the entry index of the entity's component in
// that type's store (-1 when it has none). Free slots are reused last freed first.
//
// Main thread only, except the read-only lookups (IsDestroyed, HasComp, GetComp,
// FetchComp and the handle check), which worker tasks may call while the main thread
// waits: they create nothing and write nothing.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ecs/comp_collection.h"
#include "ecs/comp_types.h"
#include "ecs/detail/slot_stack.h"
#include "ecs/entity.h"
#include "ecs/system_manager.h"
#include "foundation/errors/errors.h"

namespace qor {

struct QorEntityData {
    std::optional<std::string> name;
    bool isStatic = false;
    // Handed out and not yet destroyed; lets a walk over the slots skip free ones
    // without searching the free-slot stack.
    bool live = false;
    std::int32_t generation = 0;
    // One entry per component type index; given to the slot when it is first handed
    // out and kept for the slot's life. The table owns the arrays, in blocks that never
    // move: growth of the table copies the pointer, so a held array stays the live one.
    std::int32_t* compIndices = nullptr;

    // Sets every entry of the index array (which the slot must have) to -1.
    void Clear();
};

class QorEntityCollection {
public:
    static constexpr int DefaultCapacity = 4;

    explicit QorEntityCollection(int capacity);
    virtual ~QorEntityCollection() = default;
    QorEntityCollection(const QorEntityCollection&) = delete;
    QorEntityCollection& operator=(const QorEntityCollection&) = delete;

    QorEntity CreateEntity(std::optional<std::string> name);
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
    // The slot's record; the handle must be valid. Valid until the table next grows.
    const QorEntityData& Data(QorEntity entity) const;

    // Component operations. References point into T's store and stay valid until that
    // store next grows.
    template <class T>
    bool HasComp(QorEntity entity) const {
        return RecordedIndex<T>(entity) != -1;
    }

    template <class T>
    T& GetComp(QorEntity entity) const {
        const int index = RecordedIndex<T>(entity);
        QorCompCollection<T>* store = QorCompCollection<T>::current();
        if (index == -1 || store == nullptr) ThrowMissingComp(QorCompTypeName<T>, entity);
        return store->Item(index).comp;
    }

    // `valid` false: the reference is T's all-zero placeholder, which must not be
    // written; no store is created.
    template <class T>
    T& FetchComp(QorEntity entity, bool& valid) const {
        const int index = RecordedIndex<T>(entity);
        QorCompCollection<T>* store = QorCompCollection<T>::current();
        valid = index != -1 && store != nullptr;
        if (!valid) return QorCompCollection<T>::nullValue();
        return store->Item(index).comp;
    }

    // Fails with an invalid-operation error when the entity already has a T.
    template <class T>
    T& AddComp(QorEntity entity) {
        std::int32_t& recorded = PrepareAdd<T>(entity);
        QorCompCollection<T>& store = QorCompCollection<T>::instance();
        const int index = store.Add(entity);
        recorded = index;
        return Initialized<T>(store, entity, index);
    }

    template <class T>
    T& AddComp(QorEntity entity, const T& copy) {
        std::int32_t& recorded = PrepareAdd<T>(entity);
        QorCompCollection<T>& store = QorCompCollection<T>::instance();
        const int index = store.Add(entity, copy);
        recorded = index;
        return Initialized<T>(store, entity, index);
    }

    // Overwrites the entity's T (no callback), or adds a copy (initialize callback).
    template <class T>
    void AssignComp(QorEntity entity, const T& comp) {
        std::int32_t& recorded = Recorded<T>(entity);
        QorCompCollection<T>& store = QorCompCollection<T>::instance();
        if (recorded != -1) {
            store.Item(recorded).comp = comp;
            return;
        }
        RequireSystemManager();
        const int index = store.Add(entity, comp);
        recorded = index;
        Initialized<T>(store, entity, index);
    }

    // Removes the entity's T: destroy callback with the old values, then reset. When
    // the recorded entry was already freed (during the entity's destruction, or after
    // a failed destroy callback), only the record is cleared.
    template <class T>
    void RemoveComp(QorEntity entity) {
        std::int32_t* recorded = &Recorded<T>(entity);
        if (*recorded == -1) {
            throw OutOfRangeError("Cannot remove comp '" + std::string(QorCompTypeName<T>) + "' from entity '" +
                                  NameForMessage(entity) + "': it has none.");
        }
        QorCompCollection<T>& store = QorCompCollection<T>::instance();
        if (store.OwnerAt(*recorded) != entity) {
            *recorded = -1;
            return;
        }
        store.Remove(*recorded);
        // The slot's index array stays put even if a callback grew the table.
        *recorded = -1;
    }

private:
    // Fails on a stale handle or one outside the table; read only.
    const QorEntityData& CheckDestroyed(const QorEntity& entity) const;
    QorEntityData& Slot(QorEntity entity) { return const_cast<QorEntityData&>(CheckDestroyed(entity)); }
    void EnsureCapacity(int expectedCapacity);
    // The index array of a slot being handed out for the first time.
    std::int32_t* NewIndexArray(int index);
    void DestroyEntity(int index);
    std::string NameForMessage(QorEntity entity) const;
    [[noreturn]] void ThrowMissingComp(std::string_view typeName, QorEntity entity) const;
    static void RequireSystemManager();

    template <class T>
    int RecordedIndex(QorEntity entity) const {
        CheckDestroyed(entity);
        return IndicesOf(entity.id)[QorCompTypeIndex<T>];
    }
    // The entity's recorded index for T, after the handle check.
    template <class T>
    std::int32_t& Recorded(QorEntity entity) {
        Slot(entity);
        return IndicesOf(entity.id)[QorCompTypeIndex<T>];
    }
    // A handed-out slot's index array, found from the slot number rather than through
    // the slot record, so its load does not wait for the record's.
    std::int32_t* IndicesOf(int id) const {
        return indexBlocks_[static_cast<std::size_t>(id) / kIndexBlockSlots].get() +
               static_cast<std::size_t>(id) % kIndexBlockSlots * QorCompCollectionManager::typeCount;
    }

    template <class T>
    std::int32_t& PrepareAdd(QorEntity entity) {
        std::int32_t& recorded = Recorded<T>(entity);
        if (recorded != -1) {
            throw InvalidOperationError("Entity '" + NameForMessage(entity) + "' already has comp '" +
                                        std::string(QorCompTypeName<T>) + "'.");
        }
        RequireSystemManager();
        return recorded;
    }

    template <class T>
    T& Initialized(QorCompCollection<T>& store, QorEntity entity, int index) {
        T& comp = store.Item(index).comp;
        {
            typename QorCompCollection<T>::Pin pin(store);
            QorSystemManager::instance()->OnCompInitialized<T>(entity, comp);
        }
        return store.Item(index).comp;
    }

    detail::SlotStack slots_;
    int capacity_;
    std::vector<QorEntityData> entityDatas_;
    // Index arrays for kIndexBlockSlots slots each, so creation allocates once per block.
    static constexpr int kIndexBlockSlots = 256;
    std::vector<std::unique_ptr<std::int32_t[]>> indexBlocks_;
};

}  // namespace qor
