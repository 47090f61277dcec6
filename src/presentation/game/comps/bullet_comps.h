/*
 * Lays out the data of the weapon components and then, outside the namespace, describes each
 * struct a second time with QOR_DEF. The struct half fixes the C++ types; the QOR_DEF half carries
 * the schema name, the described base, the field order, the designer roles and what Reset writes.
 * The halves are tied by field name, so a field added, renamed or moved in one has to follow in
 * the other. No behaviour runs here: the one method, TraceMissileComp::Check, is only declared.
 * Nested groups are described ahead of the component that holds them.
 */
#pragma once
// The weapon components: bullets, projectiles, their spawners and area attacks. Script components: their values live in
// the scripts; each describe line gives the schema the scripts are sent (field order, roles, Reset defaults). A field
// without a Reset mark keeps its value across Reset.
#include "presentation/game/comps/game_comp_records.h"

namespace qor {

// Carries identity and tail values only. Speed, scatter and the bullet's own lifetime are fields
// of the flight components below; tailLifetime is a separate value and does not stand in for them.
struct BulletComp : QorScriptComp {
    QorString matterFamily;
    std::vector<BulletTag> tags;
    FVector3 tailOffset;
    fix tailLifetime;
    QorArchetypeRef<QorVisualEffectArchetype> tailEffect;
};

// The four values maxSpeed, minSpeed, initialSpeed and accelerate recur under the same names in
// the explosive, blockable, bounce and charge components, but each struct declares its own copy. A
// change to their type or meaning here does not reach the others.
struct StraightFlyingBulletComp : QorScriptComp {
    fix lifetime;
    fix scatterAngleX;
    fix scatterAngleY;
    fix maxSpeed;
    fix minSpeed;
    fix initialSpeed;
    fix accelerate;
    bool followMuzzle;
    bool canPenetrate;
    QorArchetypeRef<QorVisualEffectArchetype> fireEffectArchetype;
    // Starting and stopping the loop are two independent events, and nothing in the struct links
    // them, so a new looping sound means setting both.
    QorAudioEvent startLoopEvent;
    QorAudioEvent stopLoopEvent;
    QorAudioEvent deathSound;
    QorArchetypeRef<QorVisualEffectArchetype> deathEffectArchetype;
};

// Keeps two lifetimes that must not be mixed up: Reset gives lifetime -1 but explosiveLifetime
// 0.5. Unlike the straight-flying bullet it has no canPenetrate field.
struct ExplosiveBulletComp : QorScriptComp {
    fix lifetime;
    fix explosiveLifetime;
    fix scatterAngleX;
    fix scatterAngleY;
    fix maxSpeed;
    fix minSpeed;
    fix initialSpeed;
    fix accelerate;
    bool followMuzzle;
    QorArchetypeRef<QorVisualEffectArchetype> fireEffectArchetype;
    QorArchetypeRef<QorVisualEffectArchetype> explosiveEffectArchetype;
    QorAudioEvent explosiveAudio;
    bool explosiveEffectFollowRotation;
};

// Repeats every field of ExplosiveBulletComp and adds canPenetrate, without inheriting from it.
// Code taking an ExplosiveBulletComp therefore does not accept this type, and a field added to one
// has to be added to the other by hand.
struct PenetratingExplosiveBulletComp : QorScriptComp {
    fix lifetime;
    fix explosiveLifetime;
    fix scatterAngleX;
    fix scatterAngleY;
    fix maxSpeed;
    fix minSpeed;
    fix initialSpeed;
    fix accelerate;
    bool followMuzzle;
    bool canPenetrate;
    QorArchetypeRef<QorVisualEffectArchetype> fireEffectArchetype;
    QorArchetypeRef<QorVisualEffectArchetype> explosiveEffectArchetype;
    QorAudioEvent explosiveAudio;
    bool explosiveEffectFollowRotation;
};

// Inherits the penetrating bullet, so it can be passed wherever a reference to that type is taken,
// and a field added to the base appears here too. The delayed effect and sound sit beside the
// inherited explosiveEffectArchetype and explosiveAudio and do not replace them.
struct DelayPenetratingExplosiveBulletComp : PenetratingExplosiveBulletComp {
    fix delayExplosiveTime;
    QorArchetypeRef<QorVisualEffectArchetype> delayExplosiveEffectArchetype;
    QorAudioEvent delayExplosiveAudio;
};

// Speed is given by initialSpeed and gravity alone; there is no accelerate and no minimum or
// maximum speed as in the flying bullets.
struct SimulatedProjectileBulletComp : QorScriptComp {
    // Groups two references of the same archetype type, so swapping them by mistake compiles; set
    // them by name.
    struct EarlyWarningEffect {
        QorArchetypeRef<EarlyWarningArchetype> archetype;
        QorArchetypeRef<EarlyWarningArchetype> oppositeArchetype;
    };

