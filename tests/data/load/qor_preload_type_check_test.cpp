/*
 * Registers small chunk and block types, then asks QorScriptPreloader::IsTypeValid whether each
 * may be preloaded. The answer comes back as a bool, while the reasons for a refusal are read from
 * the warnings in the captured log. The types that pass were checked through their fields, and the
 * list of checked types is static, so it is emptied explicitly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/load/qor_script_preloader.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/core/game_object.h"

namespace preload_fixture {

using namespace qor;

enum class Kind : std::int32_t { A = 0, B = 1 };

// The accepted case: it is marked for preload, and its fields are plain values, a registered enum
// among them.
struct Plain : QorChunk {
    QorString label;
    std::string text;
    fix speed = fix(2);
    FVector3 offset;
    Kind kind = Kind::A;
    std::int32_t count = 0;
};
// Registered without marks. Its single fix field is a kind that passes in Plain, so the missing
// mark is the only reason to refuse it.
struct Unmarked : QorChunk {
    fix speed;
};
// Contains itself through the vector, so a check that follows fields must stop when it meets Node
// again. It has no chunk base and passes inside Nested without a mark.
struct Node {
    fix weight;
    std::vector<Node> children;
};
// Must pass although it reaches Unmarked, because that reference is soft; the hard reference leads
// to a marked chunk.
struct Nested : QorChunk {
    std::vector<Node> nodes;
    QorChunkSoftRef<Unmarked> later;
    QorChunkRef<Plain> plain;
};
// Both fields are refusable, but only the first may be reported, which shows that the check stops
// there.
struct HardToUnmarked : QorChunk {
    QorChunkRef<Unmarked> first;
    engine::Handle<engine::GameObject> second;
};
struct ListOfUnmarked : QorChunk {
    std::vector<Unmarked> items;
};
struct HoldsObject : QorChunk {
    engine::Handle<engine::GameObject> prefab;
};

}  // namespace preload_fixture

QOR_DEF_ENUM(preload_fixture::Kind, QOR_ENUM_VALUE(A), QOR_ENUM_VALUE(B));
QOR_DEF_MARKED(preload_fixture::Plain, "Preload.Plain", qor::QorChunk, qor::QorTypeMarks().Preload(), QOR_FIELD(label),
               QOR_FIELD(text), QOR_FIELD(speed), QOR_FIELD(offset), QOR_FIELD(kind), QOR_FIELD(count));
QOR_DEF(preload_fixture::Unmarked, "Preload.Unmarked", qor::QorChunk, QOR_FIELD(speed));
QOR_DEF(preload_fixture::Node, "Preload.Node", void, QOR_FIELD(weight), QOR_FIELD(children));
QOR_DEF_MARKED(preload_fixture::Nested, "Preload.Nested", qor::QorChunk, qor::QorTypeMarks().Preload(),
               QOR_FIELD(nodes), QOR_FIELD(later), QOR_FIELD(plain));
QOR_DEF_MARKED(preload_fixture::HardToUnmarked, "Preload.HardToUnmarked", qor::QorChunk, qor::QorTypeMarks().Preload(),
               QOR_FIELD(first), QOR_FIELD(second));
QOR_DEF_MARKED(preload_fixture::ListOfUnmarked, "Preload.ListOfUnmarked", qor::QorChunk, qor::QorTypeMarks().Preload(),
               QOR_FIELD(items));
QOR_DEF_MARKED(preload_fixture::HoldsObject, "Preload.HoldsObject", qor::QorChunk, qor::QorTypeMarks().Preload(),
               QOR_FIELD(prefab));

namespace qor {
namespace {

using namespace preload_fixture;

class PreloadTypeCheckTest : public ::testing::Test {
protected:
    // Keeps log order, because the cases compare the inner reason and the outer one as a sequence.
    std::vector<std::string> Warnings() const {
        std::vector<std::string> out;
        for (const auto& e : log_.Entries())
            if (e.severity == engine::LogSeverity::Warning) out.push_back(e.message);
        return out;
    }
    engine::LogCapture log_;
};

// Catches a plain preload chunk refused, or not remembered as checked.
TEST_F(PreloadTypeCheckTest, APreloadChunkOfPlainValuesPasses) {
    EXPECT_TRUE(QorScriptPreloader::IsTypeValid<Plain>());
    // Only Plain itself is listed; the types of its six fields add no entries.
    ASSERT_EQ(QorScriptPreloader::checkingTypes().size(), 1u);
    EXPECT_EQ(QorScriptPreloader::checkingTypes()[0], std::type_index(typeid(Plain)));
    EXPECT_TRUE(Warnings().empty());
    QorScriptPreloader::ClearCache();
    EXPECT_TRUE(QorScriptPreloader::checkingTypes().empty());
}

// Catches soft references that stop a preload, hard ones whose definition goes
// unchecked, a self-containing block that never ends, a check that goes on past
// the first failure, and engine objects or unmarked chunks let through.
TEST_F(PreloadTypeCheckTest, FieldsAndArgumentsAreCheckedInTurn) {
    EXPECT_TRUE(QorScriptPreloader::IsSoftRefType<QorChunkSoftRef<Unmarked>>());
    EXPECT_FALSE(QorScriptPreloader::IsSoftRefType<QorChunkRef<Unmarked>>());
    EXPECT_TRUE(QorScriptPreloader::IsTypeValid<Nested>());
    EXPECT_TRUE(Warnings().empty());

    // The refused type warns first, then the type that led to it. For HardToUnmarked that gives
    // the Unmarked line, then the QorChunkRef line.
    const std::string unmarked = QorTypeName<Unmarked>() + " ------- Not have attribute";
    const struct {
        const char* name;
        // A plain function pointer lets different instantiations of the template share one table.
        bool (*check)();
        std::vector<std::string> warnings;
    } cases[] = {
        {"hard reference, then an object",
         &QorScriptPreloader::IsTypeValid<HardToUnmarked>,
         {unmarked, QorTypeName<QorChunkRef<Unmarked>>() + " ------- " + QorTypeName<Unmarked>()}},
        {"list",
         &QorScriptPreloader::IsTypeValid<ListOfUnmarked>,
         {unmarked, QorTypeName<std::vector<Unmarked>>() + " ------- " + QorTypeName<Unmarked>()}},
        {"engine object",
         &QorScriptPreloader::IsTypeValid<HoldsObject>,
         {QorTypeName<engine::Handle<engine::GameObject>>() + " ------- Engine object"}},
        {"unmarked chunk", &QorScriptPreloader::IsTypeValid<Unmarked>, {unmarked}},
    };
    for (const auto& c : cases) {
        // Three cases reach Unmarked, and each expects its warning again, so an earlier refusal
        // must not silence a later one.
        log_.Clear();
        EXPECT_FALSE(c.check()) << c.name;
        EXPECT_EQ(Warnings(), c.warnings) << c.name;
    }
}

}  // namespace
}  // namespace qor
