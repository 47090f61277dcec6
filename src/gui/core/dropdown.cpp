/*
 * Keeps a selected index into a list of options, shows that option in a caption and opens a list
 * built from a template object. Show has SetupTemplate check and prepare the template, clones it,
 * adds one item per option, lays the items out and puts an invisible blocker behind the list. A
 * choice comes from an item's toggle to OnSelectItem, which calls Set and then Hide; a cancel or a
 * click on the blocker calls Hide alone. m_Dropdown, m_Items and m_Blocker hold the open list and
 * are released when it closes or the control is disabled. The choice is found from the item's
 * place among its siblings, so the item template must stay the first child.
 */
#include "gui/core/dropdown.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <typeinfo>

#include "foundation/math/fix.h"
#include "gui/core/qor_gui_button.h"
#include "gui/core/qor_gui_control_events.h"
#include "gui/core/toggle.h"
#include "gui/toolkit/events/event_system.h"
#include "gui/toolkit/events/physics_raycaster.h"
#include "gui/toolkit/graphics/graphic_raycaster.h"
#include "gui/toolkit/graphics/image.h"
#include "gui/toolkit/graphics/text.h"
#include "platform/engine/assets/instantiate.h"
#include "platform/engine/base/application.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/canvas/canvas.h"
#include "platform/engine/canvas/rect_transform.h"
#include "platform/engine/canvas/rect_transform_flip.h"
#include "platform/engine/core/routine.h"
#include "platform/engine/core/scene.h"

namespace qor {

namespace {

using engine::GameObject;
using engine::Handle;
using engine::RectTransform;

// The first T on the object or below it, depth first, skipping inactive objects.
template <typename T>
Handle<T> FindInChildren(const GameObject& object) {
    // Activity in the hierarchy counts, so an object has to be activated before it is searched; in
    // an inactive template nothing is found.
    if (!object.activeInHierarchy()) return nullptr;
    if (auto found = object.GetComponent<T>()) return found;
    for (engine::Transform* child : object.transform().children())
        if (auto found = FindInChildren<T>(child->gameObject())) return found;
    return nullptr;
}

// The nearest canvas on `from` or above it, or null.
engine::Canvas* NearestCanvas(engine::Transform* from) {
    for (engine::Transform* t = from; t != nullptr; t = t->parent())
        if (engine::Canvas* c = t->gameObject().GetComponent<engine::Canvas>().get()) return c;
    return nullptr;
}

// Adds a T to `target` when `source` has one of exactly that kind and `target` has none.
template <typename T>
bool CopyRaycasterKind(const GameObject& source, GameObject& target) {
    bool found = false;
    // typeid matches the exact type, so a raycaster of a derived kind does not bring its base kind
    // along.
    source.ForEachComponent<BaseRaycaster>([&](BaseRaycaster& r, const auto&) { found |= typeid(r) == typeid(T); });
    if (!found) return false;
    bool present = false;
    target.ForEachComponent<BaseRaycaster>([&](BaseRaycaster& r, const auto&) { present |= typeid(r) == typeid(T); });
    if (!present) target.AddComponent<T>();
    return true;
}

// The tolerance grows with the values: at 1000 it is about 0.001, so 1000 and 1000.0005 count as
// equal, while 0 and 0.00001 do not.
bool Approximately(float a, float b) {
    return std::abs(b - a) <
           std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::denorm_min() * 8.0f);
}

template <typename T>
std::weak_ptr<T> Weak(T& object) {
    return Handle<T>::Of(object).shared();
}

int ClampIndex(int value, int count) {
    // Outside play an empty list clamps to -1 and shows the empty option.
    if (value < 0) return 0;
    return value > count - 1 ? count - 1 : value;
}

}  // namespace

// Points the four handles at the parts copied along with the item. AddItem writes each option
// through them, so one left out would still lead to the template's part.
void Dropdown::DropdownItem::RemapReferences(const engine::ObjectRemap& remap) {
    remap(m_Text);
    remap(m_Image);
    remap(m_RectTransform);
    remap(m_Toggle);
}

