/*
 * Reads object trees from JSON descriptions and checks the objects, the failures and the copies
 * made from them. Text goes through ObjectTemplates::Read straight into a given scene, or through
 * FileResources, which loads a template file into a storage scene and keeps it for later loads.
 * Instantiate then copies such a template into the shown scene. Component types are found by name,
 * so the fixture registers the engine's kinds before each test and removes them afterwards. The
 * last test needs no templates and checks sibling order and tag search in a scene.
 */
#include "platform/engine/assets/object_template.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "data/objects/qor_engine_template_kinds.h"
#include "platform/engine/assets/instantiate.h"
#include "platform/engine/assets/resources.h"
#include "platform/engine/base/engine_error.h"
#include "platform/engine/canvas/canvas.h"
#include "platform/engine/canvas/rect_transform.h"
#include "platform/engine/core/scene.h"
#include "platform/engine/render/render_objects.h"
#include "testsupport/temp_dir.h"

namespace qor::engine {
namespace {

// Returns a view without copying, so the string has to outlive every use of the span.
std::span<const std::uint8_t> Bytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// The engine's kinds, which their describing layer registers.
class ObjectTemplateTest : public testing::Test {
protected:
    void SetUp() override { RegisterEngineTemplateKinds(); }
    void TearDown() override { UnregisterEngineTemplateKinds(); }
};

// Catches fields dropped on the way from the description to the object tree.
TEST_F(ObjectTemplateTest, BuildsTheDescribedTree) {
    Scene scene("Templates");
    const std::string text = R"({"name": "Canvas", "layer": 5, "position": [1, 2, 3],
        "components": [{"type": "RectTransform", "sizeDelta": [1920, 1080], "pivot": [0, 1]},
                       {"type": "Canvas", "renderMode": 2, "sortingOrder": 7}],
        "children": [{"name": "Cam", "tag": "UICamera", "active": false,
                      "components": [{"type": "Camera", "orthographic": true, "depth": 4}]},
                     {"children": [{"name": "Deep"}]}]})";
    // The last argument names the root only if the description has no name of its own, so "Canvas"
    // wins over "Fallback" here. An unnamed child does not get the fallback either: it is called
    // "GameObject".
    auto root = ObjectTemplates::Read(scene, Bytes(text), "Fallback");
    EXPECT_EQ(root->name(), "Canvas");
    EXPECT_TRUE(root->activeSelf());
    EXPECT_EQ(root->layer(), 5);
    EXPECT_EQ(root->transform().localPosition().z, 3.0f);
    auto canvas = root->GetComponent<Canvas>();
    ASSERT_TRUE(canvas);
    EXPECT_EQ(canvas->renderMode, RenderMode::WorldSpace);
    EXPECT_EQ(canvas->sortingOrder, 7);
    EXPECT_EQ(root->GetComponent<RectTransform>()->sizeDelta().x, 1920.0f);
    EXPECT_EQ(root->GetComponent<RectTransform>()->pivot().y, 1.0f);
    ASSERT_EQ(root->transform().childCount(), 2u);
    GameObject& cam = root->transform().GetChild(0).gameObject();
    EXPECT_EQ(cam.tag(), "UICamera");
    EXPECT_FALSE(cam.activeSelf());
    EXPECT_TRUE(cam.GetComponent<Camera>()->orthographic);
    EXPECT_EQ(cam.GetComponent<Camera>()->depth, 4.0f);
    EXPECT_EQ(root->transform().GetChild(1).gameObject().name(), "GameObject");
    EXPECT_EQ(root->transform().GetChild(1).GetChild(0).gameObject().name(), "Deep");
}

// Catches a damaged template that crashes, half-builds or is read as something else.
TEST_F(ObjectTemplateTest, DamagedDescriptionsFailAndLeaveNothing) {
    std::string deep = R"({"name": "x"})";
    // The loop runs kMaxDepth + 1 times and wraps one more object around the text each time. With
    // the innermost object that gives kMaxDepth + 2 levels, which is over the limit.
    for (int i = 0; i <= ObjectTemplates::kMaxDepth; ++i) deep = R"({"children": [)" + deep + "]}";
    // Each row pairs a damaged text with a part of the message it must cause. The value 1e300 is
    // valid JSON and fits a double, but not the float a position is stored in.
    const struct {
        std::string text;
        std::string says;
    } cases[] = {
        {"{", "not JSON"},
        {"[1]", "no JSON object"},
        {R"({"components": [{"type": "Nothing"}]})", "unknown component type \"Nothing\""},
        {R"({"layer": 40})", "layer 40"},
        {R"({"tag": 3})", "\"tag\" is no string"},
        {R"({"children": {}})", "\"children\" is no array"},
        {R"({"children": [{"position": [1, 2, 1e300]}]})", "out of range"},
        {deep, "nested deeper"},
    };
    for (const auto& c : cases) {
        Scene scene("Templates");
        try {
            ObjectTemplates::Read(scene, Bytes(c.text), "T");
            ADD_FAILURE() << c.text << " was read";
        } catch (const StoredFormatError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << c.text << ": " << e.what();
        }
        // Some rows fail only inside a child or a component, when the root may already have been
        // made, so the reader has to remove what it built before the exception leaves it.
        EXPECT_TRUE(scene.objects().empty()) << c.text;
    }
}

