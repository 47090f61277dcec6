/*
 * Runs a web image control against a local HTTP server and checks the texture it shows, the errors
 * it logs and the transfers left pending. SetUrl starts or refuses a download, and a started one
 * can only land while a test pumps Frame, which lets transfers arrive, moves the manual clock and
 * ticks the loop. Texture handles serve as liveness probes: a handle kept by a test reads false
 * once its texture is destroyed, so holding one does not hide a missing destroy.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "control_lua_fixture.h"
#include "gui/controls/web/qor_gui_web_image.h"
#include "platform/engine/base/clock.h"
#include "platform/engine/core/host_loop.h"
#include "platform/engine/web/web_request.h"
#include "testsupport/host_ticks.h"
#include "testsupport/loopback_server.h"
#include "testsupport/test_images.h"

namespace qor {
namespace {

using namespace std::chrono_literals;

class WebImageTest : public test::ControlLuaTest {
protected:
    WebImageTest() {
        server.Serve("/a.png", test::EncodePng(8, 4));
        server.Serve("/b.jpg", test::EncodeJpeg(16, 16));
        // The delayed reply leaves a window in which a test can clear or replace the address, or
        // destroy the control, with the request still open.
        server.Serve("/slow.png", test::EncodePng(2, 2), 300ms);
    }
    QorGuiWebImage& Make() {
        return ControlLuaTest::Make<QorGuiWebImage>("banner",
                                                    [](engine::GameObject& o) { o.AddComponent<RawImage>(); });
    }
    void Frame() {
        // The server answers in real time while the loop sees only the manual clock, so each frame
        // first gives the transfers a moment and then ticks.
        transfers.Wait(5ms);
        clock.Advance(1.0 / 60.0);
        loop.Tick();
    }
    // Idle means only that nothing is downloading, which is also true after a failure, so callers
    // still check the texture or the log.
    bool RunUntilIdle(QorGuiWebImage& image) {
        return test::TickUntil([&] { Frame(); }, [&] { return !image.downloading(); });
    }
    std::size_t Errors() const { return log.Count(engine::LogSeverity::Error); }
    void SetColor(const char* table, const FColor& color) {
        // The table stays on top of the stack while its field is written; the single pop then
        // leaves the stack as it was.
        QorLuaLib::lua_getglobal(L, table);
        QorLuaLib::qor_lua_setcolorfield(L, -1, "color", color);
        QorLuaLib::lua_pop(L, 1);
    }

    // Order matters here: the loop is built on the clock and the transfers on the loop, and
    // destruction runs the other way round.
    engine::ManualClock clock;
    engine::HostLoop loop{clock};
    engine::WebTransfers transfers{loop, engine::WebTransfers::Options{2000ms}};
    test::LoopbackServer server;
};

// Catches a picture that is not shown, shown without its mip chain or sampled
// as sRGB, an address downloaded again when set twice, and a texture kept
// alive (leaked) after another replaced it or the address was cleared.
TEST_F(WebImageTest, APictureShowsMipmappedAndEachTextureMadeIsDestroyedOnce) {
    QorGuiWebImage& image = Make();
    image.SetUrl(server.url("/a.png"));
    // Set again while the first request is still open; the count of 1 below shows that the two
    // share one download.
    image.SetUrl(server.url("/a.png"));
    ASSERT_TRUE(RunUntilIdle(image));
    EXPECT_EQ(server.count("/a.png"), 1);
    const engine::Handle<engine::Texture2D> first = image.shownTexture();
    ASSERT_TRUE(first);
    EXPECT_EQ(image.image->texture(), first);
    EXPECT_EQ(first->width, 8);
    EXPECT_EQ(first->height, 4);
    EXPECT_EQ(first->format, engine::TextureFormat::RGBA32);
    EXPECT_TRUE(first->hasMipChain());
    // The chain for 8x4 is 8x4, 4x2, 2x1 and 1x1, so four levels.
    EXPECT_EQ(first->mipmapCount(), 4);
    EXPECT_TRUE(first->linear);
    EXPECT_EQ(first->applyCount(), 1);

    image.SetUrl(server.url("/b.jpg"));
    ASSERT_TRUE(RunUntilIdle(image));
    EXPECT_FALSE(first) << "the texture replaced is destroyed";
    const engine::Handle<engine::Texture2D> second = image.shownTexture();
    ASSERT_TRUE(second);
    // JPEG carries no alpha, hence three channels here against four for the PNG.
    EXPECT_EQ(second->format, engine::TextureFormat::RGB24);

    image.SetUrl("");
    EXPECT_FALSE(second) << "so is the one shown when the address is cleared";
    EXPECT_FALSE(image.image->texture());
    EXPECT_EQ(Errors(), 0u);
}

// Catches a failed or refused download that loses the picture shown or is not
// logged, a bad picture shown in part, and an address of another scheme fetched.
TEST_F(WebImageTest, AFailedDownloadOrBadPictureIsLoggedAndThePictureStays) {
    const std::vector<std::uint8_t> png = test::EncodePng(8, 8);
    // The eight bytes kept are the PNG signature, so the data passes for a PNG at first sight and
    // fails only further in.
    std::vector<std::uint8_t> noise(png.begin(), png.begin() + 8);
    // The cast wraps at 256, for example i = 5 gives 272 and stores 16, so the junk is the same on
    // every run.
    for (int i = 0; i < 100; ++i) noise.push_back(static_cast<std::uint8_t>(i * 53 + 7));
    // The signature and header chunk take 33 bytes, so 40 leave a readable size but no complete
    // pixel data.
    server.Serve("/cut.png", std::vector<std::uint8_t>(png.begin(), png.begin() + 40));
    server.Serve("/wide.png", test::WithPngSize(png, 100000, 1));
    server.Serve("/noise.png", noise);
    // This is 8388609 bytes, one more than 8 MiB.
    server.Serve("/big.png", std::vector<std::uint8_t>((8 << 20) + 1, 0x89));
    QorGuiWebImage& image = Make();
    image.SetUrl(server.url("/a.png"));
    ASSERT_TRUE(RunUntilIdle(image));
    const engine::Handle<engine::Texture2D> shown = image.shownTexture();
    ASSERT_TRUE(shown);
    for (const char* path : {"/missing.png", "/cut.png", "/wide.png", "/noise.png", "/big.png"}) {
        log.Clear();
        image.SetUrl(server.url(path));
        ASSERT_TRUE(RunUntilIdle(image)) << path;
        EXPECT_EQ(Errors(), 1u) << path;
        EXPECT_EQ(image.shownTexture(), shown) << path;
        EXPECT_EQ(image.image->texture(), shown) << path;
        // Equal handles alone would not show that the texture survived; this checks that it is
        // still alive.
        EXPECT_TRUE(shown) << path;
    }
    // The loop variable is a std::string so that the expected message can be joined with +. Upper
    // case HTTPS is there with a single slash, and the last entry has no scheme at all.
    for (const std::string url : {"file:///etc/hostname", "ftp://127.0.0.1/a.png", "HTTPS:/x", "nothing"}) {
        log.Clear();
        image.SetUrl(url);
        // No frame has run since SetUrl, so the refusal must happen inside the call.
        EXPECT_FALSE(image.downloading()) << url;
        EXPECT_EQ(log.Count(engine::LogSeverity::Error,
                            "Web image 'banner' fetches http and https addresses only, not '" + url + "'."),
                  1u)
            << url;
        EXPECT_EQ(image.image->texture(), shown) << url;
    }
}

// Catches a download no longer wanted that still lands (after the address was
// cleared or replaced, or the control destroyed) or keeps running.
TEST_F(WebImageTest, ADownloadNoLongerWantedIsAbortedAndNeverShown) {
    QorGuiWebImage& image = Make();
    image.SetUrl(server.url("/slow.png"));
    EXPECT_TRUE(image.downloading());
    image.SetUrl("");
    EXPECT_FALSE(image.downloading());
    EXPECT_EQ(transfers.pendingCount(), 0u);
    for (int i = 0; i < 40; ++i) Frame();
    EXPECT_FALSE(image.shownTexture());
    EXPECT_FALSE(image.image->texture());

    image.SetUrl(server.url("/slow.png"));
    image.SetUrl(server.url("/a.png"));
    ASSERT_TRUE(RunUntilIdle(image));
    for (int i = 0; i < 40; ++i) Frame();
    ASSERT_TRUE(image.shownTexture());
    EXPECT_EQ(image.shownTexture()->width, 8) << "the slow picture came later and was dropped";

    const engine::Handle<engine::Texture2D> shown = image.shownTexture();
    image.SetUrl(server.url("/slow.png"));
    // The reference to the control dangles from here on, so the checks below use only the
    // transfers and the handle saved before.
    engine::DestroyImmediate(engine::Handle<engine::Object>(image.gameObject().shared_from_this()));
    EXPECT_EQ(transfers.pendingCount(), 0u);
    EXPECT_FALSE(shown) << "the control's texture goes with it";
}

// Catches colour changes below the shared threshold that are applied, and a
// script table's address that does not reach the control.
TEST_F(WebImageTest, TheScriptsSetTheAddressAndTheColour) {
    QorGuiWebImage& image = Make();
    Register(image, "w");
    EXPECT_EQ(Eval("w.url"), "nil");
    image.image->SetColor({0.5f, 0.5f, 0.5f, 1});
    Run("w.url = '" + server.url("/a.png") + "'");
    // Blue differs from the current 0.5 by only 0.000005 and must stay exactly 0.5; the later
    // change of red from 0.5 to 1 must go through.
    SetColor("w", FColor{fix(0.5f), fix(0.5f), fix(0.500005f), fix(1)});
    PopAndApply(image, "w");
    EXPECT_EQ(image.url(), server.url("/a.png"));
    EXPECT_EQ(image.image->color().b, 0.5f);
    SetColor("w", FColor{fix(1), fix(0), fix(0), fix(1)});
    PopAndApply(image, "w");
    EXPECT_EQ(image.image->color().r, 1.0f);
    EXPECT_EQ(server.count("/a.png"), 0) << "sent, not yet answered";
    ASSERT_TRUE(RunUntilIdle(image));
    EXPECT_EQ(server.count("/a.png"), 1);
    // A nil address acts as a cleared one: the control reports an empty string and drops its
    // texture.
    Run("w.url = nil");
    PopAndApply(image, "w");
    EXPECT_EQ(image.url(), "");
    EXPECT_FALSE(image.shownTexture());
}

}  // namespace
}  // namespace qor
