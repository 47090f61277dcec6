/*
 * Asks the host loop for its polling input anew on each call, caching nothing.
 */
#include "gui/toolkit/events/base_input.h"

#include "platform/engine/core/host_loop.h"

namespace qor {

engine::LegacyInput* BaseInput::legacy() {
    engine::HostLoop* loop = engine::HostLoop::instance();
    return loop != nullptr ? &loop->legacyInput() : nullptr;
}

}  // namespace qor
