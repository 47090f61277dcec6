#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/defs/def_checker.h"
#include "data/graphs/flow_nodes.h"

namespace qor::flow::macros {
namespace {

PortDefinition Def(const char* id, const char* name, std::string_view type) {
    return {std::string(id), std::string(name), std::string(type)};
}

// Catches the entry and exit made at the wrong place, or a second one made when
// the graph already has them.
TEST(FlowMacro, EntryAndExitAreFoundOrMadeOnce) {
    QorMacro macro;
    macro.translation = FVector2(fix(50), fix(-20));
    QorMacroInputNode& entry = macro.entry();
    EXPECT_EQ(entry.position, FVector2(fix(150), fix(220)));
    EXPECT_EQ(macro.exit().position, FVector2(fix(550), fix(220)));
    EXPECT_EQ(&macro.entry(), &entry);
    EXPECT_EQ(macro.nodes.size(), 2u);
    EXPECT_EQ(entry.macro(), &macro);
    EXPECT_FALSE(macro.answers().allowBlackboardOverrides);
}

// Catches a duplicate definition accepted, AddExamplePorts acting on a macro
// with definitions, or the example ports not joined.
TEST(FlowMacro, DefinitionsAndExamplePorts) {
    QorMacro macro;
    Port* speed = macro.AddInputDefinition(Def("s", "speed", "Fix"));
    ASSERT_NE(speed, nullptr);
    EXPECT_EQ(speed->ID, "speed");
    EXPECT_EQ(speed->valueType, "Fix");
    EXPECT_EQ(macro.AddInputDefinition(Def("s", "other", "Fix")), nullptr);
    EXPECT_EQ(macro.inputDefinitions.size(), 1u);
    macro.AddExamplePorts();
    EXPECT_EQ(macro.inputDefinitions.size(), 1u);
    EXPECT_TRUE(macro.outputDefinitions.empty());
    EXPECT_TRUE(macro.connections.empty());

    QorMacro fresh;
    fresh.AddExamplePorts();
    ASSERT_EQ(fresh.connections.size(), 1u);
    const auto& c = *fresh.connections[0];
    EXPECT_EQ(c.sourcePortID, std::string("In"));
    EXPECT_EQ(c.targetPortID, std::string("Out"));
    EXPECT_EQ(c.sourceNode(), &fresh.entry());
    EXPECT_EQ(c.targetNode(), &fresh.exit());
    ASSERT_NE(c.sourcePort(), nullptr);
    EXPECT_EQ(c.sourcePort()->connections, 1);
}

// Catches a wrapper without a macro showing ports, or its ports not following
// the macro's definitions (inputs with their names as IDs, value outputs too).
TEST(FlowMacro, Wrapper) {
    QorMacroNodeWrapper wrapper;
    wrapper.GatherPorts();
    EXPECT_EQ(wrapper.name(), "No Macro");
    EXPECT_TRUE(wrapper.inputPorts.empty());
    EXPECT_TRUE(wrapper.outputPorts.empty());
    EXPECT_THROW(wrapper.SetInstances({}), NotImplementedError);

    auto macro = std::make_shared<QorMacro>();
    macro->name = "Dash";
    macro->comments = "moves fast";
    macro->inputDefinitions = {Def("i", "go", "Flow"), Def("v", "speed", "Fix")};
    macro->outputDefinitions = {Def("o", "done", "Flow"), Def("r", "left", "Int32")};
    wrapper.SetMacro(macro);
    EXPECT_EQ(wrapper.name(), "Dash");
    EXPECT_EQ(wrapper.description(), "moves fast");
    ASSERT_NE(wrapper.GetInputPort("speed"), nullptr);
    EXPECT_EQ(wrapper.GetInputPort("speed")->valueType, "Fix");
    EXPECT_TRUE(wrapper.GetInputPort("go")->isFlow());
    EXPECT_TRUE(wrapper.GetOutputPort("done")->isFlow());
    EXPECT_EQ(wrapper.GetOutputPort("left")->valueType, "Int32");
    EXPECT_EQ(wrapper.instances().size(), 1u);
    EXPECT_EQ(wrapper.rules().maxInConnections, -1);
}

}  // namespace
}  // namespace qor::flow::macros
