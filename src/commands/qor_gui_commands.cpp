#include "commands/qor_gui_commands.h"

#include <memory>

#include "script/qor_lua_lib.h"
#include "script/qor_lua_value.h"

namespace qor {

using Lua = QorLuaLib;

void QorGuiCommandReader::Push(const char* key) { Lua::lua_getfield(L_, -1, key); }
void QorGuiCommandReader::Pop() { Lua::lua_pop(L_, 1); }

bool QorGuiCommandReader::PushTable(const char* key) {
    Push(key);
    if (Lua::lua_type(L_, -1) == Lua::LUA_TTABLE) return true;
    QorLuaValueHelper::CheckType(L_, Lua::LUA_TTABLE, -1);
    return false;
}

int QorGuiCommandReader::Int(const char* key) {
    Push(key);
    const int value = QorLuaValueHelper::ToInteger(L_, -1);
    Pop();
    return value;
}

fix QorGuiCommandReader::Number(const char* key) {
    Push(key);
    const fix value = QorLuaValueHelper::ToNumber(L_, -1);
    Pop();
    return value;
}

bool QorGuiCommandReader::Bool(const char* key) {
    Push(key);
    const bool value = QorLuaValueHelper::ToBoolean(L_, -1);
    Pop();
    return value;
}

std::string QorGuiCommandReader::Text(const char* key) {
    Push(key);
    std::string value = QorLuaValueHelper::ToString(L_, -1).value_or(std::string());
    Pop();
    return value;
}

int QorGuiCommandReader::TableRef(const char* key) {
    Push(key);
    return Lua::CreateRef(L_);
}

bool QorGuiCommandReader::Truthy(const char* key) {
    Push(key);
    const bool value = Lua::lua_toboolean(L_, -1) != 0;
    Pop();
    return value;
}

FVector2 QorGuiCommandReader::Vector2(const char* key) {
    Push(key);
    const FVector2 value = Lua::qor_lua_tovector2(L_, -1);
    Pop();
    return value;
}

FVector3 QorGuiCommandReader::Vector3(const char* key) {
    Push(key);
    const FVector3 value = Lua::qor_lua_tovector3(L_, -1);
    Pop();
    return value;
}

FQuaternion QorGuiCommandReader::Quaternion(const char* key) {
    Push(key);
    const FQuaternion value = Lua::qor_lua_toquaternion(L_, -1);
    Pop();
    return value;
}

QorScriptCommand_CreateControl* QorScriptCommand_CreateControl::Initialize(int prototype, int control, int ref) {
    prototypeId = prototype;
    controlId = control;
    luaRef = ref;
    return this;
}

void QorScriptCommand_CreateControl::Read(QorGuiCommandReader& r) {
    prototypeId = r.Int("prototypeId");
    controlId = r.Int("controlId");
    luaRef = r.TableRef("control");
}

QorScriptCommand_CreateRootControl* QorScriptCommand_CreateRootControl::Initialize(int prototype, int control, int ref,
                                                                                   RootCanvasType type) {
    prototypeId = prototype;
    controlId = control;
    luaRef = ref;
    rootCanvasType = type;
    return this;
}

void QorScriptCommand_CreateRootControl::Read(QorGuiCommandReader& r) {
    prototypeId = r.Int("prototypeId");
    controlId = r.Int("controlId");
    rootCanvasType = static_cast<RootCanvasType>(r.Int("rootCanvasType"));
    luaRef = r.TableRef("control");
}

using LoadGuiPrefab = QorScriptCommandCreator_LoadGuiPrefab::QorScriptCommand_LoadGuiPrefab;
using UnLoadGuiPrefab = QorScriptCommandCreator_UnLoadGuiPrefab::QorScriptCommand_UnLoadGuiPrefab;

LoadGuiPrefab* LoadGuiPrefab::Initialize(std::string value, int control, int ref) {
    guid = std::move(value);
    controlId = control;
    luaRef = ref;
    return this;
}

void LoadGuiPrefab::Read(QorGuiCommandReader& r) {
    guid = r.Text("guid");
    controlId = r.Int("controlId");
    luaRef = r.TableRef("control");
}

QorScriptCommand<>* QorScriptCommandCreator_LoadGuiPrefab::ThreadedCreateCommand(
    lua_State* lua, QorScriptedUnityObjectManager* objects) {
    return QorGuiScriptCommandCreator<LoadGuiPrefab>().ThreadedCreateCommand(lua, objects);
}

UnLoadGuiPrefab* UnLoadGuiPrefab::Initialize(std::string value) {
    guid = std::move(value);
    return this;
}

QorScriptCommand<>* QorScriptCommandCreator_UnLoadGuiPrefab::ThreadedCreateCommand(
    lua_State* lua, QorScriptedUnityObjectManager* objects) {
    return QorGuiScriptCommandCreator<UnLoadGuiPrefab>().ThreadedCreateCommand(lua, objects);
}

QorScriptCommand_AddRootControl* QorScriptCommand_AddRootControl::Initialize(int control, RootCanvasType type) {
    controlId = control;
    rootCanvasType = type;
    return this;
}

void QorScriptCommand_AddRootControl::Read(QorGuiCommandReader& r) {
    controlId = r.Int("controlId");
    rootCanvasType = static_cast<RootCanvasType>(r.Int("rootCanvasType"));
}

QorScriptCommand_SetControlTransform* QorScriptCommand_SetControlTransform::Initialize(int control,
                                                                                       const QorGuiPositionChange& p,
                                                                                       const QorGuiRotationChange& r,
                                                                                       const QorGuiScaleChange& s,
                                                                                       const QorGuiSizeChange& z) {
    controlId = control;
    position = p;
    rotation = r;
    scale = s;
    size = z;
    return this;
}

void QorScriptCommand_SetControlTransform::Read(QorGuiCommandReader& r) {
    controlId = r.Int("controlId");
    // The records of the last use are not carried over.
    position = {};
    rotation = {};
    scale = {};
    size = {};
    r.Table("position", [&] {
        using T = QorGuiPositionChange::Type;
        position.type = static_cast<T>(r.Int("type"));
        switch (position.type) {
            case T::World:
            case T::Local: position.fvector3Value = r.Vector3("value"); break;
            case T::Anchored:
            case T::Screen:
            case T::Overlay: position.fVector2Value = r.Vector2("value"); break;
            case T::None: break;
        }
    });
    r.Table("rotation", [&] {
        rotation.type = static_cast<QorGuiRotationChange::Type>(r.Int("type"));
        if (rotation.type == QorGuiRotationChange::Type::World) rotation.quaternionValue = r.Quaternion("value");
    });
    r.Table("scale", [&] {
        scale.type = static_cast<QorGuiScaleChange::Type>(r.Int("type"));
        if (scale.type == QorGuiScaleChange::Type::Local) scale.fvector3Value = r.Vector3("value");
    });
    r.Table("size", [&] {
        if (!r.Truthy("dirty")) return;
        size.dirty = true;
        size.fvector2Vlaue = r.Vector2("value");
    });
}

QorScriptCommand_SetTargetHint* QorScriptCommand_SetTargetHint::Initialize(int control, int hint, fix x, fix y) {
    controlId = control;
    hintControlId = hint;
    xScale = x;
    yScale = y;
    return this;
}

void QorScriptCommand_SetTargetHint::Read(QorGuiCommandReader& r) {
    controlId = r.Int("controlId");
    hintControlId = r.Int("hintControlId");
    xScale = r.Number("xScale");
    yScale = r.Number("yScale");
}

namespace {

template <class Command, class Creator = QorGuiScriptCommandCreator<Command>>
QorScriptCommandCreatorEntry EntryOf() {
    return {Command::kLuaName, [] { return std::make_unique<Creator>(); }};
}

}  // namespace

std::vector<QorScriptCommandCreatorEntry> QorGuiControlCommands() {
    return {
        EntryOf<QorScriptCommand_CreateControl>(),
        EntryOf<QorScriptCommand_CreateRootControl>(),
        EntryOf<LoadGuiPrefab, QorScriptCommandCreator_LoadGuiPrefab>(),
        EntryOf<UnLoadGuiPrefab, QorScriptCommandCreator_UnLoadGuiPrefab>(),
        EntryOf<QorScriptCommand_UnloadControl>(),
        EntryOf<QorScriptCommand_DestroyControl>(),
        EntryOf<QorScriptCommand_AddRootControl>(),
        EntryOf<QorScriptCommand_RemoveRootControl>(),
        EntryOf<QorScriptCommand_AddControl>(),
        EntryOf<QorScriptCommand_RemoveControl>(),
        EntryOf<QorScriptCommand_SetControlParent>(),
        EntryOf<QorScriptCommand_BringControlToTop>(),
        EntryOf<QorScriptCommand_BringControlToPreviousIndex>(),
        EntryOf<QorScriptCommand_ShowControl>(),
        EntryOf<QorScriptCommand_HideControl>(),
        EntryOf<QorScriptCommand_WindowEnter>(),
        EntryOf<QorScriptCommand_WindowExit>(),
        EntryOf<QorScriptCommand_SetControlTransform>(),
        EntryOf<QorScriptCommand_SetTargetHint>(),
    };
}

}  // namespace qor
