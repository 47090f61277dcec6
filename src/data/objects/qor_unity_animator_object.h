#pragma once
// QorUnityAnimatorObject: a pooled template instance driven through its engine
// animator's parameters.
#include <memory>
#include <string>

#include "data/objects/qor_unity_pooled_object.h"
#include "foundation/math/fix.h"
#include "platform/engine/core/animator.h"

namespace qor {

class QorUnityAnimatorObject final : public QorUnityPooledObject {
public:
    static constexpr const char* CommandSpeed = "speed";

    std::shared_ptr<engine::Component> Clone() const override {
        return std::make_shared<QorUnityAnimatorObject>(*this);
    }
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(animator); }

    // Set in the template.
    engine::Handle<engine::Animator> animator;

    // Sets the trigger `command`; without an animator logs "animator is null, <name>".
    void PostCommand(const std::string& command);
    // The animator float "speed".
    void SetSpeed(fix speed);
    // These fail naming the object when the animator is missing.
    void SetBool(const std::string& parameter, bool value);
    void SetFloat(const std::string& parameter, fix value);
    void SetInteger(const std::string& parameter, int value);
    void SetTrigger(const std::string& parameter);

protected:
    // Without an animator the component disables itself.
    void OnCreated() override;

private:
    engine::Animator& Checked(const char* operation);
};

}  // namespace qor
