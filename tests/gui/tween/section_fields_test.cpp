// Named animations placed by object templates: every section kind read from
// its fields, the copies Instantiate makes, and the faults a template can hold.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "gui/tween/section_fields.h"
#include "platform/engine/assets/instantiate.h"
#include "platform/engine/assets/object_template.h"
#include "platform/engine/base/engine_log.h"
#include "tween_fixture.h"

namespace qor {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;
using EColor = engine::Color;

// Throws on a mismatch because gtest's ASSERT macros return without a value and so cannot be used
// in a function that returns a reference.
template <class D>
const D& As(const Section& s) {
    const D* d = dynamic_cast<const D*>(&s);
    if (d == nullptr) throw std::runtime_error("a section of another kind");
    return *d;
}

// One animation per kind, named after it, holding one section of that kind;
// "Target" is the template's child the references name.
struct SectionCase {
    // Serves as the section's "type", as the name of its animation and as the trace label, so it
    // must match the registered kind name exactly.
    const char* kind;
    // Bare JSON members without the outer braces. They are pasted after the type and a comma, so
    // an empty string here would leave a trailing comma.
    const char* fields;
    // Receives the "Target" child of the same tree as the section, so that references can be
    // compared by address.
    std::function<void(const Section& s, GameObject& target)> check;
};

// Every kind needs a row: EveryKindReadsItsFields compares the size of this table with the list of
// section types.
const SectionCase kSections[] = {
    // The shared fields of every tween section, the steps of a sequence and the target.
    {"Move",
     R"("delay": 0.25, "target": "Target", "duration": 2, "ease": 3, "loops": -1, "loopType": 1, "from": true,
        "relative": true, "to": [1, 2, 3], "local": false, "sequence": true,
        "sequenceData": [{"to": [4, 5, 6], "duration": 0.5, "ease": 2}, {"to": [7, 8, 9]}])",
     [](const Section& s, GameObject& target) {
         const auto& m = As<Move>(s);
         EXPECT_EQ(m.delay, 0.25f);
         // Compares addresses, not names, so a copy whose reference still points at the template's
         // child fails here.
         EXPECT_EQ(m.target.get(), &target);
         EXPECT_EQ(m.duration, 2.0f);
         EXPECT_EQ(m.ease, 3);
         EXPECT_EQ(m.loops, -1);
         EXPECT_EQ(m.loopType, 1);
         EXPECT_TRUE(m.from);
         EXPECT_TRUE(m.relative);
         EXPECT_EQ(m.to, (Vector3{1, 2, 3}));
         EXPECT_FALSE(m.local);
         EXPECT_TRUE(m.sequence);
         // Guards the indexing below. A failed ASSERT returns from this lambda alone, so the loop
         // over the kinds carries on with the next row.
         ASSERT_EQ(m.sequenceData.size(), 2u);
         EXPECT_EQ(m.sequenceData[0].to, (Vector3{4, 5, 6}));
         EXPECT_EQ(m.sequenceData[0].duration, 0.5f);
         EXPECT_EQ(m.sequenceData[0].ease, 2);
         EXPECT_EQ(m.sequenceData[1].duration, 1.0f) << "a step's default";
     }},
    {"Rotate", R"("to": [0, 90, 0], "local": false, "sequenceData": [{"to": [0, 0, 45]}])",
     [](const Section& s, GameObject&) {
         const auto& r = As<Rotate>(s);
         EXPECT_EQ(r.to, (Vector3{0, 90, 0}));
         EXPECT_FALSE(r.local);
         ASSERT_EQ(r.sequenceData.size(), 1u);
         EXPECT_EQ(r.sequenceData[0].to, (Vector3{0, 0, 45}));
     }},
    {"Scale", R"("to": [2, 3, 4])",
     [](const Section& s, GameObject&) {
         EXPECT_EQ(As<Scale>(s).to, (Vector3{2, 3, 4}));
     }},
    {"UIWidthHeight", R"("to": [10, 20])",
     [](const Section& s, GameObject&) {
         EXPECT_EQ(As<UIWidthHeight>(s).to, (Vector2{10, 20}));
     }},
    {"UIWidthHeightPercent", R"("to": [0.5, 2], "sequenceData": [{"duration": 3}])",
     [](const Section& s, GameObject&) {
         const auto& p = As<UIWidthHeightPercent>(s);
         EXPECT_EQ(p.to, (Vector2{0.5f, 2}));
         ASSERT_EQ(p.sequenceData.size(), 1u);
         // The step gives only a duration, so its size must stay at the step's own default of (1,
         // 1) instead of zero.
         EXPECT_EQ(p.sequenceData[0].to, (Vector2{1, 1})) << "a step's default";
     }},
    {"RectMask", R"("to": [1, 2, 3, 4])",
     [](const Section& s, GameObject&) {
         EXPECT_EQ(As<RectMask>(s).to, (Vector4{1, 2, 3, 4}));
     }},
    {"RectMaskSoftness", R"("to": [5, 6])",
     [](const Section& s, GameObject&) {
         EXPECT_EQ(As<RectMaskSoftness>(s).to, (Vector2{5, 6}));
     }},
    {"Color", R"("to": [0.5, 0.25, 0, 1], "sequenceData": [{"to": [0, 0, 1, 1], "duration": 2}])",
     [](const Section& s, GameObject&) {
         // `Color` is the section type here; the engine's colour value goes by the alias EColor.
         const auto& c = As<Color>(s);
         EXPECT_EQ(c.to, (EColor{0.5f, 0.25f, 0, 1}));
         ASSERT_EQ(c.sequenceData.size(), 1u);
         EXPECT_EQ(c.sequenceData[0].to, (EColor{0, 0, 1, 1}));
     }},
    {"Fade", R"("to": 0.5)", [](const Section& s, GameObject&) { EXPECT_EQ(As<Fade>(s).to, 0.5f); }},
    {"FillMount", R"("to": 0.75)", [](const Section& s, GameObject&) { EXPECT_EQ(As<FillMount>(s).to, 0.75f); }},
    {"DoText", R"("richTextEnabled": false, "scrambleMode": 4)",
     [](const Section& s, GameObject&) {
         EXPECT_FALSE(As<DoText>(s).richTextEnabled);
         EXPECT_EQ(As<DoText>(s).scrambleMode, 4);
     }},
    {"DoTextColor", R"("to": [1, 0, 0, 0.5])",
     [](const Section& s, GameObject&) {
         EXPECT_EQ(As<DoTextColor>(s).to, (EColor{1, 0, 0, 0.5f}));
     }},
    {"MaterialControl", R"("to": 3, "param": "_Glow")",
     [](const Section& s, GameObject&) {
         EXPECT_EQ(As<MaterialControl>(s).to, 3.0f);
         EXPECT_EQ(As<MaterialControl>(s).param, "_Glow");
     }},
    {"MoveToTarget", R"("toTarget": "Target")",
     [](const Section& s, GameObject& target) { EXPECT_EQ(As<MoveToTarget>(s).toTarget.get(), &target.transform()); }},
    {"PunchPosition", R"("to": [1, 0, 0], "vibrato": 3, "elasticity": 0.5)",
     [](const Section& s, GameObject&) {
         // This row sets all three punch fields together, while the rotation and scale rows set
         // one each.
         const auto& p = As<PunchPosition>(s);
         EXPECT_EQ(p.to, (Vector3{1, 0, 0}));
         EXPECT_EQ(p.vibrato, 3);
         EXPECT_EQ(p.elasticity, 0.5f);
     }},
    {"PunchRotation", R"("vibrato": 4)",
     [](const Section& s, GameObject&) { EXPECT_EQ(As<PunchRotation>(s).vibrato, 4); }},
    {"PunchScale", R"("elasticity": 0.25)",
     [](const Section& s, GameObject&) { EXPECT_EQ(As<PunchScale>(s).elasticity, 0.25f); }},
    {"ShakePosition", R"("to": [0, 2, 0], "vibrato": 5, "randomness": 45, "fadeOut": false)",
     [](const Section& s, GameObject&) {
         const auto& k = As<ShakePosition>(s);
         EXPECT_EQ(k.to, (Vector3{0, 2, 0}));
         EXPECT_EQ(k.vibrato, 5);
         EXPECT_EQ(k.randomness, 45.0f);
         EXPECT_FALSE(k.fadeOut);
     }},
    {"ShakeRotation", R"("randomness": 30)",
     [](const Section& s, GameObject&) { EXPECT_EQ(As<ShakeRotation>(s).randomness, 30.0f); }},
    {"ShakeScale", R"("fadeOut": false)",
     [](const Section& s, GameObject&) { EXPECT_FALSE(As<ShakeScale>(s).fadeOut); }},
    {"Audio", R"("audio": {"eventName": "ui_pop", "eventId": 7})",
     [](const Section& s, GameObject&) {
         EXPECT_EQ(As<Audio>(s).audio.eventName, "ui_pop");
         EXPECT_EQ(As<Audio>(s).audio.eventId, 7u);
     }},
    {"Event", R"("eventName": "Done")",
     [](const Section& s, GameObject&) { EXPECT_EQ(As<Event>(s).eventName, "Done"); }},
    {"DoActivate", R"("active": true)", [](const Section& s, GameObject&) { EXPECT_TRUE(As<DoActivate>(s).active); }},
    {"Flash", R"("duration": 0.5, "curve": [{"time": 0, "value": 1}, {"time": 1, "value": 0}], "loops": 2,
        "loopType": 1)",
     [](const Section& s, GameObject&) {
         const auto& f = As<Flash>(s);
         EXPECT_EQ(f.duration, 0.5f);
         EXPECT_EQ(f.curve.keys().size(), 2u);
         // Evaluated exactly at the two keys, so the result does not depend on how the curve
         // blends between them.
         EXPECT_EQ(f.curve.Evaluate(0.0f), 1.0f);
         EXPECT_EQ(f.curve.Evaluate(1.0f), 0.0f);
         EXPECT_EQ(f.loops, 2);
         EXPECT_EQ(f.loopType, 1);
     }},
    {"SimpleTrigger", R"("animationName": "Other")",
     [](const Section& s, GameObject&) { EXPECT_EQ(As<SimpleTrigger>(s).animationName, "Other"); }},
    {"SequenceTrigger", R"("animationName": "Other", "interval": 0.1)",
     [](const Section& s, GameObject&) {
         EXPECT_EQ(As<SequenceTrigger>(s).animationName, "Other");
         // 0.1 has no exact binary form, so this exact comparison also requires the reader to
         // round to the same float as the literal; a value such as 0.25 would not show that.
         EXPECT_EQ(As<SequenceTrigger>(s).interval, 0.1f);
     }},
};

