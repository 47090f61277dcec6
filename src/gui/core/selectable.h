#pragma once
// The base of every control the user can point at, press, select and navigate
// to. It derives one of five visual states from the pointer and selection flags
// and shows it by one of five transition kinds; the enabled selectables form a
// process-wide list that navigation searches for the neighbour in a direction.
#include <memory>
#include <string>
#include <vector>

#include "gui/core/qor_gui_control.h"
#include "gui/toolkit/events/event_handlers.h"
#include "platform/engine/base/math_types.h"
#include "platform/engine/render/render_objects.h"

namespace qor {

template <typename T>
struct QorReflect;

class Graphic;
class Image;
class QorTweenManager;
namespace engine {
class Animator;
class CanvasGroup;
}  // namespace engine

struct ColorBlock {
    engine::Color m_NormalColor{1, 1, 1, 1};
    engine::Color m_HighlightedColor{245 / 255.0f, 245 / 255.0f, 245 / 255.0f, 1};
    engine::Color m_PressedColor{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 1};
    engine::Color m_SelectedColor{245 / 255.0f, 245 / 255.0f, 245 / 255.0f, 1};
    engine::Color m_DisabledColor{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 128 / 255.0f};
    float m_ColorMultiplier = 1.0f;
    float m_FadeDuration = 0.1f;

    static ColorBlock defaultColorBlock() { return {}; }
    // Colours equal within a squared distance of 1e-10; multiplier and fade exactly.
    friend bool operator==(const ColorBlock& a, const ColorBlock& b);
};

struct SpriteState {
    engine::Handle<engine::Sprite> m_HighlightedSprite, m_PressedSprite, m_SelectedSprite, m_DisabledSprite;
    friend bool operator==(const SpriteState&, const SpriteState&) = default;
};

class Selectable;

struct Navigation {
    // A bit set: Automatic is Horizontal and Vertical together.
    enum class Mode : int { None = 0, Horizontal = 1, Vertical = 2, Automatic = 3, Explicit = 4 };
    Mode m_Mode = Mode::Automatic;
    engine::Handle<Selectable> m_SelectOnUp, m_SelectOnDown, m_SelectOnLeft, m_SelectOnRight;

    static Navigation defaultNavigation() { return {}; }
    friend bool operator==(const Navigation&, const Navigation&) = default;
};

struct AnimationTriggers {
    static constexpr const char* kDefaultNormalAnimName = "Normal";
    static constexpr const char* kDefaultHighlightedAnimName = "Highlighted";
    static constexpr const char* kDefaultPressedAnimName = "Pressed";
    static constexpr const char* kDefaultSelectedAnimName = "Selected";
    static constexpr const char* kDefaultDisabledAnimName = "Disabled";
    std::string m_NormalTrigger = kDefaultNormalAnimName;
    std::string m_HighlightedTrigger = kDefaultHighlightedAnimName;
    std::string m_PressedTrigger = kDefaultPressedAnimName;
    std::string m_SelectedTrigger = kDefaultSelectedAnimName;
    std::string m_DisabledTrigger = kDefaultDisabledAnimName;
};

class Selectable : public QorGuiControl,
                   public IMoveHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
    friend struct QorReflect<Selectable>;

public:
    enum class Transition : int { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3, QorTweenManager = 4 };
    enum class SelectionState : int { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };
    // The tween animation played per state; Highlighted has none.
    struct QorTweenManagerState {
        std::string normal = "Normal";
        std::string pressed = "Pressed";
        std::string selected = "Selected";
        std::string disabled = "Disabled";
    };

    ~Selectable() override = default;

    // The enabled selectables: valid until one is enabled or disabled.
    static int allSelectableCount() { return s_SelectableCount; }
    static std::vector<Selectable*> allSelectablesArray();
    static std::vector<Selectable*> allSelectables() { return allSelectablesArray(); }
    // Copies min(size, count) into the caller's array and returns that number.
    static int AllSelectablesNoAlloc(Selectable** selectables, int size);
    // The slots the list has room for; it doubles when full.
    static int selectableCapacity() { return static_cast<int>(s_Selectables.size()); }
    int currentIndex() const { return m_CurrentIndex; }

