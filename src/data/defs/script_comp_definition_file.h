#pragma once
// The authoring source of the script-only component definitions: one component
// value per entry, at the values the definition gives it. Its binary form is the
// definition collection's scriptCompDefinitionContent, which the native library
// reads; the layer that knows the game's script components packs it.
#include <vector>

#include "ecs/comp_info.h"
#include "foundation/defs/def_base.h"

namespace qor {

class QorScriptCompDefinitionFile final : public QorDefFile {
public:
    using QorDefFile::QorDefFile;
    std::vector<QorCompInfo> compInfos;
};

}  // namespace qor
