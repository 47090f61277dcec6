/*
 * Loads a window's template and hands its control to the scripts. DoLoad requests the asset,
 * IsLoaded prepares the control once it is there, and CompleteLoadTask registers it. A null
 * loadedControl_ carries the failure from the second stage to the third.
 */
#include "data/load/qor_gui_load_handle.h"

#include "data/load/qor_gui_collection.h"
#include "data/load/qor_unity_asset_loading_group.h"
#include "foundation/errors/errors.h"
#include "foundation/log/qor_logger.h"
#include "foundation/util/qor_service.h"

namespace qor {

void QorGuiLoadHandle::DoLoad() {
    const QorGuiCollection* collection = context_.guiCollection();
    // A missing collection and an unknown path end in the same error.
    const QorGuiEntry* entry = collection != nullptr ? collection->GetOrAddContentEntryByPath(name_) : nullptr;
    if (entry == nullptr) throw Error("Cannot find gui window at path: " + name_ + stacktrace_);
    loadingInfo_ = entry->controlInfo;
    loadingRequest_ = QorRequestUnityAsset(context_, loadingInfo_, priority_);
}

// More than a query: the call that returns true also adds the object, so a further call would add
// it again.
bool QorGuiLoadHandle::IsLoaded(QorReplay*, QorFrameInfo& frame) {
    if (context_.isPlaybackMode ? !frame.loadedIds.Contains(id()) : !loadingRequest_->isDone()) return false;
    // The template itself, never instantiated.
    const engine::Handle<engine::Object>& windowTemplate = loadingRequest_->result();
    if (windowTemplate) loadedControl_ = QorService<IQorGuiWindowLoading>::use().ControlOf(windowTemplate);
    if (!loadedControl_) {
        // Finished all the same, so that it neither waits nor times out for ever.
        QorLogger::Log(QorLogType::Error, {"QOR"}, nullptr,
                       "Cannot find QorGuiControl on gui window: " + name_ + stacktrace_);
        return true;
    }
    loadedControl_->OnLoaded();
    objectId_ = context_.unityObjectManager().AddObject(windowTemplate, loadingInfo_.guid);
    loadedControl_->GetRegisterData();
    return true;
}

void QorGuiLoadHandle::CompleteLoadTask(lua_State* L) {
    // The missing control has been logged by IsLoaded, and no object id was made to hand over.
    if (!loadedControl_) return;
    QorContentDelivery& out = context_.delivery();
    out.GenerateUnityObjectInfo(L, loadingInfo_.guid, loadingInfo_.assetName, objectId_.id);
    const int resultRef = loadedControl_->ThreadedRegisterControl(L, objectId_);
    out.CompleteGuiLoad(L, resultRef, futureRef_);
    // Released last, because CompleteGuiLoad still needs the ref to reach the registered result.
    out.ReleaseRef(L, resultRef);
}

}  // namespace qor
