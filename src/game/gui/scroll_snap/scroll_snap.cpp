/*
 * Drives a scroll view through a scrollbar value from 0 to 1, settles on the item nearest that
 * value and feeds item distances to scale, fade and skin effects. Setup spreads the items evenly
 * over the scroll range; the late pass then reads the scrollbar, picks the nearest item, arms a
 * snap when the view rests off it, reports a changed selection and applies the effects. The update
 * pass advances the snap delay and the eased glide by writing the scrollbar, and a drag cancels
 * both. Items, positions and click handlers share one index, so Setup rebuilds them together.
 * Script commands are gathered from Lua first and carried out in SetLuaData.
 */
#include "game/gui/scroll_snap/scroll_snap.h"

#include <algorithm>
#include <cmath>

#include "foundation/log/qor_logger.h"
#include "gui/controls/qor_gui_lua_fields.h"
#include "gui/controls/qor_gui_scroll_bar.h"
#include "gui/core/qor_gui_container.h"
#include "gui/core/qor_gui_control_events.h"
#include "gui/toolkit/graphics/graphic.h"
#include "gui/toolkit/graphics/image.h"
#include "gui/toolkit/layout/layout_group.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/canvas/canvas.h"
#include "platform/engine/canvas/rect_transform.h"
#include "platform/engine/core/host_loop.h"
#include "platform/engine/core/scene.h"
#include "platform/engine/core/transform.h"
#include "script/qor_lua_lib.h"

