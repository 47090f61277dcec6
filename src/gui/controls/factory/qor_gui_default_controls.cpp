/*
 * Builds the default object trees of the interface controls, with their components, sprites,
 * colours and layout. A tree starts at CreateUIElementRoot and grows through CreateUIObject; both
 * put a rect transform first and take the object from the current factory, so a replaced factory
 * makes every object. The larger builders create the parts, place them and then give the control
 * its references to them. Several start from a simpler builder's result and add to it. The root is
 * returned without a parent being set, and SetParentAndAlign hangs a finished tree under another
 * object.
 */
#include "gui/controls/factory/qor_gui_default_controls.h"

#include "gui/controls/input/qor_gui_input_field.h"
#include "gui/controls/qor_gui_custom_control.h"
#include "gui/controls/qor_gui_dynamic_image.h"
#include "gui/controls/qor_gui_dynamic_text.h"
#include "gui/controls/qor_gui_group.h"
#include "gui/controls/qor_gui_pane.h"
#include "gui/controls/qor_gui_recyclable_scroll_rect.h"
#include "gui/controls/qor_gui_scroll_bar.h"
#include "gui/controls/qor_gui_scroll_rect.h"
#include "gui/controls/qor_gui_slider.h"
#include "gui/controls/qor_gui_small_controls.h"
#include "gui/controls/qor_gui_window.h"
#include "gui/controls/skeleton/qor_gui_skeleton.h"
#include "gui/controls/skeleton/qor_gui_skeleton_controls.h"
#include "gui/controls/web/qor_gui_web_image.h"
#include "gui/controls/web/qor_gui_web_view.h"
#include "gui/core/dropdown.h"
#include "gui/core/qor_gui_button.h"
#include "gui/core/qor_gui_button_group.h"
#include "gui/core/qor_gui_container.h"
#include "gui/core/toggle.h"
#include "gui/toolkit/graphics/graphic_raycaster.h"
#include "gui/toolkit/graphics/image.h"
#include "gui/toolkit/graphics/mask.h"
#include "gui/toolkit/graphics/text.h"
#include "platform/engine/base/layer_mask.h"
#include "platform/engine/canvas/canvas.h"
#include "platform/engine/canvas/rect_transform.h"
#include "platform/engine/canvas/ui_particle_renderer.h"
#include "platform/engine/core/scene.h"
#include "platform/webview/web_view.h"

