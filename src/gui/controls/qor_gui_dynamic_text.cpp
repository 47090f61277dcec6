/*
 * Carries a text's content, colour and localisation keys between a text graphic and the control's
 * Lua table. Registration fills the table from the graphic; after that ThreadedPopFromLua gathers
 * the scripts' values in luaData_, SetLuaData applies them to the graphic, and GetCsharpData with
 * ThreadedPushToLua hands the graphic's text back. A subscription to the graphic's content
 * updates, made in OnCreated and dropped in OnDestroyed, marks the control's data dirty. For a
 * localised graphic the scripts raise change flags, and keys and parameters are read and applied
 * only where their flag is raised.
 */
#include "gui/controls/qor_gui_dynamic_text.h"

#include "foundation/engine_math/fconvert.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/log/qor_logger.h"
#include "gui/controls/qor_gui_lua_fields.h"
#include "script/localization_lua.h"
#include "script/qor_lua_lib.h"
#include "script/qor_lua_value.h"

namespace qor {

namespace {

using Lua = QorLuaLib;

const std::vector<std::string> kTags{"QOR", "Gui"};

}  // namespace

// One channel off by 1/255 gives about 1.5e-5 and counts as different; one off by 0.000005 gives
// 2.5e-11 and does not, so a rounding error of that size leaves the graphic alone.
bool QorGuiColorDiffers(const engine::Color& shown, const engine::Color& wanted) {
    const float r = shown.r - wanted.r, g = shown.g - wanted.g, b = shown.b - wanted.b, a = shown.a - wanted.a;
    return r * r + g * g + b * b + a * a >= 9.9999994e-11f;
}

void QorGuiDynamicTextControl::OnCreated() {
    QorGuiControl::OnCreated();
    if (IQorGuiText* g = graphic()) {
        // Remembers the graphic that got the handler, since graphic() could give another one by
        // the time of removal. The handler captures this control, so it has to be removed before
        // the control goes.
        subscribed_ = g;
        contentToken_ = g->OnContentUpdate().Add([this](const std::string&) { SetDataDirty(); });
    }
}

void QorGuiDynamicTextControl::OnDestroyed() {
    // The handle keeps the graphic's memory, even when it was destroyed first.
    if (subscribed_ != nullptr) subscribed_->OnContentUpdate().Remove(contentToken_);
    subscribed_ = nullptr;
    QorGuiControl::OnDestroyed();
}

std::shared_ptr<QorGuiControlRegisterData> QorGuiDynamicTextControl::GetRegisterData() {
    auto data = std::make_shared<RegisterData>();
    data->CopyFrom(*QorGuiControl::GetRegisterData());
    IQorGuiText* g = graphic();
    // The base fields are already copied here, so without a graphic the caller still gets a
    // record, with empty text, white and not localised.
    if (g == nullptr) {
        QorLogger::Error(kTags, "No Text component found on dynamic text component: " + ObjectName());
        return data;
    }
    data->text = g->GetText();
    data->color = FixedMathExtension::ToFColor(g->textColor());
    data->localized = g->localized();
    if (data->localized) {
        data->textKey = g->textKey();
        data->fontKey = g->fontKey();
    }
    return data;
}

void QorGuiDynamicTextControl::ThreadedRegister(lua_State* L, QorUnityObjectId objectId, int prototypeId,
                                                const QorGuiControlRegisterData& data) {
    QorLuaStackCheck check(L, 1);
    QorGuiControl::ThreadedRegister(L, objectId, prototypeId, data);
    // Data of another type is not an error: the own fields are then written from the defaults into
    // the table the base call left on top.
    const auto* own = dynamic_cast<const RegisterData*>(&data);
    const RegisterData defaults;
    const RegisterData& d = own != nullptr ? *own : defaults;
    Lua::lua_pushstring(L, d.text);
    Lua::lua_setfield(L, -2, "text");
    Lua::qor_lua_setcolorfield(L, -1, "color", d.color);
    Lua::lua_pushboolean(L, d.localized);
    Lua::lua_setfield(L, -2, "localized");
    // A plain text's table gets neither flags nor keys; ThreadedPopFromLua looks for them only
    // when the graphic is localised.
    if (!d.localized) return;
    for (const char* flag : {"textKeyChanged", "textChanged", "fontKeyChanged", "paramsChanged"}) {
        Lua::lua_pushboolean(L, false);
        Lua::lua_setfield(L, -2, flag);
    }
    PushToLua(L, d.textKey);
    Lua::lua_setfield(L, -2, "textKey");
    PushToLua(L, d.fontKey);
    Lua::lua_setfield(L, -2, "fontKey");
}

bool QorGuiDynamicTextControl::ReadParameters(lua_State* L, std::vector<std::string>& out) {
    QorLuaStackCheck check(L);
    bool ok = true;
    QorReadLuaField(L, "parameters", Lua::LUA_TTABLE, ObjectName(), [&] {
        const int list = Lua::lua_gettop(L);
        Lua::lua_pushnil(L);
        while (Lua::lua_next(L, list) != 0) {
            const int type = Lua::lua_type(L, -1);
            if (type == Lua::LUA_TTABLE) {
                // A table entry is taken as a localisation key and resolved here, so the graphic
                // receives finished strings. The lookup may throw, which the caller catches.
                out.push_back(QorLocalizationManager::LocalizeString(PopFromLua<QorLocalizationKeyRef>(L)));
            } else if (auto value = QorLuaValueHelper::ToString(L, -1)) {
                out.push_back(std::move(*value));
            } else {
                // The loop goes on after a bad entry; the caller throws the whole list away.
                ok = false;
            }
            // Drops the value and anything above it but keeps the key, which lua_next needs to
            // find the following entry. With the list at index 5 the key stays at 6.
            Lua::lua_settop(L, list + 1);
        }
    });
    return ok;
}

QorGuiControlData& QorGuiDynamicTextControl::ThreadedPopFromLua(lua_State* L) {
    QorLuaStackCheck check(L);
    const std::string owner = ObjectName();
    // Everything is read into a copy, so a failure halfway leaves luaData_ as it was. Keys and
    // parameters are carried over because they are read only when flagged; text, colour and flags
    // start from the Data defaults.
    Data popped;
    popped.CopyFrom(luaData_);
    popped.textKey = luaData_.textKey;
    popped.fontKey = luaData_.fontKey;
    popped.parameters = luaData_.parameters;
    QorReadLuaField(L, "text", Lua::LUA_TSTRING, owner, [&] { popped.text = Lua::lua_tostring(L, -1).value_or(""); });
    QorReadLuaField(L, "color", kQorLuaAnyValue, owner, [&] { popped.color = Lua::qor_lua_tocolor(L, -1); });
    IQorGuiText* g = graphic();
    bool ok = true;
    if (g != nullptr && g->localized()) {
        const auto flag = [&](const char* key, bool& value) {
            QorReadLuaField(L, key, Lua::LUA_TBOOLEAN, owner, [&] { value = Lua::lua_toboolean(L, -1) != 0; });
            // Lowers the flag in the script's table once it is read, so one change is reported
            // once and not again at the next exchange.
            Lua::lua_pushboolean(L, false);
            Lua::lua_setfield(L, -2, key);
        };
        flag("textKeyChanged", popped.textKeyChanged);
        flag("textChanged", popped.textChanged);
        flag("fontKeyChanged", popped.fontKeyChanged);
        flag("paramsChanged", popped.paramsChanged);
        const auto key = [&](const char* name, QorLocalizationKeyRef& value) {
            QorReadLuaField(L, name, Lua::LUA_TTABLE, owner, [&] { value = PopFromLua<QorLocalizationKeyRef>(L); });
        };
        if (popped.textKeyChanged) key("textKey", popped.textKey);
        if (popped.fontKeyChanged) key("fontKey", popped.fontKey);
        if (popped.paramsChanged) {
            // Collected apart, so a list that fails after some entries does not replace the
            // parameters held so far.
            std::vector<std::string> parameters;
            try {
                ok = ReadParameters(L, parameters);
                if (!ok) QorLogger::Error(kTags, "Control '" + owner + "' has \"parameters\" that are no texts");
            } catch (const std::exception& e) {
                // The service refuses lookups while it loads or switches language.
                QorLogger::Error(kTags, "Control '" + owner + "' could not localise its parameters: " + e.what());
                ok = false;
            }
            if (ok) popped.parameters = std::move(parameters);
        }
    }
    if (ok) {
        luaData_.text = std::move(popped.text);
        luaData_.color = popped.color;
        luaData_.textKeyChanged = popped.textKeyChanged;
        luaData_.textChanged = popped.textChanged;
        luaData_.fontKeyChanged = popped.fontKeyChanged;
        luaData_.paramsChanged = popped.paramsChanged;
        luaData_.textKey = std::move(popped.textKey);
        luaData_.fontKey = std::move(popped.fontKey);
        luaData_.parameters = std::move(popped.parameters);
    } else {
        // Text, colour, keys and parameters keep their earlier values, but the flags must fall, or
        // SetLuaData would apply the previous step's changes a second time.
        luaData_.textKeyChanged = luaData_.textChanged = luaData_.fontKeyChanged = luaData_.paramsChanged = false;
    }
    return QorGuiControl::ThreadedPopFromLua(L);
}

void QorGuiDynamicTextControl::SetLuaData(QorGuiControlData& data) {
    QorGuiControl::SetLuaData(data);
    IQorGuiText* g = graphic();
    if (g == nullptr) return;
    const auto& d = static_cast<const Data&>(data);
    const engine::Color color = FixedMathExtension::ToColor(d.color);
    // Setting only what differs spares the graphic needless updates; the plain text below is
    // compared for the same reason.
    if (QorGuiColorDiffers(g->textColor(), color)) g->SetTextColor(color);
    if (!g->localized()) {
        if (g->text() != d.text) g->SetText(d.text);
        return;
    }
    // A new key wins over a new text when both flags are raised in one step.
    if (d.textKeyChanged)
        g->SetTextKey(d.textKey);
    else if (d.textChanged)
        g->SetText(d.text);
    if (d.fontKeyChanged) g->SetFontKey(d.fontKey);
    if (d.paramsChanged) g->SetParamArray(d.parameters);
}

QorGuiControlData& QorGuiDynamicTextControl::GetCsharpData() {
    // Without a graphic the text fetched last stays in place.
    if (IQorGuiText* g = graphic()) csharpData_.text = g->text();
    return QorGuiControl::GetCsharpData();
}

void QorGuiDynamicTextControl::ThreadedPushToLua(lua_State* L, QorGuiControlData& data) {
    QorLuaStackCheck check(L);
    QorGuiControl::ThreadedPushToLua(L, data);
    // When the control's table cannot be pushed the stack holds nothing extra, so returning
    // without the pop keeps it balanced.
    if (!PushTable(L)) return;
    Lua::lua_pushstring(L, static_cast<Data&>(data).text);
    Lua::lua_setfield(L, -2, "text");
    Lua::lua_pop(L, 1);
}

}  // namespace qor
