#pragma once
// Silences the engine log while it lives: a benchmark's expected warnings would
// otherwise be timed as console output.
#include "platform/engine/base/engine_log.h"

namespace qor::bench {

class QuietLog : public engine::LogSink {
public:
    QuietLog() : previous_(engine::SetLogSink(this)) {}
    ~QuietLog() override { engine::SetLogSink(previous_); }
    QuietLog(const QuietLog&) = delete;
    QuietLog& operator=(const QuietLog&) = delete;
    void Write(const engine::LogEntry&) override {}

private:
    engine::LogSink* previous_;
};

}  // namespace qor::bench
