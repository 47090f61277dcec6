/*
 * Builds small object trees in a scene, copies or plays them, and checks the result through the
 * public state of the components. The copying test follows one path: clone the components, point
 * references inside the tree at their copies, then run the creation callbacks, which Holder notes
 * in a log. The other tests cover particle systems that pass calls down the hierarchy, and
 * animation states and animator parameters addressed by name. Each test gets its own scene from
 * the fixture.
 */
#include "platform/engine/assets/instantiate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/base/engine_log.h"
#include "platform/engine/core/animation.h"
#include "platform/engine/core/animator.h"
#include "platform/engine/core/scene.h"
#include "platform/engine/render/particle_system.h"
#include "platform/engine/render/render_objects.h"

namespace qor::engine {
namespace {

// A behaviour that refers to a renderer (inside the template) and a material (an
// asset outside it), and notes what it sees when it is created.
class Holder final : public Behaviour {
public:
    // The copy constructor takes over every field as it is, so a fresh clone still refers to the
    // template's renderer until RemapReferences has run. The log pointer is copied too, which is
    // why a copy reports into the same list as its template.
    std::shared_ptr<Component> Clone() const override { return std::make_shared<Holder>(*this); }
    // Only references that may point into the copied tree are handed to the remap. The material is
    // left out and so stays shared with the template.
    void RemapReferences(const ObjectRemap& remap) override { remap(renderer); }
    Handle<MeshRenderer> renderer;
    Handle<Material> material;
    std::vector<std::string>* log = nullptr;

protected:
    void OnCreated() override {
        // Reads through the renderer handle on purpose: the entry shows that the reference and the
        // object behind it are already usable when the callback runs.
        if (log) log->push_back("created, renderer on " + (renderer ? renderer->gameObject().name() : "none"));
    }
    void OnEnabled() override {
        if (log) log->push_back("enabled");
    }
};

// A kind without Clone: not copied.
class Unclonable final : public Component {};

class InstantiateTest : public ::testing::Test {
protected:
    Scene scene{"Templates"};
};

// Catches a copy that shares its inner references with the template, loses the
// hierarchy or its values, or runs callbacks on a half-made copy.
TEST_F(InstantiateTest, CopiesTheHierarchyWithInnerReferencesRemapped) {
    Handle<GameObject> root = scene.CreateObject("effect");
    Handle<GameObject> child = scene.CreateObject("glow");
    Handle<GameObject> hidden = scene.CreateObject("spare");
    child->transform().SetParent(&root->transform(), false);
    hidden->transform().SetParent(&child->transform(), false);
    hidden->SetActive(false);
    child->transform().SetLocalPosition({1.0f, 2.0f, 3.0f});
    root->transform().SetLocalScale({2.0f, 2.0f, 2.0f});
    child->SetLayer(5);
    Handle<Material> material = Handle<Material>::Make("mat");
    Handle<MeshRenderer> renderer = child->AddComponent<MeshRenderer>();
    renderer->sharedMaterial = material;
    renderer->sortingOrder = 7;
    child->AddComponent<Unclonable>();
    std::vector<std::string> log;
    Handle<Holder> holder = root->AddComponent<Holder>();
    holder->renderer = renderer;
    holder->material = material;
    // The log is attached only after the template's own holder has been added, so the entries
    // checked below come from the copy's callbacks.
    log.clear();
    holder->log = &log;

    // "(Clone)" is added to the root's name only; the children keep theirs. The copy has no parent
    // and an instance id of its own.
    Handle<GameObject> copy = Instantiate(*root);
    EXPECT_EQ(copy->name(), "effect(Clone)");
    EXPECT_EQ(copy->transform().parent(), nullptr);
    EXPECT_TRUE(copy->activeInHierarchy());
    EXPECT_EQ(copy->transform().localScale(), (Vector3{2.0f, 2.0f, 2.0f}));
    ASSERT_EQ(copy->transform().childCount(), 1u);
    GameObject& copiedChild = copy->transform().GetChild(0).gameObject();
    EXPECT_EQ(copiedChild.name(), "glow");
    EXPECT_EQ(copiedChild.layer(), 5);
    EXPECT_EQ(copiedChild.transform().localPosition(), (Vector3{1.0f, 2.0f, 3.0f}));
    ASSERT_EQ(copiedChild.transform().childCount(), 1u);
    EXPECT_FALSE(copiedChild.transform().GetChild(0).gameObject().activeSelf());
    EXPECT_EQ(copiedChild.GetComponent<Unclonable>(), nullptr);

    Handle<MeshRenderer> copiedRenderer = copiedChild.GetComponent<MeshRenderer>();
    ASSERT_NE(copiedRenderer, nullptr);
    EXPECT_NE(copiedRenderer, renderer);
    EXPECT_EQ(copiedRenderer->sortingOrder, 7);
    EXPECT_EQ(copiedRenderer->sharedMaterial, material) << "assets are shared, not copied";
    Handle<Holder> copiedHolder = copy->GetComponent<Holder>();
    ASSERT_NE(copiedHolder, nullptr);
    // This comparison is what proves the remap. The log text below cannot, because the template's
    // child and the copied child are both named "glow".
    EXPECT_EQ(copiedHolder->renderer, copiedRenderer);
    EXPECT_EQ(holder->renderer, renderer) << "the template keeps its own";
    EXPECT_EQ(log, (std::vector<std::string>{"created, renderer on glow", "enabled"}));
    EXPECT_NE(copy->instanceId(), root->instanceId());

    // The copy takes over the inactive state, so its callbacks are held back. Its holder has the
    // same log pointer, so any callback that did run would show up in the list.
    root->SetActive(false);
    log.clear();
    Handle<GameObject> inactive = Instantiate(*root);
    EXPECT_FALSE(inactive->activeSelf());
    EXPECT_TRUE(log.empty()) << "an inactive copy is not created yet";
    DestroyImmediate(inactive);
    // A destroyed object cannot serve as a template; the attempt ends in an exception and not in
    // an empty copy.
    EXPECT_THROW(Instantiate(*inactive), MissingObjectError);
}

// Catches "with children" reaching only the system itself, or a stop that clears
// particles when only emission should end.
TEST_F(InstantiateTest, ParticleSystemsActWithTheirChildren) {
    Handle<GameObject> root = scene.CreateObject("fx");
    Handle<GameObject> child = scene.CreateObject("sparks");
    child->transform().SetParent(&root->transform(), false);
    Handle<ParticleSystem> top = root->AddComponent<ParticleSystem>();
    Handle<ParticleSystem> sparks = child->AddComponent<ParticleSystem>();

    // The first argument of these calls decides whether child systems follow. False comes first,
    // so the child's later change can only stem from the call with true.
    top->Play(false);
    EXPECT_TRUE(top->isPlaying());
    EXPECT_FALSE(sparks->isPlaying());
    top->Play(true);
    EXPECT_TRUE(sparks->isPlaying());
    top->Pause(true);
    EXPECT_TRUE(sparks->isPaused());
    // Stopped and still having particles is a valid state: this mode ends emission only, and the
    // clearing mode below also removes what was emitted.
    top->Stop(true, ParticleSystemStopBehavior::StopEmitting);
    EXPECT_TRUE(sparks->isStopped());
    EXPECT_FALSE(sparks->isEmitting());
    EXPECT_TRUE(sparks->hasParticles()) << "emitted particles live on";
    top->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(sparks->hasParticles());
    // The start time of 0.5 makes the restart visible. With restart the time becomes 0 + 2 = 2 and
    // not 2.5; without it the next call goes on to 2 + 1 = 3. Simulating leaves the system paused.
    sparks->time = 0.5f;
    top->Simulate(2.0f, true, true);
    EXPECT_EQ(sparks->time, 2.0f);
    top->Simulate(1.0f, true, false);
    EXPECT_EQ(sparks->time, 3.0f);
    EXPECT_TRUE(sparks->isPaused());
}

// Catches states that are not found by name, a Play that leaves others running,
// auto-play that ignores its switch, and parameters of the wrong kind being set.
TEST_F(InstantiateTest, AnimationStatesAndAnimatorParameters) {
    Handle<GameObject> go = scene.CreateObject("door");
    Handle<AnimationClip> open = Handle<AnimationClip>::Make("open");
    // Length and wrap mode are set on the clip before it is added, and the state created for it is
    // expected to show both.
    open->length = 2.0f;
    open->wrapMode = WrapMode::PingPong;
    Handle<AnimationClip> shut = Handle<AnimationClip>::Make("shut");
    Handle<Animation> animation = go->AddComponent<Animation>();
    animation->AddClip(open, "open");
    animation->AddClip(shut, "shut");
    animation->clip = open;
    ASSERT_NE(animation->GetState("open"), nullptr);
    EXPECT_EQ(animation->GetState("open")->length(), 2.0f);
    EXPECT_EQ(animation->GetState("open")->wrapMode, WrapMode::PingPong);
    EXPECT_EQ(animation->GetState("missing"), nullptr);
    EXPECT_FALSE(animation->Play("missing"));
    EXPECT_TRUE(animation->Play("shut"));
    // Without a name, Play takes the default clip, here "open", and switches off "shut", which the
    // line before had started.
    EXPECT_TRUE(animation->Play());
    EXPECT_TRUE(animation->GetState("open")->enabled);
    EXPECT_FALSE(animation->GetState("shut")->enabled);
    // Sample has to come before Stop, since Stop rewinds the state to 0. The recorded entry keeps
    // the name, the time 0.5 and the weight 1 from the moment of sampling.
    animation->GetState("open")->time = 0.5f;
    animation->Sample();
    animation->Stop();
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_EQ(animation->GetState("open")->time, 0.0f);
    ASSERT_EQ(animation->samples().size(), 1u);
    EXPECT_EQ(animation->samples()[0], (std::vector<Animation::SampledState>{{"open", 0.5f, 1.0f}}));

    // Auto-play at start, only when switched on.
    for (const bool automatic : {true, false}) {
        Handle<GameObject> other = scene.CreateObject("auto");
        Handle<Animation> a = other->AddComponent<Animation>();
        a->AddClip(open, "open");
        a->clip = open;
        a->playAutomatically = automatic;
        // Auto-play happens in the frame update, not in AddComponent, so the clip and the switch
        // can still be set after the component was added.
        scene.FrameUpdate();
        EXPECT_EQ(a->isPlaying(), automatic);
    }

    Handle<Animator> animator = go->AddComponent<Animator>();
    animator->AddParameter("speed", AnimatorControllerParameterType::Float);
    animator->AddParameter("stage", AnimatorControllerParameterType::Int);
    animator->AddParameter("open", AnimatorControllerParameterType::Bool);
    animator->AddParameter("hit", AnimatorControllerParameterType::Trigger);
    animator->SetFloat("speed", 0.5f);
    // 16777217 is 2^24 + 1, the first positive integer a 32-bit float cannot hold; stored as a
    // float it would come back as 16777216.
    animator->SetInteger("stage", 16777217);
    animator->SetBool("open", true);
    animator->SetTrigger("hit");
    EXPECT_EQ(animator->GetFloat("speed"), 0.5f);
    EXPECT_EQ(animator->GetInteger("stage"), 16777217) << "an integer is not kept as a float";
    EXPECT_TRUE(animator->GetBool("open"));
    EXPECT_TRUE(animator->GetTrigger("hit"));
    animator->ResetTrigger("hit");
    EXPECT_FALSE(animator->GetTrigger("hit"));
    // The capture must exist before the two bad calls. A parameter of another kind gets the same
    // warning as a missing one, and the stored value stays at 0.5.
    LogCapture capture;
    animator->SetBool("speed", true);
    animator->SetFloat("missing", 1.0f);
    EXPECT_EQ(capture.Count(LogSeverity::Warning, "Parameter 'speed' does not exist."), 1u);
    EXPECT_EQ(capture.Count(LogSeverity::Warning, "Parameter 'missing' does not exist."), 1u);
    EXPECT_EQ(animator->GetFloat("speed"), 0.5f);
}

}  // namespace
}  // namespace qor::engine
