/*
 * Describes the data behind a mecha whose weapons switch between several kinds of ammunition.
 * Reusable blocks for the piercing round, the EMP round, the shrapnel and the loading effects are
 * declared first, and the weapon chunks embed them by value, so two weapons that use one block
 * type still hold separate values. An enum numbers the ammunition kinds, and a small event record
 * carries a kind together with its counts. The entries after the namespace repeat each struct's
 * base and fields, and have to be kept in step with the structs by hand.
 */
#pragma once
// The abilities of RoundHammerII, with the ammunition kinds that its
// components name.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/abilities/data/catalogue/catalogue_blocks.h"

namespace qor {

// Reference targets, named only.
class RoundHammerIISupplyBoxArchetype;
// The forward declaration is enough while the type serves only as the argument of an archetype
// reference. Code that reaches into the archetype needs its full definition.
class ZavuvShieldArchetype;

// Wraps a single plain sub-move, because the melee chunk template takes a settings struct as its
// argument and not a sub-move.
struct MeleeAbilityChunk_SwitchAmmo_RoundHammerII_SwitchAmmoSubMoveSettings : MeleeSubMoveSettings {
    MeleeAbilitySubMove subMove;
};

// Switching ammunition is modelled as a melee ability, so it gets its timing data from the melee
// base. The ability to reload is named by a string key, which the compiler cannot check against
// the ability it refers to.
struct MeleeAbilityChunk_SwitchAmmo_RoundHammerII
    : MeleeAbilityChunk<MeleeAbilityChunk_SwitchAmmo_RoundHammerII_SwitchAmmoSubMoveSettings> {
    using SwitchAmmoSubMoveSettings = MeleeAbilityChunk_SwitchAmmo_RoundHammerII_SwitchAmmoSubMoveSettings;
    QorString tag;
    QorString reloadAbilityKey = std::string();
    std::vector<QorChunkRef<BuffChunk>> buffs;
};

struct PassiveAbilityChunk_Charged_RoundHammerII : PassiveAbilityChunk {
    QorString tag;
    QorChunkRef<BuffChunk> chargeBuff;
    QorChunkRef<BuffChunk> energyBuff;
};

// Three buff lists are kept apart by recipient, and the damage additions are split by damage kind.
// The area and pierce additions each have a matching max field, while airDamageAddition has none.
// The last three fields form a second group, with a gain per layer, a limit and a duration.
struct PassiveAbility_SBS_RoundHammerII : PassiveAbilityChunk {
    QorString tag;
    std::vector<QorChunkRef<BuffChunk>> buffs;
    std::vector<QorChunkRef<BuffChunk>> teamBuffs;
    std::vector<QorChunkRef<BuffChunk>> spiritBuffs;
    FixReplaceableValue aoeDamageAddition;
    // Keep this in step with maxPierceDamageAddition below: the two are separate values, and
    // nothing in the struct makes the addition stay under its maximum.
    FixReplaceableValue pierceDamageAddition;
    FixReplaceableValue airDamageAddition;
    FixReplaceableValue maxAoeDamageAddition;
    FixReplaceableValue maxPierceDamageAddition;
    QorChunkRef<BuffChunk> fuseBuff;
    QorChunkRef<BuffChunk> triggerEffectBuff;
    FixReplaceableValue damageUpPerLayer;
    FixReplaceableValue damageUpLimit;
    FixReplaceableValue damageUpDuration;
};

// Holds a bullet archetype and area damage directly, where the piercing round uses a full
// SampleBulletSetting. Code that handles both rounds cannot read them through one common type.
struct IIRoundHammer_EMPSettings {
    QorAssetSoftRef<QorSpriteAsset> displayImage;
    QorArchetypeRef<BulletArchetype> bulletArchetype;
    AoeDamageSettings aoeDamageSettings;
    // Starts at one half, so an instance built in code already has a non-zero air addition before
    // anything sets it.
    fix additionalDamageToAir = fix(0.5);
    QorAudioEvent audioEvent;
};

struct IIRoundHammer_PierceBulletSettings {
    QorAssetSoftRef<QorSpriteAsset> displayImage;
    SampleBulletSetting bulletSetting;
    QorAudioEvent audioEvent;
};

struct IIRoundHammer_SpecialShootingSettings_AmmoSlotSettings {
    FVector3 offset;
    FVector3 scale;
};

// The body effects and the load commands run in parallel, one of each for the piercing, EMP and
// normal rounds. Adding a kind means adding both an effect and a command, plus their two lines in
// the entry below.
struct IIRoundHammer_SpecialShootingSettings {
    using AmmoSlotSettings = IIRoundHammer_SpecialShootingSettings_AmmoSlotSettings;
    // Keyed by an integer, so slots may have gaps and cannot repeat. Iteration follows the key and
    // not the order of insertion: slots added as 3, 1 are visited as 1, 3. Use find for a slot
    // that may be absent, since operator[] would insert a default one.
    std::map<std::int32_t, IIRoundHammer_SpecialShootingSettings_AmmoSlotSettings> ammoSlotSettings;
    QorArchetypeRef<QorAnimationPlayerArchetype> pierceAmmoBodyEffect;
    QorArchetypeRef<QorAnimationPlayerArchetype> empBodyEffect;
    QorArchetypeRef<QorAnimationPlayerArchetype> normalBodyEffect;
    QorAudioEvent loadAudioEvent;
    QorString pierceAmmoLoadCommand;
    QorString empLoadCommand;
    QorString normalLoadCommand;
    fix effectStayTime;
};

// The template argument gives the base explosive bullet settings, and the piercing and EMP rounds
// are added beside them. Changing the base's bullet data therefore leaves these two blocks as they
// were.
struct ShootingAbilityChunk_MainArmament_RoundHammerII : ShootingAbilityChunkOf<ExplosiveBulletSettings> {
    QorString tag;
    bool lockMovement = false;
    IIRoundHammer_PierceBulletSettings pierceBulletSettings;
    IIRoundHammer_EMPSettings empSettings;
    IIRoundHammer_SpecialShootingSettings ammoSettings;
};

// Covers two stages with separate damage: the shrapnel bullets carry their own settings, while the
// time bombs take an archetype and bombDamageSettings. The force on a bomb is split into a
// horizontal part, which has its own deceleration, and a vertical part, which goes with
// gravityScale.
struct IIRoundHammer_ShrapnelSettings {
    ExplosiveBulletSettings shrapnelBulletSettings;
    QorChunkRef<BuffChunk> damageBuff;
    fix scatterAngle;
    QorArchetypeRef<TimeBombArchetype> bombArchetype;
    fix horizontalForce;
    fix horizontalDecelerate;
    fix verticalForce;
    fix gravityScale = fix(1);
    AoeDamageSettings bombDamageSettings;
    QorAudioEvent audioEvent;
    // The count and the middle-bomb flag are separate values and start at 0 and false, so a
    // default block asks for no bombs.
    std::int32_t bombCount = 0;
    bool spawnMiddleBomb = false;
};

struct ShootingAbilityChunk_Shrapnel_RoundHammerII : ShootingAbilityChunkOf<ExplosiveBulletSettings> {
    QorString tag;
    ShrapnelSettings shrapnelSettings;
};

// Uses the same loading-effect block as the main armament, so a new field there reaches both
// weapons, though each keeps its own values. The bullet count starts at 10 and not at 0.
struct ShootingAbilityChunk_ViceArmament_RoundHammerII : ShootingAbilitySampleBulletChunk {
    QorString tag;
    std::int32_t bulletCount = 10;
    IIRoundHammer_SpecialShootingSettings specialShootingSettings;
    QorChunkRef<BuffChunk> slowBuff;
    fix cooldown;
};

// Numbering starts at 1 and None is 5, so a zeroed value matches no enumerator. Test against None
// by name; a check for zero or for a non-zero value does not detect it. Keep the numbers when
// adding a kind, because the underlying integers are fixed explicitly.
enum class IIRoundHammerAmmoType : std::int32_t { Normal = 1, PierceAmmo = 2, EMP = 3, Shrapnel = 4, None = 5 };

// A default event has PierceAmmo, which is 2, with both counts at 0, so it names a kind but asks
// for no rounds. Code that builds one should set the kind as well as loadCount, or it silently
// keeps PierceAmmo.
struct LoadAmmoEvent {
    std::int32_t stackRequirement = 0;
    IIRoundHammerAmmoType ammoType = IIRoundHammerAmmoType::PierceAmmo;
    std::int32_t loadCount = 0;
};

// Carries two independent hits. The macro members with hitAudio make up one, and the fields
// beginning with drop make up the other, with their own damage, effects and sound. Tuning one does
// not alter the other.
struct SwitchInAbilityChunk_AmmunitionDrop_RoundHammerII : ActiveAbilityChunk {
    QorString tag;
    QOR_HIT_SUB_MOVE_MEMBERS
    QorAudioEvent hitAudio;
    fix dropRadius;
    FVector3 offset;
    // The boxes are three named fields and not a list, and each is marked optional on its own, so
    // the second may be missing while the third is set. Check each reference separately.
    QorArchetypeRef<RoundHammerIISupplyBoxArchetype> firstSupplyBox;
    QorArchetypeRef<RoundHammerIISupplyBoxArchetype> secondSupplyBox;
    QorArchetypeRef<RoundHammerIISupplyBoxArchetype> thirdSupplyBox;
    AoeDamageSettings dropAoeDamageSettings;
    HitVisualEffectSettings dropHitVisualEffectSettings;
    QorAudioEvent dropHitAudio;
};

struct UltimateAbilityChunk_Shrapnel_RoundHammerII : UltimateAbilityChunk_ExplosiveShooting {
    QorString tag;
    ShrapnelSettings shrapnelSettings;
};

// Ties several things together by string: two stages, an ability to run when the form ends, and
// two jet effects. Renaming any of those targets has to be matched in the data, since no type
// links them.
struct UltimateAbilityChunk_SurpriseAttack_RoundHammerII : UltimateAbilityChunk {
    QorString tag;
    QorString zavuvStartStage = std::string();
    QorString zavuvFinishStage = std::string();
    // Held as text because the entry marks it as an expression, as it does shieldRate. Neither can
    // be used as a number until it has been evaluated.
    QorString duration;
    QorString formEndAbility = std::string();
    QorChunkRef<BuffChunk> buff;
    QorArchetypeRef<ZavuvShieldArchetype> shieldArchetype;
    QorString shieldRate;
    std::int32_t ammoAddition = 0;
    QorString hoverJetEffect = std::string();
    QorString groundJetEffect = std::string();
};

}  // namespace qor

