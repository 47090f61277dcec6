#include <gtest/gtest.h>

#include "ecs_test_support.h"

namespace qor::test {
namespace {

class Recorder : public QorManualUpdater {
public:
    explicit Recorder(std::string name) : _name(std::move(name)) {}
    void ManualUpdate(float deltaTime, float unscaledDeltaTime) override {
        Log().push_back(_name + " " + std::to_string(deltaTime) + " " + std::to_string(unscaledDeltaTime));
        if (onUpdate) onUpdate();
    }
    std::function<void()> onUpdate;

private:
    std::string _name;
};

class ManualUpdateTest : public ::testing::Test {
protected:
    void SetUp() override { Log().clear(); }
    void TearDown() override { EXPECT_TRUE(QorManualUpdateManager::updaters().empty()); }
};

// Catches a wrong call order after re-enabling, or double registrations lost.
TEST_F(ManualUpdateTest, CalledInRegistrationOrder) {
    QorManualUpdateManager::Update(0.5f, 1.0f);
    EXPECT_TRUE(Log().empty());
    Recorder a("A"), b("B"), c("C"), never("N");
    a.OnEnable();
    b.OnEnable();
    c.OnEnable();
    b.OnDisable();
    b.OnEnable();
    never.OnDisable();  // never registered: nothing happens
    QorManualUpdateManager::Update(0.5f, 1.0f);
    EXPECT_EQ(Log(), (std::vector<std::string>{"A 0.500000 1.000000", "C 0.500000 1.000000",
                                               "B 0.500000 1.000000"}));
    Log().clear();
    a.OnEnable();  // twice: called twice, one unregistration removes one
    QorManualUpdateManager::Update(0.f, 0.f);
    EXPECT_EQ(Log().size(), 4u);
    a.OnDisable();
    a.OnDisable();
    b.OnDisable();
    c.OnDisable();
}

// Catches a registration change inside an update going unnoticed, and failures swallowed.
TEST_F(ManualUpdateTest, ChangesDuringUpdateAndFailuresStopTheWalk) {
    Recorder a("A"), b("B"), c("C");
    a.OnEnable();
    b.OnEnable();
    b.onUpdate = [&] { c.OnEnable(); };
    EXPECT_THROW(QorManualUpdateManager::Update(1.f, 1.f), InvalidOperationError);
    EXPECT_EQ(Log().size(), 2u);
    b.onUpdate = [] { throw Error("updater failed"); };
    Log().clear();
    EXPECT_THROW(QorManualUpdateManager::Update(1.f, 1.f), Error);
    EXPECT_EQ(Log().size(), 2u);  // A and B; C not reached
    {
        Recorder gone("gone");
        gone.OnEnable();
    }  // a destroyed updater leaves the list
    EXPECT_EQ(QorManualUpdateManager::updaters().size(), 3u);
    a.OnDisable();
    b.OnDisable();
    c.OnDisable();
}

}  // namespace
}  // namespace qor::test
