/*
 * Declares one plain parameter struct per scenario step, each derived from
 * qor::scenario::QorScenarioNode, and then registers it with the definition system under its name,
 * base, editor title and fields. Nothing here carries a step out: the structs only hold what a
 * script set. A step therefore stands in two places, the struct and its QOR_DEF_MARKED entry, and
 * each enum likewise in QOR_DEF_ENUM, so a field or value that is added, renamed or removed has to
 * change in both. Steps that don't override summary() keep the text the base class gives.
 */
#pragma once
// The game's scenario steps: the tutorial and scripted battle moments the
// scripts run. Each step is definition data with an editor text (summary()).
#include <cstdint>
#include <string>
#include <vector>

#include "data/graphs/scenario_graph.h"
#include "foundation/defs/def_refs.h"
#include "foundation/defs/qor_audio_event.h"
#include "foundation/localization/localization_tables.h"
#include "game/abilities/data/ability_chunks.h"
#include "game/content/data/talk_control_type.h"

namespace qor::nodes {

// The parts of the battle interface a step shows or hides.
enum class CombatUI : std::int32_t {
    // The values are written out one by one, so a new part can take the next free number without
    // shifting those before it. It also needs an entry in the QOR_DEF_ENUM list below.
    None = 0,
    AButton = 1,
    BButton = 2,
    DodgeButton = 3,
    SpiritButton = 4,
    MoveStick = 5,
    // The lower-case first letter is part of the registered name, as the enum list below repeats
    // it exactly. This is a separate value from PlayerHud, so a step that means both has to list
    // both.
    playerStatusUI = 6,
    SwitchPanel = 7,
    SupportPanel = 8,
    CombatWindow = 9,
    MenuButton = 10,
    UltimateButton = 11,
    PlayerHud = 12
};

struct ScenarioCameraMoveNode : qor::scenario::QorScenarioNode {
    bool resetCamera = false;
    // A list, so one step can name several paths. It starts empty.
    std::vector<QorString> paths;
    // Set from an explicit empty string, so unlike the plain QorString members it doesn't depend
    // on what QorString's own default constructor gives.
    QorString revert = std::string();
};
struct ScenarioCombatTipNode : qor::scenario::QorScenarioNode {
    QorString key;
    std::string summary() const override;
};
struct ScenarioHideCombatUINode : qor::scenario::QorScenarioNode {
    // Holds several parts at once, so one step can cover a whole group. The show step has the same
    // shape, but neither refers to the other: a script that hides parts has to list them again to
    // show them.
    std::vector<CombatUI> controls;
    std::string summary() const override;
};
struct ScenarioShowCombatUINode : qor::scenario::QorScenarioNode {
    std::vector<CombatUI> controls;
    std::string summary() const override;
};
// Has no fields, so the type alone is the instruction. It can't say which message it means, and
// ScenarioShowMessageNode gives its message no id either.
struct ScenarioHideMessageNode : qor::scenario::QorScenarioNode {};
struct ScenarioShowMessageNode : qor::scenario::QorScenarioNode {
    QorString message;
    std::string summary() const override;
};
struct ScenarioHighlightControlBySearchIdNode : qor::scenario::QorScenarioNode {
    // Nested in the step, so the name has to be qualified by the struct wherever it is used
    // outside, as the registration below does. None is the default, so a new step asks for no
    // direction.
    enum class HighlightTipDirection : std::int32_t { None = 0, Top = 1, Bottom = 2 };
    QorString searchId = std::string();
    HighlightTipDirection direction = HighlightTipDirection::None;
    bool unmask = false;
    std::string summary() const override;
};
// Carries the searchId alone. The direction and unmask settings belong to the highlight step and
// are not repeated here, so the searchId is the only thing that can tie the two steps together.
struct ScenarioUnhighlightControlBySearchIdNode : qor::scenario::QorScenarioNode {
    QorString searchId = std::string();
    std::string summary() const override;
};
// Pause and resume are two types without data, and neither knows of the other. Pairing them is
// left to the script that places them.
struct ScenarioPauseNode : qor::scenario::QorScenarioNode {};
struct ScenarioResumeNode : qor::scenario::QorScenarioNode {};
struct ScenarioPlayControlAnimationNode : qor::scenario::QorScenarioNode {
    QorString searchId;
    QorString animationName;
    std::string summary() const override;
};
struct ScenarioPlayerControlNode : qor::scenario::QorScenarioNode {
    // Starts as false, so a newly made step stands for control switched off until the field is
    // set.
    bool isEnable = false;
    std::string summary() const override;
};
struct ScenarioPostEventNode : qor::scenario::QorScenarioNode {
    // The numbers are not list positions: they run 0, 1, 2, 4 with no 3. ScenarioTrigger is the
    // fourth name, at position 3 counting from zero, yet its value is 4, so a table indexed by
    // position would miss it.
    enum class PostType : std::int32_t { None = 0, InteractiveTrigger = 1, GameplayCommand = 2, ScenarioTrigger = 4 };
    QorString key = std::string();
    PostType type = PostType::None;
};
struct ScenarioSetBTBStringNode : qor::scenario::QorScenarioNode {
    // The wave is given as a number, while the variable and its new value are both strings, so
    // this step can't carry a typed number or flag.
    std::int32_t mobWaveId = 0;
    QorString variableName;
    QorString value;
    std::string summary() const override;
};
struct ScenarioSetControlVisibleNode : qor::scenario::QorScenarioNode {
    QorString searchId;
    // Starts as true, the opposite of isVisible in ScenarioUIVisibleControlNode. That step also
    // has no searchId, so it can't name a single control as this one does.
    bool visible = true;
    std::string summary() const override;
};
struct ScenarioSetFuryChargeSpeedNode : qor::scenario::QorScenarioNode {
    // A fix without an initialiser here, so a new step starts with whatever the default
    // constructor of fix gives. The same holds for the other fix members that have no value
    // written beside them.
    fix speed;
    std::string summary() const override;
};
struct ScenarioSetFuryNode : qor::scenario::QorScenarioNode {
    fix count;
    std::string summary() const override;
};
struct ScenarioSetUltimateGaugeChargeSpeedNode : qor::scenario::QorScenarioNode {
    fix speed;
    std::string summary() const override;
};
struct ScenarioSetUltimateGaugeNode : qor::scenario::QorScenarioNode {
    // The gauge steps mirror the fury steps: one type holds a count and another holds a speed. The
    // fields share their names across the pairs, so only the step's type tells which value is
    // meant.
    fix count;
    std::string summary() const override;
};
struct ScenarioShowDialogueNode : qor::scenario::QorScenarioNode {
    fix duration;
    // The speaker's name and the content below are localization key references, not literal text,
    // so the words themselves belong in the localization tables.
    QorLocalizationKeyRef characterName;
    QorAssetSoftRef<QorSpriteAsset> characterImage;
    QorLocalizationKeyRef content;
    QorString voiceLoader;
    QorAudioEvent voice;
    // Buttom is how the enum in talk_control_type.h spells this value, so it has to be written
    // that way here too.
    TalkControlType type = TalkControlType::Buttom;
    bool scanLineJitter = false;
};
struct ScenarioShowUserClickWindowNode : qor::scenario::QorScenarioNode {};
struct ScenarioSimulateInputNode : qor::scenario::QorScenarioNode {
    QorString key;
    // QOR_FIELD below uses this same spelling, so a rename has to be made in both places.
    bool needCancleInput = true;
    std::string summary() const override;
};
struct ScenarioSupportControlNode : qor::scenario::QorScenarioNode {
    enum class ZavuvSupoortIndex : std::int32_t { A = 0, B = 1 };
    // Has a single value so far, which is also the default. A new action needs a number here and
    // an entry in the enum registration.
    enum class ZavuvSupportAction : std::int32_t { CooldownToZero = 0 };
    ZavuvSupoortIndex support = ZavuvSupoortIndex::A;
    ZavuvSupportAction action = ZavuvSupportAction::CooldownToZero;
    std::string summary() const override;
};
struct ScenarioSwitchMemberNode : qor::scenario::QorScenarioNode {
    // Counted from 1, unlike the support index above, which counts from 0: Second is 2 while B is
    // 1. Code that uses a slot as an array index has to subtract one, and a plain zero is no slot
    // at all.
    enum class Slot : std::int32_t { First = 1, Second = 2 };
    Slot slot = Slot::First;
    std::string summary() const override;
};
struct ScenarioTriggerNode : qor::scenario::QorScenarioNode {
    QorString triggerName;
    std::string summary() const override;
};
struct ScenarioUIVisibleControlNode : qor::scenario::QorScenarioNode {
    bool isVisible = false;
    std::string summary() const override;
};
struct ScenarioWaitForControlActionNode : qor::scenario::QorScenarioNode {
    enum class ControlAction : std::int32_t { Click = 0, PointDown = 1, PointUp = 2 };
    ControlAction action = ControlAction::Click;
    QorString controlSearchId;
    // Starts at -1 and not at zero, so a step whose duration was never set can be told from one
    // set to 0.
    fix duration = fix(-1);
    std::string summary() const override;
};
// The narrower form of the step above: there is no action field because the type itself says
// click. The control's field is called searchId here but controlSearchId there, so data can't be
// moved between the two unchanged.
struct ScenarioWaitForControlClickBySearchIdNode : qor::scenario::QorScenarioNode {
    QorString searchId = std::string();
    fix duration = fix(-1);
    std::string summary() const override;
};
struct ScenarioWaitNode : qor::scenario::QorScenarioNode {
    fix duration;
    std::string summary() const override;
};
struct ScenarioPerformPlayerAbilityNode : qor::scenario::QorScenarioNode {
    QorString abilityName;
    // Starts at 0, so a new step holds no repetitions until a count is set.
    std::int32_t times = 0;
    fix interval;
    std::string summary() const override;
};
struct ScenarioBossCutinNode : qor::scenario::QorScenarioNode {
    std::int32_t recordId = 0;
};
struct ScenarioMobWaveNode : qor::scenario::QorScenarioNode {
    // A whole number and not a flag, despite a name that could be read as a yes or no.
    std::int32_t resumeWaveMobs = 0;
};

}  // namespace qor::nodes

