#pragma once
// A named object in a scene with a tag, a layer, an active flag, a Transform and components. Only a
// Scene owns objects; everything else refers to them by Handle.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Messages.h"
#include "engine/core/Transform.h"

namespace Engine {

class Scene;

class SceneObject : public Object {
public:
	static constexpr std::string_view Untagged = "Untagged";

	~SceneObject() override;

	const std::string& Name() const { return name; }
	void SetName(std::string value) { name = std::move(value); }
	const std::string& Tag() const { return tag; }
	void SetTag(std::string value) { tag = std::move(value); }
	bool CompareTag(std::string_view value) const { return tag == value; }
	int Layer() const { return layer; }
	void SetLayer(int value); // 0..31
	bool ActiveSelf() const { return activeSelf; }
	bool ActiveInHierarchy() const {
		if (chainStamp != hierarchyStamp) RefreshChain();
		return chainActive && IsAlive();
	}
	// Every answer of ActiveInHierarchy is kept until some object anywhere is shown, hidden or
	// moved to another parent (each frame asks it of every component; few frames change it).
	static void HierarchyChanged() { ++hierarchyStamp; }
	// Moves on at each such change, so a cache built from who is shown and who is whose parent
	// knows when to look again.
	static uint64_t HierarchyStamp() { return hierarchyStamp; }
	// Hiding runs OnDisable at once below; showing runs the activation batch (Awake of components
	// never awoken, then OnEnable), in hierarchy pre-order and component add order.
	void SetActive(bool value);

	Transform& GetTransform() const { return *transform; }
	Scene& GetScene() const { return *scene; }
	Handle<SceneObject> GetHandle() const { return Handle<SceneObject>(this); }

	// An id the save system keys this object's records by; empty means derived from the path.
	const std::string& SaveId() const { return saveId; }
	void SetSaveId(std::string id) { saveId = std::move(id); }
	// True for objects a scene builder made (prefab copies it placed included); objects made at
	// run time are false, so the save system skips them unless they carry a save id.
	bool FromSceneBuild() const { return fromSceneBuild; }

	// Adds a component. On an active object (outside a scene build) its Awake and OnEnable run
	// before this returns, and inside Awake the component is already found by finds.
	template <class T, class... A> T& AddComponent(A&&... args) {
		auto owned = std::make_unique<T>(std::forward<A>(args)...);
		T& ref = *owned;
		ref.frameHooks = Component::FrameHooksOf<T>();
		ref.concreteType = Component::ConcreteTypeOf<T>();
		Attach(std::move(owned));
		return ref;
	}

	template <class T> T* GetComponent() const {
		for (const auto& c : components)
			if (c->IsAlive())
				if (auto* t = Component::As<T>(*c)) return t;
		return nullptr;
	}
	template <class T> std::vector<T*> GetComponents() const {
		std::vector<T*> out;
		ForEachComponent<T>([&](T& t) { out.push_back(&t); });
		return out;
	}
	// Calls f(t) for every live T in add order, without gathering them (per-frame walks use it).
	template <class T, class F> void ForEachComponent(F&& f) const {
		for (const auto& c : components)
			if (c->IsAlive())
				if (auto* t = Component::As<T>(*c)) f(*t);
	}
	// Self first, then descendants in pre-order; inactive objects only when asked.
	template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
		if (!includeInactive && !ActiveInHierarchy()) return nullptr;
		if (auto* t = GetComponent<T>()) return t;
		for (Transform* child : transform->Children())
			if (auto* t = child->GetObject().GetComponentInChildren<T>(includeInactive)) return t;
		return nullptr;
	}
	template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
		std::vector<T*> out;
		CollectInChildren(out, includeInactive);
		return out;
	}
	// Self first, then ancestors.
	template <class T> T* GetComponentInParent() const {
		for (const SceneObject* o = this; o;
		     o = o->transform->Parent() ? &o->transform->Parent()->GetObject() : nullptr)
			if (auto* t = o->GetComponent<T>()) return t;
		return nullptr;
	}
	const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

	// Calls `method` on every component of this object that answers it, in add order, disabled
	// components included; an inactive object receives nothing. Returns whether any answered.
	bool SendMessage(std::string_view method, MessageArg arg = {},
	                 SendOptions options = SendOptions::DontRequireReceiver);

private:
	friend class Runtime;
	friend class Scene;
	SceneObject(std::string name, Scene& scene);
	void Attach(std::unique_ptr<Component> component);

	template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
		if (!includeInactive && !ActiveInHierarchy()) return;
		for (auto* t : GetComponents<T>())
			out.push_back(t);
		for (Transform* child : transform->Children())
			child->GetObject().CollectInChildren(out, includeInactive);
	}

	std::string name;
	std::string tag{Untagged};
	std::string saveId;
	int layer = 0;
	bool activeSelf = true;
	bool fromSceneBuild = false;
	bool ActiveInHierarchyChain() const; // the kept answer without this object's own liveness
	void RefreshChain() const;           // works chainActive out again, for hierarchyStamp
	mutable bool chainActive = false;    // this object and every ancestor active, as of chainStamp
	mutable uint64_t chainStamp = 0;
	static inline uint64_t hierarchyStamp = 1;
	Scene* scene = nullptr;
	Transform* transform = nullptr;
	std::vector<std::unique_ptr<Component>> components;
};

template <class T> T* Component::GetComponent() const {
	return owner->GetComponent<T>();
}

// Inline: every phase asks it of every component, every frame.
inline bool Component::IsActiveAndEnabled() const {
	return IsAlive() && enabled && owner->ActiveInHierarchy();
}

} // namespace Engine
