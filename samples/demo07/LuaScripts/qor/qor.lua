-- The framework's script module: the tables the host fills and drains every
-- step, and the entry points it calls. A game sets `qor.game` in its main.lua.
local qor = {
  commands = {},            -- drained by the host after every update; never replace it
  hybridEvents = {},        -- the host appends event tables before each dispatch
  hybridComps = {},
  guiControls = {},
  guiControlEvents = {},
  sendControlEvents = {},
  dirtyGuiControlIds = {},
  handlers = {},            -- event type table -> handler
  game = nil,
}
_G.qor = qor

QorLocalizationManager = QorLocalizationManager or {}

local function call(name, ...)
  local game = qor.game
  if game and game[name] then return game[name](...) end
end

function qor.start() call("start") end
function qor.update(frame) call("update", frame) end
function qor.stop() call("stop") end

-- Queues a command table for the host; `command.type` names its kind.
function qor.addCommand(command)
  local commands = qor.commands
  commands[#commands + 1] = command
end

-- Handlers by event type: qor.on(QorPayEvent, function(e) ... end).
function qor.on(eventType, handler) qor.handlers[eventType] = handler end

-- Hands each waiting event to its handler and to the game, in arrival order.
function qor.dispatchHybridEvents()
  local events = qor.hybridEvents
  qor.hybridEvents = {}
  for i = 1, #events do
    local e = events[i]
    local handler = qor.handlers[e.__type]
    if handler then handler(e) end
    call("onEvent", e)
  end
end

-- The host writes the device's facts here at start (deviceId, os, ...).
QorAnalytics = QorAnalytics or {}
-- The message schemas of the game protocol, handed over by name at start.
QorProtobuf = QorProtobuf or {}
QorProtobuf.schemas = QorProtobuf.schemas or {}
function QorProtobuf.loadSchema(content, name) QorProtobuf.schemas[name] = content end

return qor
