/*
 * Writes small bundles into a temporary folder with AssetBundleFile::Write, opens them through
 * AssetBundle and checks what typed, untyped, scene and asynchronous fetches give back. The
 * fixture joins a hand-driven clock, a host loop and an asset system, so asynchronous work moves
 * on as a test calls Tick, and a request made between frames finishes on the second tick. Damaged
 * or mismatched entries are expected to give empty handles, and the captured log counts the
 * warnings. Class makers, component makers and the current Resources outlive a fixture, so tests
 * that set them also put them back.
 */
#include "platform/engine/assets/asset_bundle.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/assets/asset_system.h"
#include "platform/engine/assets/object_template.h"
#include "platform/engine/assets/resources.h"
#include "platform/engine/base/application.h"
#include "platform/engine/base/clock.h"
#include "platform/engine/base/engine_error.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/core/game_object.h"
#include "platform/engine/core/scene.h"
#include "platform/engine/render/render_objects.h"
#include "testsupport/temp_dir.h"

namespace qor::engine {
namespace {

// Data asset that keeps a copy of its payload. It serves as the target of typed fetches and,
// further down, as the object a registered class maker returns.
class Numbers : public DataAsset {
public:
    std::vector<std::uint8_t> bytes;
    void Read(std::span<const std::uint8_t> b) override {
        // The emptiness test must come first, because b[0] on an empty span is undefined. An empty
        // payload is accepted and leaves bytes empty; {0xff} throws.
        if (!b.empty() && b[0] == 0xff) throw StoredFormatError("bad first byte");
        bytes.assign(b.begin(), b.end());
    }
};

// Member order matters: loop_ holds clock_ and system_ holds loop_, so each is built after what it
// uses and destroyed before it. log_ comes first, so it captures from before the others exist
// until after they are gone.
class AssetBundleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each entry is an id, a name, a type and a payload. Fetches go by the id, "g-obj", while
        // the made object carries the name, "hero".
        const std::vector<AssetBundleEntry> entries = {
            {"g-obj", "hero", AssetType::Object, {1, 2}},      {"g-spr", "icon", AssetType::Sprite, {}},
            {"g-mat", "skin", AssetType::Material, {}},        {"g-data", "table", AssetType::DataAsset, {7, 8}},
            {"g-bad", "broken", AssetType::DataAsset, {0xff}}, {"g-scene", "Level", AssetType::Scene, {}},
        };
        const auto bytes = AssetBundleFile::Write(entries);
        file_ = dir_.path() / "main.bundle";
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before a test opens the file.
        std::ofstream(file_, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    LogCapture log_;
    test::TempDir dir_;
    ManualClock clock_;
    HostLoop loop_{clock_};
    AssetSystem system_{loop_};
    std::filesystem::path file_;
};

// Catches a second object made for one entry, wrong-typed results, and damaged data handed out.
TEST_F(AssetBundleTest, OneObjectPerEntry) {
    Handle<AssetBundle> b = AssetBundle::LoadFromFile(file_);
    ASSERT_TRUE(b);
    // Names come back in the order written. The scene and the entry with the unreadable payload
    // are listed too, as listing needs no object to be made.
    EXPECT_EQ(b->GetAllAssetNames(), (std::vector<std::string>{"hero", "icon", "skin", "table", "broken", "Level"}));
    Handle<Object> hero = b->LoadAsset("g-obj");
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->name(), "hero");
    // Handles compare by the object they refer to, so this holds only if the second fetch made
    // nothing new.
    EXPECT_EQ(b->LoadAsset("g-obj"), hero);
    EXPECT_EQ(hero.As<BundledObject>()->payload(), (std::vector<std::uint8_t>{1, 2}));
    EXPECT_TRUE(b->LoadAsset<Sprite>("g-spr"));
    // The typed and untyped routes have to share one object per entry, whichever of them ran
    // first.
    EXPECT_EQ(b->LoadAsset<Sprite>("g-spr"), b->LoadAsset("g-spr"));
    // The object exists by now as a sprite; asking for another class gives an empty handle and
    // leaves the sprite as it was.
    EXPECT_FALSE(b->LoadAsset<Material>("g-spr"));
    Handle<Numbers> data = b->LoadAsset<Numbers>("g-data");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->bytes, (std::vector<std::uint8_t>{7, 8}));
    // Read throws on 0xff, and the fetch turns that exception into an empty handle instead of
    // letting it reach the caller.
    EXPECT_FALSE(b->LoadAsset<Numbers>("g-bad"));
    // The count covers everything since SetUp, so the mismatched fetch above and the damaged entry
    // together may log just one warning.
    EXPECT_EQ(log_.Count(LogSeverity::Warning), 1u);
    EXPECT_FALSE(b->LoadAsset("g-scene")) << "a scene is opened, not fetched";
    EXPECT_FALSE(b->LoadAsset("missing"));
}

