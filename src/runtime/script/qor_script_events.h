#pragma once
// The thirty framework events that reach the scripts. They are raised by several
// layers (physics, animation, sound, platform services), so their records live
// here, below all of them. Each record's QOR_DEF line (at the end) gives the Lua
// global (its schema name) and the fields its script table carries, in the order
// they are set, with the marks of those that cross in a form their type does not
// say (entities, registry values, engine objects under a parent); the converters
// walk that line.
//
// The id of a type is its position in QorHybridEventTypes; it fixes the order of
// registration, of the end-of-step swap and of delivery into `qor.hybridEvents`.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "ecs/comp_types.h"
#include "ecs/entity.h"
#include "foundation/defs/def_describe.h"
#include "foundation/math/fix.h"
#include "foundation/math/fvector3.h"
#include "platform/engine/core/object.h"

namespace qor {

// Markers: a native event can be raised on the host buses; a hybrid one also
// reaches the scripts.
struct IQorNativeEvent {};
struct IQorHybridEvent : IQorNativeEvent {};

// A host text that may be absent; an absent one reaches the scripts as nil.
using QorEventString = std::optional<std::string>;

// The sound middleware's event reference.
struct QorSoundEventRef {
    QorEventString name;
    std::uint32_t id = 0;
};

using QorEngineObject = engine::Handle<engine::Object>;

struct MouseDownEvent : IQorHybridEvent {};

// Ids 1 to 3: a pair of entities, both with script tables.
struct QorContactEventFields : IQorHybridEvent {
    QorEntity entity;
    QorEntity otherEntity;
};
struct QorBeginOverlapEvent : QorContactEventFields {};
struct QorEndOverlapEvent : QorContactEventFields {};
struct QorOnHitEvent : QorContactEventFields {};

enum class VideoPlayerEventType : std::int32_t { None = 0, Open = 1, Finished = 2 };

struct QorVideoPlayerEvent : IQorHybridEvent {
    QorEventString path;
    VideoPlayerEventType eventType = VideoPlayerEventType::None;
};

struct QorPersonaVisualEffectEvent : IQorHybridEvent {
    std::int32_t entityId = 0;
    QorEventString name;
    QorEngineObject personaData;
    // An engine object template registered under personaData.
    QorEngineObject prefab;
    FVector3 position;
    FVector3 scale;
    FVector3 offset;
    fix lifetime;
    bool follow = false;
};

struct QorPersonaSoundEvent : IQorHybridEvent {
    std::int32_t entityId = 0;
    QorSoundEventRef sound;
    FVector3 position;
};

struct QorPersonaEventEvent : IQorHybridEvent {
    std::int32_t entityId = 0;
    QorEventString name;
    QorEventString value;
    FVector3 position;
};

struct QorAnimationPlayCompleteEvent : IQorHybridEvent {
    QorEntity entity;
    bool successful = false;
    QorEventString name;
    // The script's callback, held by the animation command; not released here.
    std::int32_t callbackRef = -2;
};

struct QorAudioCallbackEvent : IQorHybridEvent {
    std::uint32_t callbackId = 0;
};

struct QorTorvaneLoginEvent : IQorHybridEvent {
    std::int32_t error = 0;
    QorEventString openId;
    QorEventString token;
    bool isVerified = false;
    bool isGuest = false;
    QorEventString loginTime;
};

// The events that carry only an int32 `error`.
struct QorErrorEventFields : IQorHybridEvent {
    std::int32_t error = 0;
};
struct QorTorvaneLogoutEvent : QorErrorEventFields {};

struct QorTorvanePayEvent : IQorHybridEvent {
    std::int32_t error = 0;
    QorEventString orderId;
    QorEventString productId;
};

struct QorTorvaneExitEvent : IQorHybridEvent {};

struct QorTorvaneAntiAddictionStatusEvent : IQorHybridEvent {
    std::int32_t operation = 0;
    QorEventString message;
};

struct QorTorvaneCustomerServiceMessageStatusEvent : IQorHybridEvent {
    bool hasUnreadMessage = false;
};

struct QorTorvaneRedeemGiftEvent : QorErrorEventFields {};

struct QorHotfixSizeEvent : IQorHybridEvent {
    QorEventString path;
    std::int64_t size = 0;
    std::int32_t error = 0;
};

struct QorHotfixPathsEvent : QorErrorEventFields {};

struct QorHotfixDownloadEvent : IQorHybridEvent {
    QorEventString path;
    std::int32_t error = 0;
};

struct QorHotfixPrograssEvent : IQorHybridEvent {
    QorEventString path;
    fix value;
};

struct QorAudioCsEvent : IQorHybridEvent {
    enum class Type : std::int32_t { LoadAa = 1, UnloadAa = 2 };
    Type type = Type::LoadAa;
};

struct QorDiskUtlEvent : IQorHybridEvent {
    std::int32_t operation = 0;
    std::int64_t size = 0;
};

struct OrviskChangeItemEvent : IQorHybridEvent {
    QorEventString pageKey;
    QorEventString key;
    QorEventString value;
};

struct QorPersonaVoiceEvent : IQorHybridEvent {
    std::int32_t entityId = 0;
    std::vector<QorSoundEventRef> voice;
    FVector3 position;
    QorEventString voiceLoader;
    std::int32_t voiceId = 0;
};

struct QorChannelSdkLoginSuccessEvent : IQorHybridEvent {
    std::int32_t userId = 0;
    QorEventString sdkUserId;
    QorEventString username;
    QorEventString sdkUsername;
    QorEventString token;
    QorEventString extension;
    QorEventString timestamp;
};

struct QorChannelSdkLoginFailureEvent : IQorHybridEvent {
    QorEventString message;
};

struct QorChannelSdkLogoutEvent : IQorHybridEvent {};

struct QorPayResult {
    enum class Status : std::int32_t { Fail = 0, Success = 1, Cancel = 2 };
};

struct QorPayEvent : IQorHybridEvent {
    QorPayResult::Status status = QorPayResult::Status::Fail;
};

struct QorRedeemCodeEvent : IQorHybridEvent {
    std::int32_t code = 0;
    QorEventString message;
};

// The registration table of the hybrid event types; position = id.
using QorHybridEventTypes =
    QorTypeList<MouseDownEvent, QorBeginOverlapEvent, QorEndOverlapEvent, QorOnHitEvent, QorVideoPlayerEvent,
                QorPersonaVisualEffectEvent, QorPersonaSoundEvent, QorPersonaEventEvent, QorAnimationPlayCompleteEvent,
                QorAudioCallbackEvent, QorTorvaneLoginEvent, QorTorvaneLogoutEvent, QorTorvanePayEvent,
                QorTorvaneExitEvent, QorTorvaneAntiAddictionStatusEvent, QorTorvaneCustomerServiceMessageStatusEvent,
                QorTorvaneRedeemGiftEvent, QorHotfixSizeEvent, QorHotfixPathsEvent, QorHotfixDownloadEvent,
                QorHotfixPrograssEvent, QorAudioCsEvent, QorDiskUtlEvent, OrviskChangeItemEvent, QorPersonaVoiceEvent,
                QorChannelSdkLoginSuccessEvent, QorChannelSdkLoginFailureEvent, QorChannelSdkLogoutEvent, QorPayEvent,
                QorRedeemCodeEvent>;

inline constexpr int kQorHybridEventCount = 30;
static_assert(QorHybridEventTypes::size == kQorHybridEventCount);

template <class T>
concept QorHybridEvent = std::is_base_of_v<IQorHybridEvent, T>;

// The id of a hybrid event type.
template <QorHybridEvent T>
inline constexpr int QorHybridEventId = detail::TypeIndexIn<T, QorHybridEventTypes>::value;

static_assert(QorHybridEventId<QorOnHitEvent> == 3);
static_assert(QorHybridEventId<QorTorvaneAntiAddictionStatusEvent> == 14);
static_assert(QorHybridEventId<QorDiskUtlEvent> == 22);
static_assert(QorHybridEventId<QorRedeemCodeEvent> == 29);

// Calls f.template operator()<T>() for every hybrid type T, in id order.
template <class F>
void QorForEachHybridEventType(F&& f) {
    [&]<class... Ts>(QorTypeList<Ts...>*) {
        (f.template operator()<Ts>(), ...);
    }(static_cast<QorHybridEventTypes*>(nullptr));
}

}  // namespace qor

