#pragma once
// The first scene's manager: keeps the screen awake, starts analytics, sets the
// voice language from the player's settings, shows the logos one after another
// and then loads the update scene, or the platform bootstrap when updates are
// off. Every wait is the engine's scaled time, so a fake clock drives it.
#include <memory>
#include <vector>

#include "foundation/defs/qor_audio_event.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/game_object.h"
#include "platform/engine/core/routine.h"

namespace qor {

class StartSceneManager final : public engine::Behaviour {
public:
    static constexpr const char* kUpdateSceneName = "Hotfix";

    struct Flash {
        engine::Handle<engine::GameObject> logo;
        // Seconds after showing the logo, and before hiding it.
        float fadeInTime = 0.0f;
        float fadeOutTime = 0.0f;
        // Carried; the logo's own animation uses it.
        float fadeOutDelay = 0.0f;
    };

    std::vector<Flash> flashes;
    // Posted once, during the first logo.
    QorAudioEvent character;

    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<StartSceneManager>(*this); }
    void RemapReferences(const engine::ObjectRemap& remap) override {
        for (Flash& f : flashes) remap(f.logo);
    }

protected:
    void OnStart() override;
    void OnDestroyed() override;

private:
    enum class Stage { Begin, Settings, LogoShown, LogoPosted, LoadScene, Done };
    engine::RoutineWait Step();
    engine::RoutineWait RunStage();
    engine::RoutineWait ShowLogo();
    void LoadNextScene();
    std::uint64_t soundObject() const;

    Stage stage_ = Stage::Begin;
    std::size_t flash_ = 0;
    bool registered_ = false;
};

// The object template kind "StartSceneManager" {"flashes": [{"logo": path,
// "fadeInTime": s, "fadeOutTime": s}], "character": {"eventName": ...}}.
void RegisterStartSceneTemplates();
void UnregisterStartSceneTemplates();

}  // namespace qor
