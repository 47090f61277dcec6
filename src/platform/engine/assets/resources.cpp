/*
 * Finds content by name, from memory or from files in a folder. The file source returns a kept
 * handle when it has one; otherwise the caller's factory decides the path: with a factory the
 * bytes fill a new data asset, without one the name is read as an object template. Either result
 * is kept in the same map under the name alone. One process-wide pointer holds the source in use.
 */
#include "platform/engine/assets/resources.h"

#include <fstream>
#include <iterator>
#include <vector>

#include "foundation/errors/errors.h"
#include "platform/engine/assets/object_template.h"
#include "platform/engine/core/scene.h"

namespace qor::engine {
namespace {
Resources* currentResources = nullptr;

// Names come from content: keep them to relative paths below the folder.
bool IsPlainName(std::string_view name) {
    // The colon test also stops drive prefixes such as "C:x", which joined to the folder could
    // replace it.
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
        name.find(':') != std::string_view::npos || name.find('\0') != std::string_view::npos) {
        return false;
    }
    // Compared part by part, so "a/../b" is refused while "a..b" passes.
    for (const auto& part : std::filesystem::path(name)) {
        if (part == ".." || part == ".") return false;
    }
    return true;
}

// Throws StoredFormatError when the file cannot be read.
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw StoredFormatError("Cannot read " + file.string() + ".");
    return bytes;
}
}  // namespace

void DataAsset::Read(std::span<const std::uint8_t>) {}

Resources* Resources::current() { return currentResources; }

Resources* Resources::SetCurrent(Resources* resources) {
    Resources* old = currentResources;
    currentResources = resources;
    return old;
}

void MemoryResources::Add(std::string name, Handle<Object> object) {
    // The hook runs before the object is stored, so during it the name still gives the previous
    // entry or none.
    if (auto data = object.As<DataAsset>()) data->OnAfterRead();
    objects_[std::move(name)] = std::move(object);
}

void MemoryResources::Remove(std::string_view name) {
    auto it = objects_.find(name);
    if (it != objects_.end()) objects_.erase(it);
}

Handle<Object> MemoryResources::LoadObject(std::string_view name, const DataFactory&) {
    auto it = objects_.find(name);
    return it == objects_.end() ? Handle<Object>() : it->second;
}

FileResources::FileResources(std::filesystem::path folder) : folder_(std::move(folder)) {}

// Defined here because destroying the unique_ptr needs the complete Scene, which the header only
// declares.
FileResources::~FileResources() = default;

Handle<Object> FileResources::LoadTemplate(std::string_view name) {
    const auto file = folder_ / (std::string(name) + ObjectTemplates::kExtension);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return nullptr;
    // The size is checked before any byte is read into memory; a file of exactly kMaxBytes still
    // passes.
    const auto size = std::filesystem::file_size(file, ec);
    if (ec || size > ObjectTemplates::kMaxBytes) throw StoredFormatError(file.string() + ": too large or unreadable");
    // The storage scene is made with the first template and shared by later ones.
    if (!templates_) templates_ = std::make_unique<Scene>(Scene::Storage{}, "Resources");
    Handle<Object> h;
    try {
        h = ObjectTemplates::Read(*templates_, ReadBytes(file), std::string(name));
    } catch (const StoredFormatError& e) {
        throw StoredFormatError(file.string() + ": " + e.what());
    }
    loaded_[std::string(name)] = h;
    return h;
}

Handle<Object> FileResources::LoadObject(std::string_view name, const DataFactory& make) {
    // A kept handle that tests false is passed over, and the name is loaded again.
    if (auto it = loaded_.find(name); it != loaded_.end() && it->second) return it->second;
    if (!IsPlainName(name)) return nullptr;
    if (!make) return LoadTemplate(name);
    const auto file = folder_ / (std::string(name) + kExtension);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return nullptr;
    const std::vector<std::uint8_t> bytes = ReadBytes(file);
    std::shared_ptr<DataAsset> asset = make();
    asset->SetName(std::string(name));
    try {
        asset->Read(bytes);
    } catch (const StoredFormatError& e) {
        throw StoredFormatError(file.string() + ": " + e.what());
    } catch (const FormatError& e) {
        // A reader above the engine: the file is still a damaged resource file.
        throw StoredFormatError(file.string() + ": " + e.what());
    }
    // Keeping the asset comes last: if Read or this hook throws, nothing is stored and the next
    // call reads the file afresh.
    asset->OnAfterRead();
    Handle<Object> h(std::static_pointer_cast<Object>(asset));
    loaded_[std::string(name)] = h;
    return h;
}

}  // namespace qor::engine