// The names repeat the enum by hand, and the numbers stand only in the enum itself. The entries
// follow the enum's order, which makes a forgotten one easy to spot.
QOR_DEF_ENUM(qor::nodes::CombatUI, QOR_ENUM_VALUE(None), QOR_ENUM_VALUE(AButton), QOR_ENUM_VALUE(BButton),
             QOR_ENUM_VALUE(DodgeButton), QOR_ENUM_VALUE(SpiritButton), QOR_ENUM_VALUE(MoveStick),
             QOR_ENUM_VALUE(playerStatusUI), QOR_ENUM_VALUE(SwitchPanel), QOR_ENUM_VALUE(SupportPanel),
             QOR_ENUM_VALUE(CombatWindow), QOR_ENUM_VALUE(MenuButton), QOR_ENUM_VALUE(UltimateButton),
             QOR_ENUM_VALUE(PlayerHud));
QOR_DEF_ENUM(qor::nodes::ScenarioHighlightControlBySearchIdNode::HighlightTipDirection, QOR_ENUM_VALUE(None),
             QOR_ENUM_VALUE(Top), QOR_ENUM_VALUE(Bottom));
QOR_DEF_ENUM(qor::nodes::ScenarioPostEventNode::PostType, QOR_ENUM_VALUE(None), QOR_ENUM_VALUE(InteractiveTrigger),
             QOR_ENUM_VALUE(GameplayCommand), QOR_ENUM_VALUE(ScenarioTrigger));
