/*
 * Hands out queued input events first in, first out, from one process-wide queue, and keeps one
 * cursor lock mode beside it.
 */
#include "platform/engine/base/gui_events.h"

namespace qor::engine {

GuiEventQueue& GuiEventQueue::instance() {
    static GuiEventQueue queue;
    return queue;
}

bool GuiEventQueue::PopEvent(GuiEvent& out) {
    if (events_.empty()) return false;
    out = std::move(events_.front());
    events_.pop_front();
    return true;
}

CursorLockMode& Cursor::lockState() {
    static CursorLockMode mode = CursorLockMode::None;
    return mode;
}

}  // namespace qor::engine
