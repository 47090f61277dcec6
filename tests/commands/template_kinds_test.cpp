// The component kinds of object templates, read through their descriptions.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "animation/qor_animation_asset_types.h"
#include "animation/qor_animator_actor.h"
#include "animation/qor_player_component.h"
#include "data/load/qor_map_file.h"
#include "data/objects/qor_animation_player_object.h"
#include "data/objects/qor_custom_text_mesh.h"
#include "data/objects/qor_engine_template_kinds.h"
#include "data/objects/qor_scene_controller.h"
#include "data/objects/qor_unity_animator_object.h"
#include "data/objects/qor_unity_pooled_object.h"
#include "data/objects/qor_unity_render_object.h"
#include "data/objects/qor_unity_text_mesh.h"
#include "data/objects/qor_unity_visual_effect_object.h"
#include "game/gui/click_effect_window.h"
#include "game/gui/display_only_on_screen_stick.h"
#include "game/gui/drag_and_switch_list.h"
#include "game/gui/drag_controls.h"
#include "game/gui/effects/modal_window.h"
#include "game/gui/effects/paralyze_bar_divider_control.h"
#include "game/gui/effects/particle_controls.h"
#include "game/gui/effects/pointer_controls.h"
#include "game/gui/effects/shake_control.h"
#include "game/gui/effects/unified_shadow.h"
#include "game/gui/effects/view_aids.h"
#include "game/gui/experience_bar_control.h"
#include "game/gui/focus_folder_controls.h"
#include "game/gui/game_gui_template_kinds.h"
#include "game/gui/gesture_force_passthrough.h"
#include "game/gui/gyro/gyro_manager.h"
#include "game/gui/gyro/gyro_move_2d.h"
#include "game/gui/gyro/gyro_rotation.h"
#include "game/gui/gyro/gyro_simulator.h"
#include "game/gui/gyro_floating_container.h"
#include "game/gui/layout_customizable.h"
#include "game/gui/link_buttons.h"
#include "game/gui/loading_window_manager.h"
#include "game/gui/media/media_control.h"
#include "game/gui/media/screen_shot_control.h"
#include "game/gui/move_stick_holder.h"
#include "game/gui/news_ticker_control.h"
#include "game/gui/scroll_snap/chapter_scroll_snap.h"
#include "game/gui/scroll_snap/scroll_snap.h"
#include "game/gui/text_display_text.h"
#include "game/gui/tower_stage_ui_manager.h"
#include "game/gui/utilities/aspect_ratio_limiter.h"
#include "game/gui/utilities/auto_grid_settings.h"
#include "game/gui/utilities/cache_clear.h"
#include "game/gui/utilities/click_event_penetration.h"
#include "game/gui/utilities/editor_aids.h"
#include "game/gui/utilities/gray_scale_image_group.h"
#include "game/gui/utilities/image_collection.h"
#include "game/gui/utilities/image_localizer.h"
#include "game/gui/utilities/interface_helpers.h"
#include "game/gui/utilities/ui_text_effect.h"
#include "game/gui/utilities/view_panel_controller.h"
#include "gui/controls/input/qor_gui_follow.h"
#include "gui/controls/input/qor_gui_input_field.h"
#include "gui/controls/input/qor_on_screen_controls.h"
#include "gui/controls/layout/qor_gui_layout.h"
#include "gui/controls/layout/qor_gui_letter_spacing.h"
#include "gui/controls/mesh/qor_gui_custom_mesh.h"
#include "gui/controls/mesh/qor_gui_material_animation.h"
#include "gui/controls/qor_gui_control_templates.h"
#include "gui/controls/qor_gui_cut_out.h"
#include "gui/controls/qor_gui_dynamic_image.h"
#include "gui/controls/qor_gui_dynamic_text.h"
#include "gui/controls/qor_gui_dynamic_typewriter.h"
#include "gui/controls/qor_gui_group.h"
#include "gui/controls/qor_gui_image_motion_control.h"
#include "gui/controls/qor_gui_pane.h"
#include "gui/controls/qor_gui_recyclable_scroll_rect.h"
#include "gui/controls/qor_gui_rich_link_text.h"
#include "gui/controls/qor_gui_safe_area_panel.h"
#include "gui/controls/qor_gui_scroll_bar.h"
#include "gui/controls/qor_gui_scroll_rect.h"
#include "gui/controls/qor_gui_slider.h"
#include "gui/controls/qor_gui_small_controls.h"
#include "gui/controls/qor_gui_window.h"
#include "gui/controls/qor_infinite_scroll.h"
#include "gui/controls/skeleton/qor_gui_skeleton.h"
#include "gui/controls/skeleton/qor_gui_skeleton_controls.h"
#include "gui/controls/web/qor_gui_web_image.h"
#include "gui/controls/web/qor_gui_web_view.h"
#include "gui/core/dropdown.h"
#include "gui/core/qor_gui_button.h"
#include "gui/core/qor_gui_button_group.h"
#include "gui/core/qor_gui_container.h"
#include "gui/core/qor_input_module.h"
#include "gui/core/toggle.h"
#include "gui/toolkit/events/base_input.h"
#include "gui/toolkit/events/event_system.h"
#include "gui/toolkit/events/event_trigger.h"
#include "gui/toolkit/events/physics_raycaster.h"
#include "gui/toolkit/events/standalone_input_module.h"
#include "gui/toolkit/events/touch_input_module.h"
#include "gui/toolkit/graphics/graphic_raycaster.h"
#include "gui/toolkit/graphics/image.h"
#include "gui/toolkit/graphics/mask.h"
#include "gui/toolkit/graphics/mesh_effects.h"
#include "gui/toolkit/graphics/rich_text.h"
#include "gui/toolkit/graphics/text.h"
#include "gui/toolkit/layout/canvas_scaler.h"
#include "gui/toolkit/layout/layout_element.h"
#include "gui/toolkit/layout/layout_group.h"
#include "gui/toolkit/layout/size_fitters.h"
#include "gui/tween/qor_tween_manager.h"
#include "gui/tween/signal_sections.h"
#include "gui/tween/transform_sections.h"
#include "gui/tween/trigger_section.h"
#include "platform/engine/assets/instantiate.h"
#include "platform/engine/assets/object_template.h"
#include "platform/engine/base/engine_error.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/canvas/canvas.h"
#include "platform/engine/canvas/interface_text_3d.h"
#include "platform/engine/canvas/rect_transform.h"
#include "platform/engine/canvas/text_3d.h"
#include "platform/engine/core/animation.h"
#include "platform/engine/core/animator.h"
#include "platform/engine/core/scene.h"
#include "platform/engine/core/timeline.h"
#include "platform/engine/render/lighting.h"
#include "platform/engine/render/line_renderer.h"
#include "platform/engine/render/particle_system.h"
#include "platform/engine/render/render_objects.h"
#include "platform/engine/render/volume.h"
#include "platform/media/movie_player.h"
#include "platform/media/sound_middleware.h"
#include "platform/media/video_player.h"
#include "platform/webview/web_view.h"
#include "presentation/game/systems/game_template_kinds.h"
#include "presentation/game/systems/hide_front_scene_helper.h"
#include "presentation/game/systems/indicator_layouts.h"
#include "presentation/game/systems/scene_effect_behaviours.h"
#include "presentation/game/systems/tower_stage.h"
#include "presentation/game/systems/vexa_movie_player.h"
#include "presentation/render/blur_manager.h"
#include "presentation/render/custom_volume_profile_manager.h"
#include "presentation/render/lens_effects.h"
#include "presentation/render/planar_reflections.h"
#include "presentation/render/render_quality_settings.h"
#include "presentation/render/scene_render_features.h"
#include "presentation/render/ui_texture_manager.h"
#include "services/channel/qor_platform.h"
#include "services/gui/qor_ui_video_window.h"
#include "services/media/qor_unity_video_player.h"
#include "services/sound/qor_sound_service.h"

