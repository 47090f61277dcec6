/*
 * Holds the tuning data for devices, shields, supply items and wingmen: how long each phase lasts,
 * how fast things move, and which effects, animations and sounds go with them. Each struct, nested
 * settings included, is matched by a QOR_DEF after the namespace that repeats its members in
 * order, so the two must be edited together. The gravitation mine and its explosion settings are
 * the only types with a method, a Check that tests their values. Two wingmen extend another
 * wingman, and their descriptions name that parent and list just the added fields. Many fields
 * carry no Reset mark, so data from an earlier use often stays after a Reset.
 */
#pragma once
// The devices, traps, pickups, summoned objects and boss wingmen. Script components: their values live in the
// scripts; each describe line gives the schema the scripts are sent (field order,
// roles, Reset defaults). A field without a Reset mark keeps its value across Reset.
#include "presentation/game/comps/game_comp_records.h"

namespace qor {

struct BeaconGrenadeComp : QorScriptComp {
    fix lifetime;
    fix countdown;
    fix moveSpeed;
    fix glideDecelerate;
    fix attachSpeed;
    QorArchetypeRef<QorVisualEffectArchetype> hitEffect;
    QorAudioEvent hitAudio;
    QorAudioEvent endHitAudio;
    QorArchetypeRef<QorVisualEffectArchetype> explosiveEffect;
    QorAudioEvent explosiveAudio;
};

// Checkable: lifetime no less than 0, then the explosion settings' duration.
struct GravitationMachineMineComp : QorScriptComp, IQorCheckable {
    // Defined ahead of the mine's own members because explositionSettings holds one by value and
    // needs the complete type.
    struct ExplosionSettings : IQorCheckable {
        QorArchetypeRef<QorVisualEffectArchetype> archetype;
        fix duration;
        fix frequency;
        bool immediately;
        fix pullSpeed;
        FVector3 pullRange;
        FVector3 pullOffset;
        QorAudioEvent startAudio;
        bool canTriggerExplode;

        void Check() override;
    };

    fix lifetime;
    fix initialSpeed;
    fix accelerate;
    fix maxSpeed;
    fix minSpeed;
    QorAudioEvent loopAudio;
    QorAudioEvent stopAudio;
    // The spelling explositionSettings is repeated in the mine's QOR_DEF, so a rename has to be
    // made in both places.
    GravitationMachineMineComp::ExplosionSettings explositionSettings;
    QorSingletonRecordRef<ControlEffectRecord> controlEffect;

