#include "platform/engine/assets/asset_bundle.h"

#include <fstream>
#include <functional>
#include <system_error>

#include "foundation/errors/errors.h"
#include "platform/engine/assets/asset_system.h"
#include "platform/engine/assets/object_template.h"
#include "platform/engine/assets/resources.h"
#include "platform/engine/base/engine_error.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/canvas/sprite_atlas.h"
#include "platform/engine/core/scene.h"
#include "platform/engine/render/render_objects.h"

namespace qor::engine {

namespace {

constexpr std::string_view kTemplateSuffix = ".prefab";

constexpr AssetType kClassTypes[] = {AssetType::SkeletonData, AssetType::Graph, AssetType::PersonaData};

// The resources a class maker sees: the bundle's assets by name, then the ones
// it stands in front of.
class BundleResources final : public Resources {
public:
    using Lookup = std::function<Handle<Object>(std::string_view name)>;
    explicit BundleResources(Lookup lookup) : lookup_(std::move(lookup)), outer_(Resources::SetCurrent(this)) {}
    ~BundleResources() override { Resources::SetCurrent(outer_); }
    BundleResources(const BundleResources&) = delete;
    BundleResources& operator=(const BundleResources&) = delete;

    Handle<Object> LoadObject(std::string_view name, const DataFactory& make) override {
        if (Handle<Object> own = lookup_(name)) return own;
        return outer_ != nullptr ? outer_->LoadObject(name, make) : nullptr;
    }

private:
    Lookup lookup_;
    Resources* outer_;
};

AssetBundle::ClassMaker& ClassMakerOf(AssetType type) {
    static AssetBundle::ClassMaker makers[std::size(kClassTypes)];
    for (std::size_t i = 0; i < std::size(kClassTypes); ++i) {
        if (kClassTypes[i] == type) return makers[i];
    }
    throw EngineArgumentError(std::string("Asset bundles make the class of kind '") + AssetTypeName(type) +
                              "' themselves.");
}

AssetSystem& RequireSystem() {
    AssetSystem* system = AssetSystem::current();
    if (system == nullptr) throw EngineStateError("Asynchronous requests need an asset system.");
    return *system;
}

// The entries of the file, or the reason it cannot be opened.
bool ReadEntries(const std::filesystem::path& file, std::vector<AssetBundleEntry>& entries, std::string& reason) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) {
        reason = ec.message();
        return false;
    }
    if (size > AssetBundle::kMaxFileSize) {
        reason = "the file is too large";
        return false;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    std::ifstream in(file, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        reason = "the file cannot be read";
        return false;
    }
    try {
        entries = AssetBundleFile::Read(bytes);
    } catch (const StoredFormatError& e) {
        reason = e.what();
        return false;
    }
    return true;
}

Handle<AssetBundle> Open(const std::filesystem::path& file,
                         Handle<AssetBundle> (*make)(const std::filesystem::path&, std::vector<AssetBundleEntry>)) {
    std::vector<AssetBundleEntry> entries;
    std::string reason;
    if (!ReadEntries(file, entries, reason)) {
        LogWarning("Unable to open asset bundle '" + file.string() + "': " + reason);
        return nullptr;
    }
    return make(file, std::move(entries));
}

}  // namespace

AssetBundle::AssetBundle(Key, std::filesystem::path file, std::vector<AssetBundleEntry> entries)
    : Object(file.filename().string()), file_(std::move(file)), entries_(std::move(entries)) {
    objects_.resize(entries_.size());
}

Handle<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& file) {
    return Open(file, [](const std::filesystem::path& f, std::vector<AssetBundleEntry> e) {
        return Handle<AssetBundle>::Make(Key{}, f, std::move(e));
    });
}