namespace qor {
namespace {

using engine::GameObject;

// The kinds live in a registry reached through static calls, not in the fixture, so it is filled
// before each test and emptied after it. Read turns template text into objects in storage_, with
// asset references answered from assets_ instead of real bundles; game_ is a separate scene that a
// test can put copies in.
class TemplateKindsTest : public testing::Test {
protected:
    // Runs before each test, on a new fixture. EveryKindTakesItsFields holds the registry against
    // kKinds in both directions, so a further call here brings kinds that need rows in that table,
    // and dropping a call leaves rows without a kind.
    void SetUp() override {
        RegisterEngineTemplateKinds();
        RegisterMapTemplateKinds();
        RegisterAnimationTemplateKinds();
        RegisterPresentationTemplateKinds();
        RegisterGuiControlTemplates();
        RegisterGameGuiTemplateKinds();
        RegisterPlatformTemplates();
        RegisterSoundTemplates();
        RegisterVideoTemplates();
        RegisterVideoWindowTemplates();
    }
    // Undoes SetUp in the opposite order. gtest calls it even when an ASSERT has ended the test
    // early, so the next SetUp does not meet kinds left over from this test. The members are
    // destroyed after this, so template objects in storage_ outlive the registration of their
    // kinds.
    void TearDown() override {
        UnregisterVideoWindowTemplates();
        UnregisterVideoTemplates();
        UnregisterSoundTemplates();
        UnregisterPlatformTemplates();
        UnregisterGameGuiTemplateKinds();
        UnregisterGuiControlTemplates();
        UnregisterPresentationTemplateKinds();
        UnregisterAnimationTemplateKinds();
        UnregisterMapTemplateKinds();
        UnregisterEngineTemplateKinds();
    }
    // Parses the text as a template whose objects go into storage_. The name argument is what
    // messages carry after the word Template; it is separate from the "name" that the JSON gives
    // the root object. A wrong field only leaves a warning, while an unknown kind comes out as a
    // StoredFormatError, which passes through to the caller.
    engine::Handle<GameObject> Read(const std::string& text, const std::string& name = "T") {
        // The reader takes bytes, so the string is handed over as a pointer and a length; the
        // closing zero is not counted.
        return engine::ObjectTemplates::Read(
            storage_, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, name,
            [this](const std::string& guid, engine::AssetType type) -> engine::Handle<engine::Object> {
                // One object per GUID, as a bundle hands out.
                if (guid == "missing") return nullptr;
                // operator[] adds an empty handle at the first request, and since asset is a
                // reference, the assignments below store the new object in the map. A second
                // request for the same GUID skips them and gives the same object: "m2" as
                // sharedMaterial and as the first of sharedMaterials is one material.
                engine::Handle<engine::Object>& asset = assets_[guid];
                // The key is the GUID without the type, so the first type asked for decides what
                // the object is. A sprite "icon" that is later requested as a material would come
                // back as the sprite, so test texts need separate GUIDs for separate asset types.
                if (!asset && type == engine::AssetType::Sprite) asset = engine::Handle<engine::Sprite>::Make(guid);
                if (!asset && type == engine::AssetType::Material) asset = engine::Handle<engine::Material>::Make(guid);
                if (!asset && type == engine::AssetType::Mesh) asset = engine::Handle<engine::Mesh>::Make(guid);
                if (!asset && type == engine::AssetType::Texture) asset = engine::Handle<engine::Texture2D>::Make(guid);
                // The new object takes the GUID as its name, which is how the cases recognise an
                // asset: the row for QorPlayerComponent expects skeletonData->name() to be "hero".
                if (!asset && type == engine::AssetType::SkeletonData)
                    asset = engine::Handle<QorSkeletonData>::Make(guid);
                if (!asset && type == engine::AssetType::PersonaData)
                    asset = engine::Handle<QorPersonaData>::Make(guid);
                // An asset type without a branch above gives back the empty handle. The empty
                // entry stays in the map but does not block the GUID, because a later request for
                // a known type still finds it empty and fills it.
                return asset;
            });
    }
    // Holds a handle to each made asset for the length of a test. It is declared before the two
    // scenes and so destroyed after them, which keeps the assets around while the scenes that use
    // them go away.
    std::map<std::string, engine::Handle<engine::Object>> assets_;
    // The scene that Read builds templates in. Its object count tells
    // FaultsWarnOrFailTheirTemplateAlone whether a failed read left anything behind.
    engine::Scene storage_{engine::Scene::Storage{}, "Templates"};
    // Receives the copies made by CopiesOfEveryKindKeepTheirFields, apart from their templates. As
    // the last member it is destroyed first, before the scene with the templates that the copies
    // came from.
    engine::Scene game_{"Game"};
};

// Every kind in one template: its object is named after the kind, and the
// objects "Target" (an image, a camera, a toggle group, particle systems, an
// animation and an animator, renderers, texts, a button, a toggle, a movie
// controller) and "Target/Inner" (a text) are what references name.
struct KindCase {
    // One string in three roles: the component type in the template, the name of the child object
    // that carries it, and the entry looked up in ObjectTemplates::Kinds(). It is the registered
    // name, which can differ from the C++ class: "QorGuiScrollSnap" is read into ScrollSnap.
    const char* kind;
    // The JSON members that follow "type", without braces and without a leading comma, since
    // EveryKindTemplate adds both. An empty string is for a kind tested without fields. A null
    // pointer is not allowed, because the first character is read to decide on the comma.
    const char* fields;
    // Runs on the template in one test and on a copy in another. The root passed in is the one the
    // object belongs to, so a comparison with Target(root) fails for a copy whose reference still
    // leads into the template. An ASSERT inside ends only this check, and the loop goes on with
    // the next kind.
    std::function<void(GameObject& object, GameObject& root)> check;
    // False for a kind that copies of its object lack (the scene's own managers).
    bool copied = true;
};

// Finds the component or throws. It returns a reference, so it cannot use gtest's ASSERT macros,
// which need a void function; the exception stops a check before a missing component is touched.
// CopiesOfEveryKindKeepTheirFields catches std::runtime_error, so changing the type thrown here
// affects that test too. Where a check consists of this call alone, the presence of the component
// is all that is tested.
template <class T>
T& The(GameObject& object) {
    auto c = object.GetComponent<T>();
    if (!c) throw std::runtime_error("no component of the kind");
    // The local handle ends here, so the returned reference relies on the object keeping its
    // component.
    return *c;
}

// Goes by position, not by name: the "Target" object has to stay the first child that
// EveryKindTemplate writes. Given a copy's root, it returns the copy's Target, which relies on
// children keeping their order when copied.
GameObject& Target(GameObject& root) { return root.transform().GetChild(0).gameObject(); }
// The object of a kind's case.
GameObject* KindObject(GameObject& root, const char* kind) {
    // Looks at direct children alone, which is enough because the object of each kind sits right
    // under the root. The first match wins.
    for (engine::Transform* t : root.transform().children()) {
        if (t->gameObject().name() == kind) return &t->gameObject();
    }
    // Null tells the caller that no child has this name. CopiesOfEveryKindKeepTheirFields asserts
    // on it before it runs the check.
    return nullptr;
}
// Also goes by position: the first child of Target, which EveryKindTemplate names "Inner" and
// gives a Text.
GameObject& Inner(GameObject& root) { return Target(root).transform().GetChild(0).gameObject(); }

// Rows become children of the root in this order, and their paths, such as "Target/Inner", are
// resolved from the root rather than from the row's own object. A value equal to the type's
// default would not reveal a dropped field. Enums appear by name in some rows and by number in
// others, so both spellings are covered.
const KindCase kKinds[] = {
    // The engine's own.
    {"Camera",
     R"("orthographic": true, "orthographicSize": 540, "fieldOfView": 30, "nearClipPlane": 1, "farClipPlane": 50,
        "clearFlags": "SolidColor", "backgroundColor": [0.5, 0.25, 0, 1], "cullingMask": 32, "depth": 4,
        "pixelWidth": 640, "pixelHeight": 480, "targetDisplay": 1, "aspect": 2, "allowHDR": false,
        "allowMSAA": false, "enabled": false)",
     [](GameObject& o, GameObject&) {
         const auto& c = The<engine::Camera>(o);
         EXPECT_TRUE(c.orthographic);
         // EXPECT_EQ on floats wants the exact value. Numbers such as 540, 0.5 and 0.25 have exact
         // binary forms, so the way from JSON text to float adds no rounding.
         EXPECT_EQ(c.orthographicSize, 540.0f);
         EXPECT_EQ(c.fieldOfView, 30.0f);
         EXPECT_EQ(c.nearClipPlane, 1.0f);
         EXPECT_EQ(c.farClipPlane, 50.0f);
         // The fault test at the end of the file shows that a camera without valid values has
         // depth 0 and clears with Skybox. SolidColor here and the depth of 4 below differ from
         // those, so a field that is accepted but not stored is noticed.
         EXPECT_EQ(c.clearFlags, engine::CameraClearFlags::SolidColor);
         // The four numbers fill red, green, blue and alpha in that order; as 0.5, 0.25, 0 and 1
         // are unequal, swapped channels would show.
         EXPECT_EQ(c.backgroundColor, (engine::Color{0.5f, 0.25f, 0.0f, 1.0f}));
         EXPECT_EQ(c.cullingMask, 32);
         EXPECT_EQ(c.depth, 4.0f);
         EXPECT_EQ(c.pixelWidth, 640);
         EXPECT_EQ(c.pixelHeight, 480);
         EXPECT_EQ(c.targetDisplay, 1);
         EXPECT_EQ(c.aspect, 2.0f);
         EXPECT_FALSE(c.allowHDR);
         EXPECT_FALSE(c.allowMSAA);
         EXPECT_FALSE(c.enabled);
     }},
    {"CameraRenderData",
     R"("renderType": 1, "cameraStack": ["Target", "."], "renderPostProcessing": true, "rendererIndex": 3,
        "renderShadows": false, "requiresDepthOption": "On", "requiresColorOption": 0)",
     [](GameObject& o, GameObject& root) {
         const auto& d = The<engine::CameraRenderData>(o);
         // The number 1 selects Overlay, while requiresDepthOption below is given by its name
         // "On"; an enum field takes either form.
         EXPECT_EQ(d.renderType, engine::CameraRenderType::Overlay);
         // Both entries keep their place, although "." is the root, which has only a
         // RectTransform. A reference to an object that lacks the component therefore ends as an
         // empty handle in slot 1, not as a shorter list. EveryKindTakesItsFields also rules out a
         // template warning for it.
         ASSERT_EQ(d.cameraStack.size(), 2u);
         EXPECT_EQ(d.cameraStack[0], Target(root).GetComponent<engine::Camera>());
         EXPECT_FALSE(d.cameraStack[1]) << "the root has no camera";
         EXPECT_TRUE(d.renderPostProcessing);
         EXPECT_EQ(d.rendererIndex, 3);
         EXPECT_FALSE(d.renderShadows);
         EXPECT_EQ(d.requiresDepthOption, engine::CameraOverrideOption::On);
         EXPECT_EQ(d.requiresColorOption, engine::CameraOverrideOption::Off);
     }},
    {"Canvas",
     R"("renderMode": "WorldSpace", "worldCamera": "Target", "scaleFactor": 2, "referencePixelsPerUnit": 50,
        "pixelPerfect": true, "overrideSorting": true, "sortingLayerID": 2, "sortingOrder": 7, "targetDisplay": 1)",
     [](GameObject& o, GameObject& root) {
         const auto& c = The<engine::Canvas>(o);
         EXPECT_EQ(c.renderMode, engine::RenderMode::WorldSpace);
         // The JSON holds just a path to an object. The type of the member, a camera handle,
         // decides which of Target's components is bound.
         EXPECT_EQ(c.worldCamera, Target(root).GetComponent<engine::Camera>());
         EXPECT_EQ(c.scaleFactor, 2.0f);
         EXPECT_EQ(c.referencePixelsPerUnit, 50.0f);
         EXPECT_TRUE(c.pixelPerfect);
         EXPECT_TRUE(c.overrideSorting);
         EXPECT_EQ(c.sortingLayerID, 2);
         EXPECT_EQ(c.sortingOrder, 7);
         EXPECT_EQ(c.targetDisplay, 1);
     }},
    {"CanvasGroup", R"("alpha": 0.5, "interactable": false, "blocksRaycasts": false, "ignoreParentGroups": true)",
     [](GameObject& o, GameObject&) {
         const auto& g = The<engine::CanvasGroup>(o);
         EXPECT_EQ(g.alpha, 0.5f);
         EXPECT_FALSE(g.interactable);
         EXPECT_FALSE(g.blocksRaycasts);
         EXPECT_TRUE(g.ignoreParentGroups);
     }},
    {"RectTransform",
     R"("anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0, 1], "sizeDelta": [1920, 1080],
        "anchoredPosition": [3, 4])",
     [](GameObject& o, GameObject&) {
         // Anchors, pivot and size are read back unchanged, so applying one of them must not
         // rework another: anchors that stretch from 0 to 1 still leave sizeDelta at 1920 by 1080.
         const auto& r = The<engine::RectTransform>(o);
         EXPECT_EQ(r.anchorMin(), (engine::Vector2{0.0f, 0.0f}));
         EXPECT_EQ(r.anchorMax(), (engine::Vector2{1.0f, 1.0f}));
         EXPECT_EQ(r.pivot(), (engine::Vector2{0.0f, 1.0f}));
         EXPECT_EQ(r.sizeDelta(), (engine::Vector2{1920.0f, 1080.0f}));
         EXPECT_EQ(r.anchoredPosition, (engine::Vector2{3.0f, 4.0f}));
     }},
    {"MeshFilter", R"("sharedMesh": "quad")",
     [](GameObject& o, GameObject&) { EXPECT_EQ(The<engine::MeshFilter>(o).sharedMesh->name(), "quad"); }},
    {"MeshRenderer",
     R"("enabled": false, "sharedMaterial": "m2", "sharedMaterials": ["m2", "m3"], "sortingLayerID": 1,
        "sortingOrder": 5, "bounds": {"center": [1, 2, 3], "extents": [4, 5, 6]})",
     [](GameObject& o, GameObject&) {
         auto& r = The<engine::MeshRenderer>(o);
         EXPECT_FALSE(r.enabled);
         EXPECT_EQ(r.sharedMaterial->name(), "m2");
         // Two, not three: sharedMaterial and sharedMaterials are given together, both beginning
         // with "m2", and the list does not add to the single entry.
         ASSERT_EQ(r.sharedMaterials().size(), 2u);
         EXPECT_EQ(r.sharedMaterials()[1]->name(), "m3");
         EXPECT_EQ(r.sortingLayerID, 1);
         EXPECT_EQ(r.sortingOrder, 5);
         // bounds is a nested object made of two lists. Checking extents, 4, 5 and 6, would also
         // reveal a mix-up with center, which is 1, 2 and 3.
         EXPECT_EQ(r.bounds.extents, (engine::Vector3{4.0f, 5.0f, 6.0f}));
     }},
    {"SpriteRenderer",
     R"("enabled": false, "sprite": "s1", "color": [1, 0, 0, 1], "sortingLayerID": 2, "sortingOrder": -3)",
     [](GameObject& o, GameObject&) {
         const auto& r = The<engine::SpriteRenderer>(o);
         EXPECT_FALSE(r.enabled);
         EXPECT_EQ(r.sprite->name(), "s1");
         EXPECT_EQ(r.color, (engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));
         EXPECT_EQ(r.sortingLayerID, 2);
         // A negative order has to survive, so the field must be read as a signed integer.
         EXPECT_EQ(r.sortingOrder, -3);
     }},
    {"Skybox", R"("material": "sky")",
     [](GameObject& o, GameObject&) { EXPECT_EQ(The<engine::Skybox>(o).material->name(), "sky"); }},
    {"LineRenderer", R"("enabled": false, "startWidth": 2, "endWidth": 3, "positions": [[1, 2, 3], [4, 5, 6]])",
     [](GameObject& o, GameObject&) {
         const auto& l = The<engine::LineRenderer>(o);
         EXPECT_FALSE(l.enabled);
         EXPECT_EQ(l.startWidth, 2.0f);
         EXPECT_EQ(l.endWidth, 3.0f);
         // positions is a list of points, each a list of three numbers. The count is asserted
         // first because GetPosition(1) needs a second point.
         ASSERT_EQ(l.positionCount(), 2);
         EXPECT_EQ(l.GetPosition(1), (engine::Vector3{4.0f, 5.0f, 6.0f}));
     }},
    {"TrailRenderer", R"("enabled": false)",
     [](GameObject& o, GameObject&) { EXPECT_FALSE(The<engine::TrailRenderer>(o).enabled); }},
    {"Light", R"("enabled": false, "lightType": "Point", "color": [0, 1, 0, 1], "intensity": 3)",
     [](GameObject& o, GameObject&) {
         const auto& l = The<engine::Light>(o);
         EXPECT_FALSE(l.enabled);
         // The JSON key is lightType although the member is type, because "type" inside a
         // component already names its kind. The Image row has imageType in the same way.
         EXPECT_EQ(l.type, engine::LightType::Point);
         EXPECT_EQ(l.color, (engine::Color{0.0f, 1.0f, 0.0f, 1.0f}));
         EXPECT_EQ(l.intensity, 3.0f);
     }},
    {"ParticleSystem",
     R"("simulationSpeed": 2, "startSize": {"mode": "TwoConstants", "constantMin": 1, "constantMax": 3},
        "emissionEnabled": false, "rateOverDistance": {"constant": 2})",
     [](GameObject& o, GameObject&) {
         const auto& p = The<engine::ParticleSystem>(o);
         EXPECT_EQ(p.simulationSpeed, 2.0f);
         // A curve is a nested object with a mode of its own. With TwoConstants the size lies
         // between constantMin and constantMax, here 1 and 3.
         EXPECT_EQ(p.startSize.mode, engine::ParticleSystemCurveMode::TwoConstants);
         EXPECT_EQ(p.startSize.constantMax, 3.0f);
         EXPECT_FALSE(p.emissionEnabled);
         // rateOverDistance gives a constant and no mode, so the curve's default mode has to
         // return that constant: Evaluate(1) yields 2.
         EXPECT_EQ(p.rateOverDistance.Evaluate(1.0f), 2.0f);
     }},
    {"ParticleSystemRenderer", "", [](GameObject& o, GameObject&) { The<engine::ParticleSystemRenderer>(o); }},
    {"Animation", R"("playAutomatically": false)",
     [](GameObject& o, GameObject&) { EXPECT_FALSE(The<engine::Animation>(o).playAutomatically); }},
    {"Text3D", R"("text": "hi", "color": [0, 0, 1, 1], "fontSize": 12)",
     [](GameObject& o, GameObject&) {
         const auto& t = The<engine::Text3D>(o);
         EXPECT_EQ(t.text, "hi");
         EXPECT_EQ(t.color, (engine::Color{0.0f, 0.0f, 1.0f, 1.0f}));
         EXPECT_EQ(t.fontSize, 12.0f);
     }},
    {"InterfaceText3D", R"("text": "ui", "color": [0, 0, 0, 1])",
     [](GameObject& o, GameObject&) { EXPECT_EQ(The<engine::InterfaceText3D>(o).text, "ui"); }},
    {"CanvasRenderer", R"("cull": true)",
     [](GameObject& o, GameObject&) { EXPECT_TRUE(The<engine::CanvasRenderer>(o).cull); }},
    {"Volume", R"("isGlobal": false, "priority": 3, "weight": 0.5)",
     [](GameObject& o, GameObject&) {
         const auto& v = The<engine::Volume>(o);
         EXPECT_FALSE(v.isGlobal);
         EXPECT_EQ(v.priority, 3.0f);
         EXPECT_EQ(v.weight, 0.5f);
     }},
    {"Animator",
     R"("speed": 2, "parameters": [{"name": "Go"}, {"name": "Pace", "type": "Float"}],
        "states": [{"name": "Wait", "behaviours": [{"type": "TowerStageIdle", "time": 0.5}]}, {"name": "Fly"}],
        "transitions": [{"from": "Wait", "trigger": "Go", "to": "Fly"}])",
     [](GameObject& o, GameObject&) {
         // This check drives the state machine and so changes the component. Other tests do not
         // see that, since each test reads a template of its own, but within the check the order
         // of calls matters.
         auto& a = The<engine::Animator>(o);
         EXPECT_EQ(a.speed, 2.0f);
         // Go has no "type" in the JSON and is used with SetTrigger below, so a parameter without
         // one has to count as a trigger.
         EXPECT_TRUE(a.HasParameter("Go"));
         // Pace is declared with the type Float; writing 1.5 and reading it back shows that the
         // declared parameter can be used as one.
         a.SetFloat("Pace", 1.5f);
         EXPECT_EQ(a.GetFloat("Pace"), 1.5f);
         EXPECT_TRUE(a.HasState("Fly"));
         // The first update enters Wait. The trigger is set only after it, so that the second
         // update finds the machine in the "from" state of the transition and moves it on to Fly.
         a.UpdateStates();
         EXPECT_EQ(a.currentState(), "Wait") << "the first state is the default";
         a.SetTrigger("Go");
         a.UpdateStates();
         EXPECT_EQ(a.currentState(), "Fly");
     }},
    {"PlayableDirector", "", [](GameObject& o, GameObject&) { The<engine::PlayableDirector>(o); }},
    {"QorUnityPooledObject", "", [](GameObject& o, GameObject&) { The<QorUnityPooledObject>(o); }},
    {"QorUnityAnimatorObject", R"("animator": "Target")",
     [](GameObject& o, GameObject& root) {
         EXPECT_EQ(The<QorUnityAnimatorObject>(o).animator, Target(root).GetComponent<engine::Animator>());
     }},
    {"QorUnityTextMeshObject", R"("textMesh": "Target")",
     [](GameObject& o, GameObject& root) {
         EXPECT_EQ(The<QorUnityTextMeshObject>(o).textMesh, Target(root).GetComponent<engine::Text3D>());
     }},
    {"QorUnityCustomTextMeshObject", R"("textMesh": "Target")",
     [](GameObject& o, GameObject& root) {
         // The path is the same as in the row above, but here it binds to Target's
         // QorCustomTextMesh and there to its Text3D.
         EXPECT_EQ(The<QorUnityCustomTextMeshObject>(o).textMesh, Target(root).GetComponent<QorCustomTextMesh>());
     }},
    {"QorCustomTextMesh", R"("texture": "digits", "format": "x{0}", "text": "42", "sprites": ["4", "2"])",
     [](GameObject& o, GameObject&) {
         const auto& t = The<QorCustomTextMesh>(o);
         EXPECT_EQ(t.texture->name(), "digits");
         EXPECT_EQ(t.format(), "x{0}");
         // format and text are kept apart: text() gives back "42" as written, without the x of the
         // format.
         EXPECT_EQ(t.text(), "42");
         ASSERT_EQ(t.sprites().size(), 2u);
         // Each entry is a GUID that the fixture answers with a sprite of that name. The list
         // keeps its order, so index 1 is "2".
         EXPECT_EQ(t.sprites()[1]->name(), "2");
     }},
    {"QorMapTag", "", [](GameObject& o, GameObject&) { The<QorMapTag>(o); }},
    // The interface's.
    {"Image",
     R"("sprite": "icon", "color": [1, 1, 0, 1], "raycastTarget": false, "maskable": false, "material": "m",
        "imageType": 3, "fillAmount": 0.5, "preserveAspect": true)",
     [](GameObject& o, GameObject&) {
         const auto& i = The<Image>(o);
         EXPECT_EQ(i.sprite()->name(), "icon");
         EXPECT_EQ(i.color(), (engine::Color{1.0f, 1.0f, 0.0f, 1.0f}));
         EXPECT_FALSE(i.raycastTarget());
         EXPECT_FALSE(i.maskable());
         EXPECT_EQ(i.material()->name(), "m");
         // imageType arrives through type(). The cast compares the stored number 3 itself, without
         // relying on the name of an enumerator.
         EXPECT_EQ(static_cast<int>(i.type()), 3);
         EXPECT_EQ(i.fillAmount(), 0.5f);
     }},
    {"Text", R"("text": "Hello", "fontData": {"fontSize": 30, "richText": false, "alignment": 4})",
     [](GameObject& o, GameObject&) {
         const auto& t = The<Text>(o);
         EXPECT_EQ(t.text(), "Hello");
         // fontData is a nested object. A fault inside it is reported with a dotted path, as
         // "fontData.fontSize" in the fault test.
         EXPECT_EQ(t.fontData().fontSize, 30);
         EXPECT_FALSE(t.fontData().richText);
         EXPECT_EQ(static_cast<int>(t.fontData().alignment), 4);
     }},
    {"Mask", R"("showMaskGraphic": false)",
     [](GameObject& o, GameObject&) { EXPECT_FALSE(The<Mask>(o).showMaskGraphic()); }},
    {"RectMask2D", "", [](GameObject& o, GameObject&) { The<RectMask2D>(o); }},
    {"Shadow", R"("effectColor": [1, 0, 0, 1], "effectDistance": [2, -2], "useGraphicAlpha": false)",
     [](GameObject& o, GameObject&) {
         const auto& s = The<Shadow>(o);
         EXPECT_EQ(s.effectColor(), (engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));
         // The second number is negative, so this also shows that the sign is kept.
         EXPECT_EQ(s.effectDistance(), (engine::Vector2{2.0f, -2.0f}));
     }},
    {"Outline", R"("effectDistance": [3, 3])",
     [](GameObject& o, GameObject&) {
         EXPECT_EQ(The<Outline>(o).effectDistance(), (engine::Vector2{3.0f, 3.0f}));
     }},
    {"PositionAsUV1", "", [](GameObject& o, GameObject&) { The<PositionAsUV1>(o); }},
    {"CanvasScaler", R"("uiScaleMode": 1, "referenceResolution": [1920, 1080], "matchWidthOrHeight": 0.5)",
     [](GameObject& o, GameObject&) {
         const auto& s = The<CanvasScaler>(o);
         EXPECT_EQ(static_cast<int>(s.uiScaleMode()), 1);
         EXPECT_EQ(s.referenceResolution(), (engine::Vector2{1920.0f, 1080.0f}));
         EXPECT_EQ(s.matchWidthOrHeight(), 0.5f);
     }},
    {"LayoutElement", R"("minWidth": 10, "preferredHeight": 20, "layoutPriority": 3, "ignoreLayout": true)",
     [](GameObject& o, GameObject&) {
         auto& e = The<LayoutElement>(o);
         EXPECT_EQ(e.minWidth(), 10.0f);
         EXPECT_EQ(e.preferredHeight(), 20.0f);
         EXPECT_EQ(e.layoutPriority(), 3);
         EXPECT_TRUE(e.ignoreLayout());
     }},
    {"HorizontalLayoutGroup",
     R"("padding": {"left": 1, "right": 2, "top": 3, "bottom": 4}, "childAlignment": 4, "spacing": 6,
        "childForceExpandWidth": false, "reverseArrangement": true)",
     [](GameObject& o, GameObject&) {
         const auto& g = The<HorizontalLayoutGroup>(o);
         // padding takes an object with four named sides, not a list. The sides are 1 to 4 with
         // bottom at 4, so a mix-up would show as one of the other numbers.
         EXPECT_EQ(g.padding().bottom, 4);
         EXPECT_EQ(static_cast<int>(g.childAlignment()), 4);
         EXPECT_EQ(g.spacing(), 6.0f);
         EXPECT_FALSE(g.childForceExpandWidth());
         EXPECT_TRUE(g.reverseArrangement());
     }},
    {"VerticalLayoutGroup", R"("spacing": 8)",
     [](GameObject& o, GameObject&) { EXPECT_EQ(The<VerticalLayoutGroup>(o).spacing(), 8.0f); }},
    {"GridLayoutGroup", R"("cellSize": [50, 60], "spacing": [1, 2], "constraint": 1, "constraintCount": 0)",
     [](GameObject& o, GameObject&) {
         const auto& g = The<GridLayoutGroup>(o);
         EXPECT_EQ(g.cellSize(), (engine::Vector2{50.0f, 60.0f}));
         EXPECT_EQ(g.spacing(), (engine::Vector2{1.0f, 2.0f}));
         EXPECT_EQ(static_cast<int>(g.constraint()), 1);
         // The JSON asks for 0 and the result is 1, so the value meets the component's own lower
         // limit instead of landing in the member as it stands.
         EXPECT_EQ(g.constraintCount(), 1) << "at least one";
     }},
    {"ContentSizeFitter", R"("horizontalFit": 2, "verticalFit": 1)",
     [](GameObject& o, GameObject&) { EXPECT_EQ(static_cast<int>(The<ContentSizeFitter>(o).horizontalFit()), 2); }},
    {"AspectRatioFitter", R"("aspectMode": 1, "aspectRatio": 2)",
     [](GameObject& o, GameObject&) { EXPECT_EQ(The<AspectRatioFitter>(o).aspectRatio(), 2.0f); }},
    {"EventSystem", R"("dragThreshold": 25, "sendNavigationEvents": false)",
     [](GameObject& o, GameObject&) {
         // The JSON name need not match the accessor: dragThreshold is read back through
         // pixelDragThreshold().
         EXPECT_EQ(The<EventSystem>(o).pixelDragThreshold(), 25);
         EXPECT_FALSE(The<EventSystem>(o).sendNavigationEvents());
     }},
    {"EventTrigger", "", [](GameObject& o, GameObject&) { The<EventTrigger>(o); }},
    {"GraphicRaycaster", R"("ignoreReversedGraphics": false, "blockingObjects": 1)",
     [](GameObject& o, GameObject&) { EXPECT_FALSE(The<GraphicRaycaster>(o).ignoreReversedGraphics()); }},
    {"QorInputModule", R"("pointActionPath": "UI/Point", "clickActionPath": "UI/Click")",
     [](GameObject& o, GameObject&) {
         EXPECT_EQ(The<QorInputModule>(o).pointActionPath, "UI/Point");
         EXPECT_EQ(The<QorInputModule>(o).clickActionPath, "UI/Click");
     }},
    {"QorTweenManager",
     R"("animations": [{"name": "Pop", "stopCurrent": false, "sections": [
          {"type": "Scale", "target": "Target", "to": [2, 2, 1], "duration": 0.5},
          {"type": "Event", "delay": 0.5, "eventName": "Popped"}]}])",
     [](GameObject& o, GameObject& root) {
         // Finds the animation by its "name". Null would mean that the list was not stored, and
         // the ASSERT stops the check before it is used.
         const Animation* pop = The<QorTweenManager>(o).GetAnimation("Pop");
         ASSERT_NE(pop, nullptr);
         EXPECT_FALSE(pop->stopCurrent);
         ASSERT_EQ(pop->sections.size(), 2u);
         // Sections sit behind base pointers, and the "type" of an entry picks the class that is
         // built for it. dynamic_cast proves the class and opens its own members; a null result
         // means that another class was built.
         const auto* scale = dynamic_cast<const Scale*>(pop->sections[0].get());
         ASSERT_NE(scale, nullptr);
         // The target is the game object itself, not one of its components, so addresses are
         // compared.
         EXPECT_EQ(scale->target.get(), &Target(root));
         EXPECT_EQ(scale->to, (engine::Vector3{2, 2, 1}));
         EXPECT_EQ(scale->duration, 0.5f);
         const auto* event = dynamic_cast<const Event*>(pop->sections[1].get());
         ASSERT_NE(event, nullptr);
         EXPECT_EQ(event->delay, 0.5f);
         EXPECT_EQ(event->eventName, "Popped");
     }},
    {"ToggleGroup", R"("allowSwitchOff": true)",
     [](GameObject& o, GameObject&) { EXPECT_TRUE(The<ToggleGroup>(o).allowSwitchOff()); }},
    {"QorGuiImageMotionControl", "", [](GameObject& o, GameObject&) { The<QorGuiImageMotionControl>(o); }},
    {"QorGuiPane",
     R"("searchId": "pane", "indexNumber": 4, "active": false,
        "onShowSoundEvents": [{"eventName": "ui_show", "eventId": 7, "assetGUID": "s1"}],
        "onHideSoundEvents": [{"eventName": "ui_hide"}],
        "customSoundEvents": [{"name": "tap", "event": "ui_tap", "eventId": 9}],
        "onShowAnimation": {"name": "In", "type": "Tween", "duration": 0.5}, "onHideAnimation": {"name": "Out"},
        "onEnterAnimation": {"name": "Enter"}, "onExitAnimation": {"name": "Exit", "type": 1},
        "commonAnimations": [{"name": "Shake", "duration": 1.25}],
        "hint": {"show": true, "type": "ExistingObject", "existingObject": "Target", "templateObject": "Target/Inner",
                 "image": "dot", "overrideTransform": true, "sizeDelta": [40, 30], "nativeSize": false})",
     [](GameObject& o, GameObject& root) {
         const auto& p = The<QorGuiPane>(o);
         EXPECT_EQ(p.searchId, "pane");
         EXPECT_EQ(p.indexNumber, 4);
         EXPECT_FALSE(p.active);
         // The size is asserted before [] is used, since indexing past the end of a vector is
         // undefined behaviour.
         ASSERT_EQ(p.onShowSoundEvents.size(), 1u);
         EXPECT_EQ(p.onShowSoundEvents[0].eventName, "ui_show");
         EXPECT_EQ(p.onShowSoundEvents[0].eventId, 7u);
         EXPECT_EQ(p.onShowSoundEvents[0].assetGUID, "s1");
         // at(0) throws std::out_of_range on an empty list. That is a std::logic_error, so the
         // std::runtime_error handler of the copy test does not take it; gtest then reports the
         // exception and the test ends there.
         EXPECT_EQ(p.onHideSoundEvents.at(0).eventName, "ui_hide");
         ASSERT_EQ(p.customSoundEvents.size(), 1u);
         EXPECT_EQ(p.customSoundEvents[0].name, "tap");
         // These records use the keys name and event where the show and hide lists use eventName,
         // so the two shapes are not interchangeable in a template.
         EXPECT_EQ(p.customSoundEvents[0].event, "ui_tap");
         EXPECT_EQ(p.customSoundEvents[0].eventId, 9);
         // The whole record is compared at once: name, type and duration. The 0.5 of the JSON
         // becomes a fix value, as does the 1.25 of commonAnimations below.
         EXPECT_EQ(p.onShowAnimation, (QorGuiAnimationInfo{"In", QorGuiAnimationType::Tween, fix(0.5)}));
         EXPECT_EQ(p.onHideAnimation.name, "Out");
         EXPECT_EQ(p.onEnterAnimation.name, "Enter");
         // Given as the number 1, which has to lead to the same enumerator that onShowAnimation
         // gets by the name "Tween".
         EXPECT_EQ(p.onExitAnimation.type, QorGuiAnimationType::Tween);
         ASSERT_EQ(p.commonAnimations.size(), 1u);
         EXPECT_EQ(p.commonAnimations[0].duration, fix(1.25));
         EXPECT_TRUE(p.hint.show);
         // Inside a nested object "type" is an ordinary field, unlike at component level, where it
         // names the kind.
         EXPECT_EQ(p.hint.type, QorGuiControl::HintType::ExistingObject);
         EXPECT_EQ(p.hint.existingObject.get(), &Target(root));
         // The slash in "Target/Inner" goes one level down, starting from the root and not from
         // the pane or the hint.
         EXPECT_EQ(p.hint.templateObject.get(), &Inner(root));
         EXPECT_EQ(p.hint.image->name(), "dot");
         EXPECT_TRUE(p.hint.overrideTransform);
         EXPECT_EQ(p.hint.sizeDelta, (engine::Vector2{40.0f, 30.0f}));
         // pivot is not in the JSON. Reading part of a nested object must leave its other members
         // as they were constructed.
         EXPECT_EQ(p.hint.pivot, (engine::Vector2{0.5f, 0.5f})) << "kept its default";
         EXPECT_FALSE(p.hint.nativeSize);
     }},
    {"QorGuiButton",
     R"("interactable": false, "targetGraphic": "Target", "transition": 0,
        "colors": {"pressedColor": [1, 0, 0, 1], "fadeDuration": 0.5}, "navigation": {"mode": 0},
        "spriteState": {"pressedSprite": "down", "disabledSprite": "off"},
        "animationTriggers": {"pressedTrigger": "Push"}, "qorTweenManagerState": {"normal": "Idle", "disabled": "Grey"})",
     [](GameObject& o, GameObject& root) {
         auto& b = The<QorGuiButton>(o);
         // Sprites inside a nested object go through the same lookup as top-level ones and come
         // back named after their GUIDs.
         EXPECT_EQ(b.spriteState().m_PressedSprite->name(), "down");
         EXPECT_EQ(b.spriteState().m_DisabledSprite->name(), "off");
         // This one is left out of spriteState, so it stays empty while its neighbours are filled.
         EXPECT_FALSE(b.spriteState().m_HighlightedSprite);
         EXPECT_EQ(b.animationTriggers()->m_PressedTrigger, "Push");
         EXPECT_EQ(b.animationTriggers()->m_NormalTrigger, "Normal") << "kept its default";
         EXPECT_EQ(b.qorTweenManagerState().normal, "Idle");
         // The JSON gives normal and disabled only, so pressed still holds its default, "Pressed".
         EXPECT_EQ(b.qorTweenManagerState().pressed, "Pressed");
         EXPECT_EQ(b.qorTweenManagerState().disabled, "Grey");
         EXPECT_FALSE(b.interactable());
         // targetGraphic() returns a plain pointer, hence the get() on the handle. Of Target's
         // components the Image is the one expected here.
         EXPECT_EQ(b.targetGraphic(), Target(root).GetComponent<Image>().get());
         EXPECT_EQ(b.colors().m_PressedColor, (engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));
         EXPECT_EQ(b.colors().m_FadeDuration, 0.5f);
         EXPECT_EQ(static_cast<int>(b.navigation().m_Mode), 0);
     }},
    {"Toggle", R"("isOn": true, "graphic": "Target", "group": "Target", "toggleTransition": 0)",
     [](GameObject& o, GameObject& root) {
         const auto& t = The<Toggle>(o);
         // isOn has to stay true even though the same row also ties the toggle to a group.
         EXPECT_TRUE(t.isOn());
         EXPECT_EQ(t.graphic, Target(root).GetComponent<Image>());
         // graphic and group name the same object; each binds to the component that fits its own
         // member, an Image and a ToggleGroup.
         EXPECT_EQ(t.group(), Target(root).GetComponent<ToggleGroup>().get());
         EXPECT_EQ(static_cast<int>(t.toggleTransition), 0);
     }},
    {"Dropdown",
     R"("template": "Target", "captionText": "Target/Inner", "value": 1, "alphaFadeSpeed": 0.3,
        "options": [{"text": "One"}, {"text": null, "image": "icon"}])",
     [](GameObject& o, GameObject& root) {
         const auto& d = The<Dropdown>(o);
         // The key "template" is read back through templateRect(), and the path to an object
         // becomes the RectTransform on that object.
         EXPECT_EQ(d.templateRect(), Target(root).GetComponent<engine::RectTransform>().get());
         EXPECT_EQ(d.captionText(), Inner(root).GetComponent<Text>().get());
         // value stands before options in the JSON and is still 1 afterwards, so it must not be
         // lost for want of options. With two options, 1 is the last index.
         EXPECT_EQ(d.value(), 1);
         EXPECT_EQ(d.alphaFadeSpeed(), 0.3f);
         ASSERT_EQ(d.options().size(), 2u);
         EXPECT_EQ(d.options()[0].m_Text, "One");
         // A null text leaves m_Text without a value, while the image of the same option is still
         // read.
         EXPECT_FALSE(d.options()[1].m_Text);
         EXPECT_EQ(d.options()[1].m_Image->name(), "icon");
     }},
    {"QorGuiCustomControl", R"("luaTableName": "Custom")",
     [](GameObject& o, GameObject&) { EXPECT_EQ(The<QorGuiCustomControl>(o).luaTableName, "Custom"); }},
    {"QorGuiWindow", R"("luaTableName": "Win", "searchId": "w")",
     [](GameObject& o, GameObject&) { EXPECT_EQ(The<QorGuiWindow>(o).luaTableName, "Win"); }},
    {"QorGuiInputField",
     R"("textComponent": "Target/Inner", "contentType": 2, "characterLimit": 4, "text": "12a345", "asteriskChar": "#")",
     [](GameObject& o, GameObject& root) {
         const auto& field = The<QorGuiInputField>(o);
         EXPECT_EQ(field.textComponent(), Target(root).transform().GetChild(0).gameObject().GetComponent<Text>().get());
         EXPECT_EQ(field.characterValidation(), QorGuiInputField::CharacterValidation::Integer);
         // The limit of 4 and the integer rule both act on "12a345". The result fits cutting
         // first, to "12a3", and then dropping the letter, which leaves "123"; filtering before
         // cutting would give "1234". A change of that order breaks this line.
         EXPECT_EQ(field.text(), u"123");
         // The one-character JSON string "#" becomes a single UTF-16 unit, as the field's text is
         // UTF-16 too.
         EXPECT_EQ(field.asteriskChar(), u'#');
     }},
    {"QorGuiLayout", R"("root": true, "flexDirection": 5, "margin": [1, 2, 3, 4], "widthType": 2, "growFactor": 2)",
     [](GameObject& o, GameObject&) {
         const auto& l = The<QorGuiLayout>(o);
         EXPECT_TRUE(l.root);
         // The numbers 5 and 2 have to mean ReHorizontal and Percent. Reordering these enumerators
         // would change the meaning of numbers already stored in templates.
         EXPECT_EQ(l.flexDirection, QorGuiLayout::FlexDirection::ReHorizontal);
         EXPECT_EQ(l.margin, (engine::Vector4{1, 2, 3, 4}));
         EXPECT_EQ(l.widthType, QorGuiLayout::NumberType::Percent);
         EXPECT_EQ(l.growFactor, 2);
     }},
    {"QorGuiLayoutController", "", [](GameObject& o, GameObject&) { The<QorGuiLayoutController>(o); }},
    {"QorGuiLetterSpacing", R"("spacing": 12, "useRichText": true)",
     [](GameObject& o, GameObject&) {
         EXPECT_EQ(The<QorGuiLetterSpacing>(o).spacing(), 12);
         EXPECT_TRUE(The<QorGuiLetterSpacing>(o).useRichText);
     }},
    {"QorGuiScrollBar", R"("numberOfSteps": 5)",
     [](GameObject& o, GameObject&) { EXPECT_EQ(The<QorGuiScrollBar>(o).numberOfSteps(), 5); }},
    {"QorGuiSlider", R"("minValue": 2, "maxValue": 8, "wholeNumbers": true, "value": 4.6, "direction": 1)",
     [](GameObject& o, GameObject&) {
         const auto& s = The<QorGuiSlider>(o);
         EXPECT_EQ(s.maxValue(), 8.0f);
         // wholeNumbers turns 4.6 into 5, which lies within the range of 2 to 8. The rounding and
         // the range therefore have to be in force by the time the value settles.
         EXPECT_EQ(s.value(), 5.0f);
         // A reversed direction does not turn the number around: value() above is still 5.
         EXPECT_EQ(s.direction(), QorGuiSlider::Direction::RightToLeft);
     }},
    {"QorGuiScrollRect", R"("horizontal": false, "elasticity": 0.5)",
     [](GameObject& o, GameObject&) {
         EXPECT_FALSE(The<QorGuiScrollRect>(o).horizontal);
         EXPECT_EQ(The<QorGuiScrollRect>(o).elasticity, 0.5f);
     }},
    {"QorGuiRecyclableScrollRect", R"("isGrid": true, "cellSize": [80, 40], "direction": 1)",
     [](GameObject& o, GameObject&) {
         const auto& l = The<QorGuiRecyclableScrollRect>(o);
         EXPECT_TRUE(l.isGrid);
         EXPECT_EQ(l.cellSize.x, 80);
         // Here 1 means Horizontal, while on QorGuiSlider the same number means RightToLeft: a
         // number is read against the enum of its own field.
         EXPECT_EQ(l.direction, QorGuiRecyclableScrollRect::DirectionType::Horizontal);
     }},
    {"QorGuiCutOut", R"("showUnmaskGraphic": true, "fitTarget": "Target")",
     [](GameObject& o, GameObject& root) {
         EXPECT_TRUE(The<QorGuiCutOut>(o).showUnmaskGraphic());
         EXPECT_EQ(The<QorGuiCutOut>(o).fitTarget(), Target(root).GetComponent<engine::RectTransform>().get());
     }},
    {"RichText", R"("text": "<link=a>b</link>", "localized": true, "textKey": "k")",
     [](GameObject& o, GameObject&) {
         // The markup comes back as written; text() does not strip the link tags, and localized
         // with a textKey does not replace the given text.
         EXPECT_EQ(The<RichText>(o).text(), "<link=a>b</link>");
         EXPECT_EQ(The<RichText>(o).textKey().key, "k");
     }},
    {"QorGuiDynamicText", R"("text": "Target/Inner")",
     [](GameObject& o, GameObject& root) {
         EXPECT_EQ(The<QorGuiDynamicText>(o).text, Inner(root).GetComponent<Text>());
     }},
    {"QorGuiDynamicRichText", "", [](GameObject& o, GameObject&) { The<QorGuiDynamicRichText>(o); }},
    {"QorGuiDynamicTypewriterText", R"("text": "Target/Inner", "characterInterval": 0.25)",
     [](GameObject& o, GameObject& root) {
         EXPECT_EQ(The<QorGuiDynamicTypewriterText>(o).characterInterval, 0.25f);
         EXPECT_EQ(The<QorGuiDynamicTypewriterText>(o).text, Inner(root).GetComponent<Text>());
     }},
    {"QorGuiDynamicTypewriterRichText", R"("characterInterval": 0)",
     [](GameObject& o, GameObject&) { EXPECT_EQ(The<QorGuiDynamicTypewriterRichText>(o).characterInterval, 0.0f); }},
    {"QorGuiDynamicRichLinkText", "", [](GameObject& o, GameObject&) { The<QorGuiDynamicRichLinkText>(o); }},
    {"QorGuiDynamicImage", R"("image": "Target")",
     [](GameObject& o, GameObject& root) {
         EXPECT_EQ(The<QorGuiDynamicImage>(o).image, Target(root).GetComponent<Image>());
     }},
    {"QorGuiDynamicAsyncImage", R"("localized": true, "key": "icon", "usePlaceholder": true)",
     [](GameObject& o, GameObject&) {
         EXPECT_TRUE(The<QorGuiDynamicAsyncImage>(o).localized);
         // key is a record with a key inside, yet the JSON gives it as a plain string, like
         // textKey of RichText.
         EXPECT_EQ(The<QorGuiDynamicAsyncImage>(o).key.key, "icon");
         EXPECT_TRUE(The<QorGuiDynamicAsyncImage>(o).usePlaceholder);
     }},
    {"QorGuiCustomMesh", R"("mesh": {"vertices": [{"position": [1, 2, 0], "uv": [0, 1]}], "indices": [0, 0, 0]})",
     [](GameObject& o, GameObject&) {
         const QorGuiMesh& m = The<QorGuiCustomMesh>(o).mesh();
         // One vertex is enough for three indices because they are all 0. An index of 1 or more
         // would point past the vertex list.
         ASSERT_EQ(m.vertices.size(), 1u);
         EXPECT_EQ(m.vertices[0].position.y, 2.0f);
         EXPECT_EQ(m.indices.size(), 3u);
     }},
    {"QorGuiMaterialAnimation_VexaUIAdd", R"("tintColor": [1, 0, 0, 1])",
     [](GameObject& o, GameObject&) { EXPECT_EQ(The<QorGuiMaterialAnimation_VexaUIAdd>(o).tintColor.r, 1.0f); }},
    {"QorGuiMaterialAnimation_VexaUIAlpha", R"("tintColor": [0, 1, 0, 1])",
     [](GameObject& o, GameObject&) { EXPECT_EQ(The<QorGuiMaterialAnimation_VexaUIAlpha>(o).tintColor.g, 1.0f); }},
    {"QorGuiMaterialAnimation_VexaUIZavuvTraitAdd", R"("alphaCtrl": 0.5, "selectAlphaCtrl": 0.25)",
     [](GameObject& o, GameObject&) {
         // Checks the second of the two fields, so a swap with alphaCtrl, which is 0.5, would
         // show.
         EXPECT_EQ(The<QorGuiMaterialAnimation_VexaUIZavuvTraitAdd>(o).selectAlphaCtrl, 0.25f);
     }},
    {"QorGuiMaterialAnimation_VexaUIZavuvTraitAlpha", R"("riseCtrl": 0.5)",
     [](GameObject& o, GameObject&) {
         EXPECT_EQ(The<QorGuiMaterialAnimation_VexaUIZavuvTraitAlpha>(o).riseCtrl, 0.5f);
     }},
    {"QorGuiMaterialAnimation_VexaUIZavuvTraitArc", R"("sourceToTarget": 0.75)",
     [](GameObject& o, GameObject&) {
         EXPECT_EQ(The<QorGuiMaterialAnimation_VexaUIZavuvTraitArc>(o).sourceToTarget, 0.75f);
     }},
    {"QorGuiMaterialAnimation_VexaUIZavuvTraitRing", R"("selectTintColor": [0, 0, 1, 1])",
     [](GameObject& o, GameObject&) {
         EXPECT_EQ(The<QorGuiMaterialAnimation_VexaUIZavuvTraitRing>(o).selectTintColor.b, 1.0f);
     }},
    {"QorGuiMaterialAnimation_UI_HSV_Ctrl", R"("hue": 0.5, "value": 0.25)",
     [](GameObject& o, GameObject&) { EXPECT_EQ(The<QorGuiMaterialAnimation_UI_HSV_Ctrl>(o).value, 0.25f); }},
    {"SpecialWindow_RavudiVevedor_SetTexture", "",
     [](GameObject& o, GameObject&) { The<SpecialWindow_RavudiVevedor_SetTexture>(o); }},
    {"QorGuiSkeleton", R"("animationName": "wave", "loop": false, "scale": 2, "modifyColor": true,
                           "skeletonColor": [1, 0, 0, 1], "alignToCenter": true)",
     [](GameObject& o, GameObject&) {
         const auto& s = The<QorGuiSkeleton>(o);
         // This row names no skeleton asset, so the animation name has to be kept as text even
         // though there is nothing to look it up in.
         EXPECT_EQ(s.animationName, "wave");
         EXPECT_FALSE(s.loop);
         EXPECT_EQ(s.scale, 2.0f);
         EXPECT_TRUE(s.alignToCenter);
         // Green is 0 in the given red, so a colour left at white would fail here.
         EXPECT_EQ(s.skeletonColor().g, 0.0f);
     }},
    {"QorGuiGraphSkeleton", R"("scale": 0.5)",
     [](GameObject& o, GameObject&) { EXPECT_EQ(The<QorGuiGraphSkeleton>(o).scale, 0.5f); }},
    {"QorGuiDynamicSkeleton", "", [](GameObject& o, GameObject&) { The<QorGuiDynamicSkeleton>(o); }},
    {"QorGuiDynamicAsyncSkeleton", R"("skeletonDataGUID": "g-hero")",
     [](GameObject& o, GameObject&) { EXPECT_EQ(The<QorGuiDynamicAsyncSkeleton>(o).skeletonDataGUID, "g-hero"); }},
    {"QorGuiDynamicAsyncGraphSkeleton", R"("graphDataGUID": "g-graph")",
     [](GameObject& o, GameObject&) { EXPECT_EQ(The<QorGuiDynamicAsyncGraphSkeleton>(o).graphDataGUID, "g-graph"); }},
    {"QorGuiWebImage", "", [](GameObject& o, GameObject&) { EXPECT_FALSE(The<QorGuiWebImage>(o).image); }},
    {"QorGuiWebView", "", [](GameObject& o, GameObject&) { EXPECT_EQ(The<QorGuiWebView>(o).webView(), nullptr); }},
    {"WebView", "", [](GameObject& o, GameObject&) { EXPECT_EQ(The<engine::WebView>(o).textZoom(), 100); }},
    {"UIParticleRenderer", R"("particles": ["Target"])",
     [](GameObject& o, GameObject& root) {
         const auto& r = The<engine::UIParticleRenderer>(o);
         // particles is a list of paths; each entry is bound on its own, and the count is asserted
         // before the first is read.
         ASSERT_EQ(r.particles.size(), 1u);
         EXPECT_EQ(r.particles[0], Target(root).GetComponent<engine::ParticleSystem>());
     }},
    {"QorGuiParticle", R"("autoPlay": true)",
     [](GameObject& o, GameObject&) { EXPECT_TRUE(The<QorGuiParticle>(o).autoPlay); }},
    {"QorGuiParentSizeFitter", R"("horizontal": false)",
     [](GameObject& o, GameObject&) { EXPECT_FALSE(The<QorGuiParentSizeFitter>(o).horizontal); }},
    {"QorGuiPlaceHolder", R"("transitionTime": 0.5)",
     [](GameObject& o, GameObject&) { EXPECT_EQ(The<QorGuiPlaceHolder>(o).transitionTime, 0.5f); }},
    {"QorInfiniteScroll", R"("InitByUser": true)",
     [](GameObject& o, GameObject&) { EXPECT_TRUE(The<QorInfiniteScroll>(o).InitByUser); }},
    {"QorGuiContainer", R"("worldPositionStay": true)",
     [](GameObject& o, GameObject&) { EXPECT_TRUE(The<QorGuiContainer>(o).worldPositionStay); }},
    {"RawImage", R"("texture": "tex", "uvRect": [0, 0, 0.5, 0.25], "color": [0, 1, 0, 1], "raycastTarget": false)",
     [](GameObject& o, GameObject&) {
         const auto& r = The<RawImage>(o);
         EXPECT_EQ(r.texture()->name(), "tex");
         // uvRect lists x, y, width and height, so the last number, 0.25, has to arrive as the
         // height.
         EXPECT_EQ(r.uvRect().height, 0.25f);
         EXPECT_EQ(r.color(), (engine::Color{0.0f, 1.0f, 0.0f, 1.0f}));
         EXPECT_FALSE(r.raycastTarget());
     }},
    {"PhysicsRaycaster", R"("eventCamera": "Target", "eventMask": 8, "maxRayIntersections": 3)",
     [](GameObject& o, GameObject& root) {
         const auto& r = The<PhysicsRaycaster>(o);
         EXPECT_EQ(r.eventCamera(), Target(root).GetComponent<engine::Camera>().get());
         EXPECT_EQ(r.eventMask(), 8);
         EXPECT_EQ(r.maxRayIntersections(), 3);
     }},
    {"Physics2DRaycaster", R"("eventMask": 4)",
     [](GameObject& o, GameObject&) { EXPECT_EQ(The<Physics2DRaycaster>(o).eventMask(), 4); }},
    {"BaseInput", "", [](GameObject& o, GameObject&) { The<BaseInput>(o); }},
    {"StandaloneInputModule",
     R"("horizontalAxis": "H", "verticalAxis": "V", "submitButton": "Go", "cancelButton": "Back",
        "inputActionsPerSecond": 5, "repeatDelay": 0.25, "forceModuleActive": true)",
     [](GameObject& o, GameObject&) {
         // The four names, "H", "V", "Go" and "Back", all differ, so an axis or button read into
         // its neighbour's member is caught.
         const auto& m = The<StandaloneInputModule>(o);
         EXPECT_EQ(m.horizontalAxis, "H");
         EXPECT_EQ(m.verticalAxis, "V");
         EXPECT_EQ(m.submitButton, "Go");
         EXPECT_EQ(m.cancelButton, "Back");
         EXPECT_EQ(m.inputActionsPerSecond, 5.0f);
         EXPECT_EQ(m.repeatDelay, 0.25f);
         EXPECT_TRUE(m.forceModuleActive);
     }},
    {"TouchInputModule", R"("forceModuleActive": true)",
     [](GameObject& o, GameObject&) { EXPECT_TRUE(The<TouchInputModule>(o).forceModuleActive); }},
    {"QorTweenManagerTrigger", R"("onEnableAnimation": "Pop")",
     [](GameObject& o, GameObject&) { EXPECT_EQ(The<QorTweenManagerTrigger>(o).onEnableAnimation, "Pop"); }},
    {"DropdownItem", R"("text": "Target/Inner", "image": "Target", "rectTransform": "Target", "toggle": "Target")",
     [](GameObject& o, GameObject& root) {
         const auto& i = The<Dropdown::DropdownItem>(o);
         // Four references from two paths: "Target" serves the image, the rect transform and the
         // toggle, and in each case the member's type picks the component.
         EXPECT_EQ(i.m_Text, Inner(root).GetComponent<Text>());
         EXPECT_EQ(i.m_Image, Target(root).GetComponent<Image>());
         EXPECT_EQ(i.m_RectTransform, Target(root).GetComponent<engine::RectTransform>());
         EXPECT_EQ(i.m_Toggle, Target(root).GetComponent<Toggle>());
     }},
    {"QorGuiGroup", R"("controlReferences": [{"name": "ok", "control": "Target"}, {"name": "none"}], "indexNumber": 2)",
     [](GameObject& o, GameObject& root) {
         const auto& g = The<QorGuiGroup>(o);
         ASSERT_EQ(g.controlReferences.size(), 2u);
         EXPECT_EQ(g.controlReferences[0].name, "ok");
         EXPECT_EQ(g.controlReferences[0].control.get(), Target(root).GetComponent<QorGuiControl>().get());
         // An entry without "control" stays in the list with its name and an empty handle, so the
         // count above is two and not one.
         EXPECT_FALSE(g.controlReferences[1].control);
         EXPECT_EQ(g.indexNumber, 2);
     }},
    {"QorGuiSafeAreaPanel", R"("searchId": "safe", "conformX": false, "policy": "BothSide", "conformY": false)",
     [](GameObject& o, GameObject&) {
         const auto& p = The<QorGuiSafeAreaPanel>(o);
         EXPECT_EQ(p.searchId, "safe");
         EXPECT_FALSE(p.conformX);
         EXPECT_EQ(p.policy, QorGuiSafeAreaPanel::ConformPolicy::BothSide);
         EXPECT_FALSE(p.conformY);
     }},
    {"QorGuiButtonGroup", R"("disableAutoSelect": true, "buttons": ["Target"])",
     [](GameObject& o, GameObject& root) {
         const auto& g = The<QorGuiButtonGroup>(o);
         EXPECT_TRUE(g.disableAutoSelect);
         ASSERT_EQ(g.buttons.size(), 1u);
         EXPECT_EQ(g.buttons[0], Target(root).GetComponent<QorGuiButton>());
     }},
    // The scene skeletons.
    {"QorPlayerComponent",
     R"("skeletonData": "hero", "personaData": "heroPersona", "animationName": "walk", "loop": true,
        "timeScale": 2)",
     [](GameObject& o, GameObject&) {
         const auto& p = The<QorPlayerComponent>(o);
         // The handle is asserted before name() is called through it. It is filled only because
         // the fixture's lookup has a branch for this asset type.
         ASSERT_TRUE(p.skeletonData);
         EXPECT_EQ(p.skeletonData->name(), "hero");
         ASSERT_TRUE(p.personaData);
         // The persona needs a GUID of its own: a GUID already used for the skeleton would bring
         // back the skeleton object, whatever type is asked for.
         EXPECT_EQ(p.personaData->name(), "heroPersona");
         EXPECT_EQ(p.animationName, "walk");
         EXPECT_TRUE(p.loop);
         EXPECT_EQ(p.timeScale, 2.0f);
     }},
    {"QorAnimatorActor", R"("skeletonData": "hero")",
     [](GameObject& o, GameObject&) {
         const auto& a = The<QorAnimatorActor>(o);
         ASSERT_TRUE(a.skeletonData);
         // The GUID is the one from the QorPlayerComponent row, so within one template both
         // components get the same skeleton object.
         EXPECT_EQ(a.skeletonData->name(), "hero");
     }},
    // The presentation's and the data layer's.
    {"BlurManager", R"("blurMaterial": "B", "textureName": "_T", "passes": 4, "downscale": 2)",
     [](GameObject& o, GameObject&) {
         const auto& b = The<BlurManager>(o);
         // Here the material is a plain string and not an asset reference, so the text itself is
         // compared, with no name() in between.
         EXPECT_EQ(b.blurMaterial, "B");
         EXPECT_EQ(b.textureName, "_T");
         EXPECT_EQ(b.passes, 4);
         EXPECT_EQ(b.downscale, 2);
     }},
    {"UITextureManager",
     R"("UICamera": "Target", "WorldUICamera": "Target", "screenWidth": 800,
        "renderTexture": {"name": "UI", "width": 64, "height": 32, "depth": 24, "format": "ARGBHalf"})",
     [](GameObject& o, GameObject& root) {
         const auto& m = The<UITextureManager>(o);
         EXPECT_EQ(m.UICamera, Target(root).GetComponent<engine::Camera>());
         EXPECT_EQ(m.WorldUICamera, Target(root).GetComponent<engine::Camera>());
         // The JSON describes the render texture as a nested object, not as a GUID, so the texture
         // has to be made from these values. It is asserted because the lines below read through
         // it.
         ASSERT_TRUE(m.renderTexture);
         // A live copy has made the texture at the screen's size under its own name.
         if (!m.renderTexture->IsCreated()) {
             EXPECT_EQ(m.screenWidth, 800);
             EXPECT_EQ(m.renderTexture->name(), "UI");
             EXPECT_EQ(m.renderTexture->width, 64);
             EXPECT_EQ(m.renderTexture->height, 32);
         }
         // Depth and format stand outside the branch because they hold for the template and for a
         // live copy alike.
         EXPECT_EQ(m.renderTexture->depth, 24);
         EXPECT_EQ(m.renderTexture->format, engine::RenderTextureFormat::ARGBHalf);
     }},
    {"CustomVolumeProfileManager", "", [](GameObject& o, GameObject&) { The<CustomVolumeProfileManager>(o); }},
    {"AreaShootIndicatorObject", R"("parantTransform": ".", "arrowTransform": "Target")",
     [](GameObject& o, GameObject& root) {
         // The path "." is the root. In the copy test this has to be the transform of the copy's
         // root, which is another object than the template's.
         EXPECT_EQ(The<AreaShootIndicatorObject>(o).parantTransform.get(), &root.transform());
         EXPECT_EQ(The<AreaShootIndicatorObject>(o).arrowTransform.get(), &Target(root).transform());
     }},
    {"ArrowShootIndicatorObject", R"("tailTransform": "Target/Inner", "arrowOffset": 2)",
     [](GameObject& o, GameObject& root) {
         const auto& a = The<ArrowShootIndicatorObject>(o);
         EXPECT_EQ(a.tailTransform.get(), &Inner(root).transform());
         EXPECT_EQ(a.arrowOffset, 2.0f);
     }},
    {"MotherShipPushAreaObject", R"("areaEdge": {"up": "Target", "size": 2}, "areaShadow": "Target/Inner")",
     [](GameObject& o, GameObject& root) {
         const auto& m = The<MotherShipPushAreaObject>(o);
         // A reference can sit inside a nested object; areaEdge.up is still resolved from the
         // root, like a path at the top level.
         EXPECT_EQ(m.areaEdge.up.get(), &Target(root).transform());
         EXPECT_EQ(m.areaEdge.size, 2.0f);
         EXPECT_EQ(m.areaShadow.get(), &Inner(root).transform());
     }},
    {"BulletHitEffectHandler", "", [](GameObject& o, GameObject&) { The<BulletHitEffectHandler>(o); }},
    {"MeleeHitEffectHandler", "", [](GameObject& o, GameObject&) { The<MeleeHitEffectHandler>(o); }},
    {"FlipLocker", "", [](GameObject& o, GameObject&) { The<FlipLocker>(o); }},
    {"RotationLocker", "", [](GameObject& o, GameObject&) { The<RotationLocker>(o); }},
    {"ParticleFliper", R"("particleRenderers": ["Target"], "side": 1)",
     [](GameObject& o, GameObject& root) {
         const auto& p = The<ParticleFliper>(o);
         ASSERT_EQ(p.particleRenderers.size(), 1u);
         // Binds the renderer, not the ParticleSystem that sits on the same object.
         EXPECT_EQ(p.particleRenderers[0], Target(root).GetComponent<engine::ParticleSystemRenderer>());
         EXPECT_EQ(p.side, ParticleFliper::ParticalSide::Left);
     }},
    {"TrailRenderClear", "", [](GameObject& o, GameObject&) { The<TrailRenderClear>(o); }},
    {"AnimationPlayer", R"("randomStartTime": false)",
     [](GameObject& o, GameObject&) { EXPECT_FALSE(The<AnimationPlayer>(o).randomStartTime); }},
    {"TowerStageAirplane",
     R"("maxSpeed": 2.5, "minSpeed": 0.5, "accSpeed": 1, "planeAnimation": "Target", "fireEffects": ["Target", "."],
        "bomb": "Target/Inner", "nextState": "Idle")",
     [](GameObject& o, GameObject& root) {
         const auto& a = The<TowerStageAirplane>(o);
         // The speeds are fix values, so the expected numbers are built with fix() as well, while
         // interval of TowerStageBomb below is a plain float.
         EXPECT_EQ(a.maxSpeed, fix(2.5));
         EXPECT_EQ(a.minSpeed, fix(0.5));
         EXPECT_EQ(a.accSpeed, fix(1));
         EXPECT_EQ(a.planeAnimation, Target(root).GetComponent<engine::Animation>());
         ASSERT_EQ(a.fireEffects.size(), 2u);
         // "." works inside a list too and gives the root object itself, at the index it has in
         // the JSON.
         EXPECT_EQ(a.fireEffects[1].get(), &root);
         EXPECT_EQ(a.bomb.get(), &Inner(root));
         EXPECT_EQ(a.nextState, "Idle");
     }},
    {"TowerStageBomb", R"("rect": [0, 0, 10, 20], "maxNumber": 5, "minNumber": 2, "interval": 0.5)",
     [](GameObject& o, GameObject&) {
         const auto& b = The<TowerStageBomb>(o);
         // As in uvRect, the order is x, y, width, height, so 20 is the height and 10 would be the
         // width.
         EXPECT_EQ(b.rect.height, 20.0f);
         EXPECT_EQ(b.maxNumber, 5);
         EXPECT_EQ(b.minNumber, 2);
         EXPECT_EQ(b.interval, 0.5f);
     }},
    {"QorUnityRenderObject", R"("meshRenderer": "Target", "meshFilter": "Target")",
     [](GameObject& o, GameObject& root) {
         EXPECT_EQ(The<QorUnityRenderObject>(o).meshRenderer, Target(root).GetComponent<engine::MeshRenderer>());
         EXPECT_EQ(The<QorUnityRenderObject>(o).meshFilter, Target(root).GetComponent<engine::MeshFilter>());
     }},
    {"QorUnityVisualEffectObject", R"("particleSystems": ["Target"], "animations": ["Target"])",
     [](GameObject& o, GameObject& root) {
         const auto& e = The<QorUnityVisualEffectObject>(o);
         ASSERT_EQ(e.particleSystems.size(), 1u);
         EXPECT_EQ(e.particleSystems[0], Target(root).GetComponent<engine::ParticleSystem>());
         EXPECT_EQ(e.animations.at(0), Target(root).GetComponent<engine::Animation>());
     }},
    {"QorAnimationPlayerObject", R"("enable": false)",
     [](GameObject& o, GameObject&) { EXPECT_FALSE(The<QorAnimationPlayerObject>(o).enable); }},
    {"QorSceneController", R"("particalSystems": ["Target"])",
     [](GameObject& o, GameObject& root) {
         EXPECT_EQ(The<QorSceneController>(o).particalSystems.at(0),
                   Target(root).GetComponent<engine::ParticleSystem>());
     }},
    {"OnlyDepthCamera", R"("depth": true, "color": true)",
     [](GameObject& o, GameObject&) {
         EXPECT_TRUE(The<OnlyDepthCamera>(o).depth);
         EXPECT_TRUE(The<OnlyDepthCamera>(o).color);
     }},
    {"LensFlareEffect",
     R"("occlusionRadius": 2, "nearFadeStartDistance": 3, "nearFadeEndDistance": 4, "farFadeStartDistance": 50,
        "farFadeEndDistance": 100, "flares": [{"rayPosition": 0.5, "material": "flare", "color": [1, 0, 0, 1],
        "multiplyByLightColor": false, "size": [1, 2], "rotation": 90, "autoRotate": false}, null])",
     [](GameObject& o, GameObject&) {
         const auto& l = The<LensFlareEffect>(o);
         EXPECT_EQ(l.occlusionRadius, 2.0f);
         EXPECT_EQ(l.nearFadeStartDistance, 3.0f);
         EXPECT_EQ(l.nearFadeEndDistance, 4.0f);
         EXPECT_EQ(l.farFadeStartDistance, 50.0f);
         EXPECT_EQ(l.farFadeEndDistance, 100.0f);
         // The null in the list counts as an entry, so the size is two. Entries are held through
         // pointers, which is why the first one is asserted before its members are read.
         ASSERT_EQ(l.flares.size(), 2u);
         ASSERT_TRUE(l.flares[0]);
         EXPECT_EQ(l.flares[0]->rayPosition, 0.5f);
         EXPECT_EQ(l.flares[0]->material->name(), "flare");
         EXPECT_FALSE(l.flares[0]->multiplyByLightColor);
         EXPECT_EQ(l.flares[0]->size, (engine::Vector2{1.0f, 2.0f}));
         EXPECT_EQ(l.flares[0]->rotation, 90.0f);
         EXPECT_FALSE(l.flares[0]->autoRotate);
         EXPECT_FALSE(l.flares[1]) << "an empty slot";
     }},
    {"SimpleFlare", "", [](GameObject& o, GameObject&) { The<SimpleFlare>(o); }},
    {"LensRain", "", [](GameObject& o, GameObject&) { The<LensRain>(o); }},
    {"PlanarReflections", R"("offset": 0.5, "layerMask": 3, "renderScale": 1)",
     [](GameObject& o, GameObject&) {
         const auto& p = The<PlanarReflections>(o);
         EXPECT_EQ(p.offset, 0.5f);
         EXPECT_EQ(p.layerMask, 3);
         EXPECT_EQ(p.renderScale, 1.0f);
     }},
    {"RenderQualityReplace", R"("levelGroup": [2, 1, 0])",
     [](GameObject& o, GameObject&) {
         // The order is the content here: 2, 1, 0 differs from a list in which each entry equals
         // its index, so an untouched identity mapping would fail.
         EXPECT_EQ(The<RenderQualityReplace>(o).levelGroup, (std::vector<int>{2, 1, 0}));
     }},
    {"HideFrontSceneHelper", R"("cullDepth": 1, "proportion": 0.5, "cullThreshold": 4, "blockHeightThreshold": 5)",
     [](GameObject& o, GameObject&) {
         const auto& h = The<HideFrontSceneHelper>(o);
         // Compares four members in one step, in the order of the JSON; a failure prints both
         // tuples.
         EXPECT_EQ(std::tuple(h.cullDepth, h.proportion, h.cullThreshold, h.blockHeightThreshold),
                   std::tuple(1.0f, 0.5f, 4.0f, 5.0f));
     }},
    {"VexaMoviePlayer", R"("controller": "Target", "controllerUI": "Target", "path": "intro.usm")",
     [](GameObject& o, GameObject& root) {
         const auto& m = The<VexaMoviePlayer>(o);
         EXPECT_EQ(m.controller, Target(root).GetComponent<media::MovieController>());
         EXPECT_EQ(m.controllerUI, Target(root).GetComponent<media::MovieControllerUI>());
         EXPECT_EQ(m.path, "intro.usm");
     }},
    // The services'.
    {"SoundMiddleware", "", [](GameObject& o, GameObject&) { The<media::SoundMiddlewareBehaviour>(o); }},
    {"SoundBank", R"("bank": "Main")",
     [](GameObject& o, GameObject&) { EXPECT_EQ(The<media::SoundBank>(o).bankName, "Main"); }},
    {"QorUnityVideoPlayer", "", [](GameObject& o, GameObject&) { The<QorUnityVideoPlayer>(o); }},
    {"QorUIVideoWindow", R"("channelID": 3, "maskImage": "Target")",
     [](GameObject& o, GameObject& root) {
         const auto& w = The<QorUIVideoWindow>(o);
         EXPECT_EQ(w.channelID, 3);
         EXPECT_EQ(w.maskImage, Target(root).GetComponent<Image>());
     }},
    {"QorPlatformBootstrap", "", [](GameObject& o, GameObject&) { The<QorPlatformBootstrap>(o); }},
    {"MovieController", "", [](GameObject& o, GameObject&) { The<media::MovieController>(o); }},
    {"VideoPlayer", R"("playOnAwake": false)",
     [](GameObject& o, GameObject&) { EXPECT_FALSE(The<media::VideoPlayer>(o).playOnAwake); }},
    {"VideoDisplay", R"("noDefaultDisplay": true)",
     [](GameObject& o, GameObject&) { EXPECT_TRUE(The<media::VideoDisplay>(o).noDefaultDisplay); }},
    {"MovieControllerUI", R"("target": ".")",
     [](GameObject& o, GameObject& root) {
         // The path "." leads to the root, which carries a RectTransform in EveryKindTemplate, so
         // neither side of the comparison is empty.
         EXPECT_EQ(The<media::MovieControllerUI>(o).target, root.GetComponent<engine::RectTransform>());
     }},
    // The game's.
    {"GyroFloatingContainer", R"("upDownRange": [-20, 20], "configDuration": 0.5)",
     [](GameObject& o, GameObject&) {
         // The pair [-20, 20] fills x and y, so y is the upper end. Its sign shows that the two
         // were not swapped.
         EXPECT_EQ(The<GyroFloatingContainer>(o).upDownRange.y, 20.0f);
         EXPECT_EQ(The<GyroFloatingContainer>(o).configDuration, 0.5f);
     }},
    {"GyroManager", R"("settings": {"inverseY": true, "lerpSpeedXY": [0.5, 0.25]})",
     [](GameObject& o, GameObject&) {
         EXPECT_TRUE(The<GyroManager>(o).settings.inverseY);
         // The pair lies two levels down, inside settings; 0.25 is its second number, so a swap
         // with 0.5 would show.
         EXPECT_EQ(The<GyroManager>(o).settings.lerpSpeedXY.y, 0.25f);
     }},
    {"GyroSimulator", R"("keyboardSpeed": [2, 3])",
     [](GameObject& o, GameObject&) { EXPECT_EQ(The<GyroSimulator>(o).keyboardSpeed.y, 3.0f); }},
    {"GyroMove2D", R"("overrideGlobal": true, "maxOffset": [30, 40], "settings": {"inverseX": true})",
     [](GameObject& o, GameObject&) {
         EXPECT_TRUE(The<GyroMove2D>(o).overrideGlobal);
         EXPECT_EQ(The<GyroMove2D>(o).maxOffset.y, 40.0f);
         // speed is not in the JSON, so it keeps 14 while maxOffset.y is 40. EXPECT_FLOAT_EQ
         // allows a few units in the last place, unlike the exact comparisons in the other rows.
         EXPECT_FLOAT_EQ(The<GyroMove2D>(o).speed.y, 14.0f) << "no speed is made from the offset";
         // The same kind of nested settings object as in GyroManager, here on a component that
         // also has fields of its own.
         EXPECT_TRUE(The<GyroMove2D>(o).settings.inverseX);
     }},
    {"GyroRotation", "", [](GameObject& o, GameObject&) { The<GyroRotation>(o); }},
    {"QorGuiAspectRatioLimiter", R"("blackBar": "Target", "changeRTSize": true)",
     [](GameObject& o, GameObject& root) {
         EXPECT_EQ(The<QorGuiAspectRatioLimiter>(o).blackBar.get(), &Target(root));
         EXPECT_TRUE(The<QorGuiAspectRatioLimiter>(o).changeRTSize);
     }},
    {"QorImageCollection", R"("step": 2, "fadeInStep": 0.5, "leftButton": "Target")",
     [](GameObject& o, GameObject& root) {
         EXPECT_EQ(The<QorImageCollection>(o).step, 2.0f);
         EXPECT_EQ(The<QorImageCollection>(o).fadeInStep, 0.5f);
         EXPECT_EQ(The<QorImageCollection>(o).leftButton, Target(root).GetComponent<QorGuiButton>());
     }},
    {"QorImageLocalizer", R"("key": "flag.icon")",
     [](GameObject& o, GameObject&) { EXPECT_EQ(The<QorImageLocalizer>(o).key.text(), "flag.icon"); }},
    {"QorHotfixCacheClear", "", [](GameObject& o, GameObject&) { The<QorHotfixCacheClear>(o); }},
    {"LoginClearControl", "", [](GameObject& o, GameObject&) { The<LoginClearControl>(o); }},
    {"GrayScaleImageGroup", R"("mode": 1, "list": ["Target"])",
     [](GameObject& o, GameObject& root) {
         EXPECT_EQ(The<GrayScaleImageGroup>(o).mode, GrayScaleImageGroup::Mode::List);
         // The list is asserted to hold one entry before it is indexed, so a dropped list ends
         // this check instead of reading past it.
         ASSERT_EQ(The<GrayScaleImageGroup>(o).list.size(), 1u);
         EXPECT_EQ(The<GrayScaleImageGroup>(o).list[0], Target(root).GetComponent<Image>());
     }},
    {"ClickEventPenetration", "", [](GameObject& o, GameObject&) { The<ClickEventPenetration>(o); }},
    {"AutoGridSettings", R"("spacings": [{"size": 2, "spacing": [4, 6]}])",
     [](GameObject& o, GameObject&) {
         ASSERT_EQ(The<AutoGridSettings>(o).spacings.size(), 1u);
         EXPECT_EQ(The<AutoGridSettings>(o).spacings[0].size, 2);
         // A list of records with a list inside each. The y of the first record is the innermost
         // and last value, so it shows that reading goes all the way down.
         EXPECT_EQ(The<AutoGridSettings>(o).spacings[0].spacing.y, 6.0f);
     }},
    {"SoundBankControl", R"("delayTime": 3)",
     [](GameObject& o, GameObject&) { EXPECT_EQ(The<SoundBankControl>(o).delayTime, 3.0f); }},
    {"KeepAnimatorState", "", [](GameObject& o, GameObject&) { The<KeepAnimatorState>(o); }},
    {"ClickRestartGame", "", [](GameObject& o, GameObject&) { The<ClickRestartGame>(o); }},
    {"StarMeshCreater", R"("count": 6, "outRadius": 3)",
     [](GameObject& o, GameObject&) {
         EXPECT_EQ(The<StarMeshCreater>(o).count, 6);
         EXPECT_EQ(The<StarMeshCreater>(o).outRadius, 3.0f);
     }},
    {"TestDemo05", R"("curve": [{"time": 1, "value": 2}])",
     [](GameObject& o, GameObject&) { EXPECT_EQ(The<TestDemo05>(o).curve.keys().size(), 1u); }},
    {"UIGlitchTransition", R"("playOnAwake": false, "durTime": 0.5)",
     [](GameObject& o, GameObject&) {
         EXPECT_FALSE(The<UIGlitchTransition>(o).playOnAwake);
         EXPECT_EQ(The<UIGlitchTransition>(o).durTime, 0.5f);
     }},
    {"CameraTool", "", [](GameObject& o, GameObject&) { The<CameraTool>(o); }},
    {"QorTimePreview", "", [](GameObject& o, GameObject&) { The<QorTimePreview>(o); }},
    {"QorBTDebugger", R"("fileGuid": "abc")",
     [](GameObject& o, GameObject&) { EXPECT_EQ(The<QorBTDebugger>(o).fileGuid, "abc"); }},
    {"QorAutoSetSceneActive", "", [](GameObject& o, GameObject&) { The<QorAutoSetSceneActive>(o); }},
    {"ViewPanelController", "", [](GameObject& o, GameObject&) { The<ViewPanelController>(o); }},
    {"LuaCommandLibrary", R"("commands": [{"name": "heal", "command": "qor.heal = true"}])",
     [](GameObject& o, GameObject&) {
         const auto& commands = The<LuaCommandLibrary>(o).commands;
         ASSERT_EQ(commands.size(), 1u);
         EXPECT_EQ(commands[0].name, "heal");
         // The command is compared as text; this check does not run it.
         EXPECT_EQ(commands[0].command, "qor.heal = true");
     }},
    {"UITextEffect", R"("speed": 0.1, "shakeOffest": 2, "playOnAwake": false)",
     [](GameObject& o, GameObject&) {
         const auto& e = The<UITextEffect>(o);
         // 0.1 has no exact binary form. The exact comparison holds as long as the JSON text and
         // the literal 0.1f end at the same nearest float.
         EXPECT_EQ(e.speed, 0.1f);
         EXPECT_EQ(e.shakeOffest, 2.0f);
         EXPECT_FALSE(e.playOnAwake);
     }},
    {"GestureForcePassthrough", "", [](GameObject& o, GameObject&) { The<GestureForcePassthrough>(o); }},
    {"MoveStickHolder", R"("stickFollowState": false)",
     [](GameObject& o, GameObject&) { EXPECT_FALSE(The<MoveStickHolder>(o).stickFollowState); }},
    {"LinkMoveStickHolder", R"("linkSearchId": "right", "searchId": "left", "stickFollowState": false)",
     [](GameObject& o, GameObject&) {
         // The row holds stickFollowState, as MoveStickHolder does, beside two ids. "right" and
         // "left" differ, so a swap of linkSearchId and searchId would be seen.
         EXPECT_EQ(The<LinkMoveStickHolder>(o).linkSearchId, "right");
         EXPECT_EQ(The<LinkMoveStickHolder>(o).searchId, "left");
         EXPECT_FALSE(The<LinkMoveStickHolder>(o).stickFollowState);
     }},
    {"DisplayOnlyOnScreenStick", R"("handle": "Target", "movementRange": 40)",
     [](GameObject& o, GameObject& root) {
         EXPECT_EQ(The<DisplayOnlyOnScreenStick>(o).handle, Target(root).GetComponent<Image>());
         EXPECT_EQ(The<DisplayOnlyOnScreenStick>(o).movementRange, 40.0f);
     }},
    {"LinkQorGuiButton", R"("linkSearchId": "fire")",
     [](GameObject& o, GameObject&) { EXPECT_EQ(The<LinkQorGuiButton>(o).linkSearchId, "fire"); }},
    {"QorGuiNeoButton", R"("dragWaitingTime": 0.25, "holdingTime": 0.5, "dragOffset": 20)",
     [](GameObject& o, GameObject&) {
         const auto& b = The<QorGuiNeoButton>(o);
         EXPECT_EQ(b.dragWaitingTime, 0.25f);
         EXPECT_EQ(b.holdingTime, 0.5f);
         EXPECT_EQ(b.dragOffset, 20.0f);
     }},
    {"LayoutCustomizableControl", R"("editable": true, "layoutId": "fire", "luaTableName": "Slot")",
     [](GameObject& o, GameObject&) {
         const auto& c = The<LayoutCustomizableControl>(o);
         EXPECT_TRUE(c.editable);
         EXPECT_EQ(c.layoutId, "fire");
         EXPECT_EQ(c.luaTableName, "Slot");
     }},
    {"LayoutCustomizableWindow", R"("luaTableName": "Hud")",
     [](GameObject& o, GameObject&) { EXPECT_EQ(The<LayoutCustomizableWindow>(o).luaTableName, "Hud"); }},
    {"DraggableButton", R"("canDrag": false, "restrictArea": "Target")",
     [](GameObject& o, GameObject& root) {
         EXPECT_FALSE(The<DraggableButton>(o).canDrag);
         EXPECT_EQ(The<DraggableButton>(o).restrictArea, Target(root).GetComponent<engine::RectTransform>());
     }},
    {"DragAndSwtichListControl",
     R"("dragDirection": 2, "switchingSpeed": [{"time": 0, "value": 600}, {"time": 1, "value": 300}])",
     [](GameObject& o, GameObject&) {
         const auto& list = The<DragAndSwtichListControl>(o);
         EXPECT_EQ(list.dragDirection, DragAndSwtichListControl::DragDirection::HorizontalAndVertical);
         // A curve is a list of keys with a time and a value. Time 1 falls exactly on the second
         // key, so the result is 300 with no blending from 600.
         EXPECT_EQ(list.switchingSpeed.Evaluate(1), 300.0f);
         // This curve is not in the JSON, so it has to stay without keys; filling switchingSpeed
         // must not spill into it.
         EXPECT_TRUE(list.movingBackSpeed.keys().empty());
     }},
    {"DragItemControl", R"("searchId": "slot")",
     [](GameObject& o, GameObject&) { EXPECT_EQ(The<DragItemControl>(o).searchId, "slot"); }},
    {"ElementCenterControl", R"("centerAreaWidth": 80, "centerAreaWidthRatio": 0.01, "offset": 2)",
     [](GameObject& o, GameObject&) {
         const auto& e = The<ElementCenterControl>(o);
         EXPECT_EQ(e.centerAreaWidth, 80.0f);
         EXPECT_EQ(e.centerAreaWidthRatio, 0.01f);
         EXPECT_EQ(e.offset, 2);
     }},
    {"FocusCursorControl", R"("cursor": "Target")",
     [](GameObject& o, GameObject& root) {
         EXPECT_EQ(The<FocusCursorControl>(o).cursor, Target(root).GetComponent<Image>());
     }},
    {"FolderControl", R"("isFolder": false, "folder": "Target")",
     [](GameObject& o, GameObject& root) {
         EXPECT_FALSE(The<FolderControl>(o).isFolder);
         EXPECT_EQ(The<FolderControl>(o).folder.get(), &Target(root));
     }},
    {"ClickEffectWindow", R"("clickEffect": "Target", "clickEffectDuration": 0.25, "cameraTag": "UI")",
     [](GameObject& o, GameObject& root) {
         const auto& w = The<ClickEffectWindow>(o);
         // The effect is a reference to the game object itself, so its address is compared with
         // Target's and no component is involved.
         EXPECT_EQ(w.clickEffect.get(), &Target(root));
         EXPECT_EQ(w.clickEffectDuration, 0.25f);
         EXPECT_EQ(w.cameraTag, "UI");
     }},
    {"ExperienceBarControl", R"("sliderSpeed": 2)",
     [](GameObject& o, GameObject&) { EXPECT_EQ(The<ExperienceBarControl>(o).sliderSpeed, 2.0f); }},
    {"LoadingWindowManager", R"("interval": 3, "loadingPages": [{"assetId": "p1"}], "defaultPage": "Target")",
     [](GameObject& o, GameObject& root) {
         const auto& m = The<LoadingWindowManager>(o);
         EXPECT_EQ(m.interval, 3);
         ASSERT_EQ(m.loadingPages.size(), 1u);
         // A page is a record of which only assetId is given. The id is kept as text; defaultPage,
         // in contrast, is bound to an object of the template.
         EXPECT_EQ(m.loadingPages[0].assetId, "p1");
         EXPECT_EQ(m.defaultPage.get(), &Target(root));
     }},
    {"TextDisplayText", R"("stayTime": 3, "disappearCount": 4, "characterSound": {"eventId": 9})",
     [](GameObject& o, GameObject&) {
         EXPECT_EQ(The<TextDisplayText>(o).stayTime, 3.0f);
         EXPECT_EQ(The<TextDisplayText>(o).disappearCount, 4);
         // characterSound is a nested record with just its eventId in the JSON, compared as an
         // unsigned number.
         EXPECT_EQ(The<TextDisplayText>(o).characterSound.eventId, 9u);
     }},
    {"NewsTickerControl", R"("scrollSpeed": 120)",
     [](GameObject& o, GameObject&) { EXPECT_EQ(The<NewsTickerControl>(o).scrollSpeed, 120.0f); }},
    {"TowerStageUIManager", R"("waitStartTime": 1.5, "endPosition": [4, 0, 2], "airplane": "Target")",
     [](GameObject& o, GameObject& root) {
         EXPECT_EQ(The<TowerStageUIManager>(o).waitStartTime, 1.5f);
         // The vector is made of fix values, so the plain 4 of the JSON is converted on the way
         // in.
         EXPECT_EQ(The<TowerStageUIManager>(o).endPosition.x, fix(4));
         EXPECT_EQ(The<TowerStageUIManager>(o).airplane.get(), &Target(root));
     }},
    {"ChapterScrollSnap",
     R"("startingPanel": 2, "movementAxis": "Vertical", "previousButton": "Target",
        "transitionEffects": [{"label": "color.a", "minValue": 0.5, "function": [{"time": 0, "value": 0.5}]}])",
     [](GameObject& o, GameObject& root) {
         // Not const, because the check changes a transition effect further down to try out Reset.
         auto& v = The<ChapterScrollSnap>(o);
         EXPECT_EQ(v.startingPanel, 2);
         EXPECT_EQ(v.movementAxis, ChapterScrollSnap::MovementAxis::Vertical);
         EXPECT_EQ(v.previousButton.get(), Target(root).GetComponent<QorGuiButton>().get());
         ASSERT_EQ(v.transitionEffects.size(), 1u);
         TransitionEffect& e = v.transitionEffects[0];
         // The function has a single key, at time 0, so its value of 0.5 also has to be the result
         // at 3.
         EXPECT_EQ(e.GetValue(3), 0.5f);
         // An effect points back to the component that holds it. In a copy that has to be the
         // copied component, so duplicating the list as it stands would leave the pointer on the
         // template.
         EXPECT_EQ(e.view, &v);
         // Overwrites the loaded value so that Reset has something to undo. The 0.5 that comes
         // back is the value from the JSON, so the defaults must be recorded after the fields are
         // read.
         e.minValue = 9;
         e.Reset();
         EXPECT_EQ(e.minValue, 0.5f) << "the template's values are the defaults";
     }},
    {"StorylineChapterSelector", R"("chapterScrollSnap": "ChapterScrollSnap")",
     [](GameObject& o, GameObject& root) {
         // The path names the object of another row, a sibling under the root. In a copy,
         // KindObject searches the copy's children, so the reference has to lead to the copied
         // ChapterScrollSnap.
         EXPECT_EQ(The<StorylineChapterSelector>(o).chapterScrollSnap.get(),
                   &The<ChapterScrollSnap>(*KindObject(root, "ChapterScrollSnap")));
     }},
    {"OverDragImageEffect", R"("overDragDirection": "Left", "simpleScrollSnap": "ChapterScrollSnap")",
     [](GameObject& o, GameObject&) {
         EXPECT_EQ(The<OverDragImageEffect>(o).overDragDirection, ChapterScrollSnap::Direction::Left);
         // The path is the same as in the row above; here it is only tested that the reference is
         // bound at all.
         EXPECT_TRUE(The<OverDragImageEffect>(o).simpleScrollSnap);
     }},
    {"QorGuiScrollSnap", R"("vertical": false, "snapFocusDuration": 0.25, "OnItemAffectEffect": ["ScaleEffect"])",
     [](GameObject& o, GameObject&) {
         // The kind is registered as "QorGuiScrollSnap", but the class is ScrollSnap. Looking the
         // component up by class is what ties the two names together.
         auto& s = The<ScrollSnap>(o);
         EXPECT_FALSE(s.vertical) << "the scroll view's own field";
         EXPECT_EQ(s.snapFocusDuration, 0.25f);
         // The JSON key OnItemAffectEffect fills itemEffects. It names the object of the
         // ScaleEffect row, which comes later in the template, so references can be bound only
         // once the objects they name exist.
         ASSERT_EQ(s.itemEffects.size(), 1u);
         EXPECT_TRUE(s.itemEffects[0]);
     }},
    {"ScrollItemClickHandler", "", [](GameObject& o, GameObject&) { The<ScrollItemClickHandler>(o); }},
    {"ScaleEffect", R"("selectedItemScale": [2, 2, 1])",
     [](GameObject& o, GameObject&) { EXPECT_EQ(The<ScaleEffect>(o).selectedItemScale.x, 2.0f); }},
    {"LinkLevelControlEffect", R"("unselectedItemScale": [0.5, 0.5, 1])",
     [](GameObject& o, GameObject&) { EXPECT_EQ(The<LinkLevelControlEffect>(o).unselectedItemScale.x, 0.5f); }},
    {"FadeEffect", R"("fadeAlpha": 0.3)",
     [](GameObject& o, GameObject&) { EXPECT_EQ(The<FadeEffect>(o).fadeAlpha, 0.3f); }},
    {"SkinItemImageHolder", R"("Image": "Target", "Mask": "Target")",
     [](GameObject& o, GameObject& root) {
         EXPECT_EQ(The<SkinItemImageHolder>(o).Mask.get(), Target(root).GetComponent<Image>().get());
     }},
    {"SkinItemEffect", R"("maxViewCount": 3, "scaleCurve": [{"time": 0, "value": 1.5}])",
     [](GameObject& o, GameObject&) {
         EXPECT_EQ(The<SkinItemEffect>(o).maxViewCount, 3);
         // With one key at time 0, the curve has to give 1.5 at time 1 as well, beyond its last
         // key.
         EXPECT_EQ(The<SkinItemEffect>(o).scaleCurve.Evaluate(1), 1.5f);
     }},
    {"QorGuiFollowContainer", "", [](GameObject& o, GameObject&) { The<QorGuiFollowContainer>(o); }},
    {"QorGuiFollowFingerControl", R"("luaTableName": "Finger")",
     [](GameObject& o, GameObject&) { EXPECT_EQ(The<QorGuiFollowFingerControl>(o).luaTableName, "Finger"); }},
    {"QorGuiGestureBlocker", R"("blockFlags": 1)",
     [](GameObject& o, GameObject&) { EXPECT_EQ(The<QorGuiGestureBlocker>(o).blockFlags, 1); }},
    {"QorOnScreenButton", R"("controlPath": "<Gamepad>/buttonSouth")",
     [](GameObject& o, GameObject&) { EXPECT_EQ(The<QorOnScreenButton>(o).m_ControlPath, "<Gamepad>/buttonSouth"); }},
    {"QorOnScreenStick", R"("deadzoneMin": 0.25, "movementRange": 80)",
     [](GameObject& o, GameObject&) {
         EXPECT_EQ(The<QorOnScreenStick>(o).deadzoneMin, 0.25f);
         EXPECT_EQ(The<QorOnScreenStick>(o).movementRange(), 80.0f);
     }},
    {"QorGuiImageMotionSettings", R"("motionTime": 0.5, "motionCurve": [{"time": 1, "value": 1}])",
     [](GameObject& o, GameObject&) {
         // motionTime is a fix value, while the curve beside it is read from the usual list of
         // time and value keys.
         EXPECT_EQ(The<QorGuiImageMotionSettings>(o).motionTime, fix(0.5));
         EXPECT_EQ(The<QorGuiImageMotionSettings>(o).motionCurve.keys().size(), 1u);
     }},
    // The screenshot and media controls, the other controls and effects.
    {"ScreenShotControl", R"("_image": "Target", "_other": "Target")",
     [](GameObject& o, GameObject& root) {
         // The JSON keys carry the underscore in front, "_image" and "_other", while the members
         // carry it at the end.
         EXPECT_EQ(The<ScreenShotControl>(o).image_, Target(root).GetComponent<Image>());
         EXPECT_EQ(The<ScreenShotControl>(o).other_.get(), &Target(root));
     }},
    {"MediaControl", R"("searchId": "m")",
     [](GameObject& o, GameObject&) { EXPECT_EQ(The<MediaControl>(o).searchId, "m"); }},
    {"MouseRangeControl", "", [](GameObject& o, GameObject&) { The<MouseRangeControl>(o); }},
    {"MouseRayBlock", R"("rectTransform": "Target")",
     [](GameObject& o, GameObject& root) {
         EXPECT_EQ(The<MouseRayBlock>(o).rectTransform, Target(root).GetComponent<engine::RectTransform>());
     }},
    {"PivotControl", "", [](GameObject& o, GameObject&) { The<PivotControl>(o); }},
    {"ShakeControl", R"("duration": 0.5, "number": 3, "verticalMin": 0.25)",
     [](GameObject& o, GameObject&) {
         EXPECT_EQ(The<ShakeControl>(o).duration, 0.5f);
         EXPECT_EQ(The<ShakeControl>(o).number, 3);
         EXPECT_EQ(The<ShakeControl>(o).verticalMin, 0.25f);
     }},
    {"UIParticleSpawnControl", R"("duration": 2, "templates": [{"name": "spark", "effect": "Target"}])",
     [](GameObject& o, GameObject& root) {
         const auto& s = The<UIParticleSpawnControl>(o);
         EXPECT_EQ(s.duration, fix(2));
         ASSERT_EQ(s.templates.size(), 1u);
         EXPECT_EQ(s.templates[0].name, "spark");
         // effect sits in a record inside a list and is still bound to an object of the template,
         // here Target itself.
         EXPECT_EQ(s.templates[0].effect.get(), &Target(root));
     }},
    {"ParalyzeBarDividerControl", R"("image": "Target")",
     [](GameObject& o, GameObject& root) {
         EXPECT_EQ(The<ParalyzeBarDividerControl>(o).image, Target(root).GetComponent<Image>());
     }},
    {"ModalWindow", R"("luaTableName": "Modal")",
     [](GameObject& o, GameObject&) { EXPECT_EQ(The<ModalWindow>(o).luaTableName, "Modal"); }},
    {"Billboard", R"("cameraType": "WorldUI")",
     [](GameObject& o, GameObject&) { EXPECT_EQ(The<Billboard>(o).cameraType, BillboardCameraType::WorldUI); }},
    {"UIParticleOverDistanceEmission", R"("particles": ["Target"], "rectTransformForDistanceTracking": "Target")",
     [](GameObject& o, GameObject& root) {
         const auto& e = The<UIParticleOverDistanceEmission>(o);
         ASSERT_EQ(e.particles.size(), 1u);
         // particles and this field name the same object, but one takes its particle system and
         // the other its RectTransform.
         EXPECT_EQ(e.rectTransformForDistanceTracking, Target(root).GetComponent<engine::RectTransform>());
     }},
    {"UnifiedShadowProfile", R"("effectColor": [1, 0, 0, 1], "effectDistance": [2, -3])",
     [](GameObject& o, GameObject&) {
         EXPECT_EQ(The<UnifiedShadowProfile>(o).effectColor, (engine::Color{1, 0, 0, 1}));
         EXPECT_EQ(The<UnifiedShadowProfile>(o).effectDistance, (engine::Vector2{2, -3}));
     }},
    {"UnifiedShadow", R"("useGraphicColor": false)",
     [](GameObject& o, GameObject&) {
         EXPECT_FALSE(The<UnifiedShadow>(o).useGraphicColor());
         // Left out of the JSON, so true is the default, and switching useGraphicColor off must
         // not touch it.
         EXPECT_TRUE(The<UnifiedShadow>(o).useGraphicAlpha());
     }},
    {"ClipRectToTarget", R"("target": "Target")",
     [](GameObject& o, GameObject& root) {
         // Target() is the component's own accessor; Target(root) is the helper above that finds
         // the "Target" object.
         EXPECT_EQ(The<ClipRectToTarget>(o).Target(), Target(root).GetComponent<engine::RectTransform>());
     }},
};

