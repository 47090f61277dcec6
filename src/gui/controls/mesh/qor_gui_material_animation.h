#pragma once
// Material animations: a behaviour gives its object's graphic a copy of the
// material and, every engine frame after the play mode's update, writes the
// shader values held in its fields into that copy, only those that changed
// since the last write. A primed behaviour first reads the material's values,
// so a field equal to the material's is not written until it changes; an
// unprimed one starts from zero (colour (0, 0, 0, 0)). Main thread.
#include <array>
#include <initializer_list>
#include <memory>

#include "ecs/manual_update.h"
#include "gui/toolkit/graphics/graphic.h"
#include "platform/engine/base/math_types.h"
#include "platform/engine/render/render_objects.h"

namespace qor {

class QorGuiMaterialAnimation : public QorManualUpdater {
public:
    enum class Priming { None, BeforeFirstFrame, EveryEnable };
    static constexpr std::size_t kMaxFields = 4;
    // One animated property: a float or a colour field of the behaviour.
    struct Field {
        const char* property = nullptr;
        float* value = nullptr;
        engine::Color* colour = nullptr;
    };

    engine::Handle<Graphic> graphic;
    engine::Handle<engine::Material> material;
    engine::Handle<engine::Material> materialInstance;

    void ManualUpdate(float deltaTime, float unscaledDeltaTime) override;

protected:
    explicit QorGuiMaterialAnimation(Priming priming) : priming_(priming) {}
    QorGuiMaterialAnimation(const QorGuiMaterialAnimation& other) : QorManualUpdater(other), priming_(other.priming_) {}
    // The fields in the order they are written.
    virtual std::size_t Fields(std::array<Field, kMaxFields>& out) = 0;

    void OnCreated() override;
    void OnEnabled() override;
    void OnStart() override;
    void OnDestroyed() override;

private:
    void ReadCaches();

