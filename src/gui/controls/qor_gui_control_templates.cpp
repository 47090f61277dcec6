/*
 * Teaches the object template system to build the interface components from content. The tables
 * pair each described member with the key content uses for it, and chain to a base description so
 * that shared keys are written once. Two template forms convert values whose content shape differs
 * from the member's type. Keys that no member can take directly, such as a control's place in its
 * composite or a text's localisation, go to small reader functions that rely on the described
 * fields being filled already. RegisterGuiControlTemplates joins tables and readers kind by kind,
 * and UnregisterGuiControlTemplates takes the same kinds out again.
 */
#include "gui/controls/qor_gui_control_templates.h"

#include <algorithm>

#include "animation/qor_animation_asset_types.h"
#include "foundation/defs/def_describe.h"
#include "foundation/defs/def_template_kind.h"
#include "foundation/defs/qor_audio_event.h"
#include "foundation/engine_math/fconvert.h"
#include "foundation/errors/errors.h"
#include "foundation/util/utf16.h"
#include "gui/controls/input/qor_gui_follow.h"
#include "gui/controls/input/qor_gui_input_field.h"
#include "gui/controls/input/qor_on_screen_controls.h"
#include "gui/controls/layout/qor_gui_layout.h"
#include "gui/controls/layout/qor_gui_letter_spacing.h"
#include "gui/controls/mesh/qor_gui_custom_mesh.h"
#include "gui/controls/mesh/qor_gui_material_animation.h"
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
#include "gui/tween/section_fields.h"
#include "gui/tween/trigger_section.h"
#include "platform/engine/assets/object_template.h"
#include "platform/engine/base/engine_error.h"
#include "platform/engine/canvas/ui_particle_renderer.h"
#include "platform/webview/web_view.h"

namespace qor {

// A fixed-point colour is written as the engine colour it converts from.
template <>
struct QorTemplateForm<FColor> {
    using Stored = engine::Color;
    // Content never spells out fixed-point numbers: the reader fills a Stored value, and this
    // turns it into the member's type. The specialisation has to be declared before anything
    // instantiates the form for FColor, which is why it stands ahead of the field tables.
    static FColor From(const engine::Color& c) { return FixedMathExtension::ToFColor(c); }
};

}  // namespace qor

// The designer fields of the interface kinds, under the names content gives them.
QOR_DEF(qor::Graphic, "Graphic", void, QOR_FIELD_AS(m_Material, "material", qor::mark::nonPublic),
        QOR_FIELD_AS(m_Color, "color", qor::mark::nonPublic),
        QOR_FIELD_AS(m_RaycastTarget, "raycastTarget", qor::mark::nonPublic));
// The third argument names the description this one builds on, with void for none. Keys of the
// base are accepted as well, so "maskable" is listed once here and serves the kinds below that
// name MaskableGraphic as their base.
QOR_DEF(qor::MaskableGraphic, "MaskableGraphic", qor::Graphic,
        QOR_FIELD_AS(m_Maskable, "maskable", qor::mark::nonPublic));
// "type" names the kind, so the image's own type is "imageType".
QOR_DEF(qor::Image, "Image", qor::MaskableGraphic, QOR_FIELD_AS(m_Sprite, "sprite", qor::mark::nonPublic),
        QOR_FIELD_AS(m_Type, "imageType", qor::mark::nonPublic),
        QOR_FIELD_AS(m_PreserveAspect, "preserveAspect", qor::mark::nonPublic),
        QOR_FIELD_AS(m_FillCenter, "fillCenter", qor::mark::nonPublic),
        QOR_FIELD_AS(m_FillMethod, "fillMethod", qor::mark::nonPublic),
        QOR_FIELD_AS(m_FillAmount, "fillAmount", qor::mark::nonPublic),
        QOR_FIELD_AS(m_FillClockwise, "fillClockwise", qor::mark::nonPublic),
        QOR_FIELD_AS(m_FillOrigin, "fillOrigin", qor::mark::nonPublic),
        QOR_FIELD_AS(m_UseSpriteMesh, "useSpriteMesh", qor::mark::nonPublic),
        QOR_FIELD_AS(m_PixelsPerUnitMultiplier, "pixelsPerUnitMultiplier", qor::mark::nonPublic));
// QOR_FIELD uses the member's own name as the key, whereas QOR_FIELD_AS gives the key separately.
// Renaming a member listed with QOR_FIELD therefore changes what content has to write. The font
// itself has no key in this table, which is why ReadRichText has to supply one.
QOR_DEF(qor::FontData, "FontData", void, QOR_FIELD(fontSize), QOR_FIELD(fontStyle), QOR_FIELD(bestFit),
        QOR_FIELD(minSize), QOR_FIELD(maxSize), QOR_FIELD(alignment), QOR_FIELD(alignByGeometry), QOR_FIELD(richText),
        QOR_FIELD(horizontalOverflow), QOR_FIELD(verticalOverflow), QOR_FIELD(lineSpacing));
// A worked count of the chain: a raw image takes six keys, its own two, "maskable" from
// MaskableGraphic and "material", "color" and "raycastTarget" from Graphic.
QOR_DEF(qor::RawImage, "RawImage", qor::MaskableGraphic, QOR_FIELD_AS(m_Texture, "texture", qor::mark::nonPublic),
        QOR_FIELD_AS(m_UVRect, "uvRect", qor::mark::nonPublic));
// The font settings sit in a nested "fontData" object read through the FontData table.
// "localized", "textKey" and "fontKey" are missing here because they are no members to fill;
// ReadTextLocalization handles them.
QOR_DEF(qor::Text, "Text", qor::MaskableGraphic, QOR_FIELD_AS(m_Text, "text", qor::mark::nonPublic),
        QOR_FIELD_AS(m_FontData, "fontData", qor::mark::nonPublic));
// Adds no key of its own to Text. What sets the kind apart is its reader, ReadRichText, which also
// makes sure that there is a font.
QOR_DEF(qor::RichText, "RichText", qor::Text);
QOR_DEF(qor::engine::UIParticleRenderer, "UIParticleRenderer", void, QOR_FIELD(particles));
QOR_DEF(qor::QorGuiParentSizeFitter, "QorGuiParentSizeFitter", void, QOR_FIELD(horizontal), QOR_FIELD(vertical));
QOR_DEF(qor::Mask, "Mask", void, QOR_FIELD_AS(m_ShowMaskGraphic, "showMaskGraphic", qor::mark::nonPublic));
// An empty field list still gives the kind its content name, so an object can carry it with
// nothing to set.
QOR_DEF(qor::RectMask2D, "RectMask2D", void);
QOR_DEF(qor::Shadow, "Shadow", void, QOR_FIELD_AS(m_EffectColor, "effectColor", qor::mark::nonPublic),
        QOR_FIELD_AS(m_EffectDistance, "effectDistance", qor::mark::nonPublic),
        QOR_FIELD_AS(m_UseGraphicAlpha, "useGraphicAlpha", qor::mark::nonPublic));
