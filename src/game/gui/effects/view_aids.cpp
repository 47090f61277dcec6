/*
 * Turns objects to match a camera and clips a renderer to another object's rectangle. The
 * billboard picks its camera once, on creation, and copies that camera's rotation from then on.
 * The clip compares its target's world position with the previous frame's in `last_` and sets the
 * clip rectangle again after a move.
 */
#include "game/gui/effects/view_aids.h"

#include "gui/core/qor_gui_manager.h"
#include "gui/core/qor_gui_services.h"
#include "platform/engine/core/game_object.h"
#include "platform/engine/core/transform.h"

namespace qor {

void Billboard::OnCreated() {
    const QorGuiManager* manager = CurrentGuiManager();
    // Turns a missing camera into an empty handle, which `Face` then skips.
    const auto of = [](engine::Camera* c) { return c != nullptr ? engine::Handle<engine::Camera>::Of(*c) : nullptr; };
    switch (cameraType) {
        case BillboardCameraType::UI: camera_ = manager != nullptr ? of(manager->camera()) : nullptr; break;
        case BillboardCameraType::Main: camera_ = engine::Camera::main(); break;
        case BillboardCameraType::WorldUI: camera_ = manager != nullptr ? of(manager->worldCamera()) : nullptr; break;
    }
}

void Billboard::Face() {
    // Looking at position + the camera's forward with the camera's up is the
    // camera's own rotation.
    if (const engine::Camera* c = camera_.get()) transform().SetRotation(c->transform().rotation());
}

// Needs a set target: it dereferences `target_` unchecked, so callers test it first.
engine::Vector2 ClipRectToTarget::TargetPosition() const {
    const engine::Vector3 p = target_->transform().position();
    return {p.x, p.y};
}

void ClipRectToTarget::OnCreated() {
    renderer_ = gameObject().GetComponent<engine::CanvasRenderer>();
    // Both positions start equal, so the first update sees no move.
    if (target_) last_ = current_ = TargetPosition();
}

void ClipRectToTarget::OnEnabled() {
    if (target_) SetTargetClippingRect();
}

void ClipRectToTarget::OnDisabled() {
    if (engine::CanvasRenderer* r = renderer_.get()) r->DisableRectClipping();
}

void ClipRectToTarget::OnUpdate() {
    if (!target_) return;
    current_ = TargetPosition();
    const float dx = current_.x - last_.x;
    const float dy = current_.y - last_.y;
    if (dx * dx + dy * dy >= 1e-10f) SetTargetClippingRect();
    last_ = current_;
}

void ClipRectToTarget::SetTarget(const engine::Handle<engine::RectTransform>& target) {
    target_ = target;
    // While disabled the target is only stored; `OnEnabled` sets its clip later.
    if (!enabled() || !target_) return;
    SetTargetClippingRect();
    last_ = current_ = TargetPosition();
}

// Sums local positions only, so it relies on parents without scale or rotation. With `xMin` -50, a
// local x of 10 and a parent at 100 that holds a nested canvas, the clip starts at x 60.
void ClipRectToTarget::SetTargetClippingRect() {
    engine::CanvasRenderer* r = renderer_.get();
    const engine::RectTransform* target = target_.get();
    if (r == nullptr || target == nullptr) return;
    const engine::Rect rect = target->rect();
    engine::Vector3 p = target->transform().localPosition();
    // Up to and including the first nested canvas: its space is the clip's.
    for (const engine::Transform* t = target->transform().parent(); t != nullptr; t = t->parent()) {
        p.x += t->localPosition().x;
        p.y += t->localPosition().y;
        const auto canvas = t->gameObject().GetComponent<engine::Canvas>();
        // A root canvas does not stop the walk; without a nested canvas it adds every parent up to
        // the top.
        if (canvas && !canvas->isRootCanvas()) break;
    }
    r->EnableRectClipping({rect.xMin + p.x, rect.yMin + p.y, rect.width, rect.height});
    ++clips_;
}

}  // namespace qor
