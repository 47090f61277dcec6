#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/gui/drag_threhold_util.h"
#include "game/gui/gyro/gyro_manager.h"
#include "game/gui/gyro/gyro_move_2d.h"
#include "game/gui/gyro/gyro_rotation.h"
#include "game/gui/gyro/gyro_simulator.h"
#include "game/gui/gyro_floating_container.h"
#include "platform/engine/base/clock.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/base/motion_sensors.h"
#include "platform/engine/canvas/rect_transform.h"
#include "platform/engine/core/euler.h"
#include "platform/engine/core/host_loop.h"
#include "platform/engine/core/scene.h"
#include "platform/engine/core/transform.h"

namespace qor {
namespace {

using engine::Vector2;
using engine::Vector3;

std::size_t Lines(const engine::LogCapture& log, const std::string& text) {
    std::size_t n = 0;
    for (const auto& e : log.Entries()) n += e.message.find(text) != std::string::npos;
    return n;
}

// A loop whose frames are one engine fixed step (0.02 s) each.
struct GyroWorld {
    engine::ManualClock clock;
    engine::HostLoop loop{clock};
    engine::Scene scene{"UI", &loop};

    explicit GyroWorld(bool gyroscope = true) {
        engine::MotionSensors::device() = {};
        engine::MotionSensors::device().gyroscope.present = gyroscope;
    }
    void Frame(float seconds = 0.02f) {
        clock.Advance(seconds);
        loop.Tick();
    }
    void Rate(float x, float y) { engine::MotionSensors::device().gyroscope.value = {x, y, 0.0f}; }
};

// Catches a manager that does not take the device's source, initialises an
// absent gyroscope, keeps a second instance or leaves its instance behind.
TEST(GyroManagerTest, TakesTheDeviceSourceOnlyWhenItHasAGyroscope) {
    for (const bool gyroscope : {true, false}) {
        SCOPED_TRACE(gyroscope);
        engine::LogCapture log;
        {
            GyroWorld world{gyroscope};
            engine::MotionSensors::device().gravity = {true, false, {0.0f, -1.0f, 0.0f}};
            auto manager = world.scene.CreateObject("Gyro")->AddComponent<GyroManager>();
            auto second = world.scene.CreateObject("Other")->AddComponent<GyroManager>();
            EXPECT_EQ(GyroManager::instance, manager.get());
            EXPECT_TRUE(GyroManager::Initialized());
            EXPECT_EQ(manager->valid(), gyroscope);
            EXPECT_EQ(engine::MotionSensors::device().gyroscope.enabled, gyroscope);
            EXPECT_EQ(manager->gravity().y, -1.0f);
            world.Rate(0.5f, 0.25f);
            EXPECT_EQ(manager->angularVelocity().x, gyroscope ? 0.5f : 0.0f);
            EXPECT_EQ(Lines(log, "Gyro runtime implement initialized."), gyroscope ? 1u : 0u);
            EXPECT_EQ(Lines(log, "GyroManager can not working."), gyroscope ? 0u : 1u);
            world.scene.DestroyImmediate(second->gameObject().handle());
            EXPECT_EQ(GyroManager::instance, manager.get()) << "only the instance clears the instance";
            world.scene.DestroyImmediate(manager->gameObject().handle());
            EXPECT_EQ(GyroManager::instance, nullptr);
            EXPECT_FALSE(engine::MotionSensors::device().gyroscope.enabled);
        }
        EXPECT_EQ(Lines(log, "Gyro runtime implement uninitialized."), gyroscope ? 1u : 0u);
    }
}

// Catches the simulated source reporting its axes unswapped, a key pair that
// keeps spinning after release, a decline that crosses zero, and no clamp.
TEST(GyroManagerTest, TheSimulatorSpinsWithTheArrowsWhileGIsHeld) {
    GyroWorld world{false};
    auto object = world.scene.CreateObject("Gyro");
    // A manager not yet created takes a given source.
    object->SetActive(false);
    auto manager = object->AddComponent<GyroManager>();
    manager->SetImplement(std::make_unique<GyroSimulateImplement>());
    object->SetActive(true);
    ASSERT_TRUE(manager->valid());
    auto* source = dynamic_cast<GyroSimulateImplement*>(manager->implement());
    ASSERT_NE(source, nullptr);
    GyroSimulator* simulator = source->simulator();
    ASSERT_NE(simulator, nullptr);
    EXPECT_EQ(simulator->gameObject().name(), "Gyro");
    world.Frame();  // the simulator starts

    engine::Keyboard& keys = world.loop.keyboard();
    keys.Press(engine::Key::UpArrow);
    world.Frame(0.1f);
    EXPECT_EQ(simulator->angularVelocityY, 0.0f) << "arrows without G do nothing";
    keys.Press(engine::Key::G);
    world.Frame(0.1f);
    EXPECT_FLOAT_EQ(simulator->angularVelocityY, 0.5f);
    EXPECT_FLOAT_EQ(manager->angularVelocity().x, 0.5f) << "the simulator's y is the source's x";
    keys.Press(engine::Key::LeftArrow);
    world.Frame(0.1f);
    EXPECT_FLOAT_EQ(simulator->angularVelocityX, -0.5f);
    EXPECT_FLOAT_EQ(manager->angularVelocity().y, -0.5f);
    keys.Release(engine::Key::LeftArrow);
    world.Frame(0.02f);
    EXPECT_FLOAT_EQ(simulator->angularVelocityX, -0.2f) << "a released pair declines";
    EXPECT_FLOAT_EQ(simulator->angularVelocityY, 1.1f) << "a held pair keeps growing";
    world.Frame(1.0f);
    EXPECT_EQ(simulator->angularVelocityX, 0.0f) << "the decline stops at zero";
    world.Frame(5.0f);
    EXPECT_EQ(simulator->angularVelocityY, GyroSimulator::kMaxAngularVelocity);
    keys.Release(engine::Key::G);
    world.Frame(0.5f);
    EXPECT_FLOAT_EQ(simulator->angularVelocityY, 2.5f) << "without G both decline";
}

struct MoveCase {
    const char* name;
    std::vector<Vector2> rates;  // per fixed step: about x, about y
    Vector2 maxOffset;
    bool inverseX;
    Vector2 target;  // from home
};

// Catches growth below the threshold moving the object, a fading motion that
// does not come back or is sent past home, a target outside home ± maxOffset,
// inverseX ignored and the two gyro axes swapped the wrong way round. The
// speed is 10 per unit of input and the lerp 1, so each step lands on the target.
TEST(GyroMove2DTest, FollowsTheRateWithinItsOffset) {
    const MoveCase cases[] = {
        {"growth below the threshold", {{0, 0}, {0, 0.5f}, {0, 0.9f}}, {100, 100}, false, {0, 0}},
        {"growth past the threshold", {{0, 0}, {0, 2}}, {100, 100}, false, {20, 0}},
        {"the pitch rate moves y", {{0, 0}, {3, 0}}, {100, 100}, false, {0, 30}},
        {"a fading motion moves back", {{0, 0}, {0, 2}, {0, 1}}, {100, 100}, false, {10, 0}},
        {"fading below the threshold still moves", {{0, 0}, {0, 2}, {0, 0.5f}}, {100, 100}, false, {5, 0}},
        {"held at the edge", {{0, 0}, {0, 2}}, {10, 10}, false, {10, 0}},
        {"fading past home puts it home", {{0, 0}, {0, 2}, {0, -1.5f}}, {10, 10}, false, {0, 0}},
        {"inverseX", {{0, 0}, {0, 2}}, {100, 100}, true, {-20, 0}},
        {"a steady rate stays", {{0, 0}, {0, 2}, {0, 2}, {0, 2}}, {100, 100}, false, {20, 0}},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        GyroWorld world;
        auto manager = world.scene.CreateObject("Gyro")->AddComponent<GyroManager>();
        manager->settings.lerpSpeedXY = {1.0f, 1.0f};
        manager->settings.inverseX = c.inverseX;
        auto object = world.scene.CreateObject("Badge");
        object->transform().SetLocalPosition({5.0f, 7.0f, 3.0f});
        // The bounds are taken when it is created, so the offset goes in before.
        object->SetActive(false);
        auto move = object->AddComponent<GyroMove2D>();
        move->maxOffset = c.maxOffset;
        move->speed = {10.0f, 10.0f};
        object->SetActive(true);
        world.Frame();  // started, and its first fixed step at rest
        EXPECT_TRUE(move->initialized());
        for (const Vector2& rate : c.rates) {
            world.Rate(rate.x, rate.y);
            world.Frame();
        }
        EXPECT_FLOAT_EQ(move->targetPosition().x - 5.0f, c.target.x);
        EXPECT_FLOAT_EQ(move->targetPosition().y - 7.0f, c.target.y);
        const Vector3 at = object->transform().localPosition();
        EXPECT_FLOAT_EQ(at.x - 5.0f, c.target.x);
        EXPECT_FLOAT_EQ(at.y - 7.0f, c.target.y);
        EXPECT_EQ(at.z, 3.0f);
        EXPECT_EQ(Lines(log, "GyroMove2D(Badge) initialized. Original position is (5.00, 7.00, 3.00)."), 1u);
    }
}

// Catches an interface rectangle moved by its transform instead of its
// anchored position, a lerp taken whole, overrideGlobal ignored, and a mover
// that moves without a gyroscope.
TEST(GyroMove2DTest, MovesARectangleByPartsOfTheWayAndOnlyWithAGyroscope) {
    for (const bool gyroscope : {true, false}) {
        SCOPED_TRACE(gyroscope);
        GyroWorld world{gyroscope};
        world.scene.CreateObject("Gyro")->AddComponent<GyroManager>();
        auto object = world.scene.CreateObject("Panel");
        auto rect = object->AddComponent<engine::RectTransform>();
        rect->SetAnchoredPosition({40.0f, 0.0f});
        object->SetActive(false);
        auto move = object->AddComponent<GyroMove2D>();
        move->speed = {10.0f, 10.0f};
        move->overrideGlobal = true;
        move->settings.lerpSpeedXY = {0.5f, 2.0f};
        move->settings.inverseY = true;
        object->SetActive(true);
        EXPECT_EQ(move->homePosition().x, 40.0f);
        EXPECT_EQ(move->maxPosition().x, 140.0f);
        EXPECT_EQ(move->minPosition().y, -100.0f);
        world.Frame();
        world.Frame();
        world.Rate(2.0f, 2.0f);
        world.Frame();
        if (gyroscope) {
            EXPECT_FLOAT_EQ(rect->anchoredPosition.x, 50.0f) << "half of the way to 60";
            EXPECT_FLOAT_EQ(rect->anchoredPosition.y, -20.0f) << "the lerp is clamped to 1, and y inverted";
        } else {
            EXPECT_FALSE(move->initialized());
            EXPECT_EQ(rect->anchoredPosition.x, 40.0f);
            EXPECT_EQ(rect->anchoredPosition.y, 0.0f);
        }
    }
}

// Catches a wrong angle limit or mapping: within the device range linear, from
// a quarter turn to a half turn the top, from a half to three quarters the
// bottom, and angles above three quarters taken as negative.
TEST(GyroFloatingContainerTiltTest, AnglesMapOntoTheClamp) {
    const Vector2 range{-15.0f, 15.0f};
    const Vector2 clamp{-60.0f, 60.0f};
    const struct {
        float angle, tilt;
    } cases[] = {{15, 60},   {0, 0},     {7.5f, 30}, {40, 60},   {90, 60},      {100, 60}, {179, 60},
                 {180, -60}, {200, -60}, {269, -60}, {345, -60}, {352.5f, -30}, {270, -60}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(GyroFloatingContainer::Tilt(c.angle, range, clamp), c.tilt) << c.angle;
    EXPECT_EQ(GyroFloatingContainer::Tilt(3.0f, {5.0f, 5.0f}, {-40.0f, 40.0f}), 0.0f) << "an empty range is the middle";
}

struct Floating {
    GyroWorld world;
    engine::Handle<engine::GameObject> object;
    engine::Handle<GyroFloatingContainer> container;

    Floating() {
        engine::MotionSensors::device().attitude.present = true;
        object = world.scene.CreateObject("Floating");
        object->SetActive(false);
        object->AddComponent<GyroRotation>();
        container = object->AddComponent<GyroFloatingContainer>();
        object->SetActive(true);
    }
    void Attitude(const engine::Quaternion& q) { engine::MotionSensors::device().attitude.value = q; }
    Vector3 Tilt() const { return engine::EulerAngles(object->transform().localRotation()); }
};

float Signed(float degrees) { return degrees > 180.0f ? degrees - 360.0f : degrees; }

// Catches a tilt applied before the reference is taken, a reference taken at
// enabling rather than after configDuration, a turn of the screen that does not
// start the wait again, and a disabling that keeps the old reference.
TEST(GyroFloatingContainerTest, TiltsOnlyFromTheReferenceOn) {
    Floating f;
    const engine::Quaternion start = engine::Euler(5.0f, 0.0f, 0.0f);
    f.Attitude(start);
    f.world.Frame(0.5f);
    f.Attitude(engine::Multiply(start, engine::Euler(10.0f, 0.0f, 0.0f)));
    f.world.Frame(0.4f);
    EXPECT_FALSE(f.container->referenceSet());
    EXPECT_EQ(f.object->transform().localRotation(), engine::Quaternion{}) << "no tilt while waiting";

    f.Attitude(start);
    f.world.Frame(0.2f);
    ASSERT_TRUE(f.container->referenceSet());
    EXPECT_NEAR(Signed(f.Tilt().x), 0.0f, 1e-3f) << "level at the reference";

    // 7.5 degrees of pitch past the reference is half of the device range.
    f.Attitude(engine::Multiply(start, engine::Euler(7.5f, 0.0f, 0.0f)));
    f.world.Frame();
    f.world.Frame();
    EXPECT_NEAR(std::abs(Signed(f.Tilt().x)), 30.0f, 0.01f);
    // 5 degrees of yaw is half of the left-right range of 10.
    f.Attitude(engine::Multiply(start, engine::Euler(0.0f, 5.0f, 0.0f)));
    f.world.Frame();
    f.world.Frame();
    EXPECT_NEAR(std::abs(Signed(f.Tilt().y)), 20.0f, 0.01f);
    EXPECT_NEAR(Signed(f.Tilt().x), 0.0f, 0.01f);

    f.world.loop.device().orientation = 4;
    f.world.Frame();
    EXPECT_FALSE(f.container->referenceSet()) << "a turned screen waits again";
    EXPECT_EQ(f.object->transform().localRotation(), engine::Quaternion{});
    f.world.Frame(1.0f);
    EXPECT_TRUE(f.container->referenceSet());

    f.container->SetEnabled(false);  // what a highlight does
    EXPECT_FALSE(f.container->referenceSet());
    EXPECT_EQ(f.container->referenceAttitude(), engine::Quaternion{});
    f.container->SetEnabled(true);
    f.world.Frame(0.5f);
    EXPECT_FALSE(f.container->referenceSet()) << "re-enabled, it waits its configDuration again";
}

// Catches a container that tilts without an attitude sensor: the rotation stays
// uninitialised, reports identity, and both angles 0 map to level.
TEST(GyroFloatingContainerTest, StaysLevelWithoutAnAttitudeSensor) {
    GyroWorld world;
    auto object = world.scene.CreateObject("Floating");
    object->SetActive(false);
    auto rotation = object->AddComponent<GyroRotation>();
    object->AddComponent<GyroFloatingContainer>();
    object->SetActive(true);
    engine::MotionSensors::device().attitude.value = engine::Euler(10.0f, 0.0f, 0.0f);
    world.Frame(1.5f);
    world.Frame();
    EXPECT_FALSE(rotation->IsRunning());
    EXPECT_EQ(rotation->GetInputRotation(), engine::Quaternion{});
    const Vector3 tilt = engine::EulerAngles(object->transform().localRotation());
    EXPECT_NEAR(Signed(tilt.x), 0.0f, 1e-3f);
    EXPECT_NEAR(Signed(tilt.y), 0.0f, 1e-3f);
}

// Catches a setter missing from the game interface's command table, one that
// writes the wrong field, or one that takes words it cannot read.
TEST(GyroManagerTest, ConsoleSettersWriteTheInstance) {
    GyroWorld world;
    auto manager = world.scene.CreateObject("Gyro")->AddComponent<GyroManager>();
    auto run = [](const std::string& name, std::initializer_list<std::string> words) {
        for (const QorConsoleCommand& c : GameGuiConsoleCommands()) {
            if (c.name == name) return c.Invoke(words);
        }
        ADD_FAILURE() << name << " is no command";
        return std::optional<std::string>();
    };
    EXPECT_EQ(run("SetGyroSpeedFactorXY", {"2", "3"}), std::nullopt);
    run("SetGyroStartThresholdXY", {"0.5", "0.25"});
    run("SetGyroInverseX", {"true"});
    run("SetGyroInverseY", {"TRUE"});
    run("SetGyroLerpSpeedXY", {"0.3", "0.4"});
    const GyroSettings& s = manager->settings;
    EXPECT_EQ(s.speedFactorXY.y, 3.0f);
    EXPECT_EQ(s.startThresholdXY.x, 0.5f);
    EXPECT_TRUE(s.inverseX);
    EXPECT_TRUE(s.inverseY);
    EXPECT_EQ(s.lerpSpeedXY.y, 0.4f);
    EXPECT_THROW(run("SetGyroLerpSpeedXY", {"1"}), std::invalid_argument);
    EXPECT_THROW(run("SetGyroLerpSpeedXY", {"x", "2"}), std::invalid_argument);
    EXPECT_THROW(run("SetGyroInverseX", {"maybe"}), std::invalid_argument);
    EXPECT_EQ(s.lerpSpeedXY.y, 0.4f);
    EXPECT_TRUE(s.inverseX);
}

}  // namespace
}  // namespace qor
