/*
 * Drives the static localisation manager through start, language switches, lookups, failures and
 * shutdown, using in-memory assets. The fixture prepares settings, tables and sprites but leaves
 * Initialize to each test, so a test can change the settings or subscribe first. Manager state and
 * subscriptions are static and would carry over to the next test, so the fixture clears both at
 * the end. Expected results are the recorded events, the log lines, the exception messages and the
 * library's load and hold counts.
 */
#include "foundation/localization/localization_manager.h"

#include <gtest/gtest.h>

#include "foundation/localization/in_memory_localization.h"
#include "platform/engine/base/engine_log.h"

namespace qor {
namespace {

using engine::Handle;
using engine::LogCapture;
using engine::LogSeverity;

const QorLanguageIdentifier kEn{"en", "English"};
const QorLanguageIdentifier kJa{"ja", "Japanese"};

// Settings with two languages, each with a string table and an asset table, in
// memory; asset lookups through a run's loader.
class LocalizationTest : public ::testing::Test, protected test::InMemoryLocalization {
protected:
    // Runs before the test body and only fills the inputs. Settings changed by a test after this
    // point take effect at its own Initialize call.
    void SetUp() override {
        settings->defaultLanguage_ = kEn;
        settings->languageAddresses_ = {"lang-en", "lang-ja"};
        // String and asset tables share one list; each entry ties an address to a language. The
        // addresses must match the ones given to AddStrings and AddAssets below, or loading fails
        // with an unknown guid.
        settings->tableRefereneces_ = {{"str-en", kEn}, {"asset-en", kEn}, {"str-ja", kJa}, {"asset-ja", kJa}};
        for (const auto& id : {kEn, kJa}) AddLanguage(id);
        AddStrings("str-en", kEn, {{"greeting", "Hello"}, {"fmt", "{0} and {1}"}});
        AddStrings("str-ja", kJa, {{"greeting", "こんにちは"}});
        AddAssets("asset-en", kEn, {{"icon", "sprite-en"}, {"model", "mesh-en"}});
        AddAssets("asset-ja", kJa, {{"icon", "sprite-ja"}});
        // Assets are registered twice because two paths reach them: key lookups go through the
        // loader, while preloading takes them from the library.
        loader.Add("sprite-en", spriteEn);
        loader.Add("sprite-ja", spriteJa);
        loader.Add("mesh-en", Handle<engine::Mesh>::Make("m"));
        library.Add("sprite-en", "SpriteEn", spriteEn);
        library.Add("sprite-ja", "SpriteJa", spriteJa);
        library.Add("mesh-en", "MeshEn", Handle<engine::Mesh>::Make("m"));
    }
    // Uninitialize keeps the subscribers, so the handlers are removed one by one through their
    // tokens. A handler left behind would hold a pointer to a destroyed fixture and be called in a
    // later test.
    void TearDown() override {
        QorLocalizationManager::Uninitialize();
        for (int t : beginTokens) QorLocalizationManager::languageChangeBegin().Remove(t);
        for (int t : endTokens) QorLocalizationManager::languageChangeEnd().Remove(t);
        for (int t : completeTokens) QorLocalizationManager::initializeComplete().Remove(t);
    }
    // Records the events as "begin:en", "end:ja", "complete".
    void Record(std::function<void(const char*, const QorLanguageIdentifier&)> also = nullptr) {
        // The event is recorded before the extra callback runs, so it stays in the list even when
        // that callback throws. The completion handler below doesn't call the extra callback.
        beginTokens.push_back(QorLocalizationManager::languageChangeBegin().Add([this, also](QorLanguageIdentifier id) {
            events.push_back("begin:" + id.code.value_or(""));
            if (also) also("begin", id);
        }));
        endTokens.push_back(QorLocalizationManager::languageChangeEnd().Add([this, also](QorLanguageIdentifier id) {
            events.push_back("end:" + id.code.value_or(""));
            if (also) also("end", id);
        }));
        completeTokens.push_back(
            QorLocalizationManager::initializeComplete().Add([this] { events.push_back("complete"); }));
    }
    // Turns the outcome into text so that one comparison covers both message and absence of an
    // exception. Exceptions not derived from std::exception pass through.
    static std::string Failure(const std::function<void()>& f) {
        try {
            f();
        } catch (const std::exception& e) {
            return e.what();
        }
        return "no failure";
    }
    // The order is that of the manager's container, not of the settings: "asset-en" comes before
    // "str-en" although it is listed after it.
    std::vector<std::string> LoadedAddresses() const {
        std::vector<std::string> out;
        for (const auto& [address, table] : QorLocalizationManager::loadedTables()) out.push_back(address);
        return out;
    }
    static QorLocalizationKeyRef Key(const char* k) { return QorLocalizationKeyRef{std::string(k)}; }

