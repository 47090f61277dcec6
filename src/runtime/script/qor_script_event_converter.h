/*
 * Walks each event record's field description at compile time, so that a field's marks and type
 * choose the Lua push and no event needs push code of its own. The library keeps one converter for
 * each event id behind an untyped base, and GetConverter uses the id to get the typed interface
 * back. Initialize must come first and ThreadedRegisterEvents second, because the converters then
 * hold the type references that the pushed tables name. From then on events can be pushed, until
 * ThreadedUnregisterEvents gives those references up.
 */
#pragma once
// The script event converters: one per hybrid event type. Each registers the
// type's global table (the value of "__type" in every table of that type) and
// turns one event into a Lua table, fields in the order its record lists them.
#include <array>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "runtime/script/qor_command.h"
#include "runtime/script/qor_script_events.h"
#include "script/qor_lua_comp_field.h"
#include "script/qor_lua_lib.h"

namespace qor {

template <class TEvent = void>
class IQorScriptEventConverter;

// The untyped half lets converters of different event types share one array. Registration needs no
// event type, so it sits here, and the typed template below adds the push.
template <>
class IQorScriptEventConverter<void> {
public:
    // Virtual because the library owns its converters through pointers to this base.
    virtual ~IQorScriptEventConverter() = default;
    // Creates the type's global table and holds a reference to it.
    virtual void ThreadedRegister(lua_State* lua) = 0;
    // Pass the state used for registration: a Lua reference means nothing in another state.
    virtual void ThreadedUnregister(lua_State* lua) = 0;
};

template <class TEvent>
class IQorScriptEventConverter : public IQorScriptEventConverter<> {
public:
    // Pushes exactly one table; on failure raises and pushes nothing.
    virtual void ThreadedPushToStack(lua_State* lua, QorScriptedUnityObjectManager* manager, const TEvent& e) = 0;
};

namespace detail {

void PushEventString(lua_State* lua, const QorEventString& value);
// Through the Lua entity database: nil or a failure for an entity without a table.
void PushEventEntity(lua_State* lua, QorEntity entity, bool canBeNull);
// For records that hold an int32 host id instead of a QorEntity. PushEventField makes the same
// call for both, and the member's type picks the overload.
void PushEventEntity(lua_State* lua, std::int32_t hostEntityId, bool canBeNull);
void PushEventObject(lua_State* lua, QorScriptedUnityObjectManager* manager, const QorEngineObject& object,
                     const QorEngineObject& parent);
void PushEventSound(lua_State* lua, const QorSoundEventRef& sound);
void PushEventSounds(lua_State* lua, const std::vector<QorSoundEventRef>& sounds);

// Pushes the value of one described field of e, as its marks and its type say.
template <class Ref, class TEvent>
void PushEventField(lua_State* lua, QorScriptedUnityObjectManager* manager, const TEvent& e) {
    QorLuaStackCheck check(lua, 1);
    constexpr const auto& f = Ref::field;
    using M = typename std::remove_cvref_t<decltype(f)>::Value;
    // Bound by reference, so strings and sound lists are not copied on their way to Lua.
    const M& v = e.*(f.member);
    constexpr QorLuaAs as = f.marks.luaAs;
    // Marks are tested before types because a mark changes what a plain number means. An entityId
    // of 7 marked luaEntityOrNil goes through the entity push; by its type alone it would reach
    // the scripts as the number 7.
    if constexpr (as == QorLuaAs::Entity || as == QorLuaAs::EntityOrNil) {
        PushEventEntity(lua, v, as == QorLuaAs::EntityOrNil);
    } else if constexpr (as == QorLuaAs::RegistryValue) {
        static_assert(std::is_same_v<M, std::int32_t>, "a registry value is held by its int32 reference");
        // Pushes the referenced value and leaves the reference held. A callbackRef still at -2,
        // Lua's LUA_NOREF, normally finds nothing in the registry, so the script sees nil.
        QorLuaLib::lua_rawgeti(lua, QorLuaLib::LUA_REGISTRYINDEX, v);
    } else if constexpr (std::is_same_v<M, QorEngineObject>) {
        if constexpr (f.marks.luaParent.empty()) {
            PushEventObject(lua, manager, v, QorEngineObject());
        } else {
            // The parent is another member of the same event, found by the name in the LuaParent
            // mark: for prefab it is personaData.
            PushEventObject(lua, manager, v, e.*(QorLuaParentRef<Ref>::field.member));
        }
    } else if constexpr (std::is_enum_v<M>) {
        // Scripts get the underlying number, so VideoPlayerEventType::Finished arrives as 2.
        // Renumbering an enumerator therefore changes what the scripts see.
        QorLuaLib::lua_pushinteger(lua, static_cast<std::int64_t>(static_cast<std::underlying_type_t<M>>(v)));
    } else if constexpr (std::is_same_v<M, bool>) {
        // This branch must stay ahead of the integral one, since bool counts as integral in C++.
        // As an integer, false would arrive as 0, which Lua treats as true.
        QorLuaLib::lua_pushboolean(lua, v ? 1 : 0);
    } else if constexpr (std::is_integral_v<M>) {
        // Signed values widen with their sign, unsigned ones without.
        QorLuaLib::lua_pushinteger(lua, static_cast<std::int64_t>(v));
    } else if constexpr (std::is_same_v<M, fix>) {
        QorLuaLib::lua_pushnumber(lua, v);
    } else if constexpr (std::is_same_v<M, QorEventString>) {
        PushEventString(lua, v);
    } else if constexpr (std::is_same_v<M, FVector3>) {
        QorLuaLib::qor_lua_pushvector3(lua, v);
    } else if constexpr (std::is_same_v<M, QorSoundEventRef>) {
        PushEventSound(lua, v);
    } else {
        // The last branch doubles as a guard: a pushed field of a type with no branch here stops
        // the build.
        static_assert(std::is_same_v<M, std::vector<QorSoundEventRef>>, "no script form for this field type");
        PushEventSounds(lua, v);
    }
}

// Pushes the event table with "__type" and room for fieldCount more keys.
void QorBeginEventTable(lua_State* lua, int typeRef, int fieldCount);
// Returns the reference that the converter keeps as typeRef_ and later passes to
// QorBeginEventTable and QorUnregisterEventType.
int QorRegisterEventType(lua_State* lua, const char* luaName);
void QorUnregisterEventType(lua_State* lua, int typeRef);

}  // namespace detail

// The converter of one event type; the fields come from the record's description.
template <QorHybridEvent TEvent>
class QorScriptEventConverter final : public IQorScriptEventConverter<TEvent> {
public:
    void ThreadedRegister(lua_State* lua) override {
        typeRef_ = detail::QorRegisterEventType(lua, QorReflect<TEvent>::schemaName.data());
    }
    void ThreadedUnregister(lua_State* lua) override {
        detail::QorUnregisterEventType(lua, typeRef_);
        // Back to the unregistered value, so typeRef() does not hand out a reference already given
        // up.
        typeRef_ = -2;
    }
    void ThreadedPushToStack(lua_State* lua, QorScriptedUnityObjectManager* manager, const TEvent& e) override {
        const QorLuaStackCheck check(lua, 1);
        // Sizes the table for the pushed fields before any is set; QorVideoPlayerEvent needs room
        // for 2, path and eventType.
        detail::QorBeginEventTable(lua, typeRef_, QorLuaFieldCount<QorLuaPush, TEvent>);
        QorForEachFormField<TEvent>([&]<class Ref>(Ref) {
            // Decided at compile time, so a field without the push mark generates no code.
            if constexpr ((Ref::field.marks.lua & QorLuaPush) != 0) {
                detail::PushEventField<Ref>(lua, manager, e);
                // The value is on top and the table just below it, at -2. Setting the field pops
                // the value, which leaves the table on top for the next one. The key is the script
                // name, so entityId marked with LuaName "entity" is stored as `entity`.
                QorLuaLib::lua_setfield(lua, -2, QorLuaName(Ref::field));
            }
        });
    }
    int typeRef() const { return typeRef_; }

private:
    // -2 is Lua's LUA_NOREF, meaning that no type table is held yet.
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
using QorScriptEventConverter_Qor_Platform_QorChannelSdkLoginSuccessEvent =
    QorScriptEventConverter<QorChannelSdkLoginSuccessEvent>;
using QorScriptEventConverter_Qor_Platform_QorChannelSdkLoginFailureEvent =
    QorScriptEventConverter<QorChannelSdkLoginFailureEvent>;
using QorScriptEventConverter_Qor_Platform_QorChannelSdkLogoutEvent = QorScriptEventConverter<QorChannelSdkLogoutEvent>;
using QorScriptEventConverter_Qor_PayEvent = QorScriptEventConverter<QorPayEvent>;
using QorScriptEventConverter_Qor_RedeemCodeEvent = QorScriptEventConverter<QorRedeemCodeEvent>;

// The converters of the current run, by id.
class QorScriptEventConverterLibrary {
public:
    // New converters for every id, replacing those of an earlier run.
    static void Initialize();
    // Needs the converters made by Initialize.
    static void ThreadedRegisterEvents(lua_State* lua);
    static void ThreadedUnregisterEvents(lua_State* lua);

    // Valid until the next Initialize. Fails before the first one.
    template <QorHybridEvent TEvent>
    static IQorScriptEventConverter<TEvent>& GetConverter() {
        // The cast is not checked at run time. It holds only while the slot of an id contains the
        // converter of exactly that event type, so slots must be filled in the order of
        // QorHybridEventTypes; slot 3, for example, must hold the one for QorOnHitEvent.
        return static_cast<IQorScriptEventConverter<TEvent>&>(*Slot(QorHybridEventId<TEvent>));
    }

private:
    static std::unique_ptr<IQorScriptEventConverter<>>& Slot(int id);
    // One place for each id, so valid ids run from 0 to kQorHybridEventCount - 1, which is 29.
    static std::array<std::unique_ptr<IQorScriptEventConverter<>>, kQorHybridEventCount>& converters_();
};

}  // namespace qor