// Catches templates read per load, or copies made in the storage scene instead
// of the shown one.
TEST_F(ObjectTemplateTest, FileTemplatesAreKeptApartAndInstantiatedWhereShown) {
    test::TempDir dir;
    // The stream is a temporary and closes at the end of the statement, so the file is complete on
    // disk before it is loaded.
    std::ofstream(dir.path() / "Panel.prefab.json") << R"({"components": [{"type": "Canvas"}]})";
    std::ofstream(dir.path() / "Broken.prefab.json") << R"({"layer": -1})";
    Scene shown("Game");
    FileResources resources(dir.path());
    auto panel = resources.Load<GameObject>("Panel");
    ASSERT_TRUE(panel);
    // The file gives no name, so the root takes the one it was loaded by.
    EXPECT_EQ(panel->name(), "Panel");
    EXPECT_EQ(resources.Load<GameObject>("Panel"), panel);
    EXPECT_EQ(Scene::active(), &shown) << "the storage scene is never active";
    EXPECT_TRUE(shown.objects().empty());
    // A missing file and a path that climbs out of the directory both give an empty handle. A file
    // that exists but is damaged throws, so callers can tell the two apart.
    EXPECT_FALSE(resources.Load<GameObject>("Missing"));
    EXPECT_FALSE(resources.Load<GameObject>("../Panel"));
    EXPECT_THROW(resources.Load<GameObject>("Broken"), StoredFormatError);

    // With no parent the copy goes into the active scene, not into the scene its template lives
    // in.
    auto copy = Instantiate(*panel, nullptr);
    EXPECT_EQ(&copy->scene(), &shown);
    auto parent = shown.CreateObject("Parent");
    parent->transform().SetLocalPosition({5.0f, 0.0f, 0.0f});
    // The parent stands at x = 5. The copy keeps its local x of 0 and so appears at the parent's
    // place; keeping the world position would have made the local x -5.
    auto child = Instantiate(*panel, &parent->transform());
    EXPECT_EQ(child->transform().parent(), &parent->transform());
    EXPECT_EQ(child->transform().localPosition().x, 0.0f) << "local placement kept";
    EXPECT_TRUE(child->GetComponent<Canvas>());
}

// Catches a sibling move that loses or duplicates a child, and a tag search that
// returns inactive or destroyed objects.
TEST_F(ObjectTemplateTest, SiblingOrderAndTags) {
    Scene scene("Game");
    auto root = scene.CreateObject("Root");
    Handle<GameObject> kids[3];
    for (int i = 0; i < 3; ++i) {
        kids[i] = scene.CreateObject("c" + std::to_string(i));
        kids[i]->transform().SetParent(&root->transform());
    }
    // Joins the child names in sibling order, so a lost or doubled child shows up as well as a
    // wrong order.
    const auto order = [&] {
        std::string s;
        for (Transform* t : root->transform().children()) s += t->gameObject().name();
        return s;
    };
    kids[0]->transform().SetAsLastSibling();
    EXPECT_EQ(order(), "c1c2c0");
    EXPECT_EQ(kids[0]->transform().GetSiblingIndex(), 2);
    kids[0]->transform().SetAsFirstSibling();
    EXPECT_EQ(order(), "c0c1c2");
    kids[2]->transform().SetSiblingIndex(1);
    EXPECT_EQ(order(), "c0c2c1");
    // Indices outside the range are clamped: 99 moves the child to the end and -5 to the front. An
    // object without a parent reports index 0.
    kids[2]->transform().SetSiblingIndex(99);
    EXPECT_EQ(order(), "c0c1c2");
    kids[2]->transform().SetSiblingIndex(-5);
    EXPECT_EQ(order(), "c2c0c1");
    EXPECT_EQ(root->transform().GetSiblingIndex(), 0);

    // Both objects carry the tag, but the first is inactive and must be passed over. Once the
    // second is destroyed only the inactive one is left, so the search finds nothing.
    kids[0]->SetTag("UICamera");
    kids[1]->SetTag("UICamera");
    kids[0]->SetActive(false);
    EXPECT_EQ(scene.FindWithTag("UICamera"), kids[1]);
    scene.DestroyImmediate(kids[1]);
    EXPECT_FALSE(scene.FindWithTag("UICamera"));
}

}  // namespace
}  // namespace qor::engine
