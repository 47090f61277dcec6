/*
 * Turns skeleton poses into a mesh for a canvas renderer. A rebuild, started by enabling, makes a
 * new mesh, resets pose and playback, and draws the first pose at time zero; after that OnUpdate
 * advances the pose and OnLateUpdate draws it, so a frame's mesh shows that frame's pose. The base
 * class owns the mesh and its measured bounds, which feed both the layout and the rectangle, and
 * the two subclasses differ in what drives the pose. A null mesh_ is the shared sign that nothing
 * is built, and stepping and drawing stop on it.
 */
#include "gui/controls/skeleton/qor_gui_skeleton.h"

#include <algorithm>
#include <limits>

#include "animation/model/qor_skeleton_util.h"
#include "animation/qor_player_systems.h"
#include "animation/qor_skeleton_render_util.h"
#include "animation/qor_unity_mesh_util.h"
#include "foundation/engine_math/fconvert.h"
#include "platform/engine/canvas/canvas.h"
#include "platform/engine/canvas/rect_transform.h"
#include "platform/engine/core/host_loop.h"
#include "platform/engine/core/scene.h"

namespace qor {

namespace {

float FrameDelta() {
    const engine::HostLoop* loop = engine::HostLoop::instance();
    return loop != nullptr ? loop->time().deltaTime() : 0.0f;
}

}  // namespace

// Only the settings are copied; mesh, pose and render data belong to one instance, and the copy
// builds its own when enabled.
QorGuiSkeletonGraphic::QorGuiSkeletonGraphic(const QorGuiSkeletonGraphic& other)
    : MaskableGraphic(other),
      ILayoutElement(other),
      skeletonData(other.skeletonData),
      grayMaterial(other.grayMaterial),
      scale(other.scale),
      alignToCenter(other.alignToCenter) {}

void QorGuiSkeletonGraphic::DestroyMesh() {
    QorSkeletonRenderUtil::Destroy(render_);
    if (mesh_) engine::DestroyImmediate(mesh_);
    // Both handles are dropped, so no later step can reach the destroyed mesh, and the zeroed
    // bounds bring the layout's preferred size to zero.
    mesh_ = nullptr;
    render_.mesh = nullptr;
    meshCenter_ = meshExtents_ = {};
}

bool QorGuiSkeletonGraphic::BeginRebuild() {
    // The old mesh goes even when no data is set, so a false result leaves the graphic empty.
    DestroyMesh();
    if (!skeletonData) return false;
    mesh_ = engine::Handle<engine::Mesh>::Make("QorGuiSkeleton: " + gameObject().name());
    mesh_->MarkDynamic();
    render_.mesh = mesh_;
    return true;
}

void QorGuiSkeletonGraphic::ClearSkeleton() {
    DestroyMesh();
    skeletonData = nullptr;
    pose_ = QorSkeleton{};
    canvasRenderer().SetMaterialCount(0);
}

// Position and rotation are taken in world space but the scale in local space, all converted to
// the simulation's vector types.
void QorGuiSkeletonGraphic::SyncTransform() {
    const engine::Transform& t = transform();
    transform_.position = FixedMathExtension::ToFVector3(t.position());
    transform_.rotation = FixedMathExtension::ToFQuaternion(t.rotation());
    transform_.scale = FixedMathExtension::ToFVector3(t.localScale());
}

void QorGuiSkeletonGraphic::MarkDirty() {
    SetVerticesDirty();
    SetMaterialDirty();
}

void QorGuiSkeletonGraphic::RedrawMesh() {
    if (!mesh_) return;
    engine::Canvas* c = canvas();
    // 100 reference pixels per unit and a scale of 0.5 give a draw scale of 50; without a canvas
    // it is 0.5.
    const float drawScale = c != nullptr ? c->referencePixelsPerUnit * scale : scale;
    QorRenderData& rd = render_.renderData;
    QorSkeletonRenderUtil::Draw(pose_, rd, drawScale);
    mesh_->Clear();
    if (grayMaterial)
        QorUnityMeshUtil::ApplyMeshByOtherMaterial(rd, *mesh_, canvasRenderer(), grayMaterial, mainTexture());
    else
        QorUnityMeshUtil::ApplyMesh(rd, *mesh_, canvasRenderer());
    // The bounds of what was drawn, for the layout and the rectangle.
    float lx = std::numeric_limits<float>::max(), ly = lx, hx = -lx, hy = -lx;
    // Only the first totalVertexCount entries belong to this drawing; the second bound in the loop
    // covers a shorter buffer.
    const auto count = static_cast<std::size_t>(std::max(rd.totalVertexCount, 0));
    for (std::size_t i = 0; i < count && i < rd.vertices.size(); ++i) {
        const float3& p = rd.vertices[i].position;
        lx = std::min(lx, p.x);
        ly = std::min(ly, p.y);
        hx = std::max(hx, p.x);
        hy = std::max(hy, p.y);
    }
    // With no vertex the start values would remain and give infinite negative extents.
    if (count == 0) {
        meshCenter_ = meshExtents_ = {};
    } else {
        // Vertices from x -20 to 60 give a centre of 20 and a half width of 40.
        meshCenter_ = {(lx + hx) / 2, (ly + hy) / 2};
        meshExtents_ = {(hx - lx) / 2, (hy - ly) / 2};
    }
}

void QorGuiSkeletonGraphic::Rebuild(CanvasUpdate update) {
    MaskableGraphic::Rebuild(update);
    // A culled graphic skips this redraw, but the one in the late update runs regardless of
    // culling.
    if (update == CanvasUpdate::PreRender && !canvasRenderer().cull) RedrawMesh();
}

void QorGuiSkeletonGraphic::OnEnabled() {
    MaskableGraphic::OnEnabled();
    RebuildSkeleton();
    transform_ = QorTransformComp{};
}

void QorGuiSkeletonGraphic::OnDisabled() {
    // With the mesh gone the per-frame methods return early until enabling builds it again, with
    // playback reset.
    DestroyMesh();
    MaskableGraphic::OnDisabled();
}

void QorGuiSkeletonGraphic::OnDestroyed() {
    DestroyMesh();
    MaskableGraphic::OnDestroyed();
}

// The single-track skeleton.

void QorGuiSkeleton::RemapReferences(const engine::ObjectRemap& remap) {
    QorGuiSkeletonGraphic::RemapReferences(remap);
    remap(skeletonData);
    remap(grayMaterial);
}

void QorGuiSkeleton::RebuildSkeleton() {
    if (!BeginRebuild()) return;
    player_ = QorPlayerComp{};
    playerRuntime_ = QorPlayerRuntimeComp{};
    playerRuntime_.Reset();
    QorSkeletonUtil::Reset(pose_, skeletonData.shared());
    QorSkeletonRenderUtil::Reset(render_, skeletonData.get());
    // A step of zero time poses the skeleton, so that mesh and rectangle are ready before the
    // first frame.
    FrameUpdate(0.0f);
    LateFrameUpdate();
    // LateFrameUpdate fits the rectangle only for one-shot animations; a looping one is fitted
    // here.
    FitRectangle();
    MarkDirty();
}

void QorGuiSkeleton::FrameUpdate(float deltaTime) {
    if (!mesh_) return;
    SyncTransform();
    // Copied at each step, so that changes to the public fields take effect without a rebuild.
    player_.animationName = animationName;
    player_.loop = loop;
    player_.timeScale = timeScale;
    canvasRenderer().color = modifyColor ? m_SkeletonColor : FixedMathExtension::ToColor(color);
    QorPlayerUtil::Update(-1, nullptr, transform_, player_, playerRuntime_, pose_, deltaTime);
}

void QorGuiSkeleton::LateFrameUpdate() {
    RedrawMesh();
    // A one-shot animation keeps its rectangle around the current pose.
    if (!loop) FitRectangle();
}

void QorGuiSkeleton::FitRectangle() {
    if (!mesh_) return;
    const engine::Vector2 s{2 * meshExtents_.x, 2 * meshExtents_.y};
    const engine::Vector2 c = meshCenter_;
    engine::RectTransform& rect = rectTransform();
    rect.SetSizeDelta(s);
    // A zero size on an axis keeps that axis of the pivot.
    if (alignToCenter) {
        engine::Vector2 pivot = rect.pivot();
        // The pivot lands on the skeleton's origin: with width 80 and centre 20 it is (40 - 20) /
        // 80 = 0.25, which is where x = 0 lies between -20 and 60.
        if (s.x != 0.0f) pivot.x = (s.x / 2 - c.x) / s.x;
        if (s.y != 0.0f) pivot.y = (s.y / 2 - c.y) / s.y;
        rect.SetPivot(pivot);
    }
}

engine::Handle<engine::Texture2D> QorGuiSkeleton::mainTexture() const {
    if (!skeletonData) {
        // Made on first use and then shared by all skeletons without data.
        static const engine::Handle<engine::Texture2D> black = [] {
            auto t =
                engine::Texture2D::Create("QorGuiSkeletonBlack", 1, 1, engine::TextureFormat::RGBA32, false, false);
            t->SetPixelData({engine::Color{0, 0, 0, 1}});
            return t;
        }();
        return black;
    }
    const QorAtlasData* atlas = skeletonData->atlas.get();
    if (atlas == nullptr || atlas->pages.empty() || !atlas->pages.front().material) return nullptr;
    return atlas->pages.front().material->mainTexture;
}

void QorGuiSkeleton::Tick(float deltaTime) {
    FrameUpdate(deltaTime);
    LateFrameUpdate();
}

void QorGuiSkeleton::OnUpdate() { FrameUpdate(FrameDelta()); }

void QorGuiSkeleton::OnLateUpdate() { LateFrameUpdate(); }

// The graph skeleton.

QorGuiGraphSkeleton::QorGuiGraphSkeleton(const QorGuiGraphSkeleton& other)
    : QorGuiSkeletonGraphic(other), graph(other.graph) {}

void QorGuiGraphSkeleton::RemapReferences(const engine::ObjectRemap& remap) {
    QorGuiSkeletonGraphic::RemapReferences(remap);
    remap(skeletonData);
    remap(grayMaterial);
    remap(graph);
}

void QorGuiGraphSkeleton::ClearSkeleton() {
    QorGuiSkeletonGraphic::ClearSkeleton();
    graph = nullptr;
}

void QorGuiGraphSkeleton::RebuildSkeleton() {
    if (!BeginRebuild()) return;
    graphComp_ = QorGraphComp{};
    graphComp_.timeScale = fix::One;
    graphRuntime_ = QorGraphRuntimeComp{};
    graphPath_.Clear();
    QorSkeletonUtil::Reset(pose_, skeletonData.shared());
    QorSkeletonRenderUtil::Reset(render_, skeletonData.get());
    // The graph is the one thing a graph skeleton cannot go without.
    if (!graph) {
        // Dropping the mesh makes the later frame steps return at once.
        DestroyMesh();
        return;
    }
    graphComp_.graph = graph.shared();
    graphRuntime_.graph = graph.shared();
    try {
        graph->InitializeParameters(graphRuntime_);
        graph->InitializeComp(graphRuntime_, *skeletonData, graphPath_);
        // Set only when both calls succeeded, as FrameUpdate runs the graph on this flag.
        graphRuntime_.initialized = true;
    } catch (const std::exception& e) {
        engine::LogError("QorGuiGraphSkeleton '" + gameObject().name() + "' cannot initialise its graph: " + e.what());
        DestroyMesh();
        return;
    }
    FrameUpdate(0.0f);
    RedrawMesh();
    const engine::Vector2 s{2 * meshExtents_.x, 2 * meshExtents_.y};
    const engine::Vector2 c = meshCenter_;
    engine::RectTransform& rect = rectTransform();
    // The rectangle is sized only during a rebuild; later frames change the mesh bounds but not
    // the rectangle.
    rect.SetSizeDelta(s);
    if (alignToCenter) {
        rect.SetAnchoredPosition({c.x, -c.y});
        engine::Vector2 pivot = rect.pivot();
        if (s.x != 0.0f) pivot.x = (c.x + s.x / 2) / s.x;
        if (s.y != 0.0f) pivot.y = (s.y / 2 - c.y) / s.y;
        rect.SetPivot(pivot);
    }
    MarkDirty();
}

void QorGuiGraphSkeleton::FrameUpdate(float deltaTime) {
    if (!mesh_) return;
    SyncTransform();
    // The graph works on this same pose, so bones, mask and root motion of the last frame are
    // reset first or they would carry over.
    QorSkeletonUtil::SetToSetupPose(pose_);
    QorSkeletonMaskUtil::Reset(pose_.mask);
    QorRootMotionUtil::Reset(pose_.rootMotion);
    graphPath_.Clear();
    if (graphRuntime_.initialized)
        animator::QorGraphUtil::Update(-1, nullptr, transform_, graphComp_, graphRuntime_, pose_, fix(deltaTime),
                                       graphPath_);
    // These come last, since the world transforms are derived from the bone values that the steps
    // above settle.
    QorSkeletonUtil::ResolveBoneRotations(pose_);
    QorSkeletonUtil::UpdateWorldTransform(pose_);
}

engine::Handle<engine::Texture2D> QorGuiGraphSkeleton::mainTexture() const {
    if (!skeletonData) return nullptr;
    const QorAtlasData* atlas = skeletonData->atlas.get();
    if (atlas == nullptr || atlas->pages.empty() || !atlas->pages.front().material) return nullptr;
    return atlas->pages.front().material->mainTexture;
}

void QorGuiGraphSkeleton::Tick(float deltaTime) {
    FrameUpdate(deltaTime);
    RedrawMesh();
}

void QorGuiGraphSkeleton::OnUpdate() { FrameUpdate(FrameDelta()); }

void QorGuiGraphSkeleton::OnLateUpdate() { RedrawMesh(); }

}  // namespace qor