    // The mine and its settings each implement the interface: this override speaks for the whole
    // component, the nested one for the settings alone. A new limit on a settings field belongs in
    // the nested Check, so that it also holds when the settings are checked by themselves.
    void Check() override;
};

struct GravitationDeviceComp : QorScriptComp {
    QorArchetypeRef<QorVisualEffectArchetype> archetype;
    fix startDuration;
    fix loopDuration;
    fix stopDuration;
    fix pullSpeed;
    FVector3 pullRange;
    FVector3 pullOffset;
    QorSingletonRecordRef<ControlEffectRecord> controlEffect;
    QorAudioEvent loopAudio;
    QorAudioEvent stopAudio;
    // The start and stop phases each have a duration above and an animation name here. The loop
    // phase has a duration and a sound but no animation name of its own.
    QorArchetypeRef<QorAnimationPlayerArchetype> effectArchetype;
    QorString startAnimation;
    QorString stopAnimation;
};

struct FalculaComp : QorScriptComp {
    FalculaTugType tugType;
    QorArchetypeRef<QorVisualEffectArchetype> ropeArchetype;
    QorArchetypeRef<QorVisualEffectArchetype> pawNormalArchetype;
    QorArchetypeRef<QorVisualEffectArchetype> pawHitArchetype;
    QorArchetypeRef<QorVisualEffectArchetype> fireEffectArchetype;
    fix speed;
    fix accelerate;
    fix recycleSpeed;
    fix recycleDecelerate;
    fix tugSpeed;
    fix tugAccelerate;
    fix minTuggingRopeLength;
    QorAudioEvent tugBeginAudio;
    QorAudioEvent tugEndAudio;
    fix blockTime;
    fix blockPercentage;
    FVector3 tugSuccessExtend;
    fix tugWaitDuration;
    // Two separate lists, keyed by different record types, so an entry of one cannot be put in the
    // other. Their Reset marks differ as well, as the description shows.
    std::vector<QorSingletonRecordRef<MobZavuvTypeRecord>> canAttachZavuvTypes;
    std::vector<QorSingletonRecordRef<MobTypeRecord>> canAttachMobTypes;
    QorSingletonRecordRef<ControlEffectRecord> controlEffect;
};

struct FalculaAttachableObjectComp : QorScriptComp {
    bool canPull;
};

struct ElectromagneticForceComp : QorScriptComp {
    QorAudioEvent loopAudio;
    QorAudioEvent fadeOutAudio;
    QorString loopAnimation;
    // Entering and leaving each pair a duration with an animation, while the loop has only a name.
    // How long the loop runs is therefore not set by this component.
    fix enterDuration;
    QorString enterAnimation;
    fix exitDuration;
    QorString exitAnimation;
};

struct ImpactForceComp : QorScriptComp {
    QorAudioEvent loopAudio;
    QorAudioEvent fadeOutAudio;
    QorAudioEvent hitBulletAudio;
    QorAudioEvent hitZavuvAudio;
    bool destroyAllyBullet;
    QorString startAnimation;
    QorString loopAnimation;
    QorString endAnimation;
    // Timed phases are the start and the end; loopAnimation has no duration beside it, so do not
    // look for the loop's length here.
    fix startAnimationDuration;
    fix endAnimationDuration;
};

struct InfluentialFieldComp : QorScriptComp {
    fix lifetime;
    FVector3 size;
    // The three phases are held by value, so each exists as soon as the component does and copying
    // the component copies them too. EPClaymoreComp holds its phases by pointer instead.
    InfluentialFieldAnimationInfo startInfo;
    InfluentialFieldAnimationInfo loopInfo;
    InfluentialFieldAnimationInfo finishInfo;
};

struct EPClaymoreComp : QorScriptComp {
    // A shared_ptr starts out empty in C++, so test these three before using them. Copies of the
    // component share the same phase objects, and a change made through one copy shows in the
    // other.
    std::shared_ptr<EPClaymoreAnimationInformation> startInfo;
    std::shared_ptr<EPClaymoreAnimationInformation> loopInfo;
    std::shared_ptr<EPClaymoreAnimationInformation> finishInfo;
    std::vector<EPClaymoreShockInformation> shockInfos;
};

struct ExplosiveSmokeComp : QorScriptComp {
    QorString beginAnimationName;
    QorString loopAnimationName;
    QorString endAnimationName;
    fix beginAnimationDuration;
    fix loopAnimationDuration;
    fix endAnimationDuration;
};

struct DecoyMissileSmokeComp : QorScriptComp {
    ShieldAnimationInfo startInfo;
    ShieldAnimationInfo loopInfo;
    ShieldAnimationInfo finishInfo;
};

// Has the same three members as DecoyMissileSmokeComp, yet it is a distinct type with its own
// schema name, so neither can stand in for the other. A change to ShieldAnimationInfo reaches
// both.
struct EffectAnimationInfoComp : QorScriptComp {
    ShieldAnimationInfo startInfo;
    ShieldAnimationInfo loopInfo;
    ShieldAnimationInfo finishInfo;
};

struct RoundHammerIISupplyBoxComp : QorScriptComp {
    IIRoundHammerAmmoType ammoType;
    QorString cameraShake;
    fix dropDuration;
    fix vanishDuration;
    QorString dropAnimation;
    QorString idleAnimation;
    QorString vanishAnimation;
    QorArchetypeRef<QorVisualEffectArchetype> dropEffect;
    QorArchetypeRef<QorVisualEffectArchetype> pickEffect;
    QorArchetypeRef<QorVisualEffectArchetype> vanishEffect;
    QorAudioEvent dropAudio;
    QorAudioEvent pickUpAudio;
    QorAudioEvent vanishAudio;
};

struct ArmorServiceKitComp : QorScriptComp {
    QorString prepareAnimation;
    QorString loopAnimation;
    QorString vanishAnimation;
    fix prepareDuration;
    fix vanishDuration;
    QorChunkRef<BuffChunk> buff;
    QorAudioEvent createEvent;
    QorAudioEvent pickupEvent;
};

struct ShepherdShieldComp : QorScriptComp {
    fix initialDropSpeed;
    fix gravityScale;
    // The tail, drop and destroy effects each have an offset of their own, declared right after
    // the effect. Keep each pair together when adding another, since the description follows the
    // same order.
    QorArchetypeRef<QorVisualEffectArchetype> tailEffect;
    FVector3 tailEffectOffset;
    QorAudioEvent dropAudio;
    QorArchetypeRef<QorVisualEffectArchetype> dropEffect;
    FVector3 dropEffectOffset;
    QorString cameraShake;
    bool followDirection;
    QorAudioEvent destroyAudio;
    QorArchetypeRef<QorVisualEffectArchetype> destroyEffect;
    FVector3 destroyEffectOffset;
};

struct CuirassierShieldComp : QorScriptComp {
    // The only type here with C++ initialisers: a newly made settings object already names the
    // abilities TransferOut and TransferIn. These defaults come from construction and not from
    // Reset marks, as its description has none.
    struct TransferSettings {
        QorString formName = std::string();
        QorString transferOutAbilityName = std::string("TransferOut");
        QorString transferInAbilityName = std::string("TransferIn");
    };

