#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "ecs/manual_update.h"
#include "gui/controls/mesh/qor_gui_custom_mesh.h"
#include "gui/controls/mesh/qor_gui_material_animation.h"
#include "gui/toolkit/graphics/image.h"
#include "platform/engine/canvas/rect_transform.h"
#include "platform/engine/core/scene.h"

namespace qor {
namespace {

// Catches a degenerate line that is not all at its start, wrong winding, and an
// arc whose ends, u range or counts differ from its segment count.
TEST(QorGuiMesh, LinesAndArcsHaveTheirVerticesIndicesAndUvs) {
    const QorGuiMesh point = QorGuiMesh::CreateLine({3, 4}, {3, 4}, 10);
    ASSERT_EQ(point.vertices.size(), 4u);
    for (const QorGuiVertex& v : point.vertices) {
        EXPECT_FLOAT_EQ(v.position.x, 3);
        EXPECT_FLOAT_EQ(v.position.y, 4);
    }
    EXPECT_EQ(point.indices, (std::vector<int>{0, 1, 2, 1, 3, 2}));
    const QorGuiMesh line = QorGuiMesh::CreateLine({0, 0}, {10, 0}, 4);
    EXPECT_FLOAT_EQ(line.vertices[0].position.y, -2) << "start - n";
    EXPECT_FLOAT_EQ(line.vertices[3].position.x, 10);
    EXPECT_FLOAT_EQ(line.vertices[3].position.y, 2) << "stop + n";
    EXPECT_FLOAT_EQ(line.vertices[0].uv.y, 1);

    const float half = std::numbers::pi_v<float> / 2;
    const QorGuiMesh arc = QorGuiMesh::CreateArc({1, 1}, 2, 3, 0, half, 8);
    ASSERT_EQ(arc.vertices.size(), 18u);
    EXPECT_EQ(arc.indices.size(), 48u);
    EXPECT_EQ(std::vector<int>(arc.indices.begin(), arc.indices.begin() + 6), (std::vector<int>{0, 1, 2, 1, 3, 2}));
    EXPECT_FLOAT_EQ(arc.vertices[0].position.x, 3) << "inner at startAngle";
    EXPECT_FLOAT_EQ(arc.vertices[1].position.x, 4) << "outer at startAngle";
    EXPECT_NEAR(arc.vertices[17].position.x, 1, 1e-5);
    EXPECT_FLOAT_EQ(arc.vertices[17].position.y, 4) << "outer at stopAngle";
    EXPECT_FLOAT_EQ(arc.vertices[0].uv.x, 0);
    EXPECT_FLOAT_EQ(arc.vertices[17].uv.x, 1);
    EXPECT_FLOAT_EQ(arc.vertices[16].uv.y, 0);
    EXPECT_FLOAT_EQ(arc.vertices[17].uv.y, 1);
    for (int segments : {0, -3}) EXPECT_TRUE(QorGuiMesh::CreateArc({0, 0}, 1, 2, 0, 1, segments).empty());
}

// Catches a rectangle that does not cover the shape, a mesh left off centre and
// a new object placed by its world position.
TEST(QorGuiMesh, PlacedShapesAreCoveredByTheirRectangleAndCentred) {
    engine::Scene scene("Gui");
    auto parent = scene.CreateObject("parent");
    parent->AddComponent<engine::RectTransform>();
    parent->transform().SetLocalPosition({100, 100, 0});
    QorGuiCustomMesh& line = QorGuiCustomMesh::CreateLine(&parent->transform(), {10, 20}, {30, 20}, 6);
    EXPECT_EQ(line.gameObject().name(), "Line");
    const engine::RectTransform& rect = line.rectTransform();
    EXPECT_FLOAT_EQ(line.transform().localPosition().x, 20);
    EXPECT_FLOAT_EQ(line.transform().localPosition().y, 20);
    EXPECT_FLOAT_EQ(rect.sizeDelta().x, 20);
    EXPECT_FLOAT_EQ(rect.sizeDelta().y, 6);
    const engine::Rect centred = line.mesh().GetRect();
    EXPECT_FLOAT_EQ(centred.xMin + centred.width / 2, 0);
    EXPECT_FLOAT_EQ(centred.yMin + centred.height / 2, 0);

    QorGuiCustomMesh& arc =
        QorGuiCustomMesh::CreateArc(&parent->transform(), {0, 0}, 1, 2, 0, std::numbers::pi_v<float>, 16);
    EXPECT_EQ(arc.gameObject().name(), "Arc");
    const engine::RectTransform& arcRect = arc.rectTransform();
    EXPECT_NEAR(arcRect.sizeDelta().x, 4, 1e-5);
    EXPECT_NEAR(arcRect.sizeDelta().y, 2, 1e-5);
    EXPECT_NEAR(arc.transform().localPosition().y, 1, 1e-5);
}

class MaterialAnimationTest : public ::testing::Test {
protected:
    template <class T>
    T& Make() {
        auto object = scene.CreateObject("fx");
        object->AddComponent<engine::RectTransform>();
        auto image = object->AddComponent<Image>();
        image->SetMaterial(shared);
        return *object->AddComponent<T>();
    }
    void Frame() { QorManualUpdateManager::Update(1.0f / 60, 1.0f / 60); }
    engine::Handle<engine::Material> Drawn(QorGuiMaterialAnimation& a) { return a.graphic->materialForRendering(); }

