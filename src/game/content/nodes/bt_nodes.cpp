/*
 * Builds the editor texts of the behaviour-tree nodes from their current fields. Of turns one
 * field into text, Join takes the pieces of one string, and Lines takes the pieces of a text with
 * several entries. Comparison fields go through ToOperatorStr to the shared OperatorText template,
 * so that a symbol appears in place of an enumerator name. The summary methods are const, keep no
 * state between calls and need no call order, so a changed field shows up the next time the text
 * is asked for.
 */
#include "game/content/nodes/bt_nodes.h"

#include "game/content/nodes/node_texts.h"

namespace qor::nodes {

using text::Join;
using text::Lines;
using text::Of;

namespace {
// A template because the two CompareFunction enums are unrelated types that merely use the same
// enumerator names. It compiles for an enum class that has both LessEqual and GreaterEqual,
// whatever their numbers are.
template <typename E>
std::string OperatorText(E compareFunction) {
    switch (compareFunction) {
        case E::LessEqual: return "<=";
        case E::GreaterEqual: return ">=";
    }
    // Reached when the stored number matches no enumerator, for example 2. The caller still adds
    // its own spaces, so the sentence then shows a gap where the operator would be.
    return {};
}
}  // namespace

// Thin overloads keep the template private to this source file while callers elsewhere see
// ordinary functions.
std::string ToOperatorStr(HealthPointRatioAction::CompareFunction compareFunction) {
    return OperatorText(compareFunction);
}
std::string ToOperatorStr(DistanceToTargetDecorator::CompareFunction compareFunction) {
    return OperatorText(compareFunction);
}

// With the default compareFunction the text begins "if distance <= " and ends with the distance.
std::string DistanceToTargetDecorator::summary() const {
    return Join({"if distance ", ToOperatorStr(compareFunction), " ", Of(distanceToTarget)});
}
std::string ActAction::summary() const {
    return Join({"Play animator '", Of(animatorCommand), "' for ", Of(duration), " seconds"});
}
std::string AdjustPositionAction::summary() const {
    return Lines({Join({"Move Speed Multiplier: ", Of(moveSpeedMultiplierRange)}),
                  Join({"Duration: ", Of(durationRange)}), Join({"Cooldown: ", Of(cooldownRange)}),
                  Join({"X-Axis Dist to Target: ", Of(xAxisDistToTarget)}),
                  Join({"Z-Axis Dist to Target: ", Of(zAxisDistToTarget)})});
}
std::string CancelSkillAction::summary() const { return Join({"Cancle Skill '", Of(skillName), "'"}); }
std::string CanSummonZavuvAction::summary() const {
    return Lines({Join({"Zavuv Name: ", Of(zavuvName)}), Join({"Summon Count Cap: ", Of(summonCountCap)})});
}
std::string CanUseSkillAction::summary() const {
    // The square brackets present both distances as inclusive. The cooldown remark is constant
    // text, not a value read from the skill.
    return Lines({Of(skillName), Join({"Distance in range [", Of(minDistance), ", ", Of(maxDistance),
                                       "] And it can be performed ( Cooldown is completed )"})});
}
std::string ChargeMeleeSkillAction::summary() const {
    return Lines({Join({"Use '", Of(skillName), "'"}), Join({"Charge Duration: ", Of(chargeDuration)}),
                  Join({"Close Enough to Target: ", Of(closeEnoughToTargetRange)})});
}
std::string CheckAbilityAction::summary() const { return Join({"Ability: '", Of(abilityName), "'"}); }
std::string CheckFlyStateAction::summary() const {
    return Lines({Join({"Target Type: ", Of(targetType)}), Join({"Fly State: ", Of(flyState)})});
}
std::string CheckInteractiveObjectAction::summary() const {
    return Lines({Join({"Key: ", Of(key)}), Join({"Size: ", Of(size)}), Join({"Offset: ", Of(offset)})});
}
std::string CheckStageAction::summary() const {
    // isDefault wins: while it is true, stageName is left out of the text even if it is filled in.
    // Both branches become std::string, since Join supplies one and the literal converts to it.
    return isDefault ? "Check Default Stage" : Join({"Check Stage: ", Of(stageName)});
}
std::string CheckWillBeHitByBulletAction::summary() const {
    return Join({"Check bullet in area. size : ", Of(size), ", offset : ", Of(offset)});
}
std::string CrimsonFlameSkillAction::summary() const {
    return Lines({Join({"Use '", Of(skillName), "'"}), Join({"Charge Duration: ", Of(chargeDuration)}),
                  Join({"Close Enough to Target: ", Of(closeEnoughToTargetRange)}),
                  Join({"Wait Time: ", Of(waitingTimeRange)}), Join({"Use '", Of(skillName), "'"}),
                  Join({" Combo: ", Of(comboCount)})});
}
// Only the ability is shown, so two dodges that differ just in direction or angle read the same.
std::string DodgeAction::summary() const { return Join({"Ability: '", Of(abilityName), "'"}); }
std::string DoesCreatorHaveBuffAction::summary() const {
    // The question is a separate entry from the buff condition, which is built by the inner Join.
    return Lines({"Does creator have ", Join({"Buff #", Of(buffId), " >= ", Of(minStackCount)})});
}
std::string EarlyWarningAction::summary() const { return Of(earlyWarningName); }
// layerMaskOfBlock takes no part in this text.
std::string FarAwayAction::summary() const {
    return Lines({Join({"Move Speed Multiplier: ", Of(moveSpeedMultiplierRange)}),
                  Join({"Duration: ", Of(durationRange)}), Join({"Cooldown: ", Of(cooldownRange)}),
                  Join({"Random Angle: ", Of(randomAngleRange)}),
                  Join({"Distance To Wall Be Blocked: ", Of(blockRange)})});
}
std::string FarAwayFromWallAction::summary() const {
    return Lines({Join({"Move Speed Multiplier: ", Of(moveSpeedMultiplierRange)}),
                  Join({"Distance to Wall: ", Of(distToWallRange)}), Join({"Duration: ", Of(durationRange)})});
}
// The two cluster lists are not printed, so nodes that differ only there have equal texts.
std::string FindMoveAction::summary() const {
    return Lines({Join({"Move Speed Multiplier: ", Of(moveSpeedMultiplierRange)}),
                  Join({"Min Dist to Target: ", Of(minDistToTargetRange)}), Join({"Duration: ", Of(durationRange)}),
                  Join({"Cooldown: ", Of(cooldownRange)}), Join({"Random Point Radius: ", Of(randomPointRadius)}),
                  Join({"Exit On Arrive: ", Of(exitOnArrive)}), Join({"Target Type: ", Of(targetType)}),
                  Join({"Target Faction: ", Of(targetFaction)}), Join({"Face To Target: ", Of(faceToTarget)}),
                  Join({"Target Distance: ", Of(targetDistance)})});
}
std::string FindTargetAction::summary() const {
    return Lines({Join({"Target Type: ", Of(targetType)}), Join({"Target Faction: ", Of(targetFaction)}),
                  Join({"Face To Target: ", Of(faceToTarget)})});
}
std::string FindTargetWithBuffAction::summary() const {
    return Lines({Join({"Target: ", Of(targetType)}), Join({"Buff #", Of(buffId), " >= ", Of(minStackCount)})});
}
std::string FlipAction::summary() const { return Join({"Face Direction: ", Of(faceDirection)}); }
std::string GeierFarAwayFromWallAction::summary() const {
    // Uses Join with its own line breaks instead of Lines. The break before the first label means
    // that the text opens with an empty line.
    return Join({"\nMove Speed Multiplier: ", Of(moveSpeedMultiplierRange), "\nDistance to Wall: ",
                 Of(distanceToWallRange), "\nRandom Angle: ", Of(randomAngleRange), "\nDuration: ", Of(durationRange)});
}
std::string GiantBoss3WeaponCheckAction::summary() const { return "Weapon Check"; }
std::string HandleCrimsonFlameUltimateAction::summary() const {
    return Lines(
        {Join({"Use skill '", Of(skillName), "'"}), Join({"Move Speed Multiplier: ", Of(moveSpeedMultiplierRange)})});
}
std::string HealthPointRatioAction::summary() const {
    // The percentage truncated toward zero.
    const std::int64_t raw = (ratio * fix(100)).RawValue();
    // The raw value has 32 fraction bits, so shifting right by 32 leaves the whole percent. A
    // ratio of 0.5 gives 50 * 2^32 and then 50. A negative value is negated around the shift
    // because a plain right shift rounds down: -25.5 would become -26, while this path shifts 25.5
    // to 25 and returns -25.
    const auto percent = static_cast<std::int32_t>(raw < 0 ? -((-raw) >> 32) : raw >> 32);
    return Join({"If HP ", ToOperatorStr(compareFunction), " ", Of(percent), "%"});
}
std::string MeleeSkillAction::summary() const {
    return Lines({Join({"Use '", Of(skillName), "'"}), Join({" Combo: ", Of(comboCount)})});
}
std::string MoveCloserAction::summary() const {
    return Lines({Join({"Move Speed Multiplier: ", Of(moveSpeedMultiplierRange)}),
                  Join({"Min Dist to Target: ", Of(minDistToTargetRange)}), Join({"Duration: ", Of(durationRange)}),
                  Join({"Cooldown: ", Of(cooldownRange)}), Join({"Random Point Radius: ", Of(randomPointRadius)}),
                  Join({"Exit On Arrive: ", Of(exitOnArrive)})});
}
// The bare key is the whole text; speed and acceptableRadius are not part of it.
std::string MoveToAction::summary() const { return Of(targetPointKey); }
std::string SetSkillDirectionAction::summary() const { return Join({"Direction to ", Of(mode)}); }
std::string ShootAction::summary() const {
    // The bracketed entry holds the shortest and longest shoot duration; waitDuration is not
    // shown.
    return Lines({Join({"Skill name: ", Of(skillName)}),
                  Join({"[", Of(minShootDuration), ", ", Of(maxShootDuration), "]"}),
                  Join({"Complete When No Target: ", Of(completeWhenNoTarget)})});
}
// A fixed sentence: the settings reference is not read here.
std::string StartZavuvDpsCheckAction::summary() const { return "Start DPS check for Zavuv with settings"; }
std::string StopZavuvDpsCheckAction::summary() const { return "Stop DPS check for Zavuv"; }
std::string UseSkillAction::summary() const { return Join({"Use skill '", Of(skillName), "'"}); }

}  // namespace qor::nodes
