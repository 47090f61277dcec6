/*
 * Produces the one-glance texts that describe scenario nodes from their current field values. Each
 * summary turns its fields into strings with the Of overloads and puts them between fixed words
 * with Join, or on separate lines with Lines; the two combat UI nodes share a local helper because
 * they print a list of any length. The methods are const and only read the node, so they can be
 * called again after an edit.
 */
#include "game/content/nodes/scenario_nodes.h"

#include "game/content/nodes/node_texts.h"

namespace qor::nodes {

using text::Join;
using text::Lines;
using text::Of;

namespace {
// The title line, then one line per part; every line ends with a line break.
std::string CombatUIList(std::string_view title, const std::vector<CombatUI>& controls) {
    // An empty list still gives the title line with its break; two controls give three lines.
    std::string out(title);
    out += '\n';
    for (const CombatUI c : controls) {
        // Picks the enumeration overload of Of, so the control's name is printed and not its
        // number.
        out += Of(c);
        out += '\n';
    }
    return out;
}
}  // namespace

// Join takes views, and Of returns temporary strings. This works because the temporaries live
// until the whole return expression is done, by which time Join has copied them; keeping such a
// view in a local variable first would leave it dangling.
std::string ScenarioCombatTipNode::summary() const { return Join({"Show Combat Tip { key : ", Of(key), " } "}); }
std::string ScenarioHideCombatUINode::summary() const { return CombatUIList("Hide CombatUI: ", controls); }
std::string ScenarioShowCombatUINode::summary() const { return CombatUIList("Show CombatUI: ", controls); }
std::string ScenarioShowMessageNode::summary() const { return Join({"Message: ", Of(message)}); }
std::string ScenarioHighlightControlBySearchIdNode::summary() const {
    // Each inner Join makes one finished line and Lines puts breaks between them, so the text has
    // three lines and, unlike CombatUIList, no break at the end.
    return Lines({Join({"Search Id: ", Of(searchId)}), Join({"HighlightTipDirection: ", Of(direction)}),
                  Join({"Unmask: ", Of(unmask)})});
}
std::string ScenarioUnhighlightControlBySearchIdNode::summary() const { return Join({"Search Id: ", Of(searchId)}); }
std::string ScenarioPlayControlAnimationNode::summary() const {
    return Join({"Play Control Animation : { searchId : ", Of(searchId), " }, Animation Name is : { ",
                 Of(animationName), " }"});
}
std::string ScenarioPlayerControlNode::summary() const {
    return isEnable ? "Enable Player Control Zavuv" : "Disable Player Control Zavuv";
}
std::string ScenarioSetBTBStringNode::summary() const {
    return Join({"Set BTB String value: ", Of(variableName), " = ", Of(value)});
}
std::string ScenarioSetControlVisibleNode::summary() const {
    return Join({"Set Control : { searchId : ", Of(searchId), " }, Visible : { ", Of(visible), " } "});
}
std::string ScenarioSetFuryChargeSpeedNode::summary() const { return Join({"Set Fury Speed : ", Of(speed)}); }
std::string ScenarioSetFuryNode::summary() const { return Join({"Set Fury : ", Of(count)}); }
std::string ScenarioSetUltimateGaugeChargeSpeedNode::summary() const {
    return Join({"Set Ultimate Gauge Charge Speed : ", Of(speed)});
}
std::string ScenarioSetUltimateGaugeNode::summary() const { return Join({"Set Ultimate Gauge : ", Of(count)}); }
std::string ScenarioSimulateInputNode::summary() const { return Join({"Simulate input key ", Of(key)}); }
std::string ScenarioSupportControlNode::summary() const {
    return Join({"Suport ", Of(support), " do action : ", Of(action)});
}
std::string ScenarioSwitchMemberNode::summary() const { return Join({"Switch To ", Of(slot), " Slot"}); }
std::string ScenarioTriggerNode::summary() const { return Join({"Trigger: ", Of(triggerName)}); }
std::string ScenarioUIVisibleControlNode::summary() const { return isVisible ? "Show UI" : "Hide UI"; }
std::string ScenarioWaitForControlActionNode::summary() const {
    return Join(
        {"Wait For Control { id : ", Of(controlSearchId), " } ", Of(action), "And Waiting Duration : ", Of(duration)});
}
std::string ScenarioWaitForControlClickBySearchIdNode::summary() const {
    return Join({"Search Id: ", Of(searchId), "And Waiting Duration : ", Of(duration)});
}
std::string ScenarioWaitNode::summary() const { return Join({"Wait : ", Of(duration), " sec"}); }
std::string ScenarioPerformPlayerAbilityNode::summary() const {
    // The order of the pieces is the order of the sentence: a count of 3 reads "3 times, at",
    // followed by the interval.
    return Join({"Use Player Zavuv Ability ", Of(abilityName), " ", Of(times), " times, at ", Of(interval),
                 " seconds interval"});
}

}  // namespace qor::nodes
