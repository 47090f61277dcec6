#pragma once
// A run's world with its engine object pools and every presentation system, in an
// engine scene whose frames the test ends by hand; log lines are recorded.
#include <gtest/gtest.h>

#include <string>

#include "data/objects/pool_fixture.h"
#include "foundation/log/qor_log.h"
#include "platform/engine/base/engine_log.h"
#include "presentation/systems/qor_presentation_systems.h"
#include "runtime/loop/qor_frame_info.h"

namespace qor {

class PresentationTest : public PoolTest {
protected:
    void SetUp() override {
        AddSystems(systems);
        PoolTest::SetUp();
        world->Initialize();
        manager->Initialize(systems, "Test");
    }

    // The run's system list; fixtures of higher layers put theirs in too.
    virtual void AddSystems(QorSystemTable& table) { AddPresentationSystems(table); }

    // How many recorded engine log lines of `severity` contain `text`.
    std::size_t Logged(engine::LogSeverity severity, const std::string& text) const {
        std::size_t n = 0;
        for (const auto& entry : log.Entries()) {
            if (entry.severity == severity && entry.message.find(text) != std::string::npos) ++n;
        }
        return n;
    }
    std::size_t Errors(const std::string& text) const { return Logged(engine::LogSeverity::Error, text); }

    void Step(fix deltaTime = fix(1) / fix(60)) {
        frame.deltaTime = deltaTime;
        manager->PostUpdate(&frame);
        manager->Update(&frame);
        manager->LateUpdate(&frame);
        manager->Render();
    }

    engine::LogCapture log;
    QorFrameInfo frame;
};

}  // namespace qor
