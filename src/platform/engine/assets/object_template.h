#pragma once
// Engine objects described as JSON, so a content folder can carry templates
// (canvases, cameras, interface windows) the way the editor's would be stored:
//
//   {"name": "Vexa_MainCanvas",            the object's name (else the resource's)
//    "tag": "UICamera", "layer": 5,        optional; "Untagged" and 0 by default
//    "active": true,                       optional
//    "position": [0, 0, 0],                optional local position
//    "components": [{"type": "Canvas", "renderMode": 1}, ...],
//    "children": [ <object>, ... ]}
//
// Each component kind is read by the reader registered under its "type"; its
// other keys are that kind's fields. Unknown kinds, wrong shapes and templates
// nested deeper than kMaxDepth are format errors. A field naming an asset holds
// its GUID; the template's source resolves it (a bundle: its own entries).
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "platform/engine/assets/asset_bundle_file.h"
#include "platform/engine/base/math_types.h"
#include "platform/engine/core/game_object.h"

namespace qor::engine {

class Scene;

// The asset of that GUID and type, or none.
using TemplateAssetLookup = std::function<Handle<Object>(const std::string& guid, AssetType type)>;

// The fields of one described component, as its reader sees them: each value
// under its key, or the fallback when absent; a value of the wrong kind or out of
// range throws StoredFormatError naming the key.
class TemplateFields {
public:
    // Made by the template reader over its JSON object; the library stays inside it.
    TemplateFields(const void* description, const TemplateAssetLookup* assets, const std::string* templateName)
        : description_(description), assets_(assets), templateName_(templateName) {}

    float Float(const char* key, float fallback) const;
    int Int(const char* key, int fallback) const;
    bool Bool(const char* key, bool fallback) const;
    std::string String(const char* key, const std::string& fallback) const;
    Vector2 Vec2(const char* key, Vector2 fallback) const;
    Vector3 Vec3(const char* key, Vector3 fallback) const;
    // Four numbers, red, green, blue and alpha.
    Color Rgba(const char* key, Color fallback) const;
    // The asset whose GUID the key holds; none when absent or empty, and none
    // with an engine warning when the source has no such asset of that type.
    Handle<Object> Asset(const char* key, AssetType type) const;

private:
    const void* description_;
    const TemplateAssetLookup* assets_;
    const std::string* templateName_;
};

class ObjectTemplates {
public:
    static constexpr int kMaxDepth = 32;
    static constexpr std::size_t kMaxBytes = 4u << 20;
    static constexpr const char* kExtension = ".prefab.json";

    // Adds the described component to the object; throws StoredFormatError for
    // fields it cannot take.
    using ComponentReader = std::function<void(GameObject& object, const TemplateFields& fields)>;

    // A kind by its "type" name; the same name again replaces the reader. The
    // engine's own kinds (Camera, Canvas, RectTransform) are always known.
    static void RegisterComponent(std::string type, ComponentReader reader);
    static void UnregisterComponent(std::string_view type);

    // Builds the described object (a root) in `scene`; on a format error nothing
    // stays in the scene and StoredFormatError says what is wrong. Asset fields
    // resolve through `assets`; without it every one is missing.
    static Handle<GameObject> Read(Scene& scene, std::span<const std::uint8_t> bytes, const std::string& name,
                                   const TemplateAssetLookup& assets = {});
};

}  // namespace qor::engine
