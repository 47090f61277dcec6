#pragma once
// Texts the scripts set: either the plain text of a text graphic, or a localised
// one given by key, font key and parameters that the graphic resolves in the
// current language. One implementation serves every text graphic; the scripts
// see all of them under "QorGuiTextBase".
#include <memory>
#include <string>
#include <vector>

#include "foundation/localization/localization_tables.h"
#include "foundation/math/fcolor.h"
#include "gui/core/qor_gui_control.h"
#include "gui/toolkit/graphics/rich_text.h"
#include "gui/toolkit/graphics/text.h"

namespace qor {

class QorGuiDynamicTextControl : public QorGuiControl {
public:
    class Data : public QorGuiControlData {
    public:
        std::string text;
        FColor color = FColor::white;
        bool textKeyChanged = false, textChanged = false, fontKeyChanged = false, paramsChanged = false;
        QorLocalizationKeyRef textKey, fontKey;
        std::vector<std::string> parameters;
    };
    class RegisterData : public QorGuiControlRegisterData {
    public:
        bool localized = false;
        std::string text;
        FColor color = FColor::white;
        QorLocalizationKeyRef textKey, fontKey;
    };

    std::string luaMetaTableName() const override { return "QorGuiTextBase"; }
    QorGuiControlData& csharpData() override { return csharpData_; }
    QorGuiControlData& luaData() override { return luaData_; }
    // Without its graphic: logged, and the defaults are registered.
    std::shared_ptr<QorGuiControlRegisterData> GetRegisterData() override;
    void ThreadedRegister(lua_State* L, QorUnityObjectId objectId, int prototypeId,
                          const QorGuiControlRegisterData& data) override;
    // A step whose reads fail (a parameter that is no text, a localisation
    // service that is not ready) is logged and changes nothing of the data.
    QorGuiControlData& ThreadedPopFromLua(lua_State* L) override;
    void SetLuaData(QorGuiControlData& data) override;
    QorGuiControlData& GetCsharpData() override;
    void ThreadedPushToLua(lua_State* L, QorGuiControlData& data) override;

    // The graphic the control drives, or null.
    virtual IQorGuiText* graphic() = 0;

protected:
    QorGuiDynamicTextControl() = default;
    QorGuiDynamicTextControl(const QorGuiDynamicTextControl& other) : QorGuiControl(other) {}
    void OnCreated() override;
    void OnDestroyed() override;

private:
    bool ReadParameters(lua_State* L, std::vector<std::string>& out);

    Data csharpData_, luaData_;
    IQorGuiText* subscribed_ = nullptr;
    int contentToken_ = 0;
};

// A control core bound to the text graphic T on its object: set on the
// template, else the object's own. Once taken it is kept, so a subscription to
// it outlives it safely.
template <class Core, class T>
class QorGuiTextBound : public Core {
public:
    engine::Handle<T> text;

    IQorGuiText* graphic() override {
        if (!text.shared() && !this->destroyed()) text = this->gameObject().template GetComponent<T>();
        return text.get();
    }
    void RemapReferences(const engine::ObjectRemap& remap) override {
        Core::RemapReferences(remap);
        remap(text);
    }

protected:
    QorGuiTextBound() = default;
    QorGuiTextBound(const QorGuiTextBound& other) : Core(other), text(other.text) {}
};

template <class T>
using QorGuiDynamicTextBase = QorGuiTextBound<QorGuiDynamicTextControl, T>;

class QorGuiDynamicText final : public QorGuiDynamicTextBase<Text> {
public:
    QorGuiDynamicText() = default;
    QorGuiDynamicText(const QorGuiDynamicText& other) = default;
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<QorGuiDynamicText>(*this); }
};

class QorGuiDynamicRichText final : public QorGuiDynamicTextBase<RichText> {
public:
    QorGuiDynamicRichText() = default;
    QorGuiDynamicRichText(const QorGuiDynamicRichText& other) = default;
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<QorGuiDynamicRichText>(*this); }
};

// Whether a colour is far enough from the shown one to be set: the squared
// distance of the four channels not below 9.9999994e-11.
bool QorGuiColorDiffers(const engine::Color& shown, const engine::Color& wanted);

}  // namespace qor
