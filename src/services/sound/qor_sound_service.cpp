#include "services/sound/qor_sound_service.h"

#include <optional>

#include "platform/engine/assets/object_template.h"
#include "platform/media/sound_middleware.h"
#include "services/sound/qor_audio_system_util.h"

namespace qor {

void QorSoundService::PostEvent(const std::string& event, std::uint32_t soundObject) {
    if (!QorAudioSystemUtil::IsValid(std::optional<std::string>(event))) return;
    media::SoundMiddleware::instance().PostEvent(event, soundObject);
}

void QorSoundService::PostEventById(std::uint32_t eventId, std::int64_t soundObject) {
    if (eventId == 0) return;
    media::SoundMiddleware::instance().PostEvent(eventId, static_cast<std::uint64_t>(soundObject));
}

namespace {
constexpr const char* kMiddlewareKind = "SoundMiddleware";
constexpr const char* kBankKind = "SoundBank";
}  // namespace

void RegisterSoundTemplates() {
    engine::ObjectTemplates::RegisterComponent(kMiddlewareKind,
                                               [](engine::GameObject& go, const engine::TemplateFields&) {
                                                   go.AddComponent<media::SoundMiddlewareBehaviour>();
                                               });
    engine::ObjectTemplates::RegisterComponent(kBankKind, [](engine::GameObject& go, const engine::TemplateFields& f) {
        go.AddComponent<media::SoundBank>()->bankName = f.String("bank", "");
    });
}

void UnregisterSoundTemplates() {
    engine::ObjectTemplates::UnregisterComponent(kMiddlewareKind);
    engine::ObjectTemplates::UnregisterComponent(kBankKind);
}

}  // namespace qor
