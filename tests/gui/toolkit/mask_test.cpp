#include <gtest/gtest.h>

#include <vector>

#include "foundation/errors/errors.h"
#include "gui/toolkit/graphics/mask.h"
#include "gui/toolkit/graphics/maskable_graphic.h"
#include "gui/toolkit/graphics/mesh_effects.h"
#include "gui/toolkit/graphics/stencil_material.h"
#include "gui/toolkit/graphics/vertex_helper.h"
#include "platform/engine/base/engine_log.h"
#include "toolkit_fixture.h"

namespace qor {
namespace {

class Box : public MaskableGraphic {
public:
    Box() { SetUseLegacyMeshGeneration(false); }
};

class MaskTest : public test::ToolkitTest {
protected:
    engine::Handle<engine::GameObject> root = Object("canvas");
    engine::Handle<engine::Canvas> canvas = root->AddComponent<engine::Canvas>();

    MaskTest() { root->GetComponent<engine::RectTransform>()->SetSizeDelta({1000, 1000}); }

    // A box of the given size centred at (x, y) in its parent.
    engine::Handle<engine::GameObject> Child(const std::string& name, const engine::Handle<engine::GameObject>& parent,
                                             float x = 0, float y = 0, float w = 100, float h = 100) {
        auto go = Object(name, parent);
        go->transform().SetLocalPosition({x, y, 0});
        go->GetComponent<engine::RectTransform>()->SetSizeDelta({w, h});
        return go;
    }
    // A masking box: a graphic and a stencil mask.
    engine::Handle<engine::GameObject> MaskBox(const std::string& name,
                                               const engine::Handle<engine::GameObject>& parent) {
        auto go = Child(name, parent);
        go->AddComponent<Box>();
        go->AddComponent<Mask>();
        return go;
    }
    static engine::Handle<engine::Material> Drawn(const Box& g) {
        return g.gameObject().GetComponent<engine::CanvasRenderer>()->GetMaterial(0);
    }
};

// Catches a wrong stencil id or comparison for nested masks, an unreleased or
// never-shared stencil copy, and a graphic that opted out still masked.
TEST_F(MaskTest, NestedMasksShareStencilCopiesByCount) {
    auto m1 = MaskBox("m1", root);
    auto m2 = MaskBox("m2", m1);
    auto m3 = MaskBox("m3", m2);
    auto a = Child("a", m3)->AddComponent<Box>();
    auto b = Child("b", m3)->AddComponent<Box>();
    auto free = Child("free", m3)->AddComponent<Box>();
    free->SetMaskable(false);
    Frame();
    auto mat = Drawn(*a);
    ASSERT_TRUE(mat);
    EXPECT_EQ(mat->GetInt("_Stencil"), 7);
    EXPECT_EQ(mat->GetInt("_StencilComp"), static_cast<int>(CompareFunction::Equal));
    EXPECT_EQ(mat->GetInt("_StencilOp"), static_cast<int>(StencilOp::Keep));
    EXPECT_EQ(mat->GetInt("_StencilReadMask"), 7);
    EXPECT_EQ(mat->GetInt("_StencilWriteMask"), 0);
    EXPECT_FALSE(mat->IsKeywordEnabled(StencilMaterial::kAlphaClipKeyword));
    EXPECT_EQ(mat->name(),
              "Stencil Id:7, Op:Keep, Comp:Equal, WriteMask:0, ReadMask:7, ColorMask:All AlphaClip:False "
              "(UI/Default)");
    EXPECT_EQ(Drawn(*b), mat);
    EXPECT_EQ(StencilMaterial::UseCount(mat), 2);
    EXPECT_EQ(Drawn(*free), engine::Canvas::GetDefaultCanvasMaterial());

    // The third mask writes bit 4 over the lower bits and pops back to 3.
    auto m3Renderer = m3->GetComponent<engine::CanvasRenderer>();
    EXPECT_EQ(m3Renderer->GetMaterial(0)->GetInt("_Stencil"), 7);
    EXPECT_EQ(m3Renderer->GetMaterial(0)->GetInt("_StencilOp"), static_cast<int>(StencilOp::Replace));
    EXPECT_TRUE(m3Renderer->GetMaterial(0)->IsKeywordEnabled(StencilMaterial::kAlphaClipKeyword));
    EXPECT_EQ(m3Renderer->GetPopMaterial(0)->GetInt("_Stencil"), 3);
    EXPECT_TRUE(m3Renderer->hasPopInstruction);
    auto m1Renderer = m1->GetComponent<engine::CanvasRenderer>();
    EXPECT_EQ(m1Renderer->GetMaterial(0)->GetInt("_StencilComp"), static_cast<int>(CompareFunction::Always));
    EXPECT_EQ(m1Renderer->GetPopMaterial(0)->GetInt("_StencilOp"), static_cast<int>(StencilOp::Zero));

    a->SetEnabled(false);
    EXPECT_EQ(StencilMaterial::UseCount(mat), 1);
    EXPECT_TRUE(mat);
    b->SetEnabled(false);
    EXPECT_EQ(StencilMaterial::UseCount(mat), 0);
    EXPECT_FALSE(mat);

    // Turning a mask off redraws the graphics below with one level less.
    b->SetEnabled(true);
    m2->GetComponent<Mask>()->SetEnabled(false);
    Frame();
    EXPECT_EQ(Drawn(*b)->GetInt("_Stencil"), 3);
    EXPECT_FALSE(m2->GetComponent<engine::CanvasRenderer>()->hasPopInstruction);
}

// Catches a mask below eight others that still masks instead of warning.
TEST_F(MaskTest, NinthNestedMaskWarnsAndDrawsUnmasked) {
    engine::LogCapture log;
    auto parent = root;
    for (int i = 0; i < 9; ++i) parent = MaskBox("m" + std::to_string(i), parent);
    Frame();
    EXPECT_EQ(log.Count(engine::LogSeverity::Warning, "Attempting to use a stencil mask with depth > 8"), 1u);
    auto ninth = parent->GetComponent<Box>();
    EXPECT_EQ(Drawn(*ninth), engine::Canvas::GetDefaultCanvasMaterial());
    EXPECT_EQ(ninth->canvasRenderer().popMaterialCount(), 0);
}

// Catches a base material without stencil properties copied anyway.
TEST_F(MaskTest, MaterialWithoutStencilPropertiesIsKept) {
    engine::LogCapture log;
    auto plain = engine::Material::WithShader("Plain");
    EXPECT_EQ(StencilMaterial::Add(plain, 1, StencilOp::Keep, CompareFunction::Equal, ColorWriteMask::All), plain);
    EXPECT_EQ(log.Count(engine::LogSeverity::Warning, "Material Plain doesn't have _Stencil property"), 1u);
    auto base = engine::Canvas::GetDefaultCanvasMaterial();
    EXPECT_EQ(StencilMaterial::Add(base, 0, StencilOp::Keep, CompareFunction::Equal, ColorWriteMask::All), base);
    EXPECT_EQ(StencilMaterial::entryCount(), 0);
}

// Catches a clip rectangle that ignores padding or outer masks, disjoint
// masks that leave graphics drawn, and softness stored negative.
TEST_F(MaskTest, NestedRectMasksClipToTheirPaddedIntersection) {
    auto outer = Child("outer", root, 0, 0, 400, 400);
    auto outerMask = outer->AddComponent<RectMask2D>();
    outerMask->SetPadding({10, 20, 0, 0});
    auto inner = Child("inner", outer, 150, 150, 200, 200);
    auto innerMask = inner->AddComponent<RectMask2D>();
    auto g = Child("g", inner)->AddComponent<Box>();
    auto outside = Child("outside", inner, 300, 300, 10, 10)->AddComponent<Box>();
    innerMask->SetSoftness(-3, 4);
    EXPECT_EQ(innerMask->softness(), (engine::Vector2{0, 4}));
    Frame();
    auto& r = g->canvasRenderer();
    ASSERT_TRUE(r.hasRectClipping());
    // inner spans 50..250, outer -190..200 (left padding 10, bottom 20 on -200..200).
    EXPECT_EQ(r.clipRect(), (engine::Rect{50, 50, 150, 150}));
    EXPECT_FALSE(r.cull);
    EXPECT_EQ(r.clippingSoftnessY, 4.0f);
    EXPECT_TRUE(outside->canvasRenderer().cull);
    EXPECT_EQ(g->parentMask(), innerMask.get());

    inner->transform().SetLocalPosition({500, 500, 0});  // now disjoint from outer
    Frame();
    EXPECT_TRUE(r.cull);
    EXPECT_FALSE(r.hasRectClipping());

    // A graphic that opts out leaves its rect mask and is drawn again.
    g->SetMaskable(false);
    g->RecalculateClipping();
    EXPECT_EQ(g->parentMask(), nullptr);
    EXPECT_FALSE(r.cull);
    EXPECT_EQ(innerMask->targetCount(), 1);
    innerMask->SetEnabled(false);
    EXPECT_EQ(innerMask->targetCount(), 0);
    EXPECT_EQ(outside->parentMask(), outerMask.get());
}

// Catches a mask that lets hits through outside its rectangle.
TEST_F(MaskTest, MasksRefuseHitsOutsideTheirRectangle) {
    auto m = MaskBox("m", root);
    auto g = Child("g", m, 0, 0, 400, 400)->AddComponent<Box>();
    EXPECT_TRUE(g->Raycast({40, 0}, nullptr));
    EXPECT_FALSE(g->Raycast({120, 0}, nullptr));
    m->GetComponent<Mask>()->SetEnabled(false);
    EXPECT_TRUE(g->Raycast({120, 0}, nullptr));
    auto rect = m->AddComponent<RectMask2D>();
    rect->SetPadding({0, 0, 20, 0});
    EXPECT_FALSE(g->Raycast({40, 0}, nullptr));
    EXPECT_TRUE(g->Raycast({20, 0}, nullptr));
}

// Catches shadows drawn above the mesh, an outline that skips a pass, and
// distances stored unclamped.
TEST_F(MaskTest, ShadowAndOutlineCopyTheMeshBelowIt) {
    auto go = Child("g", root);
    auto g = go->AddComponent<Box>();
    g->SetColor({1, 1, 1, 0.5f});
    auto shadow = go->AddComponent<Shadow>();
    shadow->SetEffectDistance({700, -900});
    EXPECT_EQ(shadow->effectDistance(), (engine::Vector2{600, -600}));
    shadow->SetEffectDistance({3, -2});
    Frame();
    const engine::Mesh& mesh = g->canvasRenderer().mesh();
    ASSERT_EQ(mesh.vertices.size(), 12u);
    EXPECT_EQ(mesh.vertices[0], (engine::Vector3{-47, -52, 0}));  // shifted shadow first
    EXPECT_EQ(mesh.vertices[6], (engine::Vector3{-50, -50, 0}));
    EXPECT_EQ(mesh.colors32[0], (engine::Color32{0, 0, 0, 64}));  // 128 x 128 / 255
    EXPECT_EQ(mesh.colors32[6], (engine::Color32{255, 255, 255, 128}));

    shadow->SetEnabled(false);
    auto outline = go->AddComponent<Outline>();
    Frame();
    ASSERT_EQ(g->canvasRenderer().mesh().vertices.size(), 30u);
    const auto& v = g->canvasRenderer().mesh().vertices;
    EXPECT_EQ(v[0], (engine::Vector3{-49, -51, 0}));
    EXPECT_EQ(v[6], (engine::Vector3{-49, -49, 0}));
    EXPECT_EQ(v[12], (engine::Vector3{-51, -51, 0}));
    EXPECT_EQ(v[18], (engine::Vector3{-51, -49, 0}));
    EXPECT_EQ(v[24], (engine::Vector3{-50, -50, 0}));

    outline->SetEnabled(false);
    go->AddComponent<PositionAsUV1>();
    Frame();
    EXPECT_EQ(g->canvasRenderer().mesh().uvChannels[1][2], (engine::Vector4{50, 50, 0, 0}));
}

// Catches the in-stream shadow pass parting from the long way (list out, copies
// appended, builder refilled) in any stream, on shared corners or on vertices
// no index reaches, and a bad index that leaves the builder half rewritten.
TEST(ShadowStreamTest, TheStreamPassEqualsTheListPass) {
    const auto corner = [](int i) {
        UIVertex v;
        const auto f = static_cast<float>(i);
        v.position = {f, 2 * f, 3 * f};
        v.normal = {0, f, -1};
        v.tangent = {1, 0, f, -1};
        v.color = {static_cast<unsigned char>(10 * i), 20, 30, static_cast<unsigned char>(200 + i)};
        v.uv0 = {f, 0, 0, 1};
        v.uv1 = {0, f, 0, 2};
        v.uv2 = {0, 0, f, 3};
        v.uv3 = {f, f, 0, 4};
        return v;
    };
    // Two quads sharing corners; then the same with a corner no index reaches.
    const std::vector<std::vector<int>> meshes = {{0, 1, 2, 2, 3, 0, 2, 3, 4, 4, 5, 2}, {0, 1, 2}};
    for (const auto& indices : meshes) {
        SCOPED_TRACE(indices.size());
        std::vector<UIVertex> verts;
        for (int i = 0; i < 6; ++i) verts.push_back(corner(i));
        VertexHelper fast;
        VertexHelper slow;
        fast.AddUIVertexStream(verts, indices);
        slow.AddUIVertexStream(verts, indices);
        const engine::Color32 color{1, 2, 3, 128};
        fast.AppendShadowTriangleStream(color, 1.5f, -2.0f, true);
        std::vector<UIVertex> list;
        slow.GetUIVertexStream(list);
        AppendShadowCopies(list, color, 0, static_cast<int>(list.size()), 1.5f, -2.0f, true);
        slow.Clear();
        slow.AddUIVertexTriangleStream(list);
        engine::Mesh a;
        engine::Mesh b;
        fast.FillMesh(a);
        slow.FillMesh(b);
        ASSERT_EQ(a.vertices.size(), 2 * indices.size());
        EXPECT_EQ(a.vertices, b.vertices);
        EXPECT_EQ(a.colors32, b.colors32);
        for (int c = 0; c < 4; ++c) EXPECT_EQ(a.uvChannels[c], b.uvChannels[c]) << c;
        EXPECT_EQ(a.normals, b.normals);
        EXPECT_EQ(a.tangents, b.tangents);
        EXPECT_EQ(a.triangles, b.triangles);
    }
    VertexHelper bad;
    bad.AddUIVertexStream({corner(0), corner(1), corner(2)}, {0, 1, 7});
    EXPECT_THROW(bad.AppendShadowTriangleStream({0, 0, 0, 255}, 1, 1, false), OutOfRangeError);
    EXPECT_EQ(bad.currentVertCount(), 3);
    EXPECT_EQ(bad.currentIndexCount(), 3);
}

}  // namespace
}  // namespace qor
