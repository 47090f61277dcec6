/*
 * Answers by-name queries on skeleton, skin, atlas and persona data and turns a keyframe's
 * progress into eased progress. Skeleton lookups go through two shared helpers, one giving a list
 * index and one a pointer to the record; skins, atlases and personas walk their own nested lists.
 * The pointers returned are borrowed from the data object and own nothing. The persona functions
 * also put freshly read keys in time order and gather the distinct effect templates in walk order.
 */
#include "animation/model/qor_skeleton_data.h"

#include <algorithm>
#include <set>

#include "animation/model/qor_animation_chunks.h"
#include "animation/model/qor_float_math.h"
#include "animation/model/qor_persona_data.h"
#include "data/defs/def_type_registry.h"

namespace qor {

namespace {

// Takes a list of any record with a `name` member; an empty list gives -1.
template <typename T>
std::int32_t FindIndexByName(const std::vector<T>& list, std::string_view name) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].name == name) return static_cast<std::int32_t>(i);
    }
    return -1;
}

// The pointer aims into the vector's storage, so adding to or reassigning the list invalidates it.
template <typename T>
const T* FindByName(const std::vector<T>& list, std::string_view name) {
    const std::int32_t i = FindIndexByName(list, name);
    return i < 0 ? nullptr : &list[static_cast<std::size_t>(i)];
}

}  // namespace

// With a = b = 1 + 2^-12 and c = -(1 + 2^-11), the product rounds to 1 + 2^-11 and the sum is 0; a
// fused operation would keep the lost 2^-24.
float QorFloatMulAddProbe(float a, float b, float c) { return a * b + c; }

// The curve is a polyline from an implied (0, 0) through the stored points to an implied (1, 1).
// With the one point (0.25, 0.5), 0.125 eases to 0.25 on the first segment and 0.625 to 0.75 on
// the last.
float QorCurveKeyframe::EasedPercent(float percent) const {
    switch (curveType) {
        case QorKeyframeCurveType::None: return percent;
        // Zero progress holds this key's value until the next key takes over.
        case QorKeyframeCurveType::Stepped: return 0;
        case QorKeyframeCurveType::Curve: break;
    }
    if (curve.empty()) return percent;  // the reader refuses such keys
    float px = 0, py = 0;
    for (const float2& point : curve) {
        // The first point at or beyond `percent` ends the segment to interpolate on. Points must
        // rise strictly in x from above 0, since the segment's width is the divisor.
        if (point.x >= percent) return py + (point.y - py) * (percent - px) / (point.x - px);
        px = point.x;
        py = point.y;
    }
    // Reached when every point lies below `percent`, so for a percent of at most 1 the divisor is
    // positive.
    const float2& last = curve.back();
    return last.y + (percent - last.x) * (1 - last.y) / (1 - last.x);
}

// The views refer to string literals and stay valid for the whole run. A number outside the enum
// falls through to "Unknown".
std::string_view QorName(QorSkeletonUpdateItemType type) {
    switch (type) {
        case QorSkeletonUpdateItemType::Bone: return "Bone";
        case QorSkeletonUpdateItemType::IkConstraint: return "IkConstraint";
        case QorSkeletonUpdateItemType::TransformConstraint: return "TransformConstraint";
        case QorSkeletonUpdateItemType::PathConstraint: return "PathConstraint";
    }
    return "Unknown";
}

std::string QorSkeletonUpdateItem::ToString() const {
    return std::string(QorName(type)) + " #" + std::to_string(index);
}

// Slot and name must both match, because one name may stand under several slots.
std::int32_t QorSkinData::FindAttachmentIndex(std::int32_t slotIndex, std::string_view attachmentName) const {
    for (std::size_t i = 0; i < slotAttachments.size(); ++i) {
        const QorSlotAttachmentEntry& e = slotAttachments[i];
        if (e.slotAttachment.slotIndex == slotIndex && e.name == attachmentName) return static_cast<std::int32_t>(i);
    }
    return -1;
}

// Null means either no such entry or an entry that holds no attachment.
QorAttachmentData* QorSkinData::FindAttachment(std::int32_t slotIndex, std::string_view attachmentName) const {
    const std::int32_t i = FindAttachmentIndex(slotIndex, attachmentName);
    return i < 0 ? nullptr : slotAttachments[static_cast<std::size_t>(i)].slotAttachment.attachment.get();
}

// An empty skin list gives null for every index, 0 included.
const QorSkinData* QorSkeletonData::defaultSkin() const {
    if (defaultSkinIndex < 0 || static_cast<std::size_t>(defaultSkinIndex) >= skins.size()) return nullptr;
    return &skins[static_cast<std::size_t>(defaultSkinIndex)];
}

