#pragma once
// The clocks of the current runtime. Scaled time drives Update, fixed steps, invokes, scaled waits
// and tweens; unscaled time drives realtime waits and unscaled tweens; real time drives Async
// delays. Nothing in the game reads the wall clock directly.

#include <cstdint>

namespace Engine::Time {
float DeltaTime(); // scaled seconds of this frame (the fixed step inside fixed steps)
float UnscaledDeltaTime();
float FixedDeltaTime();
float TimeSinceStart(); // scaled seconds since the runtime began
float UnscaledTime();
double RealtimeSinceStartup();
float TimeScale();
void SetTimeScale(float value); // >= 0; negative values are refused with a log line
uint64_t FrameCount();
} // namespace Engine::Time
