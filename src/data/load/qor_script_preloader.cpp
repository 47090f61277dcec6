/*
 * Hands the listed definitions to the script state in three passes over the same entries: refs,
 * tables, completions. The script phase enters through QorScriptDefinitions, which finds the load
 * context of the current play mode and turns a thrown error into a failed start-up. Dependencies
 * are found by a walk over the definition collection, which also remembers what was already handed
 * over.
 */
#include "data/load/qor_script_preloader.h"

#include <exception>
#include "data/load/qor_conf_dependency_walk.h"
#include "data/load/qor_load_manager.h"

#include "foundation/errors/errors.h"
#include "foundation/log/qor_logger.h"
#include "platform/engine/base/engine_log.h"
#include "runtime/loop/qor_game_launcher.h"
#include "runtime/loop/qor_play_mode.h"

namespace qor {

namespace {

// Gives null when the launcher, the play mode or a load manager of the expected type is absent;
// both callers test for that.
QorLoadContext* CurrentContext() {
    QorPlayMode* playMode = QorGameLauncher::instance ? QorGameLauncher::instance->playMode() : nullptr;
    auto* manager = playMode ? dynamic_cast<QorLoadManager*>(playMode->loadManager()) : nullptr;
    return manager ? manager->context() : nullptr;
}

}  // namespace

void QorScriptPreloader::Load(lua_State* L, QorLoadContext& context, const std::string& gameName) {
    const QorPreloadConfCollection* preloads = context.preloadConfCollection();
    const QorDefBinaryCollection* collection = context.defBinaryCollection();
    // The list is dropped however the pass ends.
    struct Release {
        QorLoadContext& context;
        ~Release() { context.ReleasePreloadCollection(); }
    } release{context};
    if (preloads != nullptr) {
        const auto entries = preloads->GetGameEntries(gameName);
        // Every listed entry is checked first, so a missing one leaves nothing half handed.
        for (const auto& [key, entry] : entries) {
            if (collection == nullptr || collection->GetContentEntryByGUID(entry.guid) == nullptr) {
                throw Error("PreloadConf can not find in ddbcollection.\nguid: " + entry.guid);
            }
        }
        QorContentDelivery& out = context.delivery();
        // All refs are generated before the first table, and completions wait until the last table
        // is out.
        for (const auto& [key, entry] : entries) out.GenerateConfRef(L, entry.guid);
        if (collection != nullptr) {
            QorConfDependencyWalk walk(*collection, {}, {});
            walk.onMissing = [](const QorDefBinaryEntry& from, const std::string& guid) {
                engine::LogWarning(from.path + ", can't find " + guid);
            };
            const auto table = [&](const std::string& guid, const QorDefBinaryEntry& entry) {
                out.GenerateConfTable(L, guid, entry.content);
            };
            for (const auto& [key, listed] : entries) {
                // An entry may already have gone out as a dependency. If A and B are listed in
                // that order and A depends on B, walking A hands over B, then A follows, and B is
                // skipped here.
                if (walk.handed(listed.guid)) continue;
                const QorDefBinaryEntry* entry = collection->GetContentEntryByGUID(listed.guid);
                if (entry == nullptr) throw Error("PreloadConf can not find in ddbcollection.\nguid: " + listed.guid);
                // The walk hands over the dependencies only, so the entry's own table follows it.
                // Engine assets met on the way are ignored.
                walk.Walk(*entry, table, [](const QorUnityAssetInfo&) {});
                table(listed.guid, *entry);
            }
        }
        for (const auto& [key, entry] : entries) out.CompleteConfPreload(L, entry.guid, key);
    }
}

std::optional<std::vector<std::uint8_t>> QorScriptDefinitions::ScriptCompDefinitions() {
    QorLoadContext* context = CurrentContext();
    const QorDefBinaryCollection* collection = context ? context->defBinaryCollection() : nullptr;
    // Empty content is reported like a missing collection, as no value.
    if (collection == nullptr || collection->scriptCompDefinitionContent.empty()) return std::nullopt;
    return collection->scriptCompDefinitionContent;
}

bool QorScriptDefinitions::Preload(lua_State* L) {
    QorLoadContext* context = CurrentContext();
    // Without a load context there is nothing to preload, which counts as success.
    if (context == nullptr) return true;
    // Inside the script start-up a throw would end the host: the failure is
    // logged and fails the start-up.
    try {
        // The launcher and play mode need no null test here, since a context was reached through
        // them.
        QorScriptPreloader::Load(L, *context, QorGameLauncher::instance->playMode()->gameName());
    } catch (const std::exception& e) {
        QorLogger::Log(QorLogType::Error, {"QOR"}, nullptr, e.what());
        return false;
    }
    return true;
}

}  // namespace qor
