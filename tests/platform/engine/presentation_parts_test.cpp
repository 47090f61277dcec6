// The engine parts the game's scene behaviours drive: animator states with their
// behaviours, the seeded random, per-renderer materials, clip state time and lines.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/assets/instantiate.h"
#include "platform/engine/base/engine_error.h"
#include "platform/engine/base/random.h"
#include "platform/engine/core/animation.h"
#include "platform/engine/core/animator.h"
#include "platform/engine/core/scene.h"
#include "platform/engine/render/line_renderer.h"
#include "platform/engine/render/render_objects.h"

namespace qor::engine {
namespace {

// Writes each call into a shared journal as "<tag>:<call>".
class Journal final : public StateMachineBehaviour {
public:
    Journal(std::string tag, std::shared_ptr<std::vector<std::string>> out, std::string triggerOnUpdate = {})
        : tag_(std::move(tag)), out_(std::move(out)), trigger_(std::move(triggerOnUpdate)) {}
    std::unique_ptr<StateMachineBehaviour> Clone() const override { return std::make_unique<Journal>(*this); }
    void OnStateEnter(Animator&) override { out_->push_back(tag_ + ":enter"); }
    void OnStateUpdate(Animator& animator) override {
        out_->push_back(tag_ + ":update");
        if (!trigger_.empty()) animator.SetTrigger(trigger_);
    }
    void OnStateExit(Animator&) override { out_->push_back(tag_ + ":exit"); }

private:
    std::string tag_;
    std::shared_ptr<std::vector<std::string>> out_;
    std::string trigger_;
};

// Catches a trigger not consumed by its transition, a transition taken from the
// wrong state, or enter/update/exit in the wrong order.
TEST(AnimatorStatesTest, TriggersMoveBetweenStatesCallingBehaviours) {
    Scene scene;
    auto journal = std::make_shared<std::vector<std::string>>();
    Animator& animator = *scene.CreateObject("plane")->AddComponent<Animator>();
    animator.AddParameter("Go", AnimatorControllerParameterType::Trigger);
    animator.AddParameter("Back", AnimatorControllerParameterType::Trigger);
    animator.AddStateBehaviour("Idle", std::make_unique<Journal>("idle", journal));
    animator.AddStateBehaviour("Fly", std::make_unique<Journal>("fly", journal, "Back"));
    animator.AddTransition("Idle", "Go", "Fly");
    animator.AddTransition("Fly", "Back", "Idle");
    animator.SetTrigger("Back");  // no transition from Idle on it: stays set
    animator.UpdateStates();
    EXPECT_EQ(animator.currentState(), "Idle");
    animator.SetTrigger("Go");
    animator.UpdateStates();
    EXPECT_EQ(animator.currentState(), "Fly");
    EXPECT_FALSE(animator.GetTrigger("Go"));
    animator.UpdateStates();
    EXPECT_EQ(animator.currentState(), "Idle");
    const std::vector<std::string> expected{"idle:enter", "idle:update", "idle:exit",  "fly:enter",
                                            "fly:update", "fly:exit",    "idle:enter", "idle:update"};
    EXPECT_EQ(*journal, expected);
}

// Catches copies sharing their state behaviours with the original.
TEST(AnimatorStatesTest, CopiesGetTheirOwnBehaviours) {
    Scene scene;
    auto journal = std::make_shared<std::vector<std::string>>();
    auto go = scene.CreateObject("plane");
    go->AddComponent<Animator>()->AddStateBehaviour("Idle", std::make_unique<Journal>("a", journal));
    Handle<GameObject> copy = Instantiate(*go);
    Animator& copied = *copy->GetComponent<Animator>();
    copied.UpdateStates();
    EXPECT_EQ(copied.currentState(), "Idle");
    EXPECT_EQ(go->GetComponent<Animator>()->currentState(), "");
}

// Catches a seed not restarting the sequence, or ranges leaving their bounds.
TEST(RandomTest, SeededSequencesRepeatWithinBounds) {
    auto draw = [] {
        std::vector<int> out;
        for (int i = 0; i < 64; ++i) out.push_back(Random::Range(2, 9));
        return out;
    };
    Random::InitState(42);
    const std::vector<int> first = draw();
    Random::InitState(42);
    EXPECT_EQ(draw(), first);
    for (const int v : first) {
        EXPECT_GE(v, 2);
        EXPECT_LT(v, 9);
    }
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 3), 5);
    for (int i = 0; i < 64; ++i) {
        const float f = Random::value();
        EXPECT_GE(f, 0.0f);
        EXPECT_LE(f, 1.0f);
    }
}

// Catches own materials shared with the template's, or made anew on each call.
TEST(RendererMaterialsTest, OwnMaterialsAreMadeOnceAndDrawn) {
    Scene scene;
    MeshRenderer& renderer = *scene.CreateObject("wall")->AddComponent<MeshRenderer>();
    const std::vector<Handle<Material>> shared{Material::WithShader("Vexa/Lit"), Material::WithShader("Vexa/Lit")};
    renderer.SetSharedMaterials(shared);
    const std::vector<Handle<Material>> own = renderer.ownMaterials();
    ASSERT_EQ(own.size(), 2u);
    EXPECT_FALSE(own[0] == shared[0]);
    EXPECT_EQ(own[0]->shaderName, "Vexa/Lit");
    own[0]->SetOverrideTag("RenderType", "Transparent");
    EXPECT_EQ(shared[0]->GetTag("RenderType", true, "Opaque"), "Opaque");
    EXPECT_EQ(renderer.ownMaterials(), own);
    EXPECT_EQ(renderer.sharedMaterials(), own);
}

// Catches normalised time ignoring the clip length, and line indices unchecked.
TEST(ClipAndLineTest, NormalisedTimeAndLineBounds) {
    AnimationState state;
    state.clip = Handle<AnimationClip>::Make("c");
    state.clip->length = 4.0f;
    state.SetNormalizedTime(0.25f);
    EXPECT_FLOAT_EQ(state.time, 1.0f);
    EXPECT_FLOAT_EQ(state.normalizedTime(), 0.25f);
    state.clip->length = 0.0f;
    EXPECT_FLOAT_EQ(state.normalizedTime(), 0.0f);

    Scene scene;
    LineRenderer& line = *scene.CreateObject("line")->AddComponent<LineRenderer>();
    line.SetPositionCount(-3);
    EXPECT_EQ(line.positionCount(), 0);
    line.SetPositionCount(2);
    line.SetPosition(1, {1.0f, 2.0f, 3.0f});
    EXPECT_EQ(line.GetPosition(1), (Vector3{1.0f, 2.0f, 3.0f}));
    EXPECT_THROW(line.SetPosition(2, {}), EngineArgumentError);
    EXPECT_THROW(line.GetPosition(-1), EngineArgumentError);
}

}  // namespace
}  // namespace qor::engine
