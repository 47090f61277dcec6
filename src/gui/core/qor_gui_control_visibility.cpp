// Show and hide, named animations, animator parameters, sounds, hide observers
// and the hint marker of a control.
#include <set>
#include <utility>

#include "foundation/errors/errors.h"
#include "foundation/log/qor_logger.h"
#include "gui/core/qor_gui_control.h"
#include "gui/toolkit/graphics/image.h"
#include "gui/tween/qor_tween_manager.h"
#include "gui/tween/sound_post.h"
#include "platform/engine/assets/instantiate.h"
#include "platform/engine/canvas/rect_transform.h"
#include "platform/engine/core/animator.h"
#include "platform/engine/core/scene.h"
#include "script/qor_lua_lib.h"

namespace qor {

using Lua = QorLuaLib;

// A hide that still waits for its animation is completed first. That notifies the observers and
// deactivates the object, so the activeSelf test below lets the show go on; otherwise the call
// would return early and the waiting routine would hide the control later.
void QorGuiControl::Show(bool immediately) {
    if (isHiding_) HideImmediately();
    if (gameObject().activeSelf()) return;
    isHiding_ = false;
    // Activation comes before the animation because PlayAnimation drives an animator only on an
    // object active in the hierarchy.
    ShowImmediately();
    if (immediately) return;
    PostSoundEvents(onShowSoundEvents);
    PlayAnimation(onShowAnimation.name);
}

void QorGuiControl::ShowImmediately() {
    gameObject().SetActive(true);
    active = true;
}

void QorGuiControl::Hide(bool immediately) {
    if (!gameObject().activeSelf()) return;
    // Below an inactive parent nothing would be seen, so the control is hidden at once, without
    // sound or animation.
    if (immediately || !gameObject().activeInHierarchy()) {
        HideImmediately();
        return;
    }
    PostSoundEvents(onHideSoundEvents);
    const QorGuiAnimationInfo played = PlayAnimation(onHideAnimation.name);
    // The duration is the one PlayAnimation reports. An empty or unknown name yields a default
    // record with duration 0, which hides the control immediately.
    if (played.duration > fix(0)) {
        // While a wait is pending a further Hide starts no second routine, so the first wait
        // decides when the object goes.
        if (!isHideWaiting_) HideAfterWait(static_cast<float>(played.duration));
    } else {
        HideImmediately();
    }
}

// The routine runs in two steps, told apart by the flag kept in the mutable lambda: the first
// marks the control as hiding and asks for the wait, the second hides it.
void QorGuiControl::HideAfterWait(float seconds) {
    bool waited = false;
    hideRoutine_ = engine::Routines::instance().Start(*this, [this, seconds, waited]() mutable {
        if (!waited) {
            waited = true;
            isHiding_ = true;
            isHideWaiting_ = true;
            return engine::RoutineWait::WaitForSeconds(seconds);
        }
        HideImmediately();
        return engine::RoutineWait::Done();
    });
}

// Both the immediate and the delayed hide end here. Observers are called first, while the object
// has not yet been deactivated by this call and its cached events still exist.
void QorGuiControl::HideImmediately() {
    // An action may add or remove observers; each registration fires at most once.
    auto observers = std::move(observers_);
    // A moved-from container has no guaranteed content, hence the explicit clear. Observers added
    // by an action land in the emptied member and wait for the next hide.
    observers_.clear();
    for (const auto& [id, action] : observers) {
        // Observers are looked up by id when they fire, so one that has been unregistered
        // meanwhile is skipped. Without a manager none is called.
        QorGuiControl* observer = manager_ != nullptr ? manager_->FindControl(id) : nullptr;
        if (observer != nullptr && action) action(*observer, *this);
    }
    // The waiting routine also gets here in its own second step. An id of 0 means that no routine
    // is pending.
    if (hideRoutine_ != 0) engine::Routines::instance().Stop(hideRoutine_);
    hideRoutine_ = 0;
    gameObject().SetActive(false);
    active = false;
    cachedEvents_.clear();
    cacheSendevents_.clear();
    isHiding_ = false;
    isHideWaiting_ = false;
}

// Registrations are keyed by the observer's id. A second one for the same id is refused with a
// warning and the first action stays.
void QorGuiControl::AddHideObserver(QorGuiControl* observer, HideObserverAction action) {
    if (observer == nullptr || !action)
        throw ArgumentNullError("Control or Action must not be empty when AddHideObserver");
    if (observers_.contains(observer->controlId())) {
        QorLogger::Warning(logTags, this,
                           "Add hide observer ignored: Observer({0}) has been already added for control({1}).",
                           observer->controlId(), controlId_);
        return;
    }
    observers_.emplace(observer->controlId(), std::move(action));
}

void QorGuiControl::RemoveHideObserver(QorGuiControl& observer) { observers_.erase(observer.controlId()); }

// A common animation takes precedence over a show, hide, enter or exit animation of the same name.
// Its name is noted before the validity test, so even an invalid common entry keeps the other one
// out.
void QorGuiControl::InitializeAnimations() {
    runtimeAnimations_.clear();
    std::set<std::string> commonNames;
    for (const QorGuiAnimationInfo& info : commonAnimations) {
        commonNames.insert(info.name);
        if (info.valid()) runtimeAnimations_.emplace(info.name, info);
    }
    for (const QorGuiAnimationInfo* info : {&onShowAnimation, &onHideAnimation, &onEnterAnimation, &onExitAnimation}) {
        if (info->valid() && !commonNames.contains(info->name)) runtimeAnimations_.emplace(info->name, *info);
    }
    animationInitialized_ = true;
}

// Returns a copy that callers may change. An empty name quietly means "no animation" while an
// unknown one is logged; both give a default record, for which valid() is false.
QorGuiAnimationInfo QorGuiControl::GetAnimationInfo(const std::string& name) {
    if (name.empty()) return {};
    if (!animationInitialized_) InitializeAnimations();
    auto it = runtimeAnimations_.find(name);
    if (it != runtimeAnimations_.end()) return it->second;
    QorLogger::Warning(logTags, this, "Can not find animation(" + name + ") on " + ObjectName());
    return {};
}

QorGuiAnimationInfo QorGuiControl::PlayAnimation(const std::string& name) {
    QorGuiAnimationInfo info = GetAnimationInfo(name);
    if (!info.valid()) return info;
    // For a tween the configured duration is replaced by that of the animation actually started,
    // so a hide waits for the real length. If none starts, the configured value stays.
    if (info.type == QorGuiAnimationType::Tween) {
        if (auto manager = gameObject().GetComponent<QorTweenManager>()) {
            if (const Animation* played = manager->PlayAnimation(name, 0.0f, false))
                info.duration = fix(played->GetAnimationDuration());
        }
    } else if (auto animator = gameObject().GetComponent<engine::Animator>();
               animator && gameObject().activeInHierarchy()) {
        animator->Play(name, -1, 0.0f);
    }
    return info;
}

// Plays nothing and does not warn about an unknown name. A tween is measured through its manager
// and counts as 0 when the manager or the animation is missing.
fix QorGuiControl::GetAnimationDuration(const std::string& name) {
    if (!animationInitialized_) InitializeAnimations();
    auto it = runtimeAnimations_.find(name);
    if (it == runtimeAnimations_.end()) return fix(0);
    if (it->second.type == QorGuiAnimationType::Animator) return it->second.duration;
    auto manager = gameObject().GetComponent<QorTweenManager>();
    const Animation* animation = manager ? manager->GetAnimation(name) : nullptr;
    return animation != nullptr ? fix(animation->GetAnimationDuration()) : fix(0);
}

// Expects the table to fill on top of the stack and leaves it there.
void QorGuiControl::PublishAnimations(lua_State* L) {
    QorLuaStackCheck check(L);
    const std::pair<const char*, const QorGuiAnimationInfo*> named[] = {{"onShowAnimation", &onShowAnimation},
                                                                        {"onHideAnimation", &onHideAnimation},
                                                                        {"onEnterAnimation", &onEnterAnimation},
                                                                        {"onExitAnimation", &onExitAnimation}};
    const auto push = [&](const QorGuiAnimationInfo& info) {
        // The copy takes the measured duration, so the configured member keeps its own value.
        QorGuiAnimationInfo published = info;
        published.duration = GetAnimationDuration(info.name);
        published.PushToStack(L);
    };
    for (const auto& [key, info] : named) {
        if (!info->valid()) continue;
        push(*info);
        Lua::lua_setfield(L, -2, key);
    }
    Lua::lua_createtable(L, static_cast<int>(commonAnimations.size() + 4), 0);
    std::set<std::string> listed;
    int index = 1;
    const auto append = [&](const QorGuiAnimationInfo& info) {
        // A name is listed once and the first record wins: if onShowAnimation and a common
        // animation are both called "Open", the list has one "Open". The index advances only for
        // stored entries, so the Lua array starts at 1 and has no holes.
        if (!info.valid() || !listed.insert(info.name).second) return;
        push(info);
        Lua::lua_rawseti(L, -2, index++);
    };
    for (const auto& entry : named) append(*entry.second);
    for (const QorGuiAnimationInfo& info : commonAnimations) append(info);
    Lua::lua_setfield(L, -2, "commonAnimations");
}

namespace {

// The animator to drive: none for an empty name or an object not active in the hierarchy.
engine::Animator* AnimatorFor(const engine::GameObject& object, const std::string& name) {
    if (name.empty() || !object.activeInHierarchy()) return nullptr;
    return object.GetComponent<engine::Animator>().get();
}

}  // namespace

void QorGuiControl::ResetAnimatorTrigger(const std::string& name) {
    if (engine::Animator* a = AnimatorFor(gameObject(), name)) a->ResetTrigger(name);
}

void QorGuiControl::SetAnimatorTrigger(const std::string& name) {
    if (engine::Animator* a = AnimatorFor(gameObject(), name)) a->SetTrigger(name);
}

void QorGuiControl::SetAnimatorFloatParameter(const std::string& name, fix value) {
    if (engine::Animator* a = AnimatorFor(gameObject(), name)) a->SetFloat(name, static_cast<float>(value));
}

void QorGuiControl::SetAnimatorBooleanParameter(const std::string& name, bool value) {
    if (engine::Animator* a = AnimatorFor(gameObject(), name)) a->SetBool(name, value);
}

void QorGuiControl::SetAnimatorIntegerParameter(const std::string& name, int value) {
    if (engine::Animator* a = AnimatorFor(gameObject(), name)) a->SetInteger(name, value);
}

void QorGuiControl::PostSoundEvents(const std::vector<QorAudioEvent>& events) { PostSounds(events); }

void QorGuiControl::PostSoundEventByName(const std::string& eventName) { PostSoundByName(eventName); }

void QorGuiControl::SetShowHint(bool value) {
    if (value == showHint_) return;
    ShowHintMarker(value);
    showHint_ = value;
}

// An existing object is merely switched on or off. Other markers are made on first use, and
// GenerateHint may leave none when the hint is disabled or its template is missing.
void QorGuiControl::ShowHintMarker(bool show) {
    if (hint.type == HintType::ExistingObject) {
        if (hint.existingObject) hint.existingObject->SetActive(show);
        return;
    }
    if (!hintObject_) GenerateHint();
    if (hintObject_) hintObject_->SetActive(show);
}

void QorGuiControl::ApplyHintRect(const Hint& hint, engine::GameObject& object, bool size) {
    auto rect = object.GetComponent<engine::RectTransform>();
    if (!rect) return;
    rect->SetAnchorMin(hint.anchorMin);
    rect->SetAnchorMax(hint.anchorMax);
    rect->SetPivot(hint.pivot);
    rect->SetAnchoredPosition(hint.anchoredPosition);
    if (size) rect->SetSizeDelta(hint.sizeDelta);
}

// Replaces a marker made earlier. The handle is emptied before the switch, so an early return
// leaves no reference to the destroyed object.
void QorGuiControl::GenerateHint() {
    if (!hint.show) return;
    if (hintObject_) engine::Destroy(hintObject_);
    hintObject_ = nullptr;
    switch (hint.type) {
        case HintType::Template:
            if (!hint.templateObject) return;
            hintObject_ = engine::Instantiate(*hint.templateObject, &transform());
            if (hintObject_ && hint.overrideTransform) ApplyHintRect(hint, *hintObject_, true);
            return;
        case HintType::ExistingObject:
            if (hint.existingObject && hint.overrideTransform) ApplyHintRect(hint, *hint.existingObject, true);
            return;
        case HintType::Image: {
            hintObject_ = gameObject().scene().CreateObject("Hint");
            hintObject_->transform().SetParent(&transform(), false);
            hintObject_->GetOrAddComponent<engine::RectTransform>();
            auto image = hintObject_->AddComponent<Image>();
            image->SetSprite(hint.image);
            if (hint.overrideTransform) ApplyHintRect(hint, *hintObject_, !hint.nativeSize);
            // Runs after the sprite is set, since the native size comes from it. With nativeSize
            // the rectangle above was applied without its size, so the two don't compete.
            if (!hint.overrideTransform || hint.nativeSize) image->SetNativeSize();
            return;
        }
    }
}

// Builds the marker ahead of time and leaves it hidden. ShowHintMarker is called directly because
// SetShowHint(false) returns early when the flag is already false.
void QorGuiControl::OnCreated() {
    if (!hint.show) return;
    showHint_ = false;
    ShowHintMarker(false);
}

}  // namespace qor
