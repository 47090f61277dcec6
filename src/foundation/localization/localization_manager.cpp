#include "foundation/localization/localization_manager.h"

#include "foundation/errors/errors.h"
#include "platform/engine/engine_log.h"

namespace qor {
namespace {

using engine::Handle;

struct State {
    QorMulticast<> initializeComplete;
    QorMulticast<QorLanguageIdentifier> languageChangeBegin;
    QorMulticast<QorLanguageIdentifier> languageChangeEnd;
    bool _initialized = false;
    bool _isInitializing = false;
    bool _isLanguageChanging = false;
    Handle<QorLocalizationSettings> _settings;
    std::vector<Handle<QorLanguage>> _availableLanguages;
    Handle<QorLanguage> _currentLanguage;
    Handle<QorLanguage> _changingLanguage;
    Handle<QorStringTable> _currentStringTable;
    Handle<QorAssetTable> _currentAssetTable;
    // Ordered by address, so every walk over it is the same on every run.
    std::map<std::string, Handle<QorLocalizedTable>> _loadedLocalizeTables;
    std::vector<QorLocalizedTableRef> _needLoadTables;
    std::vector<QorLocalizedTableRef> _needReleaseTables;
};

State& S() {
    static State state;
    return state;
}

std::string CodeText(const QorLanguageIdentifier& id) { return id.code.value_or(std::string()); }

template <class TTable>
Handle<TTable> GetTableFromLoadedTables(const QorLanguageIdentifier& languageId) {
    for (const auto& [address, table] : S()._loadedLocalizeTables) {
        auto typed = table.template As<TTable>();
        if (typed && typed->languageId == languageId) return typed;
    }
    return nullptr;
}

Handle<QorLanguage> GetLanguageFromAvailableLanguages(const QorLanguageIdentifier& languageId) {
    for (const auto& language : S()._availableLanguages) {
        // A GUID whose asset is not a language loads as none; it matches nothing.
        if (language && language->languageId == languageId) return language;
    }
    return nullptr;
}

void LoadSettings() {
    engine::Resources* resources = engine::Resources::current();
    auto settings = resources != nullptr
                        ? resources->Load<QorLocalizationSettings>(QorLocalizationSettings::AssetName)
                        : Handle<QorLocalizationSettings>();
    if (!settings || !settings->valid()) {
        throw Error("Initialize failed: Invalid settings name(QorLocalizationSettings).");
    }
    S()._settings = settings;
}

void LoadLanguages() {
    State& s = S();
    s._availableLanguages.clear();
    for (const std::string& address : s._settings->languageAddresses()) {
        s._availableLanguages.push_back(ZubLoader::Load<QorLanguage>(address));
    }
}

void LoadTables(const QorLanguageIdentifier& languageId) {
    State& s = S();
    s._settings->GetTableReferences(languageId, s._needLoadTables);
    if (s._needLoadTables.empty()) throw Error("Load tables failed: Current language tables not exist.");
    for (const QorLocalizedTableRef& ref : s._needLoadTables) {
        auto table = ZubLoader::Load<QorLocalizedTable>(ref.address);
        if (!s._loadedLocalizeTables.emplace(ref.address, table).second) {
            throw ArgumentError("An entry with the same key already exists: " + ref.address);
        }
    }
    s._needLoadTables.clear();
}

void LoadAssetTableAssets(const QorLanguageIdentifier& languageId) {
    if (auto table = GetTableFromLoadedTables<QorAssetTable>(languageId)) table->LoadAssets();
}

void ReleaseTables(const QorLanguageIdentifier& languageId) {
    State& s = S();
    s._settings->GetTableReferences(languageId, s._needReleaseTables);
    for (const QorLocalizedTableRef& ref : s._needReleaseTables) {
        auto it = s._loadedLocalizeTables.find(ref.address);
        if (it == s._loadedLocalizeTables.end()) continue;
        ZubLoader::UnloadAsync(it->second);
        s._loadedLocalizeTables.erase(it);
    }
    s._needReleaseTables.clear();
}

void CompleteLanguageChange() {
    State& s = S();
    const Handle<QorLanguage> previousLanguage = s._currentLanguage;
    const Handle<QorAssetTable> previousAssetTable = s._currentAssetTable;
    s._currentLanguage = s._changingLanguage;
    s._changingLanguage = nullptr;
    s._isLanguageChanging = false;
    const QorLanguageIdentifier current = s._currentLanguage->languageId;
    s._currentStringTable = GetTableFromLoadedTables<QorStringTable>(current);
    s._currentAssetTable = GetTableFromLoadedTables<QorAssetTable>(current);
    // During Initialize there is no previous language and no end event.
    if (s._isInitializing) return;
    s.languageChangeEnd.Invoke(current);
    if (previousAssetTable) previousAssetTable->ReleaseAssets();
    if (previousLanguage) ReleaseTables(previousLanguage->languageId);
}

void ChangeLanguage(const Handle<QorLanguage>& language) {
    State& s = S();
    s._changingLanguage = language;
    s._isLanguageChanging = true;
    const QorLanguageIdentifier id = language->languageId;
    s.languageChangeBegin.Invoke(id);
    LoadTables(id);
    if (s._settings->preloadAssets()) LoadAssetTableAssets(id);
    CompleteLanguageChange();
}

}  // namespace

bool QorLocalizationSettings::valid() const {
    return _defaultLanguage.code.has_value() && !_languageAddresses.empty() && !_tableRefereneces.empty();
}

void QorLocalizationSettings::GetTableReferences(const QorLanguageIdentifier& languageId,
                                                 std::vector<QorLocalizedTableRef>& result) const {
    for (const QorLocalizedTableRef& ref : _tableRefereneces) {
        if (ref.languageId == languageId) result.push_back(ref);
    }
}

QorMulticast<>& QorLocalizationManager::initializeComplete() { return S().initializeComplete; }
QorMulticast<QorLanguageIdentifier>& QorLocalizationManager::languageChangeBegin() { return S().languageChangeBegin; }
QorMulticast<QorLanguageIdentifier>& QorLocalizationManager::languageChangeEnd() { return S().languageChangeEnd; }
bool QorLocalizationManager::initialized() { return S()._initialized; }
const std::vector<Handle<QorLanguage>>& QorLocalizationManager::availableLanguages() { return S()._availableLanguages; }
Handle<QorLanguage> QorLocalizationManager::currentLanguage() { return S()._currentLanguage; }
const std::map<std::string, Handle<QorLocalizedTable>>& QorLocalizationManager::loadedTables() {
    return S()._loadedLocalizeTables;
}

void QorLocalizationManager::Initialize() {
    State& s = S();
    if (s._initialized) {
        engine::LogError("Initialize failed: Localize manager has already initialized.");
        return;
    }
    if (s._isInitializing) {
        engine::LogError("Initialize failed: Localize manager is initializing.");
        return;
    }
    s._isInitializing = true;
    LoadSettings();
    LoadLanguages();
    Handle<QorLanguage> language = GetLanguageFromAvailableLanguages(s._settings->defaultLanguage());
    if (!language) throw Error("Default language is null.");
    engine::Log("Change Language ");
    ChangeLanguage(language);
    s._initialized = true;
    s._isInitializing = false;
    s.initializeComplete.Invoke();
    QorLogger::Info(QorLocalizationLogTags(), "Localization Manager initialized.");
}

void QorLocalizationManager::Uninitialize() {
    State& s = S();
    s._initialized = false;
    s._isInitializing = false;
    s._isLanguageChanging = false;
    for (const auto& language : s._availableLanguages) ZubLoader::UnloadAsync(language);
    s._availableLanguages.clear();
    for (const auto& [address, table] : s._loadedLocalizeTables) {
        if (auto assets = table.As<QorAssetTable>()) assets->ReleaseAssets();
        ZubLoader::UnloadAsync(table);
    }
    s._loadedLocalizeTables.clear();
    s._needLoadTables.clear();
    s._needReleaseTables.clear();
    s._changingLanguage = nullptr;
    s._currentLanguage = nullptr;
    s._currentAssetTable = nullptr;
    s._currentStringTable = nullptr;
    // The settings came from the engine's resources: dropped, not unloaded.
    s._settings = nullptr;
}

void QorLocalizationManager::EnsureManagerStateValidOrThrowException(const std::string& title) {
    if (!S()._initialized) throw Error(title + ": Localize manager not initialized.");
    if (S()._isLanguageChanging) throw Error(title + ":  Language is changing.");
}

void QorLocalizationManager::SetLanguage(const QorLanguageIdentifier& languageId) {
    State& s = S();
    EnsureManagerStateValidOrThrowException("Set language failed(language is " + CodeText(languageId) + ")");
    if (s._currentLanguage && s._currentLanguage->languageId == languageId) return;
    if (languageId == QorLanguageIdentifier::none()) {
        s.languageChangeBegin.Invoke(languageId);
        s.languageChangeEnd.Invoke(languageId);
        return;
    }
    Handle<QorLanguage> language = GetLanguageFromAvailableLanguages(languageId);
    if (!language) throw Error("Set language failed: Language not found: " + CodeText(languageId));
    ChangeLanguage(language);
}

void QorLocalizationManager::LogWarning(const std::string& message) {
    QorLogger::Warning(QorLocalizationLogTags(), message);
}

void QorLocalizationManager::LogError(const std::string& message) { QorLogger::Error(QorLocalizationLogTags(), message); }

std::string QorLocalizationManager::LocalizeString(const QorLocalizationKeyRef& key) {
    EnsureManagerStateValidOrThrowException("Localize string failed");
    if (!key.IsValid()) {
        LogWarning("Localize string failed: Invalid localization key(" + key.text() + "), return empty string instead.");
        return {};
    }
    // A language without a string table answers as a table without the key.
    try {
        if (S()._currentStringTable) return S()._currentStringTable->GetEntry(*key.key).localizedString();
    } catch (const KeyNotFoundError&) {
    }
    LogWarning("Localize string failed: Key(" + *key.key + ") not found.");
    return *key.key;
}

std::string QorLocalizationManager::LocalizeAssetGUID(const QorLocalizationKeyRef& key) {
    EnsureManagerStateValidOrThrowException("Localize asset GUID failed(key is " + key.text() + ")");
    if (!key.IsValid()) {
        LogWarning("Localize asset GUID failed: Invalid localization key(" + key.text() +
                   "), return empty string instead.");
        return {};
    }
    if (QorAssetTableTEntry<engine::Object>* entry = FindAssetEntry(*key.key)) return entry->data->localized;
    LogWarning("Localize asset GUID failed: Key(" + *key.key + ") not found.");
    return {};
}

QorAssetTableTEntry<engine::Object>* QorLocalizationManager::FindAssetEntry(const std::string& key) {
    if (!S()._currentAssetTable) return nullptr;
    try {
        return &S()._currentAssetTable->GetEntry(key);
    } catch (const KeyNotFoundError&) {
        return nullptr;
    }
}

std::string QorLocalizationManager::ShortTypeName(const std::string& qualified) {
    const auto colon = qualified.rfind("::");
    return colon == std::string::npos ? qualified : qualified.substr(colon + 2);
}

int QorLocalizationManager::CountArguments(std::string_view text) {
    // The placeholder is built by appending: operator+ chains on temporaries
    // trip GCC's -Wrestrict in Release.
    const auto placeholder = [](int i) {
        std::string p = "{";
        p += std::to_string(i);
        p += '}';
        return p;
    };
    int n = 0;
    while (text.find(placeholder(n)) != std::string_view::npos) ++n;
    return n;
}

// One pass into a new text (no in-place replace, which trips GCC's -Wrestrict in
// Release); a replaced brace can never form a new full-width one.
std::string QorLocalizationManager::ReplaceFullWidthCurlyBraces(std::string text) {
    constexpr std::string_view open = "\xEF\xBD\x9B", close = "\xEF\xBD\x9D";
    std::string out;
    out.reserve(text.size());
    const std::string_view in = text;
    for (std::size_t i = 0; i < in.size();) {
        const std::string_view rest = in.substr(i);
        if (rest.starts_with(open) || rest.starts_with(close)) {
            out += rest.starts_with(open) ? '{' : '}';
            i += open.size();
        } else {
            out += in[i++];
        }
    }
    return out;
}

}  // namespace qor
