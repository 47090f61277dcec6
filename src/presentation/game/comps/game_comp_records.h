/*
 * Supplies the plain values that script components are made of: enumerations for modes and states,
 * and small structs that bundle names, durations, sounds, places and effects. There is no
 * behaviour here, only data and its description. Each enumeration and value record is declared
 * inside the namespace and listed again, member by member, in the QOR_DEF_ENUM and QOR_DEF lines
 * after it, so a member added, renamed or removed in one place must be changed in the other.
 */
#pragma once
// The enumerations and the inline records of the game's script components. A
// settings record is reset by the marks of its description; a settings class (a
// block its owner creates) takes its defaults from its member initialisers.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/defs/qor_special_effect.h"
#include "ecs/archetype.h"
#include "ecs/archetype_builtins.h"
#include "ecs/base_components.h"
#include "ecs/comp_kinds.h"
#include "foundation/defs/def_base.h"
#include "foundation/defs/def_describe.h"
#include "foundation/defs/def_refs.h"
#include "foundation/defs/qor_audio_event.h"
#include "foundation/math/fcolor.h"
#include "foundation/math/fix.h"
#include "foundation/math/fquaternion.h"
#include "foundation/math/fvector2.h"
#include "foundation/math/fvector3.h"
#include "foundation/util/utilities_ranges.h"
#include "game/abilities/data/ability_settings.h"
#include "game/abilities/data/catalogue/giant_boss3.h"
#include "game/abilities/data/catalogue/round_hammer_ii.h"
#include "game/abilities/data/zavuv_battle_types.h"
#include "game/content/data/content_types.h"
#include "physics/qor_physics_layers.h"
#include "platform/engine/base/animation_curve.h"

namespace qor {

// A component whose values live only in the scripts.
struct QorScriptComp {
    // A component that derives from this inherits the Script kind and need not declare compKind;
    // one that declares its own hides this one.
    static constexpr QorCompKind compKind = QorCompKind::Script;
};

// Templates of this subsystem that components refer to.
class TornadoArchetype;

enum class BulletTag : std::int32_t { Energy = 0, Physical = 1 };
// The low bit holds the side (0 left, 1 right) and the next bit the depth (0 far, 1 near), so
// NearLeft is 2 + 0 = 2 and NearRight is 2 + 1 = 3.
enum class ExcavatorBulletAreaStartCorner : std::int32_t { FarLeft = 0, FarRight = 1, NearLeft = 2, NearRight = 3 };
enum class ExcavatorBulletAreaStartAxis : std::int32_t { X = 0, Z = 1 };
enum class FalculaTugType : std::int32_t { MoveToTarget = 0, MoveToCreator = 1 };
// Stop is 3 here and in the rotate and shake states but 4 in both slide states, and
// CameraFollowState has none, so a number must not be carried from one camera enumeration to
// another.
enum class CameraAbilityFollowState : std::int32_t { None = 0, SlideAway = 1, SlideBack = 2, Stop = 3 };
enum class CameraAbilityRotateState : std::int32_t { None = 0, Enter = 1, Exit = 2, Stop = 3 };
enum class CameraAbilitySlideState : std::int32_t { None = 0, Push = 1, Pull = 2, InterruptPull = 3, Stop = 4 };
enum class CameraFollowState : std::int32_t { None = 0, Move = 1 };
enum class CameraShakeState : std::int32_t { None = 0, Start = 1, Keep = 2, Stop = 3 };
enum class CameraSlideState : std::int32_t { None = 0, Enter = 1, Keep = 2, Exit = 3, Stop = 4 };
enum class LineEarlyWaringType : std::int32_t { FollowTarget = 0, DefaultDirection = 1 };
enum class ZavuvSpiritStrengthType : std::int32_t { Stage = 0, Form = 1 };
enum class SkillKeyType : std::int32_t {
    None = 0,
    SkillA = 1,
    SkillB = 2,
    SwitchMemberA = 3,
    SwitchMemberB = 4,
    Dodge = 5,
    SpecialMove = 6
};
enum class ZavuvFormState : std::int32_t { Normal = 0, Dying = 1 };
// Numbered one lower than the same names in ZavuvType: AllyZavuv is 1 here and 2 there. A plain
// cast would turn this AllyZavuv into PlayerZavuv, so convert by name.
enum class OccupationZavuvType : std::int32_t { PlayerZavuv = 0, AllyZavuv = 1 };
enum class ZavuvType : std::int32_t { None = 0, PlayerZavuv = 1, AllyZavuv = 2, EnemyZavuv = 3 };
enum class ZavuvBayInstrumentDisplayType : std::int32_t { Simple = 0, Skeleton = 1 };

// The members have no initialisers; write InfluentialFieldAnimationInfo{} to get each one
// value-initialised, since a plain declaration leaves duration to whatever fix's own constructor
// does.
struct InfluentialFieldAnimationInfo {
    QorString name;
    fix duration;
    QorAudioEvent audio;
};

// Has the same three members as InfluentialFieldAnimationInfo, but with initialisers, so a plain
// declaration already starts value-initialised. The two are unrelated types and do not convert to
// each other.
struct EPClaymoreAnimationInformation {
    QorString name{};
    fix duration{};
    QorAudioEvent audio{};
};

struct EPClaymoreShockInformation {
    QorArchetypeRef<QorVisualEffectArchetype> effectArchetype{};
    QorAudioEvent audio{};
};

struct ShieldAnimationInfo {
    QorString name;
    fix duration;
    QorAudioEvent audio;
};

// position and tangent share a type, so a braced initialiser that swaps them still compiles; keep
// to the order position, tangent, roll.
struct Waypoint {
    FVector3 position;
    FVector3 tangent;
    fix roll;
};

// Nothing in the struct sets visualSize to one. That default stands in the Reset mark of the
// description, so a newly declared record has it only after a reset.
struct ShieldOnHitEffectSettings {
    QorSpecialEffect effect;
    FVector3 visualCenter;
    FVector3 visualSize;
};

struct MotherShipJetEffectInformation {
    QorString socketName = std::string();
    QorArchetypeRef<QorVisualEffectArchetype> effectArchetype{};
};

struct MotherShipPushAreaAnimationInfo {
    QorString name;
    fix duration;
    QorAudioEvent audio;
};

struct ZavuvBayPassway {
    QorString id = std::string();
    FVector3 position{};
    FVector2 size{};
};

// Holds its passways by value, so copying a group copies each of them; a new group starts with an
// empty list.
struct ZavuvBayPasswayGroup {
    std::vector<ZavuvBayPassway> passways{};
};

struct ZavuvBayRoomInstrumentGroup {
    QorString groupId = std::string();
    FVector3 position{};
    // A soft reference, unlike the QorArchetypeRef effect fields of the claymore shock and mother
    // ship jet records; the two reference types are distinct, so keep the kind when moving a
    // field.
    QorArchetypeSoftRef<QorVisualEffectArchetype> emptySelectedTip{};
};

struct ZavuvBayRoomObservationArea {
    FVector3 position{};
    FVector2 size{};
};

}  // namespace qor

