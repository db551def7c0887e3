#pragma once
// The engine's context: owns scenes, objects, clocks, the random generator, timers and routines,
// and every module's system. One Runtime exists at a time (tests build their own; destroying it
// tears everything down), reached through Runtime::Current() by the static facades.
//
// A frame, Step(dt):
//   0 frame start     systems' FrameStart
//   1 input           systems' Input
//   2 clocks          unscaled += dt; scaled += dt × timeScale; fixed accumulator += dt × timeScale
//   3 start flush     Start of components pending start
//   4 fixed steps     while accumulated (at most 8): start flush, FixedUpdate, systems' FixedStep
//                     (bodies, overlaps, trigger Exit → Enter → Stay)
//   5 start flush
//   6 Update          Update(dt); systems' Update (graph owners tick in their own Update)
//   7 navigation      systems' Navigation
//   8 timers          invokes (scaled), Async delays (real), routines (start order)
//   9 tweens          systems' Tweens
//  10 LateUpdate      LateUpdate(dt), then systems' LateUpdate (the camera brain)
//  11 end of frame    routines waiting for the end of the frame
//  12 destroy         OnDisable, OnDestroy, parents' children-changed, memory freed
//  13 load            the last requested scene load or async activation
//  14 frame end       systems' FrameEnd (what the frame changed is written before it is shown)
//  15 render          systems' Render
// Each phase walks a snapshot: what a phase creates takes part from that phase's next pass.

#include <coroutine>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/Scene.h"
#include "engine/util/Rng.h"

namespace Engine {

enum class Backend { Headless, Real };
enum class LoadSceneMode { Single, Additive };

struct RuntimeOptions {
	Backend backend = Backend::Headless;
	uint64_t seed = 1;
	std::string culture = "en-US";
	std::string dataDir; // empty: in-memory preferences and records (tests)
	int screenWidth = 540;
	int screenHeight = 1170;
	float fixedStep = 0.02f; // seconds, > 0
	std::vector<SceneEntry> buildList;
};

// A module's per-runtime state and its share of the frame. Made on first use by Runtime::Get<T>()
// and torn down with the runtime, in reverse order of creation.
class RuntimeSystem {
public:
	virtual ~RuntimeSystem() = default;
	virtual void FrameStart() {}
	virtual void Input() {}
	virtual void FixedStep(float /*step*/) {}
	virtual void Update(float /*dt*/) {}
	virtual void Navigation(float /*dt*/) {}
	virtual void Tweens(float /*dt*/, float /*unscaledDt*/) {}
	virtual void LateUpdate(float /*dt*/) {}
	virtual void FrameEnd() {}
	virtual void Render() {}
	// Scene loading: after the builder, before any record or Awake (the navigation bake; records).
	virtual void SceneBuilt(Scene&) {}
	// Before the old scene's objects are torn down (the save system collects records).
	virtual void SceneUnloading(Scene&) {}
	// When a component is added to an object (before its Awake), and at the moment an object or
	// component is destroyed (handles already null).
	virtual void ComponentAttached(Component&) {}
	virtual void ObjectDestroyed(Object&) {}
	// Before the runtime tears down, while every scene is still alive (a last save).
	virtual void Shutdown() {}
	// When the application is paused or resumed, after the components heard it (a save on pause).
	virtual void ApplicationPause(bool /*paused*/) {}
	int order = 0; // lower runs first within a phase
};

class AsyncLoad {
public:
	float Progress() const { return progress; }
	bool IsDone() const { return done; }
	bool allowSceneActivation = true;

private:
	friend class Runtime;
	float progress = 0.0f;
	bool done = false;
	int buildIndex = -1;
	std::unique_ptr<Scene> staging;
};

class Runtime {
public:
	explicit Runtime(RuntimeOptions options = {});
	~Runtime();
	Runtime(const Runtime&) = delete;
	Runtime& operator=(const Runtime&) = delete;

	static Runtime& Current(); // asserts that one exists
	static Runtime* TryCurrent();
	const RuntimeOptions& Options() const { return options; }

