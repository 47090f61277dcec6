/*
 * Compares the text that behaviour-tree and scenario nodes show in the editor with exact strings,
 * and the display marks of selected node types with the values expected of them. Nodes are built
 * through New, which hands them on as graph::Node pointers, so one table can hold many types and
 * the loops reach them through the common interface alone. The first test also counts the distinct
 * type names it met against the two node lists. The marks test registers the node types first,
 * because it looks some of them up by type name.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/content/nodes/game_node_lists.h"
#include "game/content/nodes/game_node_types.h"

namespace qor::testing {
namespace {

using namespace qor::nodes;

// The text is compared whole, so a blank or line break too many fails the row just as a wrong word
// does.
struct TextCase {
    std::shared_ptr<graph::Node> node;
    std::string want;
};

// Leaves the constructor's values untouched and upcasts the node, so that rows of different types
// fit into one array.
template <class T>
std::shared_ptr<graph::Node> New() {
    return QorConstruct<T>();
}
// Runs the edit on the concrete type before the upcast, which is why a row's lambda can take auto&
// and set that type's own fields. The caller names T and the compiler deduces Edit, so the
// presence of an argument alone picks this overload.
template <class T, class Edit>
std::shared_ptr<graph::Node> New(Edit edit) {
    auto node = QorConstruct<T>();
    edit(*node);
    return node;
}

// Catches a wrong literal, a missing or extra line break, a field printed in
// the wrong form (fix, range, vector, bool, enumeration by name) or a text
// that a node's own values do not reach. Every behaviour-tree and scenario
// node is here with its new values; the edited rows follow their edge cases.
TEST(GameNodeTexts, EveryEditorText) {
    // A row without an edit pins the constructor's defaults together with the wording: a new
    // default for the charge skill's [5-10] range would have to be entered here too. An empty
    // string is a real expectation, namely that the node's summary is blank.
    const TextCase cases[] = {
        {New<AcquireAttackSlotAction>(), ""},
        {New<LockFlipAction>(), ""},
        {New<DistanceToTargetDecorator>(), "if distance <= 0"},
        {New<DistanceToTargetDecorator>([](auto& n) {
             // The value 7 has no operator text, so the operator prints as nothing and the blanks
             // on both sides of it meet: the text has two blanks before 2.5.
             n.compareFunction = static_cast<DistanceToTargetDecorator::CompareFunction>(7);
             n.distanceToTarget = fix(2.5);
         }),
         "if distance  2.5"},
        {New<ActAction>(), "Play animator '' for 1 seconds"},
        {New<AdjustPositionAction>(),
         "Move Speed Multiplier: [1-1]\nDuration: [0-0]\nCooldown: [0-0]\nX-Axis Dist to Target: [0-1]\n"
         "Z-Axis Dist to Target: [0-1]"},
        {New<AimingAction>(), ""},
        {New<AreaWarningAction>(), ""},
        {New<CancelSkillAction>([](auto& n) { n.skillName = std::string("Dash"); }), "Cancle Skill 'Dash'"},
        {New<CanSummonZavuvAction>(), "Zavuv Name: \nSummon Count Cap: 0"},
        {New<CanUseSkillAction>([](auto& n) {
             // The edit sets the upper distance alone, so the lower bound in the text is the
             // untouched 0. This text writes its bounds with a comma, [0, 3], where most range
             // fields in the table print with a dash, as in [5-10].
             n.skillName = std::string("Slash");
             n.maxDistance = fix(3);
         }),
         "Slash\nDistance in range [0, 3] And it can be performed ( Cooldown is completed )"},
        {New<ChargeMeleeSkillAction>(), "Use ''\nCharge Duration: [0-1]\nClose Enough to Target: [5-10]"},
        {New<CheckAbilityAction>(), "Ability: ''"},
        {New<CheckBreakfallAction>(), ""},
        {New<CheckFlyStateAction>(), "Target Type: Enemy\nFly State: Ground"},
        {New<CheckInteractiveObjectAction>([](auto& n) { n.size = FVector3(fix(1.5), fix(2), fix(-0.5)); }),
         "Key: \nSize: (1.5, 2.0, -0.5)\nOffset: (0.0, 0.0, 0.0)"},
        {New<CheckStageAction>([](auto& n) { n.stageName = std::string("Boss"); }), "Check Default Stage"},
        {New<CheckStageAction>([](auto& n) {
             // The row before sets the same stage name but keeps isDefault, and the name does not
             // show. Clearing the flag is what lets "Boss" into the text.
             n.isDefault = false;
             n.stageName = std::string("Boss");
         }),
         "Check Stage: Boss"},
        {New<CheckWillBeHitByBulletAction>(), "Check bullet in area. size : (0.0, 0.0, 0.0), offset : (0.0, 0.0, 0.0)"},
        {New<CrimsonFlameSkillAction>(),
         "Use ''\nCharge Duration: [0-1]\nClose Enough to Target: [5-10]\nWait Time: [0-1]\nUse ''\n Combo: [1-1]"},
        {New<DodgeAction>(), "Ability: ''"},
        {New<DoesCreatorHaveBuffAction>(), "Does creator have \nBuff #0 >= 1"},
        {New<EarlyWarningAction>(), ""},
        {New<FarAwayAction>(),
         "Move Speed Multiplier: [1-1]\nDuration: [0-0]\nCooldown: [0-0]\nRandom Angle: [0-0]\n"
         "Distance To Wall Be Blocked: [6-8]"},
        {New<FarAwayFromWallAction>(), "Move Speed Multiplier: [1-1]\nDistance to Wall: [0-0]\nDuration: [0-0]"},
        {New<FindMoveAction>(),
         "Move Speed Multiplier: [1-1]\nMin Dist to Target: [0-0]\nDuration: [0-0]\nCooldown: [0-0]\n"
         "Random Point Radius: 0\nExit On Arrive: True\nTarget Type: Player\nTarget Faction: Enemy\n"
         "Face To Target: True\nTarget Distance: 0"},
        {New<FindTargetAction>(), "Target Type: Player\nTarget Faction: Enemy\nFace To Target: True"},
        {New<FindTargetWithBuffAction>(), "Target: Enemy\nBuff #-1 >= 1"},
        {New<FlipAction>(), "Face Direction: Left"},
        {New<GameplayTagAction>(), ""},
        {New<GeierFarAwayFromWallAction>(),
         "\nMove Speed Multiplier: [0-1]\nDistance to Wall: [0-1]\nRandom Angle: [-30-30]\nDuration: [0-1]"},
        {New<GiantBoss3WeaponCheckAction>(), "Weapon Check"},
        {New<HandleCrimsonFlameUltimateAction>(), "Use skill ''\nMove Speed Multiplier: [0-1]"},
        {New<HealthPointRatioAction>(), "If HP <= 0%"},
        {New<HealthPointRatioAction>([](auto& n) {
             n.compareFunction = HealthPointRatioAction::CompareFunction::GreaterEqual;
             // The ratio is shown as a percentage, 0.5 as 50%. The next row's -0.555 is -55.5
             // percent and shows as -55%, so the fraction is cut off toward zero; rounding down
             // would give -56%.
             n.ratio = fix(0.5);
         }),
         "If HP >= 50%"},
        {New<HealthPointRatioAction>([](auto& n) { n.ratio = fix(-0.555); }), "If HP <= -55%"},
        {New<LineWarningAction>(), ""},
        {New<MeleeSkillAction>([](auto& n) { n.comboCount = IntRange(2, 3); }), "Use ''\n Combo: [2-3]"},
        {New<MoveCloserAction>(),
         "Move Speed Multiplier: [1-1]\nMin Dist to Target: [0-0]\nDuration: [0-0]\nCooldown: [0-0]\n"
         "Random Point Radius: 0\nExit On Arrive: True"},
        {New<MoveToAction>(), ""},
        {New<MoveToAction>([](auto& n) { n.targetPointKey = std::string("gate"); }), "gate"},
        {New<ReleaseAttackSlotAction>(), ""},
        {New<SetSkillDirectionAction>(), "Direction to Target"},
        {New<ShootAction>(), "Skill name: \n[1, 1]\nComplete When No Target: False"},
        {New<StartZavuvDpsCheckAction>(), "Start DPS check for Zavuv with settings"},
        {New<StopZavuvDpsCheckAction>(), "Stop DPS check for Zavuv"},
        {New<UseSkillAction>(), "Use skill ''"},
        {New<WaitAbilityFinishAction>(), ""},

        {New<ScenarioCameraMoveNode>(), ""},
        {New<ScenarioCombatTipNode>(), "Show Combat Tip { key :  } "},
        {New<ScenarioHideCombatUINode>([](auto& n) {
             // Each control prints by its enumeration name on a line of its own, with a line break
             // after the last one as well. The row for the show node has no controls and therefore
             // ends right after its heading's break.
             n.controls = {CombatUI::AButton, CombatUI::playerStatusUI};
         }),
         "Hide CombatUI: \nAButton\nplayerStatusUI\n"},
        {New<ScenarioShowCombatUINode>(), "Show CombatUI: \n"},
        {New<ScenarioHideMessageNode>(), ""},
        {New<ScenarioShowMessageNode>(), "Message: "},
        {New<ScenarioHighlightControlBySearchIdNode>(), "Search Id: \nHighlightTipDirection: None\nUnmask: False"},
        {New<ScenarioUnhighlightControlBySearchIdNode>(), "Search Id: "},
        {New<ScenarioPauseNode>(), ""},
        {New<ScenarioResumeNode>(), ""},
        {New<ScenarioPlayControlAnimationNode>(), "Play Control Animation : { searchId :  }, Animation Name is : {  }"},
        {New<ScenarioPlayerControlNode>(), "Disable Player Control Zavuv"},
        {New<ScenarioPostEventNode>(), ""},
        {New<ScenarioSetBTBStringNode>(), "Set BTB String value:  = "},
        {New<ScenarioSetControlVisibleNode>(), "Set Control : { searchId :  }, Visible : { True } "},
        {New<ScenarioSetFuryChargeSpeedNode>(), "Set Fury Speed : 0"},
        {New<ScenarioSetFuryNode>([](auto& n) { n.count = fix(1.5); }), "Set Fury : 1.5"},
        {New<ScenarioSetUltimateGaugeChargeSpeedNode>(), "Set Ultimate Gauge Charge Speed : 0"},
        {New<ScenarioSetUltimateGaugeNode>(), "Set Ultimate Gauge : 0"},
        {New<ScenarioShowDialogueNode>(), ""},
        {New<ScenarioShowUserClickWindowNode>(), ""},
        {New<ScenarioSimulateInputNode>(), "Simulate input key "},
        {New<ScenarioSupportControlNode>(), "Suport A do action : CooldownToZero"},
        {New<ScenarioSwitchMemberNode>(), "Switch To First Slot"},
        {New<ScenarioTriggerNode>(), "Trigger: "},
        {New<ScenarioUIVisibleControlNode>(), "Hide UI"},
        {New<ScenarioWaitForControlActionNode>(), "Wait For Control { id :  } ClickAnd Waiting Duration : -1"},
        {New<ScenarioWaitForControlClickBySearchIdNode>(), "Search Id: And Waiting Duration : -1"},
        {New<ScenarioWaitNode>(), "Wait : 0 sec"},
        {New<ScenarioPerformPlayerAbilityNode>(), "Use Player Zavuv Ability  0 times, at 0 seconds interval"},
        {New<ScenarioBossCutinNode>(), ""},
        {New<ScenarioMobWaveNode>(), ""},
    };
    // Several types have more than one row, HealthPointRatioAction three of them. The set counts
    // each type name once, so the extra rows do not distort the total.
    std::set<std::string> covered;
    for (const auto& c : cases) {
        // The type name is streamed out because a failure inside the loop would otherwise not tell
        // which row it came from.
        EXPECT_EQ(c.node->summary(), c.want) << c.node->typeName();
        covered.insert(c.node->typeName());
    }
    // A node type added to either list without a row above makes the right side larger and fails
    // here. The comparison relies on type names being distinct across both lists.
    EXPECT_EQ(covered.size(),
              std::tuple_size_v<game_nodes::BehaviourTreeNodes> + std::tuple_size_v<game_nodes::ScenarioNodes>);
}

// Catches the operator text of a compare function drifting from its enumeration.
TEST(GameNodeTexts, OperatorTexts) {
    EXPECT_EQ(ToOperatorStr(HealthPointRatioAction::CompareFunction::LessEqual), "<=");
    EXPECT_EQ(ToOperatorStr(DistanceToTargetDecorator::CompareFunction::GreaterEqual), ">=");
    // A value without an operator yields an empty string instead of an error. The editor text of a
    // node holding such a value therefore still prints, only with the operator left out.
    EXPECT_EQ(ToOperatorStr(static_cast<HealthPointRatioAction::CompareFunction>(2)), "");
}

// Catches editor names, categories, descriptions and icons lost on the way
// from a node type's marks to the node.
TEST(GameNodeTexts, EditorMarks) {
    // Has to run before the registry lookups further down, which find node types by name.
    QorRegisterGameNodeTypes();
    struct Case {
        std::shared_ptr<graph::Node> node;
        const char* name;
        const char* category;
        const char* description;
    };
    // Names are compared letter for letter, capitals and spelling included. The rows mix names
    // with blanks between the words, names in capitals and names equal to the type name, so no
    // single rule for deriving a name from the type would satisfy them all. An empty category or
    // description means the node reports none.
    const Case cases[] = {
        {New<GeierFarAwayFromWallAction>(), "Geier Far Away From Wall", "Vexa/CustomAction", ""},
        {New<FindMoveAction>(), "Find Move", "Vexa", ""},
        {New<ScenarioUIVisibleControlNode>(), "Scenario UI Visiable Control", "", ""},
        {New<ExecuteDamageNode>(), "Execute Damage", "Vexas/Actions", ""},
        {New<TakeDamageEventNode>(), "TAKEDAMAGEEVENTNODE", "Vexas/Events", ""},
        {New<SpiritStrengthModeExitEventNode>(), "SPIRIT EXIT EVENT NODE", "Vexas/Events", ""},
        {New<OnPassiveUpdateEventNode>(), "ONPASSIVEUPDATEEVENTNODE", "Events/PassiveAbility",
         "Passive Ability Passive Update Trigger Event"},
        {New<OnAttachEventNode>(), "ONATTACHEVENTNODE", "Events", ""},
        {New<OnAttachedNode>(), "OnAttached", "Vexas/Triggers", ""},
        {New<QorChunkRefNode>(), "QorChunkRef", "Variables", ""},
        {New<SwitchForceZavuvAutoShieldNode>(), "SwitchForceZavuvAutoShieldNode", "Vexa/Actions/Ability", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.node->name(), c.name) << c.node->typeName();
        EXPECT_EQ(c.node->editorCategory(), c.category) << c.node->typeName();
        EXPECT_EQ(c.node->description(), c.description) << c.node->typeName();
    }
    // Icon, icon size and colour are read from the type's registry entry, so no node has to be
    // built for them.
    const auto& flowNodes = QorPolyRegistryOf<flow::FlowNode>();
    for (const char* type : {"AbilityEventNode", "OnHandleCustomEventNode", "ZavuvAutoShieldStartEventNode"}) {
        const auto* e = flowNodes.Find(type);
        // Stops the test on a missing type, since the next lines read through the pointer.
        ASSERT_NE(e, nullptr) << type;
        EXPECT_EQ(e->ownMarks.icon, "Ability") << type;
        EXPECT_EQ(e->ownMarks.iconSize, 32) << type;
    }
    // The result of Find is used directly because the loop above has already ended the test if
    // this type were missing.
    EXPECT_EQ(flowNodes.Find("ZavuvAutoShieldStartEventNode")->ownMarks.description, "Zavuv Auto Shield Start Event");
    EXPECT_EQ(flowNodes.Find("TriggerNode")->ownMarks.color, "ff5c5c");
}

}  // namespace
}  // namespace qor::testing