// Takes the three effect keys of Shadow unchanged, so a key added to Shadow reaches outlines too.
QOR_DEF(qor::Outline, "Outline", qor::Shadow);
QOR_DEF(qor::PositionAsUV1, "PositionAsUV1", void);
// The settings for the different scale modes stand side by side. Nothing in the table ties a key
// to the "uiScaleMode" chosen, so content may give them in any combination.
QOR_DEF(qor::CanvasScaler, "CanvasScaler", void, QOR_FIELD_AS(m_UiScaleMode, "uiScaleMode", qor::mark::nonPublic),
        QOR_FIELD_AS(m_ReferencePixelsPerUnit, "referencePixelsPerUnit", qor::mark::nonPublic),
        QOR_FIELD_AS(m_ScaleFactor, "scaleFactor", qor::mark::nonPublic),
        QOR_FIELD_AS(m_ReferenceResolution, "referenceResolution", qor::mark::nonPublic),
        QOR_FIELD_AS(m_ScreenMatchMode, "screenMatchMode", qor::mark::nonPublic),
        QOR_FIELD_AS(m_MatchWidthOrHeight, "matchWidthOrHeight", qor::mark::nonPublic),
        QOR_FIELD_AS(m_PhysicalUnit, "physicalUnit", qor::mark::nonPublic),
        QOR_FIELD_AS(m_FallbackScreenDPI, "fallbackScreenDPI", qor::mark::nonPublic),
        QOR_FIELD_AS(m_DefaultSpriteDPI, "defaultSpriteDPI", qor::mark::nonPublic),
        QOR_FIELD_AS(m_DynamicPixelsPerUnit, "dynamicPixelsPerUnit", qor::mark::nonPublic));
QOR_DEF(qor::LayoutElement, "LayoutElement", void, QOR_FIELD_AS(m_IgnoreLayout, "ignoreLayout", qor::mark::nonPublic),
        QOR_FIELD_AS(m_MinWidth, "minWidth", qor::mark::nonPublic),
        QOR_FIELD_AS(m_MinHeight, "minHeight", qor::mark::nonPublic),
        QOR_FIELD_AS(m_PreferredWidth, "preferredWidth", qor::mark::nonPublic),
        QOR_FIELD_AS(m_PreferredHeight, "preferredHeight", qor::mark::nonPublic),
        QOR_FIELD_AS(m_FlexibleWidth, "flexibleWidth", qor::mark::nonPublic),
        QOR_FIELD_AS(m_FlexibleHeight, "flexibleHeight", qor::mark::nonPublic),
        QOR_FIELD_AS(m_LayoutPriority, "layoutPriority", qor::mark::nonPublic));
// Not a kind but a nested value: the table is what lets a layout group's "padding" be written as
// an object with four sides.
QOR_DEF(qor::RectOffset, "RectOffset", void, QOR_FIELD(left), QOR_FIELD(right), QOR_FIELD(top), QOR_FIELD(bottom));
// Serves only as a base: it is not registered, so content cannot ask for a plain LayoutGroup. The
// same holds for HorizontalOrVerticalLayoutGroup below.
QOR_DEF(qor::LayoutGroup, "LayoutGroup", void, QOR_FIELD_AS(m_Padding, "padding", qor::mark::nonPublic),
        QOR_FIELD_AS(m_ChildAlignment, "childAlignment", qor::mark::nonPublic));
QOR_DEF(qor::HorizontalOrVerticalLayoutGroup, "HorizontalOrVerticalLayoutGroup", qor::LayoutGroup,
        QOR_FIELD_AS(m_Spacing, "spacing", qor::mark::nonPublic),
        QOR_FIELD_AS(m_ChildForceExpandWidth, "childForceExpandWidth", qor::mark::nonPublic),
        QOR_FIELD_AS(m_ChildForceExpandHeight, "childForceExpandHeight", qor::mark::nonPublic),
        QOR_FIELD_AS(m_ChildControlWidth, "childControlWidth", qor::mark::nonPublic),
        QOR_FIELD_AS(m_ChildControlHeight, "childControlHeight", qor::mark::nonPublic),
        QOR_FIELD_AS(m_ChildScaleWidth, "childScaleWidth", qor::mark::nonPublic),
        QOR_FIELD_AS(m_ChildScaleHeight, "childScaleHeight", qor::mark::nonPublic),
        QOR_FIELD_AS(m_ReverseArrangement, "reverseArrangement", qor::mark::nonPublic));
// Row and column groups differ in type alone, not in keys. Each takes ten: eight from
// HorizontalOrVerticalLayoutGroup and two from LayoutGroup.
QOR_DEF(qor::HorizontalLayoutGroup, "HorizontalLayoutGroup", qor::HorizontalOrVerticalLayoutGroup);
QOR_DEF(qor::VerticalLayoutGroup, "VerticalLayoutGroup", qor::HorizontalOrVerticalLayoutGroup);
// Builds on LayoutGroup directly, so it declares a "spacing" of its own instead of inheriting the
// one used by rows and columns. "constraintCount" goes straight into the member here, past the
// setter, and the reader given at registration passes it through SetConstraintCount afterwards.
QOR_DEF(qor::GridLayoutGroup, "GridLayoutGroup", qor::LayoutGroup,
        QOR_FIELD_AS(m_StartCorner, "startCorner", qor::mark::nonPublic),
        QOR_FIELD_AS(m_StartAxis, "startAxis", qor::mark::nonPublic),
        QOR_FIELD_AS(m_CellSize, "cellSize", qor::mark::nonPublic),
        QOR_FIELD_AS(m_Spacing, "spacing", qor::mark::nonPublic),
        QOR_FIELD_AS(m_Constraint, "constraint", qor::mark::nonPublic),
        QOR_FIELD_AS(m_ConstraintCount, "constraintCount", qor::mark::nonPublic));
QOR_DEF(qor::ContentSizeFitter, "ContentSizeFitter", void,
        QOR_FIELD_AS(m_HorizontalFit, "horizontalFit", qor::mark::nonPublic),
        QOR_FIELD_AS(m_VerticalFit, "verticalFit", qor::mark::nonPublic));
QOR_DEF(qor::AspectRatioFitter, "AspectRatioFitter", void,
        QOR_FIELD_AS(m_AspectMode, "aspectMode", qor::mark::nonPublic),
        QOR_FIELD_AS(m_AspectRatio, "aspectRatio", qor::mark::nonPublic));
QOR_DEF(qor::EventSystem, "EventSystem", void,
        QOR_FIELD_AS(m_sendNavigationEvents, "sendNavigationEvents", qor::mark::nonPublic),
        QOR_FIELD_AS(m_DragThreshold, "dragThreshold", qor::mark::nonPublic));
QOR_DEF(qor::EventTrigger, "EventTrigger", void);
QOR_DEF(qor::GraphicRaycaster, "GraphicRaycaster", void,
        QOR_FIELD_AS(m_IgnoreReversedGraphics, "ignoreReversedGraphics", qor::mark::nonPublic),
        QOR_FIELD_AS(m_BlockingObjects, "blockingObjects", qor::mark::nonPublic));
QOR_DEF(qor::PhysicsRaycaster, "PhysicsRaycaster", void,
        QOR_FIELD_AS(m_EventCamera, "eventCamera", qor::mark::nonPublic),
        QOR_FIELD_AS(m_EventMask, "eventMask", qor::mark::nonPublic),
        QOR_FIELD_AS(m_MaxRayIntersections, "maxRayIntersections", qor::mark::nonPublic));
