/*
 * Declares the settings structs of HalberdII's abilities and registers each with a QOR_DEF macro.
 * The full fire comes in two kinds, each with an active and an ultimate form: the plain kind
 * shares a section struct, and the neo kind shares a pair of macros for its volley. Other
 * abilities combine common damage, bullet and buff settings with a few members of their own. The
 * definitions below the namespace repeat the base and the fields of every struct, so both halves
 * have to be edited together.
 */
#pragma once
// The abilities of HalberdII: the full fire and its neo form, the location scan,
// the fire support, the guided missile and the death mark.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/abilities/data/catalogue/catalogue_blocks.h"

// The volley that the neo full fire and its ultimate each declare.
#define QOR_NEO_FULL_FIRE_MEMBERS                                        \
    ::qor::fix count;                                                    \
    ::qor::fix interval;                                                 \
    ::qor::ExplosiveBulletSettings bulletSettings;                       \
    std::vector<::qor::MuzzleLoopSetting> muzzleLoopSettings;            \
    ::qor::QorArchetypeRef<::qor::QorVisualEffectArchetype> muzzleFlash; \
    ::qor::QorAudioEvent fireAudio;                                      \
    bool syncFire = false;                                               \
    QOR_TWO_AREAS_MEMBERS                                                \
    ::qor::EverySingleBuffAffect buffAffect;                             \
    ::qor::fix damageAttenRatio;                                         \
    ::qor::fix minDamageAttenRatio;
// Follows the order of the members above, with QOR_TWO_AREAS_FIELDS in the place of
// QOR_TWO_AREAS_MEMBERS. Types in the members macro are written from the global namespace, so the
// macro does not depend on where it is expanded.
#define QOR_NEO_FULL_FIRE_FIELDS                                                                     \
    QOR_FIELD(count), QOR_FIELD(interval), QOR_FIELD(bulletSettings), QOR_FIELD(muzzleLoopSettings), \
        QOR_FIELD(muzzleFlash), QOR_FIELD(fireAudio), QOR_FIELD(syncFire), QOR_TWO_AREAS_FIELDS,     \
        QOR_FIELD(buffAffect), QOR_FIELD(damageAttenRatio), QOR_FIELD(minDamageAttenRatio)