bool AssetBundleCreateRequest::Perform() {
    bundle_ = AssetBundle::LoadFromFile(file_);
    return static_cast<bool>(bundle_);
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromFileAsync(const std::filesystem::path& file) {
    AssetSystem& system = RequireSystem();
    auto request = std::make_shared<AssetBundleCreateRequest>(file);
    system.Submit(request);
    return request;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    names.reserve(entries_.size());
    for (const AssetBundleEntry& e : entries_) names.push_back(e.name);
    return names;
}

const AssetBundleEntry* AssetBundle::Find(std::string_view guid) const {
    for (const AssetBundleEntry& e : entries_) {
        if (e.guid == guid) return &e;
    }
    return nullptr;
}

bool AssetBundle::ContainsScene(std::string_view guid) const {
    const AssetBundleEntry* e = Find(guid);
    return e != nullptr && e->type == AssetType::Scene;
}

std::shared_ptr<Object> AssetBundle::MakeTemplate(const AssetBundleEntry& e) {
    if (e.payload.size() > ObjectTemplates::kMaxBytes) {
        LogWarning("Template '" + e.name + "' (" + e.guid + ") in bundle '" + name() + "' is too large");
        return nullptr;
    }
    if (!templates_) templates_ = std::make_unique<Scene>(Scene::Storage{}, name());
    const std::string objectName = e.name.substr(0, e.name.size() - kTemplateSuffix.size());
    try {
        // No template is fetched from inside another: two naming each other would never end.
        const TemplateAssetLookup assets = [this](const std::string& guid, AssetType type) -> Handle<Object> {
            const AssetBundleEntry* entry = Find(guid);
            if (entry == nullptr || entry->type != type) return nullptr;
            if (type == AssetType::Object && entry->name.ends_with(kTemplateSuffix)) return nullptr;
            return Fetch(guid, nullptr);
        };
        return ObjectTemplates::Read(*templates_, e.payload, objectName, assets).shared();
    } catch (const StoredFormatError& err) {
        LogWarning("Template '" + e.name + "' (" + e.guid + ") in bundle '" + name() +
                   "' cannot be read: " + err.what());
        return nullptr;
    }
}

void AssetBundle::RegisterClass(AssetType type, ClassMaker make) { ClassMakerOf(type) = std::move(make); }

std::shared_ptr<Object> AssetBundle::MakeData(const AssetBundleEntry& e, DataMaker make) {
    std::shared_ptr<DataAsset> data = make();
    data->SetName(e.name);
    try {
        data->Read(e.payload);
    } catch (const StoredFormatError& err) {
        LogWarning("Asset '" + e.name + "' (" + e.guid + ") in bundle '" + name() + "' cannot be read: " + err.what());
        return nullptr;
    } catch (const FormatError& err) {
        LogWarning("Asset '" + e.name + "' (" + e.guid + ") in bundle '" + name() + "' cannot be read: " + err.what());
        return nullptr;
    }
    data->OnAfterRead();
    return data;
}

std::shared_ptr<Object> AssetBundle::MakeClass(const AssetBundleEntry& e, const ClassMaker& make) {
    const std::size_t index = static_cast<std::size_t>(&e - entries_.data());
    if (making_.size() != entries_.size()) making_.assign(entries_.size(), false);
    making_[index] = true;
    struct Done {
        std::vector<bool>& making;
        std::size_t index;
        ~Done() { making[index] = false; }
    } done{making_, index};
    const BundleResources names([this](std::string_view name) -> Handle<Object> {
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (entries_[i].name != name) continue;
            if (making_[i]) return nullptr;
            return Fetch(entries_[i].guid, nullptr);
        }
        return nullptr;
    });
    try {
        std::shared_ptr<Object> object = make(e.name, e.payload);
        if (object) object->SetName(e.name);
        return object;
    } catch (const StoredFormatError& err) {
        LogWarning("Asset '" + e.name + "' (" + e.guid + ") in bundle '" + name() + "' cannot be read: " + err.what());
        return nullptr;
    } catch (const FormatError& err) {
        LogWarning("Asset '" + e.name + "' (" + e.guid + ") in bundle '" + name() + "' cannot be read: " + err.what());
        return nullptr;
    }
}

