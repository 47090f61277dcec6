#pragma once
// QorSkeletonData: the setup of one 2D model, shared read-only by every pose of
// it. Records refer to each other by list index, -1 for none; lookups by name
// are linear and the first match wins.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "animation/model/qor_atlas_data.h"
#include "animation/model/qor_attachment_data.h"
#include "animation/model/qor_float_vectors.h"
#include "animation/model/qor_timeline_data.h"
#include "foundation/asset_interfaces/asset_loader.h"
#include "platform/engine/assets/resources.h"

namespace qor {

enum class QorTransformMode : std::int32_t {
    Normal = 0,
    OnlyTranslation = 7,
    NoRotationOrReflection = 1,
    NoScale = 2,
    NoScaleOrReflection = 6
};

enum class QorBlendMode : std::int32_t { Normal = 0, Additive = 1, Multiply = 2, Screen = 3 };

struct QorBoneData {
    static constexpr std::int32_t RootIndex = 0;
    std::string name;
    std::int32_t index = 0;
    std::int32_t parentIndex = -1;
    float length = 0;
    float x = 0, y = 0;
    float rotation = 0;
    float scaleX = 0, scaleY = 0;
    float shearX = 0, shearY = 0;
    QorTransformMode transformMode = QorTransformMode::Normal;
    bool skinRequired = false;
    bool isSocket = false;
    bool extractSocketEffect = false;  // not read at run time
};

struct QorSlotData {
    std::string name;
    std::int32_t index = 0;
    std::int32_t boneIndex = 0;
    float4 multiplyColor;
    float4 additiveColor;
    bool hasSecondColor = false;
    std::string attachmentName;         // not read at run time
    std::int32_t attachmentIndex = -1;  // into the default skin's slotAttachments
    QorBlendMode blendMode = QorBlendMode::Normal;
};

struct QorSlotAttachment {
    std::int32_t slotIndex = 0;
    std::shared_ptr<QorAttachmentData> attachment;
};

struct QorSlotAttachmentEntry {
    std::string name;
    QorSlotAttachment slotAttachment;
};

struct QorSkinData {
    std::string name;
    std::vector<QorSlotAttachmentEntry> slotAttachments;
    std::vector<std::int32_t> boneIndices;          // the skin-required bones it activates
    std::vector<std::int32_t> ikConstraintIndices;  // the three are not read at run time
    std::vector<std::int32_t> transformConstraintIndices;
    std::vector<std::int32_t> pathConstraintIndices;

