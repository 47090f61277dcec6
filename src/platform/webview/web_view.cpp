/*
 * Routes a followed link by its scheme: Split cuts the address, then FollowLink either raises
 * messageReceived or passes the link to Load, which sets the url_ that later messages and
 * pageFinished report.
 */
#include "platform/webview/web_view.h"

#include <algorithm>
#include <cctype>

namespace qor::engine {

namespace {

std::string Lower(std::string text) {
    // tolower is undefined for a negative int other than EOF, so a char above 127 must pass
    // through unsigned char first.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

void WebView::AddUrlScheme(const std::string& scheme) {
    const std::string lower = Lower(scheme);
    if (std::find(schemes_.begin(), schemes_.end(), lower) == schemes_.end()) schemes_.push_back(lower);
}

void WebView::Load(const std::string& url) {
    loads_.push_back(url);
    url_ = url;
}

void WebView::Show(bool, WebViewTransitionEdge, float duration) {
    shown_ = true;
    ++showCount_;
    lastShowDuration_ = duration;
}

WebViewMessage WebView::Split(const std::string& link) {
    WebViewMessage message;
    message.rawMessage = link;
    const std::size_t colon = link.find(':');
    if (colon == std::string::npos) {
        message.path = link;
        return message;
    }
    message.scheme = Lower(link.substr(0, colon));
    message.path = link.substr(colon + 1);
    if (message.path.starts_with("//")) message.path.erase(0, 2);
    return message;
}

void WebView::FollowLink(const std::string& link) {
    WebViewMessage message = Split(link);
    if (std::find(schemes_.begin(), schemes_.end(), message.scheme) == schemes_.end()) {
        Load(link);
        return;
    }
    // Split is static and cannot see url_, so the sender is filled in here.
    message.pageUrl = url_;
    messageReceived.Invoke(message);
}

void WebView::FinishPage(int statusCode) { pageFinished.Invoke(statusCode, url_); }

}  // namespace qor::engine
