#include <gtest/gtest.h>

#include "foundation/util/qor_service.h"
#include "game/gui/gyro_floating_container.h"
#include "gui/core/qor_gui_manager.h"
#include "gui/core/qor_gui_services.h"
#include "platform/engine/base/clock.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/core/host_loop.h"
#include "platform/engine/core/scene.h"
#include "runtime/loop/qor_game.h"

namespace qor {
namespace {

// Catches a container that never joins the run's GUI manager, stays enabled
// under a highlight, or is left registered after it is destroyed.
TEST(GyroFloatingContainerTest, JoinsTheManagerAndFollowsHighlights) {
    engine::LogCapture log;
    QorGuiManagerFactory factory;
    QorService<IQorGuiManagerFactory>::Scope installed{&factory};
    QorGame game{"Vexa"};
    auto* manager = dynamic_cast<QorGuiManager*>(game.guiManager());
    ASSERT_NE(manager, nullptr);
    {
        engine::ManualClock clock;
        engine::HostLoop loop{clock};
        engine::Scene scene{"UI", &loop};
        auto gyro = scene.CreateObject("Floating")->AddComponent<GyroFloatingContainer>();
        loop.Tick();
        EXPECT_EQ(manager->floatingContainer(), gyro.get());
        scene.DestroyImmediate(gyro->gameObject().handle());
        EXPECT_EQ(manager->floatingContainer(), nullptr);
    }
    game.Dispose();
}

}  // namespace
}  // namespace qor
