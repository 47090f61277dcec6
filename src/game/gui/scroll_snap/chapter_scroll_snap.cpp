/*
 * Brings one panel of a scroll view to rest at the centre of the viewport and drives the toggles,
 * sorting orders and visual effects that follow from the panels' distances to that centre. On
 * start it finds the scroll view and hooks its drag callbacks, checks the configuration, then lays
 * out and caches the panels; adding, removing and reinitialising go through the same three stages
 * again. Each late update corrects over-drag, glides to or chooses a target, then wraps, applies
 * effects and sorts, with contentAt_ as the shared content position. Drag callbacks and script
 * commands mostly set state that the next update acts on.
 */
#include "game/gui/scroll_snap/chapter_scroll_snap.h"

#include <algorithm>
#include <cmath>

#include "foundation/log/qor_logger.h"
#include "gui/controls/qor_gui_scroll_rect.h"
#include "gui/core/qor_gui_button.h"
#include "gui/core/toggle.h"
#include "gui/toolkit/events/event_data.h"
#include "gui/toolkit/graphics/graphic.h"
#include "gui/toolkit/graphics/graphic_raycaster.h"
#include "gui/toolkit/graphics/image.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/canvas/canvas.h"
#include "platform/engine/canvas/rect_transform.h"
#include "platform/engine/core/euler.h"
#include "platform/engine/core/host_loop.h"
#include "platform/engine/core/scene.h"
#include "platform/engine/core/transform.h"
#include "script/qor_lua_lib.h"