// Builds one template text out of kKinds, so that a new row is read, checked and copied without
// further code. The root and the "Target" object are written by hand, the other children come from
// the rows. Both table tests parse this same text.
std::string EveryKindTemplate() {
    std::string children;
    for (const KindCase& c : kKinds) {
        // Each child starts with a comma, which is valid because "Target" is written before them.
        // Skybox gives , {"name": "Skybox", "components": [{"type": "Skybox", "material": "sky"}]}
        // and BaseInput, with no fields, gets no comma after its type.
        children += std::string(R"(, {"name": ")") + c.kind + R"(", "components": [{"type": ")" + c.kind + "\"" +
                    (*c.fields != '\0' ? ", " : "") + c.fields + "}]}";
    }
    // "Target" has to stay the first child and "Inner" the first child of "Target", since the
    // helpers find them by position. The cases compare references with Target's components, so
    // dropping a component here would empty both the reference and the value it is compared with.
    return R"({"name": "Root", "components": [{"type": "RectTransform"}], "children": [
        {"name": "Target", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Camera"}, {"type": "ToggleGroup"},
            {"type": "ParticleSystem"}, {"type": "ParticleSystemRenderer"}, {"type": "Animation"},
            {"type": "MeshRenderer"}, {"type": "MeshFilter"}, {"type": "Animator"}, {"type": "Text3D"},
            {"type": "QorCustomTextMesh"}, {"type": "QorGuiButton"}, {"type": "Toggle"}, {"type": "MovieControllerUI"}],
         "children": [{"name": "Inner", "components": [{"type": "Text"}]}]})" +
           children + "]}";
}

