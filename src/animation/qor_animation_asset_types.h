#pragma once
// The asset types 5 to 7 (skeleton data, graph, persona data) as the lower layers
// see them: the type tests behind QorUnityAssetTypeUtility, and the makers through
// which asset bundles build these classes from their entries, so that an untyped
// load (the asset loader's, the scripts' "loadUnityObject") hands out the real class.
#include <typeindex>

#include "animation/model/qor_skeleton_data.h"
#include "animation/qor_graph.h"
#include "foundation/asset_interfaces/asset_loader.h"
#include "platform/engine/assets/object_template.h"

namespace qor::engine {

// Templates name skeleton data and graphs of their bundle by GUID.
template <>
struct TemplateAsset<QorSkeletonData> {
    static constexpr AssetType type = AssetType::SkeletonData;
};
template <>
struct TemplateAsset<QorGraph> {
    static constexpr AssetType type = AssetType::Graph;
};

}  // namespace qor::engine

namespace qor {

class QorAnimationAssetTypes final : public IQorHigherAssetTypes {
public:
    bool IsOfType(const engine::Object& object, QorUnityAssetType assetType) const override;
    std::type_index TypeOf(QorUnityAssetType assetType) const override;
};

// Registers with asset bundles the makers of skeleton data, graph and persona data
// entries; Unregister removes them again.
void RegisterAnimationAssetClasses();
void UnregisterAnimationAssetClasses();

// The object template kinds of the skeletons played on scene objects
// (QorPlayerComponent, QorAnimatorActor), whose skeleton and persona data a
// template names by GUID; Unregister removes them again.
void RegisterAnimationTemplateKinds();
void UnregisterAnimationTemplateKinds();

}  // namespace qor
