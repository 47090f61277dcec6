#pragma once
// The engine behaviour at the root of the UI toolkit and of every GUI control.
#include <string>
#include <vector>

#include "platform/engine/core/component.h"
#include "platform/engine/core/game_object.h"

namespace qor {

class UIBehaviour : public engine::Behaviour {
public:
    static inline const std::vector<std::string> logTags{"Qor", "Gui"};

    // Active in the hierarchy and enabled.
    virtual bool IsActive() const { return isActiveAndEnabled(); }
    virtual void OnDidApplyAnimationProperties() {}
    virtual void OnCanvasGroupChanged() {}
    // The engine object no longer exists.
    virtual bool IsDestroyed() const { return destroyed(); }

protected:
    UIBehaviour() = default;
    UIBehaviour(const UIBehaviour&) = default;
};

}  // namespace qor
