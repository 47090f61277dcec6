/*
 * Drives an Image from Lua values in two ways: one control takes its sprite by object id, the
 * other by GUID through an asynchronous loader, optionally chosen by a localisation key.
 * GetRegisterData captures the starting look, ThreadedRegister writes it into the Lua table,
 * ThreadedPopFromLua reads the table back into luaData_, and SetLuaData applies what differs. The
 * asynchronous control keeps its load requests in a shared State, which load handlers reach
 * weakly, so a load may finish after the control is gone. The newest request decides what is
 * shown, and finished older ones are unloaded.
 */
#include "gui/controls/qor_gui_dynamic_image.h"

#include "data/load/qor_asset_loader_real.h"
#include "foundation/engine_math/fconvert.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/log/qor_logger.h"
#include "foundation/util/qor_service.h"
#include "gui/controls/qor_gui_dynamic_text.h"
#include "gui/controls/qor_gui_lua_fields.h"
#include "gui/controls/qor_gui_object_registry.h"
#include "platform/engine/base/engine_log.h"
#include "runtime/loop/qor_game_launcher.h"
#include "runtime/loop/qor_play_mode.h"
#include "runtime/script/qor_script_thread.h"
#include "script/localization_lua.h"
#include "script/qor_lua_lib.h"
#include "script/qor_scripted_unity_object_manager.h"