namespace qor {

namespace {

using engine::Vector2;
using Lua = QorLuaLib;

const char* const kPrefix = "<b>[ScrollSnap]</b> ";

float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }
float Length(Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
// Axis 0 is x and any other value is y, so one code path serves horizontal and vertical views.
float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// The first T on the object or below it, depth first.
template <class T>
engine::Handle<T> FirstBelow(const engine::GameObject& object) {
    if (auto found = object.GetComponent<T>()) return found;
    for (engine::Transform* child : object.transform().children())
        if (auto found = FirstBelow<T>(child->gameObject())) return found;
    return nullptr;
}

// Appends to the list without clearing it, an object's own components before those of its
// children.
template <class T>
void AllBelow(const engine::GameObject& object, std::vector<engine::Handle<T>>& out) {
    for (auto& c : object.GetComponents<T>()) out.push_back(c);
    for (engine::Transform* child : object.transform().children()) AllBelow<T>(child->gameObject(), out);
}

// The search starts with the given transform itself, so a canvas on the same object wins over one
// further up.
engine::Canvas* NearestCanvasAbove(engine::Transform* from) {
    for (engine::Transform* t = from; t != nullptr; t = t->parent())
        if (engine::Canvas* c = t->gameObject().GetComponent<engine::Canvas>().get()) return c;
    return nullptr;
}

void ErrorWith(const std::string& message, const engine::Object& object) { engine::LogError(message, &object); }

}  // namespace

// ---- Transition effects -----------------------------------------------------

TransitionEffect::TransitionEffect(std::string label_, float minValue_, float maxValue_, float minDisplacement_,
                                   float maxDisplacement_, engine::AnimationCurve function_, ChapterScrollSnap* view_)
    : label(std::move(label_)), view(view_) {
    // The order changes here: the constructor takes the value range first, SetDefaultValues the
    // displacement range first. All four are floats, so a swapped pair would still compile.
    SetDefaultValues(minDisplacement_, maxDisplacement_, minValue_, maxValue_, std::move(function_));
    // The working fields are filled from the defaults, so this has to follow SetDefaultValues.
    Reset();
}

// Changes the defaults only; the fields in use follow at the next Reset. An empty curve is stored
// too and replaces the earlier default curve.
void TransitionEffect::SetDefaultValues(float minDisp, float maxDisp, float minVal, float maxVal,
                                        std::optional<engine::AnimationCurve> curve) {
    defaultMinDisplacement = minDisp;
    defaultMaxDisplacement = maxDisp;
    defaultMinValue = minVal;
    defaultMaxValue = maxVal;
    defaultFunction = std::move(curve);
}

void TransitionEffect::Reset() {
    minDisplacement = defaultMinDisplacement;
    maxDisplacement = defaultMaxDisplacement;
    minValue = defaultMinValue;
    maxValue = defaultMaxValue;
    function = defaultFunction;
}

// The label must match exactly, case included. Any other text gives None, which EffectsStep passes
// over without touching the panel.
TransitionEffect::Target TransitionEffect::TargetOf(const std::string& label) {
    static const std::pair<const char*, Target> kLabels[] = {{"localPosition.z", Target::PositionZ},
                                                             {"localRotation.x", Target::RotationX},
                                                             {"localRotation.y", Target::RotationY},
                                                             {"localRotation.z", Target::RotationZ},
                                                             {"localScale.x", Target::ScaleX},
                                                             {"localScale.y", Target::ScaleY},
                                                             {"color.r", Target::ColorR},
                                                             {"color.g", Target::ColorG},
                                                             {"color.b", Target::ColorB},
                                                             {"color.a", Target::ColorA}};
    for (const auto& [name, target] : kLabels)
        if (label == name) return target;
    return Target::None;
}

// ---- Construction -----------------------------------------------------------

engine::Vector2 ChapterScrollSnap::DirectionVector(Direction d) {
    // Unit vectors with y pointing up. None gives the zero vector, so a dot product with it is
    // zero.
    switch (d) {
        case Direction::Up: return {0, 1};
        case Direction::Down: return {0, -1};
        case Direction::Left: return {-1, 0};
        case Direction::Right: return {1, 0};
        case Direction::None: break;
    }
    return {0, 0};
}

ChapterScrollSnap::ChapterScrollSnap() = default;

// A copy keeps the designer fields; its panels, scroll view and listeners are found again.
ChapterScrollSnap::ChapterScrollSnap(const ChapterScrollSnap& o)
    : QorGuiWithCommandList<QorGuiControl>(o),
      movementType(o.movementType),
      movementAxis(o.movementAxis),
      automaticallyLayout(o.automaticallyLayout),
      sizeControl(o.sizeControl),
      size(o.size),
      automaticLayoutSpacing(o.automaticLayoutSpacing),
      leftMargin(o.leftMargin),
      rightMargin(o.rightMargin),
      topMargin(o.topMargin),
      bottomMargin(o.bottomMargin),
      infinitelyScroll(o.infinitelyScroll),
      infiniteScrollingEndSpacing(o.infiniteScrollingEndSpacing),
      useOcclusionCulling(o.useOcclusionCulling),
      startingPanel(o.startingPanel),
      swipeGestures(o.swipeGestures),
      minimumSwipeSpeed(o.minimumSwipeSpeed),
      previousButton(o.previousButton),
      nextButton(o.nextButton),
      pagination(o.pagination),
      toggleNavigation(o.toggleNavigation),
      snapTarget(o.snapTarget),
      snappingSpeed(o.snappingSpeed),
      thresholdSnappingSpeed(o.thresholdSnappingSpeed),
      hardSnap(o.hardSnap),
      useUnscaledTime(o.useUnscaledTime),
      transitionEffects(o.transitionEffects),
      factorLerpSpeed(o.factorLerpSpeed),
      overDragTolerance(o.overDragTolerance),
      targetPanelEffectFactor(o.targetPanelEffectFactor),
      targetPanelDisplacementCorrection(o.targetPanelDisplacementCorrection),
      startPanelSortingOrder(o.startPanelSortingOrder) {
    // The copied effects still carry the source control's pointer and have to be bound to this
    // one.
    for (auto& e : transitionEffects) e.view = this;
}

void ChapterScrollSnap::RemapReferences(const engine::ObjectRemap& remap) {
    QorGuiControl::RemapReferences(remap);
    remap(previousButton);
    remap(nextButton);
    remap(pagination);
}

engine::RectTransform* ChapterScrollSnap::Content() const { return scrollRect_ ? scrollRect_->content.get() : nullptr; }

engine::RectTransform* ChapterScrollSnap::Viewport() const { return scrollRect_ ? scrollRect_->viewRect() : nullptr; }

float ChapterScrollSnap::ViewportLength(int axis) const {
    engine::RectTransform* vp = Viewport();
    if (vp == nullptr) return 0.0f;
    const engine::Rect r = vp->rect();
    return axis == 0 ? r.width : r.height;
}

Vector2 ChapterScrollSnap::ContentPosition() const {
    engine::RectTransform* content = Content();
    return content != nullptr ? content->anchoredPosition : Vector2{};
}

void ChapterScrollSnap::SetContentPosition(Vector2 position) {
    engine::RectTransform* content = Content();
    if (content == nullptr) return;
    content->SetAnchoredPosition(position);
    // Disp measures from contentAt_, so it must follow each write; otherwise the later steps of
    // the same frame would work with the position from before the move.
    contentAt_ = position;
    // The scripts read the view's position.
    scrollRect_->SetDataDirty();
}

// ---- Initialisation, validation, set-up --------------------------------------

void ChapterScrollSnap::Initialise() {
    scrollRect_ = FirstBelow<QorGuiScrollRect>(gameObject());
    canvas_ = nullptr;
    if (engine::Canvas* c = NearestCanvasAbove(&transform())) canvas_ = engine::Handle<engine::Canvas>::Of(*c);
    if (scrollRect_) {
        // The callbacks are assigned, not added, so running Initialise again after a panel change
        // does not make a drag count twice.
        scrollRect_->dragBeginEvent = [this](QorGuiScrollRect&, PointerEventData&) { OnBeginDragHandler(); };
        scrollRect_->dragEndEvent = [this](QorGuiScrollRect&, PointerEventData&) { OnEndDragHandler(); };
        scrollRect_->dragEvent = [this](QorGuiScrollRect&, PointerEventData& e) { OnDragHandler(e); };
    }
    graphicsByChild_.clear();
    if (engine::RectTransform* content = Content()) {
        for (engine::Transform* child : content->transform().children()) {
            // Each child gets an entry, even one without graphics, because Setup pairs this list
            // with the children by index.
            graphicsByChild_.emplace_back();
            AllBelow<Graphic>(child->gameObject(), graphicsByChild_.back());
        }
    }
}

// Both checks run before the result is returned, so one call logs every problem. The toggle count
// matters only when a pagination object is set: 5 toggles for 4 panels fail, so the pagination
// must already have its new number of toggles when a panel is added or removed. Missing content
// counts as 0 panels.
bool ChapterScrollSnap::Validate() {
    bool valid = true;
    engine::RectTransform* content = Content();
    const int panelCount = content != nullptr ? static_cast<int>(content->transform().childCount()) : 0;
    if (engine::GameObject* p = pagination.get()) {
        const int toggleCount = static_cast<int>(p->transform().childCount());
        if (toggleCount != panelCount) {
            ErrorWith(std::string(kPrefix) +
                          "The number of Toggles should be equivalent to the number of Panels. "
                          "There are currently " +
                          std::to_string(toggleCount) + " Toggles and " + std::to_string(panelCount) +
                          " Panels. If you are adding Panels dynamically during runtime, please update your "
                          "pagination to reflect the number of Panels you will have before adding.",
                      gameObject());
            valid = false;
        }
    }
    // SnapToTargetStep clamps its step to 0..1, so a negative speed would become a step of 0 and
    // the glide would never arrive.
    if (snappingSpeed < 0) {
        ErrorWith(std::string(kPrefix) + "Snapping speed cannot be negative.", gameObject());
        valid = false;
    }
    return valid;
}

bool ChapterScrollSnap::IndexInRange(int index, int count) const { return index >= 0 && index < count; }

// The argument is the highest index allowed, not the number of panels: callers pass n - 1, while
// Add passes n because it may append.
void ChapterScrollSnap::IndexWarning(int count) const {
    ErrorWith(std::string(kPrefix) + "Index must be an integer from 0 to " + std::to_string(count) + ".", gameObject());
}

// Rebuilds all cached panel state from the content's current children and jumps to startingPanel
// without a glide. Callers run Initialise first, for the scroll view and the graphics lists, and
// set startingPanel if the shown panel should change.
void ChapterScrollSnap::Setup() {
    panels_.clear();
    toggles_.clear();
    engine::RectTransform* content = Content();
    if (content == nullptr) return;
    const std::vector<engine::Transform*>& children = content->transform().children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        Panel p;
        engine::GameObject& go = children[i]->gameObject();
        p.object = go.handle();
        p.rect = go.GetComponent<engine::RectTransform>();
        p.canvas = go.GetComponent<engine::Canvas>();
        p.raycaster = FirstBelow<GraphicRaycaster>(go);
        if (i < graphicsByChild_.size()) p.graphics = graphicsByChild_[i];
        // Plain pointers for the loops that run each frame. They own nothing, so Setup has to run
        // again whenever panels or their components come or go.
        p.rt = p.rect.shared().get();
        p.cv = p.canvas.shared().get();
        p.rc = p.raycaster.shared().get();
        for (const auto& g : p.graphics) p.gs.push_back(g.shared().get());
        // The angles are kept so that an effect can change one of them and leave the other two as
        // they were, without taking the rotation apart each frame.
        p.euler = engine::EulerAngles(go.transform().localRotation());
        panels_.push_back(std::move(p));
    }
    const int n = NumberOfPanels();
    // An empty panel list is allowed; Step returns at once on it.
    if (n == 0) return;
    for (const Panel& p : panels_)
        if (!p.rect) return;
    QorGuiScrollRect& view = *scrollRect_;
    const int axis = Axis();
    const bool free = movementType == MovementType::Free;
    view.horizontal = free || movementAxis == MovementAxis::Horizontal;
    view.vertical = free || movementAxis == MovementAxis::Vertical;
    // Fit overwrites the designer's size with the control's own. Layout, culling and wrapping all
    // take the panel size from this field.
    if (sizeControl == SizeControl::Fit) {
        if (auto own = gameObject().GetComponent<engine::RectTransform>()) {
            const engine::Rect r = own->rect();
            size = {r.width, r.height};
        }
    }
    // Horizontal content hangs from the middle of the left edge, vertical content from the middle
    // of the bottom edge, so positions grow to the right or upwards with the panel index.
    const Vector2 anchor = axis == 0 ? Vector2{0, 0.5f} : Vector2{0.5f, 0};
    if (!free && automaticallyLayout) {
        // Unequal margins move the pivot off the middle, which shifts the panel towards the
        // narrower margin. With size.x 1000, left 100 and right 50 the pivot is 0.5 + (75 - 100) /
        // 1000 = 0.475; the panel is 850 wide, so its middle lies 21.25 units right of its
        // anchored position.
        const Vector2 pivot{0.5f + ((leftMargin + rightMargin) / 2 - leftMargin) / size.x,
                            0.5f + ((topMargin + bottomMargin) / 2 - bottomMargin) / size.y};
        for (int i = 0; i < n; ++i) {
            engine::RectTransform& r = *panels_[static_cast<std::size_t>(i)].rect;
            r.SetAnchorMin(anchor);
            r.SetAnchorMax(anchor);
            r.SetPivot(pivot);
            r.SetSizeDelta({size.x - leftMargin - rightMargin, size.y - topMargin - bottomMargin});
            Vector2 at{0, 0};
            // The spacing is a fraction of the panel size. With size 100 and spacing 0.1 the
            // panels stand at 110, 220 and 330. The first is not at 0, which does no harm because
            // snapping reads each panel's own position.
            At(at, axis) = static_cast<float>(i + 1) * At(size, axis) * (1 + automaticLayoutSpacing);
            r.SetAnchoredPosition(at);
        }
    }
    if (free) {
        // Culling, wrapping and layout work along a single axis, which free movement does not
        // have. The designer fields themselves are changed, so they stay off if movementType is
        // switched back later.
        useOcclusionCulling = false;
        infinitelyScroll = false;
        automaticallyLayout = false;
    } else {
        if (automaticallyLayout) {
            content->SetAnchorMin(anchor);
            content->SetAnchorMax(anchor);
            content->SetPivot(anchor);
            // One step per panel less the gap after the last: 3 panels of size 100 with spacing
            // 0.1 give 3 * 110 - 10 = 320.
            const float length = static_cast<float>(n) * (1 + automaticLayoutSpacing) * At(size, axis) -
                                 automaticLayoutSpacing * At(size, axis);
            Vector2 sd = size;
            At(sd, axis) = length;
            content->SetSizeDelta(sd);
        }
        // The content's anchors may just have changed, and both WrapStep and CullStep measure
        // through the centre that is worked out here.
        RefreshFrame();
        if (infinitelyScroll) {
            // With wrapping the content travels past its own ends without limit, while the panels
            // are moved round to meet it.
            view.movementType = QorGuiScrollRect::MovementType::Unrestricted;
            const engine::Rect cr = content->rect();
            // The wrap length adds the gap between the last panel and the first, again as a
            // fraction of the size. A content length of 320 with end spacing 0.1 gives 330, three
            // steps of 110, so the seam looks like every other gap. WrapStep needs this value, so
            // it comes after.
            contentLength_ = (axis == 0 ? cr.width : cr.height) + At(size, axis) * infiniteScrollingEndSpacing;
            WrapStep();
        }
        if (useOcclusionCulling) CullStep();
    }
    if (!IndexInRange(startingPanel, n)) {
        IndexWarning(n - 1);
        // A bad starting index is reported and then clamped, so the set-up still completes: 7 with
        // 4 panels becomes 3.
        startingPanel = std::clamp(startingPanel, 0, n - 1);
    }
    // Only axes that can move get a centre; the other stays 0. In a viewport 800 wide, a panel at
    // x 220 puts the content at 400 - 220 = 180.
    const Vector2 centre{(axis == 0 || free) ? ViewportLength(0) / 2 : 0.0f,
                         (axis == 1 || free) ? ViewportLength(1) / 2 : 0.0f};
    const Vector2 start = panels_[static_cast<std::size_t>(startingPanel)].rect->anchoredPosition;
    SetContentPosition({centre.x - start.x, centre.y - start.y});
    // Without this the first frame would take the jump to the starting panel for a very high
    // speed.
    previousContentPosition_ = ContentPosition();
    // With current and target equal, the jump raises neither onPanelChanging nor onPanelChanged.
    currentPanel_ = targetPanel_ = nearestPanel_ = startingPanel;
    if (QorGuiButton* b = previousButton.get()) b->SetOnClick({[this] { GoToPreviousPanel(); }});
    if (QorGuiButton* b = nextButton.get()) b->SetOnClick({[this] { GoToNextPanel(); }});
    if (engine::GameObject* p = pagination.get()) {
        const auto& marks = p->transform().children();
        for (std::size_t j = 0; j < marks.size(); ++j) {
            engine::Handle<Toggle> toggle = marks[j]->gameObject().GetComponent<Toggle>();
            toggles_.push_back(toggle);
            // The empty handle stays in the list, so toggles_[j] still belongs to panel j.
            if (!toggle) continue;
            const int index = static_cast<int>(j);
            // On a repeated set-up the toggle still has its earlier listener, and a notification
            // would call GoToPanel in the middle of this method.
            toggle->SetIsOnWithoutNotify(index == startingPanel);
            toggle->SetInteractable(index != targetPanel_);
            Toggle* t = toggle.get();
            toggle->onValueChanged = {[this, t, index](bool) {
                // A change of selection also switches the old toggle off; only the one that is now
                // on may choose a panel.
                if (t->isOn() && toggleNavigation) GoToPanel(index);
            }};
        }
    }
    // Current and target factor start out equal, so nothing eases in on the first frames.
    factors_.assign(static_cast<std::size_t>(n), PanelFactor{});
    displacements_.assign(static_cast<std::size_t>(n), PanelDisplacement{});
    for (int j = 0; j < n; ++j) {
        const bool front = j == targetPanel_;
        factors_[static_cast<std::size_t>(j)] = {front ? targetPanelEffectFactor : 1.0f,
                                                 front ? targetPanelEffectFactor : 1.0f};
        displacements_[static_cast<std::size_t>(j)] = {j, 0.0f, front ? targetPanelDisplacementCorrection : 0.0f};
    }
    effectTargets_.clear();
    // Labels are resolved once, and EffectsStep reads this list by the index of the effect. After
    // adding, removing or relabelling an effect, Setup has to run again.
    for (const TransitionEffect& e : transitionEffects) effectTargets_.push_back(TransitionEffect::TargetOf(e.label));
}

