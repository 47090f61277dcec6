/*
 * Resets each script component and compares the result, written out as text, with a table of
 * expected defaults. Render walks a record's described fields and collects the ones that are not
 * empty, AfterReset joins them into one line, and AllAfterReset does so for a whole type list,
 * keyed by schema name. Since zero values are left out of the text, a separate test starts from
 * filled records to show which fields Reset overwrites and which it leaves alone.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "presentation/game/comps/game_script_comps.h"

namespace qor {
namespace {

// These traits recognise containers and shared pointers by their exact template. The vector and
// map forms match only the default allocator and ordering; a container with other arguments would
// fall through to a later branch of Render.
template <class V>
struct IsVector : std::false_type {};
template <class E>
struct IsVector<std::vector<E>> : std::true_type {};
template <class V>
struct IsMap : std::false_type {};
template <class K, class E>
struct IsMap<std::map<K, E>> : std::true_type {};
template <class V>
struct IsShared : std::false_type {};
template <class E>
struct IsShared<std::shared_ptr<E>> : std::true_type {};

// Every field that holds something after Reset, as "path=value": fix values raw,
// vectors and colours as raw tuples, a created object as "new". Fields still at
// the zero a fresh record holds are left out.
template <class T>
void Render(const T& r, const std::string& prefix, std::vector<std::string>& out) {
    // The first branch that fits decides the text, so order matters. Value types such as fix and
    // FVector3 are tested before QorDescribed and are written whole, even if they are also
    // described. A described record that reaches its own branch is opened with its name and a dot
    // as prefix, which gives paths such as "onHitEffectSettings.visualSize".
    qor::QorForEachField<T>(r, [&](const auto& f, const auto& v) {
        using V = std::remove_cvref_t<decltype(v)>;
        const std::string name = prefix + std::string(f.name);
        auto add = [&](const std::string& s) { out.push_back(name + "=" + s); };
        // The text starts as "(", so a size above 1 means a value has already been written and a
        // comma is due. Red with full alpha becomes (4294967296,0,0,4294967296).
        auto raws = [](std::initializer_list<fix> xs) {
            std::string s = "(";
            for (fix x : xs) s += (s.size() > 1 ? "," : "") + std::to_string(x.RawValue());
            return s + ")";
        };
        // Raw values keep the comparison exact, where decimal text could hide a difference in the
        // last bits.
        if constexpr (std::is_same_v<V, fix>) {
            if (v.RawValue() != 0) add(std::to_string(v.RawValue()));
        } else if constexpr (std::is_same_v<V, bool>) {
            if (v) add("true");
        } else if constexpr (std::is_same_v<V, std::int32_t> || std::is_enum_v<V>) {
            // Enums and integers share the plain number form, so an enum holding 1 gives "1" while
            // a fix holding 1 gives "4294967296".
            if (static_cast<std::int32_t>(v) != 0) add(std::to_string(static_cast<std::int32_t>(v)));
        } else if constexpr (std::is_same_v<V, QorString>) {
            // An empty string is a value and is written as "", while an absent one is left out.
            // The expected rows rely on this to tell a Reset that assigns an empty string from one
            // that leaves the field unset.
            if (v.has_value()) add("\"" + *v + "\"");
        } else if constexpr (std::is_same_v<V, FVector3>) {
            if (!(v == FVector3::zero)) add(raws({v.x, v.y, v.z}));
        } else if constexpr (std::is_same_v<V, FVector2>) {
            if (v.x.RawValue() != 0 || v.y.RawValue() != 0) add(raws({v.x, v.y}));
        } else if constexpr (std::is_same_v<V, FColor>) {
            // Compared with a value-initialised colour, so a colour that is black with full alpha
            // still appears, as its alpha is not zero.
            if (!(v == FColor{})) add(raws({v.r, v.g, v.b, v.a}));
        } else if constexpr (IsShared<V>::value) {
            // Only the presence of the object is written, not its fields, so "new" says that Reset
            // created it and nothing about its contents.
            if (v) add("new");
        } else if constexpr (IsVector<V>::value || IsMap<V>::value) {
            // Only the number of elements is written; a wrong value inside an element does not
            // change the text.
            if (!v.empty()) add(std::to_string(v.size()) + " elements");
        } else if constexpr (QorDescribed<V>) {
            (Render<V>)(v, name + ".", out);
        } else if constexpr (QorGuidRef<V>) {
            // An empty but present guid is still written, just as with strings.
            if (v.assetGUID.has_value()) add("guid \"" + *v.assetGUID + "\"");
        } else if constexpr (requires { v.recordIndex; }) {
            // Chosen by shape: whatever has a recordIndex member lands here. A page name without
            // an index is enough to be written, as "record 0".
            if (v.recordIndex != 0 || v.pageName.has_value()) add("record " + std::to_string(v.recordIndex));
        } else {
            // Types that reach this last branch need an equality operator, or the template does
            // not compile. The text "set" tells that the value differs from a fresh one, not how.
            if (!(v == V{})) add("set");
        }
    });
}

// Value initialisation gives Reset a zeroed record to work on, so whatever appears in the text was
// put there by Reset or by a member's own initialiser. Parts are joined by single spaces in the
// order the fields are visited, and the expected strings must follow that order.
template <class T>
std::string AfterReset() {
    T r{};
    QorReset(r);
    std::vector<std::string> parts;
    Render(r, "", parts);
    std::string s;
    for (const auto& p : parts) s += (s.empty() ? "" : " ") + p;
    return s;
}

// The pointer only carries the type list for deduction and is not read, which is why the caller
// can pass null. Two types with the same schema name would collapse into one map entry and lower
// the count checked by the test.
template <class... Ts>
std::map<std::string, std::string> AllAfterReset(QorTypeList<Ts...>*) {
    return {{std::string(QorReflect<Ts>::schemaName), AfterReset<Ts>()}...};
}

// Catches a wrong or missing Reset default, a fractional default converted with
// the wrong precision (single 0.1, 0.2, 0.001 against double 0.2, 0.8), an
// enumerator by the wrong value, a created block left empty, and a component
// missing from the list of 137.
TEST(GameComps, ResetDefaultsOfEveryScriptComponent) {
    // The filled ability blocks that several components hold, after their Reset.
    auto damage = [](const std::string& p) {
        // The prefix is repeated before each path because Render writes full paths. There is no
        // space at the end, so a caller that appends more fields has to add one.
        return p + "damageSettings.damageType=1 " + p + "damageSettings.abilityType=1 " + p +
               "damageSettings.damageFormula=\"\" " + p + "damageSettings.allyDamageFormula=\"\" " + p +
               "damageSettings.cameraShakeName=\"\" " + p + "damageSettings.damageParalyze.key=\"\" " + p +
               "damageSettings.customCombatTextKey=\"\"";
    };
    // Reused by several rows below, so a change to the defaults of this shared block is made once
    // here.
    const std::string kAoeDamageDefaults =
        "aoeDamageSettings.affectEnemy=true aoeDamageSettings.control.hitTimesLimit=1 " + damage("aoeDamageSettings.");
    const std::string kSampleBulletDefaults =
        "bulletSettings.affectEnemy=true bulletSettings.attackModifySettings.maxDistance=429496729600 "
        "bulletSettings.attackModifySettings.infos=2 elements " +
        damage("bulletSettings.");
    // A fix holds its value times 2^32, so 4294967296 is 1, 2147483648 is 0.5 and -193273528320 is
    // -45. Fractions show the precision they were converted from: 0.2 as a double gives 858993459,
    // but as a single it gives 858993472. Such close numbers are deliberate and must not be evened
    // out. An empty string means that no field holds anything after Reset.
    const std::map<std::string, std::string> expected = {
        {"BulletComp", ""},
        {"StraightFlyingBulletComp", "lifetime=-4294967296"},
        {"ExplosiveBulletComp", "lifetime=-4294967296 explosiveLifetime=2147483648 explosiveEffectFollowRotation=true"},
        {"PenetratingExplosiveBulletComp",
         "lifetime=-4294967296 explosiveLifetime=2147483648 explosiveEffectFollowRotation=true"},
        {"DelayPenetratingExplosiveBulletComp",
         "lifetime=-4294967296 explosiveLifetime=2147483648 explosiveEffectFollowRotation=true"},
        {"SimulatedProjectileBulletComp", "lifetime=-4294967296"},
        {"BlockableBulletComp", ""},
        {"BounceBulletComp", ""},
        {"ChargeParticleBulletComp", ""},
        {"NightSlaveBulletComp", ""},
        {"TimeBombComp", "lifeTime=4294967296 explosiveLifetime=2147483648"},
        {"TraceMissileComp", ""},
        {"LazerBeamComp", ""},
        {"BulletInteractObjectComp", ""},
        {"BulletPointComp",
         "affectEnemy=true bulletCount=1 bulletSpawnDelay=12884901888 bulletSpawnInterval=2147483648 "
         "bulletSpawnOffset=(42949672960,214748364800,0) bulletSpawnMinRadius=21474836480 "
         "bulletSpawnMaxRadius=42949672960 bulletSpawnMinAngle=-193273528320 bulletSpawnMaxAngle=193273528320"},
        {"ExcavatorBulletAreaComp",
         "width=128849018880 depth=42949672960 interval=429496736 randomOffset=4294967296 radius=21474836480"},
        {"ExcavatorBulletLineComp", "affectEnemy=true bulletCount=4294967296 usePlayerZavuvHeight=true"},
        {"ShockWaveComp", "visualBulletSettings=new"},
        {"OrbitalNightSlaveComp", ""},
        {"BeaconGrenadeComp", ""},
        {"GravitationMachineMineComp", ""},
        {"GravitationDeviceComp", ""},
        {"FalculaComp", ""},
        {"FalculaAttachableObjectComp", ""},
        {"ElectromagneticForceComp", ""},
        {"ImpactForceComp", ""},
        {"InfluentialFieldComp", ""},
        {"EPClaymoreComp", "startInfo=new loopInfo=new finishInfo=new"},
        {"ExplosiveSmokeComp", "beginAnimationName=\"\" loopAnimationName=\"\" endAnimationName=\"\""},
        {"DecoyMissileSmokeComp", ""},
        {"EffectAnimationInfoComp", ""},
        {"RoundHammerIISupplyBoxComp", "ammoType=2 cameraShake=\"\""},
        {"ArmorServiceKitComp", ""},
        {"ShepherdShieldComp", ""},
        {"CuirassierShieldComp", "transferSettings=new"},
        {"ArcLightShieldComp", ""},
        {"VadiDroneComp", ""},
        {"SummonCreatureComp", ""},
        {"AimShotWingmanComp", kSampleBulletDefaults},
        {"ScatterShotWingmanComp", kSampleBulletDefaults},
        {"LazerFountainWingmanComp", kAoeDamageDefaults},
        {"ProLazerFountainWingmanComp", kAoeDamageDefaults},
        {"SpinningLazerWingmanComp", kAoeDamageDefaults},
        {"BoxCameraBoundsComp", "debugColor=(4294967296,0,0,4294967296)"},
        {"CameraMovePathComp", "key=\"\" curve=new"},
        {"CameraAbilityComp", "enable=true"},
        {"CameraAbilityFollowComp", "currentProportion=4294967296 proportion=4294967296 currentCurve=new"},
        {"CameraAbilityRotateComp", "currentProportion=4294967296 proportion=4294967296 currentCurve=new"},
        {"CameraAbilitySlideComp", "enable=true currentProportion=4294967296 proportion=4294967296 currentCurve=new"},
        {"CameraFixViewControlComp", ""},
        {"CameraFollowComp", "enable=true horizontalSpeed=4294967296 verticalSpeed=4294967296"},
        {"CameraPathComp", "pathId=\"\" resolution=20"},
        {"CameraPathMoveAbilityComp", ""},
        {"CameraReferenceComp", ""},
        {"CameraShakeComp",
         "enable=true verticalMin=4294967 horizontalMin=4294967 period=2147483648 amplitude_X=4294967296 "
         "deviation_x=858993472 amplitude_y=4294967296 deviation_y=858993472 count=1 amplitudeDamping=4294967296 "
         "periodDamping=4294967296"},
        {"CameraSlideComp", "enable=true currentProportion=4294967296 proportion=4294967296"},
        {"CameraTargetComp", ""},
        {"VirtualCameraComp",
         "cameraId=\"\" fieldOfView=257698037760 speedCurve=new switchCurve=new switchDuration=4294967296"},
        {"VirtualCameraAbilityComp", ""},
        {"EarlyWarningComp", "duration=4294967296"},
        {"AreaEarlyWarningComp", "size=(4294967296,4294967296) hightlightTime=2147483648"},
        {"CircleEarlyWarningComp", "radius=4294967296 hightlightTime=2147483648"},
        {"SectorCircleWarningComp", "radius=4294967296 growDuration=3435973836 hightlightDuration=858993459"},
        {"LineEarlyWarningComp",
         "thickness=4294967296 maxDistance=429496729600 blinkAnimStartTime=4294967296 blinkAlphaAnimCurve=new"},
        {"EarlyWarningCollectionComp", ""},
        {"LineIndicatorComp", ""},
        {"TowerDefenseLineIndicatorComp", ""},
        {"ZavuvComp", ""},
        {"ZavuvAutoShieldComp", "blockValueFactor=4294967296"},
        {"ZavuvBreakfallComp", ""},
        {"ZavuvHUDComp", ""},
        {"ZavuvShieldComp",
         "size=(4294967296,4294967296,4294967296) onHitEffectSettings.visualSize=(4294967296,4294967296,4294967296) "
         "lowPowerPercentage=858993459"},
        {"ZavuvSpiritStrengthComp", ""},
        {"ZavuvClusterComp", ""},
        {"ZavuvDodgeComp", ""},
        {"ZavuvFormComp", "matterFamily=\"\""},
        {"ZavuvIndicatorComp", "indicatorScale=4294967296"},
        {"ZavuvJetEffectComp", ""},
        {"ZavuvShadowComp", "shadowScale=4294967296 heightLimit=8589934592 scaleRatioLimit=2147483648"},
        {"ChaseTargetComp", ""},
        {"CombatTextComp", ""},
        {"UIClickEffectComp", ""},
        {"SegmentedAnimationPlayerComp", "key=\"\""},
        {"StageShadowSettingsComp", "showZavuvShadows=true"},
        {"EnvironmentComp", ""},
        {"DoorComp", "openedAnimation=\"\" closedAnimation=\"\" openAnimation=\"\" closeAnimation=\"\""},
        {"GiantDoorComp", ""},
        {"ElectricArcComp",
         "visualOffset=4294967296 hurtboxWidth=4294967296 hurtboxHeight=4294967296 "
         "marchInStateSettings.animationStates=new motionStateSettings.motions=new"},
        {"InteractiveComp", "key=\"\""},
        {"OccupationPointComp", ""},
        {"ChargeInteractiveTriggerComp", ""},
        {"InteractiveZavuvTriggerComp", "zavuvType=1"},
        {"InteractiveTriggerComp", ""},
        {"TowerDefenseEndTriggerComp", ""},
        {"LevelTargetComp", "radius=4294967296"},
        {"LevelTokenComp", "activeIdleAnimation=\"\" inactiveIdleAnimation=\"\""},
        {"ChallengeHeadshotComp", ""},
        {"ChallengePointComp", "floorNumber=1"},
        {"DevelopmentBuildingComp", "cameraId=\"\""},
        {"BreakableObjectComp", "destroyAnimation=\"Die\""},
        {"NeutralExplosiveComp", kAoeDamageDefaults},
        {"SpikeFloorComp", kAoeDamageDefaults},
        {"TornadoComp", "affectAlly=true affectEnemy=true " + kAoeDamageDefaults},
        {"TornadoAreaComp",
         "spawnAreaSize=(4294967296,4294967296,4294967296) waypointAreaSize=(4294967296,4294967296,4294967296) "
         "spawnSides=new endSides=new spawnAreaColor=(0,0,4294967296,4294967296) "
         "spawnAreaOutlineColor=(4294967296,4294967296,4294967296,4294967296) "
         "wayPointAreaColor=(0,4294967296,0,4294967296) "
         "wayPointAreaOutlineColor=(4294967296,4294967296,4294967296,4294967296)"},
        {"MapNavigationPathComp", ""},
        {"MapPathPointComp", ""},
        {"MobSpawnPointComp", ""},
        {"MobSpawnRangeComp", "outline=(4294967296,4294967296,4294967296,4294967296) main=(4294967296,0,0,4294967296)"},
        {"MotherShipJetEffectComp", ""},
        {"MotherShipPushAreaComp", ""},
        {"MotherShipPushAreaCreatorComp", ""},
        {"ZavuvBayCameraBoundsComp", ""},
        {"ZavuvBayComp", ""},
        {"ZavuvBayInstrumentComp", ""},
        {"ZavuvBayRoomComp", "roomId=\"\" passwayId=\"\""},
        {"AlliancePlayArmBuildingComp", ""},
        {"AlliancePlayMapAppendageComp", ""},
        {"AlliancePlayMapBlockComp", ""},
        {"ChallengeLineComp", ""},
        {"EnemyMotherShipPointComp", ""},
        {"EnemyPlayerZavuvSpawnComp", ""},
        {"MainCameraComp", ""},
        {"MapMarkPointComp", ""},
        {"MapNavigationPointComp", ""},
        {"ZavuvBayZavuvComp", ""},
        {"ZavuvBayPilotComp", ""},
        {"ZavuvSpawnComp", ""},
        {"ZavuvStunComp", ""},
        {"MobDeleteInteractiveTriggerComp", ""},
        {"MobSpawnLocationComp", ""},
        {"MotherShipPushTriggerComp", ""},
        {"NeutralUnitComp", ""},
        {"PlayerControlComp", ""},
        {"SwitchingDoorComp", ""},
        {"TargetPointComp", ""},
        {"TwoLeggedZavuvFormComp", ""},
        {"BountyPointComp", ""},
    };
    const auto actual = AllAfterReset(static_cast<GameScriptCompTypes*>(nullptr));
    // Adding or dropping a type in the list changes this count, so both this number and the rows
    // above need updating together. It is checked first because the loop looks up only the names
    // that are expected.
    ASSERT_EQ(actual.size(), 137u);
    for (const auto& [name, state] : expected) {
        const auto it = actual.find(name);
        // Guards the dereference below and names the component that was not found. The text
        // comparison is only an EXPECT, so one run reports each component that differs.
        ASSERT_NE(it, actual.end()) << name;
        EXPECT_EQ(it->second, state) << name;
    }
}

// The inline settings records are reset by their own descriptions.
TEST(GameComps, ResetDefaultsOfTheSettingsRecords) {
    // These records are reset on their own, not through a component that holds them. The
    // visualSize of ShieldOnHitEffectSettings is the same text as in the ZavuvShieldComp row,
    // without the prefix of the owning field.
    const std::map<std::string, std::string> expected = {
        {"InfluentialFieldAnimationInfo", ""},
        {"ShieldAnimationInfo", ""},
        {"Waypoint", ""},
        {"ShieldOnHitEffectSettings", "visualSize=(4294967296,4294967296,4294967296)"},
        {"ZavuvJetEffectInfo", ""},
        {"MotherShipPushAreaAnimationInfo", ""},
    };
    const std::map<std::string, std::string> actual = {
        {"InfluentialFieldAnimationInfo", AfterReset<InfluentialFieldAnimationInfo>()},
        {"ShieldAnimationInfo", AfterReset<ShieldAnimationInfo>()},
        {"Waypoint", AfterReset<Waypoint>()},
        {"ShieldOnHitEffectSettings", AfterReset<ShieldOnHitEffectSettings>()},
        {"ZavuvJetEffectInfo", AfterReset<ZavuvJetEffectInfo>()},
        {"MotherShipPushAreaAnimationInfo", AfterReset<MotherShipPushAreaAnimationInfo>()},
    };
    // Comparing whole maps also fails on a name that stands on one side only.
    EXPECT_EQ(actual, expected);
}

// Catches a Reset that clears what it does not list: fields without a default, an
// existing settings object that must be kept, and lists created only when absent.
TEST(GameComps, ResetKeepsWhatItDoesNotList) {
    ShockWaveComp shock{};
    // The settings object exists before Reset here. Starting from a zeroed record, the
    // ShockWaveComp row above shows the other case, in which Reset creates it.
    shock.visualBulletSettings = std::make_shared<ShockWaveComp::VisualBulletSettings>();
    shock.visualBulletSettings->spawnTime = fix(4);
    // This second owner keeps the first object alive, so a replacement could not be given the same
    // address and pass the pointer comparison by chance.
    const auto kept = shock.visualBulletSettings;
    shock.waveCount = fix(9);
    QorReset(shock);
    EXPECT_EQ(shock.visualBulletSettings, kept);
    EXPECT_EQ(shock.visualBulletSettings->spawnTime, fix(4));
    // A default of zero is invisible in the table test, where zero fields are left out. Starting
    // from 9 proves that Reset really writes this field.
    EXPECT_EQ(shock.waveCount, fix::Zero);

    ElectricArcComp arc{};
    // Two elements are put in beforehand, because a freshly created list would be empty and the
    // size check below would notice the swap.
    arc.motionStateSettings.motions = std::make_shared<std::vector<ElectricArcComp::MotionStateSettings::Motion>>(2);
    arc.visualOffset = fix(7);
    QorReset(arc);
    ASSERT_NE(arc.motionStateSettings.motions, nullptr);
    EXPECT_EQ(arc.motionStateSettings.motions->size(), 2u);
    // The offset goes from 7 to 1 and the hurtbox sizes from 0 to 1, so Reset overwrites listed
    // fields whether or not they already hold something, unlike the list above.
    EXPECT_EQ(arc.visualOffset, fix::One);
    EXPECT_EQ(arc.hurtboxWidth, fix::One);
    EXPECT_EQ(arc.hurtboxHeight, fix::One);

    TraceMissileComp missile{};
    // Neither value is zero, so a Reset that cleared the whole record would be caught. The empty
    // TraceMissileComp row cannot show this, since untouched and cleared fields look the same
    // there.
    missile.lifetime = fix(-1);
    missile.health = fix(3);
    QorReset(missile);
    EXPECT_EQ(missile.lifetime, fix(-1));
    EXPECT_EQ(missile.health, fix(3));

    // Zeroed and never reset, the ammo type names no enumerator.
    RoundHammerIISupplyBoxComp box{};
    EXPECT_EQ(static_cast<std::int32_t>(box.ammoType), 0);
    QorReset(box);
    // The same default appears as ammoType=2 in the table; here it is checked by name, which ties
    // the number to the enumerator.
    EXPECT_EQ(box.ammoType, IIRoundHammerAmmoType::PierceAmmo);
}

}  // namespace
}  // namespace qor