    fix lifetime;
    fix initialSpeed;
    fix gravity;
    bool rotateAlongPath;
    QorArchetypeRef<QorVisualEffectArchetype> fireEffectArchetype;
    QorAudioEvent startLoopAudio;
    QorAudioEvent stopLoopAudio;
    QorAudioEvent destroyAudio;
    QorArchetypeRef<QorVisualEffectArchetype> destroyEffectArchetype;
    // The flag is negative: the destroying case is !notDestroyOnHit. It has no Reset mark, so a
    // true set earlier is still true after Reset.
    bool notDestroyOnHit;
    SimulatedProjectileBulletComp::EarlyWarningEffect earlyWarning;
};

// Has the shared speed values but no lifetime or scatter, so those cannot be set through this
// component.
struct BlockableBulletComp : QorScriptComp {
    fix maxSpeed;
    fix minSpeed;
    fix initialSpeed;
    fix accelerate;
    QorArchetypeRef<QorVisualEffectArchetype> explosiveVisualEffect;
    QorAudioEvent explosiveAudio;
};

struct BounceBulletComp : QorScriptComp {
    fix maxSpeed;
    fix minSpeed;
    fix initialSpeed;
    fix accelerate;
    QorAudioEvent bounceAudio;
};

// The speed fields come in another order here: initialSpeed and accelerate before maxSpeed and
// minSpeed. The description below uses this same order, so do not copy a positional list from
// another bullet.
struct ChargeParticleBulletComp : QorScriptComp {
    fix lifetime;
    fix initialSpeed;
    fix accelerate;
    fix maxSpeed;
    fix minSpeed;
    QorAudioEvent chargeAudio;
    QorAudioEvent launchAudio;
    QorAudioEvent startLoopAudio;
    QorAudioEvent stopLoopAudio;
    QorAudioEvent deathAudio;
    QorArchetypeRef<QorVisualEffectArchetype> chargeEffectArchetype;
    QorArchetypeRef<QorVisualEffectArchetype> deathEffectArchetype;
    QorString startAnimation;
    // The start and finish animations each have a duration field; the loop animation has none.
    fix startAnimationDuration;
    QorString loopAnimation;
    QorString finishAnimation;
    fix finishAnimationDuration;
};

// Holds a full set of start, loop and finish animations and a lifetime for each of the two forms,
// while speed and accelerate exist once and are shared by both. There is no minimum or maximum
// speed.
struct NightSlaveBulletComp : QorScriptComp {
    AnimationInfo formAStartInfo;
    AnimationInfo formALoopInfo;
    AnimationInfo formAFinishInfo;
    AnimationInfo formBStartInfo;
    AnimationInfo formBLoopInfo;
    AnimationInfo formBFinishInfo;
    fix speed;
    fix accelerate;
    fix formALifetime;
    fix formBLifetime;
    bool canTransform;
    fix transformOffset;
};

struct TimeBombComp : QorScriptComp {
    // Spelled with a capital T, unlike lifetime in the other components, so code or script data
    // that looks the field up by name must use this spelling.
    fix lifeTime;
    fix explosiveLifetime;
    QorArchetypeRef<QorVisualEffectArchetype> explosiveEffectArchetype;
    QorAudioEvent startLoopEvent;
    QorAudioEvent stopLoopEvent;
    QorAudioEvent explosiveSound;
    QorArchetypeRef<QorVisualEffectArchetype> hitEffectArchetype;
    QorAudioEvent hitSound;
    // The three tail fields match those of BulletComp in name and type but are separate storage;
    // setting one component's tail leaves the other's as it was.
    FVector3 tailOffset;
    fix tailLifetime;
    QorArchetypeRef<QorVisualEffectArchetype> tailEffect;
};

// Checkable: lifetime, explosiveLifetime and health no less than 0.
struct TraceMissileComp : QorScriptComp, IQorCheckable {
    // The only one of the three motion groups with its own initialVelocity, which is distinct from
    // the missile's outer field of that name. Each Deviation field goes with the value named
    // before it, so the two are best edited together.
    struct Drop {
        bool isDrop;
        fix initialVelocity;
        fix initialVelocityDeviation;
        fix duration;
        fix accelerate;
        fix accelerateDeviation;
        fix maxVelocity;
        fix minVelocity;
        FVector3 initialDirection;
        QorString launchAnimation;
        QorString igniteAnimation;
    };

