-- Vexa: a small sample game. It keeps a running account of the steps it saw and
-- asks the host to drop the start-up chunks after its first step.
local game = {}

Vexa.steps = 0
Vexa.events = 0
Vexa.time = 0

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
end

function game.onEvent(e)
  Vexa.events = Vexa.events + 1
end

function game.stop()
  Vexa.stopped = true
end

qor.game = game
