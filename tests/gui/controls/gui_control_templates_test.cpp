/*
 * Tests that object templates written as JSON come out as controls with their references, fields
 * and assets in place. The fixture registers the control kinds, and its Read helper turns a text
 * into objects in a storage scene, from which some tests make copies. Two kinds of bad input are
 * kept apart: a misplaced reference or prototype throws a FormatError and leaves no objects
 * behind, while an Image field or a motion curve of the wrong kind logs a warning and reading goes
 * on. For that reason most tests capture the log before they read and count its warnings, even
 * where none are expected.
 */
#include "foundation/errors/errors.h"
#include "gui/controls/qor_gui_control_templates.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "gui/controls/qor_gui_dynamic_image.h"
#include "gui/controls/qor_gui_dynamic_text.h"
#include "gui/controls/qor_gui_image_motion_control.h"
#include "gui/controls/qor_gui_rich_link_text.h"
#include "gui/controls/qor_gui_small_controls.h"
#include "gui/controls/qor_gui_window.h"
#include "gui/core/qor_gui_button.h"
#include "gui/core/qor_gui_container.h"
#include "gui/toolkit/graphics/image.h"
#include "platform/engine/assets/instantiate.h"
#include "platform/engine/assets/object_template.h"
#include "platform/engine/base/engine_error.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/core/scene.h"
#include "platform/engine/render/render_objects.h"

namespace qor {
namespace {

// Templates are read into storage_, a scene made for storage, which is kept apart from the
// ordinary scene game_.
class GuiControlTemplatesTest : public testing::Test {
protected:
    // Registration is not tied to the fixture object, so each test that sets it up must take it
    // down again, or the kinds would still be registered when the next test starts.
    void SetUp() override { RegisterGuiControlTemplates(); }
    void TearDown() override { UnregisterGuiControlTemplates(); }
    // The text is passed on as bytes without a copy, so it has to live until the call returns. The
    // template is named "t", and an object without a name of its own shows up as 't' in the
    // warnings below. Without the second argument there is no asset lookup at all.
    engine::Handle<engine::GameObject> Read(std::string_view text, const engine::TemplateAssetLookup& assets = {}) {
        return engine::ObjectTemplates::Read(
            storage_, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, "t", assets);
    }
    // Keeps the list order, so comparing the result checks the order of the references as well as
    // their names.
    static std::vector<std::string> Names(const std::vector<QorGuiControlReference>& references) {
        std::vector<std::string> names;
        for (const auto& r : references) names.push_back(r.name);
        return names;
    }
    engine::Scene storage_{engine::Scene::Storage{}, "Templates"};
    engine::Scene game_{"Game"};
};

// Catches references that join the wrong composite (a nested composite's own
// children taken by the window), designer fields lost, and copies whose named
// children still point at the template's objects.
TEST_F(GuiControlTemplatesTest, CompositesTakeTheReferencesBelowThem) {
    // Body has no control of its own, so Ok below it must pass through to the window. Row is a
    // composite and therefore takes Icon for itself, although Row in turn belongs to the window as
    // a prototype.
    auto root = Read(R"({"name": "Win", "components": [{"type": "QorGuiWindow", "luaTableName": "SampleWindow"}],
      "children": [
        {"name": "Title", "components": [{"type": "QorGuiPane", "reference": "title", "searchId": "t1"}]},
        {"name": "Body", "children": [
          {"name": "Ok", "components": [{"type": "QorGuiButton", "reference": "ok", "interactable": false}]}]},
        {"name": "List", "components": [{"type": "QorGuiContainer", "reference": "list", "worldPositionStay": true}]},
        {"name": "Row", "active": false, "components": [{"type": "QorGuiCustomControl", "prototype": "row",
                                                          "luaTableName": "Row"}],
         "children": [{"name": "Icon", "components": [{"type": "QorGuiButton", "reference": "icon"}]}]}]})");
    ASSERT_TRUE(root);
    auto window = root->GetComponent<QorGuiWindow>();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->luaMetaTableName(), "SampleWindow");
    // The order is that of the objects in the text, depth first: title, then ok from inside Body,
    // then list. The name "icon" must not appear here.
    EXPECT_EQ(Names(window->controlReferences), (std::vector<std::string>{"title", "ok", "list"}));
    EXPECT_EQ(Names(window->prefabReferences), (std::vector<std::string>{"row"}));
    EXPECT_EQ(window->controlReferences[0].control->searchId, "t1");
    auto ok = window->controlReferences[1].control.As<QorGuiButton>();
    ASSERT_TRUE(ok);
    // The text sets false here and true for worldPositionStay below, so both boolean values are
    // seen to come through.
    EXPECT_FALSE(ok->interactable());
    EXPECT_TRUE(window->controlReferences[2].control.As<QorGuiContainer>()->worldPositionStay);
    auto row = window->prefabReferences[0].control.As<QorGuiCustomControl>();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->luaMetaTableName(), "Row");
    EXPECT_EQ(Names(row->controlReferences), (std::vector<std::string>{"icon"}));

    auto copy = engine::Instantiate(*root, nullptr);
    auto copied = copy->GetComponent<QorGuiWindow>();
    ASSERT_TRUE(copied);
    // In the copy, child 1 is Body and its child 0 is Ok. Comparing addresses shows that the
    // reference was moved to the copy's own button; comparing names would not tell it from the
    // template's.
    EXPECT_EQ(&copied->controlReferences[1].control->gameObject(),
              &copy->transform().GetChild(1).GetChild(0).gameObject());
}

