#pragma once
// An open asset bundle (the file of asset_bundle_file.h) and what it hands out.
// Every entry is addressed by its GUID and gives at most one engine object, made
// on its first fetch and kept while the bundle is open; fetching again returns
// the same object. Closing destroys the fetched objects or leaves them to the
// asset system (asset_system.h), which keeps them usable until they are unused.
// An object entry named "<name>.prefab" (packed from "<name>.prefab.json") is an
// object template (object_template.h): it gives the template's root object named
// <name>, which lives with the bundle (instantiate it to keep a copy). Its asset
// fields name entries of the same bundle, other templates excepted. Entries of
// the kinds whose class lives above the engine (skeleton data, graphs, persona
// data) are made by the maker registered for their kind, so an untyped fetch
// gives the real class too.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/assets/asset_bundle_file.h"
#include "platform/engine/assets/resources.h"
#include "platform/engine/base/async_request.h"
#include "platform/engine/core/object.h"
#include "platform/engine/core/scene.h"

namespace qor::engine {

enum class LoadSceneMode : std::int32_t { Single = 0, Additive = 1 };

// The object of an entry that has no engine class of its own here (object
// templates, sprite atlases, data assets fetched untyped): its type and bytes.
class BundledObject final : public Object {
public:
    BundledObject(std::string name, AssetType type, std::string guid, std::vector<std::uint8_t> payload)
        : Object(std::move(name)), type_(type), guid_(std::move(guid)), payload_(std::move(payload)) {}
    AssetType type() const { return type_; }
    const std::string& guid() const { return guid_; }
    const std::vector<std::uint8_t>& payload() const { return payload_; }

private:
    AssetType type_;
    std::string guid_;
    std::vector<std::uint8_t> payload_;
};

class AssetBundle;
class AssetBundleCreateRequest;
class AssetBundleRequest;

class AssetBundle final : public Object {
    struct Key {};

public:
    // Files of 2^31 bytes or more are refused, like every other file of the library.
    static constexpr std::uintmax_t kMaxFileSize = 0x7FFFFFFF;
    // Makes an empty data asset of the type a typed fetch asks for.
    using DataMaker = std::shared_ptr<DataAsset> (*)();
    // Makes the object of an entry from its asset name and bytes; throws
    // StoredFormatError for damaged bytes.
    using ClassMaker = std::function<std::shared_ptr<Object>(const std::string& name, std::span<const std::uint8_t>)>;

    // The maker of the entries of kind `type`, one of SkeletonData, Graph and
    // PersonaData (EngineArgumentError for another); the same kind again replaces
    // it, an empty maker removes it. Without a maker such an entry is read like a
    // data asset by a typed fetch, and is a BundledObject otherwise. While a maker
    // runs, the names it loads from the current resources are first the assets of
    // this bundle (a graph naming the graphs it holds); one that is being made
    // there names nothing.
    static void RegisterClass(AssetType type, ClassMaker make);

    AssetBundle(Key, std::filesystem::path file, std::vector<AssetBundleEntry> entries);

    // Opens the file now. None, with an engine warning giving the reason, for a
    // missing, unreadable, oversized or damaged file.
    static Handle<AssetBundle> LoadFromFile(const std::filesystem::path& file);
    // Opens it on a later host tick; the request's bundle is none when the file
    // could not be opened. Throws EngineStateError when there is no asset system.
    static std::shared_ptr<AssetBundleCreateRequest> LoadFromFileAsync(const std::filesystem::path& file);

    const std::filesystem::path& file() const { return file_; }
    // The entries' asset names in file order (scenes included).
    std::vector<std::string> GetAllAssetNames() const;
    bool Contains(std::string_view guid) const { return Find(guid) != nullptr; }
    bool ContainsScene(std::string_view guid) const;

