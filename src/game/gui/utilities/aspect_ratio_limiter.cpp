/*
 * Letterboxes the children of a control by rewriting their anchors and sizes. OnStart makes two
 * hidden bars as children of the control and starts a routine that runs Check at the end of each
 * frame. Check compares the screen size and child count with the last ones and, on a change, lays
 * out either the band with bars or the full area.
 */
#include "game/gui/utilities/aspect_ratio_limiter.h"

#include "platform/engine/assets/instantiate.h"
#include "platform/engine/canvas/rect_transform.h"
#include "platform/engine/core/game_object.h"
#include "platform/engine/core/screen.h"
#include "platform/engine/core/transform.h"
#include "platform/engine/render/render_pipeline.h"

namespace qor {

namespace {

using engine::Vector2;

engine::Vector2 ScreenSize() {
    return {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
}

// Where the anchors span 0 to 1 on an axis, the size is added to the parent's, so 0 there means
// the full parent length. Objects without a RectTransform are left alone.
void Shape(engine::GameObject& object, Vector2 anchorMin, Vector2 anchorMax, Vector2 size) {
    const auto rect = object.GetComponent<engine::RectTransform>();
    if (!rect) return;
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMax);
    rect->SetSizeDelta(size);
}

}  // namespace

void QorGuiAspectRatioLimiter::OnStart() {
    if (const engine::GameObject* bar = blackBar.get()) {
        top_ = engine::Instantiate(*bar, &transform());
        bottom_ = engine::Instantiate(*bar, &transform());
        if (top_) top_->SetActive(false);
        if (bottom_) bottom_->SetActive(false);
    }
    if (changeRTSize) ResetReferenceSize();
    engine::Routines::instance().Start(*this, [this, first = true]() mutable {
        // The first call only waits, so the first layout comes at the end of a frame and not
        // inside OnStart.
        if (!first) Check();
        first = false;
        return engine::RoutineWait::WaitForEndOfFrame();
    });
}

void QorGuiAspectRatioLimiter::ResetReferenceSize() const {
    engine::RenderPipelineSettings::current().renderTargetReferenceSize = ScreenSize();
}

void QorGuiAspectRatioLimiter::Check() {
    const Vector2 screen = ScreenSize();
    const int children = static_cast<int>(transform().childCount());
    const bool sameScreen = screen == lastScreenSize_;
    if (sameScreen && children == lastChildCount_) return;
    // The count is stored only while the screen size is unchanged. With 5 children, the first
    // check after a resize from a count of 0 lays out and keeps 0, the second lays out again and
    // stores 5, and the third returns early.
    if (sameScreen) lastChildCount_ = children;
    if (changeRTSize) ResetReferenceSize();

    const auto self = gameObject().GetComponent<engine::RectTransform>();
    const engine::Rect area = self ? self->rect() : engine::Rect{};
    engine::GameObject* top = top_.get();
    engine::GameObject* bottom = bottom_.get();
    const auto isBar = [&](const engine::GameObject& o) { return &o == top || &o == bottom; };
    // Strict: a 16:9 screen is not letterboxed.
    if (minAspectRatio > screen.x / screen.y) {
        for (std::size_t i = 0; i < transform().childCount(); ++i) {
            engine::GameObject& child = transform().GetChild(i).gameObject();
            if (isBar(child)) continue;
            const auto rect = child.GetComponent<engine::RectTransform>();
            const float width = rect ? rect->rect().width : 0.0f;
            Shape(child, {0.0f, 0.5f}, {1.0f, 0.5f}, {0.0f, width / minAspectRatio});
        }
        // For an area of 1024 by 768 the band is 576 high and this gives 192, the whole leftover.
        // A bar with a centred pivot lies half outside its edge, so 96 of it shows, which is the
        // gap on each side.
        const float barHeight = area.height - area.width / minAspectRatio;
        // The top bar sits on the bottom edge and the bottom bar on the top one.
        const struct {
            engine::GameObject* bar;
            float edge;
        } bars[] = {{top, 0.0f}, {bottom, 1.0f}};
        for (const auto& b : bars) {
            if (b.bar == nullptr) continue;
            b.bar->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
            Shape(*b.bar, {0.0f, b.edge}, {1.0f, b.edge}, {0.0f, barHeight});
            if (const auto rect = b.bar->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({});
            b.bar->SetActive(true);
            b.bar->transform().SetAsLastSibling();
        }
    } else {
        // This stretches the bars too, but they are hidden right after, and the narrow branch sets
        // their shape afresh.
        for (std::size_t i = 0; i < transform().childCount(); ++i) {
            Shape(transform().GetChild(i).gameObject(), {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f});
        }
        if (top != nullptr) top->SetActive(false);
        if (bottom != nullptr) bottom->SetActive(false);
    }
    lastScreenSize_ = screen;
}

}  // namespace qor