void ChapterScrollSnap::OnStart() {
    QorGuiWithCommandList<QorGuiControl>::OnStart();
    Initialise();
    // A wrong configuration ends the start here, before any panel is laid out or cached.
    if (!Validate()) throw std::runtime_error("Invalid configuration.");
    Setup();
}

// ---- Measures ---------------------------------------------------------------

Vector2 ChapterScrollSnap::DisplacementFromCenter(int index) const {
    // Reads the live layout, unlike Disp, which uses the values cached by RefreshFrame. With a
    // viewport 800 wide, anchor 0, panel x 220 and content x 180, the result is 220 + 180 - 400 =
    // 0: the panel is centred.
    const Vector2 p = panels_[static_cast<std::size_t>(index)].rect->anchoredPosition;
    const Vector2 c = ContentPosition();
    const engine::RectTransform* content = Content();
    const Vector2 anchorMin = content != nullptr ? content->anchorMin() : Vector2{};
    return {p.x + c.x - ViewportLength(0) * (0.5f - anchorMin.x), p.y + c.y - ViewportLength(1) * (0.5f - anchorMin.y)};
}

float ChapterScrollSnap::PanelDisplacementOf(int index) const {
    const Vector2 d = DisplacementFromCenter(index);
    // Free movement gives a plain distance, never negative. Along one axis the sign stays:
    // positive is right of the centre or above it.
    if (movementType == MovementType::Free) return Length(d);
    return At(d, Axis());
}

