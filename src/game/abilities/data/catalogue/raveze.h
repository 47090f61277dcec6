/*
 * Holds the tuning data of one mecha's abilities as plain structs without methods, then describes
 * each struct to the definition system. The smaller blocks come first because the ability chunks
 * embed them by value or pass them to a base template, both of which need the name declared
 * earlier. After the namespace closes, each struct gets an entry that names its base and lists its
 * own fields. The two halves must change together: a member added to a struct but not to its entry
 * stays outside the description. Inherited fields belong to the base's description and are not
 * listed again.
 */
#pragma once
// The abilities of Raveze; its series of slashes builds on Matsumoto's charge punch.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/abilities/data/catalogue/catalogue_blocks.h"
#include "game/abilities/data/catalogue/matsumoto.h"

namespace qor {

// The explosive projectile data comes from the base. The offsets form a list of free length, so
// code that indexes it has to check the size first; an empty list is a valid value of the type.
struct ShootingAbilityChunk_BeaconGrenade_Raveze : ProjectileExplosiveShootingAbilityChunk {
    QorString tag;
    std::vector<FVector3> defaultTargetOffsets;
};

// An ordinary bullet setting extended with its own moment and place of spawning, so one slash can
// fire a bullet apart from its hit.
struct MeleeAbilityChunk_DarkDoubleSlash_Raveze_SubMove_BulletSettings : SampleBulletSetting {
    fix performTime;
    FVector3 spawnOffset;
};

// One slash joins three results: area damage with its effects, a bullet, and a buff with a
// separate chance. Both slashes use this type, so a member added here appears in each of them.
struct MeleeAbilityChunk_DarkDoubleSlash_Raveze_SubMove : MeleeAbilitySubMove {
    using BulletSettings = MeleeAbilityChunk_DarkDoubleSlash_Raveze_SubMove_BulletSettings;
    AoeDamageSettings aoeDamageSettings;
    HitVisualEffectSettings hitVisualEffectSettings;
    QorAudioEvent hitEvent;
    MeleeAbilityChunk_DarkDoubleSlash_Raveze_SubMove_BulletSettings bulletSettings;
    QorChunkRef<BuffChunk> buff;
    fix buffChance;
};

struct MeleeAbilityChunk_DarkDoubleSlash_Raveze_SubMoveSettings : MeleeSubMoveSettings {
    MeleeAbilityChunk_DarkDoubleSlash_Raveze_SubMove firstAttack;
    MeleeAbilityChunk_DarkDoubleSlash_Raveze_SubMove secondAttack;
};

// The settings type is declared outside the struct because a base clause cannot name a type nested
// in the class being defined. The aliases then give it back its short nested name.
struct MeleeAbilityChunk_DarkDoubleSlash_Raveze
    : MeleeAbilityChunk<MeleeAbilityChunk_DarkDoubleSlash_Raveze_SubMoveSettings> {
    using SubMoveSettings = MeleeAbilityChunk_DarkDoubleSlash_Raveze_SubMoveSettings;
    using SubMove = MeleeAbilityChunk_DarkDoubleSlash_Raveze_SubMove;
    QorString tag;
};

// Both bounds start at -1 while enable is false, so an untouched state differs from one whose
// window begins at 0.
struct MeleeAbilityChunk_SeriesOfSlash_Raveze_SeriesOfSlashState {
    bool enable = false;
    fix start = fix(-1);
    fix finish = fix(-1);
};

struct MeleeAbilityChunk_SeriesOfSlash_Raveze : SwitchInAbilityChunk_ChargePunch_Matsumoto {
    using SeriesOfSlashState = MeleeAbilityChunk_SeriesOfSlash_Raveze_SeriesOfSlashState;
    QorString tag;
    MeleeAbilityChunk_SeriesOfSlash_Raveze_SeriesOfSlashState slashState;
};

struct PassiveAbilityChunk_Celerity_Raveze : PassiveAbilityChunk {
    QorString tag;
    std::vector<QorChunkRef<BuffChunk>> buffs;
};

// The base carries the ordinary bullet, while the special shot has its own bullet settings, count
// and muzzle flash. The count is an absolute number that starts at 0, not an addition to another
// field.
struct ShootingAbilityChunk_DarkPistol_Raveze : ShootingAbilitySampleBulletChunk {
    QorString tag;
    SampleBulletSetting specialBulletSettings;
    std::int32_t specialBulletCount = 0;
    QorArchetypeRef<QorVisualEffectArchetype> specialMuzzleFlash;
    fix probability;
    QorChunkRef<BuffChunk> burnBuff;
};

struct SwitchInAbilityChunk_FloatingMine_Raveze_RavezeBulletSettings : SampleBulletSetting {
    fix spawnTime;
};

// Every mine has its own entry in bullets, with its own spawnTime, whereas spawnOffset,
// spawnRadius and stunAdjustment are shared by the whole set. Two entries with spawn times 0 and 1
// therefore still use one radius.
struct SwitchInAbilityChunk_FloatingMine_Raveze : ActiveAbilityChunk {
    using RavezeBulletSettings = SwitchInAbilityChunk_FloatingMine_Raveze_RavezeBulletSettings;
    QorString tag;
    QorString animationCommand = std::string();
    FVector3 spawnOffset;
    fix spawnRadius;
    std::vector<SwitchInAbilityChunk_FloatingMine_Raveze_RavezeBulletSettings> bullets;
    fix stunAdjustment = fix(100);
};

// Has no base, unlike the melee sub-moves above, so performTime is declared here. The hit members
// come from a macro that ends its own last declaration, which is why no semicolon follows it.
struct UltimateAbilityChunk_SeriesOfSlash_Raveze_SubMove {
    fix performTime;
    QOR_HIT_SUB_MOVE_MEMBERS
    QorAudioEvent hitEvent;
};

struct UltimateAbilityChunk_SeriesOfSlash_Raveze : UltimateAbilityChunk {
    using SubMove = UltimateAbilityChunk_SeriesOfSlash_Raveze_SubMove;
    QorString tag;
    std::vector<UltimateAbilityChunk_SeriesOfSlash_Raveze_SubMove> subMoves;
};

}  // namespace qor

