#pragma once
// The failure of a wrapper operation whose engine component is missing: an error
// naming the object and the component, never undefined behaviour.
#include <string>

#include "foundation/errors/errors.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/game_object.h"

namespace qor {

[[noreturn]] inline void QorThrowMissingComponent(const engine::Component& wrapper, const char* component,
                                                  const char* operation) {
    throw InvalidOperationError(std::string(operation) + ": the object '" + wrapper.gameObject().name() + "' has no " +
                                component + ".");
}

}  // namespace qor