// Compares squared distances, which order the same as the distances without a root. On a tie the
// lower index wins, and with no panels the result is 0. It works on the cached frame values, so
// callers outside Step run RefreshFrame first.
int ChapterScrollSnap::DetermineNearestPanel() {
    int nearest = 0;
    float best = 0.0f;
    for (int i = 0; i < NumberOfPanels(); ++i) {
        const Vector2 v = Disp(i);
        const float d = v.x * v.x + v.y * v.y;
        if (i == 0 || d < best) {
            best = d;
            nearest = i;
        }
    }
    nearestPanel_ = nearest;
    return nearest;
}

// ---- Per frame ----------------------------------------------------------------

void ChapterScrollSnap::OnLateUpdate() {
    const engine::HostLoop* loop = engine::HostLoop::instance();
    if (loop == nullptr) return;
    // Unscaled time lets the panels keep gliding while the game's time scale is 0; with scaled
    // time they stand still.
    Step(useUnscaledTime ? loop->time().unscaledDeltaTime() : loop->time().deltaTime());
}

void ChapterScrollSnap::RefreshFrame() {
    viewport_ = {ViewportLength(0), ViewportLength(1)};
    const engine::RectTransform* content = Content();
    const Vector2 anchorMin = content != nullptr ? content->anchorMin() : Vector2{};
    // The distance from the content's anchor to the middle of the viewport: for a width of 800 it
    // is 400 with the anchor at the left edge and 0 with the anchor in the middle.
    centreReference_ = {viewport_.x * (0.5f - anchorMin.x), viewport_.y * (0.5f - anchorMin.y)};
    contentAt_ = ContentPosition();
}

Vector2 ChapterScrollSnap::Disp(int index) const {
    const Vector2& p = panels_[static_cast<std::size_t>(index)].rt->anchoredPosition;
    return {p.x + contentAt_.x - centreReference_.x, p.y + contentAt_.y - centreReference_.y};
}

float ChapterScrollSnap::AxisDisp(int index) const {
    const Vector2 d = Disp(index);
    return movementType == MovementType::Free ? Length(d) : At(d, Axis());
}

