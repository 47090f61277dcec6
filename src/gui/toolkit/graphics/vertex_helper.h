#pragma once
// The mesh builder every graphic fills: parallel streams of one interface
// vertex each, plus triangle indices. The streams come from the shared list
// pools on first use and go back on Dispose, so rebuilding allocates nothing
// once warm. A mesh takes at most 64999 vertices.
#include <vector>

#include "platform/engine/base/math_types.h"
#include "platform/engine/render/render_objects.h"

namespace qor {

struct UIVertex {
    engine::Vector3 position;
    engine::Vector3 normal{0.0f, 0.0f, -1.0f};
    engine::Vector4 tangent{1.0f, 0.0f, 0.0f, -1.0f};
    engine::Color32 color{255, 255, 255, 255};
    engine::Vector4 uv0;
    engine::Vector4 uv1;
    engine::Vector4 uv2;
    engine::Vector4 uv3;
    static UIVertex simpleVert() { return {}; }
};

// Rounds each channel of a 0..1 colour to a byte, as the engine converts.
engine::Color32 ToColor32(const engine::Color& c);

class VertexHelper {
public:
    static constexpr int kMaxVertices = 65000;
    static constexpr engine::Vector4 s_DefaultTangent{1.0f, 0.0f, 0.0f, -1.0f};
    static constexpr engine::Vector3 s_DefaultNormal{0.0f, 0.0f, -1.0f};

    VertexHelper() = default;
    // Copies the mesh's vertices, colours, four UV sets, normals, tangents and triangles.
    explicit VertexHelper(const engine::Mesh& mesh);
    ~VertexHelper() { Dispose(); }
    VertexHelper(const VertexHelper&) = delete;
    VertexHelper& operator=(const VertexHelper&) = delete;

    void Dispose();
    void Clear();
    int currentVertCount() const { return m_Positions != nullptr ? static_cast<int>(m_Positions->size()) : 0; }
    int currentIndexCount() const { return m_Indices != nullptr ? static_cast<int>(m_Indices->size()) : 0; }

    // Inline: every graphic's rebuild adds its vertices one by one.
    void AddVert(const engine::Vector3& position, engine::Color32 color, const engine::Vector4& uv0,
                 const engine::Vector4& uv1, const engine::Vector4& uv2, const engine::Vector4& uv3,
                 const engine::Vector3& normal, const engine::Vector4& tangent) {
        InitializeListIfRequired();
        m_Positions->push_back(position);
        m_Colors->push_back(color);
        m_Uv0S->push_back(uv0);
        m_Uv1S->push_back(uv1);
        m_Uv2S->push_back(uv2);
        m_Uv3S->push_back(uv3);
        m_Normals->push_back(normal);
        m_Tangents->push_back(tangent);
    }
    void AddVert(const engine::Vector3& position, engine::Color32 color, const engine::Vector4& uv0,
                 const engine::Vector4& uv1, const engine::Vector3& normal, const engine::Vector4& tangent) {
        AddVert(position, color, uv0, uv1, {}, {}, normal, tangent);
    }
    void AddVert(const engine::Vector3& position, engine::Color32 color, const engine::Vector4& uv0) {
        AddVert(position, color, uv0, {}, s_DefaultNormal, s_DefaultTangent);
    }
    void AddVert(const UIVertex& v) { AddVert(v.position, v.color, v.uv0, v.uv1, v.uv2, v.uv3, v.normal, v.tangent); }
    void AddTriangle(int idx0, int idx1, int idx2) {
        InitializeListIfRequired();
        m_Indices->push_back(idx0);
        m_Indices->push_back(idx1);
        m_Indices->push_back(idx2);
    }
    void AddUIVertexQuad(const UIVertex verts[4]);
    void AddUIVertexStream(const std::vector<UIVertex>& verts, const std::vector<int>& indices);
    // Three vertices per triangle.
    void AddUIVertexTriangleStream(const std::vector<UIVertex>& verts);
    // One vertex per index, as a triangle list.
    void GetUIVertexStream(std::vector<UIVertex>& stream) const;
    // The drop shadow in the streams themselves: the same builder as
    // GetUIVertexStream, AppendShadowCopies over the whole list, Clear and
    // AddUIVertexTriangleStream would leave (the shifted, tinted copy of triangle
    // list vertex i at i, the unchanged one at count + i), without gathering the
    // streams into vertices and back. An index outside the vertices throws
    // OutOfRangeError and changes nothing.
    void AppendShadowTriangleStream(const engine::Color32& color, float x, float y, bool useGraphicAlpha);
    void PopulateUIVertex(UIVertex& vertex, int i) const;
    void SetUIVertex(const UIVertex& vertex, int i);

    // Throws ArgumentError for 65000 vertices or more (the mesh is left cleared).
    void FillMesh(engine::Mesh& mesh) const;

private:
    void InitializeListIfRequired() {
        if (!m_ListsInitalized) TakeLists();
    }
    void TakeLists();

    std::vector<engine::Vector3>* m_Positions = nullptr;
    std::vector<engine::Color32>* m_Colors = nullptr;
    std::vector<engine::Vector4>* m_Uv0S = nullptr;
    std::vector<engine::Vector4>* m_Uv1S = nullptr;
    std::vector<engine::Vector4>* m_Uv2S = nullptr;
    std::vector<engine::Vector4>* m_Uv3S = nullptr;
    std::vector<engine::Vector3>* m_Normals = nullptr;
    std::vector<engine::Vector4>* m_Tangents = nullptr;
    std::vector<int>* m_Indices = nullptr;
    bool m_ListsInitalized = false;
};

}  // namespace qor
