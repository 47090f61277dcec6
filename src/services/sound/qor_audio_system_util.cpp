/*
 * Turns sound requests from scripts and game code into calls on the one sound middleware instance,
 * filtering out zero ids and blank names before most of them. Posts that carry a callback id go
 * through one helper, which ends in the same callback event whether the sound finishes or is
 * refused. Registered objects and default listeners are also recorded in the audio comp of the
 * world singleton, and the code here that pairs a middleware call with such a record changes the
 * record only after the middleware reports success. Bank objects are loaded and unloaded
 * indirectly, by creating and destroying entities with a loader comp.
 */
#include "services/sound/qor_audio_system_util.h"

#include <algorithm>
#include <cctype>

#include "ecs/system.h"
#include "ecs/world.h"
#include "foundation/engine_math/fconvert.h"
#include "platform/media/sound_middleware.h"
#include "runtime/script/qor_event_bus.h"

namespace qor {

namespace {

media::SoundMiddleware& Middleware() { return media::SoundMiddleware::instance(); }

// True for no name, for an empty one (all_of holds on an empty range) and for one of white space
// only. The cast matters: isspace is undefined for negative values, which a plain char can give
// for bytes above 127, as in UTF-8 names. Bank names go through IsValid instead, which lets a name
// of one space pass.
bool IsBlank(const std::optional<std::string>& name) {
    if (!name) return true;
    return std::all_of(name->begin(), name->end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

void RaiseCallback(std::uint32_t callbackId) {
    QorAudioCallbackEvent e;
    e.callbackId = callbackId;
    QorEventExtensions_Generated::Trigger(e);
}

}  // namespace

void QorAudioCallback::Call(std::uint64_t, std::uint32_t) const { RaiseCallback(callbackId); }

std::uint32_t QorAudioSystemUtil::PostWithCallback(std::uint64_t objectId, std::uint32_t eventID,
                                                   std::uint32_t callbackId) {
    // The lambda below captures this by value, so the callback id outlives this call and is still
    // there when the sound ends.
    const QorAudioCallback target{callbackId};
    const std::uint32_t playingId = Middleware().PostEvent(
        eventID, objectId, media::SoundMiddleware::kEndOfEvent,
        [target](std::uint32_t type, std::uint64_t cookie) { target.Call(cookie, type); }, callbackId);
    // Refused: nothing will call back, so the waiting script hears of it now.
    if (playingId == 0) RaiseCallback(callbackId);
    // 0 after a refusal. The callback event has then already been raised, so a host handler may
    // run before the caller sees this result.
    return playingId;
}

std::uint32_t QorAudioSystemUtil::PostEvent(std::uint32_t eventID, std::uint32_t callbackId) {
    if (eventID == 0) return 0;
    // Callback id 0 means that nobody waits for the end, so the post asks for no end-of-event
    // callback.
    if (callbackId == 0) return Middleware().PostEvent(eventID, kGlobalObject);
    return PostWithCallback(kGlobalObject, eventID, callbackId);
}

std::uint32_t QorAudioSystemUtil::PostEvent(const std::optional<std::string>& eventName) {
    if (IsBlank(eventName)) return 0;
    return Middleware().PostEvent(*eventName, kGlobalObject);
}

std::uint32_t QorAudioSystemUtil::PostEvent(const QorSoundEventRef& event) {
    if (event.id == 0) return 0;
    return Middleware().PostEvent(event.id, kGlobalObject);
}

std::uint32_t QorAudioSystemUtil::PostEvent(std::uint64_t entityId, std::uint32_t eventID, const std::string&,
                                            std::uint32_t callbackId) {
    if (eventID == 0) return 0;
    if (callbackId == 0) return Middleware().PostEvent(eventID, entityId);
    return PostWithCallback(entityId, eventID, callbackId);
}

std::uint32_t QorAudioSystemUtil::PostEvent(const QorAudioEvent& audioEvent) {
    // Three arguments select the overload for one sound object, whose callback id defaults to 0,
    // so the end of this sound raises no event. The object is the singleton's own slot id, not
    // kGlobalObject.
    return PostEvent(GetAudioEntityID(QorWorld::current().singleton()), audioEvent.eventId, audioEvent.eventName);
}

std::uint32_t QorAudioSystemUtil::PostEvent(QorEntity entity, const QorAudioEvent& audioEvent) {
    return PostEvent(GetAudioEntityID(entity), audioEvent.eventId, audioEvent.eventName);
}

std::uint32_t QorAudioSystemUtil::PostEvent(std::uint32_t eventID, const std::string&) {
    if (eventID == 0) return 0;
    return Middleware().PostEvent(eventID, kGlobalObject);
}

void QorAudioSystemUtil::LoadBank(const std::optional<std::string>& bankName, bool decodeBank, bool saveDecodedBank) {
    // Also guards the dereference below, since an absent name fails IsValid.
    if (!IsValid(bankName)) return;
    Middleware().LoadBank(*bankName, decodeBank, saveDecodedBank);
}

void QorAudioSystemUtil::UnloadBank(const std::optional<std::string>& bankName) {
    if (!IsValid(bankName)) return;
    Middleware().UnloadBank(*bankName);
}

void QorAudioSystemUtil::SetGlobalParameter(const QorAudioParameter& parameter, fix value) {
    // Resolves to the id overload, where id 0 is dropped; the entity form of SetParameter relies
    // on its id overload in the same way.
    SetGlobalParameter(parameter.parameterId, value);
}

void QorAudioSystemUtil::SetGlobalParameter(std::uint32_t id, fix value) {
    if (id == 0) return;
    Middleware().SetGlobalParameter(id, value.AsFloat());
}

void QorAudioSystemUtil::SetParameter(QorEntity entity, const QorAudioParameter& parameter, fix value) {
    SetParameter(GetAudioEntityID(entity), parameter.parameterId, value);
}

void QorAudioSystemUtil::SetParameter(std::uint64_t entityId, std::uint32_t id, fix value) {
    if (id == 0) return;
    Middleware().SetParameter(id, value.AsFloat(), entityId);
}

// State first, then group, while the middleware takes the group first. Both are plain 32-bit ids,
// so a swapped pair would still compile.
void QorAudioSystemUtil::SetState(const QorAudioState& state) { SetState(state.stateId, state.stateGroupId); }

void QorAudioSystemUtil::SetState(std::uint32_t id, std::uint32_t groupId) {
    if (id == 0 || groupId == 0) return;
    Middleware().SetState(groupId, id);
}

void QorAudioSystemUtil::SetState(const std::optional<std::string>& groupName,
                                  const std::optional<std::string>& stateName) {
    // Unlike the id form, this filters nothing: an absent name is passed on as an empty string.
    Middleware().SetState(groupName.value_or(""), stateName.value_or(""));
}

void QorAudioSystemUtil::SetLanguage(const std::optional<std::string>& language) {
    Middleware().SetCurrentLanguage(language.value_or(""));
}

// The audio comp is looked up only after a success, so a refused call neither touches the record
// nor needs the singleton to have that comp. UnregisterObject works the same way, and a refused
// removal leaves the id recorded.
int QorAudioSystemUtil::RegisterObject(std::uint64_t id) {
    const int result = Middleware().RegisterGameObject(id);
    if (result == media::SoundMiddleware::kSuccess) GetAudioSystem().registeredEntities.insert(id);
    return result;
}

int QorAudioSystemUtil::UnregisterObject(std::uint64_t id) {
    const int result = Middleware().UnregisterGameObject(id);
    if (result == media::SoundMiddleware::kSuccess) GetAudioSystem().registeredEntities.erase(id);
    return result;
}

int QorAudioSystemUtil::RegisterEntity(QorEntity entity) { return RegisterObject(GetAudioEntityID(entity)); }

int QorAudioSystemUtil::UnregisterEntity(QorEntity entity) { return UnregisterObject(GetAudioEntityID(entity)); }

// The middleware works in floats, so the position and both axes are converted here, at the last
// step.
void QorAudioSystemUtil::SetObjectPosition(std::uint64_t id, const FVector3& position, const FVector3& forward,
                                           const FVector3& up) {
    Middleware().SetPosition(id, FixedMathExtension::ToVector3(position), FixedMathExtension::ToVector3(forward),
                             FixedMathExtension::ToVector3(up));
}

void QorAudioSystemUtil::SetEntityPosition(QorEntity entity, const FVector3& position, const FVector3& forward,
                                           const FVector3& up) {
    SetObjectPosition(GetAudioEntityID(entity), position, forward, up);
}

// False when the entity is already listed, the middleware is not initialised or it refuses. The
// list is checked first, so a second call for the same entity never reaches the middleware.
bool QorAudioSystemUtil::AddDefaultListener(QorEntity entity, QorAudioListenerComp&) {
    const std::uint64_t id = GetAudioEntityID(entity);
    std::vector<std::uint64_t>& listeners = GetAudioSystem().defaultListeners;
    if (std::find(listeners.begin(), listeners.end(), id) != listeners.end()) return false;
    if (!IsInitilaized()) return false;
    if (Middleware().AddDefaultListener(id) != media::SoundMiddleware::kSuccess) return false;
    // The comp is fetched again, not reached through the reference taken above, because such a
    // reference holds only until its store grows.
    GetAudioSystem().defaultListeners.push_back(id);
    return true;
}

bool QorAudioSystemUtil::RemoveDefaultListener(QorEntity entity, QorAudioListenerComp&) {
    const std::uint64_t id = GetAudioEntityID(entity);
    std::vector<std::uint64_t>& listeners = GetAudioSystem().defaultListeners;
    auto it = std::find(listeners.begin(), listeners.end(), id);
    if (it == listeners.end()) return false;
    if (!IsInitilaized()) return false;
    if (Middleware().RemoveDefaultListener(id) != media::SoundMiddleware::kSuccess) return false;
    // The list is fetched and searched again for the same reason as in AddDefaultListener. The
    // erase needs the id to be still present, as erasing at end() is undefined.
    std::vector<std::uint64_t>& after = GetAudioSystem().defaultListeners;
    after.erase(std::find(after.begin(), after.end(), id));
    return true;
}

bool QorAudioSystemUtil::IsInitilaized() { return Middleware().IsInitialized(); }

QorAudioSystemComp& QorAudioSystemUtil::GetAudioSystem() {
    return QorWorld::current().singleton().GetComp<QorAudioSystemComp>();
}

// Changes the record alone, without a middleware call, unlike RegisterEntity. PostUnregisterEntity
// is its counterpart.
void QorAudioSystemUtil::PostRegisterEntity(QorEntity entity) {
    GetAudioSystem().registeredEntities.insert(GetAudioEntityID(entity));
}

void QorAudioSystemUtil::PostUnregisterEntity(QorEntity entity) {
    GetAudioSystem().registeredEntities.erase(GetAudioEntityID(entity));
}

std::int32_t QorAudioSystemUtil::LoadAddressable(const std::string& address) {
    const QorEntity entity = QorWorld::current().CreateEntity("Entity");
    QorAudioLoaderComp loader = QorSystem::CreateComp<QorAudioLoaderComp>();
    // Must be set before AddComp, because adding the comp runs the loader's Initialize at once and
    // that reads the path. A failed load still gives a valid entity id; the failure shows in the
    // comp's failed flag.
    loader.path = address;
    entity.AddComp<QorAudioLoaderComp>(loader);
    return entity.id;
}

void QorAudioSystemUtil::UnloadAddressable(const std::string& address) {
    auto& loaders = QorSystem::GetComps<QorAudioLoaderComp>();
    for (const int index : loaders) {
        const auto entry = loaders.Item(index);
        // Only the first match goes, so an address loaded twice needs two unloads. An address that
        // no loader holds does nothing.
        if (entry.comp.path != address) continue;
        QorWorld::current().DestroyEntity(entry.entity);
        // Leaves the walk at once, since destroying the entity removes an entry from the store
        // being walked.
        return;
    }
}

}  // namespace qor
