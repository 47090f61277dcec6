#pragma once
// The input module of the interface's event system. It never applies pointer
// input to the interface directly: device callbacks become UI event records of
// the step's input frame, and UpdateFrame executes a frame's records, live and
// in playback alike. While a replay plays, device callbacks are not taken at
// all, so a touch during playback cannot change what the recorded events do;
// once a run set to continue after its replay steps live, they are taken again.
//
// Live, OnPoint and OnClick change the pointer state at once (position,
// button, raycasts, press and drag bookkeeping) so later callbacks of the same
// step see them; executing the records repeats those changes.
#include <memory>
#include <string>
#include <vector>

#include "gui/core/qor_pointer_state.h"
#include "gui/toolkit/events/base_input_module.h"
#include "runtime/input/qor_input_action_info.h"
#include "runtime/input/qor_input_module.h"

namespace qor {

class QorGuiControl;
class QorGuiManager;

class QorInputModule : public BaseInputModule {
public:
    static constexpr int MaxPointerStateCount = 30;
    static constexpr int PointerStateCount = 10;
    using EventType = QorInputUIEventInfo::EventType;

    QorInputModule();
    QorInputModule(const QorInputModule& other);
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<QorInputModule>(*this); }

    // "<map>/<action>" of the point (2-D) and click (1 while pressed) actions.
    std::string pointActionPath;
    std::string clickActionPath;

    // True when the record was consumed.
    bool ReceiveInputAction(const QorInputActionInfo& info, const QorInputActionInfoIdentifier& identifier);
    bool OnPoint(const QorInputActionInfo& info, const QorInputActionInfoIdentifier& identifier);
    bool OnClick(const QorInputActionInfo& info, const QorInputActionInfoIdentifier& identifier);

    static std::int32_t GetPointerId(const QorInputActionInfoIdentifier& identifier);
    static QorPointerType GetPointerType(const QorInputActionInfoIdentifier& identifier);
    // Valid until the states are emptied at MaxPointerStateCount.
    QorPointerState& GetPointerState(std::int32_t id, QorPointerType type);
    int pointerStateCount() const { return static_cast<int>(pointerStates_.size()); }
    // Every state in order, active or not; valid like GetPointerState's.
    const std::vector<std::unique_ptr<QorPointerState>>& pointerStates() const { return pointerStates_; }

    void Collect(std::vector<QorInputUIEventInfo>& list) const;
    void Clear() { cachedUIEvents_.clear(); }
    const std::vector<QorInputUIEventInfo>& cachedUIEvents() const { return cachedUIEvents_; }
    void UpdateFrame(const std::vector<QorInputUIEventInfo>& list);
    void Execute(const QorInputUIEventInfo& info);

    void Process() override;

    // The GUI manager whose controls the records name: the one set, or the
    // current run's. The manager must outlive its setting.
    void SetGuiManager(QorGuiManager* manager) { manager_ = manager; }
    QorGuiManager* guiManager() const;

protected:
    void OnCreated() override;

private:
    void ProcessPointerMove(QorPointerState& state);
    bool ProcessButtonDrag(QorPointerState& state);
    bool ProcessButtonDown(QorPointerState& state, const GameObjectRef& currentObject);
    bool ProcessButtonRelease(QorPointerState& state, const GameObjectRef& currentObject);
    bool CheckShouldSendClickSpace(QorPointerState& state, const GameObjectRef& currentObject);
    void UpdateSelected();
    RaycastResult PerformRaycast(PointerEventData& eventData);
    void ProcessPointerMovement(PointerEventData& data, const GameObjectRef& target);

    // The record makers; the forms with an object record nothing for an object
    // without a numbered control.
    void AddEvent(const QorPointerState& s, EventType type, const FVector2& value);
    void AddEvent(const QorPointerState& s, const GameObjectRef& go, EventType type, const engine::Vector2& position);
    void AddEvent(const QorPointerState& s, EventType type);
    void AddEvent(const GameObjectRef& go, EventType type, const std::vector<QorEventInfo>& events);
    void AddEvent(const QorPointerState& s, const GameObjectRef& go, EventType type);
    void AddEvent(const QorPointerState& s, const GameObjectRef& go, EventType type, float value);

    std::vector<QorInputUIEventInfo> cachedUIEvents_;
    std::vector<std::unique_ptr<QorPointerState>> pointerStates_;
    std::vector<QorEventInfo> tempEventInfos_;
    QorGuiManager* manager_ = nullptr;
};

// The input manager's view of a module copy; Destroy ends the copy's object.
class QorInputModuleLink final : public IQorInputModule {
public:
    explicit QorInputModuleLink(engine::Handle<QorInputModule> module) : module_(std::move(module)) {}
    void Collect(std::vector<QorInputUIEventInfo>& list) override;
    void Clear() override;
    void UpdateFrame(const std::vector<QorInputUIEventInfo>& list) override;
    bool ReceiveInputAction(const QorInputActionInfo& info, const QorInputActionInfoIdentifier& identifier) override;
    int pointerStateCount() const override;
    void Destroy() override;
    // None once destroyed.
    QorInputModule* module() const { return module_.get(); }

private:
    engine::Handle<QorInputModule> module_;
};

// The control on that very object with an id, or null.
QorGuiControl* ControlOf(const GameObjectRef& go);

// Whether the current play mode plays a replay: until its last recorded frame,
// and for good unless the settings let the run continue live after it.
bool QorIsPlayingBack();

}  // namespace qor
