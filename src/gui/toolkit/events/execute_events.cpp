/*
 * Holds the non-template part of event dispatch: whether a component may take events, and how a
 * handler's exception is logged.
 */
#include "gui/toolkit/events/execute_events.h"

namespace qor::ExecuteEvents {

bool ShouldSendToComponent(const engine::Component& component) {
    if (const auto* b = dynamic_cast<const engine::Behaviour*>(&component)) return b->isActiveAndEnabled();
    return true;
}

void LogHandlerException(const std::exception& e, const engine::Component& handler) {
    engine::LogError(std::string(e.what()), &handler);
}

}  // namespace qor::ExecuteEvents
