/*
 * Casts the current world's pool manager on each call, so a missing manager and one of another
 * type both throw.
 */
#include "presentation/systems/qor_presentation_log.h"

#include "foundation/errors/errors.h"

namespace qor {

QorUnityPoolManager& QorWorldPools() {
    auto* pools = dynamic_cast<QorUnityPoolManager*>(QorWorld::current().unityPoolManager());
    if (pools == nullptr) throw InvalidOperationError("The current world has no engine object pools.");
    return *pools;
}

}  // namespace qor