// Every pushed field is marked: the script form takes a field only when its line says so.
#define QOR_EVENT_FIELD(member, ...) QOR_FIELD(member, ::qor::mark::luaPush __VA_OPT__(, ) __VA_ARGS__)
QOR_DEF(qor::MouseDownEvent, "MouseDownEvent", void);
QOR_DEF(qor::QorContactEventFields, "QorContactEventFields", void, QOR_EVENT_FIELD(entity, qor::mark::luaEntity),
        QOR_EVENT_FIELD(otherEntity, qor::mark::luaEntity));
QOR_DEF(qor::QorBeginOverlapEvent, "QorBeginOverlapEvent", qor::QorContactEventFields);
QOR_DEF(qor::QorEndOverlapEvent, "QorEndOverlapEvent", qor::QorContactEventFields);
QOR_DEF(qor::QorOnHitEvent, "QorOnHitEvent", qor::QorContactEventFields);
QOR_DEF(qor::QorVideoPlayerEvent, "QorVideoPlayerEvent", void, QOR_EVENT_FIELD(path), QOR_EVENT_FIELD(eventType));
QOR_DEF(qor::QorPersonaVisualEffectEvent, "QorPersonaVisualEffectEvent", void,
        QOR_EVENT_FIELD(entityId, qor::mark::luaEntityOrNil, qor::mark::LuaName{"entity"}), QOR_EVENT_FIELD(name),
        QOR_EVENT_FIELD(personaData), QOR_EVENT_FIELD(prefab, qor::mark::LuaParent{"personaData"}),
        QOR_EVENT_FIELD(position), QOR_EVENT_FIELD(scale), QOR_EVENT_FIELD(offset), QOR_EVENT_FIELD(lifetime),
        QOR_EVENT_FIELD(follow));