QOR_DEF_ENUM(qor::BulletTag, QOR_ENUM_VALUE(Energy), QOR_ENUM_VALUE(Physical));
QOR_DEF_ENUM(qor::ExcavatorBulletAreaStartCorner, QOR_ENUM_VALUE(FarLeft), QOR_ENUM_VALUE(FarRight),
             QOR_ENUM_VALUE(NearLeft), QOR_ENUM_VALUE(NearRight));
QOR_DEF_ENUM(qor::ExcavatorBulletAreaStartAxis, QOR_ENUM_VALUE(X), QOR_ENUM_VALUE(Z));
QOR_DEF_ENUM(qor::FalculaTugType, QOR_ENUM_VALUE(MoveToTarget), QOR_ENUM_VALUE(MoveToCreator));
QOR_DEF_ENUM(qor::CameraAbilityFollowState, QOR_ENUM_VALUE(None), QOR_ENUM_VALUE(SlideAway), QOR_ENUM_VALUE(SlideBack),
             QOR_ENUM_VALUE(Stop));
QOR_DEF_ENUM(qor::CameraAbilityRotateState, QOR_ENUM_VALUE(None), QOR_ENUM_VALUE(Enter), QOR_ENUM_VALUE(Exit),
             QOR_ENUM_VALUE(Stop));
QOR_DEF_ENUM(qor::CameraAbilitySlideState, QOR_ENUM_VALUE(None), QOR_ENUM_VALUE(Push), QOR_ENUM_VALUE(Pull),
             QOR_ENUM_VALUE(InterruptPull), QOR_ENUM_VALUE(Stop));
QOR_DEF_ENUM(qor::CameraFollowState, QOR_ENUM_VALUE(None), QOR_ENUM_VALUE(Move));
QOR_DEF_ENUM(qor::CameraShakeState, QOR_ENUM_VALUE(None), QOR_ENUM_VALUE(Start), QOR_ENUM_VALUE(Keep),
             QOR_ENUM_VALUE(Stop));
QOR_DEF_ENUM(qor::CameraSlideState, QOR_ENUM_VALUE(None), QOR_ENUM_VALUE(Enter), QOR_ENUM_VALUE(Keep),
             QOR_ENUM_VALUE(Exit), QOR_ENUM_VALUE(Stop));
