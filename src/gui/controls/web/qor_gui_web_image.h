#pragma once
// The web image ("QorGuiWebImage" metatable): shows a picture downloaded from the
// address the scripts set, tinted by their colour, in the raw image of its object.
// Only http and https addresses are fetched, the body and the picture are capped
// by the settings, and a bad picture is a failed download: logged, the picture
// shown stays. A replay fetches nothing: what a download gives never reaches the
// scripts, so the simulation is the same without it. Every texture the control
// made is destroyed when another replaces it, when the address is cleared and
// when the control goes; a download no longer wanted is aborted.
#include <memory>
#include <optional>
#include <string>

#include "foundation/math/fcolor.h"
#include "gui/core/qor_gui_control.h"
#include "gui/toolkit/graphics/image.h"
#include "platform/engine/web/web_request.h"

namespace qor {

class QorGuiWebImage final : public QorGuiControl {
public:
    class Data : public QorGuiControlData {
    public:
        std::string url;
        FColor color = FColor::white;
    };
    class RegisterData : public QorGuiControlRegisterData {
    public:
        std::optional<std::string> url;
        FColor color = FColor::white;
    };

    QorGuiWebImage() = default;
    QorGuiWebImage(const QorGuiWebImage& other) : QorGuiControl(other), image(other.image) {}
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<QorGuiWebImage>(*this); }
    void RemapReferences(const engine::ObjectRemap& remap) override;

    // When none is set, the object's own, taken when the control is created.
    engine::Handle<RawImage> image;

    void SetUrl(const std::string& url);
    // None until an address is set; empty text: no picture.
    const std::optional<std::string>& url() const { return url_; }
    bool downloading() const { return request_ != nullptr; }
    // The texture the control made and shows; none otherwise.
    const engine::Handle<engine::Texture2D>& shownTexture() const { return shown_; }

    std::string luaMetaTableName() const override { return "QorGuiWebImage"; }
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
    void Drop();
    void Show(const engine::Handle<engine::Texture2D>& texture);
    void OnDownloaded(engine::WebRequest& request);

    std::optional<std::string> url_;
    std::shared_ptr<engine::WebRequest> request_;
    engine::Handle<engine::Texture2D> shown_;
    Data csharpData_, luaData_;
};

}  // namespace qor
