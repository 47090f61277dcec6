/*
 * Records uploads and draws in memory in place of a real renderer. CreateMesh must come before
 * UploadLines and DrawMesh, which do nothing without a mesh. RenderFrame runs the listeners and
 * then the camera pass.
 */
#include "platform/engine/core/debug_draw_recorder.h"

namespace qor::engine {

DebugDrawRecorder& DebugDrawRecorder::instance() {
    static DebugDrawRecorder recorder;
    return recorder;
}

void DebugDrawRecorder::CreateMesh(std::string meshName, std::string shaderName, float boundsSize) {
    hasMesh_ = true;
    meshName_ = std::move(meshName);
    shaderName_ = std::move(shaderName);
    boundsSize_ = boundsSize;
    // Buffers of an earlier mesh go, but the upload and draw counts run on until Reset.
    vertices_.clear();
    indices_.clear();
}

void DebugDrawRecorder::DestroyMesh() {
    hasMesh_ = false;
    vertices_.clear();
    indices_.clear();
}

void DebugDrawRecorder::UploadLines(const std::vector<DebugDrawVertex>& vertices,
                                    const std::vector<std::uint16_t>& indices) {
    if (!hasMesh_) return;
    vertices_ = vertices;
    indices_ = indices;
    ++uploadCount_;
}

void DebugDrawRecorder::DrawMesh(const std::string& commandBufferName) {
    if (!hasMesh_) return;
    ++drawCount_;
    lastCommandBuffer_ = commandBufferName;
}

int DebugDrawRecorder::AddBeginFrameListener(std::function<void()> listener) {
    return beginFrame_.Add(std::move(listener));
}

void DebugDrawRecorder::RemoveBeginFrameListener(int id) { beginFrame_.Remove(id); }

void DebugDrawRecorder::SetCameraPass(std::function<void()> pass) { cameraPass_ = std::move(pass); }

void DebugDrawRecorder::RenderFrame(int cameraCount) {
    beginFrame_.Invoke();  // a listener may remove itself
    // With no pass set, or a count of zero or less, only the listeners run.
    for (int i = 0; i < cameraCount && cameraPass_; ++i) cameraPass_();
}

// Assigns over the same object, so references from instance() stay valid.
void DebugDrawRecorder::Reset() { *this = DebugDrawRecorder{}; }

}  // namespace qor::engine
