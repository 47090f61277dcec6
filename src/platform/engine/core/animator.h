#pragma once
// The engine's state-machine animator, record-only: parameters of four kinds
// (float, integer, bool, trigger) declared by its controller, and their values;
// and, when the controller declares states, the current state with its state
// behaviours, moved along transitions that consume triggers.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/component.h"

namespace qor::engine {

enum class AnimatorControllerParameterType : int { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

class Animator;

// Script logic bound to one state of an animator: entered, updated once per
// animator update while the state is current, and left.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    // Each animator gets its own instances, as the engine makes them per controller use.
    virtual std::unique_ptr<StateMachineBehaviour> Clone() const = 0;
    virtual void OnStateEnter(Animator&) {}
    virtual void OnStateUpdate(Animator&) {}
    virtual void OnStateExit(Animator&) {}
};

class Animator final : public Behaviour {
public:
    Animator() = default;
    Animator(const Animator& other);
    Animator& operator=(const Animator&) = delete;
    std::shared_ptr<Component> Clone() const override { return std::make_shared<Animator>(*this); }

    float speed = 1.0f;
    // Whether the state and parameters survive a disabling; recorded only.
    bool keepAnimatorStateOnDisable = false;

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

    // States of the controller. The first state added is the default one, entered
    // at the first update. A state's behaviours are called in the order added.
    void AddState(const std::string& name);
    // Valid while the animator lives; `behaviour` must not be null.
    StateMachineBehaviour& AddStateBehaviour(const std::string& state,
                                             std::unique_ptr<StateMachineBehaviour> behaviour);
    // Leaves `from` for `to` when `trigger` is set, consuming it; `from` empty is
    // any state. Transitions are tried in the order added.
    void AddTransition(const std::string& from, const std::string& trigger, const std::string& to);
    bool HasState(const std::string& name) const;
    // The current state's name; empty before the first update or without states.
    const std::string& currentState() const { return current_; }
    // One step of the state machine (the scene calls it once per frame): the
    // default state entered when none is current, else at most one transition
    // taken; then the current state's behaviours updated.
    void UpdateStates();

protected:
    void OnUpdate() override { UpdateStates(); }

private:
    struct State {
        std::string name;
        std::vector<std::unique_ptr<StateMachineBehaviour>> behaviours;
    };
    struct Transition {
        std::string from;
        std::string trigger;
        std::string to;
    };
    State* FindState(const std::string& name);
    void Enter(const std::string& name);
    template <class F>
    void EachBehaviour(const std::string& state, F&& f);

    std::vector<State> states_;
    std::vector<Transition> transitions_;
    std::string current_;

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