class SectionFieldsTest : public TweenFixture {
protected:
    void SetUp() override {
        TweenFixture::SetUp();
        // The kind must be registered before Read meets "QorTweenManager" in a template.
        // Registration goes through a free function and is not tied to the fixture object, so
        // TearDown has to undo it.
        QorRegisterTemplateKind<QorTweenManager>();
    }
    void TearDown() override { QorUnregisterTemplateKind<QorTweenManager>(); }

    // Takes the inside of the "animations" array, comma-separated and without brackets, and wraps
    // it in a "Panel" object with one child, "Target". Returns the root of the template that was
    // read.
    engine::Handle<GameObject> Read(const std::string& animations) {
        const std::string text = R"({"name": "Panel", "components": [{"type": "QorTweenManager", "animations": [)" +
                                 animations + R"(]}], "children": [{"name": "Target"}]})";
        // Passes the text as bytes with its length, without the terminating zero. "T" is the
        // template name that the expected warnings quote.
        return engine::ObjectTemplates::Read(storage_,
                                             {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, "T");
    }
    // Joins the rows into one list. The Fade row, for example, becomes {"name": "Fade",
    // "sections": [{"type": "Fade", "to": 0.5}]}.
    static std::string EveryKind() {
        std::string animations;
        for (const SectionCase& c : kSections) {
            // The separator goes before every entry but the first, since JSON allows no trailing
            // comma.
            if (!animations.empty()) animations += ", ";
            animations += R"({"name": ")" + std::string(c.kind) + R"(", "sections": [{"type": ")" + c.kind + "\", " +
                          c.fields + "}]}";
        }
        return animations;
    }
    // Each case against the animation of its kind on the object.
    static void CheckEveryKind(GameObject& root) {
        auto read = root.GetComponent<QorTweenManager>();
        ASSERT_TRUE(read);
        // Child 0 is "Target", the only child that Read writes. It is taken from the given root,
        // so a template is checked against its own child and a copy against its own.
        GameObject& target = root.transform().GetChild(0).gameObject();
        for (const SectionCase& c : kSections) {
            SCOPED_TRACE(c.kind);
            const Animation* a = read->GetAnimation(c.kind);
            // A failure here or in the next two checks leaves the whole function, so later kinds
            // go unchecked; a failure inside a row's check does not.
            ASSERT_NE(a, nullptr);
            ASSERT_EQ(a->sections.size(), 1u);
            // A section list may hold empty elements, so the pointer is tested before it is
            // dereferenced.
            ASSERT_TRUE(a->sections[0]);
            try {
                // Turns the exception from As into an ordinary failure, so one section of the
                // wrong kind does not keep the remaining rows from being checked.
                c.check(*a->sections[0], target);
            } catch (const std::runtime_error& e) {
                ADD_FAILURE() << e.what();
            }
        }
    }

