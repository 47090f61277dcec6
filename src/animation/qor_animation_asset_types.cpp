/*
 * Connects skeleton data, graphs and persona data to the engine's generic asset handling. Makers
 * registered per asset type turn the bytes of a bundle entry into an object, and two queries
 * translate between an asset type and the C++ class behind it. Registering and unregistering come
 * in pairs, for the makers as well as for the template kinds.
 */
#include "animation/qor_animation_asset_types.h"

#include <memory>
#include <span>
#include <string>
#include <type_traits>

#include "animation/qor_animation_assets.h"
#include "animation/qor_animator_actor.h"
#include "animation/qor_graph_asset_format.h"
#include "animation/qor_player_component.h"
#include "foundation/defs/def_describe.h"
#include "foundation/defs/def_template_kind.h"
#include "platform/engine/assets/asset_bundle.h"

namespace qor::engine {
// The skeleton assets a template names by GUID, by the kind of their bundle entry.
template <class A>
requires std::is_same_v<A, QorSkeletonData> || std::is_same_v<A, QorPersonaData>
struct TemplateAsset<A> {
    static constexpr AssetType type =
        std::is_same_v<A, QorSkeletonData> ? AssetType::SkeletonData : AssetType::PersonaData;
};
}  // namespace qor::engine

QOR_DEF(qor::QorPlayerComponent, "QorPlayerComponent", void, QOR_FIELD(skeletonData), QOR_FIELD(personaData),
        QOR_FIELD(animationName), QOR_FIELD(loop), QOR_FIELD(timeScale));
// The actor lists its skeleton data alone; its tracks, pose and mesh are run-time state built
// after creation.
QOR_DEF(qor::QorAnimatorActor, "QorAnimatorActor", void, QOR_FIELD(skeletonData));

namespace qor {

namespace {

// Serves the classes that are built from a name and then filled from bytes. OnAfterRead has to
// follow Read, since it works on an object whose data is already loaded.
template <class T>
std::shared_ptr<engine::Object> MakeData(const std::string& name, std::span<const std::uint8_t> bytes) {
    auto data = std::make_shared<T>(name);
    data->Read(bytes);
    data->OnAfterRead();
    return data;
}

// Graphs come from a reader that creates the object itself, so they cannot share MakeData.
std::shared_ptr<engine::Object> MakeGraph(const std::string& name, std::span<const std::uint8_t> bytes) {
    return QorReadGraph(bytes, name);
}

// The types whose makers are cleared on unregistering. A type added to
// RegisterAnimationAssetClasses belongs here too, or its maker stays behind.
constexpr engine::AssetType kKinds[] = {engine::AssetType::SkeletonData, engine::AssetType::Graph,
                                        engine::AssetType::PersonaData};

using TemplateKinds = QorTemplateKinds<QorPlayerComponent, QorAnimatorActor>;

}  // namespace

// The casts accept derived classes, so an object of a class derived from QorGraph counts as a
// graph. Types outside these three give false.
bool QorAnimationAssetTypes::IsOfType(const engine::Object& object, QorUnityAssetType assetType) const {
    switch (assetType) {
        case QorUnityAssetType::SkeletonData: return dynamic_cast<const QorSkeletonData*>(&object) != nullptr;
        case QorUnityAssetType::Graph: return dynamic_cast<const QorGraph*>(&object) != nullptr;
        case QorUnityAssetType::PersonaData: return dynamic_cast<const QorPersonaData*>(&object) != nullptr;
        default: return false;
    }
}

std::type_index QorAnimationAssetTypes::TypeOf(QorUnityAssetType assetType) const {
    switch (assetType) {
        case QorUnityAssetType::SkeletonData: return typeid(QorSkeletonData);
        case QorUnityAssetType::Graph: return typeid(QorGraph);
        case QorUnityAssetType::PersonaData: return typeid(QorPersonaData);
        // Other types fall back to the common base class instead of failing.
        default: return typeid(engine::Object);
    }
}

void RegisterAnimationAssetClasses() {
    engine::AssetBundle::RegisterClass(engine::AssetType::SkeletonData, &MakeData<QorSkeletonData>);
    engine::AssetBundle::RegisterClass(engine::AssetType::Graph, &MakeGraph);
    engine::AssetBundle::RegisterClass(engine::AssetType::PersonaData, &MakeData<QorPersonaData>);
}

void UnregisterAnimationAssetClasses() {
    for (engine::AssetType kind : kKinds) engine::AssetBundle::RegisterClass(kind, nullptr);
}

void RegisterAnimationTemplateKinds() { TemplateKinds::Register(); }

void UnregisterAnimationTemplateKinds() { TemplateKinds::Unregister(); }

}  // namespace qor
