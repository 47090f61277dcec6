/*
 * Turns the time since the last start into a number of letters and cuts the text's mesh down to
 * it. Starting stamps the time and marks the graphic, and each update marks it again, so the mesh
 * pass keeps running with a newer elapsed time.
 */
#include "game/gui/utilities/ui_text_effect.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "gui/toolkit/graphics/text.h"
#include "gui/toolkit/graphics/vertex_helper.h"
#include "platform/engine/base/random.h"
#include "platform/engine/core/game_object.h"
#include "platform/engine/core/host_loop.h"

namespace qor {

namespace {

float Now() {
    const engine::HostLoop* loop = engine::HostLoop::instance();
    return loop != nullptr ? loop->time().timeSinceStart() : 0.0f;
}

}  // namespace

void UITextEffect::OnEnabled() {
    BaseMeshEffect::OnEnabled();
    if (playOnAwake) Play();
}

void UITextEffect::Play() {
    start_ = Now();
    playing_ = true;
    MarkGraphic();
}

void UITextEffect::SetText(const std::string& value) {
    if (const auto text = gameObject().GetComponent<Text>()) text->SetText(value);
    Play();
}

void UITextEffect::OnUpdate() { MarkGraphic(); }

int UITextEffect::RevealedLetters(float elapsed) const {
    // The negated test also sends a NaN speed this way.
    if (!(speed > 0.0f)) return std::numeric_limits<int>::max();
    // nearbyint rounds halves to even in the default rounding mode.
    const float halfSteps = std::nearbyint(elapsed / (speed / 2.0f));
    if (!(halfSteps > 0.0f)) return 0;
    // From 2^31 on the value does not fit an int and the cast would be undefined.
    if (halfSteps >= 2147483648.0f) return std::numeric_limits<int>::max();
    // At speed 0.05 a half step is 0.025 s: 0.12 s gives 4.8, rounded to 5, and 5 / 2 is 2
    // letters.
    return static_cast<int>(halfSteps) / 2;
}

void UITextEffect::ModifyMesh(VertexHelper& vh) {
    if (!IsActive() || !playing_) return;
    const int shown = RevealedLetters(Now() - start_);
    const int quads = vh.currentVertCount() / 4;
    kept_.clear();
    int counted = 0;
    for (int q = 0; q < quads; ++q) {
        UIVertex corners[4];
        for (int c = 0; c < 4; ++c) vh.PopulateUIVertex(corners[c], 4 * q + c);
        const bool blank = corners[0].position == corners[1].position;
        // The first letter past the limit ends the loop; blanks ahead of it are kept.
        if (!blank && ++counted > shown) break;
        if (!blank && counted == shown) {
            const float angle = engine::Random::value() * 2.0f * std::numbers::pi_v<float>;
            // The square root spreads the offsets evenly over the circle's area instead of
            // crowding its centre.
            const float radius = std::sqrt(engine::Random::value()) * shakeOffest;
            for (UIVertex& v : corners) {
                v.position.x += radius * std::cos(angle);
                v.position.y += radius * std::sin(angle);
            }
        }
        kept_.insert(kept_.end(), corners, corners + 4);
    }
    vh.Clear();
    for (std::size_t i = 0; i + 4 <= kept_.size(); i += 4) vh.AddUIVertexQuad(&kept_[i]);
}

}  // namespace qor