    engine::Scene scene{"Gui"};
    engine::Handle<engine::Material> shared = engine::Handle<engine::Material>::Make("shared");
};

// Catches a write of an unchanged primed value or an unprimed clear tint, a
// changed value not written, and the shared material written or not restored.
TEST_F(MaterialAnimationTest, OnlyChangedValuesReachTheMaterialCopy) {
    shared->SetFloat("_AlphaCtrl", 0.5f);
    shared->SetColor("_TintColor", {0.1f, 0.2f, 0.3f, 0.4f});
    auto& ring = Make<QorGuiMaterialAnimation_VexaUIZavuvTraitRing>();
    ASSERT_TRUE(ring.materialInstance);
    EXPECT_TRUE(ring.graphic->material() == ring.materialInstance);
    ring.alphaCtrl = 0.5f;
    scene.FrameUpdate();  // primes before the first frame
    Frame();
    // Equal to the material's when primed: not written, so a change made on the
    // material meanwhile stays.
    Drawn(ring)->SetFloat("_AlphaCtrl", 0.7f);
    Frame();
    EXPECT_FLOAT_EQ(Drawn(ring)->GetFloat("_AlphaCtrl"), 0.7f);
    ring.alphaCtrl = 0.25f;
    Frame();
    EXPECT_FLOAT_EQ(Drawn(ring)->GetFloat("_AlphaCtrl"), 0.25f);
    EXPECT_FLOAT_EQ(shared->GetFloat("_AlphaCtrl"), 0.5f);

    auto& add = Make<QorGuiMaterialAnimation_VexaUIAdd>();
    Frame();
    EXPECT_FLOAT_EQ(Drawn(add)->GetColor("_TintColor").r, 0.1f) << "a clear tint is not written unprimed";
    add.tintColor = {1, 0, 0, 1};
    Frame();
    EXPECT_FLOAT_EQ(Drawn(add)->GetColor("_TintColor").r, 1);
    add.tintColor = {1, 0, 0, 1.000001f};
    Drawn(add)->SetColor("_TintColor", {0, 0, 0, 1});
    Frame();
    EXPECT_FLOAT_EQ(Drawn(add)->GetColor("_TintColor").r, 0) << "below the colour threshold";

    auto graphic = ring.graphic;
    engine::DestroyImmediate(engine::Handle<engine::Object>::Of(ring));
    EXPECT_TRUE(graphic->material() == shared);
}

// Catches a colour control that keeps old caches on re-enable and overwrites
// values set on the material meanwhile.
TEST_F(MaterialAnimationTest, ReEnablingAnHsvControlReadsTheMaterialAgain) {
    auto& hsv = Make<QorGuiMaterialAnimation_UI_HSV_Ctrl>();
    hsv.hue = 0.3f;
    Frame();
    EXPECT_FLOAT_EQ(Drawn(hsv)->GetFloat("_Hue1"), 0.3f);
    hsv.SetEnabled(false);
    Drawn(hsv)->SetFloat("_Hue1", 0.9f);
    Drawn(hsv)->SetFloat("_Value1", 0.4f);
    hsv.value = 0.4f;
    hsv.SetEnabled(true);
    Frame();
    EXPECT_FLOAT_EQ(Drawn(hsv)->GetFloat("_Hue1"), 0.3f) << "0.3 differs from the re-read 0.9";
    Drawn(hsv)->SetFloat("_Value1", 0.8f);
    Frame();
    EXPECT_FLOAT_EQ(Drawn(hsv)->GetFloat("_Value1"), 0.8f) << "0.4 equalled the re-read value";
}

}  // namespace
}  // namespace qor
