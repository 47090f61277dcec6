/*
 * Keeps the list of enabled volumes, hands it out by priority and lets one component take over
 * another's overridden values. A volume joins the list when enabled and leaves it when disabled or
 * destroyed.
 */
#include "platform/engine/volume.h"

namespace qor::engine {

void VolumeComponent::OverrideWith(VolumeComponent& other) {
    const std::vector<VolumeParameterBase*> mine = parameters();
    const std::vector<VolumeParameterBase*> theirs = other.parameters();
    // Parameters are paired by position, so both components must list them in the same order.
    for (std::size_t i = 0; i < mine.size() && i < theirs.size(); ++i) {
        if (theirs[i]->overrideState) mine[i]->CopyValueFrom(*theirs[i]);
    }
}

Handle<VolumeProfile> VolumeProfile::Clone() const {
    auto copy = Handle<VolumeProfile>::Make(name() + "(Clone)");
    for (const auto& c : components_) copy->components_.push_back(c->Clone());
    return copy;
}

Volume::~Volume() { OnDisabled(); }

Handle<VolumeProfile> Volume::profile() {
    // Made on first use; from then on a change of sharedProfile is not looked at.
    if (!profile_) profile_ = sharedProfile ? sharedProfile->Clone() : Handle<VolumeProfile>::Make("Profile");
    return profile_;
}

void Volume::OnEnabled() {
    auto& list = VolumeManager::Enabled();
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void Volume::OnDisabled() {
    auto& list = VolumeManager::Enabled();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

std::vector<Volume*>& VolumeManager::Enabled() {
    static std::vector<Volume*> volumes;
    return volumes;
}

std::vector<Volume*> VolumeManager::Ordered() {
    std::vector<Volume*> out = Enabled();
    // Lowest priority first; the stable sort keeps volumes of equal priority in the order they
    // were enabled.
    std::stable_sort(out.begin(), out.end(),
                     [](const Volume* a, const Volume* b) { return a->priority < b->priority; });
    return out;
}

}  // namespace qor::engine
