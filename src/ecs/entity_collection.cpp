#include "ecs/entity_collection.h"

#include <algorithm>

namespace qor {

void QorEntityData::Clear() {
    if (!compIndices) {
        compIndices = std::make_unique<std::int32_t[]>(QorCompCollectionManager::typeCount);
    }
    std::fill_n(compIndices.get(), QorCompCollectionManager::typeCount, -1);
}

QorEntityCollection::QorEntityCollection(int capacity)
    : _capacity(capacity), _entityDatas(static_cast<std::size_t>(std::max(capacity, 0))) {
    if (capacity < 0) throw OutOfRangeError("An entity table cannot have a negative capacity.");
}

QorEntity QorEntityCollection::CreateEntity(std::optional<std::string> name) {
    const int index = _slots.Take([this](int needed) { EnsureCapacity(needed); });
    QorEntityData& slot = _entityDatas[static_cast<std::size_t>(index)];
    slot.name = std::move(name);
    slot.isStatic = false;
    slot.live = true;
    slot.Clear();
    return QorEntity{index, slot.generation};
}

void QorEntityCollection::DestroyEntity(QorEntity entity) {
    CheckDestroyed(entity);
    DestroyEntity(entity.id);
}

bool QorEntityCollection::IsDestroyed(QorEntity entity) const {
    if (entity.id < 0 || entity.id >= _capacity) {
        throw OutOfRangeError("Entity id " + std::to_string(entity.id) + " is outside the entity table.");
    }
    return _entityDatas[static_cast<std::size_t>(entity.id)].generation != entity.generation;
}

std::optional<std::string> QorEntityCollection::GetName(QorEntity entity) const {
    return CheckDestroyed(entity).name;
}

void QorEntityCollection::SetName(QorEntity entity, std::optional<std::string> name) {
    Slot(entity).name = std::move(name);
}

bool QorEntityCollection::IsStatic(QorEntity entity) const { return CheckDestroyed(entity).isStatic; }

void QorEntityCollection::SetStatic(QorEntity entity, bool isStatic) { Slot(entity).isStatic = isStatic; }

const QorEntityData& QorEntityCollection::Data(QorEntity entity) const { return CheckDestroyed(entity); }

void QorEntityCollection::Dispose() {
    // Liveness is read when each slot is reached: callbacks may destroy or create.
    for (int index = _slots.maxIndex - 1; index >= 0; --index) {
        if (_entityDatas[static_cast<std::size_t>(index)].live) DestroyEntity(index);
    }
}

const QorEntityData& QorEntityCollection::CheckDestroyed(const QorEntity& entity) const {
    if (entity.id < 0 || entity.id >= _capacity) {
        throw OutOfRangeError("Entity id " + std::to_string(entity.id) + " is outside the entity table.");
    }
    const QorEntityData& slot = _entityDatas[static_cast<std::size_t>(entity.id)];
    if (slot.generation != entity.generation) throw Error("Entity has been destroyed.");
    // A handle the table never made for a slot never handed out.
    if (!slot.compIndices) {
        throw OutOfRangeError("Entity id " + std::to_string(entity.id) + " has never been created.");
    }
    return slot;
}

void QorEntityCollection::EnsureCapacity(int expectedCapacity) {
    const int grown = detail::SlotStack::GrownCapacity(_capacity, expectedCapacity);
    if (grown == _capacity) return;
    std::vector<QorEntityData> datas(static_cast<std::size_t>(grown));
    std::move(_entityDatas.begin(), _entityDatas.end(), datas.begin());
    _entityDatas.swap(datas);
    _capacity = grown;
}

void QorEntityCollection::DestroyEntity(int index) {
    // The index array does not move while callbacks run, even if the table grows.
    const std::int32_t* indices = _entityDatas[static_cast<std::size_t>(index)].compIndices.get();
    const QorEntity owner{index, _entityDatas[static_cast<std::size_t>(index)].generation};
    for (int ti = 0; ti < QorCompCollectionManager::typeCount; ++ti) {
        const int entry = indices[ti];  // read when reached: earlier callbacks may clear it
        if (entry == -1) continue;
        QorCompCollection<>* store = QorCompCollectionManager::GetCollection(ti);
        // An entry freed already (by a failed destroy callback) is not freed twice.
        if (store == nullptr || store->OwnerAt(entry) != owner) continue;
        store->Remove(entry);
    }
    QorEntityData& slot = _entityDatas[static_cast<std::size_t>(index)];
    // A destroy callback that destroyed this entity itself has freed the slot already;
    // freeing it again would hand it out twice.
    if (slot.generation != owner.generation) return;
    slot.generation = static_cast<std::int32_t>(static_cast<std::uint32_t>(slot.generation) + 1u);
    slot.live = false;
    _slots.Release(index);
}

std::string QorEntityCollection::NameForMessage(QorEntity entity) const {
    const auto& name = _entityDatas[static_cast<std::size_t>(entity.id)].name;
    return name ? *name : std::string();
}

void QorEntityCollection::ThrowMissingComp(std::string_view typeName, QorEntity entity) const {
    throw ArgumentError("Cannot find comp '" + std::string(typeName) + "' on entity '" +
                        NameForMessage(entity) + "'");
}

void QorEntityCollection::RequireSystemManager() {
    if (QorSystemManager::instance() == nullptr) {
        throw InvalidOperationError("No system manager is current.");
    }
}

}  // namespace qor