QOR_DEF(qor::QorPersonaSoundEvent, "QorPersonaSoundEvent", void,
        QOR_EVENT_FIELD(entityId, qor::mark::luaEntityOrNil, qor::mark::LuaName{"entity"}), QOR_EVENT_FIELD(sound),
        QOR_EVENT_FIELD(position));
QOR_DEF(qor::QorPersonaEventEvent, "QorPersonaEventEvent", void,
        QOR_EVENT_FIELD(entityId, qor::mark::luaEntityOrNil, qor::mark::LuaName{"entity"}), QOR_EVENT_FIELD(name),
        QOR_EVENT_FIELD(value), QOR_EVENT_FIELD(position));
QOR_DEF(qor::QorAnimationPlayCompleteEvent, "QorAnimationPlayCompleteEvent", void,
        QOR_EVENT_FIELD(entity, qor::mark::luaEntityOrNil), QOR_EVENT_FIELD(successful), QOR_EVENT_FIELD(name),
        QOR_EVENT_FIELD(callbackRef, qor::mark::luaRegistryValue, qor::mark::LuaName{"callback"}));
QOR_DEF(qor::QorAudioCallbackEvent, "QorAudioCallbackEvent", void, QOR_EVENT_FIELD(callbackId));
QOR_DEF(qor::QorTorvaneLoginEvent, "QorTorvaneLoginEvent", void, QOR_EVENT_FIELD(error), QOR_EVENT_FIELD(openId),
        QOR_EVENT_FIELD(token), QOR_EVENT_FIELD(isVerified), QOR_EVENT_FIELD(isGuest, qor::mark::Before{"isVerified"}),
        QOR_EVENT_FIELD(loginTime));