// Catches object templates handed out as raw bytes, a damaged template that breaks
// the bundle, and template objects that outlive their bundle's close.
TEST_F(AssetBundleTest, TemplateEntriesGiveTheirObjects) {
    const auto bytesOf = [](std::string_view text) { return std::vector<std::uint8_t>(text.begin(), text.end()); };
    // The three cases are a whole template, JSON cut off after its first brace, and a name that
    // contains ".prefab" but does not end in it.
    const auto bytes = AssetBundleFile::Write({
        {"g-win", "Win.prefab", AssetType::Object, bytesOf(R"({"name": "Win", "children": [{"name": "Body"}]})")},
        {"g-bad", "Bad.prefab", AssetType::Object, bytesOf("{")},
        {"g-raw", "Win.prefab.txt", AssetType::Object, bytesOf("{}")},
    });
    const auto file = dir_.path() / "ui.bundle";
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    Handle<AssetBundle> b = AssetBundle::LoadFromFile(file);
    ASSERT_TRUE(b);
    Handle<GameObject> win = b->LoadAsset<GameObject>("g-win");
    ASSERT_TRUE(win);
    EXPECT_EQ(win->name(), "Win");
    // The one child is "Body", built from the nested "children" list.
    EXPECT_EQ(win->transform().childCount(), 1u);
    // A built template is kept like any other asset: the second fetch returns the same object, not
    // another copy of the tree.
    EXPECT_EQ(b->LoadAsset("g-win"), Handle<Object>(win));
    EXPECT_FALSE(b->LoadAsset("g-bad"));
    EXPECT_EQ(log_.Count(LogSeverity::Warning), 1u);
    EXPECT_TRUE(b->LoadAsset<BundledObject>("g-raw")) << "only the template suffix makes an object";
    // Passing true destroys what the bundle made. The handle in win does not prevent that; it
    // turns empty.
    b->Unload(true);
    EXPECT_FALSE(win);
}

