#pragma once
// The mecha forms: the form chunk with every block it makes, the state blocks
// of each kind of form and the four forms; beside them the game-wide mecha
// settings, the two summon graphs and the filters.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ecs/qor_physics_layer.h"
#include "foundation/math/fcolor.h"
#include "foundation/util/utilities_layers.h"
#include "game/abilities/data/ability_chunks.h"
#include "game/abilities/data/mob_attribute_settings.h"
#include "game/abilities/data/zavuv_battle_types.h"

namespace qor {

// Reference targets, named only.
namespace ai {
struct QorBTChunk;
}  // namespace ai
struct QorSkeletonEffectChunk;
class ZavuvShieldArchetype;

enum class ZavuvFormType : std::int32_t {
    TwoLegged = 8193,
    Aircraft = 8194,
    TwoLeggedFlying = 8195,
    MotherShip = 8196
};
enum class ZavuvFormSizeType : std::int32_t { None = 0, Small = 1, Medium = 2, Large = 3 };
enum class FilterTargetType : std::int32_t { None = 0, Allies = 1, Enemies = 2, All = 4 };

// The body.
struct ZavuvFormColliderSettings {
    QorColliderType colliderType{};
    QorPhysicsLayer layer;
    bool isTrigger = false;
    bool generateOverlapEvent = false;
    FVector3 center;
    FVector3 size;
    // One millionth rounded to the nearest raw step (4295), not truncated (4294).
    fix skinWidth = fix::FromRaw(4295);
    FColor outlineColor;
    FColor color;
};
struct ZavuvFromRigidbodySettings {
    bool simulate = true;
    fix gravityScale = fix(1);
};
struct ZavuvFormSkeletonSettings : IQorCheckable {
    QorAsset<QorSkeletonDataAsset> skeletonData;
    QorAsset<QorPersonaDataAsset> personaData;
    QorChunkRef<QorSkeletonEffectChunk> skeletonEffect;
    QorRenderLayer renderLayer;
    QorSortingLayer sortingLayer;
    std::int32_t orderInLayer = 0;
    FVector3 offset;
};
struct ZavuvFormGraphSettings : IQorCheckable {
    QorAsset<QorAnimationGraphAsset> graph;
    fix timeScale;
};
struct ForwardIndicatorSettings {
    FVector2 size = FVector2::oneVector;
    fix offset = fix(0);
};
struct ZavuvFormIndicatorSettings {
    fix indicatorScale = fix(1);
    ForwardIndicatorSettings forwardIndicatorSettings;
};
struct ZavuvJetEffectInfo {
    FVector3 offset;
    QorArchetypeRef<QorVisualEffectArchetype> hoverEffectArchetype;
    QorArchetypeRef<QorVisualEffectArchetype> dodgeEffectArchetype;
};
struct MecahFormJetEffectSettings {
    std::vector<ZavuvJetEffectInfo> infos;
    std::map<std::string, std::vector<ZavuvJetEffectInfo>> jetEffectReplaceGroup;
};
struct ZavuvFormShadowSettings {
    QorArchetypeRef<QorRenderMeshArchetype> shadowArchetype;
    fix shadowScale;
    fix heightLimit;
    fix scaleRatioLimit;
    FVector3 transformScale;
    FVector3 transformOffset;
};
struct ZavuvFormCameraTargetSettings {
    FVector3 lookAt;
};
struct ZavuvFormDodgeSettings {
    enum class DodgeType : std::int32_t { Ground = 0, Hover = 1 };
    DodgeType dodgeType{};
};

// The abilities a form carries, as single chunks and as level groups, by slot name.
struct ZavuvFormAbilitySettings {
    QorChunkRef<AbilityChunk> passiveAbilityChunk;
    std::map<std::string, QorChunkRef<AbilityChunk>> extraPassiveAbilityChunks;
    std::map<std::string, QorChunkRef<AbilityChunk>> activeAbilityChunks;
    std::map<std::string, QorChunkRef<AbilityChunk>> extraAbilityChunks;
    QorChunkRef<AbilityChunk> energyAbilityChunk;
    QorChunkRef<AbilityLevelGroupChunk> passiveAbilityGroup;
    std::map<std::string, QorChunkRef<AbilityLevelGroupChunk>> extraPassiveAbilityGroups;
    std::map<std::string, QorChunkRef<AbilityLevelGroupChunk>> activeAbilityGroups;
    std::map<std::string, QorChunkRef<AbilityLevelGroupChunk>> extraAbilityGroups;
    QorChunkRef<AbilityLevelGroupChunk> energyAbilityGroup;
    std::vector<QorChunkRef<AbilityLevelGroupChunk>> rankAbilityGroups;
};
struct ZavuvMarchInSettings {
    bool enableMarchIn = true;
    fix marchInDuration;
    fix invulnerableDuration;
    CameraTimeLine cameraTimeline;
};
struct ZavuvFormEarlyWarningSettings {
    std::map<std::string, QorArchetypeRef<EarlyWarningArchetype>> archetypes;
};
struct ZavuvFormBehaviourTreeSettings {
    QorChunkRef<ai::QorBTChunk> behaviourTreeData;
};
struct ZavuvFormAISettings {
    bool useAIControl = false;
    ZavuvFormBehaviourTreeSettings behaviourTreeSettings;
    QorChunkRef<ai::QorBTChunk> pveBehaviourTreeData;
    QorChunkRef<ai::QorBTChunk> pvpBehaviourTreeData;
};
struct ZavuvFormSkillMapSettings {
    std::map<std::string, std::string> skillMap;
};
struct ZavuvFormVisualPointSettings {
    FVector3 offset;
};
struct ZavuvFormLowHealthSettings {
    bool useLowHealthEffect = false;
    QorArchetypeRef<QorVisualEffectArchetype> visualEffect;
};
struct ZavuvFormSwitchSettings {
    FVector3 offset;
};
struct ZavuvFormSquadSupportSettings {
    enum class Location : std::int32_t { None = 0, Player = 1, Enemy = 2 };
    QorChunkRef<AbilityLevelGroupChunk> abilityGroup;
    std::int32_t initialCooldown = 0;
    std::int32_t cooldown = 0;
    Location location = Location::Player;
    FVector3 offset;
    fix marchInDuration;
    fix zavuvExitDuration;
    std::int32_t executeCount = 0;
    fix executeInterval = fix(0);
    std::int32_t timeLimit = -1;
};
// The outer key names a replacement set, the inner one a slot.
struct ZavuvFormAbilityReplaceSettings {
    std::map<std::string, std::map<std::string, QorChunkRef<AbilityLevelGroupChunk>>> abilityReplaceGroups;
    std::map<std::string, std::map<std::string, QorChunkRef<AbilityChunk>>> abilityReplaceChunks;
};
struct ZavuvClusterSettings {
    std::vector<ZavuvClusterInfo> infos;
};
struct ZavuvUISettings {
    bool showParalyzeBar = false;
    FVector3 offset;
};
struct SpiritStrengthSettings {
    QorChunkRef<AbilityChunk> transferOutAbility;
    QorChunkRef<AbilityChunk> transferInAbility;
    std::map<std::string, std::string> jumpStageCommands;
    QorString exitStrengthStageName = std::string();
    QorString enterStrengthStageName = std::string();
    QorString exitStrengthStageCommand = std::string();
    QorString enterStrengthStageCommand = std::string();
};
struct ZavuvFormShieldSettings {
    QorArchetypeRef<ZavuvShieldArchetype> shieldArchetype;
};
struct ZavuvUltimateSettings {
    fix ultimateShareRate;
};
struct ZavuvParalyzeOverloadDamageSettings {
    fix overloadDamageFactor = fix(1);
    fix paralyzeDamageFactor = fix(1);
    fix paralyzeExtensionPerHit;
};

// The base of the four forms; only its required fields are checked.
struct ZavuvFormChunk : QorChunk {
    QorString matterFamily = std::string();
    FVector3 combatTextOffset;
    QorString formInitialState = std::string();
    QorString formDefaultStage = std::string();
    ZavuvFormColliderSettings formColliderSettings;
    ZavuvFromRigidbodySettings fromRigidbodySettings;
    ZavuvFormSkeletonSettings formSkeletonSettings;
    ZavuvFormGraphSettings formGraphSettings;
    ZavuvFormIndicatorSettings indicatorSettings;
    MecahFormJetEffectSettings jetEffectSettings;
    ZavuvFormShadowSettings shadowSettings;
    ZavuvFormCameraTargetSettings cameraTargetSettings;
    ZavuvFormDodgeSettings dodgeSettings;
    ZavuvFormAbilitySettings abilitySettings;
    ZavuvMarchInSettings marchInSettings;
    ZavuvFormEarlyWarningSettings earlyWarningSettings;
    ZavuvFormAISettings aiSettings;
    ZavuvFormSkillMapSettings skillMapSettings;
    ZavuvFormVisualPointSettings visualPointSettings;
    ZavuvFormLowHealthSettings lowHealthSettings;
    ZavuvFormSwitchSettings switchSettings;
    ZavuvFormSquadSupportSettings squadSupportSettings;
    MobAttributeSettings mobAttributeSettings;
    ZavuvFormAbilityReplaceSettings abilityReplaceSettings;
    HurtBoxSettings hurtBoxSettings;
    LockPointSettings lockPointSettings;
    ZavuvClusterSettings clusterSettings;
    ZavuvUISettings uiSettings;
    std::vector<QorChunkRef<BuffChunk>> initialBuffs;
    bool lockFlip = false;
    bool disableFreeze = false;
    SpiritStrengthSettings spiritStrengthSettings;
    ZavuvFormShieldSettings shieldSettings;
    ZavuvUltimateSettings ultimateSettings;
    ZavuvParalyzeOverloadDamageSettings paralyzeOverloadDamageSettings;
};

// The state blocks of each kind of form.
struct ZavuvParalyzeSettings {
    QorString enterStateAnimCommand = std::string("HurtParalyze");
    QorString exitStateAnimCommand = std::string("HurtParalyzeEnd");
    fix exitDuration = fix::Half;
};
struct ZavuvStaggerSettings {
    QorString enterStateAnimCommand = std::string("Stagger");
    QorString exitStateAnimCommand = std::string("StaggerEnd");
    fix exitDuration = fix::Half;
    QorChunkRef<BuffChunk> frailtyBuff;
};
struct ZavuvFormStateData {};
struct ZavuvFormStateData_Locomotion : ZavuvFormStateData {
    bool isHovering = false;
    fix locomotionSpeed;
    QorAudioEvent startSound;
    QorAudioEvent stopSound;
    QorAudioParameter speedParameter;
    fix motionLerpSpeed = fix(0.3);
};
struct ZavuvFormChunk_TwoLeggedFlyingForm_LocomotionData {
    fix locomotionSpeed;
    fix upSpeed;
    QorAudioEvent startSound;
    QorAudioEvent stopSound;
    QorAudioParameter speedParameter;
    fix motionLerpSpeed = fix(0.3);
};
struct AircraftStateData_Locomotion : ZavuvFormStateData {
    fix speed;
    fix autoSpeed;
    fix upSpeed;
    fix reduceVelocity_X;
    fix turnTime;
    fix turnSpeed;
    QorAudioEvent startSound;
    QorAudioEvent stopSound;
    QorAudioParameter speedParameter;
};
struct MotherShipStateData_Locomotion : ZavuvFormStateData {
    fix accelerate;
    fix decelerate;
    fix locomotionSpeed;
    QorAudioEvent startSound;
    QorAudioEvent stopSound;
    QorAudioParameter speedParameter;
    fix motionLerpSpeed = fix(0.3);
};
// The dodge sounds and flash; the aircraft's block has no speeds.
#define QOR_DODGE_EFFECT_MEMBERS                           \
    QorAudioEvent startSound;                              \
    QorAudioEvent stopSound;                               \
    QorAudioEvent perfectStartSound;                       \
    QorAudioEvent perfectStopSound;                        \
    QorArchetypeRef<QorVisualEffectArchetype> flashEffect; \
    FVector3 flashOffset;                                  \
    QorAudioEvent flashAudioEvent;                         \
    QorAudioEvent recoverEnergeAudioEvent;
#define QOR_DODGE_EFFECT_FIELDS                                                                        \
    QOR_FIELD(startSound, qor::mark::audio), QOR_FIELD(stopSound, qor::mark::audio),                   \
        QOR_FIELD(perfectStartSound, qor::mark::audio), QOR_FIELD(perfectStopSound, qor::mark::audio), \
        QOR_FIELD(flashEffect), QOR_FIELD(flashOffset), QOR_FIELD(flashAudioEvent), QOR_FIELD(recoverEnergeAudioEvent)
struct ZavuvFormStateData_Dodge : ZavuvFormStateData {
    fix dodgeInitialSpeed;
    fix dodgeDecelerate;
    QOR_DODGE_EFFECT_MEMBERS
};
struct AircraftStateData_Dodge : ZavuvFormStateData {
    QOR_DODGE_EFFECT_MEMBERS
};
struct ShootingPointSettings {
    FVector3 shootingOffset;
    fix shootingRadius;
};
// One turret or muzzle; the four texts are animation command names.
struct MuzzleSettings : ShootingPointSettings {
    fix followSpeed;
    fix aligningSpeed;
    QorString aimCommand = std::string("Aim");
    QorString fireCommand = std::string("Fire");
    QorString aimEndCommand = std::string("AimEnd");
    QorString aimAngleCommand = std::string("AimWeight");
    bool isLimitAngle = false;
    FVector2 horizontalLimitRange;
    FVector2 verticalLimitRange;
};
struct ZavuvFormStateData_Shooting : ZavuvFormStateData {
    fix aligningWaitTime = fix(1);
    std::vector<MuzzleSettings> muzzles;
};
struct AircraftStateData_Shooting : ZavuvFormStateData {
    FVector3 offset;
};
struct DeathEffect {
    QorArchetypeRef<QorVisualEffectArchetype> visual;
    QorAudioEvent sound;
};
struct ZavuvFormStateData_Death : ZavuvFormStateData {
    fix deathDuration;
    fix deathStunDuration = fix::Half;
    fix switchTime = fix(1);
    DeathEffect deathEffect;
    ZavuvFormSizeType sizeType = ZavuvFormSizeType::Medium;
    bool enablePreStun = true;
    QorChunkRef<AbilityVisualEffectTimelineChunk> deathEffectTimeline;
    CameraSlideSettingsChunk::CameraZoomSettings cameraZoomSettings;
    fix slowDuration;
};
struct ZavuvFormStateData_Stun : ZavuvFormStateData {
    fix maxStunPoint = fix(100);
    bool replaceStun = false;
    fix replaceStunPoint = fix(100);
};

// The forms with legs share their blocks; only the locomotion and shooting kinds differ.
#define QOR_LEGGED_FORM_MEMBERS(Locomotion, Shooting)                 \
    ZavuvParalyzeSettings paralyzeSettings;                           \
    ZavuvStaggerSettings staggerSettings;                             \
    Locomotion locomotionData;                                        \
    std::map<std::string, Locomotion> replaceLocomotionData;          \
    ZavuvFormStateData_Dodge dodgeData;                               \
    std::map<std::string, ZavuvFormStateData_Dodge> replaceDodgeData; \
    Shooting shootingData;                                            \
    ZavuvFormStateData_Death deathData;                               \
    ZavuvFormStateData_Stun stunData;
#define QOR_LEGGED_FORM_FIELDS                                                                                        \
    QOR_FIELD(formType, qor::mark::hidden), QOR_FIELD(paralyzeSettings, qor::mark::designerArtist),                   \
        QOR_FIELD(staggerSettings, qor::mark::designerArtist), QOR_FIELD(locomotionData),                             \
        QOR_FIELD(replaceLocomotionData), QOR_FIELD(dodgeData), QOR_FIELD(replaceDodgeData), QOR_FIELD(shootingData), \
        QOR_FIELD(deathData), QOR_FIELD(stunData)

// Their checks hold the stun ceiling at 100, whatever the file says.
struct ZavuvFormChunk_TwoLeggedForm : ZavuvFormChunk {
    ZavuvFormType formType = ZavuvFormType::TwoLegged;
    QOR_LEGGED_FORM_MEMBERS(ZavuvFormStateData_Locomotion, ZavuvFormStateData_Shooting)
    void Check() override;
};
struct ZavuvFormChunk_TwoLeggedFlyingForm : ZavuvFormChunk {
    using LocomotionData = ZavuvFormChunk_TwoLeggedFlyingForm_LocomotionData;
    ZavuvFormType formType = ZavuvFormType::TwoLeggedFlying;
    QOR_LEGGED_FORM_MEMBERS(LocomotionData, ZavuvFormStateData_Shooting)
    void Check() override;
};
struct ZavuvFormChunk_AircraftForm : ZavuvFormChunk {
    ZavuvFormType formType = ZavuvFormType::Aircraft;
    QOR_LEGGED_FORM_MEMBERS(AircraftStateData_Locomotion, AircraftStateData_Shooting)
};
struct ZavuvFormChunk_MotherShipForm : ZavuvFormChunk {
    ZavuvFormType formType = ZavuvFormType::MotherShip;
    MotherShipStateData_Locomotion locomotionData;
    std::map<std::string, MotherShipStateData_Locomotion> replaceLocomotionData;
    ZavuvFormStateData_Shooting shootingData;
    ZavuvFormStateData_Death deathData;
};

// The game-wide mecha settings.
struct BreakfallSettingsChunk : QorChunk {
    QorSingletonRecordRef<BuffTagRecord> tag;
};
// Reset empties the name only.
struct ComboSystemSettingsChunk_OpinionRating {
    QorString preName = std::string();
    fix minCount;
    fix attenuation;
    fix furyProbabilityCoe;
    fix furyValueCor;
    fix furyAdditionRatio;
    void Reset() { preName = std::string(); }
};
struct ComboSystemSettingsChunk : QorChunk {
    using OpinionRating = ComboSystemSettingsChunk_OpinionRating;
    fix chainComboTime;
    std::int32_t chainComboMaxCount = 0;
    fix opinionRatingTime;
    std::vector<OpinionRating> opinionRatings;
    fix fusionComboCoe;
    fix fusionComboTime;
    void Check() override;
};
struct ZavuvAutoShieldSettingsChunk : QorChunk {
    fix recoverSpeed;
    fix uiHoldTime;
    fix colliderSizeFactor;
};
struct AttackTagSetting {
    QorSingletonRecordRef<AbilityTagRecord> abilityTag;
    fix damageIncrease;
    fix paralyzeValueIncrease;
};
struct ZavuvFlyTagSettingsChunk : QorChunk {
    AttackTagSetting attackFlyTagSetting;
    AttackTagSetting attackGroundTagSetting;
};
struct ZavuvFormAircraftSetting {
    fix height;
    FVector2 range;
};
struct ZavuvFormMotherShipSettings {
    fix height;
};
struct MeleeToAirSettings {
    DamageAbilityType meleeType = DamageAbilityType::Melee;
    fix damageRate = fix(1);
};
struct ZavuvSettingsChunk : QorChunk {
    ZavuvFormAircraftSetting aircraftSettings;
    ZavuvFormMotherShipSettings motherShipSettings;
    MeleeToAirSettings meleeToAirSettings;
};
struct MinimumDamageSettingsChunk : QorChunk {
    std::int32_t damage = 0;
};
struct ParalyzeSettingsChunk : QorChunk {
    fix meterIncrementOnFusionCombo;
    fix meterIncrementCooldown;
    fix slowTimeScale;
    fix overloadSlowTimeDuration;
    fix paralyzeSlowTimeDuration;
    QorSingletonRecordRef<BuffTagRecord> tagRecord;
    QorSingletonRecordRef<BuffTagRecord> preventValueTag;
};
struct ZavuvParalyzeOverloadSettings : QorChunk {
    fix damageFactor;
    fix reduceDamageFactor;
    fix meterRecoverSpeed;
    fix paralyzeGaugeMax;
    bool dropOnParalyze = false;
    fix dropInitialSpeed;
    fix dropAcceleration;
    std::int32_t segmentCount = 1;
    fix overloadDamagePercent;
    QorArchetypeRef<QorVisualEffectArchetype> overloadEffect;
    FVector3 overloadEffectOffset;
    QorAudioEvent overloadAudio;
    fix paralyzeDamagePercent;
    QorArchetypeRef<QorVisualEffectArchetype> paralyzeEffect;
    FVector3 paralyzeEffectOffset;
    QorAudioEvent paralyzeAudio;
    fix paralyzeExtendInterval;
    fix paralyzeExtendLimit;
};
struct ShieldSettingsChunk : QorChunk {
    QorArchetypeRef<ZavuvShieldArchetype> commonShield;
};
struct ZavuvFurySettingsChunk_ZavuvUltimateGaugeSettings {
    fix maxGaugePoint;
    fix gaugeChargeSpeed;
    fix fusionComboIncrement;
    fix fusionComboCooldown;
};
struct ZavuvFurySettingsChunk : QorChunk {
    using ZavuvUltimateGaugeSettings = ZavuvFurySettingsChunk_ZavuvUltimateGaugeSettings;
    fix maxFuryPoint;
    fix furyChargeSpeed;
    fix perfectDodgeIncreaseAmount;
    ZavuvUltimateGaugeSettings ultimateGaugeSettings;
};
struct ZavuvSpiritStrengthModeSettingsChunk : QorChunk {
    fix duration;
    fix supportCooldownIncreaseRate;
    fix ultimateIncrementIncreaseRate;
    std::map<ZavuvBattleType, QorChunkRef<AbilityLevelGroupChunk>> modes;
    AbilityTag abilityTag;
    BuffTag buffTag;
};
struct ZavuvSquadSupportSettingsChunk : QorChunk {
    fix cooldown;
};

// The summon graphs: the arc-light shield and the drone are twins.
#define QOR_SUMMON_GRAPH_MEMBERS                    \
    ZavuvFormSkeletonSettings formSkeletonSettings; \
    ZavuvFormGraphSettings formGraphSettings;       \
    MuzzleSettings muzzleSettings;                  \
    ZavuvFormShadowSettings shadowSettings;         \
    MecahFormJetEffectSettings jetEffectSettings;
#define QOR_SUMMON_GRAPH_FIELDS                                                                                        \
    QOR_FIELD(formSkeletonSettings, qor::mark::designerArtist),                                                        \
        QOR_FIELD(formGraphSettings, qor::mark::designerArtist), QOR_FIELD(muzzleSettings), QOR_FIELD(shadowSettings), \
        QOR_FIELD(jetEffectSettings)
struct ArcLightShieldGraphChunk : QorChunk {
    QOR_SUMMON_GRAPH_MEMBERS
};
struct VadiDroneGraphChunk : QorChunk {
    QOR_SUMMON_GRAPH_MEMBERS
};

struct Filter : QorChunk {
    FilterTargetType layerMask{};
};
struct BoxFilter : Filter {
    FVector3 boxOffset;
    FVector3 boxSize;
};

}  // namespace qor