QOR_DEF_MARKED(qor::ShootingAbilityChunk_BeaconGrenade_Raveze, "ShootingAbilityChunk_BeaconGrenade_Raveze",
               qor::ProjectileExplosiveShootingAbilityChunk, QOR_CATALOGUE_MENU("Raveze"), QOR_CATALOGUE_TAG,
               QOR_FIELD(defaultTargetOffsets));
// This type sits two levels deep, so the entry spells out the dotted name by hand: chunk, then
// SubMove, then BulletSettings. Renaming either outer level means editing this string too.
QOR_DEF(qor::MeleeAbilityChunk_DarkDoubleSlash_Raveze_SubMove_BulletSettings,
        "MeleeAbilityChunk_DarkDoubleSlash_Raveze.SubMove.BulletSettings", qor::SampleBulletSetting,
        QOR_FIELD(performTime), QOR_FIELD(spawnOffset));
QOR_DEF_NESTED(qor::MeleeAbilityChunk_DarkDoubleSlash_Raveze, SubMove, qor::MeleeAbilitySubMove,
               QOR_FIELD(aoeDamageSettings), QOR_FIELD(hitVisualEffectSettings, qor::mark::designerArtist),
               QOR_FIELD(hitEvent, qor::mark::designerAudio, qor::mark::optional),
               QOR_FIELD(bulletSettings, qor::mark::all), QOR_FIELD(buff), QOR_FIELD(buffChance));
