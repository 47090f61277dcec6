/*
 * Loads atlas, skeleton and persona assets from JSON bytes and turns them back into JSON text. A
 * load parses the bytes, checks the format name and version, and builds the object field by field.
 * A skeleton is built in a separate content object, has its mesh links resolved and its positions
 * and list sizes checked, and then replaces the target's content. Saving walks the same fields and
 * turns pointers to regions and meshes back into positions. Loading and saving share the
 * enumeration tables and key names, so a change to a stored field has to be made on both sides.
 */
#include "animation/model/qor_animation_asset_format.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "animation/model/qor_asset_json_internal.h"
#include "animation/model/qor_persona_data.h"
#include "animation/model/qor_skeleton_data.h"
#include "foundation/errors/errors.h"

namespace qor {

namespace {

using namespace asset_json;

// Enumerations are stored by name; the table order is the declared order.
constexpr EnumName<QorTransformMode> kTransformModes[] = {
    {"Normal", QorTransformMode::Normal},
    {"OnlyTranslation", QorTransformMode::OnlyTranslation},
    {"NoRotationOrReflection", QorTransformMode::NoRotationOrReflection},
    {"NoScale", QorTransformMode::NoScale},
    {"NoScaleOrReflection", QorTransformMode::NoScaleOrReflection}};
// Slots use these names. ToEnum and EnumText both take the table, so one edit serves loading and
// saving, but renaming an entry changes the text that stored assets must contain.
constexpr EnumName<QorBlendMode> kBlendModes[] = {{"Normal", QorBlendMode::Normal},
                                                  {"Additive", QorBlendMode::Additive},
                                                  {"Multiply", QorBlendMode::Multiply},
                                                  {"Screen", QorBlendMode::Screen}};
// Curve is the type for which SkeletonChecker demands points; keys of the other two types may
// carry an empty curve list.
constexpr EnumName<QorKeyframeCurveType> kCurveTypes[] = {{"None", QorKeyframeCurveType::None},
                                                          {"Stepped", QorKeyframeCurveType::Stepped},
                                                          {"Curve", QorKeyframeCurveType::Curve}};
constexpr EnumName<QorPositionMode> kPositionModes[] = {{"Fixed", QorPositionMode::Fixed},
                                                        {"Percent", QorPositionMode::Percent}};
constexpr EnumName<QorSpacingMode> kSpacingModes[] = {
    {"Length", QorSpacingMode::Length}, {"Fixed", QorSpacingMode::Fixed}, {"Percent", QorSpacingMode::Percent}};
constexpr EnumName<QorRotateMode> kRotateModes[] = {
    {"Tangent", QorRotateMode::Tangent}, {"Chain", QorRotateMode::Chain}, {"ChainScale", QorRotateMode::ChainScale}};
// The name decides which list an item's index refers to: Bone with index 2 means bones[2],
// IkConstraint with index 2 means ikConstraints[2]. SkeletonChecker switches over the same values,
// so a new type needs an entry here and a case there.
constexpr EnumName<QorSkeletonUpdateItemType> kUpdateItemTypes[] = {
    {"Bone", QorSkeletonUpdateItemType::Bone},
    {"IkConstraint", QorSkeletonUpdateItemType::IkConstraint},
    {"TransformConstraint", QorSkeletonUpdateItemType::TransformConstraint},
    {"PathConstraint", QorSkeletonUpdateItemType::PathConstraint}};

// ---- Atlas ----

constexpr const char* kAtlasFormat = "QorAtlasData";

// Builds the whole page list before the caller stores it. Regions are shared objects, because
// attachments of a skeleton later hold the same pointers and SkeletonWriter finds a region again
// by comparing addresses.
std::vector<QorAtlasPage> ReadPages(const In& root) {
    return ToList<QorAtlasPage>(root["pages"], [](const In& p) {
        QorAtlasPage page(ToString(p["name"]));
        // The material is stored as a name. ToObject turns it into the engine object, and
        // ObjectName makes the reverse step on saving.
        page.material = ToObject<engine::Material>(p["material"], "material");
        page.width = ToFloat(p["width"]);
        page.height = ToFloat(p["height"]);
        // Region order matters: a skeleton refers to a region by page and position, so inserting
        // or moving one in the file redirects the skeletons that point into this atlas.
        page.regions = ToList<std::shared_ptr<QorAtlasRegion>>(p["regions"], [](const In& r) {
            auto region = std::make_shared<QorAtlasRegion>(ToString(r["name"]));
            region->material = ToObject<engine::Material>(r["material"], "material");
            region->rotate = ToBool(r["rotate"]);
            region->position = ToInt2(r["position"]);
            region->size = ToInt2(r["size"]);
            region->originalSize = ToInt2(r["originalSize"]);
            region->offset = ToInt2(r["offset"]);
            region->uv1 = ToFloat2(r["uv1"]);
            region->uv2 = ToFloat2(r["uv2"]);
            return region;
        });
        return page;
    });
}

// ---- Skeleton ----

constexpr const char* kSkeletonFormat = "QorSkeletonData";

// Fills a skeleton's content from the JSON tree. Read drives it; the helpers return a part or
// write to an object passed in, and linked meshes are queued in links until the skins are
// complete. Positions that refer to other lists are left to SkeletonChecker, apart from those of
// regions and links, which must be valid here because they are turned into pointers.
struct SkeletonReader {
    // Refers to the caller's content object, which must outlive the reader. Region reads d.atlas
    // through it and ResolveLinks reads d.skins, so both depend on what Read has already stored.
    QorSkeletonDataContent& d;
    // Linked meshes name their mesh by skin and entry; resolved once all skins are read.
    struct PendingLink {
        // Borrowed pointer to an attachment that its skin entry owns through a shared pointer.
        // Moving the surrounding lists does not move the attachment itself, so the address holds
        // until ResolveLinks runs.
        QorLinkedMeshAttachmentData* linked;
        // Position of the skin in the skins list and of the entry in that skin's slotAttachments;
        // both are unchecked until ResolveLinks.
        std::int32_t skin, entry;
        // JSON path of the link, kept so that a failure found after the skins are read can still
        // name the place.
        std::string path;
    };
    std::vector<PendingLink> links;

    // Turns a stored pair of page and region positions into the shared region object of the atlas.
    // The pair [1, 4] yields the fifth region of the second page. The attachment becomes a
    // co-owner of that object, and no region data is copied.
    std::shared_ptr<QorAtlasRegion> Region(const In& in) const {
        // JSON null is the stored form of an attachment without a region. The test comes before
        // the atlas check, so such an attachment is accepted even in a skeleton that has no atlas.
        if (in.j.is_null()) return nullptr;
        const int2 at = ToInt2(in);
        if (!d.atlas) Fail(in.path, "a region but the skeleton has no atlas");
        // A position equal to the count is already outside: with two pages, 0 and 1 pass and 2
        // fails. The sign is tested before the cast, since size_t cannot hold a negative value.
        if (at.x < 0 || static_cast<std::size_t>(at.x) >= d.atlas->pages.size())
            Fail(in.path, "page " + std::to_string(at.x) + " is outside the atlas pages");
        // Indexing with [] makes no bounds check, so the page test has to come first. The region
        // position is then measured against this page's own list, not against the atlas as a
        // whole.
        const auto& regions = d.atlas->pages[static_cast<std::size_t>(at.x)].regions;
        if (at.y < 0 || static_cast<std::size_t>(at.y) >= regions.size())
            Fail(in.path, "region " + std::to_string(at.y) + " is outside the page's regions");
        return regions[static_cast<std::size_t>(at.y)];
    }

    // Reads a list of lists: the outer level has one element per vertex, the inner one an element
    // per bone that acts on it. Two vertices with inner lists of three and one elements give four
    // bone affections, the number SkeletonChecker::Weights expects as deformLength.
    static std::vector<QorVertexAffection> Affections(const In& in) {
        return ToList<QorVertexAffection>(in, [](const In& v) {
            QorVertexAffection a;
            a.boneAffections = ToList<QorVertexBoneAffection>(v, [](const In& b) {
                QorVertexBoneAffection x;
                // The bone position is taken over unchecked here; Weights compares it with the
                // bones list once the skeleton is complete.
                x.boneIndex = ToInt(b["boneIndex"]);
                x.vertex = ToFloat3(b["vertex"]);
                x.weight = ToFloat(b["weight"]);
                return x;
            });
            return a;
        });
    }

    // Reads the fields common to weighted and unweighted meshes. The caller adds the part that
    // differs: vertices for the unweighted kind, deformLength and affections for the weighted one.
    void Mesh(const In& in, QorMeshAttachmentData& m) const {
        m.path = ToString(in["path"]);
        m.region = Region(in["region"]);
        m.uvs = ToFloat2s(in["uvs"]);
        m.regionUVs = ToFloat2s(in["regionUVs"]);
        m.triangles = ToInts(in["triangles"]);
        m.colors = ToFloat4s(in["colors"]);
    }
    // Reads the path fields shared by the weighted and unweighted kinds; vertices or affections
    // follow in the caller. The values of lengths and worldVerticesLength are stored ones, not
    // computed here, and SkeletonChecker holds them against the vertex count.
    static void Path(const In& in, QorPathAttachmentData& p) {
        p.closed = ToBool(in["closed"]);
        p.constantSpeed = ToBool(in["constantSpeed"]);
        p.lengths = ToFloats(in["lengths"]);
        p.worldVerticesLength = ToInt(in["worldVerticesLength"]);
    }

