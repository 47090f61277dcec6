#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "gui/toolkit/events/event_system.h"
#include "gui/toolkit/graphics/graphic.h"
#include "gui/toolkit/graphics/graphic_raycaster.h"
#include "platform/engine/base/engine_log.h"
#include "toolkit_fixture.h"

namespace qor {
namespace {

class Box : public Graphic {};

// A graphic of a given number of vertices, on the vertex-helper path.
class Many : public Graphic {
public:
    explicit Many(int n) : n_(n) { SetUseLegacyMeshGeneration(false); }
    std::function<void()> onRebuild;

protected:
    void OnPopulateMesh(VertexHelper& vh) override {
        vh.Clear();
        for (int i = 0; i < n_; ++i) vh.AddVert({static_cast<float>(i), 0, 0}, {255, 255, 255, 255}, {});
        if (onRebuild) onRebuild();
    }

private:
    int n_;
};

// Two quads on the legacy mesh path, the second beside the first.
class TwoQuads : public Graphic {
protected:
    void OnPopulateMesh(VertexHelper& vh) override {
        Graphic::OnPopulateMesh(vh);
        for (int i = 0; i < 4; ++i) vh.AddVert({100.0f + static_cast<float>(i), 0, 0}, {1, 2, 3, 4}, {});
        vh.AddTriangle(4, 5, 6);
    }
};

class GraphicTest : public test::ToolkitTest {
protected:
    engine::Handle<engine::GameObject> root = Object("canvas");
    engine::Handle<engine::Canvas> canvas = root->AddComponent<engine::Canvas>();
    engine::Handle<GraphicRaycaster> raycaster = root->AddComponent<GraphicRaycaster>();
    engine::Handle<EventSystem> es = Object("es")->AddComponent<EventSystem>();

