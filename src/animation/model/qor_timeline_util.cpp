/*
 * Samples the timelines of an animation at one moment and writes the results into a skeleton's
 * bones, slots and constraints. A QorTrackUtil pass resolves the track's animation, builds one
 * PassTime and runs the Apply functions with it; the Update functions of QorTimelineUtil run the
 * same code for a single timeline through Alone. The Apply functions find the key position with
 * Lookup, blend the two surrounding keys by the eased fraction and scale by the weight. Bone
 * timelines and deforms add to what the skeleton holds, while constraint timelines overwrite it.
 * Attachments and draw orders are not blended: HeldKey picks their key.
 */
#include "animation/model/qor_timeline_util.h"

#include <cmath>

#include "animation/model/qor_float_math.h"
#include "animation/model/qor_skeleton_util.h"

namespace qor {

namespace {

using floatconst::Pi;
using floatconst::TwoPi;

// A negative index, such as the -1 that stands for none, would turn into a huge one here, so it
// has to be ruled out before the call.
std::size_t U(std::int32_t i) { return static_cast<std::size_t>(i); }

float Lerp(float a, float b, float k) { return a + k * (b - a); }
float2 Lerp(float2 a, float2 b, float k) { return {Lerp(a.x, b.x, k), Lerp(a.y, b.y, k)}; }
float4 Lerp(float4 a, float4 b, float k) {
    return {Lerp(a.x, b.x, k), Lerp(a.y, b.y, k), Lerp(a.z, b.z, k), Lerp(a.w, b.w, k)};
}

// Where t falls among a list of key times: before the first (nothing applies), at
// or after the last, or between prev and prev + 1 with the linear fraction p.
struct KeyPos {
    bool before = true;
    bool last = false;
    // With last set this is the last key itself, and there is no key at prev + 1 to read.
    std::size_t prev = 0;
    float p = 0;
};

// The same with the eased fraction k of the key at prev.
struct KeyAt {
    bool before = true;
    bool last = false;
    std::size_t prev = 0;
    float k = 0;
};

// A timeline searched over its own frames, not a list of the animation's key times.
constexpr std::uint32_t kOwnFrames = UINT32_MAX;

// The time of one pass as the timelines take it: the float track time truncated
// back to fix once, not once per timeline. The timelines of one animation mostly
// share their key times: a pass over the animation's key-time lists keeps the last
// list's position, so equal lists are searched once, and every pass keeps its last
// key fraction 1 - (t - next) / (prev - next) with the key times it came from: one
// division per key pair.
class PassTime {
public:
    explicit PassTime(float time, const QorAnimationKeyTimes* keys = nullptr) : t(time), keys_(keys) {}
    // Constant for the whole pass, since the cached position and the cached fraction hold only for
    // this one time.
    const fix t;

    // Where t falls among `frames`, whose times are list `list` of the pass's key
    // times (kOwnFrames: the frames are read).
    template <typename K>
    KeyPos Find(const std::vector<K>& frames, std::uint32_t list) {
        // The counts must match too: a position found in a list of another length could index past
        // the end of these frames.
        if (list == kOwnFrames || keys_ == nullptr || keys_->lists[list].count != frames.size())
            return Search(frames.size(), [&frames](std::size_t i) { return frames[i].time; });
        // lastList_ starts as kOwnFrames, which the test above has already turned away, so the
        // first list asked for is really searched.
        if (list != lastList_) {
            const fix* times = keys_->times.data() + keys_->lists[list].begin;
            lastPos_ = Search(frames.size(), [times](std::size_t i) { return times[i]; });
            lastList_ = list;
        }
        return lastPos_;
    }

private:
    template <typename Time>
    KeyPos Search(std::size_t count, Time time) {
        KeyPos at;
        // An empty timeline counts as being before its first key, so callers return without
        // reading a frame.
        if (count == 0 || t < time(0)) return at;
        at.before = false;
        if (t >= time(count - 1)) {
            at.last = true;
            at.prev = count - 1;
            return at;
        }
        // The two tests above establish what the search needs: first key time <= t < last key
        // time, which also implies at least two keys.
        const std::int32_t next = QorTimelineUtil::BinarySearchBy(static_cast<std::int32_t>(count), time, t);
        at.prev = U(next - 1);
        float pf = static_cast<float>(Fraction(time(at.prev), time(U(next))));
        // NaN fails every comparison and would slip through both clamps, so it is tested by name
        // and counts as the end of the segment.
        if (pf > 1 || std::isnan(pf)) pf = 1;
        if (pf < 0) pf = 0;
        at.p = pf;
        return at;
    }

