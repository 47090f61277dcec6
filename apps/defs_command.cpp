/*
 * Checks, packs and exports folders of definition files, and lists, creates and inspects single
 * definitions. The folder tools go through WithStore, which registers the build's types, loads the
 * folder and hands the store to Check, Pack or Export. ShowNodes, ListDefTypes and NewDef need no
 * store and fill a registry of their own. Problems in individual files are mostly collected and
 * reported at the end, so one bad file does not hide the results of the others. Every tool returns
 * its exit code as a plain int.
 */
#include "defs_command.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "data/defs/def_store.h"
#include "data/graphs/behaviour_tree.h"
#include "data/graphs/flow_graph.h"
#include "data/graphs/scenario_graph.h"
#include "game/content/nodes/flow_event_nodes.h"
#include "presentation/game/comps/script_comp_definitions.h"
#include "program/qor_def_types.h"

namespace qor::app {
namespace {

// The page a new many-page table starts with.
constexpr std::string_view kNewInstancedPageName = "Page1";

// Indents by two spaces a level through the "%*s" padding of an empty string. At depth 1 the name
// starts after 2 spaces, and its errors and child nodes after 4.
void PrintNode(const DirectoryNode& node, int depth) {
    std::printf("%*s%s\n", depth * 2, "", node.GetName().c_str());
    for (const auto& d : node.errorDetails())
        for (const auto& t : d.errorTexts) std::printf("%*s- %s\n", depth * 2 + 2, "", t.c_str());
    for (const auto* c : node.GetChildNodes()) PrintNode(*c, depth + 1);
}

// The three checks return nothing here; their findings are read afterwards from the trees the
// checker holds, so the checks have to run before the loop.
int Check(const QorDefStore& store) {
    QorDefChecker::CheckChunks(store, "");
    QorDefChecker::CheckRecords(store, "");
    QorDefChecker::CheckArchetypes(store, "");
    std::size_t findings = 0;
    for (const auto* tree : QorDefChecker::GetErrorDetailTrees()) {
        if (!tree) continue;
        std::printf("%s\n", tree->GetName().c_str());
        // The tree's name, printed above, stands for the root, so printing starts with the root's
        // children at depth 1.
        for (const auto* c : tree->GetRootNode().GetChildNodes()) PrintNode(*c, 1);
        // Counts single error texts, not nodes or details: one detail with three texts adds 3.
        for (const auto* d : tree->GetRootNode().GetErrorDetailsIncludingChildren()) findings += d->errorTexts.size();
    }
    // The file count includes the files that could not be read.
    std::printf("%zu files, %zu findings\n", store.files.size() + store.unreadable.size(), findings);
    return findings == 0 ? 0 : 1;
}

// The flush pushes buffered bytes out before the result is decided, so a full disk is reported
// here and not lost when the stream closes. A failed open takes the same path, as the stream then
// stays in its fail state.
bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (file.flush()) return true;
    std::fprintf(stderr, "qor: cannot write '%s'\n", path.c_str());
    return false;
}

// OUT with its extension replaced by ".preload" (appended when it already is one).
std::string PreloadPath(const std::string& out) {
    // "defs.asset" and "defs" both give "defs.preload", while "defs.preload" gives
    // "defs.preload.preload". The appended form keeps the preload list from overwriting the
    // collection, which is written to OUT itself.
    std::filesystem::path p(out);
    if (p.extension() == ".preload") return out + ".preload";
    return p.replace_extension(".preload").string();
}

// Errors in single definitions do not stop the packing: both collections are still written, then
// the errors are printed and the exit code is 1. A caller must therefore look at the exit code and
// not only at whether the files exist.
int Pack(const QorDefStore& store, const std::string& out) {
    QorDefExport result = QorExportDefStore(store);
    // Added to the exported collection here, and it has to be in place before Save turns the
    // collection into bytes.
    result.collection.scriptCompDefinitionContent = QorScriptCompDefinitionContent();
    for (const auto& u : store.unreadable) result.errors.push_back(u.message);
    std::string collectionPath = out;
    std::string preloadPath = PreloadPath(out);
    // With an error code, is_directory gives false for a path that does not exist instead of
    // throwing, so a new OUT is treated as a file name.
    std::error_code ec;
    if (std::filesystem::is_directory(out, ec)) {
        // A content folder's Assets: each collection under its asset name.
        const std::filesystem::path folder(out);
        collectionPath = (folder / (std::string(QorDefBinaryCollection::Name) + ".asset")).string();
        preloadPath = (folder / (std::string(QorPreloadConfCollection::Name) + ".asset")).string();
    }
    // The collection goes first; if it cannot be written, the preload list is not attempted.
    if (!WriteFile(collectionPath, result.collection.Save()) || !WriteFile(preloadPath, result.preload.Save()))
        return 1;
    for (const auto& e : result.errors) std::fprintf(stderr, "qor: %s\n", e.c_str());
    std::printf("%zu entries, %zu preloaded, written to %s and %s\n", result.collection.entries.size(),
                result.preload.entries.size(), collectionPath.c_str(), preloadPath.c_str());
    return result.errors.empty() ? 0 : 1;
}

// Every readable file's export, keyed by its entry path; unreadable files are
// reported and make the exit code 1, the rest are still written.
int Export(const QorDefStore& store, const std::string& out) {
    // Starts as an object so that a folder without readable files exports "{}" and not "null".
    nlohmann::json all = nlohmann::json::object();
    std::vector<std::string> errors;
    for (const auto& u : store.unreadable) errors.push_back(u.message);
    for (const auto& [path, file] : store.files) {
        try {
            const auto dot = path.rfind('.');
            // "units/tank.json" is stored under "units/tank". The right side of the assignment is
            // evaluated first, so a file whose export throws leaves no empty entry under its key.
            all[dot == std::string::npos ? path : path.substr(0, dot)] = QorDefFileToExportJson(*file, *store.registry);
        } catch (const Error& e) {
            errors.push_back(path + ": " + e.what());
        }
    }
    const std::string text = all.dump(2) + "\n";
    // When the output cannot be written, the run ends here and the collected errors are not
    // printed.
    if (!WriteFile(out, std::vector<std::uint8_t>(text.begin(), text.end()))) return 1;
    for (const auto& e : errors) std::fprintf(stderr, "qor: %s\n", e.c_str());
    std::printf("%zu definition files exported to %s\n", all.size(), out.c_str());
    return errors.empty() ? 0 : 1;
}

// Runs `tool` on the store of `folder`, read with every definition type of the
// build; the registry lives as long as the store.
template <class Tool>
int WithStore(const std::string& folder, Tool tool) {
    // Must stay declared before the store, which keeps a pointer to it that Export follows; locals
    // are destroyed in reverse order.
    QorDefTypeRegistry registry;
    QorRegisterAllDefTypes(registry);
    const QorDefStore store = QorLoadDefStore(folder, registry);
    return tool(store);
}

// The archetype mark wins over the record mark. NewDef tests them in the same order, so the kind
// it prints matches the file it makes.
const char* KindOf(const QorDefTypeEntry& e) {
    if (e.isArchetype) return "archetype";
    return e.isRecord ? "record" : "chunk";
}

// A type the create menus offer: one with a menu entry.
bool Creatable(const QorDefTypeEntry& e) { return !e.marks.gameName.empty(); }

// 32 lower-case hexadecimal digits, as the engine writes asset GUIDs.
std::string NewGuid() {
    std::random_device device;
    std::string guid;
    // 16 divides the device's range of 2^32 values evenly, so each digit is equally likely.
    for (int i = 0; i < 32; ++i) guid += "0123456789abcdef"[device() % 16];
    return guid;
}

// The graph a chunk holds, or null.
graph::Graph* GraphOf(QorChunk& chunk) {
    // The result points into the chunk, which keeps ownership: it must not be deleted or used
    // after the chunk is gone. A new kind of graph chunk needs its own cast here before ShowNodes
    // can print it.
    if (auto* c = dynamic_cast<flow::QorFlowGraphChunk*>(&chunk)) return &c->data;
    // This chunk holds its graph through a pointer, so the result can be null even though the type
    // matches; the caller treats that as no graph.
    if (auto* c = dynamic_cast<nodes::BuffFlowGraphChunk*>(&chunk)) return c->data.get();
    if (auto* c = dynamic_cast<ai::QorBTChunk*>(&chunk)) return &c->data;
    if (auto* c = dynamic_cast<scenario::QorScenarioGraphChunk*>(&chunk)) return &c->data;
    return nullptr;
}

void PrintPorts(const char* direction, const flow::PortMap& ports) {
    for (const auto& [id, port] : ports)
        std::printf("    %s '%s' %s\n", direction, id.c_str(), port->valueType.c_str());
}

// Each line of the node's editor text behind "| ".
void PrintText(const std::string& text) {
    // Without this test an empty text would print one bare "| " line.
    if (text.empty()) return;
    std::size_t at = 0;
    while (true) {
        const std::size_t end = text.find('\n', at);
        // "a\nb" prints two lines. "a\n" also prints two, the second one empty, because the search
        // goes on behind the last break; substr accepts a start equal to the size.
        std::printf("    | %s\n", text.substr(at, end == std::string::npos ? std::string::npos : end - at).c_str());
        if (end == std::string::npos) break;
        at = end + 1;
    }
}

}  // namespace

