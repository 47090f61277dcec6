#pragma once
// The schema of the game's script components as the native library reads it
// (the definition collection's script component definition content): a list of
// {name, fields = {{name, kind, value}, ...}} in the library's tagged format, one
// entry per component in catalogue order, each field in declaration order with
// the value its Reset gives.
#include <cstdint>
#include <vector>

#include "data/defs/script_comp_definition_file.h"
#include "platform/engine/core/object.h"

namespace qor {

// Every script component of the game's catalogue, in catalogue order, each at the
// values its Reset gives: the file the shipped content is made from.
engine::Handle<QorScriptCompDefinitionFile> QorMakeScriptCompDefinitionFile();
// The content of `file`, its entries in list order. InvalidOperationError naming
// the entry for one that holds no script component of the catalogue.
std::vector<std::uint8_t> QorScriptCompDefinitionContent(const QorScriptCompDefinitionFile& file);
// The content of QorMakeScriptCompDefinitionFile().
std::vector<std::uint8_t> QorScriptCompDefinitionContent();

}  // namespace qor
