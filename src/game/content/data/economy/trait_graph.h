#pragma once
// The mecha trait graph: concentric rings of points with cores on the rings,
// arcs along a ring and lines between rings. The shape and the data (what each
// point and core grants and costs) come from the authoring tool and are never
// edited field by field; the settings and texts hold the global rules and the
// presentation. The attribute bonus blocks are shared with mechas and pilots.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "foundation/math/fvector3.h"
#include "game/content/data/characters.h"

namespace qor {

// Reference targets, named only.
class ZavuvTraitRingCostRecord;

// A bonus to one attribute: a coefficient and a correction.
struct ZavuvAttributeBonus {
    ZavuvAttributeType type = ZavuvAttributeType::Attack;
    fix coeValue;
    fix corValue;
    ZavuvAttributeBonus Clone() const { return *this; }
    bool SameValues(const ZavuvAttributeBonus& o) const {
        return type == o.type && coeValue == o.coeValue && corValue == o.corValue;
    }
};
// A flat correction of one attribute.
struct AttributeCor {
    ZavuvAttributeType type = ZavuvAttributeType::Attack;
    fix value;
    AttributeCor Clone() const { return *this; }
};

// Graph shape.

struct ZavuvTraitRing {
    std::int32_t index = -1;
    std::vector<std::int32_t> pointIds;
    std::vector<std::int32_t> coreIds;
};
struct ZavuvTraitCore {
    std::int32_t id = -1;
    std::int32_t ringIndex = 0;
    std::vector<std::int32_t> pointIds;  // the points that feed the core
};
struct ZavuvTraitPoint {
    std::int32_t id = 0;
    std::int32_t ringIndex = 0;
    std::vector<std::int32_t> relatedArcIds;
    std::vector<std::int32_t> relatedLineIds;
    std::vector<std::int32_t> connectedPointIds;
};
// A connection along a ring.
struct ZavuvTraitArc {
    std::int32_t id = 0;
    std::int32_t ringIndex = 0;
    std::int32_t sourcePointId = 0;
    std::int32_t targetPointId = 0;
};
// A connection between two rings.
struct ZavuvTraitLine {
    std::int32_t id = 0;
    std::int32_t sourceRingIndex = 0;
    std::int32_t targetRingIndex = 0;
    std::vector<std::int32_t> sourcePointIds;
    std::vector<std::int32_t> targetPointIds;
};
// One layer of the graph; elements by id.
struct ZavuvTraitLayer {
    std::vector<ZavuvTraitRing> rings;
    std::map<std::int32_t, ZavuvTraitPoint> points;
    std::map<std::int32_t, ZavuvTraitArc> arcs;
    std::map<std::int32_t, ZavuvTraitLine> lines;
    std::map<std::int32_t, ZavuvTraitCore> cores;
    std::vector<std::int32_t> defaultAvailablePointIds;  // can be activated from the start
    // Null when the id is absent; valid until the points change.
    const ZavuvTraitPoint* GetPoint(std::int32_t id) const;
};
struct ZavuvTraitGraphChunk : QorChunk {
    std::vector<ZavuvTraitLayer> layers;
};

// Graph data: what each element grants and costs.

struct ZavuvTraitRequiredResource {
    QorChunkRef<ResourceDroppableChunk> resource;
    std::int32_t count = 0;
    ZavuvTraitRequiredResource Clone() const { return *this; }
    // By the referenced asset id.
    bool SameCost(const ZavuvTraitRequiredResource& o) const {
        return resource.assetGUID == o.resource.assetGUID && count == o.count;
    }
};
enum class ZavuvTraitCoreType : std::int32_t { Ability = 0, Attribute = 1 };
// The data of one core. Ids are neither compared nor taken over: the authoring
// tool copies data between elements that keep their places. Copies share no
// bonus or resource with their source.
struct ZavuvTraitCoreData {
    std::int32_t id = 0;
    ZavuvTraitCoreType type = ZavuvTraitCoreType::Ability;
    std::vector<ZavuvAttributeBonus> attributes;
    AbilityType abilityType = AbilityType::ActiveAbilityA;  // the slot an ability core grants
    std::vector<ZavuvTraitRequiredResource> requiredResources;
    void Assign(const ZavuvTraitCoreData& that);
    void AssignRequiredResources(const ZavuvTraitCoreData& that);
    bool HasSameData(const ZavuvTraitCoreData& that) const;
};
struct ZavuvTraitPointData {
    std::int32_t id = 0;
    ZavuvAttributeBonus attribute;
    std::vector<ZavuvTraitRequiredResource> requiredResources;
    void Assign(const ZavuvTraitPointData& that);
    void AssignRequiredResources(const ZavuvTraitPointData& that);
    bool HasSameData(const ZavuvTraitPointData& that) const;
};
struct ZavuvTraitLayerLinkLevel {
    std::int32_t level = 0;
    ZavuvAttributeBonus attribute;
};
struct ZavuvTraitLayerData {
    std::map<std::int32_t, ZavuvTraitCoreData> cores;
    std::map<std::int32_t, ZavuvTraitPointData> points;
    std::vector<ZavuvTraitLayerLinkLevel> linkLevels;
    // Null when the id is absent; valid until the map changes.
    const ZavuvTraitCoreData* GetCore(std::int32_t id) const;
    const ZavuvTraitPointData* GetPoint(std::int32_t id) const;
};
// How ring activation is paid.
struct ZavuvTraitRingCostData {
    bool isOnlyCostItem = false;
    bool isCostSpecialItem = false;
    QorChunkSoftRef<ItemChunk> specialItem;
};
struct ZavuvTraitGraphDataChunk : QorChunk {
    ZavuvTraitRingCostData ringCost;
    std::vector<ZavuvTraitLayerData> layers;
};

// Global rules, texts and presentation.

struct ZavuvTraitAttributeSettings {
    ZavuvAttributeType attribute = ZavuvAttributeType::Attack;
    FColor color;
    QorAssetSoftRef<QorSpriteAsset> icon;
};
// The item a ring needs, by mecha rarity.
struct RingActivationRequiredItems {
    QorChunkSoftRef<RarityChunk> rarity;
    QorChunkSoftRef<ItemChunk> item;
    std::int32_t costRecordIndex = 0;  // of the cost record in ringCosts
};
struct ZavuvTraitGraphSettingsChunk : QorChunk {
    std::vector<ZavuvTraitAttributeSettings> attributes;
    FVector3 pointFocusScale = FVector3(fix::One, fix::One, fix::One);
    FVector3 coreFocusScale = FVector3(fix::One, fix::One, fix::One);
    std::vector<FVector3> ringFocusScales;
    QorAsset<QorSpriteAsset> flyingLinkLevelIcon;
    // The motion of the icon flying to the link level counter: the object
    // template that holds the motion settings.
    QorAsset<QorPrefabAsset> flyingLinkLevelSettings;
    fix flyingLinkLevelInterval;
    // Link levels gained per activated point, core and ring.
    std::int32_t pointLinkLevelBonus = 1;
    std::int32_t coreLinkLevelBonus = 1;
    std::int32_t ringLinkLevelBonus = 1;
    std::int32_t ringActivationRequiredCoreCount = 2;
    std::map<std::int32_t, std::int32_t> coreActivationRequiredZavuvLevels;  // per core, the mecha level
    std::vector<RingActivationRequiredItems> ringActivationRequiredItems;
    QorInstancedRecordPageRef<ZavuvTraitRingCostRecord> ringCosts;
    fix zavuvDetailPanelShowDelay;
    QorAudioEvent pointActivateAudio;
    QorAudioEvent coreActivateAudio;
    QorAudioEvent ringActivateAudio;
};
struct ZavuvTraitLayerTextSettings {
    std::vector<QorLocalizationKeyRef> ringDescriptions;  // one per ring
};
struct TraitGraphSideWindowTextSettings {
    QorLocalizationKeyRef pointAlreadyActivated;
    QorLocalizationKeyRef needToActivateNextPoint;
    QorLocalizationKeyRef needToActivateCurrentRing;
    QorLocalizationKeyRef needToActivatePreRing;
    QorLocalizationKeyRef activated;
    QorLocalizationKeyRef activate;
    QorLocalizationKeyRef notEnoughMaterial;
    QorLocalizationKeyRef ringAlreadyActivated;
    QorLocalizationKeyRef needToActivatePointOnRing;
    QorLocalizationKeyRef lowZavuvLevel;
    QorLocalizationKeyRef pleaseSelectAZavuv;
    QorLocalizationKeyRef costMaterials;
    QorLocalizationKeyRef activateRequest;
    QorLocalizationKeyRef coreNeedToActivateNextPoint;
    QorLocalizationKeyRef coreNeedToActivateRing;
    QorLocalizationKeyRef coreAlreadyActivated;
};
struct ZavuvTraitGraphTextSettingsChunk : QorChunk {
    std::vector<ZavuvTraitLayerTextSettings> layers;
    TraitGraphSideWindowTextSettings traitGraphSideWindowTextSettings;
};

class QorDefTypeRegistry;
void QorRegisterTraitGraphDefTypes(QorDefTypeRegistry& registry);

}  // namespace qor