    // A 100 x 100 box centred at (x, y) in screen pixels.
    template <typename G = Box, typename... Args>
    engine::Handle<G> At(const std::string& name, float x, float y, Args&&... args) {
        auto go = Object(name, root);
        go->transform().SetLocalPosition({x, y, 0});
        return go->AddComponent<G>(std::forward<Args>(args)...);
    }
    std::vector<std::string> Hits(float x, float y) {
        PointerEventData data(es.get());
        data.position = {x, y};
        std::vector<RaycastResult> results;
        es->RaycastAll(data, results);
        std::vector<std::string> names;
        for (const auto& r : results) names.push_back(r.gameObject->name());
        return names;
    }
};

// Catches a setter that queues work for an unchanged value, and marks that never rebuild.
TEST_F(GraphicTest, MarksQueueOnlyRealChangesAndRebuildOnce) {
    auto g = At("g", 100, 100);
    Frame();
    const auto& queue = CanvasUpdateRegistry::instance().graphicQueue();
    EXPECT_EQ(queue.Count(), 0);
    const int built = g->canvasRenderer().meshUpdates();
    g->SetColor({1, 1, 1, 1});
    EXPECT_EQ(queue.Count(), 0);
    g->SetColor({1, 0, 0, 1});
    EXPECT_TRUE(queue.Contains(g.get()));
    Frame();
    EXPECT_EQ(g->canvasRenderer().meshUpdates(), built + 1);
    EXPECT_FALSE(g->verticesDirty());
    const engine::Mesh& mesh = g->canvasRenderer().mesh();
    ASSERT_EQ(mesh.vertices.size(), 4u);
    EXPECT_EQ(mesh.vertices[0], (engine::Vector3{-50, -50, 0}));
    EXPECT_EQ(mesh.vertices[2], (engine::Vector3{50, 50, 0}));
    EXPECT_EQ(mesh.uvChannels[0][1], (engine::Vector4{0, 1, 0, 0}));
    EXPECT_EQ(mesh.triangles, (std::vector<int>{0, 1, 2, 2, 3, 0}));
    EXPECT_EQ(mesh.colors32[0], (engine::Color32{255, 0, 0, 255}));
    EXPECT_EQ(g->canvasRenderer().GetMaterial(0), engine::Canvas::GetDefaultCanvasMaterial());
    EXPECT_EQ(g->canvasRenderer().texture(), engine::Canvas::whiteTexture());

    // UpdateGeometryEx rebuilds although nothing is dirty.
    g->UpdateGeometryEx();
    EXPECT_EQ(g->canvasRenderer().meshUpdates(), built + 2);

    // Disabling clears what the renderer holds and leaves the registry.
    g->SetEnabled(false);
    EXPECT_TRUE(g->canvasRenderer().mesh().vertices.empty());
    EXPECT_EQ(GraphicRegistry::GetGraphicsForCanvas(canvas.get()).Count(), 0);
}

// Catches hits on graphics that opted out or were never drawn, padding
// applied with the wrong sign, depth order reversed, and reversed graphics kept.
TEST_F(GraphicTest, RaycasterFiltersAndOrdersHits) {
    auto back = At("back", 100, 100);
    auto front = At("front", 120, 100);
    auto off = At("off", 100, 100);
    off->SetRaycastTarget(false);
    EXPECT_EQ(Hits(100, 100), std::vector<std::string>{});  // depth -1 before the first canvas update
    Frame();
    EXPECT_EQ(Hits(100, 100), (std::vector<std::string>{"front", "back"}));

    EXPECT_EQ(Hits(45, 100), std::vector<std::string>{});
    back->SetRaycastPadding({-10, 0, 0, 0});
    EXPECT_EQ(Hits(45, 100), (std::vector<std::string>{"back"}));
    EXPECT_EQ(Hits(155, 100), (std::vector<std::string>{"front"}));

    front->transform().SetLocalRotation({0, 1, 0, 0});  // turned to face away
    EXPECT_EQ(Hits(100, 100), (std::vector<std::string>{"back"}));
    raycaster->SetIgnoreReversedGraphics(false);
    EXPECT_EQ(Hits(100, 100), (std::vector<std::string>{"front", "back"}));

    // A canvas group that blocks nothing refuses hits below it.
    auto group = front->gameObject().AddComponent<engine::CanvasGroup>();
    group->blocksRaycasts = false;
    EXPECT_EQ(Hits(100, 100), (std::vector<std::string>{"back"}));
    // Outside the screen nothing is hit.
    EXPECT_EQ(Hits(-5, 100), std::vector<std::string>{});
}

// Catches the canvas-group rule: after a group that ignores its parents, no
// further group is asked; other filters still are.
TEST_F(GraphicTest, CanvasGroupsAboveAnIgnoringGroupAreNotAsked) {
    auto g = At("g", 100, 100);
    auto parentGroup = root->AddComponent<engine::CanvasGroup>();
    parentGroup->blocksRaycasts = false;
    EXPECT_FALSE(g->Raycast({100, 100}, nullptr));
    auto own = g->gameObject().AddComponent<engine::CanvasGroup>();
    own->ignoreParentGroups = true;
    EXPECT_TRUE(g->Raycast({100, 100}, nullptr));
    own->SetEnabled(false);
    EXPECT_FALSE(g->Raycast({100, 100}, nullptr));
}

// Catches an over-large mesh failing the whole update instead of its element,
// and a registration accepted during the graphic rebuild loop.
TEST_F(GraphicTest, RebuildFailuresStayWithTheirElement) {
    engine::LogCapture log;
    auto fits = At<Many>("fits", 100, 100, 64999);
    auto big = At<Many>("big", 300, 100, 65000);
    auto other = At("other", 500, 100);
    fits->onRebuild = [&] { other->SetColor({0, 0, 1, 1}); };
    Frame();
    EXPECT_EQ(fits->canvasRenderer().mesh().vertices.size(), 64999u);
    EXPECT_EQ(big->canvasRenderer().meshUpdates(), 0);
    EXPECT_EQ(other->canvasRenderer().meshUpdates(), 1);
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "Mesh can not have more than 65000 vertices"), 1u);
    EXPECT_EQ(log.Count(engine::LogSeverity::Error,
                        "Trying to add other for graphic rebuild while we are already inside a graphic rebuild loop. "
                        "This is not supported."),
              1u);
    EXPECT_FALSE(CanvasUpdateRegistry::instance().graphicQueue().Contains(other.get()));
}

