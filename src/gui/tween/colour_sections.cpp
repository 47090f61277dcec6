/*
 * Builds the tweens for colour, alpha, fill, text and material sections and puts the old look back
 * on Stop. Generate finds the component to drive, saves its present value and hands getter and
 * setter functions to the tween library; it returns an empty handle when the target or the library
 * is missing. Stop ends the tween, looks the target up again from the tween owner and writes the
 * saved value, so Generate has to run first. For colours and alphas, ordered lists of Tint kinds
 * decide which component is driven, and one get and set pair hides how each stores its colour.
 */
#include "gui/tween/colour_sections.h"

#include <initializer_list>
#include <optional>

#include "data/objects/qor_custom_text_mesh.h"
#include "gui/toolkit/graphics/graphic.h"
#include "gui/toolkit/graphics/image.h"
#include "gui/toolkit/graphics/text.h"
#include "gui/tween/step_sequence.h"
#include "gui/tween/tween_targets.h"
#include "platform/engine/canvas/canvas.h"
#include "platform/engine/canvas/interface_text_3d.h"
#include "platform/engine/canvas/text_3d.h"
#include "platform/engine/render/material_property_block.h"

namespace qor {
namespace {

using EColor = engine::Color;
using ColorProperty = steps::Property<EColor>;

// The components whose colour or alpha a section drives. A canvas group has
// only an alpha: it reads as white with that alpha and takes only the alpha.
enum class Tint { CustomTextMesh, CanvasGroup, Image, Text, InterfaceTextMesh, WorldTextMesh, Skeleton };

// For components with a plain colour field. The functions hold a handle and test it on each call,
// so once the component is gone, reads give a default colour and writes do nothing.
template <class C>
std::optional<ColorProperty> FieldColor(const engine::GameObject& o) {
    auto h = o.GetComponent<C>();
    if (!h) return std::nullopt;
    return ColorProperty{[h] { return h ? h->color : EColor{}; },
                         [h](const EColor& c) {
                             if (C* p = h.get()) p->color = c;
                         }};
}

// The same contract as FieldColor, for graphics whose colour goes through color() and SetColor.
template <class G>
std::optional<ColorProperty> GraphicColor(const engine::GameObject& o) {
    auto h = o.GetComponent<G>();
    if (!h) return std::nullopt;
    return ColorProperty{[h] { return h ? h->color() : EColor{}; },
                         [h](const EColor& c) {
                             if (G* p = h.get()) p->SetColor(c);
                         }};
}

// Returns nothing when the object lacks that kind of component, which lets FindTint move on to the
// next kind.
std::optional<ColorProperty> TintOf(const engine::GameObject& o, Tint kind) {
    switch (kind) {
        case Tint::CustomTextMesh: {
            auto h = o.GetComponent<QorCustomTextMesh>();
            if (!h) return std::nullopt;
            return ColorProperty{[h] { return h ? h->color() : EColor{}; },
                                 [h](const EColor& c) {
                                     if (QorCustomTextMesh* p = h.get()) p->SetColor(c);
                                 }};
        }
        case Tint::CanvasGroup: {
            auto h = o.GetComponent<engine::CanvasGroup>();
            if (!h) return std::nullopt;
            return ColorProperty{[h] {
                                     // A group that has gone reads as alpha 0.
                                     return EColor{1.0f, 1.0f, 1.0f, h ? h->alpha : 0.0f};
                                 },
                                 [h](const EColor& c) {
                                     if (engine::CanvasGroup* p = h.get()) p->alpha = c.a;
                                 }};
        }
        case Tint::Image: return GraphicColor<Image>(o);
        case Tint::Text: return GraphicColor<Text>(o);
        case Tint::InterfaceTextMesh: return FieldColor<engine::InterfaceText3D>(o);
        case Tint::WorldTextMesh: return FieldColor<engine::Text3D>(o);
        case Tint::Skeleton: {
            // Looked up by interface, so any component that implements the skeleton colour
            // interface will do.
            const auto s = ComponentOf<IQorTweenSkeletonColor>::Find(&o);
            if (!s) return std::nullopt;
            return ColorProperty{[s] { return s ? s.get()->skeletonColor() : EColor{}; },
                                 [s](const EColor& c) {
                                     if (IQorTweenSkeletonColor* p = s.get()) p->SetSkeletonColor(c);
                                 }};
        }
    }
    return std::nullopt;
}

// Keeps the kind next to the accessors because Fade treats some kinds differently.
struct Tinted {
    Tint kind;
    ColorProperty color;
};

// The first component of the order that the object has.
std::optional<Tinted> FindTint(const engine::GameObject* o, std::initializer_list<Tint> order) {
    // Stop may have no owner to pass, and a null object simply finds nothing.
    if (o == nullptr) return std::nullopt;
    for (Tint kind : order) {
        if (auto p = TintOf(*o, kind)) return Tinted{kind, std::move(*p)};
    }
    return std::nullopt;
}

float AlphaOf(const ColorProperty& p) { return p.get().a; }
// Reads the whole colour and writes it back, so the red, green and blue of the moment are kept.
void SetAlpha(const ColorProperty& p, float alpha) {
    EColor c = p.get();
    c.a = alpha;
    p.set(c);
}
// Both functions hold their own copy of the colour accessors, so they don't depend on the caller's
// local variable.
steps::Property<float> AlphaProperty(const ColorProperty& p) {
    return {[p] { return AlphaOf(p); }, [p](const float& a) { SetAlpha(p, a); }};
}

constexpr std::initializer_list<Tint> kColorOrder{Tint::Image, Tint::Skeleton};
// Order matters, since the first match wins: an object with both a canvas group and an image fades
// the group and leaves the image's own alpha alone.
constexpr std::initializer_list<Tint> kFadeOrder{Tint::CustomTextMesh, Tint::CanvasGroup,       Tint::Image,
                                                 Tint::Text,           Tint::InterfaceTextMesh, Tint::WorldTextMesh,
                                                 Tint::Skeleton};
constexpr std::initializer_list<Tint> kFlashOrder{Tint::CanvasGroup, Tint::Image, Tint::Text, Tint::InterfaceTextMesh,
                                                  Tint::Skeleton};
constexpr std::initializer_list<Tint> kTextOrder{Tint::Text, Tint::InterfaceTextMesh};

}  // namespace

tween::TweenHandle Color::Generate(engine::GameObject& owner) {
    const auto found = FindTint(&owner, kColorOrder);
    tween::QorTween* lib = Tweens();
    if (!found || lib == nullptr) return {};
    const ColorProperty& p = found->color;
    // Saved before anything is written, because Stop restores this value.
    initialValue_ = p.get();
    if (!sequence) return lib->To(p.get, p.set, to, duration);
    // Must come before the read of step 0 below; with no steps the object is left unchanged.
    if (sequenceData.empty()) return {};
    // The leading hold sets step 0's colour on every update of the delay.
    const tween::TweenHandle seq = lib->Sequence();
    // Going from this colour to itself makes the leading tween a pure hold that lasts
    // totalDelay().
    const EColor first = sequenceData[0].to;
    lib->Append(seq, lib->FromTo(p.set, first, first, totalDelay()));
    if (!from) {
        // Without "from", the step colours are targets: each step heads for its own colour with
        // its own duration and ease.
        for (const ColorSequenceData& step : sequenceData) {
            const tween::TweenHandle t = lib->To(p.get, p.set, step.to, step.duration);
            lib->SetEase(t, step.ease);
            lib->Append(seq, t);
        }
        return seq;
    }
    // Has to be read before the next line overwrites it, as it is the end colour of the last step.
    const EColor current = p.get();
    p.set(first);
    for (std::size_t i = 0; i < sequenceData.size(); ++i) {
        // Each step runs from its own colour to the next one's. With steps red, green and blue on
        // a white image, the tweens are red to green, green to blue and blue to white, each timed
        // and eased by the step it starts from.
        const EColor end = i + 1 == sequenceData.size() ? current : sequenceData[i + 1].to;
        const tween::TweenHandle t = lib->FromTo(p.set, sequenceData[i].to, end, sequenceData[i].duration);
        lib->SetEase(t, sequenceData[i].ease);
        lib->Append(seq, t);
    }
    return seq;
}

// The tween is stopped before the write, so that the restored colour is the last one set.
void Color::Stop() {
    StopTween();
    if (const auto found = FindTint(GetTweenOwner(), kColorOrder)) found->color.set(initialValue_);
}

tween::TweenHandle Fade::Generate(engine::GameObject& owner) {
    const auto found = FindTint(&owner, kFadeOrder);
    tween::QorTween* lib = Tweens();
    if (!found || lib == nullptr) return {};
    const ColorProperty& p = found->color;
    initialValue_ = AlphaOf(p);
    // These two kinds tween the full colour, so a recolouring during the fade is overwritten. The
    // other kinds go through SetAlpha, which picks up the colour channels anew on each write.
    if (found->kind == Tint::CustomTextMesh || found->kind == Tint::Skeleton) {
        // A colour tween: the colour channels are those of now.
        const EColor c = p.get();
        return lib->To(p.get, p.set, EColor{c.r, c.g, c.b, to}, duration);
    }
    const auto alpha = AlphaProperty(p);
    return lib->To(alpha.get, alpha.set, to, duration);
}

void Fade::Stop() {
    StopTween();
    // Restores only the alpha; the colour channels stay as they are at that moment.
    if (const auto found = FindTint(GetTweenOwner(), kFadeOrder)) SetAlpha(found->color, initialValue_);
}

namespace {

// Gives null for a null object, a missing image or one of another type. Stop runs the same test,
// so an image that is no longer of the filled type is not written to.
engine::Handle<Image> FilledImage(const engine::GameObject* o) {
    if (o == nullptr) return nullptr;
    auto image = o->GetComponent<Image>();
    return image && image->type() == Image::Type::Filled ? image : nullptr;
}

}  // namespace

tween::TweenHandle FillMount::Generate(engine::GameObject& owner) {
    auto image = FilledImage(&owner);
    tween::QorTween* lib = Tweens();
    if (!image || lib == nullptr) return {};
    initialValue_ = image->fillAmount();
    // The image is tested inside both functions, since it can go away while the tween runs; the
    // fill then reads as 0 and writes are skipped.
    return lib->To([image] { return image ? image->fillAmount() : 0.0f; },
                   [image](const float& v) {
                       if (Image* p = image.get()) p->SetFillAmount(v);
                   },
                   to, duration);
}

void FillMount::Stop() {
    StopTween();
    if (auto image = FilledImage(GetTweenOwner())) image->SetFillAmount(initialValue_);
}

namespace {

// The Text component wins over the interface text mesh when both exist. As with the colour
// accessors, a component that has gone reads as empty and ignores writes.
std::optional<steps::Property<std::string>> TextOf(const engine::GameObject* o) {
    if (o == nullptr) return std::nullopt;
    if (auto t = o->GetComponent<Text>()) {
        return steps::Property<std::string>{[t] { return t ? t->text() : std::string(); },
                                            [t](const std::string& text) {
                                                if (Text* p = t.get()) p->SetText(text);
                                            }};
    }
    auto h = o->GetComponent<engine::InterfaceText3D>();
    if (!h) return std::nullopt;
    return steps::Property<std::string>{[h] { return h ? h->text : std::string(); },
                                        [h](const std::string& text) {
                                            if (engine::InterfaceText3D* p = h.get()) p->text = text;
                                        }};
}

}  // namespace

tween::TweenHandle DoText::Generate(engine::GameObject& owner) {
    const auto text = TextOf(&owner);
    tween::QorTween* lib = Tweens();
    if (!text || lib == nullptr) return {};
    // The text present now is where the typing ends; it starts from nothing.
    initialValue_ = text->get();
    // Takes effect at once, before the tween's first update.
    text->set(std::string());
    // The integer is cast unchecked, so scrambleMode must hold a value of tween::ScrambleMode.
    return lib->Type(text->get, text->set, initialValue_, duration, richTextEnabled,
                     static_cast<tween::ScrambleMode>(scrambleMode));
}

void DoText::Stop() {
    StopTween();
    if (const auto text = TextOf(GetTweenOwner())) text->set(initialValue_);
}

tween::TweenHandle DoTextColor::Generate(engine::GameObject& owner) {
    const auto found = FindTint(&owner, kTextOrder);
    tween::QorTween* lib = Tweens();
    if (!found || lib == nullptr) return {};
    initialValue_ = found->color.get();
    return lib->To(found->color.get, found->color.set, to, duration);
}

void DoTextColor::Stop() {
    StopTween();
    if (const auto found = FindTint(GetTweenOwner(), kTextOrder)) found->color.set(initialValue_);
}

// A Graphic takes precedence over a MeshRenderer. The first is changed through its material, the
// second through its property block, which leaves the shared material untouched.
tween::TweenHandle MaterialControl::Generate(engine::GameObject& owner) {
    tween::QorTween* lib = Tweens();
    if (lib == nullptr) return {};
    if (auto graphic = owner.GetComponent<Graphic>()) {
        material_ = graphic->material();
        if (!material_) return {};
        initialValue_ = material_->GetFloat(param);
        // The start value is copied into the getter, so it stays fixed whatever is written to the
        // material later.
        const float captured = initialValue_;
        return lib->To([captured] { return captured; },
                       [material = material_, param = param](const float& v) {
                           if (material) material->SetFloat(param, v);
                       },
                       to, duration);
    }
    auto renderer = owner.GetComponent<engine::MeshRenderer>();
    if (!renderer) return {};
    engine::MaterialPropertyBlock block;
    renderer->GetPropertyBlock(block);
    material_ = renderer->sharedMaterial;
    const float blockValue = block.GetFloat(param);
    // A block value of 0 counts as "not set" and falls back to the shared material, then to 0. A
    // block value of 0.7 is used as it is; with 0 in the block and 0.4 in the material the tween
    // starts at 0.4.
    initialValue_ = blockValue != 0.0f ? blockValue : (material_ ? material_->GetFloat(param) : 0.0f);
    const float captured = initialValue_;
    return lib->To([captured] { return captured; },
                   [renderer, param = param](const float& v) {
                       engine::MeshRenderer* r = renderer.get();
                       if (r == nullptr) return;
                       engine::MaterialPropertyBlock b;
                       // Fetches the current block before changing one float, so that other
                       // properties in it survive SetPropertyBlock.
                       r->GetPropertyBlock(b);
                       b.SetFloat(param, v);
                       r->SetPropertyBlock(b);
                   },
                   to, duration);
}

void MaterialControl::Stop() {
    StopTween();
    engine::GameObject* object = GetTweenOwner();
    if (object == nullptr) return;
    // Same precedence as in Generate, so the value goes back to the kind of target it was read
    // from.
    if (auto graphic = object->GetComponent<Graphic>()) {
        if (auto material = graphic->material()) material->SetFloat(param, initialValue_);
    } else if (auto renderer = object->GetComponent<engine::MeshRenderer>()) {
        engine::MaterialPropertyBlock block;
        block.SetFloat(param, initialValue_);
        renderer->SetPropertyBlock(block);
    }
}

tween::TweenHandle Flash::Generate(engine::GameObject& owner) {
    const auto found = FindTint(&owner, kFlashOrder);
    tween::QorTween* lib = Tweens();
    if (!found || lib == nullptr) return {};
    const ColorProperty p = found->color;
    // Must be read before the next line changes the alpha, since it is both the scale of the flash
    // and the value Stop restores.
    initialAlpha_ = AlphaOf(p);
    SetAlpha(p, curve.Evaluate(0.0f));
    // The tweened number is the curve position, not the alpha, which is why the getter is a
    // constant 0 and the end is 1. With a starting alpha of 0.8 and a curve value of 0.5 at t, the
    // alpha written is 0.4. The curve and the scale are copied, so later edits to the section
    // don't affect this tween.
    return lib->To(
        [] { return 0.0f; },
        [p, curve = curve, scale = initialAlpha_](const float& t) { SetAlpha(p, curve.Evaluate(t) * scale); }, 1.0f,
        duration);
}

void Flash::Modify(tween::TweenHandle h) {
    Section::Modify(h);
    // As designed: the default ease shapes t, and loops are passed as they are.
    if (tween::QorTween* lib = Tweens()) lib->SetLoops(h, loops, static_cast<tween::LoopType>(loopType));
}

void Flash::Stop() {
    RewindAndKill();
    engine::GameObject* object = GetTweenOwner();
    if (object == nullptr) return;
    // The canvas group is also first in the flash order, so when there is one it is what Generate
    // drove, and the components below it are left alone.
    if (const auto group = TintOf(*object, Tint::CanvasGroup)) {
        SetAlpha(*group, initialAlpha_);
        return;
    }
    for (Tint kind : {Tint::Image, Tint::Text, Tint::InterfaceTextMesh, Tint::Skeleton}) {
        if (const auto p = TintOf(*object, kind)) SetAlpha(*p, initialAlpha_);
    }
}

}  // namespace qor