    Priming priming_;
    std::array<int, kMaxFields> ids_{};
    std::array<float, kMaxFields> floatCache_{};
    std::array<engine::Color, kMaxFields> colourCache_{};
};

// The shader families: each lists its designer fields and their properties.
template <class Self, QorGuiMaterialAnimation::Priming kPriming>
class QorGuiMaterialAnimationOf : public QorGuiMaterialAnimation {
public:
    QorGuiMaterialAnimationOf() : QorGuiMaterialAnimation(kPriming) {}
    std::shared_ptr<engine::Component> Clone() const override {
        return std::make_shared<Self>(static_cast<const Self&>(*this));
    }

protected:
    static std::size_t Put(std::array<Field, kMaxFields>& out, std::initializer_list<Field> fields) {
        std::size_t n = 0;
        for (const Field& f : fields) out[n++] = f;
        return n;
    }
};

class QorGuiMaterialAnimation_VexaUIAdd final
    : public QorGuiMaterialAnimationOf<QorGuiMaterialAnimation_VexaUIAdd, QorGuiMaterialAnimation::Priming::None> {
public:
    engine::Color tintColor;

protected:
    std::size_t Fields(std::array<Field, kMaxFields>& out) override {
        return Put(out, {{"_TintColor", nullptr, &tintColor}});
    }
};

class QorGuiMaterialAnimation_VexaUIAlpha final
    : public QorGuiMaterialAnimationOf<QorGuiMaterialAnimation_VexaUIAlpha, QorGuiMaterialAnimation::Priming::None> {
public:
    engine::Color tintColor;

protected:
    std::size_t Fields(std::array<Field, kMaxFields>& out) override {
        return Put(out, {{"_TintColor", nullptr, &tintColor}});
    }
};

class QorGuiMaterialAnimation_VexaUIZavuvTraitAdd final
    : public QorGuiMaterialAnimationOf<QorGuiMaterialAnimation_VexaUIZavuvTraitAdd,
                                       QorGuiMaterialAnimation::Priming::BeforeFirstFrame> {
public:
    float alphaCtrl = 0.0f;
    float selectAlphaCtrl = 0.0f;

protected:
    std::size_t Fields(std::array<Field, kMaxFields>& out) override {
        return Put(out, {{"_AlphaCtrl", &alphaCtrl, nullptr}, {"_SelectAlphaCtrl1", &selectAlphaCtrl, nullptr}});
    }
};

// The trait alpha and arc families animate the same four properties.
template <class Self, QorGuiMaterialAnimation::Priming kPriming>
class QorGuiMaterialAnimationZavuvTrait : public QorGuiMaterialAnimationOf<Self, kPriming> {
public:
    float alphaCtrl = 0.0f;
    float alphaCtrl2 = 0.0f;
    float riseCtrl = 0.0f;
    float sourceToTarget = 0.0f;

protected:
    using Field = QorGuiMaterialAnimation::Field;
    std::size_t Fields(std::array<Field, QorGuiMaterialAnimation::kMaxFields>& out) override {
        return this->Put(out, {{"_AlphaCtrl", &alphaCtrl, nullptr},
                               {"_AlphaCtrl2", &alphaCtrl2, nullptr},
                               {"_RiseCtrl", &riseCtrl, nullptr},
                               {"_SourceToTarget", &sourceToTarget, nullptr}});
    }
};

class QorGuiMaterialAnimation_VexaUIZavuvTraitAlpha final
    : public QorGuiMaterialAnimationZavuvTrait<QorGuiMaterialAnimation_VexaUIZavuvTraitAlpha,
                                               QorGuiMaterialAnimation::Priming::BeforeFirstFrame> {};

class QorGuiMaterialAnimation_VexaUIZavuvTraitArc final
    : public QorGuiMaterialAnimationZavuvTrait<QorGuiMaterialAnimation_VexaUIZavuvTraitArc,
                                               QorGuiMaterialAnimation::Priming::EveryEnable> {};

class QorGuiMaterialAnimation_VexaUIZavuvTraitRing final
    : public QorGuiMaterialAnimationOf<QorGuiMaterialAnimation_VexaUIZavuvTraitRing,
                                       QorGuiMaterialAnimation::Priming::BeforeFirstFrame> {
public:
    float alphaCtrl = 0.0f;
    engine::Color tintColor;
    float selectAlphaCtrl = 0.0f;
    engine::Color selectTintColor;

protected:
    std::size_t Fields(std::array<Field, kMaxFields>& out) override {
        return Put(out, {{"_AlphaCtrl", &alphaCtrl, nullptr},
                         {"_TintColor", nullptr, &tintColor},
                         {"_SelectAlphaCtrl", &selectAlphaCtrl, nullptr},
                         {"_SelectTintColor", nullptr, &selectTintColor}});
    }
};

class QorGuiMaterialAnimation_UI_HSV_Ctrl final
    : public QorGuiMaterialAnimationOf<QorGuiMaterialAnimation_UI_HSV_Ctrl,
                                       QorGuiMaterialAnimation::Priming::EveryEnable> {
public:
    float hue = 0.0f;
    float saturation = 0.0f;
    float value = 0.0f;

protected:
    std::size_t Fields(std::array<Field, kMaxFields>& out) override {
        return Put(out,
                   {{"_Hue1", &hue, nullptr}, {"_Saturation1", &saturation, nullptr}, {"_Value1", &value, nullptr}});
    }
};

// Keeps "_BaseMap" of a special window's drawn material equal to its image's texture.
class SpecialWindow_RavudiVevedor_SetTexture final : public engine::Behaviour {
public:
    SpecialWindow_RavudiVevedor_SetTexture() = default;
    SpecialWindow_RavudiVevedor_SetTexture(const SpecialWindow_RavudiVevedor_SetTexture&) = default;
    std::shared_ptr<engine::Component> Clone() const override {
        return std::make_shared<SpecialWindow_RavudiVevedor_SetTexture>(*this);
    }

    engine::Handle<Graphic> graphic;
    engine::Handle<Graphic> image;
    engine::Handle<engine::Texture2D> baseMap;

protected:
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace qor
