#include <gtest/gtest.h>

#include <vector>

#include "game_presentation_fixture.h"
#include "platform/engine/render/render_objects.h"
#include "presentation/game/systems/hide_front_scene_helper.h"

namespace qor {
namespace {

class HiderOverlapTest : public GamePresentationTest {
protected:
    // An opaque mesh that any hider of cull depth 8 hides.
    engine::Handle<engine::MeshRenderer> Wall() {
        auto renderer = scene.CreateObject("wall")->AddComponent<engine::MeshRenderer>();
        auto m = engine::Material::WithShader(HideFrontSceneHelper::kShaderName);
        m->SetInt("_ZWrite", 1);
        m->SetInt("_SrcBlend", 1);
        m->SetInt("_DstBlend", 0);
        m->renderQueue = 2000;
        const std::vector<engine::Handle<engine::Material>> list{m};
        renderer->SetSharedMaterials(list);
        renderer->bounds = {{0.0f, 3.0f, 0.0f}, {1.0f, 1.0f, 1.0f}};
        return renderer;
    }
    QorEntity Hider() {
        const QorEntity e = world->CreateEntity("hider");
        HideFrontSceneComp comp = QorSystem::CreateComp<HideFrontSceneComp>();
        comp.cullDepth = fix(8);
        e.AddComp<HideFrontSceneComp>(comp);
        return e;
    }
    static bool Opaque(const engine::Material& m) {
        return m.renderQueue == 2000 && m.GetInt("_ZWrite") == 1 && m.GetInt("_SrcBlend") == 1 &&
               m.GetInt("_DstBlend") == 0 && m.GetTag("RenderType", true, "Opaque") == "Opaque";
    }
};

// Catches two hiders over one mesh that leave it transparent for good: the
// second hider recorded the first one's transparent settings, and whichever
// lets go last put those back. The mesh is opaque again once both are gone, in
// either order, and stays hidden while one of them remains.
TEST_F(HiderOverlapTest, TheLastHiderToGoPutsBackTheMeshOfBeforeTheFirst) {
    for (bool firstGoesFirst : {true, false}) {
        auto wall = Wall();
        const QorEntity first = Hider();
        const QorEntity second = Hider();
        const engine::Material& m = *wall->ownMaterials().at(0);
        ASSERT_FALSE(Opaque(m));
        (firstGoesFirst ? first : second).RemoveComp<HideFrontSceneComp>();
        EXPECT_EQ(m.renderQueue, 3000) << "still hidden by the other hider";
        (firstGoesFirst ? second : first).RemoveComp<HideFrontSceneComp>();
        EXPECT_TRUE(Opaque(m)) << (firstGoesFirst ? "first went first" : "second went first");
        EXPECT_FLOAT_EQ(m.GetFloat("_AlphaPostMultiply"), 1.0f);
        // A third hider after both records the opaque mesh again.
        const QorEntity third = Hider();
        EXPECT_EQ(m.renderQueue, 3000);
        third.RemoveComp<HideFrontSceneComp>();
        EXPECT_TRUE(Opaque(m));
        EndFrame();
    }
}

}  // namespace
}  // namespace qor