// Catches a kind that is registered but drops its fields (or reads them into the
// wrong member), a reference bound to the wrong object, and a kind registered
// without a case here.
TEST_F(TemplateKindsTest, EveryKindTakesItsFields) {
    // Starts with the names of the rows and loses each one that the registry knows. It is a set,
    // so a kind that stands in the table twice counts once.
    std::set<std::string> cased;
    for (const KindCase& c : kKinds) cased.insert(c.kind);
    for (const std::string& kind : engine::ObjectTemplates::Kinds()) {
        // erase returns how many names it removed: 1 for a kind with a row, 0 for a kind without
        // one, which fails here under the kind's name.
        EXPECT_TRUE(cased.erase(kind)) << kind << " has no case";
    }
    // What is left has a row but is not registered, for example after a kind was renamed on one
    // side. The text below would then hold an unknown type, which Read answers with an exception.
    for (const std::string& kind : cased) ADD_FAILURE() << kind << " is no kind";

    // Capturing starts before Read, so messages logged while the template is built are kept. The
    // loop below looks for messages that begin with "Template '": rfind with position 0 can match
    // only at the start, and a result of 0 means a match.
    engine::LogCapture log;
    auto root = Read(EveryKindTemplate());
    // The checks below go through root, so the test cannot go on without it.
    ASSERT_TRUE(root);
    // Kinds may say what their object lacks; the template itself warns of nothing.
    for (const engine::LogEntry& e : log.Entries()) EXPECT_NE(e.message.rfind("Template '", 0), 0u) << e.message;
    for (const KindCase& c : kKinds) {
        // Adds the kind to the messages of failures inside this pass; the line number alone would
        // not tell which row was running when a helper throws.
        SCOPED_TRACE(c.kind);
        GameObject* object = nullptr;
        for (engine::Transform* t : root->transform().children()) {
            if (t->gameObject().name() == c.kind) object = &t->gameObject();
        }
        // An ASSERT here is in the test body and so ends the test, unlike one inside a check,
        // which only ends that check.
        ASSERT_NE(object, nullptr);
        // A missing component makes The throw, and nothing here catches it: gtest reports the
        // exception and the remaining kinds are not checked. The copy test below handles this kind
        // by kind.
        c.check(*object, *root);
    }
}

