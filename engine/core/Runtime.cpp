#include "engine/core/Runtime.h"

#include <algorithm>
#include <iterator>
#include <unordered_set>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/util/Assert.h"
#include "engine/util/Culture.h"

namespace Engine {

namespace {
Runtime* current = nullptr;
constexpr int MaxFixedStepsPerFrame = 8;
}  // namespace

Runtime& Runtime::Current() {
	ENGINE_ASSERT(current, "no Engine::Runtime exists");
	return *current;
}

Runtime* Runtime::TryCurrent() { return current; }

Runtime::Runtime(RuntimeOptions opts) : options(std::move(opts)), previous(current), rng(options.seed) {
	ENGINE_ASSERT(options.fixedStep > 0, "fixed step must be positive");
	current = this;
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
	if (width > 0 && height > 0) {
		screenWidth = width;
		screenHeight = height;
	}
}

Runtime::~Runtime() {
	ForSystems([](RuntimeSystem& s) { s.Shutdown(); });
	inTeardown = true;
	// Tear the scenes down as a load would, so OnDisable/OnDestroy run once for everything.
	for (Scene* scene : {activeScene.get(), keptScene.get()})
		for (SceneObject* root : scene->RootObjects()) MarkDestroyed(*root);
	RunDestroys();
	for (auto& r : routines) Routine::DestroyChain(r.handle);
	routines.clear();
	for (auto& a : asyncResumes) a.handle.destroy();
	asyncResumes.clear();
	if (asyncLoad && asyncLoad->staging) asyncLoad->staging.reset();
	orderedSystems.clear();
	while (!systemOwnership.empty()) systemOwnership.pop_back();
	systems.clear();
	activeScene.reset();
	keptScene.reset();
	current = previous;
}

void Runtime::AddSystem(std::type_index type, std::unique_ptr<RuntimeSystem> system) {
	RuntimeSystem* raw = system.get();
	systemOwnership.push_back(std::move(system));
	systems[type] = raw;
	orderedSystems.push_back(raw);
	std::stable_sort(orderedSystems.begin(), orderedSystems.end(),
	                 [](const RuntimeSystem* a, const RuntimeSystem* b) { return a->order < b->order; });
}

// --- frames ------------------------------------------------------------------------------------

void Runtime::Step(float dt) {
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
	while (fixedAccumulator >= step && steps < MaxFixedStepsPerFrame) {
		fixedAccumulator -= step;
		++steps;
		RunFixedStep();
	}
	if (steps == MaxFixedStepsPerFrame && fixedAccumulator >= step)
		fixedAccumulator = std::fmod(fixedAccumulator, step);  // a long hitch drops time, not the game
	FlushStarts();

	ForEachLiveComponent([&](Component& c) { c.Update(deltaTime); });
	ForSystems([&](RuntimeSystem& s) { s.Update(deltaTime); });
	ForSystems([&](RuntimeSystem& s) { s.Navigation(deltaTime); });
	RunTimers();
	ForSystems([&](RuntimeSystem& s) { s.Tweens(deltaTime, unscaledDeltaTime); });
	ForEachLiveComponent([&](Component& c) { c.LateUpdate(deltaTime); });
	ForSystems([&](RuntimeSystem& s) { s.LateUpdate(deltaTime); });
	RunEndOfFrame();
	RunDestroys();
	RunLoads();
	ForSystems([](RuntimeSystem& s) { s.FrameEnd(); });
	ForSystems([](RuntimeSystem& s) { s.Render(); });
}

void Runtime::RunFrames(int frames, float dt) {
	for (int i = 0; i < frames; ++i) Step(dt);
}

void Runtime::RunSeconds(float seconds, float dt) {
	int frames = static_cast<int>(std::lround(seconds / dt));
	RunFrames(frames, dt);
}

void Runtime::SetTimeScale(float value) {
	CHECK_OR_RETURN(value >= 0, "Time scale must be >= 0");
	timeScale = value;
}

template <class F>
void Runtime::ForEachLiveComponent(F&& f) {
	std::vector<Component*> snapshot = components;
	for (Component* c : snapshot)
		if (c->IsAlive() && c->started && c->IsActiveAndEnabled()) f(*c);
}

void Runtime::FlushStarts() {
	while (!pendingStart.empty()) {
		std::vector<Component*> batch;
		batch.swap(pendingStart);
		for (Component* c : batch) {
			c->pendingStart = false;
			if (!c->IsAlive() || c->started) continue;
			if (!c->IsActiveAndEnabled()) continue;  // re-queued when it is enabled again
			c->started = true;
			c->Start();
		}
	}
}

void Runtime::RunFixedStep() {
	FlushStarts();
	inFixedStep = true;
	const float step = options.fixedStep;
	ForEachLiveComponent([&](Component& c) { c.FixedUpdate(step); });
	ForSystems([&](RuntimeSystem& s) { s.FixedStep(step); });
	inFixedStep = false;
}

void Runtime::RunTimers() {
	// Invokes: scaled time, at the earliest in the frame after the call, one call per frame.
	const size_t invokeCount = invokes.size();
	for (size_t i = 0; i < invokeCount && i < invokes.size(); ++i) {
		Invoke& inv = invokes[i];
		if (inv.cancelled || inv.madeFrame >= frameCount || scaledTime + 1e-9 < inv.due) continue;
		Component* owner = inv.owner.Get();
		if (!owner) {
			inv.cancelled = true;
			continue;
		}
		std::string method = inv.method;
		if (inv.period >= 0) {
			inv.due += inv.period > 0 ? inv.period : options.fixedStep;
		} else {
			inv.cancelled = true;
		}
		if (!owner->DispatchMessage(method, {}))
			Log::Warning("Invoke: " + std::string(owner->TypeName()) + " has no method " + method);
	}
	invokes.erase(std::remove_if(invokes.begin(), invokes.end(), [](const Invoke& i) { return i.cancelled; }),
	              invokes.end());

	// Async delays: real time, resumed on the main thread in the order they fall due.
	std::vector<AsyncResume> due;
	for (auto it = asyncResumes.begin(); it != asyncResumes.end();) {
		if (it->madeFrame < frameCount && realTime + 1e-9 >= it->due) {
			due.push_back(*it);
			it = asyncResumes.erase(it);
		} else {
			++it;
		}
	}
	std::stable_sort(due.begin(), due.end(), [](const AsyncResume& a, const AsyncResume& b) { return a.due < b.due; });
	for (auto& a : due) a.handle.resume();

	AdvanceRoutines(false);
	std::vector<Routine::Handle> finished;
	routines.erase(std::remove_if(routines.begin(), routines.end(),
	                              [&](const RoutineEntry& r) {
		                              if (r.stopped) finished.push_back(r.handle);
		                              return r.stopped;
	                              }),
	               routines.end());
	for (auto h : finished) Routine::DestroyChain(h);
}

void Runtime::RunEndOfFrame() { AdvanceRoutines(true); }

// Routines in start order; ones started meanwhile wait for the next pass. A resumed routine may
// start others (growing the list), so entries are re-read by index after each resume.
void Runtime::AdvanceRoutines(bool endOfFrame) {
	const size_t count = routines.size();
	for (size_t i = 0; i < count && i < routines.size(); ++i) {
		if (routines[i].stopped) continue;
		Component* owner = routines[i].owner.Get();
		if (!owner || !owner->GetObject().ActiveInHierarchy()) {
			routines[i].stopped = true;
			continue;
		}
		if (Routine::Advance(routines[i].handle, endOfFrame)) routines[i].stopped = true;
	}
}

// --- objects -----------------------------------------------------------------------------------

void Runtime::RegisterObject(Object& object) {
	uint32_t index;
	if (!freeSlots.empty()) {
		index = freeSlots.back();
		freeSlots.pop_back();
	} else {
		index = static_cast<uint32_t>(slots.size());
		slots.push_back({});
	}
	slots[index].object = &object;
	object.slot = index + 1;
	object.generation = slots[index].generation;
	object.creationId = nextCreationId++;
}

Object* Runtime::Resolve(uint32_t slot, uint32_t generation) const {
	if (slot == 0 || slot > slots.size()) return nullptr;
	const Slot& s = slots[slot - 1];
	return s.generation == generation ? s.object : nullptr;
}

SceneObject& Runtime::CreateObject(std::string name, Transform* parent) {
	Scene& scene = parent ? parent->GetObject().GetScene() : *targetScene;
	auto owned = std::unique_ptr<SceneObject>(new SceneObject(std::move(name), scene));
	SceneObject& object = *owned;
	object.fromSceneBuild = IsBuildingScene();
	scene.owned.push_back(std::move(owned));
	++suspendActivation;  // the Transform alone must not run a batch
	object.AddComponent<Transform>();
	--suspendActivation;
	if (parent) {
		object.transform->parent = parent;
		parent->children.push_back(object.transform);
	} else {
		scene.AddRoot(object);
	}
	if (!IsBuilding() && object.ActiveInHierarchy()) ActivationBatch(object);
	if (parent && !IsBuilding()) parent->NotifyChildrenChanged();
	return object;
}

Handle<SceneObject> Runtime::InstantiateAt(const Prefab& prefab, const std::optional<std::pair<Vec3, Quat>>& pose,
                                           Transform* parent) {
	CHECK_OR_RETURN_VALUE(prefab.IsValid(), {}, "Instantiate: prefab " + prefab.name + " has no builder");
	++suspendActivation;
	SceneObject& root = CreateObject(prefab.name + "(Clone)", parent);
	prefab.build(root);
	if (pose) root.GetTransform().SetPositionAndRotation(pose->first, pose->second);
	--suspendActivation;
	if (!IsBuilding() && root.ActiveInHierarchy()) ActivationBatch(root);
	if (parent && !IsBuilding()) parent->NotifyChildrenChanged();
	return root.GetHandle();
}

Handle<SceneObject> Runtime::Instantiate(const Prefab& prefab, Vec3 position, Quat rotation, Transform* parent) {
	return InstantiateAt(prefab, std::pair{position, rotation}, parent);
}

Handle<SceneObject> Runtime::Instantiate(const Prefab& prefab, Transform* parent) {
	return InstantiateAt(prefab, std::nullopt, parent);
}

void Runtime::OnComponentAttached(Component& c) {
	components.push_back(&c);
	if (IsBuilding() || !c.owner->ActiveInHierarchy()) return;
	c.awoken = true;
	c.Awake();
	if (c.IsAlive() && c.IsActiveAndEnabled() && !c.enabledCalled) CallEnable(c);
}

void Runtime::CallEnable(Component& c) {
	c.enabledCalled = true;
	if (!c.started && !c.pendingStart) {
		c.pendingStart = true;
		pendingStart.push_back(&c);
	}
	c.OnEnable();
}

void Runtime::CallDisable(Component& c) {
	c.enabledCalled = false;
	c.OnDisable();
}

void Runtime::CollectActive(SceneObject& root, std::vector<SceneObject*>& out) {
	if (!root.IsAlive() || !root.activeSelf) return;
	out.push_back(&root);
	for (Transform* child : std::vector<Transform*>(root.transform->children)) CollectActive(child->GetObject(), out);
}

void Runtime::ActivationBatch(SceneObject& root) {
	if (!root.ActiveInHierarchy()) return;
	std::vector<SceneObject*> objects;
	CollectActive(root, objects);
	// Pass 1: Awake of every component never awoken, even disabled ones.
	for (SceneObject* o : objects) {
		for (size_t i = 0; i < o->components.size(); ++i) {
			Component* c = o->components[i].get();
			if (!o->ActiveInHierarchy()) break;
			if (c->awoken || !c->IsAlive()) continue;
			c->awoken = true;
			c->Awake();
		}
	}
	// Pass 2: OnEnable of every enabled one; anything hidden meanwhile is skipped.
	for (SceneObject* o : objects) {
		for (size_t i = 0; i < o->components.size(); ++i) {
			Component* c = o->components[i].get();
			if (!c->awoken || c->enabledCalled || !c->IsActiveAndEnabled()) continue;
			CallEnable(*c);
		}
	}
}

void Runtime::DisableBelow(SceneObject& root) {
	if (!root.IsAlive()) return;
	for (size_t i = 0; i < root.components.size(); ++i) {
		Component* c = root.components[i].get();
		if (c->enabledCalled && !c->IsActiveAndEnabled()) CallDisable(*c);
	}
	for (Transform* child : std::vector<Transform*>(root.transform->children)) DisableBelow(child->GetObject());
}

void Runtime::RefreshActivation(SceneObject& root) {
	if (IsBuilding() || !root.IsAlive()) return;
	DisableBelow(root);
	if (root.ActiveInHierarchy()) ActivationBatch(root);
}

void Runtime::SetObjectActive(SceneObject& object, bool value) {
	if (object.activeSelf == value) return;
	object.activeSelf = value;
	RefreshActivation(object);
}

void Runtime::SetComponentEnabled(Component& c, bool value) {
	if (c.enabled == value) return;
	c.enabled = value;
	if (IsBuilding() || !c.IsAlive() || !c.owner->ActiveInHierarchy()) return;
	if (value) {
		if (!c.awoken) {
			c.awoken = true;
			c.Awake();
		}
		if (c.IsActiveAndEnabled() && !c.enabledCalled) CallEnable(c);
	} else if (c.enabledCalled) {
		CallDisable(c);
	}
}

void Runtime::MarkComponentDestroyed(Component& c) {
	if (!c.alive) return;
	c.alive = false;
	Slot& s = slots[c.slot - 1];
	s.object = nullptr;
	++s.generation;
	destroyQueue.push_back(&c);
	ForSystems([&](RuntimeSystem& sys) { sys.ObjectDestroyed(c); });
}

void Runtime::MarkDestroyed(SceneObject& object) {
	if (!object.alive) return;
	// Children first into the queue, so their OnDestroy runs before their parents'.
	for (Transform* child : object.transform->children) MarkDestroyed(child->GetObject());
	for (auto& c : object.components) MarkComponentDestroyed(*c);
	object.alive = false;
	Slot& s = slots[object.slot - 1];
	s.object = nullptr;
	++s.generation;
	destroyQueue.push_back(&object);
	ForSystems([&](RuntimeSystem& sys) { sys.ObjectDestroyed(object); });
}

void Runtime::Destroy(SceneObject& object, float delay) {
	if (!object.alive) return;
	if (delay > 0) {
		delayedDestroys.push_back({AnyHandle(&object), scaledTime + delay});
		return;
	}
	Transform* parent = object.transform->parent;
	MarkDestroyed(object);
	// Out of the parent's children at once; the parent hears of it in the destroy phase.
	object.transform->DetachFromParent();
	object.transform->parent = nullptr;
	if (parent) destroyedParents.push_back(Handle<Transform>(parent));
}

void Runtime::Destroy(Component& component, float delay) {
	if (!component.alive) return;
	if (dynamic_cast<Transform*>(&component)) {
		Log::Error("Destroy: a Transform cannot be removed from " + component.GetObject().Name());
		return;
	}
	if (delay > 0) {
		delayedDestroys.push_back({AnyHandle(&component), scaledTime + delay});
		return;
	}
	MarkComponentDestroyed(component);
}

void Runtime::RunDestroys() {
	// Delayed destroys that fell due (cancelled when the target died first).
	for (auto it = delayedDestroys.begin(); it != delayedDestroys.end();) {
		Object* target = it->delayed.Get();
		if (!target) {
			it = delayedDestroys.erase(it);
		} else if (scaledTime + 1e-9 >= it->due) {
			it = delayedDestroys.erase(it);
			if (auto* o = dynamic_cast<SceneObject*>(target))
				Destroy(*o);
			else if (auto* c = dynamic_cast<Component*>(target))
				Destroy(*c);
		} else {
			++it;
		}
	}
	while (!destroyQueue.empty()) {
		std::vector<Object*> batch;
		batch.swap(destroyQueue);
		// OnDisable of everything that was enabled, then OnDestroy, in destroy order.
		for (Object* o : batch)
			if (auto* c = dynamic_cast<Component*>(o))
				if (c->enabledCalled) CallDisable(*c);
		for (Object* o : batch)
			if (auto* c = dynamic_cast<Component*>(o))
				if (c->awoken) c->OnDestroy();
		std::vector<Handle<Transform>> parents;
		parents.swap(destroyedParents);
		for (auto& p : parents)
			if (Transform* t = p.Get()) t->NotifyChildrenChanged();
		FreeDestroyed(batch);
	}
}

void Runtime::FreeDestroyed(const std::vector<Object*>& batch) {
	std::vector<Component*> deadComponents;
	std::vector<SceneObject*> deadObjects;
	for (Object* o : batch) {
		if (auto* c = dynamic_cast<Component*>(o))
			deadComponents.push_back(c);
		else if (auto* so = dynamic_cast<SceneObject*>(o))
			deadObjects.push_back(so);
	}
	auto isDead = [](const Component* c) { return !c->alive; };
	components.erase(std::remove_if(components.begin(), components.end(), isDead), components.end());
	pendingStart.erase(std::remove_if(pendingStart.begin(), pendingStart.end(), isDead), pendingStart.end());
	// Components removed alone leave their object; the rest go with their object.
	for (Component* c : deadComponents) {
		SceneObject* owner = c->owner;
		if (owner->alive) {
			auto& list = owner->components;
			auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
			freeSlots.push_back(c->slot - 1);
			if (it != list.end()) list.erase(it);
		}
	}
	// One sweep per scene rather than a search per object, so tearing down a big scene stays linear.
	std::vector<Scene*> scenes;
	for (SceneObject* o : deadObjects) {
		for (auto& c : o->components) freeSlots.push_back(c->slot - 1);
		freeSlots.push_back(o->slot - 1);
		if (std::find(scenes.begin(), scenes.end(), o->scene) == scenes.end()) scenes.push_back(o->scene);
	}
	// Only this batch: objects destroyed by its OnDestroy calls wait for their own turn.
	std::unordered_set<const SceneObject*> batchSet(deadObjects.begin(), deadObjects.end());
	std::vector<std::unique_ptr<SceneObject>> doomed;
	for (Scene* scene : scenes) {
		std::erase_if(scene->roots, [&](const SceneObject* r) { return batchSet.count(r) > 0; });
		auto& owned = scene->owned;
		auto keep = std::stable_partition(owned.begin(), owned.end(), [&](const auto& p) { return batchSet.count(p.get()) == 0; });
		std::move(keep, owned.end(), std::back_inserter(doomed));
		owned.erase(keep, owned.end());
	}
	for (auto& o : doomed) o->components.clear();
}

void Runtime::KeepAcrossLoads(SceneObject& object) {
	if (object.transform->parent) {
		Log::Warning("KeepAcrossLoads only works for root objects: " + object.Name());
		return;
	}
	if (object.scene == keptScene.get()) return;
	Scene& from = *object.scene;
	from.RemoveRoot(object);
	keptScene->AddRoot(object);
	MoveToScene(object, *keptScene);
}

void Runtime::MoveToScene(SceneObject& root, Scene& scene) {
	Scene& from = *root.scene;
	if (&from == &scene) return;
	std::vector<SceneObject*> subtree;
	std::function<void(SceneObject&)> collect = [&](SceneObject& o) {
		subtree.push_back(&o);
		for (Transform* c : o.transform->children) collect(c->GetObject());
	};
	collect(root);
	for (SceneObject* o : subtree) {
		auto it = std::find_if(from.owned.begin(), from.owned.end(), [o](const auto& p) { return p.get() == o; });
		if (it != from.owned.end()) {
			scene.owned.push_back(std::move(*it));
			from.owned.erase(it);
		}
		o->scene = &scene;
	}
}

void Runtime::VisitObjects(bool includeInactive, const std::function<bool(SceneObject&)>& visit) {
	std::function<bool(SceneObject&)> walk = [&](SceneObject& o) {
		if (!o.IsAlive()) return true;
		if (!includeInactive && !o.activeSelf) return true;
		if (!visit(o)) return false;
		for (Transform* c : std::vector<Transform*>(o.transform->children))
			if (!walk(c->GetObject())) return false;
		return true;
	};
	for (Scene* scene : {activeScene.get(), keptScene.get()})
		for (SceneObject* root : scene->RootObjects())
			if (!walk(*root)) return;
}

SceneObject* Runtime::FindObjectByName(std::string_view name) {
	SceneObject* found = nullptr;
	VisitObjects(false, [&](SceneObject& o) {
		if (o.Name() == name) found = &o;
		return found == nullptr;
	});
	return found;
}

std::vector<SceneObject*> Runtime::FindObjectsWithTag(std::string_view tag) {
	std::vector<SceneObject*> out;
	VisitObjects(false, [&](SceneObject& o) {
		if (o.CompareTag(tag)) out.push_back(&o);
		return true;
	});
	return out;
}

// --- invokes, routines, async ----------------------------------------------------------------

void Runtime::ScheduleInvoke(Component& owner, std::string method, float delay, float period) {
	invokes.push_back({Handle<Component>(&owner), std::move(method), scaledTime + std::max(0.0f, delay), period, frameCount});
}

void Runtime::CancelInvokes(const Component& owner, std::string_view method) {
	Handle<Component> h(&owner);
	for (auto& i : invokes)
		if (i.owner == h && (method.empty() || i.method == method)) i.cancelled = true;
}

bool Runtime::HasInvoke(const Component& owner, std::string_view method) const {
	Handle<Component> h(&owner);
	for (const auto& i : invokes)
		if (!i.cancelled && i.owner == h && (method.empty() || i.method == method)) return true;
	return false;
}

RoutineHandle Runtime::StartRoutine(Component& owner, Routine routine) {
	if (!owner.IsAlive() || !owner.GetObject().ActiveInHierarchy()) {
		Log::Warning("Coroutine couldn't be started because the game object '" + owner.GetObject().Name() +
		             "' is inactive!");
		return {};
	}
	if (routine.Done()) return {};
	uint64_t id = nextRoutineId++;
	routines.push_back({id, Handle<Component>(&owner), routine.Release()});
	return {id};
}

void Runtime::StopRoutine(RoutineHandle handle) {
	for (auto& r : routines)
		if (r.id == handle.id) r.stopped = true;
}

void Runtime::StopRoutines(const Component& owner) {
	Handle<Component> h(&owner);
	for (auto& r : routines)
		if (r.owner == h) r.stopped = true;
}

bool Runtime::IsRoutineRunning(RoutineHandle handle) const {
	for (const auto& r : routines)
		if (r.id == handle.id) return !r.stopped;
	return false;
}

void Runtime::ScheduleAsyncResume(std::coroutine_handle<> h, double realSeconds) {
	asyncResumes.push_back({h, realTime + realSeconds, frameCount});
}

// --- scenes --------------------------------------------------------------------------------------

const SceneEntry* Runtime::BuildEntry(int index) const {
	if (index < 0 || index >= SceneCount()) return nullptr;
	return &options.buildList[static_cast<size_t>(index)];
}

int Runtime::BuildIndexOf(std::string_view name) const {
	for (size_t i = 0; i < options.buildList.size(); ++i)
		if (options.buildList[i].name == name) return static_cast<int>(i);
	return -1;
}

void Runtime::LoadScene(int buildIndex) {
	CHECK_OR_RETURN(BuildEntry(buildIndex), "Scene with build index " + std::to_string(buildIndex) +
	                                            " couldn't be loaded because it is not in the build list");
	requestedLoad = buildIndex;
}

void Runtime::LoadScene(std::string_view name) {
	int index = BuildIndexOf(name);
	CHECK_OR_RETURN(index >= 0, "Scene '" + std::string(name) + "' couldn't be loaded because it is not in the build list");
	requestedLoad = index;
}

AsyncLoad& Runtime::LoadSceneAsync(int buildIndex) {
	asyncLoad = std::make_unique<AsyncLoad>();
	asyncLoad->buildIndex = buildIndex;
	if (!BuildEntry(buildIndex)) {
		Log::Error("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded asynchronously");
		asyncLoad->buildIndex = -1;
	}
	return *asyncLoad;
}

void Runtime::AfterFirstSceneLoad(std::function<void()> hook) { firstLoadHooks.push_back(std::move(hook)); }

void Runtime::RunLoads() {
	if (requestedLoad) {
		int index = *requestedLoad;
		requestedLoad.reset();
		if (asyncLoad) asyncLoad.reset();  // a plain load discards a held background load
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
		targetScene = asyncLoad->staging.get();
		++suspendActivation;
		++sceneBuildDepth;
		SceneBuildContext ctx(*asyncLoad->staging);
		entry->build(ctx);
		--sceneBuildDepth;
		--suspendActivation;
		targetScene = previousTarget;
		asyncLoad->progress = 0.9f;
		return;
	}
	if (!asyncLoad->allowSceneActivation) return;
	std::unique_ptr<Scene> staged = std::move(asyncLoad->staging);
	asyncLoad->progress = 1.0f;
	asyncLoad->done = true;
	UnloadAndBuild(std::move(staged), nullptr);
}

void Runtime::LoadSceneNow(std::string name, const SceneBuilder& build, int buildIndex) {
	UnloadAndBuild(std::make_unique<Scene>(std::move(name), buildIndex), &build);
}

void Runtime::UnloadAndBuild(std::unique_ptr<Scene> next, const SceneBuilder* build) {
	Scene& old = *activeScene;
	ForSystems([&](RuntimeSystem& s) { s.SceneUnloading(old); });
	// Objects made during the teardown land in the incoming scene.
	std::unique_ptr<Scene> outgoing = std::move(activeScene);
	activeScene = std::move(next);
	targetScene = activeScene.get();
	for (SceneObject* root : outgoing->RootObjects()) MarkDestroyed(*root);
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
	ForSystems([&](RuntimeSystem& s) { s.SceneBuilt(scene); });
	scene.loaded = true;
	for (SceneObject* root : scene.RootObjects()) ActivationBatch(*root);
	if (!firstLoadDone) {
		firstLoadDone = true;
		auto hooks = firstLoadHooks;
		for (auto& hook : hooks) hook();
	}
	sceneLoaded.Invoke(scene, LoadSceneMode::Single);
}

void Runtime::ApplicationPause(bool paused) {
	if (paused == applicationPaused) return;  // focus lost, then minimised, is one pause
	applicationPaused = paused;
	ForEachLiveComponent([&](Component& c) { ComponentHooks::ApplicationPause(c, paused); });
	ForSystems([&](RuntimeSystem& s) { s.ApplicationPause(paused); });
}

// --- free functions --------------------------------------------------------------------------

SceneObject& CreateObject(std::string name, Transform* parent) { return Runtime::Current().CreateObject(std::move(name), parent); }
Handle<SceneObject> Instantiate(const Prefab& prefab, Vec3 position, Quat rotation, Transform* parent) {
	return Runtime::Current().Instantiate(prefab, position, rotation, parent);
}
Handle<SceneObject> Instantiate(const Prefab& prefab, Transform* parent) { return Runtime::Current().Instantiate(prefab, parent); }
void Destroy(SceneObject& object, float delay) { Runtime::Current().Destroy(object, delay); }
void Destroy(Component& component, float delay) { Runtime::Current().Destroy(component, delay); }
void Destroy(Handle<SceneObject> object, float delay) {
	if (SceneObject* o = object.Get()) Runtime::Current().Destroy(*o, delay);
}
void KeepAcrossLoads(SceneObject& object) { Runtime::Current().KeepAcrossLoads(object); }

// --- facades ---------------------------------------------------------------------------------

namespace Time {
float DeltaTime() { return Runtime::Current().DeltaTime(); }
float UnscaledDeltaTime() { return Runtime::Current().UnscaledDeltaTime(); }
float FixedDeltaTime() { return Runtime::Current().FixedDeltaTime(); }
float TimeSinceStart() { return static_cast<float>(Runtime::Current().ScaledTime()); }
float UnscaledTime() { return static_cast<float>(Runtime::Current().UnscaledTime()); }
double RealtimeSinceStartup() { return Runtime::Current().RealTime(); }
float TimeScale() { return Runtime::Current().TimeScale(); }
void SetTimeScale(float value) { Runtime::Current().SetTimeScale(value); }
uint64_t FrameCount() { return Runtime::Current().FrameCount(); }
}  // namespace Time

namespace Random {
void InitState(uint32_t seed) { Runtime::Current().Random().InitState(seed); }
int Range(int min, int maxExclusive) { return Runtime::Current().Random().Range(min, maxExclusive); }
float Range(float min, float maxInclusive) { return Runtime::Current().Random().Range(min, maxInclusive); }
float Value() { return Runtime::Current().Random().Value(); }
Vec2 InsideUnitCircle() {
	auto v = Runtime::Current().Random().InsideUnitCircle();
	return {v.x, v.y};
}
Vec3 InsideUnitSphere() {
	auto v = Runtime::Current().Random().InsideUnitSphere();
	return {v.x, v.y, v.z};
}
Vec3 OnUnitSphere() {
	auto v = Runtime::Current().Random().OnUnitSphere();
	return {v.x, v.y, v.z};
}
}  // namespace Random

}  // namespace Engine