QOR_DEF_ENUM(qor::nodes::ScenarioSupportControlNode::ZavuvSupoortIndex, QOR_ENUM_VALUE(A), QOR_ENUM_VALUE(B));
QOR_DEF_ENUM(qor::nodes::ScenarioSupportControlNode::ZavuvSupportAction, QOR_ENUM_VALUE(CooldownToZero));
QOR_DEF_ENUM(qor::nodes::ScenarioSwitchMemberNode::Slot, QOR_ENUM_VALUE(First), QOR_ENUM_VALUE(Second));
QOR_DEF_ENUM(qor::nodes::ScenarioWaitForControlActionNode::ControlAction, QOR_ENUM_VALUE(Click),
             QOR_ENUM_VALUE(PointDown), QOR_ENUM_VALUE(PointUp));
// The arguments are the type, its name as text, its base, the marks with the editor title, and
// then the fields. The text repeats the type's name by hand, so a renamed struct needs both
// changed. Later entries follow the same pattern.
QOR_DEF_MARKED(qor::nodes::ScenarioCameraMoveNode, "ScenarioCameraMoveNode", qor::scenario::QorScenarioNode,
               qor::QorTypeMarks().Node({}, "Scenario Camera Move Node"), QOR_FIELD(resetCamera), QOR_FIELD(paths),
               QOR_FIELD(revert));
QOR_DEF_MARKED(qor::nodes::ScenarioCombatTipNode, "ScenarioCombatTipNode", qor::scenario::QorScenarioNode,
               qor::QorTypeMarks().Node({}, "Scenario Combat Tip"), QOR_FIELD(key));
QOR_DEF_MARKED(qor::nodes::ScenarioHideCombatUINode, "ScenarioHideCombatUINode", qor::scenario::QorScenarioNode,
               qor::QorTypeMarks().Node({}, "Scenario Hide CombatUI"), QOR_FIELD(controls));
QOR_DEF_MARKED(qor::nodes::ScenarioShowCombatUINode, "ScenarioShowCombatUINode", qor::scenario::QorScenarioNode,
               qor::QorTypeMarks().Node({}, "Scenario Show CombatUI"), QOR_FIELD(controls));