// Catches a kind that a copy drops (no Clone), a copy that loses a field, and a
// reference of the copy left pointing into the template.
TEST_F(TemplateKindsTest, CopiesOfEveryKindKeepTheirFields) {
    // Reads the template again, since the fixture is new and holds nothing from the previous test.
    auto root = Read(EveryKindTemplate());
    ASSERT_TRUE(root);
    // The copy goes into game_, while the template stays in storage_. Both are alive during the
    // checks, so a reference that still leads into the template is a valid object and is caught
    // only by comparing addresses.
    auto copy = engine::InstantiateIn(game_, *root, nullptr);
    for (const KindCase& c : kKinds) {
        SCOPED_TRACE(c.kind);
        // Looked up by name in the copy, which also shows that the copied objects keep their
        // names.
        GameObject* object = KindObject(*copy, c.kind);
        ASSERT_NE(object, nullptr);
        if (c.copied) {
            // Catches what The throws, so a kind that the copy lost is reported on its own and the
            // loop goes on with the others.
            try {
                // Passes the copy as the root, not the template. The expected targets are then the
                // copy's own objects, and a reference that was not moved over fails.
                c.check(*object, *copy);
            } catch (const std::runtime_error& e) {
                ADD_FAILURE() << e.what();
            }
        } else {
            // For a row with copied set to false the component must be missing, so the exception
            // from The is the expected result.
            EXPECT_THROW(c.check(*object, *copy), std::runtime_error) << "a scene manager is not copied";
        }
    }
}

