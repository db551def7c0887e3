#pragma once
// A physical item in the scene: one object per carried, shelved or flying item, telling its kind.
// While carried it is a child of a stack's layout, while on a tray a child of the tray's layout
// group, otherwise a root object. Whoever consumes it destroys it.

#include <functional>

#include "engine/core/Component.h"
#include "game/world/ResourceSystem/ResourceSO.h"

namespace Engine {
class Transform;
}

class Resource : public Engine::Component {
public:
	static constexpr float JumpStrength = 2.0f;
	static constexpr float JumpSeconds = 0.5f;

	const ResourceSO* data = nullptr; // inspector: the item's kind

	void SetData(const ResourceSO* kind) { data = kind; }
	const ResourceSO* GetResource() const { return data; }

	// Hops onto `target` (strength 2, 0.5 s); `action`, when given, runs on landing.
	void JumpTo(Engine::Transform& target, std::function<void()> action = {});
	// Switches the item's contact shape; an item without one is left alone.
	void ToggleCollision(bool isOn);
};