    // Has a duration like Drop but no initial velocity of its own. The velocity limits are
    // separate from those of Drop and Trace, so raising maxVelocity here leaves the other two
    // groups unchanged.
    struct Shoot {
        fix duration;
        fix accelerate;
        fix accelerateDeviation;
        fix maxVelocity;
        fix minVelocity;
    };

    // Unlike Drop and Shoot, this group has no duration. It adds turning values with their own
    // limits, so minVelocity and maxVelocity do not cover angularVelocity; that has
    // minAngularVelocity and maxAngularVelocity.
    struct Trace {
        fix accelerate;
        fix accelerateDeviation;
        fix maxVelocity;
        fix minVelocity;
        fix angularVelocity;
        fix angularVelocityDeviation;
        fix angularVelocityAcc;
        fix angularVelocityAccDeviation;
        fix maxAngularVelocity;
        fix minAngularVelocity;
        fix detectAngle;
        fix detectAngleAcceleration;
        fix detectAngularAcceleration;
    };

    // These scatter angles are not the missile's own: cluster.scatterAngleX and the outer
    // scatterAngleX are two fields, and setting one leaves the other alone. count is a whole
    // number, not a fix.
    struct Cluster {
        bool isCluster;
        std::int32_t count;
        fix scatterAngleX;
        fix scatterAngleY;
    };

    fix initialVelocity;
    fix initialVelocityDeviation;
    fix scatterAngleX;
    fix scatterAngleY;
    bool destructible;
    fix health;
    bool autoDestroy;
    // Must not be negative here, although several other bullets reset their lifetime to -1.
    // Copying that default into a missile would break the rule stated for Check.
    fix lifetime;
    fix explosiveLifetime;
    QorArchetypeRef<QorVisualEffectArchetype> fireEffect;
    QorArchetypeRef<QorVisualEffectArchetype> tailEffect;
    TraceMissileComp::Drop drop;
    TraceMissileComp::Shoot shoot;
    TraceMissileComp::Trace trace;
    TraceMissileComp::Cluster cluster;
    QorArchetypeRef<QorVisualEffectArchetype> deathEffectArchetype;
    bool rotateDeathEffect;
    QorAudioEvent audio;
    QorArchetypeRef<QorVisualEffectArchetype> lockEffectArchetype;

    // Overrides IQorCheckable, so a caller that knows only that interface can still run the
    // missile's own check.
    void Check() override;
};

// The beam has no speed or lifetime field. Its size is given by length and hitCheckWidth, and
// hitCheckCount is a whole number.
struct LazerBeamComp : QorScriptComp {
    fix length;
    fix hitCheckWidth;
    std::int32_t hitCheckCount;
    // Refers to an animation player, not a visual effect as fireEffect does in TraceMissileComp,
    // and it comes with the name and duration of an end animation. The beam's own startAnimation
    // and endAnimation are further, separate names.
    QorArchetypeRef<QorAnimationPlayerArchetype> fireEffect;
    QorString fireEffectEndAnimation;
    fix fireEffectEndDuration;
    QorArchetypeRef<QorVisualEffectArchetype> tipEffect;
    QorString startAnimation;
    QorString endAnimation;
    fix endDuration;
    QorAudioEvent loopStart;
    QorAudioEvent loopEnd;
};

// Holds the same kind of matterFamily string as BulletComp and OrbitalNightSlaveComp, but its
// description gives the field no mark.
struct BulletInteractObjectComp : QorScriptComp {
    QorString matterFamily;
};

// Both warning references take circle warnings only, so another warning archetype type needs a
// change of field type. The three affect flags are independent, and more than one may be true.
struct BulletPointComp : QorScriptComp {
    QorArchetypeRef<CircleEarlyWarningArchetype> earlyWarningArchetype;
    QorArchetypeRef<CircleEarlyWarningArchetype> enemyEarlyWarningArchetype;
    fix followSpeed;
    fix followDuration;
    QorArchetypeRef<BulletArchetype> bulletArchetype;
    bool affectEnemy;
    bool affectAlly;
    bool affectSelf;
    std::int32_t bulletCount;
    fix bulletSpawnDelay;
    fix bulletSpawnInterval;
    FVector3 bulletSpawnOffset;
    // Each spawn range is two plain fields with the minimum first. Equal ends leave a single
    // value, as Reset does for the second angle pair, where both ends are zero.
    fix bulletSpawnMinRadius;
    fix bulletSpawnMaxRadius;
    fix bulletSpawnMinAngle;
    fix bulletSpawnMaxAngle;
    fix bulletSpawnMinAngle2;
    fix bulletSpawnMaxAngle2;
    bool canInterrupt;
};

// Refers to ExcavatorBulletPointArchetype and not to a bullet archetype, so the bullet is not
// chosen in this component; compare ExcavatorBulletLineComp, which names its bullet directly.
struct ExcavatorBulletAreaComp : QorScriptComp {
    fix width;
    fix depth;
    ExcavatorBulletAreaStartCorner startCorner;
    ExcavatorBulletAreaStartAxis startAxis;
    fix interval;
    fix randomOffset;
    fix radius;
    QorArchetypeRef<ExcavatorBulletPointArchetype> pointArchetype;
};

struct ExcavatorBulletLineComp : QorScriptComp {
    QorArchetypeRef<LineWarningArchetype> warningArchetype;
    QorArchetypeRef<BulletArchetype> bulletArchetype;
    bool affectEnemy;
    bool affectAlly;
    bool affectSelf;
    fix bulletSpawnDelay;
    // A fix here, while BulletPointComp has an std::int32_t bulletCount. Code shared by the two
    // needs a conversion, and a fractional count can be stored.
    fix bulletCount;
    fix fireInterval;
    FVector3 muzzlePosition;
    FVector3 shootingDirection;
    bool usePlayerZavuvHeight;
};

struct ShockWaveComp : QorScriptComp {
    // Extends BulletSettings with spawn time, offset, radius and angle ranges. The empty braces
    // value-initialise these members whenever a new object is made, which matters because none of
    // them has a Reset mark.
    struct VisualBulletSettings : BulletSettings {
        fix spawnTime{};
        FVector3 spawnOffset{};
        fix spawnMinRadius{};
        fix spawnMaxRadius{};
        fix spawnMinAngle{};
        fix spawnMaxAngle{};
        fix spawnMinAngle2{};
        fix spawnMaxAngle2{};
    };

