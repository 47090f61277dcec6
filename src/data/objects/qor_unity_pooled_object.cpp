/*
 * Resets the local pose on spawn, so no position, rotation or scale from earlier use remains.
 */
#include "data/objects/qor_unity_pooled_object.h"

#include "platform/engine/core/transform.h"

namespace qor {

void QorUnityPooledObject::OnSpawn() {
    engine::Transform& t = transform();
    t.SetLocalPosition({});
    t.SetLocalRotation({});
    t.SetLocalScale({1.0f, 1.0f, 1.0f});
}

}  // namespace qor