QOR_DEF_ENUM(qor::LineEarlyWaringType, QOR_ENUM_VALUE(FollowTarget), QOR_ENUM_VALUE(DefaultDirection));
QOR_DEF_ENUM(qor::ZavuvSpiritStrengthType, QOR_ENUM_VALUE(Stage), QOR_ENUM_VALUE(Form));
QOR_DEF_ENUM(qor::SkillKeyType, QOR_ENUM_VALUE(None), QOR_ENUM_VALUE(SkillA), QOR_ENUM_VALUE(SkillB),
             QOR_ENUM_VALUE(SwitchMemberA), QOR_ENUM_VALUE(SwitchMemberB), QOR_ENUM_VALUE(Dodge),
             QOR_ENUM_VALUE(SpecialMove));
QOR_DEF_ENUM(qor::ZavuvFormState, QOR_ENUM_VALUE(Normal), QOR_ENUM_VALUE(Dying));
QOR_DEF_ENUM(qor::OccupationZavuvType, QOR_ENUM_VALUE(PlayerZavuv), QOR_ENUM_VALUE(AllyZavuv));
QOR_DEF_ENUM(qor::ZavuvType, QOR_ENUM_VALUE(None), QOR_ENUM_VALUE(PlayerZavuv), QOR_ENUM_VALUE(AllyZavuv),
             QOR_ENUM_VALUE(EnemyZavuv));
QOR_DEF_ENUM(qor::ZavuvBayInstrumentDisplayType, QOR_ENUM_VALUE(Simple), QOR_ENUM_VALUE(Skeleton));

// The void argument stands where a template's description names its base: these records have none.
QOR_DEF(qor::InfluentialFieldAnimationInfo, "InfluentialFieldAnimationInfo", void, QOR_FIELD(name), QOR_FIELD(duration),
        QOR_FIELD(audio, qor::mark::designerAudio));
QOR_DEF(qor::EPClaymoreAnimationInformation, "EPClaymoreAnimationInformation", void, QOR_FIELD(name),
        QOR_FIELD(duration), QOR_FIELD(audio, qor::mark::designerAudio));
// The effect template carries the designerAudio mark as well as the sound; in the animation
// records only the sound does.
QOR_DEF(qor::EPClaymoreShockInformation, "EPClaymoreShockInformation", void,
        QOR_FIELD(effectArchetype, qor::mark::designerAudio), QOR_FIELD(audio, qor::mark::designerAudio));
QOR_DEF(qor::ShieldAnimationInfo, "ShieldAnimationInfo", void, QOR_FIELD(name), QOR_FIELD(duration),
        QOR_FIELD(audio, qor::mark::designerAudio));
QOR_DEF(qor::Waypoint, "Waypoint", void, QOR_FIELD(position, qor::mark::designerArtist),
        QOR_FIELD(tangent, qor::mark::designerArtist), QOR_FIELD(roll, qor::mark::designerArtist));
QOR_DEF(qor::ShieldOnHitEffectSettings, "ShieldOnHitEffectSettings", void,
        QOR_FIELD(effect, qor::mark::designerArtist, qor::mark::resetFresh),
        QOR_FIELD(visualCenter, qor::mark::designerArtist),
        QOR_FIELD(visualSize, qor::mark::designerArtist, qor::mark::Reset{qor::FVector3::one}));
QOR_DEF(qor::MotherShipJetEffectInformation, "MotherShipJetEffectInformation", void, QOR_FIELD(socketName),
        QOR_FIELD(effectArchetype));
QOR_DEF(qor::MotherShipPushAreaAnimationInfo, "MotherShipPushAreaAnimationInfo", void, QOR_FIELD(name),
        QOR_FIELD(duration), QOR_FIELD(audio, qor::mark::designerAudio));
// No field of the four bay records carries a mark, so their starting values come from the member
// initialisers above and not from a reset default.
QOR_DEF(qor::ZavuvBayPassway, "ZavuvBayPassway", void, QOR_FIELD(id), QOR_FIELD(position), QOR_FIELD(size));
QOR_DEF(qor::ZavuvBayPasswayGroup, "ZavuvBayPasswayGroup", void, QOR_FIELD(passways));
QOR_DEF(qor::ZavuvBayRoomInstrumentGroup, "ZavuvBayRoomInstrumentGroup", void, QOR_FIELD(groupId), QOR_FIELD(position),
        QOR_FIELD(emptySelectedTip));
QOR_DEF(qor::ZavuvBayRoomObservationArea, "ZavuvBayRoomObservationArea", void, QOR_FIELD(position), QOR_FIELD(size));