    QorArchetypeRef<EarlyWarningArchetype> earlyWaringArchetype;
    fix firstWaveTime;
    fix waveInterval;
    fix waveCount;
    QorAudioEvent waveSound;
    QorArchetypeRef<QorVisualEffectArchetype> visualArchetype;
    QorArchetypeRef<QorVisualEffectArchetype> waveVisualEffectArchetype;
    QorArchetypeRef<QorVisualEffectArchetype> hitEffectArchetype;
    QorAudioEvent hitSound;
    // Held by shared pointer, so a plain copy of the component points at the same settings, and a
    // change through one copy shows in the other. It may also be null until Reset or a caller
    // fills it.
    std::shared_ptr<ShockWaveComp::VisualBulletSettings> visualBulletSettings;
};

// Splits the motion into an orbital group and a spread group, each with its own duration; radius
// and height are given for the orbit only, and the spread has a radius speed and an acceleration
// instead.
struct OrbitalNightSlaveComp : QorScriptComp {
    AnimationInfo startInfo;
    AnimationInfo loopInfo;
    AnimationInfo finishInfo;
    fix orbitalDuration;
    fix orbitalRadius;
    fix orbitalHeight;
    fix orbitalSpeed;
    fix spreadDuration;
    fix spreadRadiusSpeed;
    fix spreadAccelerate;
    QorAudioEvent spawnAudioEvent;
    QorAudioEvent flyLoopBeginAudioEvent;
    QorAudioEvent flyLoopEndAudioEvent;
    QorArchetypeRef<QorVisualEffectArchetype> explosiveArchetype;
    QorAudioEvent explosiveAudioEvent;
    QorArchetypeRef<QorVisualEffectArchetype> tailArchetype;
    QorString matterFamily;
};

}  // namespace qor

// Only tags is given a fresh value by Reset. A bullet reset for another use keeps its tail offset,
// tail lifetime and tail effect unless the caller sets them again.
QOR_DEF(qor::BulletComp, "BulletComp", void, QOR_FIELD(matterFamily, qor::mark::all),
        QOR_FIELD(tags, qor::mark::resetFresh), QOR_FIELD(tailOffset), QOR_FIELD(tailLifetime), QOR_FIELD(tailEffect));
// Reset writes two fields here. With lifetime 5, maxSpeed 20 and canPenetrate true, Reset leaves
// lifetime -1, maxSpeed 20 and canPenetrate false.
QOR_DEF(qor::StraightFlyingBulletComp, "StraightFlyingBulletComp", void,
        QOR_FIELD(lifetime, qor::mark::Reset{qor::fix(-1)}), QOR_FIELD(scatterAngleX), QOR_FIELD(scatterAngleY),
        QOR_FIELD(maxSpeed), QOR_FIELD(minSpeed), QOR_FIELD(initialSpeed), QOR_FIELD(accelerate),
        QOR_FIELD(followMuzzle), QOR_FIELD(canPenetrate, qor::mark::Reset{false}), QOR_FIELD(fireEffectArchetype),
        QOR_FIELD(startLoopEvent, qor::mark::designerAudio), QOR_FIELD(stopLoopEvent, qor::mark::designerAudio),
        QOR_FIELD(deathSound, qor::mark::designerAudio), QOR_FIELD(deathEffectArchetype, qor::mark::designerArtist));