// Catches references without a composite read as silent no-ops and fields of the
// wrong kind accepted.
TEST_F(GuiControlTemplatesTest, BadReferencesAreFormatErrors) {
    // The first control has nothing above it, the second has a parent without a composite, and the
    // third has a composite above but asks to be both a reference and a prototype.
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {R"({"components": [{"type": "QorGuiPane", "reference": "a"}]})",
         "\"reference\" needs a composite control above the object"},
        {R"({"children": [{"components": [{"type": "QorGuiButton", "prototype": "p"}]}]})",
         "\"prototype\" needs a composite control above the object"},
        {R"({"components": [{"type": "QorGuiWindow"}], "children": [{"components": [{"type": "QorGuiPane",
            "reference": "a", "prototype": "b"}]}]})",
         "a control is either a \"reference\" or a \"prototype\""},
    };
    // Reading has to throw, so getting past Read is itself a failure. An exception of another type
    // is not caught here and fails the test too.
    for (const auto& c : cases) {
        try {
            Read(c.text);
            ADD_FAILURE() << c.text << " was read";
        } catch (const FormatError& e) {
            // A search within the message, so the error may add details such as the place in the
            // template.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        // In the second and third case the fault is in a child, below a root object. Nothing of
        // such a half-read tree may stay in the scene, and this also means the next case starts
        // with an empty one.
        EXPECT_TRUE(storage_.rootObjects().empty()) << c.text << " left objects behind";
    }
}

