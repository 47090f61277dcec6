#pragma once
// The scripts' commands for a control's life and place: creation from a
// prototype or a template by GUID, destruction, the tree of root and child
// controls, drawing order, visibility, window entry and exit, transform changes
// and hint placement. Each command reads its fields from the table in a fixed
// order with the value helper's type comparison (a missing or mistyped field is
// logged and read anyway: 0, false or empty), and when run makes exactly one
// call on the run's GUI manager. Control ids are resolved only then, so a
// command may name a control that an earlier command of the same list creates.
//
// Each command is one class: its Lua name, its fields, how it reads them and
// the manager call; one generic creator and one command base serve them all.
#include <string>
#include <vector>

#include "foundation/math/fcolor.h"
#include "foundation/math/fix.h"
#include "gui/controls/qor_gui_image_motion_control.h"
#include "gui/core/qor_gui_manager.h"
#include "gui/core/qor_gui_manager_records.h"
#include "gui/core/qor_gui_services.h"
#include "platform/qlua/lua_stack_check.h"
#include "runtime/script/qor_command.h"
#include "script/qor_lua_value.h"

namespace qor {

// Reads the fields of the table on the stack top, one at a time, leaving the stack as found.
class QorGuiCommandReader {
public:
    // Engine objects are resolved through `objects`; without it they read as none.
    explicit QorGuiCommandReader(lua_State* L, IQorUnityObjectResolver* objects = nullptr) : L_(L), objects_(objects) {}
    int Int(const char* key);
    fix Number(const char* key);
    bool Bool(const char* key);
    // A missing text reads as empty.
    std::string Text(const char* key);
    // The value's registry reference; it passes to whoever the command hands it to.
    int TableRef(const char* key);
    // Plain truthiness: no type comparison, absent is false.
    bool Truthy(const char* key);
    FVector2 Vector2(const char* key);
    FVector3 Vector3(const char* key);
    FQuaternion Quaternion(const char* key);
    // Without the type comparison: absent or of another kind gives empty or 0.
    std::string PlainText(const char* key);
    fix PlainNumber(const char* key);
    FColor Colour(const char* key);
    // The registered engine object when it is a T, none otherwise (another kind
    // is logged as a type mismatch).
    template <class T>
    engine::Handle<T> Object(const char* key, const char* typeName) {
        Push(key);
        engine::Handle<T> value = objects_ ? ToObject<T>(*objects_, L_, -1, typeName) : nullptr;
        Pop();
        return value;
    }
    // Each value of the table field in the walk's order, read as an int; false
    // (a mismatch logged) when the field is no table.
    bool IntList(const char* key, std::vector<int>& out);
    // Calls read() with the sub-table on top; a value that is not a table is
    // logged as a mismatch and read as nothing.
    template <class F>
    void Table(const char* key, F&& read) {
        if (PushTable(key)) read();
        Pop();
    }

private:
    void Push(const char* key);
    bool PushTable(const char* key);
    void Pop();
    lua_State* L_;
    IQorUnityObjectResolver* objects_;
};

// The base of the GUI commands: DoRun hands the run's GUI manager (none: nothing
// happens) to the command's RunOn. Fields keep their last values between uses.
template <class Self>
class QorGuiScriptCommand : public QorScriptCommand<Self> {
protected:
    void DoRun(lua_State*) override {
        if (QorGuiManager* manager = CurrentGuiManager()) static_cast<Self*>(this)->RunOn(*manager);
    }
    void OnDelete() override {}
};

using RootCanvasType = QorGuiManager::RootCanvasType;

class QorScriptCommand_CreateControl final : public QorGuiScriptCommand<QorScriptCommand_CreateControl> {
public:
    static constexpr const char* kLuaName = "createControl";
    int prototypeId = 0, controlId = 0, luaRef = -1;
    QorScriptCommand_CreateControl* Initialize(int prototype, int control, int ref);
    void Read(QorGuiCommandReader& r);
    void RunOn(QorGuiManager& m) { m.CreateControl(prototypeId, controlId, luaRef); }
};

class QorScriptCommand_CreateRootControl final : public QorGuiScriptCommand<QorScriptCommand_CreateRootControl> {
public:
    static constexpr const char* kLuaName = "createRootControl";
    int prototypeId = 0, controlId = 0, luaRef = -1;
    RootCanvasType rootCanvasType = RootCanvasType::Main;
    QorScriptCommand_CreateRootControl* Initialize(int prototype, int control, int ref, RootCanvasType type);
    void Read(QorGuiCommandReader& r);
    void RunOn(QorGuiManager& m) { m.CreateRootControl(prototypeId, controlId, luaRef, rootCanvasType); }
};

class QorScriptCommandCreator_LoadGuiPrefab final : public QorScriptCommandCreator {
public:
    class QorScriptCommand_LoadGuiPrefab final : public QorGuiScriptCommand<QorScriptCommand_LoadGuiPrefab> {
    public:
        static constexpr const char* kLuaName = "loadGuiPrefab";
        std::string guid;
        int controlId = 0, luaRef = -1;
        QorScriptCommand_LoadGuiPrefab* Initialize(std::string value, int control, int ref);
        void Read(QorGuiCommandReader& r);
        void RunOn(QorGuiManager& m) { m.LoadGuiPrefab(guid, controlId, luaRef); }
    };
    QorScriptCommand<>* ThreadedCreateCommand(lua_State* lua, QorScriptedUnityObjectManager*) override;
};

class QorScriptCommandCreator_UnLoadGuiPrefab final : public QorScriptCommandCreator {
public:
    class QorScriptCommand_UnLoadGuiPrefab final : public QorGuiScriptCommand<QorScriptCommand_UnLoadGuiPrefab> {
    public:
        static constexpr const char* kLuaName = "unloadGuiPrefab";
        std::string guid;
        QorScriptCommand_UnLoadGuiPrefab* Initialize(std::string value);
        void Read(QorGuiCommandReader& r) { guid = r.Text("guid"); }
        void RunOn(QorGuiManager& m) { m.UnLoadGuiPrefab(guid); }
    };
    QorScriptCommand<>* ThreadedCreateCommand(lua_State* lua, QorScriptedUnityObjectManager*) override;
};

// The commands that take one id and make one call with it.
#define QOR_GUI_ID_COMMAND(Name, luaName, field, call)                                          \
    class QorScriptCommand_##Name final : public QorGuiScriptCommand<QorScriptCommand_##Name> { \
    public:                                                                                     \
        static constexpr const char* kLuaName = luaName;                                        \
        int field = 0;                                                                          \
        QorScriptCommand_##Name* Initialize(int value) {                                        \
            field = value;                                                                      \
            return this;                                                                        \
        }                                                                                       \
        void Read(QorGuiCommandReader& r) { field = r.Int(#field); }                            \
        void RunOn(QorGuiManager& m) { m.call(field); }                                         \
    };
QOR_GUI_ID_COMMAND(UnloadControl, "unloadControl", prototypeId, UnloadControl)
QOR_GUI_ID_COMMAND(DestroyControl, "destroyControl", controlId, DestroyControl)
QOR_GUI_ID_COMMAND(RemoveRootControl, "removeRootControl", controlId, RemoveRootControl)
QOR_GUI_ID_COMMAND(BringControlToTop, "bringControlToTop", controlId, BringControlToTop)
QOR_GUI_ID_COMMAND(BringControlToPreviousIndex, "bringControlToPreviousIndex", controlId, BringControlToPreviousIndex)
QOR_GUI_ID_COMMAND(WindowEnter, "windowEnter", controlId, WindowEnter)
QOR_GUI_ID_COMMAND(WindowExit, "windowExit", controlId, WindowExit)
#undef QOR_GUI_ID_COMMAND

// The commands that take the control and a second id.
#define QOR_GUI_PAIR_COMMAND(Name, luaName, second, call)                                       \
    class QorScriptCommand_##Name final : public QorGuiScriptCommand<QorScriptCommand_##Name> { \
    public:                                                                                     \
        static constexpr const char* kLuaName = luaName;                                        \
        int controlId = 0, second = 0;                                                          \
        QorScriptCommand_##Name* Initialize(int control, int other) {                           \
            controlId = control;                                                                \
            second = other;                                                                     \
            return this;                                                                        \
        }                                                                                       \
        void Read(QorGuiCommandReader& r) {                                                     \
            controlId = r.Int("controlId");                                                     \
            second = r.Int(#second);                                                            \
        }                                                                                       \
        void RunOn(QorGuiManager& m) { m.call(controlId, second); }                             \
    };
