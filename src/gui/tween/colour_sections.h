#pragma once
// Sections that change how an object looks: colour, alpha, flashes, the fill of
// a filled image, typed text, text colour and a material value.
#include <string>

#include "gui/tween/section.h"
#include "platform/engine/base/animation_curve.h"
#include "platform/engine/base/math_types.h"
#include "platform/engine/render/render_objects.h"
#include "platform/tween/qor_tween.h"

namespace qor {

struct ColorSequenceData : SequenceDataBase {
    engine::Color to{1.0f, 1.0f, 1.0f, 1.0f};
};

// The colour of the image, else of the skeleton. Steps start with a hold of the total delay on
// step 0's colour, are absolute (no relative) and with "from" end on the
// colour the object had.
class Color final : public QorTweenSequenceSection<ColorSequenceData> {
public:
    tween::TweenHandle Generate(engine::GameObject& owner) override;
    void Stop() override;

    engine::Color to{1.0f, 1.0f, 1.0f, 1.0f};

private:
    engine::Color initialValue_;
};

// One tween of a float toward `to`; Stop writes back the float found at Generate.
class FloatSection : public QorTweenSection {
public:
    float to = 0.0f;

protected:
    float initialValue_ = 0.0f;
};

// The alpha of the first of: custom text mesh, canvas group, image, text,
// interface text mesh, world text mesh, skeleton.
class Fade final : public FloatSection {
public:
    tween::TweenHandle Generate(engine::GameObject& owner) override;
    void Stop() override;
};

// The fill amount of an image of the filled type; any other image is left alone.
class FillMount final : public FloatSection {
public:
    tween::TweenHandle Generate(engine::GameObject& owner) override;
    void Stop() override;
};

// Types the object's text (the text, else the interface text mesh) from
// nothing to the text it had at Generate; Stop puts that text back.
class DoText final : public QorTweenSection {
public:
    tween::TweenHandle Generate(engine::GameObject& owner) override;
    void Stop() override;

    bool richTextEnabled = true;
    int scrambleMode = 0;

private:
    std::string initialValue_;
};

// The colour of the text, else of the interface text mesh.
class DoTextColor final : public QorTweenSection {
public:
    tween::TweenHandle Generate(engine::GameObject& owner) override;
    void Stop() override;

    engine::Color to{1.0f, 1.0f, 1.0f, 1.0f};

private:
    engine::Color initialValue_;
};

// A float of a material: the interface graphic's material (which may be shared
// with other graphics), else the renderer's property block.
class MaterialControl final : public FloatSection {
public:
    tween::TweenHandle Generate(engine::GameObject& owner) override;
    void Stop() override;

    std::string param;

private:
    engine::Handle<engine::Material> material_;
};

// Alpha by a curve over [0, 1] times the alpha at Generate, on the first of:
// canvas group, image, text, interface text mesh, skeleton. The curve's value
// at 0 is set at once, unscaled.
class Flash final : public Section {
public:
    tween::TweenHandle Generate(engine::GameObject& owner) override;
    void Modify(tween::TweenHandle tween) override;
    void Stop() override;
    float GetSectionDuration() const override { return delay + duration; }

    float duration = 1.0f;
    engine::AnimationCurve curve;
    int loops = 1;
    int loopType = 0;

private:
    float initialAlpha_ = 0.0f;
};

}  // namespace qor
