/*
 * Drives the airplane, bomb field and movie components through a real scene, with time moved by
 * hand, and checks the state they leave behind. The airplane tests step an animator whose state
 * behaviours steer the plane, which reports its progress to a recording marker. The bomb tests
 * check the grid arithmetic directly and then the spawned objects over simulated time. The movie
 * tests build a player, run one frame so that it opens its file, and then play the decoder's part
 * by calling FinishPreparing. Each test gets its own clock, loop and scene from the fixture, but
 * the random seed and the ZubSettings instance are global.
 */
#include "presentation/game/systems/tower_stage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "assets/files/zub_path_helper.h"
#include "assets/files/zub_settings.h"
#include "foundation/log/qor_log.h"
#include "platform/engine/assets/instantiate.h"
#include "platform/engine/base/clock.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/base/random.h"
#include "platform/engine/canvas/rect_transform.h"
#include "platform/engine/core/host_loop.h"
#include "platform/engine/core/scene.h"
#include "presentation/game/systems/vexa_movie_player.h"

namespace qor {
namespace {

// The marker control stand-in: every call in order.
class RecordingMarker final : public ITowerStageMarker {
public:
    // The only setter here that records its argument, so a move switched off shows up as a
    // different call. The other flags record just that they were called, whatever the value.
    void SetIsMove(bool v) override { calls.push_back(v ? "isMove" : "!isMove"); }
    void SetTargetPosition(const FVector3& p) override {
        // The position is kept apart from the call name, so order is checked through calls and the
        // value through target.
        calls.push_back("targetPosition");
        target = p;
    }
    void EndAnimation() override { calls.push_back("EndAnimation"); }
    void SetIsCollect(bool) override { calls.push_back("isCollect"); }
    void SetIsPut(bool) override { calls.push_back("isPut"); }
    void SetIsComplete(bool) override { calls.push_back("isComplete"); }
    std::vector<std::string> calls;
    FVector3 target;
};

// Fixture with a scene that moves only when Frame is called. The clock, loop and scene are
// declared in that order because each is built from the one before.
class TowerStageTest : public ::testing::Test {
protected:
    // An airplane whose animator starts in the acceleration state, with the
    // transitions the flight takes from there.
    TowerStageAirplane& Airplane(fix endX, fix maxSpeed, fix accSpeed) {
        auto go = scene.CreateObject("airplane");
        // The object stays inactive until every field below is set, so whatever starts on
        // activation finds a complete airplane.
        go->SetActive(false);
        auto& animator = *go->AddComponent<engine::Animator>();
        for (const char* trigger : {"Idle", "Acc", "Normal", "Dec", "Exit"}) {
            animator.AddParameter(trigger, engine::AnimatorControllerParameterType::Trigger);
        }
        // Added first because the flight begins in Acc. A transition lists the source state, the
        // trigger and then the target state.
        animator.AddStateBehaviour("Acc", std::make_unique<TowerStageAccelerateState>());
        animator.AddStateBehaviour("Normal", std::make_unique<TowerStageNormalState>());
        animator.AddStateBehaviour("Dec", std::make_unique<TowerStageDecelerate>());
        animator.AddStateBehaviour("Idle", std::make_unique<TowerStageIdle>());
        animator.AddTransition("Acc", "Normal", "Normal");
        // This one entry has to serve both flights: the short one brakes straight from Acc, the
        // long one from Normal.
        animator.AddTransition("", "Dec", "Dec");
        animator.AddTransition("Dec", "Idle", "Idle");
        auto& plane = *go->AddComponent<TowerStageAirplane>();
        plane.endPosition = FVector3(endX, fix(), fix());
        plane.maxSpeed = maxSpeed;
        plane.accSpeed = accSpeed;
        // A plain pointer into the fixture, so the marker has to outlive any frame that runs the
        // airplane.
        plane.uIManager = &marker;
        fire = scene.CreateObject("fire");
        // Starts switched off, so an active fire in a test proves that the flight turned it on.
        fire->SetActive(false);
        plane.fireEffects.push_back(fire);
        go->SetActive(true);
        return plane;
    }
    // Time is advanced before the tick, so the tick already sees the new time. With the default
    // step, three calls amount to 0.3 s.
    void Frame(double seconds = 0.1) {
        clock.Advance(seconds);
        loop.Tick();
    }