void Dropdown::DropdownItem::OnPointerEnter(PointerEventData&) {
    // Hovering moves the selection, so pointer and keyboard navigation share one current item.
    if (EventSystem* system = EventSystem::current()) system->SetSelectedGameObject(gameObject().handle());
}

void Dropdown::DropdownItem::OnCancel(BaseEventData&) {
    // Show parents the list beside the template, so a dropdown that has its template below itself
    // is met on the way up.
    for (engine::Transform* t = &transform(); t != nullptr; t = t->parent()) {
        if (Dropdown* dropdown = t->gameObject().GetComponent<Dropdown>().get()) {
            dropdown->Hide(false);
            return;
        }
    }
}

// Takes over the settings only. The open list, its items, the blocker and the value listeners are
// left out, so a copy does not share them with its source.
Dropdown::Dropdown(const Dropdown& other)
    : Selectable(other),
      m_Template(other.m_Template),
      m_CaptionText(other.m_CaptionText),
      m_CaptionImage(other.m_CaptionImage),
      m_ItemText(other.m_ItemText),
      m_ItemImage(other.m_ItemImage),
      m_Value(other.m_Value),
      m_Options(other.m_Options),
      m_AlphaFadeSpeed(other.m_AlphaFadeSpeed) {}

void Dropdown::RemapReferences(const engine::ObjectRemap& remap) {
    Selectable::RemapReferences(remap);
    remap(m_Template);
    remap(m_CaptionText);
    remap(m_CaptionImage);
    remap(m_ItemText);
    remap(m_ItemImage);
}

RectTransform* Dropdown::templateRect() const { return m_Template.get(); }
Text* Dropdown::captionText() const { return m_CaptionText.get(); }
Image* Dropdown::captionImage() const { return m_CaptionImage.get(); }
Text* Dropdown::itemText() const { return m_ItemText.get(); }
Image* Dropdown::itemImage() const { return m_ItemImage.get(); }

namespace {
template <typename T>
Handle<T> HandleOf(T* value) {
    // Of needs an object to refer to, so null becomes an empty handle here.
    return value != nullptr ? Handle<T>::Of(*value) : nullptr;
}
}  // namespace

void Dropdown::SetTemplate(RectTransform* value) {
    m_Template = HandleOf(value);
    RefreshShownValue();
}
void Dropdown::SetCaptionText(Text* value) {
    m_CaptionText = HandleOf(value);
    RefreshShownValue();
}
void Dropdown::SetCaptionImage(Image* value) {
    m_CaptionImage = HandleOf(value);
    RefreshShownValue();
}
void Dropdown::SetItemText(Text* value) {
    m_ItemText = HandleOf(value);
    RefreshShownValue();
}
void Dropdown::SetItemImage(Image* value) {
    m_ItemImage = HandleOf(value);
    RefreshShownValue();
}

