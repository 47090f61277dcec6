#include "defs_command.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "animation/model/qor_animation_chunks.h"
#include "commands/qor_builtin_archetypes.h"
#include "data/defs/def_framework_types.h"
#include "data/defs/def_store.h"
#include "data/graphs/graph_def_types.h"
#include "presentation/game/comps/game_archetypes.h"
#include "presentation/game/comps/script_comp_definitions.h"
#include "services/hotfix/qor_hotfix.h"
#include "services/sound/qor_audio_event_relation_chunk.h"

namespace qor::app {
namespace {

void PrintNode(const DirectoryNode& node, int depth) {
    std::printf("%*s%s\n", depth * 2, "", node.GetName().c_str());
    for (const auto& d : node.errorDetails())
        for (const auto& t : d.errorTexts) std::printf("%*s- %s\n", depth * 2 + 2, "", t.c_str());
    for (const auto* c : node.GetChildNodes()) PrintNode(*c, depth + 1);
}

int Check(const QorDefStore& store) {
    QorDefChecker::CheckChunks(store, "");
    QorDefChecker::CheckRecords(store, "");
    QorDefChecker::CheckArchetypes(store, "");
    std::size_t findings = 0;
    for (const auto* tree : QorDefChecker::GetErrorDetailTrees()) {
        if (!tree) continue;
        std::printf("%s\n", tree->GetName().c_str());
        for (const auto* c : tree->GetRootNode().GetChildNodes()) PrintNode(*c, 1);
        for (const auto* d : tree->GetRootNode().GetErrorDetailsIncludingChildren()) findings += d->errorTexts.size();
    }
    std::printf("%zu files, %zu findings\n", store.files.size() + store.unreadable.size(), findings);
    return findings == 0 ? 0 : 1;
}

bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (file.flush()) return true;
    std::fprintf(stderr, "qor: cannot write '%s'\n", path.c_str());
    return false;
}

// OUT with its extension replaced by ".preload" (appended when it already is one).
std::string PreloadPath(const std::string& out) {
    std::filesystem::path p(out);
    if (p.extension() == ".preload") return out + ".preload";
    return p.replace_extension(".preload").string();
}

int Pack(const QorDefStore& store, const std::string& out) {
    QorDefExport result = QorExportDefStore(store);
    result.collection.scriptCompDefinitionContent = QorScriptCompDefinitionContent();
    for (const auto& u : store.unreadable) result.errors.push_back(u.message);
    const std::string preloadPath = PreloadPath(out);
    if (!WriteFile(out, result.collection.Save()) || !WriteFile(preloadPath, result.preload.Save())) return 1;
    for (const auto& e : result.errors) std::fprintf(stderr, "qor: %s\n", e.c_str());
    std::printf("%zu entries, %zu preloaded, written to %s and %s\n", result.collection.entries.size(),
                result.preload.entries.size(), out.c_str(), preloadPath.c_str());
    return result.errors.empty() ? 0 : 1;
}

// Runs `tool` on the store of `folder`, read with every definition type of the
// build; the registry lives as long as the store.
template <class Tool>
int WithStore(const std::string& folder, Tool tool) {
    QorDefTypeRegistry registry;
    QorRegisterFrameworkDefTypes(registry);
    QorRegisterAnimationDefTypes(registry);
    QorRegisterGraphDefTypes(registry);
    QorRegisterHotfixDefTypes(registry);
    QorRegisterSoundDefTypes(registry);
    QorRegisterBuiltinArchetypes(registry);
    QorRegisterGameArchetypes(registry);
    const QorDefStore store = QorLoadDefStore(folder, registry);
    return tool(store);
}

}  // namespace

int CheckDefs(const std::string& folder) {
    return WithStore(folder, [](const QorDefStore& store) { return Check(store); });
}

int PackDefs(const std::string& folder, const std::string& out) {
    return WithStore(folder, [&out](const QorDefStore& store) { return Pack(store, out); });
}

}  // namespace qor::app