// In the pairs below, an unknown name gives -1 from the index form and null from the pointer form.
// Each call compares strings along the list, so repeated use is cheaper with a kept index.
std::int32_t QorSkeletonData::FindBoneIndex(std::string_view name) const { return FindIndexByName(bones, name); }
const QorBoneData* QorSkeletonData::FindBone(std::string_view name) const { return FindByName(bones, name); }
std::int32_t QorSkeletonData::FindSlotIndex(std::string_view name) const { return FindIndexByName(slots, name); }
const QorSlotData* QorSkeletonData::FindSlot(std::string_view name) const { return FindByName(slots, name); }
std::int32_t QorSkeletonData::FindSkinIndex(std::string_view name) const { return FindIndexByName(skins, name); }
const QorSkinData* QorSkeletonData::FindSkin(std::string_view name) const { return FindByName(skins, name); }
std::int32_t QorSkeletonData::FindAnimationIndex(std::string_view name) const {
    return FindIndexByName(animations, name);
}
const QorAnimationData* QorSkeletonData::FindAnimation(std::string_view name) const {
    return FindByName(animations, name);
}
std::int32_t QorSkeletonData::FindIkConstraintIndex(std::string_view name) const {
    return FindIndexByName(ikConstraints, name);
}
const QorIkConstraintData* QorSkeletonData::FindIkConstraint(std::string_view name) const {
    return FindByName(ikConstraints, name);
}
std::int32_t QorSkeletonData::FindTransformConstraintIndex(std::string_view name) const {
    return FindIndexByName(transformConstraints, name);
}
const QorTransformConstraintData* QorSkeletonData::FindTransformConstraint(std::string_view name) const {
    return FindByName(transformConstraints, name);
}
std::int32_t QorSkeletonData::FindPathConstraintIndex(std::string_view name) const {
    return FindIndexByName(pathConstraints, name);
}
const QorPathConstraintData* QorSkeletonData::FindPathConstraint(std::string_view name) const {
    return FindByName(pathConstraints, name);
}
std::int32_t QorSkeletonData::FindEventIndex(std::string_view name) const { return FindIndexByName(events, name); }
const QorEventData* QorSkeletonData::FindEvent(std::string_view name) const { return FindByName(events, name); }

// Null entries in the list are stepped over.
QorAtlasRegion* QorAtlasPage::FindRegion(std::string_view regionName) const {
    for (const auto& r : regions) {
        if (r && r->name == regionName) return r.get();
    }
    return nullptr;
}

// Pages are searched in list order, so a name found on two pages gives the earlier page's region.
QorAtlasRegion* QorAtlasData::FindRegion(std::string_view regionName) const {
    for (const QorAtlasPage& page : pages) {
        if (QorAtlasRegion* r = page.FindRegion(regionName)) return r;
    }
    return nullptr;
}

const QorPersonaAnimationData* QorPersonaData::FindAnimation(std::string_view name) const {
    for (const QorPersonaAnimationData& a : animations) {
        if (a.animationName == name) return &a;
    }
    return nullptr;
}

std::vector<engine::Handle<engine::Object>> QorPersonaData::CollectSubobjects() {
    std::vector<engine::Handle<engine::Object>> found;
    // Ids, not addresses, decide what was seen, so the order is the walk's.
    std::set<std::int64_t> seen;
    for (const QorPersonaAnimationData& a : animations) {
        for (const QorPersonaTimeline::Keyframe& key : a.timeline.frames) {
            for (const QorPersonaTimeline::VisualEffect& effect : key.visualEffects) {
                // An empty handle is dropped before its id would be read through it.
                if (!effect.effectTemplate) continue;
                // insert() reports true for an id's first appearance alone: templates with ids 7,
                // 3, 7 come out as 7, 3.
                if (seen.insert(effect.effectTemplate->instanceId()).second) found.push_back(effect.effectTemplate);
            }
        }
    }
    return found;
}

void QorPersonaData::OnAfterRead() {
    // Stable, so keys saved at one time keep the order their author gave them.
    for (QorPersonaAnimationData& a : animations) {
        // The comparison is strict, as the sort requires: times 2, 1, 2 become 1, 2, 2 with the
        // two equal keys in their old order.
        std::stable_sort(a.timeline.frames.begin(), a.timeline.frames.end(),
                         [](const auto& l, const auto& r) { return l.time < r.time; });
    }
}

void QorRegisterAnimationDefTypes(QorDefTypeRegistry& registry) {
    registry.Register<QorRootMotionDataChunk>();
    registry.Register<QorSkeletonEffectChunk>();
}

}  // namespace qor
