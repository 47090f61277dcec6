/*
 * Repeats the ray cast for a click and walks the hits in order, passing the click to the first
 * handler after this object.
 */
#include "game/gui/utilities/click_event_penetration.h"

#include <vector>

#include "gui/toolkit/events/event_system.h"
#include "gui/toolkit/events/execute_events.h"
#include "platform/engine/core/game_object.h"

namespace qor {

void ClickEventPenetration::OnPointerClick(PointerEventData& eventData) {
    EventSystem* system = EventSystem::current();
    if (system == nullptr) return;
    std::vector<RaycastResult> hits;
    system->RaycastAll(eventData, hits);
    const engine::GameObject* self = &gameObject();
    bool behind = false;
    for (const RaycastResult& hit : hits) {
        const engine::GameObject* object = hit.gameObject.get();
        // Everything up to this object is in front of it, or it.
        if (!behind) {
            // The object itself is skipped as well, so it does not call itself again. If it is not
            // among the hits, nothing receives the click.
            behind = object == self;
            continue;
        }
        if (object == nullptr) continue;
        if (ExecuteEvents::Execute<IPointerClickHandler>(object, eventData, ExecuteEvents::pointerClickHandler)) break;
    }
}

}  // namespace qor
