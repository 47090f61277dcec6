#include "platform/engine/assets/object_template.h"

#include <cmath>
#include <limits>
#include <map>

#include <nlohmann/json.hpp>

#include "platform/engine/base/engine_error.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/canvas/canvas.h"
#include "platform/engine/canvas/rect_transform.h"
#include "platform/engine/core/scene.h"
#include "platform/engine/render/render_objects.h"

namespace qor::engine {
namespace {

using json = nlohmann::json;
using T = ObjectTemplates;

[[noreturn]] void Bad(const std::string& what) { throw StoredFormatError(what); }

const json* Field(const json& fields, const char* key) {
    auto it = fields.find(key);
    return it == fields.end() ? nullptr : &*it;
}

float Number(const json& v, const char* key) {
    if (!v.is_number()) Bad(std::string("\"") + key + "\" is no number");
    const double d = v.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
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
    if (!v->is_number_integer()) Bad(std::string("\"") + key + "\" is no integer");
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

void ReadCamera(GameObject& go, const TemplateFields& f) {
    auto c = go.AddComponent<Camera>();
    c->enabled = f.Bool("enabled", c->enabled);
    c->orthographic = f.Bool("orthographic", c->orthographic);
    c->orthographicSize = f.Float("orthographicSize", c->orthographicSize);
    c->fieldOfView = f.Float("fieldOfView", c->fieldOfView);
    c->depth = f.Float("depth", c->depth);
    c->cullingMask = f.Int("cullingMask", c->cullingMask);
}

void ReadCanvas(GameObject& go, const TemplateFields& f) {
    auto c = go.AddComponent<Canvas>();
    const int mode = f.Int("renderMode", static_cast<int>(c->renderMode));
    if (mode < 0 || mode > static_cast<int>(RenderMode::WorldSpace)) Bad("renderMode " + std::to_string(mode));
    c->renderMode = static_cast<RenderMode>(mode);
    c->sortingOrder = f.Int("sortingOrder", c->sortingOrder);
}

void ReadRectTransform(GameObject& go, const TemplateFields& f) {
    auto r = go.GetOrAddComponent<RectTransform>();
    r->SetPivot(f.Vec2("pivot", r->pivot()));
    r->SetSizeDelta(f.Vec2("sizeDelta", r->sizeDelta()));
    r->anchoredPosition = f.Vec2("anchoredPosition", r->anchoredPosition);
}

std::map<std::string, T::ComponentReader, std::less<>>& Readers() {
    static std::map<std::string, T::ComponentReader, std::less<>> readers{
        {"Camera", &ReadCamera}, {"Canvas", &ReadCanvas}, {"RectTransform", &ReadRectTransform}};
    return readers;
}

// What every object of one template shares while it is read.
struct Reading {
    Scene& scene;
    const TemplateAssetLookup& assets;
    const std::string& name;
    Handle<GameObject> root;
};

void Build(Reading& r, const json& d, Transform* parent, int depth, const std::string& name) {
    if (depth > T::kMaxDepth) Bad("objects nested deeper than " + std::to_string(T::kMaxDepth));
    if (!d.is_object()) Bad("an object description is no JSON object");
    Handle<GameObject> go = r.scene.CreateObject(GetString(d, "name", name));
    if (parent == nullptr) {
        r.root = go;
        // Inactive while it is built: no callback sees a half-made object.
        go->SetActive(false);
    } else {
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
            if (reader == Readers().end()) Bad("unknown component type \"" + type + "\"");
            reader->second(*go, TemplateFields(&c, &r.assets, &r.name));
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
    if (auto it = Readers().find(type); it != Readers().end()) Readers().erase(it);
}

Handle<GameObject> ObjectTemplates::Read(Scene& scene, std::span<const std::uint8_t> bytes, const std::string& name,
                                         const TemplateAssetLookup& assets) {
    if (bytes.size() > kMaxBytes) Bad("a template of " + std::to_string(bytes.size()) + " bytes is too large");
    const json d = json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (d.is_discarded()) Bad("not JSON");
    Reading r{scene, assets, name, nullptr};
    try {
        Build(r, d, nullptr, 0, name);
    } catch (...) {
        if (r.root) scene.DestroyImmediate(r.root);
        throw;
    }
    r.root->SetActive(GetBool(d, "active", true));
    return r.root;
}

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
    const std::string guid = String(key, "");
    if (guid.empty()) return nullptr;
    Handle<Object> found;
    if (assets_ != nullptr && *assets_) found = (*assets_)(guid, type);
    if (!found) {
        LogWarning("Template '" + *templateName_ + "': no " + AssetTypeName(type) + " '" + guid + "' for \"" + key +
                   "\"");
    }
    return found;
}

}  // namespace qor::engine
