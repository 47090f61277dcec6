/*
 * Builds custom text meshes in a scene and checks the geometry, tokens, rebuild count and colour
 * that come out. The fixture supplies one atlas, glyph sprites cut from it and a factory that sets
 * texture, sprites, format and text before activating the object. The tests then read the mesh
 * back, mostly as left and right edges per quad, so expected numbers follow from glyph widths and
 * the pivot. The parser is also called directly to pin down how a format string splits into
 * tokens.
 */
#include "data/objects/qor_custom_text_mesh.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/objects/qor_custom_text_parser.h"
#include "foundation/errors/errors.h"
#include "platform/engine/canvas/rect_transform.h"
#include "platform/engine/core/scene.h"

namespace qor {
namespace {

using engine::Handle;
using engine::Vector2;
using engine::Vector3;

class CustomTextMeshTest : public ::testing::Test {
protected:
    // The size is unequal on purpose of the checks: u divides by 64 and v by 32, so swapped axes
    // would show in the expected texture coordinates.
    CustomTextMeshTest() {
        atlas->width = 64;
        atlas->height = 32;
    }
    Handle<engine::Sprite> Glyph(const char* name, engine::Rect rect) {
        auto sprite = Handle<engine::Sprite>::Make(name);
        sprite->texture = atlas;
        sprite->rect = rect;
        return sprite;
    }
    // A text mesh authored while its object is inactive, then created.
    Handle<QorCustomTextMesh> Make(const std::string& text, const std::string& format,
                                   std::vector<Handle<engine::Sprite>> sprites, bool rectPivotAtZero = false) {
        Handle<engine::GameObject> go = scene.CreateObject("number");
        // Activation is held back until the inputs are in place, so the mesh is created from the
        // complete set rather than from a half-configured component.
        go->SetActive(false);
        if (rectPivotAtZero) go->AddComponent<engine::RectTransform>()->SetPivot({0.0f, 0.0f});
        Handle<QorCustomTextMesh> mesh = go->AddComponent<QorCustomTextMesh>();
        mesh->texture = atlas;
        mesh->SetSprites(std::move(sprites));
        mesh->SetFormat(format);
        mesh->SetText(text);
        go->SetActive(true);
        return mesh;
    }
    std::vector<Handle<engine::Sprite>> Digits() {
        return {Glyph("x", {0, 0, 10, 20}), Glyph("7", {10, 4, 12, 16}), Glyph("a", {0, 0, 5, 5}),
                Glyph("{", {0, 0, 1, 1}),   Glyph("1", {0, 0, 2, 1}),    Glyph("}", {0, 0, 4, 1})};
    }
    // The x extents of each quad.
    static std::vector<std::pair<float, float>> QuadsX(const engine::Mesh& m) {
        std::vector<std::pair<float, float>> out;
        // Vertices v and v + 2 are opposite corners of a quad, so their x values give its left and
        // right edge. An empty mesh gives an empty list.
        for (std::size_t v = 0; v + 3 < m.vertices.size(); v += 4)
            out.emplace_back(m.vertices[v].x, m.vertices[v + 2].x);
        return out;
    }

