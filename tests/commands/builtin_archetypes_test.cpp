/*
 * Checks the built-in archetypes in two ways. A plain test compares what each type declares with a
 * hand-written field list and with the registry that QorRegisterBuiltinArchetypes fills. A
 * parameterised test takes one JSON file per type through parsing, writing, parsing again and
 * packing, then hands the packed content to the Lua side, where expressions read the values back.
 * Each test fills its own registry first, because the file reader, the writer and the lookup of
 * the pack function all depend on it.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "../ecs/archetype_field_names.h"
#include "../script/lua_fixture.h"
#include "animation/qor_skeleton_archetypes.h"
#include "commands/qor_builtin_archetypes.h"
#include "data/defs/def_store.h"
#include "services/media/qor_media_archetypes.h"

namespace qor::testing {
namespace {

// What one archetype type says about itself, with the template parameter gone, so that different
// types fit in one table and one loop. `table` and `described` are gathered separately and must
// agree in order as well as content.
struct Shape {
    std::string schema;
    std::vector<std::string> table;
    std::vector<std::string> described;
    std::string category;
    bool directlyOnArchetype;
};
template <class T>
Shape ShapeOf() {
    // is_same_v accepts only QorArchetype itself as the declared base; a type that reaches it
    // through an intermediate base gives false.
    return {std::string(QorReflect<T>::schemaName), TableNames<T>(), DescribedNames<T>(),
            std::string(T::customArchetype.category), std::is_same_v<typename QorReflect<T>::Base, QorArchetype>};
}

// Catches a built-in whose declaration lists its fields out of order, differs
// from the field table that TryGetComp walks, or names another base.
TEST(BuiltinArchetypes, DeclarationsMatchTheirFieldTables) {
    const struct {
        Shape shape;
        std::vector<std::string> fields;
    } cases[] = {
        {ShapeOf<QorAnimationPlayerArchetype>(), {"transform", "player"}},
        {ShapeOf<QorCameraArchetype>(), {"transform", "camera", "audioListener"}},
        {ShapeOf<QorGraphArchetype>(), {"transform", "skeleton", "graph"}},
        {ShapeOf<QorPlayerArchetype>(), {"transform", "skeleton", "player"}},
        {ShapeOf<QorRenderMeshArchetype>(), {"transform", "renderMesh"}},
        {ShapeOf<QorUnityAnimatorArchetype>(), {"transform", "animator", "audioObject"}},
        {ShapeOf<QorVisualEffectArchetype>(), {"transform", "visualEffect", "audioObject"}},
    };
    QorDefTypeRegistry registry;
    QorRegisterBuiltinArchetypes(registry);
    // Catches a built-in that is registered but has no row above, which the loop alone would not
    // notice.
    EXPECT_EQ(registry.All().size(), std::size(cases));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shape.schema);
        EXPECT_EQ(c.shape.described, c.fields);
        EXPECT_EQ(c.shape.table, c.fields);
        EXPECT_EQ(c.shape.category, "Qor");
        EXPECT_TRUE(c.shape.directlyOnArchetype);
        const QorDefTypeEntry* type = registry.Find(c.shape.schema);
        // Ends the test on a null entry because the next line dereferences it; the rows after it
        // then go unchecked.
        ASSERT_NE(type, nullptr);
        EXPECT_TRUE(type->isArchetype);
    }
}

// 1.0 as a raw fixed-point integer, 2 to the power 32. The other raw values are multiples of it:
// 193273528320 / 4294967296 = 45, which the camera row expects from Lua as 45.0.
constexpr const char* kOne = "4294967296";

struct FileCase {
    const char* type;
    std::string archetype;                                   // the file's "archetype" object
    std::vector<std::pair<const char*, const char*>> reads;  // Lua expression, value
};
// googletest finds this overload through the argument's namespace and prints the type name instead
// of the object's bytes.
void PrintTo(const FileCase& c, std::ostream* os) { *os << c.type; }

// Catches a built-in that cannot be read from its file, written back the same,
// packed, or whose packed entry the scripts read with a field lost or changed.
class BuiltinArchetypeFiles : public LuaTest, public ::testing::WithParamInterface<FileCase> {};

// The component values differ from the defaults that scripts see, such as `visible` false against
// true or `fieldOfView` 45 against 60, so a dropped field cannot pass as its default. Plain
// integers are not scaled: `orderInLayer` 7 reads back as 7, not 7.0.
std::vector<FileCase> FileCases() {
    // x and z are 1.0 and y is 0, so the check shared by all rows, x + z, gives 2.0.
    const std::string position = std::string(R"("transform": {"position": [)") + kOne + ", 0, " + kOne + "]}";
    return {
        {"QorAnimationPlayerArchetype",
         position + R"(, "player": {"animationName": "Idle", "playAutomatically": true})",
         {{"v.player.animationName", "Idle"}, {"tostring(v.player.playAutomatically)", "true"}}},
        {"QorCameraArchetype",
         position + R"(, "camera": {"fieldOfView": 193273528320}, "audioListener": {"isDefaultListener": false})",
         {{"v.camera.fieldOfView", "45.0"}, {"tostring(v.audioListener.isDefaultListener)", "false"}}},
        {"QorGraphArchetype",
         position + std::string(R"(, "skeleton": {"visible": false, "sockets": [["hand", {"position": [)") + kOne +
             R"(, 0, 0], "rotation": [0, 0, 0, )" + kOne + R"(]}]]}, "graph": {"timeScale": 8589934592})",
         {{"tostring(v.skeleton.visible)", "false"},
          {"v.skeleton.sockets.hand.position.x + v.skeleton.sockets.hand.rotation.w", "2.0"},
          {"v.graph.timeScale", "2.0"}}},
        {"QorPlayerArchetype",
         position + R"(, "player": {"animationName": "Run", "loop": true})",
         {{"v.player.animationName", "Run"}, {"tostring(v.player.loop)", "true"}}},
        {"QorRenderMeshArchetype",
         position + R"(, "renderMesh": {"orderInLayer": 7})",
         {{"v.renderMesh.orderInLayer", "7"}}},
        {"QorUnityAnimatorArchetype",
         position + R"(, "animator": {"timeScale": 12884901888})",
         {{"v.animator.timeScale", "3.0"}}},
        {"QorVisualEffectArchetype",
         position + R"(, "visualEffect": {"lifetime": 21474836480, "autoPlay": false}, "audioObject": {})",
         {{"v.visualEffect.lifetime", "5.0"}, {"tostring(v.visualEffect.autoPlay)", "false"}}},
    };
}

TEST_P(BuiltinArchetypeFiles, FileFormRoundTripsAndThePackedEntryReadsInLua) {
    const FileCase& c = GetParam();
    QorDefTypeRegistry registry;
    QorRegisterBuiltinArchetypes(registry);
    const std::string text =
        std::string(R"({"guid": "g", "type": ")") + c.type + R"(", "archetype": {)" + c.archetype + "}}";
    const auto file = QorDefFileFromJson(nlohmann::json::parse(text), "Vexa/Archetypes/A.json", registry);
    // The cast to a reference throws if the reader made another kind of file. The result refers
    // into `file`, which must outlive it.
    const auto& archetype = *dynamic_cast<QorArchetypeFile&>(*file).archetype;
    const nlohmann::json written = QorDefFileToJson(*file, registry);
    const auto back = QorDefFileFromJson(written, "Vexa/Archetypes/A.json", registry);
    // Compares the second writing with the first, not with the input text, so a row may leave out
    // fields that the writer spells out.
    EXPECT_EQ(QorDefFileToJson(*back, registry), written);
    const QorDefTypeEntry* type = registry.Find(archetype);
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->schemaName, c.type);
    const auto content = type->pack(archetype);
    EXPECT_EQ(type->pack(*dynamic_cast<QorArchetypeFile&>(*back).archetype), content);

    const std::string path = std::string("Vexa/Archetypes/") + c.type;
    Run("def = qlua.loadConf('" + path + "')");
    // The loadConf call above must come first: its load item supplies the future reference that
    // qor_complete_conf_load needs to finish `def`.
    const int ref = QorLib::qor_get_conf_load_item(0)->futureRef;
    QorLib::qor_generate_conf_ref(L, path.c_str());
    QorLib::qor_generate_conf_table(L, path.c_str(), content);
    QorLib::qor_complete_conf_load(L, path.c_str(), ref, ConfLoadType::Default);
    QorLib::qor_release_conf_ref(L, path.c_str());
    ASSERT_TRUE(LuaCallbacks::errors.empty()) << LuaCallbacks::errors[0];
    Run("v = def.value");
    EXPECT_EQ(Eval("v.transform.position.x + v.transform.position.z"), "2.0");
    // No row sets a scale, so this checks that the default of 1.0 survives packing.
    EXPECT_EQ(Eval("v.transform.scale.y"), "1.0");
    for (const auto& [expr, want] : c.reads) EXPECT_EQ(Eval(expr), want) << expr;
}

// The type name becomes the test's suffix, so it must be unique among the rows and a valid
// identifier.
INSTANTIATE_TEST_SUITE_P(Qor, BuiltinArchetypeFiles, ::testing::ValuesIn(FileCases()),
                         [](const ::testing::TestParamInfo<FileCase>& p) { return std::string(p.param.type); });

}  // namespace
}  // namespace qor::testing