QOR_DEF_ENUM(qor::ZavuvFormType, QOR_ENUM_VALUE(TwoLegged), QOR_ENUM_VALUE(Aircraft), QOR_ENUM_VALUE(TwoLeggedFlying),
             QOR_ENUM_VALUE(MotherShip));
QOR_DEF_ENUM(qor::ZavuvFormSizeType, QOR_ENUM_VALUE(None), QOR_ENUM_VALUE(Small), QOR_ENUM_VALUE(Medium),
             QOR_ENUM_VALUE(Large));
QOR_DEF_ENUM(qor::ZavuvFormDodgeSettings::DodgeType, QOR_ENUM_VALUE(Ground), QOR_ENUM_VALUE(Hover));
QOR_DEF_ENUM(qor::ZavuvFormSquadSupportSettings::Location, QOR_ENUM_VALUE(None), QOR_ENUM_VALUE(Player),
             QOR_ENUM_VALUE(Enemy));
QOR_DEF_ENUM(qor::FilterTargetType, QOR_ENUM_VALUE(None), QOR_ENUM_VALUE(Allies), QOR_ENUM_VALUE(Enemies),
             QOR_ENUM_VALUE(All));

#define QOR_FORM_MENU(category, ...) qor::QorTypeMarks().Menu("Vexa", category __VA_OPT__(, ) __VA_ARGS__)
#define QOR_DA qor::mark::designerArtist