// Catches a graphic that stays registered with its old canvas after a move.
TEST_F(GraphicTest, MovingToAnotherCanvasMovesTheRegistration) {
    auto g = At("g", 100, 100);
    auto other = Object("other");
    auto otherCanvas = other->AddComponent<engine::Canvas>();
    EXPECT_EQ(GraphicRegistry::GetGraphicsForCanvas(canvas.get()).Count(), 1);
    g->transform().SetParent(&other->transform(), false);
    EXPECT_EQ(GraphicRegistry::GetGraphicsForCanvas(canvas.get()).Count(), 0);
    EXPECT_TRUE(GraphicRegistry::GetGraphicsForCanvas(otherCanvas.get()).Contains(g.get()));
    EXPECT_EQ(g->canvas(), otherCanvas.get());
    EXPECT_TRUE(g->verticesDirty());
}

// Catches a graphic that stays registered with a nested canvas after it is
// disabled (never told of the change) or does not return when it is enabled again.
TEST_F(GraphicTest, CanvasChangesAboveMoveTheRegistration) {
    auto panel = Object("panel", root);
    auto nested = panel->AddComponent<engine::Canvas>();
    auto go = Object("g", panel);
    auto g = go->AddComponent<Box>();
    EXPECT_TRUE(GraphicRegistry::GetGraphicsForCanvas(nested.get()).Contains(g.get()));
    nested->SetEnabled(false);
    EXPECT_EQ(g->canvas(), canvas.get());
    EXPECT_TRUE(GraphicRegistry::GetGraphicsForCanvas(canvas.get()).Contains(g.get()));
    EXPECT_FALSE(GraphicRegistry::GetGraphicsForCanvas(nested.get()).Contains(g.get()));
    nested->SetEnabled(true);
    EXPECT_EQ(g->canvas(), nested.get());
    EXPECT_FALSE(GraphicRegistry::GetGraphicsForCanvas(canvas.get()).Contains(g.get()));
}

// Catches a size written straight into the fields that never rebuilds the mesh.
TEST_F(GraphicTest, ResizedRectangleRebuildsTheMesh) {
    auto g = At("g", 100, 100);
    Frame();
    const int updates = g->canvasRenderer().meshUpdates();
    Frame();
    EXPECT_EQ(g->canvasRenderer().meshUpdates(), updates);
    g->rectTransform().SetSizeDelta({30, 20});
    Frame();
    EXPECT_EQ(g->canvasRenderer().meshUpdates(), updates + 1);
    EXPECT_EQ(g->canvasRenderer().mesh().vertices[2], (engine::Vector3{15, 10, 0}));
}

// Catches the kept rectangle test answering otherwise than the full test after
// a move, a size written into the fields, a new parent or in a chain too deep to keep.
TEST_F(GraphicTest, KeptRectangleTestAgreesWithTheFullTest) {
    auto parent = Object("parent", root);
    parent->transform().SetLocalPosition({300, 200, 0});
    parent->transform().SetLocalRotation({0, 0, 0.38268343f, 0.92387953f});
    parent->transform().SetLocalScale({2, 0.5f, 1});
    auto g = At("g", 40, -20);
    g->transform().SetParent(&parent->transform(), false);
    g->SetRaycastPadding({-5, 3, 0, -8});
    auto camera = scene.CreateObject("cam")->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 540;
    camera->pixelWidth = 1920;
    camera->pixelHeight = 1080;
    camera->transform().SetLocalPosition({960, 540, -10});
    auto deep = Object("deep0", root);
    for (int i = 1; i < 10; ++i) deep = Object("deep" + std::to_string(i), deep);
    auto far = deep->AddComponent<Box>();
    far->transform().SetLocalPosition({200, 150, 0});
    const auto agree = [&](const char* when) {
        for (Graphic* graphic : {static_cast<Graphic*>(g.get()), static_cast<Graphic*>(far.get())}) {
            for (const engine::Camera* cam :
                 {static_cast<const engine::Camera*>(nullptr), static_cast<const engine::Camera*>(camera.get())}) {
                int inside = 0;
                for (float x = 150; x <= 500; x += 7) {
                    for (float y = 50; y <= 350; y += 7) {
                        const bool full = engine::RectTransformUtility::RectangleContainsScreenPoint(
                            graphic->rectTransform(), {x, y}, cam, graphic->raycastPadding());
                        ASSERT_EQ(graphic->RectangleContainsScreenPoint({x, y}, cam), full)
                            << when << " at " << x << ", " << y;
                        inside += full ? 1 : 0;
                    }
                }
                EXPECT_GT(inside, 0) << when;
            }
        }
    };
    agree("first");
    agree("kept");
    parent->transform().SetLocalPosition({280, 230, 0});
    agree("parent moved");
    parent->GetComponent<engine::RectTransform>()->SetSizeDelta({300, 80});
    g->rectTransform().SetAnchorMax({1, 0.5f});
    agree("fields written");
    g->transform().SetParent(&root->transform(), true);
    agree("reparented");
}

