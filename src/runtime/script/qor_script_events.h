#pragma once
// The thirty framework events that reach the scripts. They are raised by several
// layers (physics, animation, sound, platform services), so their records live
// here, below all of them. Each record lists the fields its script table carries,
// in the order they are set, through VisitFields; the converters walk that list.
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
#include "foundation/math/fix.h"
#include "foundation/math/fvector3.h"
#include "platform/engine/object.h"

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

// The field visitor a converter hands to VisitFields: V::Integer(key, value) for
// integers and enumerations, Number (fix), Boolean, String, Vector3,
// Entity(key, host entity or its slot id, canBeNull), Object(key, object, parent),
// Sound, SoundList and RegistryValue(key, reference).

struct MouseDownEvent : IQorHybridEvent {
    static constexpr const char* kLuaName = "MouseDownEvent";
    template <class V>
    void VisitFields(V&) const {}
};

// Ids 1 to 3: a pair of entities, both with script tables.
struct QorContactEventFields : IQorHybridEvent {
    QorEntity entity;
    QorEntity otherEntity;
    template <class V>
    void VisitFields(V& v) const {
        v.Entity("entity", entity, false);
        v.Entity("otherEntity", otherEntity, false);
    }
};
struct QorBeginOverlapEvent : QorContactEventFields {
    static constexpr const char* kLuaName = "QorBeginOverlapEvent";
};
struct QorEndOverlapEvent : QorContactEventFields {
    static constexpr const char* kLuaName = "QorEndOverlapEvent";
};
struct QorOnHitEvent : QorContactEventFields {
    static constexpr const char* kLuaName = "QorOnHitEvent";
};

enum class VideoPlayerEventType : std::int32_t { None = 0, Open = 1, Finished = 2 };

struct QorVideoPlayerEvent : IQorHybridEvent {
    static constexpr const char* kLuaName = "QorVideoPlayerEvent";
    QorEventString path;
    VideoPlayerEventType eventType = VideoPlayerEventType::None;
    template <class V>
    void VisitFields(V& v) const {
        v.String("path", path);
        v.Integer("eventType", eventType);
    }
};

struct QorPersonaVisualEffectEvent : IQorHybridEvent {
    static constexpr const char* kLuaName = "QorPersonaVisualEffectEvent";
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
    template <class V>
    void VisitFields(V& v) const {
        v.Entity("entity", entityId, true);
        v.String("name", name);
        v.Object("personaData", personaData, QorEngineObject());
        v.Object("prefab", prefab, personaData);
        v.Vector3("position", position);
        v.Vector3("scale", scale);
        v.Vector3("offset", offset);
        v.Number("lifetime", lifetime);
        v.Boolean("follow", follow);
    }
};

struct QorPersonaSoundEvent : IQorHybridEvent {
    static constexpr const char* kLuaName = "QorPersonaSoundEvent";
    std::int32_t entityId = 0;
    QorSoundEventRef sound;
    FVector3 position;
    template <class V>
    void VisitFields(V& v) const {
        v.Entity("entity", entityId, true);
        v.Sound("sound", sound);
        v.Vector3("position", position);
    }
};

struct QorPersonaEventEvent : IQorHybridEvent {
    static constexpr const char* kLuaName = "QorPersonaEventEvent";
    std::int32_t entityId = 0;
    QorEventString name;
    QorEventString value;
    FVector3 position;
    template <class V>
    void VisitFields(V& v) const {
        v.Entity("entity", entityId, true);
        v.String("name", name);
        v.String("value", value);
        v.Vector3("position", position);
    }
};

struct QorAnimationPlayCompleteEvent : IQorHybridEvent {
    static constexpr const char* kLuaName = "QorAnimationPlayCompleteEvent";
    QorEntity entity;
    bool successful = false;
    QorEventString name;
    // The script's callback, held by the animation command; not released here.
    std::int32_t callbackRef = -2;
    template <class V>
    void VisitFields(V& v) const {
        v.Entity("entity", entity, true);
        v.Boolean("successful", successful);
        v.String("name", name);
        v.RegistryValue("callback", callbackRef);
    }
};

struct QorAudioCallbackEvent : IQorHybridEvent {
    static constexpr const char* kLuaName = "QorAudioCallbackEvent";
    std::uint32_t callbackId = 0;
    template <class V>
    void VisitFields(V& v) const {
        v.Integer("callbackId", callbackId);
    }
};

