// The constraint solves of the world-transform pass: IK, transform and path.
#include <cmath>

#include "animation/model/qor_float_math.h"
#include "animation/model/qor_skeleton_util.h"

namespace qor {

namespace {

using floatconst::Pi;
using floatconst::Quarter;
using floatconst::TwoPi;

// Curve fractions, bone lengths and gaps below this are treated as zero, which keeps them out of
// divisions and angle computations that need a real length.
constexpr float kPathEpsilon = 0.00001f;
// Values for prevCurve, which remembers whose control points are loaded. They are negative so that
// they cannot equal a curve index.
constexpr std::int32_t kNone = -1, kBefore = -2, kAfter = -3;

std::size_t U(std::int32_t i) { return static_cast<std::size_t>(i); }

// One correction only.
float Wrap(float r) {
    // Enough for angles within three half turns of zero, such as the difference of two atan2
    // results: 3.5 becomes about -2.78.
    if (r > Pi) return r - TwoPi;
    if (r < -Pi) return r + TwoPi;
    return r;
}

// Into (-π, π] by whole turns.
float WholeTurns(float r) { return r - TwoPi * std::ceil(r / TwoPi - 0.5f); }

// Turns both axes of the bone's world matrix, the columns (a, c) and (b, d), by r radians and
// leaves its world position alone. The old values are copied first because each new entry needs
// two of them.
void Rotate(QorBone& bone, float r) {
    const float cos = QorCos(r), sin = QorSin(r);
    const float a = bone.a, b = bone.b, c = bone.c, d = bone.d;
    bone.a = cos * a - sin * c;
    bone.b = cos * b - sin * d;
    bone.c = sin * a + cos * c;
    bone.d = sin * b + cos * d;
}

// ---- Transform constraint ----

struct TransformSolve {
    QorSkeleton& skeleton;
    const QorTransformConstraint& constraint;
    const QorTransformConstraintData& data;
    QorBone& target;

    // The world modes and the path solve write the world matrix directly and clear appliedValid.
    // The local modes work on the applied values, so these have to be brought up to date before
    // they are read.
    void RefreshApplied(QorBone& bone) const {
        if (!bone.appliedValid) QorBoneUtil::UpdateAppliedTransform(skeleton, bone);
    }

    template <typename Fn>
    void EachLocal(Fn&& fn) const {
        // The target is refreshed before the loop because fn reads its applied values for each
        // bone.
        RefreshApplied(target);
        for (std::int32_t i : data.boneIndices) {
            QorBone& bone = skeleton.bones[U(i)];
            RefreshApplied(bone);
            fn(bone);
        }
    }

    // Adds the target's local values plus the offsets, weighted by the mixes, to the bone's own. A
    // mix of 0 leaves that part of the bone unchanged, and the world matrix is then rebuilt from
    // the result.
    void RelativeLocal() const {
        const QorTransformConstraint& c = constraint;
        EachLocal([&](QorBone& bone) {
            float rotation = bone.appliedRotation;
            if (c.rotateMix != 0) rotation += c.rotateMix * (target.appliedRotation + data.offsetRotation);
            float x = bone.appliedX, y = bone.appliedY;
            if (c.translateMix != 0) {
                x += c.translateMix * (target.appliedX + data.offsetX);
                y += c.translateMix * (target.appliedY + data.offsetY);
            }
            float scaleX = bone.appliedScaleX, scaleY = bone.appliedScaleY;
            if (c.scaleMix != 0) {
                // Taking 1 off makes a target scale of 1 neutral. With bone scale 2, target scale
                // 1.5, no offset and mix 0.5, the factor is 0.5 * 0.5 + 1 = 1.25 and the new scale
                // is 2.5.
                scaleX *= c.scaleMix * (target.appliedScaleX - 1 + data.offsetScaleX) + 1;
                scaleY *= c.scaleMix * (target.appliedScaleY - 1 + data.offsetScaleY) + 1;
            }
            float shearY = bone.appliedShearY;
            if (c.shearMix != 0) shearY += c.shearMix * (target.appliedShearY + data.offsetShearY);
            QorBoneUtil::UpdateWorldTransform(bone, skeleton, x, y, rotation, scaleX, scaleY, bone.appliedShearX,
                                              shearY);
        });
    }

    // Moves the bone's local values toward the target's values plus offsets; for position, a mix
    // of 1 lands exactly on them and 0.5 goes halfway.
    void AbsoluteLocal() const {
        const QorTransformConstraint& c = constraint;
        EachLocal([&](QorBone& bone) {
            float rotation = bone.appliedRotation;
            if (c.rotateMix != 0) {
                // Whole turns are removed before mixing so the bone takes the short way round.
                // From 3 to a target at -3 the difference of -6 becomes about 0.28, a small turn
                // across the half-turn mark.
                const float r = WholeTurns(target.appliedRotation - rotation + data.offsetRotation);
                rotation += r * c.rotateMix;
            }
            float x = bone.appliedX, y = bone.appliedY;
            if (c.translateMix != 0) {
                x += (target.appliedX - x + data.offsetX) * c.translateMix;
                y += (target.appliedY - y + data.offsetY) * c.translateMix;
            }
            float scaleX = bone.appliedScaleX, scaleY = bone.appliedScaleY;
            // The mixed value is the bone's new local scale, not a factor on the old one
            // (dividing by the old scale, as the world modes do for their matrix, would
            // give 1.5 for scale 2, target 3 and mix 1). A zero scale stays zero.
            if (c.scaleMix != 0) {
                if (scaleX != 0) scaleX += (target.appliedScaleX - scaleX + data.offsetScaleX) * c.scaleMix;
                if (scaleY != 0) scaleY += (target.appliedScaleY - scaleY + data.offsetScaleY) * c.scaleMix;
            }
            float shearY = bone.appliedShearY;
            if (c.shearMix != 0) {
                const float r = WholeTurns(target.appliedShearY - shearY + data.offsetShearY);
                shearY += r * c.shearMix;
            }
            QorBoneUtil::UpdateWorldTransform(bone, skeleton, x, y, rotation, scaleX, scaleY, bone.appliedShearX,
                                              shearY);
        });
    }