// Catches the kept test of a plain chain without camera (moves only) drifting
// from the full test: on the edges and just past them with padding, for points
// that are not finite or far out, and for a plane behind the ray's origin.
TEST_F(GraphicTest, KeptPlainRectangleTestAgreesOnEdgesAndOddPoints) {
    root->transform().SetLocalPosition({10.25f, -3.5f, 0});
    auto g = At("g", 300.125f, 200.75f);
    g->SetRaycastPadding({-5, 3, 0.5f, -8});
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::vector<engine::Vector2> points;
    for (float x : {245.375f, 250.375f, 255.375f, 305.375f, 360.375f, 359.875f, 359.874f, 360.376f}) {
        for (float y : {150.25f, 140.25f, 200.25f, 247.25f, 239.25f, 239.251f, 239.249f, 137.25f}) {
            points.push_back({x, y});
        }
    }
    for (float odd : {inf, -inf, nan, 3e38f, -3e38f, 0.0f, -0.0f}) {
        points.push_back({odd, 200});
        points.push_back({300, odd});
    }
    for (float z : {0.0f, -100.0f, -150.0f, 5e37f}) {
        g->transform().SetLocalPosition({300.125f, 200.75f, z});
        int inside = 0;
        for (const engine::Vector2 p : points) {
            const bool full = engine::RectTransformUtility::RectangleContainsScreenPoint(g->rectTransform(), p, nullptr,
                                                                                         g->raycastPadding());
            ASSERT_EQ(g->RectangleContainsScreenPoint(p, nullptr), full) << z << " at " << p.x << ", " << p.y;
            inside += full ? 1 : 0;
        }
        EXPECT_EQ(inside > 0, z > -100.0f || z == -100.0f) << "z " << z;
    }
}

// Catches an overlay box that misses a point the plain test hits (rounding of
// the chain's sum near an edge, large places, padding), a box for a chain the
// box cannot describe, and a box so wide it keeps far points.
TEST_F(GraphicTest, OverlayBoxHoldsEveryHitOfThePlainTest) {
    auto mid = Object("mid", root);
    struct Case {
        engine::Vector3 root, mid, own;
        engine::Vector4 padding;
        float outside;  // from the centre, past the box's margin
    };
    const Case cases[] = {
        {{10.25f, -3.5f, 0}, {0.1f, 0.7f, 0}, {300.125f, 200.3f, 0}, {-5, 3, 0.5f, -8}, 50.0f},
        {{1e6f + 0.3f, -2e6f, 0}, {-1e6f, 2e6f + 0.1f, 0}, {0.7f, 0.9f, 0}, {}, 100.0f},
        {{3e7f, 0, 0}, {-3e7f + 1, 0, 0}, {100.1f, 100.1f, 0}, {1, 1, 1, 1}, 1000.0f},
        {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {50, 50, 50, 50}, 1.0f},  // padded to a single point
    };
    for (const Case& c : cases) {
        root->transform().SetLocalPosition(c.root);
        mid->transform().SetLocalPosition(c.mid);
        auto g = At("g", c.own.x, c.own.y);
        g->transform().SetParent(&mid->transform(), false);
        g->SetRaycastPadding(c.padding);
        engine::ScreenBox box{};
        ASSERT_TRUE(g->RaycastOverlayBox(box));
        const engine::Vector3 centre = g->transform().position();
        int hits = 0;
        for (float dx : {-50.0f, -45.0f, 0.0f, 49.0f, 50.0f}) {
            for (float dy : {-50.0f, 0.0f, 50.0f}) {
                engine::Vector2 p{centre.x + dx, centre.y + dy};
                for (int step = -3; step <= 3; ++step) {
                    engine::Vector2 q = p;
                    for (int k = 0; k < std::abs(step); ++k) q.x = std::nextafter(q.x, step < 0 ? -1e38f : 1e38f);
                    const bool hit = g->RectangleContainsScreenPoint(q, nullptr);
                    hits += hit ? 1 : 0;
                    EXPECT_TRUE(!hit || box.Contains(q)) << q.x << ", " << q.y << " of " << centre.x;
                }
            }
        }
        EXPECT_GT(hits, 0) << centre.x;
        EXPECT_FALSE(box.Contains({centre.x + c.outside, centre.y})) << centre.x;
        DestroyImmediate(g->gameObject().handle());
    }
    auto turned = At("turned", 100, 100);
    turned->transform().SetLocalRotation({0, 0, 0.38268343f, 0.92387953f});
    engine::ScreenBox box{};
    EXPECT_FALSE(turned->RaycastOverlayBox(box));
}