    // Creates the attachment class that the stored type text names and reads that class's fields.
    // The type names must agree with those in SkeletonWriter::Attachment. Unlike Region and Mesh
    // this method is not const, because a linked mesh adds an element to links.
    std::shared_ptr<QorAttachmentData> Attachment(const In& in) {
        // A skin entry may have no attachment. Null then becomes an empty pointer, which the
        // checker skips and the writer stores as null again.
        if (in.j.is_null()) return nullptr;
        const std::string type = ToString(in["type"]);
        const std::string name = ToString(in["name"]);
        if (type == "Region") {
            auto a = std::make_shared<QorRegionAttachmentData>(name);
            a->path = ToString(in["path"]);
            a->position = ToFloat2(in["position"]);
            a->scale = ToFloat2(in["scale"]);
            a->rotation = ToFloat(in["rotation"]);
            a->size = ToFloat2(in["size"]);
            // The vertices are taken as stored; they are not recomputed here from position, scale,
            // rotation and size, so an edit to those fields in the file leaves the vertices as
            // they are.
            a->vertices = ToFloat3s(in["vertices"]);
            a->triangles = ToInts(in["triangles"]);
            a->colors = ToFloat4s(in["colors"]);
            a->uvs = ToFloat2s(in["uvs"]);
            a->region = Region(in["region"]);
            return a;
        }
        if (type == "Mesh") {
            auto a = std::make_shared<QorUnweightedMeshAttachmentData>(name);
            Mesh(in, *a);
            a->vertices = ToFloat3s(in["vertices"]);
            return a;
        }
        if (type == "WeightedMesh") {
            auto a = std::make_shared<QorWeightedMeshAttachmentData>(name);
            Mesh(in, *a);
            a->deformLength = ToInt(in["deformLength"]);
            a->affections = Affections(in["affections"]);
            return a;
        }
        // A linked mesh stores the position of another skin entry in place of geometry. That entry
        // may come later in the same skin or in a later skin, so meshAttachmentData stays unset
        // until ResolveLinks.
        if (type == "LinkedMesh") {
            auto a = std::make_shared<QorLinkedMeshAttachmentData>(name);
            a->path = ToString(in["path"]);
            a->color = ToFloat4(in["color"]);
            a->inheritDeform = ToBool(in["inheritDeform"]);
            const In mesh = in["mesh"];
            links.push_back({a.get(), ToInt(mesh["skin"]), ToInt(mesh["entry"]), mesh.path});
            return a;
        }
        if (type == "Path") {
            auto a = std::make_shared<QorUnweightedPathAttachmentData>(name);
            Path(in, *a);
            a->vertices = ToFloat3s(in["vertices"]);
            return a;
        }
        if (type == "WeightedPath") {
            auto a = std::make_shared<QorWeightedPathAttachmentData>(name);
            Path(in, *a);
            a->deformLength = ToInt(in["deformLength"]);
            a->affections = Affections(in["affections"]);
            return a;
        }
        if (type == "BoundingBox") {
            auto a = std::make_shared<QorBoundingBoxAttachmentData>(name);
            a->vertices = ToFloat2s(in["vertices"]);
            return a;
        }
        if (type == "Clipping") {
            auto a = std::make_shared<QorClippingAttachmentData>(name);
            a->endSlotIndex = ToInt(in["endSlotIndex"]);
            a->vertices = ToFloat3s(in["vertices"]);
            return a;
        }
        if (type == "Point") {
            auto a = std::make_shared<QorPointAttachmentData>(name);
            a->x = ToFloat(in["x"]);
            a->y = ToFloat(in["y"]);
            a->rotation = ToFloat(in["rotation"]);
            return a;
        }
        // The known types have returned by now. The function ends here without a return value, so
        // it relies on Fail not returning.
        Fail(in.Key("type"), "'" + type + "' is no attachment type");
    }

    // Second pass that connects the queued linked meshes. It needs the finished d.skins and must
    // run before SkeletonChecker, whose DeformEntries follows meshAttachmentData. A link with skin
    // 0 and entry 7 takes the attachment of d.skins[0].slotAttachments[7].
    void ResolveLinks() {
        for (const PendingLink& l : links) {
            // The failing key is appended to the kept path, so the message points at the number
            // that is out of range rather than at the link as a whole.
            if (l.skin < 0 || static_cast<std::size_t>(l.skin) >= d.skins.size())
                Fail(l.path + ".skin", std::to_string(l.skin) + " is outside skins");
            const auto& entries = d.skins[static_cast<std::size_t>(l.skin)].slotAttachments;
            if (l.entry < 0 || static_cast<std::size_t>(l.entry) >= entries.size())
                Fail(l.path + ".entry", std::to_string(l.entry) + " is outside the skin's slotAttachments");
            // The cast yields an empty pointer both for an entry without an attachment and for an
            // attachment that is not a QorMeshAttachmentData, so the single test below covers the
            // two cases.
            auto mesh = std::dynamic_pointer_cast<QorMeshAttachmentData>(
                entries[static_cast<std::size_t>(l.entry)].slotAttachment.attachment);
            if (!mesh) Fail(l.path, "does not name a mesh attachment");
            // The linked mesh becomes a co-owner of the mesh in the other entry. Keeping the very
            // same object matters on saving, where MeshLink looks for its address.
            l.linked->meshAttachmentData = std::move(mesh);
        }
    }

    // Reads the fields shared by the three constraint kinds. The index is not in the file: the
    // caller passes the position in its own list, so the first IK constraint and the first path
    // constraint both get index 0. The order value is stored and independent of that position.
    static void Constraint(const In& in, QorConstraintData& c, std::size_t index) {
        c.name = ToString(in["name"]);
        c.index = static_cast<std::int32_t>(index);
        c.order = ToInt(in["order"]);
        c.skinRequired = ToBool(in["skinRequired"]);
    }

    // Reads what the interpolated keyframes have in common. As a template it accepts a keyframe
    // struct that has these three members; event, attachment and draw order keys do not go through
    // it and read their time themselves.
    template <typename K>
    static void Curve(const In& in, K& k) {
        // The writer stores RawValue() of the time, so the file holds the raw number of the time
        // type and not a decimal time. A value edited by hand has to use that same scale.
        k.time = ToFix(in["time"]);
        k.curveType = ToEnum(in["curveType"], kCurveTypes);
        k.curve = ToFloat2s(in["curve"]);
    }

    // A timeline list: `target` reads the target fields, `key` the keyframe fields.
    template <typename T, typename Target, typename Key>
    static std::vector<T> Timelines(const In& in, Target&& target, Key&& key) {
        // T has to be named in the call, because it appears only in the return type and so cannot
        // be deduced. For a list element the target fields are read first, then the frames.
        return ToList<T>(in, [&](const In& t) {
            T timeline;
            target(t, timeline);
            timeline.frames = ToList<typename T::Keyframe>(t["frames"], [&](const In& f) {
                typename T::Keyframe k;
                key(f, k);
                return k;
            });
            return timeline;
        });
    }

    // Reads one animation. The timeline kinds differ in the field that says what they act on and
    // in the values of a key, so each kind hands a pair of callbacks to Timelines. Positions are
    // stored as found, since the lists they refer to may not have been read yet.
    static QorAnimationData Animation(const In& a) {
        QorAnimationData anim(ToString(a["name"]));
        anim.duration = ToFix(a["duration"]);
        anim.extractRootMotion = ToBool(a["extractRootMotion"]);
        // Takes the base class of the bone timelines, which lets one callback serve translate,
        // rotate, scale and shear. The slot and path callbacks below do the same for their
        // families.
        const auto bone = [](const In& t, QorBoneTimeline& tl) { tl.boneIndex = ToInt(t["boneIndex"]); };
        const auto slot = [](const In& t, QorSlotTimeline& tl) { tl.slotIndex = ToInt(t["slotIndex"]); };
        const auto path = [](const In& t, QorPathConstraintTimeline& tl) {
            tl.pathConstraintIndex = ToInt(t["pathConstraintIndex"]);
        };
        // Event and draw order timelines belong to the animation as a whole and name no target, so
        // nothing is read for them besides the frames.
        const auto none = [](const In&, QorTimeline&) {};
        anim.translateTimelines = Timelines<QorTranslateTimeline>(a["translateTimelines"], bone,
                                                                  [](const In& f, QorTranslateTimeline::Keyframe& k) {
                                                                      Curve(f, k);
                                                                      k.offset = ToFloat2(f["offset"]);
                                                                  });
        anim.rotateTimelines =
            Timelines<QorRotateTimeline>(a["rotateTimelines"], bone, [](const In& f, QorRotateTimeline::Keyframe& k) {
                Curve(f, k);
                k.angle = ToFloat(f["angle"]);
            });
        anim.scaleTimelines =
            Timelines<QorScaleTimeline>(a["scaleTimelines"], bone, [](const In& f, QorScaleTimeline::Keyframe& k) {
                Curve(f, k);
                k.scale = ToFloat2(f["scale"]);
            });
        anim.shearTimelines =
            Timelines<QorShearTimeline>(a["shearTimelines"], bone, [](const In& f, QorShearTimeline::Keyframe& k) {
                Curve(f, k);
                k.shear = ToFloat2(f["shear"]);
            });
        anim.eventTimelines =
            Timelines<QorEventTimeline>(a["eventTimelines"], none, [](const In& f, QorEventTimeline::Keyframe& k) {
                k.time = ToFix(f["time"]);
                // The key carries the event's data in full, with no reference to the skeleton's
                // events list. Changing an entry in that list therefore leaves the keys as they
                // are.
                k.data = Event(f["data"]);
            });
        anim.colorTimelines =
            Timelines<QorColorTimeline>(a["colorTimelines"], slot, [](const In& f, QorColorTimeline::Keyframe& k) {
                Curve(f, k);
                k.color = ToFloat4(f["color"]);
            });
        anim.attachmentTimelines = Timelines<QorAttachmentTimeline>(
            a["attachmentTimelines"], slot, [](const In& f, QorAttachmentTimeline::Keyframe& k) {
                k.time = ToFix(f["time"]);
                // Position in the default skin's slotAttachments; the checker also accepts -1 for
                // no attachment.
                k.attachmentIndex = ToInt(f["attachmentIndex"]);
            });
        anim.drawOrderTimelines = Timelines<QorDrawOrderTimeline>(a["drawOrderTimelines"], none,
                                                                  [](const In& f, QorDrawOrderTimeline::Keyframe& k) {
                                                                      k.time = ToFix(f["time"]);
                                                                      // The list is either empty or as long as the slots
                                                                      // list. SkeletonChecker::Animation enforces this,
                                                                      // not the reader.
                                                                      k.drawOrder = ToInts(f["drawOrder"]);
                                                                  });
        anim.deformTimelines = Timelines<QorDeformTimeline>(
            a["deformTimelines"],
            [](const In& t, QorDeformTimeline& tl) {
                tl.slotIndex = ToInt(t["slotIndex"]);
                // Refers to the default skin's slotAttachments as well, and thereby fixes how many
                // entries the deform list of a key must have.
                tl.attachmentIndex = ToInt(t["attachmentIndex"]);
            },
            [](const In& f, QorDeformTimeline::Keyframe& k) {
                Curve(f, k);
                k.deform = ToFloat3s(f["deform"]);
            });
        anim.ikConstraintTimelines = Timelines<QorIkConstraintTimeline>(
            a["ikConstraintTimelines"],
            [](const In& t, QorIkConstraintTimeline& tl) { tl.ikConstraintIndex = ToInt(t["ikConstraintIndex"]); },
            [](const In& f, QorIkConstraintTimeline::Keyframe& k) {
                Curve(f, k);
                k.mix = ToFloat(f["mix"]);
                k.softness = ToFloat(f["softness"]);
                k.bendDirection = ToInt(f["bendDirection"]);
                k.compress = ToBool(f["compress"]);
                k.stretch = ToBool(f["stretch"]);
            });
        anim.transformConstraintTimelines = Timelines<QorTransformConstraintTimeline>(
            a["transformConstraintTimelines"],
            [](const In& t, QorTransformConstraintTimeline& tl) {
                tl.transformConstraintIndex = ToInt(t["transformConstraintIndex"]);
            },
            [](const In& f, QorTransformConstraintTimeline::Keyframe& k) {
                Curve(f, k);
                k.rotateMix = ToFloat(f["rotateMix"]);
                k.translateMix = ToFloat(f["translateMix"]);
                k.scaleMix = ToFloat(f["scaleMix"]);
                k.shearMix = ToFloat(f["shearMix"]);
            });
        // The three kinds of path constraint timeline share the path callback but stay in separate
        // lists, so position, spacing and mix can have their keys at different times.
        anim.pathConstraintPositionTimelines = Timelines<QorPathConstraintPositionTimeline>(
            a["pathConstraintPositionTimelines"], path,
            [](const In& f, QorPathConstraintPositionTimeline::Keyframe& k) {
                Curve(f, k);
                k.position = ToFloat(f["position"]);
            });
        anim.pathConstraintSpacingTimelines = Timelines<QorPathConstraintSpacingTimeline>(
            a["pathConstraintSpacingTimelines"], path, [](const In& f, QorPathConstraintSpacingTimeline::Keyframe& k) {
                Curve(f, k);
                k.spacing = ToFloat(f["spacing"]);
            });
        anim.pathConstraintMixTimelines = Timelines<QorPathConstraintMixTimeline>(
            a["pathConstraintMixTimelines"], path, [](const In& f, QorPathConstraintMixTimeline::Keyframe& k) {
                Curve(f, k);
                k.rotateMix = ToFloat(f["rotateMix"]);
                k.translateMix = ToFloat(f["translateMix"]);
            });
        return anim;
    }

