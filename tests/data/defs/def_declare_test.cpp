#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/defs/def_binary_collection.h"
#include "data/defs/def_type_registry.h"
#include "data/defs/detail/def_walk.h"

namespace declare_fixture {

using namespace qor;

struct Holder {
    std::int32_t count = 1;
};
// A generic level with a tag of its own, closed by the levels below.
template <class T>
struct GenericChunk : QorChunk {
    QorString tag;
    bool lock = true;
    T block;
};
struct ClosedChunk : GenericChunk<Holder> {
    QorString tag;
};

// A nested type that closes its own outer type's base.
struct OuterChunk_Settings {
    fix range = fix(2);
};
struct OuterChunk : GenericChunk<OuterChunk_Settings> {
    using Settings = OuterChunk_Settings;
    Settings extra;
};

// Twins: the same fields declared again at two levels.
#define DECLARE_FIXTURE_TWIN_MEMBERS   \
    QorString command = std::string(); \
    bool shown = true;
#define DECLARE_FIXTURE_TWIN_FIELDS QOR_FIELD(command, qor::mark::optional), QOR_FIELD(shown)
struct TwinA : QorChunk {
    DECLARE_FIXTURE_TWIN_MEMBERS
};
struct TwinB : QorChunk {
    DECLARE_FIXTURE_TWIN_MEMBERS
    std::int32_t own = 3;
};

struct Limits : QorChunk {
    std::int32_t count = 0;
    fix time;
    fix other;
    void Check() override { QOR_CHECK_NOT_NEGATIVE(count, time, other); }
};

}  // namespace declare_fixture

QOR_DEF(declare_fixture::Holder, "Holder", void, QOR_FIELD(count));
QOR_DEF_TEMPLATE(declare_fixture::GenericChunk, "GenericChunk<T>", qor::QorChunk, QOR_FIELD(tag, qor::mark::tag),
                 QOR_FIELD(lock), QOR_FIELD(block));
QOR_DEF(declare_fixture::ClosedChunk, "ClosedChunk", declare_fixture::GenericChunk<declare_fixture::Holder>,
        QOR_FIELD(tag, qor::mark::tag));
QOR_DEF_NESTED(declare_fixture::OuterChunk, Settings, void, QOR_FIELD(range));
QOR_DEF(declare_fixture::OuterChunk, "OuterChunk", declare_fixture::GenericChunk<declare_fixture::OuterChunk_Settings>,
        QOR_FIELD(extra));
QOR_DEF(declare_fixture::TwinA, "TwinA", qor::QorChunk, DECLARE_FIXTURE_TWIN_FIELDS);
QOR_DEF(declare_fixture::TwinB, "TwinB", qor::QorChunk, DECLARE_FIXTURE_TWIN_FIELDS, QOR_FIELD(own));
QOR_DEF(declare_fixture::Limits, "Limits", qor::QorChunk, QOR_FIELD(count), QOR_FIELD(time), QOR_FIELD(other));

namespace qor {
namespace {

using namespace declare_fixture;

// Catches a closed generic level tagged or keyed by its closed C++ name, or its block left unmade.
TEST(DefDeclare, ClassTemplateUsesItsOpenName) {
    const auto d = QorConstruct<ClosedChunk>();
    EXPECT_EQ(d->tag, "Closed");
    EXPECT_EQ(static_cast<GenericChunk<Holder>&>(*d).tag, "Generic");
    const nlohmann::json j = QorValueToJson(*d);
    EXPECT_EQ(j.at("tag@GenericChunk<T>"), "Generic");
    EXPECT_EQ(j.at("block").at("count"), 1);
    EXPECT_EQ(j.at("lock"), true);
    ClosedChunk back;
    QorValueFromJson(nlohmann::json::parse(j.dump()), back, "fixture");
    EXPECT_EQ(static_cast<GenericChunk<Holder>&>(back).tag, "Generic");
    const auto bytes = QorPackDefinition(*d);
    EXPECT_NE(std::string(bytes.begin(), bytes.end()).find("tag@GenericChunk<T>"), std::string::npos);
}

// Catches a nested type named by its C++ spelling, or lost when it closes its outer type's base.
TEST(DefDeclare, NestedTypeAtNamespaceScope) {
    EXPECT_EQ(QorReflect<OuterChunk_Settings>::schemaName, "OuterChunk.Settings");
    OuterChunk d;
    d.block.range = fix(5);
    const nlohmann::json j = QorValueToJson(d);
    EXPECT_EQ(j.at("block").at("range"), QorValueToJson(fix(5)));
    EXPECT_EQ(j.at("extra").at("range"), QorValueToJson(fix(2)));
}

// Catches twins whose shared fields differ in name, default or mark.
TEST(DefDeclare, TwinsShareTheirFields) {
    QorDefTypeRegistry registry;
    registry.Register<TwinA>();
    registry.Register<TwinB>();
    const auto a = registry.Find("TwinA")->toJson(*registry.Find("TwinA")->construct());
    auto b = registry.Find("TwinB")->toJson(*registry.Find("TwinB")->construct());
    EXPECT_EQ(b.at("own"), 3);
    b.erase("own");
    EXPECT_EQ(a, b);
    EXPECT_TRUE(QorDefTableOf<TwinB>().fields[0].marks->checkOptional);
}

// Catches a field skipped by the one-call rule, or zero reported.
TEST(DefDeclare, NotNegativeRuleOnEveryField) {
    QorDefTypeRegistry registry;
    registry.Register<Limits>();
    QorDefStore store;
    store.registry = &registry;
    auto chunk = QorConstruct<Limits>();
    chunk->count = -1;
    chunk->other = fix(-1) / fix(2);
    auto file = std::make_shared<QorChunkFile>();
    file->chunk = chunk;
    store.files["Assets/Vexa/Limits.asset"] = file;
    const auto d = QorDefChecker::GetChunkDetail(store, "Assets/Vexa/Limits.asset");
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(d->errorTexts, (std::vector<std::string>{"count: The value should no less than 0",
                                                       "other: The value should no less than 0"}));
}

}  // namespace
}  // namespace qor