// A filter that moves another graphic while it is asked.
class MovingFilter : public engine::Component, public engine::ICanvasRaycastFilter {
public:
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<MovingFilter>(*this); }
    engine::Transform* target = nullptr;
    engine::Vector3 to;
    bool IsRaycastLocationValid(engine::Vector2, const engine::Camera*) const override {
        if (target != nullptr) target->SetLocalPosition(to);
        return true;
    }
};

// Catches the raycaster's kept boxes going stale: a graphic moved, resized,
// reparented, padded, switched off and on, re-ordered or ended between two
// raycasts must be hit (or missed) as the full test says, and a graphic that a
// filter moves under the point during a raycast is hit by that raycast.
TEST_F(GraphicTest, RaycastsSeeEveryChangeBetweenThem) {
    auto a = At("a", 100, 100);
    auto b = At("b", 300, 100);
    auto c = At("c", 500, 100);
    auto holder = Object("holder", root);
    holder->transform().SetLocalPosition({0, 200, 0});
    Frame();
    using Names = std::vector<std::string>;
    struct Case {
        const char* what;
        std::function<void()> change;
        engine::Vector2 point;
        Names hits;
    };
    const Case cases[] = {
        {"first", [] {}, {100, 100}, {"a"}},
        {"kept", [] {}, {300, 100}, {"b"}},
        {"moved",
         [&] {
             a->transform().SetLocalPosition({320, 100, 0});
         },
         {300, 100},
         {"b", "a"}},
        {"moved away",
         [&] {
             a->transform().SetLocalPosition({100, 100, 0});
         },
         {300, 100},
         {"b"}},
        {"resized",
         [&] {
             c->rectTransform().SetSizeDelta({500, 100});
         },
         {300, 100},
         {"c", "b"}},
        {"parent resized",
         [&] {
             c->rectTransform().SetSizeDelta({100, 100});
             c->rectTransform().SetAnchorMin({0, 0.5f});
             c->rectTransform().SetAnchorMax({1, 0.5f});
             holder->transform().SetParent(&root->transform(), false);
             c->transform().SetParent(&holder->transform(), false);
             holder->GetComponent<engine::RectTransform>()->SetSizeDelta({900, 100});
         },
         {480, 300},
         {"c"}},
        {"holder moved",
         [&] {
             holder->transform().SetLocalPosition({0, 400, 0});
         },
         {480, 300},
         {}},
        {"reparented", [&] { c->transform().SetParent(&root->transform(), true); }, {480, 500}, {"c"}},
        {"padded",
         [&] {
             b->SetRaycastPadding({-60, 0, 0, 0});
         },
         {245, 100},
         {"b"}},
        {"switched off", [&] { b->SetEnabled(false); }, {300, 100}, {}},
        {"switched on", [&] { b->SetEnabled(true); }, {300, 100}, {"b"}},
        {"object off", [&] { a->gameObject().SetActive(false); }, {100, 100}, {}},
        {"object on", [&] { a->gameObject().SetActive(true); }, {100, 100}, {"a"}},
        {"overlapping",
         [&] {
             a->transform().SetLocalPosition({300, 100, 0});
         },
         {300, 100},
         {"b", "a"}},
        {"re-ordered",
         [&] {
             a->transform().SetAsLastSibling();
             Frame();
         },
         {300, 100},
         {"a", "b"}},
        {"re-ordered back",
         [&] {
             b->transform().SetAsLastSibling();
             Frame();
         },
         {300, 100},
         {"b", "a"}},
        {"target off", [&] { b->SetRaycastTarget(false); }, {300, 100}, {"a"}},
        {"ended", [&] { DestroyImmediate(a->gameObject().handle()); }, {300, 100}, {}},
    };
    for (const Case& k : cases) {
        k.change();
        EXPECT_EQ(Hits(k.point.x, k.point.y), k.hits) << k.what;
    }

    auto mover = At("mover", 700, 100);
    auto late = At("late", 1800, 1000);  // in another cell of the boxes' grid
    Frame();
    auto filter = mover->gameObject().AddComponent<MovingFilter>();
    filter->target = &late->transform();
    filter->to = {700, 100, 0};
    EXPECT_EQ(Hits(700, 100), (Names{"late", "mover"})) << "moved under the point by a filter";
}