    engine::Scene scene{"Game"};
    Handle<engine::Texture2D> atlas = Handle<engine::Texture2D>::Make("atlas");
};

// Catches a wrong total width or height, glyphs not laid side by side from the
// pivot, or texture coordinates not taken from the sprite's own rectangle.
TEST_F(CustomTextMeshTest, FormattedTextIsLaidOutAroundThePivot) {
    // The text replaces {0}, giving x (10 wide, 20 high) and 7 (12 wide, 16 high). The total is 22
    // by 20, so a centred layout starts at x = -11 and y = -10. The 7 shares that bottom line and
    // therefore ends at -10 + 16 = 6, below the top of the x.
    Handle<QorCustomTextMesh> text = Make("7", "x{0}", Digits());
    EXPECT_EQ(text->resultText(), "x7");
    const engine::Mesh& m = *text->mesh();
    ASSERT_EQ(m.vertices.size(), 8u);
    EXPECT_EQ(m.vertices[0], (Vector3{-11.0f, -10.0f, 0.0f}));
    EXPECT_EQ(m.vertices[1], (Vector3{-11.0f, 10.0f, 0.0f}));
    EXPECT_EQ(m.vertices[2], (Vector3{-1.0f, 10.0f, 0.0f}));
    EXPECT_EQ(m.vertices[3], (Vector3{-1.0f, -10.0f, 0.0f}));
    EXPECT_EQ(m.vertices[4], (Vector3{-1.0f, -10.0f, 0.0f}));
    EXPECT_EQ(m.vertices[5], (Vector3{-1.0f, 6.0f, 0.0f}));
    EXPECT_EQ(m.vertices[6], (Vector3{11.0f, 6.0f, 0.0f}));
    EXPECT_EQ(m.uv[4], (Vector2{10.0f / 64, 4.0f / 32}));
    EXPECT_EQ(m.uv[6], (Vector2{22.0f / 64, 20.0f / 32}));
    // Corners run bottom left, top left, top right, bottom right, with two triangles per quad. The
    // second quad repeats the first pattern with 4 added to its indices.
    EXPECT_EQ(m.triangles, (std::vector<int>{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}));
    EXPECT_EQ(m.bounds.extents, (Vector3{11.0f, 10.0f, 0.0f}));
    ASSERT_NE(text->gameObject().GetComponent<engine::MeshFilter>(), nullptr);
    EXPECT_EQ(text->gameObject().GetComponent<engine::MeshFilter>()->sharedMesh, text->mesh());
    const auto material = text->gameObject().GetComponent<engine::MeshRenderer>()->sharedMaterial;
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->shaderName, "Qor/Unlit/TransparentColor");
    EXPECT_EQ(material->mainTexture, atlas);