// Loads one file without a store, digs the graph out of its chunk and prints it. Validation
// problems are listed first but do not cut the listing short; they only turn the exit code into 1.
int ShowNodes(const std::string& file) {
    QorDefTypeRegistry registry;
    QorRegisterAllDefTypes(registry);
    std::shared_ptr<QorDefFile> def;
    try {
        std::ifstream in(file, std::ios::binary);
        // Thrown inside the try so that a missing file, bad JSON and a definition that does not
        // load are all reported by the one handler below.
        if (!in) throw IoError("cannot read '" + file + "'");
        def = QorDefFileFromJson(nlohmann::json::parse(in), file, registry);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "qor: %s\n", e.what());
        return 1;
    }
    auto* chunkFile = dynamic_cast<QorChunkFile*>(def.get());
    // Archetype and record files fail the cast to a chunk file and end as "holds no graph". The
    // pointer stays valid because def owns the file until the function returns.
    graph::Graph* graph = chunkFile && chunkFile->chunk ? GraphOf(*chunkFile->chunk) : nullptr;
    if (!graph) {
        std::fprintf(stderr, "qor: '%s' holds no graph\n", file.c_str());
        return 1;
    }
    const std::vector<std::string> problems = graph->Validate();
    for (const auto& p : problems) std::printf("error: %s\n", p.c_str());
    std::printf("%s: %zu nodes, %zu connections\n", graph->displayName().c_str(), graph->nodeCount(),
                graph->connectionCount());
    for (std::size_t i = 0; i < graph->nodeCount(); ++i) {
        const graph::Node& node = graph->nodeAt(i);
        const std::string_view category = node.editorCategory();
        std::printf("  %s '%s' (%s) [%s]\n", node.ID.value_or("").c_str(), node.name().c_str(), node.typeName().c_str(),
                    category.empty() ? "-" : std::string(category).c_str());
        // Ports are printed for flow nodes only; other nodes, such as those of a behaviour tree,
        // show just their heading and text.
        if (const auto* flowNode = dynamic_cast<const flow::FlowNode*>(&node)) {
            PrintPorts("in", flowNode->inputPorts);
            PrintPorts("out", flowNode->outputPorts);
        }
        PrintText(node.summary());
    }
    return problems.empty() ? 0 : 1;
}

