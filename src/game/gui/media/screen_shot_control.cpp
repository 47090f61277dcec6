/*
 * Hides other_ when the control is enabled, waits for the end of that frame, then takes the
 * picture, puts it into texture_ and shows it as a sprite in image_. Saving is a separate step:
 * ThreadedPopFromLua picks up the scripts' request, SetLuaData hands texture_ to SavePhoto, and
 * CallBack turns the outcome into state_. From there GetCsharpData and ThreadedPushToLua carry it
 * back to the scripts. A save request therefore needs an earlier successful Capture.
 */
#include "game/gui/media/screen_shot_control.h"

#include <cmath>
#include <ctime>
#include <utility>

#include "game/gui/utilities/aspect_ratio_limiter.h"
#include "gui/controls/qor_gui_lua_fields.h"
#include "platform/engine/base/application.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/core/routine.h"
#include "platform/engine/render/screen_capture.h"
#include "platform/media/photo_gallery.h"
#include "script/qor_lua_lib.h"
#include "script/qor_lua_value.h"

namespace qor {

namespace {

using Lua = QorLuaLib;
using media::GalleryPermission;
using media::PhotoGallery;

constexpr const char* kNoPermission = "当前没有相册访问权限，请在设置中打开";
constexpr const char* kSaveFailed = "保存图片失败 : ";
constexpr const char* kSaved = "保存图片成功 ! ";

// The sRGB transfer curve: a straight line near black, a power curve above it. For example
// 0.0031308 gives about 0.0404 and 0.5 about 0.735. Negative input gives 0 before std::pow is
// reached, and values above 1 aren't clamped: 2 gives about 1.37.
float ToGamma(float c) {
    if (c <= 0.0f) return 0.0f;
    if (c <= 0.0031308f) return c * 12.92f;
    if (c < 1.0f) return 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
    return std::pow(c, 1.0f / 2.2f);
}

}  // namespace

// Copies just the two references; texture_ and state_ keep their defaults, so a clone starts
// without a capture and with state None.
ScreenShotControl::ScreenShotControl(const ScreenShotControl& other)
    : QorGuiControl(other), image_(other.image_), other_(other.other_) {}

// Both handles taken over by the copy constructor pass through the remap, so a new reference needs
// a line in each place.
void ScreenShotControl::RemapReferences(const engine::ObjectRemap& remap) {
    QorGuiControl::RemapReferences(remap);
    remap(image_);
    remap(other_);
}

engine::Color ScreenShotControl::LinearToGammaSpace(const engine::Color& color) {
    return {ToGamma(color.r), ToGamma(color.g), ToGamma(color.b), color.a};
}

std::string ScreenShotControl::FileName() {
    const std::tm local = PhotoGallery::LocalTime();
    char stamp[32] = {};
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return std::string("Screenshot_") + stamp + ".png";
}

void ScreenShotControl::OnEnabled() {
    QorGuiControl::OnEnabled();
    // Hidden before the wait, so that other_ isn't part of the captured frame.
    if (engine::GameObject* other = other_.get()) other->SetActive(false);
    bool waited = false;
    // The routine's function runs once per step. The lambda is mutable and owns its copy of
    // waited, which is how the second run knows that the wait is over.
    engine::Routines::instance().Start(*this, [this, waited]() mutable {
        if (!waited) {
            waited = true;
            return engine::RoutineWait::WaitForEndOfFrame();
        }
        Capture();
        return engine::RoutineWait::Done();
    });
}

// An empty capture returns at once, leaving the former texture_ and sprite in place. Otherwise the
// order is crop, store, build the sprite, show.
void ScreenShotControl::Capture() {
    engine::Handle<engine::Texture2D> shot = engine::ScreenCapture::CaptureScreenshotAsTexture();
    if (!shot) return;
    const int w = shot->width;
    const int h = shot->height;
    // The interface's letterbox limit, in single precision as the engine
    // computes it: 1600 / 1.7777778 is 900 here (899 in double).
    const float limit = QorGuiAspectRatioLimiter::minAspectRatio;
    // Both sides are cast to float, since an integer division would drop the fraction. With a
    // limit of 1.7777778, a 1600x1200 screen has a ratio of 1.33 and is cropped: wide is 900 and
    // start is (1200 - 900) * 0.5 = 150, so rows 150 to 1049 remain.
    if (limit > static_cast<float>(w) / static_cast<float>(h)) {
        const float wide = static_cast<float>(w) / limit;
        const int cropped = static_cast<int>(wide);
        const int start = static_cast<int>((static_cast<float>(h) - wide) * 0.5f);
        // Keeps the rows read below inside the capture and refuses an empty crop. When the test
        // fails, the whole picture is used unconverted.
        if (cropped >= 1 && start >= 0 && start + cropped <= h) {
            auto crop =
                engine::Texture2D::Create("Screenshot", w, cropped, engine::TextureFormat::RGBA32, false, false);
            for (int y = 0; y < cropped; ++y)
                for (int x = 0; x < w; ++x) {
                    // Pixels lie row by row. The width doesn't change, so just the row is shifted
                    // by start; the casts make the product a size_t rather than an int.
                    const auto from =
                        static_cast<std::size_t>(start + y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x);
                    crop->pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) +
                                 static_cast<std::size_t>(x)] = LinearToGammaSpace(shot->pixels[from]);
                }
            crop->Apply(false);
            shot = crop;
        }
    }
    texture_ = shot;
    auto sprite = engine::Handle<engine::Sprite>::Make("Screenshot");
    sprite->texture = texture_;
    // The rectangle is in pixels and covers the whole texture, whether cropped or not.
    sprite->rect = {0.0f, 0.0f, static_cast<float>(texture_->width), static_cast<float>(texture_->height)};
    sprite->pivot = {0.0f, 0.0f};
    if (engine::GameObject* other = other_.get()) other->SetActive(true);
    if (Image* image = image_.get()) image->SetSprite(sprite);
}

