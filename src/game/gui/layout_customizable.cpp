/*
 * Lets the controls of a window be dragged around and stores their anchored positions as JSON,
 * keyed by layout id. Initialize collects the active controls into the list that customizing,
 * overlap checks and saving work on. Script commands are queued by ThreadedPopFromLua, run in
 * order by SetLuaData, and answered through event lists that ThreadedPushToLua writes out. A drag
 * starts at the other end: the control moves its rectangle and calls the window back, which checks
 * for overlap and raises the unsaved flag; EndCustomize refuses while that flag is up.
 */
#include "game/gui/layout_customizable.h"

#include <nlohmann/json.hpp>

#include "foundation/log/qor_logger.h"
#include "game/gui/game_gui_lua_fields.h"
#include "game/gui/game_gui_space.h"
#include "gui/controls/qor_gui_lua_fields.h"
#include "platform/engine/canvas/rect_transform.h"
#include "platform/engine/core/game_object.h"
#include "platform/engine/core/host_loop.h"
#include "platform/engine/core/screen.h"
#include "script/qor_lua_lib.h"

namespace qor {

using Lua = QorLuaLib;

namespace {

// Keys in the order written; floats in float's own shortest form ("40.0", "0.1").
using LayoutJson =
    nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

const std::vector<std::string>& LogTags() {
    static const std::vector<std::string> tags{"Vexa", "Gui"};
    return tags;
}

}  // namespace

// An entry with id "a" at (40, 0.1) becomes
// {"data":[{"layoutId":"a","anchoredPosition":{"x":40.0,"y":0.1}}]}, on one line without spaces.
// ReadLayoutText looks for the same key names, so the two must change together.
std::string WriteLayoutText(const LayoutCustomizableWindowData& layout) {
    LayoutJson entries = LayoutJson::array();
    for (const LayoutCustomizableControlData& entry : layout.data) {
        LayoutJson position = LayoutJson::object();
        position["x"] = entry.anchoredPosition.x;
        position["y"] = entry.anchoredPosition.y;
        LayoutJson item = LayoutJson::object();
        item["layoutId"] = entry.layoutId;
        item["anchoredPosition"] = std::move(position);
        entries.push_back(std::move(item));
    }
    LayoutJson root = LayoutJson::object();
    root["data"] = std::move(entries);
    // Ids come from the designer; bytes that are no UTF-8 are replaced, not thrown.
    return root.dump(-1, ' ', false, LayoutJson::error_handler_t::replace);
}

// All or nothing: one malformed entry refuses the whole text, with `reason` set, so a caller never
// applies half a layout. Absent entry keys are no error and leave the field's default, and unknown
// keys are ignored. On success `reason` is left as it was.
std::optional<LayoutCustomizableWindowData> ReadLayoutText(const std::string& text, std::string& reason) {
    // The last argument turns parse exceptions off; broken text comes back as a discarded value.
    const LayoutJson root = LayoutJson::parse(text, nullptr, false);
    if (root.is_discarded()) {
        reason = "the text is no JSON";
        return std::nullopt;
    }
    const auto data = root.is_object() ? root.find("data") : root.end();
    if (!root.is_object() || data == root.end() || !data->is_array()) {
        reason = "it has no \"data\" list";
        return std::nullopt;
    }
    LayoutCustomizableWindowData layout;
    for (const LayoutJson& item : *data) {
        if (!item.is_object()) {
            reason = "an entry is no object";
            return std::nullopt;
        }
        LayoutCustomizableControlData entry;
        if (const auto id = item.find("layoutId"); id != item.end()) {
            if (!id->is_string()) {
                reason = "a \"layoutId\" is no text";
                return std::nullopt;
            }
            entry.layoutId = id->get<std::string>();
        }
        if (const auto position = item.find("anchoredPosition"); position != item.end()) {
            if (!position->is_object()) {
                reason = "an \"anchoredPosition\" is no object";
                return std::nullopt;
            }
            for (const auto& [key, out] :
                 {std::pair{"x", &entry.anchoredPosition.x}, {"y", &entry.anchoredPosition.y}}) {
                const auto value = position->find(key);
                if (value == position->end()) continue;
                if (!value->is_number()) {
                    reason = std::string("an \"") + key + "\" is no number";
                    return std::nullopt;
                }
                *out = value->get<float>();
            }
        }
        layout.data.push_back(std::move(entry));
    }
    return layout;
}

// The control.

void LayoutCustomizableControl::BeginCustomize() {
    // A control that isn't editable never enters customizing, so the drag handlers ignore it
    // although the window calls this for its whole list.
    if (editable) customizing_ = true;
}

void LayoutCustomizableControl::EndCustomize() {
    if (editable) customizing_ = false;
}

void LayoutCustomizableControl::SetOverlap(bool overlap) {
    // The flag is kept for fixed controls too, but only editable ones report it. Each call on
    // those appends an event, even when the state is the same as before.
    overlap_ = overlap;
    if (!editable) return;
    customEvents_.push_back(overlap ? EventType::Overlap : EventType::Editable);
    SetDataDirty();
}

void LayoutCustomizableControl::SetLayout(const LayoutCustomizableControlData& data) {
    if (!editable) return;
    if (engine::RectTransform* rect = GameGuiRectOf(*this)) rect->SetAnchoredPosition(data.anchoredPosition);
}

LayoutCustomizableControlData LayoutCustomizableControl::BuildLayout() const {
    const engine::RectTransform* rect = GameGuiRectOf(*this);
    return {layoutId, rect ? rect->anchoredPosition : engine::Vector2{}};
}

void LayoutCustomizableControl::ThreadedRegister(lua_State* L, QorUnityObjectId objectId, int prototypeId,
                                                 const QorGuiControlRegisterData& data) {
    QorLuaStackCheck check(L, 1);
    QorGuiCustomControl::ThreadedRegister(L, objectId, prototypeId, data);
    QorSetEmptyTableField(L, "customEvents");
}

void LayoutCustomizableControl::ThreadedPushToLua(lua_State* L, QorGuiControlData& data) {
    QorLuaStackCheck check(L);
    if (!customEvents_.empty() && PushTable(L)) {
        WriteGameGuiEventList(L, "customEvents", customEvents_.size(), [&](std::size_t i) {
            SetGameGuiIntegerField(L, "type", static_cast<int>(customEvents_[i]));
        });
        Lua::lua_pop(L, 1);
    }
    customEvents_.clear();
    QorGuiCustomControl::ThreadedPushToLua(L, data);
}

void LayoutCustomizableControl::OnBeginDrag(PointerEventData& eventData) {
    if (!customizing_) return;
    const engine::Vector2 screen =
        engine::RectTransformUtility::WorldToScreenPoint(GameGuiCamera(), transform().position());
    // The gap between the pointer and the object's own screen point; OnDrag adds it back, so a
    // control grabbed off that point doesn't jump to the pointer.
    dragOffset_ = {screen.x - eventData.position.x, screen.y - eventData.position.y};
}

void LayoutCustomizableControl::OnDrag(PointerEventData& eventData) {
    if (!customizing_) return;
    engine::RectTransform* rect = GameGuiRectOf(*this);
    if (rect == nullptr) return;
    const engine::Rect r = rect->rect();
    const engine::Vector2 pivot = rect->pivot();
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    // Below the least the least, else above the most the most.
    const auto clamp = [](float v, float least, float most) { return v < least ? least : v > most ? most : v; };
    // The pivot splits the size between the two bounds: for a rectangle 200 wide with pivot.x 0.5
    // on a screen 1920 wide, the target stays within 100 and 1820.
    const engine::Vector2 target{
        clamp(eventData.position.x + dragOffset_.x, pivot.x * r.width, w - (1 - pivot.x) * r.width),
        clamp(eventData.position.y + dragOffset_.y, pivot.y * r.height, h - (1 - pivot.y) * r.height)};
    engine::Vector3 world;
    if (!engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(*rect, target, GameGuiCamera(), world))
        return;
    // The rectangle keeps its place as an anchored position: it moves by the
    // step in its parent's space, so the layout text sees the move.
    const engine::Transform* parent = transform().parent();
    // The world point is brought into the parent's space because `localPosition` is measured
    // there; an object without a parent uses it as it is.
    const engine::Vector3 local = parent ? parent->InverseTransformPoint(world) : world;
    const engine::Vector3 now = transform().localPosition();
    rect->SetAnchoredPosition({rect->anchoredPosition.x + local.x - now.x, rect->anchoredPosition.y + local.y - now.y});
    // A copy: a callback may change the list.
    const auto callbacks = dragEvent;
    // Runs after the rectangle has moved, since the window's callback measures overlap from its
    // new place.
    for (const auto& [owner, callback] : callbacks) callback(*this);
    hasChanged = true;
}

void LayoutCustomizableControl::OnEndDrag(PointerEventData&) {
    if (customizing_) dragOffset_ = {};
}

// The window.

void LayoutCustomizableWindow::Initialize(int& controlId) {
    QorGuiWindow::Initialize(controlId);
    InitializeCustomizableControls();
}

// Inactive objects are skipped with all their descendants, so their controls take no part in
// customizing, overlap checks or saved layouts unless they are active when this runs again. The
// list holds plain pointers and owns nothing.
void LayoutCustomizableWindow::InitializeCustomizableControls() {
    controls_.clear();
    // Depth first, parents before children, siblings in order; active objects only.
    const std::function<void(const engine::Transform&)> walk = [&](const engine::Transform& t) {
        for (std::size_t i = 0; i < t.childCount(); ++i) {
            const engine::Transform& child = t.GetChild(i);
            if (!child.gameObject().activeInHierarchy()) continue;
            if (auto control = child.gameObject().GetComponent<LayoutCustomizableControl>()) {
                controls_.push_back(control.get());
                auto& callbacks = control->dragEvent;
                // The window is the key of its own entry: removing that first lets this method run
                // again without a second callback per drag.
                std::erase_if(callbacks, [this](const auto& entry) { return entry.first == this; });
                callbacks.emplace_back(this, [this](LayoutCustomizableControl& c) { OnControlDrag(c); });
            }
            walk(child);
        }
    };
    walk(transform());
}

void LayoutCustomizableWindow::ThreadedRegister(lua_State* L, QorUnityObjectId objectId, int prototypeId,
                                                const QorGuiControlRegisterData& data) {
    QorLuaStackCheck check(L, 1);
    QorGuiWindow::ThreadedRegister(L, objectId, prototypeId, data);
    QorSetEmptyTableField(L, "customCommands");
    QorSetEmptyTableField(L, "customEvents");
    // The base call left the window's table on top of the stack, so after this push it sits at -2.
    Lua::lua_pushboolean(L, hasUnsavedChanges_ ? 1 : 0);
    Lua::lua_setfield(L, -2, "hasUnsavedChanges");
}

void LayoutCustomizableWindow::ThreadedPushToLua(lua_State* L, QorGuiControlData& data) {
    QorLuaStackCheck check(L);
    if (PushTable(L)) {
        Lua::lua_pushboolean(L, hasUnsavedChanges_ ? 1 : 0);
        Lua::lua_setfield(L, -2, "hasUnsavedChanges");
        WriteGameGuiEventList(L, "customEvents", events_.size(), [&](std::size_t i) {
            SetGameGuiIntegerField(L, "type", static_cast<int>(events_[i].type));
            // Only an event that carries text gets the field; BuildLayoutComplete brings the
            // layout to the script this way.
            if (events_[i].stringValue.empty()) return;
            Lua::lua_pushstring(L, events_[i].stringValue.c_str());
            Lua::lua_setfield(L, -2, "stringValue");
        });
        Lua::lua_pop(L, 1);
    }
    events_.clear();
    QorGuiWindow::ThreadedPushToLua(L, data);
}

QorGuiControlData& LayoutCustomizableWindow::ThreadedPopFromLua(lua_State* L) {
    QorLuaStackCheck check(L);
    QorDrainLuaList(L, "customCommands", ObjectName(), [&] {
        // An entry without a number "type" is no command.
        if (Lua::lua_getfield(L, -1, "type") != Lua::LUA_TNUMBER) {
            Lua::lua_pop(L, 1);
            return;
        }
        const auto type = Lua::lua_tointeger(L, -1);
        Lua::lua_pop(L, 1);
        // Checked before the cast, so a number outside these bounds is dropped; a command numbered
        // beyond ClearUnsavedChanges needs the upper bound moved.
        if (type < 0 || type > static_cast<int>(CommandType::ClearUnsavedChanges)) return;
        Command command;
        command.type = static_cast<CommandType>(type);
        if (command.type == CommandType::SetLayout) {
            const int kind = Lua::lua_getfield(L, -1, "layoutData");
            // Tells a missing or non-text layout, which SetLuaData only warns about, from an empty
            // one, which SetLayout accepts as nothing to restore.
            command.hasText = kind == Lua::LUA_TSTRING;
            if (command.hasText) command.stringValue = Lua::lua_tostring(L, -1).value_or("");
            Lua::lua_pop(L, 1);
        }
        commands_.push_back(std::move(command));
    });
    return QorGuiWindow::ThreadedPopFromLua(L);
}

void LayoutCustomizableWindow::SetLuaData(QorGuiControlData& data) {
    QorGuiWindow::SetLuaData(data);
    // Taken out first so that the loop doesn't walk a list that a handler could change.
    const std::vector<Command> commands = std::move(commands_);
    commands_.clear();
    for (const Command& command : commands) {
        switch (command.type) {
            case CommandType::BeginCustomize: BeginCustomize(); break;
            case CommandType::EndCustomize: EndCustomize(); break;
            case CommandType::SetLayout:
                if (!command.hasText)
                    QorLogger::Warning(LogTags(), "Set Layout Ignore: {0} layout data is no text", ObjectName());
                else
                    SetLayout(command.stringValue);
                break;
            case CommandType::BuildLayout:
                // An overlap is the one reason for BuildLayout to return nothing, hence the event
                // below.
                if (std::optional<std::string> text = BuildLayout())
                    QueueEvent(EventType::BuildLayoutComplete, std::move(*text));
                else
                    QueueEvent(EventType::BuildLayoutFailed_Overlap);
                break;
            case CommandType::ClearUnsavedChanges: ClearUnsavedChanges(); break;
        }
    }
}

void LayoutCustomizableWindow::QueueEvent(EventType type, std::string text) {
    events_.push_back({type, std::move(text)});
    SetDataDirty();
}

void LayoutCustomizableWindow::SetUnsavedChanges(bool value) {
    // Marks the data dirty only on a real change, as a drag calls this at every step.
    if (hasUnsavedChanges_ == value) return;
    hasUnsavedChanges_ = value;
    SetDataDirty();
}

void LayoutCustomizableWindow::BeginCustomize() {
    for (LayoutCustomizableControl* control : controls_) control->BeginCustomize();
    state_ = State::Customizing;
    CheckOverlapNextFrame();
}

void LayoutCustomizableWindow::EndCustomize() {
    // Unsaved changes must be settled first, for example by SaveLayout; until then the window and
    // its controls stay in customizing and the script gets the failure event.
    if (hasUnsavedChanges_) {
        QueueEvent(EventType::EndCustomizeFailed_Unsave);
        return;
    }
    for (LayoutCustomizableControl* control : controls_) control->EndCustomize();
    state_ = State::Idle;
    QueueEvent(EventType::EndCustomizeComplete);
}

bool LayoutCustomizableWindow::SetLayout(const std::string& text) {
    // Nothing stored yet reads as empty text: nothing to restore.
    if (text.empty()) return true;
    std::string reason;
    const std::optional<LayoutCustomizableWindowData> layout = ReadLayoutText(text, reason);
    if (!layout) {
        QorLogger::Warning(LogTags(), "Set Layout Ignore: {0} layout data refused, {1}", ObjectName(), reason);
        return false;
    }
    // Only a layout that arrives during customizing counts as an unsaved change. The check waits a
    // frame, so it sees the rectangles where the call below puts them.
    if (state_ == State::Customizing) {
        SetUnsavedChanges(true);
        CheckOverlapNextFrame();
    }
    SetLayout(*layout);
    return true;
}

// Entries are applied one by one: an unknown id is logged and the rest still take effect, and
// controls without an entry keep their place.
void LayoutCustomizableWindow::SetLayout(const LayoutCustomizableWindowData& layout) {
    for (const LayoutCustomizableControlData& entry : layout.data) {
        if (LayoutCustomizableControl* control = GetCustomizableControl(entry.layoutId))
            control->SetLayout(entry);
        else
            QorLogger::Warning(LogTags(), "Set Layout Ignore: {0} can not find control with layout id({1})",
                               ObjectName(), entry.layoutId);
    }
}

LayoutCustomizableControl* LayoutCustomizableWindow::GetCustomizableControl(const std::string& layoutId) const {
    // With duplicate ids the first control in hierarchy order wins, so a layout never moves the
    // others.
    for (LayoutCustomizableControl* control : controls_)
        if (control->layoutId == layoutId) return control;
    return nullptr;
}

LayoutCustomizableWindowData LayoutCustomizableWindow::BuildRawLayout() const {
    LayoutCustomizableWindowData layout;
    for (const LayoutCustomizableControl* control : controls_)
        if (control->editable) layout.data.push_back(control->BuildLayout());
    return layout;
}

// Refuses while any compared pair overlaps; the check also refreshes the controls' flags and
// queues their events.
std::optional<std::string> LayoutCustomizableWindow::BuildLayout() {
    if (CheckOverlap()) return std::nullopt;
    return WriteLayoutText(BuildRawLayout());
}

bool LayoutCustomizableWindow::CheckOverlap() {
    // Each rectangle's corners 0 and 2 once per check, not once per pair.
    boxes_.clear();
    for (const LayoutCustomizableControl* c : controls_) {
        const engine::RectTransform* rect = GameGuiRectOf(*c);
        if (rect != nullptr) rect->GetWorldCorners(corners_.data());
        // A control without a rectangle still gets a box, because `boxes_` and `controls_` share
        // their indices; the null `rect` shuts it out of the comparison.
        boxes_.push_back({rect, corners_[0], corners_[2]});
    }
    bool any = false;
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        const Box& a = boxes_[i];
        bool overlaps = false;
        // Stops at the first hit. Two fixed controls never count against each other, but a fixed
        // and an editable one do, and both are flagged. With a from 0 to 100 and b from 100 to 200
        // on x, 100 < 100 fails, so there is no overlap.
        for (std::size_t j = 0; a.rect != nullptr && j < controls_.size() && !overlaps; ++j) {
            const Box& b = boxes_[j];
            if (b.rect == nullptr || b.rect == a.rect || (!controls_[i]->editable && !controls_[j]->editable)) continue;
            // Strict: rectangles that only touch don't overlap.
            overlaps = b.min.x < a.max.x && b.max.x > a.min.x && b.max.y > a.min.y && b.min.y < a.max.y;
        }
        controls_[i]->SetOverlap(overlaps);
        any |= overlaps;
    }
    return any;
}

