/*
 * Pins the behaviour of the base components from four sides: their Reset defaults, their
 * compile-time kinds and field tables, their life in the entity store, and Sync against engine
 * objects. Reset is written per component and may leave fields alone, so the first test checks
 * survivors as well as defaults, and the store test shows such survivors turning up in a reused
 * slot. The last part covers loading the build define collection, whose current instance is static
 * and is replaced by each successful load.
 */
#include "ecs/base_components.h"

#include <gtest/gtest.h>

#include <functional>

#include "ecs_test_support.h"
#include "testsupport/thrown_message.h"
// Included together on purpose: the field tables must not clash with the type
// descriptions of the utilities.
#include "foundation/util/utilities_reflection.h"
#include "platform/engine/core/scene.h"

namespace qor {
namespace {

using engine::Handle;

// Reset must set exactly the fields it names: one case per base component,
// starting from a record whose every field holds something else.
TEST(BaseComponentsTest, ResetDefaultsOfEveryBaseComponent) {
    // 77 matches none of the defaults checked below, so a field that still reads junk was left
    // alone and one that reads 0 or 1 was written.
    const fix junk = fix(77);
    engine::Scene scene;
    const Handle<engine::GameObject> prefab = scene.CreateObject("prefab");
    const Handle<engine::Camera> camera = prefab->AddComponent<engine::Camera>();
    struct Case {
        const char* name;
        std::function<void()> check;
    };
    const std::vector<Case> cases = {
        {"QorAnimationPlayerComp",
         [&] {
             QorAnimationPlayerComp c{};
             c.prefab = prefab;
             c.timescale = junk;
             c.playAutomatically = true;
             c.animationName = "walk";
             // Only the prefab and the timescale are reset; the last two checks hold the play flag
             // and the animation name to the values set above.
             QorReset(c);
             EXPECT_EQ(c.prefab, nullptr);
             EXPECT_EQ(c.timescale, fix::One);
             EXPECT_TRUE(c.playAutomatically);
             EXPECT_EQ(c.animationName, "walk");
         }},
        {"QorAnimationPlayerRuntimeComp",
         [&] {
             QorAnimationPlayerRuntimeComp c{};
             c.prefab = prefab;
             QorReset(c);
             EXPECT_EQ(c.prefab, nullptr);
             EXPECT_EQ(c.animationPlayerObject.shared(), nullptr);
         }},
        {"QorBehaviourTreeDebugComp",
         [&] {
             QorBehaviourTreeDebugComp c{};
             c.fileGuid = "g";
             c.nodeStatusList = std::make_shared<std::vector<QorBehaviourTreeDebugComp::Status>>(
                 1, QorBehaviourTreeDebugComp::Status::Running);
             // The extra pointer keeps the old list alive, so a new list cannot land at the same
             // address, and its size afterwards tells replacing from clearing in place. Copies of
             // the component share the list through the pointer, so clearing in place would empty
             // theirs too.
             const auto before = c.nodeStatusList;
             QorReset(c);
             ASSERT_NE(c.nodeStatusList, nullptr);
             EXPECT_NE(c.nodeStatusList, before);  // a new list, the old one untouched
             EXPECT_TRUE(c.nodeStatusList->empty());
             EXPECT_EQ(before->size(), 1u);
             EXPECT_EQ(c.fileGuid, "");
         }},
        {"QorBuildInfoComp",
         [&] {
             QorBuildInfoComp c{};
             c.svn = "r1";
             QorReset(c);
             EXPECT_EQ(c.svn, "");
             // The version and channel fields reset to the text NULL, not to an empty string as
             // svn does, so a test for emptiness does not find an unset value.
             EXPECT_EQ(c.buildVersion, "NULL");
             EXPECT_EQ(c.assetVersion, "NULL");
             EXPECT_EQ(c.channel, "NULL");
         }},
        {"QorCameraComp",
         [&] {
             QorCameraComp c{};
             c.orthographic = true;
             c.pixelWidth = junk;
             c.pixelHeight = junk;
             c.isCustomSkybox = true;
             c.skyboxMaterial = Handle<engine::Material>::Make("sky");
             c.cameraType = QorCameraType::UI;
             QorReset(c);
             EXPECT_FALSE(c.orthographic);
             EXPECT_EQ(c.fieldOfView, fix(60));
             // The near plane is compared as a raw value, since 0.3 has no exact binary form: with
             // 32 fractional bits, 0.3 * 4294967296 is 1288490188.8, cut to 1288490188.
             EXPECT_EQ(c.clipping.x.RawValue(), 1288490188);
             EXPECT_EQ(c.clipping.y, fix(6000));
             EXPECT_EQ(c.clearFlags, QorCameraClearFlags::SolidColor);
             EXPECT_EQ(c.pixelWidth, fix::Zero);
             EXPECT_EQ(c.pixelHeight, fix::Zero);
             EXPECT_EQ(c.cameraType, QorCameraType::Main);
             EXPECT_FALSE(c.isCustomSkybox);
             EXPECT_EQ(c.skyboxMaterial, nullptr);
         }},
        {"QorGlobalTimeScaleComp",
         [&] {
             QorGlobalTimeScaleComp c{junk, junk};
             QorReset(c);
             EXPECT_EQ(c.timeScale, fix::One);
             EXPECT_EQ(c.time, fix::Zero);
         }},
        {"QorLayerMaskOverrideComp",
         [&] {
             QorLayerMaskOverrideComp c{5};
             QorReset(c);
             // This Reset changes nothing: the 5 is still there, so whoever adds the component
             // must set the layer or may see an old one.
             EXPECT_EQ(c.layer, 5);
         }},
        {"QorLayerMaskOverrideRuntimeComp",
         [&] {
             QorLayerMaskOverrideRuntimeComp c{6};
             QorReset(c);
             EXPECT_EQ(c.oldLayer, 6);
         }},
        {"QorRenderMeshComp",
         [&] {
             QorRenderMeshComp c{};
             c.visible = false;
             c.mesh = Handle<engine::Mesh>::Make("m");
             c.material = Handle<engine::Material>::Make("mat");
             c.renderLayer = QorRenderLayer{9};
             c.sortingLayer = QorSortingLayer{4};
             c.orderInLayer = 3;
             // Both maps get an entry first, so an empty map afterwards comes from Reset and not
             // from the start state. Reset must leave real, empty maps and not null pointers,
             // because the store test below writes into such a map without a null check.
             c.floatParameters = std::make_shared<QorRenderMeshComp::FloatParameters>();
             (*c.floatParameters)["_Alpha"] = junk;
             c.colorParameters = std::make_shared<QorRenderMeshComp::ColorParameters>();
             (*c.colorParameters)["_Tint"] = FColor::white;
             QorReset(c);
             EXPECT_TRUE(c.visible);
             EXPECT_EQ(c.mesh, nullptr);
             EXPECT_EQ(c.material, nullptr);
             EXPECT_EQ(c.renderLayer.layer, 9);  // left as it was
             EXPECT_EQ(c.sortingLayer.id, 0);
             EXPECT_EQ(c.orderInLayer, 0);
             ASSERT_NE(c.floatParameters, nullptr);
             ASSERT_NE(c.colorParameters, nullptr);
             EXPECT_TRUE(c.floatParameters->empty());
             EXPECT_TRUE(c.colorParameters->empty());
         }},
        {"QorRenderObjectComp",
         [&] {
             QorRenderObjectComp c{};
             c.offset = FVector3(1, 2, 3);
             QorReset(c);
             EXPECT_EQ(c.renderObject.shared(), nullptr);
             EXPECT_EQ(c.offset, FVector3::zero);
         }},
        {"QorScreenComp",
         [&] {
             QorScreenComp c{1920, 1080};
             QorReset(c);
             EXPECT_EQ(c.width, 1920);
             EXPECT_EQ(c.height, 1080);
         }},
        {"QorSpriteComp",
         [&] {
             QorSpriteComp c{};
             c.sprite = Handle<engine::Sprite>::Make("s");
             c.sortingOrder = 8;
             QorReset(c);
             EXPECT_EQ(c.sprite, nullptr);
             EXPECT_EQ(c.color, FColor::white);
             EXPECT_EQ(c.sortingOrder, 0);
         }},
        {"QorSpriteRenderComp",
         [&] {
             QorSpriteRenderComp c{};
             c.mesh = Handle<engine::Mesh>::Make("m");
             c.material = Handle<engine::Material>::Make("mat");
             QorReset(c);
             EXPECT_EQ(c.mesh, nullptr);
             EXPECT_EQ(c.material, nullptr);
         }},
        {"QorTextMeshComp",
         [&] {
             QorTextMeshComp c{};
             c.isDirty = true;
             c.text = "t";
             c.parameters = std::make_shared<std::vector<std::string>>(1, "p");
             const auto before = c.parameters;
             QorReset(c);
             EXPECT_FALSE(c.isDirty);
             EXPECT_EQ(c.text, "");
             // The pointer is followed two lines down, so a null has to stop the case here. ASSERT
             // returns from this closure only, and the remaining cases still run.
             ASSERT_NE(c.parameters, nullptr);
             EXPECT_NE(c.parameters, before);
             EXPECT_TRUE(c.parameters->empty());
         }},
        {"QorTextMeshRuntimeComp",
         [&] {
             QorTextMeshRuntimeComp c{};
             QorReset(c);
             EXPECT_EQ(c.textMesh.shared(), nullptr);
         }},
        {"QorTimeScaleComp",
         [&] {
             QorTimeScaleComp c{junk, junk};
             QorReset(c);
             EXPECT_EQ(c.timeScale, fix::One);
             EXPECT_EQ(c.time, fix::Zero);
         }},
        {"QorTransformComp",
         [&] {
             // The start rotation has its 1 in the first place and identity has it in the last, so
             // a reset that mixes up the quaternion order x, y, z, w fails here.
             QorTransformComp c{FVector3(1, 2, 3), FQuaternion(1, 0, 0, 0), FVector3(4, 4, 4)};
             QorReset(c);
             EXPECT_EQ(c.position, FVector3::zero);
             EXPECT_EQ(c.rotation, FQuaternion(0, 0, 0, 1));
             EXPECT_EQ(c.scale, FVector3(1, 1, 1));
         }},
        {"QorUnityAnimatorComp",
         [&] {
             QorUnityAnimatorComp c{};
             c.prefab = prefab;
             c.timeScale = junk;
             QorReset(c);
             EXPECT_EQ(c.prefab, nullptr);
             EXPECT_EQ(c.timeScale, fix::One);
         }},
        {"QorUnityAnimatorRuntimeComp",
         [&] {
             QorUnityAnimatorRuntimeComp c{};
             c.prefab = prefab;
             QorReset(c);
             EXPECT_EQ(c.prefab, nullptr);
             EXPECT_EQ(c.animatorObject.shared(), nullptr);
         }},
        {"QorUnityCameraComp",
         [&] {
             QorUnityCameraComp c{};
             c.camera = camera;
             c.cameraType = QorCameraType::WorldUI;
             QorReset(c);
             EXPECT_EQ(c.camera, nullptr);
             EXPECT_EQ(c.cameraType, QorCameraType::Main);
         }},
        {"QorVisualEffectComp",
         [&] {
             QorVisualEffectComp c{};
             c.prefab = prefab;
             // Both flags start false because Reset turns them on; starting from true would prove
             // nothing.
             c.autoPlay = false;
             c.timeScale = junk;
             c.lifetime = junk;
             c.affectByTimeScale = false;
             c.command = QorVisualEffectCommand::Hide;
             QorReset(c);
             EXPECT_EQ(c.prefab, nullptr);
             EXPECT_TRUE(c.autoPlay);
             EXPECT_EQ(c.timeScale, fix::One);
             EXPECT_EQ(c.lifetime, junk);  // left as it was
             EXPECT_TRUE(c.affectByTimeScale);
             EXPECT_EQ(c.command, QorVisualEffectCommand::None);
             EXPECT_EQ(c.personaData, nullptr);
         }},
        {"QorVisualEffectRuntimeComp",
         [&] {
             QorVisualEffectRuntimeComp c{};
             c.prefab = prefab;
             QorReset(c);
             EXPECT_EQ(c.prefab, nullptr);
             EXPECT_EQ(c.visualEffectObject.shared(), nullptr);
         }},
        {"QorColorAdjustmentsComp",
         [&] {
             QorColorAdjustmentsComp c{junk};
             QorReset(c);
             EXPECT_EQ(c.saturation, junk);
         }},
    };
    // Guards the list itself: adding or dropping a case changes the count, so this number has to
    // move with it.
    ASSERT_EQ(cases.size(), 23u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.check();
    }
}

// Kinds and field tables are what the script interop registers: a wrong kind or
// role sends a field the wrong way.
TEST(BaseComponentsTest, KindsAndFieldTables) {
    // These are checked while compiling, so a component that changes kind stops the build before
    // any test runs. The negated lines matter as much: a component that holds an engine object,
    // such as QorUnityCameraComp with its camera, must match no hybrid kind.
    static_assert(IQorReplicatedHybridComp<QorTransformComp>);
    static_assert(IQorReplicatedHybridComp<QorCameraComp>);
    static_assert(IQorWritableHybridComp<QorRenderMeshComp>);
    static_assert(IQorWritableHybridComp<QorSpriteComp>);
    static_assert(IQorReadOnlyHybridComp<QorBuildInfoComp>);
    static_assert(IQorReadOnlyHybridComp<QorScreenComp>);
    static_assert(!IQorHybridComp<QorRenderObjectComp>);
    static_assert(!IQorHybridComp<QorUnityCameraComp>);
    static_assert(IQorNativeComp<QorVisualEffectComp>);
    // Nine and eight are also the numbers of distinct fields that the reset cases of these two
    // types check, so a field added to either type needs attention in both places.
    static_assert(QorDescribedFieldCount<QorCameraComp>() == 9);
    static_assert(QorDescribedFieldCount<QorRenderMeshComp>() == 8);
    static_assert(static_cast<int>(QorCameraClearFlags::Color) == 2);
    static_assert(!QorScreenComp::scriptRegistered);
    static_assert(QorDefEnumAttribute<QorCameraType> && QorDefEnumAttribute<QorCameraClearFlags> &&
                  QorDefEnumAttribute<QorVisualEffectCommand> && QorDefEnumAttribute<QorAnimationPlayMode> &&
                  QorDefEnumAttribute<QorBehaviourTreeDebugComp::Status>);
    static_assert(QorDefInlineTypeAttribute<AnimationInfo> && !QorDefInlineTypeAttribute<QorTransformComp>);

    const auto& camera = QorReflect<QorCameraComp>::fields;
    // Fields are fetched by position, so the order of the table counts: the name check ties index
    // 2 to clipping, and moving a field would make the other index checks look at the wrong one.
    EXPECT_EQ(::qor::QorGetField<2>(camera).name, "clipping");
    EXPECT_EQ(::qor::QorGetField<4>(camera).marks.developerMode, QorDeveloperMode::None);
    EXPECT_EQ(::qor::QorGetField<0>(camera).marks.developerMode, QorDeveloperMode::Designer | QorDeveloperMode::Artist);
    EXPECT_EQ(::qor::QorGetField<0>(QorReflect<QorTransformComp>::fields).marks.developerMode, QorDeveloperMode::All);
    EXPECT_EQ(::qor::QorGetField<2>(QorReflect<AnimationInfo>::fields).marks.developerMode,
              QorDeveloperMode::Designer | QorDeveloperMode::Audio);
    EXPECT_TRUE(::qor::QorGetField<2>(QorReflect<AnimationInfo>::fields)
                    .marks.checkOptional);  // the sound event may stay empty
    EXPECT_FALSE(::qor::QorGetField<0>(QorReflect<AnimationInfo>::fields).marks.checkOptional);
    EXPECT_FALSE(::qor::QorGetField<8>(camera).marks.checkOptional);
    EXPECT_FALSE(::qor::QorGetField<0>(QorReflect<QorGlobalTimeScaleComp>::fields).marks.serialized);
    QorScreenComp screen{};
    // The table entry carries a pointer to member, so a write through it must reach the real
    // field: index 1 is height, and the 720 shows up there.
    screen.*(::qor::QorGetField<1>(QorReflect<QorScreenComp>::fields).member) = 720;
    EXPECT_EQ(screen.height, 720);
}

class BaseComponentsStoreTest : public test::EcsTest {};

// The store resets on add and on remove; a reused slot shows the fields Reset
// leaves alone.
TEST_F(BaseComponentsStoreTest, StoreResetsAndReusedSlots) {
    StartRun();
    const QorEntity a = world->CreateEntity("a");
    // AddComp returns the stored component, so the defaults seen here were put in by the store,
    // with no Reset call in the test.
    const QorCameraComp& cam = a.AddComp<QorCameraComp>();
    EXPECT_EQ(cam.fieldOfView, fix(60));
    EXPECT_EQ(cam.clipping.x.RawValue(), 1288490188);
    EXPECT_EQ(cam.clipping.y, fix(6000));
    EXPECT_EQ(cam.clearFlags, QorCameraClearFlags::SolidColor);
    EXPECT_EQ(cam.cameraType, QorCameraType::Main);

    QorAnimationPlayerComp& p = a.AddComp<QorAnimationPlayerComp>();
    p.prefab = engine::Handle<engine::GameObject>();
    p.timescale = fix(3);
    p.playAutomatically = true;
    p.animationName = "idle";
    // Entity b takes the slot that a gives up here. It was left with timescale 3, the play flag on
    // and the name idle; the timescale comes back as 1 while the other two show through. The
    // reference p must not be used after this line.
    a.RemoveComp<QorAnimationPlayerComp>();
    const QorEntity b = world->CreateEntity("b");
    const QorAnimationPlayerComp& reused = b.AddComp<QorAnimationPlayerComp>();
    EXPECT_TRUE(reused.playAutomatically);
    EXPECT_EQ(reused.animationName, "idle");
    EXPECT_EQ(reused.prefab, nullptr);
    EXPECT_EQ(reused.timescale, fix::One);

    // Two resets give two distinct maps; the earlier value's map is not reused.
    QorRenderMeshComp& mesh = a.AddComp<QorRenderMeshComp>();
    // Copying the pointer keeps the first map alive past the reset; its one remaining entry proves
    // that Reset made a new map and did not empty this one.
    auto firstMap = mesh.floatParameters;
    (*firstMap)["_Alpha"] = fix::Half;
    a.ResetComp<QorRenderMeshComp>();
    const QorRenderMeshComp& again = a.GetComp<QorRenderMeshComp>();
    EXPECT_NE(again.floatParameters, firstMap);
    EXPECT_TRUE(again.floatParameters->empty());
    EXPECT_EQ(firstMap->size(), 1u);

    // The helper must read the same stored component that was just written. Entity b holds only an
    // animation player, so the same call on b throws, and the message names both the component
    // type and the entity.
    a.AddComp<QorTransformComp>().position = FVector3(5, 6, 7);
    EXPECT_EQ(QorEntityTransform(a).position, FVector3(5, 6, 7));
    EXPECT_EQ(test::ThrownMessage<ArgumentError>([&] { QorEntityTransform(b); }),
              "Cannot find comp 'QorTransformComp' on entity 'b'");
}

// Sync reads the transform from the engine object and writes the others onto it.
TEST(BaseComponentsSyncTest, SyncOntoEngineObjects) {
    engine::Scene scene;
    auto parent = scene.CreateObject("parent");
    // The parent's offset separates local from world: the child's world position would be 11, 12,
    // 13, while the check wants 1, 2, 3.
    parent->transform().SetLocalPosition({10, 10, 10});
    auto go = scene.CreateObject("go");
    go->transform().SetParent(&parent->transform(), false);
    go->transform().SetLocalPosition({1, 2, 3});
    go->transform().SetLocalScale({2, 2, 2});

    QorTransformComp t{};
    QorReset(t);
    t.Sync(*go);
    EXPECT_EQ(t.position, FVector3(1, 2, 3));  // local, not world
    EXPECT_EQ(t.scale, FVector3(2, 2, 2));
    EXPECT_EQ(t.rotation, FQuaternion::identity);
    // The object keeps its own position, so Sync did not write the freshly reset zeros back to it.
    EXPECT_EQ(go->transform().localPosition().x, 1.0f);
    // A distinct value per component catches swapped axes and quaternion order.
    go->transform().SetLocalRotation({0.25f, 0.5f, 0.75f, 1.0f});
    go->transform().SetLocalScale({1, 2, 3});
    t.Sync(*go);
    // The quaternion arrives unnormalised, as its squared length is 1.875. Quarters and halves are
    // exact in both float and fixed point, so plain equality works.
    EXPECT_EQ(t.rotation, FQuaternion(fix(0.25), fix::Half, fix(0.75), fix::One));
    EXPECT_EQ(t.scale, FVector3(1, 2, 3));
    EXPECT_EQ(t.position, FVector3(1, 2, 3));

    auto cam = go->AddComponent<engine::Camera>();
    auto sky = go->AddComponent<engine::Skybox>();
    QorCameraComp c{};
    QorReset(c);
    c.clearFlags = QorCameraClearFlags::Depth;
    c.isCustomSkybox = true;
    c.skyboxMaterial = Handle<engine::Material>::Make("sky");
    c.Sync(*go);
    EXPECT_FALSE(cam->orthographic);
    // One component field feeds two camera settings, chosen by orthographic: 60 goes to
    // fieldOfView while the size reads 5, and later 7 goes to the size while fieldOfView keeps 60.
    EXPECT_FLOAT_EQ(cam->fieldOfView, 60.0f);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 5.0f);
    EXPECT_FLOAT_EQ(cam->nearClipPlane, 0.3f);
    EXPECT_FLOAT_EQ(cam->farClipPlane, 6000.0f);
    EXPECT_EQ(cam->clearFlags, engine::CameraClearFlags::Depth);
    // The test never adds render data itself, yet it is there after Sync with post-processing on.
    // The count of 1 after the second Sync shows that a repeated call does not add another.
    ASSERT_NE(go->GetComponent<engine::CameraRenderData>(), nullptr);
    EXPECT_TRUE(go->GetComponent<engine::CameraRenderData>()->renderPostProcessing);
    EXPECT_EQ(sky->material, c.skyboxMaterial);
    c.orthographic = true;
    c.fieldOfView = fix(7);
    c.Sync(*go);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 7.0f);
    EXPECT_FLOAT_EQ(cam->fieldOfView, 60.0f);
    EXPECT_EQ(go->GetComponents<engine::CameraRenderData>().size(), 1u);

