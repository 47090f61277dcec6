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
// other keys are that kind's fields. Unknown kinds, wrong shapes of the objects
// and templates nested deeper than kMaxDepth are format errors; a kind's reader
// may take a field it cannot read as a warning and go on. A field naming an
// asset holds its GUID; the template's source resolves it (a bundle: its own
// entries). A field naming another object of the same template holds its path
// from the root ("Panel/Label", "." for the root itself), so Instantiate points
// the copy at the copied object.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/assets/asset_bundle_file.h"
#include "platform/engine/assets/json_value.h"
#include "platform/engine/base/math_types.h"
#include "platform/engine/core/game_object.h"

namespace qor::engine {

class Scene;
class Sprite;
class Texture2D;
class Material;
class Mesh;
class SpriteAtlas;

// The bundle type of an asset class a template field may name: `type`, which
// the classes of higher layers add the same way.
template <class A>
struct TemplateAsset {};
template <>
struct TemplateAsset<Sprite> {
    static constexpr AssetType type = AssetType::Sprite;
};
template <>
struct TemplateAsset<Texture2D> {
    static constexpr AssetType type = AssetType::Texture;
};
template <>
struct TemplateAsset<Material> {
    static constexpr AssetType type = AssetType::Material;
};
template <>
struct TemplateAsset<Mesh> {
    static constexpr AssetType type = AssetType::Mesh;
};
template <>
struct TemplateAsset<SpriteAtlas> {
    static constexpr AssetType type = AssetType::SpriteAtlas;
};

namespace detail_template {
struct Reading;
}

// The asset of that GUID and type, or none.
using TemplateAssetLookup = std::function<Handle<Object>(const std::string& guid, AssetType type)>;

// The fields of one described component, as its reader sees them: each value
// under its key, or the fallback when absent; a value of the wrong kind or out of
// range throws StoredFormatError naming the key.
class TemplateFields {
public:
    // Made by the template reader over its JSON object; the library stays inside it.
    TemplateFields(const void* description, detail_template::Reading* reading, const GameObject* object)
        : description_(description), reading_(reading), object_(object) {}

    // Calls fn(key, value) for every key of the description but "type", in key order.
    void ForEachKey(const std::function<void(const std::string& key, TemplateValue value)>& fn) const;
    // The objects the paths of `value` name (a text, or a list of texts): bind gets
    // them once the whole template is built, in list order. A path naming no object
    // of the template is an engine warning naming the template, the object, the
    // key and the path, and stands as none.
    void Objects(const std::string& key, TemplateValue value,
                 std::function<void(const std::vector<GameObject*>& objects)> bind) const;
    // The asset of that GUID and type: none for the empty GUID, and none with an
    // engine warning naming the key when the source has no such asset.
    Handle<Object> AssetOf(const std::string& key, const std::string& guid, AssetType type) const;
    // An engine warning naming the template, the object and the key.
    void Warn(const std::string& key, const std::string& what) const;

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
    detail_template::Reading* reading_;
    const GameObject* object_;
};

class ObjectTemplates {
public:
    static constexpr int kMaxDepth = 32;
    static constexpr std::size_t kMaxBytes = 4u << 20;
    static constexpr const char* kExtension = ".prefab.json";

    // Adds the described component to the object; throws StoredFormatError when
    // the template cannot stand, and warns (TemplateFields::Warn) of a field it
    // cannot take and leaves at its default.
    using ComponentReader = std::function<void(GameObject& object, const TemplateFields& fields)>;

    // A kind by its "type" name; the same name again replaces the reader. Every
    // kind, the engine's own too, is registered by the layer that describes it
    // (def_template_kind.h); a template naming another kind fails with its name.
    static void RegisterComponent(std::string type, ComponentReader reader);
    static void UnregisterComponent(std::string_view type);
    // The registered kinds' names, in name order.
    static std::vector<std::string> Kinds();

    // Builds the described object (a root) in `scene`; on a format error nothing
    // stays in the scene and StoredFormatError says what is wrong. Asset fields
    // resolve through `assets`; without it every one is missing.
    static Handle<GameObject> Read(Scene& scene, std::span<const std::uint8_t> bytes, const std::string& name,
                                   const TemplateAssetLookup& assets = {});
};

}  // namespace qor::engine