    // With the pivot at the lower left corner nothing is shifted by half the size: x covers 0 to
    // 10 and 7 covers 10 to 22.
    Handle<QorCustomTextMesh> cornered = Make("7", "x{0}", Digits(), true);
    EXPECT_EQ(QuadsX(*cornered->mesh()), (std::vector<std::pair<float, float>>{{0.0f, 10.0f}, {10.0f, 22.0f}}));
    EXPECT_EQ(cornered->mesh()->vertices[0].y, 0.0f);
}

// Catches tags, case and unknown tokens mishandled, and a script text read as a
// format (its braces must be drawn, not interpreted).
TEST_F(CustomTextMeshTest, TokensPickSpritesCaseInsensitively) {
    struct Case {
        std::string text;
        std::vector<std::pair<float, float>> quads;  // zero pairs: tokens without a sprite
    };
    // A token without a sprite still takes a quad, but one with no width, so later glyphs don't
    // move. For "{1}" the widths 1, 2 and 4 add up to 7, and the row starts at -3.5. In "a<b" the
    // text's own bracket is a plain character, not the start of a tag.
    const std::vector<Case> cases = {
        {"", {}},
        {"a<b", {{-2.5f, 2.5f}, {0, 0}, {0, 0}}},
        {"A", {{-2.5f, 2.5f}}},
        {"{1}", {{-3.5f, -2.5f}, {-2.5f, -0.5f}, {-0.5f, 3.5f}}},
        {"q7", {{0, 0}, {-6.0f, 6.0f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Handle<QorCustomTextMesh> text = Make(c.text, "{0}", Digits());
        EXPECT_EQ(QuadsX(*text->mesh()), c.quads);
    }
    // Case is folded on the sprite side too: an upper-case sprite name answers a lower-case token.
    auto upper = Make("a", "{0}", {Glyph("A", {0, 0, 5, 5})});
    EXPECT_EQ(QuadsX(*upper->mesh()), (std::vector<std::pair<float, float>>{{-2.5f, 2.5f}}));

    QorCustomTextParser parser;
    using Tokens = std::vector<std::string>;
    EXPECT_EQ(parser.Parse("12<Heart>"), (Tokens{"1", "2", "heart"}));
    // A closing bracket outside a tag is an ordinary character, and an empty tag still yields a
    // token, the empty string.
    EXPECT_EQ(parser.Parse("a>b<>c"), (Tokens{"a", ">", "b", "", "c"}));
    // A tag runs to the first closing bracket, so a second opening bracket inside it belongs to
    // the name.
    EXPECT_EQ(parser.Parse("<a<b>"), (Tokens{"a<b"}));
    // An unclosed tag is dropped together with the characters after it.
    EXPECT_EQ(parser.Parse("x<open"), (Tokens{"x"}));
    // The three bytes of one UTF-8 character stay together as a single token.
    EXPECT_EQ(parser.Parse("\xE2\x99\xA5!"), (Tokens{"\xE2\x99\xA5", "!"}));
}

// Catches rebuilding on an unchanged text, on a sprite change, and malformed
// formats or duplicate sprites accepted silently.
TEST_F(CustomTextMeshTest, RebuildsOnlyOnEffectiveChangesAndRejectsBadInput) {
    Handle<QorCustomTextMesh> text = Make("7", "{0}", Digits());
    // Creation has already built the mesh, so later checks count from this value instead of from
    // zero.
    const int built = text->buildCount();
    text->SetText("7");
    EXPECT_EQ(text->buildCount(), built);
    text->SetSprites({Glyph("7", {0, 0, 30, 30})});
    EXPECT_EQ(text->buildCount(), built) << "new sprites wait for the next text";
    text->SetText("77");
    EXPECT_EQ(text->buildCount(), built + 1);
    // This shows the waiting sprites are now in use: two glyphs of 30 make 60, so the first covers
    // -30 to 0.
    EXPECT_EQ(QuadsX(*text->mesh()).front(), (std::pair<float, float>{-30.0f, 0.0f}));

    // One argument is supplied, so index 1 is out of range; the next format never closes its
    // brace.
    EXPECT_THROW(text->SetFormat("{1}"), FormatError);
    EXPECT_THROW(text->SetFormat("{0"), FormatError);
    try {
        // The names differ only in case, which makes them the same key for token lookup.
        text->SetSprites({Glyph("Heart", {}), Glyph("heart", {})});
        ADD_FAILURE() << "duplicate names must fail";
    } catch (const ArgumentError& e) {
        EXPECT_NE(std::string(e.what()).find("heart"), std::string::npos) << e.what();
    }
}

// Catches the getter reading the block, and the setter missing the renderer.
TEST_F(CustomTextMeshTest, ColourGoesThroughThePropertyBlock) {
    Handle<QorCustomTextMesh> text = Make("7", "{0}", Digits());
    EXPECT_EQ(text->color(), (engine::Color{1, 1, 1, 1}));
    text->SetColor({1, 0, 0, 0.5f});
    auto renderer = text->gameObject().GetComponent<engine::MeshRenderer>();
    engine::MaterialPropertyBlock block;
    renderer->GetPropertyBlock(block);
    EXPECT_EQ(block.GetColor("_Color"), (engine::Color{1, 0, 0, 0.5f}));
    // The setter writes the renderer's block while the getter reads the shared material, so a
    // colour just set isn't what color() returns.
    EXPECT_EQ(text->color(), (engine::Color{1, 1, 1, 1})) << "the block is not the material";
    renderer->sharedMaterial->SetColor({0, 1, 0, 1});
    EXPECT_EQ(text->color(), (engine::Color{0, 1, 0, 1}));
    // Without a material the getter falls back to white.
    renderer->sharedMaterial = nullptr;
    EXPECT_EQ(text->color(), (engine::Color{1, 1, 1, 1}));
}

}  // namespace
}  // namespace qor
