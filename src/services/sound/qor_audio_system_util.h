#pragma once
// QorAudioSystemUtil: the sound API of the scripts' commands, the voice lines,
// controls and game code, over the sound middleware. "Global" posts go to the
// global sound object 0x7FFFFFFF; an entity's sound object id is its slot id. A
// returned playing id of 0 means nothing was posted.
//
// A post with a callback id asks the middleware for the end of the event; the end
// raises QorAudioCallbackEvent {callbackId} (host buses at once, the scripts in the
// next script phase). A post the middleware refuses raises it at once instead, so
// a script waiting on a callback id is never left waiting for a sound that never
// started.
#include <cstdint>
#include <optional>
#include <string>

#include "ecs/entity.h"
#include "foundation/defs/qor_audio_event.h"
#include "foundation/math/fix.h"
#include "foundation/math/fvector3.h"
#include "runtime/script/qor_script_events.h"
#include "services/media/qor_media_comps.h"

namespace qor {

// The callback target handed to the middleware with a post.
struct QorAudioCallback {
    std::uint32_t callbackId = 0;
    // Whatever the callback type, raises QorAudioCallbackEvent {callbackId}.
    void Call(std::uint64_t cookie, std::uint32_t type) const;
};

class QorAudioSystemUtil {
public:
    static constexpr std::uint64_t kGlobalObject = 0x7FFFFFFF;

    // Global; eventID 0 posts nothing.
    static std::uint32_t PostEvent(std::uint32_t eventID, std::uint32_t callbackId);
    // Global, by name; none, empty or white-space names post nothing.
    static std::uint32_t PostEvent(const std::optional<std::string>& eventName);
    // Global, with the middleware's own event reference (its id).
    static std::uint32_t PostEvent(const QorSoundEventRef& event);
    // On object `entityId`; eventID 0 posts nothing. With a callback id see above.
    static std::uint32_t PostEvent(std::uint64_t entityId, std::uint32_t eventID, const std::string& name,
                                   std::uint32_t callbackId = 0);
    // On the object of the world singleton's slot id.
    static std::uint32_t PostEvent(const QorAudioEvent& audioEvent);
    static std::uint32_t PostEvent(QorEntity entity, const QorAudioEvent& audioEvent);
    // Global, by id; the name is carried only.
    static std::uint32_t PostEvent(std::uint32_t eventID, const std::string& name);
    static void VerifyPlayingID(std::uint32_t, std::uint32_t, const std::string&) {}

    // None or empty names do nothing.
    static void LoadBank(const std::optional<std::string>& bankName, bool decodeBank, bool saveDecodedBank);
    static void UnloadBank(const std::optional<std::string>& bankName);
    static bool IsValid(const std::optional<std::string>& name) { return name.has_value() && !name->empty(); }
    static bool IsValidId(std::uint32_t id) { return id != 0; }

    // The value goes to the middleware as a 32-bit float; id 0 does nothing.
    static void SetGlobalParameter(const QorAudioParameter& parameter, fix value);
    static void SetGlobalParameter(std::uint32_t id, fix value);
    static void SetParameter(QorEntity entity, const QorAudioParameter& parameter, fix value);
    static void SetParameter(std::uint64_t entityId, std::uint32_t id, fix value);
    // Both ids not 0.
    static void SetState(const QorAudioState& state);
    static void SetState(std::uint32_t id, std::uint32_t groupId);
    static void SetState(const std::optional<std::string>& groupName, const std::optional<std::string>& stateName);
    static void SetLanguage(const std::optional<std::string>& language);

    // The middleware's result (1: success), which alone decides registeredEntities.
    static int RegisterEntity(QorEntity entity);
    static int UnregisterEntity(QorEntity entity);
    static int RegisterObject(std::uint64_t id);
    static int UnregisterObject(std::uint64_t id);
    static void SetEntityPosition(QorEntity entity, const FVector3& position, const FVector3& forward,
                                  const FVector3& up);
    static void SetObjectPosition(std::uint64_t id, const FVector3& position, const FVector3& forward,
                                  const FVector3& up);
    static bool AddDefaultListener(QorEntity entity, QorAudioListenerComp& comp);
    static bool RemoveDefaultListener(QorEntity entity, QorAudioListenerComp& comp);
    static bool IsInitilaized();
    // The singleton's comp; fails when it has none. Valid until that store grows.
    static QorAudioSystemComp& GetAudioSystem();
    static std::uint64_t GetAudioEntityID(QorEntity entity) { return static_cast<std::uint64_t>(entity.id); }
    static void PostRegisterEntity(QorEntity entity);
    static void PostUnregisterEntity(QorEntity entity);

    // A new entity "Entity" holding the bank object of that asset name; its slot id.
    static std::int32_t LoadAddressable(const std::string& address);
    // Destroys the entity of the first loader comp with that path.
    static void UnloadAddressable(const std::string& address);

private:
    static std::uint32_t PostWithCallback(std::uint64_t objectId, std::uint32_t eventID, std::uint32_t callbackId);
};

}  // namespace qor
