/*
 * Drives the screenshot control, the media control and the video player by hand: a manual clock
 * ticks the frame loop, Advance moves video time, and Lua tables carry the requests. In the
 * screenshot tests a known pixel pattern becomes the screen, enabling a control starts a capture,
 * and the next frame delivers the texture, which a later request saves as a PNG under a temporary
 * album folder. In the media tests each command is written to a table and applied, then checked
 * against the player, the log and the events collected from the bus. Screen, gallery settings and
 * event bus are reached through static calls, so tests set what they rely on before acting.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/gui/media/media_control.h"
#include "game/gui/media/screen_shot_control.h"
#include "gui/controls/control_lua_fixture.h"
#include "platform/engine/base/clock.h"
#include "platform/engine/core/host_loop.h"
#include "platform/engine/core/screen.h"
#include "platform/engine/render/image_decode.h"
#include "platform/engine/render/screen_capture.h"
#include "platform/media/photo_gallery.h"
#include "platform/media/video_player.h"
#include "runtime/script/qor_event_bus.h"
#include "runtime/script/qor_script_events.h"

namespace qor {
namespace {

namespace fs = std::filesystem;
using media::GalleryPermission;
using media::PhotoGallery;

// A screen whose pixel (x, y) tells its row and column apart.
engine::Color Pixel(int x, int y) {
    // Red repeats every 97 rows and green every 89 columns, so a crop shifted by a few rows or
    // columns gives other colours. Pixel (100, 150) has red 53/96 and green 11/88 = 0.125. Alpha
    // is 0.5, a value that a gamma step would change.
    return {static_cast<float>(y % 97) / 96.0f, static_cast<float>(x % 89) / 88.0f, 0.25f, 0.5f};
}

void FillScreen(int w, int h) {
    engine::Screen::SetResolution(w, h);
    std::vector<engine::Color> pixels;
    pixels.reserve(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    // Rows are appended from y = 0, so pixel (x, y) lands at y * w + x, the same index the crop
    // test reads with.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) pixels.push_back(Pixel(x, y));
    engine::ScreenCapture::SetScreenPixels(w, h, std::move(pixels));
}

class ScreenShotTest : public test::ControlLuaTest {
protected:
    void SetUp() override {
        ControlLuaTest::SetUp();
        // The process id keeps test processes running side by side out of each other's album; the
        // removal below clears what an earlier process with the same id left.
        data = fs::temp_directory_path() / ("qor_album_" + std::to_string(::getpid()));
        fs::remove_all(data);
        fs::create_directories(data);
        loop.SetPersistentDataPath(data);
        // tm counts years from 1900 and months from 0, so this is 31 January 2024, 23:59:59. The
        // save test expects exactly that time in its file name.
        std::tm at{};
        at.tm_year = 2024 - 1900;
        at.tm_mon = 0;
        at.tm_mday = 31;
        at.tm_hour = 23;
        at.tm_min = 59;
        at.tm_sec = 59;
        PhotoGallery::SetLocalTime(at);
    }
    void TearDown() override {
        fs::remove_all(data);
        ControlLuaTest::TearDown();
    }
    // A control on an inactive object, enabled and captured at the end of a frame.
    ScreenShotControl& Shoot() {
        auto other = scene.CreateObject("other");
        auto& shot = Make<ScreenShotControl>("shot", [](engine::GameObject& o) {
            // The object stays inactive until image_ and other_ are set, because enabling the
            // control is what begins the capture and hides the other object.
            o.SetActive(false);
            o.AddComponent<Image>();
        });
        shot.image_ = shot.gameObject().GetComponent<Image>();
        shot.other_ = other;
        shot.gameObject().SetActive(true);
        // EXPECT rather than ASSERT: a fatal assertion returns without a value, which does not
        // compile in a function returning a reference.
        EXPECT_FALSE(other->activeSelf()) << "hidden until the capture";
        EXPECT_FALSE(shot.texture());
        Frame();
        return shot;
    }
    // One frame of 1/60 s. Captures and save results arrive here, so a check placed before this
    // call sees the state while they are still pending.
    void Frame() {
        clock.Advance(1.0 / 60.0);
        loop.Tick();
    }
    fs::path Album() const { return data / "Album" / "Qor"; }
    std::size_t AlbumFiles() const {
        std::error_code ec;
        // Iterating a folder that does not exist would throw, and no album folder is a valid
        // result when nothing was saved.
        if (!fs::exists(Album(), ec)) return 0;
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(Album()), fs::directory_iterator()));
    }

    // Declared before the loop, which is built on it; members are destroyed in reverse order, so
    // the clock outlives the loop.
    engine::ManualClock clock;
    engine::HostLoop loop{clock};
    fs::path data;
};

// Catches a crop in double precision (899 rows), from the wrong rows, without
// the gamma step or with alpha converted, and a wide screen cropped or converted.
TEST_F(ScreenShotTest, NarrowScreensCropToTheLimitWithGamma) {
    // At 16:9 a width of 1600 allows 1600 * 9 / 16 = 900 rows; the 300 surplus rows are split
    // evenly, so the crop starts at row 150. 1920 x 1080 is exactly at the limit and 2400 x 1080
    // is wider, so both keep all rows and their linear colours.
    const struct {
        int w, h, rows, start;
        bool gamma;
    } cases[] = {{1600, 1200, 900, 150, true}, {1920, 1080, 1080, 0, false}, {2400, 1080, 1080, 0, false}};
    for (const auto& c : cases) {
        FillScreen(c.w, c.h);
        ScreenShotControl& shot = Shoot();
        ASSERT_TRUE(shot.texture()) << c.w;
        const engine::Texture2D& t = *shot.texture();
        EXPECT_EQ(t.width, c.w);
        EXPECT_EQ(t.height, c.rows);
        EXPECT_TRUE(shot.other_->activeSelf());
        ASSERT_TRUE(shot.image_->sprite());
        EXPECT_EQ(shot.image_->sprite()->pivot, (engine::Vector2{0.0f, 0.0f}));
        // First, middle and last row catch both a wrong start and a wrong end: in the cropped case
        // they come from screen rows 150, 600 and 1049.
        for (const int y : {0, c.rows / 2, c.rows - 1})
            for (const int x : {0, 77, c.w - 1}) {
                // The expected colour uses the control's own conversion, so it can be compared
                // exactly; the fixed numbers after the loop check the conversion itself.
                const engine::Color want =
                    c.gamma ? ScreenShotControl::LinearToGammaSpace(Pixel(x, y + c.start)) : Pixel(x, y + c.start);
                const engine::Color got = t.pixels[static_cast<std::size_t>(y * c.w + x)];
                EXPECT_EQ(got, want) << c.w << " x " << c.h << " at " << x << ", " << y;
                EXPECT_EQ(got.a, 0.5f);
            }
        // The control is removed and the frame ended inside the loop, so the next case does not
        // run beside the old one.
        engine::Destroy(shot.gameObject().handle());
        scene.FrameEnd();
    }
    // Linear 0.5 is about 0.735 in gamma space; the ends stay.
    EXPECT_NEAR(ScreenShotControl::LinearToGammaSpace({0.5f, 0.0f, 1.0f, 0.3f}).r, 0.7354f, 1e-3f);
    EXPECT_EQ(ScreenShotControl::LinearToGammaSpace({0.5f, 0.0f, 1.0f, 0.3f}).b, 1.0f);
}

// Catches a zero screen that throws or shows a picture.
TEST_F(ScreenShotTest, ZeroScreenCapturesNothing) {
    engine::Screen::SetResolution(0, 0);
    ScreenShotControl& shot = Shoot();
    EXPECT_FALSE(shot.texture());
    // Only a capture brings the other object back, so here it stays hidden.
    EXPECT_FALSE(shot.other_->activeSelf());
    Run("ScreenShotControl = {}");
    Register(shot, "s");
    // With no texture to save, the request must leave both the album and the state untouched, even
    // after another frame.
    Run("s.isSaveState = true");
    PopAndApply(shot, "s");
    Frame();
    EXPECT_EQ(AlbumFiles(), 0u);
    EXPECT_EQ(shot.state(), ScreenShotState::None);
}

// Catches two saves for one request, the request left true in the table, a
// wrong name or album, a picture other than the capture, a completion in the
// same frame, and a state that never reaches the scripts.
TEST_F(ScreenShotTest, SaveWritesOnePngAndReportsState) {
    FillScreen(64, 48);
    ScreenShotControl& shot = Shoot();
    Run("ScreenShotControl = {}");
    Register(shot, "s");
    EXPECT_EQ(Eval("s.isSaveState"), "false");
    EXPECT_EQ(Eval("s.state"), "0");
    // The second assignment overwrites the first before anything is applied, so this is one
    // request, and its value 1 shows that a number counts as true. Applying it puts false back in
    // the table, which is why the second PopAndApply finds nothing to save.
    Run("s.isSaveState = true; s.isSaveState = 1");
    PopAndApply(shot, "s");
    EXPECT_EQ(Eval("s.isSaveState"), "false");
    PopAndApply(shot, "s");
    EXPECT_EQ(shot.state(), ScreenShotState::None) << "told in the next frame";
    Frame();
    EXPECT_EQ(shot.state(), ScreenShotState::ScreenShotSuccess);
    EXPECT_EQ(AlbumFiles(), 1u);
    const fs::path file = Album() / "Screenshot_20240131-235959.png";
    ASSERT_TRUE(fs::exists(file));
    EXPECT_EQ(log.Count(engine::LogSeverity::Info, "保存图片成功 ! "), 1u);
    std::vector<std::uint8_t> bytes(fs::file_size(file));
    {
        FILE* f = std::fopen(file.c_str(), "rb");
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(std::fread(bytes.data(), 1, bytes.size(), f), bytes.size());
        std::fclose(f);
    }
    const engine::DecodedImage png = engine::ImageDecoder::Decode(bytes);
    EXPECT_EQ(png.width, 64);
    // 64 x 48 is narrower than 16:9, so the file holds the cropped 64 * 9 / 16 = 36 rows, not the
    // whole screen.
    EXPECT_EQ(png.height, 36);
    const engine::Color corner = shot.texture()->pixels[0];
    // Eight-bit channels allow an error of up to one step; alpha 0.5 would be 127.5 and has to
    // round. The first pixel also reveals flipped rows, as it comes from screen row 6 while the
    // last row comes from row 41.
    EXPECT_NEAR(png.pixels[0].r, corner.r, 1.0f / 255.0f);
    EXPECT_NEAR(png.pixels[0].a, 0.5f, 1.0f / 255.0f);
    shot.ThreadedPushToLua(L, shot.GetCsharpData());
    EXPECT_EQ(Eval("s.state"), "1");
}

// Catches a refused permission that writes or stays silent, settings not
// opened, and a playback that writes a file or answers otherwise than live.
TEST_F(ScreenShotTest, RefusedPermissionFailsAndPlaybackWritesNothing) {
    FillScreen(32, 18);
    ScreenShotControl& shot = Shoot();
    Run("ScreenShotControl = {}");
    Register(shot, "s");
    PhotoGallery::SetPermission(GalleryPermission::Denied);
    Run("s.isSaveState = true");
    PopAndApply(shot, "s");
    // A refusal is known at once, so the state changes without a frame in between, unlike a
    // successful save.
    EXPECT_EQ(shot.state(), ScreenShotState::ScreenShotFail);
    EXPECT_EQ(log.Count(engine::LogSeverity::Info, "当前没有相册访问权限，请在设置中打开"), 1u);
    EXPECT_EQ(PhotoGallery::settingsOpenCount(), 1);
    Frame();
    EXPECT_EQ(AlbumFiles(), 0u);

    PhotoGallery::SetPermission(GalleryPermission::Granted);
    PhotoGallery::SetPlayingBack(true);
    // Writing state 0 with the request takes the control from the earlier failure back to None, so
    // the success below can only come from this request.
    Run("s.isSaveState = true; s.state = 0");
    PopAndApply(shot, "s");
    EXPECT_EQ(shot.state(), ScreenShotState::None);
    Frame();
    EXPECT_EQ(shot.state(), ScreenShotState::ScreenShotSuccess);
    EXPECT_EQ(AlbumFiles(), 0u);
    EXPECT_FALSE(fs::exists(data / "Album"));
}

// Collects the video-player events raised on the program's bus.
struct VideoEvents final : QorEventSystem<QorVideoPlayerEvent> {
    explicit VideoEvents(std::vector<std::string>& into) : seen(into) {}
    void OnEvent(const QorVideoPlayerEvent& e) override {
        // Each event becomes one string of path and type number, such as "intro.qmov 2", so a test
        // can compare the whole sequence at once.
        seen.push_back(e.path.value_or("<nil>") + " " + std::to_string(static_cast<int>(e.eventType)));
    }
    std::vector<std::string>& seen;
};

class MediaControlTest : public test::ControlLuaTest {
protected:
    void SetUp() override {
        ControlLuaTest::SetUp();
        // Gives this path a length of one second without a file on disk. A path without such an
        // entry, like other.qmov below, ends in FileNotFound.
        media::VideoPlayer::SetFileLength("Videos/intro.qmov", 1.0);
        media = &Make<MediaControl>("media", [](engine::GameObject& o) {
            o.AddComponent<media::VideoPlayer>();
            o.AddComponent<media::VideoDisplay>();
        });
        player = media->player();
        QorEventBus<QorVideoPlayerEvent>::instance().AddSystem(std::make_unique<VideoEvents>(events));
        Run("MediaControl = {}");
        Register(*media, "m");
    }
    void TearDown() override {
        // The bus is shared by the whole process and owns the collector, which refers to this
        // fixture's vector. Left in place, it would write to a destroyed vector when a later test
        // raises an event.
        QorEventBus<QorVideoPlayerEvent>::instance().RemoveSystems();
        ControlLuaTest::TearDown();
    }
    // Sends one command. As the tests show, state 1 opens, 3 plays and shows the display, 4 stops,
    // 6 plays on and 2 closes. The path is pasted into a quoted Lua string, so it must hold no
    // quote or backslash.
    void Send(int state, const std::string& path = "intro.qmov") {
        Run("m.state = " + std::to_string(state) + "; m.path = '" + path + "'; m.isDirty = true");
        PopAndApply(*media, "m");
    }

    MediaControl* media = nullptr;
    media::VideoPlayer* player = nullptr;
    std::vector<std::string> events;
};

// Catches a reopen of the open path, an event for the scripts' Stop, more than
// one finished event, autoplay left on, and a display shown before Play.
TEST_F(MediaControlTest, PlayOncePathAndExactlyOneFinishedEvent) {
    Send(1);
    EXPECT_EQ(player->path(), "Videos/intro.qmov");
    EXPECT_FALSE(player->playOnAwake);
    EXPECT_FALSE(media->display()->enabled());
    Send(3);
    EXPECT_EQ(player->openCount(), 1) << "Play of the open path does not reopen";
    EXPECT_TRUE(media->display()->enabled());
    // A step of zero finishes preparing the video without using up any of its length.
    player->Advance(0.0);
    EXPECT_TRUE(player->isPrepared());
    player->Advance(0.5);
    Send(4);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_TRUE(events.empty()) << "Stop raises nothing";
    Send(6);
    // These steps add 2.5 s to a one-second video, so it ends early in the loop and the remaining
    // steps would expose a repeated finished event.
    for (int i = 0; i < 5; ++i) player->Advance(0.5);
    EXPECT_EQ(events, (std::vector<std::string>{"intro.qmov 2"}));
    media->ThreadedPushToLua(L, media->GetCsharpData());
    EXPECT_EQ(Eval("m.path .. ' ' .. m.state .. ' ' .. tostring(m.isDirty)"), "intro.qmov 6 false");
    Send(2);
    EXPECT_FALSE(player->isOpen());
    EXPECT_EQ(media->path(), "");
    Run("m.isDirty = false; m.state = 1");
    PopAndApply(*media, "m");
    EXPECT_FALSE(player->isOpen()) << "a state without isDirty is no command";
}

// Catches paths that leave "Videos/", a string sprite taken as an id, an
// unregistered sprite that stops the video, and a missing file reported silently.
TEST_F(MediaControlTest, BadPathsAndSpritesAreLoggedErrors) {
    // Covers climbing out directly and from a subfolder, an absolute path, a URL, a drive letter
    // and a bare "..". The log text contains the path, so each count belongs to its own case.
    for (const char* path : {"../x", "/etc/passwd", "a/../../b", "http://host/v", "C:/v", ".."}) {
        Send(1, path);
        EXPECT_FALSE(player->isOpen()) << path;
        EXPECT_EQ(log.Count(engine::LogSeverity::Error, std::string("Video error: ") + path), 1u) << path;
    }
    // Two dots inside a longer name are allowed; only a whole ".." segment climbs.
    EXPECT_TRUE(MediaControl::IsShippedVideoPath("a/b..c/intro.qmov"));

    Run("m.sprite = 'x'");
    Send(1);
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "Control 'media' has a \"sprite\" of type string"), 1u);
    EXPECT_TRUE(player->isOpen());

    // Script text cannot write an engine object, so one with the unregistered id 77 is pushed from
    // here and stored in a global.
    QorLuaLib::qor_lua_pushunityobject(L, 77, 0);
    QorLuaLib::lua_setglobal(L, "picture");
    Run("m.sprite = picture");
    // A new path shows that the video still opens despite the bad sprite, since intro.qmov is
    // already open.
    Send(1, "other.qmov");
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "Video control 'media': sprite 77 is no registered sprite"), 1u);
    EXPECT_EQ(player->path(), "Videos/other.qmov");
    EXPECT_FALSE(media->display()->defaultTexture);
    player->Advance(0.0);
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "Video error: FileNotFound"), 1u);
}

// Catches a shipped movie whose length is not read from its header, and a
// completion before that length.
TEST(VideoPlayerTest, LengthFromTheMovieHeader) {
    engine::LogCapture log;
    engine::Scene scene{"Video"};
    const fs::path folder = fs::temp_directory_path() / ("qor_videos_" + std::to_string(::getpid()));
    fs::create_directories(folder / "Videos");
    {
        // 30 frames at 30000/1001 fps: 1.001 s.
        const unsigned char header[24] = {'Q',  'M', 'O', 'V', 30, 0, 0, 0, 0x30, 0x75, 0, 0,
                                          0xE9, 3,   0,   0,   16, 0, 0, 0, 9,    0,    0, 0};
        FILE* f = std::fopen((folder / "Videos" / "clip.qmov").c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(header, 1, sizeof header, f);
        // Closing flushes the buffered header to disk before the player opens the file.
        std::fclose(f);
    }
    media::VideoPlayer::SetAssetsFolder(folder);
    auto player = scene.CreateObject("p")->AddComponent<media::VideoPlayer>();
    int finished = 0;
    player->AddListener([&](media::VideoPlayerEventKind kind, media::VideoPlayerError) {
        finished += kind == media::VideoPlayerEventKind::FinishedPlaying ? 1 : 0;
    });
    player->Open("Videos/clip.qmov");
    EXPECT_NEAR(player->length(), 1.001, 1e-9);
    player->Advance(0.0);
    EXPECT_TRUE(player->isPlaying()) << "autoplay is on unless turned off";
    // 1.0 s falls just short of the 1.001 s length, and the next 0.01 s crosses it. A length
    // rounded to one second would finish here already.
    player->Advance(1.0);
    EXPECT_EQ(finished, 0);
    player->Advance(0.01);
    EXPECT_EQ(finished, 1);
    fs::remove_all(folder);
}

}  // namespace
}  // namespace qor
