#include <gtest/gtest.h>

#include "foundation/localization/in_memory_localization.h"
#include "gui/toolkit/graphics/text.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/canvas/font_events.h"
#include "toolkit_fixture.h"

namespace qor {
namespace {

using engine::Handle;
using engine::LogSeverity;

const QorLanguageIdentifier kEn{"en", "English"};
const QorLanguageIdentifier kJa{"ja", "Japanese"};

QorLocalizationKeyRef Key(const char* k) { return QorLocalizationKeyRef{std::string(k)}; }

// Two languages of strings in memory, and texts on a canvas.
class TextTest : public test::ToolkitTest, protected test::InMemoryLocalization {
protected:
    engine::Handle<engine::GameObject> root = Object("canvas");
    engine::Handle<engine::Canvas> canvas = root->AddComponent<engine::Canvas>();
    Handle<engine::Font> font = Handle<engine::Font>::Make("font");

    TextTest() {
        settings->defaultLanguage_ = kEn;
        settings->languageAddresses_ = {"lang-en", "lang-ja"};
        settings->tableRefereneces_ = {{"str-en", kEn}, {"str-ja", kJa}};
        for (const auto& id : {kEn, kJa}) AddLanguage(id);
        AddStrings("str-en", kEn,
                   {{"hello", "Hello"},
                    {"two",
                     "{0} and \xEF\xBD\x9B"
                     "1\xEF\xBD\x9D"},
                    {"one", "only {1}"},
                    {"bad", "{0} {5}"}});
        AddStrings("str-ja", kJa, {{"hello", "Konnichiwa"}});
    }
    // A text made from a template: designer values set before it is first active.
    Handle<Text> Make(const std::string& name, bool localized = false, const char* key = nullptr,
                      std::optional<std::vector<std::string>> params = std::nullopt) {
        auto go = Object(name, root);
        go->SetActive(false);
        auto t = go->AddComponent<Text>();
        t->SetDesignerLocalization(localized, key != nullptr ? Key(key) : QorLocalizationKeyRef{}, {},
                                   std::move(params));
        t->SetFont(font);
        go->SetActive(true);
        return t;
    }
    const engine::Mesh& Mesh(const Text& t) {
        Frame();
        return t.gameObject().GetComponent<engine::CanvasRenderer>()->mesh();
    }
};

// Catches full-width placeholders left unfilled, a count that skips a missing
// index, a mismatch that formats anyway, and format failures thrown to the caller.
TEST_F(TextTest, ParametersFillPlaceholdersOnlyWhenTheyMatch) {
    QorLocalizationManager::Initialize();
    engine::LogCapture log;
    auto t = Make("label", true, "two", std::vector<std::string>{"A", "B"});
    EXPECT_EQ(t->text(), "A and B");
    std::vector<std::string> updates;
    t->OnContentUpdate().Add([&updates](const std::string& s) { updates.push_back(s); });
    t->SetParamArray(std::vector<std::string>{"A"});
    EXPECT_EQ(t->text(), "{0} and {1}");
    EXPECT_EQ(
        log.Count(LogSeverity::Warning, "Text.UpdateContent: params number not match 1 != 2. Control is (label)."), 1u);
    EXPECT_EQ(updates, std::vector<std::string>{"{0} and {1}"});

    auto one = Make("one", true, "one", std::vector<std::string>{"x"});
    EXPECT_EQ(one->text(), "only {1}");
    EXPECT_EQ(log.Count(LogSeverity::Warning, "Text.UpdateContent: params number not match 1 != 0. Control is (one)."),
              1u);

    // An index past the arguments: a warning and the text as it stands.
    auto bad = Make("bad", true, "bad", std::vector<std::string>{"{1}"});
    EXPECT_EQ(bad->text(), "{0} {5}");
    EXPECT_EQ(log.Count(LogSeverity::Warning), 3u);
    // Without parameters the string is shown as it is, full-width braces too.
    t->SetParamArray(std::vector<std::string>{});
    EXPECT_EQ(t->text(),
              "{0} and \xEF\xBD\x9B"
              "1\xEF\xBD\x9D");
}

// Catches a key stored before the service is ready, a failure during a
// language change reaching the caller, and the none language not showing keys.
TEST_F(TextTest, LanguageChangesAndAServiceNotReady) {
    engine::LogCapture log;
    auto early = Make("early", true, "hello");
    EXPECT_EQ(log.Count(LogSeverity::Error, "Text(early) need localize but QorLocalizeManager not initialized"), 1u);
    early->SetText("designer");
    early->SetTextKey(Key("two"));
    EXPECT_EQ(log.Count(LogSeverity::Error, "Text(early) SetTextKey but QorLocalizeManager not initialized"), 1u);
    EXPECT_EQ(early->textKey(), Key("hello"));
    EXPECT_EQ(early->text(), "designer");
    EXPECT_NO_THROW(early->UpdateContent());  // the service refuses: logged, text kept
    EXPECT_EQ(early->text(), "designer");

    QorLocalizationManager::Initialize();
    auto t = Make("greeting", true, "hello");
    EXPECT_EQ(t->text(), "Hello");
    int during = QorLocalizationManager::languageChangeBegin().Add(
        [&t](QorLanguageIdentifier) { t->SetParamArray(std::vector<std::string>{"p"}); });
    log.Clear();
    QorLocalizationManager::SetLanguage(kJa);
    QorLocalizationManager::languageChangeBegin().Remove(during);
    EXPECT_EQ(log.Count(LogSeverity::Error), 1u);
    EXPECT_EQ(t->text(), "Konnichiwa");  // refreshed by the end of the change
    QorLocalizationManager::SetLanguage(QorLanguageIdentifier::none());
    EXPECT_EQ(t->text(), "hello");
    QorLocalizationManager::SetLanguage(kEn);
    EXPECT_EQ(t->text(), "Hello");
    EXPECT_EQ(early->text(), "designer");  // never subscribed
}

// Catches marks for unchanged text, vertices for empty text, a rebuilt font
// texture ignored, and fixed-size fonts not scaled by their pixels per unit.
TEST_F(TextTest, MeshFollowsTextFontAndPixelsPerUnit) {
    auto t = Make("plain");
    t->rectTransform().SetSizeDelta({200, 50});
    Frame();
    const auto& queue = CanvasUpdateRegistry::instance().graphicQueue();
    t->SetText("");
    EXPECT_FALSE(queue.Contains(t.get()));
    EXPECT_TRUE(Mesh(*t).vertices.empty());
    t->SetText("ab");
    EXPECT_TRUE(queue.Contains(t.get()));
    Frame();
    t->SetText("ab");
    EXPECT_FALSE(queue.Contains(t.get()));

    // Two glyphs of half the 14 pixel size from the upper-left corner of the 200 x 50 rectangle.
    const engine::Mesh& m = Mesh(*t);
    ASSERT_EQ(m.vertices.size(), 8u);
    EXPECT_EQ(m.vertices[0], (engine::Vector3{-100, 25, 0}));
    EXPECT_EQ(m.vertices[6], (engine::Vector3{-86, 11, 0}));
    EXPECT_EQ(t->preferredWidth(), 14);
    EXPECT_EQ(t->preferredHeight(), 14);

    int built = t->canvasRenderer().meshUpdates();
    engine::FontEvents::textureRebuilt().Invoke(font.get());
    Frame();
    EXPECT_EQ(t->canvasRenderer().meshUpdates(), built + 1);

    font->dynamic = false;
    font->fontSize = 32;
    font->lineHeight = 32;
    t->SetFontSize(16);
    EXPECT_EQ(t->pixelsPerUnit(), 2.0f);
    const engine::Mesh& half = Mesh(*t);
    ASSERT_EQ(half.vertices.size(), 8u);
    // 32 pixel glyphs at scale 2 (64 pixels in a 400 x 100 pixel area), drawn at half that.
    EXPECT_EQ(half.vertices[6], (engine::Vector3{(-200 + 64) / 2, (50 - 64) / 2, 0}));

    // Every unit has its quad, so the stream fits the text; rich-text tags and
    // the space the line wraps at take no room, and wrapping breaks there.
    font->dynamic = true;
    t->SetFontSize(20);
    t->rectTransform().SetSizeDelta({40, 100});
    t->SetText("<b>ab</b> cd");
    const engine::Mesh& tagged = Mesh(*t);
    ASSERT_EQ(tagged.vertices.size(), 12u * 4);
    EXPECT_EQ(tagged.vertices[0].x, tagged.vertices[1].x);              // "<"
    EXPECT_EQ(tagged.vertices[3 * 4 + 1].x, -20 + 10);                  // "a"
    EXPECT_EQ(tagged.vertices[9 * 4].x, tagged.vertices[9 * 4 + 1].x);  // the space
    EXPECT_EQ(tagged.vertices[10 * 4].y, 50 - 20);                      // "c" on the second line
    EXPECT_EQ(tagged.vertices[10 * 4].x, -20);
}

}  // namespace
}  // namespace qor
