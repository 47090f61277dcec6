-- Vexa: a small sample game. It keeps a running account of the steps it saw,
-- asks the host to drop the start-up chunks after its first step, logs the
-- input of every step that has some (each triggered action and each tap),
-- opens, shows and moves the sample window through the GUI commands, keeps a
-- marker entity, and removes it when the window's button is clicked. It plays a
-- sound whose end calls back and asks for the free disk space, and logs both
-- answers. It logs in through the channel platform and starts a purchase, and
-- logs both results. It stores a value in the preferences and logs it read
-- back, and makes bodies that overlap and hit, and logs those events. It loads a
-- definition and a map, and unloads the map, and reads a file of its content by
-- a web request. The window's recycling list shows 50 items on 8 cells and logs
-- each rebinding; a tapped link of its link text and each value the dragged
-- slider takes are logged. The window plays its named tween and logs its end.
local game = {}

-- The sample window (Assets/QorGuiCollection.asset names its template) and the
-- ids the game gives the window and its button, numbered in reference order.
local WINDOW_PATH = "SampleWindow"
local WINDOW_ID = 100
local BUTTON_ID = 101
local TOGGLE_ID = 102
local DROPDOWN_ID = 103
-- The window's recycling list, its cells (numbered after it and its content's
-- container) and its items.
local LIST_ID = 104
local CELL_COUNT = 8
local ITEM_COUNT = 50
-- The window's text, set by key and parameter, and its link text, numbered
-- after the list's container and cells.
local GREETING_ID = LIST_ID + 2 + CELL_COUNT
local STORY_ID = GREETING_ID + 1
-- The window's slider (0 to 10 in whole numbers), numbered after the link text;
-- the input drags it.
local SLIDER_ID = STORY_ID + 1
-- The window's Integer field, numbered after the slider; the input taps it
-- and types 1, 2, a, 3 and enter: the letter is refused.
local AMOUNT_ID = SLIDER_ID + 1
-- The window's interface skeleton (Bundles/ui/Vexa_Mascot.skeleton, by GUID),
-- numbered after the Integer field: it loads its skeleton and plays "wave"
-- once the list starts, and switches to "jump" in MASCOT_JUMP_STEP.
local MASCOT_ID = AMOUNT_ID + 1
local MASCOT_GUID = "3c7e1a9f5b2d4e6f8a0c2e4f6a8b0d1e"
local MASCOT_JUMP_STEP = 30
-- The window's named tween (its tween manager holds the sections), played by
-- name once the window has moved; its last section sends PULSE_DONE.
local PULSE = "Pulse"
local PULSE_DONE = "PulseDone"

-- The battle HUD (Bundles/ui/Vexa_HudWindow.prefab.json): a customisable
-- window with two editable slots, a neo button and a stick holder with its
-- stick (bound to the left stick, read as the action Player/Move). From
-- HUD_STEP it is loaded, made, put under the main canvas and shown; then it
-- gets its five window commands one step apart: BeginCustomize, SetLayout
-- (the skill slot moves), BuildLayout, EndCustomize (refused: the changes are
-- unsaved), then ClearUnsavedChanges and EndCustomize again.
local HUD_PATH = "HudWindow"
local HUD_STEP = 780
local HUD_ID = 300
local HUD_FIRE_ID = 301
local HUD_SKILL_ID = 302
local HUD_NEO_ID = 303
local HUD_HOLDER_ID = 304
local HUD_LAYOUT = '{"data":[{"layoutId":"skill","anchoredPosition":{"x":520.0,"y":-200.0}}]}'
local HUD_COMMANDS = {
  { { type = 0 } },
  { { type = 2, layoutData = HUD_LAYOUT } },
  { { type = 3 } },
  { { type = 1 } },
  { { type = 4 }, { type = 1 } },
}
local HUD_EVENTS = { [0] = "EndCustomizeComplete", "BuildLayoutComplete", "BuildLayoutFailed_Overlap",
                     "EndCustomizeFailed_Unsave" }

-- The HUD's slot list (305) with its two slots "a" (306) and "b" (307): the
-- input drags the first onto the second; each entry of its "switchEvents" is
-- logged and a RequestSwitch is answered with Switch, so the slots change places.
local HUD_SLOTS_ID = 305
local HUD_SWITCH_EVENTS = { "RequestSwitch", "SwitchBegin", "SwitchEnd" }

-- The metatables the tables of the window and its button get when the template loads.
HudWindow = HudWindow or {}
DragAndSwitchListControl = DragAndSwitchListControl or {}

-- The story window (Bundles/ui/Vexa_StoryWindow.prefab.json): loaded in
-- STORY_STEP, made, put under the main canvas and shown; a step later its
-- caption types "Hello", its ticker runs a line, its bar fills from level 3 at
-- half to level 4 at half and its tower manager starts the airplane. The
-- caption's Complete, the ticker's end and the bar's level are logged.
local STORY_PATH = "StoryWindow"
local STORY_STEP = 800
local STORY_WINDOW_ID = 400
local STORY_CAPTION_ID = 401
local STORY_TICKER_ID = 402
local STORY_LINE_ID = 403
local STORY_BAR_ID = 404
local STORY_FILL_ID = 405
local STORY_TOWER_ID = 406
-- Its chapter view (three panels) glides to panel 2 on Goto; its scroll
-- view's normalizedPosition is logged on the way and once there (1.3: panel 2
-- centred). The tower's isComplete is logged when the airplane's flight ends.
local STORY_CHAPTERS_ID = 407
local STORY_CHAPTER_VIEW_ID = 408
local CHAPTER_LOG_STEPS = { [14] = true, [64] = true }
ChapterScrollSnap = ChapterScrollSnap or {}
QorGuiScrollRect = QorGuiScrollRect or {}
StoryWindow = StoryWindow or {}
TextDisplayText = TextDisplayText or {}
NewsTickerControl = NewsTickerControl or {}
ExpBarControl = ExpBarControl or {}
TowerStageUIManager = TowerStageUIManager or {}
-- The effects window (Bundles/ui/Vexa_EffectsWindow.prefab.json): loaded in
-- EFFECTS_STEP, made and shown; a step later it shakes, saves a screenshot to
-- the album and plays Videos/intro.qmov (1 s); the run logs the screenshot's
-- "state", the pivot's "position" and the video's end.
local EFFECTS_PATH = "EffectsWindow"
local EFFECTS_STEP = 600
local EFFECTS_WINDOW_ID = 500
local EFFECTS_SHAKE_ID = 501
local EFFECTS_PIVOT_ID = 502
local EFFECTS_SHOT_ID = 503
local EFFECTS_MEDIA_ID = 504
EffectsWindow = EffectsWindow or {}
ShakeControl = ShakeControl or {}
PivotControl = PivotControl or {}
ScreenShotControl = ScreenShotControl or {}
MediaControl = MediaControl or {}
HudSlot = HudSlot or {}
MoveStickHolder = MoveStickHolder or {}
SampleWindow = SampleWindow or {}
QorGuiButton = QorGuiButton or {}
QorGuiControl = QorGuiControl or {}
QorGuiRecyclableScrollRect = QorGuiRecyclableScrollRect or {}
QorGuiContainer = QorGuiContainer or {}
QorGuiTextBase = QorGuiTextBase or {}
QorGuiSlider = QorGuiSlider or {}
QorGuiInputField = QorGuiInputField or {}
QorGuiSkeleton = QorGuiSkeleton or {}

