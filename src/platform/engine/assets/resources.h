#pragma once
// Content by name: assets and data assets. The program reads data assets from
// files in its resource folder; tests put objects in memory.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/engine/core/object.h"

namespace qor::engine {

// Content made of plain data. Read fills it from its stored bytes; OnAfterRead
// runs once the content is in place (after Read, or when handed to memory).
class DataAsset : public Object {
public:
    using Object::Object;
    // Throws on damaged bytes: StoredFormatError for the engine's own forms,
    // qor::FormatError for a form of a layer above. The default takes no data.
    virtual void Read(std::span<const std::uint8_t> bytes);
    virtual void OnAfterRead() {}
};

class Resources {
public:
    using DataFactory = std::function<std::shared_ptr<DataAsset>()>;

    virtual ~Resources() = default;

    // The object under `name`, or none. `make` creates an empty data asset of the
    // wanted type for sources that read files; it may be empty for other types.
    virtual Handle<Object> LoadObject(std::string_view name, const DataFactory& make) = 0;

    // The object under `name` as a T; none when missing or not a T.
    template <typename T>
    Handle<T> Load(std::string_view name) {
        DataFactory make;
        if constexpr (std::is_base_of_v<DataAsset, T> && std::is_default_constructible_v<T>) {
            make = [] { return std::make_shared<T>(); };
        }
        return LoadObject(name, make).template As<T>();
    }

    // The source the program uses now, or null. Not owned; set it for the time
    // the source lives, and set it back after.
    static Resources* current();
    // Returns the source it replaced.
    static Resources* SetCurrent(Resources* resources);
};

class MemoryResources final : public Resources {
public:
    // Replaces what was under the name. A data asset gets its OnAfterRead here.
    void Add(std::string name, Handle<Object> object);
    void Remove(std::string_view name);
    Handle<Object> LoadObject(std::string_view name, const DataFactory& make) override;

private:
    std::map<std::string, Handle<Object>, std::less<>> objects_;
};

class Scene;

// Data assets stored as "<folder>/<name>.asset" and engine object templates as
// "<folder>/<name>.prefab.json" (object_template.h), read once and then kept. The
// templates live in a storage scene of their own; instantiate them into a shown one.
class FileResources final : public Resources {
public:
    static constexpr const char* kExtension = ".asset";
    explicit FileResources(std::filesystem::path folder);
    ~FileResources() override;

    // None for a missing file, a name that is not a plain relative path inside the
    // folder, or a type that is neither a data asset nor an engine object. Damaged
    // bytes throw StoredFormatError naming the file.
    Handle<Object> LoadObject(std::string_view name, const DataFactory& make) override;
    const std::filesystem::path& folder() const { return folder_; }

private:
    Handle<Object> LoadTemplate(std::string_view name);

    std::filesystem::path folder_;
    std::map<std::string, Handle<Object>, std::less<>> loaded_;
    std::unique_ptr<Scene> templates_;
};

}  // namespace qor::engine
