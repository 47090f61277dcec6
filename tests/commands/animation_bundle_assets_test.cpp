/*
 * Checks that skeleton, graph and persona assets keep their class, type number and content on the
 * way from a bundle entry to a loaded object. The fixture builds a program from two selected
 * registration lines, fills bundle B with serialized payloads and only then calls Start. The tests
 * fetch entries by guid through QorAssetLoader_Real, both directly and by request, and finish with
 * UnloadAll and Settle.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "animation/model/qor_animation_asset_format.h"
#include "animation/qor_animation_assets.h"
#include "animation/qor_blend_tree.h"
#include "data/load/asset_loader_fixture.h"
#include "data/load/qor_asset_loader_real.h"
#include "foundation/errors/errors.h"
#include "program/qor_program.h"
#include "testsupport/thrown_message.h"

namespace qor {
namespace {

using engine::AssetType;

// Checked at compile time, so a wrong class-to-number mapping stops the build; the reverse
// direction, number to class, is checked at run time in the first test.
static_assert(QorUnityAssetTypeUtility::GetAssetEnum<QorSkeletonData>() == QorUnityAssetType::SkeletonData);
static_assert(QorUnityAssetTypeUtility::GetAssetEnum<QorGraph>() == QorUnityAssetType::Graph);
static_assert(QorUnityAssetTypeUtility::GetAssetEnum<animator::QorBTGraph>() == QorUnityAssetType::Graph,
              "a graph family gets its base's number");
static_assert(QorUnityAssetTypeUtility::GetAssetEnum<QorPersonaData>() == QorUnityAssetType::PersonaData);

// Copies exactly the view's length, so a string literal's terminating zero does not end up in the
// payload.
std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// The prime names n0, the only node, so the reference resolves inside the text and no connections
// are needed.
constexpr std::string_view kGraph = R"({"format": "QorGraph", "formatVersion": 1, "graphKind": "BlendTree",
  "prime": "n0", "nodes": [{"id": "n0", "kind": "Animation", "animation": "walk", "loop": true, "prefixName": ""}],
  "connections": []})";

// The composition root's lines for these types, over the loader's fixture: one
// bundle holding a skeleton, a graph and a persona entry, and a damaged graph.
class AnimationBundleAssets : public test::AssetLoaderTest {
protected:
    void SetUp() override {
        AssetLoaderTest::SetUp();
        std::vector<QorProgramLine> lines;
        for (const QorProgramLine& line : QorProgramLines()) {
            if (line.name == "IQorHigherAssetTypes" || line.name == "engine::AssetBundle") lines.push_back(line);
        }
        // The filter above drops a renamed line silently, so the count is checked here. A failure
        // ends SetUp and gtest skips the test body, but TearDown still runs, with program_ still
        // null.
        ASSERT_EQ(lines.size(), 2u);
        program_ = std::make_unique<QorProgram>(QorProgramContent{}, lines);

        // The version "1" and the single "walk" animation below are what the first test reads
        // back, so change them together with its last expectations.
        QorSkeletonData skeleton;
        skeleton.version = "1";
        QorSkinData skin;
        skin.name = "default";
        skeleton.skins.push_back(skin);
        QorPersonaData persona;
        persona.animations.push_back({"walk", {}});
        AddBundle("B");
        Entry("Skeleton", "gSkel", AssetType::SkeletonData, Bytes(QorWriteSkeletonData(skeleton)));
        Entry("Graph", "gGraph", AssetType::Graph, Bytes(kGraph));
        Entry("Persona", "gPersona", AssetType::PersonaData, Bytes(QorWritePersonaData(persona)));
        // The text stops right after the graphKind key, so it is not valid JSON, while the entry
        // is listed in the bundle like the others.
        Entry("Broken", "gBroken", AssetType::Graph,
              Bytes(R"({"format": "QorGraph", "formatVersion": 1, "graphKind")"));
        Start();
    }
    void TearDown() override {
        // The program was made after the base's SetUp, so it goes before the base's TearDown; left
        // to the member's destructor, it would outlive that teardown.
        program_.reset();
        AssetLoaderTest::TearDown();
    }
    // Relies on AddAsset putting the new entry last in bundle B's list, since back() is then given
    // the type and payload. Entry("Graph", "gGraph", ...) gets the path "Assets/Graph.asset".
    void Entry(const char* name, const char* guid, AssetType type, std::vector<std::uint8_t> payload) {
        AddAsset(name, std::string("Assets/") + name + ".asset", guid, "B");
        entries_["B"].back().type = type;
        entries_["B"].back().payload = std::move(payload);
    }
    std::unique_ptr<QorProgram> program_;
};

// Catches an untyped load of the types 5 to 7 (the loader's, and so the scripts')
// handing out an object of the wrong class, and the type utility not knowing them.
TEST_F(AnimationBundleAssets, TheLoaderHandsOutTheRealClasses) {
    const struct {
        const char* guid;
        QorUnityAssetType type;
        std::type_index klass;
        const char* name;
    } cases[] = {
        {"gSkel", QorUnityAssetTypeUtility::GetAssetEnum<QorSkeletonData>(), typeid(QorSkeletonData), "Skeleton"},
        {"gGraph", QorUnityAssetTypeUtility::GetAssetEnum<QorGraph>(), typeid(QorGraph), "Graph"},
        {"gPersona", QorUnityAssetTypeUtility::GetAssetEnum<QorPersonaData>(), typeid(QorPersonaData), "Persona"},
    };
    QorAssetLoader_Real loader;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.guid);
        EXPECT_EQ(QorUnityAssetTypeUtility::GetAssetType(static_cast<std::int32_t>(c.type)), c.klass);
        const engine::Handle<engine::Object> loaded = loader.Load({c.guid, 0, c.type});
        // Fatal, because the following lines dereference the handle.
        ASSERT_TRUE(loaded);
        EXPECT_EQ(loaded->name(), c.name);
        // Tests each object against all three types: gGraph must answer yes to Graph and no to the
        // other two, so a check that accepts everything fails as well.
        for (auto t : {QorUnityAssetType::SkeletonData, QorUnityAssetType::Graph, QorUnityAssetType::PersonaData}) {
            EXPECT_EQ(QorUnityAssetTypeUtility::IsOfType(*loaded, t), t == c.type) << static_cast<int>(t);
        }
        // The same object as a plain object, asynchronously.
        auto request = loader.LoadAsync({c.guid, 0, QorUnityAssetType::Object});
        ASSERT_TRUE(request);
        ASSERT_TRUE(FramesUntil([&] { return request->isDone(); }));
        // Compares handles while the first one is still held, so a second copy made for the Object
        // request would show up here.
        EXPECT_EQ(request->result(), loaded);
    }
    // The right class alone could still be an empty object, so these two lines check that the
    // payload was read into it.
    EXPECT_EQ(loader.Load({"gSkel", 0, QorUnityAssetType::SkeletonData}).As<QorSkeletonData>()->version, "1");
    EXPECT_EQ(loader.Load({"gPersona", 0, QorUnityAssetType::PersonaData}).As<QorPersonaData>()->animations.size(), 1u);
    loader.UnloadAll();
    Settle();
}

// Catches a damaged graph entry crashing or breaking its bundle: the loads fail
// clearly (the synchronous one with the library's error, the request with no
// result), a warning names the asset, and the other entries still load.
TEST_F(AnimationBundleAssets, ADamagedGraphFailsClearly) {
    QorAssetLoader_Real loader;
    EXPECT_EQ(test::ThrownMessage<InvalidOperationError>([&] {
                  (void)loader.Load({"gBroken", 0, QorUnityAssetType::Graph});
              }),
              "Failed to load asset 'Broken' from bundle 'B'");
    auto request = loader.LoadAsync({"gBroken", 0, QorUnityAssetType::Graph});
    ASSERT_TRUE(request);
    // A failed request must still become done; the failure shows only in its empty result.
    ASSERT_TRUE(FramesUntil([&] { return request->isDone(); }));
    EXPECT_FALSE(request->result());
    std::vector<std::string> warnings;
    for (const engine::LogEntry& e : log_.Entries()) {
        if (e.severity == engine::LogSeverity::Warning) warnings.push_back(e.message);
    }
    // Must be fatal, as warnings[0] on an empty vector is undefined.
    ASSERT_FALSE(warnings.empty());
    // Matches only the start of the message, leaving the reader's own detail after the asset name
    // free to change.
    EXPECT_NE(warnings[0].find("Asset 'Broken' (gBroken) in bundle 'B' cannot be read: Graph 'Broken'"),
              std::string::npos)
        << warnings[0];
    EXPECT_TRUE(loader.Load({"gGraph", 0, QorUnityAssetType::Graph}).As<QorGraph>());
    loader.UnloadAll();
    Settle();
}

}  // namespace
}  // namespace qor