QOR_DEF(qor::ZavuvFormColliderSettings, "ZavuvFormColliderSettings", void, QOR_FIELD(colliderType), QOR_FIELD(layer),
        QOR_FIELD(isTrigger), QOR_FIELD(generateOverlapEvent), QOR_FIELD(center), QOR_FIELD(size), QOR_FIELD(skinWidth),
        QOR_FIELD(outlineColor), QOR_FIELD(color));
QOR_DEF(qor::ZavuvFromRigidbodySettings, "ZavuvFromRigidbodySettings", void, QOR_FIELD(simulate),
        QOR_FIELD(gravityScale));
QOR_DEF_MARKED(qor::ZavuvFormSkeletonSettings, "ZavuvFormSkeletonSettings", void, qor::QorTypeMarks().Optional(),
               QOR_FIELD(skeletonData, qor::mark::required), QOR_FIELD(personaData, qor::mark::required),
               QOR_FIELD(skeletonEffect), QOR_FIELD(renderLayer, QOR_DA), QOR_FIELD(sortingLayer, QOR_DA),
               QOR_FIELD(orderInLayer, QOR_DA), QOR_FIELD(offset));
QOR_DEF(qor::ZavuvFormGraphSettings, "ZavuvFormGraphSettings", void, QOR_FIELD(graph, QOR_DA),
        QOR_FIELD(timeScale, QOR_DA));
