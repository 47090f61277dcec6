#pragma once
// An image carousel: its child objects are its images, shown one at a time,
// each faded in (animator state "FadeIn"), held for `step` seconds and faded
// out ("FadeOut"). Three buttons move to the next or previous image and start
// the rotation again there. A carousel without images does not rotate.
#include <memory>
#include <vector>

#include "platform/engine/core/component.h"
#include "platform/engine/core/object.h"
#include "platform/engine/core/routine.h"

namespace qor::engine {
class Animator;
class GameObject;
}  // namespace qor::engine

namespace qor {

class QorGuiButton;

class QorImageCollection final : public engine::Behaviour {
public:
    QorImageCollection() = default;
    QorImageCollection(const QorImageCollection& other)
        : engine::Behaviour(other),
          step(other.step),
          fadeInStep(other.fadeInStep),
          fadeOutStep(other.fadeOutStep),
          changeButton(other.changeButton),
          leftButton(other.leftButton),
          rightButton(other.rightButton) {}
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<QorImageCollection>(*this); }
    void RemapReferences(const engine::ObjectRemap& remap) override;

    // Seconds.
    float step = 0.0f;
    float fadeInStep = 0.0f;
    float fadeOutStep = 0.0f;
    engine::Handle<QorGuiButton> changeButton;
    engine::Handle<QorGuiButton> leftButton;
    engine::Handle<QorGuiButton> rightButton;

    void ChangeImage();
    void ChangeImageR();
    void Stop();

    // Valid while the carousel lives.
    const std::vector<engine::Handle<engine::GameObject>>& images() const { return images_; }
    int currentIndex() const { return index_; }
    bool rotating() const;

protected:
    void OnStart() override;

private:
    void Move(int by);
    void StartRotation();
    engine::RoutineWait Rotate();
    engine::GameObject* Current() const;
    void Play(const char* state) const;

    engine::Handle<engine::Animator> animator_;
    std::vector<engine::Handle<engine::GameObject>> images_;
    int index_ = 0;
    int phase_ = 0;
    engine::Routines::Id rotation_ = 0;
};

}  // namespace qor
