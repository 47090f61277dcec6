#pragma once
// The schema of the game's script components as the native library reads it
// (the definition collection's script component definition content): a list of
// {name, fields = {{name, kind, value}, ...}} in the library's tagged format, one
// entry per component in catalogue order, each field in declaration order with
// the value its Reset gives.
#include <cstdint>
#include <vector>

namespace qor {

std::vector<std::uint8_t> QorScriptCompDefinitionContent();

}  // namespace qor