// m_Value is kept as it is; only the caption is clamped. With m_Value 4 and two new options the
// caption shows option 1, and m_Value stays 4.
void Dropdown::SetOptions(std::vector<OptionData> value) {
    m_Options.m_Options = std::move(value);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
    m_Options.m_Options.insert(m_Options.m_Options.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& options) {
    for (const std::string& text : options) m_Options.m_Options.emplace_back(text);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<Handle<engine::Sprite>>& options) {
    for (const auto& image : options) m_Options.m_Options.emplace_back(image);
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    m_Options.m_Options.clear();
    // Written directly and not through Set, so neither the event nor the listeners report the
    // reset.
    m_Value = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    const auto& list = m_Options.m_Options;
    const int count = static_cast<int>(list.size());
    const OptionData& shown =
        list.empty() ? s_NoOptionData : list[static_cast<std::size_t>(std::max(0, ClampIndex(m_Value, count)))];
    if (Text* caption = m_CaptionText.get()) caption->SetText(shown.m_Text.value_or(std::string()));
    if (Image* image = m_CaptionImage.get()) {
        image->SetSprite(shown.m_Image);
        // An image without a sprite is switched off, as it would otherwise draw a plain rectangle.
        image->SetEnabled(image->sprite() != nullptr);
    }
}

void Dropdown::Set(int value, bool sendCallback) {
    const int count = static_cast<int>(m_Options.m_Options.size());
    // During play an unchanged value is not reported. The value is compared before it is clamped:
    // with three options and m_Value 2, Set(5) passes, ends at 2 again and does report.
    if (engine::Application::isPlaying() && (value == m_Value || count == 0)) return;
    m_Value = ClampIndex(value, count);
    RefreshShownValue();
    if (!sendCallback) return;
    auto changed = std::make_shared<QorGuiControlValueChangedEvent>();
    changed->value = fix(m_Value);
    // Maps the index to 0 to 1: index 2 of 5 options gives 2 / 4 = 0.5. A single option gives
    // zero, which avoids a division by zero.
    changed->normalizedValue = count > 1 ? fix(m_Value) / fix(count - 1) : fix::Zero;
    AddGuiEvent(std::move(changed));
    // A listener may change the list; the ones present when the change began are told.
    const DropdownEvent listeners = m_OnValueChanged;
    for (const auto& listener : listeners)
        if (listener) listener(m_Value);
}

void Dropdown::OnCreated() {
    Selectable::OnCreated();
    m_AlphaTweenRunner = {};
    m_AlphaTweenRunner.Init(this);
    if (Image* image = m_CaptionImage.get()) image->SetEnabled(image->sprite() != nullptr);
    // The template is only a pattern to clone, so it is hidden until Show needs it.
    if (RectTransform* t = m_Template.get()) t->gameObject().SetActive(false);
}

void Dropdown::OnStart() {
    Selectable::OnStart();
    m_AlphaTweenRunner = {};
    m_AlphaTweenRunner.Init(this);
    RefreshShownValue();
}

// Closes without a fade: Hide schedules the delayed destruction only while the control is active,
// so here the list and the blocker must go at once.
void Dropdown::OnDisabled() {
    ImmediateDestroyDropdownList();
    if (m_Blocker) DestroyBlocker(m_Blocker);
    m_Blocker = nullptr;
    Selectable::OnDisabled();
}

void Dropdown::OnPointerClick(PointerEventData&) { Show(false); }
void Dropdown::OnSubmit(BaseEventData&) { Show(false); }
void Dropdown::OnCancel(BaseEventData&) { Hide(false); }

// The list and the blocker carry canvases of their own and need their own raycasters to get
// pointer events. They take the kinds found on the canvas above the template, or a
// GraphicRaycaster when there is none. m_Template must be set.
void Dropdown::CopyRaycasters(GameObject& target) const {
    engine::Canvas* parentCanvas = NearestCanvas(m_Template->transform().parent());
    if (parentCanvas == nullptr) {
        target.GetOrAddComponent<GraphicRaycaster>();
        return;
    }
    const GameObject& source = parentCanvas->gameObject();
    // Derived kinds first, so each kind is matched exactly.
    CopyRaycasterKind<GraphicRaycaster>(source, target);
    CopyRaycasterKind<Physics2DRaycaster>(source, target);
    CopyRaycasterKind<PhysicsRaycaster>(source, target);
}

void Dropdown::SetupTemplate() {
    // Stays false on each early return, so Show gives up and the next Show checks the template
    // again.
    validTemplate = false;
    RectTransform* templateRect = m_Template.get();
    if (templateRect == nullptr) {
        engine::LogError(
            "The dropdown template is not assigned. The template needs to be assigned and must have a child "
            "GameObject with a Toggle component serving as the item.",
            this);
        return;
    }
    GameObject& templateObject = templateRect->gameObject();
    // FindInChildren skips inactive objects, so the template is active while it is checked and is
    // hidden again on both ways out.
    templateObject.SetActive(true);
    Handle<Toggle> toggle = FindInChildren<Toggle>(templateObject);
    const char* fault = nullptr;
    // The order of the checks matters: the later ones use the toggle, which this one has shown to
    // exist. The first failed check gives the message.
    if (!toggle || &toggle->gameObject() == &templateObject) {
        fault =
            "The dropdown template is not valid. The template must have a child GameObject with a Toggle component "
            "serving as the item.";
    } else if (toggle->transform().parent() == nullptr ||
               !toggle->transform().parent()->gameObject().GetComponent<RectTransform>()) {
        fault =
            "The dropdown template is not valid. The child GameObject with a Toggle component (the item) must have "
            "a RectTransform on its parent.";
    } else if (Text* text = m_ItemText.get(); text != nullptr && !text->transform().IsChildOf(toggle->transform())) {
        fault = "The dropdown template is not valid. The Item Text must be on the item GameObject or children of it.";
    } else if (Image* image = m_ItemImage.get();
               image != nullptr && !image->transform().IsChildOf(toggle->transform())) {
        fault = "The dropdown template is not valid. The Item Image must be on the item GameObject or children of it.";
    }
    if (fault != nullptr) {
        engine::LogError(fault, templateRect);
        templateObject.SetActive(false);
        return;
    }

    // Added to the template itself, so each clone of the list already carries an item with its
    // handles.
    auto item = toggle->gameObject().AddComponent<DropdownItem>();
    item->m_Text = m_ItemText;
    item->m_Image = m_ItemImage;
    item->m_Toggle = toggle;
    item->m_RectTransform = toggle->gameObject().GetOrAddComponent<RectTransform>();

    auto canvas = templateObject.GetOrAddComponent<engine::Canvas>();
    // Sorts the list apart from the canvases around it. CreateBlocker takes one less, 29999, and
    // so lies just behind the list.
    canvas->overrideSorting = true;
    canvas->sortingOrder = 30000;
    CopyRaycasters(templateObject);
    // AlphaFadeList fades through this group; without it the list would not change its alpha.
    templateObject.GetOrAddComponent<engine::CanvasGroup>();
    templateObject.SetActive(false);
    validTemplate = true;
}

engine::Canvas* Dropdown::FindRootCanvas() const {
    engine::Canvas* outermost = nullptr;
    for (engine::Transform* t = &transform(); t != nullptr; t = t->parent()) {
        if (!t->gameObject().activeInHierarchy()) continue;
        for (const auto& c : t->gameObject().GetComponents<engine::Canvas>()) {
            if (c->isRootCanvas()) return c.get();
            // The walk goes upwards, so each canvas replaces the one below it; the last one is
            // returned only when none calls itself a root.
            outermost = c.get();
        }
    }
    return outermost;
}

void Dropdown::Show(bool) {
    // m_Dropdown stays set while a closing list fades out, so a click during the fade opens
    // nothing.
    if (!IsActive() || !IsInteractable() || m_Dropdown) return;
    engine::Canvas* rootCanvas = FindRootCanvas();
    if (rootCanvas == nullptr) return;
    if (!validTemplate) {
        SetupTemplate();
        if (!validTemplate) return;
    }

    GameObject& templateObject = m_Template->gameObject();
    templateObject.SetActive(true);
    engine::Canvas& templateCanvas = *templateObject.GetComponent<engine::Canvas>();
    // Set before the clone is made, so the list, and through it the blocker, sort in the root
    // canvas's layer.
    templateCanvas.sortingLayerID = rootCanvas->sortingLayerID;

    m_Dropdown = CreateDropdownList(templateObject);
    m_Dropdown->SetName("Dropdown List");
    m_Dropdown->SetActive(true);
    RectTransform& listRect = *m_Dropdown->GetOrAddComponent<RectTransform>();
    listRect.transform().SetParent(m_Template->transform().parent(), false);

    Handle<DropdownItem> itemTemplate = FindInChildren<DropdownItem>(*m_Dropdown);
    if (!itemTemplate) {
        // A custom list factory dropped the item: nothing can be listed.
        ImmediateDestroyDropdownList();
        templateObject.SetActive(false);
        return;
    }
    engine::Transform* contentTransform = itemTemplate->transform().parent();
    RectTransform& content = *contentTransform->gameObject().GetComponent<RectTransform>();
    itemTemplate->gameObject().SetActive(true);
    RectTransform& itemRectTransform = *itemTemplate->m_RectTransform;
    const engine::Rect contentRect = content.rect();
    const engine::Rect itemRect = itemRectTransform.rect();
    const float itemLocalY = itemRectTransform.transform().localPosition().y;
    // The margins between the item and the edges of its content, below and above. With content
    // from -14 to 14 and an item from -10 to 10 at local y 0 they are 4 and -4.
    const float offsetMinY = itemRect.yMin - contentRect.yMin + itemLocalY;
    const float offsetMaxY = (itemRect.yMin + itemRect.height) - (contentRect.yMin + contentRect.height) + itemLocalY;
    const float itemHeight = itemRect.height;

    m_Items.clear();
    Toggle* previous = nullptr;
    // A copy, so that code run by the calls in the loop may change the options without breaking
    // the iteration.
    const auto options = m_Options.m_Options;
    for (std::size_t i = 0; i < options.size(); ++i) {
        Handle<DropdownItem> item = AddItem(options[i], *itemTemplate);
        if (!item) continue;
        Toggle* toggle = item->m_Toggle.get();
        if (toggle == nullptr) continue;
        // Set before the listener is added; otherwise marking the current option would count as a
        // choice and close the list.
        toggle->SetIsOn(static_cast<int>(i) == m_Value);
        Handle<Toggle> toggleHandle = item->m_Toggle;
        // Weak: the toggle holds its listeners, and the list must not keep itself or the dropdown alive.
        toggle->onValueChanged.push_back([self = Weak(*this), weakToggle = Weak(*toggle)](bool) {
            const auto d = self.lock();
            const auto t = weakToggle.lock();
            if (d && t && !d->destroyed() && !t->destroyed()) d->OnSelectItem(*t);
        });
        if (toggle->isOn()) toggle->Select();
        if (previous != nullptr) {
            Navigation before = previous->navigation();
            Navigation now = toggle->navigation();
            // Links neighbours in both directions: down and right lead to the next item, up and
            // left to the one before. An item gets its backward link in its own round and its
            // forward link in the next, which is why the navigation is read back first. The ends
            // do not wrap around.
            before.m_Mode = Navigation::Mode::Explicit;
            now.m_Mode = Navigation::Mode::Explicit;
            before.m_SelectOnDown = toggleHandle;
            before.m_SelectOnRight = toggleHandle;
            now.m_SelectOnLeft = Handle<Selectable>::Of(*previous);
            now.m_SelectOnUp = Handle<Selectable>::Of(*previous);
            previous->SetNavigation(before);
            toggle->SetNavigation(now);
        }
        previous = toggle;
    }

    const float count = static_cast<float>(m_Items.size());
    // Room for all items plus both margins: three items of height 20 with margins 4 and -4 give 60
    // + 4 + 4 = 68.
    content.SetSizeDelta({content.sizeDelta().x, itemHeight * count + offsetMinY - offsetMaxY});
    const float extra = listRect.rect().height - content.rect().height;
    // The list only shrinks: a height of 150 over content of 68 loses 82, while content taller
    // than the list leaves its height alone.
    if (extra > 0.0f) listRect.SetSizeDelta({listRect.sizeDelta().x, listRect.sizeDelta().y - extra});

    // A list that would leave the root canvas opens the other way on that axis.
    engine::Vector3 corners[4];
    listRect.GetWorldCorners(corners);
    const RectTransform* rootRectTransform = rootCanvas->gameObject().GetComponent<RectTransform>().get();
    const engine::Rect rootRect = rootRectTransform != nullptr ? rootRectTransform->rect() : engine::Rect{};
    for (int axis = 0; axis < 2; ++axis) {
        const float lo = axis == 0 ? rootRect.xMin : rootRect.yMin;
        const float hi = lo + (axis == 0 ? rootRect.width : rootRect.height);
        bool outside = false;
        for (const engine::Vector3& world : corners) {
            const engine::Vector3 local = rootCanvas->transform().InverseTransformPoint(world);
            const float v = axis == 0 ? local.x : local.y;
            // The tolerance keeps a list that ends exactly at the canvas edge from being flipped
            // by rounding.
            if ((v < lo && !Approximately(v, lo)) || (v > hi && !Approximately(v, hi))) {
                outside = true;
                break;
            }
        }
        if (outside)
            engine::RectTransformUtility::FlipLayoutOnAxis(
                listRect, axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, false, false);
    }

    const std::size_t n = m_Items.size();
    for (std::size_t i = 0; i < n; ++i) {
        RectTransform* r = m_Items[i]->m_RectTransform.get();
        if (r == nullptr) continue;
        // Both vertical anchors go to the bottom of the content, so the size below is the item's
        // real height and positions count up from there.
        r->SetAnchorMin({r->anchorMin().x, 0.0f});
        r->SetAnchorMax({r->anchorMax().x, 0.0f});
        r->SetSizeDelta({r->sizeDelta().x, itemHeight});
        // The first option gets the highest place. With three items of height 20, a lower margin
        // of 4 and a pivot of 0.5 the positions are 54, 34 and 14.
        r->SetAnchoredPosition({r->anchoredPosition.x,
                                offsetMinY + itemHeight * static_cast<float>(n - 1 - i) + itemHeight * r->pivot().y});
    }

    AlphaFadeList(m_AlphaFadeSpeed, 0.0f, 1.0f);
    templateObject.SetActive(false);
    // Hidden but not destroyed: it keeps its place as the first child, on which OnSelectItem
    // counts.
    itemTemplate->gameObject().SetActive(false);
    // Comes after the list because it reads the sorting layer and order from the list's canvas.
    m_Blocker = CreateBlocker(*rootCanvas);
}

Handle<Dropdown::DropdownItem> Dropdown::AddItem(const OptionData& data, const DropdownItem& itemTemplate) {
    Handle<DropdownItem> item = CreateItem(itemTemplate);
    if (!item) return nullptr;
    item->transform().SetParent(itemTemplate.transform().parent(), false);
    item->gameObject().SetActive(true);
    // The size before this item is added is its number, so the third option is named "Item 2",
    // followed by its text if it has one.
    std::string name = "Item " + std::to_string(m_Items.size());
    if (data.m_Text) name += ": " + *data.m_Text;
    item->gameObject().SetName(std::move(name));
    if (Toggle* toggle = item->m_Toggle.get()) {
        toggle->SetManager(manager());
        // Undone by Uninitialize in ImmediateDestroyDropdownList.
        toggle->InitializeAsCopy();
        // The template's toggle may have been on; Show then switches on only the item of the
        // current value.
        toggle->SetIsOn(false);
    }
    if (Text* text = item->m_Text.get()) text->SetText(data.m_Text.value_or(std::string()));
    if (Image* image = item->m_Image.get()) {
        image->SetSprite(data.m_Image);
        image->SetEnabled(image->sprite() != nullptr);
    }
    m_Items.push_back(item);
    return item;
}

Handle<GameObject> Dropdown::CreateBlocker(engine::Canvas& rootCanvas) {
    Handle<GameObject> blocker = gameObject().scene().CreateObject("Blocker");
    auto rect = blocker->AddComponent<RectTransform>();
    blocker->transform().SetParent(&rootCanvas.transform(), false);
    // Anchors at opposite corners with no extra size stretch the blocker over the whole root
    // canvas, so a click beside the list lands on it.
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});

    engine::Canvas* listCanvas = m_Dropdown ? m_Dropdown->GetComponent<engine::Canvas>().get() : nullptr;
    auto canvas = blocker->AddComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingLayerID = listCanvas != nullptr ? listCanvas->sortingLayerID : 0;
    canvas->sortingOrder = (listCanvas != nullptr ? listCanvas->sortingOrder : 0) - 1;
    CopyRaycasters(*blocker);

    // Fully transparent, yet needed: the raycaster hits graphics, and without one the button would
    // get no clicks.
    blocker->AddComponent<Image>()->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    auto button = blocker->AddComponent<QorGuiButton>();
    button->onClick().push_back([self = Weak(*this)] {
        if (const auto d = self.lock(); d && !d->destroyed()) d->Hide(false);
    });
    return blocker;
}