// Catches a template's asset field resolved to an object of another entry type, to
// a fresh copy instead of the bundle's own object, or through another template
// (the template itself included, which would never end).
TEST_F(AssetBundleTest, TemplateAssetFieldsNameEntriesOfTheirBundle) {
    // One field the component maker will ask for, with the entry type it expects to find there.
    struct Asked {
        std::string key;
        AssetType type;
    };
    // Only "icon" can resolve. "skin" names a material but a sprite is asked for, "self" names the
    // template being built, "other" names a second template, and "lost" names an id the bundle
    // does not have.
    const Asked asked[] = {{"icon", AssetType::Sprite},
                           {"skin", AssetType::Sprite},
                           {"self", AssetType::Object},
                           {"other", AssetType::Object},
                           {"lost", AssetType::Sprite}};
    std::vector<Handle<Object>> found;
    // The maker runs while the template is being built and stores each answer in the order of
    // asked, so found[i] belongs to asked[i]. It captures locals by reference and must not stay
    // registered after this test.
    ObjectTemplates::RegisterComponent("Uses", [&](GameObject&, const TemplateFields& f) {
        for (const Asked& a : asked) found.push_back(f.Asset(a.key.c_str(), a.type));
    });
    const auto bytesOf = [](std::string_view text) { return std::vector<std::uint8_t>(text.begin(), text.end()); };
    const auto bytes = AssetBundleFile::Write({
        {"g-win", "Win.prefab", AssetType::Object,
         bytesOf(R"({"components": [{"type": "Uses", "icon": "g-spr", "skin": "g-mat", "self": "g-win",
                     "other": "g-two", "lost": "g-none"}]})")},
        {"g-two", "Two.prefab", AssetType::Object, bytesOf("{}")},
        {"g-spr", "icon", AssetType::Sprite, {}},
        {"g-mat", "skin", AssetType::Material, {}},
    });
    const auto file = dir_.path() / "ui.bundle";
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    Handle<AssetBundle> b = AssetBundle::LoadFromFile(file);
    ASSERT_TRUE(b);
    // Four of the five fields fail to resolve, yet the template as a whole still loads.
    EXPECT_TRUE(b->LoadAsset<GameObject>("g-win"));
    ObjectTemplates::UnregisterComponent("Uses");
    // A size of 5 shows the maker ran exactly once; it also guards the indexing that follows.
    ASSERT_EQ(found.size(), std::size(asked));
    // The field has to hold the bundle's own sprite, the one a direct fetch returns.
    EXPECT_EQ(found[0], b->LoadAsset("g-spr"));
    EXPECT_TRUE(found[0].As<Sprite>());
    // Starts at 1 because index 0 is the field that resolves.
    for (std::size_t i = 1; i < found.size(); ++i) EXPECT_FALSE(found[i]) << asked[i].key;
    // One warning for each unresolved field: skin, self, other and lost.
    EXPECT_EQ(log_.Count(LogSeverity::Warning), 4u);
    // The message names the template, the object within it, the field and the id, enough to find
    // the bad reference in the data.
    EXPECT_EQ(log_.Count(LogSeverity::Warning, "Template 'Win', object 'Win': \"skin\" names no sprite 'g-mat'"), 1u);
}

// Catches closes that keep or destroy the wrong objects, and unused objects kept for ever.
TEST_F(AssetBundleTest, CloseDestroyingOrKeeping) {
    Handle<AssetBundle> a = AssetBundle::LoadFromFile(file_);
    Handle<Object> hero = a->LoadAsset("g-obj");
    // A closing bundle with true takes its objects along, so both the bundle's handle and the
    // asset's handle turn empty at once.
    a->Unload(true);
    EXPECT_FALSE(a);
    EXPECT_FALSE(hero);

    // The same file can be opened again once its first bundle is closed.
    Handle<AssetBundle> b = AssetBundle::LoadFromFile(file_);
    Handle<Object> kept = b->LoadAsset("g-obj");
    (void)b->LoadAsset("g-spr");
    // Passing false keeps the objects. The bundle refuses fetches from this call on, although its
    // own handle stays valid until the request completes.
    auto close = b->UnloadAsync(false);
    EXPECT_FALSE(b->LoadAsset("g-mat")) << "a closing bundle hands out nothing";
    EXPECT_TRUE(b) << "closed on a later tick";
    loop_.Tick();
    loop_.Tick();
    EXPECT_TRUE(close->isDone());
    EXPECT_FALSE(b);
    EXPECT_TRUE(kept);
    // The two are the hero and the sprite. The material was refused while closing, so no object
    // was ever made for it.
    EXPECT_EQ(system_.retainedCount(), 2u);
    // The sprite's handle was dropped where it was fetched, while kept still holds the hero, so
    // the sweep takes the count from 2 to 1.
    auto unused = system_.UnloadUnusedAssetsAsync();
    loop_.Tick();
    loop_.Tick();
    EXPECT_TRUE(unused->isDone());
    EXPECT_EQ(system_.retainedCount(), 1u) << "the sprite nobody held is gone";
    EXPECT_TRUE(kept);
}

