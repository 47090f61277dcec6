/*
 * Declares the tunable data of Cuirassier's abilities as structs without methods, then describes
 * each struct with a QOR_DEF macro. In the melee and support abilities the settings nest from the
 * inside out: muzzles sit in a missile volley, the volley in a sub move, the sub move in a
 * setting, and that setting is the template argument of the ability chunk. Blocks that recur are
 * written as macro pairs, one list for members and one for fields, and the two must stay in step.
 * A member without an entry in the field list still compiles but is not named in the definition.
 */
#pragma once
// The abilities of Cuirassier: the scattering particle cannon, the field impact
// and its support form, the casting off of the shell and the ultimates.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/abilities/data/catalogue/catalogue_blocks.h"
#include "game/abilities/data/catalogue/shepherd_type_a/shepherd_type_a.h"

// The blocks that the cannon, the field impact and its support form each declare
// anew. A muzzle of the missile volley: its aim, span and offset.
#define QOR_MUZZLE_LOOP_MEMBERS \
    QOR_AIM_SPAN_MEMBERS        \
    ::qor::FVector3 offset;
// The field list ends without a comma and is passed as macro arguments, while the member list ends
// with a semicolon and stands in a struct with no punctuation after it.
#define QOR_MUZZLE_LOOP_FIELDS QOR_AIM_SPAN_FIELDS, QOR_FIELD(offset)
// The missile volley after its count, with muzzles of the outer type's own kind.
#define QOR_CUIRASSIER_MISSILE_MEMBERS(Muzzle)                           \
    ::qor::fix interval;                                                 \
    QOR_TWO_AREAS_MEMBERS                                                \
    ::qor::ExplosiveBulletSettings bulletSettings;                       \
    std::vector<Muzzle> muzzles;                                         \
    ::qor::QorArchetypeRef<::qor::QorVisualEffectArchetype> muzzleFlash; \
    ::qor::QorAudioEvent fireAudio;                                      \
    bool syncFire = false;
// The order follows the member list. The count is kept out because its name differs by user: count
// in the cannon and the support form, fireCount in the field impact.
#define QOR_CUIRASSIER_MISSILE_FIELDS                                                                                 \
    QOR_FIELD(interval), QOR_TWO_AREAS_FIELDS, QOR_FIELD(bulletSettings), QOR_FIELD(muzzles), QOR_FIELD(muzzleFlash), \
        QOR_FIELD(fireAudio), QOR_FIELD(syncFire)
// The scattered shot after its count, with its fall-off and buff.
#define QOR_CUIRASSIER_SCATTER_MEMBERS                                   \
    ::qor::QorArchetypeRef<::qor::QorVisualEffectArchetype> muzzleFlash; \
    ::qor::QorAudioEvent fireAudio;                                      \
    ::qor::SampleBulletSetting bulletSettings;                           \
    ::qor::FVector3 offset;                                              \
    ::qor::FVector3 direction;                                           \
    QOR_DAMAGE_ATTEN_MEMBERS                                             \
    ::qor::QorChunkRef<::qor::BuffChunk> buff;
// The fire count is left to the users of the block, as the cannon puts a time deviation after it
// and the support form does not. A change here reaches both of them.
#define QOR_CUIRASSIER_SCATTER_FIELDS                                                                                 \
    QOR_FIELD(muzzleFlash), QOR_FIELD(fireAudio), QOR_FIELD(bulletSettings), QOR_FIELD(offset), QOR_FIELD(direction), \
        QOR_DAMAGE_ATTEN_FIELDS, QOR_FIELD(buff)