QOR_DEF(qor::ForwardIndicatorSettings, "ForwardIndicatorSettings", void, QOR_FIELD(size), QOR_FIELD(offset));
QOR_DEF(qor::ZavuvFormIndicatorSettings, "ZavuvFormIndicatorSettings", void, QOR_FIELD(indicatorScale),
        QOR_FIELD(forwardIndicatorSettings));
QOR_DEF(qor::ZavuvJetEffectInfo, "ZavuvJetEffectInfo", void, QOR_FIELD(offset, qor::mark::designerArtist),
        QOR_FIELD(hoverEffectArchetype, qor::mark::designerArtist),
        QOR_FIELD(dodgeEffectArchetype, qor::mark::designerArtist));
QOR_DEF(qor::MecahFormJetEffectSettings, "MecahFormJetEffectSettings", void, QOR_FIELD(infos, QOR_DA),
        QOR_FIELD(jetEffectReplaceGroup, QOR_DA));
QOR_DEF(qor::ZavuvFormShadowSettings, "ZavuvFormShadowSettings", void, QOR_FIELD(shadowArchetype, QOR_DA),
        QOR_FIELD(shadowScale, QOR_DA), QOR_FIELD(heightLimit, QOR_DA), QOR_FIELD(scaleRatioLimit, QOR_DA),
        QOR_FIELD(transformScale, QOR_DA), QOR_FIELD(transformOffset, QOR_DA));
