#pragma once
// The headless engine's side of debug line drawing: the line mesh as last uploaded,
// the material it is drawn with, the render pipeline's begin-frame notification and
// the per-camera pass. Draws are recorded so tests can see what reached the screen.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/base/callback_list.h"
#include "platform/engine/base/math_types.h"

namespace qor::engine {

// Position then colour, 28 bytes, as the line vertex layout has it.
struct DebugDrawVertex {
    Vector3 position;
    Color color;
    friend bool operator==(const DebugDrawVertex&, const DebugDrawVertex&) = default;
};
static_assert(sizeof(DebugDrawVertex) == 28);

class DebugDrawRecorder {
public:
    // The one recorder of the process.
    static DebugDrawRecorder& instance();

    // The mesh and material, made hidden and never saved; bounds of size `boundsSize`.
    void CreateMesh(std::string meshName, std::string shaderName, float boundsSize);
    void DestroyMesh();
    bool hasMesh() const { return hasMesh_; }
    const std::string& meshName() const { return meshName_; }
    const std::string& shaderName() const { return shaderName_; }
    float boundsSize() const { return boundsSize_; }

    // Replaces the mesh's buffers; one sub-mesh of line topology over every index.
    void UploadLines(const std::vector<DebugDrawVertex>& vertices, const std::vector<std::uint16_t>& indices);
    const std::vector<DebugDrawVertex>& uploadedVertices() const { return vertices_; }
    const std::vector<std::uint16_t>& uploadedIndices() const { return indices_; }
    int uploadCount() const { return uploadCount_; }

    // One draw of the mesh at the identity transform, in a command buffer of that name.
    void DrawMesh(const std::string& commandBufferName);
    int drawCount() const { return drawCount_; }
    const std::string& lastCommandBufferName() const { return lastCommandBuffer_; }

    // The render pipeline's begin-frame notification. A listener is removed by its id.
    int AddBeginFrameListener(std::function<void()> listener);
    void RemoveBeginFrameListener(int id);
    // The pass run after opaque geometry for each camera drawn; null clears it.
    void SetCameraPass(std::function<void()> pass);

    // One rendered frame: the begin-frame notification, then the pass once per camera.
    void RenderFrame(int cameraCount);

    // Forgets everything; for tests.
    void Reset();

private:
    bool hasMesh_ = false;
    std::string meshName_;
    std::string shaderName_;
    float boundsSize_ = 0.0f;
    std::vector<DebugDrawVertex> vertices_;
    std::vector<std::uint16_t> indices_;
    int uploadCount_ = 0;
    int drawCount_ = 0;
    std::string lastCommandBuffer_;
    CallbackList<> beginFrame_;
    std::function<void()> cameraPass_;
};

}  // namespace qor::engine
