#pragma once
// A Lua `dump(v)` shared by the tests that compare what the scripts see as text.

namespace qor::test {

// Text of a Lua value with sorted keys; vectors as (x,y).
inline constexpr const char* kLuaDump = R"lua(
function dump(v)
  if type(v) == "table" then
    local keys = {}
    for k in pairs(v) do keys[#keys + 1] = k end
    table.sort(keys, function(a, b) return tostring(a) < tostring(b) end)
    local parts = {}
    for _, k in ipairs(keys) do parts[#parts + 1] = tostring(k) .. "=" .. dump(v[k]) end
    return "{" .. table.concat(parts, ",") .. "}"
  elseif type(v) == "userdata" then
    return "(" .. tostring(v.x) .. "," .. tostring(v.y) .. ")"
  end
  return tostring(v)
end
)lua";

}  // namespace qor::test