// A step without fields ends after its marks, with no QOR_FIELD at all.
QOR_DEF_MARKED(qor::nodes::ScenarioHideMessageNode, "ScenarioHideMessageNode", qor::scenario::QorScenarioNode,
               qor::QorTypeMarks().Node({}, "Scenario Hide Message Node"));
QOR_DEF_MARKED(qor::nodes::ScenarioShowMessageNode, "ScenarioShowMessageNode", qor::scenario::QorScenarioNode,
               qor::QorTypeMarks().Node({}, "Scenario Show Message Node"), QOR_FIELD(message));
QOR_DEF_MARKED(qor::nodes::ScenarioHighlightControlBySearchIdNode, "ScenarioHighlightControlBySearchIdNode",
               qor::scenario::QorScenarioNode,
               qor::QorTypeMarks().Node({}, "Scenario Highlight Control By SearchId Node"), QOR_FIELD(searchId),
               QOR_FIELD(direction), QOR_FIELD(unmask));
QOR_DEF_MARKED(qor::nodes::ScenarioUnhighlightControlBySearchIdNode, "ScenarioUnhighlightControlBySearchIdNode",
               qor::scenario::QorScenarioNode,
               qor::QorTypeMarks().Node({}, "Scenario Unhighlight Control By SearchId Node"), QOR_FIELD(searchId));
QOR_DEF_MARKED(qor::nodes::ScenarioPauseNode, "ScenarioPauseNode", qor::scenario::QorScenarioNode,
               qor::QorTypeMarks().Node({}, "Scenario Pause Game"));
QOR_DEF_MARKED(qor::nodes::ScenarioResumeNode, "ScenarioResumeNode", qor::scenario::QorScenarioNode,
               qor::QorTypeMarks().Node({}, "Scenario Resume Game"));
// The title is free text and not built from the type name: this one leaves out the word Scenario
// that most others begin with. Look a step up by its type name, not by its title.
QOR_DEF_MARKED(qor::nodes::ScenarioPlayControlAnimationNode, "ScenarioPlayControlAnimationNode",
               qor::scenario::QorScenarioNode, qor::QorTypeMarks().Node({}, "Play Control Animation"),
               QOR_FIELD(searchId), QOR_FIELD(animationName));
QOR_DEF_MARKED(qor::nodes::ScenarioPlayerControlNode, "ScenarioPlayerControlNode", qor::scenario::QorScenarioNode,
               qor::QorTypeMarks().Node({}, "Scenario Player Control"), QOR_FIELD(isEnable));
QOR_DEF_MARKED(qor::nodes::ScenarioPostEventNode, "ScenarioPostEventNode", qor::scenario::QorScenarioNode,
               qor::QorTypeMarks().Node({}, "Scenario Post Event"), QOR_FIELD(key), QOR_FIELD(type));
// The title spells out what BTB in the type name stands for: a string value on a behaviour tree
// blackboard.
QOR_DEF_MARKED(qor::nodes::ScenarioSetBTBStringNode, "ScenarioSetBTBStringNode", qor::scenario::QorScenarioNode,
               qor::QorTypeMarks().Node({}, "Scenario Set Behaviour Tree Blackboard String value Node"),
               QOR_FIELD(mobWaveId), QOR_FIELD(variableName), QOR_FIELD(value));
QOR_DEF_MARKED(qor::nodes::ScenarioSetControlVisibleNode, "ScenarioSetControlVisibleNode",
               qor::scenario::QorScenarioNode, qor::QorTypeMarks().Node({}, "Set Control Visible"), QOR_FIELD(searchId),
               QOR_FIELD(visible));
QOR_DEF_MARKED(qor::nodes::ScenarioSetFuryChargeSpeedNode, "ScenarioSetFuryChargeSpeedNode",
               qor::scenario::QorScenarioNode, qor::QorTypeMarks().Node({}, "Scenario Set Fury Charge Speed"),
               QOR_FIELD(speed));
QOR_DEF_MARKED(qor::nodes::ScenarioSetFuryNode, "ScenarioSetFuryNode", qor::scenario::QorScenarioNode,
               qor::QorTypeMarks().Node({}, "Scenario Set Fury"), QOR_FIELD(count));
QOR_DEF_MARKED(qor::nodes::ScenarioSetUltimateGaugeChargeSpeedNode, "ScenarioSetUltimateGaugeChargeSpeedNode",
               qor::scenario::QorScenarioNode, qor::QorTypeMarks().Node({}, "Scenario Set Ultimate Gauge Charge Speed"),
               QOR_FIELD(speed));
