/*
 * Resolves a component's owner and passes changes of its enabled flag to the scene.
 */
#include "platform/engine/component.h"

#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"

namespace qor::engine {

GameObject& Component::gameObject() const {
    if (owner_ == nullptr || destroyed()) throw MissingObjectError("The component has been destroyed.");
    return *owner_;
}

Transform& Component::transform() const { return gameObject().transform(); }

std::string Component::LogContextName() const { return owner_ != nullptr ? owner_->name() : name(); }

void Behaviour::SetEnabled(bool enabled) {
    enabled_ = enabled;
    // The flag is stored first, so it already holds the new value when Refresh runs; without an
    // owner only the flag changes.
    if (owner_ != nullptr && !destroyed()) owner_->scene().Refresh(*this);
}

}  // namespace qor::engine