QOR_GUI_PAIR_COMMAND(AddControl, "addControl", addedControlId, AddControlToControl)
QOR_GUI_PAIR_COMMAND(RemoveControl, "removeControl", removedControlId, RemoveControlFromControl)
QOR_GUI_PAIR_COMMAND(SetControlParent, "setControlParent", parentId, SetControlParent)
#undef QOR_GUI_PAIR_COMMAND

class QorScriptCommand_AddRootControl final : public QorGuiScriptCommand<QorScriptCommand_AddRootControl> {
public:
    static constexpr const char* kLuaName = "addRootControl";
    int controlId = 0;
    RootCanvasType rootCanvasType = RootCanvasType::Main;
    QorScriptCommand_AddRootControl* Initialize(int control, RootCanvasType type);
    void Read(QorGuiCommandReader& r);
    void RunOn(QorGuiManager& m) { m.AddRootControl(controlId, rootCanvasType); }
};

// Show and hide: the control and whether to skip the animation.
#define QOR_GUI_VISIBILITY_COMMAND(Name, luaName, call)                                         \
    class QorScriptCommand_##Name final : public QorGuiScriptCommand<QorScriptCommand_##Name> { \
    public:                                                                                     \
        static constexpr const char* kLuaName = luaName;                                        \
        int controlId = 0;                                                                      \
        bool immediately = false;                                                               \
        QorScriptCommand_##Name* Initialize(int control, bool now) {                            \
            controlId = control;                                                                \
            immediately = now;                                                                  \
            return this;                                                                        \
        }                                                                                       \
        void Read(QorGuiCommandReader& r) {                                                     \
            controlId = r.Int("controlId");                                                     \
            immediately = r.Bool("immediately");                                                \
        }                                                                                       \
        void RunOn(QorGuiManager& m) { m.call(controlId, immediately); }                        \
    };
