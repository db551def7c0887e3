/*
 * Forwards to the runtime with fixed defaults, so that tests start from the same seed and culture.
 */
#include "tests/support/TestRuntime.h"

#include "engine/save/SaveSystem.h"

namespace Engine {

TestRuntime::TestRuntime(RuntimeOptions options) : runtime(std::move(options)) {
	// Saved records reach scenes built from here on, as in the game.
	runtime.Get<SaveSystem>();
}

RuntimeOptions TestRuntime::DefaultOptions() {
	RuntimeOptions o;
	o.backend = Backend::Headless;
	o.seed = 1;
	o.culture = "en-US";
	return o;
}

void TestRuntime::Build(const SceneBuilder& build, std::string name) {
	runtime.LoadSceneNow(std::move(name), build);
}

void TestRuntime::LoadScene(int buildIndex) {
	runtime.LoadScene(buildIndex);
	// One frame of zero length completes the requested load without advancing time.
	runtime.Step(0.0f);
}

SceneObject& TestRuntime::Create(std::string name, Vec3 position) {
	SceneObject& o = runtime.CreateObject(std::move(name));
	// The position is set after creation, so the object first exists without it.
	o.GetTransform().SetPosition(position);
	return o;
}

} // namespace Engine
