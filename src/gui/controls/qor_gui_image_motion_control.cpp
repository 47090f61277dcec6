/*
 * Runs picture flights between two controls as groups of timed motions. DoMotion records a group
 * with both end positions and spawns its first picture; OnLateUpdate then hands the frame time to
 * Advance, which spawns the remaining pictures, moves those in flight and erases finished groups.
 * Images travel in a circle: TakeImage draws from pool_ or makes one, a motion holds it while it
 * flies, and AdvancePicture returns it on arrival.
 */
#include "gui/controls/qor_gui_image_motion_control.h"

#include <algorithm>

#include "foundation/log/qor_logger.h"
#include "gui/core/qor_gui_manager.h"
#include "gui/toolkit/graphics/image.h"
#include "platform/engine/canvas/rect_transform.h"
#include "platform/engine/core/host_loop.h"
#include "platform/engine/core/scene.h"

namespace qor {

// Finished motions stay in the list until the whole group goes. An empty list counts as complete,
// so a group started with a count of 0 is erased by the next Advance.
bool QorGuiImageMotionControl::ImageMotionGroup::complete() const {
    if (data.spawnCount > 0) return false;
    return std::all_of(motions.begin(), motions.end(), [](const ImageMotion& m) { return m.complete; });
}

void QorGuiImageMotionControl::DoMotion(const QorGuiImageMotionData& data) {
    QorGuiControl* src = guiManager ? guiManager->GetControlById(data.srcControlId) : nullptr;
    QorGuiControl* dst = guiManager ? guiManager->GetControlById(data.dstControlId) : nullptr;
    if (src == nullptr || dst == nullptr) {
        QorLogger::Error({"QOR", "Gui"}, "Image motion from control {0} to control {1}: a control does not exist",
                         data.srcControlId, data.dstControlId);
        return;
    }
    // Drawn above the rest of the canvas.
    transform().SetAsLastSibling();
    ImageMotionGroup& group = groups_.emplace_back();
    group.data = data;
    group.data.spawnCount = std::max(data.spawnCount, 0);
    // Kept in world space because the two controls may have different parents; Advance maps both
    // into this object's space each frame.
    group.startPos = src->transform().position();
    group.endPos = dst->transform().position();
    // The first picture does not wait for the interval: a count of 3 at 0.5 s starts pictures at
    // about 0, 0.5 and 1 s.
    if (group.data.spawnCount > 0) Spawn(group);
}

engine::Handle<Image> QorGuiImageMotionControl::TakeImage() {
    if (!pool_.empty()) {
        engine::Handle<Image> image = std::move(pool_.back());
        pool_.pop_back();
        // A pooled handle may be empty if its image was destroyed meanwhile; it is dropped and a
        // new image made.
        if (image) return image;
    }
    auto object = gameObject().scene().CreateObject("Image Motion");
    object->AddComponent<engine::RectTransform>();
    object->transform().SetParent(&transform(), false);
    object->transform().SetLocalScale({1, 1, 1});
    auto image = object->AddComponent<Image>();
    // Starts transparent, as pooled images are left too, so nothing shows before AdvancePicture
    // first sets a position and colour.
    image->SetColor({1, 1, 1, 0});
    image->SetRaycastTarget(false);
    ++madeImages_;
    return image;
}

// The caller checks that spawnCount is above 0.
void QorGuiImageMotionControl::Spawn(ImageMotionGroup& group) {
    --group.data.spawnCount;
    engine::Handle<Image> image = TakeImage();
    image->SetSprite(group.data.sprite);
    image->SetNativeSize();
    group.motions.push_back({false, group.startPos, group.endPos, 0.0f, std::move(image)});
}

void QorGuiImageMotionControl::AdvancePicture(ImageMotionGroup& group, ImageMotion& motion, const Flight& flight,
                                              float dt) {
    motion.timer += dt;
    Image* image = motion.image.get();
    // A flight time of 0 or less arrives at once.
    if (group.data.motionTime <= fix(0) || fix(motion.timer) > group.data.motionTime) {
        motion.complete = true;
        // A picture whose image is gone still completes here, otherwise its group would never be
        // erased.
        if (image != nullptr) {
            engine::Color c = image->color();
            c.a = 0;
            image->SetColor(c);
            image->SetSprite(nullptr);
            pool_.push_back(std::move(motion.image));
        }
        motion.image = nullptr;
        return;
    }
    if (image == nullptr) return;
    const float t = motion.timer / flight.time;
    // Only the position follows the curve; the colour uses plain t. At 0.5 s of 2 s t is 0.25, and
    // a curve value of 0.5 there puts the picture halfway.
    const float s = std::clamp(group.data.motionCurve.Evaluate(t), 0.0f, 1.0f);
    const engine::Vector3& a = flight.from;
    const engine::Vector3& b = flight.to;
    image->transform().SetLocalPosition({a.x + (b.x - a.x) * s, a.y + (b.y - a.y) * s, a.z + (b.z - a.z) * s});
    image->SetColor(group.data.gradient.Evaluate(t));
}

void QorGuiImageMotionControl::Advance(float dt) {
    for (ImageMotionGroup& group : groups_) {
        group.timer += dt;
        // At most one spawn per group a frame. Subtracting the interval keeps the remainder: 0.6 s
        // against 0.5 s leaves 0.1 s towards the next picture.
        if (group.data.spawnCount > 0 && fix(group.timer) > group.data.spawnInterval) {
            group.timer -= fix::ToFloat(group.data.spawnInterval);
            Spawn(group);
        }
        // The pictures are this object's children and the mapping into it is
        // affine, so the way between the two ends mapped once a frame is the way
        // each picture takes; this object may have moved since the last frame.
        const Flight flight{transform().InverseTransformPoint(group.startPos),
                            transform().InverseTransformPoint(group.endPos), fix::ToFloat(group.data.motionTime)};
        for (ImageMotion& motion : group.motions)
            if (!motion.complete) AdvancePicture(group, motion, flight, dt);
    }
    // Walks backwards so that an erase shifts only groups already checked.
    for (std::size_t i = groups_.size(); i-- > 0;)
        if (groups_[i].complete()) groups_.erase(groups_.begin() + static_cast<std::ptrdiff_t>(i));
}

void QorGuiImageMotionControl::OnLateUpdate() {
    if (const engine::HostLoop* loop = engine::HostLoop::instance()) Advance(loop->time().deltaTime());
}

}  // namespace qor