-- The sound the game plays in step 3 and the id its end calls back with.
local SOUND_ID = 1001
local SOUND_CALLBACK = 7

-- The bodies the game makes in step 10 (Lua entity ids 2 to 4), on the physics
-- layers of Resources/QorPhysicsSettings.asset: the movers (layer 2, index 1)
-- meet the walls (layer 4, index 2). The ball is a trigger flying through the
-- wall, which it overlaps; the crate is solid and stops against it, a hit.
local MOVERS, WALLS = 2, 4
local BODIES = {
  { id = 2, name = "wall", layer = WALLS, position = { 0, 0, 0 }, size = { 1, 4, 4 }, outline = true },
  { id = 3, name = "ball", layer = MOVERS, position = { -5, 0, 0 }, trigger = true, velocity = { 6, 0, 0 } },
  { id = 4, name = "crate", layer = MOVERS, position = { 5, 0, 0 }, velocity = { -6, 0, 0 } },
}
local bodyNames = {}

-- The key of the value the game keeps in the preferences.
local STORED_KEY = "sample.value"
-- The channel platform: the game logs in in step 40 (the SDK stand-in answers
-- from the development settings) and buys in step 45, which the payment
-- simulator's screen shows; the input file taps its "Cancel".
local LOGIN_STEP = 40
local PAY_STEP = 45
local PAY_STATUS = { [0] = "failed", [1] = "succeeded", [2] = "cancelled" }

-- The marker entity: its Lua entity id and its table, which the host mirrors.
local MARKER_ID = 1
local marker = { id = MARKER_ID, name = "marker", __comps = {} }

Vexa.steps = 0
Vexa.events = 0
Vexa.clicks = 0
Vexa.time = 0

local function text(value)
  if type(value) == "userdata" then
    return "(" .. tostring(value.x) .. "," .. tostring(value.y) .. ")"
  end
  return tostring(value)
end

