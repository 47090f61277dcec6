#pragma once
// Image controls the scripts drive ("QorGuiImage"): the synchronous one shows a
// sprite the scripts already hold, the asynchronous one loads its sprite by GUID
// (or by a localisation key's GUID) through the run's sprite loader, keeps the
// old sprite shown until the newest arrives, and unloads every sprite it got
// exactly once.
#include <memory>
#include <string>
#include <vector>

#include "foundation/asset_interfaces/asset_loader.h"
#include "foundation/localization/localization_tables.h"
#include "foundation/math/fcolor.h"
#include "gui/core/qor_gui_control.h"
#include "gui/toolkit/graphics/image.h"
#include "script/qor_unity_object_id.h"

namespace qor {

class IQorSpriteLoader;

class QorGuiDynamicImage final : public QorGuiControl {
public:
    class Data : public QorGuiControlData {
    public:
        QorUnityObjectId spriteInstanceId;
        FColor color = FColor::white;
        fix fillAmount = fix(0);
        QorUnityObjectId materialInstanceId;
        bool flipHorizontal = false, flipVertical = false;
    };
    class RegisterData : public QorGuiControlRegisterData {
    public:
        Data values;
    };

    QorGuiDynamicImage() = default;
    QorGuiDynamicImage(const QorGuiDynamicImage& other) : QorGuiControl(other), image(other.image) {}
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<QorGuiDynamicImage>(*this); }
    void RemapReferences(const engine::ObjectRemap& remap) override;

    engine::Handle<Image> image;

    std::string luaMetaTableName() const override { return "QorGuiImage"; }
    QorGuiControlData& csharpData() override { return csharpData_; }
    QorGuiControlData& luaData() override { return luaData_; }
    std::shared_ptr<QorGuiControlRegisterData> GetRegisterData() override;
    void ThreadedRegister(lua_State* L, QorUnityObjectId objectId, int prototypeId,
                          const QorGuiControlRegisterData& data) override;
    QorGuiControlData& ThreadedPopFromLua(lua_State* L) override;
    // Objects the run's registry does not know, or of another kind, give none.
    void SetLuaData(QorGuiControlData& data) override;

private:
    Image* Graphic();

    QorUnityObjectId spriteInstanceId_, materialInstanceId_;
    Data csharpData_, luaData_;
};

class QorGuiDynamicAsyncImage final : public QorGuiControl {
public:
    class Data : public QorGuiControlData {
    public:
        std::string spriteGUID;
        FColor color = FColor::white;
        fix fillAmount = fix(0);
        bool localized = false;
        QorLocalizationKeyRef key;
        QorUnityObjectId materialInstanceId;
        bool flipHorizontal = false, flipVertical = false;
        bool colorChanged = false;
    };
    class RegisterData : public QorGuiControlRegisterData {
    public:
        Data values;
    };

    QorGuiDynamicAsyncImage() = default;
    QorGuiDynamicAsyncImage(const QorGuiDynamicAsyncImage& other)
        : QorGuiControl(other),
          localized(other.localized),
          key(other.key),
          image(other.image),
          usePlaceholder(other.usePlaceholder),
          placeholderSprite(other.placeholderSprite) {}
    std::shared_ptr<engine::Component> Clone() const override {
        return std::make_shared<QorGuiDynamicAsyncImage>(*this);
    }
    void RemapReferences(const engine::ObjectRemap& remap) override;

    bool localized = false;
    QorLocalizationKeyRef key;
    // When none is set, the object's own at the first sprite change.
    engine::Handle<Image> image;
    bool usePlaceholder = false;
    engine::Handle<engine::Sprite> placeholderSprite;

    // The transparent 1 x 1 sprite every asynchronous image shows for no GUID.
    static const engine::Handle<engine::Sprite>& defaultSprite();

    void SetSprite(const std::string& guid);
    void SetKey(const QorLocalizationKeyRef& value);
    void UpdateContent();
    void OnTerminated() override;

    const std::string& spriteGUID() const { return state_->spriteGUID; }
    // Requests held: the one shown (if any) and those still loading.
    std::size_t requestCount() const { return state_->requests.size(); }

    std::string luaMetaTableName() const override { return "QorGuiImage"; }
    QorGuiControlData& csharpData() override { return csharpData_; }
    QorGuiControlData& luaData() override { return luaData_; }
    std::shared_ptr<QorGuiControlRegisterData> GetRegisterData() override;
    void ThreadedRegister(lua_State* L, QorUnityObjectId objectId, int prototypeId,
                          const QorGuiControlRegisterData& data) override;
    QorGuiControlData& ThreadedPopFromLua(lua_State* L) override;
    void SetLuaData(QorGuiControlData& data) override;

    // What a load's completion needs; shared with the requests' handlers so a load
    // that ends after the control is gone touches nothing freed.
    struct State {
        struct Held {
            std::shared_ptr<QorAssetRequest> request;
            int token = 0;
        };
        IQorSpriteLoader* loader = nullptr;
        std::vector<Held> requests;
        std::string spriteGUID;
        bool isTerminated = false;
        // Null once the control is destroyed.
        QorGuiDynamicAsyncImage* owner = nullptr;
    };

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    Image* Graphic();
    void ShowDefaultSprite();
    static void OnLoadComplete(const std::shared_ptr<State>& state, QorAssetRequest& request,
                               const engine::Handle<engine::Object>& loaded);

    std::shared_ptr<State> state_ = std::make_shared<State>();
    QorUnityObjectId materialInstanceId_;
    int languageToken_ = 0;
    Data csharpData_, luaData_;
};

}  // namespace qor
