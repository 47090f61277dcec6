#pragma once
// CustomVolumeProfileManager: the scene's volume with the game's profile, through
// which the game's systems change settings at run time. Reading a setting makes
// the volume a private copy of the shared profile first, so the profile asset is
// never changed. `instance` is the last manager created, and none once it goes.
#include <memory>

#include "platform/engine/core/component.h"
#include "platform/engine/render/volume.h"

namespace qor {

class CustomVolumeProfileManager final : public engine::Behaviour {
public:
    static CustomVolumeProfileManager* instance;

    // The copy has the profile; it makes its own volume when created.
    std::shared_ptr<engine::Component> Clone() const override;

    // Set in the scene.
    engine::Handle<engine::VolumeProfile> profile;

    // The setting of type T in the volume's own profile, or null when it has none.
    // Valid while the manager lives.
    template <class T>
    T* GetVolumeComponent() {
        if (!volume_) return nullptr;
        return volume_->profile()->TryGet<T>();
    }
    const engine::Handle<engine::Volume>& volume() const { return volume_; }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    engine::Handle<engine::Volume> volume_;
};

}  // namespace qor
