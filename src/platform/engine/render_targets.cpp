/*
 * Keeps the records that stand in for render targets: handles with their textures, global texture
 * bindings, format support and the render log. ReAllocateIfNeeded is the path by which a handle
 * gains a texture, and Release is where it loses it; both write to the log. Bindings, formats and
 * log live in function-local statics, so they last for the whole process until reset or cleared.
 */
#include "platform/engine/render_targets.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "platform/engine/render_objects.h"

namespace qor::engine {

namespace {

// Holds the exceptions only, so an empty set means that every format is supported.
std::set<RenderTextureFormat>& Unsupported() {
    static std::set<RenderTextureFormat> formats;
    return formats;
}

struct RenderLogStore {
    std::vector<std::string> entries;
    bool enabled = false;
};
RenderLogStore& TheLog() {
    static RenderLogStore store;
    return store;
}

std::map<std::string, RTHandlePtr>& Globals() {
    static std::map<std::string, RTHandlePtr> globals;
    return globals;
}

// Compares the unscaled description and the scale separately, exactly as the handle stored them. A
// handle without a texture, such as the camera target or a name-only one, never matches.
bool Matches(const RTHandle& h, const RenderTextureDescriptor& d, Vector2 scale, FilterMode filter,
             TextureWrapMode wrap, int aniso, float bias, const std::string& name) {
    return h.texture && !h.texture->destroyed() && h.descriptor == d && h.scale.x == scale.x && h.scale.y == scale.y &&
           h.filterMode == filter && h.wrapMode == wrap && h.anisoLevel == aniso && h.mipMapBias == bias &&
           h.name == name;
}

}  // namespace

bool SystemInfo::SupportsRenderTextureFormat(RenderTextureFormat format) { return !Unsupported().contains(format); }
void SystemInfo::SetRenderTextureFormatSupport(RenderTextureFormat format, bool supported) {
    if (supported) {
        Unsupported().erase(format);
    } else {
        Unsupported().insert(format);
    }
}
void SystemInfo::ResetFormatSupport() { Unsupported().clear(); }

int ScaledLength(int length, float scale) {
    // The tolerance absorbs float error: 100 at 0.9f gives about 89.999998, which would floor to
    // 89 but becomes 90. A side of 3 at 0.25 floors to 0 and is raised to 1.
    const double scaled = std::floor(static_cast<double>(length) * static_cast<double>(scale) + 1e-3);
    return std::max(1, static_cast<int>(scaled));
}

const RTHandlePtr& RTHandles::CameraTarget() {
    static const RTHandlePtr target = [] {
        auto h = std::make_shared<RTHandle>();
        h->name = "CameraTarget";
        h->isCameraTarget = true;
        return h;
    }();
    return target;
}

RTHandlePtr RTHandles::Alloc(const std::string& name) {
    auto h = std::make_shared<RTHandle>();
    h->name = name;
    return h;
}

void RTHandles::Release(RTHandlePtr& handle) {
    if (!handle || handle->isCameraTarget) return;
    if (handle->texture) {
        RenderLog::Add("release " + handle->name);
        // Drops the texture from the shared handle object, so other holders, including a global
        // binding, see it without a texture; only the caller's pointer is set to null.
        handle->texture.reset();
    }
    handle = nullptr;
}

bool RenderingUtils::ReAllocateIfNeeded(RTHandlePtr& handle, const RenderTextureDescriptor& descriptor, Vector2 scale,
                                        FilterMode filterMode, TextureWrapMode wrapMode, int anisoLevel,
                                        float mipMapBias, const std::string& name) {
    if (handle && Matches(*handle, descriptor, scale, filterMode, wrapMode, anisoLevel, mipMapBias, name)) return false;
    // Released first, so the log shows "release" before "allocate". The camera target passes
    // through untouched, and the caller's pointer is then simply replaced.
    RTHandles::Release(handle);
    auto h = std::make_shared<RTHandle>();
    h->name = name;
    h->descriptor = descriptor;
    h->scale = scale;
    h->filterMode = filterMode;
    h->wrapMode = wrapMode;
    h->anisoLevel = anisoLevel;
    h->mipMapBias = mipMapBias;
    h->texture = std::make_shared<RenderTexture>(name);
    // Only the texture gets the scaled size; the handle keeps the original description, which the
    // next call compares against.
    h->texture->width = ScaledLength(descriptor.width, scale.x);
    h->texture->height = ScaledLength(descriptor.height, scale.y);
    RenderLog::Add("allocate " + name + " " + std::to_string(h->texture->width) + "x" +
                   std::to_string(h->texture->height));
    handle = std::move(h);
    return true;
}

void GlobalTextures::Set(const std::string& name, const RTHandlePtr& handle) {
    // A null handle is stored as a binding too, and Get then returns null just as for a name never
    // bound.
    Globals()[name] = handle;
    RenderLog::Add("global texture " + name + " = " + (handle ? handle->name : std::string("none")));
}
RTHandlePtr GlobalTextures::Get(const std::string& name) {
    auto it = Globals().find(name);
    return it == Globals().end() ? nullptr : it->second;
}
void GlobalTextures::Reset() { Globals().clear(); }

void RenderLog::Add(std::string entry) {
    RenderLogStore& store = TheLog();
    if (store.enabled) store.entries.push_back(std::move(entry));
}
// Refers to the live list, so later entries show up in it and Clear empties it; copy it to keep a
// snapshot.
const std::vector<std::string>& RenderLog::entries() { return TheLog().entries; }
void RenderLog::Clear() { TheLog().entries.clear(); }
void RenderLog::SetEnabled(bool enabled) { TheLog().enabled = enabled; }
bool RenderLog::enabled() { return TheLog().enabled; }

}  // namespace qor::engine
