/*
 * Builds an animator's controller from template data and keeps the table of state behaviour kinds
 * used for it. QorReadAnimatorController reads parameters and transitions through the described
 * forms below, while ReadStates walks the states by hand, because each behaviour's type selects
 * its own reader from the table. A kind must therefore be registered before a template that uses
 * it is read. Bad entries are reported through fields.Warn and skipped, and the rest is still
 * read.
 */
#include "data/objects/qor_animator_template.h"

#include <map>
#include <vector>

namespace qor {

// One entry of "parameters", held only between the reader and AddParameter.
struct QorAnimatorParameterForm {
    std::string name;
    engine::AnimatorControllerParameterType type = engine::AnimatorControllerParameterType::Trigger;
};
// One entry of "transitions"; the state names stay plain text until they are checked against the
// animator.
struct QorAnimatorTransitionForm {
    std::string from;
    std::string trigger;
    std::string to;
};

}  // namespace qor

QOR_DEF_ENUM(qor::engine::AnimatorControllerParameterType, QOR_ENUM_VALUE(Float), QOR_ENUM_VALUE(Int),
             QOR_ENUM_VALUE(Bool), QOR_ENUM_VALUE(Trigger));
QOR_DEF(qor::QorAnimatorParameterForm, "AnimatorParameter", void, QOR_FIELD(name), QOR_FIELD(type));
QOR_DEF(qor::QorAnimatorTransitionForm, "AnimatorTransition", void, QOR_FIELD(from), QOR_FIELD(trigger), QOR_FIELD(to));

namespace qor {

namespace {

using Kind = engine::TemplateValue::Kind;

// By name, so a template's lookup never depends on registration order.
std::map<std::string, QorStateBehaviourRead, std::less<>>& Kinds() {
    // Built on the first call, so kinds may register during static initialization in any order.
    // std::less<> lets find take a string_view without building a string.
    static std::map<std::string, QorStateBehaviourRead, std::less<>> kinds;
    return kinds;
}

std::string TextOf(engine::TemplateValue object, const char* key) {
    std::string out;
    // A missing key or a value that is not text gives "", which the callers treat as no name.
    object.ForEachMember([&](const std::string& k, engine::TemplateValue v) {
        if (k == key && v.kind() == Kind::Text) out = v.text();
    });
    return out;
}

void ReadStates(engine::Animator& animator, const engine::TemplateFields& fields, engine::TemplateValue states) {
    if (states.kind() != Kind::List) return fields.Warn("states", "is no list");
    for (std::size_t i = 0; i < states.size(); ++i) {
        const std::string at = "states[" + std::to_string(i) + "]";
        const engine::TemplateValue state = states.at(i);
        const std::string name = state.kind() == Kind::Object ? TextOf(state, "name") : std::string();
        if (name.empty()) {
            fields.Warn(at, "names no state");
            continue;
        }
        // Added before its behaviours, which attach to the state by name. A skipped entry adds no
        // state, so the next valid one can become the first.
        animator.AddState(name);
        state.ForEachMember([&](const std::string& key, engine::TemplateValue list) {
            if (key == "name") return;
            if (key != "behaviours" || list.kind() != Kind::List)
                return fields.Warn(at + "." + key, "is no list of behaviours");
            for (std::size_t j = 0; j < list.size(); ++j) {
                const std::string path = at + ".behaviours[" + std::to_string(j) + "]";
                const engine::TemplateValue b = list.at(j);
                // An entry that is no object gets the type "", so the lookup below also covers it
                // with a single warning.
                const std::string type = b.kind() == Kind::Object ? TextOf(b, "type") : std::string();
                const auto kind = Kinds().find(type);
                if (kind == Kinds().end()) {
                    fields.Warn(path, "names no state behaviour kind");
                    continue;
                }
                // A reader may return null, and then no behaviour is added.
                if (auto made = kind->second(fields, b, path)) animator.AddStateBehaviour(name, std::move(made));
            }
        });
    }
}

}  // namespace

void QorRegisterStateBehaviourKind(std::string_view name, QorStateBehaviourRead read) {
    Kinds()[std::string(name)] = read;
}

void QorUnregisterStateBehaviourKind(std::string_view name) {
    // An unknown name is ignored. The erase goes through the iterator, as the lookup by
    // string_view has already found the entry.
    if (const auto it = Kinds().find(name); it != Kinds().end()) Kinds().erase(it);
}

void QorReadAnimatorController(engine::Animator& animator, const engine::TemplateFields& fields) {
    detail_template_kind::Reader reader(fields);
    // Other keys pass without a warning here, since the animator's own fields stand in the same
    // object.
    fields.ForEachKey([&](const std::string& key, engine::TemplateValue value) {
        if (key == "parameters") {
            std::vector<QorAnimatorParameterForm> parameters;
            if (reader.Read(value, parameters, key))
                for (const auto& p : parameters) animator.AddParameter(p.name, p.type);
        } else if (key == "states") {
            ReadStates(animator, fields, value);
        }
    });
    // Transitions last, so they may name states written after them.
    fields.ForEachKey([&](const std::string& key, engine::TemplateValue value) {
        if (key != "transitions") return;
        std::vector<QorAnimatorTransitionForm> transitions;
        if (!reader.Read(value, transitions, key)) return;
        for (const auto& t : transitions) {
            // An empty `from` is allowed, but `to` must name a state. If both are unknown, the
            // warning names `to` only.
            if (!animator.HasState(t.to) || (!t.from.empty() && !animator.HasState(t.from))) {
                fields.Warn(key, "names no state \"" + (animator.HasState(t.to) ? t.from : t.to) + "\"");
                continue;
            }
            animator.AddTransition(t.from, t.trigger, t.to);
        }
    });
}

}  // namespace qor
