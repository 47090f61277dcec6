/*
 * Passes commands and parameter values on to the engine animator. PostCommand tolerates a missing
 * animator and logs it, while the parameter setters go through Checked, which throws an error with
 * the object's name.
 */
#include "data/objects/qor_unity_animator_object.h"

#include "data/objects/qor_missing_component.h"
#include "platform/engine/base/engine_log.h"

namespace qor {

void QorUnityAnimatorObject::OnCreated() {
    if (!animator) SetEnabled(false);
}

engine::Animator& QorUnityAnimatorObject::Checked(const char* operation) {
    // The operation text opens the message, as in "QorUnityAnimatorObject.SetBool: the object 'x'
    // has no Animator."
    if (!animator) QorThrowMissingComponent(*this, "Animator", operation);
    return *animator;
}

void QorUnityAnimatorObject::PostCommand(const std::string& command) {
    if (!animator) {
        engine::Log("animator is null, " + gameObject().name());
        return;
    }
    // A command is simply the name of a trigger parameter, so this does the same as SetTrigger
    // when an animator is present.
    animator->SetTrigger(command);
}

void QorUnityAnimatorObject::SetSpeed(fix speed) {
    // Sets the parameter "speed" and leaves the animator's own speed member alone.
    Checked("QorUnityAnimatorObject.SetSpeed").SetFloat(CommandSpeed, speed.AsFloat());
}

void QorUnityAnimatorObject::SetBool(const std::string& parameter, bool value) {
    Checked("QorUnityAnimatorObject.SetBool").SetBool(parameter, value);
}

void QorUnityAnimatorObject::SetFloat(const std::string& parameter, fix value) {
    Checked("QorUnityAnimatorObject.SetFloat").SetFloat(parameter, value.AsFloat());
}

void QorUnityAnimatorObject::SetInteger(const std::string& parameter, int value) {
    Checked("QorUnityAnimatorObject.SetInteger").SetInteger(parameter, value);
}

void QorUnityAnimatorObject::SetTrigger(const std::string& parameter) {
    Checked("QorUnityAnimatorObject.SetTrigger").SetTrigger(parameter);
}

}  // namespace qor
