#pragma once
// The attachment kinds a skin hangs on its slots, and their vertex weights.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "animation/model/qor_atlas_data.h"
#include "animation/model/qor_float_vectors.h"

namespace qor {

enum class QorAttachmentType : std::int32_t {
    Region = 0,
    BoundingBox = 1,
    Mesh = 2,
    LinkedMesh = 3,
    Path = 4,
    Point = 5,
    Clipping = 6
};

struct QorVertexBoneAffection {
    std::int32_t boneIndex = 0;
    float3 vertex;  // in that bone's space
    float weight = 0;
};

struct QorVertexAffection {
    std::vector<QorVertexBoneAffection> boneAffections;
};

class QorAttachmentData {
public:
    explicit QorAttachmentData(std::string n = {}) : name(std::move(n)) {}
    virtual ~QorAttachmentData() = default;
    virtual std::int32_t vertexCount() const { return 0; }
    // Entries of the triangle index array, three per triangle.
    virtual std::int32_t triangleCount() const { return 0; }
    std::string name;
};

// Vertices given in the space of the slot's bone.
class IQorUnweightedAttachmentData {
public:
    virtual ~IQorUnweightedAttachmentData() = default;
    virtual const std::vector<float3>& allVertices() const = 0;
};

// One affection list per vertex.
class IQorWeightedAttachmentData {
public:
    virtual ~IQorWeightedAttachmentData() = default;
    virtual const std::vector<QorVertexAffection>& allAffections() const = 0;
};

class QorRegionAttachmentData final : public QorAttachmentData {
public:
    using QorAttachmentData::QorAttachmentData;
    std::string path;  // the five authoring values are not read at run time
    float2 position;
    float2 scale;
    float rotation = 0;
    float2 size;
    std::vector<float3> vertices;  // the corners in bone space
    std::vector<std::int32_t> triangles;
    std::vector<float4> colors;
    std::vector<float2> uvs;
    std::shared_ptr<QorAtlasRegion> region;

    std::int32_t vertexCount() const override { return static_cast<std::int32_t>(vertices.size()); }
    std::int32_t triangleCount() const override { return static_cast<std::int32_t>(triangles.size()); }
};

class QorMeshAttachmentData : public QorAttachmentData {
public:
    using QorAttachmentData::QorAttachmentData;
    std::string path;
    std::shared_ptr<QorAtlasRegion> region;
    std::vector<float2> uvs;
    std::vector<float2> regionUVs;  // not read at run time
    std::vector<std::int32_t> triangles;
    std::vector<float4> colors;

    std::int32_t vertexCount() const override { return static_cast<std::int32_t>(uvs.size()); }
    std::int32_t triangleCount() const override { return static_cast<std::int32_t>(triangles.size()); }
};

class QorUnweightedMeshAttachmentData final : public QorMeshAttachmentData, public IQorUnweightedAttachmentData {
public:
    using QorMeshAttachmentData::QorMeshAttachmentData;
    std::vector<float3> vertices;
    const std::vector<float3>& allVertices() const override { return vertices; }
};

class QorWeightedMeshAttachmentData final : public QorMeshAttachmentData, public IQorWeightedAttachmentData {
public:
    using QorMeshAttachmentData::QorMeshAttachmentData;
    std::int32_t deformLength = 0;  // bone affections over all vertices
    std::vector<QorVertexAffection> affections;
    const std::vector<QorVertexAffection>& allAffections() const override { return affections; }
    std::int32_t vertexCount() const override { return deformLength; }
};

class QorLinkedMeshAttachmentData final : public QorAttachmentData {
public:
    using QorAttachmentData::QorAttachmentData;
    std::string path;  // these three are not read at run time
    float4 color;
    bool inheritDeform = false;
    // The mesh whose geometry this one shares.
    std::shared_ptr<QorMeshAttachmentData> meshAttachmentData;

    std::int32_t vertexCount() const override { return meshAttachmentData ? meshAttachmentData->vertexCount() : 0; }
    std::int32_t triangleCount() const override { return meshAttachmentData ? meshAttachmentData->triangleCount() : 0; }
};

// Six floats per anchor in the vertex list: incoming control point, anchor,
// outgoing control point.
class QorPathAttachmentData : public QorAttachmentData {
public:
    using QorAttachmentData::QorAttachmentData;
    bool closed = false;
    bool constantSpeed = false;
    std::vector<float> lengths;  // cumulative length at the end of each curve
    std::int32_t worldVerticesLength = 0;
};

class QorUnweightedPathAttachmentData final : public QorPathAttachmentData, public IQorUnweightedAttachmentData {
public:
    using QorPathAttachmentData::QorPathAttachmentData;
    std::vector<float3> vertices;
    const std::vector<float3>& allVertices() const override { return vertices; }
    std::int32_t vertexCount() const override { return static_cast<std::int32_t>(vertices.size()); }
};

class QorWeightedPathAttachmentData final : public QorPathAttachmentData, public IQorWeightedAttachmentData {
public:
    using QorPathAttachmentData::QorPathAttachmentData;
    std::int32_t deformLength = 0;
    std::vector<QorVertexAffection> affections;
    const std::vector<QorVertexAffection>& allAffections() const override { return affections; }
    std::int32_t vertexCount() const override { return deformLength; }
};

class QorBoundingBoxAttachmentData final : public QorAttachmentData {
public:
    using QorAttachmentData::QorAttachmentData;
    std::vector<float2> vertices;  // not read at run time
};

class QorClippingAttachmentData final : public QorAttachmentData {
public:
    using QorAttachmentData::QorAttachmentData;
    std::int32_t endSlotIndex = 0;  // neither is read at run time
    std::vector<float3> vertices;
};

class QorPointAttachmentData final : public QorAttachmentData {
public:
    using QorAttachmentData::QorAttachmentData;
    float x = 0, y = 0, rotation = 0;  // not read at run time
};

}  // namespace qor
