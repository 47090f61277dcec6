#pragma once
// What the presentation systems report: errors under the tag "QOR", and the
// lookups of comps an entity should have but lacks. A system skips such an entry
// and says so once per entity and type, not once per step.
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "data/objects/qor_unity_pool_manager.h"
#include "ecs/world.h"
#include "foundation/log/qor_log_once.h"
#include "foundation/log/qor_logger.h"

namespace qor {

class QorPresentationLog {
public:
    // The entity's T, or null after "Cannot find comp '<T>' on entity '<name>'"
    // (once for this entity and type). Valid until T's store next grows.
    template <class T>
    T* Find(QorEntity entity) {
        bool valid = false;
        T& comp = entity.FetchComp<T>(valid);
        if (valid) return &comp;
        if (First(entity, QorCompTypeIndex<T>)) {
            QorLogger::Error({"QOR"}, "Cannot find comp '" + std::string(QorCompTypeName<T>) + "' on entity '" +
                                          entity.name() + "'");
        }
        return nullptr;
    }
    // Logs `message` the first time it is reported for this entity and key.
    void Once(QorEntity entity, int key, const std::string& message) {
        if (First(entity, key)) QorLogger::Error({"QOR"}, message);
    }

private:
    bool First(QorEntity entity, int key) { return said_.First({entity.id, entity.generation, key}); }

    QorLogOnce<std::tuple<std::int32_t, std::int32_t, int>> said_;
};

// "Missing 'QorUnityPooledObject' component on prefab '<name>'." and its kin.
inline std::string QorMissingOnPrefab(std::string_view component, const std::string& prefabName) {
    return "Missing '" + std::string(component) + "' component on prefab '" + prefabName + "'.";
}

// The current world's engine object pools; fails when it has none.
QorUnityPoolManager& QorWorldPools();

}  // namespace qor
