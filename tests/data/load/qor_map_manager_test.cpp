#include "data/load/qor_map_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/load/qor_map_file.h"
#include "platform/engine/assets/instantiate.h"
#include "platform/engine/core/game_object.h"
#include "platform/engine/core/scene.h"

namespace qor {
namespace {

using Option = engine::CameraOverrideOption;

// A game scene with both cameras, and a manager whose scene unloads are recorded.
class MapManagerTest : public ::testing::Test {
protected:
    engine::Scene scene{"Game"};
    engine::Handle<engine::CameraRenderData> main =
        scene.CreateObject("MainCamera")->AddComponent<engine::CameraRenderData>();
    engine::Handle<engine::Camera> world = scene.CreateObject("WorldUICamera")->AddComponent<engine::Camera>();
    std::vector<std::string> unloaded;

    std::unique_ptr<QorMapManager> Make() {
        auto manager = std::make_unique<QorMapManager>();
        manager->unloadScene = [this](const std::string& name) { unloaded.push_back(name); };
        return manager;
    }
    std::shared_ptr<QorMap> Map(const std::string& name, std::vector<std::string> scenes = {}) {
        auto map = std::make_shared<QorMap>(name);
        for (const auto& s : scenes) map->AddUnityScene(s);
        return map;
    }
    bool MapState() const {
        return main->rendererIndex == 0 && main->renderPostProcessing && main->renderShadows &&
               main->requiresDepthOption == Option::UsePipelineSettings &&
               main->requiresColorOption == Option::UsePipelineSettings;
    }
    bool NoMapState() const {
        return main->rendererIndex == 4 && !main->renderPostProcessing && !main->renderShadows &&
               main->requiresDepthOption == Option::Off && main->requiresColorOption == Option::Off;
    }
};

// Catches a tree built or searched in the wrong order, scenes unloaded out of
// filing order, a map left attached, or cameras not switched back.
TEST_F(MapManagerTest, TreeScenesAndCameras) {
    QorMapManager::isStopMainCameraRender = true;
    auto maps = Make();
    EXPECT_FALSE(QorMapManager::isStopMainCameraRender) << "a new manager resets the switch";
    EXPECT_EQ(maps->root->name, "Root");
    EXPECT_TRUE(maps->root->subMaps.empty());
    EXPECT_TRUE(NoMapState());
    EXPECT_FALSE(world->enabled);

    auto l = Map("L", {"l1", "l2"});
    auto s = Map("S", {"s1"});
    auto dup = Map("S", {"d1"});
    maps->AddMap(s, *l);
    maps->AddMap(l);
    maps->AddMap(Map("Other", {"o1"}));
    maps->AddMap(dup, "Other");
    EXPECT_TRUE(MapState());
    EXPECT_TRUE(world->enabled);
    EXPECT_EQ(maps->FindMap("S"), s.get()) << "pre-order: the first of two names";
    EXPECT_EQ(maps->FindMap("Root"), maps->root.get());
    EXPECT_EQ(maps->FindMap("none"), nullptr);
    EXPECT_EQ(s->parent, l.get());

    maps->Unload("L");
    EXPECT_EQ(unloaded, (std::vector<std::string>{"l1", "l2", "s1"}));
    EXPECT_EQ(maps->root->subMaps.size(), 1u) << "L detached";
    EXPECT_TRUE(NoMapState()) << "another top-level map is still loaded, yet the camera has no map";
    EXPECT_FALSE(world->enabled);

    // A sub-map unloads alone; an unknown name still resets the camera.
    maps->AddMap(Map("Again"));
    maps->Unload("S");
    EXPECT_EQ(unloaded.back(), "d1");
    EXPECT_TRUE(maps->FindMap("Other")->subMaps.empty());
    EXPECT_TRUE(NoMapState());
    maps->AddMap(Map("More"));
    maps->Unload("nothing");
    EXPECT_TRUE(NoMapState());

    // While the switch is on the main camera stays; the world camera still switches.
    QorMapManager::isStopMainCameraRender = true;
    maps->AddMap(Map("Quiet"));
    EXPECT_TRUE(NoMapState());
    EXPECT_TRUE(world->enabled);
    QorMapManager::isStopMainCameraRender = false;

    unloaded.clear();
    maps->AddUnityScene("r1", "Root");
    maps->Unload("Root");
    EXPECT_EQ(unloaded, (std::vector<std::string>{"r1", "o1"}));
    EXPECT_EQ(maps->FindMap("Root"), maps->root.get()) << "the root stays";
}

// Catches cameras assumed present: a scene without them leaves both alone.
TEST(MapManagerWithoutCameras, NothingToSwitch) {
    engine::Scene scene{"Bare"};
    QorMapManager maps;
    maps.unloadScene = [](const std::string&) {};
    maps.AddMap(std::make_shared<QorMap>("M"));
    maps.Unload("M");
    EXPECT_TRUE(maps.root->subMaps.empty());
}

// Catches an engine scene entry or a map without its file counted as a sub-map,
// and a copied map object that loses its mark.
TEST(MapAuthoringRecords, SubMapsAreValidOnlyAsMapsWithTheirFile) {
    auto file = engine::Handle<QorMapFile>::Make("Level");
    const struct {
        QorSubMapType type;
        engine::Handle<QorMapFile> file;
        bool valid;
    } cases[] = {{QorSubMapType::QorMap, file, true},
                 {QorSubMapType::QorMap, nullptr, false},
                 {QorSubMapType::UnityScene, file, false}};
    for (const auto& c : cases) EXPECT_EQ((QorSubMapMetadata{c.type, c.file}.isValid()), c.valid);

    const std::uint8_t nav[] = {1, 2, 3};
    file->mapData.SetNavData(nav);
    EXPECT_EQ(file->mapData.navData.navMeshData, (std::vector<std::uint8_t>{1, 2, 3}));

    engine::Scene scene{"Level"};
    auto object = scene.CreateObject("Rock");
    object->AddComponent<QorMapTag>()->mapFile = file;
    EXPECT_EQ(engine::Instantiate(*object, nullptr)->GetComponent<QorMapTag>()->mapFile, file);
}

}  // namespace
}  // namespace qor
