#pragma once
// The script-bound skeleton controls ("QorGuiSkeleton", "QorGuiGraphSkeleton"
// metatables): one shows skeleton data the scripts hold as an engine object,
// the asynchronous ones load theirs by GUID through the run's asset loader at
// priority 0. A newer GUID replaces a load in progress (released when it
// ends); the skeleton shown stays until the new one has arrived; every loaded
// asset is unloaded exactly once, also when the control is terminated or
// destroyed mid-load.
#include <memory>
#include <string>
#include <vector>

#include "foundation/asset_interfaces/asset_loader.h"
#include "foundation/math/fcolor.h"
#include "gui/controls/skeleton/qor_gui_skeleton.h"
#include "gui/core/qor_gui_control.h"
#include "script/qor_unity_object_id.h"

namespace qor {

class QorGuiDynamicSkeleton final : public QorGuiControl {
public:
    class Data : public QorGuiControlData {
    public:
        QorUnityObjectId skeletonDataInstanceId;
        std::string animationName;
        bool loop = true;
        fix scale = fix::One;
        bool resetCurrentTime = false;
    };
    class RegisterData : public QorGuiControlRegisterData {
    public:
        Data values;
    };

    QorGuiDynamicSkeleton() = default;
    QorGuiDynamicSkeleton(const QorGuiDynamicSkeleton& other) : QorGuiControl(other), skeleton(other.skeleton) {}
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<QorGuiDynamicSkeleton>(*this); }
    void RemapReferences(const engine::ObjectRemap& remap) override;

    engine::Handle<QorGuiSkeleton> skeleton;

    std::string luaMetaTableName() const override { return "QorGuiSkeleton"; }
    QorGuiControlData& csharpData() override { return csharpData_; }
    QorGuiControlData& luaData() override { return luaData_; }
    std::shared_ptr<QorGuiControlRegisterData> GetRegisterData() override;
    void ThreadedRegister(lua_State* L, QorUnityObjectId objectId, int prototypeId,
                          const QorGuiControlRegisterData& data) override;
    QorGuiControlData& ThreadedPopFromLua(lua_State* L) override;
    void SetLuaData(QorGuiControlData& data) override;

private:
    QorGuiSkeleton* Graphic();
    QorUnityObjectId skeletonDataInstanceId_;
    Data csharpData_, luaData_;
};

// One asset held by GUID: the request shown (or about to be) and those still
// loading that nobody wants any more, unloaded when they end.
struct QorGuiSkeletonLoad {
    struct State {
        QorAssetLoader* loader = nullptr;
        std::shared_ptr<QorAssetRequest> active;
        std::shared_ptr<QorAssetRequest> loading;
        int loadingToken = 0;
        std::vector<std::pair<std::shared_ptr<QorAssetRequest>, int>> abandoned;
        // Raised when `loading` ends while wanted; cleared when the owner goes.
        std::function<void()> onLoaded;
    };
    std::shared_ptr<State> state = std::make_shared<State>();

    // Starts a load of the GUID as `type`; a load in progress is given up.
    // False (and logged) without a run's loader.
    bool Begin(const std::string& guid, QorUnityAssetType type, const std::string& owner);
    // Gives up the load in progress; its asset is unloaded when it ends.
    void Abandon();
    // Unloads the active asset.
    void ReleaseActive();
    // The loading request becomes the active one.
    void Promote();
    bool loading() const { return state->loading != nullptr; }
    bool loaded() const { return state->loading != nullptr && state->loading->isDone(); }
    engine::Handle<engine::Object> loadingResult() const {
        return state->loading ? state->loading->result() : engine::Handle<engine::Object>();
    }
};

class QorGuiDynamicAsyncSkeleton final : public QorGuiControl {
public:
    class Data : public QorGuiControlData {
    public:
        std::string skeletonDataGUID;
        std::string animationName;
        bool loop = true;
        fix timeScale = fix::One;
        FColor color = FColor::white;
        bool resetCurrentTime = false;
    };
    class RegisterData : public QorGuiControlRegisterData {
    public:
        Data values;
    };