QOR_GUI_VISIBILITY_COMMAND(ShowControl, "showControl", ShowControl)
QOR_GUI_VISIBILITY_COMMAND(HideControl, "hideControl", HideControl)
#undef QOR_GUI_VISIBILITY_COMMAND

class QorScriptCommand_SetControlTransform final : public QorGuiScriptCommand<QorScriptCommand_SetControlTransform> {
public:
    static constexpr const char* kLuaName = "setControlTransform";
    int controlId = 0;
    QorGuiPositionChange position;
    QorGuiRotationChange rotation;
    QorGuiScaleChange scale;
    QorGuiSizeChange size;
    QorScriptCommand_SetControlTransform* Initialize(int control, const QorGuiPositionChange& p,
                                                     const QorGuiRotationChange& r, const QorGuiScaleChange& s,
                                                     const QorGuiSizeChange& z);
    void Read(QorGuiCommandReader& r);
    void RunOn(QorGuiManager& m) { m.SetControlTransform(controlId, position, rotation, scale, size); }
};

class QorScriptCommand_SetTargetHint final : public QorGuiScriptCommand<QorScriptCommand_SetTargetHint> {
public:
    static constexpr const char* kLuaName = "setTargetHint";
    int controlId = 0, hintControlId = 0;
    fix xScale, yScale;
    QorScriptCommand_SetTargetHint* Initialize(int control, int hint, fix x, fix y);
    void Read(QorGuiCommandReader& r);
    void RunOn(QorGuiManager& m) { m.SetTargetHint(controlId, hintControlId, xScale, yScale); }
};

#define QOR_GUI_ID_TEXT_COMMAND(Name, luaName, text, call)                                      \
    class QorScriptCommand_##Name final : public QorGuiScriptCommand<QorScriptCommand_##Name> { \
    public:                                                                                     \
        static constexpr const char* kLuaName = luaName;                                        \
        int controlId = 0;                                                                      \
        std::string text;                                                                       \
        void Read(QorGuiCommandReader& r) {                                                     \
            controlId = r.Int("controlId");                                                     \
            text = r.Text(#text);                                                               \
        }                                                                                       \
        void RunOn(QorGuiManager& m) { m.call(controlId, text); }                               \
    };
QOR_GUI_ID_TEXT_COMMAND(PlayAnimationOnControl, "playAnimationOnControl", animationName, PlayAnimationOnControl)
QOR_GUI_ID_TEXT_COMMAND(SetAnimatorTriggerOnControl, "setAnimatorTriggerOnControl", trigger,
                        SetAnimatorTriggerOnControl)
QOR_GUI_ID_TEXT_COMMAND(ResetAnimatorTriggerOnControl, "resetAnimatorTriggerOnControl", trigger,
                        ResetAnimatorTriggerOnControl)
#undef QOR_GUI_ID_TEXT_COMMAND

