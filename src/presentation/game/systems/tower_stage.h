#pragma once
// The tower-stage screen's decorative airplane and its bomb field. The airplane
// flies in, hovers, accelerates along x while firing, brakes so that it stops
// exactly at its end x, hovers again and leaves; each phase is a state of the
// engine animator on it, run by one of the state behaviours below, which move
// on by setting the animator's triggers ("Idle", "Acc", "Normal", "Dec", "Exit").
// Times are engine frame times; speeds and the end x are compared in fix.
#include <memory>
#include <string>
#include <vector>

#include "foundation/defs/qor_audio_event.h"
#include "foundation/log/qor_log_once.h"
#include "foundation/math/fix.h"
#include "foundation/math/fvector3.h"
#include "platform/engine/base/math_types.h"
#include "platform/engine/core/animation.h"
#include "platform/engine/core/animator.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/game_object.h"
#include "presentation/game/systems/tower_stage_marker.h"

namespace qor {

class TowerStageAirplane final : public engine::Behaviour {
public:
    // A copy looks its own animator up, and its animations, fire effects and bomb
    // are those of the copied hierarchy, not the template's.
    std::shared_ptr<engine::Component> Clone() const override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

    FVector3 startPosition;
    FVector3 endPosition;  // only x is used
    fix maxSpeed;
    fix minSpeed = fix(0.1f);
    fix accSpeed;
    // The marker control that created the airplane; it outlives the airplane.
    ITowerStageMarker* uIManager = nullptr;
    engine::Handle<engine::Animation> planeAnimation;
    engine::Handle<engine::Animation> hoverAnimation;
    std::vector<engine::Handle<engine::GameObject>> fireEffects;
    engine::Handle<engine::GameObject> bomb;
    std::string nextState;

    bool reach() const { return reach_; }
    fix currentSpeed() const { return currentSpeed_; }
    // The animator on the same object, looked up once; none when it has none.
    engine::Animator* animator();

    void SetStartPosition();
    void StartFly();
    void StartExit();
    void Idle();
    void OpenFire(bool open);
    bool AccSpeedMax() const;
    void ExecuteAccSpeed();
    void ExecuteDeceSpeed();
    // Whether braking from the current speed covers the rest of the way.
    bool ShouldDecelerate() const;
    // Along the direction at the current speed; the arrival step lands exactly on
    // the end x and reports the end to the marker.
    void Move();

    void SetTrigger(const std::string& trigger);
    void PlayPlane(const std::string& clip);
    void PlayHover(const std::string& clip);
    ITowerStageMarker* marker() const { return uIManager; }

private:
    fix currentSpeed_;
    FVector3 direction_{fix(1), fix(0), fix(0)};
    bool reach_ = false;
    engine::Handle<engine::Animator> animator_;
    bool animatorLooked_ = false;
};

// Posts a sound event on the global sound object; a reference without an event
// posts nothing.
void PostTowerStageSound(const QorAudioEvent& event);

// The common part of the airplane's state behaviours: the airplane found on the
// animator's object when the state is entered.
class TowerStageStateBehaviour : public engine::StateMachineBehaviour {
public:
    void OnStateEnter(engine::Animator& animator) final;
    void OnStateUpdate(engine::Animator& animator) final;
    void OnStateExit(engine::Animator& animator) final;

protected:
    virtual void Enter(TowerStageAirplane&) {}
    virtual void Update(TowerStageAirplane&) {}
    virtual void Exit(TowerStageAirplane&) {}
    static float FrameTime();

private:
    TowerStageAirplane* Airplane() const;

    // Weak: the airplane holds its animator, which holds this behaviour.
    std::weak_ptr<TowerStageAirplane> airplane_;
};

template <class T>
class TowerStageState : public TowerStageStateBehaviour {
public:
    std::unique_ptr<engine::StateMachineBehaviour> Clone() const override {
        return std::make_unique<T>(static_cast<const T&>(*this));
    }
};

class TowerStageEnter final : public TowerStageState<TowerStageEnter> {
public:
    float time = 0.0f;
    QorAudioEvent audio;

protected:
    void Enter(TowerStageAirplane& plane) override;
    void Update(TowerStageAirplane& plane) override;

private:
    float current_ = 0.0f;
};

class TowerStageIdle final : public TowerStageState<TowerStageIdle> {
public:
    float time = 0.0f;

protected:
    void Enter(TowerStageAirplane& plane) override;
    void Update(TowerStageAirplane& plane) override;

private:
    float current_ = 0.0f;
};

class TowerStageAccelerateState final : public TowerStageState<TowerStageAccelerateState> {
public:
    QorAudioEvent audio;

protected:
    void Enter(TowerStageAirplane& plane) override;
    void Update(TowerStageAirplane& plane) override;

private:
    bool exit_ = false;
};

class TowerStageNormalState final : public TowerStageState<TowerStageNormalState> {
public:
    QorAudioEvent startFireAudio;
    QorAudioEvent endFireAudio;

protected:
    void Enter(TowerStageAirplane& plane) override;
    void Update(TowerStageAirplane& plane) override;
    void Exit(TowerStageAirplane& plane) override;

private:
    bool exit_ = false;
};

class TowerStageDecelerate final : public TowerStageState<TowerStageDecelerate> {
public:
    QorAudioEvent audio;

protected:
    void Enter(TowerStageAirplane& plane) override;
    void Update(TowerStageAirplane& plane) override;
    void Exit(TowerStageAirplane& plane) override;

private:
    bool exit_ = false;
};

class TowerStageExit final : public TowerStageState<TowerStageExit> {
public:
    float time = 0.0f;
    QorAudioEvent audio;

protected:
    void Enter(TowerStageAirplane& plane) override;
    void Update(TowerStageAirplane& plane) override;

private:
    float current_ = 0.0f;
};

// Spawns bursts of random bomb effects on a grid over its rectangle, one burst
// every `interval` seconds. The cells of one burst are distinct.
class TowerStageBomb final : public engine::Behaviour {
public:
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<TowerStageBomb>(*this); }
    void RemapReferences(const engine::ObjectRemap& remap) override;

    engine::Rect rect;  // only width and height are used
    int maxNumber = 0;
    int minNumber = 0;
    float interval = 0.0f;
    std::vector<engine::Handle<engine::GameObject>> bombEffects;

    // The candidate cells (x, z) around the object's position, in column order.
    std::vector<engine::Vector2> Cells() const;
    // A burst: from minNumber up to (not including) maxNumber distinct cells, or
    // exactly minNumber when maxNumber <= minNumber.
    std::vector<engine::Vector2> RandomPoints() const;

protected:
    void OnUpdate() override;

private:
    void Spawn(const engine::Vector2& cell);

    float current_ = 0.0f;
    QorLogOnce<> reportedEmpty_;
};

}  // namespace qor