// One tab-separated line for each type, with "-" filling an empty menu or preload column so that
// the number of columns stays the same.
int ListDefTypes() {
    QorDefTypeRegistry registry;
    QorRegisterAllDefTypes(registry);
    for (const auto* e : registry.All()) {
        const std::string menu = e->marks.gameName.empty()
                                     ? std::string("-")
                                     : std::string(e->marks.gameName) + ":" + std::string(e->marks.category);
        std::printf("%s\t%s\t%s\t%s\n", std::string(e->schemaName).c_str(), KindOf(*e), menu.c_str(),
                    e->marks.preload ? "preloaded" : "-");
    }
    return 0;
}

// Goes through every refusal first, builds the definition in memory, and touches the disk only
// once the full text is ready. A type that cannot be created or a failing conversion to JSON
// therefore leaves no file behind.
int NewDef(const std::string& typeName, const std::string& file, const std::string& guid) {
    QorDefTypeRegistry registry;
    QorRegisterAllDefTypes(registry);
    const QorDefTypeEntry* type = registry.Find(typeName);
    if (!type) {
        std::fprintf(stderr, "qor: '%s' is no definition type (qor defs types lists them)\n", typeName.c_str());
        return 1;
    }
    if (!Creatable(*type)) {
        std::fprintf(stderr, "qor: the %s type '%s' has no create menu\n", KindOf(*type), typeName.c_str());
        return 1;
    }
    std::error_code ec;
    // A lookup that fails, for example for lack of access, counts as existing, so nothing is
    // written when the state of the path is unknown.
    if (std::filesystem::exists(file, ec) || ec) {
        std::fprintf(stderr, "qor: '%s' already exists; it is left as it is\n", file.c_str());
        return 1;
    }
    std::shared_ptr<QorDefFile> out;
    if (type->isArchetype) {
        auto f = std::make_shared<QorArchetypeFile>();
        // construct returns the common base type, so each branch casts to the base that its kind
        // of file stores.
        f->archetype = std::dynamic_pointer_cast<QorArchetype>(type->construct());
        out = f;
    } else if (type->isRecord) {
        // A new table: one page (a singleton table's is its main page) holding one new row.
        std::shared_ptr<QorRecordFile> f;
        std::string page(kNewInstancedPageName);
        if (type->isSingleton) {
            f = std::make_shared<QorSingletonRecordFile>();
            // A singleton table has a fixed name for its main page, so the default page name is
            // replaced.
            page = QorSingletonRecordFile::ValidMainPageName;
        } else {
            f = std::make_shared<QorInstancedRecordFile>();
        }
        f->typeName = std::string(type->schemaName);
        f->pages.push_back({page, {std::dynamic_pointer_cast<QorRecord>(type->construct())}});
        out = f;
    } else {
        auto f = std::make_shared<QorChunkFile>();
        f->chunk = std::dynamic_pointer_cast<QorChunk>(type->construct());
        out = f;
    }
    // A given GUID goes into the file unchanged.
    out->guid = guid.empty() ? NewGuid() : guid;
    const std::string text = QorDefFileToJson(*out, registry).dump(2) + "\n";
    // Made only where nothing is: a file that appeared meanwhile is not overwritten.
    std::FILE* f = std::fopen(file.c_str(), "wx");
    if (!f) {
        std::fprintf(stderr, "qor: cannot create '%s'\n", file.c_str());
        return 1;
    }
    const bool written = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    // fclose stands first so that the file is closed even after a short write. Its own result
    // matters too, since buffered bytes may reach the disk only at that point.
    if (std::fclose(f) != 0 || !written) {
        std::fprintf(stderr, "qor: cannot write '%s'\n", file.c_str());
        // The exclusive open above created this file, so removing the partial one cannot delete
        // somebody's earlier work.
        std::filesystem::remove(file, ec);
        return 1;
    }
    std::printf("%s written: a new %s of type %s, guid %s\n", file.c_str(), KindOf(*type), typeName.c_str(),
                out->guid.c_str());
    return 0;
}

int CheckDefs(const std::string& folder) {
    return WithStore(folder, [](const QorDefStore& store) { return Check(store); });
}

int PackDefs(const std::string& folder, const std::string& out) {
    // Capturing by reference is fine here because WithStore runs the lambda before it returns.
    return WithStore(folder, [&out](const QorDefStore& store) { return Pack(store, out); });
}

int ExportDefs(const std::string& folder, const std::string& out) {
    return WithStore(folder, [&out](const QorDefStore& store) { return Export(store, out); });
}

}  // namespace qor::app