void ChapterScrollSnap::Step(float dt) {
    if (panels_.empty() || !scrollRect_) return;
    // The viewport and content are read once a frame; the content's moves below keep contentAt_.
    RefreshFrame();
    // Comes first because it may move the content, and every later step should measure from the
    // corrected position.
    OverDragStep();
    if (useOcclusionCulling && (velocity_.x != 0 || velocity_.y != 0)) CullStep();
    // A chosen target is glided to, unless a swipe is holding the content. Without a target and
    // without a drag, one is chosen as soon as the view is slow enough: with a threshold of 100 a
    // release at 250 coasts on, and at 90 a panel is picked. A threshold of -1 picks at once.
    if (selected_) {
        if (!(dragging_ && swipeGestures)) SnapToTargetStep(dt);
    } else if (!dragging_ &&
               (thresholdSnappingSpeed == -1.0f || thresholdSnappingSpeed >= Length(scrollRect_->velocity()))) {
        SelectTargetPanel();
    }
    if (infinitelyScroll && (velocity_.x != 0 || velocity_.y != 0)) WrapStep();
    if (!transitionEffects.empty()) EffectsStep();
    AxesStep();
    OrderingStep();
    // Eases each factor towards the target that OrderingStep has just set. With dt 0.02 and speed
    // 10 the share is 0.2, so 1.0 on its way to 1.5 becomes 1.1. The clamp keeps a long frame from
    // overshooting.
    const float k = Clamp01(dt * factorLerpSpeed);
    for (PanelFactor& f : factors_) f.current += (f.target - f.current) * k;
    const Vector2 at = ContentPosition();
    // A frame without time keeps the last speed: culling and wrapping read it.
    if (dt > 0) velocity_ = {(at.x - previousContentPosition_.x) / dt, (at.y - previousContentPosition_.y) / dt};
    // Also stored on a frame without time, so a move made in it does not count towards the next
    // speed.
    previousContentPosition_ = at;
}

void ChapterScrollSnap::OverDragStep() {
    const int nearest = DetermineNearestPanel();
    const int last = NumberOfPanels() - 1;
    Direction direction = Direction::None;
    float d = 0.0f;
    if (movementAxis == MovementAxis::Horizontal) {
        // A negative value lies left of the centre. The last panel at -30 means the content was
        // pulled 30 units past its end, so the direction is Left; the first panel mirrors this to
        // the right. Up to one unit counts as at rest.
        const float dn = AxisDisp(nearest);
        if (nearest == last && nearest != 0) {
            d = dn;
            if (dn < 0 && std::fabs(dn) > 1) direction = Direction::Left;
        } else if (nearest == 0) {
            d = dn;
            if (dn > 0 && std::fabs(dn) > 1) direction = Direction::Right;
        }
    }
    const float tolerance = overDragTolerance;
    if (direction != Direction::None && std::fabs(d) >= tolerance) {
        const Vector2 v = DirectionVector(direction);
        // Only the part beyond the tolerance is taken back. With tolerance 50 and the last panel
        // at -80 the excess is 30, and the content moves 30 to the right, which leaves the panel
        // at -50.
        const float excess = std::fabs(d) - tolerance;
        const Vector2 at = ContentPosition();
        SetContentPosition({at.x - excess * v.x, at.y - excess * v.y});
        scrollRect_->SetUpdateContentMovement(false);
        // A negative dot product means the drag now points back inwards: (1, 0) against Left, (-1,
        // 0), gives -1. The drag is then begun anew from the last event and the view may move the
        // content again.
        if (dragDirectionVector_.x * v.x + dragDirectionVector_.y * v.y < 0 && lastDragEvent_) {
            scrollRect_->OnBeginDrag(*lastDragEvent_);
            scrollRect_->SetUpdateContentMovement(true);
        }
    } else {
        scrollRect_->SetUpdateContentMovement(true);
    }
    // Runs from 0 to 1 and is capped at the tolerance: 30 of 50 gives 0.6, 80 of 50 gives 1. A
    // tolerance of 0 or less gives 0 instead of a division by zero.
    const float ratio =
        direction == Direction::None || tolerance <= 0 ? 0.0f : std::min(std::fabs(d), tolerance) / tolerance;
    // Raised every frame, also with None and 0, so listeners return to rest without a separate end
    // event.
    overDragEvent.Invoke(direction, ratio);
}

void ChapterScrollSnap::CullStep() {
    const int axis = Axis();
    // Half the viewport plus one whole panel. With 800 and 100 the reach is 500, while a panel
    // leaves the view at 450, so it is switched on before its edge shows.
    const float reach = At(viewport_, axis) / 2 + At(size, axis);
    for (int i = 0; i < NumberOfPanels(); ++i) {
        const bool on = std::fabs(At(Disp(i), axis)) <= reach;
        engine::GameObject* go = panels_[static_cast<std::size_t>(i)].object.get();
        if (go != nullptr && go->activeSelf() != on) go->SetActive(on);
    }
}

// Moves the panels, not the content. With a wrap length of 330 a panel at 220 is past the half,
// 165, and goes to -110, the other side. A panel moves by one length at most per call.
void ChapterScrollSnap::WrapStep() {
    const int axis = Axis();
    const float half = contentLength_ / 2;
    for (int i = 0; i < NumberOfPanels(); ++i) {
        const float d = At(Disp(i), axis);
        engine::RectTransform& r = *panels_[static_cast<std::size_t>(i)].rect;
        Vector2 at = r.anchoredPosition;
        if (d > half)
            At(at, axis) -= contentLength_;
        else if (d < -half)
            At(at, axis) += contentLength_;
        else
            continue;
        r.SetAnchoredPosition(at);
    }
}

