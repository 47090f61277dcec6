#pragma once
// The registry of prototypes and live controls of one game run, and the
// per-step exchange between the controls and their script tables: records and
// events go to the scripts in the script phase, values the scripts marked dirty
// come back and are applied in the main phase.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "gui/core/qor_gui_control.h"
#include "gui/core/qor_gui_control_host.h"
#include "gui/core/qor_gui_image_motion_control_base.h"
#include "gui/core/qor_gui_manager_records.h"
#include "platform/engine/canvas/canvas.h"
#include "platform/engine/render/render_objects.h"
#include "runtime/loop/qor_game.h"

namespace qor {

namespace engine {
class Transform;
}
class QorAssetLoader;
class QorScriptThread;

class QorGuiManager final : public QorRunPart, public IQorGuiControlHost {
public:
    static constexpr const char* UICameraTag = "UICamera";
    static constexpr const char* WorldUICameraTag = "WorldUICamera";
    // Any value not listed is the main canvas.
    enum class RootCanvasType : int { Main = 0, Tip = 1, WorldSpace = 2, World = 3, Input = 4, None = 99 };

    // Makes the six root canvases from the engine's resources (game name +
    // "_MainCanvas" and the others) in the active scene and gives them the cameras
    // tagged "UICamera" and "WorldUICamera". What is missing is logged and stays none.
    // Also follows the current run's asset loader, so an unloaded template gives up
    // its prototype (OnAssetUnload), until Dispose.
    explicit QorGuiManager(std::string gameName);
    ~QorGuiManager() override;
    QorGuiManager(const QorGuiManager&) = delete;
    QorGuiManager& operator=(const QorGuiManager&) = delete;

    const std::string& gameName() const { return gameName_; }

    // Root canvases and cameras: valid until Dispose (or the scene ends); null when missing.
    engine::Camera* camera() const { return camera_.get(); }
    engine::Camera* worldCamera() const { return worldCamera_.get(); }
    engine::Canvas* mainCanvas() const { return canvases_[kMain].get(); }
    engine::Canvas* blockCanvas() const { return canvases_[kBlock].get(); }
    engine::Canvas* GetRootCanvas(RootCanvasType type) const;
    QorGuiImageMotionControlBase* imageMotionControl() const { return imageMotionControl_.get(); }
    void SetImageMotionControl(QorGuiImageMotionControlBase* control);

    // The run's script side; the "Threaded" calls that run Lua files go through it.
    void SetScriptThread(QorScriptThread* thread) { scriptThread_ = thread; }
    QorScriptThread* scriptThread() const { return scriptThread_; }
    // Runs a Lua file of the program (never a script's path) through the script
    // thread's Lua manager; false when there is none or the file fails (logged).
    bool ThreadedDoGuiLuaFile(const std::string& path);

    // Root controls, in the order they were added; a destroyed one stays counted
    // and reads as null.
    int controlCount() const { return static_cast<int>(controls_.size()); }
    QorGuiControl* GetControl(int index) const;
    void AddControl(QorGuiControl& control) { controls_.push_back(engine::Handle<QorGuiControl>::Of(control)); }
    void RemoveControl(QorGuiControl& control);
    // The last child of the main canvas, searched from the last down, that carries
    // an active and enabled control; null when none.
    QorGuiControl* GetTopControl() const;
    // Whether the input mode has the interface bit; gui events are dropped without it.
    void SetInterfaceModeQuery(std::function<bool()> query) { inInterfaceMode_ = std::move(query); }

    // Prototypes, counted by asset loads.
    int RegisterPrefab(QorGuiControl& prefab);
    int GetPrefabId(const QorGuiControl& prefab) const;
    void UnregisterPrefab(QorGuiControl& prefab);
    void UnloadControl(int prototypeId);
    std::size_t prefabCount() const { return idToPrefabs_.size(); }

    // Live controls by id.
    QorGuiControl* GetControlById(int controlId) const;
    std::size_t registeredControlCount() const { return controlInstances_.size(); }
    void UnregisterControl(int controlId);