namespace qor {

// Reference targets, named only.
class ExcavatorBulletAreaArchetype;
// Incomplete in this header, which is enough for a template argument of QorArchetypeRef; code that
// uses its members needs the full declaration.
class ExcavatorBulletPointArchetype;

// One timed step of the plain full fire. The active and the ultimate form both keep a list of
// these, so a new field here shows up in both.
struct HalberdIIFullFireSection {
    fix time;
    QorArchetypeRef<ExcavatorBulletAreaArchetype> areaArchetype;
    FVector3 createPosition;
};

// Derives from ActiveAbilityChunk, not from the melee template, so subMoves is an ordinary member
// with sections that have no sub-move base.
struct MeleeAbilityChunk_FullFire_HalberdII : ActiveAbilityChunk {
    QorString tag;
    std::vector<HalberdIIFullFireSection> subMoves;
    // One set of damage settings for the whole ability: the sections carry a time, an area and a
    // position but no damage of their own.
    AoeDamageSettings aoeDamageSettings;
    QorAudioEvent explosiveAudio;
    // The ultimate form has no such field, so code that serves both forms cannot read it from
    // either one.
    fix stunAdjustment = fix(1000);
};

// Adds commands, loop sounds and a loop effect around the shared volley. The ultimate form further
// down has the volley and its tag, nothing more.
struct MeleeAbilityChunk_NeoFullFire_HalberdII : ActiveAbilityChunk {
    QorString tag;
    QorString startCommand = std::string();
    QorString executeCommand = std::string();
    // Brings in count and interval as fix values, so count is not an integer and a loop over it
    // needs a conversion. It also brings syncFire, which starts as false.
    QOR_NEO_FULL_FIRE_MEMBERS
    QorAudioEvent loopStartAudioEvent;
    QorAudioEvent loopStopAudioEvent;
    QorArchetypeRef<QorVisualEffectArchetype> loopEffect;
    fix loopEffectDestroyDelay;
    QorChunkRef<AbilityVisualEffectTimelineChunk> visualEffectTimeline;
};

// The volume of the scan is described here by offset, radius and height, beside the buff and the
// effect that belong to it.
struct HalberdIILocationScanMeleeAbilitySubMove : MeleeAbilitySubMove {
    FVector3 offset;
    fix radius;
    fix height;
    QorChunkRef<BuffChunk> buff;
    // Starts at 0, so a new sub-move names no amount until the data sets one.
    std::int32_t buffNum = 0;
    QorArchetypeRef<QorVisualEffectArchetype> visualEffect;
    FVector3 visualEffectOffset;
    FVector3 visualEffectScale;
    QorAudioEvent hitAudio;
};

// Has an effect reference of its own, apart from the one inside subMove. This one is marked
// optional in the definition and the inner one is not.
struct HalberdIILocationScanMeleeSubMoveSettings : MeleeSubMoveSettings {
    QorArchetypeRef<QorVisualEffectArchetype> visualEffectArchetype;
    HalberdIILocationScanMeleeAbilitySubMove subMove;
};

struct MeleeAbilityChunk_LocationScan_HalberdII : MeleeAbilityChunk<HalberdIILocationScanMeleeSubMoveSettings> {
    QorString tag;
    bool immediately = false;
    fix setSpeed;
    QorAudioEvent pressAudio;
    QorAudioEvent releaseAudio;
    QorAudioEvent debuffAudio;
    // A second buff reference, separate from the one in the sub-move; only this one is marked
    // optional.
    QorChunkRef<BuffChunk> addBuff;
    AoeDamageSettings aoeDamageSettings;
};

struct PassiveAbilityChunk_FireSupport_HalberdII : PassiveAbilityChunk {
    QorString tag;
    // An expression kept as text, like incrementRate below, so neither can be used in arithmetic
    // before it is evaluated.
    QorString probability;
    QorArchetypeRef<ExcavatorBulletPointArchetype> pointArchetype;
    AoeDamageSettings aoeDamageSettings;
    QorString incrementRate;
    QorAudioEvent mortarAudio;
    // An ExplosiveBulletSettings, whereas the member with the same name in the death mark ability
    // is a MissileSettings; the two cannot be exchanged.
    ExplosiveBulletSettings missileSettings;
    FVector3 offset;
    FVector3 direction;
    std::int32_t scanCountRequirement = 0;
    QorChunkRef<BuffChunk> buff;
};

// The bullet type is chosen by the template argument, and the definition has to repeat the same
// argument in its base. The area damage is held apart from it.
struct ShootingAbilityChunk_GuidedMissile_HalberdII : ShootingAbilityChunkOf<AoeBulletSetting> {
    QorString tag;
    // Refers to a BuffTagRecord through a record reference, not to a BuffChunk as the buff members
    // elsewhere here do.
    QorSingletonRecordRef<BuffTagRecord> buffTag;
    QorString incrementRate;
    AoeDamageSettings aoeDamageSettings;
};

// Describes the marked box and its effect, each with its own offset, so moving the box leaves the
// effect offset as it was.
struct DeathMarkSettings {
    FVector3 offset;
    FVector3 size;
    QorArchetypeRef<QorVisualEffectArchetype> visualEffect;
    FVector3 visualEffectOffset;
};

struct SwitchInAbilityChunk_DeathMark_HalberdII : ActiveAbilityChunk {
    QorString tag;
    QorString animationCommand = std::string();
    DeathMarkSettings deathMarkSettings;
    MissileSettings missileSettings;
    AoeDamageSettings aoeDamageSettings;
    // Defaults to 100 here against 1000 in the plain full fire, so data that relies on the default
    // gets a different value in each ability.
    fix stunAdjustment = fix(100);
};

// Repeats the members of the active form apart from stunAdjustment, but on the ultimate base; no
// common struct joins them, so a change to one must be made in the other by hand.
struct UltimateAbilityChunk_FullFire_HalberdII : UltimateAbilityChunk {
    QorString tag;
    std::vector<HalberdIIFullFireSection> subMoves;
    AoeDamageSettings aoeDamageSettings;
    QorAudioEvent explosiveAudio;
};

struct UltimateAbility_NeoFullFire_HalberdII : UltimateAbilityChunk {
    QorString tag;
    QOR_NEO_FULL_FIRE_MEMBERS
};

}  // namespace qor

QOR_DEF(qor::HalberdIIFullFireSection, "HalberdIIFullFireSection", void, QOR_FIELD(time), QOR_FIELD(areaArchetype),
        QOR_FIELD(createPosition));
QOR_DEF_MARKED(qor::MeleeAbilityChunk_FullFire_HalberdII, "MeleeAbilityChunk_FullFire_HalberdII",
               qor::ActiveAbilityChunk, QOR_CATALOGUE_MENU("HalberdII"), QOR_CATALOGUE_TAG, QOR_FIELD(subMoves),
               QOR_FIELD(aoeDamageSettings), QOR_FIELD(explosiveAudio), QOR_FIELD(stunAdjustment));
// The shared list sits between the commands and the loop fields, in the order in which the struct
// declares them.
QOR_DEF_MARKED(qor::MeleeAbilityChunk_NeoFullFire_HalberdII, "MeleeAbilityChunk_NeoFullFire_HalberdII",
               qor::ActiveAbilityChunk, QOR_CATALOGUE_MENU("HalberdII"), QOR_CATALOGUE_TAG, QOR_FIELD(startCommand),
               QOR_FIELD(executeCommand), QOR_NEO_FULL_FIRE_FIELDS, QOR_FIELD(loopStartAudioEvent),
               QOR_FIELD(loopStopAudioEvent), QOR_FIELD(loopEffect), QOR_FIELD(loopEffectDestroyDelay),
               QOR_FIELD(visualEffectTimeline));
