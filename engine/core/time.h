#pragma once
// Frame time for the running engine. Game time is scaled by the time scale;
// unscaled and real time are not. All values are seconds.
#include <chrono>
#include <cstdint>

namespace engine {

// The source of real time. The program uses the steady clock; tests and
// headless runs use a clock that advances only when told to.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double Now() const = 0;  // seconds since an arbitrary origin
};

class SteadyClock final : public Clock {
public:
    double Now() const override {
        using namespace std::chrono;
        return duration<double>(steady_clock::now().time_since_epoch()).count();
    }
};

class ManualClock final : public Clock {
public:
    double Now() const override { return now_; }
    void Advance(double seconds) { now_ += seconds; }

private:
    double now_ = 0;
};

struct TimeState {
    double time = 0;          // game time since start, scaled
    double unscaledTime = 0;  // frame time since start, unscaled
    double realtime = 0;      // real time since start
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 1.f / 60.f;
    float maximumDeltaTime = 1.f / 3.f;
    double fixedTime = 0;
    bool inFixedStep = false;
    int targetFrameRate = -1;  // -1: as fast as the platform allows
    uint64_t frameCount = 0;
};

// Static facade over the current engine's time.
namespace Time {
float deltaTime();
float unscaledDeltaTime();
float time();
double timeAsDouble();
float unscaledTime();
float realtimeSinceStartup();
double realtimeAsDouble();
float timeScale();
void SetTimeScale(float scale);
float fixedDeltaTime();
void SetFixedDeltaTime(float seconds);
float fixedTime();
uint64_t frameCount();
int targetFrameRate();
void SetTargetFrameRate(int fps);
}  // namespace Time

}  // namespace engine