QOR_DEF(qor::ZavuvFormCameraTargetSettings, "ZavuvFormCameraTargetSettings", void, QOR_FIELD(lookAt));
QOR_DEF(qor::ZavuvFormDodgeSettings, "ZavuvFormDodgeSettings", void, QOR_FIELD(dodgeType, QOR_DA));
QOR_DEF(qor::ZavuvFormAbilitySettings, "ZavuvFormAbilitySettings", void,
        QOR_FIELD(passiveAbilityChunk, qor::mark::optional), QOR_FIELD(extraPassiveAbilityChunks, qor::mark::optional),
        QOR_FIELD(activeAbilityChunks, qor::mark::optional), QOR_FIELD(extraAbilityChunks, qor::mark::optional),
        QOR_FIELD(energyAbilityChunk, qor::mark::hidden, qor::mark::optional),
        QOR_FIELD(passiveAbilityGroup, qor::mark::optional), QOR_FIELD(extraPassiveAbilityGroups, qor::mark::optional),
        QOR_FIELD(activeAbilityGroups), QOR_FIELD(extraAbilityGroups),
        QOR_FIELD(energyAbilityGroup, qor::mark::hidden, qor::mark::optional), QOR_FIELD(rankAbilityGroups));
QOR_DEF(qor::ZavuvMarchInSettings, "ZavuvMarchInSettings", void, QOR_FIELD(enableMarchIn), QOR_FIELD(marchInDuration),
        QOR_FIELD(invulnerableDuration), QOR_FIELD(cameraTimeline));
QOR_DEF(qor::ZavuvFormEarlyWarningSettings, "ZavuvFormEarlyWarningSettings", void, QOR_FIELD(archetypes, QOR_DA));
QOR_DEF(qor::ZavuvFormBehaviourTreeSettings, "ZavuvFormBehaviourTreeSettings", void, QOR_FIELD(behaviourTreeData));
QOR_DEF(qor::ZavuvFormAISettings, "ZavuvFormAISettings", void, QOR_FIELD(useAIControl),
        QOR_FIELD(behaviourTreeSettings), QOR_FIELD(pveBehaviourTreeData, qor::mark::optional),
        QOR_FIELD(pvpBehaviourTreeData, qor::mark::optional));
QOR_DEF(qor::ZavuvFormSkillMapSettings, "ZavuvFormSkillMapSettings", void, QOR_FIELD(skillMap));
QOR_DEF(qor::ZavuvFormVisualPointSettings, "ZavuvFormVisualPointSettings", void, QOR_FIELD(offset));
QOR_DEF(qor::ZavuvFormLowHealthSettings, "ZavuvFormLowHealthSettings", void, QOR_FIELD(useLowHealthEffect),
        QOR_FIELD(visualEffect, qor::mark::optional));
QOR_DEF(qor::ZavuvFormSwitchSettings, "ZavuvFormSwitchSettings", void, QOR_FIELD(offset));
QOR_DEF(qor::ZavuvFormSquadSupportSettings, "ZavuvFormSquadSupportSettings", void, QOR_FIELD(abilityGroup),
        QOR_FIELD(initialCooldown), QOR_FIELD(cooldown), QOR_FIELD(location), QOR_FIELD(offset),
        QOR_FIELD(marchInDuration), QOR_FIELD(zavuvExitDuration), QOR_FIELD(executeCount), QOR_FIELD(executeInterval),
        QOR_FIELD(timeLimit));