// Shares the camera, mask and intersection keys of PhysicsRaycaster; only the type that gets built
// differs.
QOR_DEF(qor::Physics2DRaycaster, "Physics2DRaycaster", qor::PhysicsRaycaster);
QOR_DEF(qor::BaseInput, "BaseInput", void);
QOR_DEF(qor::QorInputModule, "QorInputModule", void, QOR_FIELD(pointActionPath), QOR_FIELD(clickActionPath));
QOR_DEF(qor::StandaloneInputModule, "StandaloneInputModule", void, QOR_FIELD(horizontalAxis), QOR_FIELD(verticalAxis),
        QOR_FIELD(submitButton), QOR_FIELD(cancelButton), QOR_FIELD(inputActionsPerSecond), QOR_FIELD(repeatDelay),
        QOR_FIELD(forceModuleActive));
QOR_DEF(qor::TouchInputModule, "TouchInputModule", void, QOR_FIELD(forceModuleActive));
QOR_DEF(qor::QorTweenManagerTrigger, "QorTweenManagerTrigger", void, QOR_FIELD(onEnableAnimation));
// Content writes these values by the names listed. An enumerator added to the type has no name in
// content until it is added to this list as well.
QOR_DEF_ENUM(qor::QorGuiAnimationType, QOR_ENUM_VALUE(Animator), QOR_ENUM_VALUE(Tween));
// "type" is free to use here because this is a nested value and not a kind. Only an object that
// names its kind has to keep the key clear, as Image does with "imageType". Hint below uses "type"
// in the same way.
QOR_DEF(qor::QorGuiAnimationInfo, "QorGuiAnimationInfo", void, QOR_FIELD(name), QOR_FIELD(type), QOR_FIELD(duration));
QOR_DEF(qor::QorGuiControl::CustomSoundEvent, "CustomSoundEvent", void, QOR_FIELD(name), QOR_FIELD(event),
        QOR_FIELD(eventId));
QOR_DEF_ENUM(qor::QorGuiControl::HintType, QOR_ENUM_VALUE(Image), QOR_ENUM_VALUE(ExistingObject),
             QOR_ENUM_VALUE(Template));
// The hint's objects are paths within the template, as every object reference is.
QOR_DEF(qor::QorGuiControl::Hint, "Hint", void, QOR_FIELD(show), QOR_FIELD(type), QOR_FIELD(image),
        QOR_FIELD(existingObject), QOR_FIELD(templateObject), QOR_FIELD(overrideTransform), QOR_FIELD(anchorMin),
        QOR_FIELD(anchorMax), QOR_FIELD(sizeDelta), QOR_FIELD(pivot), QOR_FIELD(anchoredPosition),
        QOR_FIELD(nativeSize));
// The root of the control descriptions: its twelve keys reach every kind whose chain leads here.
// "reference" and "prototype" are left out on purpose of the table, since they change the
// composite above the control and not a member of the control; ReadReference deals with them.
QOR_DEF(qor::QorGuiControl, "QorGuiControl", void, QOR_FIELD(searchId), QOR_FIELD(indexNumber), QOR_FIELD(active),
        QOR_FIELD(onShowSoundEvents), QOR_FIELD(onHideSoundEvents), QOR_FIELD(customSoundEvents),
        QOR_FIELD(onShowAnimation), QOR_FIELD(onHideAnimation), QOR_FIELD(onEnterAnimation), QOR_FIELD(onExitAnimation),
        QOR_FIELD(commonAnimations), QOR_FIELD(hint));
// These members carry the m_ prefix but no nonPublic mark. The mark is set field by field and does
// not follow from the prefix, so check how the member is declared when adding one.
QOR_DEF(qor::ColorBlock, "ColorBlock", void, QOR_FIELD_AS(m_NormalColor, "normalColor"),
        QOR_FIELD_AS(m_HighlightedColor, "highlightedColor"), QOR_FIELD_AS(m_PressedColor, "pressedColor"),
        QOR_FIELD_AS(m_SelectedColor, "selectedColor"), QOR_FIELD_AS(m_DisabledColor, "disabledColor"),
        QOR_FIELD_AS(m_ColorMultiplier, "colorMultiplier"), QOR_FIELD_AS(m_FadeDuration, "fadeDuration"));
QOR_DEF(qor::Navigation, "Navigation", void, QOR_FIELD_AS(m_Mode, "mode"), QOR_FIELD_AS(m_SelectOnUp, "selectOnUp"),
        QOR_FIELD_AS(m_SelectOnDown, "selectOnDown"), QOR_FIELD_AS(m_SelectOnLeft, "selectOnLeft"),
        QOR_FIELD_AS(m_SelectOnRight, "selectOnRight"));
QOR_DEF(qor::SpriteState, "SpriteState", void, QOR_FIELD_AS(m_HighlightedSprite, "highlightedSprite"),
        QOR_FIELD_AS(m_PressedSprite, "pressedSprite"), QOR_FIELD_AS(m_SelectedSprite, "selectedSprite"),
        QOR_FIELD_AS(m_DisabledSprite, "disabledSprite"));
QOR_DEF(qor::AnimationTriggers, "AnimationTriggers", void, QOR_FIELD_AS(m_NormalTrigger, "normalTrigger"),
        QOR_FIELD_AS(m_HighlightedTrigger, "highlightedTrigger"), QOR_FIELD_AS(m_PressedTrigger, "pressedTrigger"),
        QOR_FIELD_AS(m_SelectedTrigger, "selectedTrigger"), QOR_FIELD_AS(m_DisabledTrigger, "disabledTrigger"));
QOR_DEF(qor::Selectable::QorTweenManagerState, "QorTweenManagerState", void, QOR_FIELD(normal), QOR_FIELD(pressed),
        QOR_FIELD(selected), QOR_FIELD(disabled));
// Colours, sprites, animation triggers and tween states can all be given, whatever "transition"
// says, as the table does not link them. Selectable is itself not registered; it exists as the
// base of buttons, toggles, dropdowns, scroll bars, sliders and input fields.
QOR_DEF(qor::Selectable, "Selectable", qor::QorGuiControl,
        QOR_FIELD_AS(m_Navigation, "navigation", qor::mark::nonPublic),
        QOR_FIELD_AS(m_Transition, "transition", qor::mark::nonPublic),
        QOR_FIELD_AS(m_Colors, "colors", qor::mark::nonPublic),
        QOR_FIELD_AS(m_SpriteState, "spriteState", qor::mark::nonPublic),
        QOR_FIELD_AS(m_AnimationTriggers, "animationTriggers", qor::mark::nonPublic),
        QOR_FIELD_AS(m_QorTweenManagerState, "qorTweenManagerState", qor::mark::nonPublic),
        QOR_FIELD_AS(m_Interactable, "interactable", qor::mark::nonPublic),
        QOR_FIELD_AS(m_TargetGraphic, "targetGraphic", qor::mark::nonPublic));