namespace qor {

// Declared at namespace scope with the outer name as a prefix, because the chunk's base class
// takes the setting as a template argument and a nested type cannot be named before its class has
// begun. The chunk gives the short name back through an alias.
struct MeleeAbilityChunk_NeoScatteringParticleCannon_Cuirassier_MuzzleLoopSettings {
    QOR_MUZZLE_LOOP_MEMBERS
};

// The macro receives this ability's own muzzle type, so the vector here and the one in the field
// impact are different types to the compiler, even though their elements have the same members.
struct MeleeAbilityChunk_NeoScatteringParticleCannon_Cuirassier_MissileShootingSettings {
    fix count;
    QOR_CUIRASSIER_MISSILE_MEMBERS(MeleeAbilityChunk_NeoScatteringParticleCannon_Cuirassier_MuzzleLoopSettings)
};

// The enhancing buff is a second reference beside the buff of the shared block, with a count of
// its own.
struct MeleeAbilityChunk_NeoScatteringParticleCannon_Cuirassier_ScatterShootingSettings {
    fix fireCount;
    fix fireTimeDeviation;
    QOR_CUIRASSIER_SCATTER_MEMBERS
    QorChunkRef<BuffChunk> enhanceBuff;
    // The explicit zero matters for a plain integer, since without an initialiser it could hold an
    // indeterminate value.
    std::int32_t enhanceBuffCount = 0;
};

// Both blocks are held by value, so a sub move carries the scattered shot and the missiles even
// where one of them is left at its defaults.
struct MeleeAbilityChunk_NeoScatteringParticleCannon_Cuirassier_CuirassierSubMove : MeleeAbilitySubMove {
    MeleeAbilityChunk_NeoScatteringParticleCannon_Cuirassier_ScatterShootingSettings scatterSettings;
    MeleeAbilityChunk_NeoScatteringParticleCannon_Cuirassier_MissileShootingSettings missileSettings;
};

struct MeleeAbilityChunk_NeoScatteringParticleCannon_Cuirassier_CuirassierShootingSubMoveSetting
    : MeleeSubMoveSettings {
    MeleeAbilityChunk_NeoScatteringParticleCannon_Cuirassier_CuirassierSubMove subMove;
};

// Has no tuning fields of its own beyond the tag: the numbers arrive through the setting type
// given to the base. The aliases supply the short names that the QOR_DEF_NESTED lines below pair
// with this struct.
struct MeleeAbilityChunk_NeoScatteringParticleCannon_Cuirassier
    : MeleeAbilityChunk<MeleeAbilityChunk_NeoScatteringParticleCannon_Cuirassier_CuirassierShootingSubMoveSetting> {
    using CuirassierShootingSubMoveSetting =
        MeleeAbilityChunk_NeoScatteringParticleCannon_Cuirassier_CuirassierShootingSubMoveSetting;
    using CuirassierSubMove = MeleeAbilityChunk_NeoScatteringParticleCannon_Cuirassier_CuirassierSubMove;
    using ScatterShootingSettings = MeleeAbilityChunk_NeoScatteringParticleCannon_Cuirassier_ScatterShootingSettings;
    using MissileShootingSettings = MeleeAbilityChunk_NeoScatteringParticleCannon_Cuirassier_MissileShootingSettings;
    using MuzzleLoopSettings = MeleeAbilityChunk_NeoScatteringParticleCannon_Cuirassier_MuzzleLoopSettings;
    // Has no QOR_FIELD entry in the definition; QOR_CATALOGUE_TAG is passed there instead, and the
    // same holds for the other tags below.
    QorString tag;
};

// The ability to go to and the animation command are kept as strings, so a misspelled name in them
// does not show at compile time.
struct PerformanceAbilityChunk_UltimateTransIn_Cuirassier : ExtraAbilityChunk {
    QorString tag;
    QorString transferAnimCommand = std::string();
    QorString transferAbilityKey = std::string();
};

struct MeleeAbilityChunk_FieldImpact_Cuirassier_MuzzleLoopSettings {
    QOR_MUZZLE_LOOP_MEMBERS
};

// The same volley block as the cannon's missiles, but with the count called fireCount, so the two
// blocks do not match by field name.
struct MeleeAbilityChunk_FieldImpact_Cuirassier_ShootingSettings {
    fix fireCount;
    QOR_CUIRASSIER_MISSILE_MEMBERS(MeleeAbilityChunk_FieldImpact_Cuirassier_MuzzleLoopSettings)
};

// Joins a hit, a volley and bullet clearing in one sub move. The hit members come from a shared
// macro and the rest is declared here, so the definition has to list both parts.
struct MeleeAbilityChunk_FieldImpact_Cuirassier_CuirassierSubMove : MeleeAbilitySubMove {
    QOR_HIT_SUB_MOVE_MEMBERS
    QorAudioEvent hitEvent;
    MeleeAbilityChunk_FieldImpact_Cuirassier_ShootingSettings shootingSettings;
    // The flag and the radius are separate fields, so a radius can be set while the flag stays
    // false.
    bool clearBullet = false;
    fix clearBulletRadius;
    QorString matterFamily;
};

// The member is called attack here, not subMove as in the cannon and the support form, so code
// written against one name does not compile with the other.
struct MeleeAbilityChunk_FieldImpact_Cuirassier_CuirassierSubMoveSetting : MeleeSubMoveSettings {
    MeleeAbilityChunk_FieldImpact_Cuirassier_CuirassierSubMove attack;
};

struct MeleeAbilityChunk_FieldImpact_Cuirassier
    : MeleeAbilityChunk<MeleeAbilityChunk_FieldImpact_Cuirassier_CuirassierSubMoveSetting> {
    using CuirassierSubMoveSetting = MeleeAbilityChunk_FieldImpact_Cuirassier_CuirassierSubMoveSetting;
    using CuirassierSubMove = MeleeAbilityChunk_FieldImpact_Cuirassier_CuirassierSubMove;
    using ShootingSettings = MeleeAbilityChunk_FieldImpact_Cuirassier_ShootingSettings;
    using MuzzleLoopSettings = MeleeAbilityChunk_FieldImpact_Cuirassier_MuzzleLoopSettings;
    QorString tag;
    // Sits on the chunk and not in the attack, so it is one reference for the whole ability.
    QorChunkRef<BuffChunk> buff;
};

// The blast damage and the spawn offset are held by value, while the bomb itself is an archetype
// reference.
struct PassiveAbilityChunk_CastingOff_Cuirassier_SelfBombSettings {
    QorArchetypeRef<TimeBombArchetype> timeBombArchetype;
    AoeDamageSettings aoeDamageSettings;
    FVector3 spawnOffset;
};

// Derives straight from PassiveAbilityChunk, with no sub move setting as a template argument. The
// casting off is described by flat fields and one nested bomb block.
struct PassiveAbilityChunk_CastingOff_Cuirassier : PassiveAbilityChunk {
    using SelfBombSettings = PassiveAbilityChunk_CastingOff_Cuirassier_SelfBombSettings;
    QorString tag;
    PassiveAbilityChunk_CastingOff_Cuirassier_SelfBombSettings bombSettings;
    QorChunkRef<BuffChunk> defenceBuff;
    // The name says percent, but the default is written as 0.5 and not as 50.
    fix cureHpPercent = fix(0.5);
    QorString transferFormName = std::string();
    QorString transferAbilityName = std::string();
    // Starts at the same 0.5 as cureHpPercent but is a field of its own, so a change to one does
    // not move the other.
    fix healthPercent = fix(0.5);
    fix unshellSlowDuration;
    fix timeScale;
    QorChunkRef<CameraSlideSettingsChunk> cameraSlideSettings;
};

// The bullet data comes from the base chunk; the tag and the buff effect are what this type adds.
struct ShootingAbilityChunk_DoubleBeamGun_Cuirassier : ShootingAbilitySampleBulletChunk {
    QorString tag;
    EverySingleBuffAffect buffAffect;
};

// The fall-off members come from the same macro as those in the scatter block, so a change to that
// macro reaches this struct as well.
struct ShootingAbilityChunk_ScatteringParticleCannon_Cuirassier : ShootingAbilitySampleBulletChunk {
    QorString tag;
    QOR_DAMAGE_ATTEN_MEMBERS
    QorChunkRef<BuffChunk> buff;
};

struct SupportAbilityChunk_FieldImpact_Cuirassier_MuzzleLoopSettings {
    QOR_MUZZLE_LOOP_MEMBERS
};

// Uses the name count as the cannon does, so this block matches the cannon's missile settings
// field for field and differs just in the muzzle type.
struct SupportAbilityChunk_FieldImpact_Cuirassier_MissileShootingSettings {
    fix count;
    QOR_CUIRASSIER_MISSILE_MEMBERS(SupportAbilityChunk_FieldImpact_Cuirassier_MuzzleLoopSettings)
};

// The shared scatter block with a fire count in front: no time deviation and no enhancing buff,
// unlike the cannon's version.
struct SupportAbilityChunk_FieldImpact_Cuirassier_ScatterShootingSettings {
    fix fireCount;
    QOR_CUIRASSIER_SCATTER_MEMBERS
};

// Gathers bullet clearing, a scattered shot, a missile volley and a shield in one sub move. It has
// a clearing radius but no clearBullet flag as in the melee field impact, so the two forms
// describe clearing differently.
struct SupportAbilityChunk_FieldImpact_Cuirassier_CuirassierSubMove : MeleeAbilitySubMove {
    // This whole number is distinct from scatterSettings.fireCount, which is a fix inside the
    // nested block; setting one leaves the other as it was.
    std::int32_t fireCount = 0;
    // Likewise separate from missileSettings.interval, which comes with the missile macro.
    fix interval;
    fix clearBulletRadius;
    QorString matterFamily;
    QorArchetypeRef<QorVisualEffectArchetype> clearEffect;
    FVector3 clearEffectOffset;
    SupportAbilityChunk_FieldImpact_Cuirassier_ScatterShootingSettings scatterSettings;
    SupportAbilityChunk_FieldImpact_Cuirassier_MissileShootingSettings missileSettings;
    // Defender's shelter and ultimate hold the same shield type, so a change to it reaches both
    // mecha.
    ShepherdShieldSettings shieldSettings;
};

struct SupportAbilityChunk_FieldImpact_Cuirassier_CuirassierShootingSubMoveSetting : MeleeSubMoveSettings {
    SupportAbilityChunk_FieldImpact_Cuirassier_CuirassierSubMove subMove;
};

// Built on MeleeAbilityChunk in spite of the Support in its name, so its data has the same sub
// move layers as the cannon.
struct SupportAbilityChunk_FieldImpact_Cuirassier
    : MeleeAbilityChunk<SupportAbilityChunk_FieldImpact_Cuirassier_CuirassierShootingSubMoveSetting> {
    using CuirassierShootingSubMoveSetting =
        SupportAbilityChunk_FieldImpact_Cuirassier_CuirassierShootingSubMoveSetting;
    using CuirassierSubMove = SupportAbilityChunk_FieldImpact_Cuirassier_CuirassierSubMove;
    using ScatterShootingSettings = SupportAbilityChunk_FieldImpact_Cuirassier_ScatterShootingSettings;
    using MissileShootingSettings = SupportAbilityChunk_FieldImpact_Cuirassier_MissileShootingSettings;
    using MuzzleLoopSettings = SupportAbilityChunk_FieldImpact_Cuirassier_MuzzleLoopSettings;
    QorString tag;
};

// Extends the shared damage section members with a sound, so each section can have its own.
struct UltimateAbilityChunk_GeneratngEnergyShooting_Cuirassier_DamageSection {
    QOR_DAMAGE_SECTION_MEMBERS
    QorAudioEvent hitAudio;
};

struct UltimateAbilityChunk_GeneratngEnergyShooting_Cuirassier : UltimateAbilityChunk {
    using DamageSection = UltimateAbilityChunk_GeneratngEnergyShooting_Cuirassier_DamageSection;
    QorString tag;
    // Empty by default, so the sections have to come from the data.
    std::vector<UltimateAbilityChunk_GeneratngEnergyShooting_Cuirassier_DamageSection> sections;
    // A formula kept as text, so a mistake in it does not show at compile time.
    QorString shieldRecoverFormula;
    // One sound for the ability as a whole, next to the hitAudio that each section carries.
    QorAudioEvent hitSound;
    QorString swapKey;
    fix holdDuration;
};

// The separate type gives Cuirassier its own definition name and menu entry over the shared base.
struct UltimateTransferAbilityChunk_Cuirassier : UltimateTransferAbilityChunk {
    QorString tag;
};

}  // namespace qor