QOR_DEF(qor::ZavuvFormAbilityReplaceSettings, "ZavuvFormAbilityReplaceSettings", void, QOR_FIELD(abilityReplaceGroups),
        QOR_FIELD(abilityReplaceChunks));
QOR_DEF(qor::ZavuvClusterSettings, "ZavuvClusterSettings", void, QOR_FIELD(infos));
QOR_DEF(qor::ZavuvUISettings, "ZavuvUISettings", void, QOR_FIELD(showParalyzeBar), QOR_FIELD(offset));
QOR_DEF_MARKED(qor::SpiritStrengthSettings, "SpiritStrengthSettings", void, qor::QorTypeMarks().Optional(),
               QOR_FIELD(transferOutAbility), QOR_FIELD(transferInAbility),
               QOR_FIELD(jumpStageCommands, qor::mark::required), QOR_FIELD(exitStrengthStageName),
               QOR_FIELD(enterStrengthStageName), QOR_FIELD(exitStrengthStageCommand),
               QOR_FIELD(enterStrengthStageCommand));
QOR_DEF(qor::ZavuvFormShieldSettings, "ZavuvFormShieldSettings", void, QOR_FIELD(shieldArchetype));
QOR_DEF(qor::ZavuvUltimateSettings, "ZavuvUltimateSettings", void, QOR_FIELD(ultimateShareRate));
QOR_DEF(qor::ZavuvParalyzeOverloadDamageSettings, "ZavuvParalyzeOverloadDamageSettings", void,
        QOR_FIELD(overloadDamageFactor), QOR_FIELD(paralyzeDamageFactor), QOR_FIELD(paralyzeExtensionPerHit));
QOR_DEF_MARKED(qor::ZavuvFormChunk, "ZavuvFormChunk", qor::QorChunk, qor::QorTypeMarks().Optional(),
               QOR_FIELD(matterFamily, qor::mark::all, qor::mark::required), QOR_FIELD(combatTextOffset),
               QOR_FIELD(formInitialState, qor::mark::required), QOR_FIELD(formDefaultStage, qor::mark::required),
               QOR_FIELD(formColliderSettings), QOR_FIELD(fromRigidbodySettings),
               QOR_FIELD(formSkeletonSettings, QOR_DA, qor::mark::required),
               QOR_FIELD(formGraphSettings, QOR_DA, qor::mark::required), QOR_FIELD(indicatorSettings),
               QOR_FIELD(jetEffectSettings), QOR_FIELD(shadowSettings), QOR_FIELD(cameraTargetSettings),
               QOR_FIELD(dodgeSettings, QOR_DA), QOR_FIELD(abilitySettings), QOR_FIELD(marchInSettings),
               QOR_FIELD(earlyWarningSettings, QOR_DA), QOR_FIELD(aiSettings), QOR_FIELD(skillMapSettings),
               QOR_FIELD(visualPointSettings), QOR_FIELD(lowHealthSettings), QOR_FIELD(switchSettings),
               QOR_FIELD(squadSupportSettings), QOR_FIELD(mobAttributeSettings), QOR_FIELD(abilityReplaceSettings),
               QOR_FIELD(hurtBoxSettings), QOR_FIELD(lockPointSettings), QOR_FIELD(clusterSettings),
               QOR_FIELD(uiSettings), QOR_FIELD(initialBuffs), QOR_FIELD(lockFlip), QOR_FIELD(disableFreeze),
               QOR_FIELD(spiritStrengthSettings), QOR_FIELD(shieldSettings), QOR_FIELD(ultimateSettings),
               QOR_FIELD(paralyzeOverloadDamageSettings));

QOR_DEF(qor::ZavuvParalyzeSettings, "ZavuvParalyzeSettings", void, QOR_FIELD(enterStateAnimCommand, QOR_DA),
        QOR_FIELD(exitStateAnimCommand, QOR_DA), QOR_FIELD(exitDuration, QOR_DA));
QOR_DEF(qor::ZavuvStaggerSettings, "ZavuvStaggerSettings", void, QOR_FIELD(enterStateAnimCommand, QOR_DA),
        QOR_FIELD(exitStateAnimCommand, QOR_DA), QOR_FIELD(exitDuration, QOR_DA),
        QOR_FIELD(frailtyBuff, qor::mark::optional));
QOR_DEF(qor::ZavuvFormStateData, "ZavuvFormStateData", void);
QOR_DEF(qor::ZavuvFormStateData_Locomotion, "ZavuvFormStateData_Locomotion", qor::ZavuvFormStateData,
        QOR_FIELD(isHovering), QOR_FIELD(locomotionSpeed), QOR_FIELD(startSound, qor::mark::audio, qor::mark::optional),
        QOR_FIELD(stopSound, qor::mark::audio, qor::mark::optional), QOR_FIELD(speedParameter, qor::mark::audio),
        QOR_FIELD(motionLerpSpeed));
QOR_DEF_NESTED(qor::ZavuvFormChunk_TwoLeggedFlyingForm, LocomotionData, void, QOR_FIELD(locomotionSpeed),
               QOR_FIELD(upSpeed), QOR_FIELD(startSound, qor::mark::audio, qor::mark::optional),
               QOR_FIELD(stopSound, qor::mark::audio, qor::mark::optional), QOR_FIELD(speedParameter, qor::mark::audio),
               QOR_FIELD(motionLerpSpeed));
QOR_DEF(qor::AircraftStateData_Locomotion, "AircraftStateData_Locomotion", qor::ZavuvFormStateData, QOR_FIELD(speed),
        QOR_FIELD(autoSpeed), QOR_FIELD(upSpeed), QOR_FIELD(reduceVelocity_X), QOR_FIELD(turnTime),
        QOR_FIELD(turnSpeed), QOR_FIELD(startSound, qor::mark::audio, qor::mark::optional),
        QOR_FIELD(stopSound, qor::mark::audio, qor::mark::optional), QOR_FIELD(speedParameter, qor::mark::audio));