    engine::ManualClock clock;
    engine::HostLoop loop{clock};
    engine::Scene scene{"TowerStage", &loop};
    RecordingMarker marker;
    engine::Handle<engine::GameObject> fire;
};

// Catches the firing state entered when braking must start before the top speed,
// and an arrival that overshoots, keeps its speed or reports the end too early.
TEST_F(TowerStageTest, EarlyBrakingSkipsFiringAndArrivesExactly) {
    // Speeding up at 10 over the whole 1 unit would give only about 4.5 (the root of 2 x 10 x 1),
    // far below the top speed of 100, so Normal can't be reached.
    TowerStageAirplane& plane = Airplane(fix(1), fix(100), fix(10));
    engine::Animator& animator = *plane.animator();
    std::set<std::string> visited;
    // The limit of 400 frames, 40 s of simulated time, turns an airplane that never arrives into a
    // failure instead of an endless loop.
    for (int i = 0; i < 400 && !plane.reach(); ++i) {
        Frame();
        visited.insert(animator.currentState());
        ASSERT_FALSE(fire->activeSelf());
    }
    ASSERT_TRUE(plane.reach());
    // Idle is absent as well as Normal: the loop ends on the frame that reports the arrival, while
    // the animator is still in Dec.
    EXPECT_EQ(visited, (std::set<std::string>{"Acc", "Dec"}));
    // An exact comparison on purpose: the last step must land on the end position, not merely near
    // it.
    EXPECT_EQ(plane.transform().position().x, 1.0f);
    EXPECT_EQ(plane.currentSpeed(), fix());
    // Must stop the test when it fails, since the next line steps back three entries from the end.
    ASSERT_GE(marker.calls.size(), 3u);
    const std::vector<std::string> last(marker.calls.end() - 3, marker.calls.end());
    EXPECT_EQ(last, (std::vector<std::string>{"isMove", "targetPosition", "EndAnimation"}));
    EXPECT_EQ(marker.target.x, fix(1));
    // The put-down is reported one frame after the arrival, and the change to Idle shows one frame
    // after that.
    Frame();
    EXPECT_EQ(marker.calls.back(), "isPut");
    Frame();
    EXPECT_EQ(animator.currentState(), "Idle");
    EXPECT_EQ(plane.nextState, "Exit");
}

// Catches the fire effects left off at top speed, or left on after braking starts.
TEST_F(TowerStageTest, TopSpeedFiresUntilBraking) {
    // At an acceleration of 10 the top speed of 2 comes after 0.2 s and about 0.2 units, which
    // leaves a long stretch of the 20 units in Normal. The flight takes a little over 10 s, well
    // inside the 40 s limit.
    TowerStageAirplane& plane = Airplane(fix(20), fix(2), fix(10));
    engine::Animator& animator = *plane.animator();
    bool fired = false;
    for (int i = 0; i < 400 && !plane.reach(); ++i) {
        Frame();
        // One firing frame in Normal is enough, so a frame in which the state is entered but the
        // fire is not yet lit does not fail the test. In Dec, by contrast, the fire must be off on
        // every frame.
        if (animator.currentState() == "Normal") fired = fired || fire->activeSelf();
        if (animator.currentState() == "Dec") {
            EXPECT_FALSE(fire->activeSelf());
        }
    }
    EXPECT_TRUE(fired);
    EXPECT_TRUE(plane.reach());
    EXPECT_EQ(plane.transform().position().x, 20.0f);
}

// Catches the timed states moving on early, and the exit not completing or not
// removing the airplane.
TEST_F(TowerStageTest, TimedStatesEnterHoverAndLeave) {
    auto go = scene.CreateObject("airplane");
    go->SetActive(false);
    auto& animator = *go->AddComponent<engine::Animator>();
    for (const char* trigger : {"Idle", "Acc", "Exit"}) {
        animator.AddParameter(trigger, engine::AnimatorControllerParameterType::Trigger);
    }
    auto enter = std::make_unique<TowerStageEnter>();
    // The durations fall between multiples of the 0.1 s frame, so rounding can't shift the frame
    // on which a state ends: 0.25 s needs three frames, 0.15 s needs two.
    enter->time = 0.25f;
    animator.AddStateBehaviour("Enter", std::move(enter));
    auto idle = std::make_unique<TowerStageIdle>();
    idle->time = 0.15f;
    animator.AddStateBehaviour("Idle", std::move(idle));
    auto exit = std::make_unique<TowerStageExit>();
    exit->time = 0.15f;
    animator.AddStateBehaviour("Exit", std::move(exit));
    animator.AddTransition("Enter", "Idle", "Idle");
    // The trigger is Acc because that is what nextState holds after the hover-in. It leads
    // straight to Exit.
    animator.AddTransition("Idle", "Acc", "Exit");  // stands in for the flight
    auto& plane = *go->AddComponent<TowerStageAirplane>();
    plane.uIManager = &marker;
    go->SetActive(true);
    // Two frames make 0.2 s, short of the 0.25 s of Enter, so neither a state change nor a marker
    // call may have happened.
    Frame();
    Frame();
    EXPECT_EQ(animator.currentState(), "Enter");
    EXPECT_TRUE(marker.calls.empty());
    Frame();  // 0.3 s: the hover-in is over
    EXPECT_EQ(marker.calls, std::vector<std::string>{"isCollect"});
    EXPECT_EQ(plane.nextState, "Acc");
    Frame();
    EXPECT_EQ(animator.currentState(), "Idle");
    Frame();  // the hover is over: the trigger named by nextState
    Frame();
    EXPECT_EQ(animator.currentState(), "Exit");
    EXPECT_TRUE(std::find(marker.calls.begin(), marker.calls.end(), "isComplete") == marker.calls.end());
    // The handle is taken before the last frame and reads as empty once the object is destroyed,
    // which makes the removal testable without touching a dead object.
    engine::Handle<engine::GameObject> handle = go;
    Frame();
    EXPECT_EQ(marker.calls.back(), "isComplete");
    EXPECT_FALSE(handle);
}

// Catches an instantiated airplane that drives its template's animator,
// animations, fire effects or bomb: every reference into the template's
// hierarchy must point at the copy's own objects.
TEST_F(TowerStageTest, AnInstantiatedAirplaneDrivesItsOwnParts) {
    auto templ = scene.CreateObject("airplane");
    templ->SetActive(false);
    templ->AddComponent<engine::Animator>();
    auto& plane = *templ->AddComponent<TowerStageAirplane>();
    const auto child = [&](const char* name) {
        auto go = scene.CreateObject(name);
        go->transform().SetParent(&templ->transform());
        return go;
    };
    plane.planeAnimation = child("plane")->AddComponent<engine::Animation>();
    plane.hoverAnimation = child("hover")->AddComponent<engine::Animation>();
    auto templFire = child("fire");
    templFire->SetActive(false);
    plane.fireEffects.push_back(templFire);
    auto templBomb = child("bomb");
    templBomb->SetActive(false);
    plane.bomb = templBomb;
    // Forces the lookup before copying. If the found animator were carried over to the copy, the
    // copy would drive the template, and the check on flown.animator() below would fail.
    ASSERT_NE(plane.animator(), nullptr);  // the template has looked its animator up

    const auto copy = engine::Instantiate(*templ);
    TowerStageAirplane& flown = *copy->GetComponent<TowerStageAirplane>();
    // Finds parts by name beneath the copy, so the addresses compared below can't come from the
    // template's children.
    const auto part = [&](const char* name) { return &copy->transform().Find(name)->gameObject(); };
    EXPECT_EQ(flown.animator(), copy->GetComponent<engine::Animator>().get());
    EXPECT_EQ(flown.planeAnimation.get(), part("plane")->GetComponent<engine::Animation>().get());
    EXPECT_EQ(flown.hoverAnimation.get(), part("hover")->GetComponent<engine::Animation>().get());
    ASSERT_EQ(flown.fireEffects.size(), 1u);
    EXPECT_EQ(flown.fireEffects[0].get(), part("fire"));
    EXPECT_EQ(flown.bomb.get(), part("bomb"));
    // One call must light the fire effects and the bomb of the copy while both of the template's
    // stay off.
    flown.OpenFire(true);
    EXPECT_FALSE(templFire->activeSelf());
    EXPECT_FALSE(templBomb->activeSelf());
    EXPECT_TRUE(part("fire")->activeSelf());
    EXPECT_TRUE(part("bomb")->activeSelf());
}

// Adds a bomb field centred away from the origin, with different x and z, so a swapped axis or a
// forgotten offset changes the expected cells.
class BombTest : public TowerStageTest {
protected:
    TowerStageBomb& Field(float width, float height, int minNumber, int maxNumber) {
        auto go = scene.CreateObject("bombs");
        go->transform().SetPosition({10.0f, 0.0f, 20.0f});
        auto& bomb = *go->AddComponent<TowerStageBomb>();
        bomb.rect = {0.0f, 0.0f, width, height};
        bomb.minNumber = minNumber;
        bomb.maxNumber = maxNumber;
        return bomb;
    }
};

// Catches a fractional width losing its last column, rows and columns swapped,
// or a burst repeating a cell or leaving its size range.
TEST_F(BombTest, GridCellsAndBurstSizes) {
    // A width of 3.5 rounds up to 4 columns and a height of 2 gives 2 rows, so 8 cells. The first
    // lies half the size before the centre: 10 - 1.75 = 8.25 and 20 - 1 = 19. The second
    // coordinate runs fastest, so cell 1 is one row on and cell 7 is 3 columns on, at 11.25.
    const TowerStageBomb& bomb = Field(3.5f, 2.0f, 2, 9);
    const std::vector<engine::Vector2> cells = bomb.Cells();
    ASSERT_EQ(cells.size(), 8u);
    EXPECT_EQ(cells[0], (engine::Vector2{8.25f, 19.0f}));
    EXPECT_EQ(cells[1], (engine::Vector2{8.25f, 20.0f}));
    EXPECT_EQ(cells[7], (engine::Vector2{11.25f, 20.0f}));
    std::set<std::size_t> sizes;
    // Many seeds, so that both ends of the size range turn up. Fixed seeds keep the outcome
    // repeatable.
    for (int seed = 0; seed < 200; ++seed) {
        engine::Random::InitState(seed);
        const std::vector<engine::Vector2> points = bomb.RandomPoints();
        std::set<std::pair<float, float>> distinct;
        for (const auto& p : points) distinct.insert({p.x, p.y});
        EXPECT_EQ(distinct.size(), points.size());
        sizes.insert(points.size());
    }
    EXPECT_EQ(*sizes.begin(), 2u);
    // The upper bound 9 is exclusive, and the grid has just 8 cells to hand out without repeats.
    EXPECT_EQ(*sizes.rbegin(), 8u);
    EXPECT_TRUE(Field(0.0f, 5.0f, 1, 3).Cells().empty());
}

// Catches bursts of the wrong size when the range is empty or reversed.
TEST_F(BombTest, EmptyRangeGivesTheMinimum) {
    for (const auto& [minNumber, maxNumber] : {std::pair{3, 3}, std::pair{3, 1}}) {
        // The 4 x 4 grid has 16 cells, so a size of 3 comes from the range and not from a shortage
        // of cells.
        EXPECT_EQ(Field(4.0f, 4.0f, minNumber, maxNumber).RandomPoints().size(), 3u) << maxNumber;
    }
}

// Catches spawns placed off their cells, and an empty effect list failing every frame.
TEST_F(BombTest, BurstsSpawnOnTheirCellsAndAnEmptyListIsReported) {
    engine::LogCapture log;
    auto effect = scene.CreateObject("boom");
    // A 1 x 1 field has one cell, at 10 - 0.5 and 20 - 0.5, and the range 1 to 2 with its
    // exclusive end gives one spawn per burst.
    TowerStageBomb& bomb = Field(1.0f, 1.0f, 1, 2);
    bomb.interval = 0.5f;
    bomb.bombEffects.push_back(effect);
    TowerStageBomb& empty = Field(2.0f, 2.0f, 1, 2);
    Frame();  // _current starts at 0 >= interval 0 for the empty field
    auto spawned = [&] {
        std::vector<engine::Vector3> at;
        for (const auto& go : scene.objects()) {
            // Instantiate appends "(Clone)" to the name, which keeps the source effect out of the
            // list.
            if (go->name() == "boom(Clone)") at.push_back(go->transform().position());
        }
        return at;
    };
    EXPECT_TRUE(spawned().empty());
    // This brings the time to 0.7 s, past one interval of 0.5 s. The next six frames reach 1.3 s,
    // past the second but short of a third.
    for (int i = 0; i < 6; ++i) Frame();
    EXPECT_EQ(spawned(), (std::vector<engine::Vector3>{{9.5f, 0.0f, 19.5f}}));
    for (int i = 0; i < 6; ++i) Frame();
    EXPECT_EQ(spawned().size(), 2u);
    (void)empty;
    // The empty field has run for 13 frames by now, yet the error must appear once.
    EXPECT_EQ(log.Count(engine::LogSeverity::Error,
                        "TowerStageBomb 'bombs' has no bomb effects in bombEffects; nothing is spawned."),
              1u);
}

class MovieTest : public TowerStageTest {
protected:
    // Installs fresh default settings for each test, so the download folder does not depend on
    // what ran earlier.
    void SetUp() override { ZubSettings::SetInstance(std::make_shared<ZubSettings>()); }
    VexaMoviePlayer& Movie(const std::string& path, bool withInterface) {
        auto go = scene.CreateObject("movie");
        go->SetActive(false);
        auto& movie = *go->AddComponent<VexaMoviePlayer>();
        movie.path = path;
        if (withInterface) {
            auto ui = go->AddComponent<media::MovieControllerUI>();
            auto rect = scene.CreateObject("screen")->AddComponent<engine::RectTransform>();
            // The width of 100 is deliberately wrong for the movie, so a resize is visible. The
            // height of 1080 is the one the new width is worked out from.
            rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, 100.0f);
            rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, 1080.0f);
            ui->target = rect;
            movie.controllerUI = ui;
        } else {
            movie.controller = go->AddComponent<media::MovieController>();
        }
        go->SetActive(true);
        // One frame with the object active lets the component open its file before the test looks
        // at the player.
        Frame();
        return movie;
    }
};

