-- The sample replay's test, run in the replayed game once its last step has
-- played: the game counted every recorded step.
assert(Vexa.steps >= 100, "the sample replay ran " .. tostring(Vexa.steps) .. " steps, not 100 or more")
qlua.log("sample replay test: " .. Vexa.steps .. " steps")