QOR_DEF(qor::MotherShipStateData_Locomotion, "MotherShipStateData_Locomotion", qor::ZavuvFormStateData,
        QOR_FIELD(accelerate), QOR_FIELD(decelerate), QOR_FIELD(locomotionSpeed),
        QOR_FIELD(startSound, qor::mark::audio), QOR_FIELD(stopSound, qor::mark::audio),
        QOR_FIELD(speedParameter, qor::mark::audio), QOR_FIELD(motionLerpSpeed));
QOR_DEF_MARKED(qor::ZavuvFormStateData_Dodge, "ZavuvFormStateData_Dodge", qor::ZavuvFormStateData,
               qor::QorTypeMarks().Optional(), QOR_FIELD(dodgeInitialSpeed), QOR_FIELD(dodgeDecelerate),
               QOR_DODGE_EFFECT_FIELDS);
QOR_DEF(qor::AircraftStateData_Dodge, "AircraftStateData_Dodge", qor::ZavuvFormStateData, QOR_DODGE_EFFECT_FIELDS);
QOR_DEF(qor::ShootingPointSettings, "ShootingPointSettings", void, QOR_FIELD(shootingOffset),
        QOR_FIELD(shootingRadius));
QOR_DEF(qor::MuzzleSettings, "MuzzleSettings", qor::ShootingPointSettings, QOR_FIELD(followSpeed),
        QOR_FIELD(aligningSpeed), QOR_FIELD(aimCommand, qor::mark::optional),
        QOR_FIELD(fireCommand, qor::mark::optional), QOR_FIELD(aimEndCommand, qor::mark::optional),
        QOR_FIELD(aimAngleCommand, qor::mark::optional), QOR_FIELD(isLimitAngle), QOR_FIELD(horizontalLimitRange),
        QOR_FIELD(verticalLimitRange));
QOR_DEF(qor::ZavuvFormStateData_Shooting, "ZavuvFormStateData_Shooting", qor::ZavuvFormStateData,
        QOR_FIELD(aligningWaitTime), QOR_FIELD(muzzles));
QOR_DEF(qor::AircraftStateData_Shooting, "AircraftStateData_Shooting", qor::ZavuvFormStateData, QOR_FIELD(offset));
QOR_DEF_MARKED(qor::DeathEffect, "DeathEffect", void, qor::QorTypeMarks().Optional(), QOR_FIELD(visual, QOR_DA),
               QOR_FIELD(sound, qor::mark::designerAudio));
QOR_DEF(qor::ZavuvFormStateData_Death, "ZavuvFormStateData_Death", qor::ZavuvFormStateData, QOR_FIELD(deathDuration),
        QOR_FIELD(deathStunDuration), QOR_FIELD(switchTime), QOR_FIELD(deathEffect, qor::mark::all),
        QOR_FIELD(sizeType), QOR_FIELD(enablePreStun), QOR_FIELD(deathEffectTimeline), QOR_FIELD(cameraZoomSettings),
        QOR_FIELD(slowDuration));
QOR_DEF(qor::ZavuvFormStateData_Stun, "ZavuvFormStateData_Stun", qor::ZavuvFormStateData, QOR_FIELD(maxStunPoint),
        QOR_FIELD(replaceStun), QOR_FIELD(replaceStunPoint));

QOR_DEF_MARKED(qor::ZavuvFormChunk_TwoLeggedForm, "ZavuvFormChunk_TwoLeggedForm", qor::ZavuvFormChunk,
               QOR_FORM_MENU("Vexa/ZavuvForm", "two-legged form"), QOR_LEGGED_FORM_FIELDS);
QOR_DEF_MARKED(qor::ZavuvFormChunk_TwoLeggedFlyingForm, "ZavuvFormChunk_TwoLeggedFlyingForm", qor::ZavuvFormChunk,
               QOR_FORM_MENU("Vexa/ZavuvForm", "two-legged flying form"), QOR_LEGGED_FORM_FIELDS);
QOR_DEF_MARKED(qor::ZavuvFormChunk_AircraftForm, "ZavuvFormChunk_AircraftForm", qor::ZavuvFormChunk,
               QOR_FORM_MENU("Vexa/ZavuvForm", "aircraft form"), QOR_LEGGED_FORM_FIELDS);
QOR_DEF_MARKED(qor::ZavuvFormChunk_MotherShipForm, "ZavuvFormChunk_MotherShipForm", qor::ZavuvFormChunk,
               QOR_FORM_MENU("Vexa/ZavuvForm", "mother-ship form"), QOR_FIELD(formType, qor::mark::hidden),
               QOR_FIELD(locomotionData), QOR_FIELD(replaceLocomotionData), QOR_FIELD(shootingData),
               QOR_FIELD(deathData));

QOR_DEF_MARKED(qor::BreakfallSettingsChunk, "BreakfallSettingsChunk", qor::QorChunk,
               QOR_FORM_MENU("Vexa/Settings", "breakfall settings"), QOR_FIELD(tag));
QOR_DEF_NESTED(qor::ComboSystemSettingsChunk, OpinionRating, void, QOR_FIELD(preName), QOR_FIELD(minCount),
               QOR_FIELD(attenuation), QOR_FIELD(furyProbabilityCoe), QOR_FIELD(furyValueCor),
               QOR_FIELD(furyAdditionRatio));
QOR_DEF_MARKED(qor::ComboSystemSettingsChunk, "ComboSystemSettingsChunk", qor::QorChunk,
               QOR_FORM_MENU("Vexa/Settings", "combo system"), QOR_FIELD(chainComboTime), QOR_FIELD(chainComboMaxCount),
               QOR_FIELD(opinionRatingTime), QOR_FIELD(opinionRatings), QOR_FIELD(fusionComboCoe),
               QOR_FIELD(fusionComboTime));
QOR_DEF_MARKED(qor::ZavuvAutoShieldSettingsChunk, "ZavuvAutoShieldSettingsChunk", qor::QorChunk,
               QOR_FORM_MENU("Vexa/Settings", "global automatic-shield settings"), QOR_FIELD(recoverSpeed),
               QOR_FIELD(uiHoldTime), QOR_FIELD(colliderSizeFactor));
