#include "platform/engine/core/fixed_update.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/base/clock.h"
#include "platform/engine/core/scene.h"

namespace qor::engine {
namespace {

class Stepper final : public FixedUpdateBehaviour {
public:
    std::vector<std::string>* log = nullptr;

protected:
    void OnFixedUpdate() override { log->push_back(gameObject().name()); }
};

// Catches fixed steps that follow the frames instead of the time (none in a
// short frame, several in a long one), a remainder lost between frames, an
// unbounded catch-up after a stall, steps that ignore the time scale, and steps
// given to a disabled behaviour or out of creation order.
TEST(FixedStepsTest, StepsFollowTheScaledTime) {
    ManualClock clock;
    HostLoop loop{clock};
    Scene scene{"Main", &loop};
    std::vector<std::string> log;
    auto first = scene.CreateObject("a")->AddComponent<Stepper>();
    auto second = scene.CreateObject("b")->AddComponent<Stepper>();
    first->log = &log;
    second->log = &log;
    FixedSteps::instance().SetFixedDeltaTime(0.0f);
    EXPECT_EQ(FixedSteps::instance().fixedDeltaTime(), 0.02f) << "a step of no length is refused";
    const struct {
        double advance;
        float scale;
        long long steps;
    } frames[] = {{0.010, 1.0f, 0}, {0.010, 1.0f, 1}, {0.050, 1.0f, 2}, {0.010, 1.0f, 1},
                  {0.040, 0.0f, 0}, {0.020, 0.5f, 0}, {0.020, 0.5f, 1}, {10.0, 1.0f, 16}};
    for (const auto& f : frames) {
        SCOPED_TRACE(f.advance);
        loop.time().SetTimeScale(f.scale);
        const long long before = FixedSteps::instance().stepCount();
        clock.Advance(f.advance);
        loop.Tick();
        EXPECT_EQ(FixedSteps::instance().stepCount() - before, f.steps);
    }
    EXPECT_EQ(log.size(), 2u * 21u);
    EXPECT_EQ(log[0], "a");
    EXPECT_EQ(log[1], "b");

    log.clear();
    loop.time().SetTimeScale(1.0f);
    first->SetEnabled(false);
    clock.Advance(0.02);
    loop.Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"b"}));
    scene.DestroyImmediate(second->gameObject().handle());
    clock.Advance(0.02);
    loop.Tick();
    EXPECT_EQ(log.size(), 1u) << "a destroyed behaviour takes no step";
}

}  // namespace
}  // namespace qor::engine
