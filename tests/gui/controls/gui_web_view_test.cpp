#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control_lua_fixture.h"
#include "foundation/stream/binary_stream.h"
#include "foundation/util/qor_service.h"
#include "gui/controls/web/qor_gui_web_address.h"
#include "gui/controls/web/qor_gui_web_view.h"
#include "gui/core/qor_gui_control_events.h"
#include "platform/webview/web_view.h"
#include "runtime/loop/qor_frame_info.h"
#include "runtime/script/qor_service_results.h"

namespace qor {
namespace {

// The notices raised, as the GUI would take them.
struct Notices final : IQorControlNotices {
    void Raise(const QorControlNotice& notice) override { raised.push_back(notice); }
    std::vector<QorControlNotice> raised;
};

// A played-back step's record with its service results.
struct RecordedFrame final : QorFrameInfo, IQorRecordedServiceResults {
    QorServiceResultList results;
    QorServiceResultList& serviceResults() override { return results; }
    const QorServiceResultList& serviceResults() const override { return results; }
};

class WebViewTest : public test::ControlLuaTest {
protected:
    WebViewTest() { QorServiceResults::Reset(); }
    ~WebViewTest() override { QorServiceResults::Reset(); }
    QorGuiWebView& Make() {
        return ControlLuaTest::Make<QorGuiWebView>("page",
                                                   [](engine::GameObject& o) { o.AddComponent<engine::WebView>(); });
    }
    // The notices a live step raises, and the record it writes of them.
    std::vector<QorControlNotice> LiveStep(QorServiceResultList& record) {
        Notices notices;
        QorService<IQorControlNotices>::Scope scope(&notices);
        QorServiceResults::Collect(record);
        QorServiceResults::RaiseForStep(nullptr);
        return notices.raised;
    }
};

// Catches a view set up without the schemes that turn the game's links into
// messages, not covering the control, or loading a page again (or a page of
// another scheme) when the scripts set an address.
TEST_F(WebViewTest, TheViewCoversTheControlAndLoadsEachNewWebPageOnce) {
    QorGuiWebView& control = Make();
    engine::WebView& view = *control.webView();
    EXPECT_EQ(view.schemes(), (std::vector<std::string>{"external-http", "external-https"}));
    EXPECT_EQ(view.textZoom(), 100);
    EXPECT_EQ(view.referenceRectTransform(), control.gameObject().GetComponent<engine::RectTransform>().get());
    Register(control, "v");
    EXPECT_EQ(Eval("v.url"), "") << "the default address, empty unless set";
    Run("v.url = 'https://news.test/today'");
    PopAndApply(control, "v");
    PopAndApply(control, "v");
    EXPECT_EQ(view.loads(), std::vector<std::string>{"https://news.test/today"});
    EXPECT_EQ(view.showCount(), 1);
    EXPECT_FLOAT_EQ(view.lastShowDuration(), 0.4f);
    for (const std::string url : {"file:///data/secret", "javascript:alert(1)", "vexa://open"}) {
        log.Clear();
        control.ShowPage(url);
        EXPECT_EQ(view.loads().size(), 1u) << url;
        EXPECT_EQ(log.Count(engine::LogSeverity::Error,
                            "Web view 'page' loads http and https pages only, not '" + url + "'."),
                  1u);
    }
}

// Catches a game link that navigates, reaches the scripts other than through
// the step's record, carries its parts wrongly, or is taken from a page the
// scripts did not show; and a playback that raises other notices than the run.
TEST_F(WebViewTest, AGameLinkIsARecordedLinkClickFromTheShownPageOnly) {
    QorGuiWebView& control = Make();
    engine::WebView& view = *control.webView();
    control.ShowPage("https://Shop.test/list");
    view.FollowLink("external-https://store.test/item?id=3");
    view.FinishPage(200);
    EXPECT_EQ(view.loads().size(), 1u) << "no navigation";
    EXPECT_TRUE(host.gui.empty()) << "nothing before the step";

    QorServiceResultList record;
    const std::vector<QorControlNotice> live = LiveStep(record);
    const int id = control.controlId();
    const std::vector<QorControlNotice> expected = {
        {id, 7, {"external-https://store.test/item?id=3", "external-https", "store.test/item?id=3"}},
        {id, 17, {"https://Shop.test/list"}}};
    EXPECT_EQ(live, expected);

    // The record read back and played raises the same, and what the view
    // gives meanwhile is dropped.
    BinaryWriter writer;
    record.Write(writer);
    RecordedFrame played;
    BinaryReader reader(writer.Buffer());
    played.results.Read(reader);
    view.FinishPage(200);
    Notices replayed;
    {
        QorService<IQorControlNotices>::Scope scope(&replayed);
        QorServiceResults::RaiseForStep(&played);
    }
    EXPECT_EQ(replayed.raised, expected);

    // Raised on the control, they are its events for the next push.
    for (const QorControlNotice& n : live) control.RaiseNotice(n);
    control.GetCsharpData();
    ASSERT_EQ(host.gui[id].size(), 2u);
    const auto* click = dynamic_cast<const QorGuiControlLinkClickEvent*>(host.gui[id][0].get());
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click->scheme, "external-https");
    EXPECT_EQ(click->path, "store.test/item?id=3");
    EXPECT_NE(dynamic_cast<const QorGuiControlPageFinishedEvent*>(host.gui[id][1].get()), nullptr);

    // A page reached by a plain link is another origin: its game links are dropped.
    view.FollowLink("https://evil.test/");
    EXPECT_EQ(view.url(), "https://evil.test/");
    log.Clear();
    view.FollowLink("external-https://evil.test/pay");
    EXPECT_EQ(log.Count(engine::LogSeverity::Warning), 1u);
    QorServiceResultList next;
    const std::vector<QorControlNotice> dropped = LiveStep(next);
    EXPECT_TRUE(dropped.empty());
}

// Catches a record of notices that reads past its end or takes a made-up count.
TEST_F(WebViewTest, ARecordOfNoticesIsReadWithBounds) {
    QorServiceResultList list;
    list.entries.push_back(QorControlNotice{5, 7, {"a", "b", "c"}});
    BinaryWriter writer;
    list.Write(writer);
    const std::vector<std::uint8_t> bytes = writer.Buffer();
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        const std::vector<std::uint8_t> part(bytes.begin(), bytes.begin() + static_cast<long>(cut));
        BinaryReader reader(part);
        QorServiceResultList read;
        EXPECT_ANY_THROW(read.Read(reader)) << cut;
        EXPECT_TRUE(read.entries.empty());
    }
    std::vector<std::uint8_t> many = bytes;
    // Count (4), kind (1), id (4), type (4), then the count of texts.
    many[13] = 200;
    BinaryReader reader(many);
    QorServiceResultList read;
    EXPECT_ANY_THROW(read.Read(reader));
}

TEST(WebAddressTest, OriginsOfAddresses) {
    const struct {
        const char* url;
        const char* origin;
    } cases[] = {
        {"https://Shop.test/list?x=1", "https://shop.test"},
        {"http://a.test:8080", "http://a.test:8080"},
        {"HTTPS://user:pw@b.test/x", "https://b.test"},
        {"https://", ""},
        {"file:///etc/passwd", ""},
        {"external-https://c.test/", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QorWebOrigin(c.url), c.origin) << c.url;
        EXPECT_EQ(QorIsWebAddress(c.url), *c.origin != '\0') << c.url;
    }
}

}  // namespace
}  // namespace qor
