#pragma once
// An early carried stack, kept from the first prototypes (the game carries with Stackpack): picked
// objects jump to the backpack point and vanish; a put-down one jumps to a target and vanishes there.

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

class StackManager : public Engine::Component {
public:
	static constexpr std::string_view FullLine = "Capacity Full";
	static constexpr std::string_view EmptyLine = "No Stack";

	int maximumCapacity = 10;
	Engine::Handle<Engine::Transform> backpackReference;        // in the owner's local space
	std::vector<Engine::Handle<Engine::SceneObject>> stackList; // in pick-up order

	bool IsStackAvailable() const;
	void AddStack(Engine::SceneObject& obj);
	// Without `obj` the last one picked; without `targetReference` it stays hidden where it is.
	void RemoveFromStack(Engine::SceneObject* obj, Engine::SceneObject* targetReference);
};
