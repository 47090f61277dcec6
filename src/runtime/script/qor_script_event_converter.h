#pragma once
// The script event converters: one per hybrid event type. Each registers the
// type's global table (the value of "__type" in every table of that type) and
// turns one event into a Lua table, fields in the order its record lists them.
#include <array>
#include <cstdint>
#include <memory>

#include "runtime/script/qor_command.h"
#include "runtime/script/qor_script_events.h"
#include "script/qor_lua_lib.h"

namespace qor {

template <class TEvent = void>
class IQorScriptEventConverter;

template <>
class IQorScriptEventConverter<void> {
public:
    virtual ~IQorScriptEventConverter() = default;
    // Creates the type's global table and holds a reference to it.
    virtual void ThreadedRegister(lua_State* lua) = 0;
    virtual void ThreadedUnregister(lua_State* lua) = 0;
};

template <class TEvent>
class IQorScriptEventConverter : public IQorScriptEventConverter<> {
public:
    // Pushes exactly one table; on failure raises and pushes nothing.
    virtual void ThreadedPushToStack(lua_State* lua, QorScriptedUnityObjectManager* manager, const TEvent& e) = 0;
};

namespace detail {

// Pushes the value of one field and sets it on the event table on top.
class QorScriptEventFieldPusher {
public:
    QorScriptEventFieldPusher(lua_State* lua, QorScriptedUnityObjectManager* manager) : L_(lua), manager_(manager) {}

    template <class T>
    requires(std::is_integral_v<T> || std::is_enum_v<T>) void Integer(const char* key, T value) {
        if constexpr (std::is_enum_v<T>) {
            PushInteger(key, static_cast<std::int64_t>(static_cast<std::underlying_type_t<T>>(value)));
        } else {
            PushInteger(key, static_cast<std::int64_t>(value));
        }
    }
    void Number(const char* key, fix value);
    void Boolean(const char* key, bool value);
    void String(const char* key, const QorEventString& value);
    void Vector3(const char* key, const FVector3& value);
    // Through the Lua entity database: nil or a failure for an entity without a table.
    void Entity(const char* key, QorEntity entity, bool canBeNull);
    void Entity(const char* key, std::int32_t hostEntityId, bool canBeNull);
    void Object(const char* key, const QorEngineObject& object, const QorEngineObject& parent);
    void Sound(const char* key, const QorSoundEventRef& sound);
    void SoundList(const char* key, const std::vector<QorSoundEventRef>& sounds);
    void RegistryValue(const char* key, std::int32_t reference);

private:
    void PushInteger(const char* key, std::int64_t value);
    void PushSound(const QorSoundEventRef& sound);

