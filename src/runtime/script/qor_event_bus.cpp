/*
 * Logs a fixed line under the Demo05 tag, ignoring the event's contents.
 */
#include "runtime/script/qor_event_bus.h"

#include "foundation/log/qor_logger.h"

namespace qor {

void MouseDownEventSystem::OnEvent(const MouseDownEvent&) { QorLogger::Info({"Demo05"}, "Mouse down"); }

}  // namespace qor