    // Changes the bones' world matrices in place, without going through local values. Rotation,
    // scale and shear run in this order on the same matrix, so each later step measures the axes
    // the earlier ones have left.
    void World(bool relative) const {
        const QorTransformConstraint& c = constraint;
        const float ta = target.a, tb = target.b, tc = target.c, td = target.d;
        // A negative determinant means that the target is mirrored. The rotation and shear offsets
        // then change sign so that they turn the same way relative to the mirrored axes.
        const float reflect = ta * td - tb * tc > 0 ? 1.0f : -1.0f;
        const float offsetRotation = data.offsetRotation * reflect;
        const float offsetShearY = data.offsetShearY * reflect;
        for (std::int32_t i : data.boneIndices) {
            QorBone& bone = skeleton.bones[U(i)];
            bool modified = false;
            if (c.rotateMix != 0) {
                // Relative mode turns the bone by the target's world angle itself; absolute mode
                // turns it by the difference between the two X axis angles. Wrap runs before the
                // mix is applied, so a partial mix follows the wrapped turn.
                float r = QorAtan2(tc, ta) + offsetRotation;
                if (!relative) r = QorAtan2(tc, ta) - QorAtan2(bone.c, bone.a) + offsetRotation;
                Rotate(bone, Wrap(r) * c.rotateMix);
                modified = true;
            }
            if (c.translateMix != 0) {
                float tx = 0, ty = 0;
                // tx and ty are the offset point carried from the target's space to world space.
                // Relative mode adds that position as a shift, while absolute mode moves the bone
                // toward it.
                QorBoneUtil::LocalToWorld(target, data.offsetX, data.offsetY, tx, ty);
                if (relative) {
                    bone.worldX += tx * c.translateMix;
                    bone.worldY += ty * c.translateMix;
                } else {
                    bone.worldX += (tx - bone.worldX) * c.translateMix;
                    bone.worldY += (ty - bone.worldY) * c.translateMix;
                }
                modified = true;
            }
            // Unlike the local modes, which test for non-zero, a negative scale or shear mix does
            // nothing here.
            if (c.scaleMix > 0) {
                if (relative) {
                    // The length of a matrix column is the world scale of that axis. A target
                    // length of 3 with no offset and mix 0.5 gives (3 - 1) * 0.5 + 1 = 2 as the
                    // factor on the bone's X axis.
                    float s = (QorSqrt(ta * ta + tc * tc) - 1 + data.offsetScaleX) * c.scaleMix + 1;
                    bone.a *= s;
                    bone.c *= s;
                    s = (QorSqrt(tb * tb + td * td) - 1 + data.offsetScaleY) * c.scaleMix + 1;
                    bone.b *= s;
                    bone.d *= s;
                } else {
                    float s = QorSqrt(bone.a * bone.a + bone.c * bone.c);
                    // s turns from the axis length into the factor that is applied to it. Length
                    // 2, target 3 and mix 0.5 give 2.5 / 2 = 1.25. An axis of length zero skips
                    // the division and stays zero.
                    if (s != 0) s = (s + (QorSqrt(ta * ta + tc * tc) - s + data.offsetScaleX) * c.scaleMix) / s;
                    bone.a *= s;
                    bone.c *= s;
                    s = QorSqrt(bone.b * bone.b + bone.d * bone.d);
                    if (s != 0) s = (s + (QorSqrt(tb * tb + td * td) - s + data.offsetScaleY) * c.scaleMix) / s;
                    bone.b *= s;
                    bone.d *= s;
                }
                modified = true;
            }
            if (c.shearMix > 0) {
                // Shear turns the Y axis alone: its angle changes, its length s is put back and
                // the X axis stays where it is.
                const float b = bone.b, d = bone.d;
                const float by = QorAtan2(d, b);
                float r = 0;
                if (relative) {
                    r = Wrap(QorAtan2(td, tb) - QorAtan2(tc, ta));
                    r = by + (r - Quarter + offsetShearY) * c.shearMix;
                } else {
                    // Compares the angle between the axes on the target with the same angle on the
                    // bone, so the shear moves toward the target's whatever way the two bones are
                    // turned.
                    r = Wrap(QorAtan2(td, tb) - QorAtan2(tc, ta) - (by - QorAtan2(bone.c, bone.a)));
                    r = by + (r + offsetShearY) * c.shearMix;
                }
                const float s = QorSqrt(b * b + d * d);
                bone.b = QorCos(r) * s;
                bone.d = QorSin(r) * s;
                modified = true;
            }
            // Bones that no mix touched keep their valid applied values and need no recomputation
            // later.
            if (modified) bone.appliedValid = false;
        }
    }
};

// ---- Path constraint ----

struct PathSolve {
    QorSkeleton& skeleton;
    QorPathConstraint& constraint;
    const QorPathAttachmentData& path;
    const QorSlot& slot;

    // count/2 points from vertex start/2, written stride apart from offset.
    void ComputeWorldVertices(std::int32_t start, std::int32_t count, std::vector<float>& world, std::int32_t offset,
                              std::int32_t stride) const {
        const std::vector<float3>& deform = slot.deform;
        // start and count are in floats, two per vertex. Start 2, count 8, offset 0 and stride 2
        // write the vertices 1 to 4 into world[0] to world[7].
        std::size_t v = U(start / 2);
        const std::size_t end = U(offset) + U(count / 2) * U(stride);
        if (const auto* u = dynamic_cast<const IQorUnweightedAttachmentData*>(&path)) {
            // Unweighted vertices all lie in the space of the slot's bone. A deform entry here
            // replaces the vertex, whereas in the weighted case below it is added to it.
            const QorBone& bone = skeleton.bones[U(slot.data->boneIndex)];
            const std::vector<float3>& vertices = u->allVertices();
            for (std::size_t w = U(offset); w < end; w += U(stride), ++v) {
                // A deform list of another attachment may be shorter; its missing entries are not read.
                const float3 p = QorBoneUtil::TransformVertex(bone, v < deform.size() ? deform[v] : vertices[v]);
                world[w] = p.x;
                world[w + 1] = p.y;
            }
            return;
        }
        const auto& affections = dynamic_cast<const IQorWeightedAttachmentData&>(path).allAffections();
        std::size_t f = 0;
        // The deform list of a weighted path has one entry per bone affection, not per vertex, so
        // the affections of the skipped vertices are counted first. With 2, 1 and 3 affections,
        // vertex 2 begins at deform entry 3.
        for (std::size_t i = 0; i < v; ++i) f += affections[i].boneAffections.size();
        for (std::size_t w = U(offset); w < end; w += U(stride), ++v) {
            float wx = 0, wy = 0;
            for (const QorVertexBoneAffection& a : affections[v].boneAffections) {
                float3 vertex = a.vertex;
                if (f < deform.size()) {
                    vertex = {vertex.x + deform[f].x, vertex.y + deform[f].y, vertex.z + deform[f].z};
                }
                ++f;
                const float3 p = QorBoneUtil::TransformVertex(skeleton.bones[U(a.boneIndex)], vertex);
                // The vertex is the weighted sum of its position under each bone. The weights are
                // used as they are, without being normalised.
                wx += a.weight * p.x;
                wy += a.weight * p.y;
            }
            world[w] = wx;
            world[w + 1] = wy;
        }
    }

