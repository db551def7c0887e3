#pragma once
// Times a launch: from the start of main to the end of the first frame the player can act in, the
// first frame that begins in the scene the launch lands on (the practice lot or a level, past the
// splash and the selector). Logs one line then: "Launch: first playable frame of <scene> after
// <ms> ms (<frames> frames; the frame that built it <ms> ms)", so a slow start shows in every run.

#include <chrono>
#include <cstdint>

#include "engine/core/Runtime.h"

class LaunchClock {
public:
	static constexpr const char* LinePrefix = "Launch: first playable frame of ";

	LaunchClock(); // the launch starts now

	// Around each frame of the run; the line is written after the first playable one.
	void BeforeFrame(Engine::Runtime& rt);
	void AfterFrame(Engine::Runtime& rt);
	bool Reported() const { return reported; }

private:
	using Clock = std::chrono::steady_clock;
	Clock::time_point start, frameStart;
	double loadFrameMs = 0.0; // the last frame that built a scene
	uint64_t loadsBefore = 0, loads = 0;
	Engine::ListenerId listener = 0;
	bool listening = false, reported = false;
};
