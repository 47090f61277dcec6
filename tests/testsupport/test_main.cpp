// The main of every test binary. Each test starts, and ends, with the process-wide
// state a fresh process has, whatever the test before it left behind: one listener
// runs every reset the state's owners registered.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/base/process_state.h"

namespace {

class ProcessStateReset : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo&) override { qor::engine::ProcessState::ResetAll(); }
    void OnTestEnd(const testing::TestInfo&) override { qor::engine::ProcessState::ResetAll(); }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new ProcessStateReset);
    return RUN_ALL_TESTS();
}