    // Serves two callers: the skeleton's events list and the data of event keys. A field added
    // here and in SkeletonWriter::Event reaches both places.
    static QorEventData Event(const In& e) {
        QorEventData ev(ToString(e["name"]));
        ev.intValue = ToInt(e["intValue"]);
        ev.floatValue = ToFloat(e["floatValue"]);
        ev.stringValue = ToString(e["stringValue"]);
        ev.audioPath = ToString(e["audioPath"]);
        ev.volume = ToFloat(e["volume"]);
        ev.balance = ToFloat(e["balance"]);
        return ev;
    }

    // Fills the content in an order on which some steps depend: the atlas comes before the skins,
    // and the skins come before ResolveLinks. Positions between the other lists are compared after
    // Read has finished, so their order carries no such constraint.
    void Read(const In& r) {
        d.width = ToFloat(r["width"]);
        d.height = ToFloat(r["height"]);
        d.version = ToString(r["version"]);
        d.hash = ToString(r["hash"]);
        d.fps = ToFloat(r["fps"]);
        d.imagesPath = ToString(r["imagesPath"]);
        d.audioPath = ToString(r["audioPath"]);
        d.maxVertexCount = ToInt(r["maxVertexCount"]);
        d.maxTriangleCount = ToInt(r["maxTriangleCount"]);
        // The atlas is named in the file, not embedded. Its pages must be available at this point,
        // since Region takes pointers out of them while the skins are read.
        d.atlas = ToObject<QorAtlasData>(r["atlas"], "atlas");
        // Counter for the lists whose elements know their own position. The callback raises it
        // once per element, so the fourth bone gets index 3.
        std::size_t index = 0;
        d.bones = ToList<QorBoneData>(r["bones"], [&](const In& b) {
            QorBoneData bone;
            bone.name = ToString(b["name"]);
            bone.index = static_cast<std::int32_t>(index++);
            // A bone without a parent has -1; the checker accepts no other negative value.
            bone.parentIndex = ToInt(b["parentIndex"]);
            bone.length = ToFloat(b["length"]);
            bone.x = ToFloat(b["x"]);
            bone.y = ToFloat(b["y"]);
            bone.rotation = ToFloat(b["rotation"]);
            bone.scaleX = ToFloat(b["scaleX"]);
            bone.scaleY = ToFloat(b["scaleY"]);
            bone.shearX = ToFloat(b["shearX"]);
            bone.shearY = ToFloat(b["shearY"]);
            bone.transformMode = ToEnum(b["transformMode"], kTransformModes);
            bone.skinRequired = ToBool(b["skinRequired"]);
            bone.isSocket = ToBool(b["isSocket"]);
            bone.extractSocketEffect = ToBool(b["extractSocketEffect"]);
            return bone;
        });
        // Without the reset the slots would be numbered on from the bones: in a skeleton with 20
        // bones, the first slot would get index 20 rather than 0.
        index = 0;
        d.slots = ToList<QorSlotData>(r["slots"], [&](const In& s) {
            QorSlotData slot;
            slot.name = ToString(s["name"]);
            slot.index = static_cast<std::int32_t>(index++);
            slot.boneIndex = ToInt(s["boneIndex"]);
            slot.multiplyColor = ToFloat4(s["multiplyColor"]);
            slot.additiveColor = ToFloat4(s["additiveColor"]);
            slot.hasSecondColor = ToBool(s["hasSecondColor"]);
            slot.attachmentName = ToString(s["attachmentName"]);
            // Position in the default skin's slotAttachments, or -1 for none. The attachmentName
            // beside it is read independently; neither value is derived from the other here.
            slot.attachmentIndex = ToInt(s["attachmentIndex"]);
            slot.blendMode = ToEnum(s["blendMode"], kBlendModes);
            return slot;
        });
        d.skins = ToList<QorSkinData>(r["skins"], [&](const In& s) {
            QorSkinData skin;
            skin.name = ToString(s["name"]);
            skin.slotAttachments = ToList<QorSlotAttachmentEntry>(s["slotAttachments"], [&](const In& e) {
                QorSlotAttachmentEntry entry;
                entry.name = ToString(e["name"]);
                // The file keeps slotIndex and attachment directly in the entry, while the object
                // in memory groups them in slotAttachment. The writer flattens them again.
                entry.slotAttachment.slotIndex = ToInt(e["slotIndex"]);
                entry.slotAttachment.attachment = Attachment(e["attachment"]);
                return entry;
            });
            skin.boneIndices = ToInts(s["boneIndices"]);
            skin.ikConstraintIndices = ToInts(s["ikConstraintIndices"]);
            skin.transformConstraintIndices = ToInts(s["transformConstraintIndices"]);
            skin.pathConstraintIndices = ToInts(s["pathConstraintIndices"]);
            return skin;
        });
        // Has to follow the assignment to d.skins and cannot move into the callbacks above: until
        // ToList has returned, d.skins does not hold the new skins and a link could not be looked
        // up.
        ResolveLinks();
        // A socket names its slot by text, and no slot position is derived from that name here.
        d.sockets = ToList<QorSocketData>(r["sockets"], [](const In& s) {
            return QorSocketData{ToString(s["name"]), ToString(s["slotName"])};
        });
        // Taken over unchecked; SkeletonChecker tests it ahead of the rules that look into the
        // default skin.
        d.defaultSkinIndex = ToInt(r["defaultSkinIndex"]);
        d.events = ToList<QorEventData>(r["events"], Event);
        d.animations = ToList<QorAnimationData>(r["animations"], Animation);
        // The three constraint lists are numbered separately, each from 0, because timelines,
        // skins and update items address a constraint by its kind and its position within that
        // kind.
        index = 0;
        d.ikConstraints = ToList<QorIkConstraintData>(r["ikConstraints"], [&](const In& c) {
            QorIkConstraintData ik;
            Constraint(c, ik, index++);
            ik.boneIndices = ToInts(c["boneIndices"]);
            ik.targetBoneIndex = ToInt(c["targetBoneIndex"]);
            ik.bendDirection = ToInt(c["bendDirection"]);
            ik.compress = ToBool(c["compress"]);
            ik.stretch = ToBool(c["stretch"]);
            ik.uniform = ToBool(c["uniform"]);
            ik.mix = ToFloat(c["mix"]);
            ik.softness = ToFloat(c["softness"]);
            return ik;
        });
        index = 0;
        d.transformConstraints = ToList<QorTransformConstraintData>(r["transformConstraints"], [&](const In& c) {
            QorTransformConstraintData t;
            Constraint(c, t, index++);
            t.boneIndices = ToInts(c["boneIndices"]);
            t.targetBoneIndex = ToInt(c["targetBoneIndex"]);
            t.rotateMix = ToFloat(c["rotateMix"]);
            t.translateMix = ToFloat(c["translateMix"]);
            t.scaleMix = ToFloat(c["scaleMix"]);
            t.shearMix = ToFloat(c["shearMix"]);
            t.offsetRotation = ToFloat(c["offsetRotation"]);
            t.offsetX = ToFloat(c["offsetX"]);
            t.offsetY = ToFloat(c["offsetY"]);
            t.offsetScaleX = ToFloat(c["offsetScaleX"]);
            t.offsetScaleY = ToFloat(c["offsetScaleY"]);
            t.offsetShearY = ToFloat(c["offsetShearY"]);
            t.relative = ToBool(c["relative"]);
            t.local = ToBool(c["local"]);
            return t;
        });
        index = 0;
        d.pathConstraints = ToList<QorPathConstraintData>(r["pathConstraints"], [&](const In& c) {
            QorPathConstraintData p;
            Constraint(c, p, index++);
            p.boneIndices = ToInts(c["boneIndices"]);
            p.targetSlotIndex = ToInt(c["targetSlotIndex"]);
            p.positionMode = ToEnum(c["positionMode"], kPositionModes);
            p.spacingMode = ToEnum(c["spacingMode"], kSpacingModes);
            p.rotateMode = ToEnum(c["rotateMode"], kRotateModes);
            p.offsetRotation = ToFloat(c["offsetRotation"]);
            p.position = ToFloat(c["position"]);
            p.spacing = ToFloat(c["spacing"]);
            p.rotateMix = ToFloat(c["rotateMix"]);
            p.translateMix = ToFloat(c["translateMix"]);
            return p;
        });
        d.boneUpdateIndices = ToInts(r["boneUpdateIndices"]);
        d.updateItems = ToList<QorSkeletonUpdateItem>(r["updateItems"], [](const In& u) {
            return QorSkeletonUpdateItem(ToEnum(u["type"], kUpdateItemTypes), ToInt(u["index"]));
        });
        d.boneResetIndices = ToInts(r["boneResetIndices"]);
    }
};

// ---- Consistency of a read skeleton: every rule the pose code relies on ----

struct SkeletonChecker {
    // Read-only view of the finished content, which must outlive the checker. The first broken
    // rule ends the check through Fail with the JSON path of the value, so one load reports one
    // problem.
    const QorSkeletonDataContent& d;