QOR_DEF(qor::HalberdIILocationScanMeleeAbilitySubMove, "HalberdIILocationScanMeleeAbilitySubMove",
        qor::MeleeAbilitySubMove, QOR_FIELD(offset), QOR_FIELD(radius), QOR_FIELD(height), QOR_FIELD(buff),
        QOR_FIELD(buffNum), QOR_FIELD(visualEffect), QOR_FIELD(visualEffectOffset), QOR_FIELD(visualEffectScale),
        QOR_FIELD(hitAudio, qor::mark::designerAudio));
// The effect is the only optional field; the sub-move is listed without a mark.
QOR_DEF(qor::HalberdIILocationScanMeleeSubMoveSettings, "HalberdIILocationScanMeleeSubMoveSettings",
        qor::MeleeSubMoveSettings, QOR_FIELD(visualEffectArchetype, qor::mark::optional), QOR_FIELD(subMove));
QOR_DEF_MARKED(qor::MeleeAbilityChunk_LocationScan_HalberdII, "MeleeAbilityChunk_LocationScan_HalberdII",
               qor::MeleeAbilityChunk<qor::HalberdIILocationScanMeleeSubMoveSettings>, QOR_CATALOGUE_MENU("HalberdII"),
               QOR_CATALOGUE_TAG, QOR_FIELD(immediately), QOR_FIELD(setSpeed),
               QOR_FIELD(pressAudio, qor::mark::designerAudio), QOR_FIELD(releaseAudio, qor::mark::designerAudio),
               QOR_FIELD(debuffAudio, qor::mark::designerAudio), QOR_FIELD(addBuff, qor::mark::optional),
               QOR_FIELD(aoeDamageSettings));
// The marks differ by field: two are expressions, and the mortar sound is both a designer audio
// field and optional.
QOR_DEF_MARKED(qor::PassiveAbilityChunk_FireSupport_HalberdII, "PassiveAbilityChunk_FireSupport_HalberdII",
               qor::PassiveAbilityChunk, QOR_CATALOGUE_MENU("HalberdII"), QOR_CATALOGUE_TAG,
               QOR_FIELD(probability, qor::mark::expression), QOR_FIELD(pointArchetype), QOR_FIELD(aoeDamageSettings),
               QOR_FIELD(incrementRate, qor::mark::expression),
               QOR_FIELD(mortarAudio, qor::mark::designerAudio, qor::mark::optional), QOR_FIELD(missileSettings),
               QOR_FIELD(offset), QOR_FIELD(direction), QOR_FIELD(scanCountRequirement), QOR_FIELD(buff));
QOR_DEF_MARKED(qor::ShootingAbilityChunk_GuidedMissile_HalberdII, "ShootingAbilityChunk_GuidedMissile_HalberdII",
               qor::ShootingAbilityChunkOf<qor::AoeBulletSetting>, QOR_CATALOGUE_MENU("HalberdII"), QOR_CATALOGUE_TAG,
               QOR_FIELD(buffTag), QOR_FIELD(incrementRate, qor::mark::expression), QOR_FIELD(aoeDamageSettings));
QOR_DEF(qor::DeathMarkSettings, "DeathMarkSettings", void, QOR_FIELD(offset), QOR_FIELD(size), QOR_FIELD(visualEffect),
        QOR_FIELD(visualEffectOffset));
// The animation command is marked designerArtist, a mark that no other field in this header has.
QOR_DEF_MARKED(qor::SwitchInAbilityChunk_DeathMark_HalberdII, "SwitchInAbilityChunk_DeathMark_HalberdII",
               qor::ActiveAbilityChunk, QOR_CATALOGUE_MENU("HalberdII"), QOR_CATALOGUE_TAG,
               QOR_FIELD(animationCommand, qor::mark::designerArtist), QOR_FIELD(deathMarkSettings),
               QOR_FIELD(missileSettings), QOR_FIELD(aoeDamageSettings), QOR_FIELD(stunAdjustment));
QOR_DEF_MARKED(qor::UltimateAbilityChunk_FullFire_HalberdII, "UltimateAbilityChunk_FullFire_HalberdII",
               qor::UltimateAbilityChunk, QOR_CATALOGUE_MENU("HalberdII"), QOR_CATALOGUE_TAG, QOR_FIELD(subMoves),
               QOR_FIELD(aoeDamageSettings), QOR_FIELD(explosiveAudio));
QOR_DEF_MARKED(qor::UltimateAbility_NeoFullFire_HalberdII, "UltimateAbility_NeoFullFire_HalberdII",
               qor::UltimateAbilityChunk, QOR_CATALOGUE_MENU("HalberdII"), QOR_CATALOGUE_TAG, QOR_NEO_FULL_FIRE_FIELDS);
