#pragma once
// The moves of a melee ability: the holder base, the sub-move with its time
// line, camera, catch, movement and root-motion blocks, the two summoning
// sub-moves, and the macro pairs of the per-ability blocks that recur.
#include <vector>

#include "ecs/archetype.h"
#include "game/abilities/data/ability_settings.h"

namespace qor {

struct CameraSlideSettingsChunk;
struct AbilityVisualEffectTimelineChunk;
struct QorRootMotionDataChunk;

// The base of every holder of sub-moves.
struct MeleeSubMoveSettings : IQorCheckable {};

struct MeleeTimelineSettings : IQorCheckable {
    fix castTime;
    fix backswingTime;
    fix startComboTime;
    fix finishComboTime;
    fix comboKeyFrameTime;
    fix revertStartTime = fix(-1);
    fix cooldownStartTime = fix(-1);
    void Check() override;
};
struct MeleeCameraSlideSettings {
    fix cameraSlideInTime = fix(-1);
    fix cameraSlideOutTime = fix(-1);
};
// Catching the target: the melee move's block and the ultimate warning's share these.
#define QOR_CATCH_MEMBERS      \
    fix catchSpeed;            \
    fix catchStartTime;        \
    fix catchDuration;         \
    fix catchFailSpeed;        \
    fix catchFailDecelerate;   \
    fix catchFailMoveDuration; \
    FVector3 blockOffset;      \
    FVector3 blockSize;
#define QOR_CATCH_FIELDS                                                                                   \
    QOR_FIELD(catchSpeed), QOR_FIELD(catchStartTime), QOR_FIELD(catchDuration), QOR_FIELD(catchFailSpeed), \
        QOR_FIELD(catchFailDecelerate), QOR_FIELD(catchFailMoveDuration), QOR_FIELD(blockOffset), QOR_FIELD(blockSize)
struct MeleeCatchSettings {
    bool autoCatch = false;
    bool canBeBlocked = false;
    QOR_CATCH_MEMBERS
};
enum class MeleeMoveType : std::int32_t { None = 0, Input = 1, Target = 2, Setting = 3 };
struct MeleeMoveSettings {
    MeleeMoveType moveType{};
    bool useMeleeMove = false;
    bool canBeBlocked = false;
    fix moveSpeed;
    fix moveDecelerate;
    fix moveStartTime;
    fix moveDuration;
    FVector3 moveDirection;
    FVector3 blockOffset;
    FVector3 blockSize;
};
struct MeleeRootMotionSettings {
    QorChunkRef<QorRootMotionDataChunk> rootMotionData;
};

// One move of a melee ability.
struct MeleeAbilitySubMove : IQorCheckable {
    QorString name = std::string();
    MeleeTimelineSettings subMoveTimeline;
    QorString command = std::string();
    MeleeCameraSlideSettings cameraSettings;
    QorChunkRef<CameraSlideSettingsChunk> cameraSlideSettings;
    MeleeCatchSettings catchSettings;
    MeleeMoveSettings moveSettings;
    bool turnToTarget = false;
    bool startTargetRelock = false;
    MeleeRootMotionSettings rootMotionSettings;
    QorChunkRef<AbilityVisualEffectTimelineChunk> visualEffectTimeline;
};

// A move that summons a mecha, its duration an expression.
struct ZavuvSummonSubMove : MeleeAbilitySubMove {
    FVector3 offset;
    bool syncDirection = false;
    ZavuvSummonAttributeFactor attributeTransitFactorConfig;
    std::vector<QorChunkRef<BuffChunk>> initialBuffChunk;
    QorString maximumDuration = std::string("10");
    fix maximumUnitCount;
    bool isRelative = false;
    bool isAlly = false;
    QorArchetypeRef<QorArchetype> zavuvArchetype;
};
// A summoned mecha with a fixed duration, as a move and as a summon ability's
// block; its buff list starts null.
#define QOR_SUMMONED_ZAVUV_MEMBERS                                       \
    FVector3 offset;                                                     \
    bool syncDirection = false;                                          \
    SummonedZavuvAttributeFactor attributeTransitFactorConfig;           \
    std::optional<std::vector<QorChunkRef<BuffChunk>>> initialBuffChunk; \
    fix maximumDuration;                                                 \
    fix maximumUnitCount;                                                \
    bool isRelative = false;                                             \
    bool isAlly = false;
#define QOR_SUMMONED_ZAVUV_FIELDS                                                                                      \
    QOR_FIELD(offset), QOR_FIELD(syncDirection), QOR_FIELD(attributeTransitFactorConfig), QOR_FIELD(initialBuffChunk), \
        QOR_FIELD(maximumDuration), QOR_FIELD(maximumUnitCount), QOR_FIELD(isRelative), QOR_FIELD(isAlly)
struct ZavuvSummonSettings : MeleeAbilitySubMove {
    QOR_SUMMONED_ZAVUV_MEMBERS
};

}  // namespace qor

// The recurring per-ability blocks, declared anew for each ability. Each hit
// ends with its sound, declared by the ability after the pair: its marks, and
// in some abilities a field before it, differ from one ability to the next.
//   struct MyHit : MeleeAbilitySubMove { QOR_HIT_SUB_MOVE_MEMBERS QorAudioEvent hitAudio; };
//   QOR_DEF(qor::MyHit, "MyHit", qor::MeleeAbilitySubMove, QOR_HIT_SUB_MOVE_FIELDS,
//           QOR_FIELD(hitAudio, qor::mark::designerAudio));
// A plain hit.
#define QOR_HIT_SUB_MOVE_MEMBERS                \
    ::qor::AoeDamageSettings aoeDamageSettings; \
    ::qor::HitVisualEffectSettings hitVisualEffectSettings;