    // Builds the paths for messages: At with "skins" and 2 gives skins[2], and nested calls append
    // further levels.
    static std::string At(const std::string& path, std::size_t i) { return path + "[" + std::to_string(i) + "]"; }

    // Common range test for positions. Valid values run from 0 to size - 1; noneOk additionally
    // lets -1 through for an absent reference, while -2 still fails. In a skeleton with three
    // bones, position 3 is reported as "3 is outside bones (3 entries)".
    static void Index(const std::string& path, std::int32_t i, std::size_t size, const char* list, bool noneOk) {
        if (noneOk && i == -1) return;
        if (i < 0 || static_cast<std::size_t>(i) >= size)
            Fail(path, std::to_string(i) + " is outside " + list + " (" + std::to_string(size) + " entries)");
    }
    void Bone(const std::string& path, std::int32_t i) const { Index(path, i, d.bones.size(), "bones", false); }
    void Slot(const std::string& path, std::int32_t i) const { Index(path, i, d.slots.size(), "slots", false); }
    // Goes through the list element by element, so that the message names the position within it,
    // such as boneIndices[1]. An empty list passes.
    void Bones(const std::string& path, const std::vector<std::int32_t>& list) const {
        for (std::size_t i = 0; i < list.size(); ++i) Bone(At(path, i), list[i]);
    }
    // Indexes without a test of its own and therefore must not be called before Check has
    // validated defaultSkinIndex.
    const QorSkinData& DefaultSkin() const { return d.skins[static_cast<std::size_t>(d.defaultSkinIndex)]; }
    // Slots, attachment keys and deform timelines give positions in the default skin's list, so
    // they are measured against that list and not against the other skins.
    void DefaultAttachment(const std::string& path, std::int32_t i, bool noneOk) const {
        Index(path, i, DefaultSkin().slotAttachments.size(), "the default skin's slotAttachments", noneOk);
    }

    // Entries a deform key has for the attachment: one per vertex, or one per bone
    // affection of a weighted one; -1 for an attachment without vertices.
    static std::int64_t DeformEntries(const QorAttachmentData* a) {
        // A linked mesh has no vertex list of its own to count, so the count comes from the mesh
        // it refers to. ResolveLinks has set that pointer by the time a loaded skeleton is
        // checked.
        if (const auto* linked = dynamic_cast<const QorLinkedMeshAttachmentData*>(a))
            a = linked->meshAttachmentData.get();
        if (const auto* u = dynamic_cast<const IQorUnweightedAttachmentData*>(a))
            return static_cast<std::int64_t>(u->allVertices().size());
        if (dynamic_cast<const IQorWeightedAttachmentData*>(a)) return a->vertexCount();
        // An empty pointer also ends here, because dynamic_cast on a null pointer gives null. The
        // deform check can thus treat a missing attachment and one without vertices alike.
        return -1;
    }

    // For lists that run parallel to the vertices, such as uvs and colors: element i belongs to
    // vertex i, so a different length would leave vertices or values without a partner.
    void PerVertex(const std::string& path, std::size_t size, std::size_t vertices) const {
        if (size != vertices)
            Fail(path, "has " + std::to_string(size) + " entries for " + std::to_string(vertices) + " vertices");
    }
    // Holds the triangle indices within the vertex range. With four vertices, 0 to 3 pass and 4
    // fails.
    void Triangles(const std::string& path, const std::vector<std::int32_t>& triangles, std::size_t vertices) const {
        for (std::size_t i = 0; i < triangles.size(); ++i) {
            if (triangles[i] < 0 || static_cast<std::size_t>(triangles[i]) >= vertices)
                Fail(At(path, i),
                     std::to_string(triangles[i]) + " is past the " + std::to_string(vertices) + " vertices");
        }
    }
    // Tests the bone of every affection and requires deformLength to equal their total number, not
    // the number of vertices. Three vertices with 2, 1 and 3 bone affections need a deformLength
    // of 6.
    void Weights(const std::string& path, const std::vector<QorVertexAffection>& affections,
                 std::int32_t deformLength) const {
        // Summed in 64 bits, so the total of many lists does not overflow before it is compared
        // with the 32-bit deformLength.
        std::int64_t total = 0;
        for (std::size_t v = 0; v < affections.size(); ++v) {
            const auto& list = affections[v].boneAffections;
            for (std::size_t b = 0; b < list.size(); ++b)
                Bone(At(At(path + ".affections", v), b) + ".boneIndex", list[b].boneIndex);
            total += static_cast<std::int64_t>(list.size());
        }
        if (total != deformLength)
            Fail(path + ".deformLength",
                 std::to_string(deformLength) + " differs from the " + std::to_string(total) + " bone affections");
    }

    // Checks the lists of one attachment against each other, after finding its vertex count n.
    // Region attachments take n from vertices, meshes from uvs, paths from vertices or affections.
    // An empty pointer passes, since an entry may have no attachment.
    void Attachment(const std::string& path, const QorAttachmentData* a) const {
        if (!a) return;
        if (const auto* r = dynamic_cast<const QorRegionAttachmentData*>(a)) {
            const std::size_t n = r->vertices.size();
            PerVertex(path + ".uvs", r->uvs.size(), n);
            PerVertex(path + ".colors", r->colors.size(), n);
            Triangles(path + ".triangles", r->triangles, n);
        } else if (const auto* m = dynamic_cast<const QorMeshAttachmentData*>(a)) {
            // Both mesh kinds have uvs, while vertices and affections belong to one kind each. The
            // uvs therefore provide the count with which the other lists are compared.
            std::size_t n = m->uvs.size();
            if (const auto* u = dynamic_cast<const QorUnweightedMeshAttachmentData*>(m)) {
                PerVertex(path + ".vertices", u->vertices.size(), n);
            } else if (const auto* w = dynamic_cast<const QorWeightedMeshAttachmentData*>(m)) {
                PerVertex(path + ".affections", w->affections.size(), n);
                Weights(path, w->affections, w->deformLength);
            }
            PerVertex(path + ".colors", m->colors.size(), n);
            Triangles(path + ".triangles", m->triangles, n);
        } else if (const auto* p = dynamic_cast<const QorPathAttachmentData*>(a)) {
            std::size_t n = 0;
            if (const auto* u = dynamic_cast<const QorUnweightedPathAttachmentData*>(p)) {
                n = u->vertices.size();
            } else if (const auto* w = dynamic_cast<const QorWeightedPathAttachmentData*>(p)) {
                n = w->affections.size();
                Weights(path, w->affections, w->deformLength);
            }
            // Two numbers are counted per vertex although the vertices are read as float3 values:
            // a path of 6 vertices needs a worldVerticesLength of 12.
            if (p->worldVerticesLength != static_cast<std::int64_t>(2 * n))
                Fail(path + ".worldVerticesLength", std::to_string(p->worldVerticesLength) +
                                                        " is not two per vertex (" + std::to_string(n) + " vertices)");
            // The path solve walks anchors of three vertices and one length per curve.
            const std::size_t anchors = n / 3;
            // Six vertices make two anchors, enough for either form. Three make one anchor, which
            // a closed path accepts and an open one refuses; seven are refused for both, because
            // one vertex is left over.
            if (n % 3 != 0 || anchors < (p->closed ? 1u : 2u))
                Fail(path, std::to_string(n) + " vertices are not whole anchors of a " +
                               (p->closed ? "closed" : "open") + " path");
            // A closed path has one more curve, from the last anchor back to the first: two
            // anchors give two curves if closed and one if open. The subtraction cannot wrap below
            // zero, as the test above leaves an open path with at least two anchors.
            const std::size_t curves = p->closed ? anchors : anchors - 1;
            if (p->lengths.size() != curves)
                Fail(path + ".lengths",
                     "has " + std::to_string(p->lengths.size()) + " entries for " + std::to_string(curves) + " curves");
        }
    }

    // Checks the frames of one timeline of any kind: the time order for all of them, and the curve
    // points for keys that have a curve.
    template <typename K>
    static void CurveKeys(const std::string& path, const std::vector<K>& frames) {
        for (std::size_t i = 0; i < frames.size(); ++i) {
            const std::string at = At(path, i);
            // Equal times are allowed, a step back is not. Times of 0, 10, 10 pass, while 0, 10, 5
            // fails at the third key.
            if (i > 0 && frames[i].time < frames[i - 1].time) Fail(at + ".time", "keys out of time order");
            // The event, attachment and draw order keys are read without curve fields. For key
            // types not derived from QorCurveKeyframe the constexpr test discards this block at
            // compile time, so they need no curveType or curve member.
            if constexpr (std::is_base_of_v<QorCurveKeyframe, K>) {
                if (frames[i].curveType != QorKeyframeCurveType::Curve) continue;
                const auto& curve = frames[i].curve;
                if (curve.empty()) Fail(at + ".curve", "a curve without points");
                // Starting at 0 puts the first point under the same rule as the later ones: its x
                // has to be above 0.
                float previous = 0;
                for (std::size_t c = 0; c < curve.size(); ++c) {
                    // The negated greater-than also refuses a NaN, which compares false with
                    // everything. The x values 0.25, 0.5, 1 pass; 0.25, 0.25 fails at the second
                    // point, and 1.5 fails wherever it stands.
                    if (!(curve[c].x > previous) || curve[c].x > 1)
                        Fail(At(at + ".curve", c), "x must rise within (0, 1]");
                    previous = curve[c].x;
                }
            }
        }
    }