void Dropdown::DestroyBlocker(const Handle<GameObject>& blocker) { engine::Destroy(blocker); }

Handle<GameObject> Dropdown::CreateDropdownList(const GameObject& templateObject) {
    return engine::Instantiate(templateObject);
}

void Dropdown::DestroyDropdownList(const Handle<GameObject>& dropdownList) { engine::Destroy(dropdownList); }

Handle<Dropdown::DropdownItem> Dropdown::CreateItem(const DropdownItem& itemTemplate) {
    Handle<GameObject> copy = engine::Instantiate(itemTemplate.gameObject());
    return copy->GetComponent<DropdownItem>();
}

void Dropdown::OnSelectItem(Toggle& toggle) {
    // A click on the option already chosen switches its toggle off; it is switched on again so the
    // choice stays marked.
    if (!toggle.isOn()) toggle.SetIsOn(true);
    engine::Transform* parent = toggle.transform().parent();
    if (parent == nullptr) return;
    const int sibling = toggle.transform().GetSiblingIndex();
    // The first child is the inactive item template.
    if (sibling <= 0 || sibling >= static_cast<int>(parent->childCount())) return;
    // The template takes index 0, so sibling 3 is option 2. Set ignores an unchanged value during
    // play, so picking the current option just closes the list.
    Set(sibling - 1, true);
    Hide(false);
}

