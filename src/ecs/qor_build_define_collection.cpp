/*
 * Loads the build's define list by name and keeps its own copy in a process-wide handle, which a
 * callback registered with the engine's process state empties again.
 */
#include "ecs/qor_build_define_collection.h"

#include "foundation/asset_interfaces/asset_library.h"
#include "foundation/errors/errors.h"
#include "platform/engine/base/process_state.h"

namespace qor {

engine::Handle<QorBuildDefineCollection>& QorBuildDefineCollection::instance() {
    static engine::Handle<QorBuildDefineCollection> current;
    return current;
}

void QorBuildDefineCollection::Load() {
    engine::Handle<engine::Object> loaded = QorAssets::library().LoadByName(Name);
    auto collection = loaded.As<QorBuildDefineCollection>();
    if (!collection) {
        QorAssets::UnloadAsync(loaded);
        throw Error(std::string("The asset ") + Name + " is not a build define collection.");
    }
    // The current instance is a separate object, so unloading the asset below does not take the
    // defines away. It is assigned only once name and defines are filled in.
    auto copy = engine::Handle<QorBuildDefineCollection>::Make();
    copy->SetName(collection->name());
    copy->defines = collection->defines;
    instance() = copy;
    QorAssets::UnloadAsync(loaded);
}

namespace {

const int kProcessState = engine::ProcessState::Register([] {
    QorBuildDefineCollection::instance() = nullptr;
    QorBuildDefineCollection::isReplayDefines = false;
});

}  // namespace

}  // namespace qor
