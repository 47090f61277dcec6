#pragma once
// QorLuaEntityDatabase: the link between the scripts' entities (Lua tables with an
// integer `id`) and the host entities made for them. It maps Lua entity ids to host
// entities and holds, per host entity, a registry reference to its Lua table.
//
// Entries are keyed by slot and generation: a host slot that the world hands out
// again never reaches the scripts as the entity that held it before.
#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "ecs/entity.h"
#include "script/qor_lua_dirty_comp.h"

struct lua_State;

namespace qor {

class QorLuaEntityDatabase {
public:
    // The mapped entity (the passed reference is released, the name ignored), or a
    // new host entity that keeps the reference. The caller gives up entityRef.
    static QorEntity CreateOrGetEntity(lua_State* L, int luaEntityId, int entityRef,
                                       const std::optional<std::string>& name);
    // A new host entity of the current world mapped to luaEntityId; keeps entityRef.
    static QorEntity CreateEntity(int luaEntityId, int entityRef, const std::optional<std::string>& name);
    // The handle as stored, alive or not.
    static bool TryGetEntity(int luaEntityId, QorEntity& entity) {
        if (luaEntityId < 0 || luaEntityId >= kDenseLuaIds) return TryGetSparse(luaEntityId, entity);
        const auto at = static_cast<std::size_t>(luaEntityId);
        if (at >= denseLuaIds_.size() || denseLuaIds_[at] == QorEntity::Empty) return false;
        entity = denseLuaIds_[at];
        return true;
    }
    // Fails with "Entity with lua entity id #{0} could not be found".
    static QorEntity GetEntity(int luaEntityId);

    // With a comp table on top: the entity part of a changed comp (its `comp` holds
    // T's defaults). False, with a logged error and nothing taken, when the comp
    // table has no entity table. The stack is left as it was.
    template <class T>
    static bool CreateDirtyComp(lua_State* L, QorLuaDirtyComp<T>& dirty) {
        dirty = QorLuaDirtyComp<T>::CreateEmpty();
        return ReadDirtyEntity(L, dirty.luaEntityId, dirty.entity, dirty.entityName, dirty.luaEntityRef);
    }
    template <class T>
    static QorEntity GetEntityFromDirtyComp(lua_State* L, QorLuaDirtyComp<T>& dirty) {
        if (dirty.entity.id != -1) return dirty.entity;
        const QorEntity entity = CreateOrGetEntity(L, dirty.luaEntityId, dirty.luaEntityRef, dirty.entityName);
        dirty.luaEntityRef = -1;  // the database kept or released it
        return entity;
    }

    // Pushes the Lua table of a host entity the database made: nil when it has none
    // and canBeNull, otherwise fails with "Entity ref not found for entity #<id>".
    // The entity's generation must match the one the database made.
    static void PushEntityToStack(lua_State* L, QorEntity entity, bool canBeNull);
    // The same for a host entity known by slot id only: the slot's current entity.
    static void PushEntityToStack(lua_State* L, int entityId, bool canBeNull);

    // Releases the reference, forgets the entity and destroys it in the world.
    static void DestroyEntity(lua_State* L, int luaEntityId);
    static void SetEntityStatic(lua_State* L, int luaEntityId, bool isStatic);
    // Forgets everything without releasing references (the state closes next).
    static void Clear();

    static std::size_t count() { return luaEntityIdToNativeEntity_.size(); }

private:
    struct EntityRef_ {
        QorEntity entity;
        int ref;
    };
    static bool ReadDirtyEntity(lua_State* L, int& luaEntityId, QorEntity& entity, std::optional<std::string>& name,
                                int& ref);
    static void ThrowNoRef(int entityId);

    // The entry of a slot id, or null when the slot holds none. Valid until the next
    // entity is made.
    static EntityRef_* Find(int entityId);

    // By host slot id (dense, so a plain array): the entity the database made in
    // that slot and its Lua table reference; entity id -1 where there is none.
    static inline std::vector<EntityRef_> entityIdToEntityRefs_;
    static inline std::unordered_map<int, QorEntity> luaEntityIdToNativeEntity_;
    // The scripts count their ids from 1, so ids below kDenseLuaIds are also kept in
    // a plain array (Empty where none): the per-step lookups of the presentation
    // systems skip the hash. The map stays the record of every id.
    static constexpr int kDenseLuaIds = 1 << 16;
    static inline std::vector<QorEntity> denseLuaIds_;
    static void SetDense(int luaEntityId, QorEntity entity);
    static bool TryGetSparse(int luaEntityId, QorEntity& entity);
};

}  // namespace qor
