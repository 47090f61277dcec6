/*
 * Writes textures as PNG files under the host loop's data folder and reports each result later
 * through a queue. SaveImageToGallery checks the permission, writes the file at once and queues
 * the outcome stamped with the current frame. A listener hooked to the host loop then calls
 * DeliverCompletions, which tells the outcomes of earlier frames. Settings, queue and hook share
 * one static state that Reset puts back to its defaults; it has no lock, so calls belong on one
 * thread.
 */
#include "platform/media/photo_gallery.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine/base/process_state.h"
#include "platform/engine/core/host_loop.h"
#include "platform/engine/io/atomic_file.h"

namespace qor::media {

namespace {

// The outcome of one save: `frame` is the frame it was made in, and `path` is the full target on
// success but only the requested file name on failure.
struct Pending {
    std::int64_t frame = 0;
    bool success = false;
    std::string path;
    PhotoGallery::Completion completion;
};

// Tells the completions from the next frame's update; hooked to the loop only
// while some wait.
class Deliverer final : public engine::FrameListener {
public:
    void FrameUpdate() override { PhotoGallery::DeliverCompletions(); }
};

// `hooked` is the loop the deliverer was added to, or null. The deliverer lives in this static
// state because the loop is given its address.
struct State {
    GalleryPermission permission = GalleryPermission::Granted;
    bool canOpenSettings = true;
    int settingsOpened = 0;
    bool playingBack = false;
    std::optional<std::tm> localTime;
    std::vector<Pending> pending;
    Deliverer deliverer;
    engine::HostLoop* hooked = nullptr;
};

State& S() {
    static State state;
    return state;
}

void Unhook() {
    State& s = S();
    // The remembered loop may be gone by now, so it is touched only when it is still the current
    // instance; otherwise the pointer is just forgotten.
    if (s.hooked != nullptr && s.hooked == engine::HostLoop::instance()) s.hooked->RemoveListener(&s.deliverer);
    s.hooked = nullptr;
}

const int kProcessState = engine::ProcessState::Register(&PhotoGallery::Reset);

std::int64_t CurrentFrame() {
    const engine::HostLoop* loop = engine::HostLoop::instance();
    return loop != nullptr ? loop->time().frameCount() : 0;
}

// Accepts a single path component only: "a..b" passes, while "..", "x/y" and "x\y" are refused,
// not rewritten.
bool SafeName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos &&
           name.find('\0') == std::string::npos;
}

// Rounds to nearest after clamping: 0.5 gives 127.5 and so 128, and 1.7 gives 255.
std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Writes the file; the path on success, empty on failure.
std::string Write(const engine::Texture2D& texture, const std::string& album, const std::string& fileName) {
    const engine::HostLoop* loop = engine::HostLoop::instance();
    if (loop == nullptr || loop->persistentDataPath().empty() || !SafeName(album) || !SafeName(fileName)) return {};
    const std::filesystem::path folder = loop->persistentDataPath() / "Album" / album;
    const std::filesystem::path target = folder / fileName;
    // Playback leaves before any encoding or disk access but after the name checks, so a refused
    // name fails there too.
    if (S().playingBack) return target.string();
    const std::vector<std::uint8_t> png = PhotoGallery::EncodePng(texture);
    if (png.empty()) return {};
    // A failure to make the folder or write the file becomes the empty path, so the caller sees
    // one kind of failure and no exception. Commit comes last, once the whole PNG has been handed
    // over.
    try {
        std::filesystem::create_directories(folder);
        engine::AtomicFileWriter writer(target);
        writer.Write(png);
        writer.Commit();
    } catch (const std::exception&) {
        return {};
    }
    return target.string();
}

}  // namespace