    // Runs the target test before the frames of the same timeline. The callback receives the whole
    // timeline, which lets the attachment, draw order and deform tests look into the frames too.
    template <typename T, typename Target>
    void Timelines(const std::string& path, const std::vector<T>& list, Target&& target) const {
        for (std::size_t i = 0; i < list.size(); ++i) {
            target(At(path, i), list[i]);
            CurveKeys(At(path, i) + ".frames", list[i].frames);
        }
    }

    // Counterpart of SkeletonReader::Animation, with callbacks per timeline family that test the
    // target instead of reading it. Several of them go through DefaultSkin, so defaultSkinIndex
    // has to be verified beforehand.
    void Animation(const std::string& path, const QorAnimationData& a) const {
        const auto bone = [&](const std::string& p, const QorBoneTimeline& t) { Bone(p + ".boneIndex", t.boneIndex); };
        const auto slot = [&](const std::string& p, const QorSlotTimeline& t) { Slot(p + ".slotIndex", t.slotIndex); };
        const auto pathTarget = [&](const std::string& p, const QorPathConstraintTimeline& t) {
            Index(p + ".pathConstraintIndex", t.pathConstraintIndex, d.pathConstraints.size(), "pathConstraints",
                  false);
        };
        const auto none = [](const std::string&, const QorTimeline&) {};
        Timelines(path + ".translateTimelines", a.translateTimelines, bone);
        Timelines(path + ".rotateTimelines", a.rotateTimelines, bone);
        Timelines(path + ".scaleTimelines", a.scaleTimelines, bone);
        Timelines(path + ".shearTimelines", a.shearTimelines, bone);
        Timelines(path + ".eventTimelines", a.eventTimelines, none);
        Timelines(path + ".colorTimelines", a.colorTimelines, slot);
        // The value of such a key is itself a position, so the range test covers the frames as
        // well as the slot. A key may hold -1, unlike the attachmentIndex of a deform timeline.
        Timelines(path + ".attachmentTimelines", a.attachmentTimelines,
                  [&](const std::string& p, const QorAttachmentTimeline& t) {
                      slot(p, t);
                      for (std::size_t k = 0; k < t.frames.size(); ++k)
                          DefaultAttachment(At(p + ".frames", k) + ".attachmentIndex", t.frames[k].attachmentIndex,
                                            true);
                  });
        Timelines(path + ".drawOrderTimelines", a.drawOrderTimelines,
                  [&](const std::string& p, const QorDrawOrderTimeline& t) {
                      for (std::size_t k = 0; k < t.frames.size(); ++k) {
                          const std::string at = At(p + ".frames", k) + ".drawOrder";
                          const auto& order = t.frames[k].drawOrder;
                          // An empty order stands for the setup order.
                          if (!order.empty() && order.size() != d.slots.size())
                              Fail(at, "has " + std::to_string(order.size()) + " entries for " +
                                           std::to_string(d.slots.size()) + " slots");
                          // In a skeleton with four slots, an order holds four entries, each from
                          // 0 to 3, or none at all; for an empty order this loop does nothing.
                          for (std::size_t s = 0; s < order.size(); ++s) Slot(At(at, s), order[s]);
                      }
                  });
        // The order of the steps matters. DefaultAttachment refuses -1 here, because a deform
        // needs an attachment to act on, and the unchecked indexing that follows relies on that
        // test.
        Timelines(path + ".deformTimelines", a.deformTimelines, [&](const std::string& p, const QorDeformTimeline& t) {
            slot(p, t);
            DefaultAttachment(p + ".attachmentIndex", t.attachmentIndex, false);
            const auto* target = DefaultSkin()
                                     .slotAttachments[static_cast<std::size_t>(t.attachmentIndex)]
                                     .slotAttachment.attachment.get();
            const std::int64_t entries = DeformEntries(target);
            if (entries < 0) Fail(p + ".attachmentIndex", "names an attachment without vertices");
            // A key has to list the complete deform; one that holds just the changed entries is
            // refused. For an unweighted mesh of four vertices that means four entries in each
            // key.
            for (std::size_t k = 0; k < t.frames.size(); ++k) {
                const std::size_t n = t.frames[k].deform.size();
                if (static_cast<std::int64_t>(n) != entries)
                    Fail(At(p + ".frames", k) + ".deform",
                         "has " + std::to_string(n) + " entries for " + std::to_string(entries) + " deform entries");
            }
        });
        Timelines(path + ".ikConstraintTimelines", a.ikConstraintTimelines,
                  [&](const std::string& p, const QorIkConstraintTimeline& t) {
                      Index(p + ".ikConstraintIndex", t.ikConstraintIndex, d.ikConstraints.size(), "ikConstraints",
                            false);
                  });
        Timelines(path + ".transformConstraintTimelines", a.transformConstraintTimelines,
                  [&](const std::string& p, const QorTransformConstraintTimeline& t) {
                      Index(p + ".transformConstraintIndex", t.transformConstraintIndex, d.transformConstraints.size(),
                            "transformConstraints", false);
                  });
        Timelines(path + ".pathConstraintPositionTimelines", a.pathConstraintPositionTimelines, pathTarget);
        Timelines(path + ".pathConstraintSpacingTimelines", a.pathConstraintSpacingTimelines, pathTarget);
        Timelines(path + ".pathConstraintMixTimelines", a.pathConstraintMixTimelines, pathTarget);
    }

    // Runs the tests in an order that lets later ones index with numbers that earlier ones have
    // verified. It returns without a result if the rules hold and leaves through Fail at the first
    // breach.
    void Check() const {
        // Both ends of the range are allowed, so 0 and the limit itself pass. The triangle count
        // below follows the same rule with its own limit.
        if (d.maxVertexCount < 0 || d.maxVertexCount > QorMaxSkeletonVertexCount)
            Fail("maxVertexCount",
                 std::to_string(d.maxVertexCount) + " is outside 0 to " + std::to_string(QorMaxSkeletonVertexCount));
        if (d.maxTriangleCount < 0 || d.maxTriangleCount > QorMaxSkeletonTriangleCount)
            Fail("maxTriangleCount", std::to_string(d.maxTriangleCount) + " is outside 0 to " +
                                         std::to_string(QorMaxSkeletonTriangleCount));
        // Has to come before the slots and animations, whose tests go through DefaultSkin. Since
        // -1 is refused and an empty list has no valid position, a skeleton needs at least one
        // skin to pass.
        Index("defaultSkinIndex", d.defaultSkinIndex, d.skins.size(), "skins", false);
        // The range of parentIndex is verified for all bones at this point, and the IK test
        // further down relies on that when it follows a parent.
        for (std::size_t i = 0; i < d.bones.size(); ++i)
            Index(At("bones", i) + ".parentIndex", d.bones[i].parentIndex, d.bones.size(), "bones", true);
        for (std::size_t i = 0; i < d.slots.size(); ++i) {
            Bone(At("slots", i) + ".boneIndex", d.slots[i].boneIndex);
            DefaultAttachment(At("slots", i) + ".attachmentIndex", d.slots[i].attachmentIndex, true);
        }
        // The other skins are tested like the default one, since their entries hold geometry and
        // positions of their own.
        for (std::size_t s = 0; s < d.skins.size(); ++s) {
            const std::string at = At("skins", s);
            const QorSkinData& skin = d.skins[s];
            for (std::size_t e = 0; e < skin.slotAttachments.size(); ++e) {
                const std::string entry = At(at + ".slotAttachments", e);
                Slot(entry + ".slotIndex", skin.slotAttachments[e].slotAttachment.slotIndex);
                Attachment(entry + ".attachment", skin.slotAttachments[e].slotAttachment.attachment.get());
            }
            Bones(at + ".boneIndices", skin.boneIndices);
            for (std::size_t i = 0; i < skin.ikConstraintIndices.size(); ++i)
                Index(At(at + ".ikConstraintIndices", i), skin.ikConstraintIndices[i], d.ikConstraints.size(),
                      "ikConstraints", false);
            for (std::size_t i = 0; i < skin.transformConstraintIndices.size(); ++i)
                Index(At(at + ".transformConstraintIndices", i), skin.transformConstraintIndices[i],
                      d.transformConstraints.size(), "transformConstraints", false);
            for (std::size_t i = 0; i < skin.pathConstraintIndices.size(); ++i)
                Index(At(at + ".pathConstraintIndices", i), skin.pathConstraintIndices[i], d.pathConstraints.size(),
                      "pathConstraints", false);
        }
        for (std::size_t i = 0; i < d.animations.size(); ++i) Animation(At("animations", i), d.animations[i]);
        for (std::size_t i = 0; i < d.ikConstraints.size(); ++i) {
            const std::string at = At("ikConstraints", i);
            const QorIkConstraintData& ik = d.ikConstraints[i];
            Bones(at + ".boneIndices", ik.boneIndices);
            Bone(at + ".targetBoneIndex", ik.targetBoneIndex);
            // Both solves read the parent's matrix, and the two-bone solve the grandparent's.
            if (ik.boneIndices.size() == 1 || ik.boneIndices.size() == 2) {
                // The call to Bones above has verified this position, so it can be used to index
                // without another test.
                const QorBoneData& first = d.bones[static_cast<std::size_t>(ik.boneIndices[0])];
                // A constraint on bone 0 with a parentIndex of -1 is refused here, whether it has
                // one bone or two.
                if (first.parentIndex < 0) Fail(At(at + ".boneIndices", 0), "IK on a bone without a parent");
                // The grandparent is found from the first bone of the chain. For boneIndices [4,
                // 5] with bone 3 as the parent of bone 4, bone 3 must have a parent itself; if its
                // parentIndex is -1, the constraint is refused.
                if (ik.boneIndices.size() == 2 && d.bones[static_cast<std::size_t>(first.parentIndex)].parentIndex < 0)
                    Fail(At(at + ".boneIndices", 0), "a two-bone chain without a grandparent");
            }
        }
        for (std::size_t i = 0; i < d.transformConstraints.size(); ++i) {
            const std::string at = At("transformConstraints", i);
            Bones(at + ".boneIndices", d.transformConstraints[i].boneIndices);
            Bone(at + ".targetBoneIndex", d.transformConstraints[i].targetBoneIndex);
        }
        for (std::size_t i = 0; i < d.pathConstraints.size(); ++i) {
            const std::string at = At("pathConstraints", i);
            Bones(at + ".boneIndices", d.pathConstraints[i].boneIndices);
            // A path constraint targets a slot, unlike the other two kinds, which target a bone.
            Slot(at + ".targetSlotIndex", d.pathConstraints[i].targetSlotIndex);
        }
        Bones("boneUpdateIndices", d.boneUpdateIndices);
        Bones("boneResetIndices", d.boneResetIndices);
        for (std::size_t i = 0; i < d.updateItems.size(); ++i) {
            const QorSkeletonUpdateItem& u = d.updateItems[i];
            const std::string at = At("updateItems", i) + ".index";
            // The type decides the list. Position 3 is valid for a Bone item in a skeleton of ten
            // bones, but not for an IkConstraint item in one that has two IK constraints.
            switch (u.type) {
                case QorSkeletonUpdateItemType::Bone: Bone(at, u.index); break;
                case QorSkeletonUpdateItemType::IkConstraint:
                    Index(at, u.index, d.ikConstraints.size(), "ikConstraints", false);
                    break;
                case QorSkeletonUpdateItemType::TransformConstraint:
                    Index(at, u.index, d.transformConstraints.size(), "transformConstraints", false);
                    break;
                case QorSkeletonUpdateItemType::PathConstraint:
                    Index(at, u.index, d.pathConstraints.size(), "pathConstraints", false);
                    break;
            }
        }
    }
};

// ---- Skeleton writing ----

struct SkeletonWriter {
    // The content is not changed and has to stay alive while Write runs. Region and MeshLink
    // search it to turn pointers back into positions.
    const QorSkeletonDataContent& d;