// Needs no key of its own. A button takes twenty field keys, eight from Selectable and twelve from
// QorGuiControl, and besides them "reference" or "prototype" through its registration.
QOR_DEF(qor::QorGuiButton, "QorGuiButton", qor::Selectable);
QOR_DEF(qor::Toggle, "Toggle", qor::Selectable, QOR_FIELD(toggleTransition), QOR_FIELD(graphic),
        QOR_FIELD_AS(m_Group, "group", qor::mark::nonPublic), QOR_FIELD_AS(m_IsOn, "isOn", qor::mark::nonPublic));
// Described without a base, so unlike Toggle it is no control in these tables. It is registered
// through Kinds and takes neither "reference" nor "prototype".
QOR_DEF(qor::ToggleGroup, "ToggleGroup", void, QOR_FIELD_AS(m_AllowSwitchOff, "allowSwitchOff", qor::mark::nonPublic));
// The shape of one entry in a dropdown's "options" list, which ReadDropdown reads into a vector of
// these. It is never registered as a kind.
QOR_DEF(qor::Dropdown::OptionData, "OptionData", void, QOR_FIELD_AS(m_Text, "text"), QOR_FIELD_AS(m_Image, "image"));
// In contrast to OptionData this one is a registered kind, listed in Kinds, so an object in a
// template can carry it.
QOR_DEF(qor::Dropdown::DropdownItem, "DropdownItem", void, QOR_FIELD_AS(m_Text, "text"), QOR_FIELD_AS(m_Image, "image"),
        QOR_FIELD_AS(m_RectTransform, "rectTransform"), QOR_FIELD_AS(m_Toggle, "toggle"));
// "options" has no entry because the list must go through SetOptions. "value" is an ordinary
// field, and ReadDropdown counts on it being in place when the options arrive.
QOR_DEF(qor::Dropdown, "Dropdown", qor::Selectable, QOR_FIELD_AS(m_Template, "template", qor::mark::nonPublic),
        QOR_FIELD_AS(m_CaptionText, "captionText", qor::mark::nonPublic),
        QOR_FIELD_AS(m_CaptionImage, "captionImage", qor::mark::nonPublic),
        QOR_FIELD_AS(m_ItemText, "itemText", qor::mark::nonPublic),
        QOR_FIELD_AS(m_ItemImage, "itemImage", qor::mark::nonPublic),
        QOR_FIELD_AS(m_Value, "value", qor::mark::nonPublic),
        QOR_FIELD_AS(m_AlphaFadeSpeed, "alphaFadeSpeed", qor::mark::nonPublic));
QOR_DEF(qor::QorGuiContainer, "QorGuiContainer", qor::QorGuiControl, QOR_FIELD(worldPositionStay));
QOR_DEF(qor::QorGuiPane, "QorGuiPane", qor::QorGuiControl);
QOR_DEF(qor::QorGuiDynamicText, "QorGuiDynamicText", qor::QorGuiControl, QOR_FIELD(text));
QOR_DEF(qor::QorGuiDynamicRichText, "QorGuiDynamicRichText", qor::QorGuiControl, QOR_FIELD(text));
QOR_DEF(qor::QorGuiDynamicTypewriterText, "QorGuiDynamicTypewriterText", qor::QorGuiControl, QOR_FIELD(text),
        QOR_FIELD(characterInterval));
QOR_DEF(qor::QorGuiDynamicTypewriterRichText, "QorGuiDynamicTypewriterRichText", qor::QorGuiControl, QOR_FIELD(text),
        QOR_FIELD(characterInterval));
// Has no base in its description, although its neighbours build on QorGuiControl. It is
// accordingly registered through PlainKinds and cannot be named in a composite.
QOR_DEF(qor::QorGuiDynamicRichLinkText, "QorGuiDynamicRichLinkText", void);
QOR_DEF(qor::QorGuiDynamicImage, "QorGuiDynamicImage", qor::QorGuiControl, QOR_FIELD(image));
// "localized" is an ordinary field of this control. On a Text the same key is handled by
// ReadTextLocalization together with the two localisation keys, so the two must not be confused
// when either changes.
QOR_DEF(qor::QorGuiDynamicAsyncImage, "QorGuiDynamicAsyncImage", qor::QorGuiControl, QOR_FIELD(localized),
        QOR_FIELD(key), QOR_FIELD(image), QOR_FIELD(usePlaceholder), QOR_FIELD(placeholderSprite));
QOR_DEF(qor::QorGuiParticle, "QorGuiParticle", qor::QorGuiControl, QOR_FIELD(particle), QOR_FIELD(autoPlay));
QOR_DEF(qor::QorGuiPlaceHolder, "QorGuiPlaceHolder", qor::QorGuiControl, QOR_FIELD(transitionTime));
// Adds no key, yet it is the type ReadReference looks for above an object. Custom controls,
// windows, scroll rects and finger-following controls are described on top of it and so can
// collect named children and prototypes.
QOR_DEF(qor::QorGuiCompositeControl, "QorGuiCompositeControl", qor::QorGuiControl);
QOR_DEF(qor::QorGuiCustomControl, "QorGuiCustomControl", qor::QorGuiCompositeControl, QOR_FIELD(luaTableName));
QOR_DEF(qor::QorGuiWindow, "QorGuiWindow", qor::QorGuiCustomControl);
QOR_DEF(qor::QorGuiImageMotionControl, "QorGuiImageMotionControl", void);
QOR_DEF(qor::QorGuiControlReference, "QorGuiControlReference", void, QOR_FIELD(name), QOR_FIELD(control));
// A group has its controls written out as a list of name and control pairs. That is the reverse of
// a composite, whose lists grow as each child announces itself through ReadReference.
QOR_DEF(qor::QorGuiGroup, "QorGuiGroup", void, QOR_FIELD(controlReferences), QOR_FIELD(indexNumber));
QOR_DEF_ENUM(qor::QorGuiSafeAreaPanel::ConformPolicy, QOR_ENUM_VALUE(NotchSide), QOR_ENUM_VALUE(BothSide));
QOR_DEF(qor::QorGuiSafeAreaPanel, "QorGuiSafeAreaPanel", qor::QorGuiControl, QOR_FIELD(conformX), QOR_FIELD(policy),
        QOR_FIELD(conformY));
QOR_DEF(qor::QorGuiButtonGroup, "QorGuiButtonGroup", qor::QorGuiControl, QOR_FIELD(disableAutoSelect),
        QOR_FIELD(buttons));
QOR_DEF(qor::QorGuiScrollBar, "QorGuiScrollBar", qor::Selectable,
        QOR_FIELD_AS(m_HandleRect, "handleRect", qor::mark::nonPublic),
        QOR_FIELD_AS(m_Direction, "direction", qor::mark::nonPublic),
        QOR_FIELD_AS(m_Value, "value", qor::mark::nonPublic), QOR_FIELD_AS(m_Size, "size", qor::mark::nonPublic),
        QOR_FIELD_AS(m_NumberOfSteps, "numberOfSteps", qor::mark::nonPublic));
QOR_DEF(qor::QorGuiSlider, "QorGuiSlider", qor::Selectable, QOR_FIELD_AS(m_FillRect, "fillRect", qor::mark::nonPublic),
        QOR_FIELD_AS(m_HandleRect, "handleRect", qor::mark::nonPublic),
        QOR_FIELD_AS(m_Direction, "direction", qor::mark::nonPublic),
        QOR_FIELD_AS(m_MinValue, "minValue", qor::mark::nonPublic),
        QOR_FIELD_AS(m_MaxValue, "maxValue", qor::mark::nonPublic),
        QOR_FIELD_AS(m_WholeNumbers, "wholeNumbers", qor::mark::nonPublic),
        QOR_FIELD_AS(m_Value, "value", qor::mark::nonPublic));
