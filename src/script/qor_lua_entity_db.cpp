/*
 * Links the scripts' entity ids to the world's entities and keeps a registry reference to each
 * entity's Lua table. The hash map is the full record of ids; the dense array repeats the small
 * ones, and a second array, indexed by the native id, holds the references. CreateEntity and
 * DestroyEntity must keep all three in step. For a changed component, ReadDirtyEntity fetches the
 * id and, if the entity is unknown, a name and reference that CreateOrGetEntity can take over.
 */
#include "script/qor_lua_entity_db.h"

#include <string>

#include "ecs/world.h"
#include "foundation/errors/errors.h"
#include "foundation/log/qor_logger.h"
#include "platform/engine/base/process_state.h"
#include "script/qor_lua_lib.h"

namespace qor {

QorEntity QorLuaEntityDatabase::CreateOrGetEntity(lua_State* L, int luaEntityId, int entityRef,
                                                  const std::optional<std::string>& name) {
    QorLuaStackCheck check(L);
    QorEntity entity;
    if (TryGetEntity(luaEntityId, entity)) {
        // The reference belongs to this call. Two changed components of one new entity each bring
        // their own: the first is stored with the entity, the second is released here.
        QorLuaLib::ReleaseRef(L, entityRef);
        return entity;
    }
    return CreateEntity(luaEntityId, entityRef, name);
}

QorEntity QorLuaEntityDatabase::CreateEntity(int luaEntityId, int entityRef, const std::optional<std::string>& name) {
    // Tested before anything is created, so a duplicate id fails without leaving an extra entity
    // in the world.
    if (luaEntityIdToNativeEntity_.contains(luaEntityId)) {
        throw ArgumentError("An item with the same key has already been added. Key: " + std::to_string(luaEntityId));
    }
    const QorEntity entity = QorWorld::current().entities().CreateEntity(name);
    // A slot entry of an entity destroyed past the database belongs to nobody now;
    // its Lua table is the scripts' business.
    if (entity.id >= static_cast<int>(entityIdToEntityRefs_.size())) {
        // Entity 7 with 5 slots present grows the array to 8; the slots in between are marked
        // vacant.
        entityIdToEntityRefs_.resize(static_cast<std::size_t>(entity.id) + 1, EntityRef_{QorEntity::Empty, -1});
    }
    entityIdToEntityRefs_[static_cast<std::size_t>(entity.id)] = EntityRef_{entity, entityRef};
    luaEntityIdToNativeEntity_.emplace(luaEntityId, entity);
    SetDense(luaEntityId, entity);
    return entity;
}

void QorLuaEntityDatabase::SetDense(int luaEntityId, QorEntity entity) {
    // Ids outside this range live in the hash map alone.
    if (luaEntityId < 0 || luaEntityId >= kDenseLuaIds) return;
    const auto at = static_cast<std::size_t>(luaEntityId);
    if (at >= denseLuaIds_.size()) {
        // Removing an id beyond the array needs no growth, as it has no entry there.
        if (entity == QorEntity::Empty) return;
        denseLuaIds_.resize(at + 1, QorEntity::Empty);
    }
    denseLuaIds_[at] = entity;
}

// On a miss the output entity is left untouched.
bool QorLuaEntityDatabase::TryGetSparse(int luaEntityId, QorEntity& entity) {
    const auto it = luaEntityIdToNativeEntity_.find(luaEntityId);
    if (it == luaEntityIdToNativeEntity_.end()) return false;
    entity = it->second;
    return true;
}

QorEntity QorLuaEntityDatabase::GetEntity(int luaEntityId) {
    QorEntity entity;
    if (!TryGetEntity(luaEntityId, entity)) {
        throw InvalidOperationError("Entity with lua entity id #" + std::to_string(luaEntityId) +
                                    " could not be found");
    }
    return entity;
}

bool QorLuaEntityDatabase::ReadDirtyEntity(lua_State* L, int& luaEntityId, QorEntity& entity,
                                           std::optional<std::string>& name, int& ref) {
    auto restore = QorLuaStackCheck::Restoring(L);
    if (QorLuaLib::lua_getfield(L, -1, "entity") != QorLuaLib::LUA_TTABLE) {
        QorLogger::Error({"QOR", "Lua"}, "A changed component has no entity table; it is ignored.");
        return false;
    }
    QorLuaLib::lua_getfield(L, -1, "id");
    luaEntityId = static_cast<int>(static_cast<std::int32_t>(QorLuaLib::lua_tointeger(L, -1)));
    QorLuaLib::lua_pop(L, 1);
    // For a known entity, name and ref keep the caller's values and no reference is made, so there
    // is none to release.
    if (TryGetEntity(luaEntityId, entity)) return true;
    QorLuaLib::lua_getfield(L, -1, "name");
    name = QorLuaLib::lua_tostring(L, -1);
    QorLuaLib::lua_pop(L, 1);
    // The name had to be popped first, so that the entity table is on top when the reference is
    // made.
    ref = QorLuaLib::CreateRef(L);
    return true;
}

void QorLuaEntityDatabase::ThrowNoRef(int entityId) {
    throw InvalidOperationError("Entity ref not found for entity #" + std::to_string(entityId));
}

QorLuaEntityDatabase::EntityRef_* QorLuaEntityDatabase::Find(int entityId) {
    if (entityId < 0 || entityId >= static_cast<int>(entityIdToEntityRefs_.size())) return nullptr;
    EntityRef_& e = entityIdToEntityRefs_[static_cast<std::size_t>(entityId)];
    // A vacant slot is recognised by the id -1. The pointer returned holds only until the array
    // next grows or is cleared.
    return e.entity.id == -1 ? nullptr : &e;
}

void QorLuaEntityDatabase::PushEntityToStack(lua_State* L, QorEntity entity, bool canBeNull) {
    QorLuaStackCheck check(L, 1);
    const EntityRef_* e = Find(entity.id);
    // The whole entity is compared, not just its id, so an old handle does not get the table of a
    // newer entity in the same slot.
    if (e != nullptr && e->entity == entity) {
        QorLuaLib::lua_rawgeti(L, QorLuaLib::LUA_REGISTRYINDEX, e->ref);
        return;
    }
    if (canBeNull) {
        QorLuaLib::lua_pushnil(L);
        return;
    }
    ThrowNoRef(entity.id);
}

void QorLuaEntityDatabase::PushEntityToStack(lua_State* L, int entityId, bool canBeNull) {
    QorLuaStackCheck check(L, 1);
    const EntityRef_* e = Find(entityId);
    // Only the entity the database made in that slot, while it lives.
    const QorWorld* world = QorWorld::instance();
    if (e != nullptr && world != nullptr && !world->entities().IsDestroyed(e->entity)) {
        QorLuaLib::lua_rawgeti(L, QorLuaLib::LUA_REGISTRYINDEX, e->ref);
        return;
    }
    if (canBeNull) {
        QorLuaLib::lua_pushnil(L);
        return;
    }
    ThrowNoRef(entityId);
}

void QorLuaEntityDatabase::DestroyEntity(lua_State* L, int luaEntityId) {
    QorLuaStackCheck check(L);
    // An unknown id raises its error here, before anything has changed.
    const QorEntity entity = GetEntity(luaEntityId);
    // The slot may since hold another entity of the database; that one keeps its entry.
    if (EntityRef_* e = Find(entity.id); e != nullptr && e->entity == entity) {
        QorLuaLib::ReleaseRef(L, e->ref);
        *e = EntityRef_{QorEntity::Empty, -1};
    }
    luaEntityIdToNativeEntity_.erase(luaEntityId);
    SetDense(luaEntityId, QorEntity::Empty);
    // Comes last, so the Lua id no longer resolves to this entity while the world destroys it.
    QorWorld::current().DestroyEntity(entity);
}

void QorLuaEntityDatabase::SetEntityStatic(lua_State*, int luaEntityId, bool isStatic) {
    GetEntity(luaEntityId).setStatic(isStatic);
}

void QorLuaEntityDatabase::Clear() {
    entityIdToEntityRefs_.clear();
    luaEntityIdToNativeEntity_.clear();
    denseLuaIds_.clear();
}

namespace {

// The constant exists for its initialiser, which registers Clear during static initialisation.
const int kProcessState = engine::ProcessState::Register(&QorLuaEntityDatabase::Clear);

}  // namespace

}  // namespace qor
