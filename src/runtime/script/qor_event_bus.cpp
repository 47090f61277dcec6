#include "runtime/script/qor_event_bus.h"

#include "foundation/log/qor_logger.h"

namespace qor {

void MouseDownEventSystem::OnEvent(const MouseDownEvent&) { QorLogger::Info({"QOR"}, "Mouse down"); }

void QorEventHelper::Initialize() {
    static bool initialized = false;
    if (initialized) return;
    initialized = true;
    // The handler table, in registration order.
    InitializeSystem<MouseDownEventSystem>();
    InitializeSystem<QorBeginOverlapEventSystem>();
    InitializeSystem<QorEndOverlapEventSystem>();
    InitializeSystem<QorOnHitEventSystem>();
}

}  // namespace qor
