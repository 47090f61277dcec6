#include "platform/engine/base/process_state.h"

#include <gtest/gtest.h>

#include "platform/engine/base/application.h"
#include "platform/engine/base/quality_settings.h"
#include "platform/engine/render/render_targets.h"

namespace qor::engine {
namespace {

// Catches an owner of process-wide state that does not register its reset, so a
// test (or a run) inherits what the one before it left.
TEST(ProcessStateTest, ResetAllPutsBackWhatAFreshProcessHas) {
    Application::Quit(3);
    Application::OpenURL("https://example.org/");
    Application::SetClipboard("copied");
    QualitySettings::SetQualityLevel(0);
    SystemInfo::SetRenderTextureFormatSupport(RenderTextureFormat::RGBA64UNorm, false);
    RenderLog::SetEnabled(true);
    RenderLog::Add("drawn");

    ProcessState::ResetAll();

    EXPECT_FALSE(Application::quitRequested());
    EXPECT_TRUE(Application::openedUrls().empty());
    EXPECT_EQ(Application::clipboard(), "");
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    EXPECT_EQ(QualitySettings::setCount(), 0);
    EXPECT_TRUE(SystemInfo::SupportsRenderTextureFormat(RenderTextureFormat::RGBA64UNorm));
    EXPECT_FALSE(RenderLog::enabled());
    EXPECT_TRUE(RenderLog::entries().empty());
}

}  // namespace
}  // namespace qor::engine