namespace qor {

namespace {

using engine::GameObject;
using engine::Handle;
using engine::RectTransform;
using engine::Vector2;
using C = QorGuiDefaultControls;
using Type = C::ComponentType;

Type Rect() { return Type::Of<RectTransform>("RectTransform"); }
template <class T>
Type Of(const char* name) {
    return Type::Of<T>(name);
}

// The object must have a rect transform, as those from the two create functions do; the lookup is
// dereferenced untested.
RectTransform& RectOf(GameObject& o) { return *o.GetComponent<RectTransform>(); }

// The object must already carry a T, so a builder names the component in its list before it asks
// for it here.
template <class T>
T& The(GameObject& o) {
    return *o.GetComponent<T>();
}

// The size delta is added to the span between the anchors. With equal anchors it is the size
// itself; with anchors 0 and 1, a delta of -20 makes the rect 20 narrower than its parent. The
// position is left as it was.
void Place(GameObject& o, Vector2 anchorMin, Vector2 anchorMax, Vector2 sizeDelta) {
    RectTransform& r = RectOf(o);
    r.SetAnchorMin(anchorMin);
    r.SetAnchorMax(anchorMax);
    r.SetSizeDelta(sizeDelta);
}

// Fills the parent except for margins: offsets {10, 6} and {-10, -7} leave 10 at the left and
// right, 6 below and 7 above. The offsets come last because they settle both size and position,
// replacing the zero size delta.
void Stretch(GameObject& o, Vector2 offsetMin, Vector2 offsetMax) {
    RectTransform& r = RectOf(o);
    r.SetAnchorMin({0, 0});
    r.SetAnchorMax({1, 1});
    r.SetSizeDelta({0, 0});
    r.SetOffsetMin(offsetMin);
    r.SetOffsetMax(offsetMax);
}

void SetImage(GameObject& o, const Handle<engine::Sprite>& sprite, bool sliced, const engine::Color& color) {
    Image& image = The<Image>(o);
    image.SetSprite(sprite);
    // Without `sliced` the type is left as it is, not set back.
    if (sliced) image.SetType(Image::Type::Sliced);
    image.SetColor(color);
}

// A root made by `make`, renamed, with the control added and given its part.
template <class TControl, class Bind>
Handle<GameObject> Extend(Handle<GameObject> root, const char* name, const char* kind, Bind bind) {
    root->SetName(name);
    // The control joins an object that already carries what `bind` looks up, so its reference
    // resolves at once.
    Of<TControl>(kind).add(*root);
    bind(The<TControl>(*root), *root);
    return root;
}

Handle<GameObject> Plain(const char* name, Vector2 size, std::vector<Type> components) {
    return C::CreateUIElementRoot(name, size, components);
}

}  // namespace

QorGuiDefaultControls::DefaultRuntimeFactory QorGuiDefaultControls::DefaultRuntimeFactory::Default;
// Borrowed, and null for the built-in factory. Nothing here deletes it, so a factory that is set
// must live for as long as it is current.
QorGuiDefaultControls::IFactoryControls* QorGuiDefaultControls::m_CurrentFactory = nullptr;

Handle<GameObject> QorGuiDefaultControls::DefaultRuntimeFactory::CreateGameObject(
    const std::string& name, const std::vector<ComponentType>& components) {
    // The object goes into the active scene, so there must be one.
    Handle<GameObject> object = engine::Scene::active()->CreateObject(name);
    // Added in the order of the list, which counts for a component that looks for another while it
    // is made, as in CreateWebView.
    for (const ComponentType& type : components) type.add(*object);
    return object;
}

QorGuiDefaultControls::IFactoryControls& QorGuiDefaultControls::factory() {
    return m_CurrentFactory != nullptr ? *m_CurrentFactory : DefaultRuntimeFactory::Default;
}

// Null brings the built-in factory back.
void QorGuiDefaultControls::SetFactory(IFactoryControls* value) { m_CurrentFactory = value; }

Handle<GameObject> QorGuiDefaultControls::CreateUIElementRoot(const std::string& name, Vector2 size,
                                                              const std::vector<ComponentType>& components) {
    // The rect transform heads the list, so it is there before the caller's components and callers
    // need not name it.
    std::vector<ComponentType> all{Rect()};
    all.insert(all.end(), components.begin(), components.end());
    // A replacement factory has to add the listed types itself: the size on the next line is set
    // through the rect transform.
    Handle<GameObject> root = factory().CreateGameObject(name, all);
    RectOf(*root).SetSizeDelta(size);
    return root;
}

Handle<GameObject> QorGuiDefaultControls::CreateUIObject(const std::string& name, GameObject* parent,
                                                         const std::vector<ComponentType>& components) {
    std::vector<ComponentType> all{Rect()};
    all.insert(all.end(), components.begin(), components.end());
    Handle<GameObject> object = factory().CreateGameObject(name, all);
    // With a null parent the object stays unparented and keeps the layer it was made with.
    SetParentAndAlign(*object, parent);
    return object;
}

void QorGuiDefaultControls::SetParentAndAlign(GameObject& child, GameObject* parent) {
    if (parent == nullptr) return;
    // With false the child keeps its local placement instead of its place in the world, so layout
    // values count relative to the new parent.
    child.transform().SetParent(&parent->transform(), false);
    // The whole subtree takes the layer, since a child may arrive with children of its own, as the
    // scrollbars do.
    SetLayerRecursively(child, parent->layer());
}

void QorGuiDefaultControls::SetLayerRecursively(GameObject& object, int layer) {
    object.SetLayer(layer);
    for (engine::Transform* t : object.transform().children()) SetLayerRecursively(t->gameObject(), layer);
}

void QorGuiDefaultControls::SetDefaultTextValues(Text& text) {
    text.SetTextColor(kTextColor);
    text.AssignDefaultFont();
}

Handle<GameObject> QorGuiDefaultControls::CreatePanel(const Resources& r) {
    Handle<GameObject> root = Plain("Panel", kThickElementSize, {Of<Image>("Image")});
    // The size given to the root is only a starting value: stretched anchors with a zero size
    // delta make the panel fill whatever parent it gets.
    RectTransform& rect = RectOf(*root);
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetAnchoredPosition({0, 0});
    rect.SetSizeDelta({0, 0});
    SetImage(*root, r.background, true, kPanelColor);
    return root;
}

Handle<GameObject> QorGuiDefaultControls::CreateButton(const Resources& r) {
    // The image is listed ahead of the button, so it is already on the object when the button is
    // added.
    Handle<GameObject> root =
        Plain("Button", kThickElementSize, {Of<Image>("Image"), Of<QorGuiButton>("QorGuiButton")});
    SetImage(*root, r.standard, true, kDefaultSelectableColor);
    return root;
}

Handle<GameObject> QorGuiDefaultControls::CreateButtonGroup(const Resources&) {
    return Plain("ButtonGroup", kThickElementSize, {Of<QorGuiButtonGroup>("QorGuiButtonGroup")});
}

Handle<GameObject> QorGuiDefaultControls::CreateText(const Resources&) {
    Handle<GameObject> root = Plain("Text", kThickElementSize, {Of<Text>("Text")});
    Text& text = The<Text>(*root);
    text.SetText("New Text");
    SetDefaultTextValues(text);
    return root;
}

Handle<GameObject> QorGuiDefaultControls::CreateDynamicText(const Resources& r) {
    return Extend<QorGuiDynamicText>(CreateText(r), "Dynamic Text", "QorGuiDynamicText",
                                     [](QorGuiDynamicText& c, GameObject& o) {
                                         c.text = o.GetComponent<Text>();
                                         // Replaces the sample text that CreateText wrote.
                                         c.text->SetText("New Dynamic Text");
                                     });
}

Handle<GameObject> QorGuiDefaultControls::CreateGroup(const Resources&) {
    return Plain("Group", {100, 1000}, {Of<QorGuiGroup>("QorGuiGroup")});
}

Handle<GameObject> QorGuiDefaultControls::CreateWindow(const Resources&) {
    return Plain("Window", {800, 600}, {Of<QorGuiWindow>("QorGuiWindow")});
}

Handle<GameObject> QorGuiDefaultControls::CreateCustomControl(const Resources&) {
    return Plain("Custom Control", {400, 300}, {Of<QorGuiCustomControl>("QorGuiCustomControl")});
}

Handle<GameObject> QorGuiDefaultControls::CreateImage(const Resources&) {
    // Neither sprite nor colour is set. The bare image is also the start of both dynamic image
    // builders, so a component added here reaches them too.
    return Plain("Image", kImageElementSize, {Of<Image>("Image")});
}

Handle<GameObject> QorGuiDefaultControls::CreateDynamicImage(const Resources& r) {
    return Extend<QorGuiDynamicImage>(CreateImage(r), "Dynamic Image", "QorGuiDynamicImage",
                                      [](QorGuiDynamicImage& c, GameObject& o) { c.image = o.GetComponent<Image>(); });
}

Handle<GameObject> QorGuiDefaultControls::CreateDynamicAsyncImage(const Resources& r) {
    return Extend<QorGuiDynamicAsyncImage>(
        CreateImage(r), "Dynamic Async Image", "QorGuiDynamicAsyncImage",
        [](QorGuiDynamicAsyncImage& c, GameObject& o) { c.image = o.GetComponent<Image>(); });
}

Handle<GameObject> QorGuiDefaultControls::CreateSkeleton(const Resources&) {
    // Also the start of both dynamic skeleton builders, which add their control to this object and
    // point it at the skeleton.
    return Plain("Skeleton", kImageElementSize, {Of<QorGuiSkeleton>("QorGuiSkeleton")});
}

Handle<GameObject> QorGuiDefaultControls::CreateDynamicSkeleton(const Resources& r) {
    return Extend<QorGuiDynamicSkeleton>(
        CreateSkeleton(r), "Dynamic Skeleton", "QorGuiDynamicSkeleton",
        [](QorGuiDynamicSkeleton& c, GameObject& o) { c.skeleton = o.GetComponent<QorGuiSkeleton>(); });
}

Handle<GameObject> QorGuiDefaultControls::CreateDynamicAsyncSkeleton(const Resources& r) {
    return Extend<QorGuiDynamicAsyncSkeleton>(
        CreateSkeleton(r), "Dynamic Async Skeleton", "QorGuiDynamicAsyncSkeleton",
        [](QorGuiDynamicAsyncSkeleton& c, GameObject& o) { c.skeleton = o.GetComponent<QorGuiSkeleton>(); });
}

Handle<GameObject> QorGuiDefaultControls::CreateGraphSkeleton(const Resources&) {
    return Plain("GraphSkeleton", kImageElementSize, {Of<QorGuiGraphSkeleton>("QorGuiGraphSkeleton")});
}

Handle<GameObject> QorGuiDefaultControls::CreateDynamicAsyncGraphSkeleton(const Resources& r) {
    return Extend<QorGuiDynamicAsyncGraphSkeleton>(
        CreateGraphSkeleton(r), "Dynamic Async Graph Skeleton", "QorGuiDynamicAsyncGraphSkeleton",
        [](QorGuiDynamicAsyncGraphSkeleton& c, GameObject& o) { c.skeleton = o.GetComponent<QorGuiGraphSkeleton>(); });
}

Handle<GameObject> QorGuiDefaultControls::CreateRawImage(const Resources&) {
    return Plain("RawImage", kImageElementSize, {Of<RawImage>("RawImage")});
}

Handle<GameObject> QorGuiDefaultControls::CreateWebImage(const Resources& r) {
    // Starts from a raw image and not from CreateImage, since the control's reference is filled
    // with a RawImage.
    return Extend<QorGuiWebImage>(CreateRawImage(r), "Web Image", "QorGuiWebImage",
                                  [](QorGuiWebImage& c, GameObject& o) { c.image = o.GetComponent<RawImage>(); });
}

Handle<GameObject> QorGuiDefaultControls::CreateRawParticle(const Resources&) {
    return Plain("Raw Particle", kThinElementSize, {Of<QorGuiParticle>("QorGuiParticle")});
}

Handle<GameObject> QorGuiDefaultControls::CreateParticle(const Resources& r) {
    // Does not go through Extend, which would add a second QorGuiParticle to an object that
    // already has one.
    Handle<GameObject> root = CreateRawParticle(r);
    root->SetName("Particle");
    // Apart from the name, this reference is all that sets a particle apart from a raw one.
    The<QorGuiParticle>(*root).particle = root->GetComponent<engine::UIParticleRenderer>();
    return root;
}

Handle<GameObject> QorGuiDefaultControls::CreateWebView(const Resources&) {
    // The control takes the view of its object when it is made: the view comes first.
    return Plain("Web View", kImageElementSize, {Of<engine::WebView>("WebView"), Of<QorGuiWebView>("QorGuiWebView")});
}

Handle<GameObject> QorGuiDefaultControls::CreateContainer(const Resources&) {
    return Plain("Container", kImageElementSize, {Of<QorGuiContainer>("QorGuiContainer")});
}

Handle<GameObject> QorGuiDefaultControls::CreatePane(const Resources&) {
    return Plain("Pane", kImageElementSize, {Of<QorGuiPane>("QorGuiPane")});
}

Handle<GameObject> QorGuiDefaultControls::CreateSlider(const Resources& r) {
    // Background, fill area and handle area are siblings under the root, while the fill and the
    // handle sit inside their areas. Being made in this order, the background lies beneath the
    // fill and the handle on top.
    Handle<GameObject> root = Plain("Slider", kThinElementSize, {Of<QorGuiSlider>("QorGuiSlider")});
    Handle<GameObject> background = CreateUIObject("Background", root.get(), {Of<Image>("Image")});
    Handle<GameObject> fillArea = CreateUIObject("Fill Area", root.get(), {});
    Handle<GameObject> handleArea = CreateUIObject("Handle Slide Area", root.get(), {});
    Handle<GameObject> fill = CreateUIObject("Fill", fillArea.get(), {Of<Image>("Image")});
    Handle<GameObject> handle = CreateUIObject("Handle", handleArea.get(), {Of<Image>("Image")});
    SetImage(*background, r.background, true, kDefaultSelectableColor);
    // Anchors at 0.25 and 0.75 give a track of half the slider's height, centred.
    Place(*background, {0, 0.25f}, {1, 0.75f}, {0, 0});
    Place(*fillArea, {0, 0.25f}, {1, 0.75f}, {-20, 0});
    // The area is 20 narrower and moved 5 to the left, so its margins are 5 at the left and 15 at
    // the right. The fill reaches 5 past its anchors on each side. In a slider 160 wide, a fill
    // anchored from 0 to v therefore starts at 0 and ends at 10 + 140v, which is the centre of a
    // handle anchored at v.
    RectOf(*fillArea).SetAnchoredPosition({-5, 0});
    SetImage(*fill, r.standard, true, kDefaultSelectableColor);
    RectOf(*fill).SetSizeDelta({10, 0});
    // Inset by 10 on each side, half the handle's width of 20: a handle centred on either end of
    // the area just reaches the slider's edge.
    Place(*handleArea, {0, 0}, {1, 1}, {-20, 0});
    SetImage(*handle, r.knob, false, kDefaultSelectableColor);
    RectOf(*handle).SetSizeDelta({20, 0});
    QorGuiSlider& slider = The<QorGuiSlider>(*root);
    slider.SetFillRect(&RectOf(*fill));
    slider.SetHandleRect(&RectOf(*handle));
    slider.SetTargetGraphic(&The<Image>(*handle));
    slider.SetDirection(QorGuiSlider::Direction::LeftToRight, false);
    return root;
}

Handle<GameObject> QorGuiDefaultControls::CreateScrollbar(const Resources& r) {
    Handle<GameObject> root =
        Plain("Scrollbar", kThinElementSize, {Of<Image>("Image"), Of<QorGuiScrollBar>("QorGuiScrollBar")});
    Handle<GameObject> area = CreateUIObject("Sliding Area", root.get(), {});
    Handle<GameObject> handle = CreateUIObject("Handle", area.get(), {Of<Image>("Image")});
    SetImage(*root, r.background, true, kDefaultSelectableColor);
    SetImage(*handle, r.standard, true, kDefaultSelectableColor);
    // The area's inset and the handle's extra size cancel out. A handle anchored over the whole
    // area covers the bar exactly, and one whose anchors meet is still 20 long.
    Place(*area, {0, 0}, {1, 1}, {-20, -20});
    RectOf(*handle).SetSizeDelta({20, 20});
    QorGuiScrollBar& bar = The<QorGuiScrollBar>(*root);
    bar.SetHandleRect(&RectOf(*handle));
    bar.SetTargetGraphic(&The<Image>(*handle));
    return root;
}

Handle<GameObject> QorGuiDefaultControls::CreateToggle(const Resources& r) {
    Handle<GameObject> root = Plain("Toggle", kThinElementSize, {Of<Toggle>("Toggle")});
    Handle<GameObject> background = CreateUIObject("Background", root.get(), {Of<Image>("Image")});
    // A child of the background, so the mark moves with its box.
    Handle<GameObject> checkmark = CreateUIObject("Checkmark", background.get(), {Of<Image>("Image")});
    Handle<GameObject> label = CreateUIObject("Label", root.get(), {Of<Text>("Text")});
    SetImage(*background, r.standard, true, kDefaultSelectableColor);
    Place(*background, {0, 1}, {0, 1}, {20, 20});
    // Both anchors are at the upper left corner, so a 20 by 20 box centred at {10, -10} sits flush
    // in that corner.
    RectOf(*background).SetAnchoredPosition({10, -10});
    The<Image>(*checkmark).SetSprite(r.checkmark);
    Place(*checkmark, {0.5f, 0.5f}, {0.5f, 0.5f}, {20, 20});
    RectOf(*checkmark).SetAnchoredPosition({0, 0});
    Text& text = The<Text>(*label);
    text.SetText("Toggle");
    SetDefaultTextValues(text);
    // The left margin of 23 is the box's width of 20 plus a gap of 3.
    Stretch(*label, {23, 1}, {-5, -2});
    Toggle& toggle = The<Toggle>(*root);
    toggle.SetIsOn(true);
    toggle.graphic = checkmark->GetComponent<Image>();
    toggle.SetTargetGraphic(&The<Image>(*background));
    return root;
}

Handle<GameObject> QorGuiDefaultControls::CreateInputField(const Resources& r) {
    Handle<GameObject> root =
        Plain("InputField", kThickElementSize, {Of<Image>("Image"), Of<QorGuiInputField>("QorGuiInputField")});
    // Made ahead of the text, which makes it the earlier sibling, drawn beneath what is typed.
    Handle<GameObject> placeholder = CreateUIObject("Placeholder", root.get(), {Of<Text>("Text")});
    Handle<GameObject> textObject = CreateUIObject("Text", root.get(), {Of<Text>("Text")});
    SetImage(*root, r.inputField, true, kDefaultSelectableColor);
    Text& text = The<Text>(*textObject);
    text.SetText("");
    // Typed markup shows as plain characters instead of styling the text.
    text.SetSupportRichText(false);
    SetDefaultTextValues(text);
    Text& hint = The<Text>(*placeholder);
    hint.SetText("Enter text...");
    hint.SetFontStyle(FontStyle::Italic);
    // Read after SetDefaultTextValues has coloured the text, so the hint has the same colour at
    // half its alpha.
    engine::Color faded = text.color();
    faded.a *= 0.5f;
    hint.SetTextColor(faded);
    // Assigns the font alone: SetDefaultTextValues would put the full text colour back over the
    // faded one.
    hint.AssignDefaultFont();
    Stretch(*textObject, {10, 6}, {-10, -7});
    // The same margins as the text, so the hint stands where typing will start.
    Stretch(*placeholder, {10, 6}, {-10, -7});
    QorGuiInputField& field = The<QorGuiInputField>(*root);
    field.SetTextComponent(&text);
    field.SetPlaceholder(&hint);
    return root;
}

Handle<GameObject> QorGuiDefaultControls::CreateDropdown(const Resources& r) {
    // The root holds the label, the arrow and the template; the template holds the scrollbar and
    // the viewport, with the content and a single item inside. The work goes in passes: first the
    // objects, then looks and references, then the layout. A reference may be set before its
    // target is placed, since placing changes the rect and does not replace the object.
    Handle<GameObject> root = Plain("Dropdown", kThickElementSize, {Of<Image>("Image"), Of<Dropdown>("Dropdown")});
    Handle<GameObject> label = CreateUIObject("Label", root.get(), {Of<Text>("Text")});
    Handle<GameObject> arrow = CreateUIObject("Arrow", root.get(), {Of<Image>("Image")});
    Handle<GameObject> templ =
        CreateUIObject("Template", root.get(), {Of<Image>("Image"), Of<QorGuiScrollRect>("QorGuiScrollRect")});
    Handle<GameObject> viewport = CreateUIObject("Viewport", templ.get(), {Of<Image>("Image"), Of<Mask>("Mask")});
    Handle<GameObject> content = CreateUIObject("Content", viewport.get(), {Of<QorGuiContainer>("QorGuiContainer")});
    // One item is enough: it is the pattern for the option rows, not a row itself.
    Handle<GameObject> item = CreateUIObject("Item", content.get(), {Of<Toggle>("Toggle")});
    Handle<GameObject> itemBackground = CreateUIObject("Item Background", item.get(), {Of<Image>("Image")});
    Handle<GameObject> itemCheckmark = CreateUIObject("Item Checkmark", item.get(), {Of<Image>("Image")});
    Handle<GameObject> itemLabel = CreateUIObject("Item Label", item.get(), {Of<Text>("Text")});

    Handle<GameObject> scrollbar = CreateScrollbar(r);
    scrollbar->SetName("Scrollbar");
    // The scrollbar comes as a finished tree, so its sliding area and handle take the template's
    // layer here as well.
    SetParentAndAlign(*scrollbar, templ.get());
    QorGuiScrollBar& bar = The<QorGuiScrollBar>(*scrollbar);
    bar.SetDirection(QorGuiScrollBar::Direction::BottomToTop, true);
    RectTransform& barRect = RectOf(*scrollbar);
    barRect.SetAnchorMin({1, 0});
    barRect.SetAnchorMax({1, 1});
    barRect.SetPivot({1, 1});
    // Read after the bar is turned upright, so x is the width of the turned bar. The zero height
    // makes it as tall as the template, to which its anchors stretch it.
    barRect.SetSizeDelta({barRect.sizeDelta().x, 0});

    Text& itemText = The<Text>(*itemLabel);
    SetDefaultTextValues(itemText);
    itemText.SetAlignment(engine::TextAnchor::MiddleLeft);
    itemText.SetText("Option A");
    The<Image>(*itemBackground).SetColor({0.9607843f, 0.9607843f, 0.9607843f, 1});
    The<Image>(*itemCheckmark).SetSprite(r.checkmark);
    Toggle& itemToggle = The<Toggle>(*item);
    itemToggle.SetTargetGraphic(&The<Image>(*itemBackground));
    itemToggle.graphic = itemCheckmark->GetComponent<Image>();
    itemToggle.SetIsOn(true);

    // The image's own colour is passed back in, so only the sprite and the type change.
    SetImage(*templ, r.standard, true, The<Image>(*templ).color());
    QorGuiScrollRect& view = The<QorGuiScrollRect>(*templ);
    view.container = content->GetComponent<QorGuiContainer>();
    view.content = content->GetComponent<RectTransform>();
    view.SetViewport(&RectOf(*viewport));
    // Options are stacked vertically, so sideways scrolling is off and one scrollbar will do.
    view.horizontal = false;
    view.movementType = QorGuiScrollRect::MovementType::Clamped;
    view.SetVerticalScrollbar(&bar);
    view.SetVerticalScrollbarVisibility(QorGuiScrollRect::ScrollbarVisibility::AutoHideAndExpandViewport);
    view.SetVerticalScrollbarSpacing(-3);

    // The image still gives the mask its shape but is not drawn itself.
    The<Mask>(*viewport).SetShowMaskGraphic(false);
    SetImage(*viewport, r.mask, true, The<Image>(*viewport).color());

    Text& caption = The<Text>(*label);
    SetDefaultTextValues(caption);
    caption.SetAlignment(engine::TextAnchor::MiddleLeft);
    The<Image>(*arrow).SetSprite(r.dropdown);
    SetImage(*root, r.standard, true, kDefaultSelectableColor);

    Dropdown& dropdown = The<Dropdown>(*root);
    dropdown.SetTargetGraphic(&The<Image>(*root));
    dropdown.SetTemplate(&RectOf(*templ));
    dropdown.SetCaptionText(&caption);
    dropdown.SetItemText(&itemText);
    std::vector<Dropdown::OptionData> options;
    for (const char* option : {"Option A", "Option B", "Option C"}) options.emplace_back(std::string(option));
    dropdown.SetOptions(std::move(options));
    // Comes after the caption and the options are set: the label was given no text of its own and
    // takes it from the selected option.
    dropdown.RefreshShownValue();

    // The right margin of 25 ends where the arrow begins: 20 wide and centred 15 from the edge,
    // the arrow covers 5 to 25.
    Stretch(*label, {10, 6}, {-25, -7});
    Place(*arrow, {1, 0.5f}, {1, 0.5f}, {20, 20});
    RectOf(*arrow).SetAnchoredPosition({-15, 0});
    // Anchored along the root's bottom edge with its pivot at the top, the list hangs below the
    // dropdown, 150 tall. The position of 2 set below lets it overlap the root by 2.
    Place(*templ, {0, 0}, {1, 0}, {0, 150});
    RectOf(*templ).SetPivot({0.5f, 1});
    RectOf(*templ).SetAnchoredPosition({0, 2});
    // With the pivot at the left, the full 18 taken off the width is free at the right, where the
    // scrollbar stands.
    Place(*viewport, {0, 0}, {1, 1}, {-18, 0});
    RectOf(*viewport).SetPivot({0, 1});
    // A height of 28 is one item of 20 plus 4 above and 4 below, as the item is centred by its
    // anchors at 0.5.
    Place(*content, {0, 1}, {1, 1}, {0, 28});
    RectOf(*content).SetPivot({0.5f, 1});
    RectOf(*content).SetAnchoredPosition({0, 0});
    Place(*item, {0, 0.5f}, {1, 0.5f}, {0, 20});
    Place(*itemBackground, {0, 0}, {1, 1}, {0, 0});
    Place(*itemCheckmark, {0, 0.5f}, {0, 0.5f}, {20, 20});
    // Centred at 10 with a width of 20, the mark covers 0 to 20; the item's label starts at 20.
    RectOf(*itemCheckmark).SetAnchoredPosition({10, 0});
    Stretch(*itemLabel, {20, 1}, {-10, -2});
    // Switched off once its parts are set up: the template is a pattern and is not to show while
    // the list is closed.
    templ->SetActive(false);
    return root;
}

namespace {

// The viewport and content both scroll views share.
std::pair<Handle<GameObject>, Handle<GameObject>> ViewportAndContent(GameObject& root, const C::Resources& r) {
    // Clipped by a rectangle mask, where the dropdown's viewport uses Mask with an image.
    Handle<GameObject> viewport =
        C::CreateUIObject("Viewport", &root, {Of<Image>("Image"), Of<RectMask2D>("RectMask2D")});
    // A canvas of its own keeps changes in the content from rebuilding the surrounding canvas. A
    // nested canvas needs its own raycaster for its graphics to receive pointer events.
    Handle<GameObject> content =
        C::CreateUIObject("Content", viewport.get(),
                          {Of<QorGuiContainer>("QorGuiContainer"), Of<engine::Canvas>("Canvas"),
                           Of<GraphicRaycaster>("GraphicRaycaster")});
    Place(*viewport, {0, 0}, {1, 1}, {0, 0});
    RectOf(*viewport).SetPivot({0, 1});
    // Hangs from the viewport's top at full width, 300 tall. In the 200 high views built below,
    // that leaves 100 to scroll from the start.
    Place(*content, {0, 1}, {1, 1}, {0, 300});
    RectOf(*content).SetPivot({0, 1});
    // The alpha of 0 hides the background sprite; raising it is enough to show it.
    SetImage(root, r.background, true, {1, 1, 1, 0});
    SetImage(*viewport, r.mask, true, The<Image>(*viewport).color());
    The<engine::Canvas>(*content).pixelPerfect = false;
    // Replaces the layer taken over from the viewport. It lasts until the finished root goes
    // through SetParentAndAlign, which writes the parent's layer over the whole subtree.
    content->SetLayer(engine::LayerMask::NameToLayer("UI"));
    return {viewport, content};
}

}  // namespace

Handle<GameObject> QorGuiDefaultControls::CreateScrollView(const Resources& r) {
    Handle<GameObject> root =
        Plain("Scroll View", {200, 200}, {Of<Image>("Image"), Of<QorGuiScrollRect>("QorGuiScrollRect")});
    auto [viewport, content] = ViewportAndContent(*root, r);
    Handle<GameObject> horizontal = CreateScrollbar(r);
    horizontal->SetName("Scrollbar Horizontal");
    SetParentAndAlign(*horizontal, root.get());
    RectTransform& h = RectOf(*horizontal);
    h.SetAnchorMin({0, 0});
    h.SetAnchorMax({1, 0});
    h.SetPivot({0, 0});
    // Stretched along the bottom edge: the zero width follows the view and the height keeps the
    // bar's thickness.
    h.SetSizeDelta({0, h.sizeDelta().y});
    Handle<GameObject> vertical = CreateScrollbar(r);
    vertical->SetName("Scrollbar Vertical");
    SetParentAndAlign(*vertical, root.get());
    // Turned before its size is read below, so that x is the thickness of the upright bar.
    The<QorGuiScrollBar>(*vertical).SetDirection(QorGuiScrollBar::Direction::BottomToTop, true);
    RectTransform& v = RectOf(*vertical);
    v.SetAnchorMin({1, 0});
    v.SetAnchorMax({1, 1});
    v.SetPivot({1, 1});
    v.SetSizeDelta({v.sizeDelta().x, 0});
    QorGuiScrollRect& view = The<QorGuiScrollRect>(*root);
    view.container = content->GetComponent<QorGuiContainer>();
    view.content = content->GetComponent<RectTransform>();
    view.SetViewport(&RectOf(*viewport));
    view.SetHorizontalScrollbar(&The<QorGuiScrollBar>(*horizontal));
    view.SetVerticalScrollbar(&The<QorGuiScrollBar>(*vertical));
    // ViewportAndContent leaves no room for the bars, unlike the dropdown's layout. In this mode
    // the scroll rect sizes the viewport by which bars are showing.
    view.SetHorizontalScrollbarVisibility(QorGuiScrollRect::ScrollbarVisibility::AutoHideAndExpandViewport);
    view.SetVerticalScrollbarVisibility(QorGuiScrollRect::ScrollbarVisibility::AutoHideAndExpandViewport);
    view.SetHorizontalScrollbarSpacing(-3);
    view.SetVerticalScrollbarSpacing(-3);
    return root;
}

Handle<GameObject> QorGuiDefaultControls::CreateRecyclableScrollView(const Resources& r) {
    Handle<GameObject> root = Plain("Recyclable Scroll View", {200, 200},
                                    {Of<Image>("Image"), Of<QorGuiRecyclableScrollRect>("QorGuiRecyclableScrollRect")});
    auto [viewport, content] = ViewportAndContent(*root, r);
    // A second container beside the content. Being inactive, it keeps whatever is put under it
    // from being drawn or updated.
    Handle<GameObject> pool = CreateUIObject("Pool", viewport.get(), {Of<QorGuiContainer>("QorGuiContainer")});
    pool->SetActive(false);
    QorGuiRecyclableScrollRect& list = The<QorGuiRecyclableScrollRect>(*root);
    list.container = content->GetComponent<QorGuiContainer>();
    // Handed over under a name and not through a typed member, so the compiler cannot catch a
    // change to the string on one side only.
    list.controlReferences.push_back({"poolContainer", pool->GetComponent<QorGuiContainer>()});
    list.content = content->GetComponent<RectTransform>();
    list.SetViewport(&RectOf(*viewport));
    // No scrollbars are made or attached here, unlike in CreateScrollView.
    return root;
}

}  // namespace qor