// The arguments are the outer struct, the alias inside it, the base and the fields; void stands
// where the struct has no base.
QOR_DEF_NESTED(qor::MeleeAbilityChunk_NeoScatteringParticleCannon_Cuirassier, MuzzleLoopSettings, void,
               QOR_MUZZLE_LOOP_FIELDS);
QOR_DEF_NESTED(qor::MeleeAbilityChunk_NeoScatteringParticleCannon_Cuirassier, MissileShootingSettings, void,
               QOR_FIELD(count), QOR_CUIRASSIER_MISSILE_FIELDS);
QOR_DEF_NESTED(qor::MeleeAbilityChunk_NeoScatteringParticleCannon_Cuirassier, ScatterShootingSettings, void,
               QOR_FIELD(fireCount), QOR_FIELD(fireTimeDeviation), QOR_CUIRASSIER_SCATTER_FIELDS,
               QOR_FIELD(enhanceBuff), QOR_FIELD(enhanceBuffCount));
QOR_DEF_NESTED(qor::MeleeAbilityChunk_NeoScatteringParticleCannon_Cuirassier, CuirassierSubMove,
               qor::MeleeAbilitySubMove, QOR_FIELD(scatterSettings), QOR_FIELD(missileSettings));
QOR_DEF_NESTED(qor::MeleeAbilityChunk_NeoScatteringParticleCannon_Cuirassier, CuirassierShootingSubMoveSetting,
               qor::MeleeSubMoveSettings, QOR_FIELD(subMove));