struct QorTorvaneLoginEvent : IQorHybridEvent {
    static constexpr const char* kLuaName = "QorTorvaneLoginEvent";
    std::int32_t error = 0;
    QorEventString openId;
    QorEventString token;
    bool isVerified = false;
    bool isGuest = false;
    QorEventString loginTime;
    template <class V>
    void VisitFields(V& v) const {
        v.Integer("error", error);
        v.String("openId", openId);
        v.String("token", token);
        v.Boolean("isGuest", isGuest);
        v.Boolean("isVerified", isVerified);
        v.String("loginTime", loginTime);
    }
};

// The events that carry only an int32 `error`.
struct QorErrorEventFields : IQorHybridEvent {
    std::int32_t error = 0;
    template <class V>
    void VisitFields(V& v) const {
        v.Integer("error", error);
    }
};
struct QorTorvaneLogoutEvent : QorErrorEventFields {
    static constexpr const char* kLuaName = "QorTorvaneLogoutEvent";
};

struct QorTorvanePayEvent : IQorHybridEvent {
    static constexpr const char* kLuaName = "QorTorvanePayEvent";
    std::int32_t error = 0;
    QorEventString orderId;
    QorEventString productId;
    template <class V>
    void VisitFields(V& v) const {
        v.Integer("error", error);
        v.String("orderId", orderId);
        v.String("productId", productId);
    }
};

struct QorTorvaneExitEvent : IQorHybridEvent {
    static constexpr const char* kLuaName = "QorTorvaneExitEvent";
    template <class V>
    void VisitFields(V&) const {}
};

struct QorTorvaneAntiAddictionStatusEvent : IQorHybridEvent {
    static constexpr const char* kLuaName = "QorTorvaneAntiAddictionStatusEvent";
    std::int32_t operation = 0;
    QorEventString message;
    template <class V>
    void VisitFields(V& v) const {
        v.Integer("operation", operation);
        v.String("message", message);
    }
};

struct QorTorvaneCustomerServiceMessageStatusEvent : IQorHybridEvent {
    static constexpr const char* kLuaName = "QorTorvaneCustomerServiceMessageStatusEvent";
    bool hasUnreadMessage = false;
    template <class V>
    void VisitFields(V& v) const {
        v.Boolean("hasUnreadMessage", hasUnreadMessage);
    }
};

struct QorTorvaneRedeemGiftEvent : QorErrorEventFields {
    static constexpr const char* kLuaName = "QorTorvaneRedeemGiftEvent";
};

struct QorHotfixSizeEvent : IQorHybridEvent {
    static constexpr const char* kLuaName = "QorHotfixSizeEvent";
    QorEventString path;
    std::int64_t size = 0;
    std::int32_t error = 0;
    template <class V>
    void VisitFields(V& v) const {
        v.Integer("size", size);
        v.Integer("error", error);
        v.String("path", path);
    }
};

struct QorHotfixPathsEvent : QorErrorEventFields {
    static constexpr const char* kLuaName = "QorHotfixPathsEvent";
};

struct QorHotfixDownloadEvent : IQorHybridEvent {
    static constexpr const char* kLuaName = "QorHotfixDownloadEvent";
    QorEventString path;
    std::int32_t error = 0;
    template <class V>
    void VisitFields(V& v) const {
        v.String("path", path);
        v.Integer("error", error);
    }
};

struct QorHotfixPrograssEvent : IQorHybridEvent {
    static constexpr const char* kLuaName = "QorHotfixPrograssEvent";
    QorEventString path;
    fix value;
    template <class V>
    void VisitFields(V& v) const {
        v.Number("value", value);
        v.String("path", path);
    }
};

struct QorAudioCsEvent : IQorHybridEvent {
    static constexpr const char* kLuaName = "QorAudioCsEvent";
    enum class Type : std::int32_t { LoadAa = 1, UnloadAa = 2 };
    Type type = Type::LoadAa;
    template <class V>
    void VisitFields(V& v) const {
        v.Integer("type", type);
    }
};

