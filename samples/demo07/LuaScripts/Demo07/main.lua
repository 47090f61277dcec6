-- Demo07: the start of a small two-dimensional shooter. Its frame record carries
-- the screen's ranges ("sceen" is the record's own spelling); this sample logs
-- both once, in its first step.
local game = {}
local logged = false

local function range(v)
  return "(" .. tostring(v.x) .. ", " .. tostring(v.y) .. ")"
end

function game.update(frame)
  if logged then return end
  logged = true
  qlua.log("sceenHorizontal " .. range(frame.sceenHorizontal) .. " sceenVertical " .. range(frame.sceenVertical))
end

qor.game = game