// Catches copies whose references still point into the template, or at nothing.
TEST_F(TemplateKindsTest, ReferencesPointIntoTheCopy) {
    // A small tree with a path of each form: "." for the root, "Check" for a child and
    // "Check/Mark" for a grandchild. Toggle names the group "." before the ToggleGroup stands in
    // the list, so binding cannot depend on the order of components.
    auto root = Read(R"({"name": "Panel", "components": [
          {"type": "Toggle", "graphic": "Check/Mark", "group": "."}, {"type": "ToggleGroup"},
          {"type": "TowerStageAirplane", "fireEffects": ["Check", "Check/Mark"], "bomb": "Check"}],
        "children": [{"name": "Check", "children": [{"name": "Mark", "components": [{"type": "Image"}]}]}]})");
    ASSERT_TRUE(root);
    // Copies with Instantiate, which is given no scene, where the test above uses InstantiateIn
    // with game_.
    auto copy = engine::Instantiate(*root, nullptr);
    // The expected objects are taken from the copy by position: "Check" is its only child and
    // "Mark" the only child of that.
    GameObject& check = copy->transform().GetChild(0).gameObject();
    GameObject& mark = check.transform().GetChild(0).gameObject();
    auto toggle = copy->GetComponent<Toggle>();
    // The template has a Mark with an Image as well, so equality holds only if the reference was
    // moved over to the copy's Image.
    EXPECT_EQ(toggle->graphic, mark.GetComponent<Image>());
    EXPECT_EQ(toggle->group(), copy->GetComponent<ToggleGroup>().get());
    auto airplane = copy->GetComponent<TowerStageAirplane>();
    ASSERT_EQ(airplane->fireEffects.size(), 2u);
    // References inside a list have to be moved over one by one: entry 0 to Check and entry 1 to
    // Mark, in the order of the JSON.
    EXPECT_EQ(airplane->fireEffects[0].get(), &check);
    EXPECT_EQ(airplane->fireEffects[1].get(), &mark);
    // bomb and fireEffects[0] name the same object, so in the copy both have to lead to the same
    // Check.
    EXPECT_EQ(airplane->bomb.get(), &check);
}