    // Makes an instance of a prototype numbered from controlId; none (logged) on failure,
    // and the script's table reference is then released in the next script phase.
    QorGuiControl* CreateControl(int prototypeId, int controlId, int luaRef, engine::Transform* parent = nullptr);
    // CreateControl under the root canvas of the type (None, or a missing canvas: at
    // the top of the scene).
    QorGuiControl* CreateRootControl(int prototypeId, int controlId, int luaRef, RootCanvasType type);
    void DestroyControl(int controlId);
    // An instance of the template with the GUID, loaded through the run's asset
    // loader once and kept (a GUID that loads nothing stays cached as none), given
    // a pane control numbered from controlId; logged when there is nothing to make.
    void LoadGuiPrefab(const std::string& guid, int controlId, int luaRef);
    // Unloads a template of LoadGuiPrefab and forgets its GUID; nothing for others.
    void UnLoadGuiPrefab(const std::string& guid);
    std::size_t loadedGuiPrefabCount() const { return loadGuiPrefabs_.size(); }
    // A control template whose asset is unloaded gives up its prototype count.
    void OnAssetUnload(const engine::Handle<engine::Object>& object);
    // Builds the table of a loaded template and returns its registry reference.
    int ThreadedRegisterControl(lua_State* L, QorGuiControl& prefab, const QorGuiControlRegisterData& data,
                                QorUnityObjectId objectId);
    void Dispose() override;
    std::string DebugStatus() const;
    // The current run's status text, for the console; empty without a run.
    static std::string ShowQorGuiManagerDebugStatus();

    // Script phase, in this order; then after the scripts ran, the pop.
    void ThreadedCompleteControlDestroy(lua_State* L);
    void ThreadedPushGuiDataToLua(lua_State* L);
    void ThreadedPushGuiEventsToLua(lua_State* L);
    void ThreadedPushSendEventsToLua(lua_State* L);
    void ThreadedPopGuiDataFromLua(lua_State* L);
    // Main phase (post-update).
    void Update(lua_State* L);
    void ClearAllCachedEventsInControls();

    // Operations for script commands (qor_gui_manager_operations.cpp). Controls are
    // looked up by id; a missing one is reported as each operation says.
    void ShowControl(int controlId, bool immediately);
    void HideControl(int controlId, bool immediately);
    // A control that is no window is shown (hidden) instead, with an error.
    void WindowEnter(int controlId);
    void WindowExit(int controlId);
    // The control and each ancestor below a stop canvas (main, tip, world space,
    // world) become the last sibling, their previous indices kept.
    void BringToTop(QorGuiControl& control) override;
    void BringToPreviousIndex(QorGuiControl& control);
    void BringControlToTop(int controlId);
    void BringControlToPreviousIndex(int controlId);
    void SetControlParent(int controlId, int parentControlId);
    // Lists the control again when it is listed already.
    void AddRootControl(int controlId, RootCanvasType type);
    void RemoveRootControl(int controlId);
    void AddControlToControl(int controlId, int addedControlId);
    void RemoveControlFromControl(int controlId, int removedControlId);
    void PlayAnimationOnControl(int controlId, const std::string& name);
    void SetAnimatorTriggerOnControl(int controlId, const std::string& trigger);
    void ResetAnimatorTriggerOnControl(int controlId, const std::string& trigger);
    void SetAnimatorFloatParameterOnControl(int controlId, const std::string& name, fix value);
    void SetAnimatorIntegerParameterOnControl(int controlId, const std::string& name, int value);
    void SetAnimatorBooleanParameterOnControl(int controlId, const std::string& name, bool value);
    void AddButtonToGroup(int groupControlId, int buttonControlId);
    void ClearButtonGroup(int groupControlId);
    void SetSelectedButtonInGroup(int groupControlId, int buttonControlId);
    void SetSelectedButtonInGroupByIndex(int groupControlId, int index);
    void SetButtonUnselectInGroup(int groupControlId);
    // Lifts the control into the container under the highlight parent, leaving a
    // placeholder in its place; hiding any logical ancestor undoes it.
    void SetControlHighlight(int controlId, int highlightParentControlId,
                             const std::vector<int>& highlightTipControlIds, int highlightContainerId, bool createTips,
                             bool unmask, int unmaskParentControlId);
    void UnsetControlHighlight(int controlId);
    void RevertChildControlHighlight(QorGuiControl& control, QorGuiControl& parentControl);
    bool IsHighlighted(int controlId) const { return highlightInfos_.contains(controlId); }
    // The highlight of the id, or null; valid until it is undone.
    const QorGuiHighlightInfo* highlightInfo(int controlId) const;
    void SetTargetHint(int controlId, int hintControlId, fix xScale, fix yScale);
    void SetControlTransform(int controlId, const QorGuiPositionChange& position, const QorGuiRotationChange& rotation,
                             const QorGuiScaleChange& scale, const QorGuiSizeChange& size);
    void SetGraphicMaterialParameter(int controlId, const std::string& property, const FColor& value);
    void SetGraphicMaterialParameter(int controlId, const std::string& property, fix value);
    void SetGraphicMaterialParameter(int controlId, const std::string& property,
                                     const engine::Handle<engine::Texture2D>& value);
    void SetUIBlock(bool value);
    static void CopyRectTransform(const engine::RectTransform& source, engine::RectTransform& target);
    // The gyro container, disabled while a highlight stands; valid while registered.
    void RegisterFloatingContainer(engine::Behaviour& container);
    void UnRegisterFloatingContainer(engine::Behaviour& container);
    engine::Behaviour* floatingContainer() const { return floatingContainer_.get(); }