#define QOR_TRAIT_MENU qor::QorTypeMarks().Menu("Vexa", "Vexa/TraitGraph")
#define QOR_HIDDEN(member) QOR_FIELD(member, qor::mark::hidden)

QOR_DEF_ENUM(qor::ZavuvTraitCoreType, QOR_ENUM_VALUE(Ability), QOR_ENUM_VALUE(Attribute));
QOR_DEF(qor::ZavuvAttributeBonus, "ZavuvAttributeBonus", void, QOR_HIDDEN(type), QOR_HIDDEN(coeValue),
        QOR_HIDDEN(corValue));
QOR_DEF(qor::AttributeCor, "AttributeCor", void, QOR_HIDDEN(type), QOR_HIDDEN(value));
QOR_DEF(qor::ZavuvTraitRing, "ZavuvTraitRing", void, QOR_HIDDEN(index), QOR_HIDDEN(pointIds), QOR_HIDDEN(coreIds));
QOR_DEF(qor::ZavuvTraitCore, "ZavuvTraitCore", void, QOR_HIDDEN(id), QOR_HIDDEN(ringIndex), QOR_HIDDEN(pointIds));
QOR_DEF(qor::ZavuvTraitPoint, "ZavuvTraitPoint", void, QOR_HIDDEN(id), QOR_HIDDEN(ringIndex), QOR_HIDDEN(relatedArcIds),
        QOR_HIDDEN(relatedLineIds), QOR_HIDDEN(connectedPointIds));