// Catches an animator's controller that fails its template on an unknown state
// behaviour kind, a nameless state or a transition to no state, or takes them
// in without a word.
TEST_F(TemplateKindsTest, AnAnimatorsControllerWarnsOfWhatItCannotBuild) {
    engine::LogCapture log;
    // Holds four faults: the parameter type "Sometimes", the behaviour "Nope", a state without a
    // name and a transition to "B". The second transition and the TowerStageExit behaviour are
    // valid and must not add a warning.
    auto root = Read(R"({"name": "Plane", "components": [{"type": "Animator",
          "parameters": [{"name": "Go", "type": "Sometimes"}],
          "states": [{"name": "A", "behaviours": [{"type": "Nope"}, {"type": "TowerStageExit", "time": 1}]},
                     {"behaviours": []}],
          "transitions": [{"trigger": "Go", "to": "B"}, {"from": "A", "trigger": "Go", "to": "A"}]}]})",
                     "Plane");
    // The faults lie inside the controller, so the template as a whole still loads.
    ASSERT_TRUE(root);
    const auto animator = root->GetComponent<engine::Animator>();
    // State A stays although one of its behaviours could not be built. B is named by a transition
    // alone, and that must not create it.
    EXPECT_TRUE(animator->HasState("A"));
    EXPECT_FALSE(animator->HasState("B"));
    // Positions count from 0 within their list, so "states[1]" is the second state, the one
    // without a name. The parameter fault names its field, "parameters[0].type", and lists the
    // accepted values.
    const char* warnings[] = {
        R"(Template 'Plane', object 'Plane': "parameters[0].type" is none of Float, Int, Bool, Trigger)",
        R"(Template 'Plane', object 'Plane': "states[0].behaviours[0]" names no state behaviour kind)",
        R"(Template 'Plane', object 'Plane': "states[1]" names no state)",
        R"(Template 'Plane', object 'Plane': "transitions" names no state "B")",
    };
    // Exactly once each: 0 means that a fault passed in silence, 2 that it was reported again.
    for (const char* w : warnings) EXPECT_EQ(log.Count(engine::LogSeverity::Warning, w), 1u) << w;
    // The total equals the length of the list, so a warning that is not listed above fails the
    // test too.
    EXPECT_EQ(log.Count(engine::LogSeverity::Warning), std::size(warnings));
}

