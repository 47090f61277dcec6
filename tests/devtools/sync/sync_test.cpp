/*
 * Exercises file synchronisation from the text and byte forms of its messages up to whole flows
 * over a loopback connection. The plain tests feed indexes, updates and the screen directly. The
 * flow tests share a fixture whose client plays the development machine: it sends a start word,
 * reads back the device's index, sends a modified update, then one message per added file, and
 * waits for the end word. The device side advances only when the fixture calls the tracker's
 * Update, so what a frame did can be checked before the next one runs.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "devtools/console/qor_console_tracker.h"
#include "devtools/sync/qor_sync_screen.h"
#include "devtools/sync/qor_synchronizer.h"
#include "platform/engine/base/engine_log.h"
#include "runtime/loop/qor_data_folder.h"
#include "testsupport/temp_dir.h"

namespace qor {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using engine::LogSeverity;

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }
std::string Text(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// A file that cannot be opened reads as an empty string, so a comparison with non-empty text also
// fails when the file is missing.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is a temporary that closes at the end of its statement, so the text is on disk when
// the caller's next line looks for it.
void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Builds the payload through the same Write that pairs with Read, so the flow tests hold no byte
// layout of their own; malformed payloads are spelled out by hand instead.
std::vector<std::uint8_t> FileBytes(const std::string& path, const std::string& data) {
    QorFileUpdate update;
    update.path = path;
    update.data = Bytes(data);
    return update.Write();
}

const QorSyncKind& Bundle() { return SyncKind(QorSyncKindId::Bundle); }
const QorSyncKind& Lua() { return SyncKind(QorSyncKindId::Lua); }
const QorSyncKind& DDB() { return SyncKind(QorSyncKindId::DDB); }

// Catches an index text with separators or line breaks of its own, and a field
// count that does not fit read as items.
TEST(SyncIndexTest, TextForm) {
    QorFileItemInfo index;
    index.Add("a1", "x/one.bundle");
    index.Add("b2", "y/two.bundle");
    EXPECT_EQ(Text(index.Write()), "a1,x/one.bundle,b2,y/two.bundle");
    EXPECT_EQ(Text(QorFileItemInfo().Write()), "");

    struct Case {
        std::string text;
        bool ddb;
        std::size_t items;
    };
    // An item is two fields, or three for DDB, and a count that does not divide evenly gives no
    // items at all: "a,b,c" is one DDB item but zero bundle items, and "a,b,c,d" is zero DDB
    // items. The long run of 'z' has no comma, so it is a single field.
    const Case cases[] = {
        {"a1,x/one.bundle,b2,y/two.bundle", false, 2},
        {"a,b,c", false, 0},
        {"", false, 0},
        {"a,b,c", true, 1},
        {"a,b,c,d", true, 0},
        {std::string(1 << 20, 'z'), false, 0},
    };
    for (const Case& c : cases) {
        std::unique_ptr<QorFileItemInfo> read = NewItemInfo(c.ddb ? DDB() : Bundle());
        // Seeds an item that Read must discard. Were it kept, each expected count would be one too
        // high, including the zeros for text that does not fit.
        read->Add("old", "item");
        read->Read(Bytes(c.text));
        EXPECT_EQ(read->size(), c.items) << c.text.substr(0, 20);
    }
    QorDDBInfo ddb;
    ddb.Read(Bytes("m,p/a.ddb,Assets/A,n,p/b.ddb,Assets/B"));
    EXPECT_EQ(ddb.FindWithAssetPath("Assets/B"), 1);
    // A removal names only digest and path, yet all three fields of the item must go. If the asset
    // path stayed behind, "Assets/A" would shift onto the item with digest "n".
    ddb.Remove({"m", "p/a.ddb"});
    EXPECT_EQ(Text(ddb.Write()), "n,p/b.ddb,Assets/B") << "the asset path goes with its item";
}

// Catches a name matched inside a segment ("ui" finding "gameui").
TEST(SyncIndexTest, NamesMatchAtSegments) {
    QorFileItemInfo index;
    index.Add("m", "LuaScripts/gameui.lua");
    index.Add("m", "LuaScripts/ui.lua");
    index.Add("m", "ui.lua");
    // Items 1 and 2 both match and the first one wins, even though item 2 equals the name exactly.
    // Item 0 ends in the same letters but not at a '/', so it is passed over.
    EXPECT_EQ(index.FindWithName("ui.lua"), 1);
    EXPECT_EQ(index.FindWithName("gameui.lua"), 0);
    EXPECT_EQ(index.FindWithName("LuaScripts/ui.lua"), 1);
    EXPECT_EQ(index.FindWithName("i.lua"), -1);
    EXPECT_EQ(index.FindWithName(""), -1);
}

// Catches a malformed modified update taken as items, and empty digests kept.
TEST(SyncUpdateTest, ModifiedUpdates) {
    struct Case {
        std::string text;
        bool ddb;
        bool malformed;
        int adds;
        int removes;
    };
    // Adds stand before the ';' and removals after it. A DDB add has three fields but a DDB
    // removal only two, so "a,x,Assets/X;b,y" is one of each while "a,x;" is malformed. In
    // ",x,b,y;,z" the pairs with an empty digest are dropped without an error, leaving one add and
    // no removal. Identical adds both count.
    const Case cases[] = {
        {";", false, false, 0, 0},        {"a,x;b,y", false, false, 1, 1},
        {"a,x,a,x;", false, false, 2, 0}, {",x,b,y;,z", false, false, 1, 0},
        {"a,x", false, true, 0, 0},       {"a,x,b;", false, true, 0, 0},
        {";a", false, true, 0, 0},        {"a,x,Assets/X;b,y", true, false, 1, 1},
        {"a,x;", true, true, 0, 0},       {std::string(1 << 20, 'n'), false, true, 0, 0},
    };
    for (const Case& c : cases) {
        QorModifiedUpdate update(c.ddb ? DDB() : Bundle());
        if (c.malformed) {
            EXPECT_THROW(update.Read(Bytes(c.text)), std::invalid_argument) << c.text.substr(0, 20);
            continue;
        }
        update.Read(Bytes(c.text));
        EXPECT_EQ(update.addCount(), c.adds) << c.text;
        EXPECT_EQ(update.removeCount(), c.removes) << c.text;
    }
    QorModifiedUpdate ddb(DDB());
    ddb.Read(Bytes("a,x,Assets/X,b,y,Assets/Y;c,z"));
    EXPECT_EQ(Text(ddb.Write()), "a,x,Assets/X,b,y,Assets/Y;c,z");
    // The asset paths are held in a list beside the added items and in the same order, which is
    // what lets Write put each one back after its own path.
    EXPECT_EQ(ddb.addItemAssetPaths, (std::vector<std::string>{"Assets/X", "Assets/Y"}));
}

// Catches a path length that reads past the payload or below zero.
TEST(SyncUpdateTest, FileUpdates) {
    QorFileUpdate update;
    update.Read(FileBytes("a/b.lua", "return 1"));
    EXPECT_EQ(update.path, "a/b.lua");
    EXPECT_EQ(Text(update.data), "return 1");
    // The first four bytes are the path's length, lowest byte first. In turn: a length of 5 with
    // two bytes left, all bits set (-1 if read as signed), the largest positive 32-bit value with
    // nothing after it, and a payload too short to hold the length itself.
    const std::vector<std::vector<std::uint8_t>> malformed = {
        {5, 0, 0, 0, 'a', 'b'},
        {0xff, 0xff, 0xff, 0xff, 'a'},
        {0xff, 0xff, 0xff, 0x7f},
        {1, 0},
    };
    for (const auto& bytes : malformed) EXPECT_THROW(update.Read(bytes), std::invalid_argument) << bytes.size();
}

// A console with the synchronisers in its slot, and a development machine connected.
class SyncFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousData_ = QorDataFolder::persistentDataPath();
        QorDataFolder::SetPersistentDataPath(data.str());
        files.Initialize();
        QorConsoleSettings settings;
        // Port 0 lets the system choose a free port, so test runs side by side do not collide. The
        // client must therefore ask the started tracker for the number it got.
        settings.port = 0;
        // Stopping does nothing and restarting only counts, so a restart request can be observed
        // while the test process carries on.
        settings.launcher.stopGame = [] {};
        settings.launcher.restartGame = [this] { ++restarts; };
        tracker = std::make_unique<QorConsoleTracker>(std::move(settings));
        tracker->SetSynchronizer(&manager);
        tracker->Start();
        ASSERT_GT(tracker->port(), 0);
        client = std::make_unique<Client>(ClientSetting{"127.0.0.1", tracker->port(), {}});
        client->Start();
        remote = std::make_unique<QorTcpClientDatabase>(*client);
        ASSERT_TRUE(Frames([&] { return tracker->connected(); }));
        tracker->Update();
    }
    // The database refers to the client and the tracker points at the manager, so each user goes
    // before what it uses. The data path is process-wide and is put back last, for the tests that
    // follow.
    void TearDown() override {
        remote.reset();
        client.reset();
        tracker.reset();
        QorDataFolder::SetPersistentDataPath(previousData_);
    }

    // Tests the condition before each frame, so one that already holds runs no frame. Gives up
    // after two seconds and returns false, which keeps a flow that never ends from hanging the
    // run.
    bool Frames(const std::function<bool()>& done) {
        const auto until = std::chrono::steady_clock::now() + 2s;
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            std::this_thread::sleep_for(1ms);
            tracker->Update();
        }
        return true;
    }
    // One engine frame after what was sent has arrived.
    void Frame() {
        // The sleep is only a margin for delivery over loopback, not a handshake. Where there is a
        // condition to poll, Frames is the firmer wait.
        std::this_thread::sleep_for(30ms);
        tracker->Update();
    }
    // The start word, and the index the device answers with.
    std::string Start(const QorSyncKind& kind) {
        remote->SendLog(kind.startWord);
        std::vector<std::uint8_t> bytes;
        EXPECT_TRUE(Frames([&] { return remote->CheckOut(kind.infoId, bytes); })) << kind.startWord;
        return Text(bytes);
    }
    bool Ended(const QorSyncKind& kind) {
        return Frames([&] { return remote->CheckLog(kind.endWord); });
    }
    fs::path Override(const std::string& path) { return data.path() / "Synchronizer" / path; }

    // Declaration order matters: the path helper and the manager are built from the file settings,
    // and members are destroyed in reverse, so the settings outlive both.
    test::TempDir data;
    QorFileSetting files;
    QorPathHelper paths{files};
    QorSyncManager manager{files, paths};
    std::unique_ptr<QorConsoleTracker> tracker;
    std::unique_ptr<Client> client;
    std::unique_ptr<QorTcpClientDatabase> remote;
    int restarts = 0;

private:
    std::string previousData_;
};

// Catches an update with nothing to add that leaves its flow open, or whose end
// word and completion line come in different frames.
TEST_F(SyncFlowTest, AnEmptyUpdateEndsItsFlowAtOnce) {
    EXPECT_EQ(Start(Bundle()), "");
    EXPECT_TRUE(manager.hasSync());
    engine::LogCapture log;
    // A lone ';' is a well-formed update with no adds and no removals. No file message will
    // follow, so applying it has to end the flow by itself.
    remote->Send(Bytes(";"), Bundle().modifiedId, 0);
    Frame();
    EXPECT_FALSE(manager.hasSync()) << "the flow ends in the frame it is applied";
    EXPECT_EQ(log.Count(LogSeverity::Info, "Sync Bundle Completed"), 1u);
    EXPECT_TRUE(Ended(Bundle()));
}

// Catches duplicate adds collapsed, unsafe paths written, and a flow that never
// ends because a refused file was not counted.
TEST_F(SyncFlowTest, AddedFilesAreWrittenOneAFrame) {
    Start(Bundle());
    // All four adds are expected as downloads, but only the two whose paths stay inside the folder
    // enter the current index. The refused ones still have to be counted off as they arrive, or
    // the flow would wait for ever at two.
    remote->Send(Bytes("a1,x/one.bundle,a1,x/one.bundle,c3,../out.bundle,d4,/abs.bundle;"), Bundle().modifiedId, 0);
    Frame();
    EXPECT_EQ(manager.slot(QorSyncKindId::Bundle).sync->downloadCount, 4) << "two identical adds expect two";
    EXPECT_EQ(ReadFile(Override(Bundle().currentIndexFile)), "a1,x/one.bundle,a1,x/one.bundle");
    // Starts after the update's frame, so the two errors counted below come from the arriving
    // files alone.
    engine::LogCapture log;
    for (const char* path : {"x/one.bundle", "x/one.bundle", "../out.bundle", "/abs.bundle"}) {
        remote->Send(FileBytes(path, std::string("bytes of ") + path), Bundle().fileId, 0);
    }
    ASSERT_TRUE(Ended(Bundle()));
    EXPECT_EQ(ReadFile(Override("x/one.bundle")), "bytes of x/one.bundle");
    EXPECT_FALSE(fs::exists(data.path() / "out.bundle"));
    EXPECT_FALSE(fs::exists("/abs.bundle"));
    EXPECT_EQ(log.Count(LogSeverity::Error), 2u) << "each refused path is logged";
}

// Catches a file taken while no flow expects one, and the Lua flow's check-out in
// its completing frame skipped.
TEST_F(SyncFlowTest, UnexpectedFilesAreRefused) {
    Start(Lua());
    // Both messages go out before any frame runs. The empty update ends the flow, so the file
    // behind it meets a flow that expects nothing.
    remote->Send(Bytes(";"), Lua().modifiedId, 0);
    remote->Send(FileBytes("main.lua", "x"), Lua().fileId, 0);
    engine::LogCapture log;
    Frame();
    ASSERT_TRUE(Ended(Lua()));
    Frame();
    EXPECT_EQ(log.Count(LogSeverity::Error, "lua out of range"), 1u);
    EXPECT_FALSE(fs::exists(Override("main.lua")));

    // This synchroniser stands outside the manager and no flow was started on it, so even an empty
    // file update handed straight to it is out of range.
    QorSynchronizer bundle(Bundle(), files);
    engine::LogCapture refused;
    bundle.Receive(QorFileUpdate{});
    EXPECT_EQ(refused.Count(LogSeverity::Error, "bundle out of range"), 1u);
}

// Catches removals that delete files the override index does not hold, and a
// removed item that stays in the current index.
TEST_F(SyncFlowTest, Removals) {
    Start(Bundle());
    remote->Send(Bytes("a1,x/one.bundle,b2,y/two.bundle;"), Bundle().modifiedId, 0);
    remote->Send(FileBytes("x/one.bundle", "1"), Bundle().fileId, 0);
    remote->Send(FileBytes("y/two.bundle", "2"), Bundle().fileId, 0);
    ASSERT_TRUE(Ended(Bundle()));
    // A current-only item: shipped or synchronised before the override index was cleared.
    WriteFile(Override(Bundle().currentIndexFile), "a1,x/one.bundle,b2,y/two.bundle,c3,z/three.bundle");
    WriteFile(Override("z/three.bundle"), "3");

    Start(Bundle());
    // Three kinds of removal: c3 is in the current index only, so it loses its entry but keeps its
    // file; a1 is in both indexes, so entry and file go; e5 is in neither and its path climbs out
    // of the folder, so nothing happens. Only b2 remains in either index.
    remote->Send(Bytes(";c3,z/three.bundle,a1,x/one.bundle,e5,../../etc"), Bundle().modifiedId, 0);
    ASSERT_TRUE(Ended(Bundle()));
    EXPECT_EQ(ReadFile(Override(Bundle().currentIndexFile)), "b2,y/two.bundle");
    EXPECT_EQ(ReadFile(Override(Bundle().overrideIndexFile)), "b2,y/two.bundle");
    EXPECT_TRUE(fs::exists(Override("z/three.bundle"))) << "outside the override index: no file is deleted";
    EXPECT_FALSE(fs::exists(Override("x/one.bundle")));
    EXPECT_TRUE(fs::exists(Override("y/two.bundle")));
}

// Catches a malformed update that changes the flow's state or ends the connection.
TEST_F(SyncFlowTest, MalformedUpdatesKeepTheFlow) {
    Start(Bundle());
    engine::LogCapture log;
    remote->Send(Bytes("a1,x/one.bundle"), Bundle().modifiedId, 0);  // no ';'
    Frame();
    remote->Send(Bytes("a1,x/one.bundle,b2;"), Bundle().modifiedId, 0);  // a cut pair
    Frame();
    remote->Send(Bytes(std::string(1 << 20, '#')), Bundle().modifiedId, 0);  // noise
    Frame();
    EXPECT_EQ(log.Count(LogSeverity::Error), 3u);
    EXPECT_TRUE(manager.slot(QorSyncKindId::Bundle).start) << "still waiting for a modified update";

    remote->Send(Bytes("a1,x/one.bundle;"), Bundle().modifiedId, 0);
    Frame();
    ASSERT_TRUE(manager.slot(QorSyncKindId::Bundle).download);
    log.Clear();
    // The length bytes say 64 while one byte follows. A payload that cannot be read is not counted
    // as a received file, unlike a readable one with a refused path, so the count stays at 1 and
    // the proper file can still finish the flow.
    remote->Send({0x40, 0, 0, 0, 'x'}, Bundle().fileId, 0);  // a path length past the payload
    Frame();
    EXPECT_EQ(log.Count(LogSeverity::Error), 1u);
    EXPECT_EQ(manager.slot(QorSyncKindId::Bundle).sync->downloadCount, 1) << "still waiting for its file";
    EXPECT_TRUE(tracker->connected());
    remote->Send(FileBytes("x/one.bundle", "1"), Bundle().fileId, 0);
    EXPECT_TRUE(Ended(Bundle()));
}

// Catches a restart that does not wait for an open flow.
TEST_F(SyncFlowTest, ARestartWaitsForTheFlow) {
    Start(DDB());
    remote->Send(Bytes("m,DDBs/g.ddb,Assets/G.asset;"), DDB().modifiedId, 0);
    Frame();
    remote->SendLog("RESTAR");
    // The flow is still waiting for its one file, so these frames give the restart word ample time
    // to be handled and must leave the counter at 0.
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(restarts, 0);
    remote->Send(FileBytes("DDBs/g.ddb", "ddb"), DDB().fileId, 0);
    ASSERT_TRUE(Ended(DDB()));
    ASSERT_TRUE(Frames([&] { return restarts == 1; }));
    EXPECT_EQ(paths.GetDDBWithAssetPath("Assets/G.asset"), Override("DDBs/g.ddb").string());
    // The item's digest is "m", so "g" can only have matched the file name without its extension.
    EXPECT_EQ(paths.GetDDBWithGUID("g"), Override("DDBs/g.ddb").string());
}

// Catches an answer for an override whose file is gone, a stale cache kept over
// Reset, an audio bank matched without its extension, and links out of the folder.
TEST_F(SyncFlowTest, PathHelper) {
    WriteFile(Override(Lua().overrideIndexFile), "m,Vexa/main.lua,m,Vexa/gameui.lua,m,Vexa/link.lua");
    WriteFile(Override("Vexa/main.lua"), "return 1");
    WriteFile(Override("Vexa/gameui.lua"), "return 2");
    WriteFile(data.path() / "outside.lua", "secret");
    // The link's own path lies inside the override folder and is listed in the index, but its
    // target does not, so a lookup has to judge where the path leads and not just how it reads.
    fs::create_symlink(data.path() / "outside.lua", Override("Vexa/link.lua"));
    EXPECT_EQ(paths.GetLuaPath("Vexa/main.lua"), Override("Vexa/main.lua").string());
    EXPECT_EQ(paths.GetLuaPath("ui.lua"), std::nullopt);
    EXPECT_EQ(paths.GetLuaPath("Vexa/link.lua"), std::nullopt);
    // Deleted with no Reset in between: the index still lists the path, so the answer must depend
    // on the file being there at the time of the call.
    fs::remove(Override("Vexa/main.lua"));
    EXPECT_EQ(paths.GetLuaPath("Vexa/main.lua"), std::nullopt);
    paths.Reset();
    EXPECT_EQ(paths.GetLuaPath("Vexa/main.lua"), std::nullopt);

    WriteFile(Override(SyncKind(QorSyncKindId::Audio).overrideIndexFile), "m,Audio/Music.bnk,m,Audio/Voice.txt");
    EXPECT_EQ(paths.GetSoundBankOverridePath(), Override("Audio").string());
    paths.Reset();
    // Names are given without their extension and must match a whole .bnk name: "Voice" is listed
    // only as .txt, and "usic" is just the tail of "Music".
    EXPECT_TRUE(paths.IsAudioOverride("Music"));
    EXPECT_FALSE(paths.IsAudioOverride("Voice"));
    EXPECT_FALSE(paths.IsAudioOverride("usic"));
    // Backslashes become slashes and the placeholder becomes empty text, so the slashes on either
    // side of it meet as "//".
    EXPECT_EQ(paths.Convert("a\\b/{StreamingAssets}/c"), "a/b//c") << "no streaming assets here";
}

// Catches size texts past their unit's bound and a zero interval that never changes.
TEST(SyncScreenTest, TextsAndBackground) {
    // Each unit starts exactly at its power of 1024, and only plain bytes go without a decimal:
    // 1023 stays "1023B", while 1536 / 1024 gives "1.5KB".
    const std::pair<std::int64_t, const char*> sizes[] = {
        {0, "0B"}, {1023, "1023B"}, {1024, "1.0KB"}, {1536, "1.5KB"}, {1048576, "1.0MB"}, {1073741824, "1.0GB"},
    };
    for (const auto& [bytes, text] : sizes) EXPECT_EQ(SyncSizeText(bytes), text) << bytes;

    QorSyncSettings settings;
    settings.pictureCollection = {"a", "b"};
    settings.textLabels = {{"download", "下载", "Download", ""}};
    QorSyncCanvas canvas(settings);
    EXPECT_TRUE(canvas.progressActive());
    EXPECT_FALSE(canvas.progressShown());
    canvas.SetStatus(QorSyncCanvas::State::Download);
    canvas.downloadSize = 2048;
    canvas.downloadPercent = 0.5f;
    int changes = 0;
    int last = canvas.backgroundImage().index();
    // 200 frames of 1/60 s make about 3.33 s, so three whole seconds pass. The end lies well away
    // from a second's boundary, so float rounding in the sum cannot alter the count. A change that
    // picked the same picture again would go unseen here and fail the test.
    for (int frame = 0; frame < 200; ++frame) {
        canvas.Update(1.0f / 60.0f);
        if (canvas.backgroundImage().index() != last) ++changes;
        last = canvas.backgroundImage().index();
    }
    EXPECT_EQ(changes, 3) << "a background interval of 0 changes every second";
    EXPECT_EQ(canvas.infoText(), "下载");
    // Half of 2048 bytes is 1024, which is just enough to be shown in KB.
    EXPECT_EQ(canvas.downloadText(), "1.0KB/2.0KB");
    EXPECT_EQ(canvas.progressText(), "50%");

    settings.backgroundClickInterval = 0.5f;
    canvas.OnPointerDown();
    const int pressed = canvas.backgroundImage().index();
    // Only 0.1 s of the 0.5 s click interval passes, so the second press must leave the picture
    // chosen by the first.
    canvas.Update(0.1f);
    canvas.OnPointerDown();
    EXPECT_EQ(canvas.backgroundImage().index(), pressed) << "a press within the click interval";

    SyncNoteWindow note(settings);
    int quits = 0;
    note.action_1 = [&] { ++quits; };
    note.SetConnectError();
    // One click has to do both things checked below: run the action exactly once and close the
    // window.
    note.Click(0);
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(note.destroyed());
}

}  // namespace
}  // namespace qor