    // Setters refresh the shown state only when the value changed.
    const Navigation& navigation() const { return m_Navigation; }
    void SetNavigation(const Navigation& value);
    Transition transition() const { return m_Transition; }
    void SetTransition(Transition value);
    const ColorBlock& colors() const { return m_Colors; }
    void SetColors(const ColorBlock& value);
    const SpriteState& spriteState() const { return m_SpriteState; }
    void SetSpriteState(const SpriteState& value);
    const std::shared_ptr<AnimationTriggers>& animationTriggers() const { return m_AnimationTriggers; }
    void SetAnimationTriggers(const std::shared_ptr<AnimationTriggers>& value);
    QorTweenManagerState& qorTweenManagerState() { return *m_QorTweenManagerState; }
    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* value);
    // The target graphic when it is an image, else none; setting stores it as the
    // target graphic without showing the state again.
    Image* image() const;
    void SetImage(Image* value);
    bool interactable() const { return m_Interactable; }
    // Turning it off drops the event system's selection of this object first.
    void SetInteractable(bool value);
    // Looked up on every use.
    engine::Animator* animator() const;
    QorTweenManager* tweenManager() const;

    SelectionState currentSelectionState() const;
    virtual bool IsInteractable() const { return m_GroupsAllowInteraction && m_Interactable; }
    bool IsHighlighted() const;
    bool IsPressed() const;

    void OnMove(AxisEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    virtual void Select();

    virtual Selectable* FindSelectableOnLeft();
    virtual Selectable* FindSelectableOnRight();
    virtual Selectable* FindSelectableOnUp();
    virtual Selectable* FindSelectableOnDown();
    // The enabled, interactable, navigable selectable best placed in the world direction.
    Selectable* FindSelectable(engine::Vector3 dir);

    void OnDidApplyAnimationProperties() override { OnSetProperty(); }
    void OnCanvasGroupChanged() override;
    void OnTransformParentChanged() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

protected:
    Selectable() = default;
    // The step (+1 or -1) that a move along a slider-like control's own axis
    // takes, or 0 when the move goes across the axis, to a neighbour or meets an
    // inactive control: then the plain navigation has already handled it.
    float AxisMoveStep(AxisEventData& eventData, bool horizontal);
    // A copy keeps the designer fields and starts out of the list without input state.
    Selectable(const Selectable& other);

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    // Drops the explicit navigation links: two selectables linked both ways would
    // otherwise keep each other alive.
    void OnDestroyed() override;

    virtual void InstantClearState();
    virtual void DoStateTransition(SelectionState state, bool instant);
    void EvaluateAndTransitionToSelectionState();
    // Shows the derived state whatever the activity or interactability.
    void OnSetProperty();

    bool isPointerInside = false;
    bool isPointerDown = false;
    bool hasSelection = false;

private:
    static inline std::vector<Selectable*> s_Selectables = std::vector<Selectable*>(10, nullptr);
    static inline int s_SelectableCount = 0;

    void Navigate(AxisEventData& eventData, Selectable* selectable);
    // Explicit: the link as set; else a search when the mode has the bit.
    Selectable* FindInDirection(const engine::Handle<Selectable>& explicitTarget, Navigation::Mode bit,
                                engine::Vector3 local);
    void StartColorTween(const engine::Color& color, bool instant);
    // Nothing when the target graphic is no image.
    void SwapSprite(const engine::Handle<engine::Sprite>& sprite);
    void TriggerAnimation(const std::string& trigger);
    void PlayTween(const std::string* name);

    Navigation m_Navigation;
    Transition m_Transition = Transition::ColorTint;
    ColorBlock m_Colors;
    SpriteState m_SpriteState;
    std::shared_ptr<AnimationTriggers> m_AnimationTriggers = std::make_shared<AnimationTriggers>();
    std::shared_ptr<QorTweenManagerState> m_QorTweenManagerState = std::make_shared<QorTweenManagerState>();
    bool m_Interactable = true;
    engine::Handle<Graphic> m_TargetGraphic;
    bool m_GroupsAllowInteraction = true;
    int m_CurrentIndex = -1;
    std::vector<engine::CanvasGroup*> m_CanvasGroupCache;
};

}  // namespace qor
