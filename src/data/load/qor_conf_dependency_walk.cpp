/*
 * Walks the dependency graph by recursion. Walk opens the path with the requested entry and Visit
 * descends; inProgress_ is the path from there to the current definition, done_ the finished
 * GUIDs, kept between walks.
 */
#include "data/load/qor_conf_dependency_walk.h"

#include <algorithm>

#include "foundation/errors/errors.h"
#include "foundation/log/qor_logger.h"

namespace qor {

void QorConfDependencyWalk::Walk(const QorDefBinaryEntry& entry, const DependencyVisit& dependency,
                                 const AssetVisit& asset) {
    inProgress_.push_back(entry.guid);
    Visit(entry, dependency, asset);
    inProgress_.pop_back();
    done_.insert(entry.guid);
}

void QorConfDependencyWalk::Visit(const QorDefBinaryEntry& entry, const DependencyVisit& dependency,
                                  const AssetVisit& asset) {
    for (const std::string& guid : entry.dependencies.confDependencies) {
        if (done_.contains(guid)) continue;
        const auto open = std::find(inProgress_.begin(), inProgress_.end(), guid);
        if (open != inProgress_.end()) {
            // With the path A, B, C and C listing B, the text starts at B and reads "B -> C -> B";
            // A only leads to the cycle and is left out.
            std::string cycle;
            for (auto it = open; it != inProgress_.end(); ++it) cycle += *it + " -> ";
            cycle += guid;
            if (reported_.First(cycle))
                QorLogger::Log(QorLogType::Error, {"QOR"}, nullptr, "Conf dependency cycle: " + cycle);
            continue;
        }
        const QorDefBinaryEntry* found = collection_.GetContentEntryByGUID(guid);
        if (found == nullptr) {
            if (!onMissing) throw Error("Cannot find conf dependency: " + guid + " of " + name_ + stacktrace_);
            onMissing(entry, guid);
            continue;
        }
        inProgress_.push_back(guid);
        Visit(*found, dependency, asset);
        inProgress_.pop_back();
        // Marked before the callback, so handed() is already true inside it.
        done_.insert(guid);
        dependency(guid, *found);
    }
    // Assets are not filtered: one listed by two definitions is handed over twice.
    for (const QorUnityAssetInfo& info : entry.dependencies.unityAssetDependencies) asset(info);
}

}  // namespace qor
