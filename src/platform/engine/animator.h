#pragma once
// The engine's state-machine animator, record-only: parameters of four kinds
// (float, integer, bool, trigger) declared by its controller, and their values.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/component.h"

namespace qor::engine {

enum class AnimatorControllerParameterType : int { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

class Animator final : public Behaviour {
public:
    std::shared_ptr<Component> Clone() const override { return std::make_shared<Animator>(*this); }

    float speed = 1.0f;

    // Declares a parameter (what the controller asset does); values start at 0/false.
    void AddParameter(const std::string& name, AnimatorControllerParameterType type);
    bool HasParameter(const std::string& name) const { return parameters_.contains(name); }

    // A name the controller lacks, or one of another kind, logs the engine's
    // warning "Parameter '<name>' does not exist." and changes nothing.
    void SetFloat(const std::string& name, float value);
    void SetInteger(const std::string& name, int value);
    void SetBool(const std::string& name, bool value);
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    float GetFloat(const std::string& name) const;
    int GetInteger(const std::string& name) const;
    bool GetBool(const std::string& name) const;
    // Whether a trigger is set and not yet consumed.
    bool GetTrigger(const std::string& name) const;

    // Starts the state of the name at a normalised time; layer -1 lets the
    // controller choose. Headless, a play is only recorded.
    struct StatePlay {
        std::string stateName;
        int layer = -1;
        float normalizedTime = 0.0f;
    };
    void Play(const std::string& stateName, int layer = -1, float normalizedTime = 0.0f) {
        played_.push_back({stateName, layer, normalizedTime});
    }
    const std::vector<StatePlay>& playedStates() const { return played_; }

private:
    struct Parameter {
        AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
        float number = 0.0f;
        int integer = 0;
        bool flag = false;
    };
    Parameter* Find(const std::string& name, AnimatorControllerParameterType type);
    const Parameter* Find(const std::string& name, AnimatorControllerParameterType type) const;

    std::map<std::string, Parameter> parameters_;
    std::vector<StatePlay> played_;
};

}  // namespace qor::engine
