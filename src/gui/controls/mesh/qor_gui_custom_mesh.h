#pragma once
// Procedural interface geometry: a thick line or a ring arc built into a
// QorGuiMesh, drawn by the QorGuiCustomMesh graphic. Positions are in the
// graphic's local units, angles in radians. Main thread.
#include <memory>
#include <vector>

#include "gui/toolkit/graphics/maskable_graphic.h"
#include "platform/engine/base/math_types.h"
#include "platform/engine/canvas/rect_transform.h"

namespace qor {

class VertexHelper;

struct QorGuiVertex {
    engine::Vector3 position;
    engine::Vector2 uv;
};

class QorGuiMesh {
public:
    std::vector<QorGuiVertex> vertices;
    // Three per triangle.
    std::vector<int> indices;

    bool empty() const { return vertices.empty(); }

    // Four vertices (start - n, stop - n, start + n, stop + n with n the half-width
    // normal); a line shorter than 1e-5 has all four at its start.
    static QorGuiMesh CreateLine(engine::Vector2 start, engine::Vector2 stop, float width);
    // 2 x (segmentCount + 1) vertices, inner then outer per step, u along the arc
    // and v 0 inside, 1 outside. Under one segment the arc is empty.
    static QorGuiMesh CreateArc(engine::Vector2 center, float minRadius, float maxRadius, float startAngle,
                                float stopAngle, int segmentCount);

    // The bounding rectangle of the positions (inverted extremes when empty).
    engine::Rect GetRect() const;
    // Moves every vertex by (-x, -y).
    void InverseTransform(float x, float y);
    void AddToVertexHelper(VertexHelper& vertexHelper, const engine::Color& color) const;
};

class QorGuiCustomMesh final : public MaskableGraphic {
public:
    QorGuiCustomMesh() { SetUseLegacyMeshGeneration(false); }
    QorGuiCustomMesh(const QorGuiCustomMesh& other) = default;
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<QorGuiCustomMesh>(*this); }

    // A new object "Arc" / "Line" under parent (keeping its local placement)
    // with a custom mesh of that shape; the returned graphic lives with it.
    static QorGuiCustomMesh& CreateArc(engine::Transform* parent, engine::Vector2 center, float minRadius,
                                       float maxRadius, float startAngle, float stopAngle, int segmentCount);
    static QorGuiCustomMesh& CreateLine(engine::Transform* parent, engine::Vector2 start, engine::Vector2 stop,
                                        float width);

    // Builds the shape, places the rectangle over it and centres the mesh on it.
    void SetArcMesh(engine::RectTransform& rectTransform, engine::Vector2 center, float minRadius, float maxRadius,
                    float startAngle, float stopAngle, int segmentCount);
    void SetLineMesh(engine::RectTransform& rectTransform, engine::Vector2 start, engine::Vector2 stop, float width);
    void SetMesh(QorGuiMesh value);
    const QorGuiMesh& mesh() const { return mesh_; }

    const engine::Handle<engine::Texture2D>& texture() const { return texture_; }
    void SetTexture(const engine::Handle<engine::Texture2D>& value);
    engine::Handle<engine::Texture2D> mainTexture() const override;
    void OnDidApplyAnimationProperties() override {
        SetMaterialDirty();
        SetVerticesDirty();
    }

    engine::Handle<engine::Texture2D> texture_;
    QorGuiMesh mesh_;

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    void Place(engine::RectTransform& rectTransform, QorGuiMesh built);
    static QorGuiCustomMesh& CreateObject(const char* name, engine::Transform* parent);
};

}  // namespace qor