// The base is spelled out with its template argument. That works because it holds no comma: the
// preprocessor does not respect angle brackets and would split a comma between them into two macro
// arguments.
QOR_DEF_MARKED(qor::MeleeAbilityChunk_NeoScatteringParticleCannon_Cuirassier,
               "MeleeAbilityChunk_NeoScatteringParticleCannon_Cuirassier",
               qor::MeleeAbilityChunk<
                   qor::MeleeAbilityChunk_NeoScatteringParticleCannon_Cuirassier_CuirassierShootingSubMoveSetting>,
               QOR_CATALOGUE_MENU("Cuirassier"), QOR_CATALOGUE_TAG);
// This type and the cannon above use the menu Cuirassier, while the other marked types of this
// mecha use Cuirassier/Cuirassier.
QOR_DEF_MARKED(qor::PerformanceAbilityChunk_UltimateTransIn_Cuirassier,
               "PerformanceAbilityChunk_UltimateTransIn_Cuirassier", qor::ExtraAbilityChunk,
               QOR_CATALOGUE_MENU("Cuirassier"), QOR_CATALOGUE_TAG,
               QOR_FIELD(transferAnimCommand, qor::mark::designerArtist),
               QOR_FIELD(transferAbilityKey, qor::mark::designerArtist));
QOR_DEF_NESTED(qor::MeleeAbilityChunk_FieldImpact_Cuirassier, MuzzleLoopSettings, void, QOR_MUZZLE_LOOP_FIELDS);
QOR_DEF_NESTED(qor::MeleeAbilityChunk_FieldImpact_Cuirassier, ShootingSettings, void, QOR_FIELD(fireCount),
               QOR_CUIRASSIER_MISSILE_FIELDS);
