#pragma once
// Skeletons drawn through an interface canvas, outside the entity store: the
// single-track QorGuiSkeleton plays one named animation, QorGuiGraphSkeleton
// runs an animation graph steered by string commands. Both step every engine
// frame with the engine's frame time (no simulation step, not replayed), build
// their mesh from the pose and hand it to their canvas renderer. Main thread.
#include <memory>
#include <string>

#include "animation/qor_graph.h"
#include "animation/qor_skeleton_comps.h"
#include "ecs/base_components.h"
#include "foundation/math/fcolor.h"
#include "gui/toolkit/graphics/maskable_graphic.h"
#include "gui/toolkit/layout/layout_interfaces.h"
#include "gui/tween/tween_targets.h"
#include "platform/engine/render/render_objects.h"

namespace qor {

// What both graphics share: the mesh, the render buffers, the layout answers.
class QorGuiSkeletonGraphic : public MaskableGraphic, public ILayoutElement {
public:
    engine::Handle<QorSkeletonData> skeletonData;
    // When set the whole mesh is drawn with it.
    engine::Handle<engine::Material> grayMaterial;
    float scale = 1.0f;
    bool alignToCenter = false;

    virtual void RebuildSkeleton() = 0;
    // Destroys the mesh and forgets the skeleton data (the graph too).
    virtual void ClearSkeleton();
    // Null until built; valid while the graphic keeps it (next rebuild or clear).
    const engine::Mesh* skeletonMesh() const { return mesh_.get(); }
    const QorSkeleton& pose() const { return pose_; }

    // The centre and half sizes of the drawn vertices; zero without a mesh.
    engine::Vector2 meshCenter() const { return meshCenter_; }
    engine::Vector2 meshExtents() const { return meshExtents_; }

    // ILayoutElement: preferred 2 x the extents; nothing to calculate.
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float preferredWidth() override { return 2 * meshExtents_.x; }
    float preferredHeight() override { return 2 * meshExtents_.y; }
    float flexibleWidth() override { return -1.0f; }
    float flexibleHeight() override { return -1.0f; }
    int layoutPriority() override { return 0; }

    void Rebuild(CanvasUpdate update) override;

protected:
    QorGuiSkeletonGraphic() { SetUseLegacyMeshGeneration(false); }
    QorGuiSkeletonGraphic(const QorGuiSkeletonGraphic& other);

    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    // The mesh is the graphic's own, handed over by RedrawMesh.
    void UpdateGeometry() override {}
    void UpdateMaterial() override {}

    // Steps 1 and 2 of both rebuilds; false without skeleton data.
    bool BeginRebuild();
    void DestroyMesh();
    // Fills the render data from the pose and uploads it.
    void RedrawMesh();
    void SyncTransform();
    void MarkDirty();

    QorTransformComp transform_{};
    QorSkeleton pose_;
    QorSkeletonRenderComp render_{};
    engine::Handle<engine::Mesh> mesh_;
    engine::Vector2 meshCenter_, meshExtents_;
};

class QorGuiSkeleton final : public QorGuiSkeletonGraphic, public IQorTweenSkeletonColor {
public:
    QorGuiSkeleton() = default;
    QorGuiSkeleton(const QorGuiSkeleton& other) = default;
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<QorGuiSkeleton>(*this); }
    void RemapReferences(const engine::ObjectRemap& remap) override;

    std::string animationName;
    bool loop = true;
    fix timeScale = fix::One;
    FColor color = FColor::white;
    bool modifyColor = false;
    // The designer field "skeletonColor", also what the tween sections animate.
    engine::Color m_SkeletonColor{1.0f, 1.0f, 1.0f, 1.0f};

    void RebuildSkeleton() override;
    // The player track starts again from 0.
    void ResetCurrentTime() { playerRuntime_.track.currentTime = fix::Zero; }
    const QorPlayerRuntimeComp& playerRuntime() const { return playerRuntime_; }

    engine::Color skeletonColor() const override { return m_SkeletonColor; }
    void SetSkeletonColor(const engine::Color& value) override { m_SkeletonColor = value; }

    float minWidth() override { return preferredWidth(); }
    float minHeight() override { return preferredHeight(); }
    // A black texture without skeleton data.
    engine::Handle<engine::Texture2D> mainTexture() const override;

    // One frame with the given time, as the engine's update and late update run it.
    void Tick(float deltaTime);

protected:
    void OnUpdate() override;
    void OnLateUpdate() override;

private:
    void FrameUpdate(float deltaTime);
    void LateFrameUpdate();
    void FitRectangle();

    QorPlayerComp player_{};
    QorPlayerRuntimeComp playerRuntime_{};
};

class QorGuiGraphSkeleton final : public QorGuiSkeletonGraphic {
public:
    QorGuiGraphSkeleton() = default;
    QorGuiGraphSkeleton(const QorGuiGraphSkeleton& other);
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<QorGuiGraphSkeleton>(*this); }
    void RemapReferences(const engine::ObjectRemap& remap) override;

    engine::Handle<QorGraph> graph;

    void RebuildSkeleton() override;
    void ClearSkeleton() override;
    // Queued for the next graph step; a rebuild drops what is queued.
    void ExecuteCommand(const std::string& command) { graphRuntime_.commands.push_back(command); }
    const QorGraphRuntimeComp& graphRuntime() const { return graphRuntime_; }

    float minWidth() override { return 0.0f; }
    float minHeight() override { return 0.0f; }
    // None without skeleton data.
    engine::Handle<engine::Texture2D> mainTexture() const override;

    void Tick(float deltaTime);

protected:
    void OnUpdate() override;
    void OnLateUpdate() override;

private:
    void FrameUpdate(float deltaTime);

    QorGraphComp graphComp_{};
    QorGraphRuntimeComp graphRuntime_{};
    animator::QorGraphPath graphPath_;
};

}  // namespace qor
