/*
 * Keeps at most one airplane copy and carries data between it and the scripts. Inward,
 * ThreadedPopFromLua fills luaData_, then SetLuaData takes over the two ends and carries out the
 * commands. Outward, the airplane's reports set members and mark the data dirty, GetCsharpData
 * copies them out, and ThreadedPushToLua writes that copy. The delays before flying and before
 * leaving share one timer, which OnUpdate advances through Tick.
 */
#include "game/gui/tower_stage_ui_manager.h"

#include "foundation/log/qor_logger.h"
#include "gui/controls/qor_gui_lua_fields.h"
#include "platform/engine/assets/instantiate.h"
#include "platform/engine/core/host_loop.h"
#include "platform/engine/core/scene.h"
#include "script/qor_lua_lib.h"

namespace qor {

namespace {

using Lua = QorLuaLib;

const std::vector<std::string> kTags{"QOR", "Gui"};

}  // namespace

// Copies the editor values only. The flags, the wait and the current airplane start at their
// defaults, so a clone never destroys the airplane of its source.
TowerStageUIManager::TowerStageUIManager(const TowerStageUIManager& other)
    : QorGuiControl(other),
      maxSpeed(other.maxSpeed),
      accSpeed(other.accSpeed),
      startPosition(other.startPosition),
      endPosition(other.endPosition),
      airplane(other.airplane),
      enterTime(other.enterTime),
      waitStartTime(other.waitStartTime) {}

void TowerStageUIManager::RemapReferences(const engine::ObjectRemap& remap) {
    QorGuiControl::RemapReferences(remap);
    remap(airplane);
}

void TowerStageUIManager::SetFlag(bool& flag, bool value) {
    flag = value;
    SetDataDirty();
}

void TowerStageUIManager::SetTargetPosition(const FVector3& position) {
    targetPosition_ = position;
    SetDataDirty();
}

void TowerStageUIManager::DestroyAirplane() {
    if (current_) {
        // The back pointer is cleared first, so the airplane has no manager to report to while it
        // is torn down.
        current_->uIManager = nullptr;
        engine::DestroyImmediate(engine::Handle<engine::Object>(current_->gameObject().handle()));
    }
    current_ = nullptr;
}

void TowerStageUIManager::CreateAirplane() {
    // The old airplane goes even if the template is missing, so after a failure FlyAirplane and
    // ExitAirplane find none and do nothing.
    DestroyAirplane();
    if (!airplane) {
        QorLogger::Error(kTags, "Control '" + ObjectName() + "' has no airplane template");
        return;
    }
    const engine::Handle<engine::GameObject> copy = engine::Instantiate(*airplane, nullptr);
    current_ = copy->GetComponent<TowerStageAirplane>();
    if (!current_) {
        QorLogger::Error(kTags, "Control '" + ObjectName() + "': the airplane template has no TowerStageAirplane");
        engine::DestroyImmediate(engine::Handle<engine::Object>(copy));
        return;
    }
    current_->uIManager = this;
    current_->startPosition = startPosition;
    current_->endPosition = endPosition;
    current_->SetStartPosition();
    // The template may be kept switched off so it does not fly itself; its copy flies.
    copy->SetActive(true);
}

void TowerStageUIManager::FlyAirplane() {
    if (current_) current_->StartFly();
}

void TowerStageUIManager::ExitAirplane() {
    if (current_) current_->StartExit();
}

void TowerStageUIManager::StartPlayingAnimation() {
    CreateAirplane();
    wait_ = Wait::ThenFly;
    waited_ = 0.0f;
}

void TowerStageUIManager::EndAnimation() {
    // Replaces a wait to fly that is still running, so that flight is then never started by the
    // timer.
    wait_ = Wait::ThenExit;
    waited_ = 0.0f;
}

void TowerStageUIManager::Tick(float deltaTime) {
    if (wait_ == Wait::None) return;
    waited_ += deltaTime;
    // With a waitStartTime of 0.5 and frames of 0.2, the sums 0.2 and 0.4 keep waiting and 0.6
    // fires. With 0 the next Tick fires.
    if (waited_ < waitStartTime) return;
    const Wait done = wait_;
    // Cleared before the call below, so that a wait set from within it, as EndAnimation does, is
    // not wiped.
    wait_ = Wait::None;
    if (done == Wait::ThenFly)
        FlyAirplane();
    else
        ExitAirplane();
}

void TowerStageUIManager::OnUpdate() {
    if (resetPending_) {
        resetPending_ = false;
        SetDataDirty();
    }
    if (const engine::HostLoop* loop = engine::HostLoop::instance()) Tick(loop->time().deltaTime());
}

void TowerStageUIManager::OnDestroyed() {
    DestroyAirplane();
    QorGuiControl::OnDestroyed();
}

void TowerStageUIManager::ThreadedRegister(lua_State* L, QorUnityObjectId objectId, int prototypeId,
                                           const QorGuiControlRegisterData& data) {
    // One value more must be on the stack at the end: the table from the base call, which takes
    // the fields below. Once a value is pushed, that table is at -2.
    QorLuaStackCheck check(L, 1);
    QorGuiControl::ThreadedRegister(L, objectId, prototypeId, data);
    QorSetEmptyTableField(L, "commands");
    Lua::qor_lua_setvector3field(L, -1, "startPosition", startPosition);
    Lua::qor_lua_setvector3field(L, -1, "endPosition", endPosition);
    Lua::qor_lua_setvector3field(L, -1, "targetPosition", targetPosition_);
    Lua::lua_pushboolean(L, isMove_);
    Lua::lua_setfield(L, -2, "isMove");
    Lua::lua_pushboolean(L, isComplete_);
    Lua::lua_setfield(L, -2, "isComplete");
    Lua::lua_pushboolean(L, false);
    Lua::lua_setfield(L, -2, "isPut");
    Lua::lua_pushboolean(L, false);
    Lua::lua_setfield(L, -2, "isCollect");
}

QorGuiControlData& TowerStageUIManager::ThreadedPopFromLua(lua_State* L) {
    QorLuaStackCheck check(L);
    const std::string owner = ObjectName();
    QorReadLuaField(L, "startPosition", kQorLuaAnyValue, owner,
                    [&] { luaData_.startPosition = Lua::qor_lua_tovector3(L, -1); });
    QorReadLuaField(L, "endPosition", kQorLuaAnyValue, owner,
                    [&] { luaData_.endPosition = Lua::qor_lua_tovector3(L, -1); });
    // luaData_ is reused from one read to the next, so without this an old Start would be carried
    // out again.
    luaData_.commands.clear();
    QorDrainLuaList(L, "commands", owner, [&] {
        std::string type;
        QorReadLuaField(L, "type", Lua::LUA_TSTRING, owner, [&] { type = Lua::lua_tostring(L, -1).value_or(""); });
        luaData_.commands.push_back(type == "Start" ? CommandType::Start : CommandType::None);
    });
    return QorGuiControl::ThreadedPopFromLua(L);
}

void TowerStageUIManager::SetLuaData(QorGuiControlData& data) {
    auto& d = static_cast<Data&>(data);
    const std::vector<CommandType> commands = d.commands;
    QorGuiControl::SetLuaData(data);
    // The ends are stored before the commands run, because CreateAirplane hands them to the
    // airplane. Two Starts in one batch leave one airplane, the second replacing the first.
    startPosition = d.startPosition;
    endPosition = d.endPosition;
    for (const CommandType c : commands) {
        QorLogger::Debug(kTags, "TowerStageUIManager command {0}", c == CommandType::Start ? "Start" : "None");
        if (c == CommandType::Start) CreateAirplane();
    }
}

QorGuiControlData& TowerStageUIManager::GetCsharpData() {
    csharpData_.targetPosition = targetPosition_;
    csharpData_.isMove = isMove_;
    csharpData_.isComplete = isComplete_;
    csharpData_.isPut = isPut_;
    csharpData_.isCollect = isCollect_;
    // Pulses: each true reaches the scripts once, and the false after it in the
    // next collection (marked from the next update: this walk takes no new marks).
    resetPending_ = isMove_ || isComplete_ || isPut_ || isCollect_;
    // After SetIsMove(true) this collection hands over 1 and clears the member; the next OnUpdate
    // marks the data dirty, and the collection after that hands over 0. The target position is no
    // pulse and keeps its value.
    isMove_ = isComplete_ = isPut_ = isCollect_ = false;
    return QorGuiControl::GetCsharpData();
}

void TowerStageUIManager::ThreadedPushToLua(lua_State* L, QorGuiControlData& data) {
    QorLuaStackCheck check(L);
    QorGuiControl::ThreadedPushToLua(L, data);
    if (!PushTable(L)) return;
    // Reads the copy it is given, not the members, which GetCsharpData has already set back to
    // false.
    const auto& d = static_cast<Data&>(data);
    Lua::qor_lua_setvector3field(L, -1, "targetPosition", d.targetPosition);
    Lua::lua_pushboolean(L, d.isMove != 0);
    Lua::lua_setfield(L, -2, "isMove");
    Lua::lua_pushboolean(L, d.isComplete != 0);
    Lua::lua_setfield(L, -2, "isComplete");
    Lua::lua_pushboolean(L, d.isPut != 0);
    Lua::lua_setfield(L, -2, "isPut");
    Lua::lua_pushboolean(L, d.isCollect != 0);
    Lua::lua_setfield(L, -2, "isCollect");
    Lua::lua_pop(L, 1);
}

}  // namespace qor