// "text" and "asteriskChar" are read as texts by the kind's reader.
QOR_DEF(qor::QorGuiInputField, "QorGuiInputField", qor::Selectable,
        QOR_FIELD_AS(m_TextComponent, "textComponent", qor::mark::nonPublic),
        QOR_FIELD_AS(m_Placeholder, "placeholder", qor::mark::nonPublic),
        QOR_FIELD_AS(m_ContentType, "contentType", qor::mark::nonPublic),
        QOR_FIELD_AS(m_InputType, "inputType", qor::mark::nonPublic),
        QOR_FIELD_AS(m_KeyboardType, "keyboardType", qor::mark::nonPublic),
        QOR_FIELD_AS(m_LineType, "lineType", qor::mark::nonPublic),
        QOR_FIELD_AS(m_HideMobileInput, "shouldHideMobileInput", qor::mark::nonPublic),
        QOR_FIELD_AS(m_CharacterValidation, "characterValidation", qor::mark::nonPublic),
        QOR_FIELD_AS(m_CharacterLimit, "characterLimit", qor::mark::nonPublic),
        QOR_FIELD_AS(m_CaretColor, "caretColor", qor::mark::nonPublic),
        QOR_FIELD_AS(m_CustomCaretColor, "customCaretColor", qor::mark::nonPublic),
        QOR_FIELD_AS(m_SelectionColor, "selectionColor", qor::mark::nonPublic),
        QOR_FIELD_AS(m_CaretBlinkRate, "caretBlinkRate", qor::mark::nonPublic),
        QOR_FIELD_AS(m_CaretWidth, "caretWidth", qor::mark::nonPublic),
        QOR_FIELD_AS(m_ReadOnly, "readOnly", qor::mark::nonPublic));
QOR_DEF(qor::QorGuiLayout, "QorGuiLayout", void, QOR_FIELD(root), QOR_FIELD(grow), QOR_FIELD(growFactor),
        QOR_FIELD(shrink), QOR_FIELD(flexDirection), QOR_FIELD(padding), QOR_FIELD(margin), QOR_FIELD(widthType),
        QOR_FIELD(heightType), QOR_FIELD(width), QOR_FIELD(height), QOR_FIELD(widthPercent), QOR_FIELD(heightPercent));
QOR_DEF(qor::QorGuiLayoutController, "QorGuiLayoutController", void);
QOR_DEF(qor::QorGuiLetterSpacing, "QorGuiLetterSpacing", void, QOR_FIELD_AS(m_spacing, "spacing", qor::mark::nonPublic),
        QOR_FIELD(useRichText));
// This table is also the source of QorScrollRectFieldKeys. A field added here is picked up by
// QorReadScrollRectFields with no further change, so make sure that its key does not clash with
// one that a caller of that function reads for itself.
QOR_DEF(qor::QorGuiScrollRect, "QorGuiScrollRect", qor::QorGuiCompositeControl, QOR_FIELD(content),
        QOR_FIELD(horizontal), QOR_FIELD(vertical), QOR_FIELD(movementType), QOR_FIELD(focusOffset),
        QOR_FIELD(elasticity), QOR_FIELD(inertia), QOR_FIELD(decelerationRate), QOR_FIELD(scrollSensitivity),
        QOR_FIELD_AS(m_Viewport, "viewport", qor::mark::nonPublic),
        QOR_FIELD_AS(m_HorizontalScrollbar, "horizontalScrollbar", qor::mark::nonPublic),
        QOR_FIELD_AS(m_VerticalScrollbar, "verticalScrollbar", qor::mark::nonPublic),
        QOR_FIELD_AS(m_HorizontalScrollbarVisibility, "horizontalScrollbarVisibility", qor::mark::nonPublic),
        QOR_FIELD_AS(m_VerticalScrollbarVisibility, "verticalScrollbarVisibility", qor::mark::nonPublic),
        QOR_FIELD_AS(m_HorizontalScrollbarSpacing, "horizontalScrollbarSpacing", qor::mark::nonPublic),
        QOR_FIELD_AS(m_VerticalScrollbarSpacing, "verticalScrollbarSpacing", qor::mark::nonPublic),
        QOR_FIELD(overrideGlobalFocusSettings), QOR_FIELD(autoSnap), QOR_FIELD(dragSwitchWight), QOR_FIELD(container));
// Builds on the whole scroll rect table, so the keys for content, viewport and scroll bars apply
// here too, with the cell and grid settings added.
QOR_DEF(qor::QorGuiRecyclableScrollRect, "QorGuiRecyclableScrollRect", qor::QorGuiScrollRect, QOR_FIELD(direction),
        QOR_FIELD(childAlignment), QOR_FIELD(isGrid), QOR_FIELD(flexible), QOR_FIELD(dimensions),
        QOR_FIELD(minCoverage), QOR_FIELD(minCoverageItemCount), QOR_FIELD(forceChildExpand), QOR_FIELD(cellSize),
        QOR_FIELD(spacing), QOR_FIELD(focusSpeed));
QOR_DEF(qor::QorGuiCutOut, "QorGuiCutOut", void, QOR_FIELD_AS(fitTarget_, "fitTarget", qor::mark::nonPublic),
        QOR_FIELD_AS(showUnmaskGraphic_, "showUnmaskGraphic", qor::mark::nonPublic),
        QOR_FIELD_AS(onlyForChildren_, "onlyForChildren", qor::mark::nonPublic), QOR_FIELD(fitOnLateUpdate));
// The key keeps the capital letter of the member, "InitByUser", unlike most keys in these tables.
QOR_DEF(qor::QorInfiniteScroll, "QorInfiniteScroll", void, QOR_FIELD(InitByUser));
// Vertex, mesh and custom mesh nest: the custom mesh's "mesh" is an object whose "vertices" are
// objects with "position" and "uv", beside a list of "indices". The two inner tables describe
// values only and are not registered.
QOR_DEF(qor::QorGuiVertex, "QorGuiVertex", void, QOR_FIELD(position), QOR_FIELD(uv));
QOR_DEF(qor::QorGuiMesh, "QorGuiMesh", void, QOR_FIELD(vertices), QOR_FIELD(indices));
QOR_DEF(qor::QorGuiCustomMesh, "QorGuiCustomMesh", qor::MaskableGraphic, QOR_FIELD_AS(texture_, "texture"),
        QOR_FIELD_AS(mesh_, "mesh"));
// The material animations are described without a base, so each lists its keys in full, even where
// two lists agree: VexaUIZavuvTraitAlpha and VexaUIZavuvTraitArc take the same four. A key meant
// for both has to be added twice.
QOR_DEF(qor::QorGuiMaterialAnimation_VexaUIAdd, "QorGuiMaterialAnimation_VexaUIAdd", void, QOR_FIELD(tintColor));
QOR_DEF(qor::QorGuiMaterialAnimation_VexaUIAlpha, "QorGuiMaterialAnimation_VexaUIAlpha", void, QOR_FIELD(tintColor));
QOR_DEF(qor::QorGuiMaterialAnimation_VexaUIZavuvTraitAdd, "QorGuiMaterialAnimation_VexaUIZavuvTraitAdd", void,
        QOR_FIELD(alphaCtrl), QOR_FIELD(selectAlphaCtrl));
