#pragma once
// A one-line ticker: a text the scripts hand over scrolls once from the right
// edge of the control's area to beyond its left edge; "isPlaying" turns false
// for the scripts once it has passed. Moves in the frame's late pass with the
// scaled frame time.
#include <memory>
#include <string>

#include "gui/controls/qor_gui_dynamic_text.h"
#include "gui/core/qor_gui_control.h"

namespace qor {

class NewsTickerControl final : public QorGuiControl {
public:
    class Data : public QorGuiControlData {
    public:
        bool isPlaying = false;
        std::string text;
        bool textChanged = false;
    };

    NewsTickerControl() = default;
    NewsTickerControl(const NewsTickerControl& other)
        : QorGuiControl(other), scrollSpeed(other.scrollSpeed), textControl(other.textControl) {}
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<NewsTickerControl>(*this); }
    void RemapReferences(const engine::ObjectRemap& remap) override;

    // Canvas units a second.
    float scrollSpeed = 0.0f;
    engine::Handle<QorGuiDynamicText> textControl;

    void StartText(const std::string& text);
    void ResetPosition();
    void UpdatePosition(float deltaTime);
    bool playing() const { return playing_; }
    float targetX() const { return targetX_; }

    std::string luaMetaTableName() const override { return "NewsTickerControl"; }
    QorGuiControlData& csharpData() override { return csharpData_; }
    QorGuiControlData& luaData() override { return luaData_; }
    void ThreadedRegister(lua_State* L, QorUnityObjectId objectId, int prototypeId,
                          const QorGuiControlRegisterData& data) override;
    QorGuiControlData& ThreadedPopFromLua(lua_State* L) override;
    void SetLuaData(QorGuiControlData& data) override;
    QorGuiControlData& GetCsharpData() override;
    void ThreadedPushToLua(lua_State* L, QorGuiControlData& data) override;

protected:
    void OnLateUpdate() override;

private:
    Text* Label() const;

    Data csharpData_, luaData_;
    bool playing_ = false;
    float targetX_ = 0.0f;
};

}  // namespace qor
