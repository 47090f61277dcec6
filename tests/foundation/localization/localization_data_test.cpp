/*
 * Feeds JSON text to the settings, string table and language assets and checks what they hold
 * afterwards. Good input goes either through a real file and the resource loader or straight into
 * Read; damaged input must throw a FormatError. The refusal tests fill an object first or give it
 * a name, so they can tell that old content survived and that the message names the right asset.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "foundation/errors/errors.h"
#include "foundation/localization/localization_manager.h"
#include "platform/engine/base/engine_error.h"
#include "testsupport/temp_dir.h"

namespace qor {
namespace {

// The span only views the string's memory. A temporary string lives until the end of the full
// expression, which is long enough for a Read call but not for storing the span.
std::span<const std::uint8_t> Bytes(const std::string& s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// Settings shipped as a data file in the resource folder are read with their stored field names.
TEST(LocalizationDataTest, SettingsFromTheResourceFolder) {
    test::TempDir dir;
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is loaded below.
    std::ofstream(dir.path() / "QorLocalizationSettings.asset") << R"({
        "_defaultLanguage": {"code": "en", "name": "English"},
        "_languageAddresses": ["lang-en", "lang-ja"],
        "_tableRefereneces": [{"address": "str-en", "languageId": {"code": "en"}},
                              {"address": "str-ja", "languageId": {"code": "ja"}}],
        "_preloadAssets": true})";
    engine::FileResources files(dir.path());
    auto settings = files.Load<QorLocalizationSettings>(QorLocalizationSettings::AssetName);
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->valid());
    EXPECT_EQ(settings->defaultLanguage().name, std::string("English"));
    EXPECT_EQ(settings->languageAddresses(), (std::vector<std::string>{"lang-en", "lang-ja"}));
    std::vector<QorLocalizedTableRef> ja;
    // Picks the references of one language: of the two stored, only the one with code "ja" comes
    // back.
    settings->GetTableReferences(QorLanguageIdentifier{"ja", std::nullopt}, ja);
    ASSERT_EQ(ja.size(), 1u);
    EXPECT_EQ(ja[0].address, "str-ja");
    EXPECT_TRUE(settings->preloadAssets());

    QorLocalizationSettings empty;
    // An empty object is a readable form, so nothing is thrown; the missing content shows up only
    // in valid().
    empty.Read(Bytes("{}"));
    EXPECT_FALSE(empty.valid());
}

// A table's rows build its key map after reading; the language asset keeps its code.
TEST(LocalizationDataTest, TablesAndLanguages) {
    QorStringTable table;
    table.Read(Bytes(R"({"languageId": {"code": "ja"}, "_table": [{"key": "a", "localized": "あ"}, {"key": "b"}]})"));
    // Must come after Read and before GetEntry, because the lookup uses the key map and not the
    // rows. The row "b" has no localized text and yields an empty one.
    table.OnAfterRead();
    EXPECT_EQ(table.languageId.code, std::string("ja"));
    EXPECT_EQ(table.GetEntry("a").localizedString(), "あ");
    EXPECT_EQ(table.GetEntry("b").localizedString(), "");

    QorLanguage language;
    language.Read(Bytes(R"({"languageId": {"code": "en", "name": null}})"));
    EXPECT_EQ(language.languageId.code, std::string("en"));
    EXPECT_FALSE(language.languageId.name.has_value());
}

// Damaged stored forms are refused with a clear error and change nothing.
TEST(LocalizationDataTest, DamagedFormsAreRefused) {
    const char* settingsCases[] = {
        "not json",
        "[1, 2]",
        R"({"_defaultLanguage": "en"})",
        R"({"_languageAddresses": "lang-en"})",
        R"({"_languageAddresses": [1]})",
        R"({"_tableRefereneces": [5]})",
        R"({"_preloadAssets": "yes"})",
    };
    for (const char* c : settingsCases) {
        QorLocalizationSettings s;
        // A value set beforehand reveals a partial read: with [1], the list must not be emptied
        // before its bad entry is found.
        s.languageAddresses_ = {"kept"};
        EXPECT_THROW(s.Read(Bytes(c)), FormatError) << c;
        EXPECT_EQ(s.languageAddresses_, std::vector<std::string>{"kept"});
    }
    // The last case repeats a key after a different one, so comparing neighbouring rows would not
    // be enough to find it.
    const char* tableCases[] = {
        R"({"_table": {}})",
        R"({"_table": [{"localized": "no key"}]})",
        R"({"_table": [{"key": 3}]})",
        R"({"_table": ["row"]})",
        R"({"_table": [{"key": "a"}, {"key": "b"}, {"key": "a", "localized": "again"}]})",
    };
    for (const char* c : tableCases) {
        QorStringTable t;
        t.AddRow("kept", "x");
        EXPECT_THROW(t.Read(Bytes(c)), FormatError) << c;
        // The one row is the one added above. Good rows that come before a bad one, such as "a"
        // and "b" in the last case, must not be left behind.
        EXPECT_EQ(t.table_.size(), 1u);
    }
}

// Catches the localisation failure rule lost in the shared reader: each refusal
// names the asset and the field in the stored form's words, unknown keys pass,
// null texts read as absent.
TEST(LocalizationDataTest, FailureRuleThroughTheReader) {
    const struct {
        const char* text;
        const char* error;  // "" when the form is taken
    } cases[] = {
        {R"({"_preloadAssets": 1})", "'_preloadAssets' must be true or false."},
        {R"({"_defaultLanguage": {"code": 5}})", "'code' must be a text."},
        {R"({"_defaultLanguage": []})", "'_defaultLanguage' must be a language {code, name}."},
        {R"({"_languageAddresses": ["a", 2]})", "'_languageAddresses' must be a text."},
        {R"({"_tableRefereneces": {}})", "'_tableRefereneces' must be a list."},
        {R"({"_tableRefereneces": [1]})", "an entry of '_tableRefereneces' must be {address, languageId}."},
        {R"({"_tableRefereneces": [{"address": null, "languageId": {"code": "en"}}], "odd": 2})", ""},
        {"[3]", "not a data object."},
    };
    for (const auto& c : cases) {
        QorLocalizationSettings s("S");
        try {
            s.Read(Bytes(c.text));
            // Reached only when Read accepted the text, so this fails for a case that expects an
            // error. A case with an empty error that throws fails in the handler instead, as the
            // message is never empty there.
            EXPECT_STREQ(c.error, "") << c.text;
        } catch (const FormatError& e) {
            EXPECT_EQ(e.what(), std::string("Localization data 'S': ") + c.error) << c.text;
        }
    }
    const struct {
        const char* text;
        const char* error;
    } tableCases[] = {
        {R"({"_table": [{"localized": "no key"}]})", "'key' is missing."},
        {R"({"_table": [{"key": null}]})", "'key' is missing."},
        {R"({"_table": [7]})", "a row of '_table' must be {key, localized}."},
        {R"({"_table": [{"key": "a"}, {"key": "a"}]})", "the key 'a' appears twice in '_table'."},
    };
    for (const auto& c : tableCases) {
        QorStringTable t("T");
        try {
            t.Read(Bytes(c.text));
            // Every table case must be refused, so a Read that returns normally is itself a
            // failure.
            ADD_FAILURE() << c.text;
        } catch (const FormatError& e) {
            EXPECT_EQ(e.what(), std::string("Localization data 'T': ") + c.error) << c.text;
        }
    }
}

}  // namespace
}  // namespace qor
