/*
 * Turns interface command tables from Lua into command objects, runs the commands with more
 * involved work, and lists which creator serves which command name. QorGuiCommandReader works on
 * the table at the stack top, and a command's Read uses it to fill the fields; Initialize, where
 * there is one, fills them from C++ instead. RunOn later applies the fields to a QorGuiManager,
 * finding controls by id, while the DoRun commands here act on other services. Command objects are
 * used again, so a Read must also reset whatever it may leave unread.
 */
#include "commands/qor_gui_commands.h"

#include <memory>

#include "assets/update/zub_loader.h"
#include "commands/qor_drag_threshold.h"
#include "data/objects/qor_unity_pool_manager.h"
#include "ecs/world.h"
#include "foundation/containers/shared_buffer.h"
#include "foundation/errors/errors.h"
#include "foundation/log/qor_logger.h"
#include "gui/core/qor_input_module.h"
#include "gui/toolkit/events/execute_events.h"
#include "platform/engine/core/host_loop.h"
#include "runtime/input/qor_input_manager.h"
#include "script/qor_lua_comp_converter_library.h"
#include "script/qor_lua_lib.h"
#include "script/qor_lua_value.h"

namespace qor {

using Lua = QorLuaLib;

// The table must be at -1. Afterwards the field is at -1 and the table at -2, so a second Push
// without a Pop between them would index the field instead of the table.
void QorGuiCommandReader::Push(const char* key) { Lua::lua_getfield(L_, -1, key); }
void QorGuiCommandReader::Pop() { Lua::lua_pop(L_, 1); }

// Leaves the field on the stack for either answer, so the caller must Pop in both cases. On false
// its contents must not be walked; the mismatch has been passed to CheckType.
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

// A value that yields no string becomes an empty one, so callers cannot tell the two apart.
std::string QorGuiCommandReader::Text(const char* key) {
    Push(key);
    std::string value = QorLuaValueHelper::ToString(L_, -1).value_or(std::string());
    Pop();
    return value;
}

// Unlike the value readers this does not Pop; the pushed field is left to CreateRef. The command
// carries the resulting reference as a plain int.
int QorGuiCommandReader::TableRef(const char* key) {
    Push(key);
    return Lua::CreateRef(L_);
}

// Lua truth without the helper used by Bool: 0 and "" count as true, nil and false do not.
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

// Calls the Lua library directly, where Text goes through QorLuaValueHelper. PlainNumber differs
// from Number in the same way.
std::string QorGuiCommandReader::PlainText(const char* key) {
    Push(key);
    std::string value = Lua::lua_tostring(L_, -1).value_or(std::string());
    Pop();
    return value;
}

fix QorGuiCommandReader::PlainNumber(const char* key) {
    Push(key);
    const fix value = Lua::lua_tonumber(L_, -1);
    Pop();
    return value;
}

FColor QorGuiCommandReader::Colour(const char* key) {
    Push(key);
    const FColor value = Lua::qor_lua_tocolor(L_, -1);
    Pop();
    return value;
}

// Appends to the list it is given and does not clear it. The answer tells whether the field was a
// table, so an empty table gives true with nothing added.
bool QorGuiCommandReader::IntList(const char* key, std::vector<int>& out) {
    const bool table = PushTable(key);
    if (table) {
        // lua_next takes the previous key from the top and pushes the next key and value; nil
        // starts the walk. For {5, 9} the stack above the command table becomes list, 1, 5.
        // Popping only the value leaves the key for the next round. At the end lua_next removes
        // the key itself, so the list is on top for the final Pop. Lua does not promise the order
        // of such a walk.
        Lua::lua_pushnil(L_);
        while (Lua::lua_next(L_, -2) != 0) {
            out.push_back(QorLuaValueHelper::ToInteger(L_, -1));
            Lua::lua_pop(L_, 1);
        }
    }
    Pop();
    return table;
}

// Sets from C++ the same fields that Read takes from a table. The reference must already exist, as
// none is made here. Returning the command allows the call to be chained.
QorScriptCommand_CreateControl* QorScriptCommand_CreateControl::Initialize(int prototype, int control, int ref) {
    prototypeId = prototype;
    controlId = control;
    luaRef = ref;
    return this;
}

void QorScriptCommand_CreateControl::Read(QorGuiCommandReader& r) {
    prototypeId = r.Int("prototypeId");
    controlId = r.Int("controlId");
    // Taken last, so a reading cut short at one of the ids has not yet made a reference.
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
    // Last for the same reason as in CreateControl: the ids and the canvas type are read before a
    // reference exists.
    luaRef = r.TableRef("control");
}

using LoadGuiPrefab = QorScriptCommandCreator_LoadGuiPrefab::QorScriptCommand_LoadGuiPrefab;
using UnLoadGuiPrefab = QorScriptCommandCreator_UnLoadGuiPrefab::QorScriptCommand_UnLoadGuiPrefab;

// The text is taken by value and moved into the command, so a caller passing a temporary pays for
// no extra copy.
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

// Delegates to a generic creator built for this one call, so the table is read through
// LoadGuiPrefab::Read like that of any command without a creator of its own.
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

// Takes four finished change records and replaces the stored ones whole, just as Read resets all
// four before filling them.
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
    // The callback runs with the nested table on top, so "type" and "value" are looked up there
    // and not in the command table. If "position" is no table, the record stays as reset above.
    r.Table("position", [&] {
        using T = QorGuiPositionChange::Type;
        position.type = static_cast<T>(r.Int("type"));
        // The type decides how "value" is read: World and Local take three components, the other
        // placed kinds two. An Anchored position with a value of (10, 20) fills fVector2Value and
        // leaves fvector3Value as reset. A number matching no case is stored as the type, but no
        // value is read for it.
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
        // Only a World rotation carries a value; for another type the quaternion keeps its reset
        // state.
        if (rotation.type == QorGuiRotationChange::Type::World) rotation.quaternionValue = r.Quaternion("value");
    });
    r.Table("scale", [&] {
        scale.type = static_cast<QorGuiScaleChange::Type>(r.Int("type"));
        if (scale.type == QorGuiScaleChange::Type::Local) scale.fvector3Value = r.Vector3("value");
    });
    r.Table("size", [&] {
        // Size has a flag instead of a type. Without a truthy "dirty" the value is ignored even if
        // the table has one.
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

// The type is read before the value because it decides the conversion. The whole record is reset
// first, so a number from an earlier Float use cannot linger when the object next carries a
// Boolean. The parameter's name comes from the field "key".
void QorScriptCommand_SetAnimatorParameter::Read(QorGuiCommandReader& r) {
    controlId = r.Int("controlId");
    data = {};
    data.parameterType = static_cast<GuiAnimatorParamteterType>(r.Int("parameterType"));
    data.name = r.Text("key");
    switch (data.parameterType) {
        case GuiAnimatorParamteterType::Float: data.floatValue = r.Number("value"); break;
        case GuiAnimatorParamteterType::Integer: data.intValue = r.Int("value"); break;
        case GuiAnimatorParamteterType::Boolean: data.booleanValue = r.Bool("value"); break;
        // A trigger has no value, so "value" is not read.
        case GuiAnimatorParamteterType::Trigger: break;
    }
}

// Repeats the choice made in Read, so that only the member filled there is used. With type
// Integer, key "level" and value 3, the manager receives the control id, "level" and 3. A type
// matching no case does nothing.
void QorScriptCommand_SetAnimatorParameter::RunOn(QorGuiManager& m) {
    switch (data.parameterType) {
        case GuiAnimatorParamteterType::Float:
            // The manager's float form wants a live control; without one nothing happens.
            if (m.GetControlById(controlId) != nullptr)
                m.SetAnimatorFloatParameterOnControl(controlId, data.name, data.floatValue);
            break;
        case GuiAnimatorParamteterType::Integer:
            m.SetAnimatorIntegerParameterOnControl(controlId, data.name, data.intValue);
            break;
        case GuiAnimatorParamteterType::Boolean:
            m.SetAnimatorBooleanParameterOnControl(controlId, data.name, data.booleanValue);
            break;
        case GuiAnimatorParamteterType::Trigger: m.SetAnimatorTriggerOnControl(controlId, data.name); break;
    }
}

void QorScriptCommand_SetGraphicMaterialColor::Read(QorGuiCommandReader& r) {
    controlId = r.Int("controlId");
    name = r.PlainText("name");
    value = r.Colour("value");
}

void QorScriptCommand_SetGraphicMaterialNumber::Read(QorGuiCommandReader& r) {
    controlId = r.Int("controlId");
    name = r.PlainText("name");
    value = r.PlainNumber("value");
}

void QorScriptCommand_SetGraphicMaterialTexture::Read(QorGuiCommandReader& r) {
    controlId = r.Int("controlId");
    name = r.PlainText("name");
    const engine::Handle<engine::Sprite> sprite = r.Object<engine::Sprite>("value", "Sprite");
    // The script passes a sprite but the command keeps only its texture. Without a sprite the
    // texture is null, and the command is still created.
    value = sprite ? sprite->texture : nullptr;
}

void QorScriptCommand_SetControlHighlight::Read(QorGuiCommandReader& r) {
    controlId = r.Int("controlId");
    highlightParentControlId = r.Int("highlightParentControlId");
    unmask = r.Bool("unmask");
    unmaskParentControlId = r.Int("unmaskParentControlId");
    // A new list each reading: the one handed over last time is not reused.
    highlightTipControlIds = std::vector<int>();
    // The answer is not needed: if the field is no table, the list simply stays empty.
    r.IntList("highlightTipControlIds", highlightTipControlIds);
    highlightContainerControlId = r.Int("highlightContainerControlId");
    createTips = r.Bool("createTips");
}

namespace {

// The settings themselves, or those on the loaded template object that carries them.
engine::Handle<QorGuiImageMotionSettings> MotionSettings(const engine::Handle<engine::Object>& object,
                                                         const char* typeName) {
    // A null object is answered without a log entry here; the caller reports the missing settings
    // itself.
    if (!object) return nullptr;
    // A game object is judged by its component alone. If it has none, control falls through to the
    // mismatch log and the direct cast below is not tried.
    if (auto go = object.As<engine::GameObject>()) {
        if (auto settings = go->GetComponent<QorGuiImageMotionSettings>()) return settings;
    } else if (auto settings = object.As<QorGuiImageMotionSettings>()) {
        return settings;
    }
    QorLogObjectTypeMismatch(*object.shared(), typeName);
    return nullptr;
}

}  // namespace

// Prepares everything the motion needs, so that RunOn only has to test one flag. The flag is
// cleared first and set on the last line, which means that each early return leaves the command as
// one that does nothing, even when the object's previous use was valid.
void QorScriptCommand_PlayImageMotion::Read(QorGuiCommandReader& r) {
    motionData = {};
    valid = false;
    const char* settingsName = "QorGuiImageMotionSettings";
    engine::Handle<QorGuiImageMotionSettings> settings;
    // Set inside the callback, which tells an absent "motionData" from a table that lacks usable
    // settings. The first ends silently below, the second is logged.
    bool table = false;
    r.Table("motionData", [&] {
        table = true;
        motionData.srcControlId = r.Int("srcControlId");
        motionData.dstControlId = r.Int("dstControlId");
        motionData.sprite = r.Object<engine::Sprite>("sprite", "Sprite");
        // Read as a general object because two forms are accepted: the settings themselves, or a
        // game object carrying them as a component.
        settings = MotionSettings(r.Object<engine::Object>("imageMotionSettings", settingsName), settingsName);
        motionData.spawnCount = r.Int("spawnCount");
        motionData.spawnInterval = r.Number("spawnInterval");
    });
    if (!table) return;
    if (!settings) {
        QorLogger::Error({"QOR", "Gui"}, "playImageMotion from control {0} to control {1}: no {2}",
                         motionData.srcControlId, motionData.dstControlId, std::string(settingsName));
        // Lets go of the sprite now; otherwise the unusable command would hold its handle until
        // the next reading.
        motionData.sprite = nullptr;
        return;
    }
    // Time, curve and gradient are taken over into motionData, so the command does not keep the
    // settings object itself.
    motionData.motionTime = settings->motionTime;
    motionData.motionCurve = settings->motionCurve;
    motionData.gradient = settings->gradient;
    valid = true;
}

void QorScriptCommand_PlayImageMotion::RunOn(QorGuiManager& m) {
    if (!valid) return;
    // dynamic_cast gives null both for a missing control and for one of another class, so either
    // case does nothing.
    if (auto* control = dynamic_cast<QorGuiImageMotionControl*>(m.imageMotionControl())) control->DoMotion(motionData);
}

// Sends a pointer-up event straight to the control's game object, with no real pointer involved.
void QorScriptCommand_ExecuteUIEvent_PointerUp::RunOn(QorGuiManager& m) {
    QorGuiControl* control = m.GetControlById(controlId);
    // Looked up at run time, because the control may have gone since the table was read.
    if (control == nullptr) {
        QorLogger::Error({"QOR", "Gui"}, "executeUIEvent: Control({0}) is null", controlId);
        return;
    }
    // Each step from the input manager to the module may yield null and is tested before the next.
    // If the chain breaks anywhere, the event is still sent, with a null event system in its data.
    const QorInputManager* input = QorInputManager::Current();
    const auto* link = input ? dynamic_cast<const QorInputModuleLink*>(input->inputModule()) : nullptr;
    const QorInputModule* module = link ? link->module() : nullptr;
    PointerEventData data(module ? module->eventSystem() : nullptr);
    // Marks the control's own object as the pressed one, so the handler is told of a release on
    // the same object that receives the event.
    data.SetPointerPress(control->gameObject().handle());
    ExecuteEvents::Execute<IPointerUpHandler>(&control->gameObject(), data, ExecuteEvents::pointerUpHandler);
}

QorScriptCommand<>* QorScriptCommandCreator_ExecuteUIEvent::ThreadedCreateCommand(lua_State* lua,
                                                                                  QorScriptedUnityObjectManager*) {
    const QorLuaStackCheck check(lua);
    QorGuiCommandReader r(lua);
    const int controlId = r.Int("controlId");
    // Zero is the only event type accepted. The test comes before CreateCommand, so a refused type
    // throws without having taken a command from the manager.
    if (r.Int("eventType") != 0) throw ArgumentError("Invalid event type.");
    auto* command = QorScriptCommandManager::CreateCommand<QorScriptCommand_ExecuteUIEvent_PointerUp>();
    command->controlId = controlId;
    return command;
}

// Both cleanup commands share this body; only the true form also clears the converter library. A
// missing world or a pool manager of another class skips the pool step alone, and the shared
// buffers are cleared in either case.
template <bool All>
void QorScriptCommand_CleanupMemoryOf<All>::DoRun(lua_State*) {
    if (QorWorld* world = QorWorld::instance())
        if (auto* pools = dynamic_cast<QorUnityPoolManager*>(world->unityPoolManager())) pools->Clear();
    if constexpr (All) QorLuaCompConverterLibrary::ClearAfterCopyBack();
    QorSharedBufferManager::ClearBuffers();
    // Without a library there are no bundles to unload.
    if (ZubLoader::initStatus() == ZubLoaderInitStatus::Inited) ZubLoader::UnloadUnnecessaryBundlesAsync();
}
// The body is defined in this source file, so both forms are instantiated here for code elsewhere
// to link against.
template class QorScriptCommand_CleanupMemoryOf<false>;
template class QorScriptCommand_CleanupMemoryOf<true>;

void QorScriptCommand_SetFrameRatePreset::DoRun(lua_State*) {
    // The preset is turned into a rate only when the command runs. Without a host loop there is no
    // clock to set and the command does nothing.
    if (engine::HostLoop* loop = engine::HostLoop::instance()) loop->time().SetTargetFrameRate(TargetFrameRateOf(rate));
}

// The flag is settled at compile time, so each form contains just one of the two calls.
template <bool InGame>
void QorScriptCommand_DragThresholdOf<InGame>::DoRun(lua_State*) {
    if constexpr (InGame)
        QorService<IQorDragThreshold>::use().SetInGameThreshold();
    else
        QorService<IQorDragThreshold>::use().SetOutsideThreshold();
}
template class QorScriptCommand_DragThresholdOf<false>;
template class QorScriptCommand_DragThresholdOf<true>;

namespace {

// Pairs the command's own kLuaName with a factory that builds a new creator on each call. The
// generic creator is the default; a command with special reading names its creator as the second
// argument.
template <class Command, class Creator = QorGuiScriptCommandCreator<Command>>
QorScriptCommandCreatorEntry EntryOf() {
    return {Command::kLuaName, [] { return std::make_unique<Creator>(); }};
}

}  // namespace

// A new command needs an entry here to be offered with this set. The two prefab commands and
// ExecuteUIEvent name their own creators; giving the last one the generic creator would bypass its
// event type check.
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
        EntryOf<QorScriptCommand_PlayAnimationOnControl>(),
        EntryOf<QorScriptCommand_SetAnimatorParameter>(),
        EntryOf<QorScriptCommand_SetAnimatorTriggerOnControl>(),
        EntryOf<QorScriptCommand_ResetAnimatorTriggerOnControl>(),
        EntryOf<QorScriptCommand_SetGraphicMaterialColor>(),
        EntryOf<QorScriptCommand_SetGraphicMaterialNumber>(),
        EntryOf<QorScriptCommand_SetGraphicMaterialTexture>(),
        EntryOf<QorScriptCommand_AddButtonToGroup>(),
        EntryOf<QorScriptCommand_ClearButtonGroup>(),
        EntryOf<QorScriptCommand_SetSelectedButtonInGroup>(),
        EntryOf<QorScriptCommand_SetSelectedButtonInGroupByIndex>(),
        EntryOf<QorScriptCommand_SetButtonUnselectInGroup>(),
        EntryOf<QorScriptCommand_SetControlHighlight>(),
        EntryOf<QorScriptCommand_UnsetControlHighlight>(),
        EntryOf<QorScriptCommand_PlayImageMotion>(),
        EntryOf<QorScriptCommand_ExecuteUIEvent_PointerUp, QorScriptCommandCreator_ExecuteUIEvent>(),
        EntryOf<QorScriptCommand_SetUIBlock>(),
        EntryOf<QorScriptCommand_CleanupMemory>(),
        EntryOf<QorScriptCommand_CleanupAllMemory>(),
        EntryOf<QorScriptCommand_SetFrameRatePreset>(),
        EntryOf<QorScriptCommand_SetOutsideDragThreshold>(),
        EntryOf<QorScriptCommand_SetInGameDragThreshold>(),
    };
}

}  // namespace qor
