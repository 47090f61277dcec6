#pragma once
// The program's tween library, sized for the interface's animations, and its
// advance once per engine frame while a driver runs.
#include <memory>

#include "platform/tween/qor_tween.h"
#include "runtime/loop/qor_driver_services.h"

namespace qor {

class QorEngineTweens final : public IQorEngineTweens {
public:
    void Start(engine::HostLoop& loop) override {
        driver_.reset();
        driver_ = std::make_unique<tween::QorTweenDriver>(tweens_, loop);
    }
    void Stop() override { driver_.reset(); }
    tween::QorTween& tweens() { return tweens_; }

private:
    tween::QorTween tweens_{tween::TweenCapacity{500, 50}};
    std::unique_ptr<tween::QorTweenDriver> driver_;
};

}  // namespace qor
