#pragma once
// A fresh headless runtime for one test: seed 1, en-US, in-memory preferences, captured log (the
// test still fails on a warning or error it did not claim with ExpectLog). Time moves only on
// RunFrames / RunSeconds, in fixed 0.02 s frames unless told otherwise.

#include <functional>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/util/Log.h"
#include "tests/support/LogGuard.h"

namespace Engine {

class TestRuntime {
public:
	explicit TestRuntime(RuntimeOptions options = DefaultOptions());

	static RuntimeOptions DefaultOptions();

	Runtime& Get() { return runtime; }
	LogCapture& Log() { return log; }

	// Builds a scene from `build` at once (records, then the activation batch) and makes it active.
	void Build(const SceneBuilder& build, std::string name = "TestScene");
	void LoadScene(int buildIndex); // through the build list, finishing at the end of one frame
	void RunFrames(int frames, float dt = 0.02f) { runtime.RunFrames(frames, dt); }
	void RunSeconds(float seconds, float dt = 0.02f) { runtime.RunSeconds(seconds, dt); }

	// A root object made in the active scene outside any build: its batch runs at once.
	SceneObject& Create(std::string name, Vec3 position = {});

private:
	LogCapture log; // first, so it outlives the runtime's teardown lines
	Runtime runtime;
};

} // namespace Engine