void Dropdown::Hide(bool) {
    if (m_Dropdown) {
        const engine::CanvasGroup* group = m_Dropdown->GetComponent<engine::CanvasGroup>().get();
        // Starts from the alpha reached so far, so closing a list that is still fading in does not
        // make it jump.
        AlphaFadeList(m_AlphaFadeSpeed, group != nullptr ? group->alpha : 0.0f, 0.0f);
        if (IsActive()) {
            bool waited = false;
            const float delay = m_AlphaFadeSpeed;
            // The first call only asks to wait for the length of the fade; the second destroys the
            // list. The wait runs in real time, as the fade does, so a changed time scale does not
            // pull them apart.
            engine::Routines::instance().Start(*this, [this, waited, delay]() mutable {
                if (!waited) {
                    waited = true;
                    return engine::RoutineWait::WaitForSecondsRealtime(delay);
                }
                ImmediateDestroyDropdownList();
                return engine::RoutineWait::Done();
            });
        }
    }
    // Goes at once and not after the fade, so the controls behind it take clicks again while the
    // list disappears.
    if (m_Blocker) DestroyBlocker(m_Blocker);
    m_Blocker = nullptr;
    // Gives the selection back to the dropdown, since it may have been on an item about to be
    // destroyed.
    Select();
}

// Releases the items first and the list after them. It may be called with nothing open, and it
// clears both members so that Show can open a new list.
void Dropdown::ImmediateDestroyDropdownList() {
    for (const auto& item : m_Items) {
        if (!item) continue;
        // Only toggles that hold a valid control id are uninitialized.
        if (Toggle* toggle = item->m_Toggle.get(); toggle != nullptr && toggle->controlId() != InvalidControlId)
            toggle->Uninitialize();
        DestroyItem(item);
    }
    m_Items.clear();
    if (m_Dropdown) DestroyDropdownList(m_Dropdown);
    m_Dropdown = nullptr;
}

void Dropdown::AlphaFadeList(float duration, float start, float end) {
    // Nothing to fade, as when Hide finds the alpha already at 0.
    if (end == start) return;
    FloatTween tween;
    tween.duration = duration;
    tween.startValue = start;
    tween.targetValue = end;
    tween.ignoreTimeScale = true;
    tween.AddOnChangedCallback([this](float alpha) {
        // The list can be destroyed while the tween still runs, so it is looked up at each step.
        if (!m_Dropdown) return;
        if (engine::CanvasGroup* group = m_Dropdown->GetComponent<engine::CanvasGroup>().get()) group->alpha = alpha;
    });
    m_AlphaTweenRunner.StartTween(std::move(tween));
}

}  // namespace qor
