#pragma once
// The data of localisation: language identifiers, the per-language string and
// asset tables (engine data assets, loaded by asset GUID), their entries, which
// load and release their assets, key references and inline per-language texts.
// Main thread only, except where a lock is named.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "foundation/asset_interfaces/asset_library.h"
#include "foundation/asset_interfaces/asset_loader.h"
#include "foundation/defs/def_describe.h"
#include "foundation/errors/errors.h"
#include "foundation/log/qor_logger.h"
#include "platform/engine/assets/resources.h"
#include "platform/engine/base/callback_list.h"

namespace qor {

// Callbacks raised in the order added; see engine::CallbackList.
template <class... Args>
using QorMulticast = engine::CallbackList<Args...>;

// The tag list of every localisation log line.
QorLogTags QorLocalizationLogTags();

// A language; identity is its code alone.
struct QorLanguageIdentifier {
    std::optional<std::string> code;
    // Display name; comparisons ignore it.
    std::optional<std::string> name;

    // Code and name "None".
    static const QorLanguageIdentifier& none();

    bool Equals(const QorLanguageIdentifier& other) const { return code == other.code; }
    std::size_t GetHashCode() const;
    friend bool operator==(const QorLanguageIdentifier& a, const QorLanguageIdentifier& b) { return a.Equals(b); }
};

// One stored row: a key and its text (string tables) or asset GUID (asset tables).
class QorTableEntryData {
public:
    QorTableEntryData(std::string key_, std::string localized_)
        : key(std::move(key_)), localized(std::move(localized_)) {}
    std::string key;
    std::string localized;
};

class QorTableEntry {
public:
    explicit QorTableEntry(std::shared_ptr<QorTableEntryData> row) : data(std::move(row)) {}
    virtual ~QorTableEntry() = default;
    // The table's own row, shared, not copied.
    std::shared_ptr<QorTableEntryData> data;
};

class QorStringTableEntry : public QorTableEntry {
public:
    using QorTableEntry::QorTableEntry;
    const std::string& localizedString() const { return data->localized; }
};

// The stored part of every table.
class QorLocalizedTable : public engine::DataAsset {
public:
    using DataAsset::DataAsset;
    QorLanguageIdentifier languageId;
    // Rows in authored order.
    std::vector<std::shared_ptr<QorTableEntryData>> table_;

    void AddRow(std::string key, std::string localized) {
        table_.push_back(std::make_shared<QorTableEntryData>(std::move(key), std::move(localized)));
    }

    // The stored form: {"languageId": {"code", "name"}, "_table": [{"key", "localized"}]}
    // as JSON; a damaged form throws FormatError.
    void Read(std::span<const std::uint8_t> bytes) override;

    virtual void OnBeforeSerialize() {}
    // Rebuilds the key map from the rows; a repeated key fails (ArgumentError) and
    // the map stays as it was.
    virtual void OnAfterDeserialize() = 0;
    void OnAfterRead() override { OnAfterDeserialize(); }
};

template <class T>
class QorLocalizedTableT : public QorLocalizedTable {
public:
    using QorLocalizedTable::QorLocalizedTable;
    using Entries = std::map<std::string, std::shared_ptr<T>>;

    // The entry of the key; KeyNotFoundError naming the key when there is none.
    T& GetEntry(const std::string& key) const {
        auto it = entries_.find(key);
        if (it == entries_.end()) throw KeyNotFoundError("The key '" + key + "' is not in the table.");
        return *it->second;
    }
    const Entries& entries() const { return entries_; }

