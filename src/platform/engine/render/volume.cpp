/*
 * Tracks the enabled volumes in one shared list and orders them for blending. Volumes join and
 * leave through their enable and disable hooks, and each blend sorts a copy, so a changed priority
 * counts from the next blend. Later volumes overwrite earlier ones, so the highest priority wins.
 */
#include "platform/engine/render/volume.h"

#include "platform/engine/base/engine_error.h"

namespace qor::engine {

// Parameters are paired by position, which is why both settings must be of the same type. Only
// values are copied; this setting's own override switches stay as they were.
void VolumeComponent::OverrideWith(VolumeComponent& other) {
    const VolumeParameterList mine = parameters();
    const VolumeParameterList theirs = other.parameters();
    for (std::size_t i = 0; i < mine.size() && i < theirs.size(); ++i) {
        if (theirs[i]->overrideState) mine[i]->CopyValueFrom(*theirs[i]);
    }
}

Handle<VolumeProfile> VolumeProfile::Clone() const {
    auto copy = Handle<VolumeProfile>::Make(name() + "(Clone)");
    for (const auto& c : components_) copy->components_.push_back(c->Clone());
    return copy;
}

std::shared_ptr<Component> Volume::Clone() const {
    auto copy = std::make_shared<Volume>(*this);
    // The member-wise copy also took the private profile handle, so it is dropped here.
    copy->profile_ = nullptr;
    return copy;
}

// The list holds raw pointers, so a volume must leave it before it dies; leaving twice does
// nothing.
Volume::~Volume() { OnDisabled(); }

Handle<VolumeProfile> Volume::profile() {
    if (!profile_) profile_ = sharedProfile ? sharedProfile->Clone() : Handle<VolumeProfile>::Make("Profile");
    return profile_;
}

void Volume::OnEnabled() {
    auto& list = VolumeManager::Enabled();
    // Enabling twice keeps one entry at its first place, which decides ties.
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

std::vector<Volume*> VolumeManager::Ordered() { return OrderedInPlace(); }

const std::vector<Volume*>& VolumeManager::OrderedInPlace() {
    static std::vector<Volume*> out;
    out.assign(Enabled().begin(), Enabled().end());
    // Insertion keeps ties in order without the buffer a stable sort takes.
    for (std::size_t i = 1; i < out.size(); ++i) {
        Volume* v = out[i];
        std::size_t j = i;
        // With 0, 2, 2 in place and 1 to insert, both 2s move up one slot and 1 lands at index 1.
        for (; j > 0 && v->priority < out[j - 1]->priority; --j) out[j] = out[j - 1];
        out[j] = v;
    }
    return out;
}

VolumeParameterList::VolumeParameterList(std::initializer_list<VolumeParameterBase*> items) {
    // Checked before copying, since the array has a fixed size and the copy has no bound of its
    // own.
    if (items.size() > kCapacity) throw EngineArgumentError("A volume setting lists more parameters than it can hold");
    std::copy(items.begin(), items.end(), items_.begin());
    size_ = items.size();
}

}  // namespace qor::engine