    // Templates live in this storage scene, while copies go into the base fixture's `scene`, so
    // the original and the copy stay apart.
    engine::Scene storage_{engine::Scene::Storage{}, "Templates"};
};

// Catches a kind the section list cannot name, a field of a kind or of its
// bases that does not land, and a kind missing from the table.
TEST_F(SectionFieldsTest, EveryKindReadsItsFields) {
    std::size_t kinds = 0;
    // Unpacks the type list only to count it; the pointers stand for types and are never
    // dereferenced. The comparison below is of counts, not of names.
    std::apply([&](auto*... ds) { kinds = sizeof...(ds); }, QorPolyTypes<Section>::Types{});
    EXPECT_EQ(std::size(kSections), kinds);

    // Must exist before Read, because faults in a template come out as warnings while it is being
    // read.
    engine::LogCapture log;
    auto root = Read(EveryKind());
    ASSERT_TRUE(root);
    EXPECT_EQ(log.Count(engine::LogSeverity::Warning), 0u);
    CheckEveryKind(*root);
}

// Catches a copy that drops the manager or a section, loses a field, or keeps
// a reference into the template.
TEST_F(SectionFieldsTest, CopiesKeepEveryKindAndPointIntoThemselves) {
    auto root = Read(EveryKind());
    ASSERT_TRUE(root);
    auto copy = engine::InstantiateIn(scene, *root, nullptr);
    // The same checks as for the template, now against the copy's own child; this is what proves
    // that `target` and `toTarget` were redirected.
    CheckEveryKind(*copy);
    const Section& move = *copy->GetComponent<QorTweenManager>()->GetAnimation("Move")->sections[0];
    // Equal fields alone would also pass if both managers shared one section, so the addresses
    // must differ as well.
    EXPECT_NE(&move, root->GetComponent<QorTweenManager>()->GetAnimation("Move")->sections[0].get());
}

