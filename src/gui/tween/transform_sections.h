#pragma once
// Sections that turn, scale, size, punch or shake an object, or move it onto
// another interface element.
#include "gui/tween/section.h"
#include "platform/engine/base/math_types.h"
#include "platform/engine/core/transform.h"

namespace qor {

struct ScaleSequenceData : SequenceDataBase {
    engine::Vector3 to;
};
// A designer record no kind plays; Rotate's steps are ScaleSequenceData.
struct RotateSequenceData : SequenceDataBase {
    engine::Vector3 to;
};
struct UIWidthHeightSequenceData : SequenceDataBase {
    engine::Vector2 to;
};
struct UIWidthHeightPercentSequenceData : SequenceDataBase {
    engine::Vector2 to{1.0f, 1.0f};
};

// Euler angles in degrees, local or world by `local`, each axis the shortest
// way. Steps keep the rotation until the first one starts, even with "from".
class Rotate final : public QorTweenSequenceSection<ScaleSequenceData> {
public:
    tween::TweenHandle Generate(engine::GameObject& owner) override;
    void Stop() override;

    engine::Vector3 to;
    bool local = true;

private:
    engine::Vector3 initialValue_;
};

// The local scale; steps keep the scale until the first one starts.
class Scale final : public QorTweenSequenceSection<ScaleSequenceData> {
public:
    tween::TweenHandle Generate(engine::GameObject& owner) override;
    void Stop() override;

    engine::Vector3 to;

private:
    engine::Vector3 initialValue_;
};

// The size of an interface rectangle.
class UIWidthHeight final : public QorTweenSequenceSection<UIWidthHeightSequenceData> {
public:
    tween::TweenHandle Generate(engine::GameObject& owner) override;
    void Stop() override;

    engine::Vector2 to;

private:
    engine::Vector2 initialValue_;
};

// The size of an interface rectangle as factors of its size at Generate.
class UIWidthHeightPercent final : public QorTweenSequenceSection<UIWidthHeightPercentSequenceData> {
public:
    tween::TweenHandle Generate(engine::GameObject& owner) override;
    void Stop() override;

    engine::Vector2 to{1.0f, 1.0f};

private:
    engine::Vector2 initialValue_;
};

// Moves the object in world space onto another interface element; refused
// (no tween) when `toTarget` is missing or has no rectangle.
class MoveToTarget final : public QorTweenSection {
public:
    tween::TweenHandle Generate(engine::GameObject& owner) override;
    void Stop() override;

    engine::Handle<engine::Transform> toTarget;

private:
    engine::Vector3 initialValue_;
};

enum class TransformPart { Position, Rotation, Scale };

// Swings the property around its start value and comes back (Stop rewinds).
class PunchSection : public QorTweenSection {
public:
    tween::TweenHandle Generate(engine::GameObject& owner) override;

    engine::Vector3 to;
    int vibrato = 10;
    float elasticity = 1.0f;

protected:
    explicit PunchSection(TransformPart part) : part_(part) {}

private:
    TransformPart part_;
};

template <TransformPart P>
class Punch final : public PunchSection {
public:
    Punch() : PunchSection(P) {}
};
using PunchPosition = Punch<TransformPart::Position>;
using PunchRotation = Punch<TransformPart::Rotation>;
using PunchScale = Punch<TransformPart::Scale>;

// Random jumps within `to` around the start value (an interface element's
// anchored position in x and y); ends at the start (Stop rewinds).
class ShakeSection : public QorTweenSection {
public:
    tween::TweenHandle Generate(engine::GameObject& owner) override;

    engine::Vector3 to;
    int vibrato = 10;
    float randomness = 90.0f;
    bool fadeOut = true;

protected:
    explicit ShakeSection(TransformPart part) : part_(part) {}

private:
    TransformPart part_;
};

template <TransformPart P>
class Shake final : public ShakeSection {
public:
    Shake() : ShakeSection(P) {}
};
using ShakePosition = Shake<TransformPart::Position>;
using ShakeRotation = Shake<TransformPart::Rotation>;
using ShakeScale = Shake<TransformPart::Scale>;

}  // namespace qor
