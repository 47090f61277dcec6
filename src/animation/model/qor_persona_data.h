#pragma once
// QorPersonaData: per animation name, a timeline of effects, sounds, voices and
// named events (raised by the persona playback).
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "animation/model/qor_timeline_data.h"
#include "foundation/asset_interfaces/asset_loader.h"
#include "foundation/math/fix.h"
#include "foundation/math/fvector3.h"
#include "platform/engine/assets/resources.h"
#include "platform/engine/core/sound_event.h"
#include "script/qor_scripted_unity_object_manager.h"

namespace qor {

struct QorPersonaTimeline : QorTimeline {
    struct VisualEffect {
        engine::Handle<engine::Object> effectTemplate;  // the template to instantiate
        FVector3 offset;
        bool followPosition = false;
        bool followScale = false;
        fix lifetime;
    };
    struct Event {
        std::string name;
        std::string value;
        FVector3 offset;
        bool followScale = false;
    };
    struct Keyframe : QorTimelineKeyframe {
        std::vector<VisualEffect> visualEffects;
        std::vector<engine::Handle<engine::SoundEvent>> soundEffects;
        std::int32_t voiceId = 0;
        std::string voiceLoader;
        std::vector<engine::Handle<engine::SoundEvent>> voiceEffects;
        std::vector<Event> events;
    };
    std::vector<Keyframe> frames;
};

struct QorPersonaAnimationData {
    std::string animationName;
    QorPersonaTimeline timeline;
};

class QorPersonaData : public engine::DataAsset, public IQorSubobjectContainer {
public:
    static constexpr QorUnityAssetType kQorUnityAssetType = QorUnityAssetType::PersonaData;
    using DataAsset::DataAsset;
    std::vector<QorPersonaAnimationData> animations;

    // The first entry of that animation name, or null; valid while the data lives.
    const QorPersonaAnimationData* FindAnimation(std::string_view name) const;
    // Every effect template, once each.
    std::vector<engine::Handle<engine::Object>> CollectSubobjects() override;
    // Reads the persona file form (animation_asset_format.md); on
    // QorAnimationAssetError this object is left unchanged.
    void Read(std::span<const std::uint8_t> bytes) override;
    // Puts every timeline's keys in time order; keys of equal time keep file order.
    void OnAfterRead() override;
};

}  // namespace qor
