#pragma once
// A bath's towel zone: the player standing in it lays the topmost towel of the carried stack into
// the bath, which hops over and shrinks into the towel model. One towel per bath; a bath that
// has one (or whose zone is switched off) takes no more.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider.h"

class Bath;
class ResourceSO;
class Stackpack;

class BathTrigger : public Engine::Component {
public:
	static constexpr std::string_view ExitLine = "Stackpack exited bath trigger";
	static constexpr float JumpPower = 2.0f;
	static constexpr float JumpSeconds = 0.25f;

	// Inspector, in the scene's order.
	Engine::Handle<Bath> bath;
	const ResourceSO* towelSO = nullptr;
	Engine::Handle<Stackpack> stackpack; // the stack of the player inside; null when none

protected:
	void OnTriggerEnter(Engine::Collider& other) override;
	void OnTriggerStay(Engine::Collider& other, float stepTime) override;
	void OnTriggerExit(Engine::Collider& other) override;

private:
	void LayTowel(Bath& target, Stackpack& stack);
};
