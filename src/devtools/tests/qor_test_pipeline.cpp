/*
 * Drives the replay tests as a chain of sections, with one Enter, Update or Exit per pipeline
 * update. A test section's runner requests the replay, polls for it, plays it and waits for its
 * finish handler; leaving the section runs the Lua script and adds the verdict to the report. The
 * runner's static flag tells whether a verdict is still open, and QorTestManager::current lets
 * code without access to the pipeline fail the case in progress. Start must run before the
 * launcher or the report is used, since both are null until then.
 */
#include "devtools/tests/qor_test_pipeline.h"

#include <stdexcept>
#include <system_error>

#include "foundation/log/qor_logger.h"
#include "platform/engine/assets/resources.h"
#include "platform/engine/base/application.h"
#include "platform/engine/web/content_file_url.h"
#include "platform/engine/web/web_request.h"
#include "runtime/loop/qor_build_info.h"
#include "runtime/loop/qor_data_folder.h"
#include "runtime/loop/qor_game_launcher.h"
#include "runtime/loop/qor_play_mode.h"
#include "runtime/loop/qor_settings.h"
#include "runtime/script/qor_scripted_game.h"

namespace qor {

namespace {

const QorLogTags kTest{"Test"};
constexpr const char* kReplayFolder = "TestReplays/";
constexpr const char* kScriptFolder = "LuaScripts/Vexa/tests/";

std::string LuaFolder() {
    const QorSettings* settings = QorSettings::IsLoaded() ? QorSettings::instance() : nullptr;
    // Without loaded settings, the folder is the default of a freshly constructed QorSettings.
    return settings != nullptr ? settings->luaFolder : QorSettings().luaFolder;
}

std::vector<QorTestCase> LoadCollection() {
    engine::Resources* resources = engine::Resources::current();
    if (resources == nullptr) return {};
    try {
        if (auto collection = resources->Load<QorTestCaseCollection>(QorTestCaseCollection::kResourceName)) {
            return collection->testCases;
        }
    } catch (const std::exception& e) {
        QorLogger::Error(kTest, "The test case collection does not read: {0}", e.what());
    }
    // Missing resources and a collection that fails to read both end as an empty list, which Start
    // treats as nothing to test.
    return {};
}

}  // namespace

// Shared by the whole process, so it has meaning for one runner at a time; the sections keep to
// this by running one after another.
bool QorTestRunner::running = false;
QorTestSection* QorTestManager::current = nullptr;

// ---- Sections ----

void QorTestSection::Enter() {
    QorTestManager::current = this;
    EnterState();
    // Set after EnterState, so a case that fails while starting leaves through the next
    // UpdateState, which sees isCompleted.
    state = QorSectionState::Action;
}

void QorTestSection::Exit() {
    ExitState();
    state = QorSectionState::Standby;
    // Cleared only after ExitState, so Wrong still finds the test section while its Lua script is
    // running.
    QorTestManager::current = nullptr;
}

void QorTestManager::Wrong(const std::string& error) {
    // The cast gives null for the start and end sections and also when no section is current.
    auto* test = dynamic_cast<QorSTTest*>(current);
    if (test == nullptr) return;
    test->error = error;
    test->wrong = true;
    // Ends the case without waiting for the replay to finish: the next pipeline update calls Exit.
    test->state = QorSectionState::Exit;
}

void QorSTStart::EnterState() {
    QorLogger::Info({"test"}, "[Test] Start");
    std::error_code ec;
    const QorSettings* settings = QorSettings::IsLoaded() ? QorSettings::instance() : nullptr;
    // The error code is not looked at, so a file that cannot be removed does not stop the tests.
    std::filesystem::remove(settings != nullptr ? settings->coverageStatsPath() : QorSettings().coverageStatsPath(),
                            ec);
    pipeline_.report().DeleteOld();
    pipeline_.report().Start();
}

void QorSTTest::EnterState() {
    runner = std::make_unique<QorTestRunner>(&testCase, pipeline_);
    runner->Run();
    QorLogger::Info(kTest, "[Test] {0} {1}", runner->testName(), QorTestStatusName(testCase.status));
}

void QorSTTest::UpdateState() {
    runner->Update();
    if (runner->isCompleted) state = QorSectionState::Exit;
}

void QorSTTest::ExitState() {
    // Must come before StopGame below, because the script runs inside the game this case has
    // played. A case already marked wrong skips its script.
    if (!wrong && runner) runner->RunResultAnalysis();
    QorTestReport::Result result = QorTestReport::Result::None;
    // The flag is tested again because the script that has just run may itself have called Wrong,
    // which outweighs a Passed status.
    if (wrong || testCase.status == QorTestStatus::Failed) {
        result = QorTestReport::Result::Failed;
    } else if (testCase.status == QorTestStatus::Passed) {
        result = QorTestReport::Result::Success;
    }
    pipeline_.gameLauncher().StopGame();
    const std::string name = runner ? runner->testName() : testCase.testName;
    pipeline_.report().AddResult(name, result, error);
    QorLogger::Info(kTest, "[Test] {0} {1}", name, QorTestReport::ResultName(result));
}

void QorSTEnd::EnterState() { QorLogger::Info(kTest, "[Test] End"); }

void QorSTEnd::UpdateState() {
    state = QorSectionState::Exit;
    pipeline_.gameLauncher().StopGame();
    const bool passed = pipeline_.report().result();
    pipeline_.report().Close();
    QorLogger::Info(kTest, passed ? "[Test] All test success." : "[Test] Some test failure.");
}

// Runs one update after the reports were closed, so the application is asked to quit only when
// they are done.
void QorSTEnd::ExitState() { pipeline_.Quit(pipeline_.report().result() ? 0 : 999); }

// ---- Runner ----

std::string QorTestRunner::testName() const {
    if (testCase_ == nullptr) return "no test";
    return testCase_->testName.empty() ? testCase_->name : testCase_->testName;
}

float QorTestRunner::progress() const {
    const QorGameLauncher& launcher = pipeline_.gameLauncher();
    return launcher.playMode() != nullptr ? launcher.playMode()->replayProgress() : 0.0f;
}

void QorTestRunner::Run() {
    running = true;
    if (testCase_ == nullptr) throw std::runtime_error("May be don`t build test case.");
    testCase_->status = QorTestStatus::InProgress;
    url_ = engine::FileUrlOf(pipeline_.settings().streamingAssets) + kReplayFolder + testCase_->replayPath;
    try {
        request_ = engine::WebRequest::Get(url_);
        // Only starts the request; Update polls it on later frames.
        request_->Send();
    } catch (const std::exception& e) {
        request_.reset();
        QorLogger::Warning(kTest, url_);
        QorLogger::Warning(kTest, e.what());
        isCompleted = true;
        // With the flag down, RunResultAnalysis returns at once, so the script is not run and the
        // Failed status stands. The other failure paths of the runner rely on this too.
        running = false;
        testCase_->status = QorTestStatus::Failed;
    }
}

void QorTestRunner::Fetched() {
    // Moving the pointer out leaves request_ null, so Update handles a finished request just once.
    const std::shared_ptr<engine::WebRequest> request = std::move(request_);
    if (!request->succeeded()) {
        QorLogger::Warning(kTest, url_);
        QorLogger::Warning(kTest, request->error());
        isCompleted = true;
        running = false;
        testCase_->status = QorTestStatus::Failed;
        return;
    }
    replayData_ = request->bytes();
    replayPath_ = std::string(kReplayFolder) + testCase_->replayPath;
    // Fetched is called from Update, which sees this flag in the same call and starts the replay.
    loaded = true;
}

void QorTestRunner::Update() {
    if (request_ && request_->isDone()) Fetched();
    if (!loaded) return;
    loaded = false;
    QorPlayMode* mode = nullptr;
    // Kept as the reason when ReplayGame returns null without throwing.
    std::string why = "it cannot be read";
    try {
        mode = pipeline_.gameLauncher().ReplayGame(std::move(replayData_), replayPath_);
    } catch (const std::exception& e) {
        why = e.what();
    }
    if (mode == nullptr) {
        // No replayed run to test: the script must not run in whatever run is left.
        QorLogger::Warning(kTest, "The replay '{0}' does not play: {1}", replayPath_, why);
        isCompleted = true;
        running = false;
        testCase_->status = QorTestStatus::Failed;
        return;
    }
    // The handler holds a plain pointer to this runner, so the runner must still exist when the
    // replay finishes. Its section owns it and keeps it after the case has ended.
    mode->AddReplayFinishHandler([this] { Completed(); });
}

void QorTestRunner::RunResultAnalysis() {
    // Does nothing when a failure has already settled the case.
    if (!running || testCase_ == nullptr) return;
    std::string path = std::string(kScriptFolder) + testCase_->luaPath;
    const std::string luaFolder = LuaFolder();
    // The root below already includes the Lua folder, so it is cut from the path together with its
    // slash. With the folder "LuaScripts" and luaPath "a.lua", 11 characters go from
    // "LuaScripts/Vexa/tests/a.lua" and "Vexa/tests/a.lua" remains. The min keeps substr from
    // throwing when nothing follows the folder.
    if (!luaFolder.empty() && path.starts_with(luaFolder))
        path = path.substr(std::min(path.size(), luaFolder.size() + 1));
    const std::filesystem::path root = pipeline_.settings().luaRoot.empty()
                                           ? pipeline_.settings().streamingAssets / luaFolder
                                           : pipeline_.settings().luaRoot;
    QorScriptedGame* game = QorScriptedGame::current();
    // Without a current scripted game there is nothing to run the script in, and the case fails.
    const bool passed = game != nullptr && game->RunTestScript((root / path).string());
    testCase_->status = passed ? QorTestStatus::Passed : QorTestStatus::Failed;
    running = false;
}

// ---- Pipeline ----

QorTestPipeline::~QorTestPipeline() {
    // The static pointer would otherwise outlive the section it points to, which is destroyed with
    // the pipeline.
    if (QorTestManager::current != nullptr) QorTestManager::current = nullptr;
}

void QorTestPipeline::Start(QorGameLauncher& gameLauncher) {
    run_ = true;
    gameLauncher_ = &gameLauncher;
    report_ = std::make_unique<QorTestReport>(gameLauncher.gameName(), settings_.engineVersion,
                                              QorBuildInfoUtility::GetBuildGUID());
    sections_.clear();
    sections_.push_back(std::make_unique<QorSTStart>(*this));
    start_ = sections_.back().get();
    auto endSection = std::make_unique<QorSTEnd>(*this);
    end_ = endSection.get();
    // Filled before the test sections are built, because each holds a reference to its element;
    // growing or replacing the vector afterwards would leave those references dangling.
    cases_ = settings_.loadCases ? settings_.loadCases() : LoadCollection();
    if (cases_.empty()) {
        QorLogger::Info(kTest, "no test action");
        run_ = false;
        return;
    }
    // Links the sections both ways: two cases A and B give start, A, B, end through next, and the
    // reverse through last.
    QorTestSection* previous = start_;
    for (QorTestCase& testCase : cases_) {
        sections_.push_back(std::make_unique<QorSTTest>(*this, testCase));
        QorTestSection* section = sections_.back().get();
        previous->next = section;
        section->last = previous;
        previous = section;
    }
    previous->next = end_;
    end_->last = previous;
    // Moving the unique_ptr does not move the section, so end_ and the links made above stay
    // valid.
    sections_.push_back(std::move(endSection));
    current_ = start_;
}

void QorTestPipeline::Update(float) {
    if (!run_ || current_ == nullptr) return;
    // One branch runs per call, so the start section takes three: the first enters it, the second
    // marks it Exit, and the third exits it and moves on to the first case.
    switch (current_->state) {
        case QorSectionState::Standby: current_->Enter(); break;
        case QorSectionState::Action: current_->Update(); break;
        case QorSectionState::Exit:
            current_->Exit();
            // The end section has no next; clearing run_ makes later calls return at once.
            if (current_ == end_) {
                run_ = false;
            } else {
                current_ = current_->next;
            }
            break;
    }
}

void QorTestPipeline::Quit(int code) {
    if (settings_.quit) {
        settings_.quit(code);
    } else {
        engine::Application::Quit(code);
    }
}

}  // namespace qor