// Inherited members are left to the base that is named here, but the members from the hit macro
// are listed, since they belong to this struct itself.
QOR_DEF_NESTED(qor::MeleeAbilityChunk_FieldImpact_Cuirassier, CuirassierSubMove, qor::MeleeAbilitySubMove,
               QOR_HIT_SUB_MOVE_FIELDS, QOR_FIELD(hitEvent, qor::mark::designerAudio), QOR_FIELD(shootingSettings),
               QOR_FIELD(clearBullet), QOR_FIELD(clearBulletRadius), QOR_FIELD(matterFamily));
QOR_DEF_NESTED(qor::MeleeAbilityChunk_FieldImpact_Cuirassier, CuirassierSubMoveSetting, qor::MeleeSubMoveSettings,
               QOR_FIELD(attack));
QOR_DEF_MARKED(qor::MeleeAbilityChunk_FieldImpact_Cuirassier, "MeleeAbilityChunk_FieldImpact_Cuirassier",
               qor::MeleeAbilityChunk<qor::MeleeAbilityChunk_FieldImpact_Cuirassier_CuirassierSubMoveSetting>,
               QOR_CATALOGUE_MENU("Cuirassier/Cuirassier"), QOR_CATALOGUE_TAG, QOR_FIELD(buff));
QOR_DEF_NESTED(qor::PassiveAbilityChunk_CastingOff_Cuirassier, SelfBombSettings, void, QOR_FIELD(timeBombArchetype),
               QOR_FIELD(aoeDamageSettings), QOR_FIELD(spawnOffset));
// The bomb block bears the mark all, and the other fields listed here bear none.
QOR_DEF_MARKED(qor::PassiveAbilityChunk_CastingOff_Cuirassier, "PassiveAbilityChunk_CastingOff_Cuirassier",
               qor::PassiveAbilityChunk, QOR_CATALOGUE_MENU("Cuirassier/Cuirassier"), QOR_CATALOGUE_TAG,
               QOR_FIELD(bombSettings, qor::mark::all), QOR_FIELD(defenceBuff), QOR_FIELD(cureHpPercent),
               QOR_FIELD(transferFormName), QOR_FIELD(transferAbilityName), QOR_FIELD(healthPercent),
               QOR_FIELD(unshellSlowDuration), QOR_FIELD(timeScale), QOR_FIELD(cameraSlideSettings));