	template <class T> T& Get() {
		auto it = systems.find(std::type_index(typeid(T)));
		if (it != systems.end()) return static_cast<T&>(*it->second);
		auto owned = std::make_unique<T>();
		T& ref = *owned;
		AddSystem(std::type_index(typeid(T)), std::move(owned));
		return ref;
	}
	template <class T> T* Find() {
		auto it = systems.find(std::type_index(typeid(T)));
		return it == systems.end() ? nullptr : static_cast<T*>(it->second);
	}

	// --- frames --------------------------------------------------------------------------
	void Step(float dt);
	void RunFrames(int frames, float dt = 0.02f);
	void RunSeconds(float seconds, float dt = 0.02f);
	uint64_t FrameCount() const { return frameCount; }

	// --- clocks --------------------------------------------------------------------------
	float DeltaTime() const { return inFixedStep ? options.fixedStep : deltaTime; }
	float UnscaledDeltaTime() const { return unscaledDeltaTime; }
	float FixedDeltaTime() const { return options.fixedStep; }
	double ScaledTime() const { return scaledTime; }
	double UnscaledTime() const { return unscaledTime; }
	double RealTime() const { return realTime; }
	float TimeScale() const { return timeScale; }
	void SetTimeScale(float value);
	bool InFixedStep() const { return inFixedStep; }

	Rng& Random() { return rng; }

	// --- objects -------------------------------------------------------------------------
	SceneObject& CreateObject(std::string name, Transform* parent = nullptr);
	Handle<SceneObject> Instantiate(const Prefab& prefab, Vec3 position, Quat rotation,
	                                Transform* parent = nullptr);
	Handle<SceneObject> Instantiate(const Prefab& prefab, Transform* parent = nullptr);
	void Destroy(SceneObject& object, float delay = 0.0f);
	void Destroy(Component& component, float delay = 0.0f);
	void KeepAcrossLoads(SceneObject& object);
	Object* Resolve(uint32_t slot, uint32_t generation) const { return registry.Resolve(slot, generation); }

	// Finds: active scene roots in sibling order, pre-order, then kept roots; derived types count.
	template <class T> T* FindFirstObjectOfType() {
		T* found = nullptr;
		WalkObjects(false, [&](SceneObject& o) {
			found = o.GetComponent<T>();
			return found == nullptr;
		});
		return found;
	}
	template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
		std::vector<T*> out;
		WalkObjects(includeInactive, [&](SceneObject& o) {
			for (const auto& c : o.Components())
				if (c->IsAlive())
					if (T* t = Component::As<T>(*c)) out.push_back(t);
			return true;
		});
		return out;
	}
	SceneObject* FindObjectByName(std::string_view name);
	std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag);
	// Visits live objects; the visitor returns false to stop.
	void VisitObjects(bool includeInactive, const std::function<bool(SceneObject&)>& visit);

	// --- scenes --------------------------------------------------------------------------
	Scene& ActiveScene() { return *activeScene; }
	Scene& KeptScene() { return *keptScene; }
	int SceneCount() const { return static_cast<int>(options.buildList.size()); }
	const SceneEntry* BuildEntry(int index) const;
	int BuildIndexOf(std::string_view name) const; // -1 when absent
	// Loads take effect at the end of the frame (phase 13); a later request replaces an earlier one.
	void LoadScene(int buildIndex);
	void LoadScene(std::string_view name);
	AsyncLoad& LoadSceneAsync(int buildIndex);
	// Loads a scene from a builder outside the build list, at once (tests, tools).
	void LoadSceneNow(std::string name, const SceneBuilder& build, int buildIndex = -1);
	Event<Scene&, LoadSceneMode> sceneLoaded;
	// Runs once per runtime after the first scene's activation batch, before its sceneLoaded.
	void AfterFirstSceneLoad(std::function<void()> hook);

	// --- screen --------------------------------------------------------------------------------
	int ScreenWidth() const { return screenWidth; } // pixels of the drawable area
	int ScreenHeight() const { return screenHeight; }
	void SetScreenSize(int width, int height);

	// --- application -------------------------------------------------------------------------
	// The window lost focus or was minimised (true), or is back (false): raises OnApplicationPause
	// on every component, then the systems' hook, once per change. While paused, frames still run
	// (events, drawing) but no clock moves.
	void ApplicationPause(bool paused);
	bool ApplicationPaused() const { return applicationPaused; }
	void Quit() { quitRequested = true; }
	bool QuitRequested() const { return quitRequested; }

	// --- invokes and routines (used by Component) -------------------------------------------
	void ScheduleInvoke(Component& owner, std::string method, float delay, float period);
	void CancelInvokes(const Component& owner, std::string_view method); // "" cancels all
	bool HasInvoke(const Component& owner, std::string_view method) const;
	RoutineHandle StartRoutine(Component& owner, Routine routine);
	void StopRoutine(RoutineHandle handle);
	void StopRoutines(const Component& owner);
	bool IsRoutineRunning(RoutineHandle handle) const;
	void ScheduleAsyncResume(std::coroutine_handle<> h, double realSeconds);

	// --- internal hooks for SceneObject and Component ----------------------------------------
	void OnComponentAttached(Component& component);
	void SetObjectActive(SceneObject& object, bool value);
	void SetComponentEnabled(Component& component, bool value);
	void RegisterObject(Object& object);
	bool IsBuilding() const { return suspendActivation > 0; }
	// True only while a scene builder runs (not during a plain Instantiate).
	bool IsBuildingScene() const { return sceneBuildDepth > 0; }
	// True while a built scene comes up: the systems' SceneBuilt, its objects' Awake and OnEnable,
	// and the sceneLoaded listeners.
	bool IsFinishingLoad() const { return finishingLoad > 0; }
	// Runs OnEnable/OnDisable (and first Awakes) below `root` wherever the active-and-enabled
	// state no longer matches what the components were last told.
	void RefreshActivation(SceneObject& root);
	void MoveToScene(SceneObject& root, Scene& scene);

