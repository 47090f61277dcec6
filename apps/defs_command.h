#pragma once
// `qor defs check|pack|export|types|new|nodes`: the definition tools. Each
// returns the exit code: 0 done, 1 findings or failures; a failure to read the
// folder throws, naming it.
#include <string>

namespace qor::app {

inline constexpr const char* kDefsUsage =
    "usage: qor defs check DIR\n"
    "       qor defs pack DIR OUT   (the preload list goes beside OUT, with the extension .preload)\n"
    "       qor defs pack DIR FOLDER   (an existing folder: both collections under their asset names)\n"
    "       qor defs export DIR OUT   (the JSON export of every definition file, as one JSON file)\n"
    "       qor defs types          (name, kind, menu and preloading of every definition type)\n"
    "       qor defs new TYPE FILE [--guid G]   (a new definition file, as the create menu makes it)\n"
    "       qor defs nodes FILE   (each node of the file's graph: editor name, category, ports and text)\n";

// Prints the findings of the definition files under `folder`.
int CheckDefs(const std::string& folder);
// Packs the definition files under `folder` into `out`, and the preload list beside
// it; when `out` is a folder, into "QorDefBinaryCollection.asset" and
// "QorPreloadConfCollection.asset" in it.
int PackDefs(const std::string& folder, const std::string& out);
// Writes the JSON export of every definition file under `folder` to `out`: an
// object keyed by entry path, each {"guid", "type"} and its "chunk", "archetype"
// or "pages" as exported.
int ExportDefs(const std::string& folder, const std::string& out);
// Lists every definition type: schema name, kind, menu ("game:category" or "-"), preloading.
int ListDefTypes();
// Prints the graph a definition file holds: what is wrong with it (a node of an
// unregistered type, a connection to a missing port; 1 then), then each node's
// ID, editor name, type, category, ports and editor text.
int ShowNodes(const std::string& file);
// Writes a new definition of `type` to `file`, which must not exist; a new GUID unless `guid` is given.
int NewDef(const std::string& type, const std::string& file, const std::string& guid);

}  // namespace qor::app