QOR_DEF(qor::ZavuvTraitArc, "ZavuvTraitArc", void, QOR_HIDDEN(id), QOR_HIDDEN(ringIndex), QOR_HIDDEN(sourcePointId),
        QOR_HIDDEN(targetPointId));
QOR_DEF(qor::ZavuvTraitLine, "ZavuvTraitLine", void, QOR_HIDDEN(id), QOR_HIDDEN(sourceRingIndex),
        QOR_HIDDEN(targetRingIndex), QOR_HIDDEN(sourcePointIds), QOR_HIDDEN(targetPointIds));
QOR_DEF(qor::ZavuvTraitLayer, "ZavuvTraitLayer", void, QOR_HIDDEN(rings), QOR_HIDDEN(points), QOR_HIDDEN(arcs),
        QOR_HIDDEN(lines), QOR_HIDDEN(cores), QOR_HIDDEN(defaultAvailablePointIds));
QOR_DEF_MARKED(qor::ZavuvTraitGraphChunk, "ZavuvTraitGraphChunk", qor::QorChunk, QOR_TRAIT_MENU, QOR_HIDDEN(layers));
QOR_DEF(qor::ZavuvTraitRequiredResource, "ZavuvTraitRequiredResource", void, QOR_HIDDEN(resource), QOR_HIDDEN(count));
QOR_DEF(qor::ZavuvTraitCoreData, "ZavuvTraitCoreData", void, QOR_HIDDEN(id), QOR_HIDDEN(type), QOR_HIDDEN(attributes),
        QOR_HIDDEN(abilityType), QOR_HIDDEN(requiredResources));
QOR_DEF(qor::ZavuvTraitPointData, "ZavuvTraitPointData", void, QOR_HIDDEN(id), QOR_HIDDEN(attribute),
        QOR_HIDDEN(requiredResources));
