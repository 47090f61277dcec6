#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/load/qor_collection_asset.h"
#include "data/load/qor_gui_collection.h"
#include "data/load/qor_gui_window_loading.h"
#include "data/load/qor_load_manager.h"
#include "foundation/asset_interfaces/asset_library.h"
#include "foundation/errors/errors.h"
#include "platform/engine/base/engine_error.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/core/scene.h"
#include "recording_delivery.h"
#include "runtime/loop/qor_frame_info.h"

namespace qor {
namespace {

// The GUI layer's side, written into the same call list as the deliveries.
class RecordingWindow final : public IQorGuiWindowControl {
public:
    // The call list is held by reference, so it has to outlive every window made from it.
    RecordingWindow(std::vector<std::string>& calls, std::string name) : calls_(calls), name_(std::move(name)) {}
    void OnLoaded() override { calls_.push_back("loaded " + name_); }
    void GetRegisterData() override { calls_.push_back("register data " + name_); }
    int ThreadedRegisterControl(lua_State*, QorUnityObjectId objectId) override {
        calls_.push_back("register " + name_ + " " + objectId.ToString());
        // The offset keeps the returned reference apart from the object id: object 1 gives 41, so
        // a delivery that mixed up the two would show in the list.
        return 40 + objectId.id;
    }

private:
    std::vector<std::string>& calls_;
    std::string name_;
};

// Templates named "Bare" carry no control.
class RecordingWindows final : public IQorGuiWindowLoading {
public:
    explicit RecordingWindows(std::vector<std::string>& calls) : calls_(calls) {}
    // Each call makes a new control named after its template; null stands for a template without
    // one, which the manager reports as an error.
    std::unique_ptr<IQorGuiWindowControl> ControlOf(const engine::Handle<engine::Object>& t) override {
        if (t->name() == "Bare") return nullptr;
        return std::make_unique<RecordingWindow>(calls_, t->name());
    }

private:
    std::vector<std::string>& calls_;
};

class GuiLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto loader = std::make_unique<QorMemoryAssetLoader>();
        // Taken before the move below hands the loader over; the raw pointer is good only while
        // the manager and its context live.
        loader_ = loader.get();
        // Asynchronous requests stay pending until CompleteRequests, so a test decides in which
        // step a template arrives.
        loader_->holdRequests = true;
        for (const char* name : {"Shop", "Bag", "Bare"})
            loader_->Add(std::string("g") + name, templates_.CreateObject(name));
        manager_ = std::make_unique<QorLoadManager>(std::make_unique<QorLoadContext>(std::move(loader)));
        auto windows = std::make_shared<QorGuiCollection>();
        for (const char* name : {"Shop", "Bag", "Bare"}) {
            const std::string guid = std::string("g") + name;
            // For "Shop" this gives path "Vexa/ui/Shop", GUID "gShop" and the control info
            // {"gShop", "Shop", 4}.
            windows->entries.push_back({std::string("Vexa/ui/") + name, guid, {guid, name, 4}});
        }
        context().SetGuiCollection(windows);
        context().SetDelivery(&delivery_);
    }
    // Unloads while the delivery and the installed window service still exist, since the fixture's
    // members are destroyed only after this.
    void TearDown() override { manager_->UnloadAll(); }
    QorLoadContext& context() { return *manager_->context(); }

    // One step: the update into a record listing `listed` (playback), then the
    // script phase between `afterUpdate` and its completions.
    void Step(const std::vector<std::int32_t>& listed = {}, const std::function<void()>& afterUpdate = {}) {
        QorFrameInfo frame;
        frame.deltaTime = fix::FromRaw(71582792);
        for (std::int32_t id : listed) frame.loadedIds.Add(id);
        manager_->Update(nullptr, frame);
        // Runs after the update and before completions are handed over, so its checks see only
        // what the update did.
        if (afterUpdate) afterUpdate();
        manager_->ProcessLoadedItems(nullptr);
    }