// Catches an image that loses its designer fields, takes an asset of another type
// for its sprite, or stops the template when its sprite cannot be found: then the
// image stays (a tap still hits it) without a sprite, and the warning names the
// template and the GUID.
TEST_F(GuiControlTemplatesTest, ImagesTakeTheirSpriteByGuid) {
    engine::LogCapture log;
    const auto icon = engine::Handle<engine::Sprite>::Make("icon");
    const auto skin = engine::Handle<engine::Material>::Make("skin");
    // Both the GUID and the type have to match. Asking for "g-skin" as a sprite gives null, just
    // like an unknown GUID, though the material exists.
    const engine::TemplateAssetLookup assets = [&](const std::string& guid,
                                                   engine::AssetType type) -> engine::Handle<engine::Object> {
        if (guid == "g-icon" && type == engine::AssetType::Sprite) return icon;
        if (guid == "g-skin" && type == engine::AssetType::Material) return skin;
        return nullptr;
    };
    auto root = Read(R"({"components": [{"type": "Image", "sprite": "g-icon", "color": [1, 0.5, 0, 0.25],
                                          "raycastTarget": false}]})",
                     assets);
    ASSERT_TRUE(root);
    auto image = root->GetComponent<Image>();
    ASSERT_TRUE(image);
    // The handle must be the very one the lookup returned. The colour and the raycast flag differ
    // from the defaults checked further down, so a field that was not read would show.
    EXPECT_EQ(image->sprite(), icon);
    EXPECT_EQ(image->color(), (engine::Color{1.0f, 0.5f, 0.0f, 0.25f}));
    EXPECT_FALSE(image->raycastTarget());
    EXPECT_EQ(log.Count(engine::LogSeverity::Warning), 0u);

    // The first two rows name no sprite, by leaving the field out or empty, and stay silent. The
    // others name one that cannot be had: an unknown GUID, a GUID of another type, and a known
    // GUID read without a lookup.
    const struct {
        const char* text;
        bool withAssets;
        const char* warning;  // null: none
    } missing[] = {
        {R"({"components": [{"type": "Image"}]})", true, nullptr},
        {R"({"components": [{"type": "Image", "sprite": ""}]})", true, nullptr},
        {R"({"components": [{"type": "Image", "sprite": "g-none"}]})", true,
         "Template 't', object 't': \"sprite\" names no sprite 'g-none'"},
        {R"({"components": [{"type": "Image", "sprite": "g-skin"}]})", true,
         "Template 't', object 't': \"sprite\" names no sprite 'g-skin'"},
        {R"({"components": [{"type": "Image", "sprite": "g-icon"}]})", false,
         "Template 't', object 't': \"sprite\" names no sprite 'g-icon'"},
    };
    for (const auto& c : missing) {
        // A new capture for each row starts its counts at zero, so a warning from one row cannot
        // be counted for the next.
        engine::LogCapture caught;
        auto object = Read(c.text, c.withAssets ? assets : engine::TemplateAssetLookup{});
        ASSERT_TRUE(object) << c.text;
        auto plain = object->GetComponent<Image>();
        ASSERT_TRUE(plain) << c.text;
        EXPECT_FALSE(plain->sprite()) << c.text;
        EXPECT_TRUE(plain->raycastTarget()) << c.text;
        EXPECT_EQ(plain->color(), (engine::Color{1.0f, 1.0f, 1.0f, 1.0f})) << c.text;
        // This counts warnings of whatever text, and the check below counts the expected one.
        // Together they show that it was logged once and that no other came with it.
        EXPECT_EQ(caught.Count(engine::LogSeverity::Warning), c.warning ? 1u : 0u) << c.text;
        if (c.warning) {
            EXPECT_EQ(caught.Count(engine::LogSeverity::Warning, c.warning), 1u) << c.text;
        }
    }

    // A field it cannot take is a warning, and the image keeps that field's default.
    const struct {
        // The four rows are a number in place of a GUID, a colour with 3 parts, a colour with text
        // as its third part, and a 1 given for a boolean.
        const char* text;
        const char* warning;
    } bad[] = {
        {R"({"components": [{"type": "Image", "sprite": 7}]})", "\"sprite\" is no asset GUID"},
        {R"({"components": [{"type": "Image", "color": [1, 1, 1]}]})", "\"color\" is no list of 4 numbers"},
        {R"({"components": [{"type": "Image", "color": [1, 1, "x", 1]}]})", "\"color\" is no number"},
        {R"({"components": [{"type": "Image", "raycastTarget": 1}]})", "\"raycastTarget\" is no boolean"},
    };
    for (const auto& c : bad) {
        engine::LogCapture caught;
        auto object = Read(c.text, assets);
        ASSERT_TRUE(object) << c.text;
        EXPECT_EQ(caught.Count(engine::LogSeverity::Warning, std::string("Template 't', object 't': ") + c.warning), 1u)
            << c.text;
        auto plain = object->GetComponent<Image>();
        // Reading the 1 as true would give the same flag as the default, so for that row it is the
        // warning above that shows the value was refused.
        EXPECT_TRUE(plain->raycastTarget()) << c.text;
        EXPECT_EQ(plain->color(), (engine::Color{1.0f, 1.0f, 1.0f, 1.0f})) << c.text;
    }
}

}  // namespace
}  // namespace qor

