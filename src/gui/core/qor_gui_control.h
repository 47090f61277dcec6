#pragma once
// The base of every control the scripts create, feed and listen to. The program
// half is this behaviour; the script half is the control table, held as a
// registry reference and met once per step through the GUI manager.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/defs/qor_audio_event.h"
#include "gui/core/qor_gui_control_data.h"
#include "gui/core/qor_gui_control_event.h"
#include "gui/core/qor_gui_control_host.h"
#include "gui/core/qor_gui_index_changeable.h"
#include "gui/toolkit/events/ui_behaviour.h"
#include "gui/tween/tween_targets.h"
#include "platform/engine/base/math_types.h"
#include "platform/engine/core/routine.h"
#include "platform/engine/render/render_objects.h"
#include "script/qor_unity_object_id.h"

namespace qor {

class QorGuiControl : public UIBehaviour, public IQorTweenNameEvents, public IQorGuiIndexChangeable {
public:
    static constexpr int InvalidControlId = -1;
    enum class Status : int { None = 0, NewCreated = 1, Updating = 2, Destroyed = 3 };

    struct CustomSoundEvent {
        std::string name;
        std::string event;
        int eventId = 0;
    };

    enum class HintType : int { Image = 0, ExistingObject = 1, Template = 2 };
    struct Hint {
        bool show = false;
        HintType type = HintType::Image;
        engine::Handle<engine::Sprite> image;
        engine::Handle<engine::GameObject> existingObject;
        engine::Handle<engine::GameObject> templateObject;
        bool overrideTransform = false;
        engine::Vector2 anchorMin{0.5f, 0.5f};
        engine::Vector2 anchorMax{0.5f, 0.5f};
        engine::Vector2 sizeDelta{100.0f, 100.0f};
        engine::Vector2 pivot{0.5f, 0.5f};
        engine::Vector2 anchoredPosition;
        bool nativeSize = true;
    };

    // Told (observer, hidden control) once, when the observed control hides.
    using HideObserverAction = std::function<void(QorGuiControl& observer, QorGuiControl& hidden)>;

    ~QorGuiControl() override = default;

    // Designer fields.
    std::string searchId;
    int indexNumber = 0;
    int GetIndexNumber() const override { return indexNumber; }
    void SetIndexNumber(int value) override { indexNumber = value; }
    bool active = true;
    std::vector<QorAudioEvent> onShowSoundEvents, onHideSoundEvents;
    std::vector<CustomSoundEvent> customSoundEvents;
    QorGuiAnimationInfo onShowAnimation, onHideAnimation, onEnterAnimation, onExitAnimation;
    std::vector<QorGuiAnimationInfo> commonAnimations;
    Hint hint;
    // The hint's objects, when they lie in the copied hierarchy.
    void RemapReferences(const engine::ObjectRemap& remap) override;

    int controlId() const { return controlId_; }
    int luaRef() const { return luaRef_; }
    Status status() const { return status_; }
    bool initialized() const { return initialized_; }
    bool isNewCreated() const { return status_ == Status::NewCreated; }
    bool isUpdating() const { return status_ == Status::Updating; }
    QorGuiControl* parent() const { return parent_; }
    const std::vector<QorGuiControl*>& controls() const { return controls_; }

    void SetManager(IQorGuiControlHost* manager) { manager_ = manager; }
    // Every control on the object of `root` and below it; with `from`, only
    // those that `from` holds.
    static void SetTreeManager(engine::Transform& root, IQorGuiControlHost* manager,
                               const IQorGuiControlHost* from = nullptr);
    IQorGuiControlHost* manager() const { return manager_; }
    void SetParent(QorGuiControl* parent) { parent_ = parent; }
    void SetLuaRef(int ref) { luaRef_ = ref; }

    // Tree of logical children.
    virtual int controlCount() const { return static_cast<int>(controls_.size()); }
    virtual void AddControl(QorGuiControl& control);
    // Clears the control's parent even when it is no child of this one.
    virtual void RemoveControl(QorGuiControl& control);
    virtual QorGuiControl* GetControl(int index) const;
    // The logical descendants whose objects lie outside their logical parent's
    // object tree; those inside are walked through, not listed. Valid while the
    // listed controls live.
    std::vector<QorGuiControl*> GetDetachedChildControls() const;

    virtual std::string luaMetaTableName() const { return "QorGuiControl"; }
    virtual QorGuiControlData& csharpData() { return csharpData_; }
    virtual QorGuiControlData& luaData() { return luaData_; }

    virtual void OnTerminated() {}
    virtual void OnClickSpace();
    // A loaded template registers its groups and its first safe-area panel (those on
    // active objects), then itself as a prototype.
    virtual void OnLoaded(QorGuiControl* parent);
    virtual void OnUnload(QorGuiControl* parent);
    // A second event of a type before collection replaces the first in its place.
    virtual void AddGuiEvent(std::shared_ptr<IQorGuiControlEvent> event);
    virtual void AddSendEvent(std::shared_ptr<IQorGuiControlEvent> event);
    void ClearCachedEvents() { cachedEvents_.clear(); }
    // A link event with the raw link and no scheme or path.
    void SendGuiLinkEvent(const std::string& link);
    void AddNameEvent(const std::string& name) override;