// Catches a fade that changes the graphic's own colour or never reaches its target.
// Catches a nested canvas (a dropdown's list) hit as if it were an overlay:
// it is drawn through its root canvas's camera, so it is hit through it too.
TEST_F(GraphicTest, NestedCanvasIsHitThroughTheRootCamera) {
    auto camera = Object("camera")->AddComponent<engine::Camera>();
    canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera;
    auto list = Object("list", root);
    list->AddComponent<engine::Canvas>()->overrideSorting = true;
    auto nested = list->AddComponent<GraphicRaycaster>();
    EXPECT_EQ(nested->eventCamera(), camera.get());
    EXPECT_EQ(raycaster->eventCamera(), camera.get());
    canvas->renderMode = engine::RenderMode::ScreenSpaceOverlay;
    EXPECT_EQ(nested->eventCamera(), nullptr);
}

TEST_F(GraphicTest, CrossFadeTintsTheRendererOnly) {
    auto g = At("g", 100, 100);
    Frame();
    g->CrossFadeAlpha(0.0f, 0.05f, true);
    for (int i = 0; i < 6; ++i) Frame();
    EXPECT_FLOAT_EQ(g->canvasRenderer().color.a, 0.0f);
    EXPECT_FLOAT_EQ(g->canvasRenderer().color.r, 1.0f);
    EXPECT_FLOAT_EQ(g->color().a, 1.0f);
    g->CrossFadeColor({0.5f, 0.5f, 0.5f, 0.0f}, 0.0f, true, false, true);
    EXPECT_FLOAT_EQ(g->canvasRenderer().color.r, 0.5f);
    EXPECT_FLOAT_EQ(g->canvasRenderer().color.a, 0.0f);
}

// Catches one renderer's mesh ending up in another's, or keeping streams of
// an earlier build, when graphics of different sizes and both mesh paths
// rebuild one after another through the shared helper and worker mesh.
TEST_F(GraphicTest, EachRendererKeepsItsOwnMeshThroughTheSharedBuilders) {
    auto quad = At("quad", 100, 100);
    auto two = At<TwoQuads>("two", 300, 100);
    auto six = At<Many>("six", 500, 100, 6);
    auto quad2 = At("quad2", 700, 100);
    const auto check = [&](const char* when) {
        SCOPED_TRACE(when);
        const engine::Mesh& q = quad->canvasRenderer().mesh();
        EXPECT_EQ(q.vertices, (std::vector<engine::Vector3>{{-50, -50, 0}, {-50, 50, 0}, {50, 50, 0}, {50, -50, 0}}));
        EXPECT_EQ(q.triangles, (std::vector<int>{0, 1, 2, 2, 3, 0}));
        EXPECT_EQ(q.colors32.size(), 4u);
        EXPECT_EQ(q.uvChannels[3].size(), 4u);
        EXPECT_EQ(q.bounds.extents, (engine::Vector3{50, 50, 0}));
        const engine::Mesh& t = two->canvasRenderer().mesh();
        ASSERT_EQ(t.vertices.size(), 8u);
        EXPECT_EQ(t.vertices[7], (engine::Vector3{103, 0, 0}));
        EXPECT_EQ(t.colors32[5], (engine::Color32{1, 2, 3, 4}));
        EXPECT_EQ(t.triangles, (std::vector<int>{0, 1, 2, 2, 3, 0, 4, 5, 6}));
        EXPECT_EQ(t.normals.size(), 8u);
        const engine::Mesh& m = six->canvasRenderer().mesh();
        ASSERT_EQ(m.vertices.size(), 6u);
        EXPECT_EQ(m.vertices[5], (engine::Vector3{5, 0, 0}));
        EXPECT_TRUE(m.triangles.empty());
        EXPECT_EQ(m.tangents.size(), 6u);
        EXPECT_EQ(quad2->canvasRenderer().mesh().vertices, q.vertices);
    };
    Frame();
    check("first build");
    const int quadBuilds = quad->canvasRenderer().meshUpdates();
    // Rebuilt in other orders and subsets, each through the same builders.
    for (Graphic* g : {static_cast<Graphic*>(two.get()), static_cast<Graphic*>(quad.get())}) g->SetVerticesDirty();
    Frame();
    check("two, then quad");
    six->SetVerticesDirty();
    quad2->SetVerticesDirty();
    Frame();
    check("six and quad2");
    quad->UpdateGeometryEx();
    two->UpdateGeometryEx();
    quad->UpdateGeometryEx();
    check("outside the queue");
    EXPECT_EQ(quad->canvasRenderer().meshUpdates(), quadBuilds + 3);
    EXPECT_EQ(six->canvasRenderer().meshUpdates(), 2);
}

