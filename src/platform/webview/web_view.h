#pragma once
// The embedded web view, headless: no page is fetched or drawn. It records the
// calls of its callers (schemes, reference rectangle, text zoom, loads, shows)
// and stands for the page in one way only: a test or tool says which link the
// page followed (FollowLink) or that the page finished loading (FinishPage).
// A link of a registered scheme is delivered as a message and opens nothing;
// any other link is a navigation, recorded as a load. Deterministic: nothing
// happens but what its callers and the stand-in's driver say.
#include <string>
#include <vector>

#include "platform/engine/base/callback_list.h"
#include "platform/engine/canvas/rect_transform.h"
#include "platform/engine/core/component.h"

namespace qor::engine {

struct WebViewMessage {
    // The link as the page gave it.
    std::string rawMessage;
    // Before the first ':' in lower case; the rest without a leading "//".
    std::string scheme;
    std::string path;
    // The address of the page that sent it.
    std::string pageUrl;
};

enum class WebViewTransitionEdge : int { None = 0, Top, Left, Bottom, Right };

class WebView final : public Component {
public:
    WebView() = default;
    WebView(const WebView& other) : Component(other) {}
    std::shared_ptr<Component> Clone() const override { return std::make_shared<WebView>(*this); }

    // Links of the scheme (compared in lower case) become messages.
    void AddUrlScheme(const std::string& scheme);
    const std::vector<std::string>& schemes() const { return schemes_; }
    // The rectangle the view covers; none for the whole screen.
    void SetReferenceRectTransform(RectTransform* rect) { referenceRect_ = rect; }
    RectTransform* referenceRectTransform() const { return referenceRect_; }
    void SetTextZoom(int percent) { textZoom_ = percent; }
    int textZoom() const { return textZoom_; }
    void Load(const std::string& url);
    void Show(bool fade, WebViewTransitionEdge edge, float duration);
    void Hide() { shown_ = false; }

    // Every address loaded, by the callers or by a navigation, in order.
    const std::vector<std::string>& loads() const { return loads_; }
    // The page shown: the last address loaded; empty before.
    const std::string& url() const { return url_; }
    bool shown() const { return shown_; }
    int showCount() const { return showCount_; }
    float lastShowDuration() const { return lastShowDuration_; }

    CallbackList<const WebViewMessage&> messageReceived;
    // The status code and the address of the page.
    CallbackList<int, const std::string&> pageFinished;

    // The page follows a link: a message for a registered scheme, else a load.
    void FollowLink(const std::string& link);
    // The page shown has finished loading with the status.
    void FinishPage(int statusCode = 200);

    // The scheme and the path of an address as the view splits them.
    static WebViewMessage Split(const std::string& link);

private:
    std::vector<std::string> schemes_;
    RectTransform* referenceRect_ = nullptr;
    int textZoom_ = 100;
    std::vector<std::string> loads_;
    std::string url_;
    bool shown_ = false;
    int showCount_ = 0;
    float lastShowDuration_ = 0;
};

}  // namespace qor::engine
