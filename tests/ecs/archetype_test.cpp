#include "ecs/archetype.h"

#include <gtest/gtest.h>

#include "ecs/archetype_builtins.h"
#include "ecs/archetype_sync_helper.h"
#include "platform/engine/base/clock.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/core/scene.h"

namespace qor {
namespace {

using engine::Handle;

// Stand-ins for the component types of the sound and animation layers.
struct TestAudioComp {
    int volume;
    void Reset() { volume = 1; }
};
struct TestSkeletonComp {
    int bones;
    void Reset() {}
};

// References are valid only with a real asset id; "Null" is the stored none.
TEST(ArchetypeRefTest, ValidityAndEquality) {
    using Ref = QorArchetypeRef<QorRenderMeshArchetype>;
    struct Case {
        std::optional<std::string> guid;
        bool valid;
    };
    const Case cases[] = {{std::nullopt, false}, {"", false}, {"Null", false}, {"null", true}, {"a1b2", true}};
    for (const Case& c : cases) {
        Ref r{c.guid};
        EXPECT_EQ(r.isValid(), c.valid) << c.guid.value_or("<absent>");
        // Null exactly when not valid, so a required archetype is really checked.
        EXPECT_EQ(r.isNull(), !c.valid);
    }
    EXPECT_EQ(Ref{"abc"}, Ref{"abc"});
    EXPECT_NE(Ref{"abc"}, Ref{"ABC"});
    QorArchetypeSoftRef<QorRenderMeshArchetype> soft{"x"};
    EXPECT_TRUE(soft.isValid());
    soft.Reset();
    EXPECT_EQ(soft.assetGUID, std::string());
    EXPECT_FALSE(soft.isValid());
}

class TwoTransforms : public QorRenderMeshArchetype {
public:
    QorTransformComp extra{};
    QorCameraComp hidden{};
    static const QorArchetypeFieldTable& FieldTable() {
        static const QorArchetypeFieldTable table = QorArchetypeFields(
            QorRenderMeshArchetype::FieldTable(), {QorArchetypeFieldOf<&TwoTransforms::extra>("extra"),
                                                   QorArchetypeFieldOf<&TwoTransforms::hidden>("hidden", false)});
        return table;
    }
    const QorArchetypeFieldTable& fields() const override { return FieldTable(); }
};

// Reading and writing take the first field of the exact type, base class first.
TEST(ArchetypeTest, TryGetAndWriteComp) {
    QorAnimationPlayerArchetype player;
    QorRenderMeshArchetype mesh;
    QorCameraArchetypeT<TestAudioComp> camera;
    QorGraphArchetypeT<TestSkeletonComp, TestAudioComp> graph;
    QorPlayerArchetypeT<TestSkeletonComp, TestAudioComp> skel;
    QorUnityAnimatorArchetypeT<TestAudioComp> animator;
    QorVisualEffectArchetypeT<TestAudioComp> effect;
    std::vector<QorArchetype*> all = {&player, &mesh, &camera, &graph, &skel, &animator, &effect};
    int n = 0;
    for (QorArchetype* a : all) {
        ++n;
        a->WriteComp(QorTransformComp{FVector3(n, 0, 0), FQuaternion::identity, FVector3::one});
        QorTransformComp t{};
        EXPECT_TRUE(a->TryGetComp(t)) << n;
        EXPECT_EQ(t.position, FVector3(n, 0, 0));
        EXPECT_EQ(a->fields().front().name, "transform");
        a->Check();
    }
    EXPECT_EQ(mesh.transform.position, FVector3(2, 0, 0));
    EXPECT_EQ(camera.fields()[2].name, "audioListener");
    EXPECT_EQ(QorRenderMeshArchetype::customArchetype.category, "Qor");

    QorCameraComp cam{};
    cam.fieldOfView = fix(5);
    EXPECT_FALSE(mesh.TryGetComp(cam));
    EXPECT_EQ(cam.fieldOfView, fix::Zero);  // zeroed, not reset
    mesh.WriteComp(QorCameraComp{});        // no such field: nothing happens

    TwoTransforms two;
    two.WriteComp(QorTransformComp{FVector3(9, 9, 9), FQuaternion::identity, FVector3::one});
    EXPECT_EQ(two.transform.position, FVector3(9, 9, 9));
    EXPECT_EQ(two.extra.position, FVector3::zero);
    EXPECT_FALSE(two.TryGetComp(cam));  // the only camera field is not public
    EXPECT_EQ(two.fields().size(), 4u);

    QorArchetypeFile file;
    EXPECT_EQ(file.confType(), QorConfType::Archetype);
}

struct SyncFixture {
    engine::ManualClock clock;
    engine::HostLoop loop{clock};
    engine::Scene scene{"Edit", &loop};
};

// The helper equips a bare object and then keeps archetype and object in step.
TEST(ArchetypeSyncHelperTest, AddsEngineComponentsAndSyncsEachFrame) {
    SyncFixture f;
    auto go = f.scene.CreateObject("shown");
    auto helper = go->AddComponent<QorArchetypeSyncHelper>();
    f.loop.Tick();  // no archetype file: nothing happens
    EXPECT_EQ(go->components().size(), 2u);
    EXPECT_TRUE(helper->compEntries().empty());

    auto archetype = std::make_shared<QorRenderMeshArchetype>();
    QorReset(archetype->transform);
    QorReset(archetype->renderMesh);
    archetype->renderMesh.mesh = Handle<engine::Mesh>::Make("quad");
    archetype->renderMesh.orderInLayer = 5;
    auto file = Handle<QorArchetypeFile>::Make();
    file->archetype = archetype;
    helper->archetypeFile = file;
    helper->SetEnabled(false);
    helper->SetEnabled(true);  // enabling builds the entries

    auto renderer = go->GetComponent<engine::MeshRenderer>();
    auto filter = go->GetComponent<engine::MeshFilter>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_NE(filter, nullptr);
    EXPECT_TRUE(renderer->hiddenInInspector);
    EXPECT_TRUE(filter->hiddenInInspector);
    EXPECT_FALSE(go->transform().hiddenInInspector);
    ASSERT_EQ(helper->compEntries().size(), 2u);
    EXPECT_NE(helper->compEntries()[0].syncMethod, nullptr);

    go->transform().SetLocalPosition({1, 2, 3});
    f.loop.Tick();
    EXPECT_EQ(archetype->transform.position, FVector3(1, 2, 3));
    EXPECT_EQ(filter->sharedMesh, archetype->renderMesh.mesh);
    EXPECT_EQ(renderer->sortingOrder, 5);

    // A failing Sync ends the frame's pass: the transform synced, the mesh did not.
    archetype->renderMesh.renderLayer = QorRenderLayer(40);
    archetype->renderMesh.orderInLayer = 6;
    go->transform().SetLocalPosition({4, 4, 4});
    engine::LogCapture log;
    f.loop.Tick();
    EXPECT_EQ(log.Count(engine::LogSeverity::Error), 1u);
    EXPECT_EQ(archetype->transform.position, FVector3(4, 4, 4));
    EXPECT_EQ(renderer->sortingOrder, 5);
}

// An archetype of another class put into the file after the entries were built is
// refused each frame until the entries are rebuilt; nothing is written through
// the old class's layout.
TEST(ArchetypeSyncHelperTest, ArchetypeOfAnotherClassIsRefused) {
    SyncFixture f;
    auto go = f.scene.CreateObject("shown");
    auto helper = go->AddComponent<QorArchetypeSyncHelper>();
    auto file = Handle<QorArchetypeFile>::Make();
    auto mesh = std::make_shared<QorRenderMeshArchetype>();
    QorReset(mesh->transform);
    QorReset(mesh->renderMesh);
    file->archetype = mesh;
    helper->Initialize(file);

    auto player = std::make_shared<QorAnimationPlayerArchetype>();
    QorReset(player->transform);
    QorReset(player->player);
    player->player.animationName = "idle";
    file->archetype = player;
    go->transform().SetLocalPosition({1, 2, 3});
    {
        engine::LogCapture log;
        f.loop.Tick();
        EXPECT_EQ(log.Count(engine::LogSeverity::Error), 1u);
    }
    EXPECT_EQ(player->transform.position, FVector3::zero);
    EXPECT_EQ(player->player.animationName, "idle");
    EXPECT_EQ(player->player.timescale, fix::One);

    helper->Initialize(file);  // rebuilt for the new class
    f.loop.Tick();
    EXPECT_EQ(player->transform.position, FVector3(1, 2, 3));
}

// Types without engine components get an entry but no Sync; the camera type adds its camera.
TEST(ArchetypeSyncHelperTest, EntriesFollowTheFieldTable) {
    SyncFixture f;
    auto go = f.scene.CreateObject("cam");
    auto helper = go->AddComponent<QorArchetypeSyncHelper>();
    auto file = Handle<QorArchetypeFile>::Make();
    auto archetype = std::make_shared<QorCameraArchetypeT<TestAudioComp>>();
    QorReset(archetype->camera);
    file->archetype = archetype;
    helper->Initialize(file);
    ASSERT_EQ(helper->compEntries().size(), 3u);
    EXPECT_EQ(helper->compEntries()[2].compField->name, "audioListener");
    EXPECT_EQ(helper->compEntries()[2].syncMethod, nullptr);
    auto cam = go->GetComponent<engine::Camera>();
    ASSERT_NE(cam, nullptr);
    f.loop.Tick();
    EXPECT_FLOAT_EQ(cam->farClipPlane, 6000.0f);
    EXPECT_NE(go->GetComponent<engine::CameraRenderData>(), nullptr);
    // Rebuilding starts from an empty list.
    helper->Initialize(file);
    EXPECT_EQ(helper->compEntries().size(), 3u);
}

}  // namespace
}  // namespace qor