    auto filter = go->AddComponent<engine::MeshFilter>();
    auto renderer = go->AddComponent<engine::MeshRenderer>();
    QorRenderMeshComp m{};
    QorReset(m);
    m.mesh = Handle<engine::Mesh>::Make("quad");
    m.material = Handle<engine::Material>::Make("lit");
    m.renderLayer = QorRenderLayer{8};
    m.sortingLayer = QorSortingLayer{3};
    m.orderInLayer = -2;
    m.visible = false;
    // One component spreads over three targets: the layer goes to the object itself, the mesh to
    // the filter, and the material and sorting values to the renderer.
    m.Sync(*go);
    EXPECT_EQ(go->layer(), 8);
    EXPECT_EQ(filter->sharedMesh, m.mesh);
    EXPECT_EQ(renderer->sharedMaterial, m.material);
    EXPECT_EQ(renderer->sortingLayerID, 3);
    EXPECT_EQ(renderer->sortingOrder, -2);
    EXPECT_TRUE(renderer->enabled);  // visibility is not applied

    auto sr = go->AddComponent<engine::SpriteRenderer>();
    QorSpriteComp s{};
    QorReset(s);
    s.sprite = Handle<engine::Sprite>::Make("icon");
    s.color = FColor(fix::Half, fix::One, fix::Zero, fix::One);
    s.sortingOrder = 4;
    s.Sync(*go);
    EXPECT_EQ(sr->sprite, s.sprite);
    EXPECT_EQ(sr->color, (engine::Color{0.5f, 1.0f, 0.0f, 1.0f}));
    EXPECT_EQ(sr->sortingOrder, 4);

