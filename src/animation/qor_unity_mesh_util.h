#pragma once
// Building one skeleton's mesh, second stage: consecutive parts that share a
// material become one sub-mesh, the counted prefix of the buffers is uploaded
// to the engine mesh through its raw buffer calls, and the renderer gets one
// material per sub-mesh.
#include <array>

#include "animation/model/qor_render_data.h"
#include "platform/engine/canvas/canvas.h"
#include "platform/engine/render/mesh_layout.h"
#include "platform/engine/render/render_objects.h"

namespace qor {

class QorUnityMeshUtil {
public:
    // QorVertex as the engine reads it: one stream, 36 bytes.
    static constexpr std::array<engine::VertexAttributeDescriptor, 3> VertexDescriptors{{
        {engine::VertexAttribute::Position, engine::VertexAttributeFormat::Float32, 3, 0},
        {engine::VertexAttribute::Color, engine::VertexAttributeFormat::Float32, 4, 0},
        {engine::VertexAttribute::TexCoord0, engine::VertexAttributeFormat::Float32, 2, 0},
    }};

    // Clears the sub-meshes and materials, builds, submits and sets the renderer's
    // shared materials.
    static void ApplyMesh(QorRenderData& renderData, engine::Mesh& mesh, engine::MeshRenderer& renderer);
    // The interface variant: a material not of the interface skeleton shader is
    // drawn by a copy with the gameplay interface shader, made once per source
    // material and kept in the render data; the first material's main texture is
    // the renderer's texture.
    static void ApplyMesh(QorRenderData& renderData, engine::Mesh& mesh, engine::CanvasRenderer& renderer);
    // Draws with one given material and texture.
    static void ApplyMeshByOtherMaterial(QorRenderData& renderData, engine::Mesh& mesh,
                                         engine::CanvasRenderer& renderer,
                                         const engine::Handle<engine::Material>& material,
                                         const engine::Handle<engine::Texture2D>& texture);
    // One sub-mesh and one material per run of parts with the same material.
    static void BuildMesh(QorRenderData& renderData);
    // Uploads totalVertexCount vertices, totalIndexCount indices and the sub-meshes.
    static void SubmitMesh(const QorRenderData& renderData, engine::Mesh& mesh);
    // Finds "Vexa/Skeleton/UI" and "Vexa/Skeleton/UIGameplay" once.
    static void EnsureGuiShader();

private:
    static void Rebuild(QorRenderData& renderData, engine::Mesh& mesh);
    static inline engine::Handle<engine::Shader> guiShader_;
    static inline engine::Handle<engine::Shader> guiShaderGameplay_;
};

}  // namespace qor
