#include <gtest/gtest.h>

#include <memory>

#include "ecs_test_support.h"
#include "platform/engine/core/game_object.h"
#include "platform/engine/core/scene.h"
#include "testsupport/thrown_message.h"

namespace qor::test {
namespace {

class Recorder : public QorManualUpdater {
public:
    explicit Recorder(std::string name) : name_(std::move(name)) {}
    void ManualUpdate(float deltaTime, float unscaledDeltaTime) override {
        Log().push_back(name_ + " " + std::to_string(deltaTime) + " " + std::to_string(unscaledDeltaTime));
        if (onUpdate) onUpdate();
    }
    std::function<void()> onUpdate;

private:
    std::string name_;
};

// A subclass whose enable notification calls the base registration twice.
class TwiceRegistered : public Recorder {
public:
    using Recorder::Recorder;

protected:
    void OnEnabled() override {
        Recorder::OnEnabled();
        Recorder::OnEnabled();
    }
};

class ManualUpdateTest : public ::testing::Test {
protected:
    void SetUp() override { Log().clear(); }
    void TearDown() override {
        scene.reset();  // destroys the updaters, with their disable notifications
        EXPECT_TRUE(QorManualUpdateManager::updaters().empty());
    }
    // An updater on a new active object of the scene: enabled, so registered.
    template <class T = Recorder>
    engine::Handle<T> Add(const std::string& name) {
        return scene->CreateObject(name)->AddComponent<T>(name);
    }
    void Update() { QorManualUpdateManager::Update(0.5f, 1.0f); }

    std::unique_ptr<engine::Scene> scene = std::make_unique<engine::Scene>("ManualUpdate");
};

std::string Call(const char* name) { return std::string(name) + " 0.500000 1.000000"; }

// Catches an updater that the engine's enable and disable notifications do not
// register and unregister, or a wrong call order after re-enabling.
TEST_F(ManualUpdateTest, EnableAndDisableNotificationsRegister) {
    Update();
    EXPECT_TRUE(Log().empty());
    auto a = Add("A");
    auto b = Add("B");
    auto c = Add("C");
    EXPECT_EQ(QorManualUpdateManager::updaters().size(), 3u);
    b->SetEnabled(false);
    b->SetEnabled(true);  // moves to the end
    Update();
    EXPECT_EQ(Log(), (std::vector<std::string>{Call("A"), Call("C"), Call("B")}));

    // Deactivating the object disables its behaviours; reactivating enables them.
    Log().clear();
    a->gameObject().SetActive(false);
    Update();
    EXPECT_EQ(Log(), (std::vector<std::string>{Call("C"), Call("B")}));
    a->gameObject().SetActive(true);
    Log().clear();
    Update();
    EXPECT_EQ(Log(), (std::vector<std::string>{Call("C"), Call("B"), Call("A")}));

    // A disabled behaviour added later registers only once it is enabled.
    auto idle = scene->CreateObject("idle");
    idle->SetActive(false);
    auto late = idle->AddComponent<Recorder>("late");
    EXPECT_EQ(QorManualUpdateManager::updaters().size(), 3u);
    idle->SetActive(true);
    EXPECT_EQ(QorManualUpdateManager::updaters().back(), late.get());

    // Unregistering an updater that is not registered changes nothing.
    Recorder never("never");
    QorManualUpdateManager::UnregisterUpdater(&never);
    EXPECT_EQ(QorManualUpdateManager::updaters().size(), 4u);
}

// Catches double registrations lost: registered twice, called twice; one
// unregistration removes one entry, and freeing the updater removes the rest.
TEST_F(ManualUpdateTest, RegisteredTwiceIsCalledTwice) {
    auto twice = Add<TwiceRegistered>("T");
    Update();
    EXPECT_EQ(Log(), (std::vector<std::string>{Call("T"), Call("T")}));
    twice->SetEnabled(false);
    EXPECT_EQ(QorManualUpdateManager::updaters().size(), 1u);
    scene->DestroyImmediate(twice->gameObject().handle());
    twice = nullptr;  // the last reference: the updater is freed
    EXPECT_TRUE(QorManualUpdateManager::updaters().empty());
}

// Catches a registration change inside an update going unnoticed, and failures swallowed.
TEST_F(ManualUpdateTest, ChangesDuringUpdateAndFailuresStopTheWalk) {
    auto a = Add("A");
    auto b = Add("B");
    auto c = Add("C");
    c->SetEnabled(false);
    b->onUpdate = [&] { c->SetEnabled(true); };
    EXPECT_EQ(ThrownMessage<InvalidOperationError>([&] { Update(); }),
              "The list of manual updaters was changed during an update.");
    EXPECT_EQ(Log().size(), 2u);
    b->onUpdate = [] { throw Error("updater failed"); };
    Log().clear();
    EXPECT_EQ(ThrownMessage<Error>([&] { Update(); }), "updater failed");
    EXPECT_EQ(Log(), (std::vector<std::string>{Call("A"), Call("B")}));  // C not reached
    auto gone = Add("gone");
    EXPECT_EQ(QorManualUpdateManager::updaters().size(), 4u);
    scene->DestroyImmediate(gone->gameObject().handle());  // a destroyed updater leaves the list
    EXPECT_EQ(QorManualUpdateManager::updaters().size(), 3u);
}

}  // namespace
}  // namespace qor::test
