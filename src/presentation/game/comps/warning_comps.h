/*
 * Pairs each component struct with a QOR_DEF description that lists the same fields in the same
 * order, so a field added, renamed or moved in a struct has to be changed in both places. The
 * structs hold data only, except that LineIndicatorComp also declares the Check method of
 * IQorCheckable. The descriptions stand outside namespace qor, which is why the names in them
 * carry the qualifier.
 */
#pragma once
// The early warnings and indicators. Script components: their values live in the
// scripts; each describe line gives the schema the scripts are sent (field order,
// roles, Reset defaults). A field without a Reset mark keeps its value across Reset.
#include "presentation/game/comps/game_comp_records.h"

namespace qor {

struct EarlyWarningComp : QorScriptComp {
    fix duration;
    FVector3 offset;
};

struct AreaEarlyWarningComp : QorScriptComp {
    FVector2 size;
    fix hightlightTime;
};

struct CircleEarlyWarningComp : QorScriptComp {
    fix radius;
    fix hightlightTime;
    fix ringWidth;
};

struct SectorCircleWarningComp : QorScriptComp {
    fix radius;
    fix growDuration;
    fix hightlightDuration;
    LineEarlyWaringType warningType;
};

struct LineEarlyWarningComp : QorScriptComp {
    fix thickness;
    fix maxDistance;
    QorPhysicsLayerMask hitMask;
    fix blinkAnimStartTime;
    // Held by shared pointer, so copying the component copies the pointer and not the curve: a key
    // changed through one copy shows in the other.
    std::shared_ptr<engine::AnimationCurve> blinkAlphaAnimCurve;
    LineEarlyWaringType warningType;
};

struct EarlyWarningCollectionComp : QorScriptComp {
    // A std::map holds one archetype per key and iterates in sorted key order, not in the order of
    // insertion.
    std::map<std::string, QorArchetypeRef<EarlyWarningArchetype>> archetypes;
};

// Checkable: height no less than 0.
struct LineIndicatorComp : QorScriptComp, IQorCheckable {
    fix height;

    void Check() override;
};

struct TowerDefenseLineIndicatorComp : QorScriptComp {
    QorString key;
};

}  // namespace qor

QOR_DEF(qor::EarlyWarningComp, "EarlyWarningComp", void,
        QOR_FIELD(duration, qor::mark::designerArtist, qor::mark::Reset{qor::fix::One}),
        QOR_FIELD(offset, qor::mark::designerArtist, qor::mark::Reset{qor::FVector3::zero}));
QOR_DEF(qor::AreaEarlyWarningComp, "AreaEarlyWarningComp", void,
        QOR_FIELD(size, qor::mark::designerArtist, qor::mark::Reset{qor::FVector2(1, 1)}),
        QOR_FIELD(hightlightTime, qor::mark::designerArtist, qor::mark::Reset{qor::fix(0.5)}));
// Reset leaves ringWidth alone, so a component that is reset and used again still has the width it
// was last given.
QOR_DEF(qor::CircleEarlyWarningComp, "CircleEarlyWarningComp", void,
        QOR_FIELD(radius, qor::mark::designerArtist, qor::mark::Reset{qor::fix::One}),
        QOR_FIELD(hightlightTime, qor::mark::designerArtist, qor::mark::Reset{qor::fix(0.5)}),
        QOR_FIELD(ringWidth, qor::mark::designerArtist));
// The two Reset durations, 0.8 and 0.2, add up to 1, the Reset duration of EarlyWarningComp.
// warningType survives Reset here, while the field of the same type in LineEarlyWarningComp goes
// back to FollowTarget.
QOR_DEF(qor::SectorCircleWarningComp, "SectorCircleWarningComp", void,
        QOR_FIELD(radius, qor::mark::designerArtist, qor::mark::Reset{qor::fix::One}),
        QOR_FIELD(growDuration, qor::mark::designerArtist, qor::mark::Reset{qor::fix(0.8)}),
        QOR_FIELD(hightlightDuration, qor::mark::designerArtist, qor::mark::Reset{qor::fix(0.2)}),
        QOR_FIELD(warningType, qor::mark::designerArtist));
// hitMask is the one field of this component that Reset does not touch.
QOR_DEF(qor::LineEarlyWarningComp, "LineEarlyWarningComp", void,
        QOR_FIELD(thickness, qor::mark::designerArtist, qor::mark::Reset{qor::fix::One}),
        QOR_FIELD(maxDistance, qor::mark::designerArtist, qor::mark::Reset{qor::fix(100)}),
        QOR_FIELD(hitMask, qor::mark::designerArtist),
        QOR_FIELD(blinkAnimStartTime, qor::mark::designerArtist, qor::mark::Reset{qor::fix::One}),
        QOR_FIELD(blinkAlphaAnimCurve, qor::mark::designerArtist, qor::mark::resetNew),
        QOR_FIELD(warningType, qor::mark::designerArtist, qor::mark::Reset{qor::LineEarlyWaringType::FollowTarget}));
QOR_DEF(qor::EarlyWarningCollectionComp, "EarlyWarningCollectionComp", void,
        QOR_FIELD(archetypes, qor::mark::designerArtist, qor::mark::resetFresh));
QOR_DEF(qor::LineIndicatorComp, "LineIndicatorComp", void, QOR_FIELD(height));
QOR_DEF(qor::TowerDefenseLineIndicatorComp, "TowerDefenseLineIndicatorComp", void, QOR_FIELD(key));