    // The default ability names exist only once a settings object has been made; an empty pointer
    // offers none of them. The resetNew mark below is for this pointer.
    std::shared_ptr<CuirassierShieldComp::TransferSettings> transferSettings;
};

struct ArcLightShieldComp : QorScriptComp {
    QorAudioEvent vanishAudio;
    fix followDelay;
    fix followSpeed;
    QorChunkRef<ArcLightShieldGraphChunk> settingsChunk;
    fix marchInDuration;
    fix deathDuration;
    fix marchOutDuration;
    FVector3 visualPointOffset;
    QorAudioEvent followLoopAudio;
    QorAudioEvent followEndAudio;
    QorAudioEvent idleLoopAudio;
    QorAudioEvent idleEndAudio;
};

// Repeats the fields of ArcLightShieldComp and adds spawnAudio and floatEffect, but the two have
// no common base beyond QorScriptComp. A change meant for both has to be made in both.
// settingsChunk refers to a different chunk type in each, so the settings are not interchangeable.
struct VadiDroneComp : QorScriptComp {
    QorAudioEvent spawnAudio;
    QorArchetypeRef<QorVisualEffectArchetype> floatEffect;
    QorAudioEvent vanishAudio;
    fix followDelay;
    fix followSpeed;
    QorChunkRef<VadiDroneGraphChunk> settingsChunk;
    fix marchInDuration;
    fix deathDuration;
    fix marchOutDuration;
    FVector3 visualPointOffset;
    QorAudioEvent followLoopAudio;
    QorAudioEvent followEndAudio;
    QorAudioEvent idleLoopAudio;
    QorAudioEvent idleEndAudio;
};

// Carries no data, so what matters is whether an object has the component. It still has a QOR_DEF,
// with no fields after the base.
struct SummonCreatureComp : QorScriptComp {};

struct ScatterShotWingmanComp : QorScriptComp {
    fix duration;
    fix dropAnimationTime;
    fix exitAnimationTime;
    fix castTime;
    fix shootInterval;
    fix radius;
    QorArchetypeRef<QorVisualEffectArchetype> destroyEffect;
    QorAudioEvent startFireEvent;
    QorAudioEvent stopFireEvent;
    QorAudioEvent destroyAudio;
    SampleBulletSetting bulletSettings;
};

// Inherits the timing, firing and bullet fields of ScatterShotWingmanComp, so a field added or
// removed there changes this component too.
struct AimShotWingmanComp : ScatterShotWingmanComp {
    WarningSettings warningSettings;
    bool lockAngle;
    bool shootingLockAngle;
};

struct LazerFountainWingmanComp : QorScriptComp {
    fix duration;
    fix speed;
    fix dropAnimationTime;
    fix exitAnimationTime;
    fix castTime;
    fix lazerStopAnimationTime;
    QorString lazerStartAnimation;
    QorString lazerStopAnimation;
    QorArchetypeRef<QorVisualEffectArchetype> destroyEffect;
    QorAudioEvent startFireEvent;
    QorAudioEvent stopFireEvent;
    QorAudioEvent destroyAudio;
    AoeDamageSettings aoeDamageSettings;
    fix damageInterval;
    QorArchetypeRef<QorVisualEffectArchetype> lazerEffect;
};

struct ProLazerFountainWingmanComp : LazerFountainWingmanComp {
    WarningSettings warningSettings;
    QorChunkRef<BuffChunk> buff;
};

// Not derived from LazerFountainWingmanComp although most fields match, so changes there do not
// reach it. It adds angleSpeed and radius and has no damageInterval; code that handles both has to
// allow for that.
struct SpinningLazerWingmanComp : QorScriptComp {
    fix duration;
    fix speed;
    fix angleSpeed;
    fix radius;
    fix dropAnimationTime;
    fix exitAnimationTime;
    fix castTime;
    fix lazerStopAnimationTime;
    QorString lazerStartAnimation;
    QorString lazerStopAnimation;
    QorArchetypeRef<QorVisualEffectArchetype> destroyEffect;
    QorAudioEvent startFireEvent;
    QorAudioEvent stopFireEvent;
    QorAudioEvent destroyAudio;
    AoeDamageSettings aoeDamageSettings;
    QorArchetypeRef<QorVisualEffectArchetype> lazerEffect;
};

}  // namespace qor

