#pragma once
// An animator's controller as an object template writes it, beside the
// animator's own fields:
//
//   {"type": "Animator",
//    "parameters": [{"name": "Exit", "type": "Trigger"}, ...],   Float, Int, Bool or Trigger
//    "states": [{"name": "Enter", "behaviours": [{"type": "<kind>", <its fields>}, ...]}, ...],
//    "transitions": [{"from": "", "trigger": "Exit", "to": "Exit"}, ...]}     "" is any state
//
// The first state is the default one. The state behaviour kinds are those that
// higher layers register by their describe lines; an unknown kind, or a
// transition naming no state, is a warning and is left out.
#include <memory>
#include <string>
#include <string_view>

#include "foundation/defs/def_describe.h"
#include "foundation/defs/def_template_kind.h"
#include "platform/engine/core/animator.h"

namespace qor {

using QorStateBehaviourRead = std::unique_ptr<engine::StateMachineBehaviour> (*)(const engine::TemplateFields& fields,
                                                                                 engine::TemplateValue value,
                                                                                 const std::string& path);
// A second registration of a name replaces the first.
void QorRegisterStateBehaviourKind(std::string_view name, QorStateBehaviourRead read);
void QorUnregisterStateBehaviourKind(std::string_view name);

// B's kind under its schema name, its fields read through its describe line.
template <QorDescribed B>
void QorRegisterStateBehaviourKind() {
    QorRegisterStateBehaviourKind(QorReflect<B>::schemaName,
                                  [](const engine::TemplateFields& fields, engine::TemplateValue value,
                                     const std::string& path) -> std::unique_ptr<engine::StateMachineBehaviour> {
                                      auto behaviour = std::make_unique<B>();
                                      detail_template_kind::Reader reader(fields);
                                      value.ForEachMember([&](const std::string& key, engine::TemplateValue v) {
                                          if (key != "type") reader.Member(*behaviour, key, v, path + "." + key);
                                      });
                                      return behaviour;
                                  });
}
template <QorDescribed B>
void QorUnregisterStateBehaviourKind() {
    QorUnregisterStateBehaviourKind(QorReflect<B>::schemaName);
}

// Reads "parameters", "states" and "transitions" into the animator.
void QorReadAnimatorController(engine::Animator& animator, const engine::TemplateFields& fields);

}  // namespace qor
