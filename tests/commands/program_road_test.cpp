// Content that starts in its start scene: the whole road of the program, from the
// logos through the first-run copy, the signed version check, the download tip
// (tapped as a user taps) and the install to the game scene, served by a loopback
// content server.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "assets/files/zub_pack.h"
#include "platform/engine/base/application.h"
#include "platform/engine/core/scene.h"
#include "program/qor_program_run.h"
#include "program_run_fixture.h"
#include "testsupport/loopback_server.h"

namespace qor {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void EditJson(const fs::path& path, const std::function<void(Json&)>& edit) {
    Json json = Json::parse(ReadFile(path));
    edit(json);
    std::ofstream(path, std::ios::trunc) << json.dump(2);
}

const fs::path& KeyFolder() {
    static const fs::path folder = fs::path(QOR_SOURCE_DIR) / "tests/assets/golden";
    return folder;
}

class ProgramRoadTest : public test::ProgramRunTest {
protected:
    void SetUp() override {
        ProgramRunTest::SetUp();
        KeepBootstrap();
        KeepStartScene();
        EditJson(content() / "Resources/QorSettings.asset", [](Json& s) {
            s["trustedServerPublicKeys"] = Json::array({ReadFile(KeyFolder() / "test_key_a.pub.pem")});
        });
        const std::string config = server_.url("/config.json");
        EditJson(content() / "Resources/ZubSettings.asset", [&](Json& s) {
            s["remoteConfigUrl"] = config;
            s["localNetworkRemoteConfigUrl"] = config;
            s["baseBundleVersion"] = "1.0.0";
        });
        server_.Serve("/config.json", R"({"remoteAssetUrl":")" + server_.url("/content") + R"("})");
        server_.ServeFolder("/content/", served());
    }
    fs::path served() const { return dir.path() / "served"; }

