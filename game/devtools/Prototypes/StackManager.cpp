/*
 * Carries objects as handles in stackList and moves them with jumps that end with the object
 * hidden. AddStack and RemoveFromStack both finish through HideWhenLanded, and the list order
 * decides which object leaves when none is named.
 */
#include "game/devtools/Prototypes/StackManager.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/tween/TransformTweens.h"
#include "engine/util/Log.h"

namespace {
constexpr float JumpPower = 2.0f, JumpTime = 0.3f;

void HideWhenLanded(Engine::Tw::Sequence jump, Engine::SceneObject& obj) {
	// Captures a handle instead of the reference, because the object may be destroyed before the
	// jump ends.
	jump.OnComplete([h = obj.GetHandle()] {
		if (Engine::SceneObject* o = h.Get()) o->SetActive(false);
	});
}
} // namespace

bool StackManager::IsStackAvailable() const {
	return static_cast<int>(stackList.size()) < maximumCapacity;
}

void StackManager::AddStack(Engine::SceneObject& obj) {
	if (!IsStackAvailable()) {
		Engine::Log::Error(FullLine);
		return;
	}
	stackList.push_back(obj.GetHandle());
	if (auto* shape = obj.GetComponent<Engine::Collider>()) shape->SetEnabled(false);
	// Parented before the jump, whose target is in this object's local space.
	obj.GetTransform().SetParent(&GetTransform());
	const Engine::Transform* point = backpackReference.Get();
	const Engine::Vec3 to = point ? point->LocalPosition() : Engine::Vec3{};
	HideWhenLanded(Engine::Tw::DOLocalJump(obj.GetTransform(), to, JumpPower, 1, JumpTime), obj);
}

void StackManager::RemoveFromStack(Engine::SceneObject* obj, Engine::SceneObject* targetReference) {
	std::erase_if(stackList, [](const auto& h) { return !h.Get(); }); // destroyed meanwhile
	if (stackList.empty()) {
		Engine::Log::Error(EmptyLine);
		return;
	}
	// The purge above leaves only live handles, so the last one gives a real object.
	if (!obj) obj = stackList.back().Get();
	auto it =
	    std::find_if(stackList.begin(), stackList.end(), [obj](const auto& h) { return h.Get() == obj; });
	if (it == stackList.end()) return; // not carried here
	stackList.erase(it);
	// Detached first, because the jump below aims at a world position.
	obj->GetTransform().SetParent(nullptr, true);
	if (!targetReference) return;
	// Landing in the backpack hid the object, so it has to be shown again for the jump out.
	obj->SetActive(true);
	HideWhenLanded(Engine::Tw::DOJump(obj->GetTransform(), targetReference->GetTransform().Position(),
	                                  JumpPower, 1, JumpTime),
	               *obj);
}
