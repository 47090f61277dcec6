/*
 * Carries a definition request from lookup to the scripts. DoLoad copies the contents and starts
 * the asset loads, IsLoaded tells when to go on, and CompleteLoadTask makes the script calls from
 * the copies, without looking at the collection again.
 */
#include "data/load/qor_conf_load_handle.h"

#include <exception>

#include "data/load/qor_conf_dependency_walk.h"
#include "foundation/errors/errors.h"

namespace qor {

void QorConfLoadHandle::DoLoad() {
    const QorDefBinaryEntry* entry = nullptr;
    // Failures of the lookup are rethrown with the name and stack trace of the request. An entry
    // that is merely absent throws nothing and gets its own message below.
    try {
        const QorDefBinaryCollection* collection = context_.defBinaryCollection();
        if (collection == nullptr) throw InvalidOperationError("no definition collection is loaded");
        entry = loadByGuid_ ? collection->GetContentEntryByGUID(name_) : collection->GetContentEntryByPath(name_);
    } catch (const std::exception& e) {
        throw Error("Error loading conf '" + name_ + "': " + e.what() + stacktrace_);
    }
    if (entry == nullptr) throw Error("Cannot find conf at path: " + name_ + stacktrace_);
    data_ = entry->content;
    QorConfDependencyWalk walk(*context_.defBinaryCollection(), name_, stacktrace_);
    walk.Walk(
        *entry,
        [&](const std::string& guid, const QorDefBinaryEntry& dependency) {
            dependencyGroup_.emplace_back(guid, dependency.content);
        },
        [&](const QorUnityAssetInfo& asset) { unityAssetLoadingGroup_.Load(context_, asset, priority_); });
}

bool QorConfLoadHandle::IsLoaded(QorReplay*, QorFrameInfo& frame) {
    // In playback the record alone decides, whatever the state of the asset loads.
    if (context_.isPlaybackMode) return frame.loadedIds.Contains(id());
    return unityAssetLoadingGroup_.AllDone();
}

void QorConfLoadHandle::CompleteLoadTask(lua_State* L) {
    QorContentDelivery& out = context_.delivery();
    unityAssetLoadingGroup_.Deliver(context_, L);
    // All refs exist before the first table is made, so no table is generated ahead of the ref of
    // another definition in the group.
    for (const auto& [guid, content] : dependencyGroup_) out.GenerateConfRef(L, guid);
    // The definition goes by the name it was requested with, which may be a path; dependencies go
    // by GUID.
    out.GenerateConfRef(L, name_);
    for (const auto& [guid, content] : dependencyGroup_) out.GenerateConfTable(L, guid, content);
    out.GenerateConfTable(L, name_, data_);
    out.CompleteConfLoad(L, name_, futureRef_, type_);
    for (const auto& [guid, content] : dependencyGroup_) out.ReleaseConfRef(L, guid);
    out.ReleaseConfRef(L, name_);
}

}  // namespace qor