QOR_DEF(qor::AttackTagSetting, "AttackTagSetting", void, QOR_FIELD(abilityTag), QOR_FIELD(damageIncrease),
        QOR_FIELD(paralyzeValueIncrease));
QOR_DEF_MARKED(qor::ZavuvFlyTagSettingsChunk, "ZavuvFlyTagSettingsChunk", qor::QorChunk, QOR_FORM_MENU("Vexa/Settings"),
               QOR_FIELD(attackFlyTagSetting, qor::mark::Help{"settings of the anti-air tag"}),
               QOR_FIELD(attackGroundTagSetting, qor::mark::Help{"settings of the anti-ground tag"}));
QOR_DEF(qor::ZavuvFormAircraftSetting, "ZavuvFormAircraftSetting", void, QOR_FIELD(height), QOR_FIELD(range));
QOR_DEF(qor::ZavuvFormMotherShipSettings, "ZavuvFormMotherShipSettings", void, QOR_FIELD(height));
QOR_DEF(qor::MeleeToAirSettings, "MeleeToAirSettings", void, QOR_FIELD(meleeType), QOR_FIELD(damageRate));
QOR_DEF_MARKED(qor::ZavuvSettingsChunk, "ZavuvSettingsChunk", qor::QorChunk, QOR_FORM_MENU("Vexa/Settings").Preload(),
               QOR_FIELD(aircraftSettings), QOR_FIELD(motherShipSettings), QOR_FIELD(meleeToAirSettings));
QOR_DEF_MARKED(qor::MinimumDamageSettingsChunk, "MinimumDamageSettingsChunk", qor::QorChunk,
               QOR_FORM_MENU("Vexa/Settings"), QOR_FIELD(damage));
QOR_DEF_MARKED(qor::ParalyzeSettingsChunk, "ParalyzeSettingsChunk", qor::QorChunk,
               QOR_FORM_MENU("Vexa/Settings", "global paralyse settings"), QOR_FIELD(meterIncrementOnFusionCombo),
               QOR_FIELD(meterIncrementCooldown), QOR_FIELD(slowTimeScale), QOR_FIELD(overloadSlowTimeDuration),
               QOR_FIELD(paralyzeSlowTimeDuration), QOR_FIELD(tagRecord), QOR_FIELD(preventValueTag));
QOR_DEF_MARKED(qor::ZavuvParalyzeOverloadSettings, "ZavuvParalyzeOverloadSettings", qor::QorChunk,
               QOR_FORM_MENU("Vexa/Settings"), QOR_FIELD(damageFactor), QOR_FIELD(reduceDamageFactor),
               QOR_FIELD(meterRecoverSpeed), QOR_FIELD(paralyzeGaugeMax), QOR_FIELD(dropOnParalyze),
               QOR_FIELD(dropInitialSpeed), QOR_FIELD(dropAcceleration), QOR_FIELD(segmentCount),
               QOR_FIELD(overloadDamagePercent), QOR_FIELD(overloadEffect), QOR_FIELD(overloadEffectOffset),
               QOR_FIELD(overloadAudio), QOR_FIELD(paralyzeDamagePercent), QOR_FIELD(paralyzeEffect),
               QOR_FIELD(paralyzeEffectOffset), QOR_FIELD(paralyzeAudio), QOR_FIELD(paralyzeExtendInterval),
               QOR_FIELD(paralyzeExtendLimit));
QOR_DEF_MARKED(qor::ShieldSettingsChunk, "ShieldSettingsChunk", qor::QorChunk, QOR_FORM_MENU("Vexa/Settings"),
               QOR_FIELD(commonShield));
QOR_DEF_NESTED(qor::ZavuvFurySettingsChunk, ZavuvUltimateGaugeSettings, void, QOR_FIELD(maxGaugePoint),
               QOR_FIELD(gaugeChargeSpeed), QOR_FIELD(fusionComboIncrement), QOR_FIELD(fusionComboCooldown));
QOR_DEF_MARKED(qor::ZavuvFurySettingsChunk, "ZavuvFurySettingsChunk", qor::QorChunk, QOR_FORM_MENU("Vexa/Settings"),
               QOR_FIELD(maxFuryPoint), QOR_FIELD(furyChargeSpeed), QOR_FIELD(perfectDodgeIncreaseAmount),
               QOR_FIELD(ultimateGaugeSettings));
QOR_DEF_MARKED(qor::ZavuvSpiritStrengthModeSettingsChunk, "ZavuvSpiritStrengthModeSettingsChunk", qor::QorChunk,
               QOR_FORM_MENU("Settings"), QOR_FIELD(duration), QOR_FIELD(supportCooldownIncreaseRate),
               QOR_FIELD(ultimateIncrementIncreaseRate), QOR_FIELD(modes), QOR_FIELD(abilityTag), QOR_FIELD(buffTag));
QOR_DEF_MARKED(qor::ZavuvSquadSupportSettingsChunk, "ZavuvSquadSupportSettingsChunk", qor::QorChunk,
               QOR_FORM_MENU("Vexa/Settings"), QOR_FIELD(cooldown));

QOR_DEF_MARKED(qor::ArcLightShieldGraphChunk, "ArcLightShieldGraphChunk", qor::QorChunk,
               QOR_FORM_MENU("SummonCreatrues/ArcLightShieldGraph"), QOR_SUMMON_GRAPH_FIELDS);
QOR_DEF_MARKED(qor::VadiDroneGraphChunk, "VadiDroneGraphChunk", qor::QorChunk,
               QOR_FORM_MENU("SummonCreatrues/VadiDroneGraph"), QOR_SUMMON_GRAPH_FIELDS);
QOR_DEF(qor::Filter, "Filter", qor::QorChunk, QOR_FIELD(layerMask));
QOR_DEF_MARKED(qor::BoxFilter, "BoxFilter", qor::Filter, QOR_FORM_MENU("Vexa/Filters", "a filter"),
               QOR_FIELD(boxOffset), QOR_FIELD(boxSize));

#undef QOR_FORM_MENU
#undef QOR_DA
