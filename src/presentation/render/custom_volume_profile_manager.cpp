/*
 * Adds a volume to its own game object on creation and gives it the profile; until then
 * GetVolumeComponent returns null.
 */
#include "presentation/render/custom_volume_profile_manager.h"

#include "platform/engine/core/game_object.h"

namespace qor {

CustomVolumeProfileManager* CustomVolumeProfileManager::instance = nullptr;

std::shared_ptr<engine::Component> CustomVolumeProfileManager::Clone() const {
    auto copy = std::make_shared<CustomVolumeProfileManager>();
    copy->SetEnabled(enabled());
    copy->profile = profile;
    return copy;
}

void CustomVolumeProfileManager::OnCreated() {
    instance = this;
    volume_ = gameObject().AddComponent<engine::Volume>();
    volume_->sharedProfile = profile;
}

void CustomVolumeProfileManager::OnDestroyed() {
    // A newer manager may already have taken the slot, so only the current holder empties it.
    if (instance == this) instance = nullptr;
}

}  // namespace qor