// Catches the interface movie keeping its old width, or the surface movie resized.
TEST_F(MovieTest, ReadyMovieIsSizedAndStarted) {
    VexaMoviePlayer& ui = Movie("Movies/intro.usm", true);
    media::MoviePlayer& player = ui.controllerUI->player();
    EXPECT_EQ(player.status(), media::MovieStatus::Prep);
    EXPECT_EQ(ui.binder()->boundFolders(), (std::vector<std::string>{ZubPathHelper::GetDownloadedResourceBasePath()}));
    EXPECT_EQ(player.file(), ui.binder()->Resolve("Movies/intro.usm"));
    // The width follows the movie's proportions at the height already set: 1080 x 1920 / 1080 =
    // 1920.
    player.FinishPreparing(1920, 1080);
    EXPECT_EQ(player.status(), media::MovieStatus::Playing);
    EXPECT_FLOAT_EQ(ui.controllerUI->target->rect().width, 1920.0f);

    VexaMoviePlayer& surface = Movie("Movies/loop.usm", false);
    surface.controller->player().FinishPreparing(640, 480);
    EXPECT_EQ(surface.controller->player().status(), media::MovieStatus::Playing);
}

// Catches a movie reporting no height dividing by it.
TEST_F(MovieTest, MovieWithoutHeightKeepsTheWidth) {
    VexaMoviePlayer& ui = Movie("Movies/intro.usm", true);
    ui.controllerUI->player().FinishPreparing(1920, 0);
    // With a height of 0 there is no ratio to apply, so the width of 100 stays and the movie still
    // starts.
    EXPECT_FLOAT_EQ(ui.controllerUI->target->rect().width, 100.0f);
    EXPECT_EQ(ui.controllerUI->player().status(), media::MovieStatus::Playing);
}

// Catches a path that leaves the content folder being opened.
TEST_F(MovieTest, PathOutsideTheContentIsRefused) {
    engine::LogCapture log;
    // Covers a step up out of the folder, an absolute path and an empty one. Each must leave the
    // player stopped with no file set.
    for (const char* path : {"../x", "/etc/passwd", ""}) {
        VexaMoviePlayer& movie = Movie(path, false);
        EXPECT_EQ(movie.controller->player().status(), media::MovieStatus::Stop) << path;
        EXPECT_TRUE(movie.controller->player().file().empty()) << path;
    }
    EXPECT_EQ(log.Count(engine::LogSeverity::Error,
                        "Unsafe movie path '../x' on 'movie': it must name a file inside "
                        "the downloaded content; no movie is played."),
              1u);
}

}  // namespace
}  // namespace qor