// The rotation flag resets to true, so a bullet that should not follow rotation has to clear it
// again after each Reset. Unlike the straight-flying bullet, its effects and audio have no
// designer role.
QOR_DEF(qor::ExplosiveBulletComp, "ExplosiveBulletComp", void, QOR_FIELD(lifetime, qor::mark::Reset{qor::fix(-1)}),
        QOR_FIELD(explosiveLifetime, qor::mark::Reset{qor::fix(0.5)}), QOR_FIELD(scatterAngleX),
        QOR_FIELD(scatterAngleY), QOR_FIELD(maxSpeed), QOR_FIELD(minSpeed), QOR_FIELD(initialSpeed),
        QOR_FIELD(accelerate), QOR_FIELD(followMuzzle), QOR_FIELD(fireEffectArchetype),
        QOR_FIELD(explosiveEffectArchetype), QOR_FIELD(explosiveAudio),
        QOR_FIELD(explosiveEffectFollowRotation, qor::mark::Reset{true}));
// Carries the same Reset values as the explosive bullet plus false for canPenetrate. The two lists
// are independent, so a changed default must be made in both.
QOR_DEF(qor::PenetratingExplosiveBulletComp, "PenetratingExplosiveBulletComp", void,
        QOR_FIELD(lifetime, qor::mark::Reset{qor::fix(-1)}),
        QOR_FIELD(explosiveLifetime, qor::mark::Reset{qor::fix(0.5)}), QOR_FIELD(scatterAngleX),
        QOR_FIELD(scatterAngleY), QOR_FIELD(maxSpeed), QOR_FIELD(minSpeed), QOR_FIELD(initialSpeed),
        QOR_FIELD(accelerate), QOR_FIELD(followMuzzle), QOR_FIELD(canPenetrate, qor::mark::Reset{false}),
        QOR_FIELD(fireEffectArchetype), QOR_FIELD(explosiveEffectArchetype), QOR_FIELD(explosiveAudio),
        QOR_FIELD(explosiveEffectFollowRotation, qor::mark::Reset{true}));
// The third argument names the described base, which is why the inherited fields are not listed
// again; the lifetime default of -1 is written in that base's description. The three added fields
// have no Reset mark and keep their values.
QOR_DEF(qor::DelayPenetratingExplosiveBulletComp, "DelayPenetratingExplosiveBulletComp",
        qor::PenetratingExplosiveBulletComp, QOR_FIELD(delayExplosiveTime), QOR_FIELD(delayExplosiveEffectArchetype),
        QOR_FIELD(delayExplosiveAudio));
// The schema name joins outer and nested type with a dot, not with the C++ "::", and must be kept
// in that form when the type is looked up by name.
QOR_DEF(qor::SimulatedProjectileBulletComp::EarlyWarningEffect, "SimulatedProjectileBulletComp.EarlyWarningEffect",
        void, QOR_FIELD(archetype, qor::mark::designerArtist), QOR_FIELD(oppositeArchetype, qor::mark::designerArtist));
// lifetime is the one field Reset writes; the nested earlyWarning is listed as a single field and
// described separately above.
QOR_DEF(qor::SimulatedProjectileBulletComp, "SimulatedProjectileBulletComp", void,
        QOR_FIELD(lifetime, qor::mark::Reset{qor::fix(-1)}), QOR_FIELD(initialSpeed), QOR_FIELD(gravity),
        QOR_FIELD(rotateAlongPath), QOR_FIELD(fireEffectArchetype), QOR_FIELD(startLoopAudio, qor::mark::designerAudio),
        QOR_FIELD(stopLoopAudio, qor::mark::designerAudio), QOR_FIELD(destroyAudio, qor::mark::designerAudio),
        QOR_FIELD(destroyEffectArchetype, qor::mark::designerArtist), QOR_FIELD(notDestroyOnHit),
        QOR_FIELD(earlyWarning));
QOR_DEF(qor::BlockableBulletComp, "BlockableBulletComp", void, QOR_FIELD(maxSpeed), QOR_FIELD(minSpeed),
        QOR_FIELD(initialSpeed), QOR_FIELD(accelerate), QOR_FIELD(explosiveVisualEffect), QOR_FIELD(explosiveAudio));
