#pragma once
// The sections of a named tween animation. Each section animates one property
// of one engine object; an animation starts all its sections at once and they
// overlap or follow one another only by their delays and durations.
//
// Play picks the object (the target while it exists, else the manager's own
// object), lets the kind capture what it will restore and make its tween in
// Generate, then Modify applies the shared settings. Stop puts values back,
// Kill leaves them where they are.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/component.h"
#include "platform/engine/core/game_object.h"
#include "platform/tween/qor_tween.h"

namespace qor {

class Section {
public:
    virtual ~Section() = default;

    virtual void Play(engine::GameObject& owner, float additionalDelay, bool forceNotStopCurrent);
    virtual void Stop() {}
    // Kills the tween without completing it; keeps the (dead) handle.
    virtual void Kill();
    // The tween made for the object, or an empty handle when none is made.
    virtual tween::TweenHandle Generate(engine::GameObject& owner) = 0;
    virtual void Modify(tween::TweenHandle tween);
    virtual float GetSectionDuration() const { return delay; }
    // A fresh section of the same kind with the same designer fields and no
    // run-time state; none for a kind the section list does not name.
    virtual std::unique_ptr<Section> Clone() const;
    // After Instantiate: the designer references point into the copy.
    void RemapReferences(const engine::ObjectRemap& remap);

    tween::TweenHandle GetTween() const { return tween_; }
    // The object acted on in the last Play, or none once it is destroyed.
    engine::GameObject* GetTweenOwner() const { return tweenOwner_.get(); }
    float totalDelay() const { return delay + additionalDelay_; }

    float delay = 0.0f;
    engine::Handle<engine::GameObject> target;

protected:
    // The library the sections make their tweens in; null before one exists.
    static tween::QorTween* Tweens() { return tween::QorTween::instance(); }
    // Rewinds the tween with its delay and kills it, swallowing what its setters
    // raise, then forgets it.
    void RewindAndKill();

    tween::TweenHandle tween_;
    engine::Handle<engine::GameObject> tweenOwner_;
    float additionalDelay_ = 0.0f;
    bool forceNotStopCurrent_ = false;
};

// A section making one tween with the shared ease, loop and from/relative settings.
class QorTweenSection : public Section {
public:
    void Stop() override;
    void Modify(tween::TweenHandle tween) override;
    float GetSectionDuration() const override { return delay + duration; }

    float duration = 1.0f;
    int ease = 0;
    // Any negative value means endless; stored back as -1 when played.
    int loops = 1;
    int loopType = 0;
    bool from = false;
    bool relative = false;

protected:
    // Stop's library part: completes a from tween, else rewinds it with its
    // delay, then kills it and forgets it.
    void StopTween();
};

struct SequenceDataBase {
    float duration = 1.0f;
    int ease = 0;
};

// A section that can play a chain of steps of T (a SequenceDataBase with a
// `to`) instead of one tween.
template <typename T>
class QorTweenSequenceSection : public QorTweenSection {
public:
    void Modify(tween::TweenHandle h) override {
        if (!sequence) {
            QorTweenSection::Modify(h);
            return;
        }
        ModifySequence(h);
    }
    float GetSectionDuration() const override {
        if (!sequence) return QorTweenSection::GetSectionDuration();
        float sum = delay;
        for (const T& step : sequenceData) sum += step.duration;
        return sum;
    }

    bool sequence = false;
    std::vector<T> sequenceData;

protected:
    // No delay here: a step sequence begins with an interval of totalDelay.
    void ModifySequence(tween::TweenHandle h) {
        tween::QorTween* lib = Tweens();
        if (lib == nullptr) return;
        lib->SetEase(h, ease);
        if (loops < 0) loops = -1;
        lib->SetLoops(h, loops, static_cast<tween::LoopType>(loopType));
        lib->SetAutoKill(h, false);
    }
};

}  // namespace qor