void ChapterScrollSnap::EffectsStep() {
    using T = TransitionEffect::Target;
    for (int i = 0; i < NumberOfPanels(); ++i) {
        Panel& panel = panels_[static_cast<std::size_t>(i)];
        engine::Transform& t = panel.rt->transform();
        const float d = AxisDisp(i);
        const float f = factors_[static_cast<std::size_t>(i)].current;
        bool rotated = false;
        for (std::size_t k = 0; k < transitionEffects.size(); ++k) {
            const float v = transitionEffects[k].GetValue(d);
            switch (effectTargets_[k]) {
                case T::PositionZ: {
                    engine::Vector3 p = t.localPosition();
                    // Depth is scaled by the panel's factor; angles and colours below take the
                    // curve's value as it is.
                    p.z = f * v;
                    t.SetLocalPosition(p);
                    break;
                }
                case T::RotationX:
                case T::RotationY:
                case T::RotationZ: {
                    float& angle = effectTargets_[k] == T::RotationX   ? panel.euler.x
                                   : effectTargets_[k] == T::RotationY ? panel.euler.y
                                                                       : panel.euler.z;
                    rotated |= angle != v;
                    angle = v;
                    break;
                }
                case T::ScaleX:
                case T::ScaleY: {
                    engine::Vector3 s = t.localScale();
                    float& c = effectTargets_[k] == T::ScaleX ? s.x : s.y;
                    // Moves the scale from its present value towards v by the factor. At 1 it
                    // lands on v at once; at 1.5 it goes past, so 1.0 with v 0.5 becomes 0.25.
                    c = c + f * (v - c);
                    s.z = 0;
                    t.SetLocalScale(s);
                    break;
                }
                case T::ColorR:
                case T::ColorG:
                case T::ColorB:
                case T::ColorA:
                    // Every graphic below the panel gets the same channel value, whatever it had
                    // of its own.
                    for (Graphic* g : panel.gs) {
                        engine::Color c = g->color();
                        float& channel = effectTargets_[k] == T::ColorR   ? c.r
                                         : effectTargets_[k] == T::ColorG ? c.g
                                         : effectTargets_[k] == T::ColorB ? c.b
                                                                          : c.a;
                        // Graphics already at the value are left alone, so resting panels cause no
                        // colour updates.
                        if (channel == v) continue;
                        channel = v;
                        g->SetColor(c);
                    }
                    break;
                case T::None: break;
            }
        }
        // One rotation per panel and frame, only when an angle moved.
        if (rotated) t.SetLocalRotation(engine::Euler(panel.euler.x, panel.euler.y, panel.euler.z));
    }
}

void ChapterScrollSnap::AxesStep() {
    QorGuiScrollRect& view = *scrollRect_;
    const bool free = movementType == MovementType::Free;
    if (swipeGestures) {
        view.horizontal = movementAxis == MovementAxis::Horizontal || free;
        view.vertical = movementAxis == MovementAxis::Vertical || free;
    } else {
        // Without swipe gestures both axes are closed for the length of a drag and opened again
        // after it.
        view.horizontal = view.vertical = !dragging_;
    }
}

void ChapterScrollSnap::OrderingStep() {
    const int n = NumberOfPanels();
    for (int i = 0; i < n; ++i) {
        PanelDisplacement& e = displacements_[static_cast<std::size_t>(i)];
        // The previous frame's sort left the entries in distance order, so each is given its panel
        // index again before it is measured.
        e.index = i;
        e.displacement =
            std::max(0.0f, std::fabs(AxisDisp(i)) * factors_[static_cast<std::size_t>(i)].current + e.correction);
    }
    // Ties keep the panel order, as a stable sort would, without its buffer.
    std::sort(displacements_.begin(), displacements_.end(), [](const PanelDisplacement& a, const PanelDisplacement& b) {
        return a.displacement < b.displacement || (a.displacement == b.displacement && a.index < b.index);
    });
    const int front = displacements_.front().index;
    for (int i = 0; i < n; ++i)
        factors_[static_cast<std::size_t>(i)].target = i == front ? targetPanelEffectFactor : 1.0f;
    // Bound to the list position, which the next frame re-binds to panel `front`.
    for (int k = 0; k < n; ++k)
        displacements_[static_cast<std::size_t>(k)].correction = k == front ? targetPanelDisplacementCorrection : 0.0f;
    // A glide to a chosen panel changes the current panel itself, once near.
    const bool gliding = selected_ && currentPanel_ != targetPanel_;
    // While dragging or coasting, the front panel becomes the current one without an
    // onPanelChanged event.
    if (front != currentPanel_ && !gliding) currentPanel_ = nearestPanel_ = front;
    for (int k = 0; k < n; ++k) {
        Panel& p = panels_[static_cast<std::size_t>(displacements_[static_cast<std::size_t>(k)].index)];
        // The closest panel gets the highest order: with a start of 10 and 4 panels the orders
        // from front to back are 13, 12, 11 and 10.
        const int order = startPanelSortingOrder + n - 1 - k;
        // The last order written is remembered, so a canvas is touched only when its place
        // changes. orderKnown forces the first write, whatever the stored number happens to be.
        if (engine::Canvas* c = p.cv; c != nullptr && (!p.orderKnown || p.sortingOrder != order)) {
            c->sortingOrder = order;
            p.sortingOrder = order;
            p.orderKnown = true;
        }
        if (GraphicRaycaster* r = p.rc) {
            // Only the front panel takes pointer input, so panels overlapping behind it cannot
            // catch a click.
            const bool on = k == 0;
            if (r->enabled() != on) r->SetEnabled(on);
        }
    }
}

// ---- Choosing and gliding -------------------------------------------------------

void ChapterScrollSnap::SelectTargetPanel() {
    const int nearest = DetermineNearestPanel();
    const Vector2 d = Disp(nearest);
    const float a = d.x, b = d.y;
    const Direction r = releaseDirection_;
    if (snapTarget != SnapTarget::Nearest && releaseSpeed_ > minimumSwipeSpeed) {
        // Next follows the swipe. Swiping right with nearest panel 2 at +30 means it has already
        // passed the centre, so panel 1 is on its way in and is chosen.
        if (snapTarget == SnapTarget::Next) {
            if ((a > 0 && r == Direction::Right) || (b > 0 && r == Direction::Up)) return GoToPreviousPanel();
            if ((a < 0 && r == Direction::Left) || (b < 0 && r == Direction::Down)) return GoToNextPanel();
        } else {
            // Otherwise the swipe is held back: swiping right with the nearest panel still left of
            // the centre picks the following panel, the one being left behind.
            if ((a < 0 && r == Direction::Right) || (b < 0 && r == Direction::Up)) return GoToNextPanel();
            if ((a > 0 && r == Direction::Left) || (b > 0 && r == Direction::Down)) return GoToPreviousPanel();
        }
    }
    // Also reached after a fast swipe whose direction fits neither case; the nearest panel is then
    // already the wanted one.
    GoToPanel(nearest);
}

