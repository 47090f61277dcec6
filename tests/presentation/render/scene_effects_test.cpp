/*
 * Checks lens flares, lens rain, the outline feature and planar reflections against one main
 * camera of 1920x1080. The flare and rain components do their work in scene.FrameUpdate, so those
 * tests move objects, run a frame and read back transforms, renderers and meshes. The outline and
 * the reflections work while a camera is rendered, so those tests call Render and compare the log
 * lines it returns. ReflectionTest extends the common fixture with a mirror plane that carries its
 * own camera. The outline flag and the planar reflection switch are shared, not held by a fixture,
 * so each test sets the one it needs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/assets/instantiate.h"
#include "platform/engine/base/application.h"
#include "platform/engine/core/euler.h"
#include "platform/engine/core/game_object.h"
#include "platform/engine/core/scene.h"
#include "platform/engine/core/transform.h"
#include "platform/engine/render/camera_matrices.h"
#include "platform/engine/render/lighting.h"
#include "platform/engine/render/render_objects.h"
#include "presentation/render/lens_effects.h"
#include "presentation/render/outline_feature.h"
#include "presentation/render/planar_reflections.h"
#include "presentation/render/render_features_util.h"

namespace qor {
namespace {

using engine::RenderLog;
using engine::Vector3;
using Lines = std::vector<std::string>;

class SceneEffectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        RenderLog::SetEnabled(true);
        auto go = scene.CreateObject("Main Camera");
        // The tag is how the rain finds its camera: a later test moves the tag to another camera
        // and expects new rain to follow that one.
        go->SetTag("MainCamera");
        camera = go->AddComponent<engine::Camera>();
        camera->pixelWidth = 1920;
        camera->pixelHeight = 1080;
    }
    // The pipeline is a parameter because tests build their own. The reflection tests pass an
    // empty one, since the reflections run when a camera is rendered without being added as a
    // feature.
    Lines Render(engine::RenderPipeline& pipeline) {
        RenderLog::Clear();
        pipeline.RenderCamera(*camera);
        return RenderLog::entries();
    }
    static std::size_t Starting(const Lines& lines, const std::string& prefix) {
        return static_cast<std::size_t>(
            std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(prefix); }));
    }
    // Compares with a tolerance, as these positions come out of rotations and matrices and may be
    // off by float rounding.
    static void ExpectNear(const Vector3& a, const Vector3& b) {
        EXPECT_NEAR(a.x, b.x, 1e-5f);
        EXPECT_NEAR(a.y, b.y, 1e-5f);
        EXPECT_NEAR(a.z, b.z, 1e-5f);
    }

    engine::Scene scene{"Game"};
    engine::Handle<engine::Camera> camera;
};

// Catches quads, indices or sub-meshes out of step with the flare count, the
// vertex stream in another layout, the rotation sign kept, and the light colour
// not scaled by its intensity on every channel.
TEST_F(SceneEffectsTest, FlareMeshHasAQuadPerFlare) {
    auto go = scene.CreateObject("Sun");
    // Inactive until the light, flares and radius are set, so the mesh built on activation already
    // has them; no explicit UpdateGeometry is needed here.
    go->SetActive(false);
    go->AddComponent<engine::MeshFilter>();
    go->AddComponent<engine::MeshRenderer>();
    auto light = go->AddComponent<engine::Light>();
    light->color = {1.0f, 0.5f, 0.0f, 1.0f};
    light->intensity = 2.0f;
    auto flare = go->AddComponent<LensFlareEffect>();
    FlareSettings fixed;
    fixed.autoRotate = false;
    fixed.rotation = -45.0f;
    fixed.multiplyByLightColor = false;
    fixed.rayPosition = 0.25f;
    // The flare with its own values sits in the middle, so its quad has vertices 4 to 7 and
    // indices 6 to 11. An offset error in either buffer would then read a neighbour's default
    // values.
    flare->flares = {FlareSettings{}, fixed, FlareSettings{}};
    flare->occlusionRadius = 3.0f;
    go->SetActive(true);

    const engine::Mesh& mesh = *go->GetComponent<engine::MeshFilter>()->sharedMesh;
    EXPECT_EQ(mesh.name(), "LensFlare (Sun)");
    // Four vertices and six indices per flare: 3 * 4 = 12 and 3 * 6 = 18, and the third sub-mesh
    // starts at 2 * 6 = 12. The stride of 52 bytes is position 12, colour 16, uv 8 and custom data
    // 16.
    EXPECT_EQ(mesh.vertexBufferCount(), 12);
    EXPECT_EQ(mesh.vertexStride(), 52);
    EXPECT_EQ(mesh.indexBuffer().size(), 18u);
    ASSERT_EQ(mesh.subMeshes().size(), 3u);
    EXPECT_EQ(mesh.subMeshes()[2].indexStart, 12);
    EXPECT_EQ(mesh.subMeshes()[2].indexCount, 6);
    // The second quad's two triangles: the pattern 0, 1, 2, 2, 3, 0 shifted by the four vertices
    // of the first quad.
    EXPECT_EQ((std::vector<std::uint32_t>(mesh.indexBuffer().begin() + 6, mesh.indexBuffer().begin() + 12)),
              (std::vector<std::uint32_t>{4, 5, 6, 6, 7, 4}));
    const auto lit = mesh.GetVertex<FlareVertex>(0);
    // Light colour (1, 0.5, 0, 1) times intensity 2; alpha is scaled as well and becomes 2.
    EXPECT_EQ(lit.color, (engine::Color{2.0f, 1.0f, 0.0f, 2.0f}));
    EXPECT_EQ(lit.customData.y, -1.0f) << "auto-rotated";
    // Vertex 6 is the third corner of the middle quad. Its custom data starts with the ray
    // position 0.25 and the rotation with its sign turned, -45 to 45. The colour stays white
    // because this flare does not multiply by the light.
    const auto rotated = mesh.GetVertex<FlareVertex>(6);
    EXPECT_EQ(rotated.customData, (engine::Vector4{0.25f, 45.0f, 0.3f, 0.3f}));
    EXPECT_EQ(rotated.color, (engine::Color{1.0f, 1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(rotated.position, (Vector3{1, 1, 0}));
    EXPECT_EQ(rotated.uv, (engine::Vector2{1, 0}));
    // The extents follow the occlusion radius of 3, not the unit quads.
    EXPECT_EQ(mesh.bounds.extents, (Vector3{3, 3, 3}));

    scene.FrameUpdate();
    engine::MaterialPropertyBlock block;
    go->GetComponent<engine::MeshRenderer>()->GetPropertyBlock(block);
    EXPECT_EQ(block.GetVector("_LensFlareFadeData"), (engine::Vector4{1, 1, 500, 500}));
    EXPECT_EQ(block.GetFloat("_OcclusionRadius"), 3.0f);

    // An empty entry and a flare of zero size are both replaced on load. The ray position of 7 is
    // a marker: reading 0 afterwards shows the whole flare was replaced, not just its size.
    FlareSettings flat;
    flat.size = {0.0f, 0.0f};
    flat.rayPosition = 7.0f;
    flare->flares = {std::nullopt, flat};
    flare->OnAfterLoad();
    for (const auto& f : flare->flares) {
        ASSERT_TRUE(f);
        EXPECT_EQ(f->rayPosition, 0.0f) << "replaced by a default flare";
    }
}

// Catches a flare behind the camera hidden (depth is not considered), one
// outside the view left shown, and rain that trails or tilts off the camera.
TEST_F(SceneEffectsTest, SimpleFlareAndRainFollowTheMainCamera) {
    auto go = scene.CreateObject("Flare");
    auto renderer = go->AddComponent<engine::MeshRenderer>();
    go->AddComponent<SimpleFlare>();
    struct Case {
        Vector3 position;
        bool shown;
    };
    // The second point is behind the camera but on its axis, so it still projects to the centre of
    // the view. The last case follows a hidden one and checks that the renderer is switched on
    // again.
    const Case cases[] = {{{0, 0, 10}, true}, {{0, 0, -10}, true}, {{100, 0, 10}, false}, {{0, 0, 5}, true}};
    for (const Case& c : cases) {
        go->transform().SetPosition(c.position);
        scene.FrameUpdate();
        EXPECT_EQ(renderer->enabled, c.shown) << c.position.x << ", " << c.position.z;
    }

    camera->transform().SetPosition({1, 2, 3});
    // A yaw of 90 degrees turns the camera's forward axis from +z to +x.
    camera->transform().SetRotation(engine::Euler(0, 90, 0));
    camera->nearClipPlane = 0.5f;
    auto rain = scene.CreateObject("Rain");
    rain->transform().SetLocalScale({2, 2, 2});
    rain->AddComponent<LensRain>();
    scene.FrameUpdate();
    // Camera x of 1 plus 1.5 along its forward axis, which is one unit beyond the near plane at
    // 0.5. The scale of 2 set above must be back to 1.
    ExpectNear(rain->transform().position(), {2.5f, 2.0f, 3.0f});
    EXPECT_EQ(rain->transform().localScale(), (Vector3{1, 1, 1}));
}

// Catches copies that keep the original's cached components: a copied flare
// that switches the original's renderer, a copied lens flare that writes its
// values into the original's renderer or rebuilds and destroys the original's
// mesh, and copied rain that follows the camera its original found.
TEST_F(SceneEffectsTest, InstantiatedFlaresAndRainUseTheirOwnObjects) {
    auto flareTemplate = scene.CreateObject("Flare");
    auto originalRenderer = flareTemplate->AddComponent<engine::MeshRenderer>();
    flareTemplate->AddComponent<SimpleFlare>();
    flareTemplate->transform().SetPosition({0, 0, 10});
    // This frame lets the original find its renderer before it is copied. Without it there would
    // be nothing cached for the copy to keep by mistake, and the test would prove nothing.
    scene.FrameUpdate();
    const auto flareCopy = engine::Instantiate(*flareTemplate);
    flareCopy->transform().SetPosition({100, 0, 10});
    scene.FrameUpdate();
    EXPECT_TRUE(originalRenderer->enabled) << "the copy hid the original";
    EXPECT_FALSE(flareCopy->GetComponent<engine::MeshRenderer>()->enabled);

    auto sun = scene.CreateObject("Sun");
    sun->AddComponent<engine::MeshFilter>();
    auto sunRenderer = sun->AddComponent<engine::MeshRenderer>();
    auto sunFlare = sun->AddComponent<LensFlareEffect>();
    sunFlare->flares = {FlareSettings{}};
    // The object is active and the flares were set after the component was added, so the mesh has
    // to be rebuilt by hand.
    sunFlare->UpdateGeometry();
    scene.FrameUpdate();
    // Held separately to tell later whether the copy changed or destroyed this mesh; a handle to a
    // destroyed object tests false.
    const engine::Handle<engine::Mesh> sunMesh = sun->GetComponent<engine::MeshFilter>()->sharedMesh;
    ASSERT_TRUE(sunMesh);
    auto sunCopy = engine::Instantiate(*sun);
    auto copied = sunCopy->GetComponent<LensFlareEffect>();
    copied->occlusionRadius = 5.0f;
    // Two flares need 8 vertices, so the original's count of 4 below would change if both shared a
    // mesh.
    copied->flares = {FlareSettings{}, FlareSettings{}};
    copied->UpdateGeometry();
    scene.FrameUpdate();
    engine::MaterialPropertyBlock block;
    sunRenderer->GetPropertyBlock(block);
    EXPECT_EQ(block.GetFloat("_OcclusionRadius"), 1.0f) << "the copy wrote into the original's renderer";
    sunCopy->GetComponent<engine::MeshRenderer>()->GetPropertyBlock(block);
    EXPECT_EQ(block.GetFloat("_OcclusionRadius"), 5.0f);
    EXPECT_EQ(sunMesh->vertexBufferCount(), 4) << "the copy rebuilt the original's mesh";
    EXPECT_FALSE(sunCopy->GetComponent<engine::MeshFilter>()->sharedMesh == sunMesh);
    engine::DestroyImmediate(sunCopy);
    EXPECT_TRUE(sunMesh) << "the copy destroyed the original's mesh";

    auto rain = scene.CreateObject("Rain");
    rain->AddComponent<LensRain>();
    scene.FrameUpdate();
    // The tag moves after the original rain has found its camera. Rain that kept the first camera,
    // still at the origin, would end at x = 0 instead of 50.
    camera->gameObject().SetTag("Untagged");
    auto other = scene.CreateObject("Other Camera");
    other->SetTag("MainCamera");
    other->AddComponent<engine::Camera>();
    other->transform().SetPosition({50, 0, 0});
    const auto rainCopy = engine::Instantiate(*rain);
    scene.FrameUpdate();
    ExpectNear(rainCopy->transform().position(), {50.0f, 0.0f, 1.3f});
}

// Catches an outline drawn or allocated while the flag is off, a map kept after
// the flag goes off, and the composite reading another texture.
TEST_F(SceneEffectsTest, OutlineOnlyWhileTheFlagIsOn) {
    engine::RenderPipeline pipeline;
    auto outline = std::make_shared<OutlineFeature>();
    outline->settings.layerMask = 8;
    outline->settings.downSample = DownSample::Half;
    outline->settings.outlineMaterial = engine::Material::WithShader("Outline");
    pipeline.AddFeature(outline);
    // First render with the flag still off: the feature is in the pipeline but must cost neither a
    // draw nor a texture.
    Lines lines = Render(pipeline);
    EXPECT_EQ(Starting(lines, "draw"), 0u);
    EXPECT_EQ(Starting(lines, "allocate"), 0u);

    RenderFeaturesUtil::SetOutline(true);
    lines = Render(pipeline);
    // The map is half the camera size, 960x540. The mask of 8 reaches the draw unchanged, and the
    // blit reads the map that was just drawn.
    const Lines expected = {
        "allocate _OpaqueMap 960x540",    "target _OpaqueMap",
        "clear All (0, 0, 0, 0)",         "draw transparent layers 8 passes OutlinePlain no per-object data",
        "global float _BlitMipLevel = 0", "blit _OpaqueMap -> CameraTarget bilinear material Outline pass 0",
    };
    EXPECT_EQ(lines, expected);
    // The material receives the full camera size, not the 960x540 of the map.
    EXPECT_EQ(outline->settings.outlineMaterial->GetVector("_BlitTextureSize"), (engine::Vector4{1920, 1080, 0, 0}));
    EXPECT_EQ(Starting(Render(pipeline), "allocate"), 0u) << "the map stays while the flag is on";

    // Clearing the flag releases nothing by itself in this check; the release line is looked for
    // in the next render.
    RenderFeaturesUtil::SetOutline(false);
    lines = Render(pipeline);
    EXPECT_EQ(Starting(lines, "draw"), 0u);
    EXPECT_EQ(Starting(lines, "release _OpaqueMap"), 1u);
    EXPECT_FALSE(outline->pass()->opaqueMap());
}

// Adds a "Water" plane that carries both the reflection component and the camera that renders the
// mirrored view. The base SetUp must run first, as it enables the log and creates the main camera.
class ReflectionTest : public SceneEffectsTest {
protected:
    void SetUp() override {
        SceneEffectsTest::SetUp();
        engine::RenderPipelineSettings::current().planarReflections = true;
        plane = scene.CreateObject("Water");
        plane->SetActive(false);
        // Facing world up.
        plane->transform().SetRotation(engine::Euler(-90, 0, 0));
        plane->AddComponent<engine::Camera>();
        plane->AddComponent<engine::CameraRenderData>();
        reflections = plane->AddComponent<PlanarReflections>();
        reflections->layerMask = 16;
        plane->SetActive(true);
    }
    engine::Handle<engine::GameObject> plane;
    engine::Handle<PlanarReflections> reflections;
};

// Catches a map not scaled by 0.3 or smaller than 4 x 4, a mirror about the
// wrong plane, and a near plane left off the mirror.
TEST_F(ReflectionTest, MapSizeMirrorAndObliqueNearPlane) {
    // 1920 * 0.3 = 576 and 1080 * 0.3 = 324. For the 10x10 camera below the product is 3, which is
    // raised to the minimum of 4.
    EXPECT_EQ(reflections->GetDescriptor(*camera).width, 576);
    EXPECT_EQ(reflections->GetDescriptor(*camera).height, 324);
    EXPECT_EQ(reflections->renderScale, 0.3f);
    camera->pixelWidth = 10;
    camera->pixelHeight = 10;
    EXPECT_EQ(reflections->GetDescriptor(*camera).width, 4);
    EXPECT_EQ(reflections->GetDescriptor(*camera).height, 4);
    // The mirror plane lies at y = 0.01, slightly above the object: a point at height 1 goes to 2
    // * 0.01 - 1 = -0.98.
    ExpectNear(engine::MultiplyPoint3x4(reflections->GetReflectionMatrix(), {0, 1, 0}), {0, -0.98f, 0});

    camera->transform().SetPosition({0, 5, -10});
    engine::RenderPipeline pipeline;
    // Rendering the main camera is what places the mirror camera and gives it its projection;
    // before that there is nothing to inspect.
    Render(pipeline);
    const engine::Camera& mirror = *reflections->reflectionCamera();
    ASSERT_TRUE(mirror.projectionMatrixOverride);
    EXPECT_EQ(mirror.cullingMask, 16);
    EXPECT_FALSE(mirror.allowMSAA);
    // A point of the clip plane lies on the near plane: clip depth equals -w.
    const engine::Vector4 plane4 = reflections->GetReflectionPlane(mirror);
    const Vector3 onPlane{3.0f, 0.01f, 0.1f - 0.1f};
    const Vector3 eye = engine::MultiplyPoint3x4(engine::WorldToCameraMatrix(mirror), onPlane);
    EXPECT_NEAR(plane4.x * eye.x + plane4.y * eye.y + plane4.z * eye.z + plane4.w, 0.0f, 1e-4f);
    const engine::Vector4 clip =
        engine::Multiply(*mirror.projectionMatrixOverride, engine::Vector4{eye.x, eye.y, eye.z, 1.0f});
    // A clip depth of -w is the near plane in a clip space running from -w to w, so geometry below
    // the water surface is cut off there.
    EXPECT_NEAR(clip.z, -clip.w, 1e-3f);
}

// Catches the reflection rendered for other cameras or every time re-allocated,
// the winding or keyword left switched, and a map kept once the switch is off or
// the plane is disabled.
TEST_F(ReflectionTest, RendersBeforeTheMainCamera) {
    engine::RenderPipeline pipeline;
    const Lines first = Render(pipeline);
    // Mirroring reverses the winding of triangles, so culling is inverted around the mirrored
    // render and restored right after it. The map is made global only once it has been drawn. An
    // empty pipeline logs nothing else.
    const Lines expected = {"allocate _ReflectionMap 576x324", "invert culling on", "render camera Water",
                            "invert culling off", "global texture _ReflectionMap = _ReflectionMap"};
    EXPECT_EQ(first, expected);
    EXPECT_FALSE(engine::Shader::IsKeywordEnabled(PlanarReflections::kKeyword));
    EXPECT_FALSE(engine::GL::invertCulling());
    EXPECT_EQ(reflections->reflectionCamera()->targetPixelWidth(), 576);
    EXPECT_EQ(plane->GetComponent<engine::CameraRenderData>()->rendererIndex, 2);
    EXPECT_EQ(Starting(Render(pipeline), "allocate"), 0u) << "same size: the map is kept";

    // This camera lacks the MainCamera tag, so no reflection is rendered for it.
    auto other = scene.CreateObject("Other")->AddComponent<engine::Camera>();
    RenderLog::Clear();
    pipeline.RenderCamera(*other);
    EXPECT_EQ(Starting(RenderLog::entries(), "render camera"), 0u);

    engine::RenderPipelineSettings::current().planarReflections = false;
    EXPECT_EQ(Render(pipeline), Lines{"release _ReflectionMap"});
    engine::RenderPipelineSettings::current().planarReflections = true;
    // Renders once more so that a map exists again; otherwise disabling the plane would have
    // nothing to release. The log is then cleared to leave only the lines written by
    // SetActive(false).
    Render(pipeline);
    RenderLog::Clear();
    plane->SetActive(false);
    EXPECT_EQ(RenderLog::entries(), Lines{"release _ReflectionMap"});
    EXPECT_EQ(Render(pipeline), Lines{}) << "unsubscribed";
}

}  // namespace
}  // namespace qor
