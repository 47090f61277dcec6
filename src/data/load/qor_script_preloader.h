#pragma once
// The definitions that must be in the script state before the game's scripts
// run, handed in one pass at the script start-up: refs for the listed entries,
// the tables of every entry after its dependencies (each once), then one
// completion per listed entry under its key. The refs are never released.
#include <string>

#include "data/load/qor_load_handle.h"
#include "data/load/qor_preload_type_check.h"
#include "runtime/script/qor_script_phase_services.h"

namespace qor {

// The authoring check of preloadable types is its base.
class QorScriptPreloader : public QorPreloadTypeCheck {
public:
    // Preloads `gameName`'s entries of the context's preload list and drops the
    // list. A listed GUID the collection lacks fails with "PreloadConf can not
    // find in ddbcollection.\nguid: <guid>" before anything is handed over (the
    // list is dropped all the same); a missing dependency is a warning.
    static void Load(lua_State* L, QorLoadContext& context, const std::string& gameName);
};

// The definitions service of the script phase over the current run's load context.
class QorScriptDefinitions final : public IQorScriptDefinitions {
public:
    std::optional<std::vector<std::uint8_t>> ScriptCompDefinitions() override;
    bool Preload(lua_State* L) override;
};

}  // namespace qor