    // Members are destroyed in reverse order, so the order here matters: the templates outlast the
    // loader that hands them out, and the call list outlasts the windows that write to it.
    engine::Scene templates_{"Templates"};
    QorMemoryAssetLoader* loader_ = nullptr;
    std::unique_ptr<QorLoadManager> manager_;
    test::RecordingDelivery delivery_;
    RecordingWindows windows_{delivery_.calls};
    QorService<IQorGuiWindowLoading>::Scope windowsInstalled_{&windows_};
    engine::LogCapture log_;
};

// Catches a window registered in the script phase instead of the update it
// finished in, a completion before its template arrived, calls out of order,
// and a missing or control-less window that holds up the others.
TEST_F(GuiLoadTest, AWindowIsLoadedInItsUpdateAndResolvedInThatScriptPhase) {
    manager_->LoadGui("Vexa/ui/Shop", 7, 0, "");
    manager_->LoadGui("Vexa/ui/none", 8, 0, "\ntrace");
    manager_->LoadGui("Vexa/ui/Bare", 9, 0, "");
    Step();
    EXPECT_EQ(log_.Count(engine::LogSeverity::Error, "Cannot find gui window at path: Vexa/ui/none\ntrace"), 1u);
    // Only Shop and Bare reach the loader; the unknown path ends with its logged error and makes
    // no request.
    ASSERT_EQ(loader_->asyncLoads().size(), 2u);
    EXPECT_EQ(loader_->asyncLoads()[0], (QorAssetInfo{"gShop", 0, QorUnityAssetType::GameObject}));
    Step();
    Step();
    EXPECT_TRUE(delivery_.calls.empty()) << "finished before its template arrived";

    loader_->CompleteRequests();
    // With the template there, the update alone must load the window and give its object id 1;
    // registering has to wait for the script phase.
    Step({}, [&] {
        EXPECT_EQ(delivery_.calls, (std::vector<std::string>{"loaded Shop", "register data Shop"}));
        EXPECT_EQ(context().unityObjectManager().GetObject(1)->name(), "Shop");
    });
    // Object 1 registers as 40 + 1 = 41, which is completed for handle 7 and then released.
    EXPECT_EQ(delivery_.calls, (std::vector<std::string>{"loaded Shop", "register data Shop", "info gShop Shop 1",
                                                         "register Shop 1", "gui 41 7", "release ref 41"}));
    EXPECT_EQ(log_.Count(engine::LogSeverity::Error, "Cannot find QorGuiControl on gui window: Vexa/ui/Bare"), 1u);
    EXPECT_EQ(manager_->loadingCount(), 0u) << "the control-less window still waits";
}

// Catches a playback that finishes on the device's timing instead of the record's.
TEST_F(GuiLoadTest, ReplayedWindowsFinishInTheirRecordedStep) {
    manager_->SetPlaybackMode(true);
    manager_->LoadGui("Vexa/ui/Shop", 1, 0, "");
    manager_->LoadGui("Vexa/ui/Bag", 2, 0, "");
    Step();
    // Counts the immediate loads, which go through although asynchronous requests are being held.
    EXPECT_EQ(loader_->loads().size(), 2u) << "loaded at once when they start";
    // No load has handle 3, so both windows must keep waiting.
    Step({3});
    EXPECT_TRUE(delivery_.calls.empty());
    Step({2});
    // Bag started second but finishes first and gets object id 1, so ids follow the order of
    // finishing, not of starting.
    EXPECT_EQ(delivery_.calls, (std::vector<std::string>{"loaded Bag", "register data Bag", "info gBag Bag 1",
                                                         "register Bag 1", "gui 41 2", "release ref 41"}));
    delivery_.calls.clear();
    Step({1});
    // Shop comes second, so its object id is 2 and its reference 40 + 2 = 42.
    EXPECT_EQ(delivery_.calls.back(), "release ref 42");
}