namespace qor {
namespace {

// Catches a text control that does not find its graphic, a localisation key
// lost on the way from the template, and control fields or the link behaviour
// not read.
TEST_F(GuiControlTemplatesTest, TextsParticlesAndImagesAreKinds) {
    engine::LogCapture log;
    // Each child carries several components on one object, and the control has to find the one
    // that draws for it. RichText and UIParticleRenderer stand before the controls that use them.
    auto root = Read(R"({"name": "Win", "components": [{"type": "QorGuiWindow", "luaTableName": "W"}],
      "children": [
        {"name": "Story", "components": [{"type": "RichText", "text": "<link=a>x</link>",
          "localized": true, "textKey": "story"}, {"type": "QorGuiDynamicRichText", "reference": "story",
          "text": "Story"}, {"type": "QorGuiDynamicRichLinkText"}]},
        {"name": "Sparks", "components": [{"type": "UIParticleRenderer"},
          {"type": "QorGuiParticle", "reference": "sparks", "particle": "Sparks", "autoPlay": true}]},
        {"name": "Icon", "components": [{"type": "Image"}, {"type": "QorGuiDynamicAsyncImage", "reference": "icon",
          "localized": true, "key": "icon"}, {"type": "QorGuiParentSizeFitter", "vertical": false}]}]})");
    ASSERT_TRUE(root);
    EXPECT_EQ(log.Count(engine::LogSeverity::Warning), 0u);
    const auto& controls = root->GetComponent<QorGuiWindow>()->controlReferences;
    EXPECT_EQ(Names(controls), (std::vector<std::string>{"story", "sparks", "icon"}));
    // References hold the base control type, so the cast checks which kind was built. The ASSERT
    // after it stops the test before a null pointer is used.
    auto* story = dynamic_cast<QorGuiDynamicRichText*>(controls[0].control.get());
    ASSERT_NE(story, nullptr);
    ASSERT_NE(story->graphic(), nullptr);
    // The localisation key belongs to the RichText component, and it is read back through the
    // control's graphic, which proves that the two are connected.
    EXPECT_TRUE(story->graphic()->localized());
    EXPECT_EQ(story->graphic()->textKey().key, "story");
    EXPECT_TRUE(story->gameObject().GetComponent<QorGuiDynamicRichLinkText>());
    auto* sparks = dynamic_cast<QorGuiParticle*>(controls[1].control.get());
    ASSERT_NE(sparks, nullptr);
    EXPECT_TRUE(sparks->autoPlay);
    // The text gives "Sparks" as a name, and what has to come out is a set reference.
    EXPECT_TRUE(sparks->particle);
    auto* icon = dynamic_cast<QorGuiDynamicAsyncImage*>(controls[2].control.get());
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->key.key, "icon");
    // The fitter is not a control reference, so it is fetched from the object of the icon control.
    EXPECT_FALSE(icon->gameObject().GetComponent<QorGuiParentSizeFitter>()->vertical);
}

// Catches a motion's settings that content cannot place, curve or gradient keys
// lost, and a copy of the template without them.
TEST_F(GuiControlTemplatesTest, ImageMotionSettingsAreAKind) {
    engine::LogCapture log;
    // The curve keys and the alpha keys are written with time 1 before time 0 on purpose, so the
    // checks below can tell sorted keys from keys left in the order of the text.
    auto root = Read(R"({"name": "CoinFlight", "components": [{"type": "QorGuiImageMotionSettings",
      "motionTime": 0.6, "motionCurve": [{"time": 1, "value": 1}, {"time": 0, "value": 0, "outTangent": 2}],
      "gradient": {"colorKeys": [{"color": [1, 0.5, 0, 1], "time": 0}], "alphaKeys": [{"alpha": 0, "time": 1},
        {"alpha": 1, "time": 0}], "mode": "Fixed"}}]})");
    ASSERT_TRUE(root);
    EXPECT_EQ(log.Count(engine::LogSeverity::Warning), 0u);
    auto copy = engine::Instantiate(*root, nullptr);
    // The same checks run on the template and on its copy, so settings that are read well but lost
    // in copying fail in the second round.
    for (const auto& object : {root, copy}) {
        auto settings = object->GetComponent<QorGuiImageMotionSettings>();
        ASSERT_TRUE(settings);
        // An exact comparison: the time read from the text must equal what fix makes of 0.6, with
        // no tolerance.
        EXPECT_EQ(settings->motionTime, fix(0.6));
        ASSERT_EQ(settings->motionCurve.keys().size(), 2u);
        // After sorting, the key at time 0 comes first, and it is the one with the outgoing
        // tangent of 2. Likewise alpha key 1 below is the one at time 1, with alpha 0.
        EXPECT_EQ(settings->motionCurve.keys()[0].outTangent, 2.0f) << "keys in time order";
        EXPECT_EQ(settings->gradient.mode(), engine::GradientMode::Fixed);
        EXPECT_EQ(settings->gradient.colorKeys()[0].color.g, 0.5f);
        EXPECT_EQ(settings->gradient.alphaKeys()[1].alpha, 0.0f);
    }

    // The capture is still the one from the start of the test, and its count was 0 after the first
    // template, so the 1 belongs to this read. The bad curve must not throw, since nothing here
    // would catch it.
    Read(R"({"components": [{"type": "QorGuiImageMotionSettings", "motionCurve": 3}]})");
    EXPECT_EQ(log.Count(engine::LogSeverity::Warning), 1u) << "a curve that is no list";
}

}  // namespace
}  // namespace qor