    // The entry's object, or none for an unknown GUID, a scene entry or a bundle
    // that is closed or closing. Typed, none when the object is not a T. A data
    // asset entry first fetched as a T derived from DataAsset becomes that T, read
    // from its bytes (damaged bytes: none and an engine warning).
    Handle<Object> LoadAsset(std::string_view guid) { return Fetch(guid, nullptr); }
    template <typename T>
    Handle<T> LoadAsset(std::string_view guid) {
        return Fetch(guid, MakerFor<T>()).template As<T>();
    }
    // The same on a later host tick. The request is done when the bundle was still
    // open then; its asset may still be none.
    template <typename T = Object>
    std::shared_ptr<AssetBundleRequest> LoadAssetAsync(std::string_view guid) {
        return FetchAsync(guid, MakerFor<T>(), [](const Handle<Object>& o) { return Handle<Object>(o.As<T>()); });
    }

    // Opens the scene entry of that GUID through the asset system; false (and an
    // engine error) when the bundle holds no such scene or is closed.
    bool LoadScene(std::string_view guid, LoadSceneMode mode);
    // The same on a later host tick; the request is not done when the bundle was
    // closed or the scene missing by then.
    std::shared_ptr<AsyncRequest> LoadSceneAsync(std::string_view guid, LoadSceneMode mode);

    // Closes the bundle now; with `unloadAllLoadedObjects` every object fetched
    // from it is destroyed, otherwise they stay usable. The handle is none after.
    void Unload(bool unloadAllLoadedObjects);
    // Stops handing out objects at once and closes on a later host tick.
    std::shared_ptr<AsyncRequest> UnloadAsync(bool unloadAllLoadedObjects);
    bool closing() const { return closing_; }

private:
    using Cast = Handle<Object> (*)(const Handle<Object>&);
    template <typename T>
    static DataMaker MakerFor() {
        if constexpr (std::is_base_of_v<DataAsset, T> && std::is_default_constructible_v<T>) {
            return [] { return std::shared_ptr<DataAsset>(std::make_shared<T>()); };
        } else {
            return nullptr;
        }
    }
    const AssetBundleEntry* Find(std::string_view guid) const;
    Handle<Object> Fetch(std::string_view guid, DataMaker make);
    std::shared_ptr<AssetBundleRequest> FetchAsync(std::string_view guid, DataMaker make, Cast cast);
    std::shared_ptr<Object> Make(const AssetBundleEntry& entry, DataMaker make);
    std::shared_ptr<Object> MakeTemplate(const AssetBundleEntry& entry);
    std::shared_ptr<Object> MakeData(const AssetBundleEntry& entry, DataMaker make);
    std::shared_ptr<Object> MakeClass(const AssetBundleEntry& entry, const ClassMaker& make);

    std::filesystem::path file_;
    std::vector<AssetBundleEntry> entries_;
    // One per entry, in entry order; null until fetched.
    std::vector<std::shared_ptr<Object>> objects_;
    // Holds the templates' objects; made with the first of them.
    std::unique_ptr<Scene> templates_;
    // Per entry: its maker is running, so a name that leads back to it finds none.
    std::vector<bool> making_;
    bool closing_ = false;
};

class AssetBundleCreateRequest final : public AsyncRequest {
public:
    explicit AssetBundleCreateRequest(std::filesystem::path file) : file_(std::move(file)) {}
    // None until finished, and when the file could not be opened.
    const Handle<AssetBundle>& assetBundle() const { return bundle_; }

protected:
    bool Perform() override;

private:
    std::filesystem::path file_;
    Handle<AssetBundle> bundle_;
};

class AssetBundleRequest final : public AsyncRequest {
public:
    using Work = std::function<bool(Handle<Object>&)>;
    explicit AssetBundleRequest(Work work) : work_(std::move(work)) {}
    // None until finished, and when the entry gave no object of the type asked.
    const Handle<Object>& asset() const { return asset_; }

protected:
    bool Perform() override { return work_(asset_); }

private:
    Work work_;
    Handle<Object> asset_;
};

}  // namespace qor::engine
