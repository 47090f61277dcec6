/*
 * Supplies the out-of-line parts of components: the failed owner access, the log name and the
 * enabled switch.
 */
#include "platform/engine/core/component.h"

#include "platform/engine/core/game_object.h"
#include "platform/engine/core/scene.h"

namespace qor::engine {

void Component::ThrowDestroyed() { throw MissingObjectError("The component has been destroyed."); }

std::string Component::LogContextName() const { return owner_ != nullptr ? owner_->name() : name(); }

void Behaviour::SetEnabled(bool enabled) {
    enabled_ = enabled;
    // A behaviour not yet attached only stores the flag, having no scene to refresh it.
    if (owner_ != nullptr && !destroyed()) owner_->scene().Refresh(*this);
}

}  // namespace qor::engine