std::vector<std::uint8_t> PhotoGallery::EncodePng(const engine::Texture2D& texture) {
    // A negative size becomes 0 before the cast, which would otherwise make it huge. The pixel
    // count must then equal w * h, since the copy below indexes by it.
    const auto w = static_cast<std::size_t>(std::max(texture.width, 0));
    const auto h = static_cast<std::size_t>(std::max(texture.height, 0));
    if (!texture.isReadable || w == 0 || h == 0 || texture.pixels.size() != w * h) return {};
    std::vector<std::uint8_t> rgba(w * h * 4);
    // With h = 3, output row 0 reads source row 2 and output row 2 reads source row 0.
    for (std::size_t row = 0; row < h; ++row) {
        // Textures keep the bottom row first, pictures the top one.
        const engine::Color* src = texture.pixels.data() + (h - 1 - row) * w;
        std::uint8_t* dst = rgba.data() + row * w * 4;
        for (std::size_t x = 0; x < w; ++x) {
            dst[x * 4 + 0] = Byte(src[x].r);
            dst[x * 4 + 1] = Byte(src[x].g);
            dst[x * 4 + 2] = Byte(src[x].b);
            dst[x * 4 + 3] = Byte(src[x].a);
        }
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(w);
    image.height = static_cast<png_uint_32>(h);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // The null buffer makes libpng only report the size needed; the second call below does the
    // writing. The row stride of 0 means tightly packed rows, as `rgba` is laid out.
    if (png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr) == 0 || size == 0) {
        png_image_free(&image);
        return {};
    }
    std::vector<std::uint8_t> out(size);
    if (png_image_write_to_memory(&image, out.data(), &size, 0, rgba.data(), 0, nullptr) == 0) {
        png_image_free(&image);
        return {};
    }
    // The second call sets `size` to the bytes really written, so the buffer is trimmed to it.
    out.resize(size);
    return out;
}

// Without the permission nothing is queued and the completion is never called. With it the answer
// is Granted even when the write fails; that failure reaches the caller only through the
// completion.
GalleryPermission PhotoGallery::SaveImageToGallery(const engine::Texture2D& texture, const std::string& album,
                                                   const std::string& fileName, Completion completion) {
    State& s = S();
    if (s.permission != GalleryPermission::Granted) return s.permission;
    std::string path = Write(texture, album, fileName);
    const bool success = !path.empty();
    if (!success) path = fileName;
    s.pending.push_back({CurrentFrame(), success, std::move(path), std::move(completion)});
    engine::HostLoop* loop = engine::HostLoop::instance();
    // Adds the listener once per loop, however many saves wait. When the loop has been replaced,
    // Unhook forgets the old one first.
    if (loop != nullptr && s.hooked != loop) {
        Unhook();
        loop->AddListener(&s.deliverer);
        s.hooked = loop;
    }
    return GalleryPermission::Granted;
}

void PhotoGallery::DeliverCompletions() {
    State& s = S();
    const std::int64_t frame = CurrentFrame();
    std::vector<Pending> due;
    for (auto it = s.pending.begin(); it != s.pending.end();) {
        // The comparison is strict: a save made in frame 10 is not told in frame 10 but from frame
        // 11 on.
        if (it->frame < frame) {
            due.push_back(std::move(*it));
            it = s.pending.erase(it);
        } else {
            ++it;
        }
    }
    // Due entries have left the queue and the hook is settled before any completion runs. A
    // completion that saves again therefore appends to the queue without upsetting the walk, hooks
    // the listener anew if needed, and is told in a later frame.
    if (s.pending.empty()) Unhook();
    for (Pending& p : due)
        if (p.completion) p.completion(p.success, p.path);
}

std::size_t PhotoGallery::pendingCount() { return S().pending.size(); }

void PhotoGallery::SetPermission(GalleryPermission permission) { S().permission = permission; }
GalleryPermission PhotoGallery::permission() { return S().permission; }
bool PhotoGallery::CanOpenSettings() { return S().canOpenSettings; }
void PhotoGallery::SetCanOpenSettings(bool can) { S().canOpenSettings = can; }
// Only counts the request; CanOpenSettings is not consulted here.
void PhotoGallery::OpenSettings() { ++S().settingsOpened; }
int PhotoGallery::settingsOpenCount() { return S().settingsOpened; }
void PhotoGallery::SetPlayingBack(bool playingBack) { S().playingBack = playingBack; }
bool PhotoGallery::playingBack() { return S().playingBack; }

std::tm PhotoGallery::LocalTime() {
    // A set time is returned as it is and does not advance.
    if (S().localTime) return *S().localTime;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

void PhotoGallery::SetLocalTime(std::optional<std::tm> time) { S().localTime = time; }

// Waiting completions are dropped without being called.
void PhotoGallery::Reset() {
    Unhook();
    State& s = S();
    s.pending.clear();
    s.permission = GalleryPermission::Granted;
    s.canOpenSettings = true;
    s.settingsOpened = 0;
    s.playingBack = false;
    s.localTime.reset();
}

}  // namespace qor::media
