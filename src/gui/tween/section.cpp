/*
 * Starts, configures and ends the one tween a section holds in `tween_`. Play overwrites that
 * handle without killing the tween behind it, so an earlier tween has to be stopped or killed
 * first. With an empty handle or no library, the ending methods leave the library alone.
 */
#include "gui/tween/section.h"

#include <exception>

namespace qor {

void Section::Play(engine::GameObject& owner, float additionalDelay, bool forceNotStopCurrent) {
    tweenOwner_ = target ? target : owner.handle();
    // Stored before Generate, because step sequences read totalDelay() there: a `delay` of 0.5
    // with 0.2 added here gives 0.7.
    additionalDelay_ = additionalDelay;
    forceNotStopCurrent_ = forceNotStopCurrent;
    tween_ = Generate(*tweenOwner_);
    if (!tween_.empty()) Modify(tween_);
}

void Section::Kill() {
    if (tween::QorTween* lib = Tweens(); lib != nullptr && !tween_.empty()) lib->Kill(tween_);
}

void Section::RewindAndKill() {
    if (tween::QorTween* lib = Tweens(); lib != nullptr && !tween_.empty()) {
        try {
            lib->Rewind(tween_, true);
        } catch (const std::exception&) {
        }
        lib->Kill(tween_);
    }
    tween_ = {};
}

void Section::Modify(tween::TweenHandle h) {
    if (tween::QorTween* lib = Tweens()) {
        lib->SetDelay(h, totalDelay());
        // Keeps a finished tween in the library, so that a later Stop can still rewind or complete
        // it.
        lib->SetAutoKill(h, false);
    }
}

void QorTweenSection::Modify(tween::TweenHandle h) {
    Section::Modify(h);
    tween::QorTween* lib = Tweens();
    if (lib == nullptr) return;
    lib->SetEase(h, ease);
    if (from && !lib->IsSequence(h)) {
        lib->SetFrom(h, relative);
    } else {
        lib->SetRelative(h, relative);
    }
    if (loops < 0) loops = -1;
    lib->SetLoops(h, loops, static_cast<tween::LoopType>(loopType));
}

void QorTweenSection::StopTween() {
    tween::QorTween* lib = Tweens();
    if (tween_.empty() || lib == nullptr) {
        tween_ = {};
        return;
    }
    // A setter may throw on an object that is gone: the stop of the rest goes on.
    try {
        // A from tween ends at the value the object had before, so completing it restores that
        // value; a plain tween starts there and is rewound instead.
        if (from) {
            lib->Complete(tween_);
        } else {
            lib->Rewind(tween_, true);
        }
    } catch (const std::exception&) {
    }
    lib->Kill(tween_);
    tween_ = {};
}

void QorTweenSection::Stop() { StopTween(); }

}  // namespace qor
