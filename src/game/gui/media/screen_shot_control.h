#pragma once
// Captures the screen at the end of the frame its object is enabled in, crops
// the picture to the interface's aspect limit when the screen is narrower (the
// crop then turned from linear to gamma space), shows it, and saves it to the
// photo album when the scripts ask ("isSaveState"), reporting the result in
// "state" (1 saved, 2 failed).
#include <memory>
#include <string>

#include "gui/core/qor_gui_control.h"
#include "gui/toolkit/graphics/image.h"
#include "platform/engine/core/game_object.h"
#include "platform/engine/render/render_objects.h"

namespace qor {

enum class ScreenShotState : int { None = 0, ScreenShotSuccess = 1, ScreenShotFail = 2 };

class ScreenShotControl final : public QorGuiControl {
public:
    class Data : public QorGuiControlData {
    public:
        bool isSaveState = false;
        int state = 0;
    };

    ScreenShotControl() = default;
    ScreenShotControl(const ScreenShotControl& other);
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<ScreenShotControl>(*this); }
    void RemapReferences(const engine::ObjectRemap& remap) override;

    // Shows the capture; set in the editor.
    engine::Handle<Image> image_;
    // Shown once the capture is ready.
    engine::Handle<engine::GameObject> other_;

    // The capture (cropped), or none before the first; owned by the control.
    const engine::Handle<engine::Texture2D>& texture() const { return texture_; }
    ScreenShotState state() const { return state_; }

    // Captures now (what the end of the enabling frame does).
    void Capture();
    void SavePhoto(const engine::Texture2D& texture, std::function<void(bool)> callback, bool showToast);
    // True when the permission is granted; otherwise logs, opens the app's
    // settings where the platform can, and gives false.
    bool CheckPermission(int permission, bool showToast);
    void CallBack(bool success);
    static engine::Color LinearToGammaSpace(const engine::Color& color);
    // "Screenshot_yyyyMMdd-HHmmss.png" of the device's local time.
    static std::string FileName();

    std::string luaMetaTableName() const override { return "ScreenShotControl"; }
    QorGuiControlData& csharpData() override { return csharpData_; }
    QorGuiControlData& luaData() override { return luaData_; }
    void ThreadedRegister(lua_State* L, QorUnityObjectId objectId, int prototypeId,
                          const QorGuiControlRegisterData& data) override;
    QorGuiControlData& ThreadedPopFromLua(lua_State* L) override;
    void SetLuaData(QorGuiControlData& data) override;
    QorGuiControlData& GetCsharpData() override;
    void ThreadedPushToLua(lua_State* L, QorGuiControlData& data) override;

protected:
    void OnEnabled() override;

private:
    engine::Handle<engine::Texture2D> texture_;
    ScreenShotState state_ = ScreenShotState::None;
    Data csharpData_, luaData_;
};

}  // namespace qor
