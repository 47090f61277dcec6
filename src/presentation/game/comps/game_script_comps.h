/*
 * Joins the component headers into one type list that the definitions code walks at compile time.
 * For each type in GameScriptCompTypes, AddDefaults value-initialises an object, resets it and
 * appends it to the definition file, and PackEntry later tries the same types to find which one an
 * entry holds. The position in the list is therefore the entry's number in the packed content:
 * BulletComp comes out as 1, StraightFlyingBulletComp as 2. Moving a type renumbers the ones it
 * passes, and a type left out gets no default entry and is refused when an entry holding it is
 * packed. A listed type must be default-constructible and have a QOR_DEF line.
 */
#pragma once
// The game's 137 script components, in one list.
#include "ecs/comp_types.h"
#include "presentation/game/comps/bullet_comps.h"
#include "presentation/game/comps/camera_comps.h"
#include "presentation/game/comps/device_comps.h"
#include "presentation/game/comps/level_comps.h"
#include "presentation/game/comps/map_comps.h"
#include "presentation/game/comps/marker_comps.h"
#include "presentation/game/comps/warning_comps.h"
#include "presentation/game/comps/zavuv_bay_comps.h"
#include "presentation/game/comps/zavuv_comps.h"

namespace qor {

using GameScriptCompTypes = QorTypeList<
    BulletComp, StraightFlyingBulletComp, ExplosiveBulletComp, PenetratingExplosiveBulletComp,
    DelayPenetratingExplosiveBulletComp, SimulatedProjectileBulletComp, BlockableBulletComp, BounceBulletComp,
    ChargeParticleBulletComp, NightSlaveBulletComp, TimeBombComp, TraceMissileComp, LazerBeamComp,
    BulletInteractObjectComp, BulletPointComp, ExcavatorBulletAreaComp, ExcavatorBulletLineComp, ShockWaveComp,
    OrbitalNightSlaveComp, BeaconGrenadeComp, GravitationMachineMineComp, GravitationDeviceComp, FalculaComp,
    FalculaAttachableObjectComp, ElectromagneticForceComp, ImpactForceComp, InfluentialFieldComp, EPClaymoreComp,
    ExplosiveSmokeComp, DecoyMissileSmokeComp, EffectAnimationInfoComp, RoundHammerIISupplyBoxComp, ArmorServiceKitComp,
    ShepherdShieldComp, CuirassierShieldComp, ArcLightShieldComp, VadiDroneComp, SummonCreatureComp,
    ScatterShotWingmanComp, AimShotWingmanComp, LazerFountainWingmanComp, ProLazerFountainWingmanComp,
    SpinningLazerWingmanComp, BoxCameraBoundsComp, CameraMovePathComp, CameraAbilityComp, CameraAbilityFollowComp,
    CameraAbilityRotateComp, CameraAbilitySlideComp, CameraFixViewControlComp, CameraFollowComp, CameraPathComp,
    CameraPathMoveAbilityComp, CameraReferenceComp, CameraShakeComp, CameraSlideComp, CameraTargetComp,
    VirtualCameraComp, VirtualCameraAbilityComp, EarlyWarningComp, AreaEarlyWarningComp, CircleEarlyWarningComp,
    SectorCircleWarningComp, LineEarlyWarningComp, EarlyWarningCollectionComp, LineIndicatorComp,
    TowerDefenseLineIndicatorComp, ZavuvComp, ZavuvAutoShieldComp, ZavuvBreakfallComp, ZavuvHUDComp, ZavuvShieldComp,
    ZavuvSpiritStrengthComp, ZavuvClusterComp, ZavuvDodgeComp, ZavuvFormComp, ZavuvIndicatorComp, ZavuvJetEffectComp,
    ZavuvShadowComp, ChaseTargetComp, CombatTextComp, UIClickEffectComp, SegmentedAnimationPlayerComp,
    StageShadowSettingsComp, EnvironmentComp, DoorComp, GiantDoorComp, ElectricArcComp, InteractiveComp,
    OccupationPointComp, ChargeInteractiveTriggerComp, InteractiveZavuvTriggerComp, InteractiveTriggerComp,
    TowerDefenseEndTriggerComp, LevelTargetComp, LevelTokenComp, ChallengeHeadshotComp, ChallengePointComp,
    DevelopmentBuildingComp, BreakableObjectComp, NeutralExplosiveComp, SpikeFloorComp, TornadoComp, TornadoAreaComp,
    MapNavigationPathComp, MapPathPointComp, MobSpawnPointComp, MobSpawnRangeComp, MotherShipJetEffectComp,
    MotherShipPushAreaComp, MotherShipPushAreaCreatorComp, ZavuvBayCameraBoundsComp, ZavuvBayComp,
    ZavuvBayInstrumentComp, ZavuvBayRoomComp, AlliancePlayArmBuildingComp, AlliancePlayMapAppendageComp,
    AlliancePlayMapBlockComp, ChallengeLineComp, EnemyMotherShipPointComp, EnemyPlayerZavuvSpawnComp, MainCameraComp,
    MapMarkPointComp, MapNavigationPointComp, ZavuvBayZavuvComp, ZavuvBayPilotComp, ZavuvSpawnComp, ZavuvStunComp,
    MobDeleteInteractiveTriggerComp, MobSpawnLocationComp, MotherShipPushTriggerComp, NeutralUnitComp,
    PlayerControlComp, SwitchingDoorComp, TargetPointComp, TwoLeggedZavuvFormComp, BountyPointComp>;
// Stops the build when a type is added or dropped without this number being changed too. Only the
// count is checked: reordering the list, or replacing one type with a second mention of another,
// still gives 137 and passes. A repeated type would get two default entries, both packed under the
// same name.
static_assert(GameScriptCompTypes::size == 137);

}  // namespace qor