    // Reverse of SkeletonReader::Region: searches the atlas pages for the region object and stores
    // where it was found. The search starts at the first page for each attachment, so its cost
    // grows with the number of regions.
    ojson Region(const std::shared_ptr<QorAtlasRegion>& region) const {
        if (!region) return nullptr;
        if (d.atlas) {
            for (std::size_t p = 0; p < d.atlas->pages.size(); ++p) {
                const auto& regions = d.atlas->pages[p].regions;
                for (std::size_t r = 0; r < regions.size(); ++r) {
                    // Addresses are compared, so a copy of a region with equal fields does not
                    // count as a match. A hit on the first page at the fourth region becomes [0,
                    // 3].
                    if (regions[r] == region) return ojson::array({p, r});
                }
            }
        }
        // Reached if the skeleton has no atlas or the atlas does not hold this object. Writing
        // null instead would make the attachment lose its region on the next load.
        throw InvalidOperationError("The region '" + region->name + "' is not one of the skeleton's atlas.");
    }

    // Finds the skin entry that holds the mesh and stores the two positions ResolveLinks expects.
    // If several entries share one mesh, the link names the first of them; after a reload those
    // entries have separate mesh objects, because each is stored in full.
    ojson MeshLink(const QorMeshAttachmentData* mesh) const {
        for (std::size_t s = 0; s < d.skins.size(); ++s) {
            const auto& entries = d.skins[s].slotAttachments;
            for (std::size_t e = 0; e < entries.size(); ++e) {
                if (entries[e].slotAttachment.attachment.get() == mesh) {
                    ojson o = ojson::object();
                    o["skin"] = s;
                    o["entry"] = e;
                    return o;
                }
            }
        }
        // The link stores no geometry, so a mesh reachable through the linked attachment alone
        // cannot be expressed in the file.
        throw InvalidOperationError("A linked mesh refers to a mesh that no skin holds.");
    }

    // Nested the way SkeletonReader::Affections reads it, with the order kept on both levels. That
    // order matters, since a weighted deform has its entries per bone affection.
    static ojson Affections(const std::vector<QorVertexAffection>& list) {
        return JsonList(list, [](const QorVertexAffection& a) {
            return JsonList(a.boneAffections, [](const QorVertexBoneAffection& b) {
                ojson o = ojson::object();
                o["boneIndex"] = b.boneIndex;
                o["vertex"] = Json(b.vertex);
                o["weight"] = FloatJson(b.weight);
                return o;
            });
        });
    }
    // Adds to an object the caller has begun: type and name are already in it, and the fields
    // particular to the mesh kind follow after the call.
    void Mesh(ojson& o, const QorMeshAttachmentData& m) const {
        o["path"] = m.path;
        o["region"] = Region(m.region);
        o["uvs"] = JsonVectors(m.uvs);
        o["regionUVs"] = JsonVectors(m.regionUVs);
        o["triangles"] = JsonInts(m.triangles);
        o["colors"] = JsonVectors(m.colors);
    }
    static void Path(ojson& o, const QorPathAttachmentData& p) {
        o["closed"] = p.closed;
        o["constantSpeed"] = p.constantSpeed;
        o["lengths"] = JsonFloats(p.lengths);
        o["worldVerticesLength"] = p.worldVerticesLength;
    }

    // Chooses the stored type from the object's class by testing the concrete classes in turn. The
    // field names in a branch have to be those the reader asks for under the same type. Returning
    // nullptr produces a JSON null.
    ojson Attachment(const QorAttachmentData* a) const {
        if (!a) return nullptr;
        ojson o = ojson::object();
        // The reader fetches type and name before it looks at the kind, so each branch has to call
        // this; otherwise the attachment cannot be read back.
        const auto head = [&](const char* type) {
            o["type"] = type;
            o["name"] = a->name;
        };
        if (const auto* r = dynamic_cast<const QorRegionAttachmentData*>(a)) {
            head("Region");
            o["path"] = r->path;
            o["position"] = Json(r->position);
            o["scale"] = Json(r->scale);
            o["rotation"] = FloatJson(r->rotation);
            o["size"] = Json(r->size);
            o["vertices"] = JsonVectors(r->vertices);
            o["triangles"] = JsonInts(r->triangles);
            o["colors"] = JsonVectors(r->colors);
            o["uvs"] = JsonVectors(r->uvs);
            o["region"] = Region(r->region);
        } else if (const auto* um = dynamic_cast<const QorUnweightedMeshAttachmentData*>(a)) {
            head("Mesh");
            Mesh(o, *um);
            o["vertices"] = JsonVectors(um->vertices);
        } else if (const auto* wm = dynamic_cast<const QorWeightedMeshAttachmentData*>(a)) {
            head("WeightedMesh");
            Mesh(o, *wm);
            o["deformLength"] = wm->deformLength;
            o["affections"] = Affections(wm->affections);
        } else if (const auto* l = dynamic_cast<const QorLinkedMeshAttachmentData*>(a)) {
            head("LinkedMesh");
            o["path"] = l->path;
            o["color"] = Json(l->color);
            o["inheritDeform"] = l->inheritDeform;
            // The mesh goes into the file as a position and not as a second copy, so the
            // connection between the two attachments survives a save and reload.
            o["mesh"] = MeshLink(l->meshAttachmentData.get());
        } else if (const auto* up = dynamic_cast<const QorUnweightedPathAttachmentData*>(a)) {
            head("Path");
            Path(o, *up);
            o["vertices"] = JsonVectors(up->vertices);
        } else if (const auto* wp = dynamic_cast<const QorWeightedPathAttachmentData*>(a)) {
            head("WeightedPath");
            Path(o, *wp);
            o["deformLength"] = wp->deformLength;
            o["affections"] = Affections(wp->affections);
        } else if (const auto* bb = dynamic_cast<const QorBoundingBoxAttachmentData*>(a)) {
            head("BoundingBox");
            o["vertices"] = JsonVectors(bb->vertices);
        } else if (const auto* c = dynamic_cast<const QorClippingAttachmentData*>(a)) {
            head("Clipping");
            o["endSlotIndex"] = c->endSlotIndex;
            o["vertices"] = JsonVectors(c->vertices);
        } else if (const auto* pt = dynamic_cast<const QorPointAttachmentData*>(a)) {
            head("Point");
            o["x"] = FloatJson(pt->x);
            o["y"] = FloatJson(pt->y);
            o["rotation"] = FloatJson(pt->rotation);
        } else {
            // A new attachment class needs a branch here and one in the reader. Until then saving
            // fails with its name instead of dropping the entry.
            throw InvalidOperationError("The attachment '" + a->name + "' is of no stored kind.");
        }
        return o;
    }

    // Takes the base class of the interpolated keys, so one function writes the shared fields and
    // the key callback adds its own afterwards.
    static void Curve(ojson& o, const QorCurveKeyframe& k) {
        o["time"] = k.time.RawValue();
        o["curveType"] = EnumText(k.curveType, kCurveTypes);
        o["curve"] = JsonVectors(k.curve);
    }

    // The callbacks mirror those of SkeletonReader::Timelines but fill JSON objects. T can be
    // deduced from the list here, so the calls need not name it.
    template <typename T, typename Target, typename Key>
    static ojson Timelines(const std::vector<T>& list, Target&& target, Key&& key) {
        return JsonList(list, [&](const T& t) {
            ojson o = ojson::object();
            target(o, t);
            o["frames"] = JsonList(t.frames, [&](const typename T::Keyframe& k) {
                ojson f = ojson::object();
                key(f, k);
                return f;
            });
            return o;
        });
    }

    // Used for the events list and for the data inside event keys, in step with
    // SkeletonReader::Event, which reads both.
    static ojson Event(const QorEventData& e) {
        ojson o = ojson::object();
        o["name"] = e.name;
        o["intValue"] = e.intValue;
        o["floatValue"] = FloatJson(e.floatValue);
        o["stringValue"] = e.stringValue;
        o["audioPath"] = e.audioPath;
        o["volume"] = FloatJson(e.volume);
        o["balance"] = FloatJson(e.balance);
        return o;
    }

