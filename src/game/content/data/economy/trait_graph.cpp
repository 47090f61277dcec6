/*
 * Looks up, copies and compares the trait graph's per-element data, and registers its chunk types.
 * The getters share one map lookup, while copying and comparing both go through the resource list
 * helpers, so points and cores treat costs alike. Assign takes over everything but the id, and
 * HasSameData then holds between target and source.
 */
#include "game/content/data/economy/trait_graph.h"

#include <algorithm>

#include "data/defs/def_type_registry.h"

namespace qor {
namespace {

// Yields a pointer into the map itself, so erasing that entry leaves it dangling; a missing id
// inserts nothing.
template <class M>
const typename M::mapped_type* Find(const M& map, std::int32_t id) {
    const auto it = map.find(id);
    return it == map.end() ? nullptr : &it->second;
}

// Order and length both count: costs of 5 A then 2 B differ from 2 B then 5 A, and a list that is
// only a prefix of the other differs too. Two empty lists are equal.
bool SameResources(const std::vector<ZavuvTraitRequiredResource>& a, const std::vector<ZavuvTraitRequiredResource>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const auto& x, const auto& y) { return x.SameCost(y); });
}

std::vector<ZavuvTraitRequiredResource> CloneResources(const std::vector<ZavuvTraitRequiredResource>& from) {
    std::vector<ZavuvTraitRequiredResource> to;
    to.reserve(from.size());
    for (const auto& r : from) to.push_back(r.Clone());
    return to;
}

}  // namespace

const ZavuvTraitPoint* ZavuvTraitLayer::GetPoint(std::int32_t id) const { return Find(points, id); }
const ZavuvTraitCoreData* ZavuvTraitLayerData::GetCore(std::int32_t id) const { return Find(cores, id); }
const ZavuvTraitPointData* ZavuvTraitLayerData::GetPoint(std::int32_t id) const { return Find(points, id); }

void ZavuvTraitCoreData::Assign(const ZavuvTraitCoreData& that) {
    type = that.type;
    abilityType = that.abilityType;
    // Built aside and moved in last, so assigning a core to itself does not clear the list being
    // read.
    std::vector<ZavuvAttributeBonus> bonuses;
    bonuses.reserve(that.attributes.size());
    for (const auto& b : that.attributes) bonuses.push_back(b.Clone());
    attributes = std::move(bonuses);
    AssignRequiredResources(that);
}

void ZavuvTraitCoreData::AssignRequiredResources(const ZavuvTraitCoreData& that) {
    requiredResources = CloneResources(that.requiredResources);
}

// Resources first, then by kind: an attribute core by its bonuses in order, an
// ability core by its slot alone.
bool ZavuvTraitCoreData::HasSameData(const ZavuvTraitCoreData& that) const {
    if (type != that.type) return false;
    if (!SameResources(requiredResources, that.requiredResources)) return false;
    switch (type) {
        case ZavuvTraitCoreType::Attribute:
            return std::equal(attributes.begin(), attributes.end(), that.attributes.begin(), that.attributes.end(),
                              [](const auto& x, const auto& y) { return x.SameValues(y); });
        // Bonuses left on an ability core are ignored here, although Assign copies them.
        case ZavuvTraitCoreType::Ability: return abilityType == that.abilityType;
    }
    // Reached only by a type value outside the two enumerators, when type and costs already match.
    return true;
}

void ZavuvTraitPointData::Assign(const ZavuvTraitPointData& that) {
    attribute = that.attribute.Clone();
    AssignRequiredResources(that);
}

void ZavuvTraitPointData::AssignRequiredResources(const ZavuvTraitPointData& that) {
    requiredResources = CloneResources(that.requiredResources);
}

bool ZavuvTraitPointData::HasSameData(const ZavuvTraitPointData& that) const {
    return attribute.SameValues(that.attribute) && SameResources(requiredResources, that.requiredResources);
}

void QorRegisterTraitGraphDefTypes(QorDefTypeRegistry& registry) {
    registry.Register<ZavuvTraitGraphChunk>();
    registry.Register<ZavuvTraitGraphDataChunk>();
    registry.Register<ZavuvTraitGraphSettingsChunk>();
    registry.Register<ZavuvTraitGraphTextSettingsChunk>();
}

}  // namespace qor
