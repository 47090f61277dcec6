#include "ecs/entity_collection.h"

namespace qor {

QorEntityCollection::QorEntityCollection(int capacity) : capacity_(capacity) {
    if (capacity < 0) throw OutOfRangeError("An entity table cannot have a negative capacity.");
    blocks_.assign(BlocksFor(capacity), &FreshBlock());
}

QorEntityCollection::~QorEntityCollection() = default;

QorEntityCollection::Block& QorEntityCollection::FreshBlock() {
    static Block fresh;
    return fresh;
}

QorEntity QorEntityCollection::CreateEntity(std::optional<std::string_view> name) {
    const int index = slots_.Take([this](int needed) {
        if (needed > capacity_) [[unlikely]]
            EnsureCapacity(needed);
    });
    const auto at = static_cast<std::size_t>(index);
    Block*& block = blocks_[at / kBlockSlots];
    if (block == fresh_) {
        // The first slot handed out in this block: its storage is made now.
        // Default-initialised: the members' own initialisers zero it once (a value
        // initialisation would zero all of it first as well).
        std::unique_ptr<Block> made(new Block);
        block = made.get();
        ownedBlocks_.push_back(std::move(made));
    }
    Slot& slot = block->slots[at % kBlockSlots];
    block->names[at % kBlockSlots] = name;
    block->flags[at % kBlockSlots] = kLive;
    const QorEntity entity{index, slot.generation()};
    slot.Answer(entity);
    block->comps[at % kBlockSlots] = 0;  // every recorded index reads -1
    return entity;
}

void QorEntityCollection::DestroyEntity(QorEntity entity) { DestroyEntity(entity.id, CheckedSlot(entity)); }

bool QorEntityCollection::IsDestroyed(QorEntity entity) const {
    if (entity.id < 0 || entity.id >= capacity_) ThrowOutsideTable(entity.id);
    return SlotAt(entity.id).generation() != entity.generation;
}

std::optional<std::string> QorEntityCollection::GetName(QorEntity entity) const {
    CheckDestroyed(entity);
    return NameAt(entity.id).value();
}

void QorEntityCollection::SetName(QorEntity entity, std::optional<std::string> name) {
    CheckDestroyed(entity);
    NameAt(entity.id) = name;
}

bool QorEntityCollection::IsStatic(QorEntity entity) const {
    CheckDestroyed(entity);
    return (FlagsAt(entity.id) & kStatic) != 0;
}

void QorEntityCollection::SetStatic(QorEntity entity, bool isStatic) {
    CheckDestroyed(entity);
    std::uint8_t& flags = FlagsAt(entity.id);
    flags = static_cast<std::uint8_t>(isStatic ? flags | kStatic : flags & ~kStatic);
}

QorEntityData QorEntityCollection::Data(QorEntity entity) const {
    const Found found = Find(entity);
    const std::uint8_t flags = FlagsAt(entity.id);
    QorEntityData data{
        NameAt(entity.id).value(), (flags & kStatic) != 0, (flags & kLive) != 0, found.slot().generation(), {}};
    for (int ti = 0; ti < QorCompCollectionManager::typeCount; ++ti) {
        data.compIndices[static_cast<std::size_t>(ti)] = (found.comps() >> ti & 1u) != 0 ? found.index(ti) : -1;
    }
    return data;
}

void QorEntityCollection::Dispose() {
    // Liveness is read when each slot is reached: callbacks may destroy or create.
    for (int index = slots_.maxIndex - 1; index >= 0; --index) {
        if ((FlagsAt(index) & kLive) != 0) DestroyEntity(index, const_cast<Slot&>(SlotAt(index)));
    }
}

void QorEntityCollection::ThrowOutsideTable(int id) {
    throw OutOfRangeError("Entity id " + std::to_string(id) + " is outside the entity table.");
}

void QorEntityCollection::ThrowUnusable(QorEntity entity) const {
    if (SlotAt(entity.id).generation() != entity.generation) throw Error("Entity has been destroyed.");
    // A handle the table never made for a slot never handed out.
    throw OutOfRangeError("Entity id " + std::to_string(entity.id) + " has never been created.");
}

void QorEntityCollection::MakeColumn(std::unique_ptr<std::int32_t[]>& column) {
    column = std::make_unique_for_overwrite<std::int32_t[]>(kBlockSlots);
}

void QorEntityCollection::EnsureCapacity(int expectedCapacity) {
    const int grown = detail::SlotStack::GrownCapacity(capacity_, expectedCapacity);
    if (grown == capacity_) return;
    // Nothing moves: the new slots are fresh until their block is first used.
    blocks_.resize(BlocksFor(grown), &FreshBlock());
    capacity_ = grown;
}

void QorEntityCollection::DestroyEntity(int index, Slot& slot) {
    // The slot's record and its block stay put while callbacks run, even if the
    // table grows.
    const auto at = static_cast<std::size_t>(index) % kBlockSlots;
    Block& block = *blocks_[static_cast<std::size_t>(index) / kBlockSlots];
    const std::uint64_t check = slot.check;
    const QorEntity owner{index, slot.generation()};
    for (int ti = 0; ti < QorCompCollectionManager::typeCount; ++ti) {
        // The recorded types are read when reached: earlier callbacks may clear some.
        const std::uint64_t ahead = block.comps[at] >> ti;
        if (ahead == 0) break;
        ti += std::countr_zero(ahead);
        const int entry = block.indices[static_cast<std::size_t>(ti)][at];
        // An entry freed already (by a failed destroy callback) is not freed twice.
        if (QorCompCollection<>* store = QorCompCollectionManager::GetCollection(ti)) store->RemoveOwned(entry, owner);
    }
    // A destroy callback that destroyed this entity itself has freed the slot already;
    // freeing it again would hand it out twice.
    if (slot.check != check) return;
    // Answers to the next generation (one up in the generation's half, wrapping);
    // not live; the static flag stays until the slot is handed out again.
    slot.check = check + (std::uint64_t{1} << 32);
    block.flags[at] &= static_cast<std::uint8_t>(~kLive);
    slots_.Release(index);
}

std::string QorEntityCollection::NameForMessage(QorEntity entity) const {
    return std::string(NameAt(entity.id).view());
}

void QorEntityCollection::ThrowMissingComp(std::string_view typeName, QorEntity entity) const {
    throw ArgumentError("Cannot find comp '" + std::string(typeName) + "' on entity '" + NameForMessage(entity) + "'");
}

void QorEntityCollection::ThrowHasNone(std::string_view typeName, QorEntity entity) const {
    throw OutOfRangeError("Cannot remove comp '" + std::string(typeName) + "' from entity '" + NameForMessage(entity) +
                          "': it has none.");
}

void QorEntityCollection::ThrowAlreadyHas(std::string_view typeName, QorEntity entity) const {
    throw InvalidOperationError("Entity '" + NameForMessage(entity) + "' already has comp '" + std::string(typeName) +
                                "'.");
}

void QorEntityCollection::ThrowNoSystemManager() { throw InvalidOperationError("No system manager is current."); }

}  // namespace qor