QOR_DEF_NESTED(qor::MeleeAbilityChunk_DarkDoubleSlash_Raveze, SubMoveSettings, qor::MeleeSubMoveSettings,
               QOR_FIELD(firstAttack), QOR_FIELD(secondAttack));
QOR_DEF_MARKED(qor::MeleeAbilityChunk_DarkDoubleSlash_Raveze, "MeleeAbilityChunk_DarkDoubleSlash_Raveze",
               qor::MeleeAbilityChunk<qor::MeleeAbilityChunk_DarkDoubleSlash_Raveze_SubMoveSettings>,
               QOR_CATALOGUE_MENU("Raveze"), QOR_CATALOGUE_TAG);
// Here void stands where other entries name a base, since the state struct derives from nothing.
QOR_DEF_NESTED(qor::MeleeAbilityChunk_SeriesOfSlash_Raveze, SeriesOfSlashState, void, QOR_FIELD(enable),
               QOR_FIELD(start), QOR_FIELD(finish));
QOR_DEF_MARKED(qor::MeleeAbilityChunk_SeriesOfSlash_Raveze, "MeleeAbilityChunk_SeriesOfSlash_Raveze",
               qor::SwitchInAbilityChunk_ChargePunch_Matsumoto, QOR_CATALOGUE_MENU("Raveze"), QOR_CATALOGUE_TAG,
               QOR_FIELD(slashState));
QOR_DEF_MARKED(qor::PassiveAbilityChunk_Celerity_Raveze, "PassiveAbilityChunk_Celerity_Raveze",
               qor::PassiveAbilityChunk, QOR_CATALOGUE_MENU("Raveze"), QOR_CATALOGUE_TAG, QOR_FIELD(buffs));
// Of the special-shot fields, burnBuff alone is marked optional, so code that uses it must cope
// with a reference that was never set.
QOR_DEF_MARKED(qor::ShootingAbilityChunk_DarkPistol_Raveze, "ShootingAbilityChunk_DarkPistol_Raveze",
               qor::ShootingAbilitySampleBulletChunk, QOR_CATALOGUE_MENU("Raveze"), QOR_CATALOGUE_TAG,
               QOR_FIELD(specialBulletSettings), QOR_FIELD(specialBulletCount), QOR_FIELD(specialMuzzleFlash),
               QOR_FIELD(probability), QOR_FIELD(burnBuff, qor::mark::optional));
QOR_DEF_NESTED(qor::SwitchInAbilityChunk_FloatingMine_Raveze, RavezeBulletSettings, qor::SampleBulletSetting,
               QOR_FIELD(spawnTime));
QOR_DEF_MARKED(qor::SwitchInAbilityChunk_FloatingMine_Raveze, "SwitchInAbilityChunk_FloatingMine_Raveze",
               qor::ActiveAbilityChunk, QOR_CATALOGUE_MENU("Raveze"), QOR_CATALOGUE_TAG,
               QOR_FIELD(animationCommand, qor::mark::designerArtist), QOR_FIELD(spawnOffset), QOR_FIELD(spawnRadius),
               QOR_FIELD(bullets), QOR_FIELD(stunAdjustment));
// QOR_HIT_SUB_MOVE_FIELDS is the counterpart of the member macro in the struct; the two have to be
// used as a pair.
QOR_DEF_NESTED(qor::UltimateAbilityChunk_SeriesOfSlash_Raveze, SubMove, void, QOR_FIELD(performTime),
               QOR_HIT_SUB_MOVE_FIELDS, QOR_FIELD(hitEvent, qor::mark::designerAudio, qor::mark::optional));
QOR_DEF_MARKED(qor::UltimateAbilityChunk_SeriesOfSlash_Raveze, "UltimateAbilityChunk_SeriesOfSlash_Raveze",
               qor::UltimateAbilityChunk, QOR_CATALOGUE_MENU("Raveze"), QOR_CATALOGUE_TAG,
               QOR_FIELD(subMoves, qor::mark::all));
