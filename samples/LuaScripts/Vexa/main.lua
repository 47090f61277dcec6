-- Vexa: a small sample game. It keeps a running account of the steps it saw,
-- asks the host to drop the start-up chunks after its first step, and logs the
-- input of every step that has some: each triggered action and each tap.
local game = {}

Vexa.steps = 0
Vexa.events = 0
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

function game.start()
  Vexa.started = true
end

function game.update(frame)
  Vexa.steps = Vexa.steps + 1
  Vexa.lastIndex = frame.index
  Vexa.time = Vexa.time + frame.deltaTime
  if Vexa.steps == 1 then
    qor.addCommand({ type = "requireFileCompleted" })
  end
  local seen = describeInput(frame)
  if seen then qlua.log(seen) end
end

function game.onEvent(e)
  Vexa.events = Vexa.events + 1
end

function game.stop()
  Vexa.stopped = true
end

qor.game = game