QOR_DEF(qor::ZavuvTraitLayerLinkLevel, "ZavuvTraitLayerLinkLevel", void, QOR_HIDDEN(level), QOR_HIDDEN(attribute));
QOR_DEF(qor::ZavuvTraitLayerData, "ZavuvTraitLayerData", void, QOR_HIDDEN(cores), QOR_HIDDEN(points),
        QOR_HIDDEN(linkLevels));
QOR_DEF(qor::ZavuvTraitRingCostData, "ZavuvTraitRingCostData", void, QOR_FIELD(isOnlyCostItem),
        QOR_FIELD(isCostSpecialItem), QOR_FIELD(specialItem));
QOR_DEF_MARKED(qor::ZavuvTraitGraphDataChunk, "ZavuvTraitGraphDataChunk", qor::QorChunk,
               QOR_TRAIT_MENU.Preload().Optional(), QOR_FIELD(ringCost), QOR_HIDDEN(layers));
QOR_DEF(qor::ZavuvTraitAttributeSettings, "ZavuvTraitAttributeSettings", void, QOR_FIELD(attribute, qor::mark::noJson),
        QOR_FIELD(color, qor::mark::noJson), QOR_FIELD(icon, qor::mark::noJson));
QOR_DEF(qor::RingActivationRequiredItems, "RingActivationRequiredItems", void, QOR_FIELD(rarity), QOR_FIELD(item),
        QOR_FIELD(costRecordIndex));
QOR_DEF_MARKED(qor::ZavuvTraitGraphSettingsChunk, "ZavuvTraitGraphSettingsChunk", qor::QorChunk, QOR_TRAIT_MENU,
               QOR_FIELD(attributes, qor::mark::noJson), QOR_FIELD(pointFocusScale, qor::mark::noJson),
               QOR_FIELD(coreFocusScale, qor::mark::noJson), QOR_FIELD(ringFocusScales, qor::mark::noJson),
               QOR_FIELD(flyingLinkLevelIcon, qor::mark::noJson), QOR_FIELD(flyingLinkLevelSettings, qor::mark::noJson),
               QOR_FIELD(flyingLinkLevelInterval, qor::mark::noJson), QOR_FIELD(pointLinkLevelBonus),
               QOR_FIELD(coreLinkLevelBonus), QOR_FIELD(ringLinkLevelBonus), QOR_FIELD(ringActivationRequiredCoreCount),
               QOR_FIELD(coreActivationRequiredZavuvLevels), QOR_FIELD(ringActivationRequiredItems),
               QOR_FIELD(ringCosts), QOR_FIELD(zavuvDetailPanelShowDelay, qor::mark::noJson),
               QOR_FIELD(pointActivateAudio, qor::mark::designerAudio, qor::mark::noJson),
               QOR_FIELD(coreActivateAudio, qor::mark::designerAudio, qor::mark::noJson),
               QOR_FIELD(ringActivateAudio, qor::mark::designerAudio, qor::mark::noJson));
QOR_DEF(qor::ZavuvTraitLayerTextSettings, "ZavuvTraitLayerTextSettings", void, QOR_FIELD(ringDescriptions));
QOR_DEF(qor::TraitGraphSideWindowTextSettings, "TraitGraphSideWindowTextSettings", void,
        QOR_FIELD(pointAlreadyActivated), QOR_FIELD(needToActivateNextPoint), QOR_FIELD(needToActivateCurrentRing),
        QOR_FIELD(needToActivatePreRing), QOR_FIELD(activated), QOR_FIELD(activate), QOR_FIELD(notEnoughMaterial),
        QOR_FIELD(ringAlreadyActivated), QOR_FIELD(needToActivatePointOnRing), QOR_FIELD(lowZavuvLevel),
        QOR_FIELD(pleaseSelectAZavuv), QOR_FIELD(costMaterials), QOR_FIELD(activateRequest),
        QOR_FIELD(coreNeedToActivateNextPoint), QOR_FIELD(coreNeedToActivateRing), QOR_FIELD(coreAlreadyActivated));
QOR_DEF_MARKED(qor::ZavuvTraitGraphTextSettingsChunk, "ZavuvTraitGraphTextSettingsChunk", qor::QorChunk, QOR_TRAIT_MENU,
               QOR_FIELD(layers), QOR_FIELD(traitGraphSideWindowTextSettings));
