/*
 * Turns JSON definition files into file objects and back, and packs a loaded store into the binary
 * collection. In each direction the registry's type entry does the work on a definition's fields,
 * while the code here handles the layout around them. Loading and exporting both go file by file
 * and turn an Error into a listed message, so one bad file does not stop the others. The store
 * keeps only a pointer to the registry, which must therefore outlive it.
 */
#include "data/defs/def_store.h"

#include <fstream>
#include <sstream>

namespace qor {
namespace {

const QorDefTypeEntry& TypeNamed(const nlohmann::json& j, const std::string& path, const QorDefTypeRegistry& r) {
    if (!j.is_object()) throw FormatError(path + ": expected an object.");
    const auto t = j.find("type");
    if (t == j.end() || !t->is_string()) throw FormatError(path + ": no \"type\".");
    const QorDefTypeEntry* e = r.Find(t->get<std::string>());
    if (!e) throw FormatError(path + ": unknown definition type '" + t->get<std::string>() + "'.");
    return *e;
}

// The kind a file that failed to load was meant to be, when its JSON tells.
std::optional<QorConfType> KindOf(const nlohmann::json& j, const QorDefTypeRegistry& r) {
    // The JSON is still null when parsing failed, so a file with broken syntax gets no kind.
    if (!j.is_object()) return std::nullopt;
    // The body keys are tried before the type name, so a file with "pages" counts as a record file
    // even when its type is unknown.
    if (j.contains("pages")) return QorConfType::Record;
    if (j.contains("archetype")) return QorConfType::Archetype;
    if (j.contains("chunk")) return QorConfType::Chunk;
    if (const auto t = j.find("type"); t != j.end() && t->is_string())
        if (const auto* e = r.Find(t->get<std::string>()))
            return e->isRecord ? QorConfType::Record : e->isArchetype ? QorConfType::Archetype : QorConfType::Chunk;
    return std::nullopt;
}

// Another tool's JSON beside the definitions (an object template, a bundle group
// list): an object with keys, none of them a definition file's. An empty object
// may be a definition left unfinished, so it is still read and reported.
bool IsOtherFile(const nlohmann::json& j) {
    // A value that is no object, such as a top-level array, is not passed over: it goes on to
    // TypeNamed, which rejects it.
    if (!j.is_object() || j.empty()) return false;
    for (const char* key : {"guid", "type", "chunk", "pages", "archetype"})
        if (j.contains(key)) return false;
    return true;
}

// Cuts the extension only when the last dot comes after the last slash: "game/items.v2.json"
// becomes "game/items.v2", while "game/a.b/c" stays whole.
std::string EntryPath(const std::string& storePath) {
    const auto dot = storePath.rfind('.');
    const auto slash = storePath.rfind('/');
    return dot != std::string::npos && (slash == std::string::npos || dot > slash) ? storePath.substr(0, dot)
                                                                                   : storePath;
}

}  // namespace

// The registered type, not the keys present, decides which body is read: a chunk type reads
// "chunk" and ignores a "pages" key beside it. A missing body is read as an empty object or an
// empty page list. Type and guid are checked before anything is built.
std::shared_ptr<QorDefFile> QorDefFileFromJson(const nlohmann::json& j, const std::string& path,
                                               const QorDefTypeRegistry& registry) {
    const QorDefTypeEntry& type = TypeNamed(j, path, registry);
    const auto g = j.find("guid");
    if (g == j.end() || !g->is_string() || g->get<std::string>().empty()) throw FormatError(path + ": no \"guid\".");
    std::shared_ptr<QorDefFile> out;
    if (type.isArchetype) {
        auto file = std::make_shared<QorArchetypeFile>();
        auto conf = type.construct();
        type.fromJson(j.value("archetype", nlohmann::json::object()), *conf, path + ": archetype");
        file->archetype = std::dynamic_pointer_cast<QorArchetype>(conf);
        out = file;
    } else if (!type.isRecord) {
        auto file = std::make_shared<QorChunkFile>();
        auto conf = type.construct();
        type.fromJson(j.value("chunk", nlohmann::json::object()), *conf, path + ": chunk");
        file->chunk = std::dynamic_pointer_cast<QorChunk>(conf);
        // An entry that is neither record nor archetype is only presumed to be a chunk; the cast
        // gives null when the constructed object is something else.
        if (!file->chunk) throw FormatError(path + ": '" + std::string(type.schemaName) + "' is not a chunk type.");
        out = file;
    } else {
        std::shared_ptr<QorRecordFile> file;
        // The flag is kept as the class of the file object, which FileJson and PackRecordFile test
        // to write it out again.
        if (j.value("singleton", false))
            file = std::make_shared<QorSingletonRecordFile>();
        else
            file = std::make_shared<QorInstancedRecordFile>();
        // Kept on the file itself because a table without rows has no record to take the type
        // from.
        file->typeName = std::string(type.schemaName);
        const auto pages = j.value("pages", nlohmann::json::array());
        if (!pages.is_array()) throw FormatError(path + ": \"pages\" is not an array.");
        for (std::size_t p = 0; p < pages.size(); ++p) {
            const std::string where = path + ": pages[" + std::to_string(p) + "]";
            // value() on anything but an object throws the JSON library's own exception, so this
            // test comes first and names the page.
            if (!pages[p].is_object()) throw FormatError(where + ": expected an object.");
            QorRecordPage page;
            QorValueFromJson(pages[p].value("name", nlohmann::json()), page.name, where + ".name");
            const auto rows = pages[p].value("records", nlohmann::json::array());
            if (!rows.is_array()) throw FormatError(where + ".records: expected an array.");
            for (std::size_t i = 0; i < rows.size(); ++i) {
                // The second page's first row is reported as "game/items.json:
                // pages[1].records[0]".
                const std::string at = where + ".records[" + std::to_string(i) + "]";
                auto conf = type.construct();
                type.fromJson(rows[i], *conf, at);
                page.records.push_back(std::dynamic_pointer_cast<QorRecord>(conf));
            }
            file->pages.push_back(std::move(page));
        }
        out = file;
    }
    out->guid = g->get<std::string>();
    const auto slash = path.rfind('/');
    // The name is the last path component without its extension: "game/items/sword.json" gives
    // "sword".
    out->SetName(EntryPath(path.substr(slash == std::string::npos ? 0 : slash + 1)));
    return out;
}

namespace {

// The file form of `file` with each definition's value as `value` gives it.
template <class Value>
nlohmann::json FileJson(const QorDefFile& file, const QorDefTypeRegistry& registry, Value value) {
    nlohmann::json j{{"guid", file.guid}};
    auto typeOf = [&](const QorConf& c) -> const QorDefTypeEntry& {
        // Looked up from the object itself, so the "type" written follows what the file really
        // holds.
        const auto* e = registry.Find(c);
        if (!e) throw InvalidOperationError("The definition type of '" + QorTypeNameOf(c) + "' is not registered.");
        return *e;
    };
    if (const auto* archetypeFile = dynamic_cast<const QorArchetypeFile*>(&file)) {
        if (!archetypeFile->archetype)
            throw InvalidOperationError("The archetype file '" + file.name() + "' holds no archetype.");
        const auto& type = typeOf(*archetypeFile->archetype);
        j["type"] = type.schemaName;
        j["archetype"] = value(type, *archetypeFile->archetype);
        return j;
    }
    if (const auto* chunkFile = dynamic_cast<const QorChunkFile*>(&file)) {
        if (!chunkFile->chunk) throw InvalidOperationError("The chunk file '" + file.name() + "' holds no chunk.");
        const auto& type = typeOf(*chunkFile->chunk);
        j["type"] = type.schemaName;
        j["chunk"] = value(type, *chunkFile->chunk);
        return j;
    }
    // A reference cast throws std::bad_cast on a mismatch, so the archetype and chunk cases must
    // have returned before this.
    const auto& records = dynamic_cast<const QorRecordFile&>(file);
    j["singleton"] = dynamic_cast<const QorSingletonRecordFile*>(&file) != nullptr;
    // This name stands only for a table without rows; otherwise the loop below overwrites it with
    // the type of the last row.
    j["type"] = records.typeName ? *records.typeName : std::string();
    nlohmann::json pages = nlohmann::json::array();
    for (const auto& page : records.pages) {
        nlohmann::json rows = nlohmann::json::array();
        for (const auto& r : page.records) {
            const auto& type = typeOf(*r);
            j["type"] = type.schemaName;
            rows.push_back(value(type, *r));
        }
        pages.push_back({{"name", QorValueToJson(page.name)}, {"records", std::move(rows)}});
    }
    j["pages"] = std::move(pages);
    return j;
}

}  // namespace

nlohmann::json QorDefFileToJson(const QorDefFile& file, const QorDefTypeRegistry& registry) {
    return FileJson(file, registry, [](const QorDefTypeEntry& t, const QorConf& c) { return t.toJson(c); });
}

nlohmann::json QorDefFileToExportJson(const QorDefFile& file, const QorDefTypeRegistry& registry) {
    return FileJson(file, registry, [](const QorDefTypeEntry& t, const QorConf& c) { return t.exportJson(c); });
}

QorDefStore QorLoadDefStore(const std::filesystem::path& dir, const QorDefTypeRegistry& registry) {
    QorDefStore store;
    store.registry = &registry;
    std::error_code ec;
    std::vector<std::filesystem::path> paths;
    // With the error code overloads, a failure to open or advance ends the walk instead of
    // throwing, so the code has to be tested after the loop as well.
    for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file() && it->path().extension() == ".json") paths.push_back(it->path());
    }
    // An unreadable folder fails the whole load, unlike an unreadable file, since the list of
    // paths would be incomplete.
    if (ec) throw IoError("Cannot read the definition folder '" + dir.string() + "': " + ec.message());
    // Directory iteration has no specified order; sorting makes the order of loading and of the
    // reported failures repeatable.
    std::sort(paths.begin(), paths.end());
    for (const auto& p : paths) {
        // The generic form uses '/' on Windows too, which EntryPath and the file name lookup rely
        // on.
        const std::string rel = std::filesystem::relative(p, dir).generic_string();
        // Declared outside the try block so that the handler can still look at what was parsed.
        nlohmann::json j;
        try {
            std::ifstream in(p, std::ios::binary);
            if (!in) throw FormatError(rel + ": cannot be opened.");
            try {
                j = nlohmann::json::parse(in);
            } catch (const nlohmann::json::exception& e) {
                // Rethrown as FormatError because the outer handler takes only Error; a parser
                // exception would otherwise end the load.
                throw FormatError(rel + ": " + e.what());
            }
            if (IsOtherFile(j)) continue;
            store.files[rel] = QorDefFileFromJson(j, rel, registry);
        } catch (const Error& e) {
            // A file with "pages" but no "guid" is listed here as a record file.
            store.unreadable.push_back({rel, e.what(), KindOf(j, registry)});
        }
    }
    return store;
}

