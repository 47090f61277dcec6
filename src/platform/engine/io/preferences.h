#pragma once
// The key/value preferences store: int, float and string values by key, kept in
// memory and written to one file in the data folder on Save.
#include <cstdint>
#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace qor::engine {

class Preferences {
public:
    // The file name inside the data folder.
    static constexpr const char* kFileName = "preferences.qpf";

    Preferences() = default;

    // Binds the store to a folder and reads its file. The store is emptied first;
    // a missing file leaves it empty. A damaged file leaves it empty too, is moved
    // aside to "preferences.qpf.damaged" (keptDamagedFile()) so that the next Save
    // does not destroy it, and the answer is false with the reason, naming the
    // file, in lastError(). So is a path that is not a file (a folder, say).
    bool Load(const std::filesystem::path& folder);
    // Writes the store to the bound folder's file (replaced whole). False with a
    // reason in lastError() when there is no folder or the write fails.
    bool Save();

    bool HasKey(const std::string& key) const { return values_.contains(key); }
    void DeleteKey(const std::string& key) { values_.erase(key); }
    void DeleteAll() { values_.clear(); }

    // A value of another kind than asked for counts as absent.
    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;
    void SetInt(const std::string& key, int value) { values_[key] = value; }
    void SetFloat(const std::string& key, float value) { values_[key] = value; }
    void SetString(const std::string& key, std::string value) { values_[key] = std::move(value); }

    // Keys in sorted order, for inspection.
    std::vector<std::string> Keys() const;
    const std::string& lastError() const { return lastError_; }
    // Where the last Load kept a damaged file; empty when it kept none.
    const std::filesystem::path& keptDamagedFile() const { return keptDamaged_; }
    const std::filesystem::path& folder() const { return folder_; }

    // The stored form; Decode throws StoredFormatError on damaged bytes.
    std::vector<std::uint8_t> Encode() const;
    void Decode(std::span<const std::uint8_t> bytes);

private:
    using Value = std::variant<int, float, std::string>;
    std::map<std::string, Value> values_;
    std::filesystem::path folder_;
    std::string lastError_;
    std::filesystem::path keptDamaged_;
};

}  // namespace qor::engine