// Catches requests finished inside the call or in the frame that made them, and damaged files opened.
TEST_F(AssetBundleTest, AsyncRequestsFinishOnALaterTick) {
    auto open = AssetBundle::LoadFromFileAsync(file_);
    int calls = 0;
    // The listener runs inside the second tick below and there makes a new request, which must not
    // finish within that same tick.
    open->AddCompleted([&](AsyncRequest& r) {
        ++calls;
        // Made inside a listener: waits for the next frame.
        auto fetch = static_cast<AssetBundleCreateRequest&>(r).assetBundle()->LoadAssetAsync<Sprite>("g-spr");
        fetch->AddCompleted([&](AsyncRequest& f) {
            ++calls;
            EXPECT_TRUE(static_cast<AssetBundleRequest&>(f).asset().As<Sprite>());
        });
    });
    EXPECT_FALSE(open->finished());
    // The first tick is still the frame the request was made in; the second is the earliest that
    // may finish it.
    loop_.Tick();
    EXPECT_FALSE(open->finished()) << "not in the frame that made it";
    loop_.Tick();
    EXPECT_TRUE(open->isDone());
    EXPECT_EQ(calls, 1) << "the fetch made meanwhile waits";
    // The fetch was made during the previous tick, so this one is already a later frame and
    // completes it.
    loop_.Tick();
    EXPECT_EQ(calls, 2);

    // The inputs are an empty file, four bytes, and twelve bytes. The last needs its explicit
    // length: built from the bare literal, the string would stop at the first zero byte, after
    // five characters.
    for (const std::string& bytes : {std::string(), std::string("QZBD"), std::string("QZBD\1\0\0\0\5\0\0\0", 12)}) {
        std::ofstream(file_, std::ios::binary | std::ios::trunc) << bytes;
        EXPECT_FALSE(AssetBundle::LoadFromFile(file_));
        auto bad = AssetBundle::LoadFromFileAsync(file_);
        loop_.Tick();
        loop_.Tick();
        // A failed request still ends: finished() turns true, while isDone() is true only for
        // success. Waiting on isDone() alone would never end here.
        EXPECT_TRUE(bad->finished());
        EXPECT_FALSE(bad->isDone());
        EXPECT_FALSE(bad->assetBundle());
    }
    EXPECT_FALSE(AssetBundle::LoadFromFile(dir_.path() / "none.bundle"));
}

