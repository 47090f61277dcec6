/*
 * Shows a picture from the web in a RawImage, with its address and color set by scripts.
 * SetLuaData passes the popped address to SetUrl, which drops the running download and starts a
 * new one; OnDownloaded decodes the bytes and hands the texture to Show. The control owns the
 * texture in shown_ and destroys it when it is replaced or the control goes. A failed download or
 * decode leaves the previous picture in place.
 */
#include "gui/controls/web/qor_gui_web_image.h"

#include "foundation/engine_math/fconvert.h"
#include "foundation/log/qor_logger.h"
#include "gui/controls/qor_gui_dynamic_text.h"
#include "gui/controls/qor_gui_lua_fields.h"
#include "gui/controls/web/qor_gui_web_address.h"
#include "gui/core/qor_input_module.h"
#include "platform/engine/core/game_object.h"
#include "platform/engine/core/scene.h"
#include "platform/engine/render/image_decode.h"
#include "runtime/loop/qor_settings.h"
#include "script/qor_lua_lib.h"

namespace qor {

namespace {

using Lua = QorLuaLib;

const std::vector<std::string> kTags{"QOR", "Gui"};

struct Limits {
    std::size_t maxBytes = std::size_t{8} << 20;
    int maxSize = 4096;
};

// A setting counts only when positive; zero, a negative value or settings not loaded keep the
// defaults, 8 * 1048576 = 8388608 bytes and 4096 for the size.
Limits CurrentLimits() {
    Limits limits;
    if (const QorSettings* settings = QorSettings::IsLoaded() ? QorSettings::instance() : nullptr) {
        if (settings->webImageMaxBytes > 0) limits.maxBytes = static_cast<std::size_t>(settings->webImageMaxBytes);
        if (settings->webImageMaxSize > 0) limits.maxSize = settings->webImageMaxSize;
    }
    return limits;
}

}  // namespace

void QorGuiWebImage::RemapReferences(const engine::ObjectRemap& remap) {
    QorGuiControl::RemapReferences(remap);
    remap(image);
}

void QorGuiWebImage::OnCreated() {
    QorGuiControl::OnCreated();
    if (!image) image = gameObject().GetComponent<RawImage>();
}

void QorGuiWebImage::OnDestroyed() {
    Drop();
    if (shown_) {
        // A texture that something else has put on the image since is left there.
        if (image && image->texture() == shown_) image->SetTexture(nullptr);
        engine::DestroyImmediate(shown_);
        shown_ = nullptr;
    }
    QorGuiControl::OnDestroyed();
}

void QorGuiWebImage::Drop() {
    if (!request_) return;
    // Aborting also detaches the completion.
    const std::shared_ptr<engine::WebRequest> request = std::move(request_);
    // request_ is already empty at this point, so a completion raised during the abort would fail
    // the identity test in OnDownloaded.
    request->Abort();
}

void QorGuiWebImage::Show(const engine::Handle<engine::Texture2D>& texture) {
    // The image gets its new texture before the old one is destroyed, so it does not point at a
    // destroyed texture in between.
    if (image) image->SetTexture(texture);
    if (shown_ && shown_ != texture) engine::DestroyImmediate(shown_);
    shown_ = texture;
}

void QorGuiWebImage::SetUrl(const std::string& url) {
    // url_ starts unset, which differs from an empty address: a first call with an empty one still
    // clears the image.
    if (url_ && *url_ == url) return;
    // Recorded before the checks, so a refused address is logged once and not at each apply.
    url_ = url;
    Drop();
    if (url.empty()) {
        Show(nullptr);
        return;
    }
    if (QorIsPlayingBack()) return;
    if (!QorIsWebAddress(url)) {
        QorLogger::Error(kTags, "Web image '{0}' fetches http and https addresses only, not '{1}'.", ObjectName(), url);
        return;
    }
    try {
        auto request = engine::WebRequest::Create(url, "GET");
        request->SetMaxBytes(CurrentLimits().maxBytes);
        request->completed.Add([this](engine::WebRequest& r) { OnDownloaded(r); });
        request->Send();
        // Stored after Send, so request_ stays empty when Create or Send throws.
        request_ = std::move(request);
    } catch (const engine::EngineError& e) {
        QorLogger::Error(kTags, "Web image '{0}' cannot download '{1}': {2}", ObjectName(), url, e.what());
    }
}

void QorGuiWebImage::OnDownloaded(engine::WebRequest& request) {
    // Ignores a completion from any request but the current one.
    if (request_.get() != &request) return;
    // Empties the member while held keeps the request alive to the end of the method.
    const std::shared_ptr<engine::WebRequest> held = std::move(request_);
    if (!request.succeeded()) {
        QorLogger::Error(kTags, "Web image '{0}' failed to download '{1}': {2}", ObjectName(), request.url(),
                         request.error());
        return;
    }
    try {
        engine::DecodedImage decoded = engine::ImageDecoder::Decode(request.bytes(), {CurrentLimits().maxSize});
        auto texture = engine::Texture2D::Create(request.url(), decoded.width, decoded.height, decoded.format,
                                                 /*mipChain=*/true, /*linear=*/true);
        texture->SetPixelData(std::move(decoded.pixels));
        texture->Apply(true);
        // Not reached when decoding throws, so the old texture stays.
        Show(texture);
    } catch (const engine::EngineArgumentError& e) {
        QorLogger::Error(kTags, "Web image '{0}' cannot show '{1}': {2}", ObjectName(), request.url(), e.what());
    }
}

std::shared_ptr<QorGuiControlRegisterData> QorGuiWebImage::GetRegisterData() {
    auto data = std::make_shared<RegisterData>();
    data->CopyFrom(*QorGuiControl::GetRegisterData());
    data->url = url_;
    if (image) data->color = FixedMathExtension::ToFColor(image->color());
    return data;
}

void QorGuiWebImage::ThreadedRegister(lua_State* L, QorUnityObjectId objectId, int prototypeId,
                                      const QorGuiControlRegisterData& data) {
    QorLuaStackCheck check(L, 1);
    QorGuiControl::ThreadedRegister(L, objectId, prototypeId, data);
    const auto* own = dynamic_cast<const RegisterData*>(&data);
    const RegisterData values = own != nullptr ? *own : RegisterData{};
    // An address never set stays nil in the table, while an empty one is passed on as an empty
    // string.
    if (values.url) {
        Lua::lua_pushstring(L, *values.url);
        Lua::lua_setfield(L, -2, "url");
    }
    Lua::qor_lua_setcolorfield(L, -1, "color", values.color);
}

QorGuiControlData& QorGuiWebImage::ThreadedPopFromLua(lua_State* L) {
    QorLuaStackCheck check(L);
    const std::string owner = ObjectName();
    // Cleared first, so anything but a string counts as no address, and SetUrl then removes the
    // picture.
    luaData_.url.clear();
    if (Lua::lua_getfield(L, -1, "url") == Lua::LUA_TSTRING) luaData_.url = Lua::lua_tostring(L, -1).value_or("");
    Lua::lua_pop(L, 1);
    QorReadLuaField(L, "color", kQorLuaAnyValue, owner, [&] { luaData_.color = Lua::qor_lua_tocolor(L, -1); });
    return QorGuiControl::ThreadedPopFromLua(L);
}

void QorGuiWebImage::SetLuaData(QorGuiControlData& data) {
    QorGuiControl::SetLuaData(data);
    const auto& d = static_cast<const Data&>(data);
    SetUrl(d.url);
    if (!image) return;
    const engine::Color color = FixedMathExtension::ToColor(d.color);
    // Leaves the image untouched when its color already matches.
    if (QorGuiColorDiffers(image->color(), color)) image->SetColor(color);
}

}  // namespace qor
