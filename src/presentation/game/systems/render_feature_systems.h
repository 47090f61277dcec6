#pragma once
// The systems through which the scripts switch render details: the dodge blur
// while a DodgeSceneBlurComp lives, the outline flag, and the tower stage's
// headshot picture.
#include <memory>

#include "ecs/system.h"
#include "ecs/system_table.h"
#include "platform/engine/core/object.h"
#include "presentation/game/comps/game_comps.h"

namespace qor::engine {
class MeshRenderer;
class Texture2D;
}  // namespace qor::engine

namespace qor {

// Any one comp going turns the blur off, even while others remain.
class DodgeSceneBlurInitializeSystem final : public QorCompInitializeSystem<DodgeSceneBlurComp> {
public:
    void Initialize(QorEntity entity, DodgeSceneBlurComp& comp) override;
};

class DodgeSceneBlurDestroySystem final : public QorCompDestroySystem<DodgeSceneBlurComp> {
public:
    void Destroy(QorEntity entity, DodgeSceneBlurComp& comp) override;
};

// Aims the blur along the comp in slot 0.
class DodgeSceneBlurUpdateSystem final : public QorUpdateSystem {
public:
    void Update(QorFrameInfo* frame) override;
};

// The outline follows the comp in slot 0; off without one.
class RenderFeaturesSystem final : public QorUpdateSystem {
public:
    void Update(QorFrameInfo* frame) override;
};

// Puts the texture a comp names on the material of the object tagged
// "TowerstageHeadshot", once per request; the load that completes last wins and
// the texture it replaces is unloaded.
class TowerstageHeadshotModifySystem final : public QorPostUpdateSystem {
public:
    static constexpr const char* kTag = "TowerstageHeadshot";
    void PostUpdate(QorFrameInfo* frame) override;

private:
    struct Shown {
        // What this system put on the board last, so a replacement can unload it.
        engine::Handle<engine::Texture2D> texture;
    };
    static void Apply(Shown& shown, const engine::Handle<engine::MeshRenderer>& renderer,
                      const engine::Handle<engine::Object>& loaded);

    // Loads that complete after the system went find it gone.
    std::shared_ptr<Shown> shown_ = std::make_shared<Shown>();
};

void AddRenderFeatureSystems(QorSystemTable& table);

}  // namespace qor