    void OnAfterDeserialize() override {
        Entries built;
        for (const auto& row : table_) {
            if (!built.emplace(row->key, CreateTableEntry(row)).second) {
                throw ArgumentError("An entry with the same key already exists: " + row->key);
            }
        }
        entries_ = std::move(built);
    }

protected:
    virtual std::shared_ptr<T> CreateTableEntry(const std::shared_ptr<QorTableEntryData>& row) = 0;

private:
    Entries entries_;
};

class QorStringTable : public QorLocalizedTableT<QorStringTableEntry> {
public:
    using QorLocalizedTableT::QorLocalizedTableT;

protected:
    std::shared_ptr<QorStringTableEntry> CreateTableEntry(const std::shared_ptr<QorTableEntryData>& row) override {
        return std::make_shared<QorStringTableEntry>(row);
    }
};

// An asset table entry: empty, pending (an asynchronous load under way) or held.
// The asset GUID is data->localized.
template <class T>
class QorAssetTableTEntry : public QorTableEntry {
public:
    using QorTableEntry::QorTableEntry;
    // A pending request must not call an entry that is gone.
    ~QorAssetTableTEntry() override { Unsubscribe(); }
    QorAssetTableTEntry(const QorAssetTableTEntry&) = delete;
    QorAssetTableTEntry& operator=(const QorAssetTableTEntry&) = delete;

    // Raised when an asynchronous load of this entry completes.
    QorMulticast<> loadAssetComplete;
    const engine::Handle<T>& asset() const { return asset_; }
    bool held() const { return static_cast<bool>(asset_); }

    void LoadAsset(QorAssetLoader& loader) { LoadAssetWithType(loader, QorUnityAssetType::Object); }
    void LoadAssetWithType(QorAssetLoader& loader, QorUnityAssetType assetType) {
        if (!HasKey("Load asset failed: Asset key is null or empty.")) return;
        asset_ = loader.Load({data->localized, 0, assetType}).template As<T>();
    }
    void LoadAssetAsync(QorAssetLoader& loader) {
        if (!HasKey("Load asset async failed: Asset key is null or empty.")) return;
        std::shared_ptr<QorAssetRequest> request = loader.LoadAsync({data->localized, 0, QorUnityAssetType::Object});
        if (!request) return;
        if (request->isDone()) {
            asset_ = request->result().template As<T>();
            loadAssetComplete.Invoke();
            return;
        }
        Unsubscribe();
        request_ = request;
        token_ = request->AddComplete([this](QorAssetRequest& r, const engine::Handle<engine::Object>& result) {
            OnLoadAssetComplete(r, result);
        });
    }
    void OnLoadAssetComplete(QorAssetRequest& request, const engine::Handle<engine::Object>& result) {
        request.RemoveComplete(token_);
        request_.reset();
        token_ = 0;
        asset_ = result.template As<T>();
        loadAssetComplete.Invoke();
    }
    // The preload, straight from the asset library.
    void LoadAsset() {
        if (!HasKey("Load asset failed: Asset key is null or empty.")) return;
        asset_ = QorAssets::Load<T>(data->localized);
    }
    void ReleaseAsset(QorAssetLoader& loader) {
        if (held()) loader.Unload(asset_);
        loadAssetComplete.Clear();
        asset_ = nullptr;
    }
    void ReleaseAsset() {
        if (!held()) return;
        QorAssets::UnloadAsync(asset_);
        asset_ = nullptr;
        loadAssetComplete.Clear();
    }
    bool CheckAssetIsType(QorUnityAssetType assetType) const {
        return held() && QorUnityAssetTypeUtility::IsOfType(*asset_, assetType);
    }
    void EnsureLoadedWithType(QorAssetLoader& loader, QorUnityAssetType assetType) {
        if (CheckAssetIsType(assetType)) return;
        ReleaseAsset(loader);
        LoadAssetWithType(loader, assetType);
    }
    bool pending() const { return request_ != nullptr; }

private:
    bool HasKey(const char* failure) const {
        if (!data->localized.empty()) return true;
        QorLogger::Error(QorLocalizationLogTags(), failure);
        return false;
    }
    void Unsubscribe() {
        if (request_) request_->RemoveComplete(token_);
        request_.reset();
        token_ = 0;
    }

    engine::Handle<T> asset_;
    std::shared_ptr<QorAssetRequest> request_;
    int token_ = 0;
};

template <class T>
class QorAssetTableT : public QorLocalizedTableT<QorAssetTableTEntry<T>> {
public:
    using Base = QorLocalizedTableT<QorAssetTableTEntry<T>>;
    using Base::Base;

    // Raised when an asynchronous load of the whole table completes.
    QorMulticast<> loadAssetsComplete;