    // Without the engine component it depends on, Sync fails instead of writing nowhere.
    auto bare = scene.CreateObject("bare");
    EXPECT_THROW(s.Sync(*bare), engine::MissingObjectError);
}

}  // namespace
}  // namespace qor

#include "ecs/qor_build_define_collection.h"
#include "foundation/asset_interfaces/asset_library.h"

namespace qor {
namespace {

// Every load gives a fresh copy and releases the loaded asset; a failed load
// keeps the current collection.
TEST(BuildDefineCollectionTest, LoadReplacesInstanceWithACopy) {
    // The library is declared before the scope that installs it, so it is destroyed later and the
    // service never points at a dead library.
    QorMemoryAssetLibrary library;
    QorService<IQorAssetLibrary>::Scope installed(&library);
    EXPECT_EQ(test::ThrownMessage<Error>([] { QorBuildDefineCollection::Load(); }),
              "无法按name[QorBuildDefineCollection]找到资源");
    // The instance is static and outlives a test, so null holds here only as long as nothing
    // earlier in the process has loaded a collection.
    EXPECT_EQ(QorBuildDefineCollection::instance(), nullptr);

    auto asset = engine::Handle<QorBuildDefineCollection>::Make("QorBuildDefineCollection");
    asset->defines = {"QOR_DEBUG", "VEXA"};
    library.Add("guid-defines", "QorBuildDefineCollection", asset);
    QorBuildDefineCollection::Load();
    auto first = QorBuildDefineCollection::instance();
    ASSERT_NE(first, nullptr);
    // A different handle with equal defines means a copy, which lets the load give the asset back
    // at once: its held count is 0 while first stays usable.
    EXPECT_NE(first, asset);
    EXPECT_EQ(first->defines, asset->defines);
    EXPECT_EQ(library.heldCount("guid-defines"), 0);

    QorBuildDefineCollection::Load();
    // The test still holds first, so the new instance cannot share its address, and the load count
    // of 2 shows that the library is asked again each time.
    EXPECT_NE(QorBuildDefineCollection::instance(), first);
    EXPECT_EQ(library.loadCount("guid-defines"), 2);

    // An asset of another kind under the name is refused, and released again.
    QorMemoryAssetLibrary wrong;
    QorService<IQorAssetLibrary>::Scope wrongInstalled(&wrong);
    wrong.Add("g2", "QorBuildDefineCollection", engine::Handle<engine::Mesh>::Make("m"));
    auto kept = QorBuildDefineCollection::instance();
    // The asset is found by name and fails only on its type, a check that must come before the
    // current instance is replaced.
    EXPECT_EQ(test::ThrownMessage<Error>([] { QorBuildDefineCollection::Load(); }),
              "The asset QorBuildDefineCollection is not a build define collection.");
    EXPECT_EQ(QorBuildDefineCollection::instance(), kept);
    EXPECT_EQ(wrong.heldCount("g2"), 0);
}

}  // namespace
}  // namespace qor
