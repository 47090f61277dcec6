#pragma once
// The web view control ("QorGuiWebView" metatable): shows the page the scripts
// set in the web view of its object, over the control's rectangle. Links of the
// game's own schemes reach the scripts as LinkClick events, finished pages as
// PageFinished events. Both come from outside the simulation: they go through the
// service results into the step's record and are raised on the control from
// there, so a replay sees them in the same steps; while a replay plays the
// control takes none from the view. Only http and https pages are loaded, and a
// message is taken only from the origin of the page the scripts last showed.
#include <memory>
#include <optional>
#include <string>

#include "gui/core/qor_gui_control.h"
#include "platform/webview/web_view.h"
#include "runtime/script/qor_service_results.h"

namespace qor {

class QorGuiWebView final : public QorGuiControl {
public:
    class Data : public QorGuiControlData {
    public:
        std::string url;
    };
    class RegisterData : public QorGuiControlRegisterData {
    public:
        std::string url;
    };

    static constexpr float kShowSeconds = 0.4f;

    QorGuiWebView() = default;
    QorGuiWebView(const QorGuiWebView& other) : QorGuiControl(other) {}
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<QorGuiWebView>(*this); }

    void ShowPage(const std::string& url);
    // The address last shown; none at first.
    const std::optional<std::string>& url() const { return url_; }
    engine::WebView* webView() const { return webView_.get(); }

    // A notice of the view as the step's record gives it: queued as the event.
    void RaiseNotice(const QorControlNotice& notice);

    std::string luaMetaTableName() const override { return "QorGuiWebView"; }
    QorGuiControlData& csharpData() override { return csharpData_; }
    QorGuiControlData& luaData() override { return luaData_; }
    std::shared_ptr<QorGuiControlRegisterData> GetRegisterData() override;
    void ThreadedRegister(lua_State* L, QorUnityObjectId objectId, int prototypeId,
                          const QorGuiControlRegisterData& data) override;
    QorGuiControlData& ThreadedPopFromLua(lua_State* L) override;
    void SetLuaData(QorGuiControlData& data) override;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void OnMessage(const engine::WebViewMessage& message);
    void OnPageFinished(const std::string& url);

    engine::Handle<engine::WebView> webView_;
    int messageToken_ = 0;
    int pageToken_ = 0;
    std::optional<std::string> url_;
    Data csharpData_, luaData_;
};

// Raises the recorded notices on their controls of the current GUI.
class QorGuiControlNotices final : public IQorControlNotices {
public:
    void Raise(const QorControlNotice& notice) override;
};

}  // namespace qor
