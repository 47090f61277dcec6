#pragma once
// A stick that only moves its handle picture and sends no input: shown in step
// with the real stick where a second one is drawn. Its positions are anchored
// positions in canvas units.
#include <memory>

#include "gui/toolkit/events/event_data.h"
#include "gui/toolkit/graphics/image.h"
#include "platform/engine/base/math_types.h"
#include "platform/engine/core/component.h"

namespace qor {

class DisplayOnlyOnScreenStick : public engine::Behaviour {
public:
    DisplayOnlyOnScreenStick() = default;
    DisplayOnlyOnScreenStick(const DisplayOnlyOnScreenStick& other)
        : engine::Behaviour(other), handle(other.handle), movementRange(other.movementRange) {}
    std::shared_ptr<engine::Component> Clone() const override {
        return std::make_shared<DisplayOnlyOnScreenStick>(*this);
    }
    void RemapReferences(const engine::ObjectRemap& remap) override;

    engine::Handle<Image> handle;
    float movementRange = 50.0f;

    // A null event raises an argument error naming "eventData".
    void OnPointerDown(PointerEventData* eventData, bool follow);
    void OnDrag(PointerEventData* eventData, bool follow);
    void OnPointerUp(PointerEventData* eventData);
    engine::Vector2 direction() const { return direction_; }

protected:
    void OnStart() override;

private:
    engine::Vector2 Shorten(engine::Vector2 v) const;
    void SetHandle(engine::Vector2 anchored);

    engine::Vector2 startPos_, pointerDownPos_, direction_, currentPos_;
};

}  // namespace qor