void ChapterScrollSnap::SnapToTargetStep(float dt) {
    const int axis = Axis();
    const bool free = movementType == MovementType::Free;
    const Vector2 centre{(axis == 0 || free) ? viewport_.x / 2 : 0.0f, (axis == 1 || free) ? viewport_.y / 2 : 0.0f};
    const Vector2 target = panels_[static_cast<std::size_t>(targetPanel_)].rect->anchoredPosition;
    const Vector2 goal{centre.x - target.x, centre.y - target.y};
    const Vector2 at = ContentPosition();
    // A share of the remaining way, not a fixed distance: dt 0.02 at speed 10 covers a fifth of it
    // each frame, so the glide slows as it nears. A share above 1 would shoot past the goal.
    const float k = Clamp01(dt * snappingSpeed);
    const Vector2 next{at.x + (goal.x - at.x) * k, at.y + (goal.y - at.y) * k};
    // Once the content rests, nothing is written, so the scroll view's script data is not marked
    // as changed every frame.
    if (next.x != at.x || next.y != at.y) SetContentPosition(next);
    if (currentPanel_ == targetPanel_) return;
    // The change counts once the target is within a tenth of the viewport's width, 80 units for
    // 800; the rest of the glide runs without events. Until then onPanelChanging is raised every
    // frame.
    if (Length(Disp(targetPanel_)) < viewport_.x / 10) {
        currentPanel_ = targetPanel_;
        onPanelChanged.Invoke();
    } else {
        onPanelChanging.Invoke();
    }
}

// Only records the choice; the content moves in the following calls to Step. onPanelSelected is
// raised even if the panel was already the target.
void ChapterScrollSnap::GoToPanel(int panelNumber) {
    if (!IndexInRange(panelNumber, NumberOfPanels())) {
        IndexWarning(NumberOfPanels() - 1);
        return;
    }
    targetPanel_ = panelNumber;
    selected_ = true;
    onPanelSelected.Invoke();
    for (std::size_t j = 0; j < toggles_.size(); ++j) {
        Toggle* t = toggles_[j].get();
        if (t == nullptr) continue;
        const bool chosen = static_cast<int>(j) == panelNumber;
        // A notification would run the toggle's own listener, which calls GoToPanel again. The
        // chosen toggle is also locked, so a click cannot switch it off.
        t->SetIsOnWithoutNotify(chosen);
        t->SetInteractable(!chosen);
    }
    // Keeps leftover scroll speed from working against the glide; the next drag turns inertia on
    // again.
    if (hardSnap && scrollRect_) scrollRect_->inertia = false;
}

void ChapterScrollSnap::GoToNextPanel() {
    if (panels_.empty()) return;
    // A button click comes outside Step, when the cached content position may be out of date.
    RefreshFrame();
    const int last = NumberOfPanels() - 1;
    const int nearest = DetermineNearestPanel();
    // Counts from the panel nearest to the centre, not from the current target. With 4 panels, 3
    // leads to 0 when wrapping and stays at 3 otherwise.
    GoToPanel(nearest != last ? nearest + 1 : (infinitelyScroll ? 0 : last));
}

void ChapterScrollSnap::GoToPreviousPanel() {
    if (panels_.empty()) return;
    RefreshFrame();
    const int last = NumberOfPanels() - 1;
    const int nearest = DetermineNearestPanel();
    GoToPanel(nearest != 0 ? nearest - 1 : (infinitelyScroll ? last : 0));
}

void ChapterScrollSnap::AddVelocity(Vector2 v) {
    if (!scrollRect_) return;
    const Vector2 now = scrollRect_->velocity();
    scrollRect_->SetVelocity({now.x + v.x, now.y + v.y});
    // Drops the target so that the push is not pulled back at once; Step chooses a new one when
    // the view is slow enough.
    selected_ = false;
}

// ---- Drags --------------------------------------------------------------------------

void ChapterScrollSnap::OnBeginDragHandler() {
    if (hardSnap && scrollRect_) scrollRect_->inertia = true;
    dragging_ = true;
    selected_ = false;
}

void ChapterScrollSnap::OnEndDragHandler() {
    dragging_ = false;
    // Speed and direction are kept from the moment of release, because SelectTargetPanel may run
    // many frames later, when the view has slowed down.
    const Vector2 v = scrollRect_ ? scrollRect_->velocity() : Vector2{};
    if (movementAxis == MovementAxis::Vertical)
        releaseDirection_ = v.y > 0 ? Direction::Up : Direction::Down;
    else
        releaseDirection_ = v.x > 0 ? Direction::Right : Direction::Left;
    releaseSpeed_ = Length(v);
}

void ChapterScrollSnap::OnDragHandler(PointerEventData& eventData) {
    // A copy is kept because OverDragStep uses the event after this callback has returned.
    lastDragEvent_ = std::make_unique<PointerEventData>(eventData);
    const float length = Length(eventData.delta);
    // A tiny movement gives the zero vector, which avoids dividing by almost nothing and never
    // counts as pulling back.
    dragDirectionVector_ = length > 1e-5f ? Vector2{eventData.delta.x / length, eventData.delta.y / length} : Vector2{};
}

// ---- Adding and removing ---------------------------------------------------------

int ChapterScrollSnap::GetPanelIndex(const QorGuiControl& control) const {
    for (int i = 0; i < NumberOfPanels(); ++i)
        if (panels_[static_cast<std::size_t>(i)].object.get() == &control.gameObject()) return i;
    return -1;
}

// Null for an index out of range, for a panel whose object is gone and for one without a control.
QorGuiControl* ChapterScrollSnap::GetPanelByIndex(int i) const {
    if (!IndexInRange(i, NumberOfPanels())) return nullptr;
    engine::GameObject* go = panels_[static_cast<std::size_t>(i)].object.get();
    return go != nullptr ? go->GetComponent<QorGuiControl>().get() : nullptr;
}

void ChapterScrollSnap::Add(QorGuiControl& control, int index) {
    if (!automaticallyLayout) {
        engine::LogError(std::string(kPrefix) +
                         "\"Automatic Layout\" must be enabled for content to be dynamically added during runtime.");
        return;
    }
    const int n = NumberOfPanels();
    // An index equal to the count is allowed and appends: with 3 panels, 0 to 3 are valid.
    if (n > 0 && (index < 0 || index > n)) {
        IndexWarning(n);
        return;
    }
    engine::RectTransform* content = Content();
    if (content == nullptr) return;
    control.transform().SetParent(&content->transform(), false);
    scrollRect_->AddControl(control);
    control.transform().SetSiblingIndex(index);
    // Keeps the same panel in view when the new one goes in before it: target 2 with an insert at
    // 1 becomes 3. An insert at the target's own index shows the new panel. Read now, because
    // Setup overwrites targetPanel_.
    const int start = index < targetPanel_ ? targetPanel_ + 1 : targetPanel_;
    Initialise();
    if (!Validate()) return;
    startingPanel = start;
    Setup();
}