// With no Reset mark on any field, a grenade component that is reset keeps its previous countdown
// and speeds along with its effects and sounds. Set countdown again before using the component
// another time.
QOR_DEF(qor::BeaconGrenadeComp, "BeaconGrenadeComp", void, QOR_FIELD(lifetime), QOR_FIELD(countdown),
        QOR_FIELD(moveSpeed), QOR_FIELD(glideDecelerate), QOR_FIELD(attachSpeed), QOR_FIELD(hitEffect),
        QOR_FIELD(hitAudio), QOR_FIELD(endHitAudio), QOR_FIELD(explosiveEffect), QOR_FIELD(explosiveAudio));
// The schema name writes the nesting with a dot where C++ uses two colons. It is a plain string,
// so renaming the struct does not change it. Nested settings are described ahead of the component
// that holds them, here and for the cuirassier shield; keep to that order.
QOR_DEF(qor::GravitationMachineMineComp::ExplosionSettings, "GravitationMachineMineComp.ExplosionSettings", void,
        QOR_FIELD(archetype), QOR_FIELD(duration), QOR_FIELD(frequency), QOR_FIELD(immediately), QOR_FIELD(pullSpeed),
        QOR_FIELD(pullRange), QOR_FIELD(pullOffset), QOR_FIELD(startAudio, qor::mark::designerAudio),
        QOR_FIELD(canTriggerExplode));
QOR_DEF(qor::GravitationMachineMineComp, "GravitationMachineMineComp", void, QOR_FIELD(lifetime),
        QOR_FIELD(initialSpeed), QOR_FIELD(accelerate), QOR_FIELD(maxSpeed), QOR_FIELD(minSpeed),
        QOR_FIELD(loopAudio, qor::mark::designerAudio), QOR_FIELD(stopAudio, qor::mark::designerAudio),
        QOR_FIELD(explositionSettings), QOR_FIELD(controlEffect));
