/*
 * Scrolls one line of text from right to left, once per request. A script's textChanged reaches
 * StartText through SetLuaData; it sizes the label, and ResetPosition sets the start and targetX_.
 * OnLateUpdate then moves the label until it passes targetX_, when playing_ turns false and the
 * scripts are told.
 */
#include "game/gui/news_ticker_control.h"

#include "gui/controls/qor_gui_lua_fields.h"
#include "platform/engine/canvas/rect_transform.h"
#include "platform/engine/core/host_loop.h"
#include "script/qor_lua_lib.h"

namespace qor {

namespace {

using Lua = QorLuaLib;

engine::RectTransform* RectOf(const engine::Component& c) {
    return c.gameObject().GetComponent<engine::RectTransform>().get();
}

}  // namespace

void NewsTickerControl::RemapReferences(const engine::ObjectRemap& remap) {
    QorGuiControl::RemapReferences(remap);
    remap(textControl);
}

// Null without a text control, or when its graphic isn't a Text; callers must test it.
Text* NewsTickerControl::Label() const {
    QorGuiDynamicText* control = textControl.get();
    return control != nullptr ? dynamic_cast<Text*>(control->graphic()) : nullptr;
}

void NewsTickerControl::StartText(const std::string& text) {
    if (Text* label = Label()) {
        label->SetText(text);
        // The width has to fit the new text; the height is kept.
        if (engine::RectTransform* rect = RectOf(*label))
            rect->SetSizeDelta({label->preferredWidth(), rect->sizeDelta().y});
    }
    playing_ = true;
    ResetPosition();
}

void NewsTickerControl::ResetPosition() {
    Text* label = Label();
    engine::RectTransform* own = RectOf(*this);
    if (label == nullptr || own == nullptr) return;
    // Half of both widths together: for an own width of 400 and a text of 200, the label runs from
    // 300 to -300. With centred pivots it starts and ends just outside the control.
    const float x0 = (own->rect().width + label->preferredWidth()) / 2;
    targetX_ = -x0;
    engine::Vector3 p = label->transform().localPosition();
    p.x = x0;
    label->transform().SetLocalPosition(p);
}

void NewsTickerControl::UpdatePosition(float deltaTime) {
    if (!playing_) return;
    Text* label = Label();
    if (label == nullptr) return;
    engine::Vector3 p = label->transform().localPosition();
    // Scaled by the frame time, so the speed doesn't depend on the frame rate: at scrollSpeed 100,
    // those 600 units take about 6 seconds.
    p.x -= scrollSpeed * deltaTime;
    label->transform().SetLocalPosition(p);
    if (p.x < targetX_) {
        playing_ = false;
        // Lets the scripts see isPlaying turn false.
        SetDataDirty();
    }
}

void NewsTickerControl::OnLateUpdate() {
    if (const engine::HostLoop* loop = engine::HostLoop::instance()) UpdatePosition(loop->time().deltaTime());
}

void NewsTickerControl::ThreadedRegister(lua_State* L, QorUnityObjectId objectId, int prototypeId,
                                         const QorGuiControlRegisterData& data) {
    QorLuaStackCheck check(L, 1);
    QorGuiControl::ThreadedRegister(L, objectId, prototypeId, data);
    Lua::lua_pushboolean(L, playing_);
    Lua::lua_setfield(L, -2, "isPlaying");
    Lua::lua_pushboolean(L, false);
    Lua::lua_setfield(L, -2, "textChanged");
}

QorGuiControlData& NewsTickerControl::ThreadedPopFromLua(lua_State* L) {
    QorLuaStackCheck check(L);
    const std::string owner = ObjectName();
    // Reset first, so that a missing field can't repeat the last request.
    luaData_.textChanged = false;
    QorReadLuaField(L, "textChanged", Lua::LUA_TBOOLEAN, owner,
                    [&] { luaData_.textChanged = Lua::lua_toboolean(L, -1) != 0; });
    QorReadLuaField(L, "text", Lua::LUA_TSTRING, owner, [&] { luaData_.text = Lua::lua_tostring(L, -1).value_or(""); });
    // A request acts once.
    Lua::lua_pushboolean(L, false);
    Lua::lua_setfield(L, -2, "textChanged");
    return QorGuiControl::ThreadedPopFromLua(L);
}

void NewsTickerControl::SetLuaData(QorGuiControlData& data) {
    auto& d = static_cast<Data&>(data);
    const bool start = d.textChanged;
    QorGuiControl::SetLuaData(data);
    // Starting again during a scroll begins from the right with the new text.
    if (start) StartText(d.text);
}

QorGuiControlData& NewsTickerControl::GetCsharpData() {
    // Takes playing_ at the moment the data is collected.
    csharpData_.isPlaying = playing_;
    return QorGuiControl::GetCsharpData();
}

void NewsTickerControl::ThreadedPushToLua(lua_State* L, QorGuiControlData& data) {
    QorLuaStackCheck check(L);
    QorGuiControl::ThreadedPushToLua(L, data);
    // The pop below matches this push, so it must be skipped when there is no table.
    if (!PushTable(L)) return;
    Lua::lua_pushboolean(L, static_cast<Data&>(data).isPlaying);
    Lua::lua_setfield(L, -2, "isPlaying");
    Lua::lua_pop(L, 1);
}

}  // namespace qor
