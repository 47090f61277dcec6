/*
 * Checks how string and asset tables turn rows into keyed entries, how asset entries load and
 * release, and how the small localization values compare. Rows go in with AddRow and can be looked
 * up after OnAfterDeserialize, so the tests call them in that order. An entry loads through a
 * loader passed in, whose recorded loads and unloads the tests inspect, or, with no argument,
 * through the asset library installed as a service. A missing or repeated table key throws, while
 * an entry without an asset key only logs an error.
 */
#include "foundation/localization/localization_tables.h"

#include <gtest/gtest.h>

#include "platform/engine/base/engine_log.h"

namespace qor {
namespace {

using engine::Handle;
using engine::LogCapture;
using engine::LogSeverity;

// Lookups answer per key; a missing key names itself; a repeated key keeps the old map.
TEST(LocalizedTableTest, KeyMapBuildAndLookup) {
    QorStringTable table;
    table.AddRow("a", "text A");
    table.AddRow("b", "text B");
    table.OnAfterDeserialize();
    EXPECT_EQ(table.GetEntry("b").localizedString(), "text B");
    EXPECT_EQ(table.GetEntry("a").data, table.table_[0]);  // the row itself, not a copy
    // A try block instead of EXPECT_THROW, because the message is checked too; ADD_FAILURE is
    // reached only if GetEntry returns.
    try {
        table.GetEntry("c");
        ADD_FAILURE();
    } catch (const KeyNotFoundError& e) {
        EXPECT_NE(std::string(e.what()).find("'c'"), std::string::npos);
    }
    table.AddRow("a", "again");
    // The rebuild fails on the second "a", and lookups still answer from the first build: two
    // entries, with "a" giving "text A" and not "again".
    EXPECT_THROW(table.OnAfterDeserialize(), ArgumentError);
    EXPECT_EQ(table.entries().size(), 2u);
    EXPECT_EQ(table.GetEntry("a").localizedString(), "text A");
}

// Rows for a sprite, a mesh and an entry with no asset key. The constructor builds the key map
// last, so E() works as soon as the fixture exists.
struct EntryFixture {
    QorMemoryAssetLoader loader;
    QorAssetTable table;
    Handle<engine::Sprite> sprite = Handle<engine::Sprite>::Make("icon");
    Handle<engine::Mesh> mesh = Handle<engine::Mesh>::Make("quad");
    EntryFixture() {
        loader.Add("g-sprite", sprite);
        loader.Add("g-mesh", mesh);
        table.AddRow("icon", "g-sprite");
        table.AddRow("model", "g-mesh");
        table.AddRow("blank", "");
        table.OnAfterDeserialize();
    }
    // Returns a reference, so a test that binds it with auto& watches one entry change across
    // calls; it must not outlive the fixture.
    QorAssetTableTEntry<engine::Object>& E(const char* key) { return table.GetEntry(key); }
};

// A held asset of the wanted kind stays; another kind is unloaded and loaded again.
TEST(AssetTableEntryTest, EnsureLoadedWithType) {
    EntryFixture f;
    auto& icon = f.E("icon");
    icon.LoadAsset(f.loader);
    EXPECT_EQ(icon.asset(), f.sprite);
    EXPECT_EQ(f.loader.loads().back(), (QorAssetInfo{"g-sprite", 0, QorUnityAssetType::Object}));
    // A sprite counts as an Object, so the held asset satisfies the request and the load count
    // stays at 1.
    icon.EnsureLoadedWithType(f.loader, QorUnityAssetType::Object);
    EXPECT_EQ(f.loader.loads().size(), 1u);
    EXPECT_TRUE(f.loader.unloads().empty());
    icon.EnsureLoadedWithType(f.loader, QorUnityAssetType::Mesh);
    // ASSERT rather than EXPECT, since the next line indexes the first element.
    ASSERT_EQ(f.loader.unloads().size(), 1u);
    EXPECT_EQ(f.loader.unloads()[0], f.sprite);
    EXPECT_EQ(f.loader.loads().back(), (QorAssetInfo{"g-sprite", 0, QorUnityAssetType::Mesh}));
    EXPECT_FALSE(icon.held());  // the loader has no mesh under that GUID
    // With nothing held, even Object, which the sprite satisfied before, is refused.
    EXPECT_FALSE(icon.CheckAssetIsType(QorUnityAssetType::Object));
}

// An entry without an asset key logs the failure and stays empty on every load path.
TEST(AssetTableEntryTest, EmptyGuidLogsAndHoldsNone) {
    EntryFixture f;
    QorMemoryAssetLibrary library;
    // Declared after the library, so it is destroyed first and the installed pointer does not
    // outlive its object.
    QorService<IQorAssetLibrary>::Scope installed(&library);
    LogCapture log;
    auto& blank = f.E("blank");
    blank.LoadAsset(f.loader);
    blank.LoadAssetWithType(f.loader, QorUnityAssetType::Sprite);
    blank.LoadAsset();
    blank.LoadAssetAsync(f.loader);
    EXPECT_FALSE(blank.held());
    // The three synchronous calls share one message, with or without a loader; the async call has
    // its own.
    EXPECT_EQ(log.Count(LogSeverity::Error, "Load asset failed: Asset key is null or empty."), 3u);
    EXPECT_EQ(log.Count(LogSeverity::Error, "Load asset async failed: Asset key is null or empty."), 1u);
    // The missing key is caught before the loader is asked for anything.
    EXPECT_TRUE(f.loader.loads().empty());
}

// The whole-table completion is raised exactly once, whatever the entries do.
TEST(AssetTableTest, LoadAssetsAsyncCompletesOnce) {
    struct Case {
        const char* name;
        bool hold;
        bool withBlank;
    };
    const Case cases[] = {
        {"every request already done", false, false},
        {"requests complete later", true, false},
        {"an entry without an asset key still completes", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QorMemoryAssetLoader loader;
        // When set, requests stay open until CompleteRequests, which separates starting a load
        // from finishing it.
        loader.holdRequests = c.hold;
        loader.Add("g1", Handle<engine::Sprite>::Make("a"));
        loader.Add("g2", Handle<engine::Mesh>::Make("b"));
        QorAssetTable table;
        table.AddRow("a", "g1");
        table.AddRow("b", "g2");
        if (c.withBlank) table.AddRow("c", "");
        table.OnAfterDeserialize();
        int completions = 0;
        // Subscribed before the load starts: when requests finish at once, the event is raised
        // inside LoadAssetsAsync and a later subscriber would miss it.
        table.loadAssetsComplete.Add([&] { ++completions; });
        LogCapture log;
        table.LoadAssetsAsync(loader);
        // In the third case the blank entry fails while "a" and "b" are still open, so the count
        // must remain 0 here and reach 1 only after CompleteRequests.
        EXPECT_EQ(completions, c.hold ? 0 : 1);
        if (c.hold) {
            EXPECT_TRUE(table.GetEntry("a").pending());
            loader.CompleteRequests();
        }
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(table.needLoadAssetCount(), 0);
        EXPECT_TRUE(table.GetEntry("a").held());
        EXPECT_EQ(log.Count(LogSeverity::Error, "Load asset async failed: Asset key is null or empty."),
                  c.withBlank ? 1u : 0u);
    }
    // With no entries there is no request whose end could raise the event, so LoadAssetsAsync has
    // to raise it itself.
    QorAssetTable empty;
    empty.OnAfterDeserialize();
    int completions = 0;
    empty.loadAssetsComplete.Add([&] { ++completions; });
    QorMemoryAssetLoader loader;
    empty.LoadAssetsAsync(loader);
    EXPECT_EQ(completions, 1);
}

// Release without a loader keeps subscribers when nothing is held; with a loader it clears them.
TEST(AssetTableEntryTest, ReleaseKeepsOrClearsSubscribers) {
    EntryFixture f;
    QorMemoryAssetLibrary library;
    QorService<IQorAssetLibrary>::Scope installed(&library);
    library.Add("g-sprite", "icon", f.sprite);
    auto& icon = f.E("icon");
    icon.loadAssetComplete.Add([] {});
    icon.ReleaseAsset();
    EXPECT_EQ(icon.loadAssetComplete.size(), 1u);
    icon.ReleaseAsset(f.loader);
    EXPECT_EQ(icon.loadAssetComplete.size(), 0u);
    EXPECT_TRUE(f.loader.unloads().empty());  // nothing was held

    icon.LoadAsset();  // from the library
    EXPECT_EQ(icon.asset(), f.sprite);
    icon.loadAssetComplete.Add([] {});
    // The same call that left the subscriber alone above now finds an asset held, so it drops the
    // asset, clears the subscribers and brings the library's count back to 0.
    icon.ReleaseAsset();
    EXPECT_FALSE(icon.held());
    EXPECT_EQ(icon.loadAssetComplete.size(), 0u);
    EXPECT_EQ(library.heldCount("g-sprite"), 0);
}

// Identity rules that definitions and the GUI rely on.
TEST(LocalizationValuesTest, KeyRefsLanguagesAndLocalizedStrings) {
    QorLocalizationKeyRef absent;
    QorLocalizationKeyRef empty{std::string()};
    QorLocalizationKeyRef k1{std::string("k")}, k2{std::string("k")};
    EXPECT_FALSE(absent.IsValid());
    EXPECT_FALSE(empty.IsValid());
    EXPECT_TRUE(k1.IsValid());
    EXPECT_EQ(k1, k2);
    EXPECT_EQ(k1.GetHashCode(), k2.GetHashCode());
    // Not valid does not mean null: a reference without a key fails IsValid, yet isNull is false.
    EXPECT_FALSE(absent.isNull());
    k1.Reset();
    EXPECT_EQ(k1.key, std::string());

    // Same code, different display names: the name takes no part in equality or in the hash.
    QorLanguageIdentifier a{"ja", "Japanese"}, b{"ja", "日本語"};
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    EXPECT_EQ(QorLanguageIdentifier::none(), (QorLanguageIdentifier{"None", std::nullopt}));
    EXPECT_FALSE(a == QorLanguageIdentifier::none());

    QorLocalizedString s;
    // "fr" appears twice to show that the first match wins; a language not in the list gives empty
    // text.
    s.data = {{"en", "hello"}, {"fr", "bonjour"}, {"fr", "salut"}};
    EXPECT_EQ(s.GetLocalizedString("fr"), "bonjour");
    EXPECT_EQ(s.GetLocalizedString("de"), "");
    QorLocalizedString reordered;
    // Same pairs with the first two swapped, so equality depends on order.
    reordered.data = {{"fr", "bonjour"}, {"en", "hello"}, {"fr", "salut"}};
    EXPECT_NE(s, reordered);
    QorLocalizedString none1, none2;
    // No list at all, as opposed to an empty one; lookups on it give empty text.
    none1.data.reset();
    none2.data.reset();
    EXPECT_EQ(none1, none2);
    EXPECT_NE(none1, s);
    EXPECT_EQ(none1.GetLocalizedString("en"), "");
    EXPECT_EQ(QorLocalizedString().GetHashCode(), 0u);
    // Replaces the "fr" text that lookup finds, the first one; "de", absent until now, becomes
    // available.
    s.SetLocalizedString("fr", "coucou");
    s.SetLocalizedString("de", "hallo");
    EXPECT_EQ(s.GetLocalizedString("fr"), "coucou");
    EXPECT_EQ(s.GetLocalizedString("de"), "hallo");
}

// Catches a localized string counted as missing whatever it holds, or one of
// empty texts counted as assigned.
TEST(LocalizedString, IsNullWhenItHoldsNoText) {
    using D = std::vector<QorLocalizedString::Data>;
    // The texts decide, not the languages: one non-empty text is enough, even under an empty
    // language code.
    const struct {
        std::optional<D> data;
        bool isNull;
    } cases[] = {
        {std::nullopt, true},
        {D{}, true},
        {D{{"en", ""}, {"fr", ""}}, true},
        {D{{"en", ""}, {"fr", "bonjour"}}, false},
        {D{{"", "hello"}}, false},
    };
    for (const auto& c : cases) {
        QorLocalizedString s;
        s.data = c.data;
        // 99 marks the case without a list in a failure message; the other cases print their size,
        // 0 to 2.
        EXPECT_EQ(s.isNull(), c.isNull) << (c.data ? c.data->size() : 99);
    }
}

}  // namespace
}  // namespace qor