// Catches a clone that shares run-time state with its original: a fired event
// section whose copy would never fire.
TEST_F(SectionFieldsTest, CloneStartsWithoutRunTimeState) {
    Animation& a = manager->animations.emplace_back();
    a.name = "Done";
    auto event = std::make_unique<Event>();
    event->eventName = "Finished";
    event->duration = 0.1f;
    a.sections.push_back(std::move(event));
    manager->PlayAnimation("Done", 0.0f, false);
    // Three frames of 0.1 s take the animation well past the event's 0.1 s duration, so it has
    // fired by then.
    Frames(3, 0.1);
    const auto& played = As<Event>(*a.sections[0]);
    // Preconditions: unless the original has fired and holds a tween, the empty state checked on
    // the clone would prove nothing.
    ASSERT_TRUE(played.fired());
    ASSERT_FALSE(played.GetTween().empty());

    // Copying an Animation clones its sections, so the played original in the manager and this
    // local copy can be compared side by side.
    Animation copy = a;
    const auto& cloned = As<Event>(*copy.sections[0]);
    EXPECT_EQ(cloned.eventName, "Finished");
    EXPECT_EQ(cloned.duration, 0.1f);
    // Authored fields carry over, but the fired flag, the tween and its owner start afresh.
    EXPECT_FALSE(cloned.fired());
    EXPECT_TRUE(cloned.GetTween().empty());
    EXPECT_EQ(cloned.GetTweenOwner(), nullptr);
}