    fix Fraction(fix prev, fix next) {
        // valid_ covers the first call, when prev_ and next_ do not come from a key pair yet.
        if (!valid_ || prev_ != prev || next_ != next) {
            prev_ = prev;
            next_ = next;
            // With prev = 1, next = 3 and t = 1.5 this is 1 - (-1.5 / -2) = 0.25. The divisor is
            // not zero, because the search returns neighbours with prev <= t < next.
            p_ = fix::One - (t - next) / (prev - next);
            valid_ = true;
        }
        return p_;
    }

    const QorAnimationKeyTimes* keys_;
    std::uint32_t lastList_ = kOwnFrames;
    KeyPos lastPos_;
    fix prev_, next_, p_;
    bool valid_ = false;
};

// The position may come from a list shared with other timelines, but the easing is read from this
// timeline's own key, so timelines with equal key times share p and can still differ in k. No
// curve is evaluated before the first key or from the last key on; k stays 0 there.
template <typename K>
KeyAt Lookup(const std::vector<K>& frames, PassTime& time, std::uint32_t list) {
    const KeyPos pos = time.Find(frames, list);
    KeyAt at{pos.before, pos.last, pos.prev, 0};
    if (!pos.before && !pos.last) at.k = frames[pos.prev].GetCurvePercent(pos.p);
    return at;
}

// The key value at t: the last key's, or prev + k × (next − prev).
template <typename K, typename Get>
auto Value(const std::vector<K>& frames, const KeyAt& at, Get get) {
    // Callers must have returned on at.before already, since the frames may then be empty. The
    // last key is answered first because the blend below reads the key after prev.
    if (at.last) return get(frames[at.prev]);
    return Lerp(get(frames[at.prev]), get(frames[at.prev + 1]), at.k);
}

// The key index as attachments and draw orders take it: count at or after the last
// key, else the binary search; a wrapped track before the first key takes the last.
template <typename K>
std::int32_t HeldKey(const std::vector<K>& frames, float lastTime, float currentTime) {
    // The result is one more than the index of the held key, and 0 means that no key is held. With
    // key times 0, 1 and 2 and t = 1.5 the search returns 2, which callers read as frames[1].
    if (frames.empty()) return 0;
    fix t(currentTime);
    if (t < frames.front().time) {
        // Time that ran backwards is taken as a wrap: with a first key at 0.3, going from 0.9 to
        // 0.1 still holds the last key of the round before, while going from 0 to 0.1 holds none.
        if (!(currentTime < lastTime)) return 0;
        // The largest float taken as the largest fix (scaling it in float would overflow).
        t = fix::MaxValue;
    }
    // A single key never reaches the search below, which needs a time strictly before the last
    // key.
    if (t >= frames.back().time) return static_cast<std::int32_t>(frames.size());
    return QorTimelineUtil::BinarySearch(frames, t);
}

// fmod(v, 2π), which is v itself below one turn: the call is left for the rest.
float WithinTurn(float v) { return std::fabs(v) < TwoPi ? v : std::fmod(v, TwoPi); }

// NaN becomes 1 through its own test, as both comparisons below would be false and let it through.
float Clamp01(float v) {
    if (std::isnan(v)) return 1;
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}

}  // namespace

float QorTimelineUtil::NormalizeAnglePI2(float angle) {
    // fmod keeps the sign of the dividend, so -π/2 stays negative and needs a full turn added to
    // become 3π/2.
    const float r = std::fmod(angle, TwoPi);
    return r < 0 ? r + TwoPi : r;
}

float QorTimelineUtil::NormalizeAngle(float angle) {
    float r = std::fmod(angle, TwoPi);
    // The remainder lies within one turn either way, so a single correction is enough: 3π/2
    // becomes -π/2. Exactly π and -π both stay as they are.
    if (r > Pi) {
        r -= TwoPi;
    } else if (r < -Pi) {
        r += TwoPi;
    }
    return r;
}

namespace {

// Works out the weighted offset without touching a skeleton, so GetTranslationOffset can ask for
// it with only a mask. ApplyTranslation adds the same value to the bone.
float2 TranslationOffset(const QorTranslateTimeline& t, const QorSkeletonMask& mask, PassTime& time, std::uint32_t list,
                         float weight) {
    const KeyAt at = Lookup(t.frames, time, list);
    if (at.before) return {};
    const float a = mask.boneWeights[U(t.boneIndex)] * weight;
    const float2 v = Value(t.frames, at, [](const auto& k) { return k.offset; });
    return {a * v.x, a * v.y};
}

void ApplyTranslation(const QorTranslateTimeline& t, QorSkeleton& s, PassTime& time, std::uint32_t list, float weight) {
    if (weight == 0) return;
    // With root motion enabled, the translation of bone 0 is left out of the pose; its rotation,
    // scale and shear still apply.
    if (t.boneIndex == 0 && s.rootMotion.enabled) return;
    const float2 offset = TranslationOffset(t, s.mask, time, list, weight);
    QorBone& bone = s.bones[U(t.boneIndex)];
    // Added rather than assigned, so several tracks sum on one bone. A key offset of 10 with mask
    // 0.5 and weight 0.5 moves the bone by 2.5, and applying the same track twice would move it
    // twice.
    bone.x += offset.x;
    bone.y += offset.y;
}

// Leaves the bone itself alone and hands the angle with its weight to the bone's rotation solver
// as one step. Angles are in radians.
void ApplyRotation(const QorRotateTimeline& t, QorSkeleton& s, PassTime& time, std::uint32_t list, float weight) {
    if (weight == 0) return;
    const KeyAt at = Lookup(t.frames, time, list);
    if (at.before) return;
    float angle = 0;
    if (at.last) {
        // From the last key on, the angle is brought into [0, 2π); between keys it is passed on as
        // blended and may lie outside that range.
        angle = QorTimelineUtil::NormalizeAnglePI2(t.frames[at.prev].angle);
    } else {
        const float from = t.frames[at.prev].angle;
        // Takes the short way round between the two keys. In degrees, from 350 to 10 the
        // difference is -340, which becomes +20, so halfway gives 360 and not 180.
        float d = WithinTurn(t.frames[at.prev + 1].angle - from);
        if (d > Pi) {
            d -= TwoPi;
        } else if (d < -Pi) {
            d += TwoPi;
        }
        angle = from + at.k * d;
    }
    const float a = s.mask.boneWeights[U(t.boneIndex)] * weight;
    // A bone that is masked out adds no step at all, rather than a step of weight 0.
    if (a > 0) QorBoneRotationSolverUtil::AddRotationStep(s.boneRotationSolvers[U(t.boneIndex)], angle, a);
}

void ApplyScale(const QorScaleTimeline& t, QorSkeleton& s, PassTime& time, std::uint32_t list, float weight) {
    if (weight == 0) return;
    const KeyAt at = Lookup(t.frames, time, list);
    if (at.before) return;
    const float2 v = Value(t.frames, at, [](const auto& k) { return k.scale; });
    QorBone& bone = s.bones[U(t.boneIndex)];
    const float a = s.mask.boneWeights[U(t.boneIndex)] * weight;
    // A key scale is a factor on the setup scale, and only its difference from 1 is added. With
    // setup scale 2, key 1.5 and a = 0.5 the bone gains 0.5 × (2 × 0.5) = 0.5; a key of 1 changes
    // nothing.
    bone.scaleX += a * (bone.data->scaleX * (v.x - 1));
    bone.scaleY += a * (bone.data->scaleY * (v.y - 1));
}

void ApplyShear(const QorShearTimeline& t, QorSkeleton& s, PassTime& time, std::uint32_t list, float weight) {
    if (weight == 0) return;
    const KeyAt at = Lookup(t.frames, time, list);
    if (at.before) return;
    const float2 v = Value(t.frames, at, [](const auto& k) { return k.shear; });
    QorBone& bone = s.bones[U(t.boneIndex)];
    const float a = s.mask.boneWeights[U(t.boneIndex)] * weight;
    // Shear keys are plain offsets like translation keys, so they add up across tracks without
    // using the setup pose.
    bone.shearX += a * v.x;
    bone.shearY += a * v.y;
}

void ApplyColor(const QorColorTimeline& t, QorSkeleton& s, PassTime& time, std::uint32_t list, float weight) {
    const KeyAt at = Lookup(t.frames, time, list);
    if (at.before) return;
    const float4 v = Value(t.frames, at, [](const auto& k) { return k.color; });
    QorSlot& slot = s.slots[U(t.slotIndex)];
    // Slots have no mask weight of their own and take that of the bone they hang on.
    const float c = s.mask.boneWeights[U(slot.data->boneIndex)] * weight;
    float4& m = slot.multiplyColor;
    // Below full weight, the key's difference from the setup color is added to the current one:
    // setup 1, key 0.2 and c = 0.5 take a channel from 1 to 0.6. At full weight the key replaces
    // whatever earlier tracks left there.
    if (c < 1) {
        const float4& setup = slot.data->multiplyColor;
        m = {m.x + (v.x - setup.x) * c, m.y + (v.y - setup.y) * c, m.z + (v.z - setup.z) * c,
             m.w + (v.w - setup.w) * c};
    } else {
        m = v;
    }
    // Summed differences from several tracks can leave the range, so the color is clamped after
    // each timeline.
    m = {Clamp01(m.x), Clamp01(m.y), Clamp01(m.z), Clamp01(m.w)};
}

// Adds weighted vertex offsets to the slot's deform, but only while the slot shows the very
// attachment this timeline was made for. The attachment timelines therefore have to run before it.
void ApplyDeform(const QorDeformTimeline& t, QorSkeleton& s, PassTime& time, std::uint32_t list, float weight) {
    QorSlot& slot = s.slots[U(t.slotIndex)];
    const QorSkinData* skin = s.data->defaultSkin();
    const QorAttachmentData* target = skin->slotAttachments[U(t.attachmentIndex)].slotAttachment.attachment.get();
    // The null test is needed on its own, since an empty slot and a missing attachment would
    // compare equal.
    if (slot.attachment != target || !target) return;
    const KeyAt at = Lookup(t.frames, time, list);
    if (at.before) return;
    const auto count = static_cast<std::size_t>(target->vertexCount());
    // One scratch per thread, so parallel players never share it.
    thread_local std::vector<float3> scratch;
    // From the last key on, the key's vertices are read in place and the scratch is not filled.
    // Either way, a key must hold at least count vertices.
    const std::vector<float3>* key = &t.frames[at.prev].deform;
    if (!at.last) {
        const auto& from = t.frames[at.prev].deform;
        const auto& to = t.frames[at.prev + 1].deform;
        scratch.resize(count);
        for (std::size_t i = 0; i < count; ++i) {
            scratch[i] = {Lerp(from[i].x, to[i].x, at.k), Lerp(from[i].y, to[i].y, at.k),
                          Lerp(from[i].z, to[i].z, at.k)};
        }
        key = &scratch;
    }
    // Only grows, so entries beyond count keep their values. Added entries must start from zero
    // for the sums below.
    if (slot.deform.size() < count) slot.deform.resize(count);
    const float a = s.mask.boneWeights[U(slot.data->boneIndex)] * weight;
    const QorAttachmentData* geometry = target;
    // A linked mesh has its vertices in the mesh it refers to, so the unweighted test has to look
    // at that one.
    if (const auto* linked = dynamic_cast<const QorLinkedMeshAttachmentData*>(target))
        geometry = linked->meshAttachmentData.get();
    const auto* mesh = dynamic_cast<const QorUnweightedMeshAttachmentData*>(geometry);
    for (std::size_t i = 0; i < count; ++i) {
        float3 k = (*key)[i];
        // Keys of an unweighted mesh hold whole vertex positions, so the mesh's own vertex is
        // subtracted to get an offset: vertex 4, key 6 and a = 0.5 add 1. For other attachments
        // the key values are used as offsets directly.
        if (mesh) k = {k.x - mesh->vertices[i].x, k.y - mesh->vertices[i].y, k.z - mesh->vertices[i].z};
        float3& d = slot.deform[i];
        d = {d.x + a * k.x, d.y + a * k.y, d.z + a * k.z};
    }
}

void ApplyIkConstraint(const QorIkConstraintTimeline& t, QorSkeleton& s, PassTime& time, std::uint32_t list,
                       float weight) {
    if (weight == 0) return;
    QorIkConstraint& c = s.ikConstraints[U(t.ikConstraintIndex)];
    const std::int32_t target = c.data->targetBoneIndex;
    // An inactive target bone leaves the whole constraint as it was.
    if (!s.bones[U(target)].active) return;
    const KeyAt at = Lookup(t.frames, time, list);
    if (at.before) return;
    const float m = s.mask.boneWeights[U(target)];
    const float mix = Value(t.frames, at, [](const auto& k) { return k.mix; });
    const float softness = Value(t.frames, at, [](const auto& k) { return k.softness; });
    // Assigned, not added: of several tracks that key this constraint, the last one applied with a
    // nonzero weight decides, with its value already scaled by its own weight.
    c.mix = mix * m * weight;
    c.softness = softness * m * weight;
    // These settings cannot be blended, so they step: the key at prev holds until the next key is
    // reached, whatever k is.
    const auto& held = t.frames[at.prev];
    c.bendDirection = held.bendDirection;
    c.compress = held.compress;
    c.stretch = held.stretch;
}

void ApplyTransformConstraint(const QorTransformConstraintTimeline& t, QorSkeleton& s, PassTime& time,
                              std::uint32_t list, float weight) {
    if (weight == 0) return;
    QorTransformConstraint& c = s.transformConstraints[U(t.transformConstraintIndex)];
    const std::int32_t target = c.data->targetBoneIndex;
    if (!s.bones[U(target)].active) return;
    // Before the first key, all four mixes keep their earlier values; afterwards they are
    // overwritten together.
    const KeyAt at = Lookup(t.frames, time, list);
    if (at.before) return;
    // value * m * w from the left, as for IK: (m * w) first rounds differently.
    const float m = s.mask.boneWeights[U(target)];
    c.rotateMix = Value(t.frames, at, [](const auto& k) { return k.rotateMix; }) * m * weight;
    c.translateMix = Value(t.frames, at, [](const auto& k) { return k.translateMix; }) * m * weight;
    c.scaleMix = Value(t.frames, at, [](const auto& k) { return k.scaleMix; }) * m * weight;
    c.shearMix = Value(t.frames, at, [](const auto& k) { return k.shearMix; }) * m * weight;
}

void ApplyPathConstraintSpacing(const QorPathConstraintSpacingTimeline& t, QorSkeleton& s, PassTime& time,
                                std::uint32_t list, float weight) {
    if (weight == 0) return;
    const KeyAt at = Lookup(t.frames, time, list);
    if (at.before) return;
    // No bone mask enters for path constraints, and the earlier value is not blended in: a key of
    // 10 at weight 0.5 sets 5.
    s.pathConstraints[U(t.pathConstraintIndex)].spacing =
        Value(t.frames, at, [](const auto& k) { return k.spacing; }) * weight;
}

void ApplyPathConstraintPosition(const QorPathConstraintPositionTimeline& t, QorSkeleton& s, PassTime& time,
                                 std::uint32_t list, float weight) {
    if (weight == 0) return;
    const KeyAt at = Lookup(t.frames, time, list);
    if (at.before) return;
    // Overwrites as spacing does, so a partial weight pulls the position towards 0 and not towards
    // its previous value.
    s.pathConstraints[U(t.pathConstraintIndex)].position =
        Value(t.frames, at, [](const auto& k) { return k.position; }) * weight;
}

void ApplyPathConstraintMix(const QorPathConstraintMixTimeline& t, QorSkeleton& s, PassTime& time, std::uint32_t list,
                            float weight) {
    if (weight == 0) return;
    const KeyAt at = Lookup(t.frames, time, list);
    if (at.before) return;
    QorPathConstraint& c = s.pathConstraints[U(t.pathConstraintIndex)];
    // Both mixes come from the same lookup and so share one eased fraction.
    c.rotateMix = Value(t.frames, at, [](const auto& k) { return k.rotateMix; }) * weight;
    c.translateMix = Value(t.frames, at, [](const auto& k) { return k.translateMix; }) * weight;
}

// One timeline applied on its own: a pass of its own.
template <typename T, typename Subject, typename Apply>
auto Alone(Apply apply, const T& timeline, Subject& subject, float currentTime, float weight) {
    // Without key-time lists, the search reads the timeline's own frames, and nothing found here
    // is reused by another call. A caller with many timelines of one animation shares more work
    // through UpdateBlendableTimelines.
    PassTime time(currentTime);
    return apply(timeline, subject, time, kOwnFrames, weight);
}

}  // namespace

float2 QorTimelineUtil::GetTranslationOffset(const QorTranslateTimeline& t, const QorSkeletonMask& mask,
                                             float currentTime, float weight) {
    return Alone(TranslationOffset, t, mask, currentTime, weight);
}

void QorTimelineUtil::UpdateTranslation(const QorTranslateTimeline& t, QorSkeleton& s, float currentTime,
                                        float weight) {
    Alone(ApplyTranslation, t, s, currentTime, weight);
}

void QorTimelineUtil::UpdateRotation(const QorRotateTimeline& t, QorSkeleton& s, float currentTime, float weight) {
    Alone(ApplyRotation, t, s, currentTime, weight);
}

void QorTimelineUtil::UpdateScale(const QorScaleTimeline& t, QorSkeleton& s, float currentTime, float weight) {
    Alone(ApplyScale, t, s, currentTime, weight);
}

void QorTimelineUtil::UpdateShear(const QorShearTimeline& t, QorSkeleton& s, float currentTime, float weight) {
    Alone(ApplyShear, t, s, currentTime, weight);
}

void QorTimelineUtil::UpdateColor(const QorColorTimeline& t, QorSkeleton& s, float currentTime, float weight) {
    Alone(ApplyColor, t, s, currentTime, weight);
}

void QorTimelineUtil::UpdateDeform(const QorDeformTimeline& t, QorSkeleton& s, float currentTime, float weight) {
    Alone(ApplyDeform, t, s, currentTime, weight);
}

void QorTimelineUtil::UpdateIkConstraint(const QorIkConstraintTimeline& t, QorSkeleton& s, float currentTime,
                                         float weight) {
    Alone(ApplyIkConstraint, t, s, currentTime, weight);
}

void QorTimelineUtil::UpdateTransformConstraint(const QorTransformConstraintTimeline& t, QorSkeleton& s,
                                                float currentTime, float weight) {
    Alone(ApplyTransformConstraint, t, s, currentTime, weight);
}

void QorTimelineUtil::UpdatePathConstraintSpacing(const QorPathConstraintSpacingTimeline& t, QorSkeleton& s,
                                                  float currentTime, float weight) {
    Alone(ApplyPathConstraintSpacing, t, s, currentTime, weight);
}

void QorTimelineUtil::UpdatePathConstraintPosition(const QorPathConstraintPositionTimeline& t, QorSkeleton& s,
                                                   float currentTime, float weight) {
    Alone(ApplyPathConstraintPosition, t, s, currentTime, weight);
}

void QorTimelineUtil::UpdatePathConstraintMix(const QorPathConstraintMixTimeline& t, QorSkeleton& s, float currentTime,
                                              float weight) {
    Alone(ApplyPathConstraintMix, t, s, currentTime, weight);
}

void QorTimelineUtil::UpdateAttachment(const QorAttachmentTimeline& t, QorSkeleton& s, float lastTime,
                                       float currentTime) {
    // Needs the previous time as well, so that a loop landing before the first key keeps the last
    // key's attachment. The index is one too high, hence the - 1 below, and 0 leaves the slot
    // alone.
    const std::int32_t index = HeldKey(t.frames, lastTime, currentTime);
    if (index == 0) return;
    QorSlotUtil::SetAttachment(s.slots[U(t.slotIndex)], s, t.frames[U(index - 1)].attachmentIndex);
}

void QorTimelineUtil::UpdateDrawOrder(const QorDrawOrderTimeline& t, QorSkeleton& s, float currentTime) {
    // The current time is passed as the last time too, so the wrap case cannot occur: before the
    // first key the draw order stays unchanged.
    const std::int32_t index = HeldKey(t.frames, currentTime, currentTime);
    if (index == 0) return;
    const std::vector<std::int32_t>& order = t.frames[U(index - 1)].drawOrder;
    s.drawOrder.clear();
    // A key with an empty order means the slots' own order, written out as 0, 1, 2 and so on.
    if (order.empty()) {
        for (std::size_t i = 0; i < s.slots.size(); ++i) s.drawOrder.push_back(static_cast<std::int32_t>(i));
    } else {
        s.drawOrder.insert(s.drawOrder.end(), order.begin(), order.end());
    }
}

void QorTimelineUtil::MarkBone(const QorBoneTimeline& t, QorSkeletonMask& mask, float affection) {
    // Overwrites the affection, so the last mark on a bone stands.
    mask.boneAffections[U(t.boneIndex)] = affection;
}

// ---- Track passes ----

namespace {
const QorAnimationData* AnimationOf(const QorTrack& track, const QorSkeleton& skeleton) {
    // Gives null for a track without an animation or a skeleton without data, and the passes then
    // do nothing. An index of 0 or more is not compared with the number of animations, so it must
    // be valid for this skeleton's data.
    if (track.animationIndex < 0 || !skeleton.data) return nullptr;
    return &skeleton.data->animations[U(track.animationIndex)];
}
}  // namespace

void QorTrackUtil::UpdateAllSkeletonTimelines(const QorTrack& track, QorSkeleton& skeleton) {
    // Attachments go first because ApplyDeform compares its target with the attachment the slot
    // shows at that moment.
    UpdateAttachmentTimelines(track, skeleton);
    UpdateBlendableTimelines(track, skeleton);
    UpdateDrawOrderTimelines(track, skeleton);
}

void QorTrackUtil::UpdateAttachmentTimelines(const QorTrack& track, QorSkeleton& skeleton) {
    const QorAnimationData* a = AnimationOf(track, skeleton);
    // The weight only switches this pass on or off. Any nonzero weight, however small, sets the
    // attachments in full.
    if (!a || track.weight == fix::Zero) return;
    const auto last = static_cast<float>(track.lastTime), current = static_cast<float>(track.currentTime);
    for (const auto& t : a->attachmentTimelines) QorTimelineUtil::UpdateAttachment(t, skeleton, last, current);
}

void QorTrackUtil::UpdateBlendableTimelines(const QorTrack& track, QorSkeleton& skeleton) {
    const QorAnimationData* a = AnimationOf(track, skeleton);
    if (!a || track.weight == fix::Zero) return;
    const QorAnimationKeyTimes& keys = a->keyTimes.Get(*a);
    // One PassTime serves every timeline below, so a position found for one kind, such as
    // rotation, is reused by the next timeline with the same key-time list.
    PassTime t(static_cast<float>(track.currentTime), &keys);
    const auto w = static_cast<float>(track.weight);
    // lists[i] names the key-time list of timelines[i]. A timeline without an entry there falls
    // back to searching its own frames.
    const auto each = [&](auto apply, const auto& timelines, const std::vector<std::uint32_t>& lists) {
        for (std::size_t i = 0; i < timelines.size(); ++i)
            apply(timelines[i], skeleton, t, i < lists.size() ? lists[i] : kOwnFrames, w);
    };
    each(ApplyColor, a->colorTimelines, keys.color);
    each(ApplyTranslation, a->translateTimelines, keys.translate);
    each(ApplyRotation, a->rotateTimelines, keys.rotate);
    each(ApplyScale, a->scaleTimelines, keys.scale);
    each(ApplyShear, a->shearTimelines, keys.shear);
    each(ApplyIkConstraint, a->ikConstraintTimelines, keys.ik);
    each(ApplyTransformConstraint, a->transformConstraintTimelines, keys.transform);
    each(ApplyPathConstraintSpacing, a->pathConstraintSpacingTimelines, keys.spacing);
    each(ApplyPathConstraintPosition, a->pathConstraintPositionTimelines, keys.position);
    each(ApplyPathConstraintMix, a->pathConstraintMixTimelines, keys.mix);
    each(ApplyDeform, a->deformTimelines, keys.deform);
}

void QorTrackUtil::UpdateDrawOrderTimelines(const QorTrack& track, QorSkeleton& skeleton) {
    const QorAnimationData* a = AnimationOf(track, skeleton);
    // As with attachments, the weight only decides whether the order applies; it is not blended.
    if (!a || track.weight == fix::Zero) return;
    const auto t = static_cast<float>(track.currentTime);
    for (const auto& x : a->drawOrderTimelines) QorTimelineUtil::UpdateDrawOrder(x, skeleton, t);
}

void QorTrackUtil::MarkMask(const QorTrack& track, QorSkeleton& skeleton, fix affection) {
    const QorAnimationData* a = AnimationOf(track, skeleton);
    // The weight is not tested here, so a track at weight 0 still marks its bones, unlike in the
    // passes above.
    if (!a) return;
    const auto f = static_cast<float>(affection);
    for (const auto& x : a->translateTimelines) QorTimelineUtil::MarkBone(x, skeleton.mask, f);
    for (const auto& x : a->rotateTimelines) QorTimelineUtil::MarkBone(x, skeleton.mask, f);
    for (const auto& x : a->scaleTimelines) QorTimelineUtil::MarkBone(x, skeleton.mask, f);
    for (const auto& x : a->shearTimelines) QorTimelineUtil::MarkBone(x, skeleton.mask, f);
}

}  // namespace qor
