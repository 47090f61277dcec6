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
#include <unordered_set>
#include <vector>

#include "gui/core/qor_gui_control.h"
#include "gui/core/qor_gui_control_host.h"
#include "runtime/loop/qor_game.h"

namespace qor {

namespace engine {
class Transform;
}

class QorGuiManager final : public QorRunPart, public IQorGuiControlHost {
public:
    explicit QorGuiManager(std::string gameName);
    ~QorGuiManager() override = default;
    QorGuiManager(const QorGuiManager&) = delete;
    QorGuiManager& operator=(const QorGuiManager&) = delete;

    const std::string& gameName() const { return gameName_; }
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
    void DestroyControl(int controlId);
    // Builds the table of a loaded template and returns its registry reference.
    int ThreadedRegisterControl(lua_State* L, QorGuiControl& prefab, const QorGuiControlRegisterData& data,
                                QorUnityObjectId objectId);
    void Dispose() override;
    std::string DebugStatus() const;

    // Script phase, in this order; then after the scripts ran, the pop.
    void ThreadedCompleteControlDestroy(lua_State* L);
    void ThreadedPushGuiDataToLua(lua_State* L);
    void ThreadedPushGuiEventsToLua(lua_State* L);
    void ThreadedPushSendEventsToLua(lua_State* L);
    void ThreadedPopGuiDataFromLua(lua_State* L);
    // Main phase (post-update).
    void Update(lua_State* L);
    void ClearAllCachedEventsInControls();

    // IQorGuiControlHost
    bool RegisterControl(int controlId, QorGuiControl& control) override;
    void UnregisterControl(int controlId, QorGuiControl&) override { UnregisterControl(controlId); }
    QorGuiControl* GetControl(int controlId) const override { return GetControlById(controlId); }
    void AddDirtyControlId(int controlId) override;
    void AddGuiEvents(int controlId, QorGuiControlEvents events) override;
    void AddSendEvents(int controlId, QorGuiControlEvents events) override;
    void RegisterPrototype(QorGuiControl& control) override { RegisterPrefab(control); }
    void UnregisterPrototype(QorGuiControl& control) override { UnregisterPrefab(control); }

private:
    // Ids in first-insertion order, so no walk depends on hash order.
    class OrderedIds {
    public:
        bool Add(int id);
        void Remove(int id);
        bool Contains(int id) const { return set_.count(id) != 0; }
        const std::vector<int>& ids() const { return order_; }
        void Clear();

    private:
        std::vector<int> order_;
        std::unordered_set<int> set_;
    };
    struct RegisteredPrefab {
        int refCount = 0;
        QorGuiControl* prefab = nullptr;
    };
    using Records = std::vector<std::pair<int, QorGuiControlData*>>;
    using EventLists = std::vector<std::pair<int, QorGuiControlEvents>>;

    void ThreadedPopControlDataFromLua(lua_State* L, QorGuiControl& control);
    void PushEvents(lua_State* L, const char* field, EventLists& lists, bool deliver);
    static void Append(EventLists& lists, int controlId, QorGuiControlEvents events);
    static void Drop(EventLists& lists, int controlId);

    std::string gameName_;
    std::function<bool()> inInterfaceMode_;
    std::vector<QorGuiControl*> createControlCompleteRequests_;
    std::vector<int> needReleaseLuaRefs_;
    Records cachedLuaDatas_, cachedCSharpDatas_;
    OrderedIds dirtyControlIds_, delayPopLuaDataControlIds_;
    EventLists cachedGuiEvents_, cachedSendEvents_;
    std::unordered_map<int, QorGuiControl*> controlInstances_;
    std::unordered_map<const QorGuiControl*, int> prefabToIds_;
    std::map<int, RegisteredPrefab> idToPrefabs_;
    int currentPrefabId_ = 0;
};

}  // namespace qor
