/*
 * Checks the small helpers for text, maps, lists, YAML nodes, rectangles and type hierarchies
 * against literal results. The types at the top form a small hierarchy, Leaf under Middle under
 * Root plus two interfaces, and the QorReflect specialisations describe it for the ParentTypes
 * test. The rectangle test measures shapes through a fake that reports four corners.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "foundation/errors/errors.h"
#include "foundation/util/collection_extensions.h"
#include "foundation/util/parent_types.h"
#include "foundation/util/rect_extensions.h"
#include "foundation/util/text_extensions.h"
#include "foundation/util/yaml_node.h"

namespace qor {
namespace {

struct IFirst {};
struct ISecond {};
struct Root {};
struct Middle : Root {};
struct Leaf : Middle, IFirst, ISecond {};

}  // namespace

// A specialisation must sit in a namespace that encloses its template, so the unnamed namespace is
// closed before this one and reopened after the last.
template <>
struct QorReflect<IFirst> {
    static constexpr std::string_view name = "IFirst";
    static constexpr auto fields = ::qor::QorFieldPack();
};
template <>
struct QorReflect<ISecond> {
    static constexpr std::string_view name = "ISecond";
    static constexpr auto fields = ::qor::QorFieldPack();
};
template <>
struct QorReflect<Root> {
    static constexpr std::string_view name = "Root";
    static constexpr auto fields = ::qor::QorFieldPack();
};
// Base and, for Leaf, Interfaces state the parents by hand and must agree with the struct
// declarations above.
template <>
struct QorReflect<Middle> {
    using Base = Root;
    static constexpr std::string_view name = "Middle";
    static constexpr auto fields = ::qor::QorFieldPack();
};
template <>
struct QorReflect<Leaf> {
    using Base = Middle;
    using Interfaces = std::tuple<IFirst, ISecond>;
    static constexpr std::string_view name = "Leaf";
    static constexpr auto fields = ::qor::QorFieldPack();
};

namespace {

std::vector<std::string_view> Names(const QorParentTypes& seq) {
    std::vector<std::string_view> out;
    for (const QorTypeInfo* t : seq) out.push_back(t->name);
    return out;
}

TEST(ExtensionsTest, TextAndBooleanHelpers) {
    EXPECT_EQ(QorExtensions::ToInt(true), 1);
    EXPECT_EQ(QorExtensions::ToInt(false), 0);
    struct Case {
        std::string in, out;
    };
    const Case cases[] = {{"HELLO", "hELLO"},
                          {"A", "a"},
                          {"", ""},
                          {"already", "already"},
                          {"\xC3\x89T\xC3\x89", "\xC3\xA9T\xC3\x89"},  // ÉTÉ -> éTÉ
                          {"1A", "1A"}};
    for (const auto& c : cases) EXPECT_EQ(QorExtensions::ToFirstCharacterLowercase(c.in), c.out);
    // An absent string stays absent instead of turning into an empty one.
    EXPECT_FALSE(QorExtensions::ToFirstCharacterLowercase(std::optional<std::string>()).has_value());
}

TEST(ExtensionsTest, MapAndListHelpers) {
    std::map<std::string, std::shared_ptr<int>> dict;
    dict["a"] = std::make_shared<int>(1);
    EXPECT_EQ(*QorExtensions::GetValue(dict, "a"), 1);
    EXPECT_EQ(QorExtensions::GetValue(dict, "missing"), nullptr);
    EXPECT_EQ(dict.size(), 1u);  // the lookup added nothing
    auto two = std::make_shared<int>(2);
    // TryAdd refuses a key that is present and leaves its value, so "a" still holds 1.
    EXPECT_FALSE(QorExtensions::TryAdd(dict, "a", two));
    EXPECT_EQ(*dict["a"], 1);
    EXPECT_TRUE(QorExtensions::TryAdd(dict, "b", two));
    EXPECT_EQ(dict["b"], two);

    std::vector<int> five{1, 2, 3, 4, 5};
    // The count is a lower bound: a list of five asked for three keeps its five.
    QorExtensions::EnsureCount(five, 3, 9);
    EXPECT_EQ(five.size(), 5u);
    std::vector<int> empty;
    QorExtensions::EnsureCount(empty, 3, 9);
    EXPECT_EQ(empty, (std::vector<int>{9, 9, 9}));
    // With no fill value the added fourth element is 0.
    QorExtensions::EnsureCount(empty, 4);
    EXPECT_EQ(empty.back(), 0);
}

TEST(ExtensionsTest, YamlScalarChild) {
    QorYamlNode root;
    root.kind = QorYamlNode::Kind::Mapping;
    // The kind is left at its default, which must count as a scalar for the lookups below.
    auto scalar = std::make_shared<QorYamlNode>();
    scalar->value = "42";
    auto nested = std::make_shared<QorYamlNode>();
    nested->kind = QorYamlNode::Kind::Mapping;
    root.children = {{"guid", scalar}, {"nested", nested}};
    ASSERT_NE(QorExtensions::GetScalarChild(root, "guid"), nullptr);
    EXPECT_EQ(QorExtensions::GetScalarChild(root, "guid")->value, "42");
    EXPECT_EQ(QorExtensions::GetScalarChild(root, "nested"), nullptr);
    EXPECT_EQ(QorExtensions::GetScalarChild(root, "absent"), nullptr);
    EXPECT_EQ(QorExtensions::GetScalarChild(*scalar, "guid"), nullptr);
}

// The rectangle helpers accept this type because it offers GetWorldCorners; it has no engine base
// class.
struct FakeRect {
    engine::Vector3 corners[4];
    void GetWorldCorners(engine::Vector3* out) const {
        for (int i = 0; i < 4; ++i) out[i] = corners[i];
    }
};

// Corners run from (x, y) to (x, y + h), across and back, so for positive sizes index 0 holds the
// minimum and index 2 the maximum.
FakeRect MakeRect(float x, float y, float w, float h) {
    return FakeRect{{{x, y, 0}, {x, y + h, 0}, {x + w, y + h, 0}, {x + w, y, 0}}};
}

TEST(ExtensionsTest, RectangleHelpers) {
    const engine::Rect r{10, 20, 100, 50};
    // The margin comes off both sides: x is 10 + 5 and the width 100 - 2 * 5 = 90.
    EXPECT_EQ(QorExtensions::Shrink(r, 5), (engine::Rect{15, 25, 90, 40}));
    EXPECT_EQ(QorExtensions::Shrink(r, 1, 2), (engine::Rect{11, 22, 98, 46}));

    const FakeRect outer = MakeRect(0, 0, 10, 10);
    const FakeRect inner = MakeRect(2, 2, 3, 3);
    EXPECT_EQ(QorExtensions::MinX(inner), 2);
    EXPECT_EQ(QorExtensions::MinY(inner), 2);
    EXPECT_EQ(QorExtensions::MaxX(inner), 5);
    EXPECT_EQ(QorExtensions::MaxY(inner), 5);
    EXPECT_EQ(QorExtensions::GetWorldRect(inner), (engine::Rect{2, 2, 3, 3}));
    EXPECT_TRUE(QorExtensions::FullyContains(outer, inner));
    // Touching edges count as contained.
    EXPECT_TRUE(QorExtensions::FullyContains(outer, outer));
    EXPECT_FALSE(QorExtensions::FullyContains(inner, outer));
    // This one fits in y, from 8 to 9, but runs from 8 to 11 in x, past the edge at 10.
    EXPECT_FALSE(QorExtensions::FullyContains(outer, MakeRect(8, 8, 3, 1)));
}

TEST(ExtensionsTest, ParentTypes) {
    const QorTypeInfo& leaf = QorTypeOf<Leaf>();
    // The start type is left out and the nearest base comes first.
    EXPECT_EQ(Names(QorExtensions::GetParentTypes(&leaf)), (std::vector<std::string_view>{"Middle", "Root"}));
    // Interfaces come ahead of the base classes, in their declared order.
    EXPECT_EQ(Names(QorExtensions::GetParentTypes(&leaf, true)),
              (std::vector<std::string_view>{"IFirst", "ISecond", "Middle", "Root"}));
    EXPECT_TRUE(Names(QorExtensions::GetParentTypes(nullptr, true)).empty());
    EXPECT_TRUE(Names(QorExtensions::GetParentTypes(&QorTypeOf<Root>())).empty());

    // Each enumeration walks afresh; rewinding one in progress is refused.
    const auto seq = QorExtensions::GetParentTypes(&QorTypeOf<Middle>());
    EXPECT_EQ(Names(seq), Names(seq));
    auto e = seq.GetEnumerator();
    ASSERT_TRUE(e.MoveNext());
    EXPECT_EQ(e.Current()->name, "Root");
    EXPECT_FALSE(e.MoveNext());
    EXPECT_FALSE(e.MoveNext());
    EXPECT_THROW(e.Reset(), NotSupportedError);
}

}  // namespace
}  // namespace qor