    // Extends the path backwards in a straight line from its first point, using the direction to
    // the second. p is negative here: points (0, 0) and (10, 0) with p = -3 give (-3, 0) and angle
    // 0. Output is always x, y and angle.
    static void AddBeforePosition(float p, const float* temp, std::size_t i, float* output, std::size_t o) {
        const float x1 = temp[i], y1 = temp[i + 1];
        const float r = QorAtan2(temp[i + 3] - y1, temp[i + 2] - x1);
        output[o] = x1 + QorCos(r) * p;
        output[o + 1] = y1 + QorSin(r) * p;
        output[o + 2] = r;
    }

    // The counterpart at the far end: p is the distance past the last point, along the line that
    // joins the control point before it to that point.
    static void AddAfterPosition(float p, const float* temp, std::size_t i, float* output, std::size_t o) {
        const float x1 = temp[i + 2], y1 = temp[i + 3];
        const float r = QorAtan2(y1 - temp[i + 1], x1 - temp[i]);
        output[o] = x1 + QorCos(r) * p;
        output[o + 1] = y1 + QorSin(r) * p;
        output[o + 2] = r;
    }

    static void AddCurvePosition(float p, float x1, float y1, float cx1, float cy1, float cx2, float cy2, float x2,
                                 float y2, float* output, std::size_t o, bool tangents) {
        // The start of the curve is written directly. A fraction that is not a number, as 0 / 0 on
        // a curve without length gives, ends here too instead of spreading into the bones.
        if (p < kPathEpsilon || std::isnan(p)) {
            output[o] = x1;
            output[o + 1] = y1;
            output[o + 2] = QorAtan2(cy1 - y1, cx1 - x1);
            return;
        }
        // A cubic Bézier curve. The four weights add up to 1; at p = 0.5 they are 0.125, 0.375,
        // 0.375 and 0.125.
        const float u = 1 - p, uu = u * u, pp = p * p, up = u * p;
        const float x = x1 * (uu * u) + cx1 * (3 * uu * p) + cx2 * (3 * u * pp) + x2 * (pp * p);
        const float y = y1 * (uu * u) + cy1 * (3 * uu * p) + cy2 * (3 * u * pp) + y2 * (pp * p);
        output[o] = x;
        output[o + 1] = y;
        // Without tangents the angle entry is left as it was, so the caller must ask for tangents
        // wherever it reads that entry.
        if (!tangents) return;
        // So near the start the difference taken below is too short to give a steady angle, so the
        // direction of the first control point is used.
        if (p < 0.001f) {
            output[o + 2] = QorAtan2(cy1 - y1, cx1 - x1);
        } else {
            // The subtracted point lies on the quadratic curve through the first three control
            // points. The step from it to the cubic point runs along the tangent.
            output[o + 2] =
                QorAtan2(y - (y1 * uu + cy1 * (2 * up) + cy2 * pp), x - (x1 * uu + cx1 * (2 * up) + cx2 * pp));
        }
    }

    // The index of the first entry not below p, never past the last one.
    static std::size_t FindAtOrAbove(const float* list, std::size_t from, std::size_t last, float p) {
        while (from < last && p > list[from]) ++from;
        return from;
    }

    // Turns a running length into the share covered of entry at. With lengths 10 and 30, p = 15 in
    // entry 1 gives (15 - 10) / (30 - 10) = 0.25.
    static float Fraction(const float* list, std::size_t at, float p) {
        return at == 0 ? p / list[0] : (p - list[at - 1]) / (list[at] - list[at - 1]);
    }