QOR_DEF(qor::QorGuiMaterialAnimation_VexaUIZavuvTraitAlpha, "QorGuiMaterialAnimation_VexaUIZavuvTraitAlpha", void,
        QOR_FIELD(alphaCtrl), QOR_FIELD(alphaCtrl2), QOR_FIELD(riseCtrl), QOR_FIELD(sourceToTarget));
QOR_DEF(qor::QorGuiMaterialAnimation_VexaUIZavuvTraitArc, "QorGuiMaterialAnimation_VexaUIZavuvTraitArc", void,
        QOR_FIELD(alphaCtrl), QOR_FIELD(alphaCtrl2), QOR_FIELD(riseCtrl), QOR_FIELD(sourceToTarget));
QOR_DEF(qor::QorGuiMaterialAnimation_VexaUIZavuvTraitRing, "QorGuiMaterialAnimation_VexaUIZavuvTraitRing", void,
        QOR_FIELD(alphaCtrl), QOR_FIELD(tintColor), QOR_FIELD(selectAlphaCtrl), QOR_FIELD(selectTintColor));
QOR_DEF(qor::QorGuiMaterialAnimation_UI_HSV_Ctrl, "QorGuiMaterialAnimation_UI_HSV_Ctrl", void, QOR_FIELD(hue),
        QOR_FIELD(saturation), QOR_FIELD(value));
QOR_DEF(qor::SpecialWindow_RavudiVevedor_SetTexture, "SpecialWindow_RavudiVevedor_SetTexture", void);
// Not registered itself. It holds the keys common to QorGuiSkeleton and QorGuiGraphSkeleton, which
// differ in what drives them: an animation name with loop and time scale, or a graph.
QOR_DEF(qor::QorGuiSkeletonGraphic, "QorGuiSkeletonGraphic", qor::MaskableGraphic, QOR_FIELD(skeletonData),
        QOR_FIELD(grayMaterial), QOR_FIELD(scale), QOR_FIELD(alignToCenter));
QOR_DEF(qor::QorGuiSkeleton, "QorGuiSkeleton", qor::QorGuiSkeletonGraphic, QOR_FIELD(animationName), QOR_FIELD(loop),
        QOR_FIELD(timeScale), QOR_FIELD(color), QOR_FIELD(modifyColor),
        QOR_FIELD_AS(m_SkeletonColor, "skeletonColor", qor::mark::nonPublic));
QOR_DEF(qor::QorGuiGraphSkeleton, "QorGuiGraphSkeleton", qor::QorGuiSkeletonGraphic, QOR_FIELD(graph));
QOR_DEF(qor::QorGuiDynamicSkeleton, "QorGuiDynamicSkeleton", qor::QorGuiControl, QOR_FIELD(skeleton));
QOR_DEF(qor::QorGuiDynamicAsyncSkeleton, "QorGuiDynamicAsyncSkeleton", qor::QorGuiControl, QOR_FIELD(skeleton),
        QOR_FIELD(skeletonDataGUID));
QOR_DEF(qor::QorGuiDynamicAsyncGraphSkeleton, "QorGuiDynamicAsyncGraphSkeleton", qor::QorGuiControl,
        QOR_FIELD(skeleton), QOR_FIELD(skeletonDataGUID), QOR_FIELD(graphDataGUID));
// The colour and alpha keys of a gradient are separate lists with their own times, so the two need
// neither the same length nor matching times.
QOR_DEF(qor::engine::GradientColorKey, "GradientColorKey", void, QOR_FIELD(color), QOR_FIELD(time));
QOR_DEF(qor::engine::GradientAlphaKey, "GradientAlphaKey", void, QOR_FIELD(alpha), QOR_FIELD(time));
QOR_DEF_ENUM(qor::engine::GradientMode, QOR_ENUM_VALUE(Blend), QOR_ENUM_VALUE(Fixed));

namespace qor {

// A gradient is written as its keys and mode; the gradient orders the keys.
struct QorGradientFields {
    // Starts out empty. If content gives no keys, the empty list is handed to the gradient's
    // constructor as it is; nothing is filled in here. The same goes for the alpha keys.
    std::vector<engine::GradientColorKey> colorKeys;
    std::vector<engine::GradientAlphaKey> alphaKeys;
    // The mode of a gradient whose content leaves "mode" out.
    engine::GradientMode mode = engine::GradientMode::Blend;
};

// The gradient is built whole from its three parts by its constructor, so they are first gathered
// in a plain struct whose members a table can name. A member of type engine::Gradient is then read
// as that struct and converted.
template <>
struct QorTemplateForm<engine::Gradient> {
    using Stored = QorGradientFields;
    static engine::Gradient From(const Stored& g) { return engine::Gradient(g.colorKeys, g.alphaKeys, g.mode); }
};

}  // namespace qor

// It is the gathering struct that is described, under the content name "Gradient", and not
// engine::Gradient. The table stands outside the namespace like the others and after the struct,
// whose members it has to be able to name.
QOR_DEF(qor::QorGradientFields, "Gradient", void, QOR_FIELD(colorKeys), QOR_FIELD(alphaKeys), QOR_FIELD(mode));
// "gradient" depends on the template form and the table above, so this description has to stay
// below both.
QOR_DEF(qor::QorGuiImageMotionSettings, "QorGuiImageMotionSettings", void, QOR_FIELD(motionTime),
        QOR_FIELD(motionCurve), QOR_FIELD(gradient));
QOR_DEF(qor::QorGuiWebImage, "QorGuiWebImage", qor::QorGuiControl, QOR_FIELD(image));
QOR_DEF(qor::QorGuiWebView, "QorGuiWebView", qor::QorGuiControl);
QOR_DEF(qor::engine::WebView, "WebView", void);
QOR_DEF(qor::QorGuiFollowContainer, "QorGuiFollowContainer", qor::QorGuiContainer);
QOR_DEF(qor::QorGuiFollowFingerControl, "QorGuiFollowFingerControl", qor::QorGuiCustomControl, QOR_FIELD(restrictArea));
QOR_DEF(qor::QorGuiGestureBlocker, "QorGuiGestureBlocker", void, QOR_FIELD(blockFlags));
QOR_DEF(qor::QorOnScreenButton, "QorOnScreenButton", void, QOR_FIELD_AS(m_ControlPath, "controlPath"));
// Two renamed members, but only the movement range is marked nonPublic; the control path is not,
// just as on QorOnScreenButton.
QOR_DEF(qor::QorOnScreenStick, "QorOnScreenStick", void, QOR_FIELD(deadzoneMin), QOR_FIELD(handle),
        QOR_FIELD_AS(m_MovementRange, "movementRange", qor::mark::nonPublic),
        QOR_FIELD_AS(m_ControlPath, "controlPath"));

