#include "ecs/entity_collection.h"

#include <algorithm>

namespace qor {

void QorEntityData::Clear() { std::fill_n(compIndices, QorCompCollectionManager::typeCount, -1); }

QorEntityCollection::QorEntityCollection(int capacity)
    : capacity_(capacity), entityDatas_(static_cast<std::size_t>(std::max(capacity, 0))) {
    if (capacity < 0) throw OutOfRangeError("An entity table cannot have a negative capacity.");
}

QorEntity QorEntityCollection::CreateEntity(std::optional<std::string> name) {
    const int index = slots_.Take([this](int needed) { EnsureCapacity(needed); });
    QorEntityData& slot = entityDatas_[static_cast<std::size_t>(index)];
    slot.name = std::move(name);
    slot.isStatic = false;
    slot.live = true;
    if (slot.compIndices == nullptr) slot.compIndices = NewIndexArray(index);
    slot.Clear();
    return QorEntity{index, slot.generation};
}

void QorEntityCollection::DestroyEntity(QorEntity entity) {
    CheckDestroyed(entity);
    DestroyEntity(entity.id);
}

bool QorEntityCollection::IsDestroyed(QorEntity entity) const {
    if (entity.id < 0 || entity.id >= capacity_) {
        throw OutOfRangeError("Entity id " + std::to_string(entity.id) + " is outside the entity table.");
    }
    return entityDatas_[static_cast<std::size_t>(entity.id)].generation != entity.generation;
}

std::optional<std::string> QorEntityCollection::GetName(QorEntity entity) const { return CheckDestroyed(entity).name; }

void QorEntityCollection::SetName(QorEntity entity, std::optional<std::string> name) {
    Slot(entity).name = std::move(name);
}

bool QorEntityCollection::IsStatic(QorEntity entity) const { return CheckDestroyed(entity).isStatic; }

void QorEntityCollection::SetStatic(QorEntity entity, bool isStatic) { Slot(entity).isStatic = isStatic; }

const QorEntityData& QorEntityCollection::Data(QorEntity entity) const { return CheckDestroyed(entity); }

void QorEntityCollection::Dispose() {
    // Liveness is read when each slot is reached: callbacks may destroy or create.
    for (int index = slots_.maxIndex - 1; index >= 0; --index) {
        if (entityDatas_[static_cast<std::size_t>(index)].live) DestroyEntity(index);
    }
}

const QorEntityData& QorEntityCollection::CheckDestroyed(const QorEntity& entity) const {
    if (entity.id < 0 || entity.id >= capacity_) {
        throw OutOfRangeError("Entity id " + std::to_string(entity.id) + " is outside the entity table.");
    }
    const QorEntityData& slot = entityDatas_[static_cast<std::size_t>(entity.id)];
    if (slot.generation != entity.generation) throw Error("Entity has been destroyed.");
    // A handle the table never made for a slot never handed out.
    if (!slot.compIndices) {
        throw OutOfRangeError("Entity id " + std::to_string(entity.id) + " has never been created.");
    }
    return slot;
}

void QorEntityCollection::EnsureCapacity(int expectedCapacity) {
    const int grown = detail::SlotStack::GrownCapacity(capacity_, expectedCapacity);
    if (grown == capacity_) return;
    std::vector<QorEntityData> datas(static_cast<std::size_t>(grown));
    std::move(entityDatas_.begin(), entityDatas_.end(), datas.begin());
    entityDatas_.swap(datas);
    capacity_ = grown;
}

std::int32_t* QorEntityCollection::NewIndexArray(int index) {
    const auto block = static_cast<std::size_t>(index / kIndexBlockSlots);
    if (indexBlocks_.size() <= block) indexBlocks_.resize(block + 1);
    if (!indexBlocks_[block]) {
        indexBlocks_[block] = std::make_unique_for_overwrite<std::int32_t[]>(
            static_cast<std::size_t>(kIndexBlockSlots) * QorCompCollectionManager::typeCount);
    }
    return IndicesOf(index);
}

void QorEntityCollection::DestroyEntity(int index) {
    // The index array does not move while callbacks run, even if the table grows.
    const std::int32_t* indices = entityDatas_[static_cast<std::size_t>(index)].compIndices;
    const QorEntity owner{index, entityDatas_[static_cast<std::size_t>(index)].generation};
    for (int ti = 0; ti < QorCompCollectionManager::typeCount; ++ti) {
        const int entry = indices[ti];  // read when reached: earlier callbacks may clear it
        if (entry == -1) continue;
        QorCompCollection<>* store = QorCompCollectionManager::GetCollection(ti);
        // An entry freed already (by a failed destroy callback) is not freed twice.
        if (store == nullptr || store->OwnerAt(entry) != owner) continue;
        store->Remove(entry);
    }
    QorEntityData& slot = entityDatas_[static_cast<std::size_t>(index)];
    // A destroy callback that destroyed this entity itself has freed the slot already;
    // freeing it again would hand it out twice.
    if (slot.generation != owner.generation) return;
    slot.generation = static_cast<std::int32_t>(static_cast<std::uint32_t>(slot.generation) + 1u);
    slot.live = false;
    slots_.Release(index);
}

std::string QorEntityCollection::NameForMessage(QorEntity entity) const {
    const auto& name = entityDatas_[static_cast<std::size_t>(entity.id)].name;
    return name ? *name : std::string();
}

void QorEntityCollection::ThrowMissingComp(std::string_view typeName, QorEntity entity) const {
    throw ArgumentError("Cannot find comp '" + std::string(typeName) + "' on entity '" + NameForMessage(entity) + "'");
}

void QorEntityCollection::RequireSystemManager() {
    if (QorSystemManager::instance() == nullptr) {
        throw InvalidOperationError("No system manager is current.");
    }
}

}  // namespace qor