    // The content under a newer version, one window changed, signed with the test key.
    void Publish(bool sign = true) {
        const fs::path next = dir.path() / "next";
        fs::remove_all(next);
        fs::copy(content(), next, fs::copy_options::recursive);
        std::ofstream(next / "Bundles/ui/Vexa_SampleWindow.prefab.json", std::ios::app) << "\n";
        ZubPackOptions options{next, next / "Bundles/groups.json", served(), "1.0.1", false, std::nullopt};
        if (sign) options.signingKey = KeyFolder() / "test_key_a.pem";
        ZubPacker::Pack(options);
        fs::copy(served() / ZubPacker::kBundleFolder, served(),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }

    struct Road {
        bool tipShown = false;
        bool errorShown = false;
        int gameSteps = 0;
        std::optional<int> quitCode;
        bool started = false;
        std::string replay;
        std::vector<std::string> errors;
    };
    // A live run that taps the tip's `button` ("Confirm", "Cancel") once it shows,
    // and ends `gameFrames` frames into the game.
    Road RunRoad(const std::string& button, int gameFrames = 30) {
        Road road;
        engine::LogCapture log;
        engine::LegacyInput* polling = nullptr;
        int tapAt = -1;
        QorProgramRunOptions options;
        options.content = content();
        options.data = data();
        options.frames = 3000;
        options.hooks.beforeFrame = [&](int frame, engine::InputSystem&) {
            if (polling == nullptr) return;
            polling->touches.clear();
            const engine::Vector2 at = button == "Confirm" ? engine::Vector2{1110, 440} : engine::Vector2{810, 440};
            if (frame == tapAt) polling->touches.push_back(engine::Touch{0, at, {}, engine::TouchPhase::Began});
            if (frame == tapAt + 1)
                polling->touches.push_back(engine::Touch{0, at, {}, engine::TouchPhase::Stationary});
            if (frame == tapAt + 2) polling->touches.push_back(engine::Touch{0, at, {}, engine::TouchPhase::Ended});
        };
        options.hooks.afterFrame = [&](const test::ProgramRunTest::Frame& f) {
            if (f.mode != nullptr) return ++road.gameSteps < gameFrames;
            const auto tip = f.scene.Find("DownTip");
            if (tip && tip->activeInHierarchy() && !road.tipShown) {
                road.tipShown = true;
                tapAt = f.index + 3;
            }
            if (const auto error = f.scene.Find("ErrorTip"); error && error->activeInHierarchy()) {
                road.errorShown = true;
                return false;
            }
            return true;
        };
        {
            QorProgramRun run(std::move(options));
            polling = &run.loop().legacyInput();
            polling->touchSupported = true;
            run.Run();
            road.quitCode = run.quitCode();
            road.started = run.started();
            road.replay = run.savedReplay();
            run.End();
        }
        engine::Application::Reset();
        for (const auto& e : log.Entries()) {
            if (e.severity == engine::LogSeverity::Error) road.errors.push_back(e.message);
        }
        return road;
    }
    bool Downloaded() const {
        const auto log = server_.requests();
        return std::any_of(log.begin(), log.end(), [](const std::string& p) { return p.ends_with(".bundle"); });
    }

    test::LoopbackServer server_;
};

// Catches a road that skips the copy, the check or the tip, installs without the
// tap, never reaches the game, or asks again on the next run; and a replay of
// the run that goes through the road again instead of playing the game's steps.
TEST_F(ProgramRoadTest, AFreshDataFolderCopiesAsksInstallsAndPlays) {
    Publish();
    const Road first = RunRoad("Confirm");
    EXPECT_TRUE(first.tipShown);
    EXPECT_TRUE(first.started);
    EXPECT_EQ(first.gameSteps, 30);
    EXPECT_FALSE(first.quitCode);
    EXPECT_TRUE(Downloaded());
    EXPECT_NE(ReadFile(data() / "Bundles/bundles/version.json").find("1.0.1"), std::string::npos);
    EXPECT_TRUE(first.errors.empty()) << first.errors.front();
    ASSERT_FALSE(first.replay.empty());

    server_.ClearLog();
    const Road second = RunRoad("Confirm");
    EXPECT_FALSE(second.tipShown);
    EXPECT_TRUE(second.started);
    EXPECT_FALSE(Downloaded());

    server_.ClearLog();
    QorProgramRunOptions options;
    options.content = content();
    options.data = data();
    options.replay = first.replay;
    options.frames = 3000;
    int steps = 0;
    options.hooks.afterFrame = [&steps](const test::ProgramRunTest::Frame& f) {
        if (f.mode != nullptr && f.mode->currentFrameIndex() > 0) steps = f.mode->currentFrameIndex();
        return true;
    };
    QorProgramRun playback(std::move(options));
    playback.Run();
    EXPECT_TRUE(playback.started());
    EXPECT_EQ(playback.failure(), "");
    EXPECT_GE(steps, 29);
    playback.End();
    EXPECT_TRUE(server_.requests().empty()) << "a replay asks no server";
}

// Catches a cancel that downloads, saves a replay, or ends with a failure.
TEST_F(ProgramRoadTest, CancelQuitsWithZeroAndDownloadsNothing) {
    Publish();
    const Road road = RunRoad("Cancel");
    EXPECT_TRUE(road.tipShown);
    EXPECT_EQ(road.quitCode, 0);
    EXPECT_FALSE(road.started);
    EXPECT_TRUE(road.replay.empty());
    EXPECT_FALSE(Downloaded());
}

// Catches an unsigned catalogue that is installed, or a failure with no word.
TEST_F(ProgramRoadTest, AnUnsignedCatalogueShowsTheErrorTip) {
    Publish(false);
    const Road road = RunRoad("Confirm");
    EXPECT_TRUE(road.errorShown);
    EXPECT_FALSE(road.tipShown);
    EXPECT_FALSE(Downloaded());
    EXPECT_FALSE(road.errors.empty());
}

// Catches a missing scene of the road that goes unreported or passes for a start.
TEST_F(ProgramRoadTest, AMissingUpdateSceneIsOneErrorAndNoStart) {
    Publish();
    fs::remove(content() / "Resources/Hotfix.prefab.json");
    const Road road = RunRoad("Confirm");
    EXPECT_FALSE(road.started);
    EXPECT_FALSE(road.quitCode);
    ASSERT_EQ(road.errors.size(), 1u);
    EXPECT_EQ(road.errors[0], "Scene 'Hotfix' is not in the build.");
}

}  // namespace
}  // namespace qor