    float* ComputeWorldPositions(std::vector<float>& spaces, std::int32_t spacesCount, bool tangents,
                                 bool percentPosition, bool percentSpacing) const {
        // Three floats per point, and two more for Solve, which reads x and y of a following point
        // even in tangent mode. With two bones and two points that is entries 6 and 7, whose
        // values are then not used.
        float* output = constraint.positions.Resize(spacesCount * 3 + 2).data();
        float position = constraint.position;
        const bool closed = path.closed;
        std::int32_t verticesLength = path.worldVerticesLength;
        std::int32_t curveCount = verticesLength / 6;
        std::int32_t prevCurve = kNone;
        const std::vector<float>& pl = path.lengths;

        if (!path.constantSpeed) {
            // From here to the end of this branch curveCount is the index of the last curve, not a
            // count. Three anchors make 18 floats: an open path has the curves 0 and 1, a closed
            // one also has curve 2 back to the start.
            curveCount -= closed ? 1 : 2;
            const float pathLength = pl[U(curveCount)];
            if (percentPosition) position *= pathLength;
            if (percentSpacing) {
                for (std::int32_t i = 1; i < spacesCount; ++i) spaces[U(i)] *= pathLength;
            }
            std::vector<float>& world = constraint.world.Resize(8);
            std::size_t curve = 0;
            for (std::int32_t i = 0; i < spacesCount; ++i) {
                const std::size_t o = U(i) * 3;
                const float space = spaces[U(i)];
                position += space;
                float p = position;
                if (closed) {
                    // fmod keeps the sign of its argument, so negative positions are lifted by one
                    // length: -30 on a path of 100 becomes 70.
                    p = std::fmod(p, pathLength);
                    if (p < 0) p += pathLength;
                    // Wrapping can lead back to an earlier curve, so on a closed path the search
                    // begins again for each point.
                    curve = 0;
                } else if (p < 0) {
                    if (prevCurve != kBefore) {
                        prevCurve = kBefore;
                        // Starting at float 2 skips the incoming control point of the first anchor
                        // and loads the anchor and its outgoing control point.
                        ComputeWorldVertices(2, 4, world, 0, 2);
                    }
                    AddBeforePosition(p, world.data(), 0, output, o);
                    continue;
                } else if (p > pathLength) {
                    if (prevCurve != kAfter) {
                        prevCurve = kAfter;
                        // Loads the incoming control point of the last anchor and the anchor
                        // itself, in the order AddAfterPosition expects.
                        ComputeWorldVertices(verticesLength - 6, 4, world, 0, 2);
                    }
                    AddAfterPosition(p - pathLength, world.data(), 0, output, o);
                    continue;
                }
                curve = FindAtOrAbove(pl.data(), curve, U(curveCount), p);
                p = Fraction(pl.data(), curve, p);
                // The buffer holds the control points of one curve. Consecutive points on the same
                // curve reuse them, and prevCurve must change with each reload to keep this true.
                if (static_cast<std::int32_t>(curve) != prevCurve) {
                    prevCurve = static_cast<std::int32_t>(curve);
                    if (closed && static_cast<std::int32_t>(curve) == curveCount) {
                        // The closing curve takes its first half from the last anchor and its
                        // outgoing control point, and its second half from the start of the list,
                        // so two reads are needed.
                        ComputeWorldVertices(verticesLength - 4, 4, world, 0, 2);
                        ComputeWorldVertices(0, 4, world, 4, 2);
                    } else {
                        // A curve starts at its anchor, one vertex into the group of three. Curve
                        // 1 reads from float 8: the vertices 4 to 7, ending at the next anchor.
                        ComputeWorldVertices(static_cast<std::int32_t>(curve) * 6 + 2, 8, world, 0, 2);
                    }
                }
                // The angle is also needed where the gap before this point is nearly zero, because
                // Solve then has no direction between two points and reads the angle instead.
                AddCurvePosition(p, world[0], world[1], world[2], world[3], world[4], world[5], world[6], world[7],
                                 output, o, tangents || (i > 0 && space < kPathEpsilon));
            }
            return output;
        }

        std::vector<float>* worldList = nullptr;
        if (closed) {
            // The world list becomes a plain chain of curves that share their end points. For
            // three anchors it is 20 floats: the list from the first anchor on, the first incoming
            // control point moved to the end, and the first anchor repeated.
            verticesLength += 2;
            worldList = &constraint.world.Resize(verticesLength);
            ComputeWorldVertices(2, verticesLength - 4, *worldList, 0, 2);
            ComputeWorldVertices(0, 2, *worldList, verticesLength - 4, 2);
            (*worldList)[U(verticesLength - 2)] = (*worldList)[0];
            (*worldList)[U(verticesLength - 1)] = (*worldList)[1];
        } else {
            // An open path has one curve fewer than anchors and drops the outer control points at
            // both ends: 18 floats for three anchors become 14, and curveCount is 2. In this
            // branch it stays a count.
            curveCount--;
            verticesLength -= 4;
            worldList = &constraint.world.Resize(verticesLength);
            ComputeWorldVertices(2, verticesLength, *worldList, 0, 2);
        }
        const float* world = worldList->data();
        float* curves = constraint.curves.Resize(curveCount).data();
        float pathLength = 0;
        float x1 = world[0], y1 = world[1], cx1 = 0, cy1 = 0, cx2 = 0, cy2 = 0, x2 = 0, y2 = 0;
        for (std::int32_t i = 0; i < curveCount; ++i) {
            const std::size_t w = U(i) * 6 + 2;
            cx1 = world[w];
            cy1 = world[w + 1];
            cx2 = world[w + 2];
            cy2 = world[w + 3];
            x2 = world[w + 4];
            y2 = world[w + 5];
            // Measures the curve as four straight chords by forward differences with a step of
            // 0.25, so 0.1875 is 3 * 0.25² and 0.09375 is 6 * 0.25³. Evenly spaced points at x =
            // 0, 1, 2 and 3 give four chords of 0.75, in total 3.
            const float tmpx = (x1 - cx1 * 2 + cx2) * 0.1875f, tmpy = (y1 - cy1 * 2 + cy2) * 0.1875f;
            const float dddfx = ((cx1 - cx2) * 3 - x1 + x2) * 0.09375f, dddfy = ((cy1 - cy2) * 3 - y1 + y2) * 0.09375f;
            float ddfx = tmpx * 2 + dddfx, ddfy = tmpy * 2 + dddfy;
            float dfx = (cx1 - x1) * 0.75f + tmpx + dddfx * 0.16666667f;
            float dfy = (cy1 - y1) * 0.75f + tmpy + dddfy * 0.16666667f;
            pathLength += QorSqrt(dfx * dfx + dfy * dfy);
            dfx += ddfx;
            dfy += ddfy;
            ddfx += dddfx;
            ddfy += dddfy;
            pathLength += QorSqrt(dfx * dfx + dfy * dfy);
            dfx += ddfx;
            dfy += ddfy;
            pathLength += QorSqrt(dfx * dfx + dfy * dfy);
            dfx += ddfx + dddfx;
            dfy += ddfy + dddfy;
            pathLength += QorSqrt(dfx * dfx + dfy * dfy);
            // Running totals over the whole path, as FindAtOrAbove and Fraction need them.
            curves[i] = pathLength;
            x1 = x2;
            y1 = y2;
        }
        if (percentPosition) {
            position *= pathLength;
        } else {
            // A position given as a length refers to the stored lengths, so it is scaled to the
            // path as it is now: position 20 on a stored length of 100 becomes 30 when the path
            // measures 150.
            position *= pathLength / pl[U(curveCount - 1)];
        }
        if (percentSpacing) {
            for (std::int32_t i = 1; i < spacesCount; ++i) spaces[U(i)] *= pathLength;
        }
        float* segments = constraint.segments.data();
        const std::size_t lastSegment = QorPathConstraint::SegmentCount - 1;
        float curveLength = 0;
        std::size_t curve = 0, segment = 0;
        for (std::int32_t i = 0; i < spacesCount; ++i) {
            const std::size_t o = U(i) * 3;
            const float space = spaces[U(i)];
            position += space;
            float p = position;
            if (closed) {
                p = std::fmod(p, pathLength);
                if (p < 0) p += pathLength;
                curve = 0;
            } else if (p < 0) {
                AddBeforePosition(p, world, 0, output, o);
                continue;
            } else if (p > pathLength) {
                AddAfterPosition(p - pathLength, world, U(verticesLength - 4), output, o);
                // The last four floats of the open world list are the final control point and the
                // final anchor.
                continue;
            }
            curve = FindAtOrAbove(curves, curve, U(curveCount - 1), p);
            p = Fraction(curves, curve, p);
            if (static_cast<std::int32_t>(curve) != prevCurve) {
                prevCurve = static_cast<std::int32_t>(curve);
                // Neighbouring curves share an anchor, so curves begin 6 floats apart while 8 are
                // read.
                const std::size_t k = curve * 6;
                x1 = world[k];
                y1 = world[k + 1];
                cx1 = world[k + 2];
                cy1 = world[k + 3];
                cx2 = world[k + 4];
                cy2 = world[k + 5];
                x2 = world[k + 6];
                y2 = world[k + 7];
                // The same forward differences with a step of 0.1, so 0.03 is 3 * 0.1² and 0.006
                // is 6 * 0.1³. segments receives the running length after each of the ten chords.
                const float tmpx = (x1 - cx1 * 2 + cx2) * 0.03f, tmpy = (y1 - cy1 * 2 + cy2) * 0.03f;
                const float dddfx = ((cx1 - cx2) * 3 - x1 + x2) * 0.006f, dddfy = ((cy1 - cy2) * 3 - y1 + y2) * 0.006f;
                float ddfx = tmpx * 2 + dddfx, ddfy = tmpy * 2 + dddfy;
                float dfx = (cx1 - x1) * 0.3f + tmpx + dddfx * 0.16666667f;
                float dfy = (cy1 - y1) * 0.3f + tmpy + dddfy * 0.16666667f;
                curveLength = QorSqrt(dfx * dfx + dfy * dfy);
                segments[0] = curveLength;
                for (std::size_t j = 1; j < 8; ++j) {
                    dfx += ddfx;
                    dfy += ddfy;
                    ddfx += dddfx;
                    ddfy += dddfy;
                    curveLength += QorSqrt(dfx * dfx + dfy * dfy);
                    segments[j] = curveLength;
                }
                dfx += ddfx;
                dfy += ddfy;
                curveLength += QorSqrt(dfx * dfx + dfy * dfy);
                segments[8] = curveLength;
                dfx += ddfx + dddfx;
                dfy += ddfy + dddfy;
                curveLength += QorSqrt(dfx * dfx + dfy * dfy);
                segments[9] = curveLength;
                // The previous index belonged to another curve's table, so the search has to start
                // from the front.
                segment = 0;
            }
            // The share of the curve is turned into a length on the ten-chord measure, which
            // differs slightly from the four-chord length the share was taken from.
            p *= curveLength;
            segment = FindAtOrAbove(segments, segment, lastSegment, p);
            p = segment == 0 ? p / segments[0] : static_cast<float>(segment) + Fraction(segments, segment, p);
            // Segment index plus the share within it counts tenths of the curve parameter: segment
            // 3 and share 0.5 give 0.35. This evens out the speed along a curve whose parameter
            // does not advance evenly with length.
            AddCurvePosition(p * 0.1f, x1, y1, cx1, cy1, cx2, cy2, x2, y2, output, o,
                             tangents || (i > 0 && space < kPathEpsilon));
        }
        return output;
    }