    // IQorGuiControlHost
    bool RegisterControl(int controlId, QorGuiControl& control) override;
    void UnregisterControl(int controlId, QorGuiControl&) override { UnregisterControl(controlId); }
    QorGuiControl* FindControl(int controlId) const override { return GetControlById(controlId); }
    void AddDirtyControlId(int controlId) override;
    void AddGuiEvents(int controlId, QorGuiControlEvents events) override;
    void AddSendEvents(int controlId, QorGuiControlEvents events) override;
    void RegisterPrototype(QorGuiControl& control) override { RegisterPrefab(control); }
    void UnregisterPrototype(QorGuiControl& control) override { UnregisterPrefab(control); }
    int GetPrototypeId(const QorGuiControl& control) const override { return GetPrefabId(control); }
    engine::Transform* mainCanvasTransform() const override;
    int TakeCopyControlId() override { return nextCopyControlId_--; }

private:
    enum CanvasSlot { kMain, kWorldSpace, kWorld, kTip, kInput, kBlock, kCanvasSlots };

    // Values by id in first-insertion order, so no walk depends on hash order; a
    // removed id leaves a hole that walks skip. Lookups are hashed.
    template <class V>
    class OrderedMap {
    public:
        // Null when the id is not in.
        V* Find(int id);
        // The entry of the id, made at the end when it is not in yet.
        V& Get(int id, bool* made = nullptr);
        bool Contains(int id) const { return at_.count(id) != 0; }
        void Remove(int id);
        std::size_t slots() const { return order_.size(); }
        // The live entry at a slot, or null for a hole; slots stay put while entries are added.
        std::pair<int, V>* At(std::size_t slot);
        void Clear();

    private:
        std::vector<std::pair<int, V>> order_;
        std::unordered_map<int, std::size_t> at_;
    };
    struct Empty {};
    using OrderedIds = OrderedMap<Empty>;
    struct RegisteredPrefab {
        int refCount = 0;
        QorGuiControl* prefab = nullptr;
    };
    // A record and the control whose data it is: it reaches no other control,
    // and the handle keeps the data while the record waits.
    struct Record {
        engine::Handle<QorGuiControl> control;
        QorGuiControlData* data = nullptr;
    };
    using Records = OrderedMap<Record>;
    using EventLists = OrderedMap<QorGuiControlEvents>;

    // The entry in the loader's unload event owns the link, so the link expires
    // with the loader; the manager holds it weakly and never reaches a gone loader.
    struct UnloadLink {
        QorGuiManager* manager = nullptr;
        QorAssetLoader* loader = nullptr;
        int token = 0;
    };

    void DetachControls(engine::Transform& root);
    void CreateCanvases();
    void FindCameras();
    void SubscribeAssetUnload();
    void UnsubscribeAssetUnload();
    void ThreadedPopControlDataFromLua(lua_State* L, QorGuiControl& control);
    void PushEvents(lua_State* L, const char* field, EventLists& lists, bool deliver);
    static void Append(EventLists& lists, int controlId, QorGuiControlEvents events);

    std::string gameName_;
    QorScriptThread* scriptThread_ = nullptr;
    engine::Handle<engine::Camera> camera_, worldCamera_;
    engine::Handle<QorGuiImageMotionControlBase> imageMotionControl_;
    engine::Handle<engine::Canvas> canvases_[kCanvasSlots];
    std::vector<engine::Handle<QorGuiControl>> controls_;
    std::function<bool()> inInterfaceMode_;
    std::vector<QorGuiControl*> createControlCompleteRequests_;
    std::vector<int> needReleaseLuaRefs_;
    Records cachedLuaDatas_, cachedCSharpDatas_;
    OrderedIds dirtyControlIds_, delayPopLuaDataControlIds_;
    EventLists cachedGuiEvents_, cachedSendEvents_;
    std::unordered_map<int, QorGuiControl*> controlInstances_;
    // The ids of run-time copies count down from below the invalid id.
    int nextCopyControlId_ = -2;
    std::unordered_map<const QorGuiControl*, int> prefabToIds_;
    std::map<int, RegisteredPrefab> idToPrefabs_;
    int currentPrefabId_ = 0;
    std::map<std::string, engine::Handle<engine::Object>, std::less<>> loadGuiPrefabs_;
    std::map<int, QorGuiHighlightInfo> highlightInfos_;
    engine::Handle<engine::Behaviour> floatingContainer_;
    std::weak_ptr<UnloadLink> unloadLink_;

    void WalkToStopCanvas(QorGuiControl& control, bool toTop);
    bool IsStopCanvas(const engine::Transform* t) const;
    template <class F>
    void WithGraphic(int controlId, F&& set);
};

}  // namespace qor
