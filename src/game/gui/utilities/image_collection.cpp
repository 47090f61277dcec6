/*
 * Runs the carousel as a routine that is entered again after each wait, with its phase kept in a
 * member between the calls. Start-up hides and gathers the children and hooks up the buttons. A
 * button press stops the routine, hides the image on show, moves the index and starts again at the
 * fade-in. Both paths share the index, the phase and the routine id, so a move has to stop the old
 * routine before it touches them.
 */
#include "game/gui/utilities/image_collection.h"

#include "gui/core/qor_gui_button.h"
#include "platform/engine/core/animator.h"
#include "platform/engine/core/game_object.h"
#include "platform/engine/core/transform.h"

namespace qor {

void QorImageCollection::RemapReferences(const engine::ObjectRemap& remap) {
    remap(changeButton);
    remap(leftButton);
    remap(rightButton);
}

void QorImageCollection::OnStart() {
    animator_ = gameObject().GetComponent<engine::Animator>();
    if (QorGuiButton* b = changeButton.get()) b->onClick().push_back([this] { ChangeImage(); });
    if (QorGuiButton* b = rightButton.get()) b->onClick().push_back([this] { ChangeImage(); });
    if (QorGuiButton* b = leftButton.get()) b->onClick().push_back([this] { ChangeImageR(); });
    for (std::size_t i = 0; i < transform().childCount(); ++i) {
        engine::GameObject& child = transform().GetChild(i).gameObject();
        child.SetActive(false);
        images_.push_back(child.handle());
    }
    // With one image or none there is nowhere to step to, so the side buttons go; `changeButton`
    // stays.
    if (images_.size() <= 1) {
        if (QorGuiButton* b = leftButton.get()) b->gameObject().SetActive(false);
        if (QorGuiButton* b = rightButton.get()) b->gameObject().SetActive(false);
    }
    index_ = 0;
    StartRotation();
}

bool QorImageCollection::rotating() const { return engine::Routines::instance().IsRunning(rotation_); }

engine::GameObject* QorImageCollection::Current() const {
    if (index_ < 0 || index_ >= static_cast<int>(images_.size())) return nullptr;
    return images_[static_cast<std::size_t>(index_)].get();
}

void QorImageCollection::Play(const char* state) const {
    if (engine::Animator* animator = animator_.get()) animator->Play(state);
}

void QorImageCollection::StartRotation() {
    // Nothing to show: an empty carousel stays still rather than wrap by zero.
    if (images_.empty()) return;
    phase_ = 0;
    rotation_ = engine::Routines::instance().Start(*this, [this] { return Rotate(); });
}

engine::RoutineWait QorImageCollection::Rotate() {
    switch (phase_) {
        case 0:
            // Wraps the step made in the default case: with 3 images, index 2 becomes 3 there and
            // 0 here.
            if (index_ >= static_cast<int>(images_.size())) index_ = 0;
            if (engine::GameObject* image = Current()) image->SetActive(true);
            Play("FadeIn");
            phase_ = 1;
            return engine::RoutineWait::WaitForSeconds(fadeInStep);
        case 1: phase_ = 2; return engine::RoutineWait::WaitForSeconds(step);
        case 2:
            Play("FadeOut");
            phase_ = 3;
            return engine::RoutineWait::WaitForSeconds(fadeOutStep);
        case 3:
            if (engine::GameObject* image = Current()) image->SetActive(false);
            phase_ = 4;
            return engine::RoutineWait::NextFrame();
        default:
            ++index_;
            phase_ = 0;
            // Goes on to the fade-in within the same call; phase 0 returns a wait, so this nests
            // one level only.
            return Rotate();
    }
}

void QorImageCollection::Stop() {
    engine::Routines::instance().Stop(rotation_);
    rotation_ = 0;
}

void QorImageCollection::Move(int by) {
    if (images_.empty()) return;
    Stop();
    // Hidden before the index moves, since Current() reads the index.
    if (engine::GameObject* image = Current()) image->SetActive(false);
    const int count = static_cast<int>(images_.size());
    // A remainder takes the sign of the dividend, hence the added count: with 3 images, from 0 by
    // -1, -1 % 3 is -1, plus 3 is 2.
    index_ = ((index_ + by) % count + count) % count;
    StartRotation();
}

void QorImageCollection::ChangeImage() { Move(1); }
void QorImageCollection::ChangeImageR() { Move(-1); }

}  // namespace qor