// Catches a bad field that stops the template, a warning that does not say where
// it is, an unknown kind that leaves a half-built template or takes the other
// content with it.
TEST_F(TemplateKindsTest, FaultsWarnOrFailTheirTemplateAlone) {
    engine::LogCapture log;
    // Puts valid fields next to wrong ones in the same component, such as fieldOfView beside a
    // depth of "far", and covers wrong types, unknown names, short lists, lost references and
    // numbers out of range. The "missing" GUID is the one for which the fixture's lookup returns
    // nothing.
    auto root = Read(R"({"name": "Win", "components": [
          {"type": "Camera", "depth": "far", "fieldOfView": 20, "colour": 3, "clearFlags": "Sometimes"},
          {"type": "Canvas", "worldCamera": "Nowhere/Cam", "sortingOrder": 99999999999, "renderMode": 9},
          {"type": "Image", "sprite": "missing", "color": [1, 2]},
          {"type": "Text", "fontData": {"fontSize": "big", "lineSpacing": 2}},
          {"type": "RectTransform", "pivot": [1], "sizeDelta": [5, 6]}, {"type": "CanvasGroup", "alpha": 1e39,
           "interactable": 1}, {"type": "SoundBank", "bank": 7}, {"type": "LayoutElement", "layoutPriority": 1.5}]})",
                     "Win");
    ASSERT_TRUE(root) << "wrong fields are warnings";
    const auto camera = root->GetComponent<engine::Camera>();
    EXPECT_EQ(camera->depth, 0.0f) << "kept its default";
    // fieldOfView comes after the wrong depth in the JSON, so reading has to carry on with the
    // next field after a warning.
    EXPECT_EQ(camera->fieldOfView, 20.0f) << "the good field still landed";
    EXPECT_EQ(camera->clearFlags, engine::CameraClearFlags::Skybox);
    // No object has the path "Nowhere/Cam", so the reference stays empty and a warning says so.
    // That differs from a path to an existing object without a camera, as in the CameraRenderData
    // row, which gives no warning.
    EXPECT_FALSE(root->GetComponent<engine::Canvas>()->worldCamera);
    // 99999999999 is far above 2147483647, the largest 32-bit signed integer. It has to be refused
    // with a warning, not cut down to some other order.
    EXPECT_EQ(root->GetComponent<engine::Canvas>()->sortingOrder, 0);
    // lineSpacing follows the wrong fontSize inside the same nested object, so a fault there
    // spoils neither its neighbours nor the rest of fontData.
    EXPECT_EQ(root->GetComponent<Text>()->fontData().lineSpacing, 2.0f);
    // The pivot has one number instead of two and is refused, while sizeDelta after it is taken.
    EXPECT_EQ(root->GetComponent<engine::RectTransform>()->sizeDelta(), (engine::Vector2{5.0f, 6.0f}));
    // One entry for each fault, worded exactly, with the field that is wrong. An alpha of 1e39 is
    // out of range because the largest float is about 3.4e38. A layoutPriority of 1.5 is refused
    // rather than rounded, and 1 is not accepted for the boolean interactable.
    const char* warnings[] = {
        R"(Template 'Win', object 'Win': "depth" is no number)",
        R"(Template 'Win', object 'Win': "colour" names no field of Camera)",
        R"(Template 'Win', object 'Win': "clearFlags" is none of Skybox, SolidColor, Depth, Nothing)",
        R"(Template 'Win', object 'Win': "worldCamera" names no object "Nowhere/Cam")",
        R"(Template 'Win', object 'Win': "sortingOrder" is out of range)",
        R"(Template 'Win', object 'Win': "renderMode" is none of ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace)",
        R"(Template 'Win', object 'Win': "sprite" names no sprite 'missing')",
        R"(Template 'Win', object 'Win': "color" is no list of 4 numbers)",
        R"(Template 'Win', object 'Win': "fontData.fontSize" is no integer)",
        R"(Template 'Win', object 'Win': "pivot" is no list of 2 numbers)",
        R"(Template 'Win', object 'Win': "alpha" is out of range)",
        R"(Template 'Win', object 'Win': "interactable" is no boolean)",
        R"(Template 'Win', object 'Win': "bank" is no string)",
        R"(Template 'Win', object 'Win': "layoutPriority" is no integer)",
    };
    for (const char* w : warnings) EXPECT_EQ(log.Count(engine::LogSeverity::Warning, w), 1u) << w;
    // The list has to stay complete: a new faulty field in the text above needs its warning here,
    // or the total no longer fits.
    EXPECT_EQ(log.Count(engine::LogSeverity::Warning), std::size(warnings));

    // Counted after "Win" was read, so it includes that template's object and measures only what
    // the next read adds.
    const std::size_t before = storage_.objects().size();
    try {
        // The unknown kind sits on a child, below a root that is fine by itself. That makes it a
        // test of clearing up objects that may already have been built when the fault is found.
        Read(R"({"name": "Bad", "children": [{"name": "Part", "components": [{"type": "Hologram"}]}]})", "Bad");
        // Reached only if Read did not throw; without this line the test would pass in silence.
        ADD_FAILURE() << "an unknown kind was read";
    } catch (const engine::StoredFormatError& e) {
        // Caught by hand instead of with EXPECT_THROW, because the text matters as well: it has to
        // name "Part", the object that holds the unknown type, and not just the template.
        EXPECT_EQ(std::string(e.what()), R"(Template 'Bad', object 'Part': unknown component type "Hologram")");
    }
    EXPECT_EQ(storage_.objects().size(), before) << "nothing of the failed template stays";
    // "Win" is in the same storage scene as the failed template, so clearing up must remove only
    // the objects of "Bad".
    EXPECT_TRUE(root->GetComponent<engine::Camera>()) << "the other template stands";
    // A failed read must not block the next one. This text gives no "name" for its root, which is
    // accepted, and Read falls back to its default template name "T".
    EXPECT_TRUE(Read(R"({"components": [{"type": "Canvas"}]})")) << "and the next one loads";
}

}  // namespace
}  // namespace qor
