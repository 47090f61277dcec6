#pragma once
// QorLuaFileLoader: serves script chunks to the native require. A module name
// becomes a relative path, looked up along the search paths in the main and then
// the recyclable chunk collection.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "foundation/util/qor_service.h"

namespace qor {

// One chunk; the path uses forward slashes. The bytes are shared, so a chunk
// handed to the library stays valid while held even if its collection is dropped.
struct QorLuaFileEntry {
    std::string relativePath;
    std::shared_ptr<const std::vector<std::uint8_t>> bytes;
};

// A packed collection of chunks, in list order. Byte form (little-endian):
// "QLFC", uint32 version 1, uint32 count, then per entry uint32 path length, the
// UTF-8 path, uint32 byte count, the bytes. Reading is bounded: a malformed
// collection fails with FormatError or EndOfStreamError.
struct QorLuaFileCollection {
    static constexpr const char* Name = "QorLuaFileCollection";
    static constexpr const char* RecyclableName = "QorLuaRecyclableFileCollection";

    std::vector<QorLuaFileEntry> entries;

    // The first entry whose path equals relativePath exactly (case-sensitive).
    const QorLuaFileEntry* GetFileEntry(const std::string& relativePath) const;
    std::vector<std::uint8_t> Write() const;
    static QorLuaFileCollection Read(std::span<const std::uint8_t> bytes);
};

// Where the collections come from: the asset library's load by name and
// asynchronous unload, as far as the loader needs them. The source of a scripted
// run is a required service.
class IQorLuaCollectionSource {
public:
    static constexpr const char* kServiceName = "IQorLuaCollectionSource";
    static constexpr bool kServiceRequired = true;

    virtual ~IQorLuaCollectionSource() = default;
    // Fails with an exception when there is no asset of that name.
    virtual std::shared_ptr<const QorLuaFileCollection> LoadByName(const std::string& name) = 0;
    // A null collection unloads nothing.
    virtual void UnloadAsync(const std::shared_ptr<const QorLuaFileCollection>& collection) = 0;
    // The engine's streaming-assets folder, home of the text lookup.
    virtual std::filesystem::path streamingAssetsPath() const = 0;
};

// The development override files of the live synchronisation tools; without them
// no chunk has one.
class IQorLuaOverrideFiles {
public:
    static constexpr const char* kServiceName = "IQorLuaOverrideFiles";

    // The most an override file may hold: it came whole in one console payload.
    static constexpr std::uintmax_t kMaxBytes = std::uintmax_t{64} << 20;

    virtual ~IQorLuaOverrideFiles() = default;
    // The path of the override file for a relative chunk path, or none.
    virtual std::optional<std::string> OverridePath(const std::string&) { return std::nullopt; }
};

// A file-backed source: the collection named N is the file "<folder>/N.bytes".
class QorLuaCollectionFolder : public IQorLuaCollectionSource {
public:
    explicit QorLuaCollectionFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}
    std::shared_ptr<const QorLuaFileCollection> LoadByName(const std::string& name) override;
    void UnloadAsync(const std::shared_ptr<const QorLuaFileCollection>& collection) override;
    std::filesystem::path streamingAssetsPath() const override { return folder_; }
    int unloadCount() const { return unloads_; }

private:
    std::filesystem::path folder_;
    int unloads_ = 0;
};

class QorLuaFileLoader {
public:
    QorLuaFileLoader() = default;

    // Sets the base path and loads both collections from the source, which must
    // outlive the loader.
    void Initialize(IQorLuaCollectionSource& source);
    void AddSearchPath(const std::string& path);
    const std::vector<std::string>& searchPaths() const { return searchPaths_; }

    // The module-name rule: drop a trailing ".lua", dots become "/", add ".lua".
    static std::string ModuleFileName(const std::string& name);

    // The chunk of a module name and the entry path it was found under: the
    // bytes of its override file when one exists (at most
    // IQorLuaOverrideFiles::kMaxBytes), else the packed chunk; none (with "Code
    // Error, Update Client" in the engine log) when neither exists.
    std::shared_ptr<const std::vector<std::uint8_t>> LoadContentFromBinary(const std::string& name,
                                                                           std::string& filename) const;
    // Valid until the collections are dropped or unloaded.
    const QorLuaFileEntry* FindEntry(const std::string& filename) const;
    void RequireFileCompleted();
    void Dispose();
    // The text lookup under the streaming-assets folder.
    std::optional<std::string> Load(const std::string& name, std::string& filename) const;

    bool hasRecyclable() const { return recyclableCollection_ != nullptr; }

    // The bytes of the override file of a relative chunk path; none when there is
    // none or it cannot be read (logged).
    static std::shared_ptr<const std::vector<std::uint8_t>> ReadOverride(const std::string& relativePath);

private:
    static std::string Join(const std::string& searchPath, const std::string& filename);

    IQorLuaCollectionSource* source_ = nullptr;
    std::filesystem::path basePath_;
    std::shared_ptr<const QorLuaFileCollection> collection_;
    std::shared_ptr<const QorLuaFileCollection> recyclableCollection_;
    std::vector<std::string> searchPaths_;
};

}  // namespace qor
