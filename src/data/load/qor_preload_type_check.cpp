/*
 * Holds the shared state of the preload type check: the types found valid and those still being
 * checked, either of which ends the recursion when a type turns up again.
 */
#include "data/load/qor_preload_type_check.h"

#include <algorithm>

#include "platform/engine/base/engine_log.h"
#include "platform/engine/base/process_state.h"

namespace qor {

bool QorPreloadTypeCheck::Known(std::type_index type) {
    const auto has = [&](const std::vector<std::type_index>& list) {
        return std::find(list.begin(), list.end(), type) != list.end();
    };
    return has(Checked()) || has(InProgress());
}

void QorPreloadTypeCheck::Warn(const std::string& message) { engine::LogWarning(message); }

std::vector<std::type_index>& QorPreloadTypeCheck::Checked() {
    static std::vector<std::type_index> types;
    return types;
}

std::vector<std::type_index>& QorPreloadTypeCheck::InProgress() {
    static std::vector<std::type_index> types;
    return types;
}

namespace {

// This initializer registers the callback during static initialization; ClearCache empties only
// the list of valid types.
const int kProcessState = engine::ProcessState::Register(&QorPreloadTypeCheck::ClearCache);

}  // namespace

}  // namespace qor
