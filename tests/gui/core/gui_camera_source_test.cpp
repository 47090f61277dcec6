#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "gui/core/qor_gui_services.h"
#include "gui/toolkit/events/event_data.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/core/scene.h"
#include "runtime/loop/qor_game.h"

namespace qor {
namespace {

// Catches pointer events that fall back to no camera while a run's GUI manager
// has one, or that keep a camera after the run is gone: the toolkit reaches the
// GUI camera only through the service the GUI layer installs.
TEST(GuiCameraSourceTest, PointerEventsUseTheCurrentRunsGuiCamera) {
    engine::LogCapture log;
    QorGuiManagerFactory guiFactory;
    QorService<IQorGuiManagerFactory>::Scope guiInstalled(&guiFactory);
    QorGuiCameraSource source;
    QorService<IQorGuiCameraSource>::Scope sourceInstalled(&source);
    engine::Scene scene{"Game"};
    auto ui = scene.CreateObject("UI");
    ui->SetTag(QorGuiManager::UICameraTag);
    auto camera = ui->AddComponent<engine::Camera>();

    std::optional<QorGame> game;
    game.emplace("Vexa");
    EXPECT_EQ(PointerEventData::defaultUICamera(), camera.get());
    game->Dispose();
    game.reset();
    EXPECT_EQ(PointerEventData::defaultUICamera(), nullptr);
    EXPECT_EQ(log.Count(engine::LogSeverity::Warning,
                        "defaultUICamera: no game run with a GUI manager; pointer events use no camera."),
              1u);
}

}  // namespace
}  // namespace qor
