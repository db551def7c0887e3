/*
 * Swaps scenes. LoadScene only records a request, which RunLoads carries out later, so a component
 * can ask for a load without its scene being torn down during the call. A background load is first
 * built into a staging scene and swapped in by a later RunLoads, while LoadSceneNow swaps at once.
 * All three end in UnloadAndBuild, which destroys the old scene before FinishLoad wakes the new
 * one.
 */
#include "engine/core/Runtime.h"

#include "engine/util/Assert.h"

namespace Engine {

// --- scenes --------------------------------------------------------------------------------------

const SceneEntry* Runtime::BuildEntry(int index) const {
	if (index < 0 || index >= SceneCount()) return nullptr;
	return &options.buildList[static_cast<size_t>(index)];
}

// With duplicate names the lowest index wins; -1 means not found.
int Runtime::BuildIndexOf(std::string_view name) const {
	for (size_t i = 0; i < options.buildList.size(); ++i)
		if (options.buildList[i].name == name) return static_cast<int>(i);
	return -1;
}

void Runtime::LoadScene(int buildIndex) {
	CHECK_OR_RETURN(BuildEntry(buildIndex), "Scene with build index " + std::to_string(buildIndex) +
	                                            " couldn't be loaded because it is not in the build list");
	// A second request before the next RunLoads replaces the first.
	requestedLoad = buildIndex;
}

void Runtime::LoadScene(std::string_view name) {
	int index = BuildIndexOf(name);
	CHECK_OR_RETURN(index >= 0, "Scene '" + std::string(name) +
	                                "' couldn't be loaded because it is not in the build list");
	requestedLoad = index;
}

AsyncLoad& Runtime::LoadSceneAsync(int buildIndex) {
	// Replaces any earlier background load, so a reference returned by a previous call ends here.
	// A plain load in RunLoads ends it as well.
	asyncLoad = std::make_unique<AsyncLoad>();
	asyncLoad->buildIndex = buildIndex;
	if (!BuildEntry(buildIndex)) {
		Log::Error("Scene with build index " + std::to_string(buildIndex) +
		           " couldn't be loaded asynchronously");
		// RunLoads ignores negative indices, so a failed request is never built.
		asyncLoad->buildIndex = -1;
	}
	return *asyncLoad;
}

void Runtime::AfterFirstSceneLoad(std::function<void()> hook) {
	firstLoadHooks.push_back(std::move(hook));
}

void Runtime::RunLoads() {
	if (requestedLoad) {
		int index = *requestedLoad;
		// Cleared before the load, so a LoadScene called by the new scene's Awake is kept for the
		// next RunLoads.
		requestedLoad.reset();
		if (asyncLoad) asyncLoad.reset(); // a plain load discards a held background load
		const SceneEntry* entry = BuildEntry(index);
		UnloadAndBuild(std::make_unique<Scene>(entry->name, index), &entry->build);
		return;
	}
	if (!asyncLoad || asyncLoad->buildIndex < 0 || asyncLoad->done) return;
	if (!asyncLoad->staging) {
		// Build into a hidden staging scene; activation waits for permission.
		const SceneEntry* entry = BuildEntry(asyncLoad->buildIndex);
		asyncLoad->staging = std::make_unique<Scene>(entry->name, asyncLoad->buildIndex);
		Scene* previousTarget = targetScene;
		// Objects created without a parent go to targetScene, so the builder fills the staging
		// scene and not the running one.
		targetScene = asyncLoad->staging.get();
		++suspendActivation;
		++sceneBuildDepth;
		SceneBuildContext ctx(*asyncLoad->staging);
		entry->build(ctx);
		--sceneBuildDepth;
		--suspendActivation;
		targetScene = previousTarget;
		asyncLoad->progress = 0.9f;
		// Activation takes at least one more RunLoads, even if it is already allowed.
		return;
	}
	if (!asyncLoad->allowSceneActivation) return;
	std::unique_ptr<Scene> staged = std::move(asyncLoad->staging);
	asyncLoad->progress = 1.0f;
	// Set before the swap, so callbacks run by it already see the load as finished.
	asyncLoad->done = true;
	UnloadAndBuild(std::move(staged), nullptr);
}

void Runtime::LoadSceneNow(std::string name, const SceneBuilder& build, int buildIndex) {
	UnloadAndBuild(std::make_unique<Scene>(std::move(name), buildIndex), &build);
}

void Runtime::UnloadAndBuild(std::unique_ptr<Scene> next, const SceneBuilder* build) {
	Scene& old = *activeScene;
	// Systems are told while the old scene is still the active one and its objects are alive.
	ForSystems([&](RuntimeSystem& s) { s.SceneUnloading(old); });
	// Objects made during the teardown land in the incoming scene.
	std::unique_ptr<Scene> outgoing = std::move(activeScene);
	activeScene = std::move(next);
	targetScene = activeScene.get();
	for (SceneObject* root : outgoing->RootObjects())
		MarkDestroyed(*root);
	// Runs the old OnDisable and OnDestroy calls before the new scene is built. The outgoing scene
	// has to outlive this, since FreeDestroyed reaches it through its objects.
	RunDestroys();
	// Invokes and routines of the old scene died with their owners; the lists prune lazily.
	if (build) {
		++suspendActivation;
		++sceneBuildDepth;
		SceneBuildContext ctx(*activeScene);
		(*build)(ctx);
		--sceneBuildDepth;
		--suspendActivation;
	}
	outgoing.reset();
	FinishLoad(*activeScene);
}

void Runtime::FinishLoad(Scene& scene) {
	++finishingLoad;
	// Systems see the complete scene before any of its components wake.
	ForSystems([&](RuntimeSystem& s) { s.SceneBuilt(scene); });
	scene.loaded = true;
	for (SceneObject* root : scene.RootObjects())
		ActivationBatch(*root);
	if (!firstLoadDone) {
		firstLoadDone = true;
		// Iterates over a copy, so a hook may register another one without breaking the loop.
		auto hooks = firstLoadHooks;
		for (auto& hook : hooks)
			hook();
	}
	// Listeners are called after the Awake and OnEnable passes of the new roots.
	sceneLoaded.Invoke(scene, LoadSceneMode::Single);
	--finishingLoad;
}

} // namespace Engine