QOR_DEF(qor::GravitationDeviceComp, "GravitationDeviceComp", void, QOR_FIELD(archetype), QOR_FIELD(startDuration),
        QOR_FIELD(loopDuration), QOR_FIELD(stopDuration), QOR_FIELD(pullSpeed), QOR_FIELD(pullRange),
        QOR_FIELD(pullOffset), QOR_FIELD(controlEffect), QOR_FIELD(loopAudio), QOR_FIELD(stopAudio),
        QOR_FIELD(effectArchetype), QOR_FIELD(startAnimation), QOR_FIELD(stopAnimation));
// Only the first attach list is renewed by Reset. With two entries in canAttachZavuvTypes and
// three in canAttachMobTypes, the three mob entries are still there afterwards, so fill in both
// lists when setting the component up again.
QOR_DEF(qor::FalculaComp, "FalculaComp", void, QOR_FIELD(tugType), QOR_FIELD(ropeArchetype),
        QOR_FIELD(pawNormalArchetype), QOR_FIELD(pawHitArchetype), QOR_FIELD(fireEffectArchetype), QOR_FIELD(speed),
        QOR_FIELD(accelerate), QOR_FIELD(recycleSpeed), QOR_FIELD(recycleDecelerate), QOR_FIELD(tugSpeed),
        QOR_FIELD(tugAccelerate), QOR_FIELD(minTuggingRopeLength), QOR_FIELD(tugBeginAudio), QOR_FIELD(tugEndAudio),
        QOR_FIELD(blockTime), QOR_FIELD(blockPercentage), QOR_FIELD(tugSuccessExtend), QOR_FIELD(tugWaitDuration),
        QOR_FIELD(canAttachZavuvTypes, qor::mark::resetFresh), QOR_FIELD(canAttachMobTypes), QOR_FIELD(controlEffect));
QOR_DEF(qor::FalculaAttachableObjectComp, "FalculaAttachableObjectComp", void, QOR_FIELD(canPull));
QOR_DEF(qor::ElectromagneticForceComp, "ElectromagneticForceComp", void, QOR_FIELD(loopAudio), QOR_FIELD(fadeOutAudio),
        QOR_FIELD(loopAnimation), QOR_FIELD(enterDuration), QOR_FIELD(enterAnimation), QOR_FIELD(exitDuration),
        QOR_FIELD(exitAnimation));
QOR_DEF(qor::ImpactForceComp, "ImpactForceComp", void, QOR_FIELD(loopAudio), QOR_FIELD(fadeOutAudio),
        QOR_FIELD(hitBulletAudio), QOR_FIELD(hitZavuvAudio), QOR_FIELD(destroyAllyBullet), QOR_FIELD(startAnimation),
        QOR_FIELD(loopAnimation), QOR_FIELD(endAnimation), QOR_FIELD(startAnimationDuration),
        QOR_FIELD(endAnimationDuration));
QOR_DEF(qor::InfluentialFieldComp, "InfluentialFieldComp", void, QOR_FIELD(lifetime), QOR_FIELD(size),
        QOR_FIELD(startInfo), QOR_FIELD(loopInfo), QOR_FIELD(finishInfo));
// The marks follow how a member is held: resetNew goes with shared_ptr members and resetFresh with
// vectors and settings held by value. Choose the mark for a new field the same way.
QOR_DEF(qor::EPClaymoreComp, "EPClaymoreComp", void, QOR_FIELD(startInfo, qor::mark::resetNew),
        QOR_FIELD(loopInfo, qor::mark::resetNew), QOR_FIELD(finishInfo, qor::mark::resetNew),
        QOR_FIELD(shockInfos, qor::mark::resetFresh));
// Reset clears the three names but not the durations beside them. A begin phase of 0.5 keeps that
// length with no animation named, so set names and durations together.
QOR_DEF(qor::ExplosiveSmokeComp, "ExplosiveSmokeComp", void, QOR_FIELD(beginAnimationName, qor::mark::Reset{""}),
        QOR_FIELD(loopAnimationName, qor::mark::Reset{""}), QOR_FIELD(endAnimationName, qor::mark::Reset{""}),
        QOR_FIELD(beginAnimationDuration), QOR_FIELD(loopAnimationDuration), QOR_FIELD(endAnimationDuration));