    // Works in three steps: the gaps between the bones, the points on the path at those gaps, then
    // one pass over the bones that moves, scales and turns each. The bones must be in chain order,
    // since the pass carries the start of the next bone along.
    void Solve() {
        const QorPathConstraintData& data = *constraint.data;
        const float rotateMix = constraint.rotateMix, translateMix = constraint.translateMix;
        const bool percentSpacing = data.spacingMode == QorSpacingMode::Percent;
        const bool tangents = data.rotateMode == QorRotateMode::Tangent;
        const bool scale = data.rotateMode == QorRotateMode::ChainScale;
        const auto boneCount = static_cast<std::int32_t>(data.boneIndices.size());
        // A tangent bone needs just its own point. In the other modes each bone aims at the next
        // point, so the last bone needs one more.
        const std::int32_t spacesCount = tangents ? boneCount : boneCount + 1;
        std::vector<float>& spaces = constraint.spaces.Resize(spacesCount);
        float* lengths = nullptr;
        const float spacing = constraint.spacing;
        if (scale || !percentSpacing) {
            if (scale) lengths = constraint.lengths.Resize(boneCount).data();
            for (std::int32_t i = 0; i < spacesCount - 1; ++i) {
                const QorBone& bone = skeleton.bones[U(data.boneIndices[U(i)])];
                const float setupLength = bone.data->length;
                // A bone without length gets no gap, which also keeps setupLength from being a
                // zero divisor below.
                if (setupLength < kPathEpsilon) {
                    if (scale) lengths[i] = 0;
                    spaces[U(i) + 1] = 0;
                } else if (percentSpacing) {
                    const float x = setupLength * bone.a, y = setupLength * bone.c;
                    // With percent spacing this loop runs just for ChainScale, so lengths is set
                    // here.
                    lengths[i] = QorSqrt(x * x + y * y);
                    spaces[U(i) + 1] = spacing;
                } else {
                    const float x = setupLength * bone.a, y = setupLength * bone.c;
                    const float length = QorSqrt(x * x + y * y);
                    if (scale) lengths[i] = length;
                    // The gap follows the bone's current world scale. For setup length 10, spacing
                    // 5 and world length 20, Length mode gives 15 * 20 / 10 = 30, and the other
                    // mode handled here gives 5 * 20 / 10 = 10.
                    const float gap = data.spacingMode == QorSpacingMode::Length ? setupLength + spacing : spacing;
                    spaces[U(i) + 1] = gap * length / setupLength;
                }
            }
        } else {
            // Entry 0 stays 0 here too, so the first bone sits at the position.
            for (std::int32_t i = 1; i < spacesCount; ++i) spaces[U(i)] = spacing;
        }
        const float* positions = ComputeWorldPositions(spaces, spacesCount, tangents,
                                                       data.positionMode == QorPositionMode::Percent, percentSpacing);
        float boneX = positions[0], boneY = positions[1];
        float offsetRotation = data.offsetRotation;
        bool tip = false;
        // Only Chain without a rotation offset joins each bone to the tip of the one before; with
        // an offset the bones start at the path points.
        if (offsetRotation == 0) {
            tip = data.rotateMode == QorRotateMode::Chain;
        } else {
            const QorBone& p = skeleton.bones[U(slot.data->boneIndex)];
            // Under a mirrored slot bone the offset must turn the other way.
            if (!(p.a * p.d - p.b * p.c > 0)) offsetRotation = -offsetRotation;
        }
        for (std::int32_t i = 0; i < boneCount; ++i) {
            // The entry of the next point. The angle of the current point is therefore at o - 1
            // and that of the next one at o + 2.
            const std::size_t o = U(i) * 3 + 3;
            QorBone& bone = skeleton.bones[U(data.boneIndices[U(i)])];
            bone.worldX += (boneX - bone.worldX) * translateMix;
            bone.worldY += (boneY - bone.worldY) * translateMix;
            const float x = positions[o], y = positions[o + 1], dx = x - boneX, dy = y - boneY;
            if (scale && lengths[i] > kPathEpsilon) {
                // Stretches the X axis toward the distance to the next point: distance 15 and
                // length 10 give a factor of 1.5 at mix 1 and 1.25 at mix 0.5.
                const float s = (QorSqrt(dx * dx + dy * dy) / lengths[i] - 1) * rotateMix + 1;
                bone.a *= s;
                bone.c *= s;
            }
            // dx and dy have been taken from the old start, so the start may now move on to the
            // next point.
            boneX = x;
            boneY = y;
            if (rotateMix > 0) {
                // Read after the scaling above, because the tip computed below must include it.
                const float a = bone.a, c = bone.c;
                float r = 0;
                if (tangents) {
                    r = positions[o - 1];
                } else if (spaces[U(i) + 1] < kPathEpsilon) {
                    r = positions[o + 2];
                } else {
                    r = QorAtan2(dy, dx);
                }
                r -= QorAtan2(c, a);
                if (tip) {
                    const float cos = QorCos(r), sin = QorSin(r);
                    const float length = bone.data->length;
                    // Moves the next start from the path point toward this bone's rotated tip. At
                    // mix 1 dx cancels out and the next bone begins exactly at the tip.
                    boneX += (length * (cos * a - sin * c) - dx) * rotateMix;
                    boneY += (length * (sin * a + cos * c) - dy) * rotateMix;
                } else {
                    r += offsetRotation;
                }
                Rotate(bone, Wrap(r) * rotateMix);
            }
            // The applied values no longer match the matrix, and later readers must recompute
            // them.
            bone.appliedValid = false;
        }
    }
};

}  // namespace

// ---- IK ----

void QorIkConstraintUtil::Update(QorSkeleton& skeleton, QorIkConstraint& constraint) {
    const QorIkConstraintData& data = *constraint.data;
    const QorBone& target = skeleton.bones[U(data.targetBoneIndex)];
    // One bone is aimed, two are bent like an arm. Any other number of bones leaves the skeleton
    // unchanged.
    if (data.boneIndices.size() == 1) {
        Update(skeleton, constraint, data.boneIndices[0], target.worldX, target.worldY, constraint.compress,
               constraint.stretch, data.uniform, constraint.mix);
    } else if (data.boneIndices.size() == 2) {
        Update(skeleton, constraint, data.boneIndices[0], data.boneIndices[1], target.worldX, target.worldY,
               constraint.bendDirection, constraint.stretch, constraint.softness, constraint.mix);
    }
}

// Finds the turn that points the bone's X axis at the target and applies the share alpha of it.
// The bone must have a parent, as the target is brought into the parent's space.
void QorIkConstraintUtil::Update(QorSkeleton& skeleton, QorIkConstraint&, std::int32_t boneIndex, float targetX,
                                 float targetY, bool compress, bool stretch, bool uniform, float alpha) {
    QorBone& bone = skeleton.bones[U(boneIndex)];
    const QorBone& p = skeleton.bones[U(bone.data->parentIndex)];
    float pa = p.a, pb = p.b, pc = p.c, pd = p.d;
    const float sx0 = skeleton.scale.x, sy0 = skeleton.scale.y;
    // Collects the change in rotation, not the final angle: what the bone already has is taken off
    // first and the direction to the target is added further down.
    float rotationIK = -bone.appliedShearX - bone.appliedRotation;
    float tx = 0, ty = 0;
    const QorTransformMode mode = bone.data->transformMode;
    if (mode == QorTransformMode::OnlyTranslation) {
        tx = targetX - bone.worldX;
        ty = targetY - bone.worldY;
    } else {
        if (mode == QorTransformMode::NoRotationOrReflection) {
            rotationIK += QorAtan2(pc, pa);
            // This mode ignores the parent's rotation and mirroring, so the parent's Y axis is
            // rebuilt at a right angle to its X axis. With skeleton scale 1, pa = 2, pd = -3 and
            // the others 0, s is 6 / 4 = 1.5 and pd becomes 3.
            const float s = std::fabs(pa * pd - pb * pc) / (pa * pa + pc * pc);
            pb = sx0 * (s * (-pc / sy0));
            pd = sy0 * (s * (pa / sx0));
        }
        const float x = targetX - p.worldX, y = targetY - p.worldY;
        const float det = pa * pd - pb * pc;
        tx = (pd * x - pb * y) / det - bone.appliedX;
        ty = (pa * y - pc * x) / det - bone.appliedY;
    }
    rotationIK += QorAtan2(ty, tx);
    // A negative X scale makes the bone point backwards, so it needs half a turn more.
    if (bone.appliedScaleX < 0) rotationIK += Pi;
    rotationIK = Wrap(rotationIK);
    float sx = bone.appliedScaleX, sy = bone.appliedScaleY;
    if (compress || stretch) {
        if (mode == QorTransformMode::NoScale || mode == QorTransformMode::NoScaleOrReflection) {
            // These modes do not take on the parent's scale, so the distance is measured in world
            // units to match the bone's length.
            tx = targetX - bone.worldX;
            ty = targetY - bone.worldY;
        }
        const float b = bone.data->length * sx, dd = QorSqrt(tx * tx + ty * ty);
        // The stretch test needs a lower bound on b because b divides below. Compression needs
        // none: dd is not negative, so dd < b already means b is positive.
        if ((compress && dd < b) || (stretch && b > 0.0001f && dd > b)) {
            // Bone length 10, distance 15 and alpha 0.5 give a factor of 1.25, half of the way to
            // the target.
            const float s = (dd / b - 1) * alpha + 1;
            sx *= s;
            if (uniform) sy *= s;
        }
    }
    QorBoneUtil::UpdateWorldTransform(bone, skeleton, bone.appliedX, bone.appliedY,
                                      bone.appliedRotation + rotationIK * alpha, sx, sy, bone.appliedShearX,
                                      bone.appliedShearY);
}

// Solves the triangle of parent, child and target in the space of the parent's own parent. Signs
// and offsets are taken out first, the angles a1 and a2 are found for positive lengths, and the
// removed parts are put back at the end. bendDir, 1 or -1, picks the side of the elbow.
void QorIkConstraintUtil::Update(QorSkeleton& skeleton, QorIkConstraint& constraint, std::int32_t parentBoneIndex,
                                 std::int32_t childBoneIndex, float targetX, float targetY, std::int32_t bendDir,
                                 bool stretch, float softness, float alpha) {
    QorBone& parent = skeleton.bones[U(parentBoneIndex)];
    QorBone& child = skeleton.bones[U(childBoneIndex)];
    if (alpha == 0) {
        QorBoneUtil::UpdateWorldTransform(child, skeleton);
        return;
    }
    if (!parent.appliedValid) QorBoneUtil::UpdateWorldTransform(parent, skeleton);
    if (!child.appliedValid) QorBoneUtil::UpdateWorldTransform(child, skeleton);
    const float px = parent.appliedX, py = parent.appliedY;
    float psx = parent.appliedScaleX, psy = parent.appliedScaleY, csx = child.appliedScaleX;
    const float cx = child.appliedX;
    // Keeps the signed scale for the final transform, since psx is made positive below.
    float sx = psx;
    float os1 = 0, os2 = 0, s2 = 1;
    // Negative scales become half turns in os1 and os2. s2 is -1 when exactly one of the parent's
    // scales is negative, that is when the parent mirrors the child; two negative ones cancel out.
    if (psx < 0) {
        psx = -psx;
        os1 = Pi;
        s2 = -1;
    }
    if (psy < 0) {
        psy = -psy;
        s2 = -s2;
    }
    if (csx < 0) {
        csx = -csx;
        os2 = Pi;
    }
    const bool u = std::fabs(psx - psy) <= 0.0001f;
    float a = parent.a, b = parent.b, c = parent.c, d = parent.d;
    float cy = 0, cwx = 0, cwy = 0;
    // With equal parent scales the child's Y offset can be part of the first length. Otherwise cy
    // stays 0, the child is placed on the parent's X axis, and that 0 is also what its final
    // transform receives.
    if (u) {
        cy = child.appliedY;
        cwx = a * cx + b * cy + parent.worldX;
        cwy = c * cx + d * cy + parent.worldY;
    } else {
        cwx = a * cx + parent.worldX;
        cwy = c * cx + parent.worldY;
    }
    const QorBone& pp = skeleton.bones[U(parent.data->parentIndex)];
    a = pp.a;
    b = pp.b;
    c = pp.c;
    d = pp.d;
    const float id = 1 / (a * d - b * c);
    float x = cwx - pp.worldX, y = cwy - pp.worldY;
    const float dx = (x * d - y * b) * id - px, dy = (y * a - x * c) * id - py;
    const float l1 = QorSqrt(dx * dx + dy * dy);
    float l2 = child.data->length * csx;
    // The child sits on the parent's origin, so there is no first side to the triangle. The parent
    // alone is aimed at the target and the child gets rotation 0.
    if (l1 < 0.0001f) {
        Update(skeleton, constraint, parentBoneIndex, targetX, targetY, false, stretch, false, alpha);
        QorBoneUtil::UpdateWorldTransform(child, skeleton, cx, cy, 0, child.appliedScaleX, child.appliedScaleY,
                                          child.appliedShearX, child.appliedShearY);
        return;
    }
    x = targetX - pp.worldX;
    y = targetY - pp.worldY;
    float tx = (x * d - y * b) * id - px, ty = (y * a - x * c) * id - py;
    float dd = tx * tx + ty * ty;
    if (softness != 0) {
        // Softness draws the target nearer as the arm approaches full reach, so the elbow does not
        // snap straight. With l1 and l2 50, scales 1 and softness 20, a target at 100 is treated
        // as one at 95; at 120 it reaches the full 100.
        softness = softness * psx * (csx + 1) * 0.5f;
        const float td = QorSqrt(dd), sd = td - l1 - l2 * psx + softness;
        if (sd > 0) {
            const float ratio = sd / (softness * 2);
            float p = (std::isnan(ratio) || ratio > 1 ? 1.0f : ratio) - 1;
            p = (sd - softness * (1 - p * p)) / td;
            tx -= p * tx;
            ty -= p * ty;
            dd = tx * tx + ty * ty;
        }
    }
    const auto bend = static_cast<float>(bendDir);
    float a1 = 0, a2 = 0;
    if (u) {
        l2 *= psx;
        // The law of cosines. Sides 3 and 4 with a target at distance 5 give (25 - 9 - 16) / 24 =
        // 0, a right angle at the elbow.
        float cos = (dd - l1 * l1 - l2 * l2) / (2 * l1 * l2);
        // Below -1 the target is too near and the arm folds back; above 1 it is out of reach and
        // the arm is straight. Clamping keeps the arc cosine defined.
        if (cos < -1) {
            cos = -1;
        } else if (cos > 1) {
            cos = 1;
            // Only the parent is stretched: reach 100, target at 150 and alpha 1 multiply its X
            // scale by 1.5.
            if (stretch) sx *= (QorSqrt(dd) / (l1 + l2) - 1) * alpha + 1;
        }
        a2 = QorAcos(cos) * bend;
        // (a, b) is the arm's tip with the parent at angle 0. a1 is the angle from that tip to the
        // target, taken with a single atan2.
        a = l1 + l2 * cos;
        b = l2 * QorSin(a2);
        a1 = QorAtan2(ty * a - tx * b, tx * a + ty * b);
    } else {
        // With unequal parent scales the child's tip moves on an ellipse with half axes a and b
        // around a centre at l1. The quadratic below finds the x at which this ellipse meets the
        // circle through the target.
        a = psx * l2;
        b = psy * l2;
        const float aa = a * a, bb = b * b, ta = QorAtan2(ty, tx);
        c = bb * l1 * l1 + aa * dd - aa * bb;
        const float c1 = -2 * bb * l1, c2 = bb - aa;
        d = c1 * c1 - 4 * c2 * c;
        bool solved = false;
        if (d >= 0) {
            float q = QorSqrt(d);
            // q takes the sign that adds to c1 instead of cancelling it, which keeps precision.
            // The two roots are then q / c2 and c / q, and the one nearer zero is used.
            if (c1 < 0) q = -q;
            q = -(c1 + q) / 2;
            const float r0 = q / c2, r1 = c / q;
            const float r = std::fabs(r0) < std::fabs(r1) ? r0 : r1;
            // A root farther out than the target would make the square root below negative, so it
            // counts as no solution.
            if (r * r <= dd) {
                y = QorSqrt(dd - r * r) * bend;
                a1 = ta - QorAtan2(y, r);
                a2 = QorAtan2(y / psy, (r - l1) / psx);
                solved = true;
            }
        }
        if (!solved) {
            // The ellipse does not reach the target's distance, so the candidates are its nearest
            // and farthest points: both ends of the X axis and, if g is a valid cosine, the point
            // where the distance has another extreme.
            float minAngle = Pi, minX = l1 - a, minDist = minX * minX, minY = 0;
            float maxAngle = 0, maxX = l1 + a, maxDist = maxX * maxX, maxY = 0;
            float g = -a * l1 / (aa - bb);
            if (g >= -1 && g <= 1) {
                g = QorAcos(g);
                x = a * QorCos(g) + l1;
                y = b * QorSin(g);
                const float dist = x * x + y * y;
                if (dist < minDist) {
                    minAngle = g;
                    minDist = dist;
                    minX = x;
                    minY = y;
                }
                if (dist > maxDist) {
                    maxAngle = g;
                    maxDist = dist;
                    maxX = x;
                    maxY = y;
                }
            }
            // Picks the extreme on the target's side of the midpoint between the squared
            // distances.
            if (dd <= (minDist + maxDist) / 2) {
                a1 = ta - QorAtan2(minY * bend, minX);
                a2 = minAngle * bend;
            } else {
                a1 = ta - QorAtan2(maxY * bend, maxX);
                a2 = maxAngle * bend;
            }
        }
    }
    // The angle at which the child's origin lies off the parent's X axis. The solved angles ignore
    // it, so it is taken from the parent's turn and given back to the child's.
    const float os = QorAtan2(cy, cx) * s2;
    a1 = Wrap((a1 - os) + os1 - parent.appliedRotation);
    // The solve assumes an unsheared parent, so the parent's shear is set to 0 while the child
    // keeps its own.
    QorBoneUtil::UpdateWorldTransform(parent, skeleton, px, py, parent.appliedRotation + a1 * alpha, sx,
                                      parent.appliedScaleY, 0, 0);
    // The child's angle is converted back through the mirroring s2 and the half turn os2, then
    // made into a difference from its current rotation so that alpha can weigh it.
    a2 = Wrap(((a2 + os) - child.appliedShearX) * s2 + os2 - child.appliedRotation);
    QorBoneUtil::UpdateWorldTransform(child, skeleton, cx, cy, child.appliedRotation + a2 * alpha, child.appliedScaleX,
                                      child.appliedScaleY, child.appliedShearX, child.appliedShearY);
}

void QorTransformConstraintUtil::Update(QorSkeleton& skeleton, QorTransformConstraint& constraint) {
    const QorTransformConstraintData& data = *constraint.data;
    const TransformSolve solve{skeleton, constraint, data, skeleton.bones[U(data.targetBoneIndex)]};
    // The local modes rebuild each bone from its applied values; the world modes edit the matrices
    // and leave the applied values to be recomputed.
    if (data.local) {
        data.relative ? solve.RelativeLocal() : solve.AbsoluteLocal();
    } else {
        solve.World(data.relative);
    }
}

void QorPathConstraintUtil::Update(QorSkeleton& skeleton, QorPathConstraint& constraint) {
    const QorSlot& slot = skeleton.slots[U(constraint.data->targetSlotIndex)];
    // A slot can hold another kind of attachment or none; the cast then gives null and the bones
    // stay as they are.
    const auto* path = dynamic_cast<const QorPathAttachmentData*>(slot.attachment);
    if (!path) return;
    // Written as negated comparisons so that mixes that are not a number also end here.
    if (!(constraint.rotateMix > 0) && !(constraint.translateMix > 0)) return;
    PathSolve{skeleton, constraint, *path, slot}.Solve();
}

}  // namespace qor
