/*
 * Tests the object model of a scene: handles, typed component lookups, behaviour callbacks, scene
 * lifetime and transforms. Most tests run on a Fixture, whose manual clock and loop advance one
 * frame per Tick, so nothing depends on real time. Recorder behaviours append each callback to a
 * shared log, and the lifecycle and scene tests compare that log with the exact order expected.
 * The cached lookup and placement tests instead change objects step by step and check that kept
 * answers and the static change counter follow.
 */
#include "platform/engine/core/scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/base/clock.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/render/render_objects.h"

namespace qor::engine {
namespace {

using Log = std::vector<std::string>;

// Turns callbacks into log entries and lets a test act from inside an update or a destroy. The log
// is borrowed, so it must outlive the behaviour, including the callbacks made while its scene
// ends.
class Recorder : public Behaviour {
public:
    explicit Recorder(Log* log, std::string tag = "r") : log_(log), tag_(std::move(tag)) {}
    std::function<void()> onUpdate;
    std::function<void()> onDestroyed;

protected:
    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override {
        // Noted before the hook runs, so the entry is there even when the hook throws or destroys
        // the object.
        Note("update");
        if (onUpdate) onUpdate();
    }
    void OnLateUpdate() override { Note("late"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override {
        Note("destroyed");
        if (onDestroyed) onDestroyed();
    }

private:
    // Joins tag and call with a dot: tag "a" and "start" give "a.start".
    void Note(const char* what) { log_->push_back(tag_ + "." + what); }
    Log* log_;
    std::string tag_;
};

class Marker : public Component {};
// Derives from Component and not from Marker, so a lookup for Marker does not match it.
class SubMarker : public Component {};

// Members end in reverse order, so the scene goes first, while the loop and clock it was built on
// still exist.
struct Fixture {
    Log log;  // outlives the scene, whose end still calls behaviours
    ManualClock clock;
    HostLoop loop{clock};
    Scene scene{"Main", &loop};
    // One call is one frame: the clock moves by 0.01 and the loop then runs once.
    void Tick() {
        clock.Advance(0.01);
        loop.Tick();
    }
};

// A destroyed object must read as none everywhere, and never be usable.
TEST(HandleTest, DestroyedComparesEqualToNone) {
    Fixture f;
    Handle<GameObject> a = f.scene.CreateObject("a");
    Handle<GameObject> b = f.scene.CreateObject("b");
    // A handle to the base type refers to the same object, so ending the object through one handle
    // must show in the other.
    Handle<Object> asObject = a;
    EXPECT_TRUE(a != nullptr);
    EXPECT_TRUE(asObject == a);
    EXPECT_FALSE(a == b);
    EXPECT_EQ(a->name(), "a");
    EXPECT_EQ(asObject.As<GameObject>().get(), a.get());
    // The cast goes by the real type: a game object is not a transform, so the result is none.
    EXPECT_EQ(asObject.As<Transform>(), nullptr);

    DestroyImmediate(a);
    EXPECT_TRUE(a == nullptr);
    EXPECT_FALSE(static_cast<bool>(asObject));
    EXPECT_EQ(a.get(), nullptr);
    EXPECT_THROW(a->name(), MissingObjectError);
    EXPECT_NE(a.shared(), nullptr);  // the memory is still held: no dangling
    DestroyImmediate(b);
    // They compared unequal while alive; once both are ended, each equals none and so they equal
    // each other.
    EXPECT_TRUE(a == b);  // both are none
    Handle<Mesh> none;
    EXPECT_THROW(*none, MissingObjectError);
    auto m1 = Handle<Mesh>::Make("m1");
    auto m2 = Handle<Mesh>::Make("m2");
    EXPECT_LT(m1->instanceId(), m2->instanceId());
}

// Lookups by type must see derived types, skip ended components, and never end
// the transform apart from its object.
TEST(GameObjectTest, TypedComponents) {
    Fixture f;
    Handle<GameObject> go = f.scene.CreateObject("go");
    // The one component of a new object is its transform.
    EXPECT_EQ(go->components().size(), 1u);
    EXPECT_EQ(go->GetComponent<Transform>().get(), &go->transform());
    EXPECT_EQ(go->GetComponent<Marker>(), nullptr);

    Handle<Marker> m = go->AddComponent<Marker>();
    EXPECT_EQ(go->GetOrAddComponent<Marker>(), m);
    Handle<Camera> cam = go->GetOrAddComponent<Camera>();
    // The transform is a Component too and comes first, so asking for the base type finds it
    // before the marker and the camera.
    EXPECT_EQ(go->GetComponent<Component>().get(), &go->transform());
    EXPECT_EQ(go->GetComponents<Component>().size(), 3u);
    EXPECT_EQ(&m->gameObject(), go.get());
    EXPECT_EQ(m->LogContextName(), "go");

    EXPECT_TRUE(go->RemoveComponent<Marker>());
    EXPECT_EQ(m, nullptr);
    // Access through a handle to an ended component throws, although the handle still exists.
    EXPECT_THROW(m->gameObject(), MissingObjectError);
    EXPECT_FALSE(go->RemoveComponent<Marker>());
    EXPECT_FALSE(go->RemoveComponent<SubMarker>());
    // Refused with an error, unlike the absent marker above, which just gives false.
    EXPECT_THROW(go->RemoveComponent<Transform>(), EngineError);

    // End of frame destroy: still there until the frame ends.
    Destroy(cam);
    EXPECT_NE(go->GetComponent<Camera>(), nullptr);
    f.Tick();
    EXPECT_EQ(go->GetComponent<Camera>(), nullptr);
    EXPECT_EQ(cam, nullptr);

    // The values 32 and -1 are refused, while 5 below is accepted.
    EXPECT_THROW(go->SetLayer(32), EngineError);
    EXPECT_THROW(go->SetLayer(-1), EngineError);
    go->SetLayer(5);
    EXPECT_EQ(go->layer(), 5);
    EXPECT_EQ(go->tag(), "Untagged");
    go->SetTag("Player");
    EXPECT_TRUE(go->CompareTag("Player"));

    DestroyImmediate(go);
    EXPECT_THROW(go->AddComponent<Marker>(), MissingObjectError);
}

// The cached lookup keeps its list only while no component anywhere changes:
// it must see added components, drop ended ones, tell behaviours apart, and
// survive a lookup of another type from inside its own walk.
TEST(GameObjectTest, CachedLookupsFollowChanges) {
    Fixture f;
    Handle<GameObject> go = f.scene.CreateObject("go");
    // Collects the addresses of markers and behaviours in walk order. The transform is neither, so
    // it is left out, and the lists below hold only what the test added.
    const auto markers = [&go] {
        std::vector<const Component*> seen;
        go->ForEachComponentCached<Component>([&](Component& c, const Behaviour* b) {
            if (dynamic_cast<Marker*>(&c) != nullptr || b != nullptr) seen.push_back(&c);
        });
        return seen;
    };
    EXPECT_EQ(go->GetComponentCached<Marker>(), nullptr);
    Handle<Marker> m = go->AddComponent<Marker>();
    EXPECT_EQ(go->GetComponentCached<Marker>(), m.get());
    Handle<Recorder> r = go->AddComponent<Recorder>(&f.log);
    EXPECT_EQ(markers(), (std::vector<const Component*>{m.get(), r.get()}));
    const Behaviour* seenBehaviour = nullptr;
    go->ForEachComponentCached<Recorder>([&](Recorder&, const Behaviour* b) { seenBehaviour = b; });
    // The second argument is the component itself seen as a behaviour, and null for a component
    // that is none.
    EXPECT_EQ(seenBehaviour, r.get());

    // Another object's change also refreshes the list.
    Handle<GameObject> other = f.scene.CreateObject("other");
    other->AddComponent<Marker>();
    EXPECT_EQ(go->GetComponentCached<Marker>(), m.get());

    Destroy(r);
    f.Tick();
    // The recorder was still attached until the frame ended, so the list can only drop it after
    // the tick.
    EXPECT_EQ(markers(), (std::vector<const Component*>{m.get()}));
    go->RemoveComponent<Marker>();
    EXPECT_EQ(go->GetComponentCached<Marker>(), nullptr);

    go->AddComponent<Marker>();
    go->AddComponent<Marker>();
    int walked = 0;
    go->ForEachComponentCached<Marker>([&](Marker&, const Behaviour*) {
        // Counted before the nested lookups, so a walk cut short or repeated by them would give a
        // total other than 2.
        ++walked;
        // New entries for other types while the walk still reads its own.
        EXPECT_NE(go->GetComponentCached<Transform>(), nullptr);
        EXPECT_EQ(go->GetComponentCached<Camera>(), nullptr);
        EXPECT_EQ(go->GetComponentCached<SubMarker>(), nullptr);
    });
    EXPECT_EQ(walked, 2);
}

// Each number makes a separate component type, which gives the test many types without writing
// them out.
template <int N>
class Tagged : public Component {};

// Asks for the types in order from 0 up, as a braced list is evaluated left to right. Element N of
// the result tells whether Tagged<N> was found.
template <int... N>
std::vector<bool> FoundTagged(const GameObject& go, std::integer_sequence<int, N...>) {
    return {(go.GetComponentCached<Tagged<N>>() != nullptr)...};
}

// Catches a kept lookup answered from another type's or another object's
// entry: objects ask the same types in different orders, and more types
// are asked than the direct table holds.
TEST(GameObjectTest, CachedLookupsKeepTypesAndObjectsApart) {
    Fixture f;
    Handle<GameObject> a = f.scene.CreateObject("a");
    Handle<GameObject> b = f.scene.CreateObject("b");
    Handle<Marker> m = a->AddComponent<Marker>();
    Handle<Camera> cam = b->AddComponent<Camera>();
    // The first object asks for the marker before the camera and the second the other way round,
    // so an entry matched by position instead of type would give a wrong answer.
    EXPECT_EQ(a->GetComponentCached<Marker>(), m.get());
    EXPECT_EQ(a->GetComponentCached<Camera>(), nullptr);
    EXPECT_EQ(b->GetComponentCached<Camera>(), cam.get());
    EXPECT_EQ(b->GetComponentCached<Marker>(), nullptr);
    // Asked again, now from the kept entries.
    EXPECT_EQ(b->GetComponentCached<Marker>(), nullptr);
    EXPECT_EQ(a->GetComponentCached<Camera>(), nullptr);
    EXPECT_EQ(a->GetComponentCached<Marker>(), m.get());

    constexpr int kTypes = 48;
    using Tags = std::make_integer_sequence<int, kTypes>;
    // Only the first and last of the 48 types are present, so exactly elements 0 and 47 must be
    // true.
    a->AddComponent<Tagged<0>>();
    a->AddComponent<Tagged<kTypes - 1>>();
    std::vector<bool> expected(kTypes, false);
    expected.front() = expected.back() = true;
    EXPECT_EQ(FoundTagged(*a, Tags{}), expected);
    // Repeated without a change in between, so that kept answers are checked as well as fresh
    // ones.
    EXPECT_EQ(FoundTagged(*a, Tags{}), expected);
    EXPECT_EQ(FoundTagged(*b, Tags{}), std::vector<bool>(kTypes, false));
    // The second object had no tags when asked before. The new one, number 46, must replace that
    // kept "not found" and must not appear for its neighbours.
    b->AddComponent<Tagged<kTypes - 2>>();
    expected.assign(kTypes, false);
    expected[kTypes - 2] = true;
    EXPECT_EQ(FoundTagged(*b, Tags{}), expected);
    EXPECT_EQ(b->GetComponentCached<Camera>(), cam.get());
}

// The lifecycle order is what behaviours rely on; each case is one story.
TEST(BehaviourTest, LifecycleOrder) {
    struct Case {
        const char* name;
        std::function<void(Fixture&)> run;
        Log expected;
    };
    // In the expected logs, "|" separates the stages of a story.
    const std::vector<Case> cases = {
        {"active object, two frames, destroyed now",
         [](Fixture& f) {
             auto go = f.scene.CreateObject("go");
             go->AddComponent<Recorder>(&f.log);
             f.Tick();
             f.Tick();
             DestroyImmediate(go);
         },
         {"r.created", "r.enabled", "r.start", "r.update", "r.late", "r.update", "r.late", "r.disabled",
          "r.destroyed"}},
        {"inactive object waits until activated",
         [](Fixture& f) {
             auto go = f.scene.CreateObject("go");
             go->SetActive(false);
             // Adding a behaviour to an inactive object calls nothing, not even OnCreated. That
             // waits for the activation below.
             go->AddComponent<Recorder>(&f.log);
             f.Tick();
             f.log.push_back("|");
             go->SetActive(true);
             f.Tick();
         },
         {"|", "r.created", "r.enabled", "r.start", "r.update", "r.late"}},
        {"disabled behaviour is created but not started",
         [](Fixture& f) {
             auto go = f.scene.CreateObject("go");
             auto r = go->AddComponent<Recorder>(&f.log);
             // Created and enabled were already called while the component was added, so this adds
             // "disabled". OnStart waits for a frame in which the behaviour is enabled, which is
             // why it appears only after the bar.
             r->SetEnabled(false);
             f.Tick();
             f.log.push_back("|");
             r->SetEnabled(true);
             f.Tick();
             r->SetEnabled(true);  // no change, no call
         },
         {"r.created", "r.enabled", "r.disabled", "|", "r.enabled", "r.start", "r.update", "r.late"}},
        {"parent activity reaches children that are active themselves",
         [](Fixture& f) {
             auto parent = f.scene.CreateObject("p");
             auto a = f.scene.CreateObject("a");
             auto b = f.scene.CreateObject("b");
             a->transform().SetParent(&parent->transform());
             b->transform().SetParent(&parent->transform());
             a->AddComponent<Recorder>(&f.log, "a");
             b->AddComponent<Recorder>(&f.log, "b");
             // This child is now inactive by its own flag, so switching the parent off and on must
             // bring calls for the other child only.
             b->SetActive(false);
             f.log.push_back("|");
             parent->SetActive(false);
             EXPECT_FALSE(a->activeInHierarchy());
             EXPECT_TRUE(a->activeSelf());
             parent->SetActive(true);
             f.log.push_back("|");
             b->transform().SetParent(nullptr);
             // OnCreated ran when the behaviour was added, so this activation brings only
             // "b.enabled".
             b->SetActive(true);
         },
         {"a.created", "a.enabled", "b.created", "b.enabled", "b.disabled", "|", "a.disabled", "a.enabled", "|",
          "b.enabled"}},
        {"destroy during update happens at the frame's end",
         [](Fixture& f) {
             auto go = f.scene.CreateObject("go");
             auto r = go->AddComponent<Recorder>(&f.log);
             // Destroy only marks the object here. The late update of the same frame still runs,
             // and disabled and destroyed follow at the frame's end.
             r->onUpdate = [go] { Destroy(go); };
             f.Tick();
             EXPECT_EQ(go, nullptr);
         },
         {"r.created", "r.enabled", "r.start", "r.update", "r.late", "r.disabled", "r.destroyed"}},
        {"added during an update starts next frame; a failing update does not stop the frame",
         [](Fixture& f) {
             auto go = f.scene.CreateObject("go");
             auto a = go->AddComponent<Recorder>(&f.log, "a");
             go->AddComponent<Recorder>(&f.log, "b");
             auto calls = std::make_shared<int>(0);
             // The first call adds a third behaviour and the second throws. The new one is created
             // and enabled in the middle of "a.update" but starts a frame later. After the throw,
             // "b.update" and even "a.late" still follow.
             a->onUpdate = [&f, go, calls] {
                 if ((*calls)++ > 0) throw std::runtime_error("boom");
                 go->AddComponent<Recorder>(&f.log, "c");
             };
             LogCapture capture;
             f.Tick();
             f.log.push_back("|");
             f.Tick();
             EXPECT_EQ(capture.Count(LogSeverity::Error, "boom"), 1u);
         },
         {"a.created", "a.enabled", "b.created", "b.enabled", "a.start", "b.start", "a.update",
          "c.created", "c.enabled", "b.update",  "a.late",    "b.late",  "|",       "c.start",
          "a.update",  "b.update",  "c.update",  "a.late",    "b.late",  "c.late"}},
        {"destroying a parent ends the children, disabled before destroyed",
         [](Fixture& f) {
             auto parent = f.scene.CreateObject("p");
             auto child = f.scene.CreateObject("c");
             child->transform().SetParent(&parent->transform());
             parent->AddComponent<Recorder>(&f.log, "p");
             auto c = child->AddComponent<Recorder>(&f.log, "c");
             auto other = f.scene.CreateObject("o");
             // Destroys an unrelated object in the middle of the teardown, so the scene's object
             // list changes while the parent's tree is being ended.
             c->onDestroyed = [other] { DestroyImmediate(other); };
             f.log.push_back("|");
             // The whole tree is disabled before the first destroyed call, so no behaviour is
             // destroyed while another in the tree is still enabled.
             DestroyImmediate(parent);
             EXPECT_EQ(child, nullptr);
             EXPECT_EQ(other, nullptr);
             EXPECT_TRUE(f.scene.objects().empty());
         },
         {"p.created", "p.enabled", "c.created", "c.enabled", "|", "p.disabled", "c.disabled", "p.destroyed",
          "c.destroyed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        c.run(f);
        // Compared while the fixture is still alive. Recorders left in the scene log further calls
        // when it ends, and those are not part of the story.
        EXPECT_EQ(f.log, c.expected);
    }
}

// Ending a scene must still run the destroy callbacks of what it holds.
TEST(SceneTest, LifetimeAndLookups) {
    Log log;
    ManualClock clock;
    HostLoop loop(clock);
    {
        Scene first("First", &loop);
        // Creating a scene makes it the active one. When it ends, the scene that was active before
        // takes over again, as the inner block shows.
        EXPECT_EQ(Scene::active(), &first);
        {
            // Given no loop, and yet created and enabled are called, as they come from adding the
            // component. No frame runs, so the log has no start.
            Scene second("Second");
            EXPECT_EQ(Scene::active(), &second);
            auto r = second.CreateObject("x")->AddComponent<Recorder>(&log);
            EXPECT_TRUE(r->isActiveAndEnabled());
        }
        EXPECT_EQ(log, (Log{"r.created", "r.enabled", "r.disabled", "r.destroyed"}));
        EXPECT_EQ(Scene::active(), &first);

        auto a = first.CreateObject("same");
        auto b = first.CreateObject("same");
        auto child = first.CreateObject("child");
        child->transform().SetParent(&b->transform());
        EXPECT_EQ(first.Find("same"), a);
        a->SetActive(false);
        // The search skips inactive objects and takes the next one with the same name.
        EXPECT_EQ(first.Find("same"), b);
        EXPECT_EQ(first.Find("nothing"), nullptr);
        // The two roots are the objects called "same", the inactive one included. The third object
        // sits under one of them.
        EXPECT_EQ(first.rootObjects().size(), 2u);
        EXPECT_EQ(first.objects().size(), 3u);

        Scene other("Other");
        auto stranger = other.CreateObject("s");
        // A parent must be in the same scene; moving a tree across scenes goes through MoveRoot.
        EXPECT_THROW(stranger->transform().SetParent(&b->transform()), EngineError);
    }
    EXPECT_EQ(Scene::active(), nullptr);
    // An asset with no scene ends at once.
    auto mesh = Handle<Mesh>::Make("m");
    Destroy(mesh);
    EXPECT_EQ(mesh, nullptr);
}

// Catches a moved tree that stays in or is ended with its old scene, a moved
// behaviour that starts again or updates twice in a frame, and moves of objects
// that cannot change scenes.
TEST(SceneTest, MoveRootCarriesTheTreeToAnotherScene) {
    Log log;
    ManualClock clock;
    HostLoop loop(clock);
    // Made before the other scene, so it is also the first to be walked in a frame.
    Scene keep("Keep", &loop);
    Handle<Recorder> moved;
    bool once = true;  // outlives the block: the update callback stays set
    {
        Scene level("Level", &loop);
        auto root = level.CreateObject("root");
        auto child = level.CreateObject("child");
        child->transform().SetParent(&root->transform());
        moved = root->AddComponent<Recorder>(&log, "root");
        child->AddComponent<Recorder>(&log, "child");
        loop.Tick();
        // Drops the created, enabled and start entries, so that a second start after the move
        // would stand out.
        log.clear();
        // Moved from inside its own update: the rest of the old scene's walk skips
        // the tree, and the new scene, listening first, has walked already.
        moved->onUpdate = [&] {
            // True only on the first call. Later calls leave the captured references alone, which
            // matters because the old scene and the root handle end with the block while this
            // callback lives on.
            if (std::exchange(once, false)) level.MoveRoot(*root, keep);
        };
        loop.Tick();
        // "child.update" is missing because the child left the old scene before its turn. The late
        // calls still come, once for each behaviour.
        EXPECT_EQ(log, (Log{"root.update", "root.late", "child.late"}));
        EXPECT_EQ(&root->scene(), &keep);
        EXPECT_EQ(&child->scene(), &keep);
        EXPECT_TRUE(level.objects().empty());
        EXPECT_EQ(keep.objects().size(), 2u);
        // Only a root of the scene it is called on can be moved: the child has a parent, and the
        // root below no longer belongs to the old scene.
        EXPECT_THROW(keep.MoveRoot(*child, level), EngineError);
        EXPECT_THROW(level.MoveRoot(*root, keep), EngineError);
        log.clear();
    }
    // The old scene's end leaves them be.
    EXPECT_TRUE(log.empty()) << log.front();
    ASSERT_TRUE(moved);
    loop.Tick();
    // A plain frame in the new scene: both behaviours update, and neither is created, enabled or
    // started again.
    EXPECT_EQ(log, (Log{"root.update", "child.update", "root.late", "child.late"}));
    Scene store(Scene::Storage{}, "Store");
    // A scene made for storage is refused as a destination.
    EXPECT_THROW(keep.MoveRoot(moved->gameObject(), store), EngineError);
}

// Allows an error below 0.0001 on each axis, as composed rotations and scales do not give exact
// floats.
bool Near(const Vector3& a, const Vector3& b) {
    return std::abs(a.x - b.x) < 1e-4f && std::abs(a.y - b.y) < 1e-4f && std::abs(a.z - b.z) < 1e-4f;
}

// World values must compose through every parent; reparenting keeps the world
// pose only when asked to.
TEST(TransformTest, HierarchyAndWorldValues) {
    Fixture f;
    auto root = f.scene.CreateObject("root");
    auto mid = f.scene.CreateObject("mid");
    auto leaf = f.scene.CreateObject("leaf");
    Transform& r = root->transform();
    Transform& m = mid->transform();
    Transform& l = leaf->transform();
    // The sine and cosine of 45 degrees, the half angle a quaternion needs for a turn of 90
    // degrees.
    const float s = std::sqrt(0.5f);
    r.SetLocalPosition({10, 0, 0});
    r.SetLocalRotation({0, 0, s, s});  // 90 degrees about z
    r.SetLocalScale({2, 2, 2});
    m.SetParent(&r, false);
    m.SetLocalPosition({1, 0, 0});
    l.SetParent(&m, false);
    l.SetLocalPosition({0, 1, 0});

    // Local (1, 0, 0) is scaled by 2 to (2, 0, 0), turned to (0, 2, 0) and moved by 10 along x,
    // giving (10, 2, 0).
    EXPECT_TRUE(Near(m.position(), {10, 2, 0}));
    // The leaf is at (1, 1, 0) in the root's space. Scaled to (2, 2, 0) and turned to (-2, 2, 0),
    // it ends at (8, 2, 0). The inverse for the root below gives (1, 1, 0) back.
    EXPECT_TRUE(Near(l.position(), {8, 2, 0}));
    EXPECT_TRUE(Near(l.lossyScale(), {2, 2, 2}));
    EXPECT_TRUE(Near(l.InverseTransformPoint(l.position()), {0, 0, 0}));
    EXPECT_TRUE(Near(r.InverseTransformPoint(l.position()), {1, 1, 0}));

    l.SetPosition({0, 0, 5});
    EXPECT_TRUE(Near(l.position(), {0, 0, 5}));

    // Keep the world pose when moving to the root.
    l.SetParent(nullptr);
    EXPECT_TRUE(Near(l.position(), {0, 0, 5}));
    // The parents' scale and quarter turn now have to be in the leaf's own local values, as no
    // parent supplies them any more.
    EXPECT_TRUE(Near(l.localScale(), {2, 2, 2}));
    const Quaternion q = l.localRotation();
    EXPECT_NEAR(q.z, s, 1e-5f);
    EXPECT_NEAR(q.w, s, 1e-5f);

    // Neither its own child nor itself may become the parent, since either would close a loop. The
    // refused calls leave the tree as it was, so the root still has one child.
    EXPECT_THROW(r.SetParent(&m), EngineError);
    EXPECT_THROW(r.SetParent(&r), EngineError);
    EXPECT_EQ(r.childCount(), 1u);
    EXPECT_EQ(r.Find("mid"), &m);
    // The leaf was detached above, so it is no longer found under this root.
    EXPECT_EQ(r.Find("leaf"), nullptr);
    EXPECT_THROW(r.GetChild(1), EngineError);
    EXPECT_TRUE(m.IsChildOf(r));
    EXPECT_FALSE(r.IsChildOf(m));
}

// Catches a placement write that leaves the counter alone (caches of world
// points would keep stale values) and an equal write that counts (they
// would never be kept).
TEST(TransformTest, PlacementCounterSeesRealChangesOnly) {
    Fixture f;
    auto parent = f.scene.CreateObject("parent");
    auto child = f.scene.CreateObject("child");
    Transform& p = parent->transform();
    Transform& t = child->transform();
    p.SetLocalPosition({4, 0, 0});
    t.SetParent(&p, false);
    const float s = std::sqrt(0.5f);
    using Write = std::function<void()>;
    // These helpers return a write to be run later, so building the table changes nothing. The
    // value is captured by copy because the parameter is gone by the time the write runs.
    const auto local = [&t](Vector3 v) -> Write { return [&t, v] { t.SetLocalPosition(v); }; };
    const auto turn = [&t](Quaternion q) -> Write { return [&t, q] { t.SetLocalRotation(q); }; };
    const auto scale = [&t](Vector3 v) -> Write { return [&t, v] { t.SetLocalScale(v); }; };
    const auto world = [&t](Vector3 v) -> Write { return [&t, v] { t.SetPosition(v); }; };
    const auto worldTurn = [&t](Quaternion q) -> Write { return [&t, q] { t.SetRotation(q); }; };
    struct Case {
        const char* what;
        Write write;
        bool counted;
    };
    // The cases share one transform and run in order, as each equal write repeats the value left
    // by the one before. With the parent at x = 4, the world position (0, 0, 0) becomes the local
    // position (-4, 0, 0).
    const Case cases[] = {
        {"position", local({1, 2, 3}), true},
        {"equal position", local({1, 2, 3}), false},
        {"rotation", turn({0, 0, s, s}), true},
        {"equal rotation", turn({0, 0, s, s}), false},
        {"scale", scale({2, 2, 2}), true},
        {"equal scale", scale({2, 2, 2}), false},
        {"world position", world({0, 0, 0}), true},
        {"equal world position", world({0, 0, 0}), false},
        {"world rotation", worldTurn({}), true},
        {"equal world rotation", worldTurn({}), false},
        {"parent's position",
         [&p] {
             p.SetLocalPosition({5, 0, 0});
         },
         true},
        {"parent", [&t] { t.SetParent(nullptr, false); }, true},
    };
    for (const Case& c : cases) {
        // The counter covers all transforms, so the parent's move counts too. Only whether it
        // changed is checked, not by how much.
        const std::uint64_t before = Transform::changeVersion();
        c.write();
        EXPECT_EQ(Transform::changeVersion() != before, c.counted) << c.what;
    }
    // Detaching without keeping the world pose leaves the local (-4, 0, 0) as it was, and without
    // a parent that is the world position.
    EXPECT_TRUE(Near(t.position(), {-4, 0, 0}));
}

}  // namespace
}  // namespace qor::engine
