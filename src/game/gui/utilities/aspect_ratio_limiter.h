#pragma once
// Keeps an interface within 16:9 on narrower screens: its children become a
// full-width band of 16:9 height centred vertically, with two bars made from
// `blackBar` above and below. On 16:9 and wider screens the children fill it.
// It lays out again at the end of a frame whenever the screen size or its
// number of children changed.
#include <memory>

#include "platform/engine/base/math_types.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/object.h"
#include "platform/engine/core/routine.h"

namespace qor::engine {
class GameObject;
}

namespace qor {

class QorGuiAspectRatioLimiter final : public engine::Behaviour {
public:
    static constexpr float minAspectRatio = 1.7777778f;

    QorGuiAspectRatioLimiter() = default;
    QorGuiAspectRatioLimiter(const QorGuiAspectRatioLimiter& other)
        : engine::Behaviour(other), blackBar(other.blackBar), changeRTSize(other.changeRTSize) {}
    std::shared_ptr<engine::Component> Clone() const override {
        return std::make_shared<QorGuiAspectRatioLimiter>(*this);
    }
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(blackBar); }

    // The bar copied twice; none makes no bars.
    engine::Handle<engine::GameObject> blackBar;
    // Also reset the render pipeline's render-target reference size to the
    // screen's (recorded on the pipeline's settings).
    bool changeRTSize = false;

    // Null before it starts; valid while the limiter lives.
    engine::GameObject* blackBarTop() const { return top_.get(); }
    engine::GameObject* blackBarBottom() const { return bottom_.get(); }
    const engine::Vector2& lastScreenSize() const { return lastScreenSize_; }
    int lastChildCount() const { return lastChildCount_; }

    // The end-of-frame check; a test may call it.
    void Check();

protected:
    void OnStart() override;

private:
    void ResetReferenceSize() const;

    engine::Handle<engine::GameObject> top_;
    engine::Handle<engine::GameObject> bottom_;
    engine::Vector2 lastScreenSize_;
    int lastChildCount_ = 0;
};

}  // namespace qor
