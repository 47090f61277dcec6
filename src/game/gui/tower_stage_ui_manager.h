#pragma once
// The show between tower stages: a Start from the scripts makes the airplane
// from its template and hands it the two ends; the airplane flies itself and
// reports back here every step, and the position and the moving, completed,
// put and collected flags reach the scripts. Each flag is a pulse: it is
// handed over once, then reset.
#include <memory>
#include <vector>

#include "foundation/math/fix.h"
#include "foundation/math/fvector3.h"
#include "gui/core/qor_gui_control.h"
#include "presentation/game/systems/tower_stage.h"
#include "presentation/game/systems/tower_stage_marker.h"

namespace qor {

class TowerStageUIManager final : public QorGuiControl, public ITowerStageMarker {
public:
    enum class CommandType : int { None = 0, Start = 1 };
    class Data : public QorGuiControlData {
    public:
        std::vector<CommandType> commands;
        FVector3 startPosition, endPosition, targetPosition;
        int isMove = 0, isComplete = 0, isPut = 0, isCollect = 0;
        void ClearPerFrameData() override { commands.clear(); }
    };

    TowerStageUIManager() = default;
    TowerStageUIManager(const TowerStageUIManager& other);
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<TowerStageUIManager>(*this); }
    void RemapReferences(const engine::ObjectRemap& remap) override;

    // Editor values; the airplane carries its own speeds.
    fix maxSpeed;
    fix accSpeed;
    FVector3 startPosition, endPosition;
    engine::Handle<engine::GameObject> airplane;
    float enterTime = 0.0f;
    // Seconds (scaled) before the airplane flies or leaves.
    float waitStartTime = 0.0f;

    void CreateAirplane();
    void FlyAirplane();
    void ExitAirplane();
    void StartAnimation() { CreateAirplane(); }
    // Creates the airplane, waits, then flies it.
    void StartPlayingAnimation();
    // One engine frame of the given (scaled) length: the waits.
    void Tick(float deltaTime);

    // What the airplane reports; each marks the data dirty.
    void SetIsMove(bool value) override { SetFlag(isMove_, value); }
    void SetTargetPosition(const FVector3& position) override;
    // Waits, then tells the airplane to leave.
    void EndAnimation() override;
    void SetIsCollect(bool value) override { SetFlag(isCollect_, value); }
    void SetIsPut(bool value) override { SetFlag(isPut_, value); }
    void SetIsComplete(bool value) override { SetFlag(isComplete_, value); }

    const FVector3& targetPosition() const { return targetPosition_; }
    TowerStageAirplane* currentAirplane() const { return current_.get(); }

    std::string luaMetaTableName() const override { return "TowerStageUIManager"; }
    QorGuiControlData& csharpData() override { return csharpData_; }
    QorGuiControlData& luaData() override { return luaData_; }
    void ThreadedRegister(lua_State* L, QorUnityObjectId objectId, int prototypeId,
                          const QorGuiControlRegisterData& data) override;
    QorGuiControlData& ThreadedPopFromLua(lua_State* L) override;
    void SetLuaData(QorGuiControlData& data) override;
    QorGuiControlData& GetCsharpData() override;
    void ThreadedPushToLua(lua_State* L, QorGuiControlData& data) override;

protected:
    void OnUpdate() override;
    // The airplane points back here, so it does not outlive this control.
    void OnDestroyed() override;

private:
    enum class Wait { None, ThenFly, ThenExit };
    void SetFlag(bool& flag, bool value);
    void DestroyAirplane();

    Data csharpData_, luaData_;
    FVector3 targetPosition_;
    engine::Handle<TowerStageAirplane> current_;
    bool isMove_ = false, isComplete_ = false, isCollect_ = false, isPut_ = false;
    bool resetPending_ = false;
    Wait wait_ = Wait::None;
    float waited_ = 0.0f;
};

}  // namespace qor