    void LoadAssets(QorAssetLoader& loader) {
        for (const auto& [key, entry] : this->entries()) entry->LoadAsset(loader);
    }
    void LoadAssets() {
        for (const auto& [key, entry] : this->entries()) entry->LoadAsset();
    }
    // Every entry counts down once, an entry without an asset key too (it logs its
    // failure and completes empty), so loadAssetsComplete is raised exactly once.
    void LoadAssetsAsync(QorAssetLoader& loader) {
        {
            std::lock_guard lock(lockObj_);
            needLoadAssetCount_ = static_cast<std::int32_t>(this->entries().size());
        }
        if (this->entries().empty()) {
            loadAssetsComplete.Invoke();
            return;
        }
        for (const auto& [key, entry] : this->entries()) {
            const int token = entry->loadAssetComplete.Add([this] { OnLoadAssetComplete(); });
            entry->LoadAssetAsync(loader);
            if (entry->data->localized.empty()) {
                entry->loadAssetComplete.Remove(token);
                OnLoadAssetComplete();
            }
        }
    }
    void OnLoadAssetComplete() {
        bool done;
        {
            std::lock_guard lock(lockObj_);
            done = --needLoadAssetCount_ <= 0;
        }
        if (done) loadAssetsComplete.Invoke();
    }
    void ReleaseAssets(QorAssetLoader& loader) {
        for (const auto& [key, entry] : this->entries()) entry->ReleaseAsset(loader);
    }
    void ReleaseAssets() {
        for (const auto& [key, entry] : this->entries()) entry->ReleaseAsset();
    }
    std::int32_t needLoadAssetCount() const {
        std::lock_guard lock(lockObj_);
        return needLoadAssetCount_;
    }

protected:
    std::shared_ptr<QorAssetTableTEntry<T>> CreateTableEntry(const std::shared_ptr<QorTableEntryData>& row) override {
        return std::make_shared<QorAssetTableTEntry<T>>(row);
    }

private:
    std::int32_t needLoadAssetCount_ = 0;
    mutable std::mutex lockObj_;
};

// The only asset table class: entries hold any engine object.
class QorAssetTable : public QorAssetTableT<engine::Object> {
public:
    using QorAssetTableT::QorAssetTableT;
};

// A reference to a localisation key.
struct QorLocalizationKeyRef {
    std::optional<std::string> key;

    QorLocalizationKeyRef() = default;
    explicit QorLocalizationKeyRef(std::optional<std::string> k) : key(std::move(k)) {}

    bool IsValid() const { return key.has_value() && !key->empty(); }
    void Reset() { key = std::string(); }
    bool isNull() const { return false; }
    bool Equals(const QorLocalizationKeyRef& other) const { return key == other.key; }
    std::size_t GetHashCode() const;
    friend bool operator==(const QorLocalizationKeyRef& a, const QorLocalizationKeyRef& b) { return a.Equals(b); }
    // The key, or the empty text when absent (as messages show it).
    std::string text() const { return key.value_or(std::string()); }
};

// A text with one value per language, carried inline by definitions.
class QorLocalizedString {
public:
    struct Data {
        std::string languageCode;
        std::string localizedString;
        friend bool operator==(const Data&, const Data&) = default;
        std::size_t GetHashCode() const;
    };

    // Absent in a record that was never set; authored order.
    std::optional<std::vector<Data>> data = std::vector<Data>();

    // The text of the first entry with the code; empty when none or absent.
    std::string GetLocalizedString(const std::string& languageCode) const;
    // Replaces the text of the first entry with the code, or appends an entry.
    void SetLocalizedString(const std::string& languageCode, const std::string& text);
    bool Equals(const QorLocalizedString& other) const { return data == other.data; }
    std::size_t GetHashCode() const;
    // Unassigned for the definition checks: no list, no entry, or only empty texts.
    bool isNull() const;
    friend bool operator==(const QorLocalizedString& a, const QorLocalizedString& b) { return a.Equals(b); }
};

}  // namespace qor

QOR_DEF(qor::QorLanguageIdentifier, "QorLanguageIdentifier", void, QOR_FIELD(code), QOR_FIELD(name));
// A localisation key is an inline block, checked through its key.
QOR_DEF(qor::QorLocalizationKeyRef, "QorLocalizationKeyRef", void, QOR_FIELD(key));
