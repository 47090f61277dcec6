/*
 * Connects a scroll view to a recycling system that reuses its cells, and carries the traffic with
 * the scripts. Script fields and commands come in through ThreadedPopFromLua and are applied by
 * SetLuaData, whose Initialize command builds the system. From then on each scroll change passes
 * the content's movement to the system, and the item changes it reports queue up in events_.
 * GetCsharpData moves that queue into the push data and ThreadedPushToLua writes it to the
 * control's table. Focus movements run beside this, one step a frame from OnUpdate.
 */
#include "gui/controls/qor_gui_recyclable_scroll_rect.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "gui/controls/qor_gui_lua_fields.h"
#include "gui/controls/qor_gui_scroll_bar.h"
#include "gui/core/qor_gui_container.h"
#include "platform/engine/canvas/canvas.h"
#include "platform/engine/core/game_object.h"
#include "platform/engine/core/host_loop.h"
#include "script/qor_lua_lib.h"

namespace qor {

using Lua = QorLuaLib;
using engine::RectTransform;
using engine::Vector2;

// Only designer fields are copied. The recycling system refers to the control it was built for, so
// a clone starts without one, and without queued events or movements, until its own Initialize
// command arrives.
QorGuiRecyclableScrollRect::QorGuiRecyclableScrollRect(const QorGuiRecyclableScrollRect& other)
    : QorGuiScrollRect(other),
      direction(other.direction),
      childAlignment(other.childAlignment),
      isGrid(other.isGrid),
      flexible(other.flexible),
      dimensions(other.dimensions),
      minCoverage(other.minCoverage),
      minCoverageItemCount(other.minCoverageItemCount),
      forceChildExpand(other.forceChildExpand),
      cellSize(other.cellSize),
      spacing(other.spacing),
      focusSpeed(other.focusSpeed) {}

void QorGuiRecyclableScrollRect::Initialize(int& controlId) {
    QorGuiScrollRect::Initialize(controlId);
    // The direction alone decides the scroll axis; whatever the base flags held before is
    // overwritten.
    vertical = direction == DirectionType::Vertical;
    horizontal = direction == DirectionType::Horizontal;
    if (content) prevAnchoredPos_ = content->anchoredPosition;
    // Replaces the designer's value with the count in use: 1 for a plain list, the measured count
    // for a flexible grid.
    dimensions = GetDimensions();
}

QorGuiControl* QorGuiRecyclableScrollRect::prototype() const {
    for (const auto& reference : prefabReferences)
        if (reference.name == PrototypeControlName && reference.control) return reference.control.get();
    return nullptr;
}

// Returns a member list that the next call refills, so callers must not keep the reference across
// calls. Children without a RectTransform are left out, which can make it shorter than
// GetItemCount.
const std::vector<RectTransform*>& QorGuiRecyclableScrollRect::GetItems() {
    items_.clear();
    if (!content) return items_;
    const engine::Transform& t = content->transform();
    for (std::size_t i = 0; i < t.childCount(); ++i)
        if (auto rect = t.GetChild(i).gameObject().GetComponent<RectTransform>()) items_.push_back(rect.get());
    return items_;
}

int QorGuiRecyclableScrollRect::GetItemCount() const {
    return content ? static_cast<int>(content->transform().childCount()) : 0;
}

Vector2 QorGuiRecyclableScrollRect::GetCellSize() {
    if (!forceChildExpand) return cellSize;
    const auto rect = gameObject().GetComponent<RectTransform>();
    if (!rect) return cellSize;
    const engine::Rect r = rect->rect();
    // Fewer than one line would divide by nothing.
    const float d = static_cast<float>(std::max(1, dimensions));
    // Only the size across the scroll axis is derived. With a width of 320, 3 columns and a
    // spacing of 10, two gaps take 20 and each cell gets 100.
    if (direction == DirectionType::Vertical) return {(r.width - spacing.x * (d - 1)) / d, cellSize.y};
    return {cellSize.x, (r.height - spacing.y * (d - 1)) / d};
}

int QorGuiRecyclableScrollRect::GetDimensions() {
    if (!isGrid) return 1;
    if (!flexible) return std::max(1, dimensions);
    // Brings pending layout up to date first, since the count below is measured from the current
    // rect.
    engine::Canvas::ForceUpdateCanvases();
    engine::Transform* root = &transform();
    while (root->parent() != nullptr) root = root->parent();
    // The canvas is looked for on the topmost object only; without one there the grid falls back
    // to a single line.
    const auto canvas = root->gameObject().GetComponent<engine::Canvas>();
    const auto rect = gameObject().GetComponent<RectTransform>();
    if (!canvas || !rect) return 1;
    const engine::Rect r = engine::RectTransformUtility::PixelAdjustRect(*rect, *canvas);
    const Vector2 cell = GetCellSize();
    const bool down = direction == DirectionType::Vertical;
    const float pitch = down ? cell.x + spacing.x : cell.y + spacing.y;
    // No pitch, or none that fits twice, is one line.
    if (!(pitch > 0)) return 1;
    // A width of 350 with cells of 100 and a spacing of 10 gives 350 / 110, so 3 columns. The cap
    // below keeps the conversion to int in range when the pitch is tiny.
    const float fits = std::floor((down ? r.width : r.height) / pitch);
    return fits >= 2 && std::isfinite(fits) ? static_cast<int>(std::min(fits, 1e6f)) : 1;
}

// Counts the cells needed to cover minCoverage views along the scroll axis. A view 400 high, cells
// of 100 and a coverage of 1.5 give 6 rows, or 18 cells in a grid of 3. It reads dimensions as
// stored, so that must be settled beforehand; a missing prototype, view or cell size gives 0.
int QorGuiRecyclableScrollRect::GetMinCoverageItemCount() {
    QorGuiControl* cell = prototype();
    RectTransform* view = viewRect();
    if (cell == nullptr || view == nullptr) return 0;
    const auto cellRect = cell->gameObject().GetComponent<RectTransform>();
    if (!cellRect) return 0;
    const bool down = direction == DirectionType::Vertical;
    const float extent = down ? cellRect->rect().height : cellRect->rect().width;
    if (!(extent > 0)) return 0;
    const float count = std::ceil(minCoverage * (down ? view->rect().height : view->rect().width) / extent);
    const int cells = std::isfinite(count) ? static_cast<int>(std::clamp(count, 0.0f, 1e6f)) : 0;
    return isGrid ? cells * std::max(1, dimensions) : cells;
}

// Stretches the content over its whole parent and drops any scroll offset, giving the recycling
// system a known start.
void QorGuiRecyclableScrollRect::ResetContent() {
    if (!content) return;
    content->SetAnchorMin({0, 0});
    content->SetAnchorMax({1, 1});
    content->SetAnchoredPosition({0, 0});
    content->SetSizeDelta({0, 0});
    content->SetPivot({0.5f, 0.5f});
}

void QorGuiRecyclableScrollRect::InitializeRecyclingSystem() {
    if (!content) return;
    ResetContent();
    dimensions = GetDimensions();
    if (direction == DirectionType::Vertical)
        recyclingSystem_ = std::make_unique<QorGuiVerticalRecyclingSystem>(*this);
    else
        recyclingSystem_ = std::make_unique<QorGuiHorizontalRecyclingSystem>(*this);
    // The scripts may send Initialize more than once; without this removal each scroll change
    // would be handled once per earlier call. An id of 0 means no listener yet.
    if (valueListener_ != 0) onValueChanged().Remove(valueListener_);
    valueListener_ = onValueChanged().Add([this](Vector2 at) { OnValueChangedListener(at); });
    // Set before Initialize so that item changes raised during it already reach the event queue.
    recyclingSystem_->itemChangeEvent = [this](RectTransform& cell, int index) { OnItemChange(cell, index); };
    recyclingSystem_->Initialize();
    // Taken after Initialize, which may move the content; an older position would show up as a
    // false jump in the next scroll change.
    prevAnchoredPos_ = content->anchoredPosition;
}

void QorGuiRecyclableScrollRect::OnValueChangedListener(Vector2) {
    if (!recyclingSystem_ || !content) return;
    const Vector2 now = content->anchoredPosition;
    const Vector2 shift =
        recyclingSystem_->OnValueChangedListener({now.x - prevAnchoredPos_.x, now.y - prevAnchoredPos_.y});
    // The drag start moves by the shift the system returns, keeping a drag in progress in step
    // with the content. The position is then read again, because the system may have moved the
    // content itself.
    ShiftDragStart(shift);
    prevAnchoredPos_ = content->anchoredPosition;
}

void QorGuiRecyclableScrollRect::OnItemChange(RectTransform& cell, int index) {
    const auto control = cell.gameObject().GetComponent<QorGuiControl>();
    // Queued rather than sent at once; the scripts see it at the next push. A cell without a
    // control is reported with InvalidControlId.
    events_.push_back({RecyclableScrollRectEvent::EventType::ItemIndexChange, index,
                       control ? control->controlId() : InvalidControlId});
    SetDataDirty();
}

void QorGuiRecyclableScrollRect::FocusByIndex(int index) {
    if (recyclingSystem_) recyclingSystem_->FocusByIndex(index);
}

// ---- Focus movement -------------------------------------------------------

void QorGuiRecyclableScrollRect::AddContentAnchoredPositon(float speed, float distance) {
    if (!(speed > 0) || distance == 0 || !std::isfinite(distance)) return;
    // The velocity takes the opposite sign of the distance, so that adding each step to the
    // distance brings it towards 0. A positive distance therefore lowers the content's y.
    Movement m{distance > 0 ? -speed : speed, distance};
    const engine::HostLoop* loop = engine::HostLoop::instance();
    // The first step runs in this call; only an unfinished movement is kept for OnUpdate.
    if (Step(m, loop != nullptr ? loop->time().deltaTime() : 0.0f)) movements_.push_back(m);
}

bool QorGuiRecyclableScrollRect::Step(Movement& m, float dt) {
    if (!content) return false;
    const float step = m.velocity * dt;
    m.distance += step;
    StopMovement();
    const Vector2 at = content->anchoredPosition;
    // The distance has reached or passed 0, so the overshoot is taken back. With distance 100 and
    // steps of -80, the first leaves 20; the second leaves -60 and moves -80 + 60 = -20, for -100
    // in total. With a dt of 0 the product is 0 and the whole distance is applied at once.
    if (step * m.distance >= 0) {
        SetContentAnchoredPosition({at.x, at.y + step - m.distance});
        return false;
    }
    SetContentAnchoredPosition({at.x, at.y + step});
    return true;
}

void QorGuiRecyclableScrollRect::OnUpdate() {
    QorGuiScrollRect::OnUpdate();
    if (movements_.empty()) return;
    const engine::HostLoop* loop = engine::HostLoop::instance();
    const float dt = loop != nullptr ? loop->time().deltaTime() : 0.0f;
    movements_.erase(std::remove_if(movements_.begin(), movements_.end(), [&](Movement& m) { return !Step(m, dt); }),
                     movements_.end());
}

void QorGuiRecyclableScrollRect::OnDisabled() {
    // A movement cut off by disabling must not resume when the control is enabled again.
    movements_.clear();
    QorGuiScrollRect::OnDisabled();
}

// ---- Script contract ------------------------------------------------------

void QorGuiRecyclableScrollRect::ThreadedRegister(lua_State* L, QorUnityObjectId objectId, int prototypeId,
                                                  const QorGuiControlRegisterData& data) {
    QorLuaStackCheck check(L, 1);
    // The base leaves the new control table on top of the stack, and the fields below are set in
    // it.
    QorGuiScrollRect::ThreadedRegister(L, objectId, prototypeId, data);
    Lua::lua_pushinteger(L, minCoverageItemCount);
    Lua::lua_setfield(L, -2, "minCoverageItemCount");
    Lua::lua_pushinteger(L, 0);
    Lua::lua_setfield(L, -2, "dataCount");
    Lua::lua_pushinteger(L, 1);
    Lua::lua_setfield(L, -2, "currentIndex");
    Lua::lua_newtable(L);
    Lua::lua_setfield(L, -2, "recyclableScrollRectCommands");
    Lua::lua_newtable(L);
    Lua::lua_setfield(L, -2, "recyclableScrollRectEvents");
}

QorGuiControlData& QorGuiRecyclableScrollRect::GetCsharpData() {
    csharpData_.minCoverageItemCount = minCoverageItemCount;
    csharpData_.hasSystem = recyclingSystem_ != nullptr;
    csharpData_.currentIndex = recyclingSystem_ ? recyclingSystem_->currentItemCount : 0;
    // Copied into kept room: once warm a push allocates nothing.
    csharpData_.events.assign(events_.begin(), events_.end());
    // Each event goes into one push only; the copy in csharpData_ carries it from here.
    events_.clear();
    return QorGuiScrollRect::GetCsharpData();
}

void QorGuiRecyclableScrollRect::ThreadedPushToLua(lua_State* L, QorGuiControlData& data) {
    QorLuaStackCheck check(L);
    auto& own = static_cast<RecyclableScrollRectData&>(data);
    if (PushTable(L)) {
        Lua::lua_pushinteger(L, own.minCoverageItemCount);
        Lua::lua_setfield(L, -2, "minCoverageItemCount");
        // Before a system exists the table keeps its current index, so a value the scripts set
        // ahead of Initialize is not overwritten.
        if (own.hasSystem) {
            Lua::lua_pushinteger(L, own.currentIndex);
            Lua::lua_setfield(L, -2, "currentIndex");
        }
        if (!own.events.empty()) {
            // If the scripts have put something other than a table here, a new table takes its
            // place; the duplicate is stored while the original stays on the stack for the
            // entries.
            if (Lua::lua_getfield(L, -1, "recyclableScrollRectEvents") != Lua::LUA_TTABLE) {
                Lua::lua_pop(L, 1);
                Lua::lua_newtable(L);
                Lua::lua_pushvalue(L, -1);
                Lua::lua_setfield(L, -3, "recyclableScrollRectEvents");
            }
            int i = 0;
            for (const RecyclableScrollRectEvent& e : own.events) {
                Lua::lua_createtable(L, 0, 3);
                Lua::lua_pushinteger(L, static_cast<int>(e.type));
                Lua::lua_setfield(L, -2, "type");
                Lua::lua_pushinteger(L, e.intValue);
                Lua::lua_setfield(L, -2, "intValue");
                Lua::lua_pushinteger(L, e.controlId);
                Lua::lua_setfield(L, -2, "controlId");
                Lua::lua_rawseti(L, -2, ++i);
            }
            Lua::lua_pop(L, 1);
        }
        Lua::lua_pop(L, 1);
    }
    // Cleared even when the control had no table to push, so those events are dropped rather than
    // sent late.
    own.events.clear();
    QorGuiScrollRect::ThreadedPushToLua(L, data);
}

QorGuiControlData& QorGuiRecyclableScrollRect::ThreadedPopFromLua(lua_State* L) {
    QorLuaStackCheck check(L);
    const std::string owner = gameObject().name();
    const auto toInt = [L] {
        // Limits a Lua integer to the range of int: 3000000000 becomes 2147483647 instead of
        // wrapping.
        return static_cast<int>(std::clamp<std::int64_t>(Lua::lua_tointeger(L, -1), INT32_MIN, INT32_MAX));
    };
    QorReadLuaField(L, "dataCount", Lua::LUA_TNUMBER, owner, [&] { luaData_.dataCount = toInt(); });
    QorReadLuaField(L, "currentIndex", Lua::LUA_TNUMBER, owner, [&] { luaData_.currentIndex = toInt(); });
    // Only the commands start afresh. The two numbers above keep their last value when the field
    // is absent or of another type.
    luaData_.recyclableCommands.clear();
    if (Lua::lua_getfield(L, -1, "recyclableScrollRectCommands") == Lua::LUA_TTABLE) {
        const int list = Lua::lua_gettop(L);
        Lua::lua_pushnil(L);
        while (Lua::lua_next(L, list) != 0) {
            // An entry without a numeric "type" is dropped like an unknown one.
            int type = -1;
            if (Lua::lua_type(L, -1) == Lua::LUA_TTABLE) {
                if (Lua::lua_getfield(L, -1, "type") == Lua::LUA_TNUMBER) type = toInt();
                Lua::lua_pop(L, 1);
            }
            if (type == 0) {
                luaData_.recyclableCommands.emplace_back();
            } else if (type == 3) {
                RecyclableScrollRectCommand c;
                c.type = RecyclableScrollRectCommand::CommandType::SetFocusByIndex;
                QorReadLuaField(L, "index", Lua::LUA_TNUMBER, owner, [&] { c.index = toInt(); });
                luaData_.recyclableCommands.push_back(c);
            }
            Lua::lua_pop(L, 1);
            // Removes the visited entry while keeping its key for the next lua_next; Lua allows
            // clearing existing fields during a walk. Entries of unknown type are removed as well,
            // so no command is read twice.
            Lua::lua_pushvalue(L, -1);
            Lua::lua_pushnil(L);
            Lua::lua_rawset(L, list);
        }
    }
    Lua::lua_pop(L, 1);
    return QorGuiScrollRect::ThreadedPopFromLua(L);
}

void QorGuiRecyclableScrollRect::SetLuaData(QorGuiControlData& data) {
    auto& own = static_cast<RecyclableScrollRectData&>(data);
    // The base step empties the per-frame lists, so they are taken first.
    commands_.assign(own.recyclableCommands.begin(), own.recyclableCommands.end());
    const int count = own.dataCount, current = own.currentIndex;
    QorGuiScrollRect::SetLuaData(data);
    // Stored before the commands run, so a system built by Initialize finds the new count.
    dataCount_ = count;
    if (recyclingSystem_) recyclingSystem_->currentItemCount = current;
    // Commands run in the order they were read. A focus command read before the first Initialize
    // does nothing, as there is no system yet.
    for (const RecyclableScrollRectCommand& c : commands_) {
        if (c.type == RecyclableScrollRectCommand::CommandType::Initialize)
            InitializeRecyclingSystem();
        else if (c.type == RecyclableScrollRectCommand::CommandType::SetFocusByIndex)
            FocusByIndex(c.index);
    }
    commands_.clear();
}

}  // namespace qor
