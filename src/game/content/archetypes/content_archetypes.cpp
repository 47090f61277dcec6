/*
 * Feeds the definition registry one entry for each entity template of the game and defines the
 * checks that three of those templates override. The table function walks its list from top to
 * bottom on the registry it is given and keeps nothing itself, so what a template looks like comes
 * from its class and its QOR_DEF line in the headers. The checks stand apart from that path: each
 * passes to a chosen base version, and the mine template then adds one field of its own.
 */
#include "game/content/archetypes/content_archetypes.h"

#include "data/defs/def_checker.h"
#include "data/defs/def_type_registry.h"

namespace qor {

// The base check runs first, so whatever it finds comes before the result for mine. The qualified
// call picks BulletArchetype's version without virtual dispatch; a plain Check() here would call
// this method again without end.
void GravitationMachineMineArchetype::Check() {
    BulletArchetype::Check();
    // The field name is a literal, so renaming the member mine does not change the name given
    // here; both need the same edit.
    CheckableExtensions::CheckField("mine", mine);
}

// Steps over QorCameraArchetype, the base this template is described with, and goes to the root,
// so a check added to the camera base would not run for this template. None of its ten comps is
// checked here either.
void CameraArchetype::Check() { QorArchetype::Check(); }

// Takes the same short way as CameraArchetype, so a new check meant for both cameras needs a call
// in both overrides unless it lives in the root.
void FixViewCameraArchetype::Check() { QorArchetype::Check(); }

// Each type stands here once, and a template described in the headers but left out of this list is
// not registered by this call. Templates hidden from the create menu, such as CameraPathArchetype
// and VideoArchetype, are listed as well, since hiding goes with the customArchetype member and
// not with registration.
void QorRegisterContentArchetypes(QorDefTypeRegistry& registry) {
    registry.Register<AlliancePlayMapBlockArchetype>();
    registry.Register<AlliancePlayMapAppendageArchetype>();
    registry.Register<AllianceArmBuildingAnimationArchetype>();
    registry.Register<ArmorServiceKitArchetype>();
    registry.Register<BlockingVolumeArchetype>();
    registry.Register<ExcavatorBulletAreaArchetype>();
    registry.Register<ExcavatorBulletLineArchetype>();
    registry.Register<ExcavatorBulletPointArchetype>();
    registry.Register<BountyPointObject>();
    registry.Register<AnimationStraightFlyingBulletArchtype>();
    registry.Register<BulletArchetype>();
    registry.Register<BeaconGrenadeArchetype>();
    registry.Register<BlockableBulletArchetype>();
    registry.Register<BounceBulletArchetype>();
    registry.Register<ChargeParticleBulletArchetype>();
    registry.Register<DelayPenetratingExplosiveBulletArchetype>();
    registry.Register<FalculaArchetype>();
    registry.Register<GravitationMachineMineArchetype>();
    registry.Register<VadiElectricNetArchetype>();
    registry.Register<LazerBeamArchetype>();
    registry.Register<NightSlaveBulletArchetype>();
    registry.Register<PenetratingExplosiveBulletArchetype>();
    registry.Register<ProjectileBounceBulletArchetype>();
    registry.Register<SimulatedProjectileBulletArchetype>();
    registry.Register<BulletObjectAtchetype>();
    registry.Register<BoxCameraBoundsArchetype>();
    registry.Register<CameraMovePathArchetype>();
    registry.Register<CameraArchetype>();
    registry.Register<FixViewCameraArchetype>();
    registry.Register<CameraPathArchetype>();
    registry.Register<ChallengeHeadshotArchetype>();
    registry.Register<ChallengeLineArchetype>();
    registry.Register<ChallengePointArchetype>();
    registry.Register<CombatTextArchetype>();
    registry.Register<CuirassierShieldArchetype>();
    registry.Register<ZavuvShieldArchetype>();
    registry.Register<DevelopmentBuildingArchetype>();
    // A derived template may come before its base: this one precedes EarlyWarningArchetype, just
    // as ChargeZavuvInteractiveObjectArchetype precedes ZavuvInteractiveObjectArchetype further
    // down. The list keeps catalogue order, so it is no guide to inheritance.
    registry.Register<AreaEarlyWarningArchetype>();
    registry.Register<EarlyWarningArchetype>();
    registry.Register<CircleEarlyWarningArchetype>();
    registry.Register<LineWarningArchetype>();
    registry.Register<SectorCircleEarlyWarningArchetype>();
    registry.Register<SegmentedAnimationPlayerArchetype>();
    registry.Register<ExplosiveBulletArchetype>();
    registry.Register<DoorArchetype>();
    registry.Register<InteractiveObjectArchetype>();
    registry.Register<GiantDoorArchetype>();
    registry.Register<SwitchingDoorArchetype>();
    registry.Register<ElectricArcArchetype>();
    registry.Register<InteractiveObjectVisualEffectArchetype>();
    registry.Register<OccupationPointArchetype>();
    registry.Register<TargetPointArchetype>();
    registry.Register<ChargeZavuvInteractiveObjectArchetype>();
    registry.Register<ZavuvInteractiveObjectArchetype>();
    registry.Register<MobDeleteInteractiveObjectArchetype>();
    registry.Register<TowerDefenceEndTriggerArchetype>();
    registry.Register<TriggerArchetype>();
    registry.Register<LevelTargetArchetype>();
    registry.Register<LevelTokenArchetype>();
    registry.Register<LineRendererArchetype>();
    registry.Register<MapCameraFocusMarkPointArchetype>();
    registry.Register<MapMarkPointArchetype>();
    registry.Register<MapNavigationPathArchetype>();
    registry.Register<MapNavigationPointArchetype>();
    registry.Register<MapPathPointArchetype>();
    registry.Register<EnemyPlayerZavuvSpawnArchetype>();
    registry.Register<MotherShipArchetype>();
    registry.Register<MotherShipPushAreaArchetype>();
    registry.Register<ZavuvBayArchetype>();
    registry.Register<ZavuvBayCameraBoundsArchetype>();
    registry.Register<ZavuvBayInstrumentArchetype>();
    registry.Register<ZavuvBaySimpleInstrumentArchetype>();
    registry.Register<ZavuvBaySkeletonInstrumentArchetype>();
    registry.Register<ZavuvBayZavuvArchetype>();
    registry.Register<ZavuvBayPilotArchetype>();
    registry.Register<ZavuvBayRoomArchetype>();
    registry.Register<EnemyMotherShipPointArchetype>();
    registry.Register<MobSpawnPointArchetype>();
    registry.Register<MobSpawnRangeArchetype>();
    registry.Register<StageCameraReferenceArchetype>();
    registry.Register<StageSettingsArchetype>();
    registry.Register<StraightFlyingBulletArchtype>();
    registry.Register<ArcLightShieldArchetype>();
    registry.Register<AimShotWingmanArchetype>();
    registry.Register<ProLazerFountainWingmanArchetype>();
    registry.Register<ScatterShotWingmanArchetype>();
    registry.Register<DecoyMissileSmokeArchetype>();
    registry.Register<ElectromagneticForceArchetype>();
    registry.Register<ElectromagneticInterferenceArchetype>();
    registry.Register<EPClaymoreArchetype>();
    registry.Register<ExplosiveSmokeArchetype>();
    registry.Register<TimeBombArchetype>();
    registry.Register<GravitationDeviceArchetype>();
    registry.Register<VadiDroneArchtype>();
    registry.Register<ImpactForceArchetype>();
    registry.Register<InfluentialFieldArchetype>();
    registry.Register<LazerFountainWingmanArchetype>();
    registry.Register<OrbitalNightSlaveArchetype>();
    registry.Register<RoundHammerIISupplyBoxArchetype>();
    registry.Register<ShepherdShieldArchetype>();
    registry.Register<ShockWaveArchetype>();
    registry.Register<SpinningLazerWingmanArchetype>();
    registry.Register<SpiritStrengthSpecialUAVArchetype>();
    registry.Register<TowerDefenseLineIndicatorArchetype>();
    registry.Register<VideoArchetype>();
    registry.Register<VirtualCameraArchetype>();
}

}  // namespace qor
