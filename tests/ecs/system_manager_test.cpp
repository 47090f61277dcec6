/*
 * Checks how QorSystemManager picks systems from a table, creates them, runs them by phase and
 * dispatches component callbacks to them. The small systems below write to the shared Log() from
 * their constructors and callbacks, so a test reads creation and call order from one list of
 * strings. A test first fills the table, then calls StartRun or Initialize, which discovers the
 * systems and runs the start phase, and then drives phases by hand. Many tests clear the log after
 * start-up to drop the constructor lines. Failures, disabled systems and missing services are
 * covered too.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ecs_test_support.h"
#include "testsupport/thrown_message.h"

namespace qor::test {
namespace {

// Adds nothing to its base; its type alone decides whether UpdateB receives the record or null.
class GameFrame : public QorFrameInfo {};

struct StartA : QorStartSystem {
    StartA() { Log().push_back("new StartA"); }
    void Start() override { Log().push_back("StartA"); }
};
struct StopA : QorStopSystem {
    StopA() { Log().push_back("new StopA"); }
    void Stop() override { Log().push_back("StopA"); }
};
struct UpdateA : QorUpdateSystem {
    UpdateA() { Log().push_back("new UpdateA"); }
    void Update(QorFrameInfo* frame) override { Log().push_back("UpdateA " + std::to_string(frame->step)); }
};
// The flag is static because the manager creates the instance. It outlives a test, so whoever sets
// it must set it back to false.
struct UpdateFailing : QorUpdateSystem {
    void Update(QorFrameInfo*) override {
        if (fail) throw Error("update failed");
        Log().push_back("UpdateFailing");
    }
    static inline bool fail = false;
};
// Called even when the record is not a GameFrame; frame is then null and must be tested before
// use.
struct UpdateB : QorTypedUpdateSystem<GameFrame> {
    void Update(GameFrame* frame) override { Log().push_back(frame ? "UpdateB game" : "UpdateB null"); }
};
struct LateA : QorLateUpdateSystem {
    LateA() { Log().push_back("new LateA"); }
    void LateUpdate(QorFrameInfo*) override { Log().push_back("LateA"); }
};
struct PostA : QorPostUpdateSystem {
    void PostUpdate(QorFrameInfo*) override { Log().push_back("PostA"); }
};
struct RenderA : QorRenderSystem {
    void Render() override { Log().push_back("RenderA"); }
};
struct DemoOnly : QorUpdateSystem {
    static inline const QorGameNameAttribute gameNameAttribute{{"Demo05"}};
    void Update(QorFrameInfo*) override { Log().push_back("DemoOnly"); }
};
struct DemoBase : QorUpdateSystem {
    static inline const QorGameNameAttribute gameNameAttribute{{"Demo07", "vexa"}};
};
struct DemoDerived : DemoBase {  // inherits the limit; names compare case included
    void Update(QorFrameInfo*) override { Log().push_back("DemoDerived"); }
};
// One matching name in the list is enough: this class is taken for "Demo05" as well as for "Vexa".
struct VexaToo : QorUpdateSystem {
    static inline const QorGameNameAttribute gameNameAttribute{{"Demo05", "Vexa"}};
    void Update(QorFrameInfo*) override { Log().push_back("VexaToo"); }
};
struct MouseInit : QorCompInitializeSystem<MouseStateComp> {
    MouseInit() { Log().push_back("new MouseInit"); }
    void Initialize(QorEntity e, MouseStateComp& c) override {
        Log().push_back(Line<MouseStateComp>("init", e, c.down));
    }
};
// A second direct subclass for the same component type, which makes discovery fail. Its
// constructor logs nothing.
struct MouseInitAgain : QorCompInitializeSystem<MouseStateComp> {
    void Initialize(QorEntity, MouseStateComp&) override {}
};
struct MouseDestroy : QorCompDestroySystem<MouseStateComp> {
    void Destroy(QorEntity e, MouseStateComp& c) override {
        Log().push_back(Line<MouseStateComp>("destroy", e, c.down));
    }
};
// Subclasses of component systems: one of a concrete system (overriding the callback
// or not), one through an abstract class in between.
struct MouseInitRefined : MouseInit {
    // The MouseInit constructor runs first, so creating this class by mistake would log two lines,
    // "new MouseInit" and "new MouseInitRefined".
    MouseInitRefined() { Log().push_back("new MouseInitRefined"); }
    void Initialize(QorEntity, MouseStateComp&) override { Log().push_back("MouseInitRefined"); }
};
struct MouseInitInherited : MouseInit {};
struct MouseDestroyBase : QorCompDestroySystem<MouseStateComp> {
    virtual void Extra() = 0;
};
struct MouseDestroyThroughBase : MouseDestroyBase {
    MouseDestroyThroughBase() { Log().push_back("new MouseDestroyThroughBase"); }
    void Extra() override {}
    void Destroy(QorEntity, MouseStateComp&) override { Log().push_back("MouseDestroyThroughBase"); }
};

// The list is static so that FrameSeenToo can append to it as well. It keeps bare addresses of
// records that live on a test's stack: compare them, but don't dereference them later, and clear
// the list before use.
struct FrameSeen : QorLateUpdateSystem {
    void LateUpdate(QorFrameInfo* frame) override { seen.push_back(frame); }
    static inline std::vector<QorFrameInfo*> seen;
};
struct FrameSeenToo : QorLateUpdateSystem {
    void LateUpdate(QorFrameInfo* frame) override { FrameSeen::seen.push_back(frame); }
};
struct StopFailing : QorStopSystem {
    void Stop() override { throw Error("stop failed"); }
};

class SystemManagerTest : public EcsTest {};

// Catches a phase that hands its systems different records.
TEST_F(SystemManagerTest, APhasePassesOneRecordToEverySystem) {
    systems.Add<FrameSeen>().Add<FrameSeenToo>();
    StartRun();
    GameFrame frame;
    FrameSeen::seen.clear();
    manager->LateUpdate(&frame);
    // Compares addresses, so two equal copies of the record would fail.
    EXPECT_EQ(FrameSeen::seen, (std::vector<QorFrameInfo*>{&frame, &frame}));
}

// Catches a stop phase that goes on after a failure or still stops being current.
TEST_F(SystemManagerTest, AFailingStopSystemEndsDispose) {
    systems.Add<StopFailing>().Add<StopA>();
    StartRun();
    Log().clear();
    // StopFailing comes before StopA in the table, so its exception leaves Dispose before StopA is
    // reached, and the manager stays the current instance.
    EXPECT_EQ(ThrownMessage<Error>([&] { manager->Dispose(); }), "stop failed");
    EXPECT_TRUE(Log().empty());
    EXPECT_EQ(QorSystemManager::instance(), manager.get());
}

// Catches discovery that ignores the table order, the phase order or game names.
TEST_F(SystemManagerTest, DiscoveryFollowsTheTableAndTheGameName) {
    // The order is mixed on purpose: MouseInit stands first but is created last, and StartA stands
    // sixth but is created first. Within a phase the table order holds.
    systems.Add<MouseInit>()
        .Add<UpdateA>()
        .Add<LateA>()
        .Add<StopA>()
        .Add<DemoOnly>()
        .Add<StartA>()
        .Add<DemoDerived>()
        .Add<VexaToo>()
        .Add<UpdateB>();
    StartRun();
    // VexaToo and UpdateB are created too, but their constructors log nothing. The closing
    // "StartA" is the start phase, which begins once the systems exist.
    EXPECT_EQ(Log(), (std::vector<std::string>{"new StartA", "new StopA", "new UpdateA", "new LateA", "new MouseInit",
                                               "StartA"}));
    EXPECT_EQ(manager->updateSystems().size(), 3u);  // UpdateA, VexaToo, UpdateB
    // Nine classes in the table, less DemoOnly and DemoDerived, which are limited to other games.
    EXPECT_EQ(manager->systems().size(), 7u);
    EXPECT_EQ(manager->GetSystem<DemoOnly>(), nullptr);
    // The inherited list holds "vexa", which does not match "Vexa" because case counts.
    EXPECT_EQ(manager->GetSystem<DemoDerived>(), nullptr);
    EXPECT_NE(manager->GetSystem<VexaToo>(), nullptr);
    try {
        QorSystem::IsSystemEnabled<DemoOnly>();
        FAIL();
    } catch (const ArgumentError& error) {
        EXPECT_STREQ(error.what(), "System 'DemoOnly' cannot be found");
    }
    EXPECT_EQ(ThrownMessage<ArgumentError>([] { QorSystem::SetSystemEnabled<DemoDerived>(false); }),
              "System 'DemoDerived' cannot be found");
    EXPECT_TRUE(QorSystem::IsSystemEnabled<MouseInit>());
    // The array is indexed by component type, one slot per type, and points at the same object
    // that GetSystem returns.
    EXPECT_EQ(manager->compInitializeSystems()[QorCompTypeIndex<MouseStateComp>], manager->GetSystem<MouseInit>());

    Log().clear();
    GameFrame frame;
    frame.step = 4;
    manager->Update(&frame);
    EXPECT_EQ(Log(), (std::vector<std::string>{"UpdateA 4", "VexaToo", "UpdateB game"}));
    Log().clear();
    QorFrameInfo plain;
    manager->Update(&plain);
    // The plain record is no GameFrame, so the typed system gets null. UpdateB is last in the
    // table, hence back().
    EXPECT_EQ(Log().back(), "UpdateB null");

    Log().clear();
    QorManualUpdateManager::Update(0.f, 0.f);  // unrelated to the phases
    manager->Dispose();
    EXPECT_EQ(Log(), (std::vector<std::string>{"StopA"}));
    EXPECT_EQ(QorSystemManager::instance(), nullptr);

    // For another game the limited class is taken.
    Log().clear();
    // Created after the first manager was disposed, which left no current instance. Table and game
    // name are passed in here instead of being taken from the installed services.
    QorSystemManager demo;
    demo.Initialize(systems, "Demo05");
    EXPECT_NE(demo.GetSystem<DemoOnly>(), nullptr);
    EXPECT_EQ(demo.GetSystem<DemoDerived>(), nullptr);
}

// Catches a disabled system that still runs in its phase or in the dispatch.
TEST_F(SystemManagerTest, DisabledSystemsAreSkipped) {
    systems.Add<UpdateA>().Add<MouseInit>().Add<MouseDestroy>().Add<RenderA>();
    StartRun();
    QorFrameInfo frame;
    Log().clear();
    // Disabling goes by type and leaves the system in its list; the phase or the dispatch passes
    // over it.
    QorSystem::SetSystemEnabled<UpdateA>(false);
    QorSystem::SetSystemEnabled<MouseInit>(false);
    QorSystem::SetSystemEnabled<MouseDestroy>(false);
    EXPECT_FALSE(QorSystem::IsSystemEnabled<UpdateA>());
    manager->Update(&frame);
    manager->Render();
    const QorEntity e = world->CreateEntity("e");
    // Set to true so that the reset on removal can be seen below, where entry 0 is read after it
    // was freed.
    e.AddComp<MouseStateComp>().down = true;
    e.RemoveComp<MouseStateComp>();
    EXPECT_EQ(Log(), (std::vector<std::string>{"RenderA"}));
    // The store resets the component all the same.
    EXPECT_FALSE(QorCompCollection<MouseStateComp>::instance().Item(0).comp.down);

    QorSystem::SetSystemEnabled<UpdateA>(true);
    QorSystem::SetSystemEnabled<MouseInit>(true);
    Log().clear();
    manager->Update(&frame);
    e.AddComp<MouseStateComp>();
    // "UpdateA 0" shows the default step. In "init MouseStateComp 1 0", 1 is the entity id, as the
    // world's singleton holds id 0, and the last 0 is down.
    EXPECT_EQ(Log(), (std::vector<std::string>{"UpdateA 0", "init MouseStateComp 1 0"}));
    // Still one entry: enabling again does not add the system a second time.
    EXPECT_EQ(manager->updateSystems().size(), 1u);
}

// Catches a phase run that swallows a failure or runs the systems after it.
TEST_F(SystemManagerTest, AFailingSystemStopsItsPhase) {
    systems.Add<UpdateA>().Add<UpdateFailing>().Add<VexaToo>().Add<LateA>();
    StartRun();
    QorFrameInfo frame;
    Log().clear();
    UpdateFailing::fail = true;
    // One frame's phases in a row. When Update throws, the exception leaves this lambda too, so
    // LateUpdate and Render are not called.
    const auto step = [&] {
        manager->PostUpdate(&frame);
        manager->Update(&frame);
        manager->LateUpdate(&frame);
        manager->Render();
    };
    EXPECT_EQ(ThrownMessage<Error>(step), "update failed");
    UpdateFailing::fail = false;
    // VexaToo is missing because the phase stopped at the failure, LateA because the lambda was
    // left.
    EXPECT_EQ(Log(), (std::vector<std::string>{"UpdateA 0"}));
    Log().clear();
    // The failure leaves the manager usable: the same step now runs through, including the systems
    // skipped before.
    step();
    EXPECT_EQ(Log(), (std::vector<std::string>{"UpdateA 0", "UpdateFailing", "VexaToo", "LateA"}));
}

// Catches a second component system per type being accepted silently.
TEST_F(SystemManagerTest, DuplicateComponentSystemFailsDiscovery) {
    systems.Add<StartA>().Add<MouseInit>().Add<MouseInitAgain>();
    // Built by hand instead of through StartRun, since Initialize is expected to throw and the
    // lists are inspected afterwards.
    manager = std::make_unique<QorSystemManager>();
    Log().clear();
    try {
        manager->Initialize();
        FAIL();
    } catch (const ArgumentError& error) {
        EXPECT_STREQ(error.what(), "Comp 'MouseStateComp' already has an initialize system.");
    }
    // The duplicate is found during discovery, so StartA has been created but its Start has not
    // run. It also stays in startSystems after the failure.
    EXPECT_EQ(Log(), (std::vector<std::string>{"new StartA", "new MouseInit"}));  // no start phase
    EXPECT_EQ(manager->startSystems().size(), 1u);
}

// Catches discovery that takes a class deriving from a component system only
// indirectly as a second component system (start-up then failed as a duplicate).
TEST_F(SystemManagerTest, OnlyDirectSubclassesAreComponentSystems) {
    systems.Add<MouseInitRefined>().Add<MouseInit>().Add<MouseInitInherited>().Add<MouseDestroyThroughBase>();
    StartRun();
    EXPECT_EQ(Log(), (std::vector<std::string>{"new MouseInit"}));
    EXPECT_EQ(manager->compInitializeSystems()[QorCompTypeIndex<MouseStateComp>], manager->GetSystem<MouseInit>());
    // MouseDestroyThroughBase reaches the component system through MouseDestroyBase, so the
    // destroy slot stays empty.
    EXPECT_EQ(manager->compDestroySystems()[QorCompTypeIndex<MouseStateComp>], nullptr);
    // The helpers take the system as a template argument, so a lambda per type is needed to loop
    // over them.
    for (const auto& [name, call] : std::vector<std::pair<std::string, std::function<void()>>>{
             {"MouseInitRefined", [] { QorSystem::IsSystemEnabled<MouseInitRefined>(); }},
             {"MouseInitInherited", [] { QorSystem::IsSystemEnabled<MouseInitInherited>(); }},
             {"MouseDestroyThroughBase", [] { QorSystem::SetSystemEnabled<MouseDestroyThroughBase>(false); }},
         }) {
        try {
            call();
            // Does not end the test, so the remaining classes are still checked.
            ADD_FAILURE() << name << " was registered";
        } catch (const ArgumentError& error) {
            EXPECT_EQ(std::string(error.what()), "System '" + name + "' cannot be found");
        }
    }
    Log().clear();
    const QorEntity e = world->CreateEntity("e");
    e.AddComp<MouseStateComp>();
    e.RemoveComp<MouseStateComp>();
    // The add reaches MouseInit, not a subclass. The removal logs nothing, as no destroy system is
    // registered.
    EXPECT_EQ(Log(), (std::vector<std::string>{"init MouseStateComp 1 0"}));
}

// Catches services that are used although nobody installed them.
TEST_F(SystemManagerTest, MissingServicesFailClearly) {
    // Returns the text of an InvalidOperationError, or "no error" when f returns normally. An
    // exception of another type passes through and fails the test.
    const auto message = [](auto&& f) {
        try {
            f();
        } catch (const InvalidOperationError& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    {
        // Installs null in place of the table until the block ends, so that the checks after it
        // concern IQorGameRun alone.
        QorService<QorSystemTable>::Scope none(nullptr);
        QorSystemManager m;
        EXPECT_EQ(message([&] { m.Initialize(); }), "No service 'QorSystemTable' is installed.");
    }
    QorService<IQorGameRun>::Scope none(nullptr);
    QorSystemManager m;
    EXPECT_EQ(message([&] { m.Initialize(); }), "No service 'IQorGameRun' is installed.");
    // The static helpers depend on the same service and fail with the same message.
    EXPECT_EQ(message([] { QorSystem::IsSystemEnabled<UpdateA>(); }), "No service 'IQorGameRun' is installed.");
}

// Static helpers of QorSystem on the current world.
TEST_F(SystemManagerTest, SystemHelpers) {
    systems.Add<MouseInit>();
    StartRun();
    Log().clear();
    MouseStateComp& first = QorSystem::GetSingletonComp<MouseStateComp>();
    first.down = true;
    EXPECT_TRUE(QorSystem::GetSingletonComp<MouseStateComp>().down);
    // Two calls but one init line: the first adds the component to the singleton entity, id 0, and
    // the second finds it there.
    EXPECT_EQ(Log(), (std::vector<std::string>{"init MouseStateComp 0 0"}));

    const RenderFeaturesComp fresh = QorSystem::CreateComp<RenderFeaturesComp>();
    EXPECT_EQ(fresh.value, 7);
    // CreateComp returns a loose value, so no store comes into being for the type.
    EXPECT_EQ(QorCompCollection<RenderFeaturesComp>::current(), nullptr);

    const QorEntity e = QorSystem::CreateEntity();
    EXPECT_EQ(e.name(), "New Entity");
    QorSystem::DestroyEntity(e);
    // e still holds the old handle, and destroying it again throws instead of doing nothing.
    EXPECT_EQ(ThrownMessage<Error>([&] { QorSystem::DestroyEntity(e); }), "Entity has been destroyed.");
    EXPECT_EQ(&QorSystem::GetComps<MouseStateComp>(), QorCompCollection<MouseStateComp>::current());
    // A system made without a manager starts out enabled.
    EXPECT_TRUE(UpdateA().enabled);
}

}  // namespace
}  // namespace qor::test
