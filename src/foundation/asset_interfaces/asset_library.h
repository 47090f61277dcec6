#pragma once
// The asset library as the lower layers use it: synchronous loads by asset GUID
// or by name, and queued releases. The asset layer installs the real library;
// tests install QorMemoryAssetLibrary.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/object.h"

namespace qor {

class IQorAssetLibrary {
public:
    virtual ~IQorAssetLibrary() = default;
    // Both fail (Error) with the library's message when the catalogue lacks the asset.
    virtual engine::Handle<engine::Object> LoadByName(const std::string& name) = 0;
    virtual engine::Handle<engine::Object> Load(const std::string& guid) = 0;
    // Queues the release of an asset the library loaded; anything else is ignored.
    virtual void UnloadAsync(const engine::Handle<engine::Object>& object) = 0;
};

// ZubLoader: the static entry points over the installed library.
class ZubLoader {
public:
    // The library is not owned and must outlive its installation; returns the one
    // it replaced. Null uninstalls.
    static IQorAssetLibrary* SetLibrary(IQorAssetLibrary* library);
    // The installed library; fails (InvalidOperationError) when there is none.
    static IQorAssetLibrary& library();

    // None when the loaded object is not a T.
    template <typename T>
    static engine::Handle<T> LoadByName(const std::string& key) {
        return library().LoadByName(key).template As<T>();
    }
    template <typename T>
    static engine::Handle<T> Load(const std::string& guid) {
        return library().Load(guid).template As<T>();
    }
    static void UnloadAsync(const engine::Handle<engine::Object>& object);
};

// An in-memory catalogue that counts what was loaded and released.
class QorMemoryAssetLibrary final : public IQorAssetLibrary {
public:
    void Add(const std::string& guid, const std::string& name, engine::Handle<engine::Object> asset);

    engine::Handle<engine::Object> LoadByName(const std::string& name) override;
    engine::Handle<engine::Object> Load(const std::string& guid) override;
    void UnloadAsync(const engine::Handle<engine::Object>& object) override;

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
    std::map<std::string, Entry> byGuid_;
    std::vector<std::string> unloads_;
};

}  // namespace qor
