/*
 * Keeps two maps in step, one from id pair to object record and one from the instance ids of
 * object and parent back to the id pair, so lookups work both ways. AddObject fills both through
 * DoAddObject, and RemoveObject erases from both. Script values carry just the id pair: PushObject
 * writes it, and ToObject reads it back and resolves it. A third map remembers which sub-object
 * ids a container brought in, so removing the container removes them too.
 */
#include "script/qor_scripted_unity_object_manager.h"

#include "platform/engine/base/engine_log.h"
#include "script/qor_lua_lib.h"

namespace qor {
namespace {

// Goes through shared() and not the handle's own test, which is false for a destroyed object: its
// key would turn into 0 and no longer match the stored one.
std::int64_t StableId(const engine::Handle<engine::Object>& obj) {
    return obj.shared() ? obj.shared()->instanceId() : 0;
}

std::pair<std::int32_t, std::int32_t> PairKey(const QorUnityObjectIdPair& pair) {
    return {pair.objectId.id, pair.parentId.id};
}

}  // namespace

QorScriptedUnityObjectManager::Key QorScriptedUnityObjectManager::KeyOf(const ObjectInfo& info) {
    return {StableId(info.value.obj), StableId(info.parentInfo.obj)};
}

// Callers look the key up first, since a key already present would be overwritten in one map while
// the fresh id adds an entry to the other. For a first container with two sub-objects the pairs
// are {1, 0}, {2, 1} and {3, 1}; the next object gets 4.
QorUnityObjectIdPair QorScriptedUnityObjectManager::DoAddObject(const ObjectInfo& info, std::int32_t parentId) {
    const QorUnityObjectIdPair pair{currentId_++, parentId};
    objectToIds_[KeyOf(info)] = pair;
    idToObjects_[PairKey(pair)] = info;
    if (objectToIds_.size() != idToObjects_.size()) engine::Log("WTF");
    return pair;
}

std::int32_t QorScriptedUnityObjectManager::AddObject(const engine::Handle<engine::Object>& obj,
                                                      const std::string& guid) {
    if (!obj) return QorUnityObjectId::INVALID_ID;
    const ObjectInfo info{{obj, guid}, {}};
    // A registered container returns here and is not asked again, so sub-objects it gained since
    // then get no ids.
    if (auto it = objectToIds_.find(KeyOf(info)); it != objectToIds_.end()) return it->second.objectId.id;
    const std::int32_t id = DoAddObject(info, QorUnityObjectId::INVALID_ID).objectId.id;
    if (auto* container = dynamic_cast<IQorSubobjectContainer*>(obj.get())) {
        std::set<std::int32_t>& ids = subobjectIds_[id];
        for (const engine::Handle<engine::Object>& sub : container->CollectSubobjects()) {
            const ObjectInfo subInfo{{sub, ""}, {obj, guid}};
            if (objectToIds_.contains(KeyOf(subInfo))) continue;
            ids.insert(DoAddObject(subInfo, id).objectId.id);
        }
    }
    return id;
}

engine::Handle<engine::Object> QorScriptedUnityObjectManager::GetObject(std::int32_t id) const {
    auto it = idToObjects_.find({id, QorUnityObjectId::INVALID_ID});
    // Hands back the stored handle without the liveness test that ResolveObject makes.
    return it == idToObjects_.end() ? nullptr : it->second.value.obj;
}

std::string QorScriptedUnityObjectManager::GetObjectGUID(const QorUnityObjectIdPair& pair) {
    auto it = idToObjects_.find(PairKey(pair));
    return it == idToObjects_.end() ? std::string() : it->second.value.guid;
}

std::int32_t QorScriptedUnityObjectManager::GetObjectId(const engine::Handle<engine::Object>& obj,
                                                        const engine::Handle<engine::Object>& parent) const {
    if (!obj) return QorUnityObjectId::INVALID_ID;
    // A destroyed parent is none, as everywhere an object comes in.
    const Key key{StableId(obj), parent ? StableId(parent) : 0};
    auto it = objectToIds_.find(key);
    if (it == objectToIds_.end()) {
        engine::Log("Father Marker");
        return QorUnityObjectId::INVALID_ID;
    }
    return it->second.objectId.id;
}

void QorScriptedUnityObjectManager::PushObject(lua_State* L, const engine::Handle<engine::Object>& obj,
                                               const engine::Handle<engine::Object>& parent) {
    QorLuaStackCheck check(L, 1);
    const std::int32_t objectId = GetObjectId(obj, parent);
    // The parent is looked up at top level, so a sub-object can be pushed with its full pair only
    // while its container is registered.
    const std::int32_t parentId = parent ? GetObjectId(parent, nullptr) : QorUnityObjectId::INVALID_ID;
    QorLuaLib::qor_lua_pushunityobject(L, objectId, parentId);
}

engine::Handle<engine::Object> QorScriptedUnityObjectManager::ResolveObject(const QorUnityObjectIdPair& pair) {
    auto it = idToObjects_.find(PairKey(pair));
    if (it == idToObjects_.end() || !it->second.value.obj) return nullptr;
    return it->second.value.obj;
}

engine::Handle<engine::Object> QorScriptedUnityObjectManager::ToObject(lua_State* L, int stackIndex) const {
    QorLuaStackCheck check(L);
    return const_cast<QorScriptedUnityObjectManager*>(this)->ResolveObject(
        QorLuaLib::qor_lua_tounityobject(L, stackIndex));
}

engine::Handle<engine::Object> QorScriptedUnityObjectManager::RemoveObject(
    std::int32_t id, std::int32_t parentId, std::vector<engine::Handle<engine::Object>>& subobjects) {
    subobjects.clear();
    auto it = idToObjects_.find({id, parentId});
    if (it == idToObjects_.end()) return nullptr;
    // Copied before the erase destroys the entry, because the key for the other map is computed
    // from it.
    const ObjectInfo info = it->second;
    idToObjects_.erase(it);
    objectToIds_.erase(KeyOf(info));
    if (parentId == QorUnityObjectId::INVALID_ID) {
        if (auto sub = subobjectIds_.find(id); sub != subobjectIds_.end()) {
            subobjects.reserve(sub->second.size());
            std::vector<engine::Handle<engine::Object>> none;
            // The recursion passes a non-zero parent, so it stops after one level and leaves
            // subobjectIds_ alone, which keeps `sub` valid. Ids come in ascending order; one
            // already removed by itself adds none to the list.
            for (std::int32_t subId : sub->second) subobjects.push_back(RemoveObject(subId, id, none));
            subobjectIds_.erase(sub);
        }
    }
    return info.value.obj;
}

void QorScriptedUnityObjectManager::Cleanup() {
    // Numbering restarts, so a pair kept from before, such as {1, 0}, may afterwards name another
    // object.
    currentId_ = 1;
    idToObjects_.clear();
    objectToIds_.clear();
    subobjectIds_.clear();
}

}  // namespace qor
