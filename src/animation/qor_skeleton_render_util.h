#pragma once
// Building one skeleton's mesh, first stage: the pose's drawn slots, in draw
// order, become vertices, 16-bit indices and one part per slot in the render
// data. QorUnityMeshUtil (qor_unity_mesh_util.h) then merges the parts into
// sub-meshes and uploads them.
//
// PrepareMesh counts what the frame draws and FillMesh writes exactly that. The
// buffers are sized once from the skeleton data's maxima; a pose that needs more
// is drawn up to the slot that would not fit, and that is logged once per render
// data. Linked meshes are drawn as the mesh they link to.
#include <cstdint>

#include "animation/model/qor_render_data.h"
#include "animation/model/qor_skeleton.h"
#include "animation/qor_skeleton_comps.h"

namespace qor {

class QorSkeletonRenderUtil {
public:
    // Buffers of the data's maxima (empty without data).
    static void Initialize(QorSkeletonRenderComp& comp, const QorSkeletonData* data);
    static void Initialize(QorRenderData& renderData, const QorSkeletonData* data);
    // Drops the buffers and sizes them again, for swapped skeleton data.
    static void Reset(QorSkeletonRenderComp& comp, const QorSkeletonData* data);
    // Drops the buffers and destroys the interface material copies.
    static void Destroy(QorSkeletonRenderComp& comp);
    static void Destroy(QorRenderData& renderData);

    static void Draw(const QorSkeleton& skeleton, QorRenderData& renderData, float scale);
    // Counts the frame's slots that fit the buffers; clears the cursors and lists.
    static void PrepareMesh(const QorSkeleton& skeleton, QorRenderData& renderData);
    static void FillMesh(const QorSkeleton& skeleton, QorRenderData& renderData, float scale);

    // Sums over the whole draw order, whether or not it fits the buffers.
    static std::int32_t CalculateSkeletonVertexCount(const QorSkeleton& skeleton);
    static std::int32_t CalculateSkeletonIndexCount(const QorSkeleton& skeleton);
    static std::int32_t CalculateSlotVertexCount(const QorSkeleton& skeleton, const QorSlot& slot);
    static std::int32_t CalculateSlotIndexCount(const QorSkeleton& skeleton, const QorSlot& slot);

    // These write at the cursors; the caller has checked that the slot fits.
    static void FillSlotMesh(const QorSkeleton& skeleton, const QorSlot& slot, QorRenderData& renderData, float scale);
    static void FillRegionMesh(const QorSkeleton& skeleton, const QorSlot& slot,
                               const QorRegionAttachmentData& attachment, QorRenderData& renderData, float scale);
    static void FillUnweightedMesh(const QorSkeleton& skeleton, const QorSlot& slot,
                                   const QorMeshAttachmentData& attachment, const std::vector<float3>& vertices,
                                   QorRenderData& renderData, float scale);
    static void FillWeightedMesh(const QorSkeleton& skeleton, const QorSlot& slot,
                                 const QorWeightedMeshAttachmentData& attachment, QorRenderData& renderData,
                                 float scale);

private:
    // The draw-order walk of PrepareMesh, handing each slot that fits to `fill`.
    template <typename Fill>
    static void WalkDrawOrder(const QorSkeleton& skeleton, QorRenderData& renderData, Fill fill);
    static void FillGeometry(const QorSkeleton& skeleton, const QorSlot& slot, const QorRenderSlotGeometry& geometry,
                             QorRenderData& renderData, float scale);
};

}  // namespace qor
