#pragma once
// The walk over a definition's dependencies that the definition handle and the
// preloader share: depth first, a definition's dependencies before it, each GUID
// once. A dependency cycle ends: the definitions in progress are marked, and a
// back edge is logged once with the GUIDs of the cycle and skipped.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "data/defs/def_binary_collection.h"
#include "foundation/log/qor_log_once.h"

namespace qor {

class QorConfDependencyWalk {
public:
    using DependencyVisit = std::function<void(const std::string& guid, const QorDefBinaryEntry& entry)>;
    using AssetVisit = std::function<void(const QorUnityAssetInfo& asset)>;

    // `name` and `stacktrace` go into the failure for a GUID the collection lacks.
    QorConfDependencyWalk(const QorDefBinaryCollection& collection, std::string name, std::string stacktrace)
        : collection_(collection), name_(std::move(name)), stacktrace_(std::move(stacktrace)) {}

    // Instead of the failure: called for a dependency GUID the collection lacks,
    // with the entry that lists it; the walk goes on without it.
    std::function<void(const QorDefBinaryEntry& from, const std::string& guid)> onMissing;

    // Calls `dependency` for each dependency after its own, then `asset` for the
    // entry's engine assets (so a dependency's assets come first); the entry then
    // counts as handed. Fails with "Cannot find conf dependency: <guid> of
    // <name><stacktrace>" for a missing GUID unless onMissing is set. Later walks
    // of the same object skip what earlier ones handed.
    void Walk(const QorDefBinaryEntry& entry, const DependencyVisit& dependency, const AssetVisit& asset);
    bool handed(const std::string& guid) const { return done_.contains(guid); }

private:
    void Visit(const QorDefBinaryEntry& entry, const DependencyVisit& dependency, const AssetVisit& asset);

    const QorDefBinaryCollection& collection_;
    std::string name_;
    std::string stacktrace_;
    std::set<std::string> done_;
    std::vector<std::string> inProgress_;
    QorLogOnce<std::string> reported_;
};

}  // namespace qor