QOR_DEF(qor::DecoyMissileSmokeComp, "DecoyMissileSmokeComp", void, QOR_FIELD(startInfo), QOR_FIELD(loopInfo),
        QOR_FIELD(finishInfo));
QOR_DEF(qor::EffectAnimationInfoComp, "EffectAnimationInfoComp", void, QOR_FIELD(startInfo), QOR_FIELD(loopInfo),
        QOR_FIELD(finishInfo));
// Only ammoType and cameraShake go back to a default. A box that carried another ammo type returns
// to PierceAmmo but keeps its earlier durations, animations, effects and sounds.
QOR_DEF(qor::RoundHammerIISupplyBoxComp, "RoundHammerIISupplyBoxComp", void,
        QOR_FIELD(ammoType, qor::mark::Reset{qor::IIRoundHammerAmmoType::PierceAmmo}),
        QOR_FIELD(cameraShake, qor::mark::Reset{""}), QOR_FIELD(dropDuration), QOR_FIELD(vanishDuration),
        QOR_FIELD(dropAnimation), QOR_FIELD(idleAnimation), QOR_FIELD(vanishAnimation), QOR_FIELD(dropEffect),
        QOR_FIELD(pickEffect), QOR_FIELD(vanishEffect), QOR_FIELD(dropAudio), QOR_FIELD(pickUpAudio),
        QOR_FIELD(vanishAudio));
// The role marks divide the component: animations and their durations go to the artist, the two
// sound events to audio, and buff has no role mark. Give a new field the mark of the group it
// belongs to.
QOR_DEF(qor::ArmorServiceKitComp, "ArmorServiceKitComp", void, QOR_FIELD(prepareAnimation, qor::mark::designerArtist),
        QOR_FIELD(loopAnimation, qor::mark::designerArtist), QOR_FIELD(vanishAnimation, qor::mark::designerArtist),
        QOR_FIELD(prepareDuration, qor::mark::designerArtist), QOR_FIELD(vanishDuration, qor::mark::designerArtist),
        QOR_FIELD(buff), QOR_FIELD(createEvent, qor::mark::designerAudio),
        QOR_FIELD(pickupEvent, qor::mark::designerAudio));
QOR_DEF(qor::ShepherdShieldComp, "ShepherdShieldComp", void, QOR_FIELD(initialDropSpeed), QOR_FIELD(gravityScale),
        QOR_FIELD(tailEffect), QOR_FIELD(tailEffectOffset), QOR_FIELD(dropAudio), QOR_FIELD(dropEffect),
        QOR_FIELD(dropEffectOffset), QOR_FIELD(cameraShake), QOR_FIELD(followDirection), QOR_FIELD(destroyAudio),
        QOR_FIELD(destroyEffect), QOR_FIELD(destroyEffectOffset));
QOR_DEF(qor::CuirassierShieldComp::TransferSettings, "CuirassierShieldComp.TransferSettings", void,
        QOR_FIELD(formName, qor::mark::designerArtist), QOR_FIELD(transferOutAbilityName, qor::mark::designerArtist),
        QOR_FIELD(transferInAbilityName, qor::mark::designerArtist));
QOR_DEF(qor::CuirassierShieldComp, "CuirassierShieldComp", void,
        QOR_FIELD(transferSettings, qor::mark::designerArtist, qor::mark::resetNew));
QOR_DEF(qor::ArcLightShieldComp, "ArcLightShieldComp", void, QOR_FIELD(vanishAudio), QOR_FIELD(followDelay),
        QOR_FIELD(followSpeed), QOR_FIELD(settingsChunk), QOR_FIELD(marchInDuration), QOR_FIELD(deathDuration),
        QOR_FIELD(marchOutDuration), QOR_FIELD(visualPointOffset), QOR_FIELD(followLoopAudio),
        QOR_FIELD(followEndAudio), QOR_FIELD(idleLoopAudio), QOR_FIELD(idleEndAudio));