    // The first entry of that slot and name, -1 otherwise.
    std::int32_t FindAttachmentIndex(std::int32_t slotIndex, std::string_view attachmentName) const;
    // Its attachment, or null; valid while the data lives.
    QorAttachmentData* FindAttachment(std::int32_t slotIndex, std::string_view attachmentName) const;
};

struct QorConstraintData {
    std::string name;
    std::int32_t index = 0;
    std::int32_t order = 0;     // not read at run time
    bool skinRequired = false;  // not read at run time
};

struct QorIkConstraintData : QorConstraintData {
    std::vector<std::int32_t> boneIndices;  // one bone, or a parent and its child
    std::int32_t targetBoneIndex = 0;
    std::int32_t bendDirection = 1;
    bool compress = false;
    bool stretch = false;
    bool uniform = false;
    float mix = 1;
    float softness = 0;
};

struct QorTransformConstraintData : QorConstraintData {
    std::vector<std::int32_t> boneIndices;
    std::int32_t targetBoneIndex = 0;
    float rotateMix = 0, translateMix = 0, scaleMix = 0, shearMix = 0;
    float offsetRotation = 0;
    float offsetX = 0, offsetY = 0;
    float offsetScaleX = 0, offsetScaleY = 0;
    float offsetShearY = 0;
    bool relative = false;
    bool local = false;
};

enum class QorPositionMode : std::int32_t { Fixed = 0, Percent = 1 };
enum class QorSpacingMode : std::int32_t { Length = 0, Fixed = 1, Percent = 2 };
enum class QorRotateMode : std::int32_t { Tangent = 0, Chain = 1, ChainScale = 2 };

struct QorPathConstraintData : QorConstraintData {
    std::vector<std::int32_t> boneIndices;  // in chain order
    std::int32_t targetSlotIndex = 0;
    QorPositionMode positionMode = QorPositionMode::Fixed;
    QorSpacingMode spacingMode = QorSpacingMode::Length;
    QorRotateMode rotateMode = QorRotateMode::Tangent;
    float offsetRotation = 0;
    float position = 0;
    float spacing = 0;
    float rotateMix = 0, translateMix = 0;
};

struct QorSocketData {
    std::string name;  // neither is read at run time
    std::string slotName;
};

enum class QorSkeletonUpdateItemType : std::int32_t {
    Bone = 0,
    IkConstraint = 1,
    TransformConstraint = 2,
    PathConstraint = 3
};

struct QorSkeletonUpdateItem {
    QorSkeletonUpdateItem() = default;
    QorSkeletonUpdateItem(QorSkeletonUpdateItemType t, std::int32_t i) : type(t), index(i) {}
    QorSkeletonUpdateItemType type = QorSkeletonUpdateItemType::Bone;
    std::int32_t index = 0;
    // "IkConstraint #2".
    std::string ToString() const;
};

std::string_view QorName(QorSkeletonUpdateItemType type);

// The fields of a skeleton asset, apart from the engine object, so a reader can
// build them aside and keep them only once the whole file is accepted.
struct QorSkeletonDataContent {
    float width = 0;  // the authoring values are not read at run time
    float height = 0;
    std::string version;
    std::string hash;
    float fps = 0;
    std::string imagesPath;
    std::string audioPath;
    std::int32_t maxVertexCount = 0;
    std::int32_t maxTriangleCount = 0;
    engine::Handle<QorAtlasData> atlas;
    std::vector<QorBoneData> bones;
    std::vector<QorSlotData> slots;  // list order is the setup draw order
    std::vector<QorSkinData> skins;
    std::vector<QorSocketData> sockets;
    std::int32_t defaultSkinIndex = 0;
    std::vector<QorEventData> events;
    std::vector<QorAnimationData> animations;
    std::vector<QorIkConstraintData> ikConstraints;
    std::vector<QorTransformConstraintData> transformConstraints;
    std::vector<QorPathConstraintData> pathConstraints;
    std::vector<std::int32_t> boneUpdateIndices;  // not read at run time
    // Every bone and constraint in the order the world pass applies them.
    std::vector<QorSkeletonUpdateItem> updateItems;
    std::vector<std::int32_t> boneResetIndices;
};

class QorSkeletonData : public engine::DataAsset, public QorSkeletonDataContent {
public:
    static constexpr QorUnityAssetType kQorUnityAssetType = QorUnityAssetType::SkeletonData;
    using DataAsset::DataAsset;

    // The skin at defaultSkinIndex; null when out of range (a file the reader took
    // never is). Valid while the data lives, as are all records returned below.
    const QorSkinData* defaultSkin() const;

    std::int32_t FindBoneIndex(std::string_view name) const;
    const QorBoneData* FindBone(std::string_view name) const;
    std::int32_t FindSlotIndex(std::string_view name) const;
    const QorSlotData* FindSlot(std::string_view name) const;
    std::int32_t FindSkinIndex(std::string_view name) const;
    const QorSkinData* FindSkin(std::string_view name) const;
    std::int32_t FindAnimationIndex(std::string_view name) const;
    const QorAnimationData* FindAnimation(std::string_view name) const;
    std::int32_t FindIkConstraintIndex(std::string_view name) const;
    const QorIkConstraintData* FindIkConstraint(std::string_view name) const;
    std::int32_t FindTransformConstraintIndex(std::string_view name) const;
    const QorTransformConstraintData* FindTransformConstraint(std::string_view name) const;
    std::int32_t FindPathConstraintIndex(std::string_view name) const;
    const QorPathConstraintData* FindPathConstraint(std::string_view name) const;
    std::int32_t FindEventIndex(std::string_view name) const;
    const QorEventData* FindEvent(std::string_view name) const;

    // Reads the skeleton file form (animation_asset_format.md): the whole file is
    // checked first; on QorAnimationAssetError this object is left unchanged.
    void Read(std::span<const std::uint8_t> bytes) override;
};

}  // namespace qor