namespace qor {

namespace {

using Lua = QorLuaLib;

float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

// Visits the object's own graphics first, then recurses through its children, so nested images and
// texts are reached as well.
void ForGraphicsBelow(engine::GameObject& object, const std::function<void(Graphic&)>& f) {
    for (auto& g : object.GetComponents<Graphic>()) f(*g);
    for (engine::Transform* child : object.transform().children()) ForGraphicsBelow(child->gameObject(), f);
}

// The span along world x between opposite corners. It includes the object's scale, which Setup
// divides out again before using the width as layout units.
float WorldWidth(const engine::RectTransform& r) {
    engine::Vector3 corners[4];
    r.GetWorldCorners(corners);
    return corners[2].x - corners[0].x;
}

}  // namespace

// ---- Click relay and effects ------------------------------------------------------

void ScrollItemClickHandler::OnPointerClick(PointerEventData&) { listeners_.Invoke(); }

void ScaleEffect::OnItemUpdated(engine::RectTransform& item, float displacement) {
    // The weight is 1 at the centre and 0 from one item spacing outwards. With scales 1.2 and 0.8,
    // a displacement of 0.5 gives 1.0, and the clamp holds farther items at 0.8.
    const float k = 1 - std::fabs(std::clamp(displacement, -1.0f, 1.0f));
    const engine::Vector3& s = selectedItemScale;
    const engine::Vector3& u = unselectedItemScale;
    item.transform().SetLocalScale({u.x + (s.x - u.x) * k, u.y + (s.y - u.y) * k, u.z + (s.z - u.z) * k});
}

void FadeEffect::OnItemUpdated(engine::RectTransform& item, float displacement) {
    // Full alpha at the centre, fadeAlpha at one spacing. With fadeAlpha 0.4, a displacement of
    // 0.5 gives 0.4 + 0.5 * 0.6 = 0.7.
    const float alpha = fadeAlpha + (1 - std::fabs(displacement)) * (1 - fadeAlpha);
    ForGraphicsBelow(item.gameObject(), [alpha](Graphic& g) {
        engine::Color c = g.color();
        // Skips the write when nothing changed, since the effects run each late pass even while
        // the view rests.
        if (c.a == alpha) return;
        c.a = alpha;
        g.SetColor(c);
    });
}

// The canvas and its group are not remapped: OnEnabled looks them up on the holder's own object.
void SkinItemImageHolder::RemapReferences(const engine::ObjectRemap& remap) {
    remap(Image);
    remap(Mask);
}

void SkinItemImageHolder::OnEnabled() {
    Canvas = gameObject().GetComponent<engine::Canvas>();
    CanvasGroup = gameObject().GetComponent<engine::CanvasGroup>();
}

// Works on items that carry a holder and passes over the rest. The curves see the distance without
// its sign, so both sides of the centre look alike.
void SkinItemEffect::OnItemUpdated(engine::RectTransform& item, float displacement) {
    auto holder = item.gameObject().GetComponent<SkinItemImageHolder>();
    if (!holder) return;
    const float d = std::fabs(displacement);
    if (qor::Image* mask = holder->Mask.get()) {
        engine::Color c = mask->color();
        c.a = colorCurve.Evaluate(d);
        mask->SetColor(c);
    }
    // The scale goes on the whole item, so the picture inside needs the inverse below to cancel
    // it: 0.5 here is met by 2 there.
    const float s = scaleCurve.Evaluate(d);
    item.transform().SetLocalScale({s, s, 1});
    // The picture keeps its size; a zero scale has no inverse and is left alone.
    if (qor::Image* image = holder->Image.get(); image != nullptr && s != 0)
        image->transform().SetLocalScale({1 / s, 1 / s, 1});
    // Nearer items draw on top. The distance is rounded to whole steps, so with maxSortOrder 10 a
    // distance of 0.4 gives 10 and 1.2 gives 9.
    if (engine::Canvas* canvas = holder->Canvas.get())
        canvas->sortingOrder = maxSortOrder - static_cast<int>(std::nearbyint(d));
    // Items beyond maxViewCount spacings are made transparent. The 0.05 margin keeps an item at
    // the limit visible through small offsets: with a count of 2, distance 2.04 shows and 2.1 does
    // not.
    if (engine::CanvasGroup* group = holder->CanvasGroup.get())
        group->alpha = d - 0.05f > static_cast<float>(maxViewCount) ? 0.0f : 1.0f;
}

// ---- Scroll snap ------------------------------------------------------------------------

ScrollSnap::ScrollSnap(const ScrollSnap& o)
    : QorGuiScrollRect(o),
      deltaTimeMode(o.deltaTimeMode),
      scrollbar(o.scrollbar),
      reversePosition(o.reversePosition),
      initialPos(o.initialPos),
      autoScrollToClickedItem(o.autoScrollToClickedItem),
      autoCenter(o.autoCenter),
      smoothScrollDuration(o.smoothScrollDuration),
      smoothSnapDuration(o.smoothSnapDuration),
      snapDelayDuration(o.snapDelayDuration),
      snapDistanceThreshold(o.snapDistanceThreshold),
      snapFocusDuration(o.snapFocusDuration),
      itemEffects(o.itemEffects) {}

// Effects are remapped here as handles; BindItemEffects takes the raw pointers out of them later,
// when the view is enabled.
void ScrollSnap::RemapReferences(const engine::ObjectRemap& remap) {
    QorGuiScrollRect::RemapReferences(remap);
    remap(scrollbar);
    for (auto& e : itemEffects) remap(e);
}

// The clock for glides, scaled or unscaled by deltaTimeMode. Without a host loop it gives 0, so a
// glide makes no progress.
float ScrollSnap::DeltaTime() const {
    const engine::HostLoop* loop = engine::HostLoop::instance();
    if (loop == nullptr) return 0.0f;
    return deltaTimeMode == DeltaTimeMode::Scaled ? loop->time().deltaTime() : loop->time().unscaledDeltaTime();
}

// The scrollbar holds the scroll position for this class. With none assigned the view reads as 0
// and SetScrollValue does nothing.
float ScrollSnap::ScrollValue() const { return scrollbar ? scrollbar->value() : 0.0f; }

void ScrollSnap::SetScrollValue(float value) {
    if (QorGuiScrollBar* bar = scrollbar.get()) bar->SetValue(value);
}

QorGuiControl* ScrollSnap::ItemAt(int index) const {
    return index >= 0 && index < static_cast<int>(items_.size()) ? items_[static_cast<std::size_t>(index)] : nullptr;
}

// A container, when present, decides what the items are; otherwise they are the content's direct
// children that carry a control. LogicalChildCount must follow the same rule.
std::vector<QorGuiControl*> ScrollSnap::LogicalChildren() const {
    if (container) return container->controls();
    std::vector<QorGuiControl*> out;
    if (content) {
        for (engine::Transform* child : content->transform().children())
            if (auto c = child->gameObject().GetComponent<QorGuiControl>()) out.push_back(c.get());
    }
    return out;
}

// Drops the item list but leaves the click handlers on their objects; the next Setup destroys
// those. selectedItemIndex_ also survives, so it can lie outside the new list and is read through
// ItemAt.
void ScrollSnap::Clear() {
    itemCount_ = 0;
    posses_.clear();
    distance_ = -1.0f;
    nearestIndex_ = -1;
    items_.clear();
}

// Rebuilds everything that depends on the items: positions, click handlers, effects and the
// centring padding. Runs on enabling, when the item count changes and on a Reset command.
void ScrollSnap::Setup() {
    Clear();
    // Old handlers go before new ones are added, or an item kept from the last set-up would report
    // a click twice. Listeners added through AddItemClickListener go with them.
    for (auto& h : itemClickHandlers_)
        if (h) engine::DestroyImmediate(engine::Handle<engine::Object>(h.shared()));
    itemClickHandlers_.clear();
    items_ = LogicalChildren();
    itemCount_ = static_cast<int>(items_.size());
    // The spacing between neighbours in scroll units: five items give 0.25. A single item takes 1,
    // which avoids dividing by zero here and in ApplyEffects.
    distance_ = itemCount_ > 1 ? 1.0f / static_cast<float>(itemCount_ - 1) : 1.0f;
    for (int i = 0; i < itemCount_; ++i) {
        const float step = static_cast<float>(i) * distance_;
        // The first item sits at 1 and the last at 0, or the other way round when reversed. Five
        // items give 1, 0.75, 0.5, 0.25, 0.
        posses_.push_back(reversePosition ? step : 1 - step);
        QorGuiControl* item = items_[static_cast<std::size_t>(i)];
        auto handler = item->gameObject().AddComponent<ScrollItemClickHandler>();
        // The index is fixed at set-up, so it matches posses_ until the next Setup replaces the
        // handler.
        handler->AddListener([this, i, item] { OnItemClick(i, item); });
        itemClickHandlers_.push_back(handler);
    }
    ApplyEffects();
    // Pads both ends of the layout so that the first and last items can reach the middle of the
    // view.
    if (itemCount_ > 0 && autoCenter && content) {
        auto group = content->gameObject().GetComponent<HorizontalOrVerticalLayoutGroup>();
        engine::RectTransform* view = viewRect();
        auto first = items_.front()->gameObject().GetComponent<engine::RectTransform>();
        if (group && view != nullptr && first) {
            const float viewScale = view->transform().lossyScale().x;
            const float itemScale = first->transform().lossyScale().x;
            // World widths are divided by world scale to get local units, which is what the layout
            // padding is given in. A zero scale counts as zero width.
            const float viewWidth = viewScale != 0 ? WorldWidth(*view) / viewScale : 0.0f;
            const float itemWidth = itemScale != 0 ? WorldWidth(*first) / itemScale : 0.0f;
            // Half the room left beside one item, less one spacing. A view of 800 with items of
            // 200 and spacing 20 gives 300 - 20 = 280.
            const int pad = static_cast<int>(std::nearbyint((viewWidth - itemWidth) * 0.5f - group->spacing()));
            // Works on a copy and sets it back whole, which leaves the top and bottom padding as
            // they were.
            RectOffset padding = group->padding();
            padding.left = padding.right = pad;
            group->SetPadding(padding);
        }
    }
}

// Former subscriptions are removed first, so enabling the view again does not run an effect twice
// per item.
void ScrollSnap::BindItemEffects() {
    for (int token : effectTokens_) OnItemAffectEffect.Remove(token);
    effectTokens_.clear();
    for (const auto& effect : itemEffects) {
        if (!effect) continue;
        ScrollSnapEffect* e = effect.get();
        effectTokens_.push_back(
            OnItemAffectEffect.Add([e](engine::RectTransform& item, float d) { e->OnItemUpdated(item, d); }));
    }
}

void ScrollSnap::OnEnabled() {
    QorGuiScrollRect::OnEnabled();
    // Bound before Setup, because Setup applies the effects once itself.
    BindItemEffects();
    Setup();
}

void ScrollSnap::OnDisabled() {
    Clear();
    QorGuiScrollRect::OnDisabled();
}

// Needs at least one item, as it reads posses_ at the chosen index; OnLateUpdate returns early on
// an empty list.
void ScrollSnap::UpdateNearest() {
    nearestIndex_ = -1;
    for (int i = 0; i < itemCount_; ++i) {
        // Takes the first item within half a spacing. With five items a value of 0.8 is 0.2 from
        // item 0 and 0.05 from item 1, so item 1 wins. At 0.875, midway, the lower index wins.
        if (std::fabs(scrollPos_ - posses_[static_cast<std::size_t>(i)]) <= distance_ * 0.5f) {
            nearestIndex_ = i;
            break;
        }
    }
    // When no item lies within half a spacing, the first one stands in.
    if (nearestIndex_ < 0) nearestIndex_ = 0;
    nearestPos_ = posses_[static_cast<std::size_t>(nearestIndex_)];
}

// The threshold is in scroll units from 0 to 1, not pixels, so its size relative to an item
// depends on the item count.
bool ScrollSnap::Snapped() const { return std::fabs(nearestPos_ - ScrollValue()) <= snapDistanceThreshold; }

void ScrollSnap::OnUpdate() {
    const engine::HostLoop* loop = engine::HostLoop::instance();
    if (loop == nullptr) return;
    StepRoutines(loop->time().unscaledDeltaTime(), DeltaTime());
}

// Runs either the snap delay or the glide in one call, never both. A snap passes from the first to
// the second once its delay is over.
void ScrollSnap::StepRoutines(float unscaledDt, float dt) {
    if (snapWaiting_) {
        // The delay is real time: the unscaled clock, alike in a run and its replay.
        snapWaited_ += unscaledDt;
        if (snapWaited_ >= snapDelayDuration) {
            snapWaiting_ = false;
            // SmoothScrollTo clears the snapping flag through StopRoutines, so it is saved and put
            // back to keep this glide marked as a snap.
            const bool keep = snapping_;
            SmoothScrollTo(nearestPos_, smoothSnapDuration);
            snapping_ = keep;
        }
        return;
    }
    if (!smoothScrolling_) return;
    // A duration of zero or less adds 2, which carries the progress past 1 and finishes the glide
    // in this step.
    smoothT_ += smoothSeconds_ > 0 ? dt / smoothSeconds_ : 2.0f;
    const float t = Clamp01(smoothT_);
    // Smoothstep easing: 0 at the start, 0.5 at half time, 1 at the end, with a gentle start and
    // finish.
    const float k = 3 * t * t - 2 * t * t * t;
    const float now = ScrollValue();
    // The eased share applies to the distance still left, not to the whole way. Going from 0 to 1,
    // progress 0.5 gives 0.5, then progress 0.75 gives 0.5 + 0.5 * 0.84375, about 0.92. At
    // progress 1 the target is met exactly.
    SetScrollValue(now + (smoothTarget_ - now) * k);
    if (smoothT_ > 1) {
        smoothScrolling_ = false;
        snapping_ = false;
    }
}

void ScrollSnap::StopRoutines() {
    smoothScrolling_ = false;
    snapping_ = false;
    snapWaiting_ = false;
}

// Starts the delay only. The target is read from nearestPos_ when the delay ends, so it follows
// the nearest item meanwhile, and the snapping flag stops OnLateUpdate from restarting the wait.
void ScrollSnap::SnapToNearest() {
    snapping_ = true;
    snapWaiting_ = true;
    snapWaited_ = 0.0f;
}

void ScrollSnap::SmoothScrollTo(float value, float seconds) {
    // Must come first: it ends a waiting snap or older glide and clears the flag that the next
    // line sets.
    StopRoutines();
    smoothScrolling_ = true;
    smoothTarget_ = Clamp01(value);
    smoothSeconds_ = seconds;
    smoothT_ = 0.0f;
}

void ScrollSnap::ScrollTo(float value) {
    StopRoutines();
    SetScrollValue(Clamp01(value));
}

// By index this jumps at once, while the overload that takes a control glides over
// snapFocusDuration. JumpToItem is the immediate form for a control.
void ScrollSnap::ScrollToItem(int index) {
    if (index < 0 || index >= itemCount_) return;
    ScrollTo(posses_[static_cast<std::size_t>(index)]);
}

void ScrollSnap::SmoothScrollToItem(int index, float seconds) {
    if (index < 0 || index >= itemCount_) return;
    SmoothScrollTo(posses_[static_cast<std::size_t>(index)], seconds);
}

// Matches by control id rather than by pointer; the first match wins and -1 means the control is
// not among the items.
int ScrollSnap::IndexOfControl(const QorGuiControl& control) const {
    for (int i = 0; i < itemCount_; ++i)
        if (items_[static_cast<std::size_t>(i)]->controlId() == control.controlId()) return i;
    return -1;
}

void ScrollSnap::ScrollToItem(const QorGuiControl& control) {
    const int index = IndexOfControl(control);
    if (index < 0) {
        engine::LogError("Can not find control in scroll view ");
        return;
    }
    SmoothScrollToItem(index, snapFocusDuration);
}

void ScrollSnap::JumpToItem(const QorGuiControl& control) {
    const int index = IndexOfControl(control);
    if (index < 0) {
        engine::LogError("Can not find control in scroll view ");
        return;
    }
    ScrollToItem(index);
    // Refreshes the cached position so that the effects show the new place now, without waiting
    // for the late pass.
    scrollPos_ = ScrollValue();
    ApplyEffects();
}

// Returns 0 for an index out of range, which is also a real position: that of the last item, or
// the first when reversed.
float ScrollSnap::GetScrollPositionOfItem(int index) const {
    return index >= 0 && index < itemCount_ ? posses_[static_cast<std::size_t>(index)] : 0.0f;
}

// Returns 0 when the index is out of range or the handler is gone. The listener lives on the
// item's handler, so it has to be added again after a Setup.
int ScrollSnap::AddItemClickListener(int index, std::function<void()> callback) {
    if (index < 0 || index >= static_cast<int>(itemClickHandlers_.size())) return 0;
    ScrollItemClickHandler* h = itemClickHandlers_[static_cast<std::size_t>(index)].get();
    return h != nullptr ? h->AddListener(std::move(callback)) : 0;
}

void ScrollSnap::RemoveItemClickListener(int index, int token) {
    if (index < 0 || index >= static_cast<int>(itemClickHandlers_.size())) return;
    if (ScrollItemClickHandler* h = itemClickHandlers_[static_cast<std::size_t>(index)].get()) h->RemoveListener(token);
}

void ScrollSnap::OnInitialPosChanged() {
    QorGuiScrollBar* bar = scrollbar.get();
    if (bar == nullptr) return;
    // Reversal mirrors the starting value: 0.25 becomes 0.75. The scrollbar is written only if it
    // differs.
    const float wanted = reversePosition ? 1 - initialPos : initialPos;
    if (bar->value() != wanted) ScrollTo(wanted);
}

void ScrollSnap::OnItemClick(int index, QorGuiControl* item) {
    OnItemClicked.Invoke(index, item);
    // The range is checked after the callbacks have run, since they may have changed the item
    // list.
    if (autoScrollToClickedItem && index >= 0 && index < itemCount_) SmoothScrollToItem(index);
}

void ScrollSnap::ApplyEffects() {
    for (int i = 0; i < itemCount_; ++i) {
        QorGuiControl* item = items_[static_cast<std::size_t>(i)];
        if (item->IsDestroyed()) continue;
        auto rect = item->gameObject().GetComponent<engine::RectTransform>();
        if (!rect) continue;
        // Displacement counts in item spacings, 0 being centred. With five items at scroll 0.75,
        // item 0 gives 1, item 1 gives 0 and item 2 gives -1; reversal flips the signs. A lone
        // item in a clamped view counts as centred whatever the scrollbar says.
        const float d = itemCount_ == 1 && movementType == MovementType::Clamped
                            ? 0.0f
                            : (posses_[static_cast<std::size_t>(i)] - scrollPos_) / distance_;
        OnItemAffectEffect.Invoke(*rect, d);
    }
}

void ScrollSnap::OnBeginDrag(PointerEventData& eventData) {
    QorGuiScrollRect::OnBeginDrag(eventData);
    isDragging_ = true;
}

void ScrollSnap::OnEndDrag(PointerEventData& eventData) {
    QorGuiScrollRect::OnEndDrag(eventData);
    isDragging_ = false;
}

// Counts without building a list, as it runs each late pass. It has to agree with LogicalChildren,
// or the late pass would set up again every frame.
int ScrollSnap::LogicalChildCount() const {
    if (container) return container->controlCount();
    int n = 0;
    if (content) {
        for (engine::Transform* child : content->transform().children())
            n += child->gameObject().GetComponent<QorGuiControl>() ? 1 : 0;
    }
    return n;
}

void ScrollSnap::OnLateUpdate() {
    QorGuiScrollRect::OnLateUpdate();
    // Items that arrived after the set-up (a template's content) are taken too.
    if (LogicalChildCount() != itemCount_) Setup();
    if (posses_.empty()) return;
    scrollPos_ = ScrollValue();
    UpdateNearest();
    if (!isDragging_) {
        // Arms a snap when nothing is moving the view and it rests too far from the nearest item.
        // Either flag blocks it, so a glide under way or a running delay is left to finish.
        if (!smoothScrolling_ && !snapping_ && !Snapped()) SnapToNearest();
    } else {
        // A drag takes over at once: the glide, the snap and its delay are dropped, and a new snap
        // can start after release.
        smoothScrolling_ = false;
        snapping_ = false;
        snapWaiting_ = false;
    }
    if (nearestIndex_ != selectedItemIndex_) {
        auto event = std::make_shared<SelectChangeEvent>();
        QorGuiControl* nearest = ItemAt(nearestIndex_);
        QorGuiControl* last = ItemAt(selectedItemIndex_);
        // An id of -1 stands for no item, as when the former index is not in the present list.
        event->controlId = nearest != nullptr ? nearest->controlId() : -1;
        event->lastControlId = last != nullptr ? last->controlId() : -1;
        AddGuiEvent(std::move(event));
        selectedItemIndex_ = nearestIndex_;
        // Marks the data for another transfer, since nearestIndex is part of what the scripts
        // read.
        SetDataDirty();
        OnItemSelected.Invoke(nearest, nearestIndex_);
        // Tells every item but the new one, not just the former selection, so listeners must
        // accept repeated calls.
        for (int i = 0; i < itemCount_; ++i)
            if (i != nearestIndex_) OnItemDeSelected.Invoke(items_[static_cast<std::size_t>(i)], i);
    }
    ApplyEffects();
}

// ---- Script data --------------------------------------------------------------------------

std::shared_ptr<QorGuiControlRegisterData> ScrollSnap::GetRegisterData() {
    auto base = QorGuiScrollRect::GetRegisterData();
    auto data = std::make_shared<RegisterData>();
    // The base builds its own data type, so its fields are copied into the larger one before
    // nearestIndex is added.
    if (auto* own = dynamic_cast<QorGuiScrollRect::RegisterData*>(base.get()))
        static_cast<QorGuiScrollRect::RegisterData&>(*data) = *own;
    data->nearestIndex = nearestIndex_;
    return data;
}

void ScrollSnap::ThreadedRegister(lua_State* L, QorUnityObjectId objectId, int prototypeId,
                                  const QorGuiControlRegisterData& data) {
    // One value stays on the stack: the table left by the base call, which takes the field below.
    QorLuaStackCheck check(L, 1);
    QorGuiScrollRect::ThreadedRegister(L, objectId, prototypeId, data);
    const auto* own = dynamic_cast<const RegisterData*>(&data);
    Lua::lua_pushinteger(L, own != nullptr ? own->nearestIndex : nearestIndex_);
    Lua::lua_setfield(L, -2, "nearestIndex");
}

QorGuiControlData& ScrollSnap::GetCsharpData() {
    // Brought up to date before the base call, so the transfer carries the present index.
    csharpData_.nearestIndex = nearestIndex_;
    return QorGuiScrollRect::GetCsharpData();
}

void ScrollSnap::ThreadedPushToLua(lua_State* L, QorGuiControlData& data) {
    QorLuaStackCheck check(L);
    QorGuiScrollRect::ThreadedPushToLua(L, data);
    // Without a table nothing was pushed, so returning here keeps the stack level; otherwise the
    // pop below removes the table.
    if (!PushTable(L)) return;
    Lua::lua_pushinteger(L, static_cast<Data&>(data).nearestIndex);
    Lua::lua_setfield(L, -2, "nearestIndex");
    Lua::lua_pop(L, 1);
}

QorGuiControlData& ScrollSnap::ThreadedPopFromLua(lua_State* L) {
    QorLuaStackCheck check(L);
    const std::string owner = gameObject().name();
    // Commands from an earlier read are dropped, or they would be carried out again.
    luaData_.snapCommands.clear();
    // Read in place: the scroll view's own pop walks the same list and empties it.
    QorReadLuaField(L, "commands", Lua::LUA_TTABLE, owner, [&] {
        // Kept as an absolute index, because the traversal pushes keys and values that would shift
        // a relative one.
        const int list = Lua::lua_gettop(L);
        Lua::lua_pushnil(L);
        while (Lua::lua_next(L, list) != 0) {
            if (Lua::lua_type(L, -1) == Lua::LUA_TTABLE) {
                // Stays -1 when the field is missing, so the entry matches neither command and is
                // passed over.
                int type = -1;
                QorReadLuaField(L, "type", Lua::LUA_TNUMBER, owner,
                                [&] { type = static_cast<int>(Lua::lua_tointeger(L, -1)); });
                if (type == static_cast<int>(SnapCommandType::SnapFocus)) {
                    SnapCommand c{SnapCommandType::SnapFocus, 0, false};
                    bool hasId = false;
                    QorReadLuaField(L, "controlId", Lua::LUA_TNUMBER, owner, [&] {
                        c.controlId = static_cast<int>(Lua::lua_tointeger(L, -1));
                        hasId = true;
                    });
                    QorReadLuaField(L, "force", Lua::LUA_TBOOLEAN, owner,
                                    [&] { c.force = Lua::lua_toboolean(L, -1) != 0; });
                    // A focus command without a control id is dropped, while a missing force flag
                    // means a glide.
                    if (hasId) luaData_.snapCommands.push_back(c);
                } else if (type == static_cast<int>(SnapCommandType::Reset)) {
                    luaData_.snapCommands.push_back({SnapCommandType::Reset, 0, false});
                }
            }
            // Removes the value and leaves the key, which lua_next needs to find the next entry.
            Lua::lua_pop(L, 1);
        }
    });
    return QorGuiScrollRect::ThreadedPopFromLua(L);
}

void ScrollSnap::SetLuaData(QorGuiControlData& data) {
    // Copied before the base takes the data and carried out after it, so the commands act on a
    // view that already has its new settings.
    snapCommands_ = static_cast<Data&>(data).snapCommands;
    QorGuiScrollRect::SetLuaData(data);
    for (const SnapCommand& c : snapCommands_) {
        if (c.type == SnapCommandType::Reset) {
            // Rebuilds the list at once, so a focus command later in the same batch looks for its
            // control among the current items.
            Setup();
            continue;
        }
        QorGuiControl* target = manager() != nullptr ? manager()->FindControl(c.controlId) : nullptr;
        if (target == nullptr) {
            engine::LogError("Can not find control in scroll view ");
            continue;
        }
        // Forced focus jumps and updates the effects in the same call; otherwise the view glides.
        // A later focus command in the batch replaces a glide begun by an earlier one.
        if (c.force)
            JumpToItem(*target);
        else
            ScrollToItem(*target);
    }
    snapCommands_.clear();
}

}  // namespace qor