QOR_DEF(qor::VadiDroneComp, "VadiDroneComp", void, QOR_FIELD(spawnAudio), QOR_FIELD(floatEffect),
        QOR_FIELD(vanishAudio), QOR_FIELD(followDelay), QOR_FIELD(followSpeed), QOR_FIELD(settingsChunk),
        QOR_FIELD(marchInDuration), QOR_FIELD(deathDuration), QOR_FIELD(marchOutDuration), QOR_FIELD(visualPointOffset),
        QOR_FIELD(followLoopAudio), QOR_FIELD(followEndAudio), QOR_FIELD(idleLoopAudio), QOR_FIELD(idleEndAudio));
QOR_DEF(qor::SummonCreatureComp, "SummonCreatureComp", void);
// Of all the fields only bulletSettings is renewed by Reset; timings, radius, effect and sounds
// stay. The same bullet settings are part of AimShotWingmanComp through inheritance.
QOR_DEF(qor::ScatterShotWingmanComp, "ScatterShotWingmanComp", void, QOR_FIELD(duration), QOR_FIELD(dropAnimationTime),
        QOR_FIELD(exitAnimationTime), QOR_FIELD(castTime), QOR_FIELD(shootInterval), QOR_FIELD(radius),
        QOR_FIELD(destroyEffect), QOR_FIELD(startFireEvent), QOR_FIELD(stopFireEvent), QOR_FIELD(destroyAudio),
        QOR_FIELD(bulletSettings, qor::mark::resetFresh));
// The third argument names the parent component, where the other descriptions mostly have void.
// The inherited fields are not listed again; the parent's own description above supplies them.
QOR_DEF(qor::AimShotWingmanComp, "AimShotWingmanComp", qor::ScatterShotWingmanComp,
        QOR_FIELD(warningSettings, qor::mark::resetFresh), QOR_FIELD(lockAngle), QOR_FIELD(shootingLockAngle));
QOR_DEF(qor::LazerFountainWingmanComp, "LazerFountainWingmanComp", void, QOR_FIELD(duration), QOR_FIELD(speed),
        QOR_FIELD(dropAnimationTime), QOR_FIELD(exitAnimationTime), QOR_FIELD(castTime),
        QOR_FIELD(lazerStopAnimationTime), QOR_FIELD(lazerStartAnimation), QOR_FIELD(lazerStopAnimation),
        QOR_FIELD(destroyEffect), QOR_FIELD(startFireEvent), QOR_FIELD(stopFireEvent), QOR_FIELD(destroyAudio),
        QOR_FIELD(aoeDamageSettings, qor::mark::resetFresh), QOR_FIELD(damageInterval), QOR_FIELD(lazerEffect));
// buff is marked optional here, while the buff of ArmorServiceKitComp is not, so code reading this
// one has to cope with there being none.
QOR_DEF(qor::ProLazerFountainWingmanComp, "ProLazerFountainWingmanComp", qor::LazerFountainWingmanComp,
        QOR_FIELD(warningSettings, qor::mark::resetFresh), QOR_FIELD(buff, qor::mark::optional));
// Only the damage settings are renewed by Reset. A wingman tuned to a radius of 4 and an
// angleSpeed of 90 keeps both, so its damage has to be set up again while its movement does not.
QOR_DEF(qor::SpinningLazerWingmanComp, "SpinningLazerWingmanComp", void, QOR_FIELD(duration), QOR_FIELD(speed),
        QOR_FIELD(angleSpeed), QOR_FIELD(radius), QOR_FIELD(dropAnimationTime), QOR_FIELD(exitAnimationTime),
        QOR_FIELD(castTime), QOR_FIELD(lazerStopAnimationTime), QOR_FIELD(lazerStartAnimation),
        QOR_FIELD(lazerStopAnimation), QOR_FIELD(destroyEffect), QOR_FIELD(startFireEvent), QOR_FIELD(stopFireEvent),
        QOR_FIELD(destroyAudio), QOR_FIELD(aoeDamageSettings, qor::mark::resetFresh), QOR_FIELD(lazerEffect));
