#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/objects/qor_custom_text_mesh.h"
#include "foundation/util/qor_service.h"
#include "gui/toolkit/graphics/graphic.h"
#include "gui/toolkit/graphics/image.h"
#include "gui/toolkit/graphics/mask.h"
#include "gui/toolkit/graphics/text.h"
#include "gui/tween/colour_sections.h"
#include "gui/tween/mask_sections.h"
#include "gui/tween/move_section.h"
#include "gui/tween/signal_sections.h"
#include "gui/tween/transform_sections.h"
#include "platform/engine/canvas/canvas.h"
#include "platform/engine/canvas/interface_text_3d.h"
#include "platform/engine/canvas/rect_transform.h"
#include "platform/engine/core/euler.h"
#include "runtime/loop/qor_game.h"
#include "tween_fixture.h"

namespace qor {
namespace {

using engine::Vector2;
using engine::Vector3;
using EColor = engine::Color;

// The skeleton control of the game's interface, as far as the sections see it.
class Skeleton final : public engine::Behaviour, public IQorTweenSkeletonColor {
public:
    EColor skeletonColor() const override { return color; }
    void SetSkeletonColor(const EColor& c) override { color = c; }
    EColor color{1, 1, 1, 1};
};

class NameEvents final : public engine::Behaviour, public IQorTweenNameEvents {
public:
    void AddNameEvent(const std::string& name) override { names.push_back(name); }
    std::vector<std::string> names;
};

struct Sounds final : IQorSoundEvents {
    void PostEventById(std::uint32_t id, std::int64_t object) override { posted.emplace_back(id, object); }
    std::vector<std::pair<std::uint32_t, std::int64_t>> posted;
};

void ExpectNear(Vector2 a, Vector2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
}
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
}
void ExpectNear(EColor a, EColor b) {
    EXPECT_NEAR(a.r, b.r, 1e-3f);
    EXPECT_NEAR(a.g, b.g, 1e-3f);
    EXPECT_NEAR(a.b, b.b, 1e-3f);
    EXPECT_NEAR(a.a, b.a, 1e-3f);
}

class SectionKindsTest : public TweenFixture {
protected:
    // A section of the kind in animation "A", linear and one second long.
    template <class S>
    S& Add() {
        if (manager->animations.empty()) manager->animations.emplace_back().name = "A";
        auto s = std::make_unique<S>();
        if constexpr (std::is_base_of_v<QorTweenSection, S>) {
            s->ease = kLinear;
            s->duration = 1.0f;
        }
        S& ref = *s;
        manager->animations.front().sections.push_back(std::move(s));
        return ref;
    }
    void Play() { manager->PlayAnimation("A", 0.0f, false); }
    void Restart() {
        manager->Stop();
        manager->animations.clear();
    }
    engine::RectTransform& Rect() { return *go->GetOrAddComponent<engine::RectTransform>(); }
};

// Catches steps taken as fractions of the size at each step, and a stop that
// leaves the last size.
TEST_F(SectionKindsTest, SizeFactorsAreOfTheSizeAtGenerate) {
    Rect().SetSizeDelta({200, 100});
    UIWidthHeightPercent& single = Add<UIWidthHeightPercent>();
    single.to = {0.5f, 2.0f};
    Play();
    Frames(5, 0.25);
    ExpectNear(Rect().sizeDelta(), {100, 200});
    manager->Stop();
    ExpectNear(Rect().sizeDelta(), {200, 100});

    Restart();
    UIWidthHeightPercent& steps = Add<UIWidthHeightPercent>();
    steps.sequence = true;
    steps.sequenceData = {{{0.5f, kLinear}, {0.5f, 1.0f}}, {{0.5f, kLinear}, {2.0f, 2.0f}}};
    EXPECT_FLOAT_EQ(steps.GetSectionDuration(), 1.0f);
    Play();
    Frames(2, 0.25);
    ExpectNear(Rect().sizeDelta(), {100, 100});
    Frames(3, 0.25);
    ExpectNear(Rect().sizeDelta(), {400, 200});
}

// Catches the jump to point 0 made for Rotate and Scale (they keep their value
// through the delay) or missed for the size kinds.
TEST_F(SectionKindsTest, FromStepsJumpOnlyForTheKindsThatDo) {
    Rect().SetSizeDelta({10, 10});
    go->transform().SetLocalScale({1, 1, 1});
    Rotate& rotate = Add<Rotate>();
    Scale& scale = Add<Scale>();
    UIWidthHeight& size = Add<UIWidthHeight>();
    rotate.sequenceData = {{{1.0f, kLinear}, {0, 0, 90}}};
    scale.sequenceData = {{{1.0f, kLinear}, {3, 3, 3}}};
    size.sequenceData = {{{1.0f, kLinear}, {50, 60}}};
    for (QorTweenSection* s : std::initializer_list<QorTweenSection*>{&rotate, &scale, &size}) {
        s->delay = 0.5f;
        s->from = true;
    }
    rotate.sequence = scale.sequence = size.sequence = true;
    Play();
    ExpectNear(engine::EulerAngles(go->transform().localRotation()), {0, 0, 0});
    ExpectNear(go->transform().localScale(), {1, 1, 1});
    ExpectNear(Rect().sizeDelta(), {50, 60});
    Frames(2, 0.25);  // the delay is over: the steps start from point 0
    Frames(1, 0.25);
    ExpectNear(engine::EulerAngles(go->transform().localRotation()), {0, 0, 67.5f});
    ExpectNear(go->transform().localScale(), {2.5f, 2.5f, 2.5f});
    ExpectNear(Rect().sizeDelta(), {40, 47.5f});
    manager->Stop();
    ExpectNear(go->transform().localScale(), {1, 1, 1});
    ExpectNear(Rect().sizeDelta(), {10, 10});
}

TEST_F(SectionKindsTest, EmptyStepListsPlayNothing) {
    Scale& scale = Add<Scale>();
    scale.sequence = true;
    scale.delay = 0.4f;
    EXPECT_FLOAT_EQ(scale.GetSectionDuration(), 0.4f);
    Play();
    EXPECT_TRUE(scale.GetTween().empty());
    EXPECT_EQ(tweens.aliveCount(), 0);
}

// Catches a colour sequence without its hold on step 0's colour, or one that
// lets the relative flag turn its absolute steps into offsets.
TEST_F(SectionKindsTest, ColourStepsOnASkeletonHoldThenRun) {
    auto skeleton = go->AddComponent<Skeleton>();
    skeleton->color = {0, 0, 0, 1};
    Color& c = Add<Color>();
    c.sequence = true;
    c.relative = true;
    c.delay = 0.5f;
    c.sequenceData = {{{1.0f, kLinear}, {1, 0, 0, 1}}, {{1.0f, kLinear}, {0, 0, 1, 1}}};
    Play();
    Frames(1, 0.25);
    ExpectNear(skeleton->color, {1, 0, 0, 1});  // held through the delay
    Frames(1, 0.25);
    Frames(2, 0.25);
    ExpectNear(skeleton->color, {1, 0, 0, 1});  // step 0 runs from its colour to itself
    Frames(4, 0.25);
    ExpectNear(skeleton->color, {0.5f, 0, 0.5f, 1});
    manager->Stop();
    ExpectNear(skeleton->color, {0, 0, 0, 1});

    // With "from" the colour is set at once and ends where it was.
    Restart();
    Color& f = Add<Color>();
    f.sequence = f.from = true;
    f.sequenceData = {{{1.0f, kLinear}, {1, 1, 1, 1}}};
    Play();
    ExpectNear(skeleton->color, {1, 1, 1, 1});
    Frames(5, 0.25);
    ExpectNear(skeleton->color, {0, 0, 0, 1});
}

// Catches a fade that takes the wrong component of several, loses colour
// channels, or restores into the wrong place.
TEST_F(SectionKindsTest, FadeTakesTheFirstComponentOfItsOrder) {
    auto group = go->AddComponent<engine::CanvasGroup>();
    auto text = go->AddComponent<engine::InterfaceText3D>();
    Fade& fade = Add<Fade>();
    Play();
    Frames(2, 0.25);
    EXPECT_NEAR(group->alpha, 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(text->color.a, 1.0f);
    manager->Stop();
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);

    go->RemoveComponent<engine::CanvasGroup>();
    text->color = {0.2f, 0.4f, 0.6f, 0.8f};
    fade.to = 0.0f;
    Play();
    Frames(2, 0.25);
    ExpectNear(text->color, {0.2f, 0.4f, 0.6f, 0.4f});
    text->color.r = 0.9f;  // restored alpha keeps the present channels
    manager->Stop();
    ExpectNear(text->color, {0.9f, 0.4f, 0.6f, 0.8f});
}

// Catches a flash whose start value is scaled, whose run is not, or whose stop
// leaves the flashed alpha.
TEST_F(SectionKindsTest, FlashRunsTheCurveTimesTheAlphaItFound) {
    auto text = go->AddComponent<engine::InterfaceText3D>();
    text->color.a = 0.5f;
    Flash& flash = Add<Flash>();
    flash.curve = engine::AnimationCurve::Linear(0, 1, 1, 0);
    EXPECT_FLOAT_EQ(flash.GetSectionDuration(), 1.0f);
    Play();
    EXPECT_FLOAT_EQ(text->color.a, 1.0f);
    Frames(1, 0.5);
    // t runs on the default ease (out-quadratic): 0.75 at half time.
    EXPECT_NEAR(text->color.a, 0.5f * 0.25f, 1e-3f);
    Frames(2, 0.5);
    EXPECT_NEAR(text->color.a, 0.0f, 1e-3f);
    manager->Stop();
    EXPECT_FLOAT_EQ(text->color.a, 0.5f);
}

// Catches a sound or event fired again by a second play, before the delay, or
// on an object that is not active.
TEST_F(SectionKindsTest, AudioAndEventFireOnceInTheirLife) {
    Sounds sounds;
    QorService<IQorSoundEvents>::Scope installed(&sounds);
    auto control = go->AddComponent<NameEvents>();
    Audio& audio = Add<Audio>();
    audio.audio = {"tap", 11, "bank"};
    audio.delay = 0.5f;
    Event& event = Add<Event>();
    event.eventName = "shown";
    event.delay = 0.5f;
    Play();
    Frames(1, 0.25);
    EXPECT_TRUE(sounds.posted.empty());
    EXPECT_TRUE(control->names.empty());
    Frames(2, 0.25);
    ASSERT_EQ(sounds.posted.size(), 1u);
    EXPECT_EQ(sounds.posted[0], std::make_pair(std::uint32_t{11}, go->instanceId()));
    EXPECT_EQ(control->names, std::vector<std::string>{"shown"});
    Play();
    Frames(8, 0.25);
    EXPECT_EQ(sounds.posted.size(), 1u);
    EXPECT_EQ(control->names.size(), 1u);

    // A fresh section on an inactive target marks itself fired and posts nothing.
    Restart();
    auto hidden = scene.CreateObject("hidden");
    hidden->SetActive(false);
    Audio& quiet = Add<Audio>();
    quiet.audio = {"tap", 11, "bank"};
    quiet.target = hidden;
    Play();
    Frames(2, 0.25);
    EXPECT_TRUE(quiet.fired());
    EXPECT_EQ(sounds.posted.size(), 1u);
}

// Catches typing toward an empty text (it would erase what it animates).
TEST_F(SectionKindsTest, TypingEndsOnTheTextItFound) {
    auto text = go->AddComponent<engine::InterfaceText3D>();
    text->text = "Hello";
    Add<DoText>();
    Play();
    EXPECT_EQ(text->text, "");
    Frames(3, 0.2);
    EXPECT_EQ(text->text, "Hel");
    Frames(2, 0.2);
    EXPECT_EQ(text->text, "Hello");
    manager->Stop();
    EXPECT_EQ(text->text, "Hello");

    Play();
    Frames(1, 0.2);
    manager->Stop();  // stopped half way
    EXPECT_EQ(text->text, "Hello");
}

TEST_F(SectionKindsTest, TextColourAndItsRestore) {
    auto text = go->AddComponent<engine::InterfaceText3D>();
    text->color = {1, 1, 1, 1};
    DoTextColor& c = Add<DoTextColor>();
    c.to = {0, 0, 0, 0};
    Play();
    Frames(2, 0.25);
    ExpectNear(text->color, {0.5f, 0.5f, 0.5f, 0.5f});
    manager->Stop();
    ExpectNear(text->color, {1, 1, 1, 1});
}

// Catches a renderer's start value of 0 taken from its block, and a stop that
// keeps the block's other values.
TEST_F(SectionKindsTest, MaterialValuesOnRenderersAndGraphics) {
    auto material = engine::Handle<engine::Material>::Make("mat");
    material->SetFloat("_Glow", 2.0f);
    auto renderer = go->AddComponent<engine::MeshRenderer>();
    renderer->sharedMaterial = material;
    engine::MaterialPropertyBlock block;
    block.SetFloat("_Glow", 0.0f);
    block.SetFloat("_Other", 5.0f);
    renderer->SetPropertyBlock(block);
    MaterialControl& m = Add<MaterialControl>();
    m.param = "_Glow";
    m.to = 4.0f;
    Play();
    Frames(2, 0.25);
    renderer->GetPropertyBlock(block);
    EXPECT_NEAR(block.GetFloat("_Glow"), 3.0f, 1e-3f);
    EXPECT_FLOAT_EQ(block.GetFloat("_Other"), 5.0f);
    EXPECT_FLOAT_EQ(material->GetFloat("_Glow"), 2.0f);
    manager->Stop();
    renderer->GetPropertyBlock(block);
    EXPECT_FLOAT_EQ(block.GetFloat("_Glow"), 2.0f);
    EXPECT_FALSE(block.HasProperty("_Other"));

    // A graphic's material itself is written, shared or not.
    auto other = scene.CreateObject("graphic");
    auto graphic = other->AddComponent<Graphic>();
    graphic->SetMaterial(material);
    m.target = other;
    Play();
    Frames(2, 0.25);
    EXPECT_NEAR(material->GetFloat("_Glow"), 3.0f, 1e-3f);
    manager->Stop();
    EXPECT_FLOAT_EQ(material->GetFloat("_Glow"), 2.0f);
}

TEST_F(SectionKindsTest, MoveToTargetNeedsAnInterfaceTarget) {
    auto goal = scene.CreateObject("goal");
    goal->transform().SetPosition({10, 20, 0});
    MoveToTarget& m = Add<MoveToTarget>();
    m.toTarget = engine::Handle<engine::Transform>::Of(goal->transform());
    Play();
    EXPECT_TRUE(m.GetTween().empty());  // the goal has no rectangle

    goal->AddComponent<engine::RectTransform>();
    go->transform().SetPosition({0, 0, 0});
    Play();
    Frames(2, 0.25);
    ExpectNear(go->transform().position(), {5, 10, 0});
    manager->Stop();
    ExpectNear(go->transform().position(), {0, 0, 0});
}

// Catches a punch or shake that does not come back, and a shake of an
// interface element that leaves its anchored position for its depth.
TEST_F(SectionKindsTest, PunchesAndShakesComeBack) {
    go->transform().SetLocalPosition({1, 2, 3});
    PunchPosition& punch = Add<PunchPosition>();
    punch.to = {5, 0, 0};
    Play();
    Frames(1, 0.03);
    EXPECT_GT(go->transform().localPosition().x, 1.0f);
    manager->Stop();
    ExpectNear(go->transform().localPosition(), {1, 2, 3});

    Restart();
    Rect().SetAnchoredPosition({4, 4});
    const float depth = go->transform().localPosition().z;
    ShakePosition& shake = Add<ShakePosition>();
    shake.to = {3, 3, 9};
    Play();
    bool moved = false;
    for (int i = 0; i < 8; ++i) {
        Frames(1, 0.1);
        moved = moved || Rect().anchoredPosition.x != 4.0f;
        EXPECT_FLOAT_EQ(go->transform().localPosition().z, depth);
        EXPECT_LE(std::abs(Rect().anchoredPosition.x - 4.0f), 3.0f + 1e-3f);
    }
    EXPECT_TRUE(moved);
    Frames(3, 0.1);
    ExpectNear(Rect().anchoredPosition, {4, 4});
}

// Catches softness rounded instead of truncated toward zero, and padding steps
// that wait for the delay with "from" (the mask kinds jump).
TEST_F(SectionKindsTest, MaskPaddingAndSoftness) {
    auto mask = go->AddComponent<RectMask2D>();
    RectMaskSoftness& soft = Add<RectMaskSoftness>();
    soft.to = {2.9f, 3.9f};
    Play();
    Frames(5, 0.25);
    EXPECT_EQ(mask->softness(), (Vector2{2, 3}));
    soft.to = {-2.9f, 2.9f};  // the mask stores a negative softness as 0
    Play();
    Frames(5, 0.25);
    EXPECT_EQ(mask->softness(), (Vector2{0, 2}));
    manager->Stop();
    EXPECT_EQ(mask->softness(), (Vector2{0, 0}));

    Restart();
    RectMask& padding = Add<RectMask>();
    padding.sequence = padding.from = true;
    padding.delay = 0.5f;
    padding.sequenceData = {{{1.0f, kLinear}, {4, 4, 4, 4}}};
    Play();
    EXPECT_EQ(mask->padding(), (engine::Vector4{4, 4, 4, 4}));
    Frames(4, 0.25);
    EXPECT_NEAR(mask->padding().x, 2.0f, 1e-3f);
    manager->Stop();
    EXPECT_EQ(mask->padding(), (engine::Vector4{}));
}

// Catches an image or a text passed over in a lookup: the section would then
// drive a later component of its order.
TEST_F(SectionKindsTest, ImagesAndTextsComeFirstInTheirLookups) {
    auto image = go->AddComponent<Image>();
    auto skeleton = go->AddComponent<Skeleton>();
    auto text = go->AddComponent<Text>();
    auto mesh = go->AddComponent<engine::InterfaceText3D>();
    text->SetText("Hello");
    mesh->text = "mesh";
    Add<Color>().to = {0, 0, 0, 1};
    Add<DoTextColor>().to = {0, 0, 0, 0};
    Add<DoText>();
    Play();
    Frames(2, 0.25);
    ExpectNear(image->color(), {0.5f, 0.5f, 0.5f, 1});
    ExpectNear(skeleton->color, {1, 1, 1, 1});
    ExpectNear(text->color(), {0.5f, 0.5f, 0.5f, 0.5f});
    ExpectNear(mesh->color, {1, 1, 1, 1});
    EXPECT_EQ(text->text(), "He");
    EXPECT_EQ(mesh->text, "mesh");
    manager->Stop();
    ExpectNear(image->color(), {1, 1, 1, 1});
    ExpectNear(text->color(), {1, 1, 1, 1});
    EXPECT_EQ(text->text(), "Hello");

    // A fade takes a canvas group before the image, the image before the
    // text, and the text when alone.
    Restart();
    Add<Fade>().to = 0.0f;
    auto group = go->AddComponent<engine::CanvasGroup>();
    Play();
    Frames(2, 0.25);
    EXPECT_NEAR(group->alpha, 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(image->color().a, 1.0f);
    manager->Stop();
    go->RemoveComponent<engine::CanvasGroup>();
    Play();
    Frames(2, 0.25);
    EXPECT_NEAR(image->color().a, 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(text->color().a, 1.0f);
    manager->Stop();
    go->RemoveComponent<Image>();
    Play();
    Frames(2, 0.25);
    EXPECT_NEAR(text->color().a, 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(mesh->color.a, 1.0f);
}

// Catches a flash of an image whose start is scaled or whose run is not, and
// a stop that gives the alpha back to the first component only.
TEST_F(SectionKindsTest, FlashOnAnImageAndItsRestoreToEveryTint) {
    auto image = go->AddComponent<Image>();
    auto text = go->AddComponent<Text>();
    image->SetColor({1, 0, 0, 0.5f});
    text->SetColor({1, 1, 1, 0.3f});
    Flash& flash = Add<Flash>();
    flash.curve = engine::AnimationCurve::Linear(0, 1, 1, 0);
    Play();
    ExpectNear(image->color(), {1, 0, 0, 1});
    Frames(1, 0.5);
    EXPECT_NEAR(image->color().a, 0.5f * 0.25f, 1e-3f);  // out-quadratic t of 0.75
    Frames(2, 0.5);
    EXPECT_NEAR(image->color().a, 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(text->color().a, 0.3f);
    manager->Stop();
    ExpectNear(image->color(), {1, 0, 0, 0.5f});
    EXPECT_FLOAT_EQ(text->color().a, 0.5f);  // as designed: every tint gets the flashed alpha back
}

// Catches a fill tweened on an image of another type, or a stop that leaves
// the tweened fill.
TEST_F(SectionKindsTest, FillMountOnlyOnFilledImages) {
    auto image = go->AddComponent<Image>();
    image->SetType(Image::Type::Filled);
    image->SetFillAmount(0.8f);
    FillMount& fill = Add<FillMount>();
    Play();
    Frames(2, 0.25);
    EXPECT_NEAR(image->fillAmount(), 0.4f, 1e-3f);
    manager->Stop();
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.8f);

    image->SetType(Image::Type::Simple);
    Play();
    EXPECT_TRUE(fill.GetTween().empty());
    Frames(2, 0.25);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.8f);
}

// Catches one section lacking its component stopping the others.
TEST_F(SectionKindsTest, ASectionWithoutItsComponentPlaysNothingAlone) {
    Fade& fade = Add<Fade>();                    // nothing to fade here
    UIWidthHeight& size = Add<UIWidthHeight>();  // no rectangle either
    Move& move = Add<Move>();
    move.to = {4, 0, 0};
    Play();
    EXPECT_TRUE(fade.GetTween().empty());
    EXPECT_TRUE(size.GetTween().empty());
    Frames(2, 0.25);
    EXPECT_NEAR(go->transform().localPosition().x, 2.0f, 1e-3f);
    manager->Stop();
    EXPECT_NEAR(go->transform().localPosition().x, 0.0f, 1e-3f);
}

}  // namespace
}  // namespace qor