QOR_DEF(qor::BounceBulletComp, "BounceBulletComp", void, QOR_FIELD(maxSpeed), QOR_FIELD(minSpeed),
        QOR_FIELD(initialSpeed), QOR_FIELD(accelerate), QOR_FIELD(bounceAudio));
// No field has a Reset mark, lifetime included, so it does not go back to -1 as in the flying
// bullets.
QOR_DEF(qor::ChargeParticleBulletComp, "ChargeParticleBulletComp", void, QOR_FIELD(lifetime), QOR_FIELD(initialSpeed),
        QOR_FIELD(accelerate), QOR_FIELD(maxSpeed), QOR_FIELD(minSpeed),
        QOR_FIELD(chargeAudio, qor::mark::designerAudio), QOR_FIELD(launchAudio, qor::mark::designerAudio),
        QOR_FIELD(startLoopAudio, qor::mark::designerAudio), QOR_FIELD(stopLoopAudio, qor::mark::designerAudio),
        QOR_FIELD(deathAudio, qor::mark::designerAudio), QOR_FIELD(chargeEffectArchetype, qor::mark::designerArtist),
        QOR_FIELD(deathEffectArchetype, qor::mark::designerArtist), QOR_FIELD(startAnimation),
        QOR_FIELD(startAnimationDuration), QOR_FIELD(loopAnimation), QOR_FIELD(finishAnimation),
        QOR_FIELD(finishAnimationDuration));
QOR_DEF(qor::NightSlaveBulletComp, "NightSlaveBulletComp", void, QOR_FIELD(formAStartInfo), QOR_FIELD(formALoopInfo),
        QOR_FIELD(formAFinishInfo), QOR_FIELD(formBStartInfo), QOR_FIELD(formBLoopInfo), QOR_FIELD(formBFinishInfo),
        QOR_FIELD(speed), QOR_FIELD(accelerate), QOR_FIELD(formALifetime), QOR_FIELD(formBLifetime),
        QOR_FIELD(canTransform), QOR_FIELD(transformOffset));
// Here lifeTime resets to 1 and not to -1. Of the three effect references only the explosive one
// starts fresh; the hit and tail effects stay.
QOR_DEF(qor::TimeBombComp, "TimeBombComp", void, QOR_FIELD(lifeTime, qor::mark::Reset{qor::fix::One}),
        QOR_FIELD(explosiveLifetime, qor::mark::Reset{qor::fix(0.5)}),
        QOR_FIELD(explosiveEffectArchetype, qor::mark::resetFresh), QOR_FIELD(startLoopEvent, qor::mark::designerAudio),
        QOR_FIELD(stopLoopEvent, qor::mark::designerAudio), QOR_FIELD(explosiveSound, qor::mark::designerAudio),
        QOR_FIELD(hitEffectArchetype), QOR_FIELD(hitSound), QOR_FIELD(tailOffset), QOR_FIELD(tailLifetime),
        QOR_FIELD(tailEffect));
QOR_DEF(qor::TraceMissileComp::Cluster, "TraceMissileComp.Cluster", void, QOR_FIELD(isCluster), QOR_FIELD(count),
        QOR_FIELD(scatterAngleX), QOR_FIELD(scatterAngleY));
QOR_DEF(qor::TraceMissileComp::Trace, "TraceMissileComp.Trace", void, QOR_FIELD(accelerate),
        QOR_FIELD(accelerateDeviation), QOR_FIELD(maxVelocity), QOR_FIELD(minVelocity), QOR_FIELD(angularVelocity),
        QOR_FIELD(angularVelocityDeviation), QOR_FIELD(angularVelocityAcc), QOR_FIELD(angularVelocityAccDeviation),
        QOR_FIELD(maxAngularVelocity), QOR_FIELD(minAngularVelocity), QOR_FIELD(detectAngle),
        QOR_FIELD(detectAngleAcceleration), QOR_FIELD(detectAngularAcceleration));
QOR_DEF(qor::TraceMissileComp::Shoot, "TraceMissileComp.Shoot", void, QOR_FIELD(duration), QOR_FIELD(accelerate),
        QOR_FIELD(accelerateDeviation), QOR_FIELD(maxVelocity), QOR_FIELD(minVelocity));
QOR_DEF(qor::TraceMissileComp::Drop, "TraceMissileComp.Drop", void, QOR_FIELD(isDrop), QOR_FIELD(initialVelocity),
        QOR_FIELD(initialVelocityDeviation), QOR_FIELD(duration), QOR_FIELD(accelerate), QOR_FIELD(accelerateDeviation),
        QOR_FIELD(maxVelocity), QOR_FIELD(minVelocity), QOR_FIELD(initialDirection), QOR_FIELD(launchAnimation),
        QOR_FIELD(igniteAnimation));
