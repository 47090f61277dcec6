/*
 * Runs two Lua games inside the real host and judges them almost wholly by the lines they and the
 * host log. The fixture installs the first script before a test body starts; that script walks
 * through stages, one per step, and its case names, control ids and "alive" lines are the keys by
 * which the C++ tables find their results. The first test checks those tables, then feeds the
 * recorded replay back through the host and compares the two logs. The second test installs its
 * own script, which overwrites registry entries, and also counts frames from C++, because that
 * script goes silent once its registry is spoilt.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "program_run_fixture.h"

namespace qor {
namespace {

// A game that, step by step, hands the host every kind of bad value it takes
// from scripts: the library calls (under pcall, each result logged as
// "case <name>: ok" or "case <name>: error <message>"), the command tables of
// every command kind, the GUI exchange and the changed-component list. It logs
// "alive <step>" in every step, so a run that stops or skips a step shows.
constexpr const char* kFixtureScript = R"lua(
local game = {}
local steps = 0
local template = nil
local window = nil

local function try(name, fn)
  local ok, err = pcall(fn)
  local text = ok and "ok" or ("error " .. tostring(err):gsub("\n.*", ""))
  qlua.log("case " .. name .. ": " .. text)
end

local cyclic = {}
cyclic.self = cyclic
local deep = {}
do
  local t = deep
  for _ = 1, 300 do t.next = {} t = t.next end
end
local long = string.rep("x", 100000)
local huge = 1 << 40

local calls = {
  {"loadConf nil", function() qlua.loadConf(nil) end},
  {"loadConf table", function() qlua.loadConf({}) end},
  {"loadConf priority text", function() qlua.loadConf("x", false, "high") end},
  {"loadConf priority fraction", function() qlua.loadConf("x", false, 1.5) end},
  {"loadConf type", function() qlua.loadConf("x", false, 0, 7) end},
  {"loadMap function", function() qlua.loadMap(print) end},
  {"loadUnityObject type", function() qlua.loadUnityObject("g", "a", 99) end},
  {"loadUnityObject name table", function() qlua.loadUnityObject("g", {}) end},
  {"loadGui boolean", function() qlua.loadGui(true) end},
  {"webRequest verb", function() qlua.webRequest("u", "PATCH") end},
  {"webRequest uri table", function() qlua.webRequest({}) end},
  {"loadLocalValue nil", function() qlua.loadLocalValue(nil) end},
  {"saveLocalValue no value", function() qlua.saveLocalValue("k") end},
  {"deleteLocalValue table", function() qlua.deleteLocalValue({}) end},
  {"getAsset no name", function() qlua.getAsset("b") end},
  {"loadProto table", function() qlua.loadProto({}) end},
  {"newComp nil", function() qlua.newComp(nil) end},
  {"newComp unknown", function() qlua.newComp("NoSuchComp") end},
  {"newComp negative", function() qlua.newComp(-1) end},
  {"newComp huge", function() qlua.newComp(huge) end},
  {"newComp table", function() qlua.newComp({}) end},
  {"getCompType nil", function() qlua.getCompType(nil) end},
  {"getCompType unknown", function() assert(qlua.getCompType("NoSuchComp") == nil, "a type") end},
  {"vector3 text", function() qlua.vector3("a", 1, 2) end},
  {"vector3 table", function() qlua.vector3({}) end},
  {"quaternion nil", function() qlua.quaternion(nil, nil) end},
  {"color boolean", function() qlua.color(true) end},
  {"vector write", function() local v = qlua.vector3(1, 2, 3) v.x = 5 end},
  {"vector unknown field", function() return qlua.vector3(1, 2, 3).w end},
  {"vector table key", function() return qlua.vector3(1, 2, 3)[{}] end},
  {"log failing tostring", function()
    qlua.log(setmetatable({}, {__tostring = function() error("boom") end}))
  end},
  {"logError odd values", function()
    qlua.logError(nil, false, setmetatable({}, {__tostring = function() return "odd" end}))
  end},
  {"load number", function() assert(load(123)) end},
  {"load bytes", function() assert(load(string.dump(function() end))) end},
  {"require nil", function() require(nil) end},
  {"require missing", function() require("no.such.module") end},
  {"dofile table", function() dofile({}) end},
  {"loadfile nil", function() assert(loadfile(nil)) end},
  {"next unknown key", function() next({}, "nokey") end},
  {"sort bad order", function()
    local t = {}
    for i = 1, 100 do t[i] = i end
    table.sort(t, function() return true end)
  end},
  {"sqrt negative", function() return math.sqrt(-1) end},
  {"deep recursion", function() local function f() return f() + 1 end return f() end},
  {"huge string", function() return #string.rep("x", huge) end},
  {"await outside coroutine", function() qlua.loadGui("x"):await() end},
}

-- Each gets the fixture's logged error; none stops the step.
local function badCommands()
  local proto = qlua.getCompType("QorTransformComp")
  local e = {id = 7, name = "seven", __comps = {}}
  local commands = {
    {type = "noSuchCommand"}, {type = 5}, {}, "text", 42, {type = long},
    {type = "destroyEntity"}, {type = "destroyEntity", entity = 5},
    {type = "destroyEntity", entity = {id = "x"}}, {type = "destroyEntity", entity = {id = -1}},
    {type = "destroyEntity", entity = {id = huge}}, {type = "destroyEntity", entity = {id = 0.5}},
    {type = "setEntityStatic", isStatic = "yes"}, {type = "setEntityStatic", entity = cyclic},
    {type = "addComp"}, {type = "addComp", entity = e}, {type = "addComp", entity = e, comp = 5},
    {type = "addComp", entity = e, comp = {}}, {type = "addComp", entity = e, comp = {__prototype = 5}},
    {type = "addComp", entity = e, comp = {__prototype = {__typeIndex = "x"}}},
    {type = "addComp", entity = e, comp = {__prototype = {__typeIndex = -1}}},
    {type = "addComp", entity = e, comp = {__prototype = {__typeIndex = huge}}},
    {type = "addComp", entity = e, comp = {__prototype = {__typeIndex = 1 << 32}}},
    {type = "addComp", entity = {id = "x", name = {}}, comp = {__prototype = proto, position = "x",
      rotation = {}, scale = cyclic, parent = deep}},
    {type = "removeComp", entity = e}, {type = "removeComp", entity = e, compType = 5},
    {type = "removeComp", entity = e, compType = {__typeIndex = 2.5}},
    {type = "removeComp", entity = {id = 9}, compType = proto},
    {type = "unloadMap", mapName = {}}, {type = "unloadMap", mapName = 5},
    {type = "aaInstantiate", path = 5}, {type = "aaInstantiate"}, {type = "aaDestroy", path = {}},
    {type = "mainCameraRenderer", rendererId = "x"}, {type = "mainCameraRenderer", rendererId = 1.5},
    {type = "mainCameraRenderer", rendererId = huge},
    {type = "setRenderQualityPreset", name = 5}, {type = "setRenderQualityPreset"},
    {type = "requireFileCompleted", extra = cyclic},
    {type = "createControl", prototypeId = "x", controlId = {}, control = {}},
    {type = "createRootControl", prototypeId = -1, controlId = 3, rootCanvasType = 99, control = 5},
    {type = "loadGuiPrefab", guid = {}, controlId = "x"}, {type = "unloadGuiPrefab", guid = cyclic},
    {type = "unloadControl", prototypeId = huge}, {type = "destroyControl", controlId = -1},
    {type = "addRootControl", controlId = 200, rootCanvasType = -5},
    {type = "removeRootControl"}, {type = "addControl", controlId = 200, addedControlId = huge},
    {type = "removeControl", controlId = {}}, {type = "setControlParent", controlId = 200, parentId = -1},
    {type = "bringControlToTop", controlId = "x"}, {type = "bringControlToPreviousIndex", controlId = 0.5},
    {type = "showControl", controlId = 200, immediately = "x"}, {type = "hideControl", controlId = print},
    {type = "windowEnter", controlId = 200}, {type = "windowExit"},
    {type = "setControlTransform", controlId = 200, position = 5, rotation = "x", scale = cyclic, size = 1},
    {type = "setControlTransform", controlId = 200, position = {type = 99}, rotation = {type = -1},
      scale = {type = 1, value = "x"}, size = {dirty = true, value = 5}},
    {type = "setControlTransform", controlId = 200, position = {type = 2, value = {}},
      rotation = {type = 1, value = qlua.vector2(1, 2)}},
    {type = "setTargetHint", controlId = 200, hintControlId = "x", xScale = "x", yScale = {}},
  }
  for _, c in ipairs(commands) do qor.addCommand(c) end
end

-- Windows from the sample's template with control tables of the wrong shape,
-- 20 ids apart (a window numbers fourteen controls).
local function badControls()
  local shapes = {
    5, "text", {controls = 5}, {controls = {button = 5}},
    {controls = {button = {controlId = "x", controls = cyclic}}},
    {controlId = "x", controls = {button = {controlId = 301, controls = {}}}},
  }
  for i, control in ipairs(shapes) do
    qor.addCommand({type = "createControl", prototypeId = template.prototypeId, controlId = 1000 + 20 * i,
                    control = control})
  end
  window = {controlId = 400, controls = {button = {controlId = 401, controls = {}}}}
  qor.addCommand({type = "createControl", prototypeId = template.prototypeId, controlId = 400, control = window})
end

-- The initialised window's table and the GUI lists, written with bad values.
local function badControlData()
  window.controlId = "x"
  window.customData = cyclic
  window.active = "yes"
  window.commands = {5, {type = "x"}, cyclic}
  qor.dirtyGuiControlIds[400] = true
  qor.dirtyGuiControlIds.x = true
  qor.dirtyGuiControlIds[huge] = true
  qor.dirtyGuiControlIds[-1] = true
  qor.guiControlEvents[401] = 5
  -- Commands on the live window and its button with bad values, and a tree
  -- made to hold itself.
  local commands = {
    {type = "setControlTransform", controlId = 400, position = {type = 99, value = "x"},
      rotation = {type = 1, value = 5}, scale = {type = 1, value = {}}, size = {dirty = true, value = cyclic}},
    {type = "addRootControl", controlId = 400, rootCanvasType = -5},
    {type = "addControl", controlId = 400, addedControlId = 400},
    {type = "setControlParent", controlId = 400, parentId = 401},
    {type = "addControl", controlId = 401, addedControlId = 400},
    {type = "bringControlToPreviousIndex", controlId = 400},
    {type = "setTargetHint", controlId = 400, hintControlId = 400, xScale = "x", yScale = huge},
    {type = "windowEnter", controlId = 401}, {type = "windowExit", controlId = 401},
    {type = "removeControl", controlId = 401, removedControlId = 400},
    {type = "hideControl", controlId = 400, immediately = cyclic},
    {type = "showControl", controlId = 400, immediately = true},
  }
  for _, c in ipairs(commands) do qor.addCommand(c) end
end

local badComps = {
  5, "text", {}, {__prototype = 5}, {__prototype = {__typeIndex = "x"}},
  {__prototype = {__typeIndex = huge}}, {__prototype = {__typeIndex = -1}},
}

function game.update(frame)
  steps = steps + 1
  qlua.log("alive " .. steps)
  -- Updates that fail in ways a message handler must survive.
  if steps == 4 then error(setmetatable({}, {__tostring = function() error("boom") end})) end
  if steps == 5 then error(nil) end
  if steps == 6 then coroutine.yield() end
  if steps == 7 then error(setmetatable({}, {__tostring = function() return {} end})) end
  if steps == 2 then
    for _, call in ipairs(calls) do try(call[1], call[2]) end
    qlua.loadGui("SampleWindow"):onComplete(function(t) template = t end)
    qlua.loadMap("m"):onComplete(5)
  elseif steps == 3 then
    badCommands()
  elseif template and not window then
    badControls()
  elseif window and window.status ~= nil and not window.spoilt then
    window.spoilt = steps
    badControlData()
  elseif window and window.spoilt then
    -- One changed-comp list entry of each bad kind, each for one step; then none.
    local i = steps - window.spoilt
    if i == #badComps + 1 then qlua.log("comps done " .. steps) end
    qor.hybridComps[1] = badComps[i]
  end
end

qor.game = game
)lua";

// Both tests start with the bad-value script installed. The registry test writes its own main
// script before its run, so only the first test sees the output of this one.
class BadScriptInputTest : public test::ProgramRunTest {
protected:
    void SetUp() override {
        ProgramRunTest::SetUp();
        // The script has to be written before Run is called. SetUp runs ahead of the test body, so
        // a test that wants another game can still replace it there.
        WriteMainScript(kFixtureScript);
    }
};

// Catches a bad script value that crashes the host, stops the run or skips a
// step, or that is not reported: every case of the fixture must end in its
// error, and every step must still run, the failed updates' steps too.
TEST_F(BadScriptInputTest, EveryBadValueIsReportedAndTheRunGoesOn) {
    // The number of frames must leave room for every stage of the script. Steps 2 and 3 do the
    // library calls and the command tables, steps 4 to 7 fail on purpose before reaching any
    // stage, so the bad controls come at step 8 at the earliest and the bad control data at step
    // 9. Seven bad components follow, one per step, and "comps done" is logged eight steps after
    // the data, at step 17 or later. The remaining frames are slack for the window to load and
    // initialise.
    constexpr int kFrames = 30;
    const Hooks hooks;
    // The first argument is the replay to play back. Empty text here gives a live run, whose
    // outcome carries both the logged lines and the replay that the second run uses.
    const Outcome outcome = Run("", kFrames, "", hooks);
    // Counts lines that contain the text, not occurrences of it, so a line that holds the text
    // twice still counts once. A short text can also match lines meant for another entry, so an
    // added text must be long enough to be distinct.
    const auto count = [&](const std::string& part) {
        return std::count_if(outcome.lines.begin(), outcome.lines.end(),
                             [&](const std::string& line) { return line.find(part) != std::string::npos; });
    };
    // Finds the result the script logged for one library call, without its "case <name>: " head.
    // What is left is either "ok" or "error " followed by the message.
    const auto caseLine = [&](const std::string& name) -> std::string {
        for (const std::string& line : outcome.lines) {
            // The 7 is the length of "case " plus that of ": ". For "newComp nil", which has 11
            // characters, the result starts at 18, right after the colon and the space. If the
            // script's log format changes, this number has to change with it.
            if (line.starts_with("case " + name + ": ")) return line.substr(name.size() + 7);
        }
        // This text is neither "ok" nor does it start with "error ", so a case that never logged a
        // result fails whichever outcome its entry expects.
        return "(missing)";
    };

    // The script logs its step number before anything else in the update, so steps 4 to 7, which
    // raise an error or yield right afterwards, must show up here as well.
    for (int step = 1; step <= kFrames; ++step) {
        const std::string alive = "alive " + std::to_string(step);
        // Whole lines are compared, since a search for a part would find "alive 1" in "alive 10"
        // too. A count of 0 means a skipped step or a stopped run, and 2 means a step that ran
        // twice.
        EXPECT_EQ(std::count(outcome.lines.begin(), outcome.lines.end(), alive), 1) << step;
    }
    // The line is logged only after the sample window's template has loaded, the window table has
    // been given a status, and all seven bad components have had their step. Without it, a window
    // that never loads would show only as a set of absent reports further down.
    EXPECT_EQ(count("comps done"), 1) << "the GUI and comp stages were reached";

    // The library calls: a script error naming the function and argument, or a
    // plain result.
    struct Call {
        // Must equal the name in the script's list of calls to the letter, as it is the only link
        // between the two. Order does not matter, but a case added to the script alone is not
        // checked here.
        const char* name;
        // The exact word "ok" stands for a call that must return normally; other text must appear
        // inside the error. The script cuts messages at the first newline, so only text from the
        // first line of a message can be expected. Some entries differ from stock Lua:
        // math.sqrt(-1) must raise here, where the standard library returns a NaN.
        const char* outcome;  // a part of the logged result
    } calls[] = {
        {"loadConf nil", "bad argument #1 to 'loadConf' (string expected, got nil)"},
        {"loadConf table", "bad argument #1 to 'loadConf' (string expected, got table)"},
        {"loadConf priority text", "bad argument #3 to 'loadConf' (number expected, got string)"},
        {"loadConf priority fraction", "bad argument #3 to 'loadConf' (number has no integer representation)"},
        {"loadConf type", "bad argument #4 to 'loadConf' (unknown definition load type)"},
        {"loadMap function", "bad argument #1 to 'loadMap' (string expected, got function)"},
        {"loadUnityObject type", "bad argument #3 to 'loadUnityObject' (unknown asset type)"},
        {"loadUnityObject name table", "bad argument #2 to 'loadUnityObject' (string expected, got table)"},
        {"loadGui boolean", "bad argument #1 to 'loadGui' (string expected, got boolean)"},
        {"webRequest verb", "bad argument #2 to 'webRequest' (invalid option 'PATCH')"},
        {"webRequest uri table", "bad argument #1 to 'webRequest' (string expected, got table)"},
        {"loadLocalValue nil", "bad argument #1 to 'loadLocalValue' (string expected, got nil)"},
        {"saveLocalValue no value", "bad argument #2 to 'saveLocalValue' (string expected, got no value)"},
        {"deleteLocalValue table", "bad argument #1 to 'deleteLocalValue' (string expected, got table)"},
        {"getAsset no name", "bad argument #2 to 'getAsset' (string expected, got no value)"},
        {"loadProto table", "bad argument #1 to 'loadProto' (string expected, got table)"},
        {"newComp nil", "bad argument #1 to 'newComp' (table expected, got nil)"},
        {"newComp unknown", "no component type 'NoSuchComp' is registered"},
        {"newComp negative", "bad argument #1 to 'newComp' (table expected, got number)"},
        {"newComp huge", "bad argument #1 to 'newComp' (table expected, got number)"},
        {"newComp table", "the table is not a registered component type"},
        {"getCompType nil", "bad argument #1 to 'getCompType' (string expected, got nil)"},
        {"getCompType unknown", "ok"},
        {"vector3 text", "bad argument #1 to 'vector3' (number expected, got string)"},
        {"vector3 table", "bad argument #1 to 'vector3' (number expected, got table)"},
        {"quaternion nil", "ok"},
        {"color boolean", "bad argument #1 to 'color' (number expected, got boolean)"},
        {"vector write", "Vector3 values are immutable"},
        {"vector unknown field", "ok"},
        {"vector table key", "ok"},
        {"log failing tostring", "boom"},
        {"logError odd values", "ok"},
        {"load number", "unexpected symbol near '123'"},
        {"load bytes", "attempt to load a binary chunk (mode is 't')"},
        {"require nil", "bad argument #1 to 'require' (string expected, got nil)"},
        {"require missing", "module 'no.such.module' not found"},
        {"dofile table", "bad argument #1 to 'dofile' (string expected, got table)"},
        {"loadfile nil", "bad argument #1 to 'loadfile' (string expected, got nil)"},
        {"next unknown key", "ok"},
        {"sort bad order", "invalid order function for sorting"},
        {"sqrt negative", "bad argument #1 to 'sqrt'"},
        {"deep recursion", "stack overflow"},
        {"huge string", "resulting string too large"},
        {"await outside coroutine", "await needs a coroutine"},
    };
    for (const Call& c : calls) {
        const std::string result = caseLine(c.name);
        // The conversion to std::string makes this a comparison of characters; two const char
        // pointers would be compared by address.
        if (std::string(c.outcome) == "ok") {
            // Full equality is needed, as a search for "ok" would also accept an error whose
            // message happens to hold those letters, such as one that quotes the key 'nokey'.
            EXPECT_EQ(result, "ok") << c.name;
        } else {
            // Checked apart from the message, so that an absent result or an unexpected "ok" is
            // told from an error with the wrong wording.
            EXPECT_TRUE(result.starts_with("error ")) << c.name << ": " << result;
            // A search rather than equality, because Lua puts the script's name and line in front
            // of many messages, and those shift whenever the script is edited.
            EXPECT_NE(result.find(c.outcome), std::string::npos) << c.name << ": " << result;
        }
    }

    // What the host reports for the command tables, the control tables and data
    // and the changed-comp entries, with how often.
    struct Report {
        // Ids in these texts come from the script. The badly shaped windows get 1000 + 20 * i: the
        // first shape, the number 5, becomes control 1020 and has no control table, while the
        // third, whose "controls" is 5, becomes 1060. Changing the order of the shapes or their
        // spacing changes the texts expected here.
        const char* text;
        // The number of lines over the whole run, not per step. For example, the script sends
        // three setControlTransform commands to control 200, which does not exist, so that report
        // is expected 3 times. A bad command added to the script may raise several of these
        // counts.
        int times;
    } reports[] = {
        {"Invalid command type: 'noSuchCommand'", 1},
        {"Invalid command type: 'nil'", 1},
        {"Invalid command type: 'string'", 1},
        {"Invalid command type: 'number'", 2},
        {"Invalid command type: 'xxxxxxxx", 1},
        {"lua_getfield('id'): the value at -1 is a number, not a table", 1},
        {"addComp: 'entity' is not a table; the command is ignored.", 1},
        {"addComp: 'comp' is not a table; the command is ignored.", 2},
        {"addComp: 'comp.__prototype' is not a table; the command is ignored.", 2},
        {"addComp: the component type has no integer '__typeIndex'; the command is ignored.", 1},
        {"Index was outside the bounds of the array. Component type index -1 ", 7},
        {"qor_lua_tovector3: the value at -1 is a string", 2},
        {"removeComp: 'compType' is not a table; the command is ignored.", 2},
        {"setRenderQualityPreset: the command's name is not text", 1},
        {"Entity with lua entity id #-1 could not be found", 1},
        {"Entity with lua entity id #9 could not be found", 1},
        {"Create control failed: PrototypeId(0) not exist", 1},
        {"Create control failed: Invalid prototypeId", 1},
        {"Unregister control but controlId(-1) not exist in cached controls.", 1},
        {"AddRootControl failed: Control(200) is null.", 1},
        {"Parent Control is null: controlId is -1", 1},
        {"Set control transform failed: Control(200) is null", 3},
        {"SetTargetHint failed: Get null control.", 1},
        {"Control(1020) has no control table", 1},
        {"Control(1040) has no control table", 1},
        {"Control(1060) has \"controls\" of type number", 1},
        {"Control(1080) has a child entry of type number", 1},
        {"has a \"controlId\" of type string", 2},
        {"qor.dirtyGuiControlIds has a key that is no control id", 2},
        {"A changed component has no entity table; it is ignored.", 1},
        {"cannot become a child of itself or of its own child.", 2},
        {"Entered control is not a window: controlId is 401, use show instead of enter.", 1},
        {"Exited control is not a window: controlId is 401, use hide instead of exit.", 1},
        {"(error object is a nil value)", 1},
        {"attempt to yield from outside a coroutine", 1},
        {"(error object is a table value)", 1},
    };
    // The counts are exact, so this fails both when a bad value passes in silence and when one is
    // reported again in later steps.
    for (const Report& r : reports) EXPECT_EQ(count(r.text), r.times) << r.text;

    // The playback meets the same bad values and reports them alike.
    ASSERT_FALSE(outcome.replay.empty());
    // The replay must not be empty, which is asserted first: an empty one would make this another
    // live run, and the comparison would say nothing about playback. The frame count is the same
    // as in the recorded run, so both logs cover the same steps.
    const Outcome played = Run(outcome.replay, kFrames, "", hooks);
    // From the first step on; the start-up and the saving differ by mode.
    const auto reported = [](const Outcome& o) {
        std::vector<std::string> lines;
        // If the first step never logged, this finds the end and the list stays empty. Two empty
        // lists would compare equal, but the check of the "alive" lines above has already failed
        // in that case.
        auto from = std::find(o.lines.begin(), o.lines.end(), "alive 1");
        for (; from != o.lines.end(); ++from) {
            // These two kinds of line can also come after the first step, so starting at "alive 1"
            // is not enough to leave them out.
            if (!from->starts_with("Replay saved to:") && !from->starts_with("Lua debugger")) lines.push_back(*from);
        }
        return lines;
    };
    // Text, order and number of lines must all agree. Anything logged by the script that changes
    // from run to run, such as the address of a table or a time, would make this fail although
    // playback works.
    EXPECT_EQ(reported(played), reported(outcome));
}

// A game that spoils every entry of the Lua registry but the main thread and the
// globals in its third step: the host's references, the library's tables and
// the value metatables all become numbers.
constexpr const char* kRegistryScript = R"lua(
local game = {}
local steps = 0
function game.update(frame)
  steps = steps + 1
  qlua.log("alive " .. steps)
  if steps == 3 then
    local registry = debug.getregistry()
    local keys = {}
    for k in pairs(registry) do keys[#keys + 1] = k end
    for _, k in ipairs(keys) do
      if k ~= 1 and k ~= 2 then registry[k] = 5 end
    end
  end
end
qor.game = game
)lua";

// Catches a host or library read of the registry that trusts what scripts can
// put there (a metatable that is a number crashed the runtime): the run goes on
// to its end and shuts down, reporting what it no longer finds.
TEST_F(BadScriptInputTest, ASpoiltRegistryIsReportedAndTheRunGoesOn) {
    // Replaces the script that SetUp installed, and so has to come before the run.
    WriteMainScript(kRegistryScript);
    constexpr int kFrames = 12;
    // Counted on the C++ side, since the script can no longer report its steps once its update
    // cannot be reached. The hook holds this by reference, so it must live until Run returns.
    int frames = 0;
    Hooks hooks;
    // Returns true for the first 11 frames and false on the twelfth, so the hook never asks for an
    // end before the full count.
    hooks.afterFrame = [&](const Frame&) { return ++frames < kFrames; };
    const Outcome outcome = Run("", kFrames, "", hooks);
    // A run that ended early, for instance in the third step when the registry is overwritten,
    // would leave a smaller number here.
    EXPECT_EQ(frames, kFrames);
    const auto count = [&](const std::string& part) {
        return std::count_if(outcome.lines.begin(), outcome.lines.end(),
                             [&](const std::string& line) { return line.find(part) != std::string::npos; });
    };
    // The step logs its line before it touches the registry, which shows that the spoiling step
    // was reached. Searching for a part is enough here, as no step of this short run has a number
    // that starts with 3 other than 3 itself.
    EXPECT_EQ(count("alive 3"), 1);
    // The host reaches the update through a registry reference that now holds the number 5, so the
    // function is not entered again and its step counter stays at 3.
    EXPECT_EQ(count("alive 4"), 0) << "the update's reference is gone";
    // After step 3, nine of the twelve frames remain, and each tries to call the number 5 in place
    // of the update. The bound of 12 - 4 = 8 allows for one frame without the report, and further
    // reports do no harm.
    EXPECT_GE(count("attempt to call a number value"), kFrames - 4);
    // The metatable is looked up in the registry by its name, where the script has left a number.
    // The report shows that the lookup noticed this and gave the value no metatable; how often it
    // happens is left open, so one line is enough.
    EXPECT_GE(count("the registry's metatable 'qlua.Vector2' is no table; the value has none"), 1);
}

}  // namespace
}  // namespace qor