// Lists the enumerators by name and leaves their numbers to the enum. A new kind has to be added
// here as well, or the description will not know it.
QOR_DEF_ENUM(qor::IIRoundHammerAmmoType, QOR_ENUM_VALUE(Normal), QOR_ENUM_VALUE(PierceAmmo), QOR_ENUM_VALUE(EMP),
             QOR_ENUM_VALUE(Shrapnel), QOR_ENUM_VALUE(None));
QOR_DEF_NESTED(qor::MeleeAbilityChunk_SwitchAmmo_RoundHammerII, SwitchAmmoSubMoveSettings, qor::MeleeSubMoveSettings,
               QOR_FIELD(subMove));
QOR_DEF_MARKED(qor::MeleeAbilityChunk_SwitchAmmo_RoundHammerII, "MeleeAbilityChunk_SwitchAmmo_RoundHammerII",
               qor::MeleeAbilityChunk<qor::MeleeAbilityChunk_SwitchAmmo_RoundHammerII_SwitchAmmoSubMoveSettings>,
               QOR_CATALOGUE_MENU("RoundHammerII"), QOR_CATALOGUE_TAG, QOR_FIELD(reloadAbilityKey), QOR_FIELD(buffs));
QOR_DEF_MARKED(qor::PassiveAbilityChunk_Charged_RoundHammerII, "PassiveAbilityChunk_Charged_RoundHammerII",
               qor::PassiveAbilityChunk, QOR_CATALOGUE_MENU("RoundHammerII"), QOR_CATALOGUE_TAG, QOR_FIELD(chargeBuff),
               QOR_FIELD(energyBuff));
