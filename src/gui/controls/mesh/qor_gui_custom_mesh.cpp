/*
 * Builds lines and arcs as vertex and index lists and hands them to a graphic for drawing. The
 * factories make an object through CreateObject, then call SetLineMesh or SetArcMesh, which can
 * also be called later to replace the shape. Place moves the object to the middle of the shape and
 * stores the vertices relative to it. Storing a mesh only marks the graphic dirty; OnPopulateMesh
 * copies it, in the graphic's colour, into the vertex helper.
 */
#include "gui/controls/mesh/qor_gui_custom_mesh.h"

#include <cmath>
#include <limits>

#include "gui/toolkit/graphics/vertex_helper.h"
#include "platform/engine/canvas/canvas.h"
#include "platform/engine/core/scene.h"

namespace qor {

QorGuiMesh QorGuiMesh::CreateLine(engine::Vector2 start, engine::Vector2 stop, float width) {
    float dx = stop.x - start.x, dy = stop.y - start.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    if (length > 1e-5f) {
        dx /= length;
        dy /= length;
    } else {
        dx = dy = 0.0f;
    }
    // d x (0, 0, -1), the half width long.
    const float nx = -dy * width / 2, ny = dx * width / 2;
    QorGuiMesh mesh;
    // A line from (0, 0) to (10, 0) of width 2 has n = (0, 1), so the corners are (0, -1), (10,
    // -1), (0, 1) and (10, 1).
    mesh.vertices = {{{start.x - nx, start.y - ny, 0.0f}, {0.0f, 1.0f}},
                     {{stop.x - nx, stop.y - ny, 0.0f}, {1.0f, 1.0f}},
                     {{start.x + nx, start.y + ny, 0.0f}, {0.0f, 0.0f}},
                     {{stop.x + nx, stop.y + ny, 0.0f}, {1.0f, 0.0f}}};
    mesh.indices = {0, 1, 2, 1, 3, 2};
    return mesh;
}

QorGuiMesh QorGuiMesh::CreateArc(engine::Vector2 center, float minRadius, float maxRadius, float startAngle,
                                 float stopAngle, int segmentCount) {
    QorGuiMesh mesh;
    // The step 1 / segmentCount has no meaning below one segment.
    if (segmentCount < 1) return mesh;
    mesh.vertices.reserve(static_cast<std::size_t>(segmentCount) * 2 + 2);
    mesh.indices.reserve(static_cast<std::size_t>(segmentCount) * 6);
    // The end is inclusive because the last segment needs a closing pair: 4 segments give 10
    // vertices and 24 indices.
    for (int i = 0; i <= segmentCount; ++i) {
        const float t = 1.0f / static_cast<float>(segmentCount) * static_cast<float>(i);
        const float angle = (stopAngle - startAngle) * t + startAngle;
        const float cx = std::cos(angle), cy = std::sin(angle);
        mesh.vertices.push_back({{center.x + cx * minRadius, center.y + cy * minRadius, 0.0f}, {t, 0.0f}});
        mesh.vertices.push_back({{center.x + cx * maxRadius, center.y + cy * maxRadius, 0.0f}, {t, 1.0f}});
    }
    for (int i = 0; i < segmentCount; ++i) {
        const int k = 2 * i;
        // Neighbouring segments share a pair of vertices. Segment 1 has k = 2 and draws (2, 3, 4)
        // and (3, 5, 4), where 2 and 3 also close segment 0.
        mesh.indices.insert(mesh.indices.end(), {k, k + 1, k + 2, k + 1, k + 3, k + 2});
    }
    return mesh;
}

engine::Rect QorGuiMesh::GetRect() const {
    // Inverted extremes let the first vertex set all four bounds. The upper bounds start at -max()
    // because min() of a float is its smallest positive normal value.
    float xMin = std::numeric_limits<float>::max(), yMin = xMin;
    float xMax = -std::numeric_limits<float>::max(), yMax = xMax;
    for (const QorGuiVertex& v : vertices) {
        xMin = std::min(xMin, v.position.x);
        yMin = std::min(yMin, v.position.y);
        xMax = std::max(xMax, v.position.x);
        yMax = std::max(yMax, v.position.y);
    }
    return {xMin, yMin, xMax - xMin, yMax - yMin};
}

void QorGuiMesh::InverseTransform(float x, float y) {
    for (QorGuiVertex& v : vertices) {
        v.position.x -= x;
        v.position.y -= y;
    }
}

void QorGuiMesh::AddToVertexHelper(VertexHelper& vertexHelper, const engine::Color& color) const {
    std::vector<UIVertex> stream;
    stream.reserve(vertices.size());
    const engine::Color32 c = ToColor32(color);
    for (const QorGuiVertex& v : vertices) {
        UIVertex u;
        u.position = v.position;
        u.uv0 = {v.uv.x, v.uv.y, 0.0f, 0.0f};
        u.color = c;
        u.normal = {};
        u.tangent = {};
        stream.push_back(u);
    }
    vertexHelper.AddUIVertexStream(stream, indices);
}

QorGuiCustomMesh& QorGuiCustomMesh::CreateObject(const char* name, engine::Transform* parent) {
    // Without a parent the object goes into the active scene; with neither, this throws before an
    // object is made.
    engine::Scene* scene = parent != nullptr ? &parent->gameObject().scene() : engine::Scene::active();
    if (scene == nullptr) throw engine::EngineStateError("A custom mesh needs a scene to be made in.");
    auto object = scene->CreateObject(name);
    object->AddComponent<engine::RectTransform>();
    object->transform().SetParent(parent, false);
    return *object->AddComponent<QorGuiCustomMesh>();
}

QorGuiCustomMesh& QorGuiCustomMesh::CreateArc(engine::Transform* parent, engine::Vector2 center, float minRadius,
                                              float maxRadius, float startAngle, float stopAngle, int segmentCount) {
    QorGuiCustomMesh& mesh = CreateObject("Arc", parent);
    mesh.SetArcMesh(mesh.rectTransform(), center, minRadius, maxRadius, startAngle, stopAngle, segmentCount);
    return mesh;
}

QorGuiCustomMesh& QorGuiCustomMesh::CreateLine(engine::Transform* parent, engine::Vector2 start, engine::Vector2 stop,
                                               float width) {
    QorGuiCustomMesh& mesh = CreateObject("Line", parent);
    mesh.SetLineMesh(mesh.rectTransform(), start, stop, width);
    return mesh;
}

void QorGuiCustomMesh::Place(engine::RectTransform& rectTransform, QorGuiMesh built) {
    // The bounds must be taken before InverseTransform moves the vertices. A rectangle from x = 10
    // with width 20 puts the object at x = 20 and leaves vertices from -10 to 10, so position plus
    // vertex gives the built coordinates again. An earlier local position is overwritten, and z
    // becomes 0.
    const engine::Rect r = built.GetRect();
    const float px = r.xMin + r.width / 2, py = r.yMin + r.height / 2;
    rectTransform.transform().SetLocalPosition({px, py, 0.0f});
    rectTransform.SetSizeDelta({r.width, r.height});
    built.InverseTransform(px, py);
    mesh_ = std::move(built);
    SetVerticesDirty();
}

void QorGuiCustomMesh::SetArcMesh(engine::RectTransform& rectTransform, engine::Vector2 center, float minRadius,
                                  float maxRadius, float startAngle, float stopAngle, int segmentCount) {
    // With no vertices GetRect would give a width of minus infinity, so an empty arc bypasses
    // Place: the old shape goes away while position and size stay as they were.
    QorGuiMesh built = QorGuiMesh::CreateArc(center, minRadius, maxRadius, startAngle, stopAngle, segmentCount);
    // An empty arc has no rectangle to place.
    if (built.empty()) return SetMesh(std::move(built));
    Place(rectTransform, std::move(built));
}

void QorGuiCustomMesh::SetLineMesh(engine::RectTransform& rectTransform, engine::Vector2 start, engine::Vector2 stop,
                                   float width) {
    // No empty check is needed, since CreateLine yields four vertices for every input.
    Place(rectTransform, QorGuiMesh::CreateLine(start, stop, width));
}

// Leaves the rectangle alone, so the vertices must already suit it.
void QorGuiCustomMesh::SetMesh(QorGuiMesh value) {
    mesh_ = std::move(value);
    SetVerticesDirty();
}

void QorGuiCustomMesh::SetTexture(const engine::Handle<engine::Texture2D>& value) {
    if (texture_ == value) return;
    texture_ = value;
    SetMaterialDirty();
}

// The graphic's own texture wins over the material's; the white texture is the last resort.
engine::Handle<engine::Texture2D> QorGuiCustomMesh::mainTexture() const {
    if (texture_) return texture_;
    if (m_Material && m_Material->mainTexture) return m_Material->mainTexture;
    return engine::Canvas::whiteTexture();
}

void QorGuiCustomMesh::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    if (!mesh_.empty()) mesh_.AddToVertexHelper(vh, color());
}

}  // namespace qor