// Neither this description nor those of the four nested groups has a Reset mark, so a reused
// missile keeps all its earlier values, health and lifetime among them.
QOR_DEF(qor::TraceMissileComp, "TraceMissileComp", void, QOR_FIELD(initialVelocity),
        QOR_FIELD(initialVelocityDeviation), QOR_FIELD(scatterAngleX), QOR_FIELD(scatterAngleY),
        QOR_FIELD(destructible), QOR_FIELD(health), QOR_FIELD(autoDestroy), QOR_FIELD(lifetime),
        QOR_FIELD(explosiveLifetime), QOR_FIELD(fireEffect, qor::mark::designerArtist),
        QOR_FIELD(tailEffect, qor::mark::designerArtist), QOR_FIELD(drop), QOR_FIELD(shoot), QOR_FIELD(trace),
        QOR_FIELD(cluster), QOR_FIELD(deathEffectArchetype, qor::mark::designerArtist), QOR_FIELD(rotateDeathEffect),
        QOR_FIELD(audio, qor::mark::designerAudio), QOR_FIELD(lockEffectArchetype));
QOR_DEF(qor::LazerBeamComp, "LazerBeamComp", void, QOR_FIELD(length), QOR_FIELD(hitCheckWidth),
        QOR_FIELD(hitCheckCount), QOR_FIELD(fireEffect), QOR_FIELD(fireEffectEndAnimation),
        QOR_FIELD(fireEffectEndDuration), QOR_FIELD(tipEffect), QOR_FIELD(startAnimation), QOR_FIELD(endAnimation),
        QOR_FIELD(endDuration), QOR_FIELD(loopStart), QOR_FIELD(loopEnd));
QOR_DEF(qor::BulletInteractObjectComp, "BulletInteractObjectComp", void, QOR_FIELD(matterFamily));
// Every field but canInterrupt is written by Reset. The defaults affect enemies only, one bullet,
// with a radius from 5 to 10 and a first angle from -45 to 45, a span of 90.
QOR_DEF(qor::BulletPointComp, "BulletPointComp", void, QOR_FIELD(earlyWarningArchetype, qor::mark::resetFresh),
        QOR_FIELD(enemyEarlyWarningArchetype, qor::mark::resetFresh),
        QOR_FIELD(followSpeed, qor::mark::Reset{qor::fix::Zero}),
        QOR_FIELD(followDuration, qor::mark::Reset{qor::fix::Zero}), QOR_FIELD(bulletArchetype, qor::mark::resetFresh),
        QOR_FIELD(affectEnemy, qor::mark::Reset{true}), QOR_FIELD(affectAlly, qor::mark::Reset{false}),
        QOR_FIELD(affectSelf, qor::mark::Reset{false}), QOR_FIELD(bulletCount, qor::mark::Reset{1}),
        QOR_FIELD(bulletSpawnDelay, qor::mark::Reset{qor::fix(3)}),
        QOR_FIELD(bulletSpawnInterval, qor::mark::Reset{qor::fix(0.5)}),
        QOR_FIELD(bulletSpawnOffset, qor::mark::Reset{qor::FVector3(10, 50, 0)}),
        QOR_FIELD(bulletSpawnMinRadius, qor::mark::Reset{qor::fix(5)}),
        QOR_FIELD(bulletSpawnMaxRadius, qor::mark::Reset{qor::fix(10)}),
        QOR_FIELD(bulletSpawnMinAngle, qor::mark::Reset{qor::fix(-45)}),
        QOR_FIELD(bulletSpawnMaxAngle, qor::mark::Reset{qor::fix(45)}),
        QOR_FIELD(bulletSpawnMinAngle2, qor::mark::Reset{qor::fix::Zero}),
        QOR_FIELD(bulletSpawnMaxAngle2, qor::mark::Reset{qor::fix::Zero}), QOR_FIELD(canInterrupt));
// Reset writes all the fields, so nothing carries over from an earlier use. The interval default
// is a float literal: 0.1 has no exact binary form, so writing it as a double could convert to a
// slightly different fix, while 0.5 is exact in both.
QOR_DEF(qor::ExcavatorBulletAreaComp, "ExcavatorBulletAreaComp", void, QOR_FIELD(width, qor::mark::Reset{qor::fix(30)}),
        QOR_FIELD(depth, qor::mark::Reset{qor::fix(10)}),
        QOR_FIELD(startCorner, qor::mark::Reset{qor::ExcavatorBulletAreaStartCorner::FarLeft}),
        QOR_FIELD(startAxis, qor::mark::Reset{qor::ExcavatorBulletAreaStartAxis::X}),
        QOR_FIELD(interval, qor::mark::Reset{qor::fix(0.1f)}), QOR_FIELD(randomOffset, qor::mark::Reset{qor::fix::One}),
        QOR_FIELD(radius, qor::mark::Reset{qor::fix(5)}), QOR_FIELD(pointArchetype, qor::mark::resetFresh));
