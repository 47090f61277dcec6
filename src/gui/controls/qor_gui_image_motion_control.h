#pragma once
// The image motion control of the main canvas: small pictures that fly from
// one control to another. A motion spawns its pictures one an interval apart at
// the source's position; each flies to the destination along the settings'
// curve, tinted by their gradient, and goes back to the pool on arrival. Both
// positions are taken when the motion starts. Frames advance with the engine's
// frame time after every object's update, never the simulation step.
#include <memory>
#include <vector>

#include "foundation/math/fix.h"
#include "gui/core/qor_gui_image_motion_control_base.h"
#include "platform/engine/base/animation_curve.h"
#include "platform/engine/base/gradient.h"
#include "platform/engine/base/math_types.h"
#include "platform/engine/core/component.h"
#include "platform/engine/render/render_objects.h"

namespace qor {

class Image;

// Settings of the content, placed on an object template the scripts load and
// hand to the motion command; they set no defaults of their own.
class QorGuiImageMotionSettings final : public engine::Component {
public:
    QorGuiImageMotionSettings() = default;
    QorGuiImageMotionSettings(const QorGuiImageMotionSettings& other) = default;
    std::shared_ptr<engine::Component> Clone() const override {
        return std::make_shared<QorGuiImageMotionSettings>(*this);
    }
    fix motionTime = fix(0);
    engine::AnimationCurve motionCurve;
    engine::Gradient gradient;
};

struct QorGuiImageMotionData {
    int srcControlId = 0;
    int dstControlId = 0;
    engine::Handle<engine::Sprite> sprite;
    fix motionTime = fix(0);
    engine::AnimationCurve motionCurve;
    engine::Gradient gradient;
    int spawnCount = 0;
    fix spawnInterval = fix(0);
};

class QorGuiImageMotionControl final : public QorGuiImageMotionControlBase {
public:
    struct ImageMotion {
        bool complete = false;
        engine::Vector3 startPos, endPos;
        float timer = 0.0f;
        engine::Handle<Image> image;
    };
    struct ImageMotionGroup {
        QorGuiImageMotionData data;
        engine::Vector3 startPos, endPos;
        std::vector<ImageMotion> motions;
        float timer = 0.0f;
        bool complete() const;
    };

    QorGuiImageMotionControl() = default;
    QorGuiImageMotionControl(const QorGuiImageMotionControl& other) : QorGuiImageMotionControlBase(other) {}
    std::shared_ptr<engine::Component> Clone() const override {
        return std::make_shared<QorGuiImageMotionControl>(*this);
    }

    // Starts a motion between the two controls, looked up in the manager; an id
    // with no live control logs one error naming both and starts nothing. A
    // negative count spawns nothing.
    void DoMotion(const QorGuiImageMotionData& data);
    // One frame of dt seconds.
    void Advance(float dt);

    // Valid until the next DoMotion or Advance.
    const std::vector<ImageMotionGroup>& groups() const { return groups_; }
    int pooledImageCount() const { return static_cast<int>(pool_.size()); }
    int madeImageCount() const { return madeImages_; }

protected:
    void OnLateUpdate() override;

private:
    // A group's two ends in this object's space and its flight time, for one frame.
    struct Flight {
        engine::Vector3 from, to;
        float time;
    };
    void Spawn(ImageMotionGroup& group);
    // An arrived picture gives its image back to the pool.
    void AdvancePicture(ImageMotionGroup& group, ImageMotion& motion, const Flight& flight, float dt);
    engine::Handle<Image> TakeImage();

    std::vector<ImageMotionGroup> groups_;
    std::vector<engine::Handle<Image>> pool_;
    int madeImages_ = 0;
};

}  // namespace qor
