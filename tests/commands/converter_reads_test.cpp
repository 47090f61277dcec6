#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animation/qor_animation_assets.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localization_tables.h"
#include "mirror_fixture.h"

namespace qor::testing {
namespace {

class ConverterReadTest : public MirrorTest {
protected:
    void TearDown() override {
        QorLocalizationManager::Uninitialize();
        objects = nullptr;
        MirrorTest::TearDown();
    }
    template <class T>
    QorLuaCompConverter<T>& Converter() {
        return *static_cast<QorLuaCompConverter<T>*>(QorLuaCompConverterLibrary::GetConverter(QorCompTypeIndex<T>));
    }
    // Reads the comp table that `expr` evaluates to.
    template <class T>
    T Read(const std::string& expr) {
        Push(expr);
        T comp = Converter<T>().ReadCompFromLua(L, objects);
        QorLuaLib::lua_pop(L, 1);
        return comp;
    }
};

// A reset request reaches the host once: the read clears it in the table.
TEST_F(ConverterReadTest, PlayerResetCurrentTimeIsReadOnce) {
    Run(R"(p = comp(entity(1), "QorPlayerComp", {resetCurrentTime = true, animationName = "run", currentPauseTime = 2}))");
    const QorPlayerComp first = Read<QorPlayerComp>("p");
    EXPECT_TRUE(first.resetCurrentTime);
    EXPECT_EQ(first.animationName, "run");
    EXPECT_EQ(first.currentPauseTime, fix(2));
    EXPECT_EQ(Eval("p.resetCurrentTime"), "false");
    EXPECT_FALSE(Read<QorPlayerComp>("p").resetCurrentTime);
}

// Text and parameters count only when dirty; keyed entries are localised.
TEST_F(ConverterReadTest, TextMeshReadsTextOnlyWhenDirty) {
    // One language whose table localises k and q.
    const QorLanguageIdentifier en{"en", "English"};
    auto settings = engine::Handle<QorLocalizationSettings>::Make();
    settings->defaultLanguage_ = en;
    settings->languageAddresses_ = {"lang-en"};
    settings->tableRefereneces_ = {{"str-en", en}};
    engine::MemoryResources resources;
    resources.Add(QorLocalizationSettings::AssetName, settings);
    engine::Resources* previous = engine::Resources::SetCurrent(&resources);
    QorMemoryAssetLibrary library;
    QorService<IQorAssetLibrary>::Scope installed(&library);
    auto language = engine::Handle<QorLanguage>::Make();
    language->languageId = en;
    library.Add("lang-en", "lang-en", language);
    auto strings = engine::Handle<QorStringTable>::Make();
    strings->languageId = en;
    strings->AddRow("k", "<k>");
    strings->AddRow("q", "<q>");
    strings->OnAfterDeserialize();
    library.Add("str-en", "str-en", strings);
    QorLocalizationManager::Initialize();
    engine::Resources::SetCurrent(previous);

    const QorTextMeshComp clean = Read<QorTextMeshComp>("{isDirty = false, text = 'x', parameters = {'a'}}");
    EXPECT_EQ(clean.text, "");
    EXPECT_TRUE(clean.parameters->empty());
    const QorTextMeshComp keyed =
        Read<QorTextMeshComp>("{isDirty = true, text = {key = 'k'}, parameters = {'s', {key = 'q'}}}");
    EXPECT_EQ(keyed.text, "<k>");
    EXPECT_EQ(*keyed.parameters, (std::vector<std::string>{"s", "<q>"}));
    EXPECT_EQ(Read<QorTextMeshComp>("{isDirty = true, text = 'plain'}").text, "plain");
    // Without a ready localisation the key stands in and the read goes on.
    QorLocalizationManager::Uninitialize();
    EXPECT_EQ(Read<QorTextMeshComp>("{isDirty = true, text = {key = 'title'}}").text, "title");
}

// Lists: the behaviour tree's nodes and the line renderer's path, in index order.
TEST_F(ConverterReadTest, ListsReadInIndexOrder) {
    using S = QorBehaviourTreeDebugComp::Status;
    EXPECT_TRUE(Read<QorBehaviourTreeDebugComp>("{fileGuid = 'g'}").nodeStatusList->empty());
    const auto tree = Read<QorBehaviourTreeDebugComp>("{fileGuid = 'g', nodes = {{status = 2}, {status = 0}}}");
    EXPECT_EQ(*tree.nodeStatusList, (std::vector<S>{S::Running, S::Failure}));
    EXPECT_EQ(tree.fileGuid, "g");
    const auto line = Read<LineRendererComp>(
        "{visible = false, path = {qlua.vector3(1, 0, 0), qlua.vector3(2, 0, 0), qlua.vector3(3, 0, 0)}}");
    ASSERT_EQ(line.path->size(), 3u);
    EXPECT_EQ((*line.path)[2], FVector3(fix(3), fix(0), fix(0)));
    EXPECT_FALSE(line.visible);
    EXPECT_EQ(line.lineColor, FColor::green) << "not read: the default";
    EXPECT_TRUE(Read<LineRendererComp>("{path = {}}").path->empty());
    EXPECT_TRUE(Read<LineRendererComp>("{path = 5}").path->empty()) << "no table: left empty";

    // A sparse list's border can lie far past its entries (here 2^40 for 44 of
    // them): the read stops at the entry count, and a hole reads as a zero.
    const char* sparse =
        "(function(v) local t = {} for i = 1, 5 do t[i] = v end t[8] = v t[9] = v "
        "for k = 4, 40 do t[1 << k] = v end return t end)";
    const auto sparseLine = Read<LineRendererComp>(std::string("{path = ") + sparse + "(qlua.vector3(1, 2, 3))}");
    ASSERT_EQ(sparseLine.path->size(), 44u);
    EXPECT_EQ((*sparseLine.path)[8], FVector3(fix(1), fix(2), fix(3)));
    EXPECT_EQ((*sparseLine.path)[5], FVector3()) << "a hole";
    const auto sparseTree = Read<QorBehaviourTreeDebugComp>(std::string("{nodes = ") + sparse + "({status = 1})}");
    EXPECT_EQ(sparseTree.nodeStatusList->size(), 9u) << "1-5, 8, 9, 16 and 32";
    // A short list with a hole is read to its length, the hole as a zero.
    const auto holed = Read<LineRendererComp>("{path = {qlua.vector3(1, 2, 3), nil, qlua.vector3(4, 5, 6)}}");
    ASSERT_EQ(holed.path->size(), 3u);
    EXPECT_EQ((*holed.path)[1], FVector3());
    EXPECT_EQ((*holed.path)[2], FVector3(fix(4), fix(5), fix(6)));
}

// Dictionaries by string key; read-only comps come back as their defaults.
TEST_F(ConverterReadTest, DictionariesAndReadOnlyComps) {
    const auto mesh = Read<QorRenderMeshComp>("{floatParameters = {a = 1.5, b = 2}, colorParameters = {}}");
    EXPECT_EQ(*mesh.floatParameters, (QorRenderMeshComp::FloatParameters{{"a", fix(1.5)}, {"b", fix(2)}}));
    EXPECT_TRUE(mesh.colorParameters->empty());
    EXPECT_FALSE(mesh.visible) << "a read field that is missing reads as false, not as its default";
    const auto screen = Read<QorScreenComp>("{width = 5, height = 6}");
    EXPECT_EQ(screen.width, 0);
    const auto info = Read<QorBuildInfoComp>("{buildVersion = 'x'}");
    EXPECT_EQ(info.buildVersion, "NULL");
    EXPECT_TRUE(Read<QorAudioListenerComp>("{isDefaultListener = false}").isDefaultListener);
}

// The camera's pixel size goes host to script only.
TEST_F(ConverterReadTest, CameraPixelSizeIsPushedNotRead) {
    Run(R"(e = entity(1, "cam") c = comp(e, "QorCameraComp", {pixelWidth = 640, fieldOfView = 45}) changed(c))");
    Pop();
    CopyBack();
    QorCameraComp& host = HostOf(1).GetComp<QorCameraComp>();
    EXPECT_EQ(host.pixelWidth, fix(0));
    EXPECT_EQ(host.fieldOfView, fix(45));
    host.pixelWidth = fix(800);
    host.fieldOfView = fix(30);
    Snapshot();
    PushAll();
    EXPECT_EQ(Eval("c.pixelWidth"), "800.0");
    EXPECT_EQ(Eval("c.fieldOfView"), "45") << "only the pixel size is pushed";
}

// The download comp: the push writes the state, the read takes the request.
TEST_F(ConverterReadTest, HotfixDownloadSplitsRequestAndState) {
    Run(R"(e = entity(1) h = comp(e, "QorHotfixDownloadComp", {path = "p", prograss = 0.5, isCompleted = true}) changed(h))");
    Pop();
    CopyBack();
    QorHotfixDownloadComp& host = HostOf(1).GetComp<QorHotfixDownloadComp>();
    EXPECT_EQ(host.path, "p");
    EXPECT_EQ(host.prograss, fix(0));
    EXPECT_FALSE(host.isCompleted);
    host.prograss = fix(0.25);
    host.path = "changed on host";
    Snapshot();
    PushAll();
    EXPECT_EQ(Eval("h.prograss"), "0.25");
    EXPECT_EQ(Eval("h.path"), "p");
}

// Engine-object fields: resolved through the registry; a wrong type is logged and none.
TEST_F(ConverterReadTest, EngineObjectFieldsCheckTheirType) {
    auto persona = std::make_shared<QorPersonaData>("persona");
    auto sprite = std::make_shared<engine::Sprite>("sprite");
    // The run's registry: ids 1 and 2; pushes are recorded.
    struct Registry final : QorScriptedUnityObjectManager {
        engine::Handle<engine::Object> persona, sprite;
        std::vector<std::string> pushed;
        engine::Handle<engine::Object> ResolveObject(const QorUnityObjectIdPair& id) override {
            if (id.objectId == 1) return persona;
            if (id.objectId == 2) return sprite;
            return {};
        }
        std::string GetObjectGUID(const QorUnityObjectIdPair&) override { return {}; }
        void PushObject(lua_State* s, const engine::Handle<engine::Object>& o,
                        const engine::Handle<engine::Object>& parent) override {
            pushed.push_back((o ? o->name() : "none") + "/" + (parent ? parent->name() : "none"));
            QorLuaLib::qor_lua_pushunityobject(s, o ? 1 : 0, 0);
        }
    } registry;
    registry.persona = engine::Handle<engine::Object>(persona);
    registry.sprite = engine::Handle<engine::Object>(sprite);
    objects = &registry;
    const std::vector<std::string>& pushed = registry.pushed;
    for (int id : {1, 2}) {
        QorLuaLib::qor_lua_pushunityobject(L, id, 0);
        QorLuaLib::lua_setglobal(L, ("object" + std::to_string(id)).c_str());
    }
    const auto effect = Read<QorVisualEffectComp>("{personaData = object1, prefab = object2}");
    EXPECT_EQ(effect.personaData.get(), persona.get());
    EXPECT_FALSE(effect.prefab) << "a sprite is no object template";
    // The push hands the prefab over as a child of the persona data.
    Run(R"(e = entity(1) v = comp(e, "QorVisualEffectComp") changed(v))");
    Pop();
    CopyBack();
    HostOf(1).GetComp<QorVisualEffectComp>().personaData = persona;
    HostOf(1).GetComp<QorVisualEffectComp>().command = QorVisualEffectCommand::Stop;
    Snapshot();
    PushAll();
    EXPECT_EQ(pushed, (std::vector<std::string>{"persona/none", "none/persona"}));
    EXPECT_EQ(Eval("v.command"), "3");
}

}  // namespace
}  // namespace qor::testing
