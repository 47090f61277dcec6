#pragma once
// A selectable showing the chosen option of a list in a caption. A click opens a
// pop-up list copied from a designer template, one toggle per option, over a
// transparent full-screen blocker that closes it. Because the control's Show
// and Hide open and close that list, the scripts' show and hide of a dropdown
// never hide the dropdown itself.
//
// States: closed (no list, no blocker) -> open (both) -> closing (the blocker
// gone, the list fading out and destroyed after the fade time) -> closed. While
// closing the list still exists, so a new Show waits until it is gone.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gui/core/selectable.h"
#include "gui/toolkit/graphics/tween_runner.h"

namespace qor {

template <typename T>
struct QorReflect;

class Image;
class Text;
class Toggle;
namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

class Dropdown : public Selectable, public IPointerClickHandler, public ISubmitHandler, public ICancelHandler {
    friend struct QorReflect<Dropdown>;

public:
    struct OptionData {
        std::optional<std::string> m_Text;
        engine::Handle<engine::Sprite> m_Image;

        OptionData() = default;
        explicit OptionData(std::string text) : m_Text(std::move(text)) {}
        explicit OptionData(engine::Handle<engine::Sprite> image) : m_Image(std::move(image)) {}
        OptionData(std::string text, engine::Handle<engine::Sprite> image)
            : m_Text(std::move(text)), m_Image(std::move(image)) {}
    };
    struct OptionDataList {
        std::vector<OptionData> m_Options;
    };
    // Listeners called with the new value, in the order added.
    using DropdownEvent = std::vector<std::function<void(int)>>;

    // On each item of the list: the pointer selects it, cancel closes the list.
    class DropdownItem : public UIBehaviour, public IPointerEnterHandler, public ICancelHandler {
    public:
        DropdownItem() = default;
        DropdownItem(const DropdownItem& other) = default;
        std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<DropdownItem>(*this); }
        void RemapReferences(const engine::ObjectRemap& remap) override;

        engine::Handle<Text> m_Text;
        engine::Handle<Image> m_Image;
        engine::Handle<engine::RectTransform> m_RectTransform;
        engine::Handle<Toggle> m_Toggle;

        void OnPointerEnter(PointerEventData& eventData) override;
        void OnCancel(BaseEventData& eventData) override;
    };

    Dropdown() = default;
    // A copy keeps the designer fields and the options, and starts closed.
    Dropdown(const Dropdown& other);
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<Dropdown>(*this); }
    void RemapReferences(const engine::ObjectRemap& remap) override;

    // Setters store, then refresh the caption.
    engine::RectTransform* templateRect() const;
    void SetTemplate(engine::RectTransform* value);
    Text* captionText() const;
    void SetCaptionText(Text* value);
    Image* captionImage() const;
    void SetCaptionImage(Image* value);
    Text* itemText() const;
    void SetItemText(Text* value);
    Image* itemImage() const;
    void SetItemImage(Image* value);
    const std::vector<OptionData>& options() const { return m_Options.m_Options; }
    void SetOptions(std::vector<OptionData> value);
    DropdownEvent& onValueChanged() { return m_OnValueChanged; }
    float alphaFadeSpeed() const { return m_AlphaFadeSpeed; }
    void SetAlphaFadeSpeed(float value) { m_AlphaFadeSpeed = value; }

    int value() const { return m_Value; }
    void SetValue(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }

    void AddOptions(const std::vector<OptionData>& options);
    void AddOptions(const std::vector<std::string>& options);
    void AddOptions(const std::vector<engine::Handle<engine::Sprite>>& options);
    void ClearOptions();
    void RefreshShownValue();

    // The open list and blocker, or null; valid until the list closes.
    engine::GameObject* dropdownList() const { return m_Dropdown.get(); }
    engine::GameObject* blocker() const { return m_Blocker.get(); }
    // Valid while the list is open.
    const std::vector<engine::Handle<DropdownItem>>& items() const { return m_Items; }

    // Open and close the list; the flag is ignored.
    void Show(bool immediately) override;
    void Hide(bool immediately) override;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnCancel(BaseEventData& eventData) override;

protected:
    virtual engine::Handle<engine::GameObject> CreateBlocker(engine::Canvas& rootCanvas);
    virtual void DestroyBlocker(const engine::Handle<engine::GameObject>& blocker);
    virtual engine::Handle<engine::GameObject> CreateDropdownList(const engine::GameObject& templateObject);
    virtual void DestroyDropdownList(const engine::Handle<engine::GameObject>& dropdownList);
    virtual engine::Handle<DropdownItem> CreateItem(const DropdownItem& itemTemplate);
    virtual void DestroyItem(const engine::Handle<DropdownItem>&) {}

    void OnCreated() override;
    void OnStart() override;
    void OnDisabled() override;

private:
    void Set(int value, bool sendCallback);
    void SetupTemplate();
    engine::Handle<DropdownItem> AddItem(const OptionData& data, const DropdownItem& itemTemplate);
    void OnSelectItem(Toggle& toggle);
    void AlphaFadeList(float duration, float start, float end);
    void ImmediateDestroyDropdownList();
    // The canvas the list and the blocker open on, or null.
    engine::Canvas* FindRootCanvas() const;
    // Gives `target` a raycaster of each kind the nearest canvas above the template has.
    void CopyRaycasters(engine::GameObject& target) const;

    engine::Handle<engine::RectTransform> m_Template;
    engine::Handle<Text> m_CaptionText;
    engine::Handle<Image> m_CaptionImage;
    engine::Handle<Text> m_ItemText;
    engine::Handle<Image> m_ItemImage;
    int m_Value = 0;
    OptionDataList m_Options;
    DropdownEvent m_OnValueChanged;
    float m_AlphaFadeSpeed = 0.15f;
    engine::Handle<engine::GameObject> m_Dropdown;
    engine::Handle<engine::GameObject> m_Blocker;
    std::vector<engine::Handle<DropdownItem>> m_Items;
    TweenRunner<FloatTween> m_AlphaTweenRunner;
    bool validTemplate = false;
    static inline const OptionData s_NoOptionData{};
};

}  // namespace qor
