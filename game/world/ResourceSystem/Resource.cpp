/*
 * Lets an item hop onto a target through a tween sequence and turns its collider on or off; a
 * landing callback is appended to that sequence, so it runs after the hop.
 */
#include "game/world/ResourceSystem/Resource.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/framework/ExtensionMethods.h"

void Resource::JumpTo(Engine::Transform& target, std::function<void()> action) {
	auto seq = ExtensionMethods::JumpTo(GetTransform(), target, JumpStrength, JumpSeconds);
	if (action) seq.AppendCallback(std::move(action));
}

void Resource::ToggleCollision(bool isOn) {
	if (auto* shape = GetComponent<Engine::Collider>()) shape->SetEnabled(isOn);
}
