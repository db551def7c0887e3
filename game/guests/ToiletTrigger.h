#pragma once
// The paper zone of one toilet. While the player stands in it and the toilet has no paper, the
// topmost roll on the player's stack is laid at once and flies to the toilet, shrinking away.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider.h"

class ResourceSO;
class Stackpack;
class Toilet;

class ToiletTrigger : public Engine::Component {
public:
	static constexpr float JumpStrength = 2.0f;
	static constexpr float JumpSeconds = 0.25f;

	// Inspector, in the scene's order.
	Engine::Handle<Toilet> toilet;
	const ResourceSO* toiletSO = nullptr; // the paper kind
	Engine::Handle<Stackpack> stackpack;  // the stack of the player inside; none otherwise

protected:
	void OnTriggerEnter(Engine::Collider& other) override;
	void OnTriggerStay(Engine::Collider& other, float stepTime) override;
	void OnTriggerExit(Engine::Collider& other) override;

private:
	void LayPaper(Stackpack& stack, Toilet& target);
};