namespace qor {

namespace {

using engine::ObjectTemplates;

// A named child ("reference") or a prototype ("prototype") of the composite
// nearest above the object: parents are read before their children, so that
// composite is already there, and a nested composite's own children stay its own.
void ReadReference(QorGuiControl& control, const engine::TemplateFields& f) {
    // A missing key and an empty string both come out as empty here, so writing "reference": "" is
    // the same as leaving it out.
    const std::string reference = f.String("reference", "");
    const std::string prototype = f.String("prototype", "");
    // A control that asks for no place is left alone, and only then may it stand where there is no
    // composite above it.
    if (reference.empty() && prototype.empty()) return;
    // One control makes one entry in one list. Giving both keys is refused outright, so neither
    // name is dropped silently.
    if (!reference.empty() && !prototype.empty())
        throw FormatError("a control is either a \"reference\" or a \"prototype\"");
    QorGuiCompositeControl* composite = nullptr;
    // The climb begins at the parent, so a control that is itself a composite is entered in the
    // one above it and not in itself. With window > plain object > custom control > button, the
    // button's name goes to the custom control, while the custom control's own name passes the
    // plain object and goes to the window.
    for (engine::Transform* t = control.transform().parent(); t != nullptr && composite == nullptr; t = t->parent())
        composite = FindGuiHost<QorGuiCompositeControl>(t->gameObject());
    // Reached when the climb runs past the topmost object. Exactly one key is set by now, so
    // testing "reference" for emptiness is enough to name the right one in the message.
    if (composite == nullptr)
        throw FormatError("\"" + std::string(reference.empty() ? "prototype" : "reference") +
                          "\" needs a composite control above the object");
    // The same test picks the list: "reference": "title" adds an entry named title to
    // controlReferences, and "prototype": "row" adds one named row to prefabReferences.
    auto& list = reference.empty() ? composite->prefabReferences : composite->controlReferences;
    // Entries are appended in the order the objects are read, and a repeated name is not looked
    // for: it gives two entries.
    list.push_back({reference.empty() ? prototype : reference, engine::Handle<QorGuiControl>::Of(control)});
}

// Every control takes its place in its composite besides its fields.
template <class T>
void RegisterControl() {
    // Covers controls that need nothing beyond their fields and their place in a composite. A kind
    // with a reader of its own, such as Dropdown or QorGuiInputField, is registered directly
    // instead; it has to list "reference" and "prototype" itself and call ReadReference from its
    // reader.
    QorRegisterControlTemplateKind<T>();
}

// Options are a list of the list's own objects; the caption shows the value read.
void ReadDropdown(Dropdown& dropdown, const engine::TemplateFields& f) {
    // Walks the keys because the raw value of "options" is needed, and the walk is what hands it
    // over. If content has no such key, SetOptions is not called at all.
    f.ForEachKey([&](const std::string& key, engine::TemplateValue value) {
        if (key != "options") return;
        std::vector<Dropdown::OptionData> options;
        // The options are read into a local list and moved in only when the read reports success;
        // otherwise the dropdown keeps the options it had.
        if (detail_template_kind::Reader(f).Read(value, options, key)) dropdown.SetOptions(std::move(options));
    });
    // Stands outside the walk so that the control takes its place once, whether or not it has
    // options.
    ReadReference(dropdown, f);
}

// A text is localised by "localized", its "textKey" and "fontKey" (texts).
template <class T>
void ReadTextLocalization(T& text, const engine::TemplateFields& f) {
    // The three keys default to off and empty, so a text that mentions none of them is left
    // untouched.
    const bool localized = f.Bool("localized", false);
    const std::string textKey = f.String("textKey", "");
    const std::string fontKey = f.String("fontKey", "");
    // Any one of the three is enough. Content with just "textKey": "menu.title" still records that
    // key, along with localized as false and an empty font key, so a key is not lost because the
    // switch is off.
    if (localized || !textKey.empty() || !fontKey.empty())
        text.SetDesignerLocalization(localized, QorLocalizationKeyRef{textKey}, QorLocalizationKeyRef{fontKey});
}

// Templates name no fonts; a rich text lays its links out in the built-in one.
void ReadRichText(RichText& text, const engine::TemplateFields& f) {
    ReadTextLocalization(text, f);
    // A font that is already set is kept; the default is only a fallback.
    if (!text.font()) text.AssignDefaultFont();
}

using Kinds = QorTemplateKinds<Image, Mask, RectMask2D, Shadow, Outline, PositionAsUV1, CanvasScaler, LayoutElement,
                               HorizontalLayoutGroup, VerticalLayoutGroup, ContentSizeFitter, AspectRatioFitter,
                               EventSystem, EventTrigger, GraphicRaycaster, QorInputModule, QorTweenManager,
                               ToggleGroup, QorGuiImageMotionControl, QorGuiCutOut, QorInfiniteScroll, RawImage,
                               PhysicsRaycaster, Physics2DRaycaster, BaseInput, StandaloneInputModule, TouchInputModule,
                               QorTweenManagerTrigger, Dropdown::DropdownItem, QorGuiGroup>;

// The content type sets what it implies; the text is validated as set.
void ReadInputField(QorGuiInputField& field, const engine::TemplateFields& f) {
    // Depends on "contentType" having been read as a field, and has to come before the text is
    // set, because the text is checked under the settings this puts in place.
    field.EnforceContentType();
    // Content holds ordinary strings while the field works in UTF-16, so both texts are converted
    // here. With no "asteriskChar" given, the mask is "*".
    const std::u16string asterisk = ToUtf16(f.String("asteriskChar", "*"));
    // The mask is a single UTF-16 unit, so only the first counts: "ab" gives a. A character
    // outside the basic plane takes two units, for example U+1F512 becomes D83D DD12; half of such
    // a pair is no character, so the call is skipped and the field keeps the mask it has. An empty
    // string is skipped too, which also keeps the index in range.
    if (!asterisk.empty() && !IsSurrogate(asterisk[0])) field.SetAsteriskChar(asterisk[0]);
    // Runs even when "text" is absent, in which case the field is set to an empty text.
    field.SetTextWithoutNotify(ToUtf16(f.String("text", "")));
    ReadReference(field, f);
}

// Kinds without a place in a composite.
using PlainKinds =
    QorTemplateKinds<engine::UIParticleRenderer, QorGuiParentSizeFitter, QorGuiDynamicRichLinkText, QorGuiCustomMesh,
                     QorGuiMaterialAnimation_VexaUIAdd, QorGuiMaterialAnimation_VexaUIAlpha,
                     QorGuiMaterialAnimation_VexaUIZavuvTraitAdd, QorGuiMaterialAnimation_VexaUIZavuvTraitAlpha,
                     QorGuiMaterialAnimation_VexaUIZavuvTraitArc, QorGuiMaterialAnimation_VexaUIZavuvTraitRing,
                     QorGuiMaterialAnimation_UI_HSV_Ctrl, SpecialWindow_RavudiVevedor_SetTexture, QorGuiLayout,
                     QorGuiLayoutController, QorGuiLetterSpacing, QorGuiSkeleton, QorGuiGraphSkeleton,
                     QorGuiGestureBlocker, QorOnScreenButton, QorOnScreenStick, QorGuiImageMotionSettings,
                     engine::WebView>;

}  // namespace

// ReadReference lives in the unnamed namespace and cannot be called from other source files; this
// is its way out, for readers of control kinds defined elsewhere.
void QorReadControlReference(QorGuiControl& control, const engine::TemplateFields& f) { ReadReference(control, f); }

// The names are gathered from the field table on the first call and kept for the life of the
// program, so the reference stays valid and later calls cost nothing more. Initialising a local
// static is thread-safe in C++.
const std::vector<std::string>& QorScrollRectFieldKeys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> out;
        QorForEachFieldDesc<QorGuiScrollRect>([&](const auto& f) { out.emplace_back(f.name); });
        return out;
    }();
    return keys;
}

