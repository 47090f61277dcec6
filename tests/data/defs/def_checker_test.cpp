/*
 * Feeds small fixture types to the definition checker and compares the texts it gathers, in order,
 * with exact expected strings. The checker gets its data through a store that maps asset paths to
 * files and points at a type registry, so a test fills the store first and then asks for one
 * file's detail or runs a whole tree. Unassigned fields come from the walk over the registered
 * field tables, while further texts come from Check() overrides and from checkers tied to field
 * marks. The rule hook, the field stack, the error trees and the checker library are static, so
 * they are shared between calls and their order matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/defs/def_type_registry.h"

namespace check_fixture {

using namespace qor;

// Both flags are off by default, so a Nested adds no text of its own until a test switches one on.
// The pair lets one type play a rule that reports and a rule that breaks.
struct Nested : IQorCheckable {
    fix value;
    bool report = false;
    bool fail = false;  // the rule breaks with a name of its own still pushed
    void Check() override {
        if (report) CheckableExtensions::CheckValueNoLessThan("value", value, fix(0));
        if (fail) {
            // Nothing pops "half" before the throw, so whoever catches the error has to bring the
            // field stack back to its earlier depth. Otherwise later paths in the same walk would
            // carry a stray "half".
            QorDefChecker::PushField("half");
            throw Error("broken rule");
        }
    }
};

struct Inner {
    QorString name;
    std::int32_t count = 0;
    Nested nested;  // a block field of a block: its Check() runs in the walk
};

// Two block levels down, and a rule held by pointer.
struct Outer {
    // Made by default so that a test can write through held right after resize(1) without a null
    // check.
    std::shared_ptr<Nested> held = std::make_shared<Nested>();
    Inner inner;
};

// The type is registered as optional as a whole, but strict carries a required mark that wins over
// it: an absent loose gives no text, an absent strict gives "opt.strict: ...".
struct OptionalBlock {
    QorString loose;
    QorString strict;
};

struct RuleChunk : QorChunk {
    // Starts assigned, because text has no optional mark and would otherwise add an entry to each
    // case.
    QorString text = std::string("set");
    QorString optionalText;
    std::int32_t number = 0;
    QorChunkRef<RuleChunk> ref;
    QorAssetSoftRef<QorSpriteAsset> sprite;
    std::vector<QorString> strings;
    Inner inner;
    std::vector<std::shared_ptr<Inner>> blocks;
    std::vector<Outer> outers;
    OptionalBlock opt;
    std::vector<std::int32_t> counted;
    std::vector<Nested> nestedList;
    std::map<std::int32_t, Nested> nestedMap;
    // One hook serves all RuleChunk objects, so a test can supply the body of Check() without a
    // new type. It outlives the chunk and must be set before the check runs.
    static inline std::function<void(RuleChunk&)> rule;
    void Check() override {
        // Calling an empty std::function throws std::bad_function_call, so cases without a rule
        // have to skip the call.
        if (rule) rule(*this);
    }
};

struct RuleRow : QorSingletonRecord {
    QorString label = std::string("ok");
};

// The game form that the test list checker looks for.
struct ZavuvDisplayForm {
    QorString displayName;
};
struct ListChunk : QorChunk {
    std::vector<ZavuvDisplayForm> forms;
    std::vector<std::int32_t> numbers;
    std::map<std::int32_t, std::int32_t> byId;
};

struct FixtureComp {
    QorString label;
    fix speed;
    void Reset() {}
};
// Answers fields() with an empty table. The table is static because a reference to it is returned.
struct NoTable : QorArchetype {
    const QorArchetypeFieldTable& fields() const override {
        static const QorArchetypeFieldTable none;
        return none;
    }
};
// Its type-level optional mark is there to be ignored: the archetype test still expects an absent
// baseNote to be reported.
struct OptionalBaseArchetype : NoTable {
    QorString baseNote;
};
struct FixtureArchetype : OptionalBaseArchetype {
    FixtureComp comp;
    FixtureComp plainComp;  // not definition data, but a component: still checked
    QorString plainNote;    // neither: never checked
};

}  // namespace check_fixture

// Only value is definition data. The two flags are marked unserialized because they merely steer
// Check().
QOR_DEF(check_fixture::Nested, "Check.Nested", void, QOR_FIELD(value), QOR_FIELD(report, qor::mark::unserialized),
        QOR_FIELD(fail, qor::mark::unserialized));
QOR_DEF(check_fixture::Inner, "Check.Inner", void, QOR_FIELD(name), QOR_FIELD(count), QOR_FIELD(nested));
QOR_DEF(check_fixture::Outer, "Check.Outer", void, QOR_FIELD(held), QOR_FIELD(inner));
QOR_DEF_MARKED(check_fixture::OptionalBlock, "Check.OptionalBlock", void, qor::QorTypeMarks().Optional(),
               QOR_FIELD(loose), QOR_FIELD(strict, qor::mark::required));
// The marks decide what the walk reports by itself. A fresh inner has no name, yet its optional
// mark keeps a clean chunk free of texts, whereas the same Inner inside blocks is reported. The
// optional marks on ref and sprite leave those two to explicit rules. CheckCount gives the count
// that must hold: an empty counted fails 0 >= 1.
QOR_DEF(check_fixture::RuleChunk, "Check.RuleChunk", qor::QorChunk, QOR_FIELD(text),
        QOR_FIELD(optionalText, qor::mark::optional), QOR_FIELD(number), QOR_FIELD(ref, qor::mark::optional),
        QOR_FIELD(sprite, qor::mark::optional), QOR_FIELD(strings), QOR_FIELD(inner, qor::mark::optional),
        QOR_FIELD(blocks), QOR_FIELD(outers), QOR_FIELD(opt), QOR_FIELD(counted, qor::mark::CheckCount{1, ">="}),
        QOR_FIELD(nestedList), QOR_FIELD(nestedMap));
QOR_DEF(check_fixture::RuleRow, "Check.RuleRow", qor::QorSingletonRecord, QOR_FIELD(label));
QOR_DEF(check_fixture::ZavuvDisplayForm, "Check.ZavuvDisplayForm", void, QOR_FIELD(displayName));
// forms and numbers share the testListValue mark but differ in element type, which shows whether a
// checker written for one element type leaves the other alone. The forms field also carries a
// count mark, so two checkers act on it.
QOR_DEF(check_fixture::ListChunk, "Check.ListChunk", qor::QorChunk,
        QOR_FIELD(forms, qor::mark::testListValue, qor::mark::CheckCount{3, "=="}),
        QOR_FIELD(numbers, qor::mark::testListValue), QOR_FIELD(byId, qor::mark::CheckCount{0, ">"}));
QOR_DEF(check_fixture::FixtureComp, "Check.FixtureComp", void, QOR_FIELD(label), QOR_FIELD(speed));
QOR_DEF(check_fixture::NoTable, "Check.NoTable", qor::QorArchetype);
QOR_DEF_MARKED(check_fixture::OptionalBaseArchetype, "Check.OptionalBaseArchetype", check_fixture::NoTable,
               qor::QorTypeMarks().Optional(), QOR_FIELD(baseNote));
QOR_DEF(check_fixture::FixtureArchetype, "Check.FixtureArchetype", check_fixture::OptionalBaseArchetype,
        QOR_FIELD(comp), QOR_FIELD(plainComp, qor::mark::unserialized), QOR_FIELD(plainNote, qor::mark::unserialized));

namespace qor {
namespace {

using namespace check_fixture;

struct CheckerTest : ::testing::Test {
    QorDefTypeRegistry registry;
    QorDefStore store;
    void SetUp() override {
        registry.Register<RuleChunk>();
        registry.Register<RuleRow>();
        registry.Register<ListChunk>();
        registry.Register<FixtureArchetype>();
        // The store holds a plain pointer, so the registry has to live as long as the store is
        // used; both are members of the fixture.
        store.registry = &registry;
    }
    // The static hook would otherwise stay set and run in the next test that checks a RuleChunk.
    void TearDown() override { RuleChunk::rule = nullptr; }
    // A chunk with every checked field assigned, changed by `edit`.
    std::shared_ptr<RuleChunk> Clean() {
        auto c = QorConstruct<RuleChunk>();
        // strict is required and has no default, and counted needs at least one element; without
        // these two lines each case would start with extra texts.
        c->opt.strict = "x";
        c->counted = {1};
        return c;
    }
    // Stores the chunk under one fixed path, so each call replaces the file of the call before. No
    // detail means that nothing was reported, which becomes an empty list so that cases can
    // compare directly.
    std::vector<std::string> Check(const std::shared_ptr<RuleChunk>& chunk) {
        auto file = std::make_shared<QorChunkFile>();
        file->chunk = chunk;
        store.files["Assets/Vexa/Chunks/Case.asset"] = file;
        const auto d = QorDefChecker::GetChunkDetail(store, "Assets/Vexa/Chunks/Case.asset");
        return d ? d->errorTexts : std::vector<std::string>{};
    }
};

// Every edge of the walk and the check operations, with the texts they must give.
TEST_F(CheckerTest, EdgeCases) {
    using Edit = std::function<void(RuleChunk&)>;
    // edit changes the data before the walk, rule runs inside the chunk's Check(), and want lists
    // the texts in the order they are added. A null edit or rule means the step is left out.
    struct Case {
        const char* name;
        Edit edit;
        std::function<void(RuleChunk&)> rule;
        std::vector<std::string> want;
    };
    const std::vector<Case> cases = {
        {"clean", nullptr, nullptr, {}},
        {"empty string", [](RuleChunk& c) { c.text = std::string(); }, nullptr, {"text: Target should be assigned"}},
        {"absent string", [](RuleChunk& c) { c.text.reset(); }, nullptr, {"text: Target should be assigned"}},
        {"optional string and chunk id", [](RuleChunk& c) { c.optionalText.reset(), c.id.reset(); }, nullptr, {}},
        {"int never reported", [](RuleChunk& c) { c.number = -5; }, nullptr, {}},
        {"required inside optional class",
         [](RuleChunk& c) { c.opt.strict.reset(); },
         nullptr,
         {"opt.strict: Target should be assigned"}},
        {"list element counted from 0",
         [](RuleChunk& c) {
             // The second string is present but empty, which counts as unassigned just like an
             // absent one. Its index 1 appears as strings[1].
             c.strings = {std::string("a"), std::string()};
         },
         nullptr,
         {"strings[1]: Target should be assigned"}},
        {"absent element, no descent",
         [](RuleChunk& c) { c.blocks = {nullptr}; },
         nullptr,
         {"blocks[0]: Target should be assigned"}},
        {"block element walked",
         [](RuleChunk& c) { c.blocks = {std::make_shared<Inner>()}; },
         nullptr,
         {"blocks[0].name: Target should be assigned"}},
        {"nested block's Check runs inside a block",
         [](RuleChunk& c) {
             // The name is set so that only the nested rule speaks. The expected path is
             // blocks[0].value, not blocks[0].nested.value: the field holding the nested block is
             // left out of it.
             c.blocks = {std::make_shared<Inner>()};
             c.blocks[0]->name = "n";
             c.blocks[0]->nested.report = true;
             c.blocks[0]->nested.value = fix(-1);
         },
         nullptr,
         {"blocks[0].value: The value should no less than 0"}},
        {"nested rules two blocks down and by pointer",
         [](RuleChunk& c) {
             // held is registered before inner, so its text comes first. Neither "held" nor
             // "nested" shows up in the paths, while "inner" does.
             c.outers.resize(1);
             c.outers[0].inner.name = "n";
             c.outers[0].held->report = true;
             c.outers[0].held->value = fix(-1);
             c.outers[0].inner.nested.report = true;
             c.outers[0].inner.nested.value = fix(-2);
         },
         nullptr,
         {"outers[0].value: The value should no less than 0",
          "outers[0].inner.value: The value should no less than 0"}},
        {"a broken nested rule leaves no name on the path",
         [](RuleChunk& c) {
             c.outers.resize(1);
             c.outers[0].inner.name = "n";
             // held breaks before inner is walked. The broken rule gives no text, and the walk
             // still reaches inner with a path free of "half".
             c.outers[0].held->fail = true;
             c.outers[0].inner.nested.report = true;
             c.outers[0].inner.nested.value = fix(-1);
         },
         nullptr,
         {"outers[0].inner.value: The value should no less than 0"}},
        {"count check reads the holding object",
         [](RuleChunk& c) { c.counted.clear(); },
         nullptr,
         {"counted: The count should be no less than 1"}},
        {"CheckRange at the bounds",
         nullptr,
         [](RuleChunk&) {
             // Both bounds belong to the range: 1 and 3 pass, and only 4 gives a text.
             CheckableExtensions::CheckRange("a", 1, 1, 3);
             CheckableExtensions::CheckRange("b", 3, 1, 3);
             CheckableExtensions::CheckRange("c", 4, 1, 3);
         },
         {"c: The value should between 1 and 3"}},
        {"CheckMoreThan at the count",
         nullptr,
         [](RuleChunk& c) { CheckableExtensions::CheckMoreThan("counted", c.counted, 1); },
         {"counted: The count should be more than 1"}},
        {"CheckValidList numbers from 1 with two colons",
         nullptr,
         [](RuleChunk&) {
             // The absent item sits at index 2 and is reported as list[3], unlike the walk's own
             // paths, which count from 0.
             const std::vector<QorString> l = {std::string("a"), std::string("b"), std::nullopt};
             CheckableExtensions::CheckValidList("list", l);
         },
         {"list[3]: : Target should be assigned"}},
        {"CheckField list path from 1",
         [](RuleChunk& c) {
             // Index 1 is reported as nestedList[2]. Only the explicit CheckField call gives a
             // text; the walk adds none for the element's rule.
             c.nestedList.resize(2);
             c.nestedList[1].report = true;
             c.nestedList[1].value = fix(-1);
         },
         [](RuleChunk& c) { CheckableExtensions::CheckField("nestedList", c.nestedList); },
         {"nestedList[2].value: The value should no less than 0"}},
        {"CheckField map checks values only",
         [](RuleChunk& c) {
             // Key 4 shows as position 1, so the path does not tell the key. The first .value is
             // the map entry's value and the second is the field of Nested.
             c.nestedMap[4].report = true;
             c.nestedMap[4].value = fix(-1);
         },
         [](RuleChunk& c) { CheckableExtensions::CheckField("nestedMap", c.nestedMap); },
         {"nestedMap[1].value.value: The value should no less than 0"}},
        {"empty present text is used",
         nullptr,
         [](RuleChunk&) { QorDefChecker::AddFieldEntry("f", std::string(), "default"); },
         {"f: "}},
        {"AddError has no field path", nullptr, [](RuleChunk&) { CheckableExtensions::AddError("plain"); }, {"plain"}},
        {"not implemented ends the file quietly",
         [](RuleChunk& c) { c.text.reset(); },
         [](RuleChunk&) {
             // Texts gathered before the throw are kept, both the walk's entry for text and this
             // one. The exception itself adds none.
             CheckableExtensions::AddError("before");
             throw NotImplementedError();
         },
         {"text: Target should be assigned", "before"}},
        {"element entry", nullptr, [](RuleChunk&) { QorDefChecker::AddElementEntry("xs", "bad", 0); }, {"xs[0]: bad"}},
    };
    for (const auto& c : cases) {
        auto chunk = Clean();
        if (c.edit) c.edit(*chunk);
        // Assigned even when the case has no rule, which clears the rule of the case before.
        RuleChunk::rule = c.rule;
        EXPECT_EQ(Check(chunk), c.want) << c.name;
        // A name left on the stack would prefix the paths of the following cases, so the leak is
        // caught at the case that causes it.
        EXPECT_TRUE(QorDefChecker::fieldStack().empty()) << c.name;
    }
}

// Catches the mended isNull: an empty hard reference and an assetless sprite get entries when checked.
TEST_F(CheckerTest, EmptyReferencesAreUnassigned) {
    // Both fields carry an optional mark, so the walk stays silent and the two texts can only come
    // from the rule below.
    auto chunk = Clean();
    RuleChunk::rule = [](RuleChunk& c) {
        CheckableExtensions::CheckNotNull("ref", c.ref);
        CheckableExtensions::CheckNotNull("sprite", c.sprite);
    };
    EXPECT_EQ(Check(chunk),
              (std::vector<std::string>{"ref: Target should be assigned", "sprite: Target should be assigned"}));
}

// Catches record prefixes missing or the line shown for lineId -1.
TEST_F(CheckerTest, RecordPrefixesAndTrees) {
    auto file = std::make_shared<QorSingletonRecordFile>();
    file->pages.push_back({std::string("Main"), {}});
    for (int line : {3, -1}) {
        auto r = QorConstruct<RuleRow>();
        r->lineId = line;
        r->label.reset();
        file->pages[0].records.push_back(r);
    }
    store.files["Assets/Vexa/Records/Level/Stages.asset"] = file;
    // The same file under two paths gives two separate nodes; with the unreadable one that makes
    // three.
    store.files["Assets/Vexa/Records/Level/Other.asset"] = file;
    store.unreadable.push_back(
        {"Assets/Vexa/Records/Level/Broken.asset", "Broken.asset: expected an object.", std::nullopt});
    // The root has a single child, for the Level directory, and the three files sit beneath it.
    QorDefChecker::CheckRecords(store, "Assets/Vexa/Records");
    const auto trees = QorDefChecker::GetErrorDetailTrees();
    ASSERT_NE(trees[1], nullptr);
    EXPECT_EQ(trees[1]->GetName(), "Records");
    const auto& root = trees[1]->GetRootNode();
    ASSERT_EQ(root.GetChildNodes().size(), 1u);
    const auto files = root.GetChildNodes()[0]->GetChildNodes();
    ASSERT_EQ(files.size(), 3u);
    // Broken comes first although it was added last, so the order is not that of insertion.
    EXPECT_EQ(files[0]->GetName(), "Broken");
    const auto all = root.GetErrorDetailsIncludingChildren();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]->errorTexts, std::vector<std::string>{"Broken.asset: expected an object."});
    EXPECT_EQ(all[1]->errorTexts, (std::vector<std::string>{"Main: 3: label: Target should be assigned",
                                                            "Main: label: Target should be assigned"}));

    QorDefChecker::CheckAll(store);
    // Still two texts after CheckRecords, CheckAll and this call, so repeated checks do not pile
    // up entries.
    const auto detail = QorDefChecker::GetRecordDetail(store, "Assets/Vexa/Records/Level/Stages.asset");
    ASSERT_TRUE(detail.has_value());
    EXPECT_EQ(detail->errorTexts.size(), 2u);

    QorDefChecker::Clear();
    EXPECT_EQ(QorDefChecker::GetErrorDetailTrees(),
              (std::vector<const QorErrorDetailTree*>{nullptr, nullptr, nullptr}));
    // Popping an empty field stack throws, so an unmatched pop shows at once.
    EXPECT_THROW(QorDefChecker::PopField(), OutOfRangeError);
}

// Catches property checkers not run per element, run on elements of another
// type, or an unregistered attribute's checker reporting anything.
TEST_F(CheckerTest, PropertyCheckersFromTheRegistry) {
    auto chunk = QorConstruct<ListChunk>();
    // Two forms against a required count of 3, and only the second has a name that the list
    // checker rejects.
    chunk->forms = {{std::string("just for test")}, {std::string("other")}};
    chunk->numbers = {1, 2};
    auto file = std::make_shared<QorChunkFile>();
    file->chunk = chunk;
    store.files["Assets/Vexa/Chunks/List.asset"] = file;
    auto check = [&] {
        const auto d = QorDefChecker::GetChunkDetail(store, "Assets/Vexa/Chunks/List.asset");
        return d ? d->errorTexts : std::vector<std::string>{};
    };
    // The test list checker is the game's to register.
    EXPECT_EQ(check(), (std::vector<std::string>{"forms: The count should be equal to 3",
                                                 "byId: The count should be more than 0"}));
    // The library is static, so this assertion and the first check must come before Register.
    EXPECT_EQ(QorDefCheckerLibrary::GetChecker(typeid(TestCheckListValueAttribute)), nullptr);
    QorDefCheckerLibrary::Register<TestListValueChecker<ZavuvDisplayForm>>();
    // One entry satisfies byId's "more than 0", so its text goes away while the count text of
    // forms stays.
    chunk->byId[1] = 2;
    // forms[1] counts from 0. numbers has the same mark but gives no text, because the registered
    // checker is for another element type.
    EXPECT_EQ(check(), (std::vector<std::string>{"forms: The count should be equal to 3",
                                                 "forms[1]: test display name dismatch!"}));
    ASSERT_NE(QorDefCheckerLibrary::GetChecker(typeid(QorCheckCollectionCountAttribute)), nullptr);
}

// Catches the archetype checker using the chunk rule (unserialised components
// skipped, the declaring class's optional mark consulted) or missing from CheckAll.
TEST_F(CheckerTest, ArchetypeFiles) {
    auto archetype = QorConstruct<FixtureArchetype>();
    // Leaves baseNote, plainComp.label and plainNote unassigned; only the first two are expected
    // to be reported.
    archetype->comp.label = "set";
    auto file = std::make_shared<QorArchetypeFile>();
    file->archetype = archetype;
    store.files["Assets/Vexa/Archetypes/Mecha/Unit.asset"] = file;
    // A file that holds no archetype gives one entry under the name "archetype" instead of being
    // passed over.
    store.files["Assets/Vexa/Archetypes/Empty.asset"] = std::make_shared<QorArchetypeFile>();
    QorDefChecker::CheckAll(store);
    const auto trees = QorDefChecker::GetErrorDetailTrees();
    ASSERT_NE(trees[2], nullptr);
    EXPECT_EQ(trees[2]->GetName(), "Archetypes");
    const auto all = trees[2]->GetRootNode().GetErrorDetailsIncludingChildren();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->errorTexts, std::vector<std::string>{"archetype: Target should be assigned"});
    EXPECT_EQ(all[1]->errorTexts, (std::vector<std::string>{"baseNote: Target should be assigned",
                                                            "plainComp.label: Target should be assigned"}));
    archetype->baseNote = "n";
    archetype->plainComp.label = "p";
    // plainNote is still absent here, yet no detail comes back, so an unserialised plain field
    // does not count.
    EXPECT_FALSE(QorDefChecker::GetArchetypeDetail(store, "Assets/Vexa/Archetypes/Mecha/Unit.asset").has_value());
}

}  // namespace
}  // namespace qor