struct QorDiskUtlEvent : IQorHybridEvent {
    static constexpr const char* kLuaName = "QorDiskUtlEvent";
    std::int32_t operation = 0;
    std::int64_t size = 0;
    template <class V>
    void VisitFields(V& v) const {
        v.Integer("size", size);
        v.Integer("operation", operation);
    }
};

struct OrviskChangeItemEvent : IQorHybridEvent {
    static constexpr const char* kLuaName = "OrviskChangeItemEvent";
    QorEventString pageKey;
    QorEventString key;
    QorEventString value;
    template <class V>
    void VisitFields(V& v) const {
        v.String("pageKey", pageKey);
        v.String("key", key);
        v.String("value", value);
    }
};

struct QorPersonaVoiceEvent : IQorHybridEvent {
    static constexpr const char* kLuaName = "QorPersonaVoiceEvent";
    std::int32_t entityId = 0;
    std::vector<QorSoundEventRef> voice;
    FVector3 position;
    QorEventString voiceLoader;
    std::int32_t voiceId = 0;
    template <class V>
    void VisitFields(V& v) const {
        v.Entity("entity", entityId, true);
        v.SoundList("voice", voice);
        v.Vector3("position", position);
        v.String("voiceLoader", voiceLoader);
        v.Integer("voiceId", voiceId);
    }
};

struct QorU8SdkLoginSuccessEvent : IQorHybridEvent {
    static constexpr const char* kLuaName = "QorU8SdkLoginSuccessEvent";
    std::int32_t userId = 0;
    QorEventString sdkUserId;
    QorEventString username;
    QorEventString sdkUsername;
    QorEventString token;
    QorEventString extension;
    QorEventString timestamp;
    template <class V>
    void VisitFields(V& v) const {
        v.Integer("userId", userId);
        v.String("sdkUserId", sdkUserId);
        v.String("username", username);
        v.String("sdkUsername", sdkUsername);
        v.String("token", token);
        v.String("extension", extension);
        v.String("timestamp", timestamp);
    }
};

struct QorU8SdkLoginFailureEvent : IQorHybridEvent {
    static constexpr const char* kLuaName = "QorU8SdkLoginFailureEvent";
    QorEventString message;
    template <class V>
    void VisitFields(V& v) const {
        v.String("message", message);
    }
};

struct QorU8SdkLogoutEvent : IQorHybridEvent {
    static constexpr const char* kLuaName = "QorU8SdkLogoutEvent";
    template <class V>
    void VisitFields(V&) const {}
};

struct QorPayResult {
    enum class Status : std::int32_t { Fail = 0, Success = 1, Cancel = 2 };
};

struct QorPayEvent : IQorHybridEvent {
    static constexpr const char* kLuaName = "QorPayEvent";
    QorPayResult::Status status = QorPayResult::Status::Fail;
    template <class V>
    void VisitFields(V& v) const {
        v.Integer("status", status);
    }
};

struct QorRedeemCodeEvent : IQorHybridEvent {
    static constexpr const char* kLuaName = "QorRedeemCodeEvent";
    std::int32_t code = 0;
    QorEventString message;
    template <class V>
    void VisitFields(V& v) const {
        v.Integer("code", code);
        v.String("message", message);
    }
};

// The registration table of the hybrid event types; position = id.
using QorHybridEventTypes =
    QorTypeList<MouseDownEvent, QorBeginOverlapEvent, QorEndOverlapEvent, QorOnHitEvent, QorVideoPlayerEvent,
                QorPersonaVisualEffectEvent, QorPersonaSoundEvent, QorPersonaEventEvent, QorAnimationPlayCompleteEvent,
                QorAudioCallbackEvent, QorTorvaneLoginEvent, QorTorvaneLogoutEvent, QorTorvanePayEvent,
                QorTorvaneExitEvent, QorTorvaneAntiAddictionStatusEvent, QorTorvaneCustomerServiceMessageStatusEvent,
                QorTorvaneRedeemGiftEvent, QorHotfixSizeEvent, QorHotfixPathsEvent, QorHotfixDownloadEvent,
                QorHotfixPrograssEvent, QorAudioCsEvent, QorDiskUtlEvent, OrviskChangeItemEvent, QorPersonaVoiceEvent,
                QorU8SdkLoginSuccessEvent, QorU8SdkLoginFailureEvent, QorU8SdkLogoutEvent, QorPayEvent,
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
