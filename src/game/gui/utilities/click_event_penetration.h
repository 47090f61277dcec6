#pragma once
// Lets a click through its object: the click goes on to the first object behind
// it, in the event system's ray-cast order, that handles clicks.
#include <memory>

#include "gui/toolkit/events/event_handlers.h"
#include "platform/engine/core/component.h"

namespace qor {

class ClickEventPenetration final : public engine::Behaviour, public IPointerClickHandler {
public:
    ClickEventPenetration() = default;
    ClickEventPenetration(const ClickEventPenetration& other) : engine::Behaviour(other) {}
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<ClickEventPenetration>(*this); }

    void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace qor