namespace qor {

namespace {

using Lua = QorLuaLib;

const std::vector<std::string> kTags{"QOR", "Gui"};

template <class T>
engine::Handle<T> LookUp(QorUnityObjectId id) {
    return QorGuiLookUpObject<T>(id);
}

// The sprite loader of the run's real asset loader; none for other loaders.
IQorSpriteLoader* CurrentSpriteLoader() {
    IQorAssetLoaderSource* source = QorService<IQorAssetLoaderSource>::get();
    // The cast of a null pointer is null too, so a missing source, no current loader and a loader
    // of another type all end as no sprite loader.
    auto* real = dynamic_cast<QorAssetLoader_Real*>(source != nullptr ? source->currentLoader() : nullptr);
    return real != nullptr ? real->spriteLoader() : nullptr;
}

// Fields both images pop alike: fill amount, material and flips.
template <class D>
void PopCommonFields(lua_State* L, const std::string& owner, D& d) {
    QorLuaStackCheck check(L);
    QorReadLuaField(L, "fillAmount", Lua::LUA_TNUMBER, owner, [&] { d.fillAmount = Lua::lua_tonumber(L, -1); });
    QorReadLuaField(L, "material", kQorLuaAnyValue, owner,
                    [&] { d.materialInstanceId = Lua::qor_lua_tounityobject(L, -1).objectId; });
    QorReadLuaField(L, "flipHorizontal", Lua::LUA_TBOOLEAN, owner,
                    [&] { d.flipHorizontal = Lua::lua_toboolean(L, -1) != 0; });
    QorReadLuaField(L, "flipVertical", Lua::LUA_TBOOLEAN, owner,
                    [&] { d.flipVertical = Lua::lua_toboolean(L, -1) != 0; });
}

template <class D>
void RegisterCommonFields(lua_State* L, const D& d) {
    // The control's table is on top of the stack here. Each push moves it to -2, and lua_setfield
    // pops the value again, so the indices stay the same from field to field.
    QorLuaStackCheck check(L);
    Lua::qor_lua_setcolorfield(L, -1, "color", d.color);
    Lua::lua_pushnumber(L, d.fillAmount);
    Lua::lua_setfield(L, -2, "fillAmount");
    Lua::qor_lua_pushunityobject(L, d.materialInstanceId.id, QorUnityObjectId::INVALID_ID);
    Lua::lua_setfield(L, -2, "material");
    Lua::lua_pushboolean(L, d.flipHorizontal);
    Lua::lua_setfield(L, -2, "flipHorizontal");
    Lua::lua_pushboolean(L, d.flipVertical);
    Lua::lua_setfield(L, -2, "flipVertical");
}

template <class D>
void ReadImage(const Image& image, D& d) {
    // Only what the image itself can tell is read here; sprite and material identities are kept by
    // the controls and filled in by their GetRegisterData.
    d.color = FixedMathExtension::ToFColor(image.color());
    d.fillAmount = fix(image.fillAmount());
    d.flipHorizontal = image.flipHorizontal();
    d.flipVertical = image.flipVertical();
}

// Material (step 5) and flips (step 6) of both images' apply.
template <class D>
void ApplyMaterialAndFlips(Image& image, const D& d, QorUnityObjectId& materialId) {
    // The id is compared with the one applied last, not with the image's material, so the lookup
    // runs only on a change. The flips below are compared with the image itself.
    if (d.materialInstanceId != materialId) {
        image.SetMaterial(LookUp<engine::Material>(d.materialInstanceId));
        materialId = d.materialInstanceId;
    }
    if (d.flipHorizontal != image.flipHorizontal()) image.SetFlipHorizontal(d.flipHorizontal);
    if (d.flipVertical != image.flipVertical()) image.SetFlipVertical(d.flipVertical);
}

void ApplyFill(Image& image, fix fillAmount) {
    // Converted before comparing, so that the exact test sees the same float that an earlier call
    // stored and an unchanged amount does not touch the image.
    const auto fill = static_cast<float>(fillAmount);
    if (fill != image.fillAmount()) image.SetFillAmount(fill);
}

void ApplyColor(Image& image, const FColor& c) {
    const engine::Color color = FixedMathExtension::ToColor(c);
    if (QorGuiColorDiffers(image.color(), color)) image.SetColor(color);
}

// Newest first, every finished request goes, its sprite unloaded; pending ones stay.
void ReleaseFinished(QorGuiDynamicAsyncImage::State& s) {
    // If the run has moved on to another loader, the requests are still dropped from the list but
    // nothing is unloaded through the old pointer.
    IQorSpriteLoader* loader = s.loader == CurrentSpriteLoader() ? s.loader : nullptr;
    // Counting down keeps the indices still to be visited valid after an erase, and an empty list
    // ends at once without the unsigned index wrapping.
    for (std::size_t i = s.requests.size(); i-- > 0;) {
        const std::shared_ptr<QorAssetRequest>& request = s.requests[i].request;
        if (!request->isDone()) continue;
        if (request->result() && loader != nullptr) loader->Unload(request->result());
        s.requests.erase(s.requests.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

}  // namespace

void QorGuiDynamicImage::RemapReferences(const engine::ObjectRemap& remap) {
    QorGuiControl::RemapReferences(remap);
    remap(image);
}

Image* QorGuiDynamicImage::Graphic() {
    // An image already assigned is kept; otherwise the one on the same object is looked up, but no
    // longer once the control is destroyed. The result may be null, which callers check.
    if (!image.shared() && !destroyed()) image = gameObject().GetComponent<Image>();
    return image.get();
}

std::shared_ptr<QorGuiControlRegisterData> QorGuiDynamicImage::GetRegisterData() {
    auto data = std::make_shared<RegisterData>();
    // The base's data is copied in first, then the image's own values are added; without an image
    // these stay at their defaults apart from the ids.
    data->CopyFrom(*QorGuiControl::GetRegisterData());
    if (Image* i = Graphic()) ReadImage(*i, data->values);
    data->values.spriteInstanceId = spriteInstanceId_;
    data->values.materialInstanceId = materialInstanceId_;
    return data;
}

void QorGuiDynamicImage::ThreadedRegister(lua_State* L, QorUnityObjectId objectId, int prototypeId,
                                          const QorGuiControlRegisterData& data) {
    QorLuaStackCheck check(L, 1);
    QorGuiControl::ThreadedRegister(L, objectId, prototypeId, data);
    // Data of another type falls back to default values, so the fields are still present in the
    // Lua table that the base call leaves on the stack.
    const auto* own = dynamic_cast<const RegisterData*>(&data);
    const Data values = own != nullptr ? own->values : Data{};
    Lua::qor_lua_pushunityobject(L, values.spriteInstanceId.id, QorUnityObjectId::INVALID_ID);
    Lua::lua_setfield(L, -2, "sprite");
    RegisterCommonFields(L, values);
}

QorGuiControlData& QorGuiDynamicImage::ThreadedPopFromLua(lua_State* L) {
    QorLuaStackCheck check(L);
    const std::string owner = ObjectName();
    QorReadLuaField(L, "sprite", kQorLuaAnyValue, owner,
                    [&] { luaData_.spriteInstanceId = Lua::qor_lua_tounityobject(L, -1).objectId; });
    QorReadLuaField(L, "color", kQorLuaAnyValue, owner, [&] { luaData_.color = Lua::qor_lua_tocolor(L, -1); });
    PopCommonFields(L, owner, luaData_);
    return QorGuiControl::ThreadedPopFromLua(L);
}

void QorGuiDynamicImage::SetLuaData(QorGuiControlData& data) {
    QorGuiControl::SetLuaData(data);
    Image* i = Graphic();
    // Leaving before the ids are stored keeps the change outstanding: a later call, once there is
    // an image, still sees a difference and applies it.
    if (i == nullptr) return;
    const auto& d = static_cast<const Data&>(data);
    if (d.spriteInstanceId != spriteInstanceId_) {
        i->SetSprite(LookUp<engine::Sprite>(d.spriteInstanceId));
        spriteInstanceId_ = d.spriteInstanceId;
    }
    ApplyColor(*i, d.color);
    ApplyFill(*i, d.fillAmount);
    ApplyMaterialAndFlips(*i, d, materialInstanceId_);
}

const engine::Handle<engine::Sprite>& QorGuiDynamicAsyncImage::defaultSprite() {
    // Built on first use and shared by all images afterwards: a single fully transparent pixel, so
    // an image without a sprite shows nothing instead of a plain coloured box.
    static const engine::Handle<engine::Sprite> sprite = [] {
        auto texture = engine::Handle<engine::Texture2D>::Make("QorGuiDefaultSprite");
        texture->width = texture->height = 1;
        texture->isReadable = true;
        texture->pixels = {engine::Color{0.0f, 0.0f, 0.0f, 0.0f}};
        auto s = engine::Handle<engine::Sprite>::Make("QorGuiDefaultSprite");
        s->texture = texture;
        s->rect = {0.0f, 0.0f, 1.0f, 1.0f};
        s->pivot = {0.5f, 0.5f};
        return s;
    }();
    return sprite;
}

void QorGuiDynamicAsyncImage::RemapReferences(const engine::ObjectRemap& remap) {
    QorGuiControl::RemapReferences(remap);
    remap(image);
    remap(placeholderSprite);
}

Image* QorGuiDynamicAsyncImage::Graphic() {
    if (!image.shared() && !destroyed()) image = gameObject().GetComponent<Image>();
    return image.get();
}

void QorGuiDynamicAsyncImage::OnCreated() {
    QorGuiControl::OnCreated();
    // Load completions reach the control through this pointer; while it is null they discard what
    // they loaded.
    state_->owner = this;
    if (!localized) return;
    if (!QorLocalizationManager::initialized()) {
        QorLogger::Error({"Qor", "Gui"}, "Image need localize but QorLocalizeManager not initialized");
        return;
    }
    // The first content is loaded here, as the event reports only later language changes. The
    // handler captures this, so OnDestroyed has to remove it by its token.
    UpdateContent();
    languageToken_ =
        QorLocalizationManager::languageChangeEnd().Add([this](const QorLanguageIdentifier&) { UpdateContent(); });
}

void QorGuiDynamicAsyncImage::OnDestroyed() {
    if (languageToken_ != 0) QorLocalizationManager::languageChangeEnd().Remove(languageToken_);
    languageToken_ = 0;
    // An image destroyed without its composite's termination still releases its sprites.
    if (!state_->isTerminated) OnTerminated();
    // Cleared after termination, so a load still pending at this point finds no owner and gives
    // its sprite back on completion.
    state_->owner = nullptr;
    QorGuiControl::OnDestroyed();
}

void QorGuiDynamicAsyncImage::ShowDefaultSprite() {
    if (Image* i = Graphic()) i->SetSprite(usePlaceholder ? placeholderSprite : defaultSprite());
}

void QorGuiDynamicAsyncImage::SetKey(const QorLocalizationKeyRef& value) {
    if (!localized) {
        QorLogger::Warning(kTags, "Set key failed: " + ObjectName() + " not localized.");
        return;
    }
    key = value;
    UpdateContent();
}

void QorGuiDynamicAsyncImage::UpdateContent() {
    try {
        // If the key cannot be resolved, the exception comes before SetSprite and the present
        // sprite stays. Catching it here also keeps it from escaping into the language change
        // event.
        SetSprite(QorLocalizationManager::LocalizeAssetGUID(key));
    } catch (const std::exception& e) {
        QorLogger::Error(kTags, "Image '" + ObjectName() + "' could not localise its sprite: " + e.what());
    }
}

void QorGuiDynamicAsyncImage::SetSprite(const std::string& guid) {
    Graphic();
    State& s = *state_;
    // Recorded before the load ends, so SetLuaData sees the same GUID on its next calls and does
    // not start the load again.
    s.spriteGUID = guid;
    IQorSpriteLoader* loader = CurrentSpriteLoader();
    if (!guid.empty()) {
        if (loader == nullptr) {
            QorLogger::Error(kTags, "Image '" + ObjectName() + "' cannot load sprite " + guid + ": no sprite loader");
            ShowDefaultSprite();
            return;
        }
        s.loader = loader;
        std::shared_ptr<QorAssetRequest> request = loader->LoadAsync(guid);
        if (!request) return;
        // The request must be in the list before its completion is handled, because OnLoadComplete
        // shows only the request at the back. Token 0 means that no handler is attached.
        s.requests.push_back({request, 0});
        if (request->isDone()) {
            OnLoadComplete(state_, *request, request->result());
        } else {
            // The state holds the request, so the handler holds the state weakly:
            // a load that never ends (its loader disposed) frees both. One that ends
            // after the state is gone still unloads its sprite. Completing removes
            // the handler again.
            s.requests.back().token =
                request->AddComplete([weak = std::weak_ptr<State>(state_), loader](
                                         QorAssetRequest& r, const engine::Handle<engine::Object>& loaded) {
                    if (const std::shared_ptr<State> state = weak.lock())
                        OnLoadComplete(state, r, loaded);
                    else if (loaded && loader == CurrentSpriteLoader())
                        loader->Unload(loaded);
                });
        }
        return;
    }
    // The image is switched to the default sprite before the finished ones are unloaded, so it
    // does not go on showing a released sprite. Loads still pending find the GUID empty when they
    // end and are dropped.
    ShowDefaultSprite();
    ReleaseFinished(s);
}

void QorGuiDynamicAsyncImage::OnLoadComplete(const std::shared_ptr<State>& state, QorAssetRequest& request,
                                             const engine::Handle<engine::Object>& loaded) {
    // Suppose A is shown, B is pending and C, the newest, completes: B is skipped, A is unloaded
    // and C is shown. When B ends later, the loop below unloads it as an older finished load, and
    // C stays.
    State& s = *state;
    // A loader of an earlier run is gone with it; nothing of it may be touched.
    IQorSpriteLoader* loader = s.loader == CurrentSpriteLoader() ? s.loader : nullptr;
    const auto unload = [&](const engine::Handle<engine::Object>& sprite) {
        if (sprite && loader != nullptr) loader->Unload(sprite);
    };
    // The handler is detached once its request has ended, and the zeroed token keeps it from being
    // removed twice.
    for (State::Held& held : s.requests)
        if (held.request.get() == &request && held.token != 0) {
            request.RemoveComplete(held.token);
            held.token = 0;
        }
    // Older finished loads go, the one shown so far among them; empty ones too.
    for (std::size_t i = s.requests.size() >= 2 ? s.requests.size() - 1 : 0; i-- > 0;) {
        // The last entry is outside this loop, and older loads still running keep their place
        // until their own completion.
        if (!s.requests[i].request->isDone()) continue;
        unload(s.requests[i].request->result());
        s.requests.erase(s.requests.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // With no entry left to hold the result, it is given back straight away.
    if (s.requests.empty()) {
        unload(loaded);
        return;
    }
    // A late older request was already unloaded and erased by the loop above, so the newest one is
    // left untouched.
    if (s.requests.back().request.get() != &request) return;
    // Removing the last entry is right only because the check above has established that it is
    // this request.
    const auto drop = [&] {
        unload(loaded);
        s.requests.pop_back();
    };
    QorGuiDynamicAsyncImage* owner = s.owner;
    Image* image = owner != nullptr && !s.isTerminated && !owner->destroyed() ? owner->Graphic() : nullptr;
    if (image == nullptr) {
        drop();
    } else if (s.spriteGUID.empty()) {
        owner->ShowDefaultSprite();
        drop();
    } else {
        try {
            // On success the request stays in the list, which keeps the sprite loaded while it is
            // shown, until a newer load completes, the GUID is emptied or the control terminates.
            image->SetSprite(loaded.As<engine::Sprite>());
        } catch (const std::exception& e) {
            engine::LogWarning(e.what());
            drop();
        }
    }
}

void QorGuiDynamicAsyncImage::OnTerminated() {
    // Set before releasing, so loads that are still pending discard their sprites when they
    // complete.
    state_->isTerminated = true;
    ReleaseFinished(*state_);
}

std::shared_ptr<QorGuiControlRegisterData> QorGuiDynamicAsyncImage::GetRegisterData() {
    auto data = std::make_shared<RegisterData>();
    data->CopyFrom(*QorGuiControl::GetRegisterData());
    if (Image* i = Graphic()) {
        ReadImage(*i, data->values);
    } else {
        // The path is built from the object upwards, giving for example "Root/Panel/Icon", so that
        // the log tells which of many objects lacks its image. Registration goes on with default
        // look values.
        std::string path = gameObject().name();
        for (engine::Transform* t = transform().parent(); t != nullptr; t = t->parent())
            path = t->gameObject().name() + "/" + path;
        engine::LogError(path + " image missing");
    }
    data->values.spriteGUID = state_->spriteGUID;
    data->values.localized = localized;
    data->values.key = key;
    data->values.materialInstanceId = materialInstanceId_;
    return data;
}

void QorGuiDynamicAsyncImage::ThreadedRegister(lua_State* L, QorUnityObjectId objectId, int prototypeId,
                                               const QorGuiControlRegisterData& data) {
    QorLuaStackCheck check(L, 1);
    QorGuiControl::ThreadedRegister(L, objectId, prototypeId, data);
    const auto* own = dynamic_cast<const RegisterData*>(&data);
    const Data values = own != nullptr ? own->values : Data{};
    // The sprite becomes a nested table holding "guid"; the first lua_setfield fills it and the
    // second moves it into the control's table. An empty GUID leaves the field out, which reads
    // back as no sprite.
    if (!values.spriteGUID.empty()) {
        Lua::lua_createtable(L, 0, 1);
        Lua::lua_pushstring(L, values.spriteGUID);
        Lua::lua_setfield(L, -2, "guid");
        Lua::lua_setfield(L, -2, "sprite");
    }
    RegisterCommonFields(L, values);
    Lua::lua_pushboolean(L, values.localized);
    Lua::lua_setfield(L, -2, "localized");
    PushToLua(L, values.key);
    Lua::lua_setfield(L, -2, "key");
    Lua::lua_pushboolean(L, false);
    Lua::lua_setfield(L, -2, "colorChanged");
}

QorGuiControlData& QorGuiDynamicAsyncImage::ThreadedPopFromLua(lua_State* L) {
    QorLuaStackCheck check(L);
    const std::string owner = ObjectName();
    // Cleared first, so a sprite field that is nil or not a table means the default sprite and not
    // the GUID read last time.
    luaData_.spriteGUID.clear();
    if (Lua::lua_getfield(L, -1, "sprite") == Lua::LUA_TTABLE)
        QorReadLuaField(L, "guid", Lua::LUA_TSTRING, owner,
                        [&] { luaData_.spriteGUID = Lua::lua_tostring(L, -1).value_or(""); });
    // lua_getfield pushes a value even when the field is missing, so the pop must happen on both
    // paths.
    Lua::lua_pop(L, 1);
    QorReadLuaField(L, "color", kQorLuaAnyValue, owner, [&] { luaData_.color = Lua::qor_lua_tocolor(L, -1); });
    QorReadLuaField(L, "key", Lua::LUA_TTABLE, owner, [&] { luaData_.key = PopFromLua<QorLocalizationKeyRef>(L); });
    PopCommonFields(L, owner, luaData_);
    // Starts as false so that a flag from an earlier read cannot linger if the field is not there.
    luaData_.colorChanged = false;
    QorReadLuaField(L, "colorChanged", Lua::LUA_TBOOLEAN, owner,
                    [&] { luaData_.colorChanged = Lua::lua_toboolean(L, -1) != 0; });
    // The flag is taken back in Lua once read, so each time a script sets it the colour is applied
    // once.
    Lua::lua_pushboolean(L, false);
    Lua::lua_setfield(L, -2, "colorChanged");
    return QorGuiControl::ThreadedPopFromLua(L);
}

void QorGuiDynamicAsyncImage::SetLuaData(QorGuiControlData& data) {
    QorGuiControl::SetLuaData(data);
    const auto& d = static_cast<const Data&>(data);
    if (Image* i = Graphic()) ApplyFill(*i, d.fillAmount);
    // A changed key goes before the GUID, which is not looked at in that call, since the key
    // yields its own. SetKey stores the key, so an equal one is not localised again.
    if (localized && !d.key.Equals(key))
        SetKey(d.key);
    else if (d.spriteGUID != state_->spriteGUID)
        SetSprite(d.spriteGUID);
    Image* i = Graphic();
    if (i == nullptr) return;
    // Unlike the control that takes its sprite by id, this one applies the colour only when
    // flagged, so a colour given to the image by other means is not overwritten on each call.
    if (d.colorChanged) ApplyColor(*i, d.color);
    ApplyMaterialAndFlips(*i, d, materialInstanceId_);
}

}  // namespace qor
