#pragma once
// The asset library as the lower layers use it: synchronous loads by asset GUID
// or by name, loads queued on the library's scheduler, and queued releases. It is
// a service (foundation/util/qor_service.h): the asset layer installs the real
// library; the headless program and tests install QorMemoryAssetLibrary.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/util/qor_service.h"
#include "platform/engine/base/callback_list.h"
#include "platform/engine/core/host_loop.h"
#include "platform/engine/core/object.h"

namespace qor {

// A queued load as the lower layers see it (the asset library's own operations
// are ZubOperation, above this layer). `complete` is raised once, on the main thread, when the load has
// completed; `value` is the loaded asset from then on.
class QorAssetOperation {
public:
    bool isDone() const { return isDone_; }
    const engine::Handle<engine::Object>& value() const { return value_; }
    engine::CallbackList<QorAssetOperation&> complete;

    // Marks the operation done with its value and raises `complete`; later calls do nothing.
    void Complete(engine::Handle<engine::Object> value);

private:
    bool isDone_ = false;
    engine::Handle<engine::Object> value_;
};

class IQorAssetLibrary {
public:
    static constexpr const char* kServiceName = "IQorAssetLibrary";
    static constexpr bool kServiceRequired = true;

    virtual ~IQorAssetLibrary() = default;
    // Both fail (Error) with the library's message when the catalogue lacks the asset.
    virtual engine::Handle<engine::Object> LoadByName(const std::string& name) = 0;
    virtual engine::Handle<engine::Object> Load(const std::string& guid) = 0;
    // Queues the load of an asset by name (not prioritised) and returns its
    // operation, which completes in a later run of the library's scheduler. Fails
    // with "Key is null or empty" for an empty name and "Cannot find asset '<key>'"
    // for a name that is not in the catalogue.
    virtual std::shared_ptr<QorAssetOperation> LoadAsyncByName(const std::string& name) = 0;
    // The same by asset GUID; "Cannot find asset '<guid>'" for one not in the catalogue.
    virtual std::shared_ptr<QorAssetOperation> LoadAsync(const std::string& guid) = 0;
    // Queues the release of an asset the library loaded; anything else is ignored.
    virtual void UnloadAsync(const engine::Handle<engine::Object>& object) = 0;
};

// QorAssets: the static entry points over the installed library (the asset
// layer's ZubLoader is the full interface; this is what lower layers reach).
class QorAssets {
public:
    // The installed library; fails (InvalidOperationError) when there is none.
    static IQorAssetLibrary& library() { return QorService<IQorAssetLibrary>::use(); }

    // None when the loaded object is not a T.
    template <typename T>
    static engine::Handle<T> LoadByName(const std::string& key) {
        return library().LoadByName(key).template As<T>();
    }
    template <typename T>
    static engine::Handle<T> Load(const std::string& guid) {
        return library().Load(guid).template As<T>();
    }
    static std::shared_ptr<QorAssetOperation> LoadAsyncByName(const std::string& key) {
        return library().LoadAsyncByName(key);
    }
    // Does nothing without a library.
    static void UnloadAsync(const engine::Handle<engine::Object>& object);
};

// An in-memory catalogue that counts what was loaded and released. Its scheduler
// runs once per engine frame while it is a listener of the host loop, or when
// RunScheduler is called.
class QorMemoryAssetLibrary final : public IQorAssetLibrary, public engine::FrameListener {
public:
    void Add(const std::string& guid, const std::string& name, engine::Handle<engine::Object> asset);

    engine::Handle<engine::Object> LoadByName(const std::string& name) override;
    engine::Handle<engine::Object> Load(const std::string& guid) override;
    std::shared_ptr<QorAssetOperation> LoadAsyncByName(const std::string& name) override;
    std::shared_ptr<QorAssetOperation> LoadAsync(const std::string& guid) override;
    void UnloadAsync(const engine::Handle<engine::Object>& object) override;

    // Completes the operations queued before this run, in queue order; those queued
    // by their completion handlers wait for the next run.
    void RunScheduler();
    void FrameUpdate() override { RunScheduler(); }
    std::size_t queuedCount() const { return queued_.size(); }

    int loadCount(const std::string& guid) const;
    int unloadCount(const std::string& guid) const;
    // Loads not yet matched by a release.
    int heldCount(const std::string& guid) const { return loadCount(guid) - unloadCount(guid); }
    // GUIDs in the order of their releases.
    const std::vector<std::string>& unloads() const { return unloads_; }

private:
    struct Entry {
        std::string name;
        engine::Handle<engine::Object> asset;
        int loads = 0;
        int unloads = 0;
    };
    engine::Handle<engine::Object> Take(Entry& e);
    Entry* FindByName(const std::string& name);
    std::map<std::string, Entry> byGuid_;
    std::vector<std::string> unloads_;
    std::vector<std::pair<std::string, std::shared_ptr<QorAssetOperation>>> queued_;  // guid, operation
};

}  // namespace qor
