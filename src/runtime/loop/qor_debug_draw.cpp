/*
 * Gathers coloured line segments in a vertex list and an index list, uploads them as a mesh when a
 * frame begins rendering, and draws that mesh from a camera pass. Every shape is broken down into
 * calls of the three-component DrawLine, and the fixed-point overloads convert their arguments and
 * call the float ones. QorDebugDraw owns the single drawer between Start and Close; outside that
 * span its drawing calls do nothing. Uploading does not empty the lists, so lines stay and are
 * uploaded again until Clear or Close.
 */
#include "runtime/loop/qor_debug_draw.h"

#include <cmath>

#include "foundation/engine_math/fconvert.h"
#include "platform/engine/base/process_state.h"

namespace qor {

namespace {

constexpr float kTwoPi = 6.2831855f;
constexpr float kDeg2Rad = 0.017453292f;

using engine::Color;
using engine::Quaternion;
using engine::Vector3;

Vector3 Add(const Vector3& a, const Vector3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vector3 Sub(const Vector3& a, const Vector3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

// q * v: the vector turned by the rotation.
Vector3 Rotate(const Quaternion& q, const Vector3& v) {
    // Expects a unit quaternion; the doubled products below are the terms of its rotation matrix.
    // For 90 degrees about z, q is (0, 0, 0.7071, 0.7071), so zz and wz are both about 1 and (1,
    // 0, 0) turns into (0, 1, 0).
    const float x = q.x * 2.0f, y = q.y * 2.0f, z = q.z * 2.0f;
    const float xx = q.x * x, yy = q.y * y, zz = q.z * z;
    const float xy = q.x * y, xz = q.x * z, yz = q.y * z;
    const float wx = q.w * x, wy = q.w * y, wz = q.w * z;
    return {(1.0f - (yy + zz)) * v.x + (xy - wz) * v.y + (xz + wy) * v.z,
            (xy + wz) * v.x + (1.0f - (xx + zz)) * v.y + (yz - wx) * v.z,
            (xz - wy) * v.x + (yz + wx) * v.y + (1.0f - (xx + yy)) * v.z};
}

// The circle lies in the local XY plane before q turns it; theta is in radians. With no rotation,
// theta 0 gives the point at c.x + r.
Vector3 CirclePoint(const Vector3& c, float r, const Quaternion& q, float theta) {
    return Add(c, Rotate(q, {r * std::cos(theta), r * std::sin(theta), 0.0f}));
}

}  // namespace

// Gates uploading and rendering only. Lines added while it is false are still collected and show
// up once it is true again.
bool QorDebugDraw::enabled = false;
std::unique_ptr<QorDebugDrawInternal> QorDebugDraw::debugDraw_;
// The id the recorder returned, kept so that Close can remove this listener; 0 before Start and
// after Close.
int QorDebugDraw::beginFrameListener_ = 0;

void QorDebugDrawInternal::Initialize() {
    // Room for 512 lines before the lists have to grow, at two entries a line.
    vertices_.reserve(1024);
    indices_.reserve(1024);
    engine::DebugDrawRecorder::instance().CreateMesh(kMeshName, kShaderName, kBoundsSize);
}

void QorDebugDrawInternal::Dispose() {
    engine::DebugDrawRecorder::instance().DestroyMesh();
    vertices_.clear();
    indices_.clear();
}

void QorDebugDrawInternal::Clear() {
    vertices_.clear();
    indices_.clear();
}

// Also uploads empty lists, which is how lines removed by Clear leave the mesh.
void QorDebugDrawInternal::UpdateMesh() { engine::DebugDrawRecorder::instance().UploadLines(vertices_, indices_); }

void QorDebugDrawInternal::Render(const std::string& commandBufferName) {
    engine::DebugDrawRecorder::instance().DrawMesh(commandBufferName);
}

// Each line adds two vertices of its own and shares none, so both lists stay equally long and the
// third line has indices 4 and 5. An index must be taken before its vertex is pushed, while the
// list size still equals the new vertex's position.
void QorDebugDrawInternal::DrawLine(const Vector3& start, const Vector3& end, const Color& color) {
    // 16-bit indices wrap past 65,535 vertices, as the index format allows no more.
    indices_.push_back(static_cast<std::uint16_t>(vertices_.size()));
    vertices_.push_back({start, color});
    indices_.push_back(static_cast<std::uint16_t>(vertices_.size()));
    vertices_.push_back({end, color});
}

void QorDebugDrawInternal::DrawLine(const engine::Vector2& start, const engine::Vector2& end, const Color& color) {
    DrawLine(Vector3{start.x, start.y, 0.0f}, Vector3{end.x, end.y, 0.0f}, color);
}

void QorDebugDrawInternal::DrawWireCube(const Vector3& c, const Vector3& s, const Color& color) {
    const Vector3 h{s.x / 2.0f, s.y / 2.0f, s.z / 2.0f};
    // k0 to k3 go round the bottom face in order. Centre 0 and size 2 give (-1,-1,-1), (1,-1,-1),
    // (1,-1,1) and (-1,-1,1).
    const Vector3 k0{c.x - h.x, c.y - h.y, c.z - h.z}, k1{c.x + h.x, c.y - h.y, c.z - h.z};
    const Vector3 k2{c.x + h.x, c.y - h.y, c.z + h.z}, k3{c.x - h.x, c.y - h.y, c.z + h.z};
    // k4 to k7 lie directly above k0 to k3, which lets the edge table pair k0 with k4 and so on.
    const Vector3 k4{k0.x, c.y + h.y, k0.z}, k5{k1.x, c.y + h.y, k1.z};
    const Vector3 k6{k2.x, c.y + h.y, k2.z}, k7{k3.x, c.y + h.y, k3.z};
    // Four bottom edges, four uprights, then four top edges. The entries point at the locals above
    // and are used only inside this call.
    const Vector3* lines[12][2] = {{&k0, &k1}, {&k1, &k2}, {&k2, &k3}, {&k3, &k0}, {&k0, &k4}, {&k1, &k5},
                                   {&k2, &k6}, {&k3, &k7}, {&k4, &k5}, {&k5, &k6}, {&k6, &k7}, {&k7, &k4}};
    for (const auto& line : lines) DrawLine(*line[0], *line[1], color);
}

// Draws two rings around the centre, one in the XY plane and one in the YZ plane: 2n lines, so 16
// segments cost 64 vertices.
void QorDebugDrawInternal::DrawWireSphere(const Vector3& c, float r, const Color& color, int n) {
    // Zero would divide by zero below; a count under 1 draws nothing.
    if (n < 1) return;
    const float step = kTwoPi / static_cast<float>(n);
    for (int i = 0; i < n; ++i) {
        // Both angles are computed from the index and not summed up, so rounding does not build up
        // and each segment starts exactly where the last one ended.
        const float a = step * static_cast<float>(i), b = step * static_cast<float>(i + 1);
        DrawLine(Vector3{c.x + r * std::cos(a), c.y + r * std::sin(a), c.z},
                 Vector3{c.x + r * std::cos(b), c.y + r * std::sin(b), c.z}, color);
        DrawLine(Vector3{c.x, c.y + r * std::cos(a), c.z + r * std::sin(a)},
                 Vector3{c.x, c.y + r * std::cos(b), c.z + r * std::sin(b)}, color);
    }
}

void QorDebugDrawInternal::DrawRect(const engine::Rect& rect, const Color& color) {
    // The rectangle stores a corner and a size, so the far edges are derived; the outline lies at
    // z = 0.
    const float xMin = rect.xMin, yMin = rect.yMin, xMax = rect.xMin + rect.width, yMax = rect.yMin + rect.height;
    DrawLine(engine::Vector2{xMin, yMax}, engine::Vector2{xMax, yMax}, color);
    DrawLine(engine::Vector2{xMax, yMax}, engine::Vector2{xMax, yMin}, color);
    DrawLine(engine::Vector2{xMax, yMin}, engine::Vector2{xMin, yMin}, color);
    DrawLine(engine::Vector2{xMin, yMin}, engine::Vector2{xMin, yMax}, color);
}

// The segment count sets the shape: 4 gives a square with corners at 0, 90, 180 and 270 degrees.
void QorDebugDrawInternal::DrawCircle(const Vector3& c, float r, const Quaternion& q, const Color& color, int n) {
    if (n < 1) return;
    const float step = kTwoPi / static_cast<float>(n);
    for (int i = 0; i < n; ++i) {
        DrawLine(CirclePoint(c, r, q, step * static_cast<float>(i)),
                 CirclePoint(c, r, q, step * static_cast<float>(i + 1)), color);
    }
}

// rotateDegree is the sweep from startDegree, not the end angle, and a negative one goes the other
// way. Start 30, sweep 60 and n = 2 give arc points at 30, 60 and 90 degrees, and four lines with
// the two radii.
void QorDebugDrawInternal::DrawCircularSector(const Vector3& c, float r, const Quaternion& q, float startDegree,
                                              float rotateDegree, const Color& color, int n) {
    if (n < 1) return;
    const float start = startDegree * kDeg2Rad;
    const float step = rotateDegree * kDeg2Rad / static_cast<float>(n);
    for (int i = 0; i < n; ++i) {
        const Vector3 from = CirclePoint(c, r, q, start + step * static_cast<float>(i));
        const Vector3 to = CirclePoint(c, r, q, start + step * static_cast<float>(i + 1));
        DrawLine(from, to, color);
        // The radii close the sector at its first and last arc points. With n = 1 both tests hold
        // in the same step, giving a triangle.
        if (i == 0) DrawLine(from, c, color);
        if (i == n - 1) DrawLine(c, to, color);
    }
}

void QorDebugDrawInternal::DrawCross(const Vector3& p, float size, const Color& color) {
    // Each arm reaches half the size to both sides, so size is the full length of a stroke.
    const float h = size / 2.0f;
    DrawLine(Sub(p, {0, 0, h}), Add(p, {0, 0, h}), color);
    DrawLine(Sub(p, {0, h, 0}), Add(p, {0, h, 0}), color);
    DrawLine(Sub(p, {h, 0, 0}), Add(p, {h, 0, 0}), color);
}

void QorDebugDraw::Start() {
    // A restart must remove the old listener before its id is overwritten below.
    if (debugDraw_) Close();
    // Registered before the drawer exists; OnBeginFrameRendering checks for the drawer, so a
    // notification in between would do nothing.
    beginFrameListener_ =
        engine::DebugDrawRecorder::instance().AddBeginFrameListener(&QorDebugDraw::OnBeginFrameRendering);
    debugDraw_ = std::make_unique<QorDebugDrawInternal>();
    debugDraw_->Initialize();
    enabled = true;
}

void QorDebugDraw::Close() {
    enabled = false;
    // Close can run without a Start, as there may be no drawer. Dispose comes first because
    // destroying the drawer alone would not destroy the recorder's mesh.
    if (debugDraw_) {
        debugDraw_->Dispose();
        debugDraw_.reset();
    }
    engine::DebugDrawRecorder::instance().RemoveBeginFrameListener(beginFrameListener_);
    beginFrameListener_ = 0;
}

void QorDebugDraw::Clear() {
    if (debugDraw_) debugDraw_->Clear();
}

void QorDebugDraw::Render(const std::string& commandBufferName) {
    if (enabled && debugDraw_) debugDraw_->Render(commandBufferName);
}

void QorDebugDraw::OnBeginFrameRendering() {
    if (enabled && debugDraw_) debugDraw_->UpdateMesh();
}

// The pointer stays owned here and dangles after Close or a new Start.
QorDebugDrawInternal* QorDebugDraw::drawer() { return debugDraw_.get(); }

// This and the shapes below test for the drawer but not for enabled.
void QorDebugDraw::DrawLine(const Vector3& start, const Vector3& end, const Color& color) {
    if (debugDraw_) debugDraw_->DrawLine(start, end, color);
}
void QorDebugDraw::DrawWireCube(const Vector3& center, const Vector3& size, const Color& color) {
    if (debugDraw_) debugDraw_->DrawWireCube(center, size, color);
}
void QorDebugDraw::DrawWireSphere(const Vector3& center, float radius, const Color& color, int segmentCount) {
    if (debugDraw_) debugDraw_->DrawWireSphere(center, radius, color, segmentCount);
}
void QorDebugDraw::DrawRect(const engine::Rect& rect, const Color& color) {
    if (debugDraw_) debugDraw_->DrawRect(rect, color);
}
void QorDebugDraw::DrawCircle(const Vector3& center, float radius, const Quaternion& rotation, const Color& color,
                              int segmentCount) {
    if (debugDraw_) debugDraw_->DrawCircle(center, radius, rotation, color, segmentCount);
}
void QorDebugDraw::DrawCircularSector(const Vector3& center, float radius, const Quaternion& rotation,
                                      float startDegree, float rotateDegree, const Color& color, int segmentCount) {
    if (debugDraw_)
        debugDraw_->DrawCircularSector(center, radius, rotation, startDegree, rotateDegree, color, segmentCount);
}
void QorDebugDraw::DrawCross(const Vector3& position, float size, const Color& color) {
    if (debugDraw_) debugDraw_->DrawCross(position, size, color);
}

using FixedMathExtension::ToColor;
using FixedMathExtension::ToQuaternion;
using FixedMathExtension::ToRect;
using FixedMathExtension::ToVector3;

// Conversion goes one way: the floats made here are only drawn and never return to fixed-point
// values.
void QorDebugDraw::DrawLine(const FVector3& start, const FVector3& end, const FColor& color) {
    DrawLine(ToVector3(start), ToVector3(end), ToColor(color));
}
void QorDebugDraw::DrawWireCube(const FVector3& center, const FVector3& size, const FColor& color) {
    DrawWireCube(ToVector3(center), ToVector3(size), ToColor(color));
}
void QorDebugDraw::DrawWireSphere(const FVector3& center, fix radius, const FColor& color, int segmentCount) {
    DrawWireSphere(ToVector3(center), radius.AsFloat(), ToColor(color), segmentCount);
}
void QorDebugDraw::DrawRect(const FRect& rect, const FColor& color) { DrawRect(ToRect(rect), ToColor(color)); }
void QorDebugDraw::DrawCircle(const FVector3& center, fix radius, const FQuaternion& rotation, const FColor& color,
                              int segmentCount) {
    DrawCircle(ToVector3(center), radius.AsFloat(), ToQuaternion(rotation), ToColor(color), segmentCount);
}
void QorDebugDraw::DrawCircularSector(const FVector3& center, fix radius, const FQuaternion& rotation, fix startDegree,
                                      fix rotateDegree, const FColor& color, int segmentCount) {
    DrawCircularSector(ToVector3(center), radius.AsFloat(), ToQuaternion(rotation), startDegree.AsFloat(),
                       rotateDegree.AsFloat(), ToColor(color), segmentCount);
}
void QorDebugDraw::DrawCross(const FVector3& position, fix size, const FColor& color) {
    DrawCross(ToVector3(position), size.AsFloat(), ToColor(color));
}

void QorDebugDraw::DrawBoundingBox(const FBoundingBox& box, const FColor& color) {
    // Passes the full size, since DrawWireCube does the halving itself.
    DrawWireCube(box.center, box.size(), color);
}
void QorDebugDraw::DrawBoundingSphere(const FBoundingSphere& sphere, const FColor& color, int segmentCount) {
    DrawWireSphere(sphere.center, sphere.radius, color, segmentCount);
}

// Goes through the static Render, so a pass that runs after Close draws nothing.
void QorDebugDrawFeature::QorDebugDrawPass::Execute() { QorDebugDraw::Render(kCommandBufferName); }

void QorDebugDrawFeature::Create() { pass_ = std::make_unique<QorDebugDrawPass>(); }

void QorDebugDrawFeature::AddRenderPasses() {
    if (!pass_) return;
    QorDebugDrawPass* pass = pass_.get();
    // The callback holds a plain pointer to the pass, so it must be set again after Create has
    // replaced the pass.
    engine::DebugDrawRecorder::instance().SetCameraPass([pass] { pass->Execute(); });
}

QorDebugDrawFeature::~QorDebugDrawFeature() {
    // Withdraws the callback while the pass still exists; pass_ is destroyed only after this body
    // ends.
    if (pass_) engine::DebugDrawRecorder::instance().SetCameraPass(nullptr);
}

namespace {

// Registered during static initialisation, before Start need ever have run.
const int kProcessState = engine::ProcessState::Register(&QorDebugDraw::Close);

}  // namespace

}  // namespace qor