class QorScriptCommand_SetAnimatorParameter final : public QorGuiScriptCommand<QorScriptCommand_SetAnimatorParameter> {
public:
    static constexpr const char* kLuaName = "setAnimatorParameter";
    enum class GuiAnimatorParamteterType : int { Float = 0, Integer = 1, Boolean = 2, Trigger = 3 };
    struct AnimatorParameterData {
        GuiAnimatorParamteterType parameterType = GuiAnimatorParamteterType::Float;
        std::string name;
        int intValue = 0;
        fix floatValue = fix(0);
        bool booleanValue = false;
    };
    int controlId = 0;
    AnimatorParameterData data;
    void Read(QorGuiCommandReader& r);
    void RunOn(QorGuiManager& m);
};

// The material commands: the control, the property name and its value.
template <class Self, class Value>
class QorGuiMaterialCommand : public QorGuiScriptCommand<Self> {
public:
    int controlId = 0;
    std::string name;
    Value value{};
    void RunOn(QorGuiManager& m) { m.SetGraphicMaterialParameter(controlId, name, value); }
};

class QorScriptCommand_SetGraphicMaterialColor final
    : public QorGuiMaterialCommand<QorScriptCommand_SetGraphicMaterialColor, FColor> {
public:
    static constexpr const char* kLuaName = "setGraphicMaterialColor";
    void Read(QorGuiCommandReader& r);
};

class QorScriptCommand_SetGraphicMaterialNumber final
    : public QorGuiMaterialCommand<QorScriptCommand_SetGraphicMaterialNumber, fix> {
public:
    static constexpr const char* kLuaName = "setGraphicMaterialNumber";
    void Read(QorGuiCommandReader& r);
};

// The sprite's texture, or none for no sprite.
class QorScriptCommand_SetGraphicMaterialTexture final
    : public QorGuiMaterialCommand<QorScriptCommand_SetGraphicMaterialTexture, engine::Handle<engine::Texture2D>> {
public:
    static constexpr const char* kLuaName = "setGraphicMaterialTexture";
    void Read(QorGuiCommandReader& r);
    void OnDelete() override { value = nullptr; }
};

// Button groups: the group's id and, for two of them, a button id or an index.
#define QOR_GUI_GROUP_COMMAND(Name, luaName, call)                                              \
    class QorScriptCommand_##Name final : public QorGuiScriptCommand<QorScriptCommand_##Name> { \
    public:                                                                                     \
        static constexpr const char* kLuaName = luaName;                                        \
        int controlId = 0;                                                                      \
        void Read(QorGuiCommandReader& r) { controlId = r.Int("controlId"); }                   \
        void RunOn(QorGuiManager& m) { m.call(controlId); }                                     \
    };
QOR_GUI_GROUP_COMMAND(ClearButtonGroup, "clearButtonGroup", ClearButtonGroup)
QOR_GUI_GROUP_COMMAND(SetButtonUnselectInGroup, "setButtonUnselectInGroup", SetButtonUnselectInGroup)
QOR_GUI_GROUP_COMMAND(UnsetControlHighlight, "unsetControlHighlight", UnsetControlHighlight)
#undef QOR_GUI_GROUP_COMMAND

#define QOR_GUI_PAIR_COMMAND(Name, luaName, second, call)                                       \
    class QorScriptCommand_##Name final : public QorGuiScriptCommand<QorScriptCommand_##Name> { \
    public:                                                                                     \
        static constexpr const char* kLuaName = luaName;                                        \
        int controlId = 0, second = 0;                                                          \
        void Read(QorGuiCommandReader& r) {                                                     \
            controlId = r.Int("controlId");                                                     \
            second = r.Int(#second);                                                            \
        }                                                                                       \
        void RunOn(QorGuiManager& m) { m.call(controlId, second); }                             \
    };
QOR_GUI_PAIR_COMMAND(AddButtonToGroup, "addButtonToGroup", addedControlId, AddButtonToGroup)
QOR_GUI_PAIR_COMMAND(SetSelectedButtonInGroup, "setSelectedButtonInGroup", selectedControlId, SetSelectedButtonInGroup)
QOR_GUI_PAIR_COMMAND(SetSelectedButtonInGroupByIndex, "setSelectedButtonInGroupByIndex", index,
                     SetSelectedButtonInGroupByIndex)
#undef QOR_GUI_PAIR_COMMAND

class QorScriptCommand_SetControlHighlight final : public QorGuiScriptCommand<QorScriptCommand_SetControlHighlight> {
public:
    static constexpr const char* kLuaName = "setControlHighlight";
    int controlId = 0, highlightParentControlId = 0, highlightContainerControlId = 0, unmaskParentControlId = 0;
    std::vector<int> highlightTipControlIds;
    bool createTips = false, unmask = false;
    void Read(QorGuiCommandReader& r);
    void RunOn(QorGuiManager& m) {
        m.SetControlHighlight(controlId, highlightParentControlId, highlightTipControlIds, highlightContainerControlId,
                              createTips, unmask, unmaskParentControlId);
    }
};