    lua_State* L_;
    QorScriptedUnityObjectManager* manager_;
};

// Counts the fields a record's VisitFields lists, so the table is sized once.
struct QorScriptEventFieldCounter {
    int count = 0;
    template <class... A>
    void Integer(A&&...) {
        ++count;
    }
    template <class... A>
    void Number(A&&...) {
        ++count;
    }
    template <class... A>
    void Boolean(A&&...) {
        ++count;
    }
    template <class... A>
    void String(A&&...) {
        ++count;
    }
    template <class... A>
    void Vector3(A&&...) {
        ++count;
    }
    template <class... A>
    void Entity(A&&...) {
        ++count;
    }
    template <class... A>
    void Object(A&&...) {
        ++count;
    }
    template <class... A>
    void Sound(A&&...) {
        ++count;
    }
    template <class... A>
    void SoundList(A&&...) {
        ++count;
    }
    template <class... A>
    void RegistryValue(A&&...) {
        ++count;
    }
};

// Pushes the event table with "__type" and room for fieldCount more keys.
void QorBeginEventTable(lua_State* lua, int typeRef, int fieldCount);
int QorRegisterEventType(lua_State* lua, const char* luaName);
void QorUnregisterEventType(lua_State* lua, int typeRef);

}  // namespace detail

// The converter of one event type; the fields come from the record's VisitFields.
template <QorHybridEvent TEvent>
class QorScriptEventConverter final : public IQorScriptEventConverter<TEvent> {
public:
    void ThreadedRegister(lua_State* lua) override { typeRef_ = detail::QorRegisterEventType(lua, TEvent::kLuaName); }
    void ThreadedUnregister(lua_State* lua) override {
        detail::QorUnregisterEventType(lua, typeRef_);
        typeRef_ = -2;
    }
    void ThreadedPushToStack(lua_State* lua, QorScriptedUnityObjectManager* manager, const TEvent& e) override {
        const QorLuaStackCheck check(lua, 1);
        detail::QorScriptEventFieldCounter counter;
        e.VisitFields(counter);
        detail::QorBeginEventTable(lua, typeRef_, counter.count);
        detail::QorScriptEventFieldPusher pusher(lua, manager);
        e.VisitFields(pusher);
    }
    int typeRef() const { return typeRef_; }

private:
    int typeRef_ = -2;
};

// The converters under their names.
using QorScriptEventConverter_Samples_Demo05_MouseDownEvent = QorScriptEventConverter<MouseDownEvent>;
using QorScriptEventConverter_Qor_Physics_QorBeginOverlapEvent = QorScriptEventConverter<QorBeginOverlapEvent>;
using QorScriptEventConverter_Qor_Physics_QorEndOverlapEvent = QorScriptEventConverter<QorEndOverlapEvent>;
using QorScriptEventConverter_Qor_Physics_QorOnHitEvent = QorScriptEventConverter<QorOnHitEvent>;
using QorScriptEventConverter_Qor_Video_QorVideoPlayerEvent = QorScriptEventConverter<QorVideoPlayerEvent>;
using QorScriptEventConverter_Qor_Animator_QorPersonaVisualEffectEvent =
    QorScriptEventConverter<QorPersonaVisualEffectEvent>;
using QorScriptEventConverter_Qor_Animator_QorPersonaSoundEvent = QorScriptEventConverter<QorPersonaSoundEvent>;
using QorScriptEventConverter_Qor_Animator_QorPersonaEventEvent = QorScriptEventConverter<QorPersonaEventEvent>;
using QorScriptEventConverter_Qor_Systems_QorAnimationPlayEvent =
    QorScriptEventConverter<QorAnimationPlayCompleteEvent>;
using QorScriptEventConverter_Qor_Audio_QorAudioCallbackEvent = QorScriptEventConverter<QorAudioCallbackEvent>;
using QorScriptEventConverter_Qor_Platform_QorTorvaneLoginEvent = QorScriptEventConverter<QorTorvaneLoginEvent>;
using QorScriptEventConverter_Qor_Platform_QorTorvaneLogoutEvent = QorScriptEventConverter<QorTorvaneLogoutEvent>;
using QorScriptEventConverter_Qor_Platform_QorTorvanePayEvent = QorScriptEventConverter<QorTorvanePayEvent>;
using QorScriptEventConverter_Qor_Platform_QorTorvaneExitEvent = QorScriptEventConverter<QorTorvaneExitEvent>;
using QorScriptEventConverter_Qor_Platform_QorTorvaneAntiAddictionStatusEvent =
    QorScriptEventConverter<QorTorvaneAntiAddictionStatusEvent>;
using QorScriptEventConverter_Qor_Platform_QorTorvaneCustomerServiceMessageStatusEvent =
    QorScriptEventConverter<QorTorvaneCustomerServiceMessageStatusEvent>;
using QorScriptEventConverter_Qor_Platform_QorTorvaneRedeemGiftEvent =
    QorScriptEventConverter<QorTorvaneRedeemGiftEvent>;
using QorScriptEventConverter_Qor_Hotfix_SizeEvent = QorScriptEventConverter<QorHotfixSizeEvent>;
using QorScriptEventConverter_Qor_Hotfix_PathsEvent = QorScriptEventConverter<QorHotfixPathsEvent>;
using QorScriptEventConverter_Qor_Hotfix_DownloadEvent = QorScriptEventConverter<QorHotfixDownloadEvent>;
using QorScriptEventConverter_Qor_Hotfix_PrograssEvent = QorScriptEventConverter<QorHotfixPrograssEvent>;
using QorScriptEventConverter_Qor_Audio_CsEvent = QorScriptEventConverter<QorAudioCsEvent>;
using QorScriptEventConverter_Qor_DiskUtlEvent = QorScriptEventConverter<QorDiskUtlEvent>;
using QorScriptEventConverter_Qor_OrviskChangeItemEvent = QorScriptEventConverter<OrviskChangeItemEvent>;
using QorScriptEventConverter_Qor_Animator_QorPersonaVoiceEvent = QorScriptEventConverter<QorPersonaVoiceEvent>;
using QorScriptEventConverter_Qor_Platform_QorU8SdkLoginSuccessEvent =
    QorScriptEventConverter<QorU8SdkLoginSuccessEvent>;
using QorScriptEventConverter_Qor_Platform_QorU8SdkLoginFailureEvent =
    QorScriptEventConverter<QorU8SdkLoginFailureEvent>;
using QorScriptEventConverter_Qor_Platform_QorU8SdkLogoutEvent = QorScriptEventConverter<QorU8SdkLogoutEvent>;
using QorScriptEventConverter_Qor_PayEvent = QorScriptEventConverter<QorPayEvent>;
using QorScriptEventConverter_Qor_RedeemCodeEvent = QorScriptEventConverter<QorRedeemCodeEvent>;

// The converters of the current run, by id.
class QorScriptEventConverterLibrary {
public:
    // New converters for every id, replacing those of an earlier run.
    static void Initialize();
    static void ThreadedRegisterEvents(lua_State* lua);
    static void ThreadedUnregisterEvents(lua_State* lua);

    // Valid until the next Initialize. Fails before the first one.
    template <QorHybridEvent TEvent>
    static IQorScriptEventConverter<TEvent>& GetConverter() {
        return static_cast<IQorScriptEventConverter<TEvent>&>(*Slot(QorHybridEventId<TEvent>));
    }

private:
    static std::unique_ptr<IQorScriptEventConverter<>>& Slot(int id);
    static std::array<std::unique_ptr<IQorScriptEventConverter<>>, kQorHybridEventCount>& converters_();
};

}  // namespace qor