    QorGuiDynamicAsyncSkeleton() = default;
    QorGuiDynamicAsyncSkeleton(const QorGuiDynamicAsyncSkeleton& other)
        : QorGuiControl(other), skeleton(other.skeleton), skeletonDataGUID(other.skeletonDataGUID) {}
    std::shared_ptr<engine::Component> Clone() const override {
        return std::make_shared<QorGuiDynamicAsyncSkeleton>(*this);
    }
    void RemapReferences(const engine::ObjectRemap& remap) override;

    // When none is set, the object's own.
    engine::Handle<QorGuiSkeleton> skeleton;
    // The template's value counts as applied.
    std::string skeletonDataGUID;

    void SetSkeletonData(const std::string& guid, const std::string& animationName, bool loop, fix timeScale,
                         const FColor& color);
    void OnTerminated() override;
    bool loading() const { return load_.loading(); }

    std::string luaMetaTableName() const override { return "QorGuiSkeleton"; }
    QorGuiControlData& csharpData() override { return csharpData_; }
    QorGuiControlData& luaData() override { return luaData_; }
    std::shared_ptr<QorGuiControlRegisterData> GetRegisterData() override;
    void ThreadedRegister(lua_State* L, QorUnityObjectId objectId, int prototypeId,
                          const QorGuiControlRegisterData& data) override;
    QorGuiControlData& ThreadedPopFromLua(lua_State* L) override;
    void SetLuaData(QorGuiControlData& data) override;

protected:
    void OnDestroyed() override;

private:
    QorGuiSkeleton* Graphic();
    void OnLoadComplete();
    void ReleaseActiveAsset();

    Data pending_;
    QorGuiSkeletonLoad load_;
    bool terminated_ = false;
    Data csharpData_, luaData_;
};

class QorGuiDynamicAsyncGraphSkeleton final : public QorGuiControl {
public:
    class Data : public QorGuiControlData {
    public:
        std::string skeletonDataGUID;
        std::string graphDataGUID;
    };
    class RegisterData : public QorGuiControlRegisterData {
    public:
        Data values;
    };

    QorGuiDynamicAsyncGraphSkeleton() = default;
    QorGuiDynamicAsyncGraphSkeleton(const QorGuiDynamicAsyncGraphSkeleton& other)
        : QorGuiControl(other),
          skeleton(other.skeleton),
          skeletonDataGUID(other.skeletonDataGUID),
          graphDataGUID(other.graphDataGUID) {}
    std::shared_ptr<engine::Component> Clone() const override {
        return std::make_shared<QorGuiDynamicAsyncGraphSkeleton>(*this);
    }
    void RemapReferences(const engine::ObjectRemap& remap) override;

    engine::Handle<QorGuiGraphSkeleton> skeleton;
    std::string skeletonDataGUID;
    std::string graphDataGUID;
    // Popped commands, passed to the graphic in the apply.
    std::vector<std::string> graphCommands;

    void SetSkeletonData(const std::string& skeletonGuid, const std::string& graphGuid);
    void OnTerminated() override;

    std::string luaMetaTableName() const override { return "QorGuiGraphSkeleton"; }
    QorGuiControlData& csharpData() override { return csharpData_; }
    QorGuiControlData& luaData() override { return luaData_; }
    std::shared_ptr<QorGuiControlRegisterData> GetRegisterData() override;
    void ThreadedRegister(lua_State* L, QorUnityObjectId objectId, int prototypeId,
                          const QorGuiControlRegisterData& data) override;
    QorGuiControlData& ThreadedPopFromLua(lua_State* L) override;
    void SetLuaData(QorGuiControlData& data) override;

protected:
    void OnDestroyed() override;

private:
    QorGuiGraphSkeleton* Graphic();
    void TryRebuild();
    void ReleaseAll();

    QorGuiSkeletonLoad skeletonLoad_, graphLoad_;
    bool terminated_ = false;
    Data csharpData_, luaData_;
};

}  // namespace qor
