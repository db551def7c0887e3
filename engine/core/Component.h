#pragma once
// Base of every behaviour on a SceneObject; hooks are no-ops by default. Each frame: fixed steps
// (FixedUpdate, physics, trigger hooks), Update, navigation, invokes and routines, tweens,
// LateUpdate, then the frame's destructions and scene loads. Each kind runs in creation order.
//   Awake        once, on the object's first activation, even if the component is disabled
//   OnEnable     each time it becomes active and enabled (OnDisable: the reverse)
//   Start        once, before its first FixedUpdate, Update or trigger callback
//   OnTrigger…   after each physics step, from the sorted change in overlaps; no Exit when the
//                other side is destroyed, disabled or hidden
//   OnDestroy    at the end of the frame of Destroy (handles read null at once); linked timers,
//                invokes, routines and tweens are already gone

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Messages.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Engine {

class Collider;
class SceneObject;
class Transform;
struct Collision;

class Component : public Object {
public:
	~Component() override = default;

	SceneObject& Object() const { return *owner; }
	SceneObject& GetObject() const { return *owner; }
	Transform& GetTransform() const;
	bool Enabled() const { return enabled; }
	void SetEnabled(bool value);
	inline bool IsActiveAndEnabled() const; // in SceneObject.h, which knows the object
	bool HasStarted() const { return started; }

	template <class T> T* GetComponent() const;
	bool CompareTag(std::string_view tag) const;

	// Calls by name through this class's message table, after `delay` seconds of scaled time (0:
	// next frame), or repeatedly at first + k × period. They survive disabling and hiding and end
	// with the component or CancelInvoke.
	void Invoke(std::string_view method, float delay);
	void InvokeRepeating(std::string_view method, float first, float period);
	void CancelInvoke();
	void CancelInvoke(std::string_view method);
	bool IsInvoking(std::string_view method) const;
	bool IsInvoking() const;

	// Timed routines owned by this component: they end, without resuming, when its object becomes
	// inactive in hierarchy or it dies. Starting one on an inactive object is refused with a log line.
	RoutineHandle StartRoutine(Routine routine);
	void StopRoutine(RoutineHandle routine);
	void StopAllRoutines();

	// Answers a call by name; tables written with ENGINE_MESSAGES extend it. True when handled.
	virtual bool DispatchMessage(std::string_view name, const MessageArg& arg);

protected:
	Component() = default;

	virtual void Awake() {}
	virtual void OnEnable() {}
	virtual void OnDisable() {}
	virtual void Start() {}
	virtual void Update(float /*deltaTime*/) {} // scaled seconds
	virtual void FixedUpdate(float /*stepTime*/) {}
	virtual void LateUpdate(float /*deltaTime*/) {}
	virtual void OnTriggerEnter(Collider&) {}
	virtual void OnTriggerStay(Collider&, float /*stepTime*/) {}
	virtual void OnTriggerExit(Collider&) {}
	virtual void OnCollisionEnter(const Collision&) {}
	virtual void OnCollisionExit(const Collision&) {}
	virtual void OnTransformChildrenChanged() {}
	virtual void OnDestroy() {}
	virtual void OnApplicationPause(bool /*paused*/) {}
	virtual void OnApplicationQuit() {}

public:
	// Called by scene builders after construction, and by tests; never by the frame.
	virtual void OnValidate() {}

	// The per-frame hooks a component type overrides (a bit each), worked out when it is added, so
	// the frame calls only the components that do something in a phase.
	enum FrameHook : unsigned char {
		UpdateHook = 1,
		FixedUpdateHook = 2,
		LateUpdateHook = 4,
		AllFrameHooks = 7
	};
	template <class T> static constexpr unsigned char FrameHooksOf();

	// `c` as a T (a component type or an interface), null when it is not one. Finds ask this of
	// every component they pass, most of them not what is looked for, and a failed dynamic_cast
	// walks the whole class tree comparing type names; so the answer is worked out once per
	// concrete type and kept, and later asks of that type cost an index.
	template <class T> static T* As(Component& c);
	template <class T> static const T* As(const Component& c) { return As<T>(const_cast<Component&>(c)); }

private:
	friend class Runtime;
	friend class SceneObject;
	friend class ComponentHooks;
	// A number for each concrete component type, handed out as types are first added; 0 is a type
	// never added through AddComponent, which As answers by dynamic_cast each time.
	template <class T> static uint32_t ConcreteTypeOf() {
		static const uint32_t type = ++concreteTypes;
		return type;
	}
	static inline uint32_t concreteTypes = 0;
	enum class IsA : signed char { Unknown, No, Yes };
	template <class T> static std::vector<IsA>& KnownAnswers() {
		static std::vector<IsA> answers; // by concrete type
		return answers;
	}

	SceneObject* owner = nullptr; // outlives its components
	uint32_t concreteType = 0;
	unsigned char frameHooks = AllFrameHooks;
	bool enabled = true;
	bool awoken = false;
	bool started = false;
	bool pendingStart = false;
	bool enabledCalled = false; // OnEnable ran without a matching OnDisable yet
};

// Asked from inside Component, so a hook T inherits untouched is visible through it. A hook T
// overrides out of reach (private) or overloads cannot be told apart and counts as overridden.
template <class T> constexpr unsigned char Component::FrameHooksOf() {
	using Hook = void (Component::*)(float);
	unsigned char hooks = AllFrameHooks;
	if constexpr (requires { &T::Update; })
		if constexpr (std::is_same_v<decltype(&T::Update), Hook>)
			hooks = static_cast<unsigned char>(hooks & ~UpdateHook);
	if constexpr (requires { &T::FixedUpdate; })
		if constexpr (std::is_same_v<decltype(&T::FixedUpdate), Hook>)
			hooks = static_cast<unsigned char>(hooks & ~FixedUpdateHook);
	if constexpr (requires { &T::LateUpdate; })
		if constexpr (std::is_same_v<decltype(&T::LateUpdate), Hook>)
			hooks = static_cast<unsigned char>(hooks & ~LateUpdateHook);
	return hooks;
}

template <class T> T* Component::As(Component& c) {
	if constexpr (std::is_base_of_v<T, Component>) {
		return &c; // every component is one
	} else {
		if (c.concreteType == 0) return dynamic_cast<T*>(&c);
		std::vector<IsA>& known = KnownAnswers<T>();
		if (c.concreteType >= known.size()) known.resize(c.concreteType + 1, IsA::Unknown);
		IsA& answer = known[c.concreteType];
		if (answer == IsA::Unknown) answer = dynamic_cast<T*>(&c) ? IsA::Yes : IsA::No;
		if (answer == IsA::No) return nullptr;
		if constexpr (std::is_base_of_v<Component, T>)
			return static_cast<T*>(&c);
		else
			return dynamic_cast<T*>(&c); // an interface beside Component: the cross-cast finds its place
	}
}

// Lets engine modules (physics, UI, navigation) call the protected hooks.
class ComponentHooks {
public:
	static void TriggerEnter(Component& c, Collider& other) { c.OnTriggerEnter(other); }
	static void TriggerStay(Component& c, Collider& other, float step) { c.OnTriggerStay(other, step); }
	static void TriggerExit(Component& c, Collider& other) { c.OnTriggerExit(other); }
	static void CollisionEnter(Component& c, const Collision& col) { c.OnCollisionEnter(col); }
	static void CollisionExit(Component& c, const Collision& col) { c.OnCollisionExit(col); }
	static void ApplicationPause(Component& c, bool paused) { c.OnApplicationPause(paused); }
	static void ApplicationQuit(Component& c) { c.OnApplicationQuit(); }
	static void ChildrenChanged(Component& c) { c.OnTransformChildrenChanged(); }
};

} // namespace Engine
