/*
 * Tests construction, the JSON file form, the export, the pack and the checker on types described
 * by QOR_DEF lines. One fixture is a chain of three classes in which each level declares its own
 * tag, so the tests reach a hidden one by casting to its level. The other is a list of shared
 * pointers whose blocks differ in their run-time type. Filled starts from a constructed object and
 * adds references, assets, lists and absent values, and several tests send that object through
 * JSON or the pack to see what survives.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "data/defs/def_binary_collection.h"
#include "data/defs/def_type_registry.h"
#include "data/defs/detail/def_walk.h"
#include "data/defs/value_table.h"
#include "foundation/localization/localization_tables.h"

namespace walk_fixture {

using namespace qor;

// Bottom of the chain. The tags of the derived levels hide this one without replacing it, so a
// Tier3_Final holds three separate strings.
struct Tier1Chunk : QorChunk {
    QorString tag;
    fix speed = fix(3);
    QorLocalizationKeyRef title;
};
struct Tier2Chunk : Tier1Chunk {
    QorString tag;
    struct Block {
        std::int32_t count = 2;
        QorString label;
        // A computed export value.
        void ExportValues(nlohmann::json& j) const { j["twice"] = count * 2; }
        // Lets the round trip test compare a whole block at once.
        friend bool operator==(const Block&, const Block&) = default;
    };
    Block block;
    std::vector<QorChunkRef<Tier1Chunk>> links;
    QorChunkSoftRef<Tier1Chunk> soft;
    QorAssetSoftRef<QorSpriteAsset> icon;
    QorAsset<QorSkeletonDataAsset> skeleton;
};
enum class Mode : std::int32_t { Tap = 0, Release = 1 };

struct Tier3_Final : Tier2Chunk {
    Mode mode = Mode::Release;
    // No enumerator has the value 7, but the fixed underlying type can hold it. The file form then
    // has no name to write and falls back to the number.
    Mode unnamed = static_cast<Mode>(7);
    // A tag with a value of its own, which construction must leave alone.
    QorString tag = std::string("Given");
    std::map<std::int32_t, QorString> names;
    std::optional<std::vector<std::int32_t>> maybe;
    FVector3 offset;
    bool flag = true;
    QorSingletonRecordRef<QorSingletonRecord> row;
    QorValueTable table;
};

// The virtual destructor makes the type polymorphic, which the dynamic_cast in the test relies on,
// and lets a Burst be destroyed through a Shot pointer.
struct Shot {
    virtual ~Shot() = default;
    fix speed = fix(1);
};
struct Burst : Shot {
    std::int32_t count = 3;
    QorChunkRef<Tier1Chunk> source;
};
struct Volley : QorChunk {
    // The element type is the base, so whether an entry is a Shot, a Burst or null is known only
    // at run time.
    std::vector<std::shared_ptr<Shot>> shots;
};

}  // namespace walk_fixture

QOR_DEF(walk_fixture::Tier1Chunk, "Fixture.Tier1Chunk", qor::QorChunk, QOR_FIELD(tag, qor::mark::tag), QOR_FIELD(speed),
        QOR_FIELD(title, qor::mark::optional));
QOR_DEF(walk_fixture::Tier2Chunk::Block, "Fixture.Tier2Chunk.Block", void, QOR_FIELD(count), QOR_FIELD(label));
QOR_DEF(walk_fixture::Tier2Chunk, "Fixture.Tier2Chunk", walk_fixture::Tier1Chunk, QOR_FIELD(tag, qor::mark::tag),
        QOR_FIELD(block), QOR_FIELD(links), QOR_FIELD(soft), QOR_FIELD(icon, qor::mark::artist), QOR_FIELD(skeleton));
QOR_DEF_ENUM(walk_fixture::Mode, QOR_ENUM_VALUE(Tap), QOR_ENUM_VALUE(Release));
// The preload mark belongs to this level alone; the base does not gain it.
QOR_DEF_MARKED(walk_fixture::Tier3_Final, "Fixture.Tier3", walk_fixture::Tier2Chunk,
               qor::QorTypeMarks().Preload().Menu("Vexa", "Vexa/Fixture"), QOR_FIELD(tag, qor::mark::tag),
               QOR_FIELD(mode), QOR_FIELD(unnamed), QOR_FIELD(names), QOR_FIELD(maybe), QOR_FIELD(offset),
               QOR_FIELD(flag), QOR_FIELD(row), QOR_FIELD(table, qor::mark::noExport));

QOR_DEF(walk_fixture::Shot, "Fixture.Shot", void, QOR_FIELD(speed));
QOR_DEF(walk_fixture::Burst, "Fixture.Burst", walk_fixture::Shot, QOR_FIELD(count), QOR_FIELD(source));
// Lists Burst as a type that a Shot pointer may hold, so that reading can turn its $type name back
// into an object.
QOR_DEF_POLY(walk_fixture::Shot, walk_fixture::Burst);
QOR_DEF(walk_fixture::Volley, "Fixture.Volley", qor::QorChunk, QOR_FIELD(shots));

namespace qor {
namespace {

using namespace walk_fixture;

// Catches a level's tag being shared, filled by another level's name, or a given tag overwritten.
TEST(DefWalk, ThreeLevelsThreeTags) {
    const auto def = QorConstruct<Tier3_Final>();
    // Construction fills an unset tag from the name of the class that declares it, without the
    // Chunk ending, so Tier1Chunk gives Tier1.
    EXPECT_EQ(static_cast<Tier1Chunk&>(*def).tag, "Tier1");
    EXPECT_EQ(static_cast<Tier2Chunk&>(*def).tag, "Tier2");
    EXPECT_EQ(def->tag, "Given");
    EXPECT_EQ(def->id, std::string());
    // One field from QorChunk, then three, six and nine from the levels, 19 in all. Block counts
    // as a single field here; its own two are not added.
    static_assert(QorDescribedFieldCount<Tier3_Final>() == 1 + 3 + 6 + 9);
    static_assert(QorEffectiveMarks<Tier3_Final>().preload);
    static_assert(!QorEffectiveMarks<Tier2Chunk>().preload);
}

// Catches the construction skipping the reset: a generated key is "" where a plain one is absent.
TEST(DefWalk, GeneratedVersusConstructed) {
    // Default initialization alone, with no reset, so the reference keys stay absent.
    const Tier3_Final plain;
    EXPECT_FALSE(plain.title.key.has_value());
    EXPECT_FALSE(plain.soft.assetGUID.has_value());
    const auto made = QorConstruct<Tier3_Final>();
    EXPECT_EQ(made->title.key, std::string());
    EXPECT_EQ(made->soft.assetGUID, std::string());
    EXPECT_EQ(made->row.recordIndex, -1);
    // The reset fills in reference keys but must leave a default the type gives, such as this
    // speed.
    EXPECT_EQ(made->speed, fix(3));
}

// Copies a constructed object, so the tags and reference keys are already filled before the test
// values go in.
Tier3_Final Filled() {
    Tier3_Final d = *QorConstruct<Tier3_Final>();
    d.links.resize(3);
    // A repeated guid and the value -1 among the links: the packed header is expected to list
    // dep-a once and leave -1 out.
    d.links[0].assetGUID = "dep-a";
    d.links[1].assetGUID = "dep-a";
    d.links[2].assetGUID = "-1";
    d.soft.assetGUID = "soft-guid";
    d.icon.asset = {std::string("sprite-guid"), std::string("Icon")};
    d.skeleton = {std::string("skel-guid"), std::string("Body")};
    // Given as 2 then 1, but the map keeps its keys sorted, so 1 comes first when written. Key 1
    // has no string, to tell absent from empty.
    d.names = {{2, std::string("two")}, {1, std::nullopt}};
    d.maybe = std::vector<std::int32_t>{4, 5};
    d.offset = FVector3(fix(1), fix::FromRaw(-7), fix(0));
    d.block.label = std::string();
    // One entry keeps the table from being empty, so its absence from the export comes from the
    // mark and not from a lack of content.
    d.table.values.push_back({});
    return d;
}

// Catches a lossy file form: absent vs "", raw fix bits, map order, null lists.
TEST(DefWalk, JsonRoundTrip) {
    const Tier3_Final d = Filled();
    const nlohmann::json j = QorValueToJson(d);
    Tier3_Final back;
    QorValueFromJson(j, back, "fixture");
    EXPECT_EQ(QorValueToJson(back), j);
    EXPECT_EQ(back.names, d.names);
    EXPECT_EQ(back.block, d.block);
    EXPECT_TRUE(back.block.label.has_value());
    EXPECT_FALSE(back.names.at(1).has_value());
    EXPECT_EQ(back.offset.y, fix::FromRaw(-7));
    // Enumerations by name where they have one.
    EXPECT_EQ(j["mode"], "Release");
    EXPECT_EQ(j["unnamed"], 7);
    EXPECT_EQ(back.unnamed, static_cast<Mode>(7));
    // The export leaves out what its marks exclude; the file form keeps everything.
    EXPECT_TRUE(j.contains("table"));
    const nlohmann::json exported = QorJsonExport(d);
    EXPECT_FALSE(exported.contains("table"));
    EXPECT_TRUE(exported.contains("names"));
    // The computed value, 2 * 2, appears in the export only; the file form keeps just the fields
    // it can read back.
    EXPECT_EQ(exported["block"]["twice"], 4);
    EXPECT_FALSE(j["block"].contains("twice"));
    Tier3_Final nullList = d;
    nullList.maybe.reset();
    // back still holds the list 4, 5 from the first read, so the null in the JSON has to clear it
    // and not merely be skipped.
    QorValueFromJson(QorValueToJson(nullList), back, "fixture");
    EXPECT_FALSE(back.maybe.has_value());
}

// Catches a level's field lost behind a derived level's field of the same name.
TEST(DefWalk, EachLevelKeepsItsOwnTag) {
    const auto d = QorConstruct<Tier3_Final>();
    // Collects the tags from the base upward; each cast picks the field of that level, where plain
    // access would see only the last one.
    auto tags = [](const Tier3_Final& t) {
        return std::vector<QorString>{static_cast<const Tier1Chunk&>(t).tag, static_cast<const Tier2Chunk&>(t).tag,
                                      t.tag};
    };
    const std::vector<QorString> want{"Tier1", "Tier2", "Given"};
    const nlohmann::json j = QorValueToJson(*d);
    EXPECT_EQ(j.at("tag"), "Given");
    EXPECT_EQ(j.at("tag@Fixture.Tier2Chunk"), "Tier2");
    EXPECT_EQ(j.at("tag@Fixture.Tier1Chunk"), "Tier1");
    Tier3_Final back;
    // The target is not constructed, so its base tags start absent and can only come from the
    // JSON.
    QorValueFromJson(nlohmann::json::parse(j.dump()), back, "fixture");
    EXPECT_EQ(tags(back), want);
    const nlohmann::json exported = QorJsonExport(*d);
    EXPECT_EQ(exported.at("tag@Fixture.Tier1Chunk"), "Tier1");
    EXPECT_EQ(exported.at("tag"), "Given");
    const auto content = QorPackDefinition(*d);
    const std::string bytes(content.begin(), content.end());
    // Field names are stored as text in the pack, which makes the level's key visible to a byte
    // search.
    EXPECT_NE(bytes.find("tag@Fixture.Tier2Chunk"), std::string::npos);
    // A file written before the levels were told apart gives every level its one value.
    Tier3_Final old;
    QorValueFromJson(nlohmann::json{{"tag", "Old"}}, old, "fixture");
    EXPECT_EQ(tags(old), (std::vector<QorString>{"Old", "Old", "Old"}));
}

// Catches hard references, soft references and assets landing in the wrong header list.
TEST(DefWalk, PackedHeaderDependencies) {
    const auto content = QorPackDefinition(Filled());
    const QorDefBinaryEntry entry("Vexa/Fixture", "g", content);
    // Neither soft-guid nor -1 appears: a soft reference to a definition is not a dependency the
    // header lists.
    EXPECT_EQ(entry.dependencies.confDependencies, std::vector<std::string>{"dep-a"});
    // The sprite is listed although its field is a soft reference, next to the directly held
    // skeleton.
    ASSERT_EQ(entry.dependencies.unityAssetDependencies.size(), 2u);
    EXPECT_EQ(entry.dependencies.unityAssetDependencies[0],
              (QorUnityAssetInfo{"sprite-guid", "Icon", static_cast<std::int32_t>(QorUnityAssetType::Sprite)}));
    EXPECT_EQ(entry.dependencies.unityAssetDependencies[1].assetType, 5);
    // The format version is the first byte of an entry.
    EXPECT_EQ(content[0], QorDefFormatVersion);
}

// Catches a JSON file of the wrong shape being taken silently.
TEST(DefWalk, JsonTypeErrorsNameTheField) {
    struct Case {
        const char* json;
        const char* where;
    };
    // Each path starts with the root name f. A names entry needs both key and value, so [1] is
    // refused, and 5,000,000,000 is above the 32-bit limit of 2,147,483,647 and must fail instead
    // of wrapping.
    const Case cases[] = {
        {R"({"speed": "fast"})", "f.speed"},   {R"({"links": [1]})", "f.links[0]"},
        {R"({"names": [[1]]})", "f.names[0]"}, {R"({"block": {"count": 5000000000}})", "f.block.count"},
        {R"({"mode": "Hold"})", "f.mode"},
    };
    for (const auto& c : cases) {
        Tier3_Final d;
        try {
            QorValueFromJson(nlohmann::json::parse(c.json), d, "f");
            ADD_FAILURE() << c.json;
        } catch (const FormatError& e) {
            EXPECT_EQ(std::string(e.what()).rfind(c.where, 0), 0u) << e.what();
        }
    }
}

// Catches a polymorphic block losing its own type (and fields) in the file form or the pack.
TEST(DefWalk, PolymorphicBlocksKeepTheirType) {
    Volley v;
    auto burst = std::make_shared<Burst>();
    burst->count = 9;
    burst->source.assetGUID = "dep-b";
    // A base block, a derived one and a null, so the file form has to keep both types and the
    // empty position.
    v.shots = {std::make_shared<Shot>(), burst, nullptr};
    const nlohmann::json j = QorValueToJson(v);
    EXPECT_EQ(j["shots"][0]["$type"], "Fixture.Shot");
    EXPECT_EQ(j["shots"][1]["$type"], "Fixture.Burst");
    Volley back;
    QorValueFromJson(j, back, "v");
    ASSERT_EQ(back.shots.size(), 3u);
    // The cast succeeds only if reading created a real Burst, not a Shot with the extra fields
    // lost.
    const auto* b = dynamic_cast<const Burst*>(back.shots[1].get());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->count, 9);
    EXPECT_EQ(back.shots[2], nullptr);
    EXPECT_EQ(QorValueToJson(back), j);
    // The derived block's hard reference still reaches the header.
    const QorDefBinaryEntry entry("Vexa/Volley", "g", QorPackDefinition(v));
    EXPECT_EQ(entry.dependencies.confDependencies, std::vector<std::string>{"dep-b"});
    // A $type outside the listed ones is an error, not a fallback to the base type.
    EXPECT_THROW(QorValueFromJson(nlohmann::json::parse(R"({"shots": [{"$type": "Fixture.Other"}]})"), back, "v"),
                 FormatError);

    // The checker walks each block by its own type.
    QorDefTypeRegistry registry;
    registry.Register<Volley>();
    QorDefStore store;
    store.registry = &registry;
    auto file = std::make_shared<QorChunkFile>();
    // This copies the pointers, not the blocks, so v and checked share the same Burst. The Reset
    // below therefore changes v too, which is why it comes after the JSON and pack checks.
    auto checked = std::make_shared<Volley>(v);
    std::static_pointer_cast<Burst>(checked->shots[1])->source.Reset();
    file->chunk = checked;
    store.files["Vexa/Volley.json"] = file;
    const auto detail = QorDefChecker::GetChunkDetail(store, "Vexa/Volley.json");
    ASSERT_TRUE(detail.has_value());
    // The source field exists only on Burst, so the first message proves that the run-time type
    // was walked. The null block is reported itself, with no fields below it.
    EXPECT_EQ(detail->errorTexts, (std::vector<std::string>{"shots[1].source: Target should be assigned",
                                                            "shots[2]: Target should be assigned"}));
}

}  // namespace
}  // namespace qor