QOR_DEF_MARKED(qor::PassiveAbility_SBS_RoundHammerII, "PassiveAbility_SBS_RoundHammerII", qor::PassiveAbilityChunk,
               QOR_CATALOGUE_MENU("RoundHammerII"), QOR_CATALOGUE_TAG, QOR_FIELD(buffs), QOR_FIELD(teamBuffs),
               QOR_FIELD(spiritBuffs), QOR_FIELD(aoeDamageAddition), QOR_FIELD(pierceDamageAddition),
               QOR_FIELD(airDamageAddition), QOR_FIELD(maxAoeDamageAddition), QOR_FIELD(maxPierceDamageAddition),
               QOR_FIELD(fuseBuff), QOR_FIELD(triggerEffectBuff), QOR_FIELD(damageUpPerLayer), QOR_FIELD(damageUpLimit),
               QOR_FIELD(damageUpDuration));
// A block entry without menu or tag: this type is embedded in a weapon chunk and is not an ability
// in its own right.
QOR_DEF(qor::IIRoundHammer_EMPSettings, "IIRoundHammer_EMPSettings", void,
        QOR_FIELD(displayImage, qor::mark::designerArtist), QOR_FIELD(bulletArchetype), QOR_FIELD(aoeDamageSettings),
        QOR_FIELD(additionalDamageToAir), QOR_FIELD(audioEvent, qor::mark::designerAudio, qor::mark::optional));