QOR_DEF_MARKED(qor::nodes::ScenarioSetUltimateGaugeNode, "ScenarioSetUltimateGaugeNode", qor::scenario::QorScenarioNode,
               qor::QorTypeMarks().Node({}, "Scenario Set Ultimate Gauge"), QOR_FIELD(count));
QOR_DEF_MARKED(qor::nodes::ScenarioShowDialogueNode, "ScenarioShowDialogueNode", qor::scenario::QorScenarioNode,
               qor::QorTypeMarks().Node({}, "Scenario Show Dialogue"), QOR_FIELD(duration), QOR_FIELD(characterName),
               QOR_FIELD(characterImage), QOR_FIELD(content), QOR_FIELD(voiceLoader), QOR_FIELD(voice), QOR_FIELD(type),
               QOR_FIELD(scanLineJitter));
QOR_DEF_MARKED(qor::nodes::ScenarioShowUserClickWindowNode, "ScenarioShowUserClickWindowNode",
               qor::scenario::QorScenarioNode, qor::QorTypeMarks().Node({}, "Scenario Show User Click Window Node"));
QOR_DEF_MARKED(qor::nodes::ScenarioSimulateInputNode, "ScenarioSimulateInputNode", qor::scenario::QorScenarioNode,
               qor::QorTypeMarks().Node({}, "Scenario Simulate Input Node"), QOR_FIELD(key),
               QOR_FIELD(needCancleInput));
QOR_DEF_MARKED(qor::nodes::ScenarioSupportControlNode, "ScenarioSupportControlNode", qor::scenario::QorScenarioNode,
               qor::QorTypeMarks().Node({}, "Scenario Support Control"), QOR_FIELD(support), QOR_FIELD(action));
QOR_DEF_MARKED(qor::nodes::ScenarioSwitchMemberNode, "ScenarioSwitchMemberNode", qor::scenario::QorScenarioNode,
               qor::QorTypeMarks().Node({}, "Scenario Switch Member Node"), QOR_FIELD(slot));
QOR_DEF_MARKED(qor::nodes::ScenarioTriggerNode, "ScenarioTriggerNode", qor::scenario::QorScenarioNode,
               qor::QorTypeMarks().Node({}, "Scenario Trigger"), QOR_FIELD(triggerName));
// The title is text of its own, so its spelling has no bearing on the type name or the field.
QOR_DEF_MARKED(qor::nodes::ScenarioUIVisibleControlNode, "ScenarioUIVisibleControlNode", qor::scenario::QorScenarioNode,
               qor::QorTypeMarks().Node({}, "Scenario UI Visiable Control"), QOR_FIELD(isVisible));
QOR_DEF_MARKED(qor::nodes::ScenarioWaitForControlActionNode, "ScenarioWaitForControlActionNode",
               qor::scenario::QorScenarioNode, qor::QorTypeMarks().Node({}, "Scenario Wait For Control Action"),
               QOR_FIELD(action), QOR_FIELD(controlSearchId), QOR_FIELD(duration));
QOR_DEF_MARKED(qor::nodes::ScenarioWaitForControlClickBySearchIdNode, "ScenarioWaitForControlClickBySearchIdNode",
               qor::scenario::QorScenarioNode,
               qor::QorTypeMarks().Node({}, "Scenario Wait For Control Click By SearchId Node"), QOR_FIELD(searchId),
               QOR_FIELD(duration));
QOR_DEF_MARKED(qor::nodes::ScenarioWaitNode, "ScenarioWaitNode", qor::scenario::QorScenarioNode,
               qor::QorTypeMarks().Node({}, "Scenario Wait Node"), QOR_FIELD(duration));
QOR_DEF_MARKED(qor::nodes::ScenarioPerformPlayerAbilityNode, "ScenarioPerformPlayerAbilityNode",
               qor::scenario::QorScenarioNode, qor::QorTypeMarks().Node({}, "Scenario Perform Player Ability Node"),
               QOR_FIELD(abilityName), QOR_FIELD(times), QOR_FIELD(interval));
QOR_DEF_MARKED(qor::nodes::ScenarioBossCutinNode, "ScenarioBossCutinNode", qor::scenario::QorScenarioNode,
               qor::QorTypeMarks().Node({}, "Scenario BossCutin"), QOR_FIELD(recordId));
QOR_DEF_MARKED(qor::nodes::ScenarioMobWaveNode, "ScenarioMobWaveNode", qor::scenario::QorScenarioNode,
               qor::QorTypeMarks().Node({}, "Scenario MobWave"), QOR_FIELD(resumeWaveMobs));