#define QOR_HIT_SUB_MOVE_FIELDS QOR_FIELD(aoeDamageSettings), QOR_FIELD(hitVisualEffectSettings)
// A hit that names its effect.
#define QOR_HIT_EFFECT_SUB_MOVE_MEMBERS         \
    ::qor::AoeDamageSettings aoeDamageSettings; \
    ::qor::QorArchetypeRef<::qor::QorVisualEffectArchetype> hitVisualEffect;
#define QOR_HIT_EFFECT_SUB_MOVE_FIELDS QOR_FIELD(aoeDamageSettings), QOR_FIELD(hitVisualEffect)
// A move that hits several times: its sections, of the ability's section type.
#define QOR_MULTISECTION_SUB_MOVE_MEMBERS(Section) std::vector<Section> sections;
#define QOR_MULTISECTION_SUB_MOVE_FIELDS QOR_FIELD(sections)
// One hit of a multisection move.
#define QOR_DAMAGE_SECTION_MEMBERS              \
    ::qor::fix sectionTime;                     \
    ::qor::AoeDamageSettings aoeDamageSettings; \
    ::qor::HitVisualEffectSettings hitVisualEffectSettings;
#define QOR_DAMAGE_SECTION_FIELDS \
    QOR_FIELD(sectionTime), QOR_FIELD(aoeDamageSettings), QOR_FIELD(hitVisualEffectSettings)
// A hit at a time of its own.
#define QOR_TIMED_HIT_MEMBERS                   \
    ::qor::fix time;                            \
    ::qor::AoeDamageSettings aoeDamageSettings; \
    ::qor::QorArchetypeRef<::qor::QorVisualEffectArchetype> hitVisualEffect;
#define QOR_TIMED_HIT_FIELDS QOR_FIELD(time), QOR_FIELD(aoeDamageSettings), QOR_FIELD(hitVisualEffect)

QOR_DEF_ENUM(qor::MeleeMoveType, QOR_ENUM_VALUE(None), QOR_ENUM_VALUE(Input), QOR_ENUM_VALUE(Target),
             QOR_ENUM_VALUE(Setting));
QOR_DEF(qor::MeleeSubMoveSettings, "MeleeSubMoveSettings", void);
QOR_DEF(qor::MeleeTimelineSettings, "MeleeTimelineSettings", void, QOR_FIELD(castTime), QOR_FIELD(backswingTime),
        QOR_FIELD(startComboTime), QOR_FIELD(finishComboTime), QOR_FIELD(comboKeyFrameTime), QOR_FIELD(revertStartTime),
        QOR_FIELD(cooldownStartTime));
QOR_DEF(qor::MeleeCameraSlideSettings, "MeleeCameraSlideSettings", void, QOR_FIELD(cameraSlideInTime),
        QOR_FIELD(cameraSlideOutTime));
QOR_DEF(qor::MeleeCatchSettings, "MeleeCatchSettings", void, QOR_FIELD(autoCatch), QOR_FIELD(canBeBlocked),
        QOR_CATCH_FIELDS);
QOR_DEF(qor::MeleeMoveSettings, "MeleeMoveSettings", void, QOR_FIELD(moveType), QOR_FIELD(useMeleeMove),
        QOR_FIELD(canBeBlocked), QOR_FIELD(moveSpeed), QOR_FIELD(moveDecelerate), QOR_FIELD(moveStartTime),
        QOR_FIELD(moveDuration), QOR_FIELD(moveDirection), QOR_FIELD(blockOffset), QOR_FIELD(blockSize));
QOR_DEF(qor::MeleeRootMotionSettings, "MeleeRootMotionSettings", void,
        QOR_FIELD(rootMotionData, qor::mark::designerArtist, qor::mark::optional));
QOR_DEF(qor::MeleeAbilitySubMove, "MeleeAbilitySubMove", void, QOR_FIELD(name, qor::mark::optional),
        QOR_FIELD(subMoveTimeline), QOR_FIELD(command, qor::mark::optional), QOR_FIELD(cameraSettings),
        QOR_FIELD(cameraSlideSettings, qor::mark::optional), QOR_FIELD(catchSettings), QOR_FIELD(moveSettings),
        QOR_FIELD(turnToTarget), QOR_FIELD(startTargetRelock), QOR_FIELD(rootMotionSettings, qor::mark::all),
        QOR_FIELD(visualEffectTimeline, qor::mark::optional));
QOR_DEF_MARKED(qor::ZavuvSummonSubMove, "ZavuvSummonSubMove", qor::MeleeAbilitySubMove, qor::QorTypeMarks().Optional(),
               QOR_FIELD(offset), QOR_FIELD(syncDirection), QOR_FIELD(attributeTransitFactorConfig),
               QOR_FIELD(initialBuffChunk), QOR_FIELD(maximumDuration, qor::mark::expression),
               QOR_FIELD(maximumUnitCount), QOR_FIELD(isRelative), QOR_FIELD(isAlly),
               QOR_FIELD(zavuvArchetype, qor::mark::required));
QOR_DEF(qor::ZavuvSummonSettings, "ZavuvSummonSettings", qor::MeleeAbilitySubMove, QOR_SUMMONED_ZAVUV_FIELDS);