// Catches a fault that stops the template or takes the other animations with it,
// and warnings that do not say where the fault is.
TEST_F(SectionFieldsTest, FaultsWarnAndTheRestLoads) {
    engine::LogCapture log;
    // Three sizes of fault: an element with an unknown or absent type, a field with an unusable
    // value, and a reference to an object that is not there. The null at the end is legal input.
    auto root = Read(R"({"name": "Bad", "sections": [{"type": "Fade"}, {"type": "Wobble"}]},
                       {"name": "Untyped", "sections": [{"to": 1}]},
                       {"name": "Good", "sections": [{"type": "Fade", "to": "half", "delay": 0.5},
                                                     {"type": "Fade", "target": "Nowhere"}, null]})");
    ASSERT_TRUE(root);
    // Paths count from zero, so "animations[2].sections[1].target" is the target of the second
    // section of "Good".
    const char* warnings[] = {
        R"(Template 'T', object 'Panel': "animations[0].sections[1]" names no kind of Section "Wobble")",
        R"(Template 'T', object 'Panel': "animations[1].sections[0]" names no "type")",
        R"(Template 'T', object 'Panel': "animations[2].sections[0].to" is no number)",
        R"(Template 'T', object 'Panel': "animations[2].sections[1].target" names no object "Nowhere")",
    };
    for (const char* w : warnings) EXPECT_EQ(log.Count(engine::LogSeverity::Warning, w), 1u) << w;
    // Together with the loop above, this shows that the four expected warnings are the only ones;
    // the null element adds none.
    EXPECT_EQ(log.Count(engine::LogSeverity::Warning), std::size(warnings));
    auto read = root->GetComponent<QorTweenManager>();
    ASSERT_EQ(read->animations.size(), 3u);
    // The valid Fade before "Wobble" is dropped too: an element whose kind cannot be found costs
    // the whole list, yet the animation itself stays.
    EXPECT_TRUE(read->GetAnimation("Bad")->sections.empty()) << "a list with a bad element keeps its default";
    const Animation& good = *read->GetAnimation("Good");
    ASSERT_EQ(good.sections.size(), 3u);
    // An unreadable value costs only its own field: `to` keeps its default of 0 while the delay
    // beside it is still read as 0.5.
    EXPECT_EQ(As<Fade>(*good.sections[0]).to, 0.0f);
    EXPECT_EQ(good.sections[0]->delay, 0.5f);
    // The section survives with an empty target when the named object cannot be found.
    EXPECT_FALSE(good.sections[1]->target);
    EXPECT_FALSE(good.sections[2]) << "null stands as an empty element";
}

}  // namespace
}  // namespace qor