-- "input <index>: <path>=<value> ... tap (<x>,<y>)", or nothing without input.
local function describeInput(frame)
  local input = frame.input
  if type(input) ~= "table" then return nil end
  local parts = {}
  local actions = input.actions or {}
  local last = 0
  for i in pairs(actions) do
    if math.type(i) == "integer" and i > last then last = i end
  end
  for i = 1, last do
    local action = actions[i]
    -- The interface's pointer actions keep their last value, so they are
    -- triggered every step after the first touch: only their changes are logged.
    local held = action and action.state == 1 and action.path:sub(1, 3) == "UI/"
    if action and action.triggered and not held then
      parts[#parts + 1] = action.path .. "=" .. text(action.value)
    end
  end
  local gesture = input.gesture or {}
  for _, tap in ipairs(gesture.taps or {}) do
    parts[#parts + 1] = "tap " .. text(tap.pressPosition)
  end
  if #parts == 0 then return nil end
  return "input " .. tostring(frame.index) .. ": " .. table.concat(parts, " ")
end

-- The marker gets its transform in step 1, which makes its host entity.
local function addMarker()
  local proto = qlua.getCompType("QorTransformComp")
  local transform = qlua.newComp(proto)
  transform.entity = marker
  marker.__comps[proto] = transform
  qor.addCommand({ type = "addComp", entity = marker, comp = transform })
end

function game.start()
  Vexa.started = true
end

-- Step 2 asks for the window's template; once it has loaded, the game makes the
-- window from it; once the host has initialised its table (its "status" is set),
-- the window goes under the main canvas, is shown, and in the next step moves by
-- its anchored position.
local function driveWindow()
  if Vexa.steps == 2 then
    qlua.loadGui(WINDOW_PATH):onComplete(function(template) Vexa.windowTemplate = template end)
  elseif Vexa.windowTemplate and not Vexa.window then
    local cells = { container = { controlId = LIST_ID + 1, controls = {} } }
    for i = 0, CELL_COUNT - 1 do cells["cell" .. i] = { controlId = LIST_ID + 2 + i, controls = {} } end
    Vexa.window = { controlId = WINDOW_ID, controls = { button = { controlId = BUTTON_ID, controls = {} },
                                                        toggle = { controlId = TOGGLE_ID, controls = {} },
                                                        dropdown = { controlId = DROPDOWN_ID, controls = {} },
                                                        list = { controlId = LIST_ID, controls = cells },
                                                        greeting = { controlId = GREETING_ID, controls = {} },
                                                        story = { controlId = STORY_ID, controls = {} },
                                                        slider = { controlId = SLIDER_ID, controls = {} },
                                                        amount = { controlId = AMOUNT_ID, controls = {} },
                                                        mascot = { controlId = MASCOT_ID, controls = {} } } }
    qor.addCommand({ type = "createControl", prototypeId = Vexa.windowTemplate.prototypeId,
                     controlId = WINDOW_ID, control = Vexa.window })
  elseif Vexa.window and Vexa.window.status ~= nil and not Vexa.windowShown then
    Vexa.windowShown = Vexa.steps
    qor.addCommand({ type = "addRootControl", controlId = WINDOW_ID, rootCanvasType = 0 })
    qor.addCommand({ type = "showControl", controlId = WINDOW_ID, immediately = true })
    qlua.log("window " .. WINDOW_ID .. " shown in step " .. Vexa.steps)
  elseif Vexa.windowShown and Vexa.steps == Vexa.windowShown + 1 then
    qor.addCommand({ type = "setControlTransform", controlId = WINDOW_ID,
                     position = { type = 3, value = qlua.vector2(40, -20) },
                     rotation = { type = 0 }, scale = { type = 0 }, size = { dirty = false } })
    qlua.log("window " .. WINDOW_ID .. " moved in step " .. Vexa.steps)
  elseif Vexa.windowShown and Vexa.steps == Vexa.windowShown + 3 then
    qor.addCommand({ type = "playAnimationOnControl", controlId = WINDOW_ID, animationName = PULSE })
    qlua.log("tween " .. PULSE .. " played in step " .. Vexa.steps)
  end
end

local hud = {}

-- Loads, makes and shows the HUD, sends its commands and logs each entry of its
-- "customEvents" (emptied once read); takeControlEvents logs its neo button's.
local function driveHud()
  if Vexa.steps == HUD_STEP then
    qlua.loadGui(HUD_PATH):onComplete(function(template) hud.template = template end)
  elseif hud.template and not hud.window then
    hud.window = { controlId = HUD_ID, customCommands = {}, customEvents = {}, controls = { fire = { controlId = HUD_FIRE_ID, controls = {} },
                                                    skill = { controlId = HUD_SKILL_ID, controls = {} },
                                                    neo = { controlId = HUD_NEO_ID, controls = {} },
                                                    holder = { controlId = HUD_HOLDER_ID, controls = {} },
                                                    slots = { controlId = HUD_SLOTS_ID, switchEvents = {}, switchCommands = {},
                                                              controls = { a = { controlId = HUD_SLOTS_ID + 1, controls = {} },
                                                                           b = { controlId = HUD_SLOTS_ID + 2, controls = {} } } } } }
    qor.addCommand({ type = "createControl", prototypeId = hud.template.prototypeId, controlId = HUD_ID,
                     control = hud.window })
  elseif hud.window and hud.window.status ~= nil and not hud.shown then
    hud.shown = Vexa.steps
    qor.addCommand({ type = "addRootControl", controlId = HUD_ID, rootCanvasType = 0 })
    qor.addCommand({ type = "showControl", controlId = HUD_ID, immediately = true })
    qlua.log("hud " .. HUD_ID .. " shown in step " .. Vexa.steps)
  elseif hud.shown then
    local commands = HUD_COMMANDS[Vexa.steps - hud.shown]
    if commands then
      for _, command in ipairs(commands) do
        local list = hud.window.customCommands
        list[#list + 1] = command
        qlua.log("hud " .. HUD_ID .. ": command " .. command.type .. " in step " .. Vexa.steps)
      end
      qor.dirtyGuiControlIds[HUD_ID] = true
    end
  end
  local events = hud.window and hud.window.customEvents or {}
  for i, e in ipairs(events) do
    qlua.log("hud " .. HUD_ID .. ": " .. tostring(HUD_EVENTS[e.type]) ..
             (e.stringValue and " " .. e.stringValue or "") .. " in step " .. Vexa.steps)
    events[i] = nil
  end
end

-- Logs the slot list's switch events (emptied once read) and answers a request.
local function driveHudSlots()
  local slots = hud.window and hud.window.controls.slots
  if not slots then return end
  for i, e in ipairs(slots.switchEvents) do
    qlua.log("hud " .. HUD_SLOTS_ID .. ": " .. tostring(HUD_SWITCH_EVENTS[e.type]) .. " " .. tostring(e.fromIndex) ..
             " to " .. tostring(e.toIndex) .. " in step " .. Vexa.steps)
    if e.type == 1 then
      slots.switchCommands[#slots.switchCommands + 1] = { type = "Switch" }
      qor.dirtyGuiControlIds[HUD_SLOTS_ID] = true
    end
    slots.switchEvents[i] = nil
  end
end

local story = {}

local effects = {}

local function driveEffects()
  if Vexa.steps == EFFECTS_STEP then
    qlua.loadGui(EFFECTS_PATH):onComplete(function(template) effects.template = template end)
  elseif effects.template and not effects.window then
    local function leaf(id) return { controlId = id, controls = {} } end
    effects.window = { controlId = EFFECTS_WINDOW_ID, controls = { shake = leaf(EFFECTS_SHAKE_ID),
                       pivot = leaf(EFFECTS_PIVOT_ID), shot = leaf(EFFECTS_SHOT_ID), media = leaf(EFFECTS_MEDIA_ID) } }
    qor.addCommand({ type = "createControl", prototypeId = effects.template.prototypeId,
                     controlId = EFFECTS_WINDOW_ID, control = effects.window })
  elseif effects.window and effects.window.status ~= nil and not effects.shown then
    effects.shown = Vexa.steps
    qor.addCommand({ type = "addRootControl", controlId = EFFECTS_WINDOW_ID, rootCanvasType = 0 })
    qor.addCommand({ type = "showControl", controlId = EFFECTS_WINDOW_ID, immediately = true })
    qlua.log("effects " .. EFFECTS_WINDOW_ID .. " shown in step " .. Vexa.steps)
  elseif effects.shown and Vexa.steps == effects.shown + 1 then
    local c = effects.window.controls
    c.shake.commands = { { type = "Shake" } }
    c.shot.isSaveState = true
    c.media.path, c.media.state, c.media.isDirty = "intro.qmov", 3, true
    for _, id in ipairs({ EFFECTS_SHAKE_ID, EFFECTS_SHOT_ID, EFFECTS_MEDIA_ID }) do
      qor.dirtyGuiControlIds[id] = true
    end
    effects.shotState = c.shot.state or 0
    qlua.log("effects " .. EFFECTS_WINDOW_ID .. ": Shake, save and play intro.qmov in step " .. Vexa.steps)
  elseif effects.shown and Vexa.steps == effects.shown + 2 then
    local p = effects.window.controls.pivot.position
    qlua.log("pivot " .. EFFECTS_PIVOT_ID .. ": position (" .. tostring(p.x) .. ", " .. tostring(p.y) ..
             ") in step " .. Vexa.steps)
  end
  local shot = effects.window and effects.window.controls.shot
  if effects.shotState ~= nil and shot.state ~= nil and shot.state ~= effects.shotState then
    effects.shotState = shot.state
    qlua.log("screenshot " .. EFFECTS_SHOT_ID .. ": state " .. tostring(shot.state) .. " in step " .. Vexa.steps)
  end
end

local function driveStory()
  if Vexa.steps == STORY_STEP then
    qlua.loadGui(STORY_PATH):onComplete(function(template) story.template = template end)
  elseif story.template and not story.window then
    local function leaf(id) return { controlId = id, controls = {} } end
    story.window = { controlId = STORY_WINDOW_ID, controls = { caption = leaf(STORY_CAPTION_ID),
                     ticker = leaf(STORY_TICKER_ID), line = leaf(STORY_LINE_ID), bar = leaf(STORY_BAR_ID),
                     fill = leaf(STORY_FILL_ID), tower = leaf(STORY_TOWER_ID),
                     chapters = leaf(STORY_CHAPTERS_ID), chapterView = leaf(STORY_CHAPTER_VIEW_ID) } }
    qor.addCommand({ type = "createControl", prototypeId = story.template.prototypeId, controlId = STORY_WINDOW_ID,
                     control = story.window })
  elseif story.window and story.window.status ~= nil and not story.shown then
    story.shown = Vexa.steps
    qor.addCommand({ type = "addRootControl", controlId = STORY_WINDOW_ID, rootCanvasType = 0 })
    qor.addCommand({ type = "showControl", controlId = STORY_WINDOW_ID, immediately = true })
    qlua.log("story " .. STORY_WINDOW_ID .. " shown in step " .. Vexa.steps)
  elseif story.shown and Vexa.steps == story.shown + 1 then
    local c = story.window.controls
    c.caption.commands = { { type = "Replay", text = "Hello" } }
    c.ticker.text = "Breaking: the tower opens"
    c.ticker.textChanged = true
    -- Pushed false once the line has passed.
    c.ticker.isPlaying = nil
    c.bar.setExp, c.bar.startLevel, c.bar.level, c.bar.startPer, c.bar.per, c.bar.exp = true, 3, 4, 0.5, 0.5, 120
    c.tower.commands = { { type = "Start" } }
    for _, id in ipairs({ STORY_CAPTION_ID, STORY_TICKER_ID, STORY_BAR_ID, STORY_TOWER_ID }) do
      qor.dirtyGuiControlIds[id] = true
    end
    story.tickerRunning = true
    qlua.log("story " .. STORY_WINDOW_ID .. ": Replay, ticker text, SetExp and Start in step " .. Vexa.steps)
  elseif story.tickerRunning and story.window.controls.ticker.isPlaying == false then
    story.tickerRunning = false
    qlua.log("ticker " .. STORY_TICKER_ID .. ": passed in step " .. Vexa.steps)
  end
end

local function driveChapters()
  if not story.shown then return end
  local c = story.window.controls
  local since = Vexa.steps - story.shown
  if since == 1 then
    c.chapters.commands = { { type = 1, index = 2 } }
    qor.dirtyGuiControlIds[STORY_CHAPTERS_ID] = true
    qlua.log("chapters " .. STORY_CHAPTERS_ID .. ": Goto 2 in step " .. Vexa.steps)
  elseif CHAPTER_LOG_STEPS[since] then
    local p = c.chapterView.normalizedPosition
    qlua.log(string.format("chapters %d: normalizedPosition %.4f in step %d", STORY_CHAPTER_VIEW_ID,
                           p and p.x or -1, Vexa.steps))
  end
  if c.tower.isComplete == true and not story.towerComplete then
    story.towerComplete = Vexa.steps
    qlua.log("tower " .. STORY_TOWER_ID .. ": isComplete in step " .. Vexa.steps)
  end
end

-- One step after the window moved, its list takes the item count and starts;
-- each step the game logs which item each cell shows now and empties the list's
-- item events (the host writes them at 1..n and never clears the table).
local function driveList()
  local list = Vexa.window and Vexa.window.controls.list
  if not list or not Vexa.windowShown then return end
  if Vexa.steps == Vexa.windowShown + 2 then
    list.dataCount = ITEM_COUNT
    list.recyclableScrollRectCommands = { { type = 0 } }
    qor.dirtyGuiControlIds[LIST_ID] = true
    qlua.log("list " .. LIST_ID .. " started with " .. ITEM_COUNT .. " items in step " .. Vexa.steps)
  end
  local events = list.recyclableScrollRectEvents or {}
  for i, e in ipairs(events) do
    qlua.log("list " .. LIST_ID .. ": cell " .. tostring(e.controlId) .. " shows item " .. tostring(e.intValue) ..
             " in step " .. Vexa.steps)
    events[i] = nil
  end
end

-- The controls' events of this step arrive in qor.guiControlEvents under each
-- control's id; the game takes them all and reacts to its button's clicks.
-- Once the window has moved, its greeting takes its key and a parameter; the
-- text the host resolves comes back in "text" one exchange later.
local function driveGreeting()
  local greeting = Vexa.window and Vexa.window.controls.greeting
  if not greeting or not Vexa.windowShown then return end
  if Vexa.steps == Vexa.windowShown + 2 then
    greeting.textKeyChanged = true
    greeting.textKey = { key = "sample.greeting" }
    greeting.paramsChanged = true
    greeting.parameters = { "Vexa" }
    qor.dirtyGuiControlIds[GREETING_ID] = true
  elseif greeting.text ~= Vexa.greetingText then
    Vexa.greetingText = greeting.text
    qlua.log("text " .. GREETING_ID .. " shows \"" .. tostring(greeting.text) .. "\" in step " .. Vexa.steps)
  end
end

local function driveMascot()
  local mascot = Vexa.window and Vexa.window.controls.mascot
  if not mascot or not Vexa.windowShown then return end
  local animation
  if Vexa.steps == Vexa.windowShown + 2 then
    mascot.skeletonData = { guid = MASCOT_GUID }
    animation = "wave"
  elseif Vexa.steps == MASCOT_JUMP_STEP then
    animation = "jump"
  end
  if not animation then return end
  mascot.animationName = animation
  qor.dirtyGuiControlIds[MASCOT_ID] = true
  qlua.log("skeleton " .. MASCOT_ID .. " plays " .. animation .. " in step " .. Vexa.steps)
end

local function takeControlEvents()
  local events = qor.guiControlEvents
  local clicks = 0
  for _, e in ipairs(events[BUTTON_ID] or {}) do
    if e.type == "Click" then clicks = clicks + 1 end
  end
  for _, e in ipairs(events[STORY_ID] or {}) do
    if e.type == "LinkClick" then
      qlua.log("text " .. STORY_ID .. ": " .. e.type .. " rawLink " .. tostring(e.rawLink) .. ", scheme " ..
               tostring(e.scheme) .. ", path " .. tostring(e.path) .. " in step " .. Vexa.steps)
    end
  end
  -- The toggle reports 1 for on and 0 for off, the dropdown the index of its option.
  for _, e in ipairs(events[TOGGLE_ID] or {}) do
    if e.type == "ValueChanged" then
      qlua.log("toggle " .. TOGGLE_ID .. " turned " .. (e.value == 1 and "on" or "off") .. " in step " .. Vexa.steps)
    end
  end
  for _, e in ipairs(events[DROPDOWN_ID] or {}) do
    if e.type == "ValueChanged" then
      qlua.log("dropdown " .. DROPDOWN_ID .. " chose option " .. math.tointeger(e.value) .. " in step " .. Vexa.steps)
    end
  end
  for _, e in ipairs(events[SLIDER_ID] or {}) do
    if e.type == "ValueChanged" then
      qlua.log("slider " .. SLIDER_ID .. ": ValueChanged value " .. tostring(e.value) .. ", normalizedValue " ..
               tostring(e.normalizedValue) .. " in step " .. Vexa.steps)
    end
  end
  -- The field's text comes in the same exchange as the event that ends its edit.
  for _, e in ipairs(events[AMOUNT_ID] or {}) do
    if e.type == "Complete" then
      local amount = Vexa.window.controls.amount
      qlua.log("field " .. AMOUNT_ID .. ": Complete with \"" .. tostring(amount.text) .. "\" in step " .. Vexa.steps)
    end
  end
  for _, e in ipairs(events[STORY_CAPTION_ID] or {}) do
    qlua.log("caption " .. STORY_CAPTION_ID .. ": " .. tostring(e.type) .. " in step " .. Vexa.steps)
  end
  for _, e in ipairs(events[HUD_NEO_ID] or {}) do
    qlua.log("button " .. HUD_NEO_ID .. ": " .. tostring(e.type) .. " in step " .. Vexa.steps)
  end
  for id in pairs(events) do events[id] = nil end
  -- The window's named tween ends with a section that sends its name event,
  -- which comes apart from the input events.
  local sent = qor.sendControlEvents
  for _, e in ipairs(sent[WINDOW_ID] or {}) do
    if e.type == "NameEvent" and e.name == PULSE_DONE then
      qlua.log("tween " .. PULSE .. " completed in step " .. Vexa.steps)
    end
  end
  for id in pairs(sent) do sent[id] = nil end
  for _ = 1, clicks do
    Vexa.clicks = Vexa.clicks + 1
    qlua.log("button " .. BUTTON_ID .. " clicked in step " .. Vexa.steps)
    -- The first click removes the marker; a later one would name no entity.
    if Vexa.clicks == 1 then
      qor.addCommand({ type = "destroyEntity", entity = marker })
      qlua.log("entity " .. MARKER_ID .. " destroyed in step " .. Vexa.steps)
    end
  end
end

local function addComp(entity, typeName, fields)
  local proto = qlua.getCompType(typeName)
  local comp = qlua.newComp(proto)
  for k, v in pairs(fields) do comp[k] = v end
  comp.entity = entity
  entity.__comps[proto] = comp
  qor.addCommand({ type = "addComp", entity = entity, comp = comp })
  return comp
end

local function addBodies()
  for _, b in ipairs(BODIES) do
    local entity = { id = b.id, name = b.name, __comps = {} }
    bodyNames[b.id] = b.name
    addComp(entity, "QorTransformComp", { position = qlua.vector3(table.unpack(b.position)) })
    addComp(entity, "QorColliderComp", { layer = b.layer, isTrigger = b.trigger == true,
                                         size = qlua.vector3(table.unpack(b.size or { 1, 1, 1 })) })
    -- The wall turns the pipeline's outline on while it lives.
    if b.outline then addComp(entity, "RenderFeaturesComp", { outline = true }) end
    if b.velocity then
      addComp(entity, "QorRigidbodyComp", { velocity = qlua.vector3(table.unpack(b.velocity)), gravityScale = 0 })
    end
  end
end

-- "ball" for a body's entity, else its id.
local function bodyName(entity)
  local id = type(entity) == "table" and entity.id or entity
  return bodyNames[id] or tostring(id)
end

-- The hero (Lua entity id 5): a skeleton with a persona whose animation graph
-- (Bundles/anim/) holds a state machine that goes from "idle" to a blend tree
-- of "walk" and "run" once the parameter "speed" rises above 0. The assets come
-- by GUID from step 14; the game then sets the speed every second (SPEEDS,
-- one each SPEED_STEPS) and removes the hero after the last.
local HERO_ID = 5
local HERO_ASSETS = {
  skeletonData = { guid = "3c7a9e1b5d2f4a6c8e0b1d3f5a7c9e2b", type = 5 },
  graph = { guid = "7a1e3c5f9b6d4e0a2c4f5b7d9e1a3c6f", type = 6 },
  personaData = { guid = "4d8b0f2c6e3a4b7d9f1c2e4a6b8d0f3c", type = 7 },
}
local HERO_STEP = 14
local SPEEDS = { 1, 2, 0 }
local SPEED_STEPS = 60
local hero = { assets = {}, waiting = 0 }

local function makeHero()
  local entity = { id = HERO_ID, name = "hero", __comps = {} }
  hero.entity = entity
  bodyNames[HERO_ID] = "hero"
  addComp(entity, "QorTransformComp", { position = qlua.vector3(0, -3, 0) })
  addComp(entity, "QorSkeletonComp", { skeletonData = hero.assets.skeletonData,
                                       personaData = hero.assets.personaData })
  hero.graph = addComp(entity, "QorGraphComp", { graph = hero.assets.graph, parameters = { speed = 0 } })
  hero.made = Vexa.steps
  qlua.log("hero made in step " .. Vexa.steps)
end

local function driveHero()
  if Vexa.steps == HERO_STEP then
    for field, asset in pairs(HERO_ASSETS) do
      hero.waiting = hero.waiting + 1
      qlua.loadUnityObject(asset.guid, "", asset.type):onComplete(function(object)
        hero.assets[field] = object
        hero.waiting = hero.waiting - 1
      end)
    end
  elseif Vexa.steps > HERO_STEP and hero.waiting == 0 and not hero.made then
    makeHero()
  elseif hero.made and (Vexa.steps - hero.made) % SPEED_STEPS == 0 then
    local turn = (Vexa.steps - hero.made) // SPEED_STEPS
    if SPEEDS[turn] then
      hero.graph.parameters = { speed = SPEEDS[turn] }
      local changed = qor.hybridComps
      changed[#changed + 1] = hero.graph
      qlua.log("hero speed " .. SPEEDS[turn] .. " in step " .. Vexa.steps)
    elseif turn == #SPEEDS + 1 then
      qor.addCommand({ type = "destroyEntity", entity = hero.entity })
      qlua.log("hero removed in step " .. Vexa.steps)
    end
  end
end

-- The definitions of Defs/, packed into Assets/: one asked for as a definition,
-- one as a map, which the game unloads again ten steps after it came, and a
-- sound chunk and a template, each logged by one of its fields.
local CONF_PATH = "Abyss/Entry1"
local MAP_PATH = "Maps/Arena"
local SOUND_CONF_PATH = "Audio/Engine"
local TEMPLATE_PATH = "Archetypes/Crate"

local function driveDefinitions()
  if Vexa.steps == 12 then
    qlua.loadConf(CONF_PATH):onComplete(function(conf)
      qlua.log("definition " .. CONF_PATH .. ": id " .. tostring(conf and conf.id) .. " in step " .. Vexa.steps)
    end)
    qlua.loadConf(SOUND_CONF_PATH):onComplete(function(conf)
      local relation = conf and conf.relations and conf.relations[1]
      local start = relation and relation.startEvent
      qlua.log("definition " .. SOUND_CONF_PATH .. ": start event " .. tostring(start and start.eventName) ..
        " in step " .. Vexa.steps)
    end)
    qlua.loadConf(TEMPLATE_PATH):onComplete(function(conf)
      local breakable = conf and conf.breakableObject
      qlua.log("template " .. TEMPLATE_PATH .. ": destroy animation " ..
        tostring(breakable and breakable.destroyAnimation) .. " in step " .. Vexa.steps)
    end)
    qlua.loadMap(MAP_PATH):onComplete(function(map)
      Vexa.mapLoaded = Vexa.steps
      qlua.log("map " .. tostring(map and map.name) .. " loaded in step " .. Vexa.steps)
    end)
  elseif Vexa.mapLoaded and Vexa.steps == Vexa.mapLoaded + 10 then
    qor.addCommand({ type = "unloadMap", mapName = MAP_PATH })
    qlua.log("map " .. MAP_PATH .. " unloaded in step " .. Vexa.steps)
  end
end

-- The sample abilities of Defs/Abilities/Sample: the melee ability asked for,
-- with one tag per level that declares one, and the preloaded ability types.
local ABILITY_PATH = "Abilities/Sample/SampleMelee"
local ABILITY_TYPES_PATH = "Abilities/Sample/AbilityTypes"
local ULTIMATE_ABILITY = 4

local function driveAbilities()
  if Vexa.steps ~= 14 then return end
  qlua.loadConf(ABILITY_PATH):onComplete(function(conf)
    if not conf then
      qlua.log("ability " .. ABILITY_PATH .. " missing in step " .. Vexa.steps)
      return
    end
    qlua.log("ability " .. ABILITY_PATH .. ": tags " .. tostring(conf["tag@AbilityChunk"]) .. ", "
      .. tostring(conf["tag@MeleeAbilityChunk<T>"]) .. ", " .. tostring(conf.tag) .. ", stunAdjustment "
      .. string.format("%g", conf.stunAdjustment) .. " in step " .. Vexa.steps)
  end)
  local types = qlua.preloads and qlua.preloads[ABILITY_TYPES_PATH]
  local entry = types and types.displayAbilities and types.displayAbilities[ULTIMATE_ABILITY]
  qlua.log("preloaded " .. ABILITY_TYPES_PATH .. ": ultimate named " .. tostring(entry and entry.name and entry.name.key)
    .. " in step " .. Vexa.steps)
end

-- The catalogue abilities of Defs/Abilities/Catalogue, one per group of mechas:
-- the HalberdII full fire with its stun adjustment, and the first sub-move of
-- the Fenrir melee's holder by name.
local FULL_FIRE_PATH = "Abilities/Catalogue/HalberdIIFullFire"
local INTENSIFY_PATH = "Abilities/Catalogue/FenrirIntensifySkill"

local function driveCatalogueAbilities()
  if Vexa.steps ~= 16 then return end
  qlua.loadConf(FULL_FIRE_PATH):onComplete(function(conf)
    qlua.log("ability " .. FULL_FIRE_PATH .. ": stunAdjustment " ..
      (conf and string.format("%g", conf.stunAdjustment) or "missing") .. " in step " .. Vexa.steps)
  end)
  qlua.loadConf(INTENSIFY_PATH):onComplete(function(conf)
    local holder = conf and conf.subMoveSettings
    local first = holder and holder.firstMove
    qlua.log("ability " .. INTENSIFY_PATH .. ": first sub-move " .. tostring(first and first.name) ..
      " in step " .. Vexa.steps)
  end)
end

-- The mecha-wide combo settings of Defs/Settings and an Alpha ability of
-- Defs/Abilities/Alpha, asked for in step 16.
local COMBO_PATH = "Settings/ComboSystem"
local ALPHA_ABILITY_PATH = "Abilities/Alpha/GravitationBonus"

local function driveMechaSettings()
  if Vexa.steps ~= 16 then return end
  qlua.loadConf(COMBO_PATH):onComplete(function(conf)
    if not conf then
      qlua.log("combo settings " .. COMBO_PATH .. " missing in step " .. Vexa.steps)
      return
    end
    local ratings = type(conf.opinionRatings) == "table" and #conf.opinionRatings or 0
    qlua.log("combo settings " .. COMBO_PATH .. ": chainComboMaxCount " .. tostring(conf.chainComboMaxCount) .. ", "
      .. ratings .. " opinion ratings in step " .. Vexa.steps)
  end)
  qlua.loadConf(ALPHA_ABILITY_PATH):onComplete(function(conf)
    if not conf then
      qlua.log("ability " .. ALPHA_ABILITY_PATH .. " missing in step " .. Vexa.steps)
      return
    end
    qlua.log("ability " .. ALPHA_ABILITY_PATH .. ": tags " .. tostring(conf["tag@AbilityChunk"]) .. ", "
      .. tostring(conf["tag@PassiveAbilityChunk"]) .. ", " .. tostring(conf.tag) .. " in step " .. Vexa.steps)
  end)
end

-- The game's templates: the mine asked for, its comps counted (each comp is a
-- table of its fields), and the bounty point's comp type known to the library.
local MINE_PATH = "Archetypes/Mine"

local function driveTemplates()
  if Vexa.steps ~= 17 then return end
  qlua.loadConf(MINE_PATH):onComplete(function(conf)
    local comps = 0
    for _, value in pairs(conf or {}) do
      if type(value) == "table" then comps = comps + 1 end
    end
    qlua.log("template " .. MINE_PATH .. ": " .. comps .. " comps in step " .. Vexa.steps)
  end)
  qlua.log("comp type BountyPointComp " .. (qlua.getCompType("BountyPointComp") and "known" or "unknown") ..
    " in step " .. Vexa.steps)
end

-- A RavudiVevedor melee ability of Defs/Abilities/RavudiVevedor, asked for in
-- step 16: the tag of each level that declares one, under its own key.
local THUNDER_SLASH_PATH = "Abilities/RavudiVevedor/ThunderSlash"
local THUNDER_SLASH_TAG_KEYS = { "tag", "tag@MeleeAbility_DragonSlash_RavudiVevedor", "tag@MeleeAbilityChunk<T>",
  "tag@AbilityChunk" }

local function driveThunderSlash()
  if Vexa.steps ~= 16 then return end
  qlua.loadConf(THUNDER_SLASH_PATH):onComplete(function(conf)
    if not conf then
      qlua.log("ability " .. THUNDER_SLASH_PATH .. " missing in step " .. Vexa.steps)
      return
    end
    local tags = {}
    for _, key in ipairs(THUNDER_SLASH_TAG_KEYS) do tags[#tags + 1] = key .. "=" .. tostring(conf[key]) end
    qlua.log("ability " .. THUNDER_SLASH_PATH .. ": tags " .. table.concat(tags, ", ") .. " in step " .. Vexa.steps)
  end)
end

-- The sample behaviour tree of Defs/AI, asked for in step 18: its node count
-- and the type of its second node, a game action.
local TREE_PATH = "AI/SampleTree"

local function driveTree()
  if Vexa.steps ~= 18 then return end
  qlua.loadConf(TREE_PATH):onComplete(function(conf)
    local nodes = conf and conf.data and conf.data.nodes
    local second = nodes and nodes[2]
    qlua.log("behaviour tree " .. TREE_PATH .. ": " .. tostring(nodes and #nodes) .. " nodes, the second a " ..
      tostring(second and second["$type"]) .. " in step " .. Vexa.steps)
  end)
end

-- The meta game's definitions, asked for in step 19: the arena's team limits
-- and the alliance boss's hidden kind, which tells the scripts what it is.
local ARENA_PATH = "Arena/ArenaSettings"
local BOSS_PATH = "Alliance/Boss"

local function driveMetaGame()
  if Vexa.steps ~= 19 then return end
  qlua.loadConf(ARENA_PATH):onComplete(function(conf)
    local limits = conf and conf.limitation
    if not limits then
      qlua.log("arena " .. ARENA_PATH .. " missing in step " .. Vexa.steps)
      return
    end
    qlua.log("arena " .. ARENA_PATH .. ": limitation " .. tostring(limits.attackTeamMemberMaxCount) .. ", " ..
      tostring(limits.attackTeamSupportMemberMaxCount) .. ", " .. tostring(limits.defenceTeamMemberMaxCount) ..
      " in step " .. Vexa.steps)
  end)
  qlua.loadConf(BOSS_PATH):onComplete(function(conf)
    local levels = conf and type(conf.combatLevels) == "table" and #conf.combatLevels or 0
    qlua.log("alliance building " .. BOSS_PATH .. ": luaType " .. tostring(conf and conf.luaType) .. ", " .. levels ..
      " combat levels in step " .. Vexa.steps)
  end)
end

-- The sample story level of Defs/Levels, asked for in step 20: its game mode
-- (Normal is 0) and the attack slots of its enemy AI.
local LEVEL_PATH = "Levels/SampleStory"

local function driveLevel()
  if Vexa.steps ~= 20 then return end
  qlua.loadConf(LEVEL_PATH):onComplete(function(conf)
    local ai = conf and conf.aiSettings
    qlua.log("level " .. LEVEL_PATH .. ": gameModeType " .. tostring(conf and conf.gameModeType) .. ", " ..
      tostring(ai and ai.maxAttackSlotCount) .. " attack slots in step " .. Vexa.steps)
  end)
end

-- The sample Raveze fade-out buff of Defs/Buffs, asked for in step 21: the tag
-- of each level that declares one, under its own key. Its record lines name the
-- buff info and data records of Defs/Records/Buff.
local FADEOUT_BUFF_PATH = "Buffs/RavezeFadeoutMode"
local FADEOUT_BUFF_TAG_KEYS = { "tag", "tag@ModifierBuffChunk", "tag@BuffChunk" }

local function driveRecords()
  if Vexa.steps ~= 21 then return end
  qlua.loadConf(FADEOUT_BUFF_PATH):onComplete(function(conf)
    if not conf then
      qlua.log("buff " .. FADEOUT_BUFF_PATH .. " missing in step " .. Vexa.steps)
      return
    end
    local tags = {}
    for _, key in ipairs(FADEOUT_BUFF_TAG_KEYS) do tags[#tags + 1] = key .. "=" .. tostring(conf[key]) end
    qlua.log("buff " .. FADEOUT_BUFF_PATH .. ": tags " .. table.concat(tags, ", ") .. " in step " .. Vexa.steps)
  end)
end

-- The sample mecha of Defs/Zavuv, preloaded like every droppable and asked for
-- in step 19: its droppable kind and, through its category, its battle type
-- (numbers, as packed). Its record references wait for the record catalogues,
-- so it is read from the preloads, which only warn about them.
local MECHA_PATH = "Zavuv/SampleMecha"
local MECHA_CATEGORY_PATH = "Zavuv/SampleCategory"

local function driveMecha()
  if Vexa.steps ~= 19 then return end
  local mecha = qlua.preloads and qlua.preloads[MECHA_PATH]
  local category = qlua.preloads and qlua.preloads[MECHA_CATEGORY_PATH]
  qlua.log("mecha " .. MECHA_PATH .. ": droppable kind " .. tostring(mecha and mecha.droppableType) ..
    ", battle type " .. tostring(category and category.zavuvBattleType) .. " in step " .. Vexa.steps)
end

-- The sample shop records of Defs/Records/Shop, asked for in step 22: the
-- first row of the main page, its days between pool resets and its currency.
local SHOP_RECORDS_PATH = "Records/Shop/ShopRecord"
-- Packed enumerations are their numbers; the shop currencies by name.
local CURRENCY_TYPES = { [0] = "Cash", [1] = "FreeDiamond", [2] = "PaidDiamond" }

local function driveShops()
  if Vexa.steps ~= 22 then return end
  qlua.loadConf(SHOP_RECORDS_PATH):onComplete(function(conf)
    local rows = conf and conf.pages and conf.pages.Main
    local first = rows and rows[1]
    if not first then
      qlua.log("shop records " .. SHOP_RECORDS_PATH .. " missing in step " .. Vexa.steps)
      return
    end
    local currency = first.currencyTypes and first.currencyTypes[1]
    local currencyType = currency and currency.currencyType
    qlua.log("shop records " .. SHOP_RECORDS_PATH .. ": " .. #rows .. " rows, the first resets every " ..
      tostring(first.poolAutoResetDays) .. " days in " .. (CURRENCY_TYPES[currencyType] or tostring(currencyType)) ..
      " in step " .. Vexa.steps)
  end)
end

-- A value stored in the preferences in step 5 and read back in step 6; the
-- playback reads what its run recorded.
local function driveStoredValue()
  if Vexa.steps == 5 then
    qlua.saveLocalValue(STORED_KEY, "saved in step " .. Vexa.steps)
  elseif Vexa.steps == 6 then
    qlua.loadLocalValue(STORED_KEY, "none"):onComplete(function(value)
      qlua.log("stored value " .. STORED_KEY .. " = '" .. tostring(value) .. "' read in step " .. Vexa.steps)
    end)
  end
end

-- A web request to a file of the content folder (qor.contentUrl is its URL) in
-- step 15, and one that climbs out of the folder, which is refused.
local WEB_STEP = 15
local WEB_FILE = "Web/greeting.txt"

local function driveWebRequests()
  if Vexa.steps ~= WEB_STEP then return end
  qlua.webRequest(qor.contentUrl .. WEB_FILE):onComplete(function(r)
    qlua.log("web response " .. WEB_FILE .. ": \"" .. tostring(r.response):gsub("%s+$", "") .. "\" code " ..
             tostring(r.code) .. " in step " .. Vexa.steps)
  end)
  qlua.webRequest(qor.contentUrl .. "../" .. WEB_FILE):onComplete(function(r)
    qlua.log("web request outside the content refused: " .. tostring(r.error) .. " in step " .. Vexa.steps)
  end)
end

-- The player's default preferences, preloaded from Settings/UserPreferences,
-- logged in step 18: definition data, never written to the preferences store.
local PREFERENCES_PATH = "Settings/UserPreferences"

local function drivePreferences()
  if Vexa.steps ~= 18 then return end
  local prefs = qlua.preloads and qlua.preloads[PREFERENCES_PATH]
  local defaults = prefs and prefs.defaultUserPreferences
  qlua.log("preloaded " .. PREFERENCES_PATH .. ": frame rate " .. tostring(defaults and defaults.frameRate) ..
    " in step " .. Vexa.steps)
end

function game.update(frame)
  Vexa.steps = Vexa.steps + 1
  Vexa.lastIndex = frame.index
  Vexa.time = Vexa.time + frame.deltaTime
  -- The comps changed in the last step have been read back.
  local changed = qor.hybridComps
  for k in pairs(changed) do changed[k] = nil end
  if Vexa.steps == 1 then
    qor.addCommand({ type = "requireFileCompleted" })
    qor.addCommand({ type = "analyticsTrack", eventName = "sample_start", properties = { os = QorAnalytics.os } })
    addMarker()
  end
  if Vexa.steps == 3 then
    qor.addCommand({ type = "audio", commandType = 8, id = SOUND_ID, callbackId = SOUND_CALLBACK })
    qor.addCommand({ type = "diskUtl", operation = 1 })
  end
  driveStoredValue()
  if Vexa.steps == 10 then addBodies() end
  driveDefinitions()
  driveWebRequests()
  driveAbilities()
  driveCatalogueAbilities()
  driveMechaSettings()
  driveTemplates()
  driveThunderSlash()
  driveTree()
  driveMetaGame()
  driveLevel()
  driveRecords()
  driveMecha()
  driveShops()
  driveHero()
  drivePreferences()
  if Vexa.steps == LOGIN_STEP then
    qor.addCommand({ type = "channelSdk", commandType = 0 })
  elseif Vexa.steps == PAY_STEP then
    qor.addCommand({ type = "pay", param = { productId = "vexa.gems.60", productName = "60 gems", price = "600",
                                             roleId = "1", roleName = "dev", roleLevel = "1", orderId = "sample-1" } })
  end
  takeControlEvents()
  driveList()
  driveGreeting()
  driveMascot()
  driveWindow()
  driveHud()
  driveHudSlots()
  driveStory()
  driveChapters()
  driveEffects()
  local seen = describeInput(frame)
  if seen then qlua.log(seen) end
end

-- The framework's events: the sound's end (event 9), the free disk space
-- (event 22), the login (event 25) and the payment's result (event 28), which a
-- replay takes from its record.
function game.onEvent(e)
  Vexa.events = Vexa.events + 1
  if e.__type == QorAudioCallbackEvent then
    qlua.log("event 9: sound callback " .. tostring(e.callbackId) .. " in step " .. Vexa.steps)
  elseif e.__type == QorBeginOverlapEvent or e.__type == QorEndOverlapEvent or e.__type == QorOnHitEvent then
    local what = e.__type == QorBeginOverlapEvent and "overlap begins" or
                 e.__type == QorEndOverlapEvent and "overlap ends" or "hit"
    qlua.log(what .. ": " .. bodyName(e.entity) .. " and " .. bodyName(e.otherEntity) .. " in step " .. Vexa.steps)
  elseif e.__type == QorPersonaEventEvent then
    qlua.log("persona event " .. tostring(e.name) .. " (" .. tostring(e.value) .. ") of " .. bodyName(e.entity) ..
             " in step " .. Vexa.steps)
  elseif e.__type == QorChannelSdkLoginSuccessEvent then
    -- The token stays with the game: it is never logged.
    qlua.log("event 25: login of user " .. tostring(e.userId) .. " (" .. tostring(e.username) .. ") in step " ..
             Vexa.steps)
  elseif e.__type == QorPayEvent then
    qlua.log("event 28: payment " .. (PAY_STATUS[e.status] or tostring(e.status)) .. " in step " .. Vexa.steps)
  elseif e.__type == QorVideoPlayerEvent then
    qlua.log("video " .. tostring(e.path) .. ": event " .. tostring(e.eventType) .. " in step " .. Vexa.steps)
  elseif e.__type == QorDiskUtlEvent then
    qlua.log("event 22: operation " .. tostring(e.operation) .. ", free disk space " .. tostring(e.size) ..
             " bytes in step " .. Vexa.steps)
  end
end

function game.stop()
  Vexa.stopped = true
end

qor.game = game