// Catches an untyped fetch of a skeleton, graph or persona entry handing out raw
// bytes rather than its class, a damaged entry breaking the bundle, and typed
// fetches of such entries lost when no maker is registered.
TEST_F(AssetBundleTest, ClassEntriesUseTheirRegisteredMaker) {
    // Skeleton and graph entries get a maker below, persona entries do not. There are two persona
    // entries so that the untyped and the typed fetch each start on one with no object yet.
    const auto bytes = AssetBundleFile::Write({
        {"g-skel", "hero", AssetType::SkeletonData, {1, 2}},
        {"g-graph", "broken", AssetType::Graph, {0xff}},
        {"g-p1", "p1", AssetType::PersonaData, {3}},
        {"g-p2", "p2", AssetType::PersonaData, {4}},
    });
    std::ofstream(file_, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // The maker ignores the name it is given, so the name "hero" checked later has to be set by
    // the bundle. A payload of {0xff} makes it throw.
    const AssetBundle::ClassMaker make = [](const std::string&, std::span<const std::uint8_t> b) {
        auto n = std::make_shared<Numbers>();
        n->Read(b);
        return std::shared_ptr<Object>(n);
    };
    // Takes the makers away in its destructor, because a failed ASSERT returns from the test early
    // and would skip plain clean-up lines at the end.
    struct Registered {
        explicit Registered(const AssetBundle::ClassMaker& m) {
            AssetBundle::RegisterClass(AssetType::SkeletonData, m);
            AssetBundle::RegisterClass(AssetType::Graph, m);
        }
        ~Registered() {
            // Registering nullptr removes the maker for that type.
            AssetBundle::RegisterClass(AssetType::SkeletonData, nullptr);
            AssetBundle::RegisterClass(AssetType::Graph, nullptr);
        }
    } registered(make);
    // Types the bundle builds itself, such as sprites, accept no maker.
    EXPECT_THROW(AssetBundle::RegisterClass(AssetType::Sprite, make), EngineArgumentError);

    Handle<AssetBundle> b = AssetBundle::LoadFromFile(file_);
    ASSERT_TRUE(b);
    Handle<Numbers> skel = b->LoadAsset("g-skel").As<Numbers>();
    ASSERT_TRUE(skel);
    EXPECT_EQ(skel->name(), "hero");
    EXPECT_EQ(skel->bytes, (std::vector<std::uint8_t>{1, 2}));
    // The typed fetch finds the object the maker already made, so both routes agree here as well.
    EXPECT_EQ(b->LoadAsset<Numbers>("g-skel"), skel);
    EXPECT_FALSE(b->LoadAsset("g-graph"));
    EXPECT_EQ(log_.Count(LogSeverity::Warning), 1u);
    EXPECT_TRUE(b->LoadAsset<BundledObject>("g-p1")) << "no maker: untyped stays raw";
    // Without a maker the typed fetch still works: the requested class is created and reads the
    // payload itself.
    Handle<Numbers> typed = b->LoadAsset<Numbers>("g-p2");
    ASSERT_TRUE(typed);
    EXPECT_EQ(typed->bytes, (std::vector<std::uint8_t>{4}));
}

// Catches a graph naming another graph of its bundle not finding it (only the
// program's resources were asked), a name not in the bundle losing the outer
// resources, and a graph that leads back to itself recursing without end.
TEST_F(AssetBundleTest, ClassMakersFindTheNamesOfTheirBundle) {
    // Payloads spell entry names: root holds leaf, outer holds "shared", which is not in the
    // bundle, and loop and back hold each other.
    const auto bytes = AssetBundleFile::Write({
        {"g-root", "root", AssetType::Graph, {'l', 'e', 'a', 'f'}},
        {"g-leaf", "leaf", AssetType::Graph, {}},
        {"g-outer", "outer", AssetType::Graph, {'s', 'h', 'a', 'r', 'e', 'd'}},
        {"g-loop", "loop", AssetType::Graph, {'b', 'a', 'c', 'k'}},
        {"g-back", "back", AssetType::Graph, {'l', 'o', 'o', 'p'}},
    });
    std::ofstream(file_, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A graph's bytes are the name of the one it holds; it keeps what the resources gave.
    struct Named : Object {
        // Stays empty when the payload is empty or the name is not found.
        Handle<Object> held;
    };
    // The maker asks whatever Resources is current at that moment. For it to see bundle entries,
    // the bundle has to put its own lookup in place while it runs makers.
    AssetBundle::RegisterClass(AssetType::Graph, [](const std::string&, std::span<const std::uint8_t> b) {
        auto n = std::make_shared<Named>();
        // "leaf" has an empty payload and ends its chain here.
        if (!b.empty() && Resources::current() != nullptr) {
            n->held = Resources::current()->LoadObject(std::string(b.begin(), b.end()), {});
        }
        return std::shared_ptr<Object>(n);
    });
    MemoryResources program;
    const Handle<Object> shared = Handle<Object>::Make("shared");
    program.Add("shared", shared);
    // SetCurrent returns the previous resources, which are restored at the end because program is
    // a local.
    Resources* before = Resources::SetCurrent(&program);

    Handle<AssetBundle> b = AssetBundle::LoadFromFile(file_);
    ASSERT_TRUE(b);
    Handle<Named> root = b->LoadAsset("g-root").As<Named>();
    ASSERT_TRUE(root);
    // "leaf" is not in program, so it can only have come from the bundle.
    EXPECT_EQ(root->held, b->LoadAsset("g-leaf")) << "the bundle's own asset, made once";
    // "shared" is not in the bundle, so the lookup falls through to program.
    EXPECT_EQ(b->LoadAsset("g-outer").As<Named>()->held, shared);
    // Making loop asks for back, whose maker asks for loop again while that is still being made.
    // The inner request gets an empty handle, so loop holds back and back holds nothing.
    Handle<Named> loop = b->LoadAsset("g-loop").As<Named>();
    ASSERT_TRUE(loop);
    ASSERT_TRUE(loop->held);
    EXPECT_FALSE(loop->held.As<Named>()->held) << "the way back names nothing";
    // Whatever lookup was in place during the makers is gone again after the fetches.
    EXPECT_EQ(Resources::current(), &program);

    Resources::SetCurrent(before);
    AssetBundle::RegisterClass(AssetType::Graph, nullptr);
}

// Catches single mode leaving other bundle scenes open, and a scene valid before or after its lifetime.
TEST_F(AssetBundleTest, Scenes) {
    Handle<AssetBundle> b = AssetBundle::LoadFromFile(file_);
    // Opening a bundle makes its scenes available but opens none of them.
    EXPECT_FALSE(system_.GetSceneByName("g-scene").IsValid());
    EXPECT_TRUE(b->LoadScene("g-scene", LoadSceneMode::Additive));
    // Adding the same scene again opens a second copy, so the names list holds it twice.
    EXPECT_TRUE(b->LoadScene("g-scene", LoadSceneMode::Additive));
    EXPECT_EQ(system_.loadedSceneNames().size(), 2u);
    // Single mode closes both open copies and leaves just the new one, taking the count from 2 to
    // 1.
    auto single = b->LoadSceneAsync("g-scene", LoadSceneMode::Single);
    loop_.Tick();
    loop_.Tick();
    EXPECT_TRUE(single->isDone());
    EXPECT_EQ(system_.loadedSceneNames(), std::vector<std::string>{"g-scene"});
    EXPECT_TRUE(system_.GetSceneByName("g-scene").isLoaded);
    auto close = system_.UnloadSceneAsync("g-scene");
    loop_.Tick();
    loop_.Tick();
    EXPECT_TRUE(close->isDone());
    EXPECT_FALSE(system_.GetSceneByName("g-scene").IsValid());
    // "g-obj" exists in the bundle but is no scene entry, so it fails like an unknown name.
    EXPECT_FALSE(b->LoadScene("g-obj", LoadSceneMode::Single));
    EXPECT_EQ(log_.Count(LogSeverity::Error, "Scene 'g-obj' is in no open bundle."), 1u);
    auto pending = b->LoadSceneAsync("g-scene", LoadSceneMode::Additive);
    // A scene on its way in is already valid by name; isLoaded tells whether it has opened.
    EXPECT_TRUE(system_.GetSceneByName("g-scene").IsValid());
    EXPECT_FALSE(system_.GetSceneByName("g-scene").isLoaded);
    // Closing the bundle before the request's frame comes makes the request end without success.
    b->Unload(false);
    loop_.Tick();
    loop_.Tick();
    EXPECT_TRUE(pending->finished());
    EXPECT_FALSE(pending->isDone()) << "its bundle closed first";
    EXPECT_FALSE(system_.GetSceneByName("g-scene").IsValid());
    // Having no scene left open does not stop play.
    EXPECT_TRUE(Application::isPlaying());
}

// Scenes of the build by name: a template's objects and a setup, opened on the
// frame after the one that asked, in the order asked; an unknown name is one error.
TEST_F(AssetBundleTest, BuildScenesOpenByNameOnALaterFrame) {
    // This scene only holds the originals; opening "Boot" has to produce the objects in a scene of
    // its own.
    Scene templates(Scene::Storage{}, "templates");
    Handle<GameObject> boot = templates.CreateObject("Boot");
    // Marker hangs under Boot, so finding it later shows that the template's children came along.
    templates.CreateObject("Marker")->transform().SetParent(&boot->transform(), false);
    MemoryResources resources;
    resources.Add("Boot", boot);
    Resources* previous = Resources::SetCurrent(&resources);
    std::vector<std::string> setups;
    // The setup fills the scene in code when it opens. Its record of name and frame number also
    // counts how often it ran.
    system_.AddBuildScene("Game", [&](Scene& scene) {
        setups.push_back(scene.name() + "@" + std::to_string(loop_.time().frameCount()));
        scene.CreateObject("Driver");
    });
    // "Boot" was never added as a build scene: an object of that name in the current resources is
    // enough.
    EXPECT_TRUE(system_.HasBuildScene("Boot"));
    EXPECT_TRUE(system_.HasBuildScene("Game"));
    EXPECT_FALSE(system_.HasBuildScene("Nowhere"));

    auto first = system_.LoadSceneAsync("Boot", LoadSceneMode::Single);
    EXPECT_TRUE(system_.GetSceneByName("Boot").IsValid());
    EXPECT_FALSE(system_.GetSceneByName("Boot").isLoaded);
    EXPECT_FALSE(first->finished()) << "never inside the call";
    loop_.Tick();
    EXPECT_FALSE(first->finished()) << "not in the frame that asked";
    loop_.Tick();
    ASSERT_TRUE(first->isDone());
    EXPECT_EQ(system_.loadedSceneNames(), std::vector<std::string>{"Boot"});
    ASSERT_NE(Scene::active(), nullptr);
    EXPECT_EQ(Scene::active()->name(), "Boot");
    EXPECT_TRUE(Scene::active()->Find("Marker"));

    // Two in flight: both finish in the same frame, in order; the single one replaces the rest.
    auto beside = system_.LoadSceneAsync("Boot", LoadSceneMode::Additive);
    // Requested second, so it opens second and its single mode closes both the first Boot and the
    // one just added beside it.
    auto game = system_.LoadSceneAsync("Game", LoadSceneMode::Single);
    loop_.Tick();
    EXPECT_FALSE(beside->finished());
    loop_.Tick();
    EXPECT_TRUE(beside->isDone());
    EXPECT_TRUE(game->isDone());
    EXPECT_EQ(system_.loadedSceneNames(), std::vector<std::string>{"Game"});
    // The setup ran once, for the one opening of "Game"; adding it to the build ran nothing.
    ASSERT_EQ(setups.size(), 1u);
    EXPECT_TRUE(Scene::active()->Find("Driver"));

    auto unknown = system_.LoadSceneAsync("Nowhere", LoadSceneMode::Single);
    loop_.Tick();
    loop_.Tick();
    EXPECT_TRUE(unknown->finished());
    EXPECT_FALSE(unknown->isDone());
    // The total and the exact text are counted separately, so an additional error with other words
    // would show.
    EXPECT_EQ(log_.Count(LogSeverity::Error), 1u);
    EXPECT_EQ(log_.Count(LogSeverity::Error, "Scene 'Nowhere' is not in the build."), 1u);
    EXPECT_EQ(system_.loadedSceneNames(), std::vector<std::string>{"Game"}) << "a failed load closes nothing";
    EXPECT_FALSE(system_.GetSceneByName("Nowhere").IsValid());
    // The call that does not wait refuses the unknown name too. It comes after the error counts,
    // so anything it logs does not disturb them.
    EXPECT_FALSE(system_.LoadScene("Nowhere", LoadSceneMode::Single));
    Resources::SetCurrent(previous);
}

}  // namespace
}  // namespace qor::engine
