#include "presentation/systems/qor_render_systems.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/objects/qor_unity_entity_object.h"
#include "data/objects/qor_unity_text_mesh.h"
#include "data/objects/qor_unity_visual_effect_object.h"
#include "platform/engine/canvas/text_3d.h"
#include "presentation_fixture.h"

namespace qor {
namespace {

using RenderSystemsTest = PresentationTest;

engine::MeshRenderer& RendererOf(QorEntity e) { return *e.GetComp<QorRenderObjectComp>().renderObject->meshRenderer; }

// Catches an offset added in the wrong space or a transform not copied at all.
TEST_F(RenderSystemsTest, RenderObjectFollowsTheTransformWithItsOffset) {
    const QorEntity e = world->CreateEntity("ship");
    QorTransformComp transform = QorSystem::CreateComp<QorTransformComp>();
    transform.position = FVector3(fix(2), fix(0), fix(0));
    transform.scale = FVector3(fix(2), fix(2), fix(2));
    e.AddComp<QorTransformComp>(transform);
    QorRenderObjectComp comp = QorSystem::CreateComp<QorRenderObjectComp>();
    comp.offset = FVector3(fix(0), fix(1), fix(0));
    e.AddComp<QorRenderObjectComp>(comp);
    ASSERT_TRUE(e.GetComp<QorRenderObjectComp>().renderObject);
    Step();
    const engine::Transform& t = e.GetComp<QorRenderObjectComp>().renderObject->transform();
    EXPECT_EQ(t.localPosition(), (engine::Vector3{2.0f, 1.0f, 0.0f}));
    EXPECT_EQ(t.localScale(), (engine::Vector3{2.0f, 2.0f, 2.0f}));
    // Without a transform the object stays where it was, silently.
    e.RemoveComp<QorTransformComp>();
    Step();
    EXPECT_EQ(t.localPosition(), (engine::Vector3{2.0f, 1.0f, 0.0f}));
    EXPECT_EQ(Errors("Cannot find comp"), 0u);
}

// Catches a render mesh that sets its renderer once and lets others re-enable it,
// parameters not reaching the block, or values set before the render object is bound.
TEST_F(RenderSystemsTest, RenderMeshBindsAnObjectAndFeedsItsRendererEveryStep) {
    const QorEntity e = world->CreateEntity("rock");
    auto mesh = engine::Handle<engine::Mesh>::Make("rock");
    auto material = engine::Material::WithShader("Vexa/Lit");
    QorRenderMeshComp comp = QorSystem::CreateComp<QorRenderMeshComp>();
    comp.visible = false;
    comp.mesh = mesh;
    comp.material = material;
    comp.renderLayer = QorRenderLayer(5);
    comp.sortingLayer = QorSortingLayer(3);
    comp.orderInLayer = 7;
    (*comp.floatParameters)["_Glow"] = fix(1) / fix(2);
    (*comp.colorParameters)["_Tint"] = FColor(fix(1), fix(0), fix(0));
    e.AddComp<QorRenderMeshComp>(comp);
    ASSERT_TRUE(e.HasComp<QorRenderObjectComp>());
    engine::MeshRenderer& renderer = RendererOf(e);
    EXPECT_EQ(renderer.sharedMaterial, material);
    EXPECT_EQ(renderer.gameObject().layer(), 5);
    EXPECT_EQ(renderer.sortingLayerID, 3);
    EXPECT_EQ(renderer.sortingOrder, 7);
    EXPECT_EQ(e.GetComp<QorRenderObjectComp>().renderObject->meshFilter->sharedMesh, mesh);
    for (int i = 0; i < 2; ++i) {
        renderer.enabled = true;  // something else turns it on between steps
        Step();
        EXPECT_FALSE(renderer.enabled);
    }
    engine::MaterialPropertyBlock block;
    renderer.GetPropertyBlock(block);
    EXPECT_EQ(block.GetFloat("_Glow"), 0.5f);
    EXPECT_EQ(block.GetColor("_Tint"), (engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(renderer.propertyBlockApplications(), 2);
}

// Catches a layer outside the engine's range that throws out of the add, changes
// the layer, or reports every time.
TEST_F(RenderSystemsTest, RenderLayerOutsideTheRangeKeepsTheLayerWithOneError) {
    const QorEntity e = world->CreateEntity("bad layer");
    QorRenderMeshComp comp = QorSystem::CreateComp<QorRenderMeshComp>();
    comp.renderLayer = QorRenderLayer(40);
    comp.orderInLayer = 2;
    e.AddComp<QorRenderMeshComp>(comp);
    EXPECT_EQ(RendererOf(e).gameObject().layer(), 0);
    EXPECT_EQ(RendererOf(e).sortingOrder, 2);
    EXPECT_EQ(Errors("Render layer 40"), 1u);
    // Others are still drawn.
    const QorEntity good = world->CreateEntity("good");
    QorRenderMeshComp fine = QorSystem::CreateComp<QorRenderMeshComp>();
    fine.renderLayer = QorRenderLayer(31);
    good.AddComp<QorRenderMeshComp>(fine);
    Step();
    EXPECT_EQ(RendererOf(good).gameObject().layer(), 31);
}

// Catches a render step that stops at an entry whose render object went, or that
// logs it every step.
TEST_F(RenderSystemsTest, RenderMeshWithoutItsRenderObjectIsSkippedAndLoggedOnce) {
    const QorEntity lost = world->CreateEntity("lost");
    lost.AddComp<QorRenderMeshComp>();
    lost.RemoveComp<QorRenderObjectComp>();
    const QorEntity kept = world->CreateEntity("kept");
    QorRenderMeshComp hidden = QorSystem::CreateComp<QorRenderMeshComp>();
    hidden.visible = false;
    kept.AddComp<QorRenderMeshComp>(hidden);
    Step();
    Step();
    EXPECT_EQ(Errors("Cannot find comp 'QorRenderObjectComp' on entity 'lost'"), 1u);
    EXPECT_FALSE(RendererOf(kept).enabled);
}

// Catches a destroyed render object left visible or its object kept from the pool.
TEST_F(RenderSystemsTest, RemovingTheRenderObjectHidesAndReturnsTheEntityObject) {
    const QorEntity e = world->CreateEntity("gone");
    e.AddComp<QorRenderObjectComp>();
    engine::MeshRenderer& renderer = RendererOf(e);
    const std::size_t idle = pools->entityObjectPool().candidateCount();
    e.RemoveComp<QorRenderObjectComp>();
    EXPECT_FALSE(renderer.enabled);
    EXPECT_EQ(pools->entityObjectPool().candidateCount(), idle + 1);
}

// Catches a sprite mesh built with lost triangles or coordinates, a material
// without the sprite's texture or colour, and a removal that leaks them.
TEST_F(RenderSystemsTest, SpriteCompBuildsAMeshAndMaterialAndRemovalDestroysThem) {
    auto texture = engine::Handle<engine::Texture2D>::Make("atlas");
    auto sprite = engine::Handle<engine::Sprite>::Make("coin");
    sprite->texture = texture;
    sprite->vertices = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    sprite->triangles = {0, 1, 2, 2, 3, 0};
    sprite->uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    sprite->bounds = {{0.5f, 0.25f, 0}, {1.0f, 2.0f, 0}};
    const QorEntity e = world->CreateEntity("coin");
    QorSpriteComp comp = QorSystem::CreateComp<QorSpriteComp>();
    comp.sprite = sprite;
    comp.color = FColor(fix(1), fix(0), fix(0));
    e.AddComp<QorSpriteComp>(comp);
    const FRect rect = QorSpriteUtil::GetRect(e.GetComp<QorSpriteComp>());
    EXPECT_EQ(rect, FRect(fix(-1) / fix(2), fix(-7) / fix(4), fix(2), fix(4)));
    const QorSpriteRenderComp render = e.GetComp<QorSpriteRenderComp>();
    ASSERT_TRUE(render.mesh);
    ASSERT_TRUE(render.material);
    EXPECT_EQ(render.mesh->vertices.size(), 4u);
    EXPECT_EQ(render.mesh->vertices[2], (engine::Vector3{1, 1, 0}));
    EXPECT_EQ(render.mesh->triangles, (std::vector<int>{0, 1, 2, 2, 3, 0}));
    EXPECT_EQ(render.mesh->uv, sprite->uv);
    EXPECT_EQ(render.material->shaderName, "Sprites/Default");
    EXPECT_EQ(render.material->mainTexture, texture);
    EXPECT_EQ(render.material->color(), (engine::Color{1, 0, 0, 1}));
    e.RemoveComp<QorSpriteComp>();
    EXPECT_FALSE(e.HasComp<QorSpriteRenderComp>());
    EndFrame();
    EXPECT_FALSE(render.mesh);
    EXPECT_FALSE(render.material);
}

// Catches a sprite comp without a sprite that crashes the add.
TEST_F(RenderSystemsTest, SpriteCompWithoutASpriteGetsAnEmptyMesh) {
    const QorEntity e = world->CreateEntity("blank");
    e.AddComp<QorSpriteComp>();
    const QorSpriteRenderComp& render = e.GetComp<QorSpriteRenderComp>();
    ASSERT_TRUE(render.mesh);
    EXPECT_TRUE(render.mesh->vertices.empty());
    EXPECT_FALSE(render.material->mainTexture);
}

class TextMeshTest : public PresentationTest {
protected:
    void SetUp() override {
        PresentationTest::SetUp();
        auto go = scene.CreateObject("label effect");
        go->AddComponent<QorUnityVisualEffectObject>();
        holder = go->AddComponent<QorUnityTextMeshObject>();
        holder->textMesh = go->AddComponent<engine::Text3D>();
        effectTemplate = go;
        auto bare = scene.CreateObject("bare effect");
        bare->AddComponent<QorUnityVisualEffectObject>();
        bareTemplate = bare;
    }
    QorEntity Effect(const char* name, const QorGameObjectRef& prefab) {
        const QorEntity e = world->CreateEntity(name);
        QorVisualEffectComp effect = QorSystem::CreateComp<QorVisualEffectComp>();
        effect.prefab = prefab;
        effect.autoPlay = false;
        e.AddComp<QorVisualEffectComp>(effect);
        return e;
    }
    static void AddText(QorEntity e, const std::string& text, std::vector<std::string> parameters) {
        QorTextMeshComp comp = QorSystem::CreateComp<QorTextMeshComp>();
        comp.isDirty = true;
        comp.text = text;
        *comp.parameters = std::move(parameters);
        e.AddComp<QorTextMeshComp>(comp);
    }
    static std::string Shown(QorEntity e) { return e.GetComp<QorTextMeshRuntimeComp>().textMesh->text(); }

    engine::Handle<QorUnityTextMeshObject> holder;
    QorGameObjectRef effectTemplate;
    QorGameObjectRef bareTemplate;
};

// Catches placeholders filled wrongly, parameters applied when there are none,
// escaped braces kept doubled, and a bad format that throws out of the render
// step or is reported every step.
TEST_F(TextMeshTest, TextsAreFormattedWithTheirParameters) {
    struct Case {
        const char* text;
        std::vector<std::string> parameters;
        const char* shown;
    };
    const std::vector<Case> cases = {
        {"HP {0}/{1}", {"3", "10"}, "HP 3/10"},   {"HP {0}/{1}", {}, "HP {0}/{1}"}, {"{{0}}", {"7"}, "{0}"},
        {"{2} of {0}", {"a", "b"}, "{2} of {0}"}, {"HP {0", {"3"}, "HP {0"},
    };
    std::vector<QorEntity> entities;
    for (const Case& c : cases) {
        const QorEntity e = Effect(c.text, effectTemplate);
        AddText(e, c.text, c.parameters);
        EXPECT_EQ(Shown(e), c.shown) << c.text;
        entities.push_back(e);
    }
    Step();
    Step();
    for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(Shown(entities[i]), cases[i].shown) << cases[i].text;
    EXPECT_EQ(Errors("Text '{2} of {0}'"), 1u);
    EXPECT_EQ(Errors("Text 'HP {0'"), 1u);
}

// Catches a text that is not set again while dirty, or set while clean.
TEST_F(TextMeshTest, ADirtyTextIsSetAtEveryRenderStep) {
    const QorEntity e = Effect("label", effectTemplate);
    AddText(e, "Go", {});
    engine::Handle<QorUnityTextMesh> shown = e.GetComp<QorTextMeshRuntimeComp>().textMesh;
    shown->SetText("changed");
    Step();
    EXPECT_EQ(shown->text(), "Go");
    e.GetComp<QorTextMeshComp>().isDirty = false;
    shown->SetText("changed");
    Step();
    EXPECT_EQ(shown->text(), "changed");
}

// Catches a missing holder that is reported at every step or crashes the render,
// and a text entity without an effect that stops the others.
TEST_F(TextMeshTest, MissingHolderOrEffectIsLoggedOnce) {
    const QorEntity bare = Effect("bare", bareTemplate);
    AddText(bare, "x", {});
    EXPECT_FALSE(bare.GetComp<QorTextMeshRuntimeComp>().textMesh);
    const QorEntity noEffect = world->CreateEntity("no effect");
    AddText(noEffect, "y", {});
    const QorEntity fine = Effect("fine", effectTemplate);
    AddText(fine, "z", {});
    Step();
    Step();
    EXPECT_EQ(Errors("Missing 'Qor Unity Text Mesh Object' component on prefab bare effect"), 1u);
    EXPECT_EQ(Errors("Cannot find comp 'QorVisualEffectRuntimeComp' on entity 'no effect'"), 1u);
    EXPECT_EQ(Shown(fine), "z");
    // The runtime comp outlives the text comp and forgets its holder when it goes.
    fine.RemoveComp<QorTextMeshComp>();
    ASSERT_TRUE(fine.HasComp<QorTextMeshRuntimeComp>());
    fine.RemoveComp<QorTextMeshRuntimeComp>();
}

}  // namespace
}  // namespace qor