namespace {

// Null means either another kind of file or one whose definition is not set; the export skips both
// without an error.
const QorConf* SingleConfOf(const QorDefFile& file) {
    if (const auto* c = dynamic_cast<const QorChunkFile*>(&file)) return c->chunk.get();
    if (const auto* a = dynamic_cast<const QorArchetypeFile*>(&file)) return a->archetype.get();
    return nullptr;
}

// A record file as the scripts read it: its type name, whether it is a singleton
// table, and its pages by name, each the list of its rows.
std::vector<std::uint8_t> PackRecordFile(const QorRecordFile& file, const QorDefTypeRegistry& registry,
                                         const QorDefTypeEntry*& type) {
    QorDefPacker p;
    // A table's size is written ahead of its pairs, so this number must match the keys that
    // follow: "typeName", "singleton" and "pages".
    p.Table(3);
    p.Str("typeName");
    QorPackValue(p, file.typeName);
    p.Str("singleton");
    p.Bool(dynamic_cast<const QorSingletonRecordFile*>(&file) != nullptr);
    p.Str("pages");
    p.Table(file.pages.size());
    for (const auto& page : file.pages) {
        p.Str(page.name.value_or(std::string()));
        p.Table(page.records.size());
        std::int64_t row = 0;
        for (const auto& r : page.records) {
            // Rows are keyed from 1: a page with two rows gets the keys 1 and 2.
            p.Int(++row);
            const QorDefTypeEntry* rowType = r ? registry.Find(*r) : nullptr;
            // A null row ends here too. The exception drops the entire file from the export, and
            // the caller adds the path to the message.
            if (!rowType) throw InvalidOperationError("a row's definition type is not registered.");
            // Leaves the caller with the type of the last row; without rows, the type found by the
            // table's name stays.
            type = rowType;
            rowType->packInto(p, *r);
        }
    }
    return QorFinishPackedDefinition(p);
}

}  // namespace