void LayoutCustomizableWindow::CheckOverlapNextFrame() {
    engine::Routines::instance().Start(*this, [this, waited = false]() mutable {
        // `waited` lives in the callable between its two runs: the first only asks for the next
        // frame, the second checks and ends the routine.
        if (!waited) {
            waited = true;
            return engine::RoutineWait::NextFrame();
        }
        CheckOverlap();
        return engine::RoutineWait::Done();
    });
}

void LayoutCustomizableWindow::OnControlDrag(LayoutCustomizableControl&) {
    CheckOverlap();
    SetUnsavedChanges(true);
}

// Writes the raw layout, so unlike BuildLayout it goes through with overlapping controls too.
void LayoutCustomizableWindow::SaveLayout(const std::string& id) {
    if (engine::HostLoop* loop = engine::HostLoop::instance())
        loop->preferences().SetString(id, WriteLayoutText(BuildRawLayout()));
    SetUnsavedChanges(false);
}

void LayoutCustomizableWindow::LoadLayout(const std::string& id) {
    engine::HostLoop* loop = engine::HostLoop::instance();
    const std::string text = loop ? loop->preferences().GetString(id) : std::string();
    // Empty text, as without a loop, returns without a warning. Unlike SetLayout with text, this
    // method leaves the unsaved flag alone and schedules no overlap check.
    if (text.empty()) return;
    std::string reason;
    if (const std::optional<LayoutCustomizableWindowData> layout = ReadLayoutText(text, reason))
        SetLayout(*layout);
    else
        QorLogger::Warning(LogTags(), "Set Layout Ignore: {0} layout data refused, {1}", ObjectName(), reason);
}

// Walks the hierarchy itself and so doesn't depend on Initialize; it also takes controls on
// inactive objects, which the collected list leaves out.
std::string LayoutCustomizableWindow::BuildLayoutForEditor() const {
    LayoutCustomizableWindowData layout;
    const std::function<void(const engine::Transform&)> walk = [&](const engine::Transform& t) {
        for (std::size_t i = 0; i < t.childCount(); ++i) {
            const engine::Transform& child = t.GetChild(i);
            if (auto control = child.gameObject().GetComponent<LayoutCustomizableControl>();
                control && control->editable)
                layout.data.push_back(control->BuildLayout());
            walk(child);
        }
    };
    walk(transform());
    return WriteLayoutText(layout);
}

}  // namespace qor
