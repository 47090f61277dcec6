#pragma once
// A host loop on a manual clock driving a tween library, and one object with a
// tween manager.
#include <gtest/gtest.h>

#include "gui/tween/qor_tween_manager.h"
#include "platform/engine/base/clock.h"
#include "platform/engine/core/scene.h"

namespace qor {

constexpr int kLinear = 1;

class TweenFixture : public ::testing::Test {
protected:
    engine::ManualClock clock;
    engine::HostLoop loop{clock};
    tween::QorTween tweens;
    tween::QorTweenDriver driver{tweens, loop};
    engine::Scene scene{"Tweens", &loop};
    engine::Handle<engine::GameObject> go = scene.CreateObject("panel");
    engine::Handle<QorTweenManager> manager = go->AddComponent<QorTweenManager>();

    void SetUp() override {
        manager->animations.reserve(8);  // the tests hold references into the list
        loop.Tick();
    }
    void Frames(int count, double dt) {
        for (int i = 0; i < count; ++i) {
            clock.Advance(dt);
            loop.Tick();
        }
    }
};

}  // namespace qor
