#pragma once
// `qor defs check|pack|types|new`: the definition tools. Each
// returns the exit code: 0 done, 1 findings or failures; a failure to read the
// folder throws, naming it.
#include <string>

namespace qor::app {

inline constexpr const char* kDefsUsage =
    "usage: qor defs check DIR\n"
    "       qor defs pack DIR OUT   (the preload list goes beside OUT, with the extension .preload)\n"
    "       qor defs types          (name, kind, menu and preloading of every definition type)\n"
    "       qor defs new TYPE FILE [--guid G]   (a new definition file, as the create menu makes it)\n";

// Prints the findings of the definition files under `folder`.
int CheckDefs(const std::string& folder);
// Packs the definition files under `folder` into `out`, and the preload list beside it.
int PackDefs(const std::string& folder, const std::string& out);
// Lists every definition type: schema name, kind, menu ("game:category" or "-"), preloading.
int ListDefTypes();
// Writes a new definition of `type` to `file`, which must not exist; a new GUID unless `guid` is given.
int NewDef(const std::string& type, const std::string& file, const std::string& guid);

}  // namespace qor::app
