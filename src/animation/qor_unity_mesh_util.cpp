/*
 * Groups the parts of a render data into runs of one material, uploads the buffers and sub-meshes
 * to an engine mesh, and hands the materials to a renderer. The apply methods all go through
 * Rebuild, which empties the two lists that BuildMesh appends to and then submits. Sub-mesh i and
 * material i describe the same run, and the renderer's slots rely on that pairing. The interface
 * path also swaps materials for cached copies, using two shader handles shared by all calls.
 */
#include "animation/qor_unity_mesh_util.h"

#include <span>

namespace qor {

namespace {

// Returns a reference to one lasting empty handle for a part without a region, so BuildMesh can
// keep its address, and neighbouring parts without a region fall into one run.
const engine::Handle<engine::Material>& MaterialOf(const QorRenderPart& part) {
    static const engine::Handle<engine::Material> none;
    return part.region != nullptr ? part.region->material : none;
}

// Pushes to both lists at once, which keeps their indices in step.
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
    // Without this return, front() below would be called on an empty vector.
    if (rd.parts.empty()) return;
    int start = 0;
    int count = 0;
    // References, not copies: a run of one material costs no reference counting.
    const engine::Handle<engine::Material>* current = &MaterialOf(rd.parts.front());
    for (const QorRenderPart& part : rd.parts) {
        const engine::Handle<engine::Material>& material = MaterialOf(part);
        // One object is equal to itself alive or destroyed: only other objects need the test.
        if (material.shared() != current->shared() && !(material == *current)) {
            // Parts of 6, 6 and 12 indices with materials A, A, B close a run at start 0 with
            // count 12 here; the next one then starts at 12.
            CloseRun(rd, start, count, *current);
            start += count;
            count = 0;
            current = &material;
        }
        count += part.indexCount;
    }
    // The loop closes a run only when the material changes, so the last run is still open here.
    CloseRun(rd, start, count, *current);
}

void QorUnityMeshUtil::SubmitMesh(const QorRenderData& rd, engine::Mesh& mesh) {
    mesh.SetVertexBufferParams(rd.totalVertexCount, VertexDescriptors);
    mesh.SetVertexBufferData(std::span<const QorVertex>(rd.vertices), 0, 0, rd.totalVertexCount);
    mesh.SetIndexBufferParams(rd.totalIndexCount, engine::IndexFormat::UInt16);
    mesh.SetIndexBufferData(std::span<const std::uint16_t>(rd.indices), 0, 0, rd.totalIndexCount);
    // The sub-meshes are ranges of the index buffer, so they are set after it has been sized and
    // filled.
    mesh.SetSubMeshes(rd.submeshes);
}

void QorUnityMeshUtil::Rebuild(QorRenderData& rd, engine::Mesh& mesh) {
    rd.materials.clear();
    rd.submeshes.clear();
    BuildMesh(rd);
    SubmitMesh(rd, mesh);
}

void QorUnityMeshUtil::ApplyMesh(QorRenderData& rd, engine::Mesh& mesh, engine::MeshRenderer& renderer) {
    Rebuild(rd, mesh);
    renderer.SetSharedMaterials(rd.materials);
}

void QorUnityMeshUtil::EnsureGuiShader() {
    // A handle that is still empty after a lookup is looked up again on the next call.
    if (!guiShader_) guiShader_ = engine::Shader::Find("Vexa/Skeleton/UI");
    if (!guiShaderGameplay_) guiShaderGameplay_ = engine::Shader::Find("Vexa/Skeleton/UIGameplay");
}

namespace {

// The render data's interface copy of `source`, made on first need.
engine::Handle<engine::Material> GuiCopy(QorRenderData& rd, const engine::Handle<engine::Material>& source,
                                         const engine::Shader& shader) {
    // An entry whose copy tests false is passed over, and a fresh copy is then appended for the
    // same source.
    for (const auto& [from, copy] : rd.guiMaterialCopies)
        if (from == source && copy) return copy;
    engine::Handle<engine::Material> copy = engine::Material::CopyWithShader(*source, shader);
    rd.guiMaterialCopies.emplace_back(source, copy);
    return copy;
}

}  // namespace

void QorUnityMeshUtil::ApplyMesh(QorRenderData& rd, engine::Mesh& mesh, engine::CanvasRenderer& renderer) {
    EnsureGuiShader();
    Rebuild(rd, mesh);
    renderer.SetMesh(mesh);
    const int count = static_cast<int>(rd.materials.size());
    renderer.SetMaterialCount(count);
    for (int i = 0; i < count; ++i) {
        engine::Handle<engine::Material>& material = rd.materials[static_cast<std::size_t>(i)];
        // The replacement is written back into the list, so the texture below comes from the copy.
        // The next Rebuild refills the list from the regions.
        if (material && material->shaderName != guiShader_->name())
            material = GuiCopy(rd, material, *guiShaderGameplay_);
        renderer.SetMaterial(material, i);
    }
    if (count > 0) renderer.SetTexture(rd.materials.front() ? rd.materials.front()->mainTexture : nullptr);
}

void QorUnityMeshUtil::ApplyMeshByOtherMaterial(QorRenderData& rd, engine::Mesh& mesh, engine::CanvasRenderer& renderer,
                                                const engine::Handle<engine::Material>& material,
                                                const engine::Handle<engine::Texture2D>& texture) {
    // The rebuild still fills the material list, but nothing here reads it.
    Rebuild(rd, mesh);
    renderer.SetMesh(mesh);
    renderer.SetMaterialCount(1);
    renderer.SetMaterial(material, 0);
    renderer.SetTexture(texture);
}

}  // namespace qor