bool ScreenShotControl::CheckPermission(int permission, bool) {
    if (permission == static_cast<int>(GalleryPermission::Granted)) return true;
    engine::Log(kNoPermission);
    if (PhotoGallery::CanOpenSettings()) PhotoGallery::OpenSettings();
    return false;
}

// The callback may be empty and is tested before each call. A permission other than Granted and a
// thrown std::exception both report false from here; otherwise the result comes through the lambda
// given to the gallery.
void ScreenShotControl::SavePhoto(const engine::Texture2D& texture, std::function<void(bool)> callback,
                                  bool showToast) {
    try {
        const GalleryPermission permission = PhotoGallery::SaveImageToGallery(
            texture, engine::Application::productName(), FileName(), [callback](bool success, const std::string& path) {
                // The + binds tighter than the ?:, so path is appended to the failure text alone.
                engine::Log(success ? std::string(kSaved) : std::string(kSaveFailed) + path);
                if (callback) callback(success);
            });
        if (!CheckPermission(static_cast<int>(permission), showToast) && callback) callback(false);
    } catch (const std::exception& e) {
        engine::Log(std::string(kSaveFailed) + e.what());
        if (callback) callback(false);
    }
}

// Marks the data dirty so that the new state gets sent to the scripts.
void ScreenShotControl::CallBack(bool success) {
    state_ = success ? ScreenShotState::ScreenShotSuccess : ScreenShotState::ScreenShotFail;
    SetDataDirty();
}

void ScreenShotControl::ThreadedRegister(lua_State* L, QorUnityObjectId objectId, int prototypeId,
                                         const QorGuiControlRegisterData& data) {
    // One value may remain on the stack: the control's table, which the fields below are set on.
    QorLuaStackCheck check(L, 1);
    QorGuiControl::ThreadedRegister(L, objectId, prototypeId, data);
    Lua::lua_pushboolean(L, false);
    Lua::lua_setfield(L, -2, "isSaveState");
    Lua::lua_pushinteger(L, static_cast<int>(state_));
    Lua::lua_setfield(L, -2, "state");
}

QorGuiControlData& ScreenShotControl::ThreadedPopFromLua(lua_State* L) {
    QorLuaStackCheck check(L);
    const std::string owner = ObjectName();
    Lua::lua_getfield(L, -1, "isSaveState");
    luaData_.isSaveState = Lua::lua_toboolean(L, -1) != 0;
    Lua::lua_pop(L, 1);
    if (luaData_.isSaveState) {
        // Cleared in the table too, so that the next read doesn't save the same picture again.
        Lua::lua_pushboolean(L, false);
        Lua::lua_setfield(L, -2, "isSaveState");
    }
    QorReadLuaField(L, "state", Lua::LUA_TNUMBER, owner, [&] { luaData_.state = QorLuaValueHelper::ToInteger(L, -1); });
    return QorGuiControl::ThreadedPopFromLua(L);
}

void ScreenShotControl::SetLuaData(QorGuiControlData& data) {
    auto& d = static_cast<Data&>(data);
    QorGuiControl::SetLuaData(data);
    state_ = static_cast<ScreenShotState>(d.state);
    // The request is copied and cleared before the early return, so one made before there is a
    // capture is dropped, not kept for later.
    const bool save = d.isSaveState;
    d.isSaveState = false;
    if (!save || !texture_) return;
    // The result may arrive after the control is gone, so the callback keeps a handle and tests it
    // instead of capturing this.
    auto self = engine::Handle<ScreenShotControl>::Of(*this);
    SavePhoto(
        *texture_,
        [self](bool success) {
            if (ScreenShotControl* control = self.get()) control->CallBack(success);
        },
        true);
}

QorGuiControlData& ScreenShotControl::GetCsharpData() {
    csharpData_.state = static_cast<int>(state_);
    return QorGuiControl::GetCsharpData();
}

void ScreenShotControl::ThreadedPushToLua(lua_State* L, QorGuiControlData& data) {
    QorLuaStackCheck check(L);
    QorGuiControl::ThreadedPushToLua(L, data);
    // Without a table nothing has been pushed, so there is nothing to pop.
    if (!PushTable(L)) return;
    Lua::lua_pushinteger(L, static_cast<const Data&>(data).state);
    Lua::lua_setfield(L, -2, "state");
    Lua::lua_pop(L, 1);
}

}  // namespace qor
