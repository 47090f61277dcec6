#pragma once
// QorLocalizationManager: the process's one localisation service. It reads its
// settings from the engine's resources, loads the language assets and the tables
// of the current language from the asset library, answers lookups in the current
// language and switches the language on request, raising events before and after.
// Main thread only; all loading is synchronous.
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/asset_interfaces/asset_loader.h"
#include "foundation/localization/localization_tables.h"
#include "foundation/util/helpers.h"
#include "platform/engine/assets/resources.h"
#include "platform/engine/render/render_objects.h"

namespace qor {

// A language, as an engine data asset.
class QorLanguage : public engine::DataAsset {
public:
    using DataAsset::DataAsset;
    QorLanguageIdentifier languageId;
    // The stored form: {"languageId": {"code", "name"}} as JSON.
    void Read(std::span<const std::uint8_t> bytes) override;
};

// One table of one language in the settings.
struct QorLocalizedTableRef {
    std::string address;
    QorLanguageIdentifier languageId;
};

class QorLocalizationSettings : public engine::DataAsset {
public:
    using DataAsset::DataAsset;
    static constexpr const char* ConfigName = "QorLocalizationSettings";
    static constexpr const char* AssetName = "QorLocalizationSettings";
    static constexpr const char* Path = "Assets/Brannoc/Qor/Resources/QorLocalizationSettings.asset";

    QorLanguageIdentifier defaultLanguage_;
    // Asset GUIDs of the language assets, in the order the languages are offered.
    std::vector<std::string> languageAddresses_;
    // Every table of every language (the stored field name).
    std::vector<QorLocalizedTableRef> tableRefereneces_;
    bool preloadAssets_ = false;

    const QorLanguageIdentifier& defaultLanguage() const { return defaultLanguage_; }
    const std::vector<std::string>& languageAddresses() const { return languageAddresses_; }
    const std::vector<QorLocalizedTableRef>& tableReferences() const { return tableRefereneces_; }
    bool preloadAssets() const { return preloadAssets_; }
    bool valid() const;
    // The stored form, JSON with the field names above: "_defaultLanguage",
    // "_languageAddresses", "_tableRefereneces" ({"address", "languageId"}) and
    // "_preloadAssets"; absent fields keep their defaults.
    void Read(std::span<const std::uint8_t> bytes) override;
    // Appends the language's references in list order; does not empty `result`.
    void GetTableReferences(const QorLanguageIdentifier& languageId, std::vector<QorLocalizedTableRef>& result) const;
};

class QorLocalizationManager {
public:
    QorLocalizationManager() = delete;

    static QorMulticast<>& initializeComplete();
    static QorMulticast<QorLanguageIdentifier>& languageChangeBegin();
    static QorMulticast<QorLanguageIdentifier>& languageChangeEnd();

    static bool initialized();
    // The loaded languages in settings order; valid until the next Initialize or Uninitialize.
    static const std::vector<engine::Handle<QorLanguage>>& availableLanguages();
    static engine::Handle<QorLanguage> currentLanguage();

    static void Initialize();
    static void PlayModeInitialize() { Initialize(); }
    static void HotfixInitialize() {}
    static void PlayModeUninitialize() {}
    static void Uninitialize();
    static void SetLanguage(const QorLanguageIdentifier& languageId);

    static std::string LocalizeString(const QorLocalizationKeyRef& key);
    static std::string LocalizeAssetGUID(const QorLocalizationKeyRef& key);
    static engine::Handle<engine::Font> LocalizeFont(const QorLocalizationKeyRef& key) {
        return LocalizeAsset<engine::Font>(key);
    }
    static engine::Handle<engine::RichTextFont> LocalizeRichTextFont(const QorLocalizationKeyRef& key) {
        return LocalizeAsset<engine::RichTextFont>(key);
    }
    static engine::Handle<engine::Sprite> LocalizeSprite(const QorLocalizationKeyRef& key) {
        return LocalizeAsset<engine::Sprite>(key);
    }

    // The number of consecutive placeholders {0}, {1}, ... in the text.
    static int CountArguments(std::string_view text);
    // Full-width braces U+FF5B and U+FF5D become ASCII braces.
    static std::string ReplaceFullWidthCurlyBraces(std::string text);

    // For inspection: the tables loaded and not yet unloaded, by address; valid
    // until the next switch, Initialize or Uninitialize.
    static const std::map<std::string, engine::Handle<QorLocalizedTable>>& loadedTables();

private:
    template <class T>
    static engine::Handle<T> LocalizeAsset(const QorLocalizationKeyRef& key);
    // The current asset table's entry for the key, or null when it has none.
    static QorAssetTableTEntry<engine::Object>* FindAssetEntry(const std::string& key);
    static void EnsureManagerStateValidOrThrowException(const std::string& title);
    static void LogWarning(const std::string& message);
    static void LogError(const std::string& message);
    static std::string ShortTypeName(const std::string& qualified);
};

template <class T>
engine::Handle<T> QorLocalizationManager::LocalizeAsset(const QorLocalizationKeyRef& key) {
    const std::string n = ShortTypeName(QorTypeName<T>());
    EnsureManagerStateValidOrThrowException("Localize asset(" + n + ") failed(key is " + key.text() + ")");
    if (!key.IsValid()) {
        LogWarning("Localize asset(" + n + ") failed: Invalid localization key(" + key.text() +
                   "), return null instead.");
        return nullptr;
    }
    QorAssetTableTEntry<engine::Object>* entry = FindAssetEntry(*key.key);
    if (entry == nullptr) {
        LogWarning("Localize asset(" + n + ") failed: Key(" + *key.key + ") not found.");
        return nullptr;
    }
    entry->EnsureLoadedWithType(QorAssetLoader::current(), QorUnityAssetTypeUtility::GetAssetEnum<T>());
    if (auto typed = entry->asset().template As<T>()) return typed;
    LogError("Localize asset(" + n + ") failed: Type error. The expected resource type is " + n + ", key is " +
             entry->data->key);
    return nullptr;
}

}  // namespace qor

QOR_DEF(qor::QorLanguage, "QorLanguage", void, QOR_FIELD(languageId));
QOR_DEF(qor::QorLocalizedTableRef, "QorLocalizedTableRef", void, QOR_FIELD(address), QOR_FIELD(languageId));
