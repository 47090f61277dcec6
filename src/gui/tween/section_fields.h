/*
 * Tells templates and the cloning code which members of each animation type count as data. A
 * describe line gives the type, its stored name, the described base whose fields it inherits, and
 * its own fields. A member left off its line is neither read from a template nor carried to a
 * clone, which suits state that a play sets up again. A new section kind needs a describe line and
 * also a place in the polymorphic list near the end; without the latter its Clone returns null,
 * and a copied animation holds an empty element that Play skips.
 */
#pragma once
// The designer fields of the named animations, their sections and step records,
// one describe line each: templates read them, and a section's clone copies
// them onto a fresh object of its kind, so no run-time state travels along.
// A section in a template names its kind by "type".
#include <vector>

#include "foundation/defs/def_describe.h"
#include "foundation/defs/def_template_kind.h"
#include "gui/tween/colour_sections.h"
#include "gui/tween/mask_sections.h"
#include "gui/tween/move_section.h"
#include "gui/tween/qor_tween_manager.h"
#include "gui/tween/signal_sections.h"
#include "gui/tween/transform_sections.h"
#include "gui/tween/trigger_section.h"
#include "platform/engine/base/animation_curve.h"

namespace qor {

// A curve is written as its list of keys.
template <>
struct QorTemplateForm<engine::AnimationCurve> {
    using Stored = std::vector<engine::Keyframe>;
    // The keys go to the curve's constructor just as they were read; their order and number are
    // not checked here.
    static engine::AnimationCurve From(const Stored& keys) { return engine::AnimationCurve(keys); }
};

}  // namespace qor

QOR_DEF(qor::engine::Keyframe, "Keyframe", void, QOR_FIELD(time), QOR_FIELD(value), QOR_FIELD(inTangent),
        QOR_FIELD(outTangent));

// The shared part of each step record. In sequence mode the section's length is its delay plus
// these durations: a delay of 1 with steps of 0.5 and 0.25 gives 1.75.
QOR_DEF(qor::SequenceDataBase, "SequenceDataBase", void, QOR_FIELD(duration), QOR_FIELD(ease));
QOR_DEF(qor::MoveSequenceData, "MoveSequenceData", qor::SequenceDataBase, QOR_FIELD(to));
QOR_DEF(qor::ScaleSequenceData, "ScaleSequenceData", qor::SequenceDataBase, QOR_FIELD(to));
QOR_DEF(qor::RotateSequenceData, "RotateSequenceData", qor::SequenceDataBase, QOR_FIELD(to));
QOR_DEF(qor::UIWidthHeightSequenceData, "UIWidthHeightSequenceData", qor::SequenceDataBase, QOR_FIELD(to));
QOR_DEF(qor::UIWidthHeightPercentSequenceData, "UIWidthHeightPercentSequenceData", qor::SequenceDataBase,
        QOR_FIELD(to));
QOR_DEF(qor::RectMaskSequenceData, "RectMaskSequenceData", qor::SequenceDataBase, QOR_FIELD(to));
QOR_DEF(qor::RectMaskSoftnessSequenceData, "RectMaskSoftnessSequenceData", qor::SequenceDataBase, QOR_FIELD(to));
QOR_DEF(qor::ColorSequenceData, "ColorSequenceData", qor::SequenceDataBase, QOR_FIELD(to));

// The tween handle, last owner, added delay and stop flag are left out, so a clone begins as if
// never played. `target` is a handle, which makes it one of the fields that RemapReferences
// redirects.
QOR_DEF(qor::Section, "Section", void, QOR_FIELD(delay), QOR_FIELD(target));
// Playing rewrites a negative `loops` in the field itself, so a section written with -5 and cloned
// after a play passes on -1.
QOR_DEF(qor::QorTweenSection, "QorTweenSection", qor::Section, QOR_FIELD(duration), QOR_FIELD(ease), QOR_FIELD(loops),
        QOR_FIELD(loopType), QOR_FIELD(from), QOR_FIELD(relative));
// The step-sequence bases, by the step record each plays.
#define QOR_TWEEN_STEPS(Record)                                                                                      \
    QOR_DEF(qor::QorTweenSequenceSection<qor::Record>, "QorTweenSequenceSection<" #Record ">", qor::QorTweenSection, \
            QOR_FIELD(sequence), QOR_FIELD(sequenceData))
// The macro turns the record into both the template argument and the stored name; this line yields
// "QorTweenSequenceSection<MoveSequenceData>". Each section kind that uses such a base takes
// `sequence` and `sequenceData` from it.
QOR_TWEEN_STEPS(MoveSequenceData);
QOR_TWEEN_STEPS(ScaleSequenceData);
QOR_TWEEN_STEPS(UIWidthHeightSequenceData);
QOR_TWEEN_STEPS(UIWidthHeightPercentSequenceData);
QOR_TWEEN_STEPS(RectMaskSequenceData);
QOR_TWEEN_STEPS(RectMaskSoftnessSequenceData);
QOR_TWEEN_STEPS(ColorSequenceData);
#undef QOR_TWEEN_STEPS

// The saved start position is not listed, because each Generate reads it again from the object.
QOR_DEF(qor::Move, "Move", qor::QorTweenSequenceSection<qor::MoveSequenceData>, QOR_FIELD(to), QOR_FIELD(local));
QOR_DEF(qor::Rotate, "Rotate", qor::QorTweenSequenceSection<qor::ScaleSequenceData>, QOR_FIELD(to), QOR_FIELD(local));
QOR_DEF(qor::Scale, "Scale", qor::QorTweenSequenceSection<qor::ScaleSequenceData>, QOR_FIELD(to));
QOR_DEF(qor::UIWidthHeight, "UIWidthHeight", qor::QorTweenSequenceSection<qor::UIWidthHeightSequenceData>,
        QOR_FIELD(to));