    // Script side: every read goes through the facade's protected, type-checked calls.
    // Leaves the new control table on top of the stack.
    virtual void ThreadedRegister(lua_State* L, QorUnityObjectId objectId, int prototypeId,
                                  const QorGuiControlRegisterData& data);
    virtual std::shared_ptr<QorGuiControlRegisterData> GetRegisterData();
    // Binds the children's tables and marks the control updating.
    virtual void ThreadedInitialize(lua_State* L);
    // Numbers the control with controlId and advances it.
    virtual void Initialize(int& controlId);
    virtual void Uninitialize();
    // A run-time copy without a control table takes an id of its manager's, so
    // recorded input reaches it; its data and events stay with the host.
    void InitializeAsCopy();
    virtual void ThreadedPushToLua(lua_State* L, QorGuiControlData& data);
    // The control table is on top of the stack.
    virtual QorGuiControlData& ThreadedPopFromLua(lua_State* L);
    virtual void SetLuaData(QorGuiControlData& data);
    virtual QorGuiControlData& GetCsharpData();

    void SetDataDirty();
    // Pushes the control table; false (logged, nothing pushed) when there is none.
    bool PushTable(lua_State* L) const;

    // Visibility. A hide with an animation of positive length keeps the object
    // (and `active`) on for that long of engine time, then hides.
    virtual void Show(bool immediately);
    void ShowImmediately();
    virtual void Hide(bool immediately);
    // Tells and forgets the hide observers, deactivates, drops queued events.
    virtual void HideImmediately();
    bool isHiding() const { return isHiding_; }
    bool isHideWaiting() const { return isHideWaiting_; }

    // Named animations: the four explicit ones and the common list, by name.
    virtual QorGuiAnimationInfo PlayAnimation(const std::string& name);
    QorGuiAnimationInfo GetAnimationInfo(const std::string& name);
    fix GetAnimationDuration(const std::string& name);

    // The animator on the control's object, while it is active in the hierarchy.
    virtual void ResetAnimatorTrigger(const std::string& name);
    virtual void SetAnimatorTrigger(const std::string& name);
    virtual void SetAnimatorFloatParameter(const std::string& name, fix value);
    virtual void SetAnimatorBooleanParameter(const std::string& name, bool value);
    virtual void SetAnimatorIntegerParameter(const std::string& name, int value);

    static void PostSoundEvents(const std::vector<QorAudioEvent>& events);
    static void PostSoundEventByName(const std::string& eventName);

    bool showHint() const { return showHint_; }
    void SetShowHint(bool value);
    virtual void GenerateHint();
    engine::GameObject* hintObject() const { return hintObject_.get(); }

    // Throws ArgumentNullError when either is missing; a second registration of
    // an observer is ignored with a warning.
    virtual void AddHideObserver(QorGuiControl* observer, HideObserverAction action);
    virtual void RemoveHideObserver(QorGuiControl& observer);

protected:
    QorGuiControl() = default;
    // A copy keeps the designer fields and starts without id, table, tree or events.
    QorGuiControl(const QorGuiControl& other);
    std::string ObjectName() const;
    // Every hint starts hidden.
    void OnCreated() override;

private:
    static void Queue(QorGuiControlEvents& queue, std::shared_ptr<IQorGuiControlEvent> event);
    void InitializeAnimations();
    void HideAfterWait(float seconds);
    void ShowHintMarker(bool show);
    static void ApplyHintRect(const Hint& hint, engine::GameObject& object, bool size);
    void PublishAnimations(lua_State* L);

    QorGuiControlData csharpData_, luaData_;
    IQorGuiControlHost* manager_ = nullptr;
    QorGuiControl* parent_ = nullptr;
    std::vector<QorGuiControl*> controls_;
    QorGuiControlEvents cachedEvents_, cacheSendevents_;
    int controlId_ = InvalidControlId;
    int luaRef_ = -1;
    Status status_ = Status::None;
    bool initialized_ = false;
    bool copy_ = false;
    // Set while ThreadedInitialize binds this control's children.
    bool bindingChildren_ = false;

    std::map<std::string, QorGuiAnimationInfo> runtimeAnimations_;
    bool animationInitialized_ = false;
    bool isHiding_ = false;
    bool isHideWaiting_ = false;
    engine::Routines::Id hideRoutine_ = 0;
    bool showHint_ = false;
    engine::Handle<engine::GameObject> hintObject_;
    // Observer control id to its action; ordered, so they are told in id order.
    std::map<int, HideObserverAction> observers_;
};

}  // namespace qor