QOR_DEF(qor::IIRoundHammer_PierceBulletSettings, "IIRoundHammer_PierceBulletSettings", void,
        QOR_FIELD(displayImage, qor::mark::designerArtist), QOR_FIELD(bulletSetting),
        QOR_FIELD(audioEvent, qor::mark::designerAudio, qor::mark::optional));
QOR_DEF_NESTED(qor::IIRoundHammer_SpecialShootingSettings, AmmoSlotSettings, void, QOR_FIELD(offset), QOR_FIELD(scale));
QOR_DEF(qor::IIRoundHammer_SpecialShootingSettings, "IIRoundHammer_SpecialShootingSettings", void,
        QOR_FIELD(ammoSlotSettings), QOR_FIELD(pierceAmmoBodyEffect), QOR_FIELD(empBodyEffect),
        QOR_FIELD(normalBodyEffect), QOR_FIELD(loadAudioEvent), QOR_FIELD(pierceAmmoLoadCommand),
        QOR_FIELD(empLoadCommand), QOR_FIELD(normalLoadCommand), QOR_FIELD(effectStayTime));
QOR_DEF_MARKED(qor::ShootingAbilityChunk_MainArmament_RoundHammerII, "ShootingAbilityChunk_MainArmament_RoundHammerII",
               qor::ShootingAbilityChunkOf<qor::ExplosiveBulletSettings>, QOR_CATALOGUE_MENU("RoundHammerII"),
               QOR_CATALOGUE_TAG, QOR_FIELD(lockMovement), QOR_FIELD(pierceBulletSettings), QOR_FIELD(empSettings),
               QOR_FIELD(ammoSettings));
QOR_DEF(qor::IIRoundHammer_ShrapnelSettings, "IIRoundHammer_ShrapnelSettings", void, QOR_FIELD(shrapnelBulletSettings),
        QOR_FIELD(damageBuff), QOR_FIELD(scatterAngle), QOR_FIELD(bombArchetype), QOR_FIELD(horizontalForce),
        QOR_FIELD(horizontalDecelerate), QOR_FIELD(verticalForce), QOR_FIELD(gravityScale),
        QOR_FIELD(bombDamageSettings), QOR_FIELD(audioEvent, qor::mark::optional), QOR_FIELD(bombCount),
        QOR_FIELD(spawnMiddleBomb));
