#pragma once
// What the input manager needs of the UI input module, which records the
// interface's pointer input as UI events and executes recorded ones.
#include <vector>

#include "runtime/input/qor_input_action_info.h"

namespace qor {

class IQorInputModule {
public:
    virtual ~IQorInputModule() = default;
    // Appends the UI events recorded since the last Clear.
    virtual void Collect(std::vector<QorInputUIEventInfo>& list) = 0;
    virtual void Clear() = 0;
    // Executes recorded UI events on the interface.
    virtual void UpdateFrame(const std::vector<QorInputUIEventInfo>& list) = 0;
    // True when the module consumed the action record.
    virtual bool ReceiveInputAction(const QorInputActionInfo& info, const QorInputActionInfoIdentifier& identifier) = 0;
    virtual int pointerStateCount() const = 0;
    // Destroys the module's engine object; called once, when the manager is disposed.
    virtual void Destroy() {}
};

}  // namespace qor