// Catches a colour conversion that rounds otherwise than to the nearest byte
// with halves away from zero (the engine's lround), at and beside each half
// step, or that mishandles values outside 0..1.
TEST(VertexHelperTest, ColoursRoundToTheNearestByte) {
    const auto reference = [](float v) {
        if (std::isnan(v)) return std::uint8_t{0};
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    std::vector<float> values = {0.0f,
                                 -0.0f,
                                 1.0f,
                                 -1.0f,
                                 2.0f,
                                 std::numeric_limits<float>::infinity(),
                                 -std::numeric_limits<float>::infinity(),
                                 std::numeric_limits<float>::quiet_NaN(),
                                 std::numeric_limits<float>::denorm_min(),
                                 0.49999997f / 255.0f};
    for (int k = 0; k <= 255; ++k) {
        float v = (static_cast<float>(k) + 0.5f) / 255.0f;
        for (int step = 0; step < 3; ++step) v = std::nextafter(v, 0.0f);
        for (int step = 0; step < 7; ++step, v = std::nextafter(v, 2.0f)) values.push_back(v);
        values.push_back(static_cast<float>(k) / 255.0f);
    }
    for (const float v : values) {
        const engine::Color32 c = ToColor32({v, v, v, v});
        EXPECT_EQ(c.r, reference(v)) << v;
        EXPECT_EQ(c.a, reference(v)) << v;
    }
}

// Catches the helper's quad and stream forms writing the wrong indices.
TEST(VertexHelperTest, QuadsStreamsAndVertexAccess) {
    VertexHelper vh;
    UIVertex q[4];
    for (int i = 0; i < 4; ++i) q[i].position = {static_cast<float>(i), 0, 0};
    vh.AddVert(UIVertex{});
    vh.AddUIVertexQuad(q);
    EXPECT_EQ(vh.currentVertCount(), 5);
    std::vector<UIVertex> stream;
    vh.GetUIVertexStream(stream);
    ASSERT_EQ(stream.size(), 6u);
    EXPECT_EQ(stream[0].position.x, 0.0f);  // index 1 is the quad's first vertex
    EXPECT_EQ(stream[3].position.x, 2.0f);
    EXPECT_EQ(stream[5].position.x, 0.0f);
    vh.Clear();
    vh.AddUIVertexTriangleStream(stream);
    EXPECT_EQ(vh.currentIndexCount(), 6);
    UIVertex v;
    vh.PopulateUIVertex(v, 1);
    EXPECT_EQ(v.position.x, 1.0f);
    v.color = {1, 2, 3, 4};
    vh.SetUIVertex(v, 1);
    engine::Mesh mesh;
    vh.FillMesh(mesh);
    EXPECT_EQ(mesh.colors32[1], (engine::Color32{1, 2, 3, 4}));
    EXPECT_EQ(mesh.normals[0], VertexHelper::s_DefaultNormal);
    EXPECT_THROW(vh.PopulateUIVertex(v, 6), OutOfRangeError);
    VertexHelper copy(mesh);
    EXPECT_EQ(copy.currentVertCount(), 6);
    EXPECT_EQ(copy.currentIndexCount(), 6);
}

}  // namespace
}  // namespace qor
