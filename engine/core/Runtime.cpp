/*
 * Sets a runtime up as the current one, drives its frames and takes it down again. Step moves the
 * clocks, then passes control through components and systems in a fixed order, with destroys and
 * scene loads left to the end, when no walk is under way. FlushStarts stands before each phase
 * that calls components' updates, since ForEachLiveComponent skips a component that has not
 * started.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <cmath>

#include "engine/util/Assert.h"
#include "engine/util/Culture.h"

namespace Engine {

namespace {
Runtime* current = nullptr;
constexpr int MaxFixedStepsPerFrame = 8;
} // namespace

Runtime& Runtime::Current() {
	ENGINE_ASSERT(current, "no Engine::Runtime exists");
	return *current;
}

Runtime* Runtime::TryCurrent() {
	return current;
}

// The former current runtime is remembered before being replaced, so the destructor can put it
// back. The seed is read from options because opts has already been moved from.
Runtime::Runtime(RuntimeOptions opts) : options(std::move(opts)), previous(current), rng(options.seed) {
	ENGINE_ASSERT(options.fixedStep > 0, "fixed step must be positive");
	current = this;
	ObjectRegistry::SetCurrent(&registry);
	Culture::SetCurrent(options.culture);
	activeScene = std::make_unique<Scene>("Untitled", -1);
	activeScene->loaded = true;
	keptScene = std::make_unique<Scene>("DontDestroyOnLoad", -1);
	keptScene->loaded = true;
	targetScene = activeScene.get();
	screenWidth = options.screenWidth;
	screenHeight = options.screenHeight;
}

void Runtime::SetScreenSize(int width, int height) {
	// A size with a zero or negative side is ignored and the last usable one stays.
	if (width > 0 && height > 0) {
		screenWidth = width;
		screenHeight = height;
	}
}

Runtime::~Runtime() {
	// Shutdown comes first, while scenes and their objects are still whole for systems to read.
	ForSystems([](RuntimeSystem& s) { s.Shutdown(); });
	inTeardown = true;
	// Tear the scenes down as a load would, so OnDisable/OnDestroy run once for everything.
	for (Scene* scene : {activeScene.get(), keptScene.get()})
		for (SceneObject* root : scene->RootObjects())
			MarkDestroyed(*root);
	RunDestroys();
	for (auto& r : routines)
		Routine::DestroyChain(r.handle);
	routines.clear();
	for (auto& a : asyncResumes)
		a.handle.destroy();
	asyncResumes.clear();
	if (asyncLoad && asyncLoad->staging) asyncLoad->staging.reset();
	orderedSystems.clear();
	// Popped from the back so systems die in reverse order of creation; destroying the vector
	// directly would not promise that. The current pointer is restored last, so destructors can
	// still reach this runtime.
	while (!systemOwnership.empty())
		systemOwnership.pop_back();
	systems.clear();
	activeScene.reset();
	keptScene.reset();
	current = previous;
	ObjectRegistry::SetCurrent(previous ? &previous->registry : nullptr);
}

void Runtime::AddSystem(std::type_index type, std::unique_ptr<RuntimeSystem> system) {
	RuntimeSystem* raw = system.get();
	systemOwnership.push_back(std::move(system));
	systems[type] = raw;
	orderedSystems.push_back(raw);
	// Stable, so systems with equal order keep their creation order: orders 0, 0, -1 run third,
	// first, second. The order is read here, so changing it later has no effect until another
	// system is added.
	std::stable_sort(orderedSystems.begin(), orderedSystems.end(),
	                 [](const RuntimeSystem* a, const RuntimeSystem* b) { return a->order < b->order; });
}

// --- frames ------------------------------------------------------------------------------------

void Runtime::Step(float dt) {
	// A paused or negative step still counts as a frame and runs the phases, only with no time
	// passing.
	if (dt < 0 || applicationPaused) dt = 0;
	++frameCount;
	ForSystems([](RuntimeSystem& s) { s.FrameStart(); });
	ForSystems([](RuntimeSystem& s) { s.Input(); });

	unscaledDeltaTime = dt;
	deltaTime = dt * timeScale;
	unscaledTime += dt;
	realTime += dt;
	scaledTime += deltaTime;
	fixedAccumulator += static_cast<double>(dt) * timeScale;

	FlushStarts();
	int steps = 0;
	const double step = options.fixedStep;
	// With a step of 0.02, a dt of 0.05 runs two steps and carries about 0.01 over. A dt of 1 runs
	// eight, and the 42 still owed are dropped below.
	while (fixedAccumulator >= step && steps < MaxFixedStepsPerFrame) {
		fixedAccumulator -= step;
		++steps;
		RunFixedStep();
	}
	if (steps == MaxFixedStepsPerFrame && fixedAccumulator >= step)
		fixedAccumulator = std::fmod(fixedAccumulator, step); // a long hitch drops time, not the game
	FlushStarts();

	ForEachLiveComponent(updaters, [&](Component& c) { c.Update(deltaTime); });
	ForSystems([&](RuntimeSystem& s) { s.Update(deltaTime); });
	ForSystems([&](RuntimeSystem& s) { s.Navigation(deltaTime); });
	RunTimers();
	ForSystems([&](RuntimeSystem& s) { s.Tweens(deltaTime, unscaledDeltaTime); });
	ForEachLiveComponent(lateUpdaters, [&](Component& c) { c.LateUpdate(deltaTime); });
	ForSystems([&](RuntimeSystem& s) { s.LateUpdate(deltaTime); });
	RunEndOfFrame();
	RunDestroys();
	RunLoads();
	ForSystems([](RuntimeSystem& s) { s.FrameEnd(); });
	ForSystems([](RuntimeSystem& s) { s.Render(); });
}

void Runtime::RunFrames(int frames, float dt) {
	for (int i = 0; i < frames; ++i)
		Step(dt);
}

void Runtime::RunSeconds(float seconds, float dt) {
	// Rounds to the nearest whole frame, so one second at 0.03 is 33 frames. dt must be above
	// zero, as it divides.
	int frames = static_cast<int>(std::lround(seconds / dt));
	RunFrames(frames, dt);
}

void Runtime::SetTimeScale(float value) {
	CHECK_OR_RETURN(value >= 0, "Time scale must be >= 0");
	// At 0 the scaled clock and the fixed steps stand still, while unscaled time moves and Update
	// runs with a delta of 0.
	timeScale = value;
}

template <class F> void Runtime::ForEachLiveComponent(const std::vector<Component*>& list, F&& f) {
	std::vector<Component*> snapshot = componentSnapshots.Take(list);
	for (Component* c : snapshot)
		if (c->IsAlive() && c->started && c->IsActiveAndEnabled()) f(*c);
	componentSnapshots.Give(std::move(snapshot));
}

void Runtime::FlushStarts() {
	while (!pendingStart.empty()) {
		std::vector<Component*> batch;
		// Swapped out because Start may queue more components; those land in the emptied list and
		// the outer loop takes them in the same flush.
		batch.swap(pendingStart);
		for (Component* c : batch) {
			c->pendingStart = false;
			if (!c->IsAlive() || c->started) continue;
			if (!c->IsActiveAndEnabled()) continue; // re-queued when it is enabled again
			c->started = true;
			c->Start();
		}
	}
}

void Runtime::RunFixedStep() {
	// Repeated for each step, so what one step creates has started before the next.
	FlushStarts();
	inFixedStep = true;
	const float step = options.fixedStep;
	ForEachLiveComponent(fixedUpdaters, [&](Component& c) { c.FixedUpdate(step); });
	ForSystems([&](RuntimeSystem& s) { s.FixedStep(step); });
	inFixedStep = false;
}

void Runtime::ApplicationPause(bool paused) {
	if (paused == applicationPaused) return; // focus lost, then minimised, is one pause
	// Stored before the callbacks, so they already read the new state from ApplicationPaused.
	applicationPaused = paused;
	ForEachLiveComponent(components, [&](Component& c) { ComponentHooks::ApplicationPause(c, paused); });
	ForSystems([&](RuntimeSystem& s) { s.ApplicationPause(paused); });
}

} // namespace Engine
