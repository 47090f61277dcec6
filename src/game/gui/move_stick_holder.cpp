#include "game/gui/move_stick_holder.h"

#include <algorithm>

#include "gui/controls/input/qor_on_screen_controls.h"
#include "gui/core/qor_gui_control_events.h"
#include "platform/engine/canvas/rect_transform.h"
#include "platform/engine/core/game_object.h"
#include "platform/engine/core/screen.h"

namespace qor {

namespace {

// Shows the stick with its centre under the point, kept inside the screen.
void PlaceUnder(QorOnScreenStick& stick, const PointerEventData& eventData) {
    stick.gameObject().SetActive(true);
    auto rect = stick.gameObject().GetComponent<engine::RectTransform>();
    const engine::Transform* parent = stick.transform().parent();
    const auto parentRect = parent ? parent->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    if (!rect || !parentRect) return;
    const engine::Rect r = rect->rect();
    const float halfW = r.width * 0.5f, halfH = r.height * 0.5f;
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    const engine::Vector2 point{std::clamp(eventData.position.x, halfW, std::max(halfW, w - halfW)),
                                std::clamp(eventData.position.y, halfH, std::max(halfH, h - halfH))};
    engine::Vector2 local;
    if (engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parentRect, point,
                                                                         eventData.pressEventCamera(), local))
        rect->SetAnchoredPosition(local);
}

}  // namespace

void MoveStickHolder::OnPointerDown(PointerEventData& eventData) {
    QorOnScreenStick* stick = QorOnScreenStick::instance();
    if (stick == nullptr) return;
    if (stickFollowState) {
        PlaceUnder(*stick, eventData);
        AddGuiEvent(std::make_shared<QorGuiControlPointerDownEvent>());
    }
    stick->OnPointerDown(&eventData, stickFollowState);
}

void MoveStickHolder::OnDrag(PointerEventData& eventData) {
    if (QorOnScreenStick* stick = QorOnScreenStick::instance()) stick->OnDrag(&eventData, stickFollowState);
}

void MoveStickHolder::OnPointerUp(PointerEventData& eventData) {
    QorOnScreenStick* stick = QorOnScreenStick::instance();
    if (stick == nullptr) return;
    stick->OnPointerUp(&eventData);
    if (stickFollowState) stick->gameObject().SetActive(false);
}

}  // namespace qor