void ChapterScrollSnap::Remove(int index) {
    if (!automaticallyLayout) {
        engine::LogError(std::string(kPrefix) +
                         "\"Automatic Layout\" must be enabled for content to be dynamically removed during runtime.");
        return;
    }
    const int n = NumberOfPanels();
    if (n == 0) {
        ErrorWith(std::string(kPrefix) + "There are no panels to remove.", gameObject());
        return;
    }
    if (!IndexInRange(index, n)) {
        IndexWarning(n - 1);
        return;
    }
    engine::GameObject* go = panels_[static_cast<std::size_t>(index)].object.get();
    // The target follows its panel: with target 2, removing 0 gives 1. If the target itself goes,
    // the panel that moves up into its place is shown, or the one before it when it was the last.
    int start = targetPanel_;
    if (index == targetPanel_)
        start = targetPanel_ == n - 1 ? targetPanel_ - 1 : targetPanel_;
    else if (targetPanel_ > index)
        start = targetPanel_ - 1;
    if (go != nullptr) {
        if (auto control = go->GetComponent<QorGuiControl>()) scrollRect_->RemoveControl(*control);
        // The object has to be gone at once, because Initialise and Validate count the content's
        // children right after this.
        engine::DestroyImmediate(engine::Handle<engine::Object>(go->handle()));
    }
    Initialise();
    if (!Validate()) return;
    // Removing the only panel gives -1, which becomes 0 so that the next panel added has a valid
    // start.
    startingPanel = std::max(0, start);
    Setup();
}

void ChapterScrollSnap::Remove(QorGuiControl& control) {
    const int index = GetPanelIndex(control);
    if (index < 0) {
        QorLogger::Error({"Vexa", "Gui"},
                         "Chapter Scroll Snap Remove Error: Can not find panel(" + gameObject().name() + ").");
        return;
    }
    Remove(index);
}

// -1 keeps the present target. Other values are checked against the panels cached so far, before
// the children are read again; if there are now fewer, Setup clamps the index.
void ChapterScrollSnap::Reinitialize(int startIndex) {
    if (startIndex != -1 && !IndexInRange(startIndex, NumberOfPanels())) {
        IndexWarning(NumberOfPanels() - 1);
        return;
    }
    Initialise();
    if (!Validate()) return;
    startingPanel = startIndex == -1 ? targetPanel_ : startIndex;
    Setup();
}

// ---- Script data ------------------------------------------------------------------------

QorGuiControlData& ChapterScrollSnap::ThreadedPopFromLua(lua_State* L) {
    QorLuaStackCheck check(L);
    const std::string owner = ObjectName();
    // Commands left from an earlier read would otherwise be run a second time.
    luaData_.commands.clear();
    QorDrainLuaList(L, "commands", owner, [&] {
        int type = -1;
        QorReadLuaField(L, "type", Lua::LUA_TNUMBER, owner,
                        [&] { type = static_cast<int>(Lua::lua_tointeger(L, -1)); });
        // An entry of another type, or one without a numeric index, is dropped. The optional index
        // tells a missing number from a valid 0.
        if (type != 0 && type != 1) return;
        std::optional<int> index;
        QorReadLuaField(L, type == 0 ? "startPanelIndex" : "index", Lua::LUA_TNUMBER, owner,
                        [&] { index = static_cast<int>(Lua::lua_tointeger(L, -1)); });
        if (index) luaData_.commands.push_back({static_cast<CommandType>(type), *index});
    });
    return QorGuiControl::ThreadedPopFromLua(L);
}

void ChapterScrollSnap::SetLuaData(QorGuiControlData& data) {
    // The base step empties the per-frame commands, so they are taken first.
    commands_ = static_cast<Data&>(data).commands;
    QorGuiControl::SetLuaData(data);
    // Run in the order the scripts queued them, after the base data is in place, so a goto that
    // follows a reinitialisation works on the new panels.
    for (const Command& c : commands_) {
        if (c.type == CommandType::Goto)
            GoToPanel(c.index);
        else
            Reinitialize(c.index);
    }
    commands_.clear();
}

// ---- Neighbours -----------------------------------------------------------------------------

void StorylineChapterSelector::RemapReferences(const engine::ObjectRemap& remap) {
    QorGuiControl::RemapReferences(remap);
    remap(chapterScrollSnap);
}

void OverDragImageEffect::OnStart() {
    // The image starts flat and shows only once an over-drag is reported.
    SetRatio(0.0f);
    if (ChapterScrollSnap* view = simpleScrollSnap.get())
        token_ = view->overDragEvent.Add([this](ChapterScrollSnap::Direction d, float r) { OnOverDrag(d, r); });
}

void OverDragImageEffect::OnDestroyed() {
    // The listener holds a pointer to this object and must be removed before it goes. The view may
    // have been destroyed first, and a token of 0 means nothing was added.
    if (ChapterScrollSnap* view = simpleScrollSnap.get(); view != nullptr && token_ != 0)
        view->overDragEvent.Remove(token_);
    token_ = 0;
}

void OverDragImageEffect::OnOverDrag(ChapterScrollSnap::Direction direction, float ratio) {
    // Any other direction, None included, sets the scale to 0, so the image for one edge
    // disappears when the pull is towards the other.
    SetRatio(direction == overDragDirection ? ratio : 0.0f);
}

// Stretches the image along the axis of its direction only, so a ratio of 0.6 on a left edge gives
// an x scale of 0.6. With the direction None the scale stays as it is.
void OverDragImageEffect::SetRatio(float ratio) {
    auto image = gameObject().GetComponent<Image>();
    if (!image) return;
    engine::Transform& t = image->transform();
    engine::Vector3 s = t.localScale();
    using D = ChapterScrollSnap::Direction;
    if (overDragDirection == D::Left || overDragDirection == D::Right)
        s.x = ratio;
    else if (overDragDirection == D::Up || overDragDirection == D::Down)
        s.y = ratio;
    t.SetLocalScale(s);
}

}  // namespace qor
