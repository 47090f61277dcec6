#pragma once
// QorScriptedUnityObjectManager: the run's registry of engine objects known to the
// scripts. It gives out ids (from 1, never reused while it lives), finds the object
// behind an id pair and keeps the asset GUID each object was loaded under.
//
// A container (IQorSubobjectContainer, persona data in this game) is registered
// with the objects it references: each gets its own id from the same counter, with
// the container's id as parent. A template referenced by two containers gets two
// ids, one under each.
//
// The maps are keyed on the objects' stable instance ids, not on their liveness: an
// object destroyed while registered is still found and removed. "Destroyed equals
// none" holds where an object comes in: registering, pushing and resolving.
//
// The load context owns one per play mode run; main thread only, no locks.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/core/object.h"
#include "script/qor_lua_value.h"
#include "script/qor_unity_object_id.h"

struct lua_State;

namespace qor {

// An asset that references other engine objects the scripts may be handed.
class IQorSubobjectContainer {
public:
    virtual ~IQorSubobjectContainer() = default;
    // The referenced objects, each once, in a fixed order.
    virtual std::vector<engine::Handle<engine::Object>> CollectSubobjects() = 0;
};

class QorScriptedUnityObjectManager : public IQorUnityObjectResolver {
public:
    struct Entry {
        engine::Handle<engine::Object> obj;
        std::string guid;
    };
    // An object under its parent. Equal when both objects are the same (a destroyed
    // object equals none); GUIDs take no part.
    struct ObjectInfo {
        Entry value;
        Entry parentInfo;
        friend bool operator==(const ObjectInfo& a, const ObjectInfo& b) {
            return a.value.obj == b.value.obj && a.parentInfo.obj == b.parentInfo.obj;
        }
    };

    QorScriptedUnityObjectManager() = default;
    ~QorScriptedUnityObjectManager() override = default;

    // Registers a top-level object (and a container's sub-objects) and returns its
    // id; the id it already has when registered; 0 for none or destroyed. A second
    // registration keeps the first GUID.
    std::int32_t AddObject(const engine::Handle<engine::Object>& obj, const std::string& guid);
    // The top-level object under {id, 0}, or none.
    engine::Handle<engine::Object> GetObject(std::int32_t id) const;
    // The GUID stored for the pair, or "".
    std::string GetObjectGUID(const QorUnityObjectIdPair& pair) override;
    // The id of obj registered under parent (none: top level); 0 for none or a
    // destroyed object; logs "Father Marker" and gives 0 for one not registered.
    std::int32_t GetObjectId(const engine::Handle<engine::Object>& obj,
                             const engine::Handle<engine::Object>& parent = nullptr) const;
    // Pushes the script value {id of obj under parent, id of parent at top level}.
    // Virtual so tests of the converters can record pushes.
    virtual void PushObject(lua_State* L, const engine::Handle<engine::Object>& obj,
                            const engine::Handle<engine::Object>& parent);
    // The object behind the script value at the index; none when the pair is not
    // registered or its object is destroyed.
    engine::Handle<engine::Object> ToObject(lua_State* L, int stackIndex) const;
    engine::Handle<engine::Object> ResolveObject(const QorUnityObjectIdPair& pair) override;
    // Removes {id, parentId}; for a top-level container also its sub-objects, which
    // come back in `subobjects` (left empty otherwise). Returns the object removed
    // (possibly destroyed by now), or none when the pair is not registered.
    engine::Handle<engine::Object> RemoveObject(std::int32_t id, std::int32_t parentId,
                                                std::vector<engine::Handle<engine::Object>>& subobjects);
    engine::Handle<engine::Object> RemoveObject(std::int32_t id,
                                                std::vector<engine::Handle<engine::Object>>& subobjects) {
        return RemoveObject(id, QorUnityObjectId::INVALID_ID, subobjects);
    }
    // Forgets every registration; the next id is 1 again.
    void Cleanup();

    std::size_t count() const { return idToObjects_.size(); }

private:
    // (object, parent) by instance id, 0 for none: stable across destruction.
    using Key = std::pair<std::int64_t, std::int64_t>;
    static Key KeyOf(const ObjectInfo& info);
    QorUnityObjectIdPair DoAddObject(const ObjectInfo& info, std::int32_t parentId);

    std::map<std::pair<std::int32_t, std::int32_t>, ObjectInfo> idToObjects_;
    std::map<Key, QorUnityObjectIdPair> objectToIds_;
    std::map<std::int32_t, std::set<std::int32_t>> subobjectIds_;
    std::int32_t currentId_ = 1;
};

}  // namespace qor
