#pragma once
// The replay test pipeline: a start section, one section per test case and an
// end section, advanced one transition per engine frame. Each case plays its
// replay through the launcher's replay road and, once the replay has finished,
// runs its Lua test script in that run's state. The end section closes the
// reports and asks the application to quit: 0 when every case passed, else 999.
// On the main thread only.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "devtools/tests/qor_test_case.h"
#include "devtools/tests/qor_test_report.h"

namespace qor {

namespace engine {
class WebRequest;
}
class QorGameLauncher;

enum class QorSectionState { Standby = 0, Action = 1, Exit = 2 };
enum class QorSectionType { Normal = 0, Start = 1, End = 2 };

// Where the tests find their files and what a run starts with.
struct QorTestSettings {
    // The streaming assets: "TestReplays/" lies under them.
    std::filesystem::path streamingAssets;
    // Where the test scripts' folder path ("Vexa/tests/...", once the Lua folder
    // is dropped) lies; empty: the streaming assets' Lua folder.
    std::filesystem::path luaRoot;
    std::string engineVersion = "qor headless";
    // The case collection; null: the engine resources' "QorTestCaseCollection".
    std::function<std::vector<QorTestCase>()> loadCases;
    // Quits the application; null: the engine's quit.
    std::function<void(int)> quit;
};

class QorTestPipeline;

class QorTestSection {
public:
    explicit QorTestSection(QorTestPipeline& pipeline, QorSectionType type) : sectionType(type), pipeline_(pipeline) {}
    virtual ~QorTestSection() = default;
    virtual void EnterState() {}
    virtual void UpdateState() {}
    virtual void ExitState() {}
    void Enter();
    void Update() { UpdateState(); }
    void Exit();

    QorTestSection* next = nullptr;
    QorTestSection* last = nullptr;
    QorSectionState state = QorSectionState::Standby;
    const QorSectionType sectionType;

protected:
    QorTestPipeline& pipeline_;
};

class QorTestRunner {
public:
    // A case is between its start and its analysis.
    static bool running;

    // The case may be null; the pipeline must outlive the runner.
    QorTestRunner(QorTestCase* testCase, QorTestPipeline& pipeline) : testCase_(testCase), pipeline_(pipeline) {}
    // Throws std::runtime_error for a runner without a case.
    void Run();
    void Update();
    void RunResultAnalysis();
    // The end of the replay.
    void Completed() { isCompleted = true; }

    float progress() const;
    QorTestStatus testStatus() const { return testCase_ != nullptr ? testCase_->status : QorTestStatus::NotTested; }
    std::string testName() const;

    bool isCompleted = false;
    bool loaded = false;

private:
    void Fetched();

    QorTestCase* testCase_;
    QorTestPipeline& pipeline_;
    std::shared_ptr<engine::WebRequest> request_;
    std::vector<std::uint8_t> replayData_;
    std::string replayPath_;
    std::string url_;
};

class QorSTStart final : public QorTestSection {
public:
    explicit QorSTStart(QorTestPipeline& pipeline) : QorTestSection(pipeline, QorSectionType::Start) {}
    void EnterState() override;
    void UpdateState() override { state = QorSectionState::Exit; }
};

class QorSTTest final : public QorTestSection {
public:
    QorSTTest(QorTestPipeline& pipeline, QorTestCase& test)
        : QorTestSection(pipeline, QorSectionType::Normal), testCase(test) {}
    void EnterState() override;
    void UpdateState() override;
    void ExitState() override;

    QorTestCase& testCase;
    std::unique_ptr<QorTestRunner> runner;
    bool wrong = false;
    std::string error;
};

class QorSTEnd final : public QorTestSection {
public:
    explicit QorSTEnd(QorTestPipeline& pipeline) : QorTestSection(pipeline, QorSectionType::End) {}
    void EnterState() override;
    void UpdateState() override;
    void ExitState() override;
};

class QorTestManager {
public:
    // Fails the current test case with `error`; nothing unless a test section is current.
    static void Wrong(const std::string& error);
    static QorTestSection* current;
};

class QorTestPipeline {
public:
    explicit QorTestPipeline(QorTestSettings settings) : settings_(std::move(settings)) {}
    ~QorTestPipeline();
    // Builds the sections over the launcher, which must outlive the pipeline. An
    // empty collection logs "no test action" and leaves the pipeline not running.
    void Start(QorGameLauncher& gameLauncher);
    // One section transition; the time step is not used.
    void Update(float deltaTime);

    bool run() const { return run_; }
    QorGameLauncher& gameLauncher() { return *gameLauncher_; }
    QorTestReport& report() { return *report_; }
    const QorTestSettings& settings() const { return settings_; }
    const std::vector<QorTestCase>& cases() const { return cases_; }
    void Quit(int code);

private:
    QorTestSettings settings_;
    QorGameLauncher* gameLauncher_ = nullptr;
    std::unique_ptr<QorTestReport> report_;
    std::vector<QorTestCase> cases_;
    std::vector<std::unique_ptr<QorTestSection>> sections_;
    QorTestSection* current_ = nullptr;
    QorTestSection* start_ = nullptr;
    QorTestSection* end_ = nullptr;
    bool run_ = false;
};

}  // namespace qor
