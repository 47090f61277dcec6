#pragma once
// Definition files on disk as JSON, and their export into the collection.
//
// A file is one JSON object: "guid" (the asset GUID), "type" (the schema name of
// the definition type) and either "chunk" (the chunk's fields), "archetype" (the
// archetype's fields) or "pages" ([{"name", "records": [{"lineId", ...fields}]}],
// with "singleton": true for a single-page table). A store's paths are those under its folder, '/'-separated;
// the first component is the game's name. Fields are written by their marks:
// fix as its raw integer, absent strings as null, maps as [key, value] pairs.
#include <filesystem>
#include <string>
#include <vector>

#include "data/defs/def_binary_collection.h"
#include "data/defs/def_checker.h"
#include "data/defs/def_type_registry.h"

namespace qor {

// Reads every *.json file under `dir` in path order. A file that cannot be read
// or parsed is listed in `unreadable` with a message naming it; the rest load.
// An object without any of the keys above ("guid", "type", "chunk", "pages",
// "archetype") is another tool's file, such as an object template, and is passed over.
QorDefStore QorLoadDefStore(const std::filesystem::path& dir, const QorDefTypeRegistry& registry);

// Reads one file's JSON; FormatError naming `path` when it is malformed.
std::shared_ptr<QorDefFile> QorDefFileFromJson(const nlohmann::json& j, const std::string& path,
                                               const QorDefTypeRegistry& registry);
nlohmann::json QorDefFileToJson(const QorDefFile& file, const QorDefTypeRegistry& registry);
// The file form with each value as the JSON export gives it (its marks followed).
nlohmann::json QorDefFileToExportJson(const QorDefFile& file, const QorDefTypeRegistry& registry);

struct QorDefExport {
    QorDefBinaryCollection collection;
    QorPreloadConfCollection preload;
    std::vector<std::string> errors;
};

// One entry per definition file, at "<game>/<path under the game folder>" without
// its extension: a chunk or an archetype packed as its value, a record file as
// {"typeName", "singleton", "pages": {name: [rows]}}. Every definition of a
// preload type joins the preload list.
QorDefExport QorExportDefStore(const QorDefStore& store);

}  // namespace qor
