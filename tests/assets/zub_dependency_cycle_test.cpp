#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "assets/runtime/zub_load_operations.h"
#include "platform/engine/render/render_objects.h"
#include "zub_library_fixture.h"

namespace qor {
namespace {

using engine::LogSeverity;
using engine::Object;

struct CycleCase {
    const char* name;
    // Asset name -> the names it depends on; every asset lives in a bundle of its own.
    std::map<std::string, std::vector<std::string>> graph;
    std::string root;
};

class ZubDependencyCycle : public test::ZubLibraryTest {
protected:
    static std::string Guid(const std::string& name) { return "g" + name; }
    void BuildCase(const CycleCase& c) {
        info_ = ZubAssetInfoFile();
        entries_.clear();
        for (const auto& [name, deps] : c.graph) AddBundle("b" + name);
        AddBundle("bU");
        for (const auto& [name, deps] : c.graph) {
            std::vector<std::string> guids;
            for (const std::string& d : deps) guids.push_back(Guid(d));
            AddAsset(name, name + ".prefab", Guid(name), "b" + name, guids);
        }
        AddAsset("U", "u.prefab", "gU", "bU");
        Build();
    }
    void Drain(const ZubOperationPtr& op) {
        for (int i = 0; i < 50 && !op->finished(); ++i) Tick();
    }
    std::size_t Loads(const std::string& how, const std::string& name) const {
        const std::string kind = how == "SYNC" ? "[SYNC] Loaded asset '" : "[ASYNC] Loaded asset(Object) '";
        return Logged(LogSeverity::Info, "[ZUB] " + kind + name + "' (" + Guid(name) + ") from bundle 'b" + name + "'");
    }
    // Every asset of the case loaded once since `before`, or released with no count left.
    void ExpectAll(const CycleCase& c, bool loaded, const std::string& how,
                   const std::map<std::string, std::size_t>& before) {
        for (const auto& [name, deps] : c.graph) {
            ZubAssetInfo& a = Asset(Guid(name));
            EXPECT_EQ(a.hasLoaded(), loaded) << c.name << " " << how << " " << name;
            if (!before.empty()) {
                EXPECT_EQ(Loads(how, name) - before.at(name), 1u) << c.name << " " << how << " " << name;
            }
            if (!loaded) {
                EXPECT_TRUE(a.Released()) << c.name << " " << how << " " << name;
                EXPECT_EQ(a.directReferenceCount, 0) << c.name << " " << how << " " << name;
            }
        }
    }
    std::map<std::string, std::size_t> Counts(const CycleCase& c, const std::string& how) const {
        std::map<std::string, std::size_t> out;
        for (const auto& [name, deps] : c.graph) out[name] = Loads(how, name);
        return out;
    }
};

// Catches a cycle that recurses for ever on the synchronous path, deadlocks the asynchronous path (and with it the
// scheduler's main lane), loads an asset twice, or leaves references behind so the cycle is never released.
TEST_F(ZubDependencyCycle, CyclesEndAtTheSecondVisit) {
    const CycleCase cases[] = {
        {"A->A", {{"A", {"A"}}}, "A"},
        {"A->B->A", {{"A", {"B"}}, {"B", {"A"}}}, "A"},
        {"A->B->C->A", {{"A", {"B"}}, {"B", {"C"}}, {"C", {"A"}}}, "A"},
        {"R->A->B->A, B->R", {{"R", {"A"}}, {"A", {"B"}}, {"B", {"A", "R"}}}, "R"},
    };
    for (const CycleCase& c : cases) {
        BuildCase(c);
        ZubAssetInfo& root = Asset(Guid(c.root));

        auto before = Counts(c, "SYNC");
        root.Load(root.guid);
        ExpectAll(c, true, "SYNC", before);
        EXPECT_EQ(root.directReferenceCount, 1) << c.name;
        root.Unload(root.guid);
        ExpectAll(c, false, "SYNC", {});

        before = Counts(c, "ASYNC");
        auto load = root.LoadAsync<Object>(root.guid);
        Scheduler().EnqueueOperation(load, false);
        Drain(load);
        ASSERT_TRUE(load->isCompleted()) << c.name << ": " << load->errorMessage();
        ExpectAll(c, true, "ASYNC", before);
        EXPECT_EQ(root.directReferenceCount, 1) << c.name;
        auto release = root.UnloadAsync(root.guid);
        Scheduler().EnqueueOperation(release, false);
        Drain(release);
        EXPECT_TRUE(release->isCompleted()) << c.name;
        ExpectAll(c, false, "ASYNC", {});

        // The lane is free: an unrelated load still runs to its end.
        auto other = Asset("gU").LoadAsync<Object>("gU");
        Scheduler().EnqueueOperation(other, false);
        Drain(other);
        EXPECT_TRUE(other->isCompleted()) << c.name;
        EXPECT_EQ(Scheduler().currentOperation(), nullptr) << c.name;
        Asset("gU").Unload("gU");
    }
}

// Catches a cycle half released and loaded again holding itself for good: B is
// loaded first (A comes as its dependency), A is loaded as well, B is released,
// then A is asked for again (its dependency B is loaded anew under A) and
// released: nothing may stay loaded.
TEST_F(ZubDependencyCycle, AHalfReleasedCycleLoadedAgainIsReleasedWhole) {
    const CycleCase c{"A->B->A", {{"A", {"B"}}, {"B", {"A"}}}, "A"};
    BuildCase(c);
    ZubAssetInfo& a = Asset("gA");
    ZubAssetInfo& b = Asset("gB");
    b.Load(b.guid);
    a.Load(a.guid);
    b.Unload(b.guid);
    EXPECT_TRUE(a.hasLoaded());
    auto again = a.LoadAsync<Object>(a.guid);
    again->Run();
    ASSERT_TRUE(again->isCompleted());
    EXPECT_TRUE(b.hasLoaded());
    a.Unload(a.guid);
    a.Unload(a.guid);
    ExpectAll(c, false, "SYNC", {});
}

}  // namespace
}  // namespace qor