std::shared_ptr<Object> AssetBundle::Make(const AssetBundleEntry& e, DataMaker make) {
    switch (e.type) {
        case AssetType::Object:
            if (e.name.ends_with(kTemplateSuffix)) return MakeTemplate(e);
            break;
        case AssetType::Sprite: return std::make_shared<Sprite>(e.name);
        case AssetType::Texture: return std::make_shared<Texture2D>(e.name);
        case AssetType::Material: return std::make_shared<Material>(e.name);
        case AssetType::Mesh: return std::make_shared<Mesh>(e.name);
        case AssetType::SpriteAtlas: return SpriteAtlas::FromNames(e.name, e.payload).shared();
        case AssetType::DataAsset:
            if (make != nullptr) return MakeData(e, make);
            break;
        case AssetType::Scene: return nullptr;
        case AssetType::SkeletonData:
        case AssetType::Graph:
        case AssetType::PersonaData:
            if (const ClassMaker& registered = ClassMakerOf(e.type)) return MakeClass(e, registered);
            if (make != nullptr) return MakeData(e, make);
            break;
    }
    return std::make_shared<BundledObject>(e.name, e.type, e.guid, e.payload);
}

Handle<Object> AssetBundle::Fetch(std::string_view guid, DataMaker make) {
    if (closing_ || destroyed()) return nullptr;
    const AssetBundleEntry* e = Find(guid);
    if (e == nullptr) return nullptr;
    std::shared_ptr<Object>& slot = objects_[static_cast<std::size_t>(e - entries_.data())];
    if (slot && slot->destroyed()) slot.reset();
    if (!slot) slot = Make(*e, make);
    return Handle<Object>(slot);
}

std::shared_ptr<AssetBundleRequest> AssetBundle::FetchAsync(std::string_view guid, DataMaker make, Cast cast) {
    AssetSystem& system = RequireSystem();
    auto request = std::make_shared<AssetBundleRequest>(
        [self = Handle<AssetBundle>::Of(*this), g = std::string(guid), make, cast](Handle<Object>& out) {
            if (!self || self->closing()) return false;
            out = cast(self->Fetch(g, make));
            return true;
        });
    system.Submit(request);
    return request;
}

bool AssetBundle::LoadScene(std::string_view guid, LoadSceneMode mode) {
    AssetSystem* system = AssetSystem::current();
    if (system == nullptr || closing_ || destroyed() || !ContainsScene(guid)) {
        LogError("Scene '" + std::string(guid) + "' is in no open bundle.");
        return false;
    }
    system->OpenScene(std::string(guid), mode);
    return true;
}

std::shared_ptr<AsyncRequest> AssetBundle::LoadSceneAsync(std::string_view guid, LoadSceneMode mode) {
    return RequireSystem().OpenSceneAsync(Handle<AssetBundle>::Of(*this), std::string(guid), mode);
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    if (destroyed()) return;
    AssetSystem* system = AssetSystem::current();
    for (std::shared_ptr<Object>& o : objects_) {
        if (!o) continue;
        if (unloadAllLoadedObjects) {
            DestroyImmediate(Handle<Object>(o));
        } else if (system != nullptr) {
            system->Retain(o);
        }
        o.reset();
    }
    closing_ = true;
    DestroyImmediate(Handle<Object>::Of(*this));
}

std::shared_ptr<AsyncRequest> AssetBundle::UnloadAsync(bool unloadAllLoadedObjects) {
    AssetSystem& system = RequireSystem();
    closing_ = true;
    class CloseRequest final : public AsyncRequest {
    public:
        CloseRequest(Handle<AssetBundle> bundle, bool all) : bundle_(std::move(bundle)), all_(all) {}

    protected:
        bool Perform() override {
            if (!bundle_) return false;
            bundle_->Unload(all_);
            return true;
        }

    private:
        Handle<AssetBundle> bundle_;
        bool all_;
    };
    auto request = std::make_shared<CloseRequest>(Handle<AssetBundle>::Of(*this), unloadAllLoadedObjects);
    system.Submit(request);
    return request;
}

}  // namespace qor::engine
