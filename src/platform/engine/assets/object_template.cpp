/*
 * Builds a tree of scene objects from a JSON template in two steps. Build creates the objects,
 * parents first, and hands each component description to the reader registered for its type; the
 * reader takes its fields through TemplateFields and may queue references to other objects. Bind
 * then resolves the queued paths, when the whole tree exists, and Read sets the root's activity
 * last. Malformed data throws StoredFormatError, while a missing asset or object is only warned
 * about and left null. Component types must be registered before a template that uses them is
 * read.
 */
#include "platform/engine/assets/object_template.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/engine/assets/json_value_internal.h"
#include "platform/engine/base/engine_error.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/core/scene.h"

namespace qor::engine {
namespace {

using json = nlohmann::json;
using T = ObjectTemplates;

[[noreturn]] void Bad(const std::string& what) { throw StoredFormatError(what); }

// Null only when the key is absent. A key set to JSON null is present, so the getters throw for it
// and do not use the fallback.
const json* Field(const json& fields, const char* key) {
    auto it = fields.find(key);
    return it == fields.end() ? nullptr : &*it;
}

float Number(const json& v, const char* key) {
    if (!v.is_number() && !detail_json::IsDecimal(v)) Bad(std::string("\"") + key + "\" is no number");
    // Checked before the cast, because a double past the float range has no defined float value:
    // 1e39 is a valid double but is refused here.
    double d = 0.0;
    if (!detail_json::Number(v, d) || std::fabs(d) > std::numeric_limits<float>::max())
        Bad(std::string("\"") + key + "\" is out of range");
    return static_cast<float>(d);
}

float GetFloat(const json& fields, const char* key, float fallback) {
    const json* v = Field(fields, key);
    return v ? Number(*v, key) : fallback;
}

int GetInt(const json& fields, const char* key, int fallback) {
    const json* v = Field(fields, key);
    if (!v) return fallback;
    // Written as 3.0, a number is a decimal and fails here, even though its value is whole.
    if (!v->is_number_integer()) Bad(std::string("\"") + key + "\" is no integer");
    // A large unsigned value must not be read as signed before the check: 18446744073709551615
    // would become -1 and pass as small.
    const bool small = v->is_number_unsigned()
                           ? v->get<std::uint64_t>() <= static_cast<std::uint64_t>(INT32_MAX)
                           : v->get<std::int64_t>() >= INT32_MIN && v->get<std::int64_t>() <= INT32_MAX;
    if (!small) Bad(std::string("\"") + key + "\" is out of range");
    return static_cast<int>(v->get<std::int64_t>());
}

bool GetBool(const json& fields, const char* key, bool fallback) {
    const json* v = Field(fields, key);
    if (!v) return fallback;
    if (!v->is_boolean()) Bad(std::string("\"") + key + "\" is no boolean");
    return v->get<bool>();
}

std::string GetString(const json& fields, const char* key, const std::string& fallback) {
    const json* v = Field(fields, key);
    if (!v) return fallback;
    if (!v->is_string()) Bad(std::string("\"") + key + "\" is no string");
    return v->get<std::string>();
}

Vector2 GetVec2(const json& fields, const char* key, Vector2 fallback) {
    const json* v = Field(fields, key);
    if (!v) return fallback;
    if (!v->is_array() || v->size() != 2) Bad(std::string("\"") + key + "\" is no pair of numbers");
    return {Number((*v)[0], key), Number((*v)[1], key)};
}

Vector3 GetVec3(const json& fields, const char* key, Vector3 fallback) {
    const json* v = Field(fields, key);
    if (!v) return fallback;
    if (!v->is_array() || v->size() != 3) Bad(std::string("\"") + key + "\" is no triple of numbers");
    return {Number((*v)[0], key), Number((*v)[1], key), Number((*v)[2], key)};
}

Color GetRgba(const json& fields, const char* key, Color fallback) {
    const json* v = Field(fields, key);
    if (!v) return fallback;
    if (!v->is_array() || v->size() != 4) Bad(std::string("\"") + key + "\" is no four numbers");
    return {Number((*v)[0], key), Number((*v)[1], key), Number((*v)[2], key), Number((*v)[3], key)};
}

std::map<std::string, T::ComponentReader, std::less<>>& Readers() {
    // A local static exists from the first call on, so registration also works during static
    // initialisation.
    static std::map<std::string, T::ComponentReader, std::less<>> readers;
    return readers;
}

const json& Node(const void* node) { return *static_cast<const json*>(node); }

}  // namespace

namespace detail_template {

// A field naming objects of the template, bound once the whole tree is built.
struct Pending {
    const GameObject* object;
    std::string key;
    // An empty path is a deliberate gap: it binds null without a warning.
    std::vector<std::string> paths;
    std::function<void(const std::vector<GameObject*>&)> bind;
};

// What every object of one template shares while it is read.
struct Reading {
    // The references and the JSON behind the fields last only as long as the call to Read, so a
    // reader must not keep its TemplateFields.
    Scene& scene;
    const TemplateAssetLookup& assets;
    const std::string& name;
    Handle<GameObject> root;
    std::vector<Pending> pending;
};

}  // namespace detail_template

namespace {

using detail_template::Reading;

std::string Where(const Reading& r, const GameObject& object) {
    return "Template '" + r.name + "', object '" + object.name() + "'";
}

// The object at a path of names from the root, "." the root itself; none when
// no object is there.
GameObject* Find(const Reading& r, const std::string& path) {
    if (path == ".") return r.root.get();
    Transform* at = &r.root->transform();
    std::size_t from = 0;
    // With "a/b" the first round takes "a" and sets from to 2, the second takes "b" and sets it to
    // 4, past the length 3, which ends the loop. The test includes from == size so that "a/" looks
    // for a child with an empty name instead of giving "a".
    while (at != nullptr && from <= path.size()) {
        const std::size_t slash = std::min(path.find('/', from), path.size());
        const std::string_view name(path.data() + from, slash - from);
        Transform* next = nullptr;
        for (Transform* child : at->children()) {
            if (child->gameObject().name() == name) {
                next = child;
                break;
            }
        }
        at = next;
        from = slash + 1;
    }
    return at == nullptr ? nullptr : &at->gameObject();
}

void Bind(Reading& r) {
    for (detail_template::Pending& p : r.pending) {
        std::vector<GameObject*> objects;
        objects.reserve(p.paths.size());
        for (const std::string& path : p.paths) {
            GameObject* found = path.empty() ? nullptr : Find(r, path);
            if (found == nullptr && !path.empty())
                LogWarning(Where(r, *p.object) + ": \"" + p.key + "\" names no object \"" + path + "\"");
            // Added even when null, so that each position in objects matches its position in
            // paths.
            objects.push_back(found);
        }
        p.bind(objects);
    }
}

void Build(Reading& r, const json& d, Transform* parent, int depth, const std::string& name) {
    // The root has depth 0 and kMaxDepth itself is allowed. The limit bounds the recursion, and so
    // the stack, for deeply nested input.
    if (depth > T::kMaxDepth) Bad("objects nested deeper than " + std::to_string(T::kMaxDepth));
    if (!d.is_object()) Bad("an object description is no JSON object");
    Handle<GameObject> go = r.scene.CreateObject(GetString(d, "name", name));
    if (parent == nullptr) {
        r.root = go;
        // Inactive while it is built: no callback sees a half-made object.
        go->SetActive(false);
    } else {
        // Joins the inactive tree before its components are read, so none is added while the
        // object is active in the scene.
        go->transform().SetParent(parent, false);
        go->SetActive(GetBool(d, "active", true));
    }
    go->SetTag(GetString(d, "tag", go->tag()));
    const int layer = GetInt(d, "layer", 0);
    if (layer < 0 || layer > 31) Bad("layer " + std::to_string(layer));
    go->SetLayer(layer);
    go->transform().SetLocalPosition(GetVec3(d, "position", {}));
    go->transform().SetLocalScale(GetVec3(d, "scale", {1.0f, 1.0f, 1.0f}));
    if (const json* components = Field(d, "components")) {
        if (!components->is_array()) Bad("\"components\" is no array");
        for (const json& c : *components) {
            if (!c.is_object()) Bad("a component is no JSON object");
            const std::string type = GetString(c, "type", "");
            auto reader = Readers().find(type);
            if (reader == Readers().end()) Bad(Where(r, *go) + ": unknown component type \"" + type + "\"");
            // The reader finds the object placed, tagged and layered, but without its children,
            // which are built below; it names objects that come later through
            // TemplateFields::Objects.
            reader->second(*go, TemplateFields(&c, &r, go.get()));
        }
    }
    if (const json* children = Field(d, "children")) {
        if (!children->is_array()) Bad("\"children\" is no array");
        for (const json& child : *children) Build(r, child, &go->transform(), depth + 1, "GameObject");
    }
}

}  // namespace

void ObjectTemplates::RegisterComponent(std::string type, ComponentReader reader) {
    Readers()[std::move(type)] = std::move(reader);
}

void ObjectTemplates::UnregisterComponent(std::string_view type) {
    // Found first, because before C++23 erase takes no string_view for a string key; an unknown
    // type is ignored.
    if (auto it = Readers().find(type); it != Readers().end()) Readers().erase(it);
}

std::vector<std::string> ObjectTemplates::Kinds() {
    std::vector<std::string> kinds;
    for (const auto& [kind, reader] : Readers()) kinds.push_back(kind);
    return kinds;
}

Handle<GameObject> ObjectTemplates::Read(Scene& scene, std::span<const std::uint8_t> bytes, const std::string& name,
                                         const TemplateAssetLookup& assets) {
    if (bytes.size() > kMaxBytes) Bad("a template of " + std::to_string(bytes.size()) + " bytes is too large");
    // Must outlive Build and Bind, since fields and values point into its nodes.
    const std::optional<JsonDocument> parsed = JsonDocument::Parse(bytes);
    if (!parsed) Bad("not JSON");
    const json& d = *static_cast<const json*>(parsed->node());
    Reading r{scene, assets, name, nullptr, {}};
    try {
        Build(r, d, nullptr, 0, name);
        Bind(r);
    } catch (...) {
        // Covers exceptions from component readers and bind functions too. The root is null if the
        // failure came before the first object was made.
        if (r.root) scene.DestroyImmediate(r.root);
        throw;
    }
    // The root's own activity waits until references are bound, so callbacks started by it find
    // them set.
    r.root->SetActive(GetBool(d, "active", true));
    return r.root;
}

// As with the getters below, an absent key gives the fallback and a value of the wrong kind
// throws.
float TemplateFields::Float(const char* key, float fallback) const {
    return GetFloat(*static_cast<const json*>(description_), key, fallback);
}
int TemplateFields::Int(const char* key, int fallback) const {
    return GetInt(*static_cast<const json*>(description_), key, fallback);
}
bool TemplateFields::Bool(const char* key, bool fallback) const {
    return GetBool(*static_cast<const json*>(description_), key, fallback);
}
std::string TemplateFields::String(const char* key, const std::string& fallback) const {
    return GetString(*static_cast<const json*>(description_), key, fallback);
}
Vector2 TemplateFields::Vec2(const char* key, Vector2 fallback) const {
    return GetVec2(*static_cast<const json*>(description_), key, fallback);
}
Vector3 TemplateFields::Vec3(const char* key, Vector3 fallback) const {
    return GetVec3(*static_cast<const json*>(description_), key, fallback);
}
Color TemplateFields::Rgba(const char* key, Color fallback) const {
    return GetRgba(*static_cast<const json*>(description_), key, fallback);
}

Handle<Object> TemplateFields::Asset(const char* key, AssetType type) const {
    return AssetOf(key, String(key, ""), type);
}

Handle<Object> TemplateFields::AssetOf(const std::string& key, const std::string& guid, AssetType type) const {
    if (guid.empty()) return nullptr;
    Handle<Object> found;
    if (reading_->assets) found = reading_->assets(guid, type);
    if (!found) Warn(key, "names no " + std::string(AssetTypeName(type)) + " '" + guid + "'");
    return found;
}

void TemplateFields::ForEachKey(const std::function<void(const std::string& key, TemplateValue value)>& fn) const {
    const json& d = Node(description_);
    for (auto it = d.begin(); it != d.end(); ++it) {
        // "type" chose the reader and is no field of the component. The others come sorted by key,
        // not in the order written.
        if (it.key() != "type") fn(it.key(), TemplateValue(&it.value()));
    }
}

// Only queues: bind runs after this reader has returned, so it must not capture the reader's
// locals by reference. It is called even when value is neither text nor list, with no objects.
void TemplateFields::Objects(const std::string& key, TemplateValue value,
                             std::function<void(const std::vector<GameObject*>& objects)> bind) const {
    const json& v = Node(value.node_);
    std::vector<std::string> paths;
    if (v.is_string()) paths.push_back(v.get<std::string>());
    if (v.is_array()) {
        // An element that is no text keeps its place as an empty path: ["a", 5, "b"] binds null in
        // the middle.
        for (const json& e : v) paths.push_back(e.is_string() ? e.get<std::string>() : std::string());
    }
    reading_->pending.push_back({object_, key, std::move(paths), std::move(bind)});
}

void TemplateFields::Warn(const std::string& key, const std::string& what) const {
    LogWarning(Where(*reading_, *object_) + ": \"" + key + "\" " + what);
}

}  // namespace qor::engine