// For a caller whose template object holds the scroll rect's keys mixed with others. Keys outside
// the list are passed over without an error, which leaves it to the caller to deal with them.
void QorReadScrollRectFields(QorGuiScrollRect& view, const engine::TemplateFields& f) {
    const std::vector<std::string>& keys = QorScrollRectFieldKeys();
    detail_template_kind::Reader reader(f);
    // The walk follows the keys present in content and not the fields of the view, so a field that
    // content does not mention keeps its value.
    f.ForEachKey([&](const std::string& key, engine::TemplateValue value) {
        if (std::find(keys.begin(), keys.end(), key) != keys.end()) reader.Member(view, key, value, key);
    });
}

// Each kind registered here is also taken out in UnregisterGuiControlTemplates. A kind added by a
// line of its own needs a line there too, while one added to Kinds or PlainKinds is covered in
// both places by the list.
void RegisterGuiControlTemplates() {
    // These kinds are fully served by their field tables, so the list is registered in one go with
    // no extra reader.
    Kinds::Register();
    // Below a minimum of one cell a row the grid cannot lay out.
    QorRegisterTemplateKind<GridLayoutGroup>(
        {{}, [](GridLayoutGroup& g, const engine::TemplateFields&) { g.SetConstraintCount(g.constraintCount()); }});
    // Controls go through RegisterControl and not into the Kinds list, as they would otherwise
    // have no way to take "reference" or "prototype".
    RegisterControl<QorGuiPane>();
    RegisterControl<QorGuiButton>();
    RegisterControl<Toggle>();
    RegisterControl<QorGuiCustomControl>();
    RegisterControl<QorGuiWindow>();
    RegisterControl<QorGuiContainer>();
    RegisterControl<QorGuiScrollBar>();
    RegisterControl<QorGuiSlider>();
    RegisterControl<QorGuiFollowContainer>();
    RegisterControl<QorGuiFollowFingerControl>();
    RegisterControl<QorGuiScrollRect>();
    RegisterControl<QorGuiRecyclableScrollRect>();
    // The inner braces name the keys that the reader asks for and no table describes; the function
    // after them is the reader. The two belong together, so a key newly read in
    // ReadTextLocalization has to be added to this list and to the one for RichText.
    QorRegisterTemplateKind<Text>({{"localized", "textKey", "fontKey"}, &ReadTextLocalization<Text>});
    QorRegisterTemplateKind<RichText>({{"localized", "textKey", "fontKey"}, &ReadRichText});
    PlainKinds::Register();
    RegisterControl<QorGuiDynamicText>();
    RegisterControl<QorGuiDynamicRichText>();
    RegisterControl<QorGuiDynamicTypewriterText>();
    RegisterControl<QorGuiDynamicTypewriterRichText>();
    RegisterControl<QorGuiDynamicImage>();
    RegisterControl<QorGuiDynamicAsyncImage>();
    RegisterControl<QorGuiParticle>();
    RegisterControl<QorGuiPlaceHolder>();
    RegisterControl<QorGuiSafeAreaPanel>();
    RegisterControl<QorGuiButtonGroup>();
    RegisterControl<QorGuiDynamicSkeleton>();
    RegisterControl<QorGuiDynamicAsyncSkeleton>();
    RegisterControl<QorGuiDynamicAsyncGraphSkeleton>();
    RegisterControl<QorGuiWebImage>();
    RegisterControl<QorGuiWebView>();
    // The two composite keys are spelled out since RegisterControl is not used here. "options"
    // joins them because it is absent from the Dropdown table.
    QorRegisterTemplateKind<Dropdown>({{"reference", "prototype", "options"}, &ReadDropdown});
    // "text" and "asteriskChar" need conversion to UTF-16 and a fixed order after the content
    // type, which plain fields would not give, so they are listed as keys of the reader.
    QorRegisterTemplateKind<QorGuiInputField>({{"reference", "prototype", "text", "asteriskChar"}, &ReadInputField});
}

// Follows the order of RegisterGuiControlTemplates line by line, which makes a missing entry easy
// to spot. The type alone identifies a kind for removal, so plain kinds, controls and kinds with
// their own readers are all taken out by the same call, without their key lists.
void UnregisterGuiControlTemplates() {
    Kinds::Unregister();
    QorUnregisterTemplateKind<GridLayoutGroup>();
    QorUnregisterTemplateKind<QorGuiPane>();
    QorUnregisterTemplateKind<QorGuiButton>();
    QorUnregisterTemplateKind<Toggle>();
    QorUnregisterTemplateKind<QorGuiCustomControl>();
    QorUnregisterTemplateKind<QorGuiWindow>();
    QorUnregisterTemplateKind<QorGuiContainer>();
    QorUnregisterTemplateKind<QorGuiScrollBar>();
    QorUnregisterTemplateKind<QorGuiSlider>();
    QorUnregisterTemplateKind<QorGuiFollowContainer>();
    QorUnregisterTemplateKind<QorGuiFollowFingerControl>();
    QorUnregisterTemplateKind<QorGuiScrollRect>();
    QorUnregisterTemplateKind<QorGuiRecyclableScrollRect>();
    QorUnregisterTemplateKind<Text>();
    QorUnregisterTemplateKind<RichText>();
    PlainKinds::Unregister();
    QorUnregisterTemplateKind<QorGuiDynamicText>();
    QorUnregisterTemplateKind<QorGuiDynamicRichText>();
    QorUnregisterTemplateKind<QorGuiDynamicTypewriterText>();
    QorUnregisterTemplateKind<QorGuiDynamicTypewriterRichText>();
    QorUnregisterTemplateKind<QorGuiDynamicImage>();
    QorUnregisterTemplateKind<QorGuiDynamicAsyncImage>();
    QorUnregisterTemplateKind<QorGuiParticle>();
    QorUnregisterTemplateKind<QorGuiPlaceHolder>();
    QorUnregisterTemplateKind<QorGuiSafeAreaPanel>();
    QorUnregisterTemplateKind<QorGuiButtonGroup>();
    QorUnregisterTemplateKind<QorGuiDynamicSkeleton>();
    QorUnregisterTemplateKind<QorGuiDynamicAsyncSkeleton>();
    QorUnregisterTemplateKind<QorGuiDynamicAsyncGraphSkeleton>();
    QorUnregisterTemplateKind<QorGuiWebImage>();
    QorUnregisterTemplateKind<QorGuiWebView>();
    QorUnregisterTemplateKind<Dropdown>();
    QorUnregisterTemplateKind<QorGuiInputField>();
}

}  // namespace qor
