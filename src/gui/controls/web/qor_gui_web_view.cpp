/*
 * Feeds a page address from the scripts into the engine's web view and turns what the view reports
 * into GUI events. ThreadedPopFromLua reads the address out of the control's table, and SetLuaData
 * hands it to ShowPage, which filters and loads it. In the other direction the view's callbacks
 * queue no event themselves: they add a notice to QorServiceResults, and
 * QorGuiControlNotices::Raise later finds the control by its id and has RaiseNotice build the
 * event. The order of the texts in a notice is the contract between those two halves.
 */
#include "gui/controls/web/qor_gui_web_view.h"

#include "foundation/log/qor_logger.h"
#include "gui/controls/web/qor_gui_web_address.h"
#include "gui/core/qor_gui_control_events.h"
#include "gui/core/qor_gui_manager.h"
#include "gui/core/qor_gui_services.h"
#include "gui/core/qor_input_module.h"
#include "platform/engine/canvas/rect_transform.h"
#include "platform/engine/core/game_object.h"
#include "runtime/loop/qor_game_launcher.h"
#include "runtime/loop/qor_settings.h"
#include "script/qor_lua_lib.h"

namespace qor {

namespace {

using Lua = QorLuaLib;

const std::vector<std::string> kTags{"QOR", "Gui"};

// Gives an empty text when the settings are not loaded; ShowPage loads nothing for it.
std::string DefaultUrl() {
    const QorSettings* settings = QorSettings::IsLoaded() ? QorSettings::instance() : nullptr;
    return settings != nullptr ? settings->webViewDefaultUrl : std::string();
}

}  // namespace

void QorGuiWebView::OnCreated() {
    webView_ = gameObject().GetComponent<engine::WebView>();
    if (webView_) {
        // The callbacks capture a bare this, so their tokens are kept for OnDestroyed to remove
        // them.
        messageToken_ = webView_->messageReceived.Add([this](const engine::WebViewMessage& m) { OnMessage(m); });
        webView_->SetReferenceRectTransform(gameObject().GetComponent<engine::RectTransform>().get());
        const QorGameLauncher* launcher = QorGameLauncher::instance;
        if (launcher != nullptr && !launcher->gameName().empty()) webView_->AddUrlScheme(launcher->gameName());
        webView_->AddUrlScheme("external-http");
        webView_->AddUrlScheme("external-https");
        webView_->SetTextZoom(100);
        pageToken_ = webView_->pageFinished.Add([this](int, const std::string& url) { OnPageFinished(url); });
    } else {
        QorLogger::Error(kTags, "Web view control '{0}' has no web view.", ObjectName());
    }
    QorGuiControl::OnCreated();
}

// Takes the callbacks off the view before the base tears down; one left behind would call into a
// control that is gone.
void QorGuiWebView::OnDestroyed() {
    if (webView_) {
        webView_->messageReceived.Remove(messageToken_);
        webView_->pageFinished.Remove(pageToken_);
    }
    QorGuiControl::OnDestroyed();
}

void QorGuiWebView::ShowPage(const std::string& url) {
    // The same address may come again with the script data; without this test SetLuaData would
    // reload the page.
    if (url_ && *url_ == url) return;
    // Stored before the checks, so a refused address that is repeated is logged once, and url()
    // returns it although the view did not load it.
    url_ = url;
    if (url.empty() || !webView_) return;
    if (!QorIsWebAddress(url)) {
        QorLogger::Error(kTags, "Web view '{0}' loads http and https pages only, not '{1}'.", ObjectName(), url);
        return;
    }
    webView_->Load(url);
    webView_->Show(false, engine::WebViewTransitionEdge::None, kShowSeconds);
}

void QorGuiWebView::OnMessage(const engine::WebViewMessage& message) {
    if (QorIsPlayingBack()) return;
    const std::string shown = url_ ? QorWebOrigin(*url_) : std::string();
    // Only origins are compared, so a message from another path of the same site passes. The empty
    // test comes first because two addresses without an origin would otherwise count as equal.
    if (shown.empty() || QorWebOrigin(message.pageUrl) != shown) {
        QorLogger::Warning(kTags, "Web view '{0}' drops a message from '{1}', not the page shown: {2}", ObjectName(),
                           message.pageUrl, message.rawMessage);
        return;
    }
    // RaiseNotice reads these texts by position: raw link, scheme, path. A change of order here
    // needs the same change there.
    QorServiceResults::Add(QorControlNotice{controlId(),
                                            static_cast<std::int32_t>(QorGuiControlEventType::LinkClick),
                                            {message.rawMessage, message.scheme, message.path}});
}

void QorGuiWebView::OnPageFinished(const std::string& url) {
    if (QorIsPlayingBack()) return;
    // Carries the address the view reports, which may differ from url_.
    QorServiceResults::Add(
        QorControlNotice{controlId(), static_cast<std::int32_t>(QorGuiControlEventType::PageFinished), {url}});
}

void QorGuiWebView::RaiseNotice(const QorControlNotice& notice) {
    // A notice with fewer texts than expected yields empty ones: a LinkClick holding one text
    // gives the raw link and an empty scheme and path.
    const auto text = [&](std::size_t i) { return i < notice.texts.size() ? notice.texts[i] : std::string(); };
    switch (static_cast<QorGuiControlEventType>(notice.eventType)) {
        case QorGuiControlEventType::LinkClick: {
            auto event = std::make_shared<QorGuiControlLinkClickEvent>();
            event->rawLink = text(0);
            event->scheme = text(1);
            event->path = text(2);
            AddGuiEvent(std::move(event));
            break;
        }
        case QorGuiControlEventType::PageFinished: {
            auto event = std::make_shared<QorGuiControlPageFinishedEvent>();
            event->url = text(0);
            AddGuiEvent(std::move(event));
            break;
        }
        default:
            QorLogger::Error(kTags, "Web view '{0}' has no notice of event type {1}.", ObjectName(), notice.eventType);
            break;
    }
}

std::shared_ptr<QorGuiControlRegisterData> QorGuiWebView::GetRegisterData() {
    auto data = std::make_shared<RegisterData>();
    // The base returns its own type, so its fields are copied into this class's data before the
    // address is added.
    data->CopyFrom(*QorGuiControl::GetRegisterData());
    data->url = DefaultUrl();
    return data;
}

void QorGuiWebView::ThreadedRegister(lua_State* L, QorUnityObjectId objectId, int prototypeId,
                                     const QorGuiControlRegisterData& data) {
    QorLuaStackCheck check(L, 1);
    // The base call leaves the control's table on the stack as the one value the check allows.
    // With the address pushed above it the table sits at -2, and lua_setfield pops the address
    // again.
    QorGuiControl::ThreadedRegister(L, objectId, prototypeId, data);
    const auto* own = dynamic_cast<const RegisterData*>(&data);
    Lua::lua_pushstring(L, own != nullptr ? own->url : DefaultUrl());
    Lua::lua_setfield(L, -2, "url");
}

QorGuiControlData& QorGuiWebView::ThreadedPopFromLua(lua_State* L) {
    QorLuaStackCheck check(L);
    // luaData_ is reused between calls; clearing it first makes a missing or non-string url read
    // as empty instead of keeping the last one.
    luaData_.url.clear();
    if (Lua::lua_getfield(L, -1, "url") == Lua::LUA_TSTRING) luaData_.url = Lua::lua_tostring(L, -1).value_or("");
    // The field must be popped before the base call, which expects the control's table on top.
    Lua::lua_pop(L, 1);
    return QorGuiControl::ThreadedPopFromLua(L);
}

void QorGuiWebView::SetLuaData(QorGuiControlData& data) {
    QorGuiControl::SetLuaData(data);
    // The cast is unchecked: the caller must pass this class's own Data.
    ShowPage(static_cast<const Data&>(data).url);
}

void QorGuiControlNotices::Raise(const QorControlNotice& notice) {
    QorGuiManager* gui = CurrentGuiManager();
    // The cast gives null for a control of another kind as well as for a null pointer, so one test
    // covers both.
    auto* view = gui != nullptr ? dynamic_cast<QorGuiWebView*>(gui->GetControlById(notice.controlId)) : nullptr;
    if (view == nullptr) {
        QorLogger::Warning(kTags, "A notice for control {0}, which is no web view, is dropped.", notice.controlId);
        return;
    }
    view->RaiseNotice(notice);
}

}  // namespace qor