    // The names written here must match those in SkeletonReader::Animation one for one. An
    // animation without timelines of some kind still gets the key for that kind, because the
    // assignment does not depend on the list having elements.
    static ojson Animation(const QorAnimationData& a) {
        ojson o = ojson::object();
        o["name"] = a.name;
        // Raw number of the duration, on the same scale as the key times.
        o["duration"] = a.duration.RawValue();
        o["extractRootMotion"] = a.extractRootMotion;
        const auto bone = [](ojson& t, const QorBoneTimeline& tl) { t["boneIndex"] = tl.boneIndex; };
        const auto slot = [](ojson& t, const QorSlotTimeline& tl) { t["slotIndex"] = tl.slotIndex; };
        const auto path = [](ojson& t, const QorPathConstraintTimeline& tl) {
            t["pathConstraintIndex"] = tl.pathConstraintIndex;
        };
        const auto none = [](ojson&, const QorTimeline&) {};
        o["translateTimelines"] =
            Timelines(a.translateTimelines, bone, [](ojson& f, const QorTranslateTimeline::Keyframe& k) {
                Curve(f, k);
                f["offset"] = Json(k.offset);
            });
        o["rotateTimelines"] = Timelines(a.rotateTimelines, bone, [](ojson& f, const QorRotateTimeline::Keyframe& k) {
            Curve(f, k);
            f["angle"] = FloatJson(k.angle);
        });
        o["scaleTimelines"] = Timelines(a.scaleTimelines, bone, [](ojson& f, const QorScaleTimeline::Keyframe& k) {
            Curve(f, k);
            f["scale"] = Json(k.scale);
        });
        o["shearTimelines"] = Timelines(a.shearTimelines, bone, [](ojson& f, const QorShearTimeline::Keyframe& k) {
            Curve(f, k);
            f["shear"] = Json(k.shear);
        });
        o["eventTimelines"] = Timelines(a.eventTimelines, none, [](ojson& f, const QorEventTimeline::Keyframe& k) {
            f["time"] = k.time.RawValue();
            f["data"] = Event(k.data);
        });
        o["colorTimelines"] = Timelines(a.colorTimelines, slot, [](ojson& f, const QorColorTimeline::Keyframe& k) {
            Curve(f, k);
            f["color"] = Json(k.color);
        });
        // Keys without interpolation write their time themselves, as the event and draw order keys
        // do; Curve would add fields that their key structs do not share.
        o["attachmentTimelines"] =
            Timelines(a.attachmentTimelines, slot, [](ojson& f, const QorAttachmentTimeline::Keyframe& k) {
                f["time"] = k.time.RawValue();
                f["attachmentIndex"] = k.attachmentIndex;
            });
        o["drawOrderTimelines"] =
            Timelines(a.drawOrderTimelines, none, [](ojson& f, const QorDrawOrderTimeline::Keyframe& k) {
                f["time"] = k.time.RawValue();
                f["drawOrder"] = JsonInts(k.drawOrder);
            });
        o["deformTimelines"] = Timelines(
            a.deformTimelines,
            [](ojson& t, const QorDeformTimeline& tl) {
                t["slotIndex"] = tl.slotIndex;
                t["attachmentIndex"] = tl.attachmentIndex;
            },
            [](ojson& f, const QorDeformTimeline::Keyframe& k) {
                Curve(f, k);
                f["deform"] = JsonVectors(k.deform);
            });
        o["ikConstraintTimelines"] = Timelines(
            a.ikConstraintTimelines,
            [](ojson& t, const QorIkConstraintTimeline& tl) { t["ikConstraintIndex"] = tl.ikConstraintIndex; },
            [](ojson& f, const QorIkConstraintTimeline::Keyframe& k) {
                Curve(f, k);
                f["mix"] = FloatJson(k.mix);
                f["softness"] = FloatJson(k.softness);
                f["bendDirection"] = k.bendDirection;
                f["compress"] = k.compress;
                f["stretch"] = k.stretch;
            });
        o["transformConstraintTimelines"] = Timelines(
            a.transformConstraintTimelines,
            [](ojson& t, const QorTransformConstraintTimeline& tl) {
                t["transformConstraintIndex"] = tl.transformConstraintIndex;
            },
            [](ojson& f, const QorTransformConstraintTimeline::Keyframe& k) {
                Curve(f, k);
                f["rotateMix"] = FloatJson(k.rotateMix);
                f["translateMix"] = FloatJson(k.translateMix);
                f["scaleMix"] = FloatJson(k.scaleMix);
                f["shearMix"] = FloatJson(k.shearMix);
            });
        o["pathConstraintPositionTimelines"] =
            Timelines(a.pathConstraintPositionTimelines, path,
                      [](ojson& f, const QorPathConstraintPositionTimeline::Keyframe& k) {
                          Curve(f, k);
                          f["position"] = FloatJson(k.position);
                      });
        o["pathConstraintSpacingTimelines"] = Timelines(
            a.pathConstraintSpacingTimelines, path, [](ojson& f, const QorPathConstraintSpacingTimeline::Keyframe& k) {
                Curve(f, k);
                f["spacing"] = FloatJson(k.spacing);
            });
        o["pathConstraintMixTimelines"] = Timelines(a.pathConstraintMixTimelines, path,
                                                    [](ojson& f, const QorPathConstraintMixTimeline::Keyframe& k) {
                                                        Curve(f, k);
                                                        f["rotateMix"] = FloatJson(k.rotateMix);
                                                        f["translateMix"] = FloatJson(k.translateMix);
                                                    });
        return o;
    }

    // The index is not written, since the reader takes it from the position in the list.
    // Reordering a constraint list therefore renumbers it, and the timelines, skins and update
    // items that refer to it need the new positions.
    static void Constraint(ojson& o, const QorConstraintData& c) {
        o["name"] = c.name;
        o["order"] = c.order;
        o["skinRequired"] = c.skinRequired;
    }