    // The same handles go into loader and library, so a lookup can be checked by comparing
    // handles. They are created with the fixture, before SetUp uses them.
    Handle<engine::Sprite> spriteEn = Handle<engine::Sprite>::Make("en");
    Handle<engine::Sprite> spriteJa = Handle<engine::Sprite>::Make("ja");
    std::vector<std::string> events;
    std::vector<int> beginTokens, endTokens, completeTokens;
};

// Initialize raises begin then complete, never end; a switch raises begin before
// and end after its tables load, then releases the old language.
TEST_F(LocalizationTest, EventOrderAndLookupsDuringSwitches) {
    std::vector<std::string> seen;
    // Tries a lookup from inside each begin and end event, which shows the state that a handler
    // sees. For an end event, the text found is stored as well, to tell which language answers.
    Record([&](const char* what, const QorLanguageIdentifier&) {
        seen.push_back(std::string(what) + "=" +
                       Failure([] { QorLocalizationManager::LocalizeString(Key("greeting")); }));
        if (std::string(what) == "end") seen.push_back(QorLocalizationManager::LocalizeString(Key("greeting")));
    });
    LogCapture log;
    QorLocalizationManager::Initialize();
    EXPECT_EQ(events, (std::vector<std::string>{"begin:en", "complete"}));
    // During the first begin event the manager isn't initialised yet, so that guard answers and
    // not the one about a change in progress.
    EXPECT_EQ(seen, (std::vector<std::string>{"begin=Localize string failed: Localize manager not initialized."}));
    EXPECT_EQ(log.Count(LogSeverity::Info, "Change Language "), 1u);
    EXPECT_EQ(log.Count(LogSeverity::Info, "Localization Manager initialized."), 1u);
    EXPECT_TRUE(QorLocalizationManager::initialized());
    EXPECT_EQ(QorLocalizationManager::availableLanguages().size(), 2u);
    EXPECT_EQ(QorLocalizationManager::LocalizeString(Key("greeting")), "Hello");

    // Makes the entry for "icon" hold its sprite, so that there is something to release when the
    // language is switched.
    EXPECT_EQ(QorLocalizationManager::LocalizeSprite(Key("icon")), spriteEn);
    events.clear();
    seen.clear();
    QorLocalizationManager::SetLanguage(kJa);
    EXPECT_EQ(events, (std::vector<std::string>{"begin:ja", "end:ja"}));
    // At begin, lookups are already refused. At end they work again and give the Japanese text, so
    // the new language must be current before the event is raised.
    EXPECT_EQ(seen, (std::vector<std::string>{"begin=Localize string failed:  Language is changing.", "end=no failure",
                                              "こんにちは"}));
    EXPECT_EQ(LoadedAddresses(), (std::vector<std::string>{"asset-ja", "str-ja"}));
    EXPECT_EQ(library.heldCount("str-en"), 0);
    EXPECT_EQ(library.heldCount("asset-en"), 0);
    auto oldAssets = library.Load("asset-en").As<QorAssetTable>();
    EXPECT_FALSE(oldAssets->GetEntry("icon").held());  // released with its language

    // Back to the first language: its tables load again, the second's unload.
    QorLocalizationManager::SetLanguage(kEn);
    EXPECT_EQ(LoadedAddresses(), (std::vector<std::string>{"asset-en", "str-en"}));
    // Loaded by Initialize and again by the switch back, with one unload in between. The Japanese
    // table went through one load and one unload.
    EXPECT_EQ(library.loadCount("str-en"), 2);
    EXPECT_EQ(library.unloadCount("str-en"), 1);
    EXPECT_EQ(library.loadCount("str-ja"), 1);
    EXPECT_EQ(library.unloadCount("str-ja"), 1);
    EXPECT_EQ(QorLocalizationManager::currentLanguage()->languageId, kEn);
}

// Every guard and failure message, with the state the manager is left in.
TEST_F(LocalizationTest, GuardAndFailureMessages) {
    // The three calls are made before any Initialize. The message carries the requested language
    // code or key, and for assets the kind of lookup too.
    EXPECT_EQ(Failure([] { QorLocalizationManager::SetLanguage(kJa); }),
              "Set language failed(language is ja): Localize manager not initialized.");
    EXPECT_EQ(Failure([] { QorLocalizationManager::LocalizeAssetGUID(Key("icon")); }),
              "Localize asset GUID failed(key is icon): Localize manager not initialized.");
    EXPECT_EQ(Failure([] { QorLocalizationManager::LocalizeSprite(Key("icon")); }),
              "Localize asset(Sprite) failed(key is icon): Localize manager not initialized.");

    // Without table references the settings no longer count as valid, and Initialize throws before
    // it reaches the languages.
    settings->tableRefereneces_.clear();
    EXPECT_EQ(Failure([] { QorLocalizationManager::Initialize(); }),
              "Initialize failed: Invalid settings name(QorLocalizationSettings).");
    {
        LogCapture log;
        // The failed attempt still counts as being in progress, so a second one is logged and
        // returns without throwing. Only Uninitialize opens the way again, which is why it follows
        // each failure below.
        QorLocalizationManager::Initialize();
        EXPECT_EQ(log.Count(LogSeverity::Error, "Initialize failed: Localize manager is initializing."), 1u);
    }
    QorLocalizationManager::Uninitialize();
    settings->tableRefereneces_ = {{"str-en", kEn}};
    // The settings are valid again, but no language asset has the code "fr", so there is no
    // default language to start with.
    settings->defaultLanguage_ = QorLanguageIdentifier{"fr", std::nullopt};
    EXPECT_EQ(Failure([] { QorLocalizationManager::Initialize(); }), "Default language is null.");
    QorLocalizationManager::Uninitialize();
    // Japanese has a language asset, but the one table reference left belongs to English. The
    // language is found and the table step fails.
    settings->defaultLanguage_ = kJa;
    EXPECT_EQ(Failure([] { QorLocalizationManager::Initialize(); }),
              "Load tables failed: Current language tables not exist.");
    QorLocalizationManager::Uninitialize();

    settings->defaultLanguage_ = kEn;
    QorLocalizationManager::Initialize();
    {
        LogCapture log;
        // Uses the same guard as Initialize: on a running manager it logs an error and changes
        // nothing.
        QorLocalizationManager::PlayModeInitialize();
        EXPECT_EQ(log.Count(LogSeverity::Error, "Initialize failed: Localize manager has already initialized."), 1u);
    }
    EXPECT_EQ(Failure([] {
                  // An unknown language is refused before the switch begins. The manager stays
                  // usable, as the next SetLanguage call gets as far as loading tables.
                  QorLocalizationManager::SetLanguage(QorLanguageIdentifier{"fr", std::nullopt});
              }),
              "Set language failed: Language not found: fr");
    EXPECT_EQ(QorLocalizationManager::currentLanguage()->languageId, kEn);
    // A language listed without tables leaves the manager switching until Uninitialize.
    EXPECT_EQ(Failure([] { QorLocalizationManager::SetLanguage(kJa); }),
              "Load tables failed: Current language tables not exist.");
    EXPECT_EQ(Failure([] { QorLocalizationManager::LocalizeString(Key("greeting")); }),
              "Localize string failed:  Language is changing.");
}

// Faults of the content leave the manager initialising until Uninitialize.
TEST_F(LocalizationTest, ContentFaultsPropagate) {
    struct Case {
        const char* name;
        std::vector<QorLocalizedTableRef> refs;
        std::string message;
    };
    // In the first case the table loads once and the second entry collides with it under the same
    // address. In the second the library has nothing under the given guid.
    const std::vector<Case> cases = {
        {"a table listed twice",
         {{"str-en", kEn}, {"str-en", kEn}},
         "An entry with the same key already exists: str-en"},
        {"an address the library does not know", {{"missing", kEn}}, "Can not find asset which guid is missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings->tableRefereneces_ = c.refs;
        EXPECT_EQ(Failure([] { QorLocalizationManager::Initialize(); }), c.message);
        EXPECT_FALSE(QorLocalizationManager::initialized());
        LogCapture log;
        // Shows the state left by the fault: the call is turned away with a log line, and the
        // manager still counts as initialising.
        QorLocalizationManager::Initialize();
        EXPECT_EQ(log.Count(LogSeverity::Error, "Initialize failed: Localize manager is initializing."), 1u);
        // Needed between the cases; without it, the next Initialize would only log and the
        // expected message would not appear.
        QorLocalizationManager::Uninitialize();
    }
}

// A table listed for two languages is refused when the second one loads: the switch
// stops half way, the old language stays current and the guard reports the switch.
TEST_F(LocalizationTest, TableListedForTwoLanguagesStopsTheSwitch) {
    // Initialize loads the English tables only, so the shared address does no harm yet. The switch
    // loads the Japanese ones while the English ones are still held, and "str-en" is then added a
    // second time.
    settings->tableRefereneces_ = {{"str-en", kEn}, {"asset-en", kEn}, {"str-en", kJa}, {"asset-ja", kJa}};
    QorLocalizationManager::Initialize();
    // Subscribed after Initialize, so the list holds the events of the switch alone. The end event
    // is missing because the exception comes before it.
    Record();
    EXPECT_EQ(Failure([] { QorLocalizationManager::SetLanguage(kJa); }),
              "An entry with the same key already exists: str-en");
    EXPECT_EQ(events, (std::vector<std::string>{"begin:ja"}));
    EXPECT_EQ(QorLocalizationManager::currentLanguage()->languageId, kEn);
    EXPECT_TRUE(QorLocalizationManager::initialized());
    EXPECT_EQ(Failure([] { QorLocalizationManager::LocalizeString(Key("greeting")); }),
              "Localize string failed:  Language is changing.");
    // Asking for the current language is refused as well: the guard against a running change comes
    // before the check for the same language.
    EXPECT_EQ(Failure([] { QorLocalizationManager::SetLanguage(kEn); }),
              "Set language failed(language is en):  Language is changing.");
    // Releases what the broken switch left loaded and clears the changing state, so the next start
    // works with the same settings.
    QorLocalizationManager::Uninitialize();
    EXPECT_EQ(library.heldCount("asset-en"), 0);
    QorLocalizationManager::Initialize();
    EXPECT_EQ(QorLocalizationManager::LocalizeString(Key("greeting")), "Hello");
}

// Handlers that Initialize raises and that call it again are turned away with the
// state they see; the first Initialize still completes once.
TEST_F(LocalizationTest, HandlersCallingInitializeAgain) {
    // Called from the begin event, while the first Initialize is still running; this gives the "is
    // initializing" error.
    Record([](const char*, const QorLanguageIdentifier&) { QorLocalizationManager::Initialize(); });
    // At completion the manager already counts as initialised, so the same call gets the other
    // error. Both handlers return normally, and the outer call goes on.
    completeTokens.push_back(
        QorLocalizationManager::initializeComplete().Add([] { QorLocalizationManager::Initialize(); }));
    LogCapture log;
    QorLocalizationManager::Initialize();
    EXPECT_EQ(events, (std::vector<std::string>{"begin:en", "complete"}));
    EXPECT_EQ(log.Count(LogSeverity::Error, "Initialize failed: Localize manager is initializing."), 1u);
    EXPECT_EQ(log.Count(LogSeverity::Error, "Initialize failed: Localize manager has already initialized."), 1u);
    EXPECT_EQ(log.Count(LogSeverity::Info, "Localization Manager initialized."), 1u);
    // The nested calls stop at the guard before loading anything, so the table is loaded once.
    EXPECT_EQ(library.loadCount("str-en"), 1);
    EXPECT_TRUE(QorLocalizationManager::initialized());
}

// The same language (by code) does nothing; none raises both events and changes nothing.
TEST_F(LocalizationTest, SetLanguageSameAndNone) {
    QorLocalizationManager::Initialize();
    Record();
    // The name differs but the code is the same, so no event is raised and no table is reloaded.
    QorLocalizationManager::SetLanguage(QorLanguageIdentifier{"en", "Other name"});
    EXPECT_TRUE(events.empty());
    // This is not treated as the current language: both events are raised, yet the language and
    // its tables stay as they were.
    QorLocalizationManager::SetLanguage(QorLanguageIdentifier::none());
    EXPECT_EQ(events, (std::vector<std::string>{"begin:None", "end:None"}));
    EXPECT_EQ(QorLocalizationManager::currentLanguage()->languageId, kEn);
    EXPECT_EQ(LoadedAddresses(), (std::vector<std::string>{"asset-en", "str-en"}));
}

// A failing end handler leaves the new language current and ready, and the old
// language's tables loaded until Uninitialize.
TEST_F(LocalizationTest, FailingEndHandlerKeepsOldTables) {
    QorLocalizationManager::Initialize();
    // The token goes into the fixture's list so that TearDown removes the throwing handler;
    // otherwise it would also fail switches in later tests.
    endTokens.push_back(QorLocalizationManager::languageChangeEnd().Add(
        [](QorLanguageIdentifier) { throw std::runtime_error("handler failed"); }));
    EXPECT_EQ(Failure([] { QorLocalizationManager::SetLanguage(kJa); }), "handler failed");
    EXPECT_EQ(QorLocalizationManager::currentLanguage()->languageId, kJa);
    // Lookups work although the switch threw, because the new language is in place before the end
    // event is raised.
    EXPECT_EQ(QorLocalizationManager::LocalizeString(Key("greeting")), "こんにちは");
    // The old tables are released after the end event, a step the exception skips. Both languages
    // therefore stay loaded, four tables in all.
    EXPECT_EQ(LoadedAddresses(), (std::vector<std::string>{"asset-en", "asset-ja", "str-en", "str-ja"}));
    QorLocalizationManager::Uninitialize();
    EXPECT_EQ(library.heldCount("str-en"), 0);
    EXPECT_EQ(library.heldCount("str-ja"), 0);
}

// Fallbacks: empty key gives the empty text, a missing key gives the key; asset
// lookups load through the run's loader with the type of the lookup.
TEST_F(LocalizationTest, MissingKeyFallbacksAndAssetLookups) {
    QorLocalizationManager::Initialize();
    LogCapture log;
    // A default reference and the empty key used further down are both reported as invalid. That
    // differs from a key that is well formed but not in the table.
    EXPECT_EQ(QorLocalizationManager::LocalizeString(QorLocalizationKeyRef{}), "");
    EXPECT_EQ(log.Count(LogSeverity::Warning,
                        "Localize string failed: Invalid localization key(), return empty string instead."),
              1u);
    EXPECT_EQ(QorLocalizationManager::LocalizeString(Key("nope")), "nope");
    EXPECT_EQ(log.Count(LogSeverity::Warning, "Localize string failed: Key(nope) not found."), 1u);
    EXPECT_EQ(QorLocalizationManager::LocalizeAssetGUID(Key("nope")), "");
    EXPECT_EQ(log.Count(LogSeverity::Warning, "Localize asset GUID failed: Key(nope) not found."), 1u);
    EXPECT_EQ(QorLocalizationManager::LocalizeAssetGUID(Key("icon")), "sprite-en");
    EXPECT_TRUE(loader.loads().empty());  // a GUID lookup loads nothing

    EXPECT_EQ(QorLocalizationManager::LocalizeSprite(Key("icon")), spriteEn);
    // The request carries the address and the type of the lookup. The second lookup for the same
    // key finds the sprite held by the entry, so the number of loads stays at one.
    EXPECT_EQ(loader.loads().back(), (QorAssetInfo{"sprite-en", 0, QorUnityAssetType::Sprite}));
    EXPECT_EQ(QorLocalizationManager::LocalizeSprite(Key("icon")), spriteEn);
    EXPECT_EQ(loader.loads().size(), 1u);  // already held

    // The key exists but leads to a mesh. The load is still made, as the next check shows; the
    // result then fails the type check and becomes null with an error.
    EXPECT_EQ(QorLocalizationManager::LocalizeSprite(Key("model")), nullptr);
    EXPECT_EQ(loader.loads().back(), (QorAssetInfo{"mesh-en", 0, QorUnityAssetType::Sprite}));
    EXPECT_EQ(
        log.Count(LogSeverity::Error,
                  "Localize asset(Sprite) failed: Type error. The expected resource type is Sprite, key is model"),
        1u);
    EXPECT_EQ(QorLocalizationManager::LocalizeFont(Key("icon")), nullptr);  // asks for any object, gets a sprite
    EXPECT_EQ(log.Count(LogSeverity::Error,
                        "Localize asset(Font) failed: Type error. The expected resource type is Font, key is icon"),
              1u);
    // A missing key is only a warning, while an asset of the wrong type is an error; both give
    // null.
    EXPECT_EQ(QorLocalizationManager::LocalizeRichTextFont(Key("nope")), nullptr);
    EXPECT_EQ(log.Count(LogSeverity::Warning, "Localize asset(RichTextFont) failed: Key(nope) not found."), 1u);
    EXPECT_EQ(QorLocalizationManager::LocalizeSprite(Key("")), nullptr);
    EXPECT_EQ(log.Count(LogSeverity::Warning,
                        "Localize asset(Sprite) failed: Invalid localization key(), return null instead."),
              1u);
}

// With preloading, a switch loads every asset of the new asset table from the library.
TEST_F(LocalizationTest, PreloadAssetsOnSwitch) {
    // Set before Initialize, which preloads too: the English assets are held before any lookup or
    // switch takes place.
    settings->preloadAssets_ = true;
    QorLocalizationManager::Initialize();
    EXPECT_EQ(library.heldCount("sprite-en"), 1);
    EXPECT_EQ(library.heldCount("mesh-en"), 1);
    QorLocalizationManager::SetLanguage(kJa);
    // Preloaded assets go with the table that held them, so the switch releases the English sprite
    // and holds the Japanese one.
    EXPECT_EQ(library.heldCount("sprite-en"), 0);
    EXPECT_EQ(library.heldCount("sprite-ja"), 1);
}

// Uninitialize drops languages and tables but keeps subscribers; Initialize works again.
TEST_F(LocalizationTest, UninitializeAndStartAgain) {
    // Subscribes once, before the first start. The same handlers must record the second start
    // without being added again.
    Record();
    QorLocalizationManager::Initialize();
    QorLocalizationManager::Uninitialize();
    EXPECT_FALSE(QorLocalizationManager::initialized());
    EXPECT_TRUE(QorLocalizationManager::availableLanguages().empty());
    EXPECT_TRUE(QorLocalizationManager::loadedTables().empty());
    EXPECT_EQ(QorLocalizationManager::currentLanguage(), nullptr);
    EXPECT_EQ(library.heldCount("lang-en"), 0);
    EXPECT_EQ(library.heldCount("str-en"), 0);
    // The subscription made by Record is still there after Uninitialize, in contrast to the
    // languages and tables checked above.
    EXPECT_EQ(QorLocalizationManager::languageChangeBegin().size(), 1u);
    events.clear();
    QorLocalizationManager::Initialize();
    EXPECT_EQ(events, (std::vector<std::string>{"begin:en", "complete"}));
}

// Placeholders must be consecutive from {0}; full-width braces become ASCII ones.
TEST(LocalizationTextTest, CountArgumentsAndFullWidthBraces) {
    struct Case {
        const char* text;
        int count;
    };
    // Counting goes up from {0} and stops at the first missing index: {2} without {1} leaves 1,
    // and {1} alone gives 0. The order in the text doesn't matter, so "{1}{0}" gives 2.
    const Case cases[] = {{"plain", 0}, {"{0} and {1}", 2}, {"{0} then {2}", 1}, {"only {1}", 0}, {"{1}{0}", 2}};
    for (const Case& c : cases) EXPECT_EQ(QorLocalizationManager::CountArguments(c.text), c.count) << c.text;
    // The literal is split because a hex escape takes in all hex digits that follow. Joined, the
    // "0" and the "b" would become part of the escapes before them.
    EXPECT_EQ(QorLocalizationManager::ReplaceFullWidthCurlyBraces("a\xEF\xBD\x9B"
                                                                  "0\xEF\xBD\x9D"
                                                                  "b {1}"),
              "a{0}b {1}");
    EXPECT_EQ(QorLocalizationManager::ReplaceFullWidthCurlyBraces("{0}"), "{0}");
    // Adjacent and leftover pieces: only whole full-width braces are replaced.
    EXPECT_EQ(QorLocalizationManager::ReplaceFullWidthCurlyBraces("\xEF\xBD\x9D\xEF\xBD\x9B\xEF\xBD"), "}{\xEF\xBD");
    EXPECT_EQ(QorLocalizationManager::ReplaceFullWidthCurlyBraces(""), "");
}

}  // namespace
}  // namespace qor
