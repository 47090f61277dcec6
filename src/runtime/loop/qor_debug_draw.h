#pragma once
// Immediate-mode debug lines: any code adds coloured lines and wire shapes during a
// step; the frame's lines become one line mesh at the pipeline's begin-frame
// notification and are drawn once per camera over the opaque scene.
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/math/fbounds.h"
#include "foundation/math/fcolor.h"
#include "foundation/math/fix.h"
#include "foundation/math/fquaternion.h"
#include "foundation/math/frect.h"
#include "foundation/math/fvector3.h"
#include "platform/engine/base/math_types.h"
#include "platform/engine/core/debug_draw_recorder.h"

namespace qor {

class QorDebugDrawInternal {
public:
    using Vertex = engine::DebugDrawVertex;
    static constexpr const char* kMeshName = "Debug Draw";
    static constexpr const char* kShaderName = "Hidden/Qor/DebugDraw";
    static constexpr float kBoundsSize = 10000.0f;

    void Initialize();
    void Dispose();
    // Empties both lists, keeping their capacity.
    void Clear();
    void UpdateMesh();
    void Render(const std::string& commandBufferName);

    void DrawLine(const engine::Vector3& start, const engine::Vector3& end, const engine::Color& color);
    void DrawLine(const engine::Vector2& start, const engine::Vector2& end, const engine::Color& color);
    void DrawWireCube(const engine::Vector3& center, const engine::Vector3& size, const engine::Color& color);
    void DrawWireSphere(const engine::Vector3& center, float radius, const engine::Color& color, int segmentCount);
    void DrawRect(const engine::Rect& rect, const engine::Color& color);
    void DrawCircle(const engine::Vector3& center, float radius, const engine::Quaternion& rotation,
                    const engine::Color& color, int segmentCount);
    void DrawCircularSector(const engine::Vector3& center, float radius, const engine::Quaternion& rotation,
                            float startDegree, float rotateDegree, const engine::Color& color, int segmentCount);
    void DrawCross(const engine::Vector3& position, float size, const engine::Color& color);

    // Valid until the next drawing call or Clear.
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<std::uint16_t>& indices() const { return indices_; }

private:
    std::vector<Vertex> vertices_;
    std::vector<std::uint16_t> indices_;
};

class QorDebugDraw {
public:
    static constexpr int kDefaultSegments = 16;
    static bool enabled;

    static void Start();
    static void Close();
    static void Clear();
    // Draws the frame's mesh into the named command buffer when enabled.
    static void Render(const std::string& commandBufferName);
    // The render pipeline's begin-frame notification: uploads the lines when enabled.
    static void OnBeginFrameRendering();

    static void DrawLine(const engine::Vector3& start, const engine::Vector3& end, const engine::Color& color);
    static void DrawWireCube(const engine::Vector3& center, const engine::Vector3& size, const engine::Color& color);
    static void DrawWireSphere(const engine::Vector3& center, float radius, const engine::Color& color,
                               int segmentCount = kDefaultSegments);
    static void DrawRect(const engine::Rect& rect, const engine::Color& color);
    static void DrawCircle(const engine::Vector3& center, float radius, const engine::Quaternion& rotation,
                           const engine::Color& color, int segmentCount = kDefaultSegments);
    static void DrawCircularSector(const engine::Vector3& center, float radius, const engine::Quaternion& rotation,
                                   float startDegree, float rotateDegree, const engine::Color& color,
                                   int segmentCount = kDefaultSegments);
    static void DrawCross(const engine::Vector3& position, float size, const engine::Color& color);

    // Fixed-point forms: converted to the engine's floats, then drawn as above.
    static void DrawLine(const FVector3& start, const FVector3& end, const FColor& color);
    static void DrawWireCube(const FVector3& center, const FVector3& size, const FColor& color);
    static void DrawWireSphere(const FVector3& center, fix radius, const FColor& color,
                               int segmentCount = kDefaultSegments);
    static void DrawRect(const FRect& rect, const FColor& color);
    static void DrawCircle(const FVector3& center, fix radius, const FQuaternion& rotation, const FColor& color,
                           int segmentCount = kDefaultSegments);
    static void DrawCircularSector(const FVector3& center, fix radius, const FQuaternion& rotation, fix startDegree,
                                   fix rotateDegree, const FColor& color, int segmentCount = kDefaultSegments);
    static void DrawCross(const FVector3& position, fix size, const FColor& color);
    // A wire cube with the box's centre and size.
    static void DrawBoundingBox(const FBoundingBox& box, const FColor& color);
    // A wire sphere with the sphere's centre and radius.
    static void DrawBoundingSphere(const FBoundingSphere& sphere, const FColor& color,
                                   int segmentCount = kDefaultSegments);

    // The drawer between Start and Close, else null.
    static QorDebugDrawInternal* drawer();

private:
    static std::unique_ptr<QorDebugDrawInternal> debugDraw_;
    static int beginFrameListener_;
};

// The render pass that draws the debug mesh after opaque geometry, per camera.
class QorDebugDrawFeature {
public:
    static constexpr const char* kCommandBufferName = "Qor Debug Draw";

    class QorDebugDrawPass {
    public:
        void Execute();
    };

    // Makes the pass and queues it for every camera the renderer draws.
    void Create();
    void AddRenderPasses();
    ~QorDebugDrawFeature();

private:
    std::unique_ptr<QorDebugDrawPass> pass_;
};

}  // namespace qor