QOR_DEF_MARKED(qor::ShootingAbilityChunk_Shrapnel_RoundHammerII, "ShootingAbilityChunk_Shrapnel_RoundHammerII",
               qor::ShootingAbilityChunkOf<qor::ExplosiveBulletSettings>, QOR_CATALOGUE_MENU("RoundHammerII"),
               QOR_CATALOGUE_TAG, QOR_FIELD(shrapnelSettings));
QOR_DEF_MARKED(qor::ShootingAbilityChunk_ViceArmament_RoundHammerII, "ShootingAbilityChunk_ViceArmament_RoundHammerII",
               qor::ShootingAbilitySampleBulletChunk, QOR_CATALOGUE_MENU("RoundHammerII"), QOR_CATALOGUE_TAG,
               QOR_FIELD(bulletCount), QOR_FIELD(specialShootingSettings), QOR_FIELD(slowBuff, qor::mark::optional),
               QOR_FIELD(cooldown));
// The event is described like the settings blocks, with void for its missing base, so its fields
// are available to the definition system as well as to code.
QOR_DEF(qor::LoadAmmoEvent, "LoadAmmoEvent", void, QOR_FIELD(stackRequirement), QOR_FIELD(ammoType),
        QOR_FIELD(loadCount));
// The drop sound and the hit sound are both optional, but the damage settings of the two hits are
// not marked so.
QOR_DEF_MARKED(qor::SwitchInAbilityChunk_AmmunitionDrop_RoundHammerII,
               "SwitchInAbilityChunk_AmmunitionDrop_RoundHammerII", qor::ActiveAbilityChunk,
               QOR_CATALOGUE_MENU("RoundHammerII"), QOR_CATALOGUE_TAG, QOR_HIT_SUB_MOVE_FIELDS,
               QOR_FIELD(hitAudio, qor::mark::designerAudio, qor::mark::optional), QOR_FIELD(dropRadius),
               QOR_FIELD(offset), QOR_FIELD(firstSupplyBox, qor::mark::optional),
               QOR_FIELD(secondSupplyBox, qor::mark::optional), QOR_FIELD(thirdSupplyBox, qor::mark::optional),
               QOR_FIELD(dropAoeDamageSettings), QOR_FIELD(dropHitVisualEffectSettings),
               QOR_FIELD(dropHitAudio, qor::mark::designerAudio, qor::mark::optional));
QOR_DEF_MARKED(qor::UltimateAbilityChunk_Shrapnel_RoundHammerII, "UltimateAbilityChunk_Shrapnel_RoundHammerII",
               qor::UltimateAbilityChunk_ExplosiveShooting, QOR_CATALOGUE_MENU("RoundHammerII"), QOR_CATALOGUE_TAG,
               QOR_FIELD(shrapnelSettings));
// The menu is marked Optional here, unlike the other menus in these entries. The buff and
// ammoAddition are marked required, so the 0 that the struct gives ammoAddition is just its
// starting value in C++.
QOR_DEF_MARKED(qor::UltimateAbilityChunk_SurpriseAttack_RoundHammerII,
               "UltimateAbilityChunk_SurpriseAttack_RoundHammerII", qor::UltimateAbilityChunk,
               QOR_CATALOGUE_MENU("RoundHammerII").Optional(), QOR_CATALOGUE_TAG, QOR_FIELD(zavuvStartStage),
               QOR_FIELD(zavuvFinishStage), QOR_FIELD(duration, qor::mark::expression), QOR_FIELD(formEndAbility),
               QOR_FIELD(buff, qor::mark::required), QOR_FIELD(shieldArchetype),
               QOR_FIELD(shieldRate, qor::mark::expression), QOR_FIELD(ammoAddition, qor::mark::required),
               QOR_FIELD(hoverJetEffect), QOR_FIELD(groundJetEffect));