QOR_DEF(qor::QorErrorEventFields, "QorErrorEventFields", void, QOR_EVENT_FIELD(error));
QOR_DEF(qor::QorTorvaneLogoutEvent, "QorTorvaneLogoutEvent", qor::QorErrorEventFields);
QOR_DEF(qor::QorTorvanePayEvent, "QorTorvanePayEvent", void, QOR_EVENT_FIELD(error), QOR_EVENT_FIELD(orderId),
        QOR_EVENT_FIELD(productId));
QOR_DEF(qor::QorTorvaneExitEvent, "QorTorvaneExitEvent", void);
QOR_DEF(qor::QorTorvaneAntiAddictionStatusEvent, "QorTorvaneAntiAddictionStatusEvent", void, QOR_EVENT_FIELD(operation),
        QOR_EVENT_FIELD(message));
QOR_DEF(qor::QorTorvaneCustomerServiceMessageStatusEvent, "QorTorvaneCustomerServiceMessageStatusEvent", void,
        QOR_EVENT_FIELD(hasUnreadMessage));
QOR_DEF(qor::QorTorvaneRedeemGiftEvent, "QorTorvaneRedeemGiftEvent", qor::QorErrorEventFields);
QOR_DEF(qor::QorHotfixSizeEvent, "QorHotfixSizeEvent", void, QOR_EVENT_FIELD(path, qor::mark::After{"error"}),
        QOR_EVENT_FIELD(size), QOR_EVENT_FIELD(error));
QOR_DEF(qor::QorHotfixPathsEvent, "QorHotfixPathsEvent", qor::QorErrorEventFields);
QOR_DEF(qor::QorHotfixDownloadEvent, "QorHotfixDownloadEvent", void, QOR_EVENT_FIELD(path), QOR_EVENT_FIELD(error));
QOR_DEF(qor::QorHotfixPrograssEvent, "QorHotfixPrograssEvent", void, QOR_EVENT_FIELD(path, qor::mark::After{"value"}),
        QOR_EVENT_FIELD(value));
QOR_DEF(qor::QorAudioCsEvent, "QorAudioCsEvent", void, QOR_EVENT_FIELD(type));
QOR_DEF(qor::QorDiskUtlEvent, "QorDiskUtlEvent", void, QOR_EVENT_FIELD(operation, qor::mark::After{"size"}),
        QOR_EVENT_FIELD(size));
QOR_DEF(qor::OrviskChangeItemEvent, "OrviskChangeItemEvent", void, QOR_EVENT_FIELD(pageKey), QOR_EVENT_FIELD(key),
        QOR_EVENT_FIELD(value));
QOR_DEF(qor::QorPersonaVoiceEvent, "QorPersonaVoiceEvent", void,
        QOR_EVENT_FIELD(entityId, qor::mark::luaEntityOrNil, qor::mark::LuaName{"entity"}), QOR_EVENT_FIELD(voice),
        QOR_EVENT_FIELD(position), QOR_EVENT_FIELD(voiceLoader), QOR_EVENT_FIELD(voiceId));
QOR_DEF(qor::QorChannelSdkLoginSuccessEvent, "QorChannelSdkLoginSuccessEvent", void, QOR_EVENT_FIELD(userId),
        QOR_EVENT_FIELD(sdkUserId), QOR_EVENT_FIELD(username), QOR_EVENT_FIELD(sdkUsername), QOR_EVENT_FIELD(token),
        QOR_EVENT_FIELD(extension), QOR_EVENT_FIELD(timestamp));
QOR_DEF(qor::QorChannelSdkLoginFailureEvent, "QorChannelSdkLoginFailureEvent", void, QOR_EVENT_FIELD(message));
QOR_DEF(qor::QorChannelSdkLogoutEvent, "QorChannelSdkLogoutEvent", void);
QOR_DEF(qor::QorPayEvent, "QorPayEvent", void, QOR_EVENT_FIELD(status));
QOR_DEF(qor::QorRedeemCodeEvent, "QorRedeemCodeEvent", void, QOR_EVENT_FIELD(code), QOR_EVENT_FIELD(message));
#undef QOR_EVENT_FIELD
