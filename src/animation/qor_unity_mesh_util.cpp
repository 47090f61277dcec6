#include "animation/qor_unity_mesh_util.h"

#include <span>

namespace qor {

namespace {

engine::Handle<engine::Material> MaterialOf(const QorRenderPart& part) {
    return part.region != nullptr ? part.region->material : engine::Handle<engine::Material>();
}

void CloseRun(QorRenderData& rd, int start, int count, const engine::Handle<engine::Material>& material) {
    engine::SubMeshDescriptor d;
    d.indexStart = start;
    d.indexCount = count;
    d.topology = engine::MeshTopology::Triangles;
    rd.submeshes.push_back(d);
    rd.materials.push_back(material);
}

}  // namespace

void QorUnityMeshUtil::BuildMesh(QorRenderData& rd) {
    if (rd.parts.empty()) return;
    int start = 0;
    int count = 0;
    engine::Handle<engine::Material> current = MaterialOf(rd.parts.front());
    for (const QorRenderPart& part : rd.parts) {
        engine::Handle<engine::Material> material = MaterialOf(part);
        if (!(material == current)) {
            CloseRun(rd, start, count, current);
            start += count;
            count = 0;
            current = std::move(material);
        }
        count += part.indexCount;
    }
    CloseRun(rd, start, count, current);
}

void QorUnityMeshUtil::SubmitMesh(const QorRenderData& rd, engine::Mesh& mesh) {
    mesh.SetVertexBufferParams(rd.totalVertexCount, VertexDescriptors);
    mesh.SetVertexBufferData(std::span<const QorVertex>(rd.vertices), 0, 0, rd.totalVertexCount);
    mesh.SetIndexBufferParams(rd.totalIndexCount, engine::IndexFormat::UInt16);
    mesh.SetIndexBufferData(std::span<const std::uint16_t>(rd.indices), 0, 0, rd.totalIndexCount);
    mesh.SetSubMeshes(rd.submeshes);
}

void QorUnityMeshUtil::ApplyMesh(QorRenderData& rd, engine::Mesh& mesh, engine::MeshRenderer& renderer) {
    rd.materials.clear();
    rd.submeshes.clear();
    BuildMesh(rd);
    SubmitMesh(rd, mesh);
    renderer.SetSharedMaterials(rd.materials);
}

}  // namespace qor
