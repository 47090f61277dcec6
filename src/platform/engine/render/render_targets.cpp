/*
 * Manages render targets that exist only as descriptions, the table of globally bound textures and
 * the render log. Released handles and textures go to bounded spare lists, and new allocations
 * draw from those first, taking only objects that nobody else holds. The log stores compact
 * records with name ids and turns them into text only when entries() is asked for. The spares, the
 * table and the log are single static objects shared by all callers.
 */
#include "platform/engine/render/render_targets.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <set>

#include "platform/engine/base/process_state.h"
#include "platform/engine/render/render_names.h"
#include "platform/engine/render/render_objects.h"
#include "platform/engine/render/render_pipeline.h"

namespace qor::engine {

namespace {

// text[i] is the line for records[i] and may lag behind, so a record must not change once it is
// formed. Records index into ids and freeLines, which is why all four are emptied together.
struct RenderLogStore {
    std::vector<RenderCommand> records;
    std::vector<int> ids;                // the draws' pass names
    std::vector<std::string> freeLines;  // the Text entries
    std::vector<std::string> text;       // the records formed so far
    bool enabled = false;
};
RenderLogStore& TheLog() {
    static RenderLogStore store;
    return store;
}

// By RenderNames id.
std::vector<RTHandlePtr>& Globals() {
    static std::vector<RTHandlePtr> globals;
    return globals;
}

// Released handles and textures, made again once nobody else holds them: the
// scene's textures are released after every camera and allocated for the next.
// Bounded, so ones held for good only cost a slot.
template <class T>
class Spares {
public:
    // When 64 are kept, the oldest is dropped to make room for the new one. An object may be put
    // here while others still hold it; Take passes over it until they let go.
    void Put(std::shared_ptr<T> p) {
        if (!p) return;
        if (items_.size() >= kMax) items_.erase(items_.begin());
        items_.push_back(std::move(p));
    }
    // One nobody else holds, of that name when there is one; or none.
    template <class NameOf>
    std::shared_ptr<T> Take(std::string_view name, NameOf nameOf) {
        auto found = items_.end();
        for (auto it = items_.begin(); it != items_.end(); ++it) {
            // A count of one means this list is the sole owner. Anything higher is still in use
            // somewhere, for example a handle bound as a global texture, and resetting it would
            // change it under its holder.
            if (it->use_count() != 1) continue;
            if (nameOf(**it) == name) {
                found = it;
                break;
            }
            // Remembers the first free one as a fallback while the search for a matching name goes
            // on. A match is preferred because the name, and a handle's cached name id, can then
            // stay as they are.
            if (found == items_.end()) found = it;
        }
        if (found == items_.end()) return nullptr;
        std::shared_ptr<T> p = std::move(*found);
        items_.erase(found);
        return p;
    }

private:
    static constexpr std::size_t kMax = 64;
    std::vector<std::shared_ptr<T>> items_;
};
Spares<RTHandle>& SpareHandles() {
    static Spares<RTHandle> spares;
    return spares;
}
Spares<RenderTexture>& SpareTextures() {
    static Spares<RenderTexture> spares;
    return spares;
}

// Gives a handle in its default state, whether new or reused. A field added to RTHandle needs a
// reset here too, or a reused handle would carry over its old value. The cached name id needs
// none, since NameId checks it against the name.
RTHandlePtr NewHandle(std::string_view name) {
    RTHandlePtr h = SpareHandles().Take(name, [](const RTHandle& x) -> const std::string& { return x.name; });
    if (!h) {
        h = std::make_shared<RTHandle>();
        h->name = name;
        return h;
    }
    // Every field as a new handle has; assign keeps the name's room.
    h->name.assign(name);
    h->isCameraTarget = false;
    h->texture.reset();
    h->descriptor = {};
    h->scale = {1.0f, 1.0f};
    h->filterMode = FilterMode::Point;
    h->wrapMode = TextureWrapMode::Repeat;
    h->anisoLevel = 1;
    h->mipMapBias = 0.0f;
    return h;
}

// Resets format and depth only; width and height keep their old values on a reused texture, so the
// caller has to set them, as ReAllocateIfNeeded does.
std::shared_ptr<RenderTexture> NewTexture(std::string_view name) {
    std::shared_ptr<RenderTexture> t =
        SpareTextures().Take(name, [](const RenderTexture& x) -> const std::string& { return x.name(); });
    if (!t) return std::make_shared<RenderTexture>(std::string(name));
    if (t->name() != name) t->SetName(std::string(name));
    t->format = RenderTextureFormat::Default;
    t->depth = 0;
    return t;
}

// Tells whether a handle can be kept as it is. One without a live texture never matches, so a
// handle fresh from Alloc gets its texture on the first ReAllocateIfNeeded. The floats are
// compared exactly, so the slightest change of scale or bias means a new allocation.
bool Matches(const RTHandle& h, const RenderTextureDescriptor& d, Vector2 scale, FilterMode filter,
             TextureWrapMode wrap, int aniso, float bias, std::string_view name) {
    return h.texture && !h.texture->destroyed() && h.descriptor == d && h.scale.x == scale.x && h.scale.y == scale.y &&
           h.filterMode == filter && h.wrapMode == wrap && h.anisoLevel == aniso && h.mipMapBias == bias &&
           h.name == name;
}

// Shortest plain form: 1.5, 0, 0.25.
std::string FloatText(float v) {
    // to_string writes six decimals, so there is always a point to stop at: 1.5 goes from
    // "1.500000" to "1.5", and 10 from "10.000000" to "10." and then "10". Values too small for
    // six decimals print as 0.
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

std::string ColorText(const std::array<float, 4>& c) {
    return "(" + FloatText(c[0]) + ", " + FloatText(c[1]) + ", " + FloatText(c[2]) + ", " + FloatText(c[3]) + ")";
}

const std::string& NameText(int id) {
    static const std::string none = "none";
    return id < 0 ? none : RenderNames::Name(id);
}

// " depth write on LessEqual", " stencil ref 1 Equal pass Replace fail Keep zfail Keep",
// " camera fov 45 offset (0, 1, 0, 0) restore on": the overrides that are on, from
// the values after the pass names.
void AddDrawOverrides(std::string& line, std::uint8_t flags, std::span<const int> v) {
    std::size_t i = 0;
    // Reads the values one after another, and gives 0 once they run out instead of reading past
    // the end.
    const auto next = [&] { return i < v.size() ? v[i++] : 0; };
    const auto onOff = [](int b) { return b != 0 ? "on" : "off"; };
    if ((flags & kDrawDepth) != 0) {
        const int write = next();
        line += std::string(" depth write ") + onOff(write) + " " +
                CompareFunctionName(static_cast<CompareFunction>(next()));
    }
    if ((flags & kDrawStencil) != 0) {
        // Each value is read into its own variable first, because the operands of one long +
        // expression may be evaluated in any order and the reads would get mixed up. The order
        // here is the one in which DrawRenderers appended them.
        const int reference = next();
        const int compare = next();
        const int pass = next();
        const int fail = next();
        const int zfail = next();
        line += " stencil ref " + std::to_string(reference) + " " +
                CompareFunctionName(static_cast<CompareFunction>(compare)) + " pass " +
                StencilOpName(static_cast<StencilOp>(pass)) + " fail " + StencilOpName(static_cast<StencilOp>(fail)) +
                " zfail " + StencilOpName(static_cast<StencilOp>(zfail));
    }
    if ((flags & kDrawCamera) != 0) {
        const int restore = next();
        const float fov = std::bit_cast<float>(next());
        std::array<float, 4> offset{};
        for (float& c : offset) c = std::bit_cast<float>(next());
        line += " camera fov " + FloatText(fov) + " offset " + ColorText(offset) + " restore " + onOff(restore);
    }
}

std::string Format(const RenderCommand& r, const RenderLogStore& log) {
    using K = RenderCommandKind;
    switch (r.kind) {
        case K::GlobalFloat: return "global float " + NameText(r.a) + " = " + FloatText(r.v[0]);
        case K::Clear:
            return std::string("clear ") + ClearFlagName(static_cast<ClearFlag>(r.flags)) + " " + ColorText(r.v);
        case K::Target: return "target " + NameText(r.a) + (r.b >= 0 ? " + " + NameText(r.b) : std::string());
        case K::Blit: {
            std::string line = "blit " + NameText(r.a) + " -> " + NameText(r.b) +
                               (static_cast<FilterMode>(r.flags) == FilterMode::Point ? " point" : " bilinear");
            // Without a material c is -1, and the pass number is left out along with the name.
            if (r.c >= 0) line += " material " + NameText(r.c) + " pass " + std::to_string(r.d);
            return line;
        }
        case K::GlobalTexture: return "global texture " + NameText(r.a) + " = " + NameText(r.b);
        case K::BeginSample: return "begin " + NameText(r.a);
        case K::EndSample: return "end " + NameText(r.a);
        case K::Draw: {
            std::string line = std::string("draw ") + ((r.flags & kDrawTransparent) != 0 ? "transparent" : "opaque") +
                               " layers " + std::to_string(r.c) + " passes ";
            for (int i = 0; i < r.e; ++i) {
                if (i > 0) line += ",";
                line += NameText(log.ids[static_cast<std::size_t>(r.d + i)]);
            }
            if (r.a >= 0) line += " override " + NameText(r.a) + " pass " + std::to_string(r.b);
            if ((r.flags & kDrawNoPerObjectData) != 0) line += " no per-object data";
            // The overrides start right after the e pass names: with d 4 and e 2 the names are ids
            // 4 and 5, and the values begin at 6. The span runs on to the end of the log's ids,
            // but the flags decide how many values are read, so later draws are not touched.
            AddDrawOverrides(line, r.flags, std::span<const int>(log.ids).subspan(static_cast<std::size_t>(r.d + r.e)));
            return line;
        }
        case K::Skybox: return "skybox " + NameText(r.a);
        case K::Allocate: return "allocate " + NameText(r.a) + " " + std::to_string(r.b) + "x" + std::to_string(r.c);
        case K::Release: return "release " + NameText(r.a);
        case K::RenderCamera: return "render camera " + NameText(r.a);
        case K::InvertCulling: return r.flags != 0 ? "invert culling on" : "invert culling off";
        case K::Text: return log.freeLines[static_cast<std::size_t>(r.a)];
        // These kinds are listed rather than caught by a default, and share the plain "state" line
        // below the switch.
        case K::GlobalVector:
        case K::GlobalColor:
        case K::GlobalMatrix:
        case K::EnableKeyword:
        case K::DisableKeyword: break;
    }
    return "state " + NameText(r.a);
}

}  // namespace

// The enum's value is the index, so the table must keep the enum's order. A value outside it, a
// negative one included since it turns into a huge index, gives "?".
const char* CompareFunctionName(CompareFunction f) {
    static constexpr std::array<const char*, 9> kNames{"Disabled", "Never",    "Less",         "Equal", "LessEqual",
                                                       "Greater",  "NotEqual", "GreaterEqual", "Always"};
    const auto i = static_cast<std::size_t>(f);
    return i < kNames.size() ? kNames[i] : "?";
}

const char* StencilOpName(StencilOp op) {
    static constexpr std::array<const char*, 8> kNames{
        "Keep",   "Zero",          "Replace",      "IncrementSaturate", "DecrementSaturate",
        "Invert", "IncrementWrap", "DecrementWrap"};
    const auto i = static_cast<std::size_t>(op);
    return i < kNames.size() ? kNames[i] : "?";
}

// Looks the id up again only when the name differs from the one the cached id stands for. The name
// can be assigned directly, as NewHandle does, so the cache cannot rely on being told about a
// change.
int RTHandle::NameId() const {
    if (nameId_ < 0 || RenderNames::Name(nameId_) != name) nameId_ = RenderNames::Id(name);
    return nameId_;
}

// Holds only the exceptions, so with an empty set every format counts as supported.
std::set<RenderTextureFormat>& SystemInfo::Unsupported() {
    static std::set<RenderTextureFormat> formats;
    return formats;
}
bool SystemInfo::SupportsRenderTextureFormat(RenderTextureFormat format) { return !Unsupported().contains(format); }
void SystemInfo::SetRenderTextureFormatSupport(RenderTextureFormat format, bool supported) {
    if (supported) {
        Unsupported().erase(format);
    } else {
        Unsupported().insert(format);
    }
}
void SystemInfo::ResetFormatSupport() { Unsupported().clear(); }

// The small addition makes up for scales that floats cannot hold exactly: 10 times 0.7f is about
// 6.9999999, which would floor to 6 but gives 7 here. The result is at least 1, so a length of 1
// at half scale stays 1.
int ScaledLength(int length, float scale) {
    const double scaled = std::floor(static_cast<double>(length) * static_cast<double>(scale) + 1e-3);
    return std::max(1, static_cast<int>(scaled));
}

// One shared handle, made on first use and without a texture. Its flag makes Release leave it
// alone, so it never lands among the spares to be reset.
const RTHandlePtr& RTHandles::CameraTarget() {
    static const RTHandlePtr target = [] {
        auto h = std::make_shared<RTHandle>();
        h->name = "CameraTarget";
        h->isCameraTarget = true;
        return h;
    }();
    return target;
}

RTHandlePtr RTHandles::Alloc(std::string_view name) { return NewHandle(name); }

// Takes the texture off the handle itself, so anyone else sharing the handle loses it too. The
// caller's pointer ends up null, except for the camera target, which is left as it was. A release
// is logged only if there was a texture.
void RTHandles::Release(RTHandlePtr& handle) {
    if (!handle || handle->isCameraTarget) return;
    if (handle->texture) {
        RenderLog::Add(RenderCommand{.kind = RenderCommandKind::Release, .a = handle->NameId()});
        // A texture made and created by someone else is theirs to re-create.
        if (!handle->texture->IsCreated()) SpareTextures().Put(handle->texture);
        handle->texture.reset();
    }
    SpareHandles().Put(std::move(handle));
    handle = nullptr;
}

// Returns true when it allocated and false when the handle already fits, in which case nothing is
// logged. Descriptor and scale together give the size: 1920x1080 at a scale of 0.5 in both
// directions makes a 960x540 texture.
bool RenderingUtils::ReAllocateIfNeeded(RTHandlePtr& handle, const RenderTextureDescriptor& descriptor, Vector2 scale,
                                        FilterMode filterMode, TextureWrapMode wrapMode, int anisoLevel,
                                        float mipMapBias, std::string_view name) {
    if (handle && Matches(*handle, descriptor, scale, filterMode, wrapMode, anisoLevel, mipMapBias, name)) return false;
    // Releasing first puts the old handle and texture among the spares, where the next two
    // requests may pick them up again at once if nobody else holds them.
    RTHandles::Release(handle);
    RTHandlePtr h = NewHandle(name);
    h->descriptor = descriptor;
    h->scale = scale;
    h->filterMode = filterMode;
    h->wrapMode = wrapMode;
    h->anisoLevel = anisoLevel;
    h->mipMapBias = mipMapBias;
    h->texture = NewTexture(name);
    h->texture->width = ScaledLength(descriptor.width, scale.x);
    h->texture->height = ScaledLength(descriptor.height, scale.y);
    RenderLog::Add(RenderCommand{
        .kind = RenderCommandKind::Allocate, .a = h->NameId(), .b = h->texture->width, .c = h->texture->height});
    handle = std::move(h);
    return true;
}

void GlobalTextures::Set(std::string_view name, const RTHandlePtr& handle) { Set(RenderNames::Id(name), handle); }
void GlobalTextures::Set(int nameId, const RTHandlePtr& handle) {
    std::vector<RTHandlePtr>& globals = Globals();
    const auto at = static_cast<std::size_t>(nameId);
    // The table is indexed by name id and grows on demand, with null in the gaps: setting id 7 in
    // a table of three makes it eight long. Ids must not be negative.
    if (at >= globals.size()) globals.resize(at + 1);
    globals[at] = handle;
    // The log keeps the bound handle's name id as it is now, so renaming the handle later does not
    // alter the entry. A null handle is logged as "none".
    RenderLog::Add(
        RenderCommand{.kind = RenderCommandKind::GlobalTexture, .a = nameId, .b = handle ? handle->NameId() : -1});
}
// A name without an id, an id past the end of the table and a slot that was never set all give
// null.
RTHandlePtr GlobalTextures::Get(std::string_view name) {
    const int id = RenderNames::Find(name);
    const std::vector<RTHandlePtr>& globals = Globals();
    return id < 0 || static_cast<std::size_t>(id) >= globals.size() ? nullptr : globals[static_cast<std::size_t>(id)];
}
void GlobalTextures::Reset() { Globals().clear(); }

void RenderLog::Add(std::string entry) {
    RenderLogStore& store = TheLog();
    if (!store.enabled) return;
    store.records.push_back(
        RenderCommand{.kind = RenderCommandKind::Text, .a = static_cast<int>(store.freeLines.size())});
    store.freeLines.push_back(std::move(entry));
}
// Copies the record, and for a draw also its run of values, since the command list may be cleared
// before the log is read. d is moved from the list's storage to the log's, and e is worked out
// again as the run's length less the override values. The caller must therefore pass names and
// overrides together.
void RenderLog::Add(const RenderCommand& entry, std::span<const int> passIds) {
    RenderLogStore& store = TheLog();
    if (!store.enabled) return;
    RenderCommand& added = store.records.emplace_back(entry);
    if (entry.kind != RenderCommandKind::Draw) return;
    added.d = static_cast<int>(store.ids.size());
    added.e = static_cast<int>(passIds.size()) - DrawOverrideValues(entry.flags);
    store.ids.insert(store.ids.end(), passIds.begin(), passIds.end());
}
// Formats only the records added since the last call: with three lines formed and five records,
// two are added. The returned reference is to the log's own vector, which later calls extend and
// Clear empties.
const std::vector<std::string>& RenderLog::entries() {
    RenderLogStore& store = TheLog();
    for (std::size_t i = store.text.size(); i < store.records.size(); ++i)
        store.text.push_back(Format(store.records[i], store));
    return store.text;
}
// A view into the log's storage, which the next Add or Clear can invalidate.
std::span<const RenderCommand> RenderLog::records() { return TheLog().records; }
void RenderLog::Clear() {
    RenderLogStore& store = TheLog();
    store.records.clear();
    store.ids.clear();
    store.freeLines.clear();
    store.text.clear();
}
void RenderLog::SetEnabled(bool enabled) { TheLog().enabled = enabled; }
bool RenderLog::enabled() { return TheLog().enabled; }

namespace {

const int kFormatSupport = ProcessState::Register(&SystemInfo::ResetFormatSupport);
// Puts back the starting state: no global textures, an empty log, logging off. The spares are left
// alone, which does no harm to later allocations because NewHandle and NewTexture reset what they
// take.
const int kProcessState = ProcessState::Register([] {
    GlobalTextures::Reset();
    RenderLog::Clear();
    RenderLog::SetEnabled(false);
});

}  // namespace

}  // namespace qor::engine
