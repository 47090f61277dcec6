/*
 * Keeps the one current language of the program with its tables, and answers lookups of texts and
 * asset GUIDs from them. Initialize loads the settings and the languages, then ChangeLanguage
 * loads the tables of the default language and CompleteLanguageChange makes them current;
 * SetLanguage takes the same path later and releases the previous tables. The functions share the
 * single State behind S(). SetLanguage and the Localize functions throw until Initialize has
 * finished and while a change is running. Uninitialize unloads the languages and tables and clears
 * the flags.
 */
#include "foundation/localization/localization_manager.h"

#include "foundation/errors/errors.h"
#include "platform/engine/base/engine_log.h"

namespace qor {
namespace {

using engine::Handle;

// The three events outlive Uninitialize, which clears the other members but not these, so
// subscribers stay registered for the next Initialize.
struct State {
    QorMulticast<> initializeComplete;
    QorMulticast<QorLanguageIdentifier> languageChangeBegin;
    QorMulticast<QorLanguageIdentifier> languageChangeEnd;
    bool initialized_ = false;
    bool isInitializing_ = false;
    bool isLanguageChanging_ = false;
    Handle<QorLocalizationSettings> settings_;
    std::vector<Handle<QorLanguage>> availableLanguages_;
    Handle<QorLanguage> currentLanguage_;
    Handle<QorLanguage> changingLanguage_;
    Handle<QorStringTable> currentStringTable_;
    Handle<QorAssetTable> currentAssetTable_;
    // Ordered by address, so every walk over it is the same on every run.
    std::map<std::string, Handle<QorLocalizedTable>> loadedLocalizeTables_;
    // These two lists are scratch space for LoadTables and ReleaseTables. GetTableReferences
    // appends to them, so each user clears its list when done.
    std::vector<QorLocalizedTableRef> needLoadTables_;
    std::vector<QorLocalizedTableRef> needReleaseTables_;
};

State& S() {
    static State state;
    return state;
}

// An identifier without a code becomes an empty text, so it can be put into messages.
std::string CodeText(const QorLanguageIdentifier& id) { return id.code.value_or(std::string()); }

// Picks by table kind and language, since the tables of the old and the new language are loaded
// together during a change. If several match, the first in address order wins; none gives null.
template <class TTable>
Handle<TTable> GetTableFromLoadedTables(const QorLanguageIdentifier& languageId) {
    for (const auto& [address, table] : S().loadedLocalizeTables_) {
        auto typed = table.template As<TTable>();
        if (typed && typed->languageId == languageId) return typed;
    }
    return nullptr;
}

Handle<QorLanguage> GetLanguageFromAvailableLanguages(const QorLanguageIdentifier& languageId) {
    for (const auto& language : S().availableLanguages_) {
        // A GUID whose asset is not a language loads as none; it matches nothing.
        if (language && language->languageId == languageId) return language;
    }
    return nullptr;
}

void LoadSettings() {
    engine::Resources* resources = engine::Resources::current();
    // A missing resource system and a missing asset both end as an empty handle, so they fail with
    // the same error below. settings_ is set only after that check.
    auto settings = resources != nullptr ? resources->Load<QorLocalizationSettings>(QorLocalizationSettings::AssetName)
                                         : Handle<QorLocalizationSettings>();
    if (!settings || !settings->valid()) {
        throw Error("Initialize failed: Invalid settings name(QorLocalizationSettings).");
    }
    S().settings_ = settings;
}

void LoadLanguages() {
    State& s = S();
    s.availableLanguages_.clear();
    for (const std::string& address : s.settings_->languageAddresses()) {
        // There is one handle per address, in the order of the settings, and that order decides
        // which language is found first.
        s.availableLanguages_.push_back(QorAssets::Load<QorLanguage>(address));
    }
}

void LoadTables(const QorLanguageIdentifier& languageId) {
    State& s = S();
    s.settings_->GetTableReferences(languageId, s.needLoadTables_);
    // A language without table references cannot become current; the change stops here, before
    // anything is loaded.
    if (s.needLoadTables_.empty()) throw Error("Load tables failed: Current language tables not exist.");
    for (const QorLocalizedTableRef& ref : s.needLoadTables_) {
        auto table = QorAssets::Load<QorLocalizedTable>(ref.address);
        // The tables of the previous language are still loaded at this point. An address must
        // therefore be unique within a language and also not be shared by the two languages of a
        // change, or this throws.
        if (!s.loadedLocalizeTables_.emplace(ref.address, table).second) {
            throw ArgumentError("An entry with the same key already exists: " + ref.address);
        }
    }
    s.needLoadTables_.clear();
}

void LoadAssetTableAssets(const QorLanguageIdentifier& languageId) {
    // The table is looked up by language because currentAssetTable_ still belongs to the previous
    // language here. A language without an asset table has nothing to preload.
    if (auto table = GetTableFromLoadedTables<QorAssetTable>(languageId)) table->LoadAssets();
}

void ReleaseTables(const QorLanguageIdentifier& languageId) {
    State& s = S();
    s.settings_->GetTableReferences(languageId, s.needReleaseTables_);
    for (const QorLocalizedTableRef& ref : s.needReleaseTables_) {
        auto it = s.loadedLocalizeTables_.find(ref.address);
        if (it == s.loadedLocalizeTables_.end()) continue;
        // The unload needs the handle held in the map, so it comes before the erase.
        QorAssets::UnloadAsync(it->second);
        s.loadedLocalizeTables_.erase(it);
    }
    s.needReleaseTables_.clear();
}

void CompleteLanguageChange() {
    State& s = S();
    // Both handles are copied before the members are replaced; they are what the last two lines
    // release.
    const Handle<QorLanguage> previousLanguage = s.currentLanguage_;
    const Handle<QorAssetTable> previousAssetTable = s.currentAssetTable_;
    s.currentLanguage_ = s.changingLanguage_;
    s.changingLanguage_ = nullptr;
    // The flag is cleared and the new tables are set before the end event, so a listener can
    // already localise in the new language.
    s.isLanguageChanging_ = false;
    const QorLanguageIdentifier current = s.currentLanguage_->languageId;
    s.currentStringTable_ = GetTableFromLoadedTables<QorStringTable>(current);
    s.currentAssetTable_ = GetTableFromLoadedTables<QorAssetTable>(current);
    // During Initialize there is no previous language and no end event.
    if (s.isInitializing_) return;
    s.languageChangeEnd.Invoke(current);
    // Release waits until the end event has returned, so the old assets and tables are still held
    // while listeners switch over. The asset table lets go of its assets before the table itself
    // is unloaded.
    if (previousAssetTable) previousAssetTable->ReleaseAssets();
    if (previousLanguage) ReleaseTables(previousLanguage->languageId);
}

void ChangeLanguage(const Handle<QorLanguage>& language) {
    State& s = S();
    s.changingLanguage_ = language;
    // The flag goes up before the begin event, so a listener of that event that calls SetLanguage
    // or a Localize function gets an exception. currentLanguage() still gives the previous
    // language then.
    s.isLanguageChanging_ = true;
    const QorLanguageIdentifier id = language->languageId;
    s.languageChangeBegin.Invoke(id);
    LoadTables(id);
    if (s.settings_->preloadAssets()) LoadAssetTableAssets(id);
    CompleteLanguageChange();
}

}  // namespace

bool QorLocalizationSettings::valid() const {
    // This does not test that the default language is among the languages; Initialize finds that
    // out after loading them.
    return defaultLanguage_.code.has_value() && !languageAddresses_.empty() && !tableRefereneces_.empty();
}

void QorLocalizationSettings::GetTableReferences(const QorLanguageIdentifier& languageId,
                                                 std::vector<QorLocalizedTableRef>& result) const {
    for (const QorLocalizedTableRef& ref : tableRefereneces_) {
        // Matches are added after whatever result already holds, in the order of the settings.
        if (ref.languageId == languageId) result.push_back(ref);
    }
}

QorMulticast<>& QorLocalizationManager::initializeComplete() { return S().initializeComplete; }
QorMulticast<QorLanguageIdentifier>& QorLocalizationManager::languageChangeBegin() { return S().languageChangeBegin; }
QorMulticast<QorLanguageIdentifier>& QorLocalizationManager::languageChangeEnd() { return S().languageChangeEnd; }
bool QorLocalizationManager::initialized() { return S().initialized_; }
const std::vector<Handle<QorLanguage>>& QorLocalizationManager::availableLanguages() { return S().availableLanguages_; }
Handle<QorLanguage> QorLocalizationManager::currentLanguage() { return S().currentLanguage_; }
const std::map<std::string, Handle<QorLocalizedTable>>& QorLocalizationManager::loadedTables() {
    return S().loadedLocalizeTables_;
}

void QorLocalizationManager::Initialize() {
    State& s = S();
    if (s.initialized_) {
        engine::LogError("Initialize failed: Localize manager has already initialized.");
        return;
    }
    if (s.isInitializing_) {
        engine::LogError("Initialize failed: Localize manager is initializing.");
        return;
    }
    // The flag must stay set through ChangeLanguage, because CompleteLanguageChange reads it to
    // skip the end event and the release.
    s.isInitializing_ = true;
    LoadSettings();
    LoadLanguages();
    Handle<QorLanguage> language = GetLanguageFromAvailableLanguages(s.settings_->defaultLanguage());
    if (!language) throw Error("Default language is null.");
    engine::Log("Change Language ");
    ChangeLanguage(language);
    // Both flags are settled before the event, so a listener of initializeComplete can localise at
    // once.
    s.initialized_ = true;
    s.isInitializing_ = false;
    s.initializeComplete.Invoke();
    QorLogger::Info(QorLocalizationLogTags(), "Localization Manager initialized.");
}

void QorLocalizationManager::Uninitialize() {
    State& s = S();
    // No flag is tested first, so this also cleans up after an Initialize that threw partway. No
    // language event is raised.
    s.initialized_ = false;
    s.isInitializing_ = false;
    s.isLanguageChanging_ = false;
    for (const auto& language : s.availableLanguages_) QorAssets::UnloadAsync(language);
    s.availableLanguages_.clear();
    for (const auto& [address, table] : s.loadedLocalizeTables_) {
        // An asset table releases its assets while it is still loaded; the unload follows. Other
        // kinds of table skip this step.
        if (auto assets = table.As<QorAssetTable>()) assets->ReleaseAssets();
        QorAssets::UnloadAsync(table);
    }
    s.loadedLocalizeTables_.clear();
    s.needLoadTables_.clear();
    s.needReleaseTables_.clear();
    s.changingLanguage_ = nullptr;
    s.currentLanguage_ = nullptr;
    s.currentAssetTable_ = nullptr;
    s.currentStringTable_ = nullptr;
    // The settings came from the engine's resources: dropped, not unloaded.
    s.settings_ = nullptr;
}

void QorLocalizationManager::EnsureManagerStateValidOrThrowException(const std::string& title) {
    if (!S().initialized_) throw Error(title + ": Localize manager not initialized.");
    // The two spaces after the colon are part of the text, which callers and tests match exactly.
    if (S().isLanguageChanging_) throw Error(title + ":  Language is changing.");
}

void QorLocalizationManager::SetLanguage(const QorLanguageIdentifier& languageId) {
    State& s = S();
    EnsureManagerStateValidOrThrowException("Set language failed(language is " + CodeText(languageId) + ")");
    // Setting the current language again does nothing and raises no event.
    if (s.currentLanguage_ && s.currentLanguage_->languageId == languageId) return;
    // The none identifier is handled before the lookup, which would otherwise throw for it.
    // Listeners get both events, but the current language and its tables stay as they are.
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

void QorLocalizationManager::LogError(const std::string& message) {
    QorLogger::Error(QorLocalizationLogTags(), message);
}

std::string QorLocalizationManager::LocalizeString(const QorLocalizationKeyRef& key) {
    EnsureManagerStateValidOrThrowException("Localize string failed");
    if (!key.IsValid()) {
        LogWarning("Localize string failed: Invalid localization key(" + key.text() +
                   "), return empty string instead.");
        return {};
    }
    // A language without a string table answers as a table without the key.
    try {
        // Only a missing key is caught; other exceptions pass to the caller. A missing key
        // "menu.ok" logs a warning and comes back as "menu.ok", so the gap shows on screen.
        if (S().currentStringTable_) return S().currentStringTable_->GetEntry(*key.key).localizedString();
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
    // When nothing is found the result is empty, where LocalizeString would give the key, so a
    // caller never receives a key in place of a GUID.
    if (QorAssetTableTEntry<engine::Object>* entry = FindAssetEntry(*key.key)) return entry->data->localized;
    LogWarning("Localize asset GUID failed: Key(" + *key.key + ") not found.");
    return {};
}

// Turns both a missing asset table and a missing key into null. The pointer leads into the current
// asset table, so it should not be kept across a language change or Uninitialize.
QorAssetTableTEntry<engine::Object>* QorLocalizationManager::FindAssetEntry(const std::string& key) {
    if (!S().currentAssetTable_) return nullptr;
    try {
        return &S().currentAssetTable_->GetEntry(key);
    } catch (const KeyNotFoundError&) {
        return nullptr;
    }
}

std::string QorLocalizationManager::ShortTypeName(const std::string& qualified) {
    const auto colon = qualified.rfind("::");
    // The 2 skips the "::" itself: "qor::QorAssetTable" gives "QorAssetTable", and a name without
    // a qualifier comes back whole.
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
    // Counts placeholders without a gap from {0}, wherever they stand and however often they
    // repeat. "{1} of {0}" gives 2, "{0} {2}" gives 1 and "{1}" alone gives 0.
    int n = 0;
    while (text.find(placeholder(n)) != std::string_view::npos) ++n;
    return n;
}

// One pass into a new text (no in-place replace, which trips GCC's -Wrestrict in
// Release); a replaced brace can never form a new full-width one.
std::string QorLocalizationManager::ReplaceFullWidthCurlyBraces(std::string text) {
    // Both braces take three bytes in UTF-8, so the size of open serves as the step for either
    // one.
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
            // Other bytes are copied singly, which leaves other multi-byte characters unchanged.
            // The result is never longer than the input, so the reserved space is enough:
            // full-width braces around "0" shrink from 7 bytes to 3.
            out += in[i++];
        }
    }
    return out;
}

}  // namespace qor
