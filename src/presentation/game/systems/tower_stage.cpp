/*
 * Flies an airplane along x to an end point through a chain of animator states, and scatters bomb
 * effects over a grid. The airplane component holds the motion (speed, braking test, position,
 * arrival), while the state behaviours choose in each update which part of it to run and which
 * trigger to set. The full path is enter, idle, accelerate, normal, decelerate, idle again and
 * exit; nextState tells the shared idle state where to go. The marker, when there is one, hears of
 * the position and the main turning points. Timing comes from the engine loop's frame time.
 */
#include "presentation/game/systems/tower_stage.h"

#include "foundation/log/qor_logger.h"
#include "foundation/util/qor_service.h"
#include "platform/engine/assets/instantiate.h"
#include "platform/engine/base/random.h"
#include "platform/engine/core/host_loop.h"
#include "platform/engine/core/scene.h"
#include "platform/engine/core/transform.h"
#include "runtime/loop/qor_game.h"

namespace qor {

namespace {

// Gives zero when there is no host loop, so timers stand still and the airplane keeps its place.
float EngineFrameTime() {
    const engine::HostLoop* loop = engine::HostLoop::instance();
    return loop != nullptr ? loop->time().deltaTime() : 0.0f;
}

fix FrameDelta() { return fix(EngineFrameTime()); }

FVector3 ToFix(const engine::Vector3& v) { return FVector3(fix(v.x), fix(v.y), fix(v.z)); }

}  // namespace

void PostTowerStageSound(const QorAudioEvent& event) {
    if (event.eventId == 0) return;
    QorService<IQorSoundEvents>::use().PostEventById(event.eventId, QorGame::kGlobalSoundObject);
}

// --- airplane ---

std::shared_ptr<engine::Component> TowerStageAirplane::Clone() const {
    auto copy = std::make_shared<TowerStageAirplane>(*this);
    // The handle and the flag go back together: with the flag left true, the empty handle would
    // pass for a finished search and the copy would never find its animator.
    copy->animator_ = nullptr;
    copy->animatorLooked_ = false;
    return copy;
}

void TowerStageAirplane::RemapReferences(const engine::ObjectRemap& remap) {
    remap(planeAnimation);
    remap(hoverAnimation);
    for (auto& effect : fireEffects) remap(effect);
    remap(bomb);
}

engine::Animator* TowerStageAirplane::animator() {
    if (!animatorLooked_) {
        animator_ = gameObject().GetComponent<engine::Animator>();
        animatorLooked_ = true;
    }
    return animator_.get();
}

void TowerStageAirplane::SetTrigger(const std::string& trigger) {
    if (engine::Animator* a = animator()) a->SetTrigger(trigger);
}

void TowerStageAirplane::PlayPlane(const std::string& clip) {
    if (engine::Animation* a = planeAnimation.get()) a->Play(clip);
}

void TowerStageAirplane::PlayHover(const std::string& clip) {
    if (engine::Animation* a = hoverAnimation.get()) a->Play(clip);
}

// Takes only x and z from startPosition; the object keeps its present height.
void TowerStageAirplane::SetStartPosition() {
    const engine::Vector3 at = transform().position();
    transform().SetPosition({startPosition.x.AsFloat(), at.y, startPosition.z.AsFloat()});
    PlayPlane("In");
}

void TowerStageAirplane::StartFly() {
    SetTrigger("Idle");
    SetTrigger("Acc");
}

void TowerStageAirplane::StartExit() {
    SetTrigger("Exit");
    PlayPlane("Out");
}

void TowerStageAirplane::Idle() {
    SetTrigger("Idle");
    PlayPlane("BombIdle");
}

// Switches the fire effects and the bomb object together, skipping empty handles.
// TowerStageNormalState turns them on when entered and off when left.
void TowerStageAirplane::OpenFire(bool open) {
    for (const auto& effect : fireEffects) {
        if (engine::GameObject* go = effect.get()) go->SetActive(open);
    }
    if (engine::GameObject* go = bomb.get()) go->SetActive(open);
}

bool TowerStageAirplane::AccSpeedMax() const { return currentSpeed_ >= maxSpeed; }

// The clamp brings the speed to exactly maxSpeed, which is what lets AccSpeedMax turn true and the
// accelerate state finish.
void TowerStageAirplane::ExecuteAccSpeed() {
    currentSpeed_ = currentSpeed_ + accSpeed * FrameDelta();
    if (currentSpeed_ >= maxSpeed) currentSpeed_ = maxSpeed;
}

// Braking stops at minSpeed, not at zero. A positive minimum keeps the airplane creeping forward
// until Move reaches the end x; at zero speed it could stand still short of it, and the decelerate
// state would wait for an arrival that never comes.
void TowerStageAirplane::ExecuteDeceSpeed() {
    currentSpeed_ = currentSpeed_ - accSpeed * FrameDelta();
    if (currentSpeed_ <= minSpeed) currentSpeed_ = minSpeed;
}

// Uses the stopping distance at constant braking, half of accSpeed times the time squared. At
// speed 4 and accSpeed 2 the time is 2 and the distance 4, so braking is due once 4 or less
// remains along x.
bool TowerStageAirplane::ShouldDecelerate() const {
    // A zero accSpeed divides as fix does (to 0).
    const fix t = currentSpeed_ / accSpeed;
    const fix distance = fix(0.5f) * accSpeed * t * t;
    return distance >= endPosition.x - fix(transform().position().x);
}

void TowerStageAirplane::Move() {
    if (reach_) return;
    const fix distance = FrameDelta() * currentSpeed_;
    const FVector3 step(direction_.x * distance, direction_.y * distance, direction_.z * distance);
    engine::Vector3 at = transform().position();
    at = {at.x + step.x.AsFloat(), at.y + step.y.AsFloat(), at.z + step.z.AsFloat()};
    // Arrival is tested on x alone and upwards, so the flight must run towards larger x. From x 9
    // with speed 4 and a frame of 0.5 the step is 2; with the end at 10 the airplane would pass it
    // at 11 and is put at 10.
    if (fix(at.x) >= endPosition.x) {
        reach_ = true;
        at.x = endPosition.x.AsFloat();
        transform().SetPosition(at);
        currentSpeed_ = fix();
        // The marker gets the final position before EndAnimation. As reach_ is set by now, later
        // calls return at the top and this report is made once.
        if (uIManager != nullptr) {
            uIManager->SetIsMove(true);
            uIManager->SetTargetPosition(ToFix(at));
            uIManager->EndAnimation();
        }
        return;
    }
    transform().SetPosition(at);
    if (uIManager != nullptr) {
        uIManager->SetIsMove(true);
        uIManager->SetTargetPosition(ToFix(at));
    }
}

// --- state behaviours ---

float TowerStageStateBehaviour::FrameTime() { return EngineFrameTime(); }

// Null when the airplane is gone or marked destroyed, in which case the callbacks below do
// nothing. The raw pointer is meant for use within one callback, not for keeping.
TowerStageAirplane* TowerStageStateBehaviour::Airplane() const {
    const std::shared_ptr<TowerStageAirplane> plane = airplane_.lock();
    return plane && !plane->destroyed() ? plane.get() : nullptr;
}

void TowerStageStateBehaviour::OnStateEnter(engine::Animator& animator) {
    airplane_ = animator.gameObject().GetComponent<TowerStageAirplane>().shared();
    if (TowerStageAirplane* plane = Airplane()) Enter(*plane);
}

void TowerStageStateBehaviour::OnStateUpdate(engine::Animator&) {
    if (TowerStageAirplane* plane = Airplane()) Update(*plane);
}

void TowerStageStateBehaviour::OnStateExit(engine::Animator&) {
    if (TowerStageAirplane* plane = Airplane()) Exit(*plane);
}

void TowerStageEnter::Enter(TowerStageAirplane& plane) {
    current_ = 0.0f;
    plane.nextState = "Acc";
    plane.PlayHover("Fire_GunShip_In");
    PostTowerStageSound(audio);
}

// Waits until the summed frame time reaches `time`: with 1.0 and frames of 0.25 the fourth update
// passes, and with 0 the first one does.
void TowerStageEnter::Update(TowerStageAirplane& plane) {
    current_ += FrameTime();
    if (time > current_) return;
    current_ = 0.0f;
    plane.SetTrigger("Idle");
    if (ITowerStageMarker* marker = plane.marker()) marker->SetIsCollect(true);
}

void TowerStageIdle::Enter(TowerStageAirplane& plane) {
    current_ = 0.0f;
    plane.PlayHover("Fire_GunShip_Bombldle");
}

void TowerStageIdle::Update(TowerStageAirplane& plane) {
    current_ += FrameTime();
    if (time > current_) return;
    current_ = 0.0f;
    // This state serves twice: TowerStageEnter leaves "Acc" here and TowerStageDecelerate leaves
    // "Exit", so the same wait leads on to the flight or to the departure.
    plane.SetTrigger(plane.nextState);
}

void TowerStageAccelerateState::Enter(TowerStageAirplane& plane) {
    plane.PlayPlane("BombStart");
    PostTowerStageSound(audio);
}

// Braking is tested before top speed, so on a short way the airplane goes straight to "Dec"
// without the firing phase. exit_ keeps the trigger from being set again while the state is still
// being updated.
void TowerStageAccelerateState::Update(TowerStageAirplane& plane) {
    if (exit_) return;
    if (plane.reach() || plane.ShouldDecelerate()) {
        plane.SetTrigger("Dec");
        exit_ = true;
    } else if (plane.AccSpeedMax()) {
        exit_ = true;
        plane.SetTrigger("Normal");
    } else {
        plane.ExecuteAccSpeed();
        plane.Move();
    }
}

void TowerStageNormalState::Enter(TowerStageAirplane& plane) {
    plane.PlayPlane("BombIdle");
    plane.OpenFire(true);
    PostTowerStageSound(startFireAudio);
}

void TowerStageNormalState::Update(TowerStageAirplane& plane) {
    if (exit_) return;
    if (plane.reach()) {
        plane.SetTrigger("Dec");
        exit_ = true;
        return;
    }
    // Unlike the arrival case above, this one still moves in the same update, so the airplane does
    // not pause for a frame as braking begins.
    if (plane.ShouldDecelerate()) {
        plane.SetTrigger("Dec");
        exit_ = true;
    }
    plane.Move();
}

void TowerStageNormalState::Exit(TowerStageAirplane& plane) {
    plane.OpenFire(false);
    PostTowerStageSound(endFireAudio);
}

void TowerStageDecelerate::Enter(TowerStageAirplane& plane) {
    plane.PlayPlane("SlowDown");
    plane.nextState = "Exit";
}

// Arrival happens inside Move, so it is noticed in the following update. Only then is the marker
// told to put, and "Idle" leads on to nextState.
void TowerStageDecelerate::Update(TowerStageAirplane& plane) {
    if (exit_) return;
    if (plane.reach()) {
        exit_ = true;
        plane.SetTrigger("Idle");
        if (ITowerStageMarker* marker = plane.marker()) marker->SetIsPut(true);
        return;
    }
    plane.ExecuteDeceSpeed();
    plane.Move();
}

void TowerStageDecelerate::Exit(TowerStageAirplane&) { PostTowerStageSound(audio); }

void TowerStageExit::Enter(TowerStageAirplane& plane) {
    current_ = 0.0f;
    plane.PlayPlane("Out");
    plane.PlayHover("Fire_GunShip_Out");
    PostTowerStageSound(audio);
}

void TowerStageExit::Update(TowerStageAirplane& plane) {
    current_ += FrameTime();
    if (time > current_) return;
    current_ = 0.0f;
    // The marker is told before the airplane's object is given up for destruction, while the
    // airplane is still there to reach it through.
    if (ITowerStageMarker* marker = plane.marker()) marker->SetIsComplete(true);
    engine::Destroy(plane.gameObject().handle());
}

// --- bomb field ---

void TowerStageBomb::RemapReferences(const engine::ObjectRemap& remap) {
    for (auto& effect : bombEffects) remap(effect);
}

// Lays cells one unit apart, starting at half the size below the position. Width 4 gives x offsets
// -2, -1, 0 and 1; a fraction adds a column, so 2.5 gives -1.25, -0.25 and 0.75. A width or height
// of zero or less gives no cells.
std::vector<engine::Vector2> TowerStageBomb::Cells() const {
    std::vector<engine::Vector2> cells;
    const float w = rect.width;
    const float h = rect.height;
    if (!(w > 0.0f)) return cells;
    const engine::Vector3 p = transform().position();
    for (int c = 0; static_cast<float>(c) < w; ++c) {
        for (int r = 0; static_cast<float>(r) < h; ++r) {
            cells.push_back({p.x + static_cast<float>(c) - w / 2.0f, p.z + static_cast<float>(r) - h / 2.0f});
        }
    }
    return cells;
}

std::vector<engine::Vector2> TowerStageBomb::RandomPoints() const {
    // The engine's range gives minNumber itself when maxNumber <= minNumber.
    const int count = engine::Random::Range(minNumber, maxNumber);
    std::vector<engine::Vector2> candidates = Cells();
    std::vector<engine::Vector2> points;
    // Each drawn cell is removed from the candidates, which keeps the points distinct. The loop
    // also ends when the cells run out: a count of 5 over 3 cells gives 3 points.
    for (int i = 0; i < count && !candidates.empty(); ++i) {
        const int at = engine::Random::Range(0, static_cast<int>(candidates.size()));
        points.push_back(candidates[static_cast<std::size_t>(at)]);
        candidates.erase(candidates.begin() + at);
    }
    return points;
}

// Needs a non-empty bombEffects, which OnUpdate checks first. The effect is drawn anew for each
// cell; an empty handle leaves that cell without one. The cell's second value is the world z, and
// the height is always 0.
void TowerStageBomb::Spawn(const engine::Vector2& cell) {
    const int at = engine::Random::Range(0, static_cast<int>(bombEffects.size()));
    const engine::GameObject* effect = bombEffects[static_cast<std::size_t>(at)].get();
    if (effect == nullptr) return;
    engine::Handle<engine::GameObject> bombObject = engine::Instantiate(*effect, nullptr);
    bombObject->transform().SetPosition({cell.x, 0.0f, cell.y});
}

// The time is tested before this frame is added. With an interval of 1.0 and frames of 0.25, the
// first burst comes in the fifth update and the next in the ninth. Time beyond the interval is
// dropped, so a long frame gives one burst, not several.
void TowerStageBomb::OnUpdate() {
    if (current_ >= interval) {
        current_ = 0.0f;
        if (bombEffects.empty()) {
            if (reportedEmpty_.First()) {
                QorLogger::Error({"QOR"}, "TowerStageBomb '" + gameObject().name() +
                                              "' has no bomb effects in bombEffects; nothing is spawned.");
            }
        } else {
            for (const engine::Vector2& cell : RandomPoints()) Spawn(cell);
        }
    }
    current_ += EngineFrameTime();
}

}  // namespace qor