// All fields are reset, shootingDirection to the zero vector, which points nowhere, so a direction
// has to be set after Reset before one can be read from it.
QOR_DEF(qor::ExcavatorBulletLineComp, "ExcavatorBulletLineComp", void,
        QOR_FIELD(warningArchetype, qor::mark::resetFresh), QOR_FIELD(bulletArchetype, qor::mark::resetFresh),
        QOR_FIELD(affectEnemy, qor::mark::Reset{true}), QOR_FIELD(affectAlly, qor::mark::Reset{false}),
        QOR_FIELD(affectSelf, qor::mark::Reset{false}), QOR_FIELD(bulletSpawnDelay, qor::mark::Reset{qor::fix::Zero}),
        QOR_FIELD(bulletCount, qor::mark::Reset{qor::fix::One}),
        QOR_FIELD(fireInterval, qor::mark::Reset{qor::fix::Zero}),
        QOR_FIELD(muzzlePosition, qor::mark::Reset{qor::FVector3::zero}),
        QOR_FIELD(shootingDirection, qor::mark::Reset{qor::FVector3::zero}),
        QOR_FIELD(usePlayerZavuvHeight, qor::mark::Reset{true}));
// Names BulletSettings as its base, so only the added spawn fields are listed.
QOR_DEF(qor::ShockWaveComp::VisualBulletSettings, "ShockWaveComp.VisualBulletSettings", qor::BulletSettings,
        QOR_FIELD(spawnTime), QOR_FIELD(spawnOffset), QOR_FIELD(spawnMinRadius), QOR_FIELD(spawnMaxRadius),
        QOR_FIELD(spawnMinAngle), QOR_FIELD(spawnMaxAngle), QOR_FIELD(spawnMinAngle2), QOR_FIELD(spawnMaxAngle2));
// A field may carry a role and a Reset mark together, as visualArchetype does. A role alone resets
// nothing: both sounds and hitEffectArchetype keep their values. Existing visual settings also
// stay, with their contents, since a new object is made only if there is none.
QOR_DEF(qor::ShockWaveComp, "ShockWaveComp", void, QOR_FIELD(earlyWaringArchetype, qor::mark::resetFresh),
        QOR_FIELD(firstWaveTime, qor::mark::Reset{qor::fix::Zero}),
        QOR_FIELD(waveInterval, qor::mark::Reset{qor::fix::Zero}),
        QOR_FIELD(waveCount, qor::mark::Reset{qor::fix::Zero}), QOR_FIELD(waveSound, qor::mark::designerAudio),
        QOR_FIELD(visualArchetype, qor::mark::designerArtist, qor::mark::resetFresh),
        QOR_FIELD(waveVisualEffectArchetype, qor::mark::designerArtist, qor::mark::resetFresh),
        QOR_FIELD(hitEffectArchetype, qor::mark::designerArtist), QOR_FIELD(hitSound, qor::mark::designerAudio),
        QOR_FIELD(visualBulletSettings, qor::mark::resetNewIfNone));
// Has designer roles for the audio events but no Reset marks, so the whole component keeps its
// values across Reset.
QOR_DEF(qor::OrbitalNightSlaveComp, "OrbitalNightSlaveComp", void, QOR_FIELD(startInfo), QOR_FIELD(loopInfo),
        QOR_FIELD(finishInfo), QOR_FIELD(orbitalDuration), QOR_FIELD(orbitalRadius), QOR_FIELD(orbitalHeight),
        QOR_FIELD(orbitalSpeed), QOR_FIELD(spreadDuration), QOR_FIELD(spreadRadiusSpeed), QOR_FIELD(spreadAccelerate),
        QOR_FIELD(spawnAudioEvent, qor::mark::designerAudio),
        QOR_FIELD(flyLoopBeginAudioEvent, qor::mark::designerAudio),
        QOR_FIELD(flyLoopEndAudioEvent, qor::mark::designerAudio), QOR_FIELD(explosiveArchetype),
        QOR_FIELD(explosiveAudioEvent, qor::mark::designerAudio), QOR_FIELD(tailArchetype), QOR_FIELD(matterFamily));