// Catches lookups that add or miss the first entry, and stored forms that do
// not read back or let a damaged one through.
TEST(GuiCollectionTest, LooksUpTheFirstEntryAndReadsItsStoredForm) {
    QorGuiCollection c;
    // Path "Vexa/a" and GUID "g1" each occur twice, so a lookup that took the last match would
    // return "g2" or "Vexa/b".
    c.entries = {{"Vexa/a", "g1", {"g1", "A", 4}}, {"Vexa/a", "g2", {"g2", "A2", 4}}, {"Vexa/b", "g1", {"g1", "B", 4}}};
    EXPECT_EQ(c.GetOrAddContentEntryByPath("Vexa/a")->guid, "g1");
    EXPECT_EQ(c.GetContentEntryByGUID("g1")->path, "Vexa/a");
    // Despite the method's name, an unknown path gives null and the list stays at three entries.
    EXPECT_EQ(c.GetOrAddContentEntryByPath("Vexa/c"), nullptr);
    EXPECT_EQ(c.entries.size(), 3u);

    const std::vector<std::uint8_t> bytes = c.Save();
    EXPECT_EQ(QorGuiCollection::Load(bytes, "QorGuiCollection").entries, c.entries);
    QorCollectionAsset<QorGuiCollection> asset;
    asset.Read(bytes);
    EXPECT_EQ(asset.collection()->entries, c.entries);

    // In order: a wrong top level, no list, an entry that is no object, no control info, a
    // fractional type, a type too large for 32 bits, a cut-off text and no bytes at all.
    for (const std::string damaged : {"[]", "{}", R"({"entries": [5]})", R"({"entries": [{"path": "a", "guid": "g"}]})",
                                      R"({"entries": [{"path": "a", "guid": "g", "controlInfo": )"
                                      R"({"guid": "g", "assetName": "A", "assetType": 4.5}}]})",
                                      R"({"entries": [{"path": "a", "guid": "g", "controlInfo": )"
                                      R"({"guid": "g", "assetName": "A", "assetType": 9999999999}}]})",
                                      "{\"entries\": [", ""}) {
        const std::vector<std::uint8_t> b(damaged.begin(), damaged.end());
        EXPECT_THROW(asset.Read(b), FormatError) << damaged;
    }
}

// Catches the GUI collection's failure rule lost in the shared reader: every field
// is required and of its kind, named in the refusal; an unknown key passes.
TEST(QorGuiCollectionReadTest, FailureRuleThroughTheReader) {
    const std::string entry =
        R"({"path": "p", "guid": "g", "controlInfo": {"guid": "c", "assetName": "n", "assetType": 4}})";
    // Each case pairs a text with the reason expected after the "GUI collection 'G': " prefix. The
    // type 2147483648 is one above the largest signed 32-bit value, so it is refused though it is
    // whole.
    const struct {
        std::string text;
        const char* error;  // "" when the collection is taken
    } cases[] = {
        {R"({"entries": [{"path": 1, "guid": "g", "controlInfo": {"guid": "c", "assetName": "n", "assetType": 4}}]})",
         "'path' must be a text."},
        {R"({"entries": [{"guid": "g", "controlInfo": {"guid": "c", "assetName": "n", "assetType": 4}}]})",
         "'path' must be a text."},
        {R"({"entries": [{"path": "p", "guid": "g", "controlInfo": {"guid": "c", "assetName": "n", "assetType": 2147483648}}]})",
         "'assetType' must be a whole number."},
        {R"({"entries": [{"path": "p", "guid": "g", "controlInfo": 3}]})", "'controlInfo' must be an object."},
        {R"({"entries": [5]})", "an entry must be an object."},
        {R"({"entries": {}})", "'entries' must be a list."},
        {R"({"other": []})", "'entries' must be a list."},
        {R"({"odd": 1, "entries": [)" + entry + "]}", ""},
        {"[]", "not a data object."},
    };
    for (const auto& c : cases) {
        const std::vector<std::uint8_t> bytes(c.text.begin(), c.text.end());
        // Both ways out are checked: a text taken in spite of an expected error fails the first
        // comparison, and a good text refused fails in the catch, as the prefix alone never equals
        // a full message.
        try {
            const QorGuiCollection read = QorGuiCollection::Load(bytes, "G");
            EXPECT_STREQ(c.error, "") << c.text;
            ASSERT_EQ(read.entries.size(), 1u);
            EXPECT_EQ(read.entries[0].controlInfo.assetType, 4);
        } catch (const FormatError& e) {
            EXPECT_EQ(e.what(), std::string("GUI collection 'G': ") + c.error) << c.text;
        }
    }
}

}  // namespace
}  // namespace qor
