#include "platform/engine/animator.h"

#include "platform/engine/engine_log.h"

namespace qor::engine {

void Animator::AddParameter(const std::string& name, AnimatorControllerParameterType type) {
    parameters_[name] = Parameter{type, 0.0f, 0, false};
}

Animator::Parameter* Animator::Find(const std::string& name, AnimatorControllerParameterType type) {
    auto it = parameters_.find(name);
    if (it == parameters_.end() || it->second.type != type) {
        LogWarning("Parameter '" + name + "' does not exist.");
        return nullptr;
    }
    return &it->second;
}

const Animator::Parameter* Animator::Find(const std::string& name, AnimatorControllerParameterType type) const {
    auto it = parameters_.find(name);
    return it == parameters_.end() || it->second.type != type ? nullptr : &it->second;
}

void Animator::SetFloat(const std::string& name, float value) {
    if (Parameter* p = Find(name, AnimatorControllerParameterType::Float)) p->number = value;
}

void Animator::SetInteger(const std::string& name, int value) {
    if (Parameter* p = Find(name, AnimatorControllerParameterType::Int)) p->integer = value;
}

void Animator::SetBool(const std::string& name, bool value) {
    if (Parameter* p = Find(name, AnimatorControllerParameterType::Bool)) p->flag = value;
}

void Animator::SetTrigger(const std::string& name) {
    if (Parameter* p = Find(name, AnimatorControllerParameterType::Trigger)) p->flag = true;
}

void Animator::ResetTrigger(const std::string& name) {
    if (Parameter* p = Find(name, AnimatorControllerParameterType::Trigger)) p->flag = false;
}

float Animator::GetFloat(const std::string& name) const {
    const Parameter* p = Find(name, AnimatorControllerParameterType::Float);
    return p ? p->number : 0.0f;
}

int Animator::GetInteger(const std::string& name) const {
    const Parameter* p = Find(name, AnimatorControllerParameterType::Int);
    return p ? p->integer : 0;
}

bool Animator::GetBool(const std::string& name) const {
    const Parameter* p = Find(name, AnimatorControllerParameterType::Bool);
    return p != nullptr && p->flag;
}

bool Animator::GetTrigger(const std::string& name) const {
    const Parameter* p = Find(name, AnimatorControllerParameterType::Trigger);
    return p != nullptr && p->flag;
}

}  // namespace qor::engine
