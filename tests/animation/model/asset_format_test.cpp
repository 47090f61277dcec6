/*
 * Checks the JSON form of atlases, skeletons and personas: sample objects are written, compared
 * with golden files, read back and written again. The same goldens then serve as the good input
 * that the refusal tests edit, cut in half or hand to the wrong reader, looking for the error text
 * and an untouched target. A last test loads files through FileResources, covering key sorting and
 * failed loads. The tests share the golden files on disk; with QOR_UPDATE_GOLDEN set the golden
 * test rewrites them, so after a format change it has to run before the tests that read them.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>

#include "animation/model/qor_animation_asset_format.h"
#include "animation/model/qor_skeleton_util.h"
#include "animation/model/qor_timeline_util.h"
#include "foundation/errors/errors.h"
#include "skeleton_fixture.h"
#include "testsupport/temp_dir.h"

namespace qor::test {
namespace {

using json = nlohmann::ordered_json;

// Golden() both updates and reads, so a test follows one code path whether or not the goldens are
// being rewritten.
class AnimationAssetFormat : public AnimationAssetTest {
protected:
    // The golden's bytes; rewritten from `written` when QOR_UPDATE_GOLDEN is set.
    static std::string Golden(const std::string& name, const std::string& written) {
        const auto path = AnimationGolden(name);
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before ReadText opens the same path. Binary mode keeps newlines untranslated, which a
        // byte for byte comparison needs. In an update run the text read back is the text just
        // written, so the comparisons then show that writing is repeatable, not that the format is
        // unchanged.
        if (std::getenv("QOR_UPDATE_GOLDEN") != nullptr) std::ofstream(path, std::ios::binary) << written;
        return ReadText(path);
    }
};

// Catches a writer whose output depends on anything but the data, and a reader or
// writer that drops, reorders or re-rounds a field: the golden reads back and is
// written again byte for byte.
TEST_F(AnimationAssetFormat, GoldenFilesReadAndWriteTheSameBytes) {
    const std::string atlasText = Golden("hero.atlas.json", QorWriteAtlasData(*atlas));
    const std::string skeletonText = Golden("hero.skeleton.json", QorWriteSkeletonData(*MakeSkeleton()));
    const std::string personaText = Golden("hero.persona.json", QorWritePersonaData(*MakePersona()));
    // A second write of each object, with the skeleton and persona built anew. Output that
    // followed addresses or hash order could differ between the two writes.
    EXPECT_EQ(QorWriteAtlasData(*atlas), atlasText);
    EXPECT_EQ(QorWriteSkeletonData(*MakeSkeleton()), skeletonText);
    EXPECT_EQ(QorWritePersonaData(*MakePersona()), personaText);

    // The read starts from the golden text and an empty target, so a field the reader drops shows
    // up as a difference in the text written from it.
    QorAtlasData readAtlas;
    QorReadAtlasData(Bytes(atlasText), readAtlas);
    EXPECT_EQ(QorWriteAtlasData(readAtlas), atlasText);
    QorSkeletonData skeleton;
    QorReadSkeletonData(Bytes(skeletonText), skeleton);
    EXPECT_EQ(QorWriteSkeletonData(skeleton), skeletonText);
    QorPersonaData persona;
    QorReadPersonaData(Bytes(personaText), persona);
    EXPECT_EQ(QorWritePersonaData(persona), personaText);

    // References come back as the shared objects, not copies.
    EXPECT_EQ(skeleton.atlas, atlas);
    // FindAttachment takes a slot index and a name. The cast gives null for an attachment of
    // another type as well as for a null result, so the ASSERT has to come before the dereference.
    const auto* region = dynamic_cast<const QorRegionAttachmentData*>(skeleton.skins[0].FindAttachment(0, "body"));
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(region->region, atlas->pages[0].regions[0]);
    const auto* linked = dynamic_cast<const QorLinkedMeshAttachmentData*>(skeleton.skins[1].FindAttachment(1, "arm"));
    ASSERT_NE(linked, nullptr);
    // The linked mesh sits in skin 1 and its source in skin 0. Comparing addresses shows that the
    // link leads to the mesh held by this same skeleton, not to an equal one built for the link.
    EXPECT_EQ(linked->meshAttachmentData.get(), skeleton.skins[0].FindAttachment(1, "arm"));
    EXPECT_EQ(persona.animations[0].timeline.frames[0].visualEffects[0].effectTemplate, spark);
    EXPECT_EQ(persona.animations[0].timeline.frames[1].voiceEffects[0], voice);
    // An element's index must match its place in the list, because other records refer to bones
    // and constraints by that number.
    EXPECT_EQ(skeleton.bones[2].index, 2);
    EXPECT_EQ(skeleton.ikConstraints[0].index, 0);
}

// Catches floats written with too few digits (or through double with too many):
// each reads back as the same 32-bit float, with the shortest text.
TEST_F(AnimationAssetFormat, FloatsAreShortestAndReadBackExactly) {
    // Values that are easy to lose: the largest finite float, a very small one, negative zero, and
    // numbers that need eight digits. 16777217 is 2^24 + 1, which a float cannot hold, so the
    // literal is already rounded to 16777216 before it is written.
    const float values[] = {0.1f, 1.5707964f, 3.1415927f, 1e-30f, 3.4028235e38f, -0.0f, 16777217.0f, 0.3f};
    for (float v : values) {
        auto s = MakeSkeleton();
        s->bones[1].x = v;
        const std::string text = QorWriteSkeletonData(*s);
        QorSkeletonData back;
        QorReadSkeletonData(Bytes(text), back);
        // Compared as bits because -0.0f == 0.0f is true, so a plain comparison would miss a lost
        // sign.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(back.bones[1].x), std::bit_cast<std::uint32_t>(v)) << v;
    }
    auto s = MakeSkeleton();
    s->bones[1].x = 0.1f;
    // The comma in the search text marks the end of the number. Printed through double, 0.1f would
    // continue as 0.10000000149..., and the search would fail.
    EXPECT_NE(QorWriteSkeletonData(*s).find("\"x\": 0.1,"), std::string::npos);
    // JSON has no number for infinity, so the writer must throw instead of producing text that no
    // reader could take.
    s->bones[1].x = std::numeric_limits<float>::infinity();
    EXPECT_THROW(QorWriteSkeletonData(*s), InvalidOperationError);
}

// The reader's error for `text`, or "" when it took the text.
template <typename Data>
std::string Refusal(void (*read)(std::span<const std::uint8_t>, Data&), const std::string& text, Data& into) {
    // Only the reader's own error type is turned into text. Another exception, such as one
    // escaping from the JSON library, passes through and fails the test, so a reader must
    // translate those itself.
    try {
        read(Bytes(text), into);
    } catch (const QorAnimationAssetError& e) {
        return e.what();
    }
    return "";
}

// One edit to a good skeleton and the error it must bring. The value is parsed as JSON, so a
// string carries its own quotes inside the C++ literal.
struct Damage {
    const char* pointer;  // JSON pointer into the skeleton golden
    const char* value;    // JSON text to put there; null removes the key
    const char* message;  // expected within the error
};

// Catches a reader that takes a damaged or inconsistent file: each breaks one rule
// and must be refused with the field's path, leaving the target as it was.
TEST_F(AnimationAssetFormat, DamagedSkeletonsAreRefusedNamingTheField) {
    // Many rows sit just past a limit: 4294967296 is 2^32, 65537 is one over the allowed 65536,
    // bone 4 follows the last of four bones (0 to 3), and vertex 4 the last of four vertices.
    // Others break the agreement between two fields, such as a worldVerticesLength of 10 where 6
    // vertices need 12. An update item's index is checked against the list its type selects, so
    // items 0 and 4 name different lists. Curve x must be above 0 and rising, so [0, 0] fails as a
    // first point and a repeated 0.5 as a second.
    const Damage cases[] = {
        {"/format", "\"QorPersonaData\"", "format: 'QorPersonaData' is not the format QorSkeletonData"},
        {"/formatVersion", "2", "formatVersion: version 2 is not supported"},
        {"/bones/1/x", "\"a\"", "bones[1].x: expected a number"},
        {"/bones/1/x", "1e40", "bones[1].x: outside the float range"},
        {"/bones/0/skinRequired", "1", "bones[0].skinRequired: expected true or false"},
        {"/bones/0/name", nullptr, "bones[0].name: missing"},
        {"/slots", "{}", "slots: expected an array"},
        {"/bones/2/transformMode", "\"Sideways\"", "bones[2].transformMode: 'Sideways' is no value"},
        {"/maxVertexCount", "4294967296", "maxVertexCount: outside the 32-bit range"},
        {"/maxVertexCount", "65537", "maxVertexCount: 65537 is outside 0 to 65536"},
        {"/maxTriangleCount", "-1", "maxTriangleCount: -1 is outside"},
        {"/atlas", "\"nobody\"", "atlas: no atlas named 'nobody'"},
        {"/slots/0/boneIndex", "9", "slots[0].boneIndex: 9 is outside bones (4 entries)"},
        {"/bones/2/parentIndex", "4", "bones[2].parentIndex: 4 is outside bones"},
        {"/defaultSkinIndex", "2", "defaultSkinIndex: 2 is outside skins (2 entries)"},
        {"/slots/1/attachmentIndex", "8", "slots[1].attachmentIndex: 8 is outside the default skin's slotAttachments"},
        {"/skins/0/slotAttachments/1/slotIndex", "3", "skins[0].slotAttachments[1].slotIndex: 3 is outside slots"},
        {"/skins/0/slotAttachments/0/attachment/region", "[0, 5]", "attachment.region: region 5 is outside"},
        {"/skins/0/slotAttachments/0/attachment/type", "\"Sprite\"", "attachment.type: 'Sprite' is no attachment type"},
        {"/skins/1/slotAttachments/0/attachment/mesh/entry", "0", "attachment.mesh: does not name a mesh attachment"},
        {"/skins/1/slotAttachments/0/attachment/mesh/skin", "5", "attachment.mesh.skin: 5 is outside skins"},
        {"/skins/0/slotAttachments/0/attachment/triangles/5", "4", "attachment.triangles[5]: 4 is past the 4 vertices"},
        {"/skins/0/slotAttachments/0/attachment/uvs", "[[0, 0]]", "attachment.uvs: has 1 entries for 4 vertices"},
        {"/skins/0/slotAttachments/2/attachment/deformLength", "4",
         "slotAttachments[2].attachment.deformLength: 4 differs from the 3 bone affections"},
        {"/skins/0/slotAttachments/2/attachment/uvs", "[[0, 0]]",
         "attachment.affections: has 2 entries for 1 vertices"},
        {"/skins/0/slotAttachments/2/attachment/affections/0/0/boneIndex", "7",
         "attachment.affections[0][0].boneIndex: 7 is outside bones"},
        {"/skins/0/slotAttachments/3/attachment/worldVerticesLength", "10", "is not two per vertex (6 vertices)"},
        {"/skins/1/boneIndices/0", "4", "skins[1].boneIndices[0]: 4 is outside bones"},
        {"/animations/0/translateTimelines/0/boneIndex", "-1", "translateTimelines[0].boneIndex: -1 is outside bones"},
        {"/animations/0/colorTimelines/0/slotIndex", "3", "colorTimelines[0].slotIndex: 3 is outside slots"},
        {"/animations/0/attachmentTimelines/0/frames/0/attachmentIndex", "20",
         "attachmentTimelines[0].frames[0].attachmentIndex: 20 is outside"},
        {"/animations/0/translateTimelines/0/frames/0/curve", "[]", "frames[0].curve: a curve without points"},
        {"/animations/0/translateTimelines/0/frames/0/curve", "[[0.5, 0], [0.5, 1]]",
         "frames[0].curve[1]: x must rise within (0, 1]"},
        {"/animations/0/translateTimelines/0/frames/0/curve", "[[0, 0]]", "frames[0].curve[0]: x must rise"},
        {"/animations/0/translateTimelines/0/frames/0/curve", "[[1.5, 1]]", "frames[0].curve[0]: x must rise"},
        {"/animations/0/translateTimelines/0/frames/1/time", "-1", "frames[1].time: keys out of time order"},
        {"/animations/0/attachmentTimelines/0/frames/1/time", "-1", "frames[1].time: keys out of time order"},
        {"/animations/0/drawOrderTimelines/0/frames/0/drawOrder", "[1, 0]", "drawOrder: has 2 entries for 3 slots"},
        {"/animations/0/drawOrderTimelines/0/frames/0/drawOrder/0", "3", "drawOrder[0]: 3 is outside slots"},
        {"/animations/0/deformTimelines/0/frames/0/deform", "[[0, 0, 0]]",
         "deformTimelines[0].frames[0].deform: has 1 entries for 3 deform entries"},
        {"/animations/0/deformTimelines/0/attachmentIndex", "4",
         "deformTimelines[0].attachmentIndex: names an attachment without vertices"},
        {"/animations/0/ikConstraintTimelines/0/ikConstraintIndex", "1", "ikConstraintIndex: 1 is outside"},
        {"/animations/0/pathConstraintMixTimelines/0/pathConstraintIndex", "1", "pathConstraintIndex: 1 is outside"},
        {"/ikConstraints/0/boneIndices", "[0]", "ikConstraints[0].boneIndices[0]: IK on a bone without a parent"},
        {"/ikConstraints/0/boneIndices", "[1, 2]", "a two-bone chain without a grandparent"},
        {"/ikConstraints/0/targetBoneIndex", "4", "ikConstraints[0].targetBoneIndex: 4 is outside bones"},
        {"/transformConstraints/0/boneIndices/0", "5", "transformConstraints[0].boneIndices[0]: 5 is outside"},
        {"/pathConstraints/0/targetSlotIndex", "3", "pathConstraints[0].targetSlotIndex: 3 is outside slots"},
        {"/updateItems/4/index", "1", "updateItems[4].index: 1 is outside ikConstraints"},
        {"/updateItems/0/index", "4", "updateItems[0].index: 4 is outside bones"},
        {"/boneResetIndices/0", "9", "boneResetIndices[0]: 9 is outside bones"},
    };
    const std::string golden = ReadText(AnimationGolden("hero.skeleton.json"));
    // Stops here with a clear failure when the golden has no text, instead of a parse exception in
    // the first case.
    ASSERT_FALSE(golden.empty());
    for (const Damage& c : cases) {
        // Parsed again for each case, so one damage never carries over into the next and the
        // reported error belongs to this row alone.
        json j = json::parse(golden);
        const json::json_pointer at(c.pointer);
        if (c.value) {
            j[at] = json::parse(c.value);
        } else {
            // Erasing goes through the parent: for /bones/0/name the parent is /bones/0 and the
            // key is name. This works for object members only, since erasing by a string key
            // throws on an array.
            j[at.parent_pointer()].erase(at.back());
        }
        QorSkeletonData target;
        // A marker that the golden's version would overwrite. Together with the empty bone list it
        // shows whether a failed read has already stored something in the target.
        target.version = "kept";
        const std::string error = Refusal(QorReadSkeletonData, j.dump(), target);
        EXPECT_NE(error.find(c.message), std::string::npos) << c.pointer << ": " << error;
        EXPECT_EQ(target.version, "kept") << c.pointer;
        EXPECT_TRUE(target.bones.empty()) << c.pointer;
    }
}

// Catches a reader that refuses an empty draw order, which stands for the setup
// order, and so fails the whole skeleton; and a timeline that does not apply it.
TEST_F(AnimationAssetFormat, AnEmptyDrawOrderIsTheSetupOrder) {
    json j = json::parse(ReadText(AnimationGolden("hero.skeleton.json")));
    j[json::json_pointer("/animations/0/drawOrderTimelines/0/frames/0/drawOrder")] = json::array();
    QorSkeletonData read;
    ASSERT_EQ(Refusal(QorReadSkeletonData, j.dump(), read), "");
    // This reference is taken before `read` is moved into the shared pointer and is used
    // afterwards, which holds as long as the move keeps the list elements at their addresses.
    const QorDrawOrderTimeline& timeline = read.animations[0].drawOrderTimelines[0];
    ASSERT_TRUE(timeline.frames[0].drawOrder.empty());
    auto data = std::make_shared<QorSkeletonData>(std::move(read));
    QorSkeleton s;
    QorSkeletonUtil::Reset(s, data);
    // Reset may already leave the setup order in place, so the order is scrambled first. Only the
    // timeline can then bring back 0, 1, 2.
    s.drawOrder = {2, 0, 1};
    // Sampled at the first key's own time, so that the key with the empty order is the one in
    // force.
    QorTimelineUtil::UpdateDrawOrder(timeline, s, timeline.frames[0].time.AsFloat());
    EXPECT_EQ(s.drawOrder, (std::vector<std::int32_t>{0, 1, 2}));
}

// Catches a reader that overreads or accepts what is not a document of its kind.
TEST_F(AnimationAssetFormat, TruncatedAndForeignDocumentsAreRefused) {
    const std::string skeleton = ReadText(AnimationGolden("hero.skeleton.json"));
    const std::string persona = ReadText(AnimationGolden("hero.persona.json"));
    // The rows fail at successive stages: text that does not parse, JSON that is not an object, an
    // object of the right format without a version, and a complete document of another kind.
    const struct {
        std::string text;
        const char* message;
    } cases[] = {
        {skeleton.substr(0, skeleton.size() / 2), "not a JSON document"},
        {"", "not a JSON document"},
        {"[]", "expected an object"},
        {"{\"format\": \"QorSkeletonData\"}", "formatVersion: missing"},
        {persona, "format: 'QorPersonaData' is not the format QorSkeletonData"},
    };
    for (const auto& c : cases) {
        QorSkeletonData target;
        const std::string error = Refusal(QorReadSkeletonData, c.text, target);
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
    QorPersonaData p;
    // The swap in the other direction. The same target is used again below, so the final check on
    // `p` covers both refusals.
    EXPECT_THROW(QorReadPersonaData(Bytes(skeleton), p), QorAnimationAssetError);
    json j = json::parse(persona);
    j["animations"][0]["frames"][0]["soundEffects"][0] = "silence";
    // The whole message is compared here, not a part of it. Its path follows the file's layout,
    // where frames sit directly under the animation, while in memory they sit under
    // animations[0].timeline.
    EXPECT_EQ(Refusal(QorReadPersonaData, j.dump(), p),
              "animations[0].frames[0].soundEffects[0]: no sound event named 'silence'");
    EXPECT_TRUE(p.animations.empty());
}

// Catches a refused file that is kept (or half kept) by the resources, and a
// persona whose keys stay in file order: loading sorts them by time, keys of one
// time in the order saved.
TEST_F(AnimationAssetFormat, FilesLoadThroughTheResourcesAndRefusedOnesRegisterNothing) {
    TempDir dir;
    auto persona = MakePersona();
    auto& frames = persona->animations[0].timeline.frames;
    frames[0].time = fix::One;
    frames[0].voiceId = 1;
    // The copied key has time 0.5 and id 7. Copies of it go to the end (id 2) and to the front (id
    // 3), so three keys share one time and stand on both sides of the key at time 1.
    frames.push_back(frames[1]);
    frames.back().voiceId = 2;
    frames.insert(frames.begin(), frames[1]);
    frames.front().voiceId = 3;  // times 0.5, 1, 0.5, 0.5 with ids 3, 1, 7, 2
    std::ofstream(dir.path() / "hero_persona.asset", std::ios::binary) << QorWritePersonaData(*persona);
    std::ofstream(dir.path() / "hero.asset", std::ios::binary) << QorWriteSkeletonData(*MakeSkeleton());
    std::string broken = QorWriteSkeletonData(*MakeSkeleton());
    // The search text is 21 characters long, and the new text has the same length. If the writer's
    // spacing changes, find returns npos and replace throws, so the test cannot go on with an
    // undamaged file.
    broken.replace(broken.find("\"defaultSkinIndex\": 0"), 21, "\"defaultSkinIndex\": 7");
    std::ofstream(dir.path() / "broken.asset", std::ios::binary) << broken;

    // The skeleton names its atlas, which the current (memory) resources hold.
    engine::FileResources files(dir.path());
    auto loaded = files.Load<QorPersonaData>("hero_persona");
    ASSERT_TRUE(loaded);
    std::vector<std::int32_t> ids;
    for (const auto& k : loaded->animations[0].timeline.frames) ids.push_back(k.voiceId);
    // A stable sort by time gives 3, 7, 2 for the keys at 0.5, in their saved order, and then 1
    // for the key at time 1. An unstable sort could swap the first three.
    EXPECT_EQ(ids, (std::vector<std::int32_t>{3, 7, 2, 1}));
    EXPECT_TRUE(files.Load<QorSkeletonData>("hero"));
    // Loaded twice, because an entry left behind by the first failure would let the second call
    // return it without an error.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            files.Load<QorSkeletonData>("broken");
            // Reached only when Load did not throw, so a broken file that loads is reported as a
            // failure.
            ADD_FAILURE() << "taken";
        } catch (const engine::StoredFormatError& e) {
            // The message must put the file name before the field path, so that a user can tell
            // which asset is broken.
            EXPECT_NE(std::string(e.what()).find("broken.asset: defaultSkinIndex: 7 is outside skins"),
                      std::string::npos)
                << e.what();
        }
    }
}

}  // namespace
}  // namespace qor::test