QOR_DEF(qor::UIWidthHeightPercent, "UIWidthHeightPercent",
        qor::QorTweenSequenceSection<qor::UIWidthHeightPercentSequenceData>, QOR_FIELD(to));
// `to` here is the goal of the single tween; with `sequence` set, Generate ignores it and uses the
// `to` of each step.
QOR_DEF(qor::RectMask, "RectMask", qor::QorTweenSequenceSection<qor::RectMaskSequenceData>, QOR_FIELD(to));
QOR_DEF(qor::RectMaskSoftness, "RectMaskSoftness", qor::QorTweenSequenceSection<qor::RectMaskSoftnessSequenceData>,
        QOR_FIELD(to));
QOR_DEF(qor::Color, "Color", qor::QorTweenSequenceSection<qor::ColorSequenceData>, QOR_FIELD(to));
// A shared base that is not in the polymorphic list, so a template names one of the kinds built on
// it. Those kinds take `to` from this line, which is why some list no field of their own.
QOR_DEF(qor::FloatSection, "FloatSection", qor::QorTweenSection, QOR_FIELD(to));
QOR_DEF(qor::Fade, "Fade", qor::FloatSection);
QOR_DEF(qor::FillMount, "FillMount", qor::FloatSection);
QOR_DEF(qor::DoText, "DoText", qor::QorTweenSection, QOR_FIELD(richTextEnabled), QOR_FIELD(scrambleMode));
QOR_DEF(qor::DoTextColor, "DoTextColor", qor::QorTweenSection, QOR_FIELD(to));
QOR_DEF(qor::MaterialControl, "MaterialControl", qor::FloatSection, QOR_FIELD(param));
QOR_DEF(qor::MoveToTarget, "MoveToTarget", qor::QorTweenSection, QOR_FIELD(toTarget));
// Holds the settings for the three punch kinds below, which add none; like the other shared bases
// it is not a kind to name in a section list.
QOR_DEF(qor::PunchSection, "PunchSection", qor::QorTweenSection, QOR_FIELD(to), QOR_FIELD(vibrato),
        QOR_FIELD(elasticity));
QOR_DEF(qor::PunchPosition, "PunchPosition", qor::PunchSection);
QOR_DEF(qor::PunchRotation, "PunchRotation", qor::PunchSection);
QOR_DEF(qor::PunchScale, "PunchScale", qor::PunchSection);
QOR_DEF(qor::ShakeSection, "ShakeSection", qor::QorTweenSection, QOR_FIELD(to), QOR_FIELD(vibrato),
        QOR_FIELD(randomness), QOR_FIELD(fadeOut));
QOR_DEF(qor::ShakePosition, "ShakePosition", qor::ShakeSection);
QOR_DEF(qor::ShakeRotation, "ShakeRotation", qor::ShakeSection);
QOR_DEF(qor::ShakeScale, "ShakeScale", qor::ShakeSection);
// The fired flag is left out because it is held by shared pointer: a clone that copied it would
// share one flag with its source, and the first of the two to play its sound would silence the
// other.
QOR_DEF(qor::Audio, "Audio", qor::QorTweenSection, QOR_FIELD(audio));
// The receiver of the event is not listed either; Generate looks it up from the owner at each
// play.
QOR_DEF(qor::Event, "Event", qor::QorTweenSection, QOR_FIELD(eventName));
// Built directly on Section, so it has no duration, ease or loops, and its length is its delay
// alone.
QOR_DEF(qor::DoActivate, "DoActivate", qor::Section, QOR_FIELD(active));
// Also built directly on Section, so it lists its own duration and loop fields. `curve` is written
// as a key list through the template form above.
QOR_DEF(qor::Flash, "Flash", qor::Section, QOR_FIELD(duration), QOR_FIELD(curve), QOR_FIELD(loops),
        QOR_FIELD(loopType));
QOR_DEF(qor::SimpleTrigger, "SimpleTrigger", qor::Section, QOR_FIELD(animationName));
QOR_DEF(qor::SequenceTrigger, "SequenceTrigger", qor::Section, QOR_FIELD(animationName), QOR_FIELD(interval));

// The kinds a section list holds, each stored under its own name.
QOR_DEF_POLY(qor::Section, qor::Move, qor::Rotate, qor::Scale, qor::UIWidthHeight, qor::UIWidthHeightPercent,
             qor::RectMask, qor::RectMaskSoftness, qor::Color, qor::Fade, qor::FillMount, qor::DoText, qor::DoTextColor,
             qor::MaterialControl, qor::MoveToTarget, qor::PunchPosition, qor::PunchRotation, qor::PunchScale,
             qor::ShakePosition, qor::ShakeRotation, qor::ShakeScale, qor::Audio, qor::Event, qor::DoActivate,
             qor::Flash, qor::SimpleTrigger, qor::SequenceTrigger);

// `starting_` stays out because it is true only while PlayAnimation is starting the sections.
QOR_DEF(qor::Animation, "Animation", void, QOR_FIELD(name), QOR_FIELD(stopCurrent), QOR_FIELD(sections));
// `currentAnimation_` is left out: it points into this very list and has a meaning only at run
// time.
QOR_DEF(qor::QorTweenManager, "QorTweenManager", void, QOR_FIELD(animations));