private:
	// VisitObjects for the finds, whose visitors only read: each object's children are walked
	// where they are instead of copied first, and the visitor is called without a std::function.
	template <class F> void WalkObjects(bool includeInactive, F&& visit) {
		for (Scene* scene : {activeScene.get(), keptScene.get()})
			for (SceneObject* root : scene->RootObjects())
				if (!WalkTree(*root, includeInactive, visit)) return;
	}
	template <class F> static bool WalkTree(SceneObject& o, bool includeInactive, F& visit) {
		if (!o.IsAlive() || (!includeInactive && !o.ActiveSelf())) return true;
		if (!visit(o)) return false;
		for (Transform* child : o.GetTransform().Children())
			if (!WalkTree(child->GetObject(), includeInactive, visit)) return false;
		return true;
	}

	struct Invoke {
		Handle<Component> owner;
		std::string method;
		double due;
		float period; // < 0: once
		uint64_t madeFrame;
		bool cancelled = false;
	};
	struct RoutineEntry {
		uint64_t id;
		Handle<Component> owner;
		Routine::Handle handle;
		bool stopped = false;
	};
	struct AsyncResume {
		std::coroutine_handle<> handle;
		double due;
		uint64_t madeFrame;
	};
	struct PendingDestroy {
		Handle<Object> delayed; // for delayed destroys: the target (may die first)
		double due;
	};

	void AddSystem(std::type_index type, std::unique_ptr<RuntimeSystem> system);
	// Copies for walks that must not see their list change under them. A walk takes a kept buffer
	// and gives it back, so once every nesting depth has run a frame, walking copies without
	// allocating; a walk started inside another (a component attached during an Update) takes its own.
	template <class T> struct SnapshotBuffers {
		std::vector<std::vector<T>> spare;
		std::vector<T> Take(const std::vector<T>& from) {
			std::vector<T> out;
			if (!spare.empty()) {
				out = std::move(spare.back());
				spare.pop_back();
			}
			out.assign(from.begin(), from.end());
			return out;
		}
		void Give(std::vector<T>&& used) {
			used.clear();
			spare.push_back(std::move(used));
		}
	};

	template <class F> void ForSystems(F&& f) {
		// A snapshot: a system made during a phase (a collider's first OnEnable inside a tween
		// callback, a save in Shutdown) joins from the next phase instead of invalidating this walk.
		std::vector<RuntimeSystem*> snapshot = systemSnapshots.Take(orderedSystems);
		for (RuntimeSystem* s : snapshot)
			f(*s);
		systemSnapshots.Give(std::move(snapshot));
	}

	void FlushStarts();
	void RunFixedStep();
	void RunTimers();
	void RunEndOfFrame();
	void AdvanceRoutines(bool endOfFrame);
	Handle<SceneObject> InstantiateAt(const Prefab& prefab, const std::optional<std::pair<Vec3, Quat>>& pose,
	                                  Transform* parent);
	void RunDestroys();
	void RunLoads();
	template <class F> void ForEachLiveComponent(const std::vector<Component*>& list, F&& f);

	void ActivationBatch(SceneObject& root);
	void CollectActive(SceneObject& root, std::vector<SceneObject*>& out);
	void DisableBelow(SceneObject& root);
	void CallEnable(Component& c);
	void CallDisable(Component& c);
	void MarkDestroyed(SceneObject& object);
	void MarkComponentDestroyed(Component& component);
	void UnloadAndBuild(std::unique_ptr<Scene> next, const SceneBuilder* build);
	void FinishLoad(Scene& scene);
	void FreeDestroyed(const std::vector<Object*>& batch);

	RuntimeOptions options;
	Runtime* previous = nullptr;

	std::unordered_map<std::type_index, RuntimeSystem*> systems; // owned by systemOwnership
	SnapshotBuffers<RuntimeSystem*> systemSnapshots;
	SnapshotBuffers<Component*> componentSnapshots;
	std::vector<RuntimeSystem*> orderedSystems;
	std::vector<std::unique_ptr<RuntimeSystem>> systemOwnership; // creation order, for teardown

	ObjectRegistry registry; // slots of every object, live or dying

	std::unique_ptr<Scene> activeScene;
	std::unique_ptr<Scene> keptScene;
	Scene* targetScene = nullptr; // where new root objects go (a staging scene while building one)
	std::vector<Handle<Transform>> destroyedParents;
	std::vector<Component*> components; // live and dying, creation order
	// The same, only those whose type overrides the hook, so a frame walks no idle component.
	std::vector<Component*> updaters, fixedUpdaters, lateUpdaters;
	std::vector<Component*> pendingStart;
	std::vector<Object*> destroyQueue; // destroyed this frame, in destroy order
	std::vector<PendingDestroy> delayedDestroys;
	std::vector<Invoke> invokes;
	std::vector<RoutineEntry> routines;
	std::vector<AsyncResume> asyncResumes;
	std::vector<std::function<void()>> firstLoadHooks;
	bool firstLoadDone = false;
	uint64_t nextRoutineId = 1;
	int suspendActivation = 0;
	int sceneBuildDepth = 0;
	int finishingLoad = 0;

	std::optional<int> requestedLoad;
	std::unique_ptr<AsyncLoad> asyncLoad;

	Rng rng;
	uint64_t frameCount = 0;
	float deltaTime = 0, unscaledDeltaTime = 0, timeScale = 1;
	double scaledTime = 0, unscaledTime = 0, realTime = 0, fixedAccumulator = 0;
	bool inFixedStep = false;
	bool inTeardown = false;
	bool quitRequested = false;
	bool applicationPaused = false;
	int screenWidth = 0, screenHeight = 0;
};

// Free functions for the calls game code makes everywhere.
SceneObject& CreateObject(std::string name, Transform* parent = nullptr);
Handle<SceneObject> Instantiate(const Prefab& prefab, Vec3 position, Quat rotation,
                                Transform* parent = nullptr);
Handle<SceneObject> Instantiate(const Prefab& prefab, Transform* parent = nullptr);
void Destroy(SceneObject& object, float delay = 0.0f);
void Destroy(Component& component, float delay = 0.0f);
void Destroy(Handle<SceneObject> object, float delay = 0.0f); // ignored when already gone
void KeepAcrossLoads(SceneObject& object);
template <class T> T* FindFirstObjectOfType() {
	return Runtime::Current().FindFirstObjectOfType<T>();
}
template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
	return Runtime::Current().FindObjectsOfType<T>(includeInactive);
}

} // namespace Engine
