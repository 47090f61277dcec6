#pragma once
// The framework's clickable control: a selectable that sounds on press, release
// and click, reports pointer events and clicks to the scripts, and takes its
// interactable flag from the scripts ("interactable").
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/defs/qor_audio_event.h"
#include "gui/core/selectable.h"
#include "platform/engine/core/routine.h"

namespace qor {

class QorGuiButtonGroup;

class QorGuiButton : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    class Data : public QorGuiControlData {
    public:
        bool interactable = true;
    };
    class RegisterData : public QorGuiControlRegisterData {
    public:
        bool interactable = true;
    };
    // Program-side click handlers, called in the order added.
    using ButtonClickedEvent = std::vector<std::function<void()>>;

    QorGuiButton() = default;
    QorGuiButton(const QorGuiButton& other);
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<QorGuiButton>(*this); }
    void RemapReferences(const engine::ObjectRemap& remap) override;

    // Designer fields.
    std::vector<QorAudioEvent> onPointerDownSoundEvents, onClickSoundEvents, onPointerUpSoundEvents;

    ButtonClickedEvent& onClick() { return onClick_; }
    void SetOnClick(ButtonClickedEvent handlers) { onClick_ = std::move(handlers); }
    // The group the button belongs to, or null; valid while the group lives.
    QorGuiButtonGroup* group() const;
    void SetGroup(QorGuiButtonGroup* group);

    // Selects (true) or deselects (false) the button itself, bypassing the group.
    void SetSelected(bool selected);
    // The click: selection (unless navigation is None), sounds, the Click event, the handlers.
    void Press(BaseEventData& eventData);

    std::string luaMetaTableName() const override { return "QorGuiButton"; }
    QorGuiControlData& csharpData() override { return csharpData_; }
    QorGuiControlData& luaData() override { return luaData_; }
    void ThreadedRegister(lua_State* L, QorUnityObjectId objectId, int prototypeId,
                          const QorGuiControlRegisterData& data) override;
    std::shared_ptr<QorGuiControlRegisterData> GetRegisterData() override;
    QorGuiControlData& ThreadedPopFromLua(lua_State* L) override;
    void SetLuaData(QorGuiControlData& data) override;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

protected:
    void OnDestroyed() override;

private:
    ButtonClickedEvent onClick_;
    Data csharpData_, luaData_;
    engine::Handle<QorGuiButtonGroup> group_;
    engine::Routines::Id fade_ = 0;
};

}  // namespace qor
