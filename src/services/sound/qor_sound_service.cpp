/*
 * Forwards sound posts by name or id to the single middleware instance once a validity check
 * passes, and adds or removes the middleware's two template kinds.
 */
#include "services/sound/qor_sound_service.h"

#include <optional>

#include "foundation/defs/def_describe.h"
#include "foundation/defs/def_template_kind.h"
#include "platform/media/sound_middleware.h"
#include "services/sound/qor_audio_system_util.h"

QOR_DEF(qor::media::SoundMiddlewareBehaviour, "SoundMiddleware", void);
QOR_DEF(qor::media::SoundBank, "SoundBank", void, QOR_FIELD_AS(bankName, "bank"));

namespace qor {

void QorSoundService::PostEvent(const std::string& event, std::uint32_t soundObject) {
    // The check takes an optional, so each post copies the name into a temporary one.
    if (!QorAudioSystemUtil::IsValid(std::optional<std::string>(event))) return;
    media::SoundMiddleware::instance().PostEvent(event, soundObject);
}

void QorSoundService::PostEventById(std::uint32_t eventId, std::int64_t soundObject) {
    if (eventId == 0) return;
    // The cast wraps negative ids modulo 2^64: -1 is passed on as 18446744073709551615.
    media::SoundMiddleware::instance().PostEvent(eventId, static_cast<std::uint64_t>(soundObject));
}

void RegisterSoundTemplates() {
    QorRegisterTemplateKind<media::SoundMiddlewareBehaviour>();
    QorRegisterTemplateKind<media::SoundBank>();
}

// Mirrors RegisterSoundTemplates, so a kind added there needs its line here too.
void UnregisterSoundTemplates() {
    QorUnregisterTemplateKind<media::SoundMiddlewareBehaviour>();
    QorUnregisterTemplateKind<media::SoundBank>();
}

}  // namespace qor