// Starts a flight on the manager's image motion control. A table without
// "motionData" or with settings of another kind makes a command that does nothing.
class QorScriptCommand_PlayImageMotion final : public QorGuiScriptCommand<QorScriptCommand_PlayImageMotion> {
public:
    static constexpr const char* kLuaName = "playImageMotion";
    QorGuiImageMotionData motionData;
    bool valid = false;
    void Read(QorGuiCommandReader& r);
    void RunOn(QorGuiManager& m);
    // The pool keeps no sprite alive.
    void OnDelete() override { motionData.sprite = nullptr; }
};

// A synthetic release on the control's own object (not its parents).
class QorScriptCommand_ExecuteUIEvent_PointerUp final
    : public QorGuiScriptCommand<QorScriptCommand_ExecuteUIEvent_PointerUp> {
public:
    static constexpr const char* kLuaName = "executeUIEvent";
    int controlId = 0;
    void RunOn(QorGuiManager& m);
};

class QorScriptCommandCreator_ExecuteUIEvent final : public QorScriptCommandCreator {
public:
    // Any event type but 0 raises "Invalid event type.".
    QorScriptCommand<>* ThreadedCreateCommand(lua_State* lua, QorScriptedUnityObjectManager* objects) override;
};

class QorScriptCommand_SetUIBlock final : public QorGuiScriptCommand<QorScriptCommand_SetUIBlock> {
public:
    static constexpr const char* kLuaName = "setUIBlock";
    bool block = false;
    void Read(QorGuiCommandReader& r) { block = r.Bool("block"); }
    void RunOn(QorGuiManager& m) { m.SetUIBlock(block); }
};

// Idle pooled objects, shared buffers and unused bundles go; "all" also drops
// the component converters' snapshots, once this step's changes are copied back.
template <bool All>
class QorScriptCommand_CleanupMemoryOf final : public QorScriptCommand<QorScriptCommand_CleanupMemoryOf<All>> {
public:
    static constexpr const char* kLuaName = All ? "cleanupAllMemory" : "cleanupMemory";
    void Read(QorGuiCommandReader&) {}

protected:
    void DoRun(lua_State*) override;
    void OnDelete() override {}
};
using QorScriptCommand_CleanupMemory = QorScriptCommand_CleanupMemoryOf<false>;
using QorScriptCommand_CleanupAllMemory = QorScriptCommand_CleanupMemoryOf<true>;

// 30 frames a second for a rate of 30 or less, else the driver's 61.
class QorScriptCommand_SetFrameRatePreset final : public QorScriptCommand<QorScriptCommand_SetFrameRatePreset> {
public:
    static constexpr const char* kLuaName = "setFrameRatePreset";
    int rate = 0;
    void Read(QorGuiCommandReader& r) { rate = r.Int("rate"); }
    static int TargetFrameRateOf(int rate) { return rate <= 30 ? 30 : 61; }

protected:
    void DoRun(lua_State*) override;
    void OnDelete() override {}
};

template <bool InGame>
class QorScriptCommand_DragThresholdOf final : public QorScriptCommand<QorScriptCommand_DragThresholdOf<InGame>> {
public:
    static constexpr const char* kLuaName = InGame ? "setInGameDragThreshold" : "setOutsideDragThreshold";
    void Read(QorGuiCommandReader&) {}

protected:
    void DoRun(lua_State*) override;
    void OnDelete() override {}
};
using QorScriptCommand_SetOutsideDragThreshold = QorScriptCommand_DragThresholdOf<false>;
using QorScriptCommand_SetInGameDragThreshold = QorScriptCommand_DragThresholdOf<true>;

// The creator of a command whose class reads itself.
template <class Command>
class QorGuiScriptCommandCreator final : public QorScriptCommandCreator {
public:
    QorScriptCommand<>* ThreadedCreateCommand(lua_State* lua, QorScriptedUnityObjectManager* objects) override {
        const QorLuaStackCheck check(lua);
        QorGuiCommandReader reader(lua, objects);
        Command* command = QorScriptCommandManager::CreateCommand<Command>();
        command->Read(reader);
        return command;
    }
};

// The GUI commands' creators by Lua name, for the script command catalogue:
// every one but "setRenderQualityPreset", which the presentation layer makes.
std::vector<QorScriptCommandCreatorEntry> QorGuiControlCommands();

}  // namespace qor
