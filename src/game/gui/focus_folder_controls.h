#pragma once
// Two pieces of the game's menus:
// - the focus cursor lays its image over another control (by id) and grows or
//   shrinks it from a start scale to a stop scale over the focus time, until
//   the scripts stop it;
// - the folder is a collapsible section: its header button opens and closes
//   the folder part and sizes the section to fit.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "foundation/math/fix.h"
#include "gui/core/qor_gui_button.h"
#include "gui/core/qor_gui_composite_control.h"
#include "gui/core/qor_gui_container.h"
#include "gui/toolkit/graphics/image.h"

namespace qor {

class FocusCursorControl final : public QorGuiControl {
public:
    enum class CommandType : int { StartFocus = 0, StopFocus = 1 };

    FocusCursorControl() = default;
    FocusCursorControl(const FocusCursorControl& other) : QorGuiControl(other), cursor(other.cursor) {}
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<FocusCursorControl>(*this); }
    void RemapReferences(const engine::ObjectRemap& remap) override;

    engine::Handle<Image> cursor;

    int focusControlId() const { return focusControlId_; }
    bool focusing() const { return focus_; }
    fix timer() const { return timer_; }
    void SetFocusValues(int controlId, fix focusTime, fix startScale, fix stopScale);
    // Warns and changes nothing when no control has the id.
    void StartFocus();
    void StopFocus() { focus_ = false; }
    // One frame of the animation.
    void Animate(float deltaTime);

    std::string luaMetaTableName() const override { return "FocusCursorControl"; }
    void ThreadedRegister(lua_State* L, QorUnityObjectId objectId, int prototypeId,
                          const QorGuiControlRegisterData& data) override;
    QorGuiControlData& ThreadedPopFromLua(lua_State* L) override;
    void SetLuaData(QorGuiControlData& data) override;

protected:
    void OnLateUpdate() override;

private:
    int focusControlId_ = 0;
    fix focusTime_, startScale_, stopScale_;
    bool focus_ = false;
    float rectWidth_ = 0.0f, rectHeight_ = 0.0f;
    fix timer_;
    std::array<engine::Vector3, 4> corners_{};
    // Popped values, taken when the script data is applied.
    int poppedId_ = 0;
    fix poppedTime_, poppedStart_, poppedStop_;
    std::vector<CommandType> commands_;
};

class FolderControl final : public QorGuiCompositeControl {
public:
    FolderControl() = default;
    FolderControl(const FolderControl& other)
        : QorGuiCompositeControl(other),
          button(other.button),
          container(other.container),
          folder(other.folder),
          isFolder(other.isFolder) {}
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<FolderControl>(*this); }
    void RemapReferences(const engine::ObjectRemap& remap) override;

    engine::Handle<QorGuiButton> button;
    engine::Handle<QorGuiContainer> container;
    engine::Handle<engine::GameObject> folder;
    // Open.
    bool isFolder = true;

    // The player's toggle: shows or hides the folder part and reports Click.
    void Toggle();
    // The height of the header, and of the folder part while open.
    void SetHeight();

    std::string luaMetaTableName() const override { return "FolderControl"; }
    void ThreadedRegister(lua_State* L, QorUnityObjectId objectId, int prototypeId,
                          const QorGuiControlRegisterData& data) override;
    void ThreadedPushToLua(lua_State* L, QorGuiControlData& data) override;
    QorGuiControlData& ThreadedPopFromLua(lua_State* L) override;
    void SetLuaData(QorGuiControlData& data) override;

protected:
    void OnStart() override;

private:
    void Apply(bool open);

    bool poppedIsFolder_ = true;
    bool poppedDirty_ = false;
};

}  // namespace qor
