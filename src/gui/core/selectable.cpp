/*
 * Pointer and selection callbacks set flags, currentSelectionState() ranks them into one state,
 * and DoStateTransition() shows it as a tint, sprite, animator trigger or tween. Input goes
 * through EvaluateAndTransitionToSelectionState(), which does nothing on an inactive or
 * non-interactable control, while OnSetProperty() refreshes regardless. OnEnabled() and
 * OnDisabled() keep the shared list packed, each member storing its own slot index. A move event
 * takes its neighbour from an explicit link or from scoring that list in FindSelectable(), and
 * Navigate() hands the selection over.
 */
#include "gui/core/selectable.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "gui/toolkit/events/event_system.h"
#include "gui/toolkit/graphics/graphic.h"
#include "gui/toolkit/graphics/image.h"
#include "gui/toolkit/graphics/tween_runner.h"
#include "gui/tween/qor_tween_manager.h"
#include "platform/engine/canvas/canvas.h"
#include "platform/engine/canvas/rect_transform.h"
#include "platform/engine/core/animator.h"

namespace qor {

namespace {

bool Near(const engine::Color& a, const engine::Color& b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

// Explicit is 4 and shares no bit with the axis modes, so it fails both axis tests; Automatic, 3,
// passes both.
bool HasBit(Navigation::Mode mode, Navigation::Mode bit) {
    return (static_cast<int>(mode) & static_cast<int>(bit)) != 0;
}

engine::Vector3 Sub(const engine::Vector3& a, const engine::Vector3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
float Dot(const engine::Vector3& a, const engine::Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

engine::Vector2 Center(const engine::Rect& r) { return {r.xMin + r.width * 0.5f, r.yMin + r.height * 0.5f}; }

// The point on the rectangle's edge in the local direction; the zero point without a rectangle.
engine::Vector3 GetPointOnRectEdge(const engine::RectTransform* rect, engine::Vector2 dir) {
    if (rect == nullptr) return {};
    // Dividing by the larger component stretches the direction to the edge of a square from -1 to
    // 1, which is then scaled to the rectangle. (0.6, 0.8) becomes (0.75, 1), and a 100 by 40
    // rectangle centred on the origin yields (37.5, 20). A near-zero direction is not divided and
    // lands practically at the centre.
    if (dir.x * dir.x + dir.y * dir.y >= 1e-10f) {
        const float larger = std::max(std::abs(dir.x), std::abs(dir.y));
        dir = {dir.x / larger, dir.y / larger};
    }
    const engine::Rect r = rect->rect();
    const engine::Vector2 c = Center(r);
    return {c.x + r.width * dir.x * 0.5f, c.y + r.height * dir.y * 0.5f, 0.0f};
}

}  // namespace

bool operator==(const ColorBlock& a, const ColorBlock& b) {
    return Near(a.m_NormalColor, b.m_NormalColor) && Near(a.m_HighlightedColor, b.m_HighlightedColor) &&
           Near(a.m_PressedColor, b.m_PressedColor) && Near(a.m_SelectedColor, b.m_SelectedColor) &&
           Near(a.m_DisabledColor, b.m_DisabledColor) && a.m_ColorMultiplier == b.m_ColorMultiplier &&
           a.m_FadeDuration == b.m_FadeDuration;
}

// Triggers and tween names are cloned, so editing them on the copy leaves the source unchanged.
// The group permission is not copied: it starts as true until OnCanvasGroupChanged() works it out
// for the copy's own parents.
Selectable::Selectable(const Selectable& other)
    : QorGuiControl(other),
      m_Navigation(other.m_Navigation),
      m_Transition(other.m_Transition),
      m_Colors(other.m_Colors),
      m_SpriteState(other.m_SpriteState),
      m_AnimationTriggers(std::make_shared<AnimationTriggers>(*other.m_AnimationTriggers)),
      m_QorTweenManagerState(std::make_shared<QorTweenManagerState>(*other.m_QorTweenManagerState)),
      m_Interactable(other.m_Interactable),
      m_TargetGraphic(other.m_TargetGraphic) {}

// The copy constructor takes the handles as they are, so a copy's graphic and links name the
// source's objects until this runs.
void Selectable::RemapReferences(const engine::ObjectRemap& remap) {
    QorGuiControl::RemapReferences(remap);
    remap(m_TargetGraphic);
    remap(m_Navigation.m_SelectOnUp);
    remap(m_Navigation.m_SelectOnDown);
    remap(m_Navigation.m_SelectOnLeft);
    remap(m_Navigation.m_SelectOnRight);
}

std::vector<Selectable*> Selectable::allSelectablesArray() {
    return {s_Selectables.begin(), s_Selectables.begin() + s_SelectableCount};
}

int Selectable::AllSelectablesNoAlloc(Selectable** selectables, int size) {
    const int n = std::min(std::max(size, 0), s_SelectableCount);
    std::copy_n(s_Selectables.begin(), n, selectables);
    return n;
}

void Selectable::SetNavigation(const Navigation& value) {
    if (SetPropertyUtility::SetStruct(m_Navigation, value)) OnSetProperty();
}
void Selectable::SetTransition(Transition value) {
    if (SetPropertyUtility::SetStruct(m_Transition, value)) OnSetProperty();
}
void Selectable::SetColors(const ColorBlock& value) {
    if (SetPropertyUtility::SetStruct(m_Colors, value)) OnSetProperty();
}
void Selectable::SetSpriteState(const SpriteState& value) {
    if (SetPropertyUtility::SetStruct(m_SpriteState, value)) OnSetProperty();
}
// Pointers are compared, not contents, so passing the current triggers again after editing them
// refreshes nothing. Null is ignored because the state code dereferences the pointer unchecked.
void Selectable::SetAnimationTriggers(const std::shared_ptr<AnimationTriggers>& value) {
    if (value == m_AnimationTriggers || value == nullptr) return;
    m_AnimationTriggers = value;
    OnSetProperty();
}
Graphic* Selectable::targetGraphic() const { return m_TargetGraphic.get(); }
void Selectable::SetTargetGraphic(Graphic* value) {
    const auto handle = value ? engine::Handle<Graphic>::Of(*value) : engine::Handle<Graphic>();
    if (SetPropertyUtility::SetClass(m_TargetGraphic, handle)) OnSetProperty();
}

Image* Selectable::image() const { return dynamic_cast<Image*>(m_TargetGraphic.get()); }
void Selectable::SetImage(Image* value) {
    m_TargetGraphic = value ? engine::Handle<Graphic>::Of(*value) : engine::Handle<Graphic>();
}

// m_Interactable is already false when the selection is dropped, so an OnDeselect() during that
// call only clears its flag; OnSetProperty() then shows the disabled state.
void Selectable::SetInteractable(bool value) {
    if (!SetPropertyUtility::SetStruct(m_Interactable, value)) return;
    EventSystem* system = EventSystem::current();
    if (!value && system && system->currentSelectedGameObject() == gameObject().handle())
        system->SetSelectedGameObject(nullptr);
    OnSetProperty();
}

engine::Animator* Selectable::animator() const { return gameObject().GetComponent<engine::Animator>().get(); }
QorTweenManager* Selectable::tweenManager() const { return gameObject().GetComponent<QorTweenManager>().get(); }

// The order of the tests is the priority: a control that is selected, hovered and held down shows
// Pressed, and after release it shows Selected.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (isPointerDown) return SelectionState::Pressed;
    if (hasSelection) return SelectionState::Selected;
    if (isPointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

bool Selectable::IsHighlighted() const {
    return IsActive() && IsInteractable() && isPointerInside && !isPointerDown && !hasSelection;
}
bool Selectable::IsPressed() const { return IsActive() && IsInteractable() && isPointerDown; }

void Selectable::OnCreated() {
    QorGuiControl::OnCreated();
    if (!m_TargetGraphic) m_TargetGraphic = gameObject().GetComponent<Graphic>();
}

void Selectable::OnEnabled() {
    QorGuiControl::OnEnabled();
    // Live entries fill slots 0 to s_SelectableCount - 1, so the count is the next free slot.
    // Growth must come before the write: with all 10 slots used, the vector becomes 20 long and
    // the newcomer gets index 10.
    if (s_SelectableCount == static_cast<int>(s_Selectables.size())) s_Selectables.resize(s_Selectables.size() * 2);
    m_CurrentIndex = s_SelectableCount;
    s_Selectables[static_cast<std::size_t>(s_SelectableCount++)] = this;
    isPointerDown = false;
    DoStateTransition(currentSelectionState(), true);
}

void Selectable::OnDisabled() {
    // The last entry moves into the freed slot, so removal needs no shifting but changes the list
    // order. With four entries, disabling index 1 moves the entry at 3 to slot 1, updates its
    // index and clears slot 3.
    if (m_CurrentIndex >= 0 && m_CurrentIndex < s_SelectableCount &&
        s_Selectables[static_cast<std::size_t>(m_CurrentIndex)] == this) {
        --s_SelectableCount;
        Selectable* last = s_Selectables[static_cast<std::size_t>(s_SelectableCount)];
        last->m_CurrentIndex = m_CurrentIndex;
        s_Selectables[static_cast<std::size_t>(m_CurrentIndex)] = last;
        s_Selectables[static_cast<std::size_t>(s_SelectableCount)] = nullptr;
    }
    // This must follow the swap: when the control is itself the last entry, the swap writes its
    // old index back into it.
    m_CurrentIndex = -1;
    InstantClearState();
    QorGuiControl::OnDisabled();
}

void Selectable::OnDestroyed() {
    m_Navigation.m_SelectOnUp = nullptr;
    m_Navigation.m_SelectOnDown = nullptr;
    m_Navigation.m_SelectOnLeft = nullptr;
    m_Navigation.m_SelectOnRight = nullptr;
    QorGuiControl::OnDestroyed();
}

void Selectable::OnTransformParentChanged() {
    QorGuiControl::OnTransformParentChanged();
    OnCanvasGroupChanged();
}

// Walks towards the root and stops at the first object with a blocking group or one that ignores
// its parents. All groups on an object are read before stopping, so an ignoring group cannot hide
// a blocking one beside it.
void Selectable::OnCanvasGroupChanged() {
    bool allow = true;
    for (engine::Transform* t = &transform(); t != nullptr; t = t->parent()) {
        m_CanvasGroupCache.clear();
        t->gameObject().ForEachComponent<engine::CanvasGroup>(
            [&](engine::CanvasGroup& g, const auto&) { m_CanvasGroupCache.push_back(&g); });
        bool stop = false;
        for (engine::CanvasGroup* group : m_CanvasGroupCache) {
            if (!group->interactable) {
                allow = false;
                stop = true;
            }
            if (group->ignoreParentGroups) stop = true;
        }
        if (stop) break;
    }
    if (allow == m_GroupsAllowInteraction) return;
    m_GroupsAllowInteraction = allow;
    OnSetProperty();
}

void Selectable::EvaluateAndTransitionToSelectionState() {
    if (!IsActive() || !IsInteractable()) return;
    DoStateTransition(currentSelectionState(), false);
}

void Selectable::OnSetProperty() { DoStateTransition(currentSelectionState(), false); }

// Resets to a neutral look, which for ColorTint is plain white at once, whatever m_NormalColor
// holds, and for SpriteSwap is no override sprite.
void Selectable::InstantClearState() {
    isPointerInside = false;
    isPointerDown = false;
    hasSelection = false;
    switch (m_Transition) {
        case Transition::ColorTint: StartColorTween({1, 1, 1, 1}, true); break;
        case Transition::SpriteSwap: SwapSprite(nullptr); break;
        case Transition::Animation: TriggerAnimation(m_AnimationTriggers->m_NormalTrigger); break;
        case Transition::QorTweenManager: PlayTween(&m_QorTweenManagerState->normal); break;
        case Transition::None: break;
    }
}

// The tables are indexed by the numeric value of SelectionState, so their order must match the
// enum. A value outside it falls back to opaque black, no sprite, an empty trigger and a null
// tween. The instant flag affects only the colour tint.
void Selectable::DoStateTransition(SelectionState state, bool instant) {
    const AnimationTriggers& t = *m_AnimationTriggers;
    const QorTweenManagerState& n = *m_QorTweenManagerState;
    const engine::Color colors[] = {m_Colors.m_NormalColor, m_Colors.m_HighlightedColor, m_Colors.m_PressedColor,
                                    m_Colors.m_SelectedColor, m_Colors.m_DisabledColor};
    const std::string* triggers[] = {&t.m_NormalTrigger, &t.m_HighlightedTrigger, &t.m_PressedTrigger,
                                     &t.m_SelectedTrigger, &t.m_DisabledTrigger};
    const std::string* tweens[] = {&n.normal, nullptr, &n.pressed, &n.selected, &n.disabled};
    // The normal state has no sprite: it drops the override.
    const engine::Handle<engine::Sprite> sprites[] = {nullptr, m_SpriteState.m_HighlightedSprite,
                                                      m_SpriteState.m_PressedSprite, m_SpriteState.m_SelectedSprite,
                                                      m_SpriteState.m_DisabledSprite};
    const auto i = static_cast<std::size_t>(state);
    const bool known = i < std::size(colors);
    const engine::Color color = known ? colors[i] : engine::Color{0, 0, 0, 1};
    const std::string trigger = known ? *triggers[i] : std::string();
    const std::string* tween = known ? tweens[i] : nullptr;
    switch (m_Transition) {
        case Transition::ColorTint: {
            // The multiplier also scales alpha, and nothing is clamped here: a multiplier of 2
            // turns the default disabled alpha of 128/255, about 0.5, into about 1.
            const float k = m_Colors.m_ColorMultiplier;
            StartColorTween({color.r * k, color.g * k, color.b * k, color.a * k}, instant);
            break;
        }
        case Transition::SpriteSwap: SwapSprite(known ? sprites[i] : nullptr); break;
        case Transition::Animation: TriggerAnimation(trigger); break;
        case Transition::QorTweenManager: PlayTween(tween); break;
        case Transition::None: break;
    }
}

void Selectable::StartColorTween(const engine::Color& color, bool instant) {
    if (Graphic* graphic = m_TargetGraphic.get())
        graphic->CrossFadeColor(color, instant ? 0.0f : m_Colors.m_FadeDuration, true, true);
}

void Selectable::SwapSprite(const engine::Handle<engine::Sprite>& sprite) {
    if (Image* target = image()) target->SetOverrideSprite(sprite);
}

// All five triggers are reset first, because one still pending from an earlier state could
// otherwise fire later. SetTrigger() must stay after the loop, which would reset the new trigger
// too.
void Selectable::TriggerAnimation(const std::string& trigger) {
    engine::Animator* a = animator();
    if (m_Transition != Transition::Animation || a == nullptr || !a->isActiveAndEnabled() || trigger.empty()) return;
    const AnimationTriggers& t = *m_AnimationTriggers;
    for (const std::string* name :
         {&t.m_NormalTrigger, &t.m_HighlightedTrigger, &t.m_PressedTrigger, &t.m_SelectedTrigger, &t.m_DisabledTrigger})
        a->ResetTrigger(*name);
    a->SetTrigger(trigger);
}

void Selectable::PlayTween(const std::string* name) {
    QorTweenManager* manager = tweenManager();
    if (m_Transition != Transition::QorTweenManager || manager == nullptr || name == nullptr) return;
    manager->PlayAnimation(*name, 0.0f, false);
}

// The press is shown before the selection is requested. If OnSelect() follows, the control still
// shows Pressed, which ranks above Selected. Navigation mode None keeps a click from selecting the
// control.
void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    isPointerDown = true;
    EvaluateAndTransitionToSelectionState();
    EventSystem* system = EventSystem::current();
    if (IsInteractable() && m_Navigation.m_Mode != Navigation::Mode::None && system)
        system->SetSelectedGameObject(gameObject().handle(), eventData);
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    isPointerDown = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    isPointerInside = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    isPointerInside = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnSelect(BaseEventData&) {
    hasSelection = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnDeselect(BaseEventData&) {
    hasSelection = false;
    EvaluateAndTransitionToSelectionState();
}

// Returns while the event system is in the middle of a selection change, so a call from inside a
// select or deselect handler does nothing.
void Selectable::Select() {
    EventSystem* system = EventSystem::current();
    if (system == nullptr || system->alreadySelecting()) return;
    system->SetSelectedGameObject(gameObject().handle());
}

void Selectable::OnMove(AxisEventData& eventData) {
    switch (eventData.moveDir) {
        case MoveDirection::Left: Navigate(eventData, FindSelectableOnLeft()); break;
        case MoveDirection::Up: Navigate(eventData, FindSelectableOnUp()); break;
        case MoveDirection::Right: Navigate(eventData, FindSelectableOnRight()); break;
        case MoveDirection::Down: Navigate(eventData, FindSelectableOnDown()); break;
        case MoveDirection::None: break;
    }
}

// OnMove() is called with its class name because a derived OnMove() may be the caller, and a
// virtual call would lead back here. On a horizontal control, Right without a neighbour returns 1;
// with one, or for Up, plain navigation runs and 0 is returned.
float Selectable::AxisMoveStep(AxisEventData& eventData, bool horizontal) {
    if (!IsActive() || !IsInteractable()) {
        Selectable::OnMove(eventData);
        return 0;
    }
    float sign = 0;
    Selectable* neighbour = nullptr;
    switch (eventData.moveDir) {
        case MoveDirection::Left:
            if (horizontal) neighbour = FindSelectableOnLeft(), sign = -1;
            break;
        case MoveDirection::Right:
            if (horizontal) neighbour = FindSelectableOnRight(), sign = 1;
            break;
        case MoveDirection::Up:
            if (!horizontal) neighbour = FindSelectableOnUp(), sign = 1;
            break;
        case MoveDirection::Down:
            if (!horizontal) neighbour = FindSelectableOnDown(), sign = -1;
            break;
        case MoveDirection::None: break;
    }
    if (sign == 0 || neighbour != nullptr) {
        Selectable::OnMove(eventData);
        return 0;
    }
    return sign;
}

void Selectable::Navigate(AxisEventData& eventData, Selectable* selectable) {
    if (selectable != nullptr && selectable->IsActive()) eventData.SetSelectedObject(selectable->gameObject().handle());
}

// The local axis is turned by the control's own rotation: rotated 90 degrees counter-clockwise, it
// looks for its right neighbour upwards in world space. In Explicit mode an empty link gives null,
// with no fallback to a search.
Selectable* Selectable::FindInDirection(const engine::Handle<Selectable>& explicitTarget, Navigation::Mode bit,
                                        engine::Vector3 local) {
    if (m_Navigation.m_Mode == Navigation::Mode::Explicit) return explicitTarget.get();
    if (HasBit(m_Navigation.m_Mode, bit)) return FindSelectable(engine::Rotate(transform().rotation(), local));
    return nullptr;
}

Selectable* Selectable::FindSelectableOnLeft() {
    return FindInDirection(m_Navigation.m_SelectOnLeft, Navigation::Mode::Horizontal, {-1, 0, 0});
}
Selectable* Selectable::FindSelectableOnRight() {
    return FindInDirection(m_Navigation.m_SelectOnRight, Navigation::Mode::Horizontal, {1, 0, 0});
}
Selectable* Selectable::FindSelectableOnUp() {
    return FindInDirection(m_Navigation.m_SelectOnUp, Navigation::Mode::Vertical, {0, 1, 0});
}
Selectable* Selectable::FindSelectableOnDown() {
    return FindInDirection(m_Navigation.m_SelectOnDown, Navigation::Mode::Vertical, {0, -1, 0});
}

// Distance runs from the point on this control's edge that faces dir to the candidate's centre, so
// a wide control does not count its own half-width.
Selectable* Selectable::FindSelectable(engine::Vector3 dir) {
    const float length = std::sqrt(Dot(dir, dir));
    // A direction too short to normalise becomes zero; each dot product is then 0, the candidates
    // are all skipped and the result is null.
    dir = length > 1e-5f ? engine::Vector3{dir.x / length, dir.y / length, dir.z / length} : engine::Vector3{};
    // The edge point is computed in the rectangle's own space, so the world direction is rotated
    // back first and the point is transformed to world space afterwards.
    const engine::Vector3 local = engine::Rotate(engine::Inverse(transform().rotation()), dir);
    const auto* rect = gameObject().GetComponent<engine::RectTransform>().get();
    const engine::Vector3 start = transform().TransformPoint(GetPointOnRectEdge(rect, {local.x, local.y}));
    float best = -std::numeric_limits<float>::infinity();
    Selectable* bestPick = nullptr;
    for (int i = 0; i < s_SelectableCount; ++i) {
        Selectable* sel = s_Selectables[static_cast<std::size_t>(i)];
        if (sel == this || !sel->IsInteractable() || sel->m_Navigation.m_Mode == Navigation::Mode::None) continue;
        const auto* selRect = sel->gameObject().GetComponent<engine::RectTransform>().get();
        engine::Vector3 centre{};
        if (selRect) {
            const engine::Vector2 c = Center(selRect->rect());
            centre = {c.x, c.y, 0.0f};
        }
        const engine::Vector3 v = Sub(sel->transform().TransformPoint(centre), start);
        const float dot = Dot(dir, v);
        // Candidates behind or exactly beside the start are dropped. This also removes a zero v,
        // which would divide by zero in the score.
        if (dot <= 0) continue;
        // As dir has length 1, the score is the cosine of the angle divided by the distance.
        // Searching right, an offset of (100, 0) scores 0.01 and (30, 40) scores 30 / 2500 =
        // 0.012, so the closer one wins although it is off the axis. On equal scores the earlier
        // list entry stays.
        const float score = dot / Dot(v, v);
        if (score > best) {
            best = score;
            bestPick = sel;
        }
    }
    return bestPick;
}

}  // namespace qor
