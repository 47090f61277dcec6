#pragma once
// The authoring side of maps, as the definition tools use it: the map file with
// its data, archetypes, sub-maps and navigation mesh, and the tag that marks the
// objects of a map's scene. Nothing in a run reads them.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "data/defs/def_file_header.h"
#include "data/graphs/navigation.h"
#include "ecs/archetype.h"
#include "foundation/defs/def_base.h"
#include "platform/engine/core/component.h"
#include "platform/engine/render/render_objects.h"

namespace qor {

class QorMapFile;

struct QorMapData {
    QorNavData navData;
    void SetNavData(std::span<const std::uint8_t> bytes) { navData.navMeshData.assign(bytes.begin(), bytes.end()); }
};

struct QorSubMapMetadata {
    QorSubMapType subMapType = QorSubMapType::QorMap;
    engine::Handle<QorMapFile> mapFile;
    // Only a map with its file: an engine scene entry never is.
    bool isValid() const { return subMapType == QorSubMapType::QorMap && static_cast<bool>(mapFile); }
};

class QorMapFile final : public QorDefFile {
public:
    using QorDefFile::QorDefFile;
    QorMapData mapData;
    std::vector<engine::Handle<QorArchetypeFile>> archetypeFiles;
    std::vector<QorSubMapMetadata> subMaps;
    engine::Handle<engine::Mesh> navMesh;
};

// Marks an object of a map's scene; copies of the object keep the mark.
class QorMapTag final : public engine::Component {
public:
    engine::Handle<QorMapFile> mapFile;
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<QorMapTag>(*this); }
};

// The tag as a kind of object templates (with the map manager). A template holds
// no map file: a bundle hands data files out as their stored bytes.
void RegisterMapTemplateKinds();
void UnregisterMapTemplateKinds();

}  // namespace qor
