/*
 * Runs a small state machine beside a table of typed parameters. UpdateStates is the step: it
 * enters the first state or takes one transition whose trigger is set, then updates the current
 * state's behaviours. Those callbacks may change the animator while it is working, so names are
 * copied and states looked up again around the calls.
 */
#include "platform/engine/core/animator.h"

#include "platform/engine/base/engine_log.h"

namespace qor::engine {

// Behaviours are held by unique_ptr and so are cloned one by one. current_ is not copied: the copy
// starts in no state and enters its default one at its first update.
Animator::Animator(const Animator& other)
    : Behaviour(other),
      speed(other.speed),
      keepAnimatorStateOnDisable(other.keepAnimatorStateOnDisable),
      transitions_(other.transitions_),
      parameters_(other.parameters_),
      played_(other.played_) {
    for (const State& state : other.states_) {
        State copy{state.name, {}};
        for (const auto& b : state.behaviours) copy.behaviours.push_back(b->Clone());
        states_.push_back(std::move(copy));
    }
}

void Animator::AddState(const std::string& name) {
    if (FindState(name) == nullptr) states_.push_back(State{name, {}});
}

StateMachineBehaviour& Animator::AddStateBehaviour(const std::string& state,
                                                   std::unique_ptr<StateMachineBehaviour> behaviour) {
    AddState(state);
    // Taken before the move empties the pointer. The object stays put on the heap when the vectors
    // grow, so the reference holds.
    StateMachineBehaviour& added = *behaviour;
    FindState(state)->behaviours.push_back(std::move(behaviour));
    return added;
}

void Animator::AddTransition(const std::string& from, const std::string& trigger, const std::string& to) {
    transitions_.push_back({from, trigger, to});
}

bool Animator::HasState(const std::string& name) const {
    for (const State& s : states_)
        if (s.name == name) return true;
    return false;
}

Animator::State* Animator::FindState(const std::string& name) {
    for (State& s : states_) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

// Behaviours may add states or destroy the object while called: walk by index
// over the state found again each time.
template <class F>
void Animator::EachBehaviour(const std::string& state, F&& f) {
    for (std::size_t i = 0;; ++i) {
        State* s = FindState(state);
        if (s == nullptr || i >= s->behaviours.size()) return;
        f(*s->behaviours[i]);
    }
}

void Animator::Enter(const std::string& name) {
    current_ = name;
    // name may refer into states_, as it does for the default state, and a callback that adds a
    // state can move that storage.
    const std::string entered = name;
    EachBehaviour(entered, [this](StateMachineBehaviour& b) { b.OnStateEnter(*this); });
}

void Animator::UpdateStates() {
    if (states_.empty()) return;
    if (current_.empty()) {
        Enter(states_.front().name);
    } else {
        for (const Transition& t : transitions_) {
            if (!t.from.empty() && t.from != current_) continue;
            auto it = parameters_.find(t.trigger);
            if (it == parameters_.end() || it->second.type != AnimatorControllerParameterType::Trigger ||
                !it->second.flag)
                continue;
            // Cleared before the callbacks, so that a trigger set again by one of them is not
            // wiped out.
            it->second.flag = false;
            // Copies, because a callback that adds a transition can move the storage t refers to;
            // the break below also ends the loop before t is read again.
            const std::string left = current_;
            const std::string next = t.to;
            EachBehaviour(left, [this](StateMachineBehaviour& b) { b.OnStateExit(*this); });
            Enter(next);
            break;
        }
    }
    // Read after the transition, so the state just entered is updated in the same step: going from
    // "idle" to "run" calls idle's exit, run's enter, then run's update.
    const std::string state = current_;
    EachBehaviour(state, [this](StateMachineBehaviour& b) { b.OnStateUpdate(*this); });
}

void Animator::AddParameter(const std::string& name, AnimatorControllerParameterType type) {
    // Declaring a name again replaces its kind and resets its value.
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

// The getters are const and so land here: a missing name or one of another kind logs nothing and
// reads as 0 or false.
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
