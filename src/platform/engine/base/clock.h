#pragma once
// The source of real time for the host loop. Tests and replays use ManualClock so
// that frame times are exact; the program may use SteadyClock.
#include <chrono>

namespace qor::engine {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds on a monotonic scale; only differences are meaningful.
    virtual double Seconds() const = 0;
};

// Time moves only when told to.
class ManualClock final : public Clock {
public:
    explicit ManualClock(double start = 0.0) : now_(start) {}
    double Seconds() const override { return now_; }
    void Advance(double seconds) { now_ += seconds; }
    void Set(double seconds) { now_ = seconds; }

private:
    double now_;
};

// The machine's monotonic clock.
class SteadyClock final : public Clock {
public:
    double Seconds() const override {
        using namespace std::chrono;
        return duration<double>(steady_clock::now().time_since_epoch()).count();
    }
};

}  // namespace qor::engine