// One entry per definition file: a chunk or an archetype as its value, a record
// file as its pages of rows.
QorDefExport QorExportDefStore(const QorDefStore& store) {
    QorDefExport out;
    for (const auto& [path, file] : store.files) {
        // A missing file object, or a store without a registry, is skipped without an error.
        if (!file || !store.registry) continue;
        const std::string entryPath = EntryPath(path);
        const QorDefTypeEntry* type = nullptr;
        try {
            std::vector<std::uint8_t> content;
            if (const auto* records = dynamic_cast<const QorRecordFile*>(file.get())) {
                // May be null for an unregistered name. A table without rows is still exported
                // then, but cannot join the preload list.
                type = store.registry->Find(records->typeName.value_or(std::string()));
                content = PackRecordFile(*records, *store.registry, type);
            } else if (const QorConf* conf = SingleConfOf(*file)) {
                type = store.registry->Find(*conf);
                if (!type) {
                    out.errors.push_back(path + ": the definition type is not registered.");
                    continue;
                }
                content = type->pack(*conf);
            } else {
                continue;
            }
            // Added only once packing has succeeded, so a failure leaves no partial entry behind.
            out.collection.entries.emplace_back(entryPath, file->guid, std::move(content));
        } catch (const Error& e) {
            out.errors.push_back(path + ": " + e.what());
            continue;
        }
        // Failed files have already continued the loop, so a preload entry has its counterpart in
        // the collection under the same path and guid.
        if (type && type->marks.preload) out.preload.entries.push_back({entryPath, file->guid});
    }
    // Must follow the loop, when the last entry is in place.
    out.collection.OnAfterDeserialize();
    return out;
}

}  // namespace qor
