#pragma once
// Controls that tell the scripts where the pointer or an object is:
// - the mouse range control, whether the pointer is over it ("isOn"); applying
//   the scripts' data clears the flag until the next enter (scripts may take it
//   as a pulse);
// - the ray block, every frame whether the pointer lies inside its rectangle
//   ("block"), read from the input module's recorded pointer in the late update,
//   so a replay sees what its run saw;
// - the pivot control, its rectangle's world position every frame ("position"),
//   and a move to "newPosition" while the scripts leave "dirty" true.
#include <memory>

#include "foundation/math/fvector3.h"
#include "gui/core/qor_gui_control.h"
#include "gui/toolkit/events/event_handlers.h"
#include "platform/engine/canvas/rect_transform.h"
#include "platform/engine/render/render_objects.h"

namespace qor {

class MouseRangeControl final : public QorGuiControl, public IPointerEnterHandler, public IPointerExitHandler {
public:
    class Data : public QorGuiControlData {
    public:
        bool isOn = false;
    };

    MouseRangeControl() = default;
    MouseRangeControl(const MouseRangeControl& other) : QorGuiControl(other) {}
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<MouseRangeControl>(*this); }

    bool isOn() const { return isOn_; }
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

    std::string luaMetaTableName() const override { return "MouseRangeControl"; }
    QorGuiControlData& csharpData() override { return csharpData_; }
    QorGuiControlData& luaData() override { return luaData_; }
    void ThreadedRegister(lua_State* L, QorUnityObjectId objectId, int prototypeId,
                          const QorGuiControlRegisterData& data) override;
    void SetLuaData(QorGuiControlData& data) override;
    QorGuiControlData& GetCsharpData() override;
    void ThreadedPushToLua(lua_State* L, QorGuiControlData& data) override;

private:
    void Set(bool on);

    bool isOn_ = false;
    Data csharpData_, luaData_;
};

class MouseRayBlock final : public QorGuiControl {
public:
    class Data : public QorGuiControlData {
    public:
        bool block = false;
    };

    MouseRayBlock() = default;
    MouseRayBlock(const MouseRayBlock& other) : QorGuiControl(other), rectTransform(other.rectTransform) {}
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<MouseRayBlock>(*this); }
    void RemapReferences(const engine::ObjectRemap& remap) override;

    // The rectangle tested; set in the editor.
    engine::Handle<engine::RectTransform> rectTransform;

    bool block() const { return block_; }
    // Tests the pointer's screen position against the rectangle.
    void Check(engine::Vector2 screenPosition);

    std::string luaMetaTableName() const override { return "MouseRayBlockControl"; }
    QorGuiControlData& csharpData() override { return csharpData_; }
    QorGuiControlData& luaData() override { return luaData_; }
    void ThreadedRegister(lua_State* L, QorUnityObjectId objectId, int prototypeId,
                          const QorGuiControlRegisterData& data) override;
    void SetLuaData(QorGuiControlData& data) override;
    QorGuiControlData& GetCsharpData() override;
    void ThreadedPushToLua(lua_State* L, QorGuiControlData& data) override;

protected:
    void OnStart() override;
    void OnLateUpdate() override;

private:
    bool block_ = false;
    engine::Handle<engine::Camera> camera_;
    Data csharpData_, luaData_;
};

class PivotControl final : public QorGuiControl {
public:
    class Data : public QorGuiControlData {
    public:
        FVector3 position;
        FVector3 newPosition;
        bool dirty = false;
    };

    PivotControl() = default;
    PivotControl(const PivotControl& other) : QorGuiControl(other) {}
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<PivotControl>(*this); }

    std::string luaMetaTableName() const override { return "PivotControl"; }
    QorGuiControlData& csharpData() override { return csharpData_; }
    QorGuiControlData& luaData() override { return luaData_; }
    void ThreadedRegister(lua_State* L, QorUnityObjectId objectId, int prototypeId,
                          const QorGuiControlRegisterData& data) override;
    QorGuiControlData& ThreadedPopFromLua(lua_State* L) override;
    void SetLuaData(QorGuiControlData& data) override;
    QorGuiControlData& GetCsharpData() override;
    void ThreadedPushToLua(lua_State* L, QorGuiControlData& data) override;

protected:
    void OnUpdate() override;

private:
    FVector3 Position();
    engine::RectTransform* Rect();

    engine::Handle<engine::RectTransform> rect_;
    Data csharpData_, luaData_;
};

}  // namespace qor