QOR_DEF_MARKED(qor::ShootingAbilityChunk_DoubleBeamGun_Cuirassier, "ShootingAbilityChunk_DoubleBeamGun_Cuirassier",
               qor::ShootingAbilitySampleBulletChunk, QOR_CATALOGUE_MENU("Cuirassier/Cuirassier"), QOR_CATALOGUE_TAG,
               QOR_FIELD(buffAffect));
// The optional mark goes with this use of the buff and not with its type: the scatter blocks list
// a buff of the same type without it.
QOR_DEF_MARKED(qor::ShootingAbilityChunk_ScatteringParticleCannon_Cuirassier,
               "ShootingAbilityChunk_ScatteringParticleCannon_Cuirassier", qor::ShootingAbilitySampleBulletChunk,
               QOR_CATALOGUE_MENU("Cuirassier/Cuirassier"), QOR_CATALOGUE_TAG, QOR_DAMAGE_ATTEN_FIELDS,
               QOR_FIELD(buff, qor::mark::optional));
QOR_DEF_NESTED(qor::SupportAbilityChunk_FieldImpact_Cuirassier, MuzzleLoopSettings, void, QOR_MUZZLE_LOOP_FIELDS);
QOR_DEF_NESTED(qor::SupportAbilityChunk_FieldImpact_Cuirassier, MissileShootingSettings, void, QOR_FIELD(count),
               QOR_CUIRASSIER_MISSILE_FIELDS);
QOR_DEF_NESTED(qor::SupportAbilityChunk_FieldImpact_Cuirassier, ScatterShootingSettings, void, QOR_FIELD(fireCount),
               QOR_CUIRASSIER_SCATTER_FIELDS);
QOR_DEF_NESTED(qor::SupportAbilityChunk_FieldImpact_Cuirassier, CuirassierSubMove, qor::MeleeAbilitySubMove,
               QOR_FIELD(fireCount), QOR_FIELD(interval), QOR_FIELD(clearBulletRadius), QOR_FIELD(matterFamily),
               QOR_FIELD(clearEffect), QOR_FIELD(clearEffectOffset), QOR_FIELD(scatterSettings),
               QOR_FIELD(missileSettings), QOR_FIELD(shieldSettings));
QOR_DEF_NESTED(qor::SupportAbilityChunk_FieldImpact_Cuirassier, CuirassierShootingSubMoveSetting,
               qor::MeleeSubMoveSettings, QOR_FIELD(subMove));
// No QOR_FIELD follows the tag, because the struct adds no other data member; its aliases are
// types and each has its own definition above.
QOR_DEF_MARKED(qor::SupportAbilityChunk_FieldImpact_Cuirassier, "SupportAbilityChunk_FieldImpact_Cuirassier",
               qor::MeleeAbilityChunk<qor::SupportAbilityChunk_FieldImpact_Cuirassier_CuirassierShootingSubMoveSetting>,
               QOR_CATALOGUE_MENU("Cuirassier/Cuirassier"), QOR_CATALOGUE_TAG);
QOR_DEF_NESTED(qor::UltimateAbilityChunk_GeneratngEnergyShooting_Cuirassier, DamageSection, void,
               QOR_DAMAGE_SECTION_FIELDS, QOR_FIELD(hitAudio, qor::mark::designerAudio));
// hitSound is marked optional, while the hitAudio of a section is marked designerAudio and not
// optional.
QOR_DEF_MARKED(qor::UltimateAbilityChunk_GeneratngEnergyShooting_Cuirassier,
               "UltimateAbilityChunk_GeneratngEnergyShooting_Cuirassier", qor::UltimateAbilityChunk,
               QOR_CATALOGUE_MENU("Cuirassier/Cuirassier"), QOR_CATALOGUE_TAG, QOR_FIELD(sections),
               QOR_FIELD(shieldRecoverFormula), QOR_FIELD(hitSound, qor::mark::optional), QOR_FIELD(swapKey),
               QOR_FIELD(holdDuration));
QOR_DEF_MARKED(qor::UltimateTransferAbilityChunk_Cuirassier, "UltimateTransferAbilityChunk_Cuirassier",
               qor::UltimateTransferAbilityChunk, QOR_CATALOGUE_MENU("Cuirassier/Cuirassier"), QOR_CATALOGUE_TAG);