    // Builds the complete JSON object. Region, MeshLink and Attachment may throw on the way, but
    // no text exists at that point, as Dump runs on the finished object.
    ojson Write() const {
        // The format name and version given here are the ones QorReadSkeletonData passes to
        // CheckFormat, so both have to change together.
        ojson o = Header(kSkeletonFormat, QorAnimationAssetFormatVersion);
        o["width"] = FloatJson(d.width);
        o["height"] = FloatJson(d.height);
        o["version"] = d.version;
        o["hash"] = d.hash;
        o["fps"] = FloatJson(d.fps);
        o["imagesPath"] = d.imagesPath;
        o["audioPath"] = d.audioPath;
        o["maxVertexCount"] = d.maxVertexCount;
        o["maxTriangleCount"] = d.maxTriangleCount;
        // Regions in the skins below are positions within this atlas and have meaning only
        // together with it. Pointing a stored skeleton at another atlas changes what they select.
        o["atlas"] = ObjectName(d.atlas);
        // Bones, like the slots after them, are written without their index; the reader numbers
        // them by position. Reordering them by hand would break the references from other lists.
        o["bones"] = JsonList(d.bones, [](const QorBoneData& b) {
            ojson x = ojson::object();
            x["name"] = b.name;
            x["parentIndex"] = b.parentIndex;
            x["length"] = FloatJson(b.length);
            x["x"] = FloatJson(b.x);
            x["y"] = FloatJson(b.y);
            x["rotation"] = FloatJson(b.rotation);
            x["scaleX"] = FloatJson(b.scaleX);
            x["scaleY"] = FloatJson(b.scaleY);
            x["shearX"] = FloatJson(b.shearX);
            x["shearY"] = FloatJson(b.shearY);
            x["transformMode"] = EnumText(b.transformMode, kTransformModes);
            x["skinRequired"] = b.skinRequired;
            x["isSocket"] = b.isSocket;
            x["extractSocketEffect"] = b.extractSocketEffect;
            return x;
        });
        o["slots"] = JsonList(d.slots, [](const QorSlotData& s) {
            ojson x = ojson::object();
            x["name"] = s.name;
            x["boneIndex"] = s.boneIndex;
            x["multiplyColor"] = Json(s.multiplyColor);
            x["additiveColor"] = Json(s.additiveColor);
            x["hasSecondColor"] = s.hasSecondColor;
            x["attachmentName"] = s.attachmentName;
            x["attachmentIndex"] = s.attachmentIndex;
            x["blendMode"] = EnumText(s.blendMode, kBlendModes);
            return x;
        });
        // Needs access to the writer, unlike the callbacks for bones and slots, because Attachment
        // searches the atlas and the skins for positions.
        o["skins"] = JsonList(d.skins, [&](const QorSkinData& s) {
            ojson x = ojson::object();
            x["name"] = s.name;
            x["slotAttachments"] = JsonList(s.slotAttachments, [&](const QorSlotAttachmentEntry& e) {
                ojson y = ojson::object();
                y["name"] = e.name;
                y["slotIndex"] = e.slotAttachment.slotIndex;
                y["attachment"] = Attachment(e.slotAttachment.attachment.get());
                return y;
            });
            x["boneIndices"] = JsonInts(s.boneIndices);
            x["ikConstraintIndices"] = JsonInts(s.ikConstraintIndices);
            x["transformConstraintIndices"] = JsonInts(s.transformConstraintIndices);
            x["pathConstraintIndices"] = JsonInts(s.pathConstraintIndices);
            return x;
        });
        o["sockets"] = JsonList(d.sockets, [](const QorSocketData& s) {
            ojson x = ojson::object();
            x["name"] = s.name;
            x["slotName"] = s.slotName;
            return x;
        });
        o["defaultSkinIndex"] = d.defaultSkinIndex;
        // Event and Animation are static, so they can be handed over as plain functions without a
        // lambda that captures the writer.
        o["events"] = JsonList(d.events, Event);
        o["animations"] = JsonList(d.animations, Animation);
        o["ikConstraints"] = JsonList(d.ikConstraints, [](const QorIkConstraintData& c) {
            ojson x = ojson::object();
            Constraint(x, c);
            x["boneIndices"] = JsonInts(c.boneIndices);
            x["targetBoneIndex"] = c.targetBoneIndex;
            x["bendDirection"] = c.bendDirection;
            x["compress"] = c.compress;
            x["stretch"] = c.stretch;
            x["uniform"] = c.uniform;
            x["mix"] = FloatJson(c.mix);
            x["softness"] = FloatJson(c.softness);
            return x;
        });
        o["transformConstraints"] = JsonList(d.transformConstraints, [](const QorTransformConstraintData& c) {
            ojson x = ojson::object();
            Constraint(x, c);
            x["boneIndices"] = JsonInts(c.boneIndices);
            x["targetBoneIndex"] = c.targetBoneIndex;
            x["rotateMix"] = FloatJson(c.rotateMix);
            x["translateMix"] = FloatJson(c.translateMix);
            x["scaleMix"] = FloatJson(c.scaleMix);
            x["shearMix"] = FloatJson(c.shearMix);
            x["offsetRotation"] = FloatJson(c.offsetRotation);
            x["offsetX"] = FloatJson(c.offsetX);
            x["offsetY"] = FloatJson(c.offsetY);
            x["offsetScaleX"] = FloatJson(c.offsetScaleX);
            x["offsetScaleY"] = FloatJson(c.offsetScaleY);
            x["offsetShearY"] = FloatJson(c.offsetShearY);
            x["relative"] = c.relative;
            x["local"] = c.local;
            return x;
        });
        o["pathConstraints"] = JsonList(d.pathConstraints, [](const QorPathConstraintData& c) {
            ojson x = ojson::object();
            Constraint(x, c);
            x["boneIndices"] = JsonInts(c.boneIndices);
            x["targetSlotIndex"] = c.targetSlotIndex;
            x["positionMode"] = EnumText(c.positionMode, kPositionModes);
            x["spacingMode"] = EnumText(c.spacingMode, kSpacingModes);
            x["rotateMode"] = EnumText(c.rotateMode, kRotateModes);
            x["offsetRotation"] = FloatJson(c.offsetRotation);
            x["position"] = FloatJson(c.position);
            x["spacing"] = FloatJson(c.spacing);
            x["rotateMix"] = FloatJson(c.rotateMix);
            x["translateMix"] = FloatJson(c.translateMix);
            return x;
        });
        o["boneUpdateIndices"] = JsonInts(d.boneUpdateIndices);
        // The kinds may be mixed in this one list, so an item carries its type beside the
        // position. The sequence is written as it stands in memory.
        o["updateItems"] = JsonList(d.updateItems, [](const QorSkeletonUpdateItem& u) {
            ojson x = ojson::object();
            x["type"] = EnumText(u.type, kUpdateItemTypes);
            x["index"] = u.index;
            return x;
        });
        o["boneResetIndices"] = JsonInts(d.boneResetIndices);
        return o;
    }
};

// ---- Persona ----

constexpr const char* kPersonaFormat = "QorPersonaData";

// Builds the persona's animations as a new list. An animation is referred to by its name, and that
// name is not looked up here.
std::vector<QorPersonaAnimationData> ReadPersonaAnimations(const In& root) {
    // Shared by the sound and the voice effects of a key, as both are lists of sound events that
    // the writer stores by name.
    const auto sounds = [](const In& in) {
        return ToList<engine::Handle<engine::SoundEvent>>(
            in, [](const In& s) { return ToObject<engine::SoundEvent>(s, "sound event"); });
    };
    return ToList<QorPersonaAnimationData>(root["animations"], [&](const In& a) {
        QorPersonaAnimationData anim;
        anim.animationName = ToString(a["animationName"]);
        // The file has no object for the timeline: frames lies directly in the animation, while
        // memory keeps it in timeline.frames. The writer follows the same layout.
        anim.timeline.frames = ToList<QorPersonaTimeline::Keyframe>(a["frames"], [&](const In& f) {
            QorPersonaTimeline::Keyframe k;
            k.time = ToFix(f["time"]);
            k.visualEffects = ToList<QorPersonaTimeline::VisualEffect>(f["visualEffects"], [](const In& v) {
                QorPersonaTimeline::VisualEffect e;
                // Requested as the general engine::Object, so no narrower type is asked of the
                // template at this point.
                e.effectTemplate = ToObject<engine::Object>(v["effectTemplate"], "effect template");
                e.offset = ToFVector3(v["offset"]);
                e.followPosition = ToBool(v["followPosition"]);
                e.followScale = ToBool(v["followScale"]);
                // Stored as a raw number like the key time; the writer uses RawValue() for both.
                e.lifetime = ToFix(v["lifetime"]);
                return e;
            });
            k.soundEffects = sounds(f["soundEffects"]);
            k.voiceId = ToInt(f["voiceId"]);
            k.voiceLoader = ToString(f["voiceLoader"]);
            k.voiceEffects = sounds(f["voiceEffects"]);
            // Persona events have a type of their own with a name, a text value and an offset.
            // They are not the QorEventData of the skeleton's animations.
            k.events = ToList<QorPersonaTimeline::Event>(f["events"], [](const In& v) {
                QorPersonaTimeline::Event e;
                e.name = ToString(v["name"]);
                e.value = ToString(v["value"]);
                e.offset = ToFVector3(v["offset"]);
                e.followScale = ToBool(v["followScale"]);
                return e;
            });
            return k;
        });
        return anim;
    });
}

}  // namespace

// Replaces the pages of an existing atlas. ReadPages finishes the new list first, so an exception
// leaves the former pages in place. The region objects are new after a read; a skeleton that took
// its regions from the former pages goes on holding those.
void QorReadAtlasData(std::span<const std::uint8_t> bytes, QorAtlasData& into) {
    const json j = Parse(bytes);
    const In root{j, ""};
    // Comes before the fields are read, so that data of another kind is refused because of its
    // header and not because of some field that happens to differ.
    CheckFormat(root, kAtlasFormat, QorAnimationAssetFormatVersion);
    into.pages = ReadPages(root);
}

// Loads in three steps: read into a local object, check it, move it into the target. An exception
// in the first two leaves the target as it was.
void QorReadSkeletonData(std::span<const std::uint8_t> bytes, QorSkeletonData& into) {
    const json j = Parse(bytes);
    const In root{j, ""};
    CheckFormat(root, kSkeletonFormat, QorAnimationAssetFormatVersion);
    QorSkeletonDataContent content;
    // The reader works on content by reference and starts with an empty list of links, so Read
    // leaves its result in content and returns nothing.
    SkeletonReader reader{content, {}};
    reader.Read(root);
    SkeletonChecker{content}.Check();
    // The cast limits the assignment to the QorSkeletonDataContent part of the target. Moving
    // hands over the lists with their shared pointers, so regions and linked meshes still refer to
    // the same objects afterwards.
    static_cast<QorSkeletonDataContent&>(into) = std::move(content);
}

// The new list is complete before it is assigned, so a failed read keeps the former animations.
void QorReadPersonaData(std::span<const std::uint8_t> bytes, QorPersonaData& into) {
    const json j = Parse(bytes);
    const In root{j, ""};
    CheckFormat(root, kPersonaFormat, QorAnimationAssetFormatVersion);
    into.animations = ReadPersonaAnimations(root);
}

// Writes pages and regions in their present order, on which the positions stored in skeletons
// rely. Saving a rearranged atlas means that the skeletons using it have to be saved again too.
std::string QorWriteAtlasData(const QorAtlasData& data) {
    ojson o = Header(kAtlasFormat, QorAnimationAssetFormatVersion);
    o["pages"] = JsonList(data.pages, [](const QorAtlasPage& p) {
        ojson x = ojson::object();
        x["name"] = p.name;
        x["material"] = ObjectName(p.material);
        x["width"] = FloatJson(p.width);
        x["height"] = FloatJson(p.height);
        x["regions"] = JsonList(p.regions, [](const std::shared_ptr<QorAtlasRegion>& r) {
            // An empty pointer has no stored form in an atlas. Skipping it would move the regions
            // behind it to lower positions and so redirect the skeletons that refer to them;
            // saving stops instead.
            if (!r) throw InvalidOperationError("An atlas page holds an empty region.");
            ojson y = ojson::object();
            y["name"] = r->name;
            y["material"] = ObjectName(r->material);
            y["rotate"] = r->rotate;
            y["position"] = Json(r->position);
            y["size"] = Json(r->size);
            y["originalSize"] = Json(r->originalSize);
            y["offset"] = Json(r->offset);
            y["uv1"] = Json(r->uv1);
            y["uv2"] = Json(r->uv2);
            return y;
        });
        return x;
    });
    return Dump(o);
}

// The skeleton is passed as its base QorSkeletonDataContent. The temporary writer just refers to
// the data and lives to the end of the full expression, by which time Dump has returned its own
// string.
std::string QorWriteSkeletonData(const QorSkeletonData& data) { return Dump(SkeletonWriter{data}.Write()); }

// Has to stay in step with ReadPersonaAnimations, key for key. Sound events and effect templates
// go into the file as names, times and lifetimes as raw numbers.
std::string QorWritePersonaData(const QorPersonaData& data) {
    const auto sounds = [](const std::vector<engine::Handle<engine::SoundEvent>>& list) {
        return JsonList(list, [](const engine::Handle<engine::SoundEvent>& s) { return ObjectName(s); });
    };
    ojson o = Header(kPersonaFormat, QorAnimationAssetFormatVersion);
    o["animations"] = JsonList(data.animations, [&](const QorPersonaAnimationData& a) {
        ojson x = ojson::object();
        x["animationName"] = a.animationName;
        x["frames"] = JsonList(a.timeline.frames, [&](const QorPersonaTimeline::Keyframe& k) {
            ojson f = ojson::object();
            f["time"] = k.time.RawValue();
            f["visualEffects"] = JsonList(k.visualEffects, [](const QorPersonaTimeline::VisualEffect& e) {
                ojson v = ojson::object();
                v["effectTemplate"] = ObjectName(e.effectTemplate);
                v["offset"] = Json(e.offset);
                v["followPosition"] = e.followPosition;
                v["followScale"] = e.followScale;
                v["lifetime"] = e.lifetime.RawValue();
                return v;
            });
            f["soundEffects"] = sounds(k.soundEffects);
            f["voiceId"] = k.voiceId;
            f["voiceLoader"] = k.voiceLoader;
            f["voiceEffects"] = sounds(k.voiceEffects);
            f["events"] = JsonList(k.events, [](const QorPersonaTimeline::Event& e) {
                ojson v = ojson::object();
                v["name"] = e.name;
                v["value"] = e.value;
                v["offset"] = Json(e.offset);
                v["followScale"] = e.followScale;
                return v;
            });
            return f;
        });
        return x;
    });
    return Dump(o);
}

// The three Read members pass themselves as the target, so reading into an object that already
// holds data replaces that data under the same failure rules as the free functions.
void QorAtlasData::Read(std::span<const std::uint8_t> bytes) { QorReadAtlasData(bytes, *this); }
void QorSkeletonData::Read(std::span<const std::uint8_t> bytes) { QorReadSkeletonData(bytes, *this); }
void QorPersonaData::Read(std::span<const std::uint8_t> bytes) { QorReadPersonaData(bytes, *this); }

}  // namespace qor
